// Where points and rings lie in a profile, how its rings nest, and the repairs that keep or drop whole rings.
#include "Profiles/KalGeProfile.h"

#include "Profiles/KalGeKernelBridge.h"

#include "KalGeBoolean.h"
#include "KalGeContainment.h"

#include "ZyGeContext.h"

#include <algorithm>
#include <cmath>

namespace {

// A negative tolerance asks for the context's equal-point tolerance; zero is a real value and is
// used as given.
double toleranceOr(double tolerance)
{
    return tolerance >= 0.0 ? tolerance : ZyGeContext::gTol.equalPoint();
}

// How deep each ring lies: 0 for the outermost.
std::vector<int> depthsOf(const std::vector<int>& parents)
{
    std::vector<int> depths(parents.size(), 0);
    for (std::size_t index = 0; index < parents.size(); ++index) {
        // The depth is the number of parent links up to a ring without a parent, marked by a
        // negative entry. Parents {-1, 0, 1} give depths {0, 1, 2}.
        int depth = 0;
        // Parents form a forest, so the walk ends within the ring count.
        for (int parent = parents[index]; parent >= 0 && depth <= static_cast<int>(parents.size());
             parent = parents[static_cast<std::size_t>(parent)]) {
            ++depth;
        }
        depths[index] = depth;
    }
    return depths;
}

} // namespace

// The rings are converted to kernel form on each call. An empty profile, or one the kernel form
// cannot hold, has no inside, so the answer is kOutside.
int KalGeProfile::pointInProfile(const ZyGePoint2d& point, double tolerance) const
{
    KalGeKernel::Profile rings;
    if (isEmpty() || KalGeKernelBridge::toKernelRings(*this, rings) != Hosk::eOk) {
        return kOutside;
    }
    return static_cast<int>(KalGeKernel::pointInProfile(rings, {point.x, point.y}, toleranceOr(tolerance)));
}

// Gives the same codes as pointInProfile, but converts the rings once for the whole batch. The
// result has one code per point, in the order of the points, even when the conversion fails.
std::vector<int> KalGeProfile::pointsInProfile(const std::vector<ZyGePoint2d>& points, double tolerance) const
{
    KalGeKernel::Profile rings;
    if (isEmpty() || KalGeKernelBridge::toKernelRings(*this, rings) != Hosk::eOk) {
        return std::vector<int>(points.size(), kOutside);
    }
    std::vector<int> codes;
    codes.reserve(points.size());
    const double used = toleranceOr(tolerance);
    for (const ZyGePoint2d& point : points) {
        codes.push_back(static_cast<int>(KalGeKernel::pointInProfile(rings, {point.x, point.y}, used)));
    }
    return codes;
}

// Any failure, in converting either side or in the kernel test itself, is answered as
// kWhollyOutside, so a ring is never reported as contained without a completed test.
int KalGeProfile::ringInProfile(const KalGeRing& ring, double tolerance) const
{
    KalGeKernel::Profile rings;
    KalGeKernel::Ring kernelRing;
    if (KalGeKernelBridge::toKernelRings(*this, rings) != Hosk::eOk ||
        KalGeKernelBridge::toKernelRing(ring, kernelRing) != Hosk::eOk) {
        return kWhollyOutside;
    }
    KalGeKernel::RingPlace place = KalGeKernel::RingPlace::whollyOutside;
    if (KalGeKernel::ringInProfile(kernelRing, rings, toleranceOr(tolerance), place) != Hosk::eOk) {
        return kWhollyOutside;
    }
    return static_cast<int>(place);
}

// Failure is answered with true, in line with ringInProfile: a ring that could not be tested is
// not claimed to lie within the profile.
bool KalGeProfile::ringHasPartOutside(const KalGeRing& ring, double tolerance) const
{
    KalGeKernel::Profile rings;
    KalGeKernel::Ring kernelRing;
    if (KalGeKernelBridge::toKernelRings(*this, rings) != Hosk::eOk ||
        KalGeKernelBridge::toKernelRing(ring, kernelRing) != Hosk::eOk) {
        return true;
    }
    bool outside = true;
    if (KalGeKernel::ringHasPartOutside(kernelRing, rings, toleranceOr(tolerance), outside) != Hosk::eOk) {
        return true;
    }
    return outside;
}

// Tests each ring against itself only. Two rings that cross one another do not count here;
// isValidProfile looks for those.
bool KalGeProfile::isSelfIntersecting(bool) const
{
    for (int first = 0; first < count(); ++first) {
        if (ringAt(first) != nullptr && ringAt(first)->isSelfIntersecting()) {
            return true;
        }
    }
    return false;
}

// Checks each ring alone first, then pairs of rings. A step the kernel cannot complete makes the
// profile invalid, so true means that all checks ran and passed.
bool KalGeProfile::isValidProfile(bool) const
{
    if (isEmpty()) {
        return false;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    for (KalGeRing* ring : rings()) {
        if (ring == nullptr) {
            continue;
        }
        // The later pair test relies on closed rings that enclose an area, so gaps, open ends,
        // zero area and self-crossings are ruled out beforehand.
        if (ring->isEmpty() || !ring->isClosed() || !ring->isContinuous() || ring->area() == 0.0 ||
            ring->isSelfIntersecting()) {
            return false;
        }
    }
    // Rings may touch but not cross or overlap. A ring nested in another, touching or not, lies with no part
    // outside it, so only a pair in which each lies partly outside the other can cross; it does when their
    // regions share an area, since touching from outside leaves the intersection empty.
    KalGeKernel::Profile kernelRings;
    if (KalGeKernelBridge::toKernelRings(*this, kernelRings) != Hosk::eOk) {
        return false;
    }
    // Containment is not symmetric, so each pair is visited once but tested in both directions,
    // each ring standing as a profile of its own.
    for (std::size_t first = 0; first < kernelRings.size(); ++first) {
        for (std::size_t second = first + 1; second < kernelRings.size(); ++second) {
            if (kernelRings[first].empty() || kernelRings[second].empty()) {
                continue;
            }
            const KalGeKernel::Profile firstAlone{kernelRings[first]};
            const KalGeKernel::Profile secondAlone{kernelRings[second]};
            KalGeKernel::RingPlace secondInFirst = KalGeKernel::RingPlace::whollyOutside;
            KalGeKernel::RingPlace firstInSecond = KalGeKernel::RingPlace::whollyOutside;
            if (KalGeKernel::ringInProfile(kernelRings[second], firstAlone, tolerance, secondInFirst) != Hosk::eOk ||
                KalGeKernel::ringInProfile(kernelRings[first], secondAlone, tolerance, firstInSecond) != Hosk::eOk) {
                return false;
            }
            // Skipping here spares the costly boolean for nested and for separate rings. Two 10 by
            // 10 squares shifted by 5 along one side each lie partly outside the other, so they go
            // on to the intersection, which finds the shared 5 by 10 area and rejects the profile.
            if (secondInFirst != KalGeKernel::RingPlace::partlyOutside ||
                firstInSecond != KalGeKernel::RingPlace::partlyOutside) {
                continue;
            }
            KalGeKernel::Region common;
            if (KalGeKernel::booleanOf(KalGeKernel::BooleanOperation::intersect, firstAlone, secondAlone, tolerance,
                                       common) != Hosk::eOk ||
                !common.isEmpty()) {
                return false;
            }
        }
    }
    return true;
}

// Entry i holds the index of the ring that directly encloses ring i, negative for none. When the
// conversion fails there is still one entry per ring, all -1, because callers index the result by
// ring number.
std::vector<int> KalGeProfile::getRingNestingHierarchy() const
{
    KalGeKernel::Profile rings;
    if (KalGeKernelBridge::toKernelRings(*this, rings) != Hosk::eOk) {
        return std::vector<int>(static_cast<std::size_t>(count()), -1);
    }
    const KalGeKernel::Vector<int> parents = KalGeKernel::ringNestingParents(rings, ZyGeContext::gTol.equalPoint());
    return std::vector<int>(parents.begin(), parents.end());
}

// Finds direct children only: with parents {-1, 0, 0, 2}, ring 0 has children 1 and 2, while ring
// 3 belongs to ring 2. Passing -1 lists the rings that have no parent.
std::vector<int> KalGeProfile::getImmediateChildrenRings(int ring) const
{
    const std::vector<int> parents = getRingNestingHierarchy();
    std::vector<int> children;
    for (std::size_t index = 0; index < parents.size(); ++index) {
        if (parents[index] == ring) {
            children.push_back(static_cast<int>(index));
        }
    }
    return children;
}

// Rings at even depth run counter-clockwise and those at odd depth clockwise, so an outline, its
// hole and an island in that hole alternate. The methods below that tell a hole by its negative
// area depend on this order of directions.
void KalGeProfile::consistentlyOrientRings()
{
    // The depths can be taken once up front, since reversing a ring changes its direction but not
    // where it lies.
    const std::vector<int> depths = depthsOf(getRingNestingHierarchy());
    for (int index = 0; index < count(); ++index) {
        KalGeRing* ring = ringAt(index);
        const bool wantCounterClockwise = depths[static_cast<std::size_t>(index)] % 2 == 0;
        if (ring != nullptr && ring->isCounterClockwise() != wantCounterClockwise) {
            ring->reverse();
        }
    }
}

void KalGeProfile::orientProfile(bool consistently)
{
    if (consistently) {
        consistentlyOrientRings();
    }
}

namespace {

// A spike is a line that the next line runs back along. When the second ends where the first starts, both
// go; otherwise the longer one is cut back to the point where the shorter one leaves the line, and the
// shorter one goes. The neighbours stay connected either way. Answers whether anything was removed.
bool removeSpike(KalGeRing& ring, int index, int next, double tolerance)
{
    KalGeSegment2d& first = *ring.segmentAt(index);
    KalGeSegment2d& second = *ring.segmentAt(next);
    if (!first.isLine() || !second.isLine()) {
        return false;
    }
    // The end points are copied before anything is changed, because deleting a segment ends the
    // use of the references to it.
    const ZyGePoint2d start = first.startPoint();
    const ZyGePoint2d end = second.endPoint();
    if (start.distanceTo(end) <= tolerance) {
        // The higher index goes first so that the lower one still names its segment. This also
        // covers the pair across the seam, where next is 0 and index is the last slot.
        ring.deleteSegmentAt(std::max(index, next));
        ring.deleteSegmentAt(std::min(index, next));
        return true;
    }
    // A negative dot product means that the second line turns back. The length checks come with it
    // because a line of no length has no direction to compare.
    const ZyGeVector2d out = first.endPoint() - start;
    const ZyGeVector2d back = end - second.startPoint();
    const double outLength = out.length();
    const double backLength = back.length();
    if (outLength <= tolerance || backLength <= tolerance || out.dotProduct(back) >= 0.0) {
        return false;
    }
    // Both must lie on one line: each one's far end within the tolerance of the other's carrier.
    if (std::abs(out.x * (end.y - start.y) - out.y * (end.x - start.x)) > tolerance * outLength ||
        std::abs(back.x * (start.y - end.y) - back.y * (start.x - end.x)) > tolerance * backLength) {
        return false;
    }
    // A line from (0,0) to (10,0) followed by one back to (4,0) has lengths 10 and 6, so the first
    // is cut to end at (4,0) and the second goes. Had the second run on to (-3,0), its length of
    // 13 would make it the one kept, starting at (0,0).
    const bool cutFirst = backLength < outLength;
    if ((cutFirst ? first.setEndPoint(end) : second.setStartPoint(start)) != Hosk::eOk) {
        return false;
    }
    ring.deleteSegmentAt(cutFirst ? next : index);
    return true;
}

} // namespace

// Works in three passes: segments of no length go first, since removeSpike cannot judge them, then
// spikes, and last the rings that the earlier passes left without area.
void KalGeProfile::cleanupVertices(bool)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    for (KalGeRing* ring : rings()) {
        // The passes below dereference each segment unchecked, so a ring with an empty slot is
        // left as it is.
        if (ring == nullptr || ring->hasEmptySlot()) {
            continue;
        }
        // Running backwards keeps the indices still to be visited valid after a deletion. The last
        // segment is kept whatever its length.
        for (int index = ring->count() - 1; index >= 0 && ring->count() > 1; --index) {
            if (ring->segmentAt(index)->isZeroLength(tolerance)) {
                ring->deleteSegmentAt(index);
            }
        }
        bool removed = true;
        // Cutting one spike can bring two lines together that form another, so the scan starts
        // again from the first segment after each removal. Each removal deletes at least one
        // segment, which bounds the repetition.
        while (removed && ring->count() > 2) {
            removed = false;
            for (int index = 0; index < ring->count() && ring->count() > 2; ++index) {
                // The wrap to 0 pairs the last segment with the first, so a spike at the ring's
                // start point is found too.
                const int next = (index + 1) % ring->count();
                if (removeSpike(*ring, index, next, tolerance)) {
                    removed = true;
                    break;
                }
            }
        }
    }
    for (int index = count() - 1; index >= 0; --index) {
        const KalGeRing* ring = ringAt(index);
        if (ring != nullptr && KalGeRing::isZeroAreaRing(*ring)) {
            removeRingAt(index);
        }
    }
}

// Two rings are duplicates when each lies within the other. Of several copies the one with the
// lowest index stays, and direction plays no part because the areas are compared without sign.
void KalGeProfile::removeDuplicateRings()
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    for (int later = count() - 1; later > 0; --later) {
        for (int earlier = 0; earlier < later && ringAt(later) != nullptr; ++earlier) {
            if (ringAt(earlier) == nullptr) {
                continue;
            }
            const KalGeRing& first = *ringAt(earlier);
            const KalGeRing& second = *ringAt(later);
            // The area comparison is a cheap filter ahead of the two containment tests. Its limit
            // is a band one tolerance wide along the ring: length 40 at tolerance 0.001 allows a
            // difference of 0.04.
            if (std::abs(std::abs(first.area()) - std::abs(second.area())) <= tolerance * first.length() &&
                first.isContainedBy(second) && second.isContainedBy(first)) {
                removeRingAt(later);
                // Both references are done with here, and the index now names another ring or
                // none, so the inner loop must end.
                break;
            }
        }
    }
}

// A void is recognised by its negative area, not by nesting, so the rings must already run in
// consistent directions.
void KalGeProfile::removeVoidRings()
{
    for (int index = count() - 1; index >= 0; --index) {
        if (ringAt(index) != nullptr && ringAt(index)->area() < 0.0) {
            removeRingAt(index);
        }
    }
}

void KalGeProfile::removeSmallestRing()
{
    int smallest = -1;
    for (int index = 0; index < count(); ++index) {
        if (ringAt(index) == nullptr) {
            continue;
        }
        // Sizes are compared without sign, so a hole can be the smallest. The strict comparison
        // lets the earlier ring go when two are equal.
        if (smallest < 0 || std::abs(ringAt(index)->area()) < std::abs(ringAt(smallest)->area())) {
            smallest = index;
        }
    }
    removeRingAt(smallest);
}

// Each ring of non-negative area becomes a profile of its own, together with clones of the holes
// directly inside it. An outline 0 with hole 1 and island 2 in that hole, parents {-1, 0, 1},
// gives two profiles: 0 with 1, and 2 alone. New profiles are appended, and this one is unchanged.
void KalGeProfile::convertNonVoidRingsToProfiles(std::vector<std::unique_ptr<KalGeProfile>>& profiles) const
{
    const std::vector<int> parents = getRingNestingHierarchy();
    for (int index = 0; index < count(); ++index) {
        if (ringAt(index) == nullptr || ringAt(index)->area() < 0.0) {
            continue;
        }
        std::unique_ptr<KalGeProfile> part = newEmpty();
        static_cast<void>(part->addRing(ringAt(index)->cloneRing()));
        for (int hole = 0; hole < count(); ++hole) {
            // Both conditions are needed: the parent link keeps out holes that belong to a deeper
            // island, and the sign keeps out a directly nested ring that is not a hole and gets
            // its own profile.
            if (parents[static_cast<std::size_t>(hole)] == index && ringAt(hole) != nullptr &&
                ringAt(hole)->area() < 0.0) {
                static_cast<void>(part->addRing(ringAt(hole)->cloneRing()));
            }
        }
        profiles.push_back(std::move(part));
    }
}
