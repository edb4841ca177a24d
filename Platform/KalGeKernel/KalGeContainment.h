// Where points and rings lie relative to rings and profiles, and how rings nest.
//
// A point within the tolerance of a ring is on it. Membership elsewhere is by winding number: a profile's
// region is where its rings' winding is not 0, whichever way they run.
#pragma once

#include "KalGeKernelTypes.h"

#include "HoskErrorStatus.h"

#include <vector>

namespace KalGeKernel {

// The stored codes that callers compare with.
enum class PointPlace : std::int32_t {
    inside = 0,             // of a profile
    outside = 1,            // of a profile; always for an empty one
    onCounterClockwise = 2, // on a ring of zero or positive area
    onClockwise = 3,        // on a ring of negative area
    insideRing = 4,         // of a single ring, whichever way it runs
    outsideRing = 5,
};

enum class RingPlace : std::int32_t {
    noPartOutside = 6,
    whollyOutside = 7,
    partlyOutside = 9, // and partly on or inside
};

PointPlace pointInRing(const Ring& ring, Vec2 point, double tolerance);
PointPlace pointInProfile(const Profile& profile, Vec2 point, double tolerance);

// Judges the ring's curve against the profile's region.
[[nodiscard]] Hosk::ErrorStatus ringInProfile(const Ring& ring, const Profile& profile, double tolerance,
                                              RingPlace& place);

// Whether some part of the ring lies outside the profile's region: whether ringInProfile would answer
// anything but noPartOutside. A segment of the ring that keeps clear of the profile's box, with ends too far
// apart to merge, tells at once where the profile's rings close; otherwise the two are arranged as there.
[[nodiscard]] Hosk::ErrorStatus ringHasPartOutside(const Ring& ring, const Profile& profile, double tolerance,
                                                   bool& outside);

// Each ring's parent: the smallest ring that contains it, or −1 for the outermost. Nesting is geometric,
// of any depth, and does not depend on the order or direction of the rings. Of identical rings the first
// holds the later ones.
Vector<int> ringNestingParents(const Profile& profile, double tolerance);

} // namespace KalGeKernel
