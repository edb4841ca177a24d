/*
 * Cuts an opening out of the wall's component bodies and, when endcap results exist, fits the
 * rings into them. For each component the opening is subtracted first, then the clearance, and the
 * ring is added last; added earlier, it would lose whatever the clearance covers. A component's
 * index in the wall data is also the key of its ring.
 */
#include "KalOpeningEndcaps/KalOesEndcapIntegrator.h"

#include "KalOpeningEndcaps/KalOesCutOpeningData.h"
#include "KalOpeningEndcaps/KalOesDbg.h"
#include "KalOpeningEndcaps/KalOesFaceData.h"
#include "KalOpeningEndcaps/KalOesWallData.h"

#include "Modeler/KalMaterialUtils.h"

#include "Moldex/ErrorCode.h"
#include "Moldex/HostConversions.h"

namespace {

// Material marks follow the opening's frame, whatever coordinates the rings were built in.
void markForMaterials(const KalOesCutOpeningData& cut, const ZyGeMatrix3d& openingInWall)
{
    for (const auto& entry : cut.ringBodies()) {
        if (entry.second != nullptr) {
            KalMaterialUtils::markBrepBodyForMaterials(*entry.second, openingInWall);
        }
    }
    if (cut.negModifierRing() != nullptr) {
        KalMaterialUtils::markBrepBodyForMaterials(*cut.negModifierRing(), openingInWall);
    }
}

} // namespace

Hosk::ErrorStatus KalOesEndcapIntegrator::integrateEndcaps(const KalOesCutOpeningData* cut) const
{
    if (cut == nullptr || cut->faceData() == nullptr) {
        return Hosk::eGeometryFailed;
    }
    const KalOesFaceData& face = *cut->faceData();
    // Takes opening coordinates to wall coordinates: with plain shifts of 10 for the wall and 13
    // for the opening along x, the result shifts by 3.
    markForMaterials(*cut, m_wallData.wallEcs().inverse() * face.openingEcs);
    KalOesWallData::ComponentBodies& bodies = m_wallData.componentBodies();
    if (bodies.empty()) {
        return Hosk::eGeometryFailed;
    }
    const Moldex::Transf3d ringTransform = Moldex::toMoldex(cut->ringTransform());
    // After clearCalculationResults the clearance is null and the rings are gone, so the
    // components get the plain cut only.
    const bool withEndcaps = cut->negModifierRing() != nullptr && !cut->ringBodies().empty();
    bool cutAny = false;
    bool failed = false;
    for (std::size_t index = 0; index < bodies.size(); ++index) {
        std::unique_ptr<Moldex::Body>& body = bodies[index];
        if (body == nullptr || face.cutBody == nullptr) {
            continue;
        }
        try {
            *body -= *face.cutBody;
            cutAny = true;
            if (!withEndcaps) {
                continue;
            }
            // Transform and clipping work on copies, so the stored bodies keep their own
            // coordinates for the next component.
            Moldex::Body clearance = *cut->negModifierRing();
            clearance.transform(ringTransform);
            m_wallData.clipBody(clearance);
            *body -= clearance;
            const auto ring = cut->ringBodies().find(static_cast<std::uint32_t>(index));
            if (ring != cut->ringBodies().end() && ring->second != nullptr) {
                Moldex::Body endcap = *ring->second;
                endcap.transform(ringTransform);
                m_wallData.clipBody(endcap);
                *body += endcap;
            }
            body->mergeCoplanarEntities();
        } catch (const Moldex::ErrorCode& error) {
            KalOesDbg::handleFailedBodyOperation(error, L"integrateEndcaps", body.get(), face.cutBody.get());
            // The operation may have stopped halfway, so the body is dropped; its empty slot keeps
            // the other indices matched to their rings.
            body.reset();
            failed = true;
        }
    }
    // One failure outranks any success: with two components, one cut and one failed, the result is
    // eInvalidInput although the first stays cut.
    if (failed) {
        return Hosk::eInvalidInput;
    }
    return cutAny ? Hosk::eOk : Hosk::eGeometryFailed;
}
