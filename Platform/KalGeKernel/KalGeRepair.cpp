/*
 * Feeds the rings into one arrangement as a single operand and marks the faces whose winding
 * number is not 0 as the region. The arrangement's edges then tell whether rings overlap, and only
 * in that case is the region's boundary built.
 */
#include "KalGeRepair.h"

#include "KalGeArrangement.h"
#include "KalGeBoolean.h"
#include "KalGeRegionBuilder.h"

namespace KalGeKernel {

Hosk::ErrorStatus removeRingOverlaps(const Profile& profile, double tolerance, Region& result, bool& merged)
{
    result = {};
    merged = false;
    Vector<InputEdge> edges;
    for (std::size_t r = 0; r < profile.size(); ++r)
        for (std::size_t s = 0; s < profile[r].size(); ++s) {
            if (!isFinite(profile[r][s]))
                return Hosk::eInvalidInput;
            edges.push_back({profile[r][s], {0, static_cast<std::int32_t>(r), static_cast<std::int32_t>(s)}, 0});
        }
    if (edges.empty())
        return Hosk::eOk;
    Arrangement arrangement;
    if (const auto status = arrangement.build(std::move(edges), 1, effectiveTolerance(profile, {}, tolerance));
        status != Hosk::eOk)
        return status;
    Vector<bool> inside(arrangement.faces().size());
    for (std::size_t f = 0; f < inside.size(); ++f)
        inside[f] = arrangement.winding(static_cast<int>(f), 0) != 0;
    // Half-edges come in twin pairs and both tests read the same from either side, so one of each
    // pair is enough. Where two counter-clockwise squares overlap, winding 2 borders winding 1:
    // both faces are inside, so that edge sets merged.
    for (int h = 0; h < arrangement.halfEdgeCount() && !merged; h += 2) {
        const auto& bundle = arrangement.bundles()[static_cast<std::size_t>(Arrangement::bundleOf(h))];
        merged =
            bundle.memberCount > 1 || inside[static_cast<std::size_t>(arrangement.faceOf(h))] ==
                                          inside[static_cast<std::size_t>(arrangement.faceOf(Arrangement::twin(h)))];
    }
    if (merged)
        result = buildRegion(arrangement, inside);
    return Hosk::eOk;
}

} // namespace KalGeKernel
