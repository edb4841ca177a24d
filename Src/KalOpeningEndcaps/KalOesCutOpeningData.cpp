/*
 * Empties an opening's cutting results and hands out rings per component, creating a ring's body
 * on first request.
 */
#include "KalOpeningEndcaps/KalOesCutOpeningData.h"

void KalOesCutOpeningData::clearCalculationResults()
{
    m_ringBodies.clear();
    m_negModifierRing.reset();
}

Moldex::Body& KalOesCutOpeningData::ringForComp(std::uint32_t component)
{
    KalRefPtr<Moldex::Body>& ring = m_ringBodies[component];
    if (ring == nullptr) {
        ring = std::make_shared<Moldex::Body>();
    }
    return *ring;
}
