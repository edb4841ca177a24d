// Where a plan modifier lies in a component outline: its markers, its polyline, its ends and the centre of
// its box, and whether an edit of the outline made a modifier disappear or appear.
#include "KalEndcapEditor/KalDbEndcapUtils.h"
#include "KalWallModifier/KalWallModifier.h"
#include "KalWallPlan/KalWallModifierUtils.h"

#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include <algorithm>
#include <set>
#include <utility>

namespace {

// The sub-code of a segment's marker, with division truncating toward zero; an unmarked segment has 0.
int subCodeOf(const KalGeSegment2d* segment)
{
    // A segment that is not a KalGeCompSegment carries no marker and yields 0, so the searches
    // below treat it as a plain edge.
    const KalGeCompSegment* marked = KalGeCompSegment::cast(segment);
    const std::int32_t marker = marked != nullptr ? marked->gsMarker() : 0;
    // Takes the whole component steps off the marker and keeps the remainder: a marker of three
    // steps plus 7 gives 7, whatever the component. A negative marker gives a remainder of zero or
    // below.
    return marker - (marker / KalWallModifierUtils::kComponentMarkerStep) * KalWallModifierUtils::kComponentMarkerStep;
}

// Whether the segment's marker stands for no particular edge of its component (sub-code 0).
bool isPlainComponentEdge(const KalGeSegment2d* segment)
{
    return subCodeOf(segment) == 0;
}

// Only ring 0 is ever looked at. Null stands both for a missing profile and for one without rings,
// so callers test the ring alone.
const KalGeRing* firstRing(const KalGeProfile* profile)
{
    return profile != nullptr && profile->count() > 0 ? profile->ringAt(0) : nullptr;
}

// The sub-code by which the modifier's segments are found, or 0 when it has none.
int lookUpCode(int number, const KalWallModifier* modifier)
{
    std::vector<int> markers;
    KalWallModifierUtils::getGsMarkersForWallModifier(number, modifier, markers);
    // For a modifier on both faces the left code is pushed first, so the left run is the one
    // looked up. 0 can mean "none" because it is also the sub-code of plain edges.
    return markers.empty() ? 0 : markers.front();
}

// The distinct plan modifier sub-codes of the profile's first ring; the unread range 251 to 299 counts too.
std::set<int> modifierCodes(const KalGeProfile* profile)
{
    // A set, because a modifier usually spans several segments that share one code and must count
    // once. A modifier on both faces adds two codes, one for each side.
    std::set<int> codes;
    const KalGeRing* ring = firstRing(profile);
    for (int index = 0; ring != nullptr && index < ring->count(); ++index) {
        const int code = subCodeOf(ring->segmentAt(index));
        const bool right =
            code >= KalWallModifierUtils::kFirstRightModifierCode && code < KalWallModifierUtils::kLeftFaceCode;
        const bool left =
            code >= KalWallModifierUtils::kFirstLeftModifierCode && code <= KalWallModifierUtils::kLastLeftModifierCode;
        if (right || left) {
            codes.insert(code);
        }
    }
    return codes;
}

} // namespace

void KalWallModifierUtils::getGsMarkersForWallModifier(int number, const KalWallModifier* modifier,
                                                       std::vector<int>& markers)
{
    // Codes are appended and the vector is not cleared, so a caller that reads front() must pass
    // an empty one. A null modifier leaves it as it was.
    if (modifier == nullptr) {
        return;
    }
    // The number is a zero-based offset: 0 gives the first code of each side, 4 the fifth. It is
    // not checked here, so the caller must keep it small enough for the code to stay within its
    // side's range.
    const int left = kFirstLeftModifierCode + number;
    const int right = kFirstRightModifierCode + number;
    switch (modifier->appliesToFaces()) {
    case KalWallModifier::kLeftFace:
        markers.push_back(left);
        break;
    case KalWallModifier::kRightFace:
        markers.push_back(right);
        break;
    case KalWallModifier::kBothFaces:
        markers.push_back(left);
        markers.push_back(right);
        break;
    }
}

std::unique_ptr<KalGePolyline2d> KalWallModifierUtils::getWallModifierPolyline(const KalGeProfile* profile, int number,
                                                                               const KalWallModifier* modifier)
{
    const int code = lookUpCode(number, modifier);
    // Code 0 has to stop here: the overload below would take it as a sub-code to search for and
    // collect the unmarked edges.
    return code != 0 ? getWallModifierPolyline(profile, code) : nullptr;
}

std::unique_ptr<KalGePolyline2d> KalWallModifierUtils::getWallModifierPolyline(const KalGeProfile* profile, int subCode)
{
    const KalGeRing* ring = firstRing(profile);
    // Segments are gathered in index order, not in order along the modifier. In a ring of 10, a
    // run over 8, 9 and 0 is listed as 0, 8, 9, so joining them up is left to groupPlineSegments.
    // The pointers still belong to the ring.
    std::vector<const KalGeSegment2d*> segments;
    for (int index = 0; ring != nullptr && index < ring->count(); ++index) {
        if (const KalGeSegment2d* segment = ring->segmentAt(index);
            KalGeCompSegment::cast(segment) != nullptr && subCodeOf(segment) == subCode) {
            segments.push_back(segment);
        }
    }
    return KalDbEndcapUtils::groupPlineSegments(segments);
}

// Finds the run of segments with the modifier's code by its plain neighbours. In a ring of 6 with
// the code on 2, 3 and 4, segment 2 gives the start (index 2) and segment 4 the end (index 5); for
// a left face the two are then swapped. When it returns false, one of the ends may already have
// been written.
bool KalWallModifierUtils::getWallModifierStartAndEndPoint(const KalGeProfile* profile, int number,
                                                           const KalWallModifier* modifier, ZyGePoint2d& start,
                                                           int& startIndex, ZyGePoint2d& end, int& endIndex)
{
    const KalGeRing* ring = firstRing(profile);
    const int code = lookUpCode(number, modifier);
    if (ring == nullptr || code == 0) {
        return false;
    }
    const int count = ring->count();
    bool startFound = false;
    bool endFound = false;
    // Start and end are looked for independently, since a run may pass over index 0. With the code
    // on 5, 0 and 1 of 6, the end is found at 1 before the start at 5.
    for (int index = 0; index < count && !(startFound && endFound); ++index) {
        const KalGeSegment2d* segment = ring->segmentAt(index);
        if (segment == nullptr || subCodeOf(segment) != code) {
            continue;
        }
        // Adding count before the modulo makes the neighbour of index 0 the last segment instead
        // of -1. A neighbour with another modifier's code is not plain and so marks no start.
        if (!startFound && isPlainComponentEdge(ring->segmentAt((index + count - 1) % count))) {
            start = segment->startPoint();
            startIndex = index;
            startFound = true;
        }
        if (!endFound && isPlainComponentEdge(ring->segmentAt((index + 1) % count))) {
            end = segment->endPoint();
            // The end index names the segment after the run, whose start is the end point; it
            // wraps to 0 behind the last segment.
            endIndex = (index + 1) % count;
            endFound = true;
        }
    }
    if (!startFound || !endFound) {
        return false;
    }
    // A modifier on the left face runs against the ring's direction.
    if (modifier->appliesToFaces() != KalWallModifier::kRightFace) {
        // This covers kBothFaces too, since its run was looked up by the left code.
        std::swap(start, end);
        std::swap(startIndex, endIndex);
    }
    return true;
}

bool KalWallModifierUtils::getWallModifierBoundingBoxCenter(const KalGeProfile* profile, int number,
                                                            const KalWallModifier* modifier, ZyGePoint2d& center)
{
    const KalGeRing* ring = firstRing(profile);
    const int code = lookUpCode(number, modifier);
    bool found = false;
    ZyGePoint2d upperLeft;
    ZyGePoint2d lowerRight;
    for (int index = 0; ring != nullptr && code != 0 && index < ring->count(); ++index) {
        const KalGeSegment2d* segment = ring->segmentAt(index);
        if (segment == nullptr || subCodeOf(segment) != code) {
            continue;
        }
        ZyGePoint2d segmentUpperLeft;
        ZyGePoint2d segmentLowerRight;
        segment->extent(segmentUpperLeft, segmentLowerRight);
        // The first match seeds the box, so the initial values of the two corners never enter the
        // minima and maxima.
        if (!found) {
            upperLeft = segmentUpperLeft;
            lowerRight = segmentLowerRight;
            found = true;
            continue;
        }
        upperLeft.x = std::min(upperLeft.x, segmentUpperLeft.x);
        upperLeft.y = std::max(upperLeft.y, segmentUpperLeft.y);
        lowerRight.x = std::max(lowerRight.x, segmentLowerRight.x);
        lowerRight.y = std::min(lowerRight.y, segmentLowerRight.y);
    }
    if (found) {
        // The centre is that of the joint box, not a mean of the segments. Boxes from (0,4) to
        // (2,0) and from (2,6) to (10,4) join to (0,6) and (10,0), giving (5,3). Without a match
        // the caller's point is left alone.
        center.set((upperLeft.x + lowerRight.x) / 2.0, (upperLeft.y + lowerRight.y) / 2.0);
    }
    return found;
}

bool KalWallModifierUtils::missedModifier(const KalGeProfile* before, const KalGeProfile* after)
{
    if (before == nullptr || after == nullptr) {
        return true;
    }
    const KalGeRing* beforeRing = firstRing(before);
    const KalGeRing* afterRing = firstRing(after);
    const int beforeCount = beforeRing != nullptr ? beforeRing->count() : 0;
    const int afterCount = afterRing != nullptr ? afterRing->count() : 0;
    // Codes are compared only when the number of segments changed; equal counts answer no at once.
    if (beforeCount == afterCount) {
        return false;
    }
    // Only the numbers of distinct codes are compared, so a gain counts as much as a loss: two
    // codes before and one after, or one before and two after, both give true.
    return modifierCodes(before).size() != modifierCodes(after).size();
}
