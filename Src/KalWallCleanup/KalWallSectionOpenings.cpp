// What a new wall section learns of its wall's openings: where they cut each of its component sets, and the
// heights at which openings near its ends begin and end, where its component sets must break.
#include "KalWallCleanup/KalWallSystemGraph.h"

#include "KalOpening/KalDbOpeningBase.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWall/KalImpWallArc.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallStyles/KalDbWallStyle.h"

#include "Objects/KalDbGeo.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalTol.h"

#include "ZyDbOpen.h"
#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"

#include <algorithm>
#include <cmath>

namespace {

// Parameters closer than this are one.
constexpr double kSameParam = 1e-8;
// An opening counts as near a section's end within this many of the joint's widest walls.
constexpr double kNearEndWidths = 2.0;

} // namespace

// Fetches the wall's opening cuts at one height, turns them into parameters of the centre curve,
// picks those that overlap this section and hands them to the set as parameters of the base curve.
void KalWallSystemGraph::setOpeningParamsInCompSet(const KalDbWall& wall, const KalDbWallStyle& style,
                                                   const ZyGeCurve2d& ecsCurve, const ZyGeCurve2d& baseCurve,
                                                   double elevation, double startParam, double endParam,
                                                   const ZyGeMatrix3d& toGraph, KalSectionCompSet& set) const
{
    const KalImpWall* implementation = wall.wallImp();
    // The cuts are asked for by height above the wall's bottom: elevation 2.5 with the bottom at
    // 1.0 gives 1.5.
    const double wallElevation = elevation - implementation->bottomElevation();
    ZyGeDoubleArray positions;
    std::vector<ZyGeVector2d> vectors;
    std::vector<ZyDbObjectId> endcapIds;
    implementation->getOpeningCutParams(positions, vectors, endcapIds, wallElevation, style,
                                        implementation->getEcsInverse(), false, true, true, false, false,
                                        wallElevation);
    if (positions.isEmpty()) {
        return;
    }
    // The positions become parameters of the centre curve: along a straight wall they are x values, around a
    // reversed curved wall they run from the other end.
    if (implementation->wallType() == KalImpWall::kStraightWall) {
        // A straight wall's curve runs along x in the wall's own coordinates, so the y of its
        // start serves for the whole of it.
        const double y = ecsCurve.evalPoint(ecsCurve.interval().lowerBound()).y;
        for (int index = 0; index < positions.length(); ++index) {
            positions[index] = ecsCurve.paramOf(ZyGePoint2d(positions[index], y));
        }
    } else if (const auto* arc = dynamic_cast<const KalImpWallArc*>(implementation);
               arc != nullptr && arc->isReversed()) {
        // Mirrored from the back, so the values stay ascending and still pair up as from and to.
        // With an upper bound of 10, the values 2, 3, 6, 8 become 2, 4, 7, 8.
        const double upper = ecsCurve.interval().upperBound();
        ZyGeDoubleArray mirrored;
        for (int index = positions.length() - 1; index >= 0; --index) {
            mirrored.append(upper - positions[index]);
        }
        positions = mirrored;
    }
    // Goes by way of the point, since the two curves lie in different coordinates and need not
    // share a parametrisation.
    const auto onBase = [&](double param) {
        const ZyGePoint2d own = ecsCurve.evalPoint(param);
        ZyGePoint3d placed(own.x, own.y, 0.0);
        placed.transformBy(toGraph);
        return baseCurve.paramOf(baseCurve.closestPointTo(ZyGePoint2d(placed.x, placed.y)));
    };
    // Two positions make one opening; a last one without a partner is not read.
    for (int index = 0; index + 1 < positions.length(); index += 2) {
        const double from = positions[index];
        const double to = positions[index + 1];
        // Stopping here relies on ascending positions: later openings start farther on still. An
        // opening that merely touches the section's end does not count.
        if (from > endParam || std::fabs(from - endParam) <= kSameParam) {
            break;
        }
        // Openings before the section are passed over, not a reason to stop. With a section from 0
        // to 5, an opening from -2 to 0 is skipped, while one from 4 to 6 is added whole,
        // untrimmed.
        if (to < startParam || std::fabs(to - startParam) <= kSameParam) {
            continue;
        }
        static_cast<void>(set.addOpeningParams(onBase(from), onBase(to)));
    }
}

// Collects the sills and heads at which this section must be split in height. Nothing is added
// unless the wall is a priority wall or an opening cleanup update is running. The list is not
// cleared, so earlier heights stay in it.
void KalWallSystemGraph::getSectionOpeningHeightVariations(const KalDbWall& wall, double startParam, double endParam,
                                                           const KalWallJoint* startJoint, const KalWallJoint* endJoint,
                                                           const KalDbWallStyle& style, bool doorOrWindowCut,
                                                           ZyGeDoubleArray& heights) const
{
    const bool priorityWall = std::find(m_openingPriorityWalls.begin(), m_openingPriorityWalls.end(),
                                        wall.objectId()) != m_openingPriorityWalls.end();
    if (!priorityWall && !m_openingCleanupUpdate) {
        return;
    }
    std::vector<ZyDbObjectId> openingIds;
    wall.getOpeningsFor(openingIds, false);
    if (openingIds.empty()) {
        return;
    }
    const double pointTolerance = ZyGeContext::gTol.equalPoint();
    double width = style.width(wall.instanceWidth());
    if (width < 0.0 || std::fabs(width) <= pointTolerance) {
        width = (endParam - startParam) / 2.0;
    }
    // The widest wall at the joint sets how far an opening there can matter; without a joint the
    // wall's own width serves.
    const double startWidth = startJoint != nullptr ? startJoint->getMaxWallWidth() : width;
    const double endWidth = endJoint != nullptr ? endJoint->getMaxWallWidth() : width;
    // Divides the widths below, so a wall without length must leave first.
    const double length = wall.length();
    if (length <= pointTolerance) {
        return;
    }
    const KalImpWall* implementation = wall.wallImp();
    double lowest = 0.0;
    double highest = 0.0;
    implementation->getMinAndMaxHeight(lowest, highest);
    const double bottom = implementation->bottomElevation();
    // Pulled in slightly from the wall's bottom and top, where a break would split off nothing.
    // With a wall from 0 to 3000, a door's sill at 0 is dropped and its head at 2100 kept.
    const double low = lowest + bottom + KalTol::sLoose;
    const double high = highest + bottom - KalTol::sLoose;
    for (const ZyDbObjectId openingId : openingIds) {
        double spanStart = 0.0;
        double spanEnd = 0.0;
        implementation->getParamsForOpening(openingId, style, doorOrWindowCut, spanStart, spanEnd);
        const bool overlaps = startParam <= spanEnd && spanStart <= endParam;
        // Widths become fractions of the wall's length here: 200 wide on 10000 long gives 0.04, so
        // for a section from 0 to 1 an opening is near if it starts by 0.04 or ends from 0.96 on.
        const bool nearEnd = spanStart <= startParam + kNearEndWidths * startWidth / length ||
                             spanEnd >= endParam - kNearEndWidths * endWidth / length;
        if (!overlaps || !nearEnd) {
            continue;
        }
        const ZyDbObjectPointer<KalDbGeo> opening(openingId, ZyDb::kForRead);
        // An object that could not be opened, or is no opening, is skipped without ending the
        // loop.
        const KalDbOpeningBase* base = opening ? KalDbOpeningBase::cast(opening.object()) : nullptr;
        if (base == nullptr) {
            continue;
        }
        const double sill = opening->location().z;
        // The frame counts as part of the opening: sill 900, height 1200 and frame 50 put the head
        // at 2150.
        const double head = sill + base->height() + base->frameWidth();
        for (const double height : {sill, head}) {
            if (low < height && height < high) {
                static_cast<void>(Kal::insertParamInOrder(heights, height, pointTolerance));
            }
        }
    }
}
