/*
 * Prepares the outline along which an opening's endcaps are swept: it finds the endcap style,
 * builds the outline from the opening's shape, gives its edges their endcaps, and brings it into
 * the wall's coordinates and onto the wall's inside surface. The steps pass their results on
 * through the cut data, so the order matters: assigning needs both the style and the outline,
 * aligning needs the outline, and projecting relies on the normal that aligning has turned.
 */
#include "KalOpeningEndcaps/KalOesSweepProfileHandler.h"

#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalOpeningEndcaps/KalOesCutOpeningData.h"
#include "KalOpeningEndcaps/KalOesEndcapAssigner.h"
#include "KalOpeningEndcaps/KalOesFaceData.h"
#include "KalOpeningEndcaps/KalOesMigration.h"
#include "KalOpeningEndcaps/KalOesu.h"
#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalWindowWallCornerInfo.h"

#include "Objects/KalDbObjectPointer.h"
#include "Profiles/KalGeCurveEnds.h"
#include "Profiles/KalGeCylindricalSurf.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeProfileInfo.h"
#include "Profiles/KalGeRing.h"

#include "ZyDbDatabase.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeLineSeg3d.h"
#include "ZyGeMatrix3d.h"
#include "ZyGeRay3d.h"

#include <algorithm>
#include <cmath>

namespace {

// The outline starts this far behind the wall face, in drawing units, before it is laid onto it.
constexpr double kBehindTheFace = 1000.0;

} // namespace

Hosk::ErrorStatus KalOesSweepProfileHandler::getOesForOpenings(KalOesCutOpeningData& cut) const
{
    const KalOesFaceData* face = cut.faceData();
    // The style set on the opening itself comes first, then the wall style's default for the
    // opening's class, and only when both give none the migrated style.
    ZyDbObjectId id = face != nullptr ? face->openingEndcapStyleId : ZyDbObjectId();
    if (id.isNull() && face != nullptr) {
        const KalDbObjectPointer<KalDbWallStyle> style(m_wallStyleId, ZyDb::kForRead);
        // The default by the kind of opening, a derived kind included, as the plan takes it.
        if (style.openStatus() == Hosk::eOk) {
            bool known = false;
            id = KalOesu::defaultForClass(*style.object(), face->openingClass, known);
        }
    }
    // A style left from an earlier call is dropped first, so that a failed search ends in
    // eNotApplicable. An id that is set but cannot be opened ends the same way, without a turn to
    // the migration cache.
    cut.openingEndcapStyle().reset();
    if (!id.isNull()) {
        KalDbOpeningEndcapStyle* style = nullptr;
        if (KalDbOpeningEndcapStyle::open(style, id, ZyDb::kForRead) == Hosk::eOk) {
            cut.openingEndcapStyle().reset(style);
        }
    } else if (face != nullptr && KalOesMigrationCache::exists()) {
        // A wall of a reference drawing takes the style that the migration of older drawings keeps for it.
        const KalDbObjectPointer<KalDbWallStyle> style(m_wallStyleId, ZyDb::kForRead);
        if (style.openStatus() == Hosk::eOk && style->database() != nullptr &&
            !style->database()->xrefBlockId().isNull()) {
            const KalDbObjectPointer<KalDbAnchorOpeningBaseToWall> anchor(face->anchorId, ZyDb::kForRead);
            // The anchor is optional: if it cannot be opened, the cache is asked with the wall
            // style alone.
            std::unique_ptr<KalDbOpeningEndcapStyle> ghost = KalOesMigrationCache::instance().ghostStyle(
                *style.object(), anchor.openStatus() == Hosk::eOk ? anchor.object() : nullptr);
            cut.openingEndcapStyle().reset(ghost.release());
        }
    }
    return cut.openingEndcapStyle() ? Hosk::eOk : Hosk::eNotApplicable;
}

Hosk::ErrorStatus KalOesSweepProfileHandler::buildSweepProfile(KalOesCutOpeningData& cut) const
{
    const KalOesFaceData* face = cut.faceData();
    if (face == nullptr) {
        return Hosk::eGeometryFailed;
    }
    if (face->profile == nullptr || face->profile->count() == 0) {
        return Hosk::eInvalidInput;
    }
    const KalGeProfileInfo info(*face->profile);
    // Exactly one root outline can be swept. Two separate outlines leave it open which one is
    // meant, and other rings than the root's are not used.
    if (info.roots().size() != 1) {
        return Hosk::eAmbiguousOutput;
    }
    const int ringIndex = info.nodes()[static_cast<std::size_t>(info.roots().front())].ring;
    // The node refers to its ring by index, which is checked against the profile before use.
    KalGeRing* ring = ringIndex >= 0 && ringIndex < face->profile->count() ? face->profile->ringAt(ringIndex) : nullptr;
    if (ring == nullptr) {
        return Hosk::eInvalidInput;
    }
    // The edges are classified on a counter-clockwise outline.
    if (ring->area() < 0.0) {
        ring->reverse(false);
    }
    cut.setSweepProfile(std::make_shared<KalOesProfile3d>(*ring));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalOesSweepProfileHandler::assignEndcaps(KalOesCutOpeningData& cut) const
{
    const KalOesFaceData* face = cut.faceData();
    if (face == nullptr || !cut.openingEndcapStyle()) {
        return Hosk::eGeometryFailed;
    }
    // The opening's shape and its three flips choose the assigner, which then works directly on
    // the segments of the profile held by the cut data.
    const std::unique_ptr<KalOesEndcapAssigner> assigner = KalOesEndcapAssignerFactory::assigner(
        face->shapeType, cut.openingEndcapStyle().get(), face->flipX, face->flipY, face->flipZ);
    return assigner->assign(cut.sweepProfile().get());
}

Hosk::ErrorStatus KalOesSweepProfileHandler::alignSweepProfile(KalOesCutOpeningData& cut, const KalDbWall* wall) const
{
    const KalOesFaceData* face = cut.faceData();
    KalOesProfile3d* profile = cut.sweepProfile().get();
    if (face == nullptr || profile == nullptr) {
        return Hosk::eGeometryFailed;
    }
    // From the opening's flat plane into its upright one, then into the drawing and into the wall.
    profile->transformBy(ZyGeMatrix3d::rotation(M_PI / 2.0, ZyGeVector3d::kXAxis, ZyGePoint3d::kOrigin));
    profile->transformBy(face->openingEcs);
    // A corner window stands in the wall it turns onto as its outline turned round the corner.
    if (wall != nullptr && face->openingClass != nullptr && face->openingClass->isDerivedFrom(KalDbWindow::desc())) {
        const KalDbObjectPointer<KalDbWindow> window(face->openingId, ZyDb::kForRead);
        const KalWindowWallCornerInfo* corner = nullptr;
        // The corner's transformation is in world coordinates, so it has to come after the
        // opening's own and before the step into the wall. It applies only when this wall is the
        // one the window turns onto; a window that cannot be opened is treated as having no
        // corner.
        if (window.openStatus() == Hosk::eOk && window->isCornerWindow(corner) && corner != nullptr &&
            corner->connectedWallId == wall->objectId()) {
            profile->transformBy(corner->connectedWallTransformWcs);
        }
    }
    profile->transformBy(m_wallToLocal);
    adjustAllFlips(cut);
    // The flips come first because they can turn the normal along which the outline steps back by
    // one normal length. This transformation also brings the profile's plane into line with a
    // normal that was turned.
    profile->transformBy(ZyGeMatrix3d::translation(-profile->normal()));
    return Hosk::eOk;
}

void KalOesSweepProfileHandler::adjustAllFlips(KalOesCutOpeningData& cut)
{
    const KalOesFaceData* face = cut.faceData();
    KalOesProfile3d* profile = cut.sweepProfile().get();
    if (face == nullptr || profile == nullptr) {
        return;
    }
    // One of the two flips mirrors the running direction of the outline and a second one undoes
    // it, so only a single flip calls for reversing.
    if (face->flipX != face->flipZ) {
        profile->reverse();
    }
    if (face->flipY) {
        // Only the normal turns here, not the order of the segments or their curves.
        profile->setNormal(-profile->normal());
    }
}

Hosk::ErrorStatus KalOesSweepProfileHandler::projectProfileOnSurf(KalOesCutOpeningData& cut) const
{
    KalOesProfile3d* profile = cut.sweepProfile().get();
    if (profile == nullptr || m_insideSurface == nullptr) {
        return Hosk::eGeometryFailed;
    }
    const ZyGeVector3d normal = profile->normal();
    // Stepping back puts the face ahead of the outline, in the direction in which adjustmentVector
    // sends its ray.
    profile->transformBy(ZyGeMatrix3d::translation(normal * -kBehindTheFace));
    // A straight wall seen horizontally needs no projection: the outline already lies parallel to its face.
    const bool straightSurface = m_insideSurface->baseCurve().type() == ZyGe::kLineSeg2d;
    if (!(straightSurface && normal.isPerpendicularTo(ZyGeVector3d::kZAxis))) {
        for (const auto& segment : profile->segments()) {
            if (segment->curve() == nullptr) {
                return Hosk::eGeometryFailed;
            }
            std::unique_ptr<ZyGeCurve3d> projected;
            if (straightSurface && segment->isLine()) {
                const auto& base = static_cast<const ZyGeLineSeg2d&>(m_insideSurface->baseCurve());
                const ZyGeVector2d plan = base.endPoint() - base.startPoint();
                const ZyGeVector3d surfaceDirection(plan.x, plan.y, 0.0);
                // An edge parallel to the wall's base line keeps its shape. For a base from (0,0)
                // to (4000,0), an edge along X is copied as it is, while an upright one goes
                // through the projection.
                if ((segment->endPoint() - segment->startPoint()).isParallelTo(surfaceDirection)) {
                    projected = segment->curve()->copyCurve();
                }
            }
            if (projected == nullptr) {
                projected = m_insideSurface->project(*segment->curve(), normal);
            }
            // An early return leaves the outline behind the face, with the edges before this one
            // already replaced.
            if (projected == nullptr) {
                return Hosk::eGeometryFailed;
            }
            ZyGePoint3d start;
            ZyGePoint3d end;
            if (KalGe::getStartAndEndPoint(*projected, start, end)) {
                // The projection supplies only the shape: the curve is moved back to where the
                // edge started, and the whole outline then goes to the face by one common vector.
                projected->translateBy(segment->startPoint() - start);
            }
            segment->setCurve(std::move(projected));
        }
    }
    // All edges move by the same vector, which keeps their positions relative to each other. A
    // zero vector leaves the outline where it is.
    const ZyGeVector3d adjustment = adjustmentVector(cut);
    if (!adjustment.isZeroLength()) {
        profile->transformBy(ZyGeMatrix3d::translation(adjustment));
    }
    return Hosk::eOk;
}

ZyGeVector3d KalOesSweepProfileHandler::adjustmentVector(const KalOesCutOpeningData& cut) const
{
    const KalOesProfile3d* profile = cut.sweepProfile().get();
    if (profile == nullptr || profile->segments().empty() || m_insideSurface == nullptr) {
        return {};
    }
    // The ray tries the start of every edge but the last until it meets the face.
    const auto& segments = profile->segments();
    // An outline of four edges gets three tries, and a single closed curve still gets one.
    const std::size_t tries = std::max<std::size_t>(segments.size() - 1, 1);
    for (std::size_t index = 0; index < tries; ++index) {
        const ZyGePoint3d origin = segments[index]->startPoint();
        ZyGePoint3d first;
        ZyGePoint3d second;
        // A ray reaches only forward, so a face behind the start is not found. From a start at y =
        // -1000 with the normal +Y and a face at y = 50, the vector is (0,1050,0).
        if (m_insideSurface->intersectWith(ZyGeRay3d(origin, profile->normal()), first, second) > 0) {
            // The surface answers the nearer point first.
            return first - origin;
        }
    }
    return {};
}
