// The wall's elevation between its floor and roof line: the cached outline, the segments of the lines, and the
// heights and distances at which the lines change or cross an elevation.
#include "KalWall/KalImpWall.h"

#include "KalWall/KalWallCutLine.h"

#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalTol.h"

#include "ZyGeContext.h"
#include "ZyGeLineSeg2d.h"

#include <cmath>

// Works in the wall's elevation plane, where x is the distance from the start and y the height.
// The outline between the floor and roof line is built on the first request and kept until it is
// reset, so a change to either line, the base height or the length shows in it only after a reset.
// The pointer handed out stays the wall's property and dies with that reset. For a cut at an
// elevation, the distances where the lines meet it are gathered first, and the pieces between them
// are then tested against the outline.
const KalGeProfile* KalImpWall::getFloorRoofLineProfile() const
{
    if (m_roofFloorProfile == nullptr) {
        m_roofFloorProfile =
            KalWallCutLine::createFloorRoofLineProfile(m_floorLine.get(), m_roofLine.get(), m_baseHeight, length());
    }
    return m_roofFloorProfile.get();
}

void KalImpWall::resetRoofFloorLineProfileCache()
{
    m_roofFloorProfile.reset();
}

bool KalImpWall::isPointInFloorRoofLineProfile(double distance, double height) const
{
    const KalGeProfile* outline = getFloorRoofLineProfile();
    // A point on the outline's edge counts as in, since only kOutside is refused; without an
    // outline no point is in.
    return outline != nullptr && outline->pointInProfile(ZyGePoint2d(distance, height)) != KalGeProfile::kOutside;
}

void KalImpWall::getFloorRoofLineSegments(std::vector<std::unique_ptr<ZyGeLineSeg2d>>& segments) const
{
    for (KalWallCutLine* line : {m_floorLine.get(), m_roofLine.get()}) {
        if (line != nullptr) {
            // The line is given the current base height and length before each query, as its
            // segments depend on both.
            line->setWallParams(m_baseHeight, length());
            line->getAllSegments(segments);
        }
    }
}

void KalImpWall::getSectionFloorRoofLinesHeightVariations(double startParam, double endParam,
                                                          ZyGeDoubleArray& heights) const
{
    const double fromDistance = distToStartPointAtParam(startParam);
    const double toDistance = distToStartPointAtParam(endParam);
    const double bottom = bottomElevation();
    for (KalWallCutLine* line : {m_floorLine.get(), m_roofLine.get()}) {
        if (line != nullptr) {
            line->setWallParams(m_baseHeight, length());
            // The status is dropped on purpose of the loop: a floor line that yields nothing does
            // not keep the roof line from adding its heights.
            static_cast<void>(line->getHeightsBetweenDistsFromStart(fromDistance, toDistance, bottom, heights));
        }
    }
}

void KalImpWall::getSectionRoofFloorLineDistParamsFromStart(double elevation, ZyGeDoubleArray& distances) const
{
    const double wallLength = length();
    const double loose = KalTol::sLoose;
    const double tolerance = ZyGeContext::gTol.equalPoint();
    std::vector<std::unique_ptr<ZyGeLineSeg2d>> segments;
    getFloorRoofLineSegments(segments);
    // The level line overruns the wall by its full length at both ends, so segments that reach
    // past an end can still cross it.
    const ZyGeLineSeg2d level(ZyGePoint2d(-wallLength, elevation), ZyGePoint2d(2.0 * wallLength, elevation));
    Kal::insertParamInOrder(distances, 0.0, tolerance);
    // A vertex at the elevation, away from the wall's ends, gives a distance half the loose tolerance to either
    // side of it, so that each piece between two distances lies wholly above or below the lines.
    const auto isVertexAtLevel = [&](const ZyGePoint2d& vertex) {
        return std::fabs(vertex.y - elevation) <= 2.0 * loose && std::fabs(vertex.x) > tolerance &&
               std::fabs(vertex.x - wallLength) > tolerance;
    };
    for (const std::unique_ptr<ZyGeLineSeg2d>& segment : segments) {
        const ZyGePoint2d start = segment->startPoint();
        const ZyGePoint2d end = segment->endPoint();
        if (isVertexAtLevel(start) || isVertexAtLevel(end)) {
            // When both ends lie at the elevation, the start is the one used.
            const double x = isVertexAtLevel(start) ? start.x : end.x;
            Kal::insertParamInOrder(distances, x - loose / 2.0, tolerance);
            Kal::insertParamInOrder(distances, x + loose / 2.0, tolerance);
        } else if (start.distanceTo(end) >= tolerance) {
            ZyGePoint2d crossing;
            if (segment->intersectWith(level, crossing)) {
                Kal::insertParamInOrder(distances, crossing.x, tolerance);
            }
        }
    }
    Kal::insertParamInOrder(distances, wallLength, tolerance);
}

std::vector<KalImpWall::RoofFloorCutStretch> KalImpWall::getRoofFloorCutStretches(double elevation,
                                                                                  double extension) const
{
    ZyGeDoubleArray distances;
    getSectionRoofFloorLineDistParamsFromStart(elevation, distances);
    double lowest = 0.0;
    double highest = 0.0;
    getMinAndMaxHeight(lowest, highest);
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const KalGeProfile* outline = getFloorRoofLineProfile();
    // Fewer than three distances means just the two wall ends, with no change between them.
    if (distances.length() < 3 || elevation < lowest - tolerance || elevation > highest + tolerance ||
        outline == nullptr) {
        return {};
    }
    const double wallLength = length();
    std::vector<RoofFloorCutStretch> stretches;
    for (int index = 0; index + 1 < distances.length(); ++index) {
        double from = distances[index];
        double to = distances[index + 1];
        // The middle stands for the whole piece. With length 10, a floor rising from 0 to 2 under
        // a higher roof and elevation 1, the distances are 0, 5 and 10; the middle 2.5 is inside,
        // 7.5 is below the floor, so one stretch from 5 is returned.
        const bool cut = outline->pointInProfile(ZyGePoint2d((from + to) / 2.0, elevation)) == KalGeProfile::kOutside;
        // The pair set around a vertex is one loose tolerance wide, so it falls under this limit
        // and is kept whether cut or not.
        const bool tiny = std::fabs(from - to) <= 2.0 * KalTol::sLoose;
        if (!cut && !tiny) {
            continue;
        }
        if (!tiny) {
            if (std::fabs(from) <= tolerance) {
                from -= extension;
            }
            if (std::fabs(to - wallLength) <= tolerance) {
                to += extension;
            }
        }
        // The index refers to the list of distances, not to the returned stretches, which may skip
        // pieces.
        stretches.push_back({from, to, index, tiny});
    }
    return stretches;
}
