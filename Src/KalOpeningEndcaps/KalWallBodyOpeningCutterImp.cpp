/*
 * Carries out the cutting run and the edge searches on its result. The constructor turns every
 * opening that opens into face data, and one of the two cut methods then takes those faces one by
 * one to the shared component bodies. The endcap cut also adds one result per face, which find and
 * nearestSegment search later. Results point at the face data without owning it, so the faces have
 * to stay in place until the results are gone. A failure with one body or opening does not stop
 * the loop over the others.
 */
#include "KalOpeningEndcaps/KalWallBodyOpeningCutterImp.h"

#include "KalOpeningEndcaps/KalOes3dEndcapBuilder.h"
#include "KalOpeningEndcaps/KalOesBodyCache.h"
#include "KalOpeningEndcaps/KalOesCutOpeningData.h"
#include "KalOpeningEndcaps/KalOesEndcapCache.h"
#include "KalOpeningEndcaps/KalOesEndcapIntegrator.h"
#include "KalOpeningEndcaps/KalOesFaceData.h"
#include "KalOpeningEndcaps/KalOesSweepProfileHandler.h"
#include "KalOpeningEndcaps/KalOesWallData.h"
#include "KalWall/KalDbWall.h"

#include "Modeler/KalModelerUtils.h"
#include "Objects/KalDbGeo.h"
#include "Objects/KalDbObjectPointer.h"

#include "Moldex/ErrorCode.h"

#include <algorithm>
#include <limits>

// The wall data is built even for a null wall, so its accessors can still be called. No faces are
// gathered then, and the wall counts as having no openings.
KalWallBodyOpeningCutterImp::KalWallBodyOpeningCutterImp(KalWallBodyOpeningCutter::ComponentBodies& componentBodies,
                                                         bool applyEndcaps, const std::vector<ZyDbObjectId>& openingIds,
                                                         const KalDbWall* wall, const Moldex::Body* clipBody,
                                                         const Moldex::Body* upperClipBody,
                                                         const Moldex::Body* lowerClipBody, bool curvedClipping,
                                                         bool useCache)
    : m_wallData(std::make_unique<KalOesWallData>(componentBodies, applyEndcaps, wall, clipBody, upperClipBody,
                                                  lowerClipBody, curvedClipping)),
      m_applyEndcaps(applyEndcaps), m_useCache(useCache)
{
    if (wall == nullptr) {
        return;
    }
    for (const ZyDbObjectId& id : openingIds) {
        // An opening that does not open is skipped without an error, so there may be fewer faces
        // than ids.
        const KalDbObjectPointer<KalDbGeo> opening(id, ZyDb::kForRead);
        if (opening.openStatus() == Hosk::eOk) {
            m_faceData.push_back(std::make_unique<KalOesFaceData>(*opening.object(), *wall, applyEndcaps));
        }
    }
}

KalWallBodyOpeningCutterImp::~KalWallBodyOpeningCutterImp()
{
    // Endcap proxies live for one run: the next one reads the endcap styles afresh.
    KalOesEndcapCache::deleteInstance();
    // Results go before the faces they point at, and the wall data goes last. Left to the members'
    // declaration order, the wall data would be destroyed first.
    m_cutOpeningData.clear();
    m_faceData.clear();
    m_wallData.reset();
}

// Subtracts each opening's cut body from each component. It records no results, so the opening
// queries have nothing to search afterwards.
Hosk::ErrorStatus KalWallBodyOpeningCutterImp::cutAndDoNotApplyEndcaps()
{
    Hosk::ErrorStatus status = Hosk::eOk;
    KalOesWallData::ComponentBodies& bodies = m_wallData->componentBodies();
    for (const auto& face : m_faceData) {
        if (face->cutBody == nullptr) {
            continue;
        }
        // Taken by reference, because a failed subtraction empties the caller's own slot. Later
        // openings then pass over that component.
        for (std::unique_ptr<Moldex::Body>& body : bodies) {
            if (body == nullptr) {
                continue;
            }
            try {
                *body -= *face->cutBody;
            } catch (const Moldex::ErrorCode& error) {
                KalModelerUtils::displayFailedBodyMsg(error);
                body.reset();
                status = Hosk::eInvalidInput;
            }
        }
    }
    return status;
}

// Takes each opening through the steps in a fixed order, each working on what the earlier ones
// left in the result: find the style, build the profile, assign endcaps, align, project, build the
// bodies. Running it twice would add a second set of results.
Hosk::ErrorStatus KalWallBodyOpeningCutterImp::cutAndApplyEndcaps()
{
    const KalDbWall* wall = m_wallData->wall();
    if (wall == nullptr) {
        return Hosk::eGeometryFailed;
    }
    const ZyGeMatrix3d wallToLocal = m_wallData->wallEcs().inverse();
    const KalOesSweepProfileHandler handler(wallToLocal, m_wallData->insideWallSurface(), wall->styleId());
    // The factory may give no builder, in which case each opening that gets that far ends with
    // eNotApplicable and is cut without endcaps.
    const std::unique_ptr<KalOes3dEndcapBuilder> builder = KalOes3dEndcapBuilderFactory::endcapBuilder(
        m_wallData->wallType(), wall->styleId(), wall, m_wallData->insideWallSurface());
    const KalOesEndcapIntegrator integrator(*m_wallData);

    Hosk::ErrorStatus status = Hosk::eOk;
    for (const auto& face : m_faceData) {
        // The result is added before anything is computed, so an opening whose steps fail can
        // still be found by id. The reference holds for this pass only, since the next
        // emplace_back may move the vector's elements.
        auto& cut = m_cutOpeningData.emplace_back(std::make_unique<KalOesCutOpeningData>(face.get()));
        Hosk::ErrorStatus step = handler.getOesForOpenings(*cut);
        if (step == Hosk::eOk) {
            step = handler.buildSweepProfile(*cut);
        }
        if (step == Hosk::eOk) {
            step = handler.assignEndcaps(*cut);
        }
        if (step == Hosk::eOk) {
            step = handler.alignSweepProfile(*cut, wall);
        }
        if (step == Hosk::eOk) {
            step = handler.projectProfileOnSurf(*cut);
        }
        if (step == Hosk::eOk) {
            step = builder != nullptr ? builder->calc3dEndcaps(*cut) : Hosk::eNotApplicable;
        }
        // An opening whose endcaps cannot be built is still cut, without them.
        if (step != Hosk::eOk) {
            cut->clearCalculationResults();
        } else if (m_useCache) {
            storeInCache(*cut);
        }
        // Only this status reaches the caller: a failed endcap step is not reported. If several
        // openings fail here, the last failure is the one returned.
        const Hosk::ErrorStatus integrated = integrator.integrateEndcaps(cut.get());
        if (integrated != Hosk::eOk) {
            status = integrated;
        }
    }
    return status;
}

// Files the rings under everything that shaped them: styles, opening class, shape, offsets and
// flips. Walls that are not straight, custom shapes, and styles without an object id are left out.
void KalWallBodyOpeningCutterImp::storeInCache(const KalOesCutOpeningData& cut) const
{
    const KalOesFaceData* face = cut.faceData();
    const KalDbOpeningEndcapStyle* style = cut.openingEndcapStyle();
    if (face == nullptr || style == nullptr || m_wallData->wallType() != KalImpWall::kStraightWall ||
        face->shapeType == KalOesBodyCacheKey::kCustomShape || style->objectId().isNull()) {
        return;
    }
    KalOesBodyCache& cache = KalOesBodyCache::instance(face->openingId.database());
    KalOesBodyCacheKey key;
    key.openingEndcapStyleId = style->objectId();
    key.wallStyleId = m_wallData->wall()->styleId();
    key.openingClass = face->openingClass;
    key.shapeType = face->shapeType;
    key.shapeParameters = face->shapeParameters;
    key.doorShape = face->doorShape;
    key.offsetType = face->offsetType;
    key.measureToType = face->measureToType;
    key.offsetDistance = face->offsetDistance;
    key.flipX = face->flipX;
    key.flipY = face->flipY;
    key.flipZ = face->flipZ;
    // Clears any entry of an equal key first, so that the newest result takes its place.
    cache.erase(key);
    // Held in the opening's own coordinates, so that one entry would fit every opening of an equal key.
    const ZyGeMatrix3d wallToOpening = face->openingEcs.inverse() * m_wallData->wallEcs();
    static_cast<void>(cache.insert(
        key, std::make_shared<KalOesBodyCacheValue>(cut.ringBodies(), cut.negModifierRing().get(), wallToOpening)));
}

// Returns the first match, so an id listed twice answers with its first cut. The result remains
// owned by this object.
const KalOesCutOpeningData* KalWallBodyOpeningCutterImp::find(ZyDbObjectId openingId) const
{
    const auto found = std::find_if(m_cutOpeningData.begin(), m_cutOpeningData.end(), [&](const auto& cut) {
        return cut->faceData() != nullptr && cut->faceData()->openingId == openingId;
    });
    return found != m_cutOpeningData.end() ? found->get() : nullptr;
}

// Makes a single pass with two running minima, one over all edges and one over those at the wanted
// position. If edges at position 2 lie 5 and 9 away and another edge lies 1 away, asking for
// position 2 gives the one at 5, and asking without a position gives the one at 1.
const KalOesSegment3d* KalWallBodyOpeningCutterImp::nearestSegment(ZyDbObjectId openingId, const ZyGePoint3d& point,
                                                                   const int* position) const
{
    const KalOesCutOpeningData* cut = find(openingId);
    if (cut == nullptr || cut->sweepProfile() == nullptr) {
        return nullptr;
    }
    // The edges are kept in wall coordinates, so the point is moved to them once instead of moving
    // each curve.
    const ZyGePoint3d local = ZyGePoint3d(point).transformBy(m_wallData->wallEcs().inverse());
    const KalOesSegment3d* nearest = nullptr;
    const KalOesSegment3d* nearestAtPosition = nullptr;
    double best = std::numeric_limits<double>::max();
    double bestAtPosition = std::numeric_limits<double>::max();
    for (const auto& segment : cut->sweepProfile()->segments()) {
        if (segment->curve() == nullptr) {
            continue;
        }
        const double distance = segment->curve()->distanceTo(local);
        if (distance < best) {
            best = distance;
            nearest = segment.get();
        }
        if (position != nullptr && segment->segmentPosition() == *position && distance < bestAtPosition) {
            bestAtPosition = distance;
            nearestAtPosition = segment.get();
        }
    }
    // The overall nearest serves when no position was asked for or no edge has it.
    return nearestAtPosition != nullptr ? nearestAtPosition : nearest;
}
