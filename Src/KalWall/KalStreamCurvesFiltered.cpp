/*
 * An entity goes on to the base stream when the filter is empty or its class derives from at least
 * one listed class; a null entity is dropped before its class is asked for.
 */
#include "KalWall/KalStreamCurvesFiltered.h"

#include "Objects/KalRegistration.h"

#include "ZyDbEntity.h"

#include <algorithm>

ZYRX_DEFINE_MEMBERS(KalStreamCurvesFiltered, KalStreamCurves,
                    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());

void KalStreamCurvesFiltered::stream(const ZyDbEntity* entity, bool)
{
    if (entity == nullptr) {
        return;
    }
    const bool passes = m_filter.empty() || std::any_of(m_filter.begin(), m_filter.end(), [&](const ZyRxClass* cls) {
                            return entity->isA()->isDerivedFrom(cls);
                        });
    if (passes) {
        KalStreamCurves::stream(entity, true);
    }
}
