/*
 * Finds a point inside a profile, close to its centroid, and builds the closed strip between two
 * curves. The point search tries the centroid first and falls back on scan lines through it, with
 * the profile's own point test deciding which candidates count. The strip is joined head to tail
 * into one ring, turned counter-clockwise and handed over in a new profile.
 */
#include "Profiles/KalGeProfileUtils.h"

#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"

#include "ZyGeArrays.h"
#include "ZyGeCurve2d.h"
#include "ZyGeLineSeg2d.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

// Horizontal and vertical lines through the centroid are cut by the profile; the middles of the stretches
// that lie inside are candidates, of which the nearest to the centroid wins.
void addCandidatesAlong(const KalGeProfile& profile, const ZyGePoint2d& centroid, const ZyGeVector2d& direction,
                        double reach, std::vector<ZyGePoint2d>& candidates)
{
    const ZyGeLineSeg2d line(centroid - direction * reach, centroid + direction * reach);
    std::vector<double> params;
    for (const KalGeRing* ring : profile.rings()) {
        if (ring == nullptr) {
            continue;
        }
        ZyGePoint2dArray points;
        ring->intersectWith(line, points);
        for (int index = 0; index < points.length(); ++index) {
            // Parameters on the line put the crossings of all rings, holes included, into one
            // order once sorted.
            params.push_back(line.paramOf(points[index]));
        }
    }
    std::sort(params.begin(), params.end());
    // With crossings at -5, -2, 2 and 5 from the centroid of a plate with a hole, the middles are
    // -3.5, 0 and 3.5, and the point test drops the 0 in the hole. A crossing met twice, as at a
    // corner, gives a middle on the boundary, which is not kInside.
    for (std::size_t index = 1; index < params.size(); ++index) {
        const ZyGePoint2d middle = line.evalPoint((params[index - 1] + params[index]) / 2.0);
        if (profile.pointInProfile(middle) == KalGeProfile::kInside) {
            candidates.push_back(middle);
        }
    }
}

} // namespace

// On false the output point is left untouched.
bool KalGeProfileUtils::getPointInsideProfileAndClosestToCentroid(const KalGeProfile& profile, ZyGePoint2d& point)
{
    if (profile.isEmpty()) {
        return false;
    }
    const ZyGePoint2d centroid = profile.centroid();
    if (profile.pointInProfile(centroid) == KalGeProfile::kInside) {
        point = centroid;
        return true;
    }
    ZyGePoint2d upperLeft;
    ZyGePoint2d lowerRight;
    profile.extent(upperLeft, lowerRight);
    // Far enough to cross the whole profile from the centroid, which lies within its box.
    const double reach = 2.0 * (upperLeft.distanceTo(lowerRight) + 1.0);
    std::vector<ZyGePoint2d> candidates;
    addCandidatesAlong(profile, centroid, ZyGeVector2d::kXAxis, reach, candidates);
    addCandidatesAlong(profile, centroid, ZyGeVector2d::kYAxis, reach, candidates);
    if (candidates.empty()) {
        return false;
    }
    // On equal distance the first candidate wins, so the horizontal line takes precedence over the
    // vertical one.
    point = *std::min_element(candidates.begin(), candidates.end(), [&](const ZyGePoint2d& a, const ZyGePoint2d& b) {
        return a.distanceTo(centroid) < b.distanceTo(centroid);
    });
    return true;
}

std::unique_ptr<KalGeProfile> KalGeProfileUtils::stripBetween(const ZyGeCurve2d& first, const ZyGeCurve2d& second)
{
    const auto ends = [](const ZyGeCurve2d& curve) {
        const ZyGeInterval interval = curve.interval();
        return std::pair{curve.evalPoint(interval.lowerBound()), curve.evalPoint(interval.upperBound())};
    };
    const auto [firstStart, firstEnd] = ends(first);
    const auto [secondStart, secondEnd] = ends(second);
    const ZyGeLineSeg2d startEdge(firstStart, secondStart);
    const ZyGeLineSeg2d endEdge(secondEnd, firstEnd);
    // The first curve must be run backwards to close the loop. A copy is reversed because the
    // caller's curve is const.
    std::unique_ptr<ZyGeCurve2d> firstBack = first.copyCurve();
    firstBack->reverseParam();
    auto ring = std::make_unique<KalGeRing>();
    if (ring->addSegmentsFrom(std::vector<const ZyGeCurve2d*>{&startEdge, &second, &endEdge, firstBack.get()}) !=
        Hosk::eOk) {
        return nullptr;
    }
    // The direction depends on which side the second curve lies. From (0,0)-(10,0) and
    // (0,2)-(10,2) the loop runs clockwise with area -20 and is reversed.
    if (ring->area() < 0.0) {
        ring->reverse();
    }
    auto profile = std::make_unique<KalGeProfile>();
    if (profile->addRing(std::move(ring)) != Hosk::eOk) {
        return nullptr;
    }
    return profile;
}
