// Comparing, sorting and sizing plan modifiers, for the plan modifier editor and the wall.
#include "KalWall/KalDbWall.h"
#include "KalWallModifier/KalWallModifier.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallStyles/KalDbWallModStyle.h"

#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyDbOpen.h"
#include "ZyGeContext.h"
#include "ZyGeMatrix2d.h"

#include <cmath>
#include <vector>

namespace {

// Read afresh on each call, so a change of the global tolerance takes effect at once. The value
// serves as a length here, for distances, elevation offsets, widths and depths alike.
double pointTolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

// Two missing elevations count as equal; one missing and one present do not.
bool sameElevation(const KalWallElev* first, const KalWallElev* second)
{
    if (first == nullptr || second == nullptr) {
        return first == second;
    }
    // The type is compared before the offset because an equal offset under another type does not
    // mean the same height.
    return first->elevationType() == second->elevationType() &&
           std::fabs(first->elevationOffset() - second->elevationOffset()) <= pointTolerance();
}

} // namespace

// Unlike the elevations, two null modifiers are not the same. Identifiers, faces and mirrors must
// match exactly, while the distance and the elevation offsets may differ by the point tolerance.
bool KalWallModifierUtils::sameWallModifiers(const KalWallModifier* first, const KalWallModifier* second)
{
    if (first == nullptr || second == nullptr) {
        return false;
    }
    const KalAnchorToCurveX* firstX = first->xPosition();
    const KalAnchorToCurveX* secondX = second->xPosition();
    // A modifier without a placement matches nothing, not even itself.
    const bool samePlace = firstX != nullptr && secondX != nullptr && firstX->offsetType() == secondX->offsetType() &&
                           firstX->measureTo() == secondX->measureTo() &&
                           std::fabs(firstX->distance() - secondX->distance()) <= pointTolerance();
    return first->componentId() == second->componentId() && first->modifierStyleId() == second->modifierStyleId() &&
           first->appliesToFaces() == second->appliesToFaces() && first->isMirroredX() == second->isMirroredX() &&
           first->isMirroredY() == second->isMirroredY() && samePlace &&
           sameElevation(first->startElevation(), second->startElevation()) &&
           sameElevation(first->endElevation(), second->endElevation());
}

// Sorts by taking all modifiers out and adding copies back in their former order. Equal starts
// keep their order: starts of 5, 2 and 5 become 2, 5, 5, with the first 5 still ahead of the
// second.
void KalWallModifierUtils::rearrangeWallModifiers(KalDbWall* wall)
{
    if (wall == nullptr) {
        return;
    }
    // The copies must be complete before the first removal, since the wall's own modifiers are
    // gone after it.
    std::vector<std::unique_ptr<KalWallModifier>> copies;
    for (int index = 0; index < wall->wallModifierCount(); ++index) {
        if (const KalWallModifier* modifier = wall->getWallModifierAt(index); modifier != nullptr) {
            copies.push_back(std::make_unique<KalWallModifier>(*modifier));
        }
    }
    while (wall->wallModifierCount() > 0) {
        static_cast<void>(wall->removeWallModifierAt(wall->wallModifierCount() - 1));
    }
    // The wall inserts each before the first modifier that starts further along.
    for (std::unique_ptr<KalWallModifier>& copy : copies) {
        static_cast<void>(wall->addWallModifier(copy));
    }
}

// Changes the profile held by the style itself, so other modifiers that use this style get the new
// outline too. A style without a profile, or one that already has the right size, is left alone
// and reported as eOk.
Hosk::ErrorStatus KalWallModifierUtils::scaleModifier(const KalWallModifier* modifier, ZyDbObjectId styleId)
{
    if (modifier == nullptr) {
        return Hosk::eInvalidInput;
    }
    ZyDbObjectPointer<KalDbWallModStyle> style(styleId, ZyDb::kForWrite);
    if (style.openStatus() != Hosk::eOk) {
        return style.openStatus();
    }
    const KalGePolyline2d* definition = style->componentModDef();
    if (definition == nullptr || definition->isEmpty()) {
        return Hosk::eOk;
    }
    ZyGePoint2d lower;
    ZyGePoint2d upper;
    definition->extent(lower, upper);
    const double width = upper.x - lower.x;
    const double depth = upper.y - lower.y;
    const double tolerance = pointTolerance();
    if (std::fabs(width - modifier->width()) <= tolerance && std::fabs(depth - modifier->depth()) <= tolerance) {
        return Hosk::eOk;
    }
    // The factors of the modifier's own scaled outline, so that the copy shows what the modifier showed; an
    // extent of nothing keeps its size.
    const double xFactor = std::fabs(width) > tolerance && !modifier->toEndOfWall() ? modifier->width() / width : 1.0;
    const double yFactor = std::fabs(depth) > tolerance ? modifier->depth() / depth : 1.0;
    auto scaled = std::make_unique<KalGePolyline2d>(*definition);
    scaled->scale(xFactor, yFactor);
    return style->setComponentModDef(scaled);
}

// The polyline is moved in place whatever the result; true means only that its measured size
// differs from the given width or depth.
bool KalWallModifierUtils::modifyExtents(KalGePolyline2d* polyline, double width, double depth, double& newWidth,
                                         double& newDepth)
{
    newWidth = 0.0;
    newDepth = 0.0;
    if (polyline == nullptr) {
        return false;
    }
    const ZyGePoint2d start = polyline->isEmpty() ? ZyGePoint2d::kOrigin : polyline->firstSegment()->startPoint();
    const ZyGePoint2d end = polyline->isEmpty() ? ZyGePoint2d::kOrigin : polyline->lastSegment()->endPoint();
    const ZyGeVector2d chord = end - start;
    // The chord from start to end becomes the x axis. From (10, 10) to (13, 14) its length is 5
    // and its direction (0.6, 0.8), so the end lands on (5, 0). A closed outline has no chord to
    // divide by and is only shifted.
    if (chord.length() > pointTolerance()) {
        const ZyGeVector2d xAxis = chord / chord.length();
        // A quarter turn counterclockwise from the x axis, so the outline is rotated but never
        // mirrored.
        const ZyGeVector2d yAxis(-xAxis.y, xAxis.x);
        polyline->transformBy(ZyGeMatrix2d::alignCoordSys(start, xAxis, yAxis, ZyGePoint2d::kOrigin,
                                                          ZyGeVector2d::kXAxis, ZyGeVector2d::kYAxis));
    } else {
        polyline->transformBy(ZyGeMatrix2d::translation(ZyGePoint2d::kOrigin - start));
    }
    // Measured after the move, because the extents follow the axes and a turn changes them.
    if (!polyline->isEmpty()) {
        ZyGePoint2d lower;
        ZyGePoint2d upper;
        polyline->extent(lower, upper);
        newWidth = upper.x - lower.x;
        newDepth = upper.y - lower.y;
    }
    return std::fabs(newWidth - width) > pointTolerance() || std::fabs(newDepth - depth) > pointTolerance();
}
