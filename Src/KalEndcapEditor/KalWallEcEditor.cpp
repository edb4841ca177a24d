/*
 * Compares and edits profiles, which are lists of rings made of segments, for matching one section
 * against another. syncronizeVertices pairs rings through findMatchRing and passes the start
 * points of the matched ring to addVertexToProfile. The marker functions act only on segments of
 * type KalGeCompSegment, so a profile of plain segments has to go through convertToCompProfile
 * before setAllGsMarkers or closestSegment finds anything in it. No state is kept between calls:
 * results go into the profile or vector the caller passes, or come back as pointers into the
 * caller's profile.
 */
#include "KalEndcapEditor/KalWallEcEditor.h"

#include "Profiles/KalGeCurveEnds.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"

#include <cmath>

namespace WallEcEditor {

// Only the ring index from the closest-point search is used; the segment and parameter are outputs
// the call requires. eOk means a ring with segments was found, not that a new vertex was made,
// because the result of insertVertex is dropped.
Hosk::ErrorStatus addVertexToProfile(KalGeProfile& profile, const ZyGePoint2d& point)
{
    int ring = -1;
    int segment = -1;
    double param = 0.0;
    profile.getClosestParamTo(point, ring, segment, param);
    KalGeRing* nearest = profile.ringAt(ring);
    if (nearest == nullptr || nearest->count() == 0) {
        return Hosk::eInvalidInput;
    }
    static_cast<void>(nearest->insertVertex(point));
    return Hosk::eOk;
}

// The test runs one way. With a ring spanning 0 to 10 in both axes, a candidate square from 2 to 4
// matches, since its start points lie inside. Swap the two and the result is null, because the
// corners of the big square lie outside the small one. Among several candidates the profile's
// order decides, not distance.
const KalGeRing* findMatchRing(const KalGeRing& ring, const KalGeProfile& profile)
{
    for (const KalGeRing* candidate : profile.rings()) {
        if (candidate == nullptr) {
            continue;
        }
        for (const KalGeSegment2d* segment : candidate->segments()) {
            const int where = segment != nullptr ? ring.pointInRing(segment->startPoint()) : KalGeRing::kOutside;
            if (where == KalGeRing::kOnCounterClockwise || where == KalGeRing::kInside) {
                return candidate;
            }
        }
    }
    return nullptr;
}

// Components lacking a profile on either side are skipped without an error. The first failed
// insertion ends the whole run, and vertices inserted before it stay in place.
Hosk::ErrorStatus syncronizeVertices(ProfileMap& into, const ProfileMap& from)
{
    Hosk::ErrorStatus status = Hosk::eOk;
    for (auto& [index, profile] : into) {
        const auto other = from.find(index);
        if (profile == nullptr || other == from.end() || other->second == nullptr) {
            continue;
        }
        std::vector<const KalGeRing*> rings;
        extractAllRings(*profile, rings);
        for (const KalGeRing* ring : rings) {
            const KalGeRing* match = findMatchRing(*ring, *other->second);
            if (match == nullptr) {
                continue;
            }
            for (const KalGeSegment2d* segment : match->segments()) {
                if (segment == nullptr) {
                    continue;
                }
                // The point goes to whichever ring of the profile lies nearest to it, which need
                // not be the ring that was matched.
                status = addVertexToProfile(*profile, segment->startPoint());
                if (status != Hosk::eOk) {
                    return status;
                }
            }
        }
    }
    return status;
}

// The ring objects stay and only their contents are replaced, so take segment pointers after this
// call, not before. Segments without a curve are dropped.
void convertToCompProfile(KalGeProfile& profile)
{
    for (KalGeRing* ring : profile.rings()) {
        if (ring == nullptr) {
            continue;
        }
        auto rebuilt = std::make_unique<KalGeRing>();
        for (const KalGeSegment2d* segment : ring->segments()) {
            if (segment != nullptr && segment->curvePtr() != nullptr) {
                auto marked = std::make_unique<KalGeCompSegment>(segment->curvePtr()->copyCurve());
                marked->setGsMarker(0);
                rebuilt->insertSegmentAt(rebuilt->count(), std::move(marked));
            }
        }
        static_cast<void>(ring->copyFrom(rebuilt.get()));
    }
}

// Appends without clearing the vector, so several profiles can be gathered in one list. The
// pointers still belong to the profile and must not outlive it. Being marked is a matter of the
// segment's type, whatever its marker value.
void extractSegments(const KalGeProfile& profile, std::vector<const KalGeSegment2d*>& segments, bool markedOnly)
{
    for (const KalGeRing* ring : profile.rings()) {
        if (ring == nullptr) {
            continue;
        }
        for (const KalGeSegment2d* segment : ring->segments()) {
            if (segment != nullptr && (!markedOnly || KalGeCompSegment::cast(segment) != nullptr)) {
                segments.push_back(segment);
            }
        }
    }
}

void extractAllRings(const KalGeProfile& profile, std::vector<const KalGeRing*>& rings)
{
    for (const KalGeRing* ring : profile.rings()) {
        if (ring != nullptr) {
            rings.push_back(ring);
        }
    }
}

// Direction counts for lines: (0,0) to (4,0) does not equal (4,0) to (0,0). Arc ends are not
// compared, so a quarter and a half of the same circle with the same sense are equal.
bool equalCurves(const ZyGeCurve2d& first, const ZyGeCurve2d& second)
{
    if (first.type() != second.type()) {
        return false;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    if (first.isKindOf(ZyGe::kLineSeg2d)) {
        ZyGePoint2d firstStart;
        ZyGePoint2d firstEnd;
        ZyGePoint2d secondStart;
        ZyGePoint2d secondEnd;
        return first.hasStartPoint(firstStart) && first.hasEndPoint(firstEnd) && second.hasStartPoint(secondStart) &&
               second.hasEndPoint(secondEnd) && firstStart.isEqualTo(secondStart) && firstEnd.isEqualTo(secondEnd);
    }
    if (first.isKindOf(ZyGe::kCircArc2d)) {
        // The casts rely on the type comparison above: both curves have the same type by now.
        const auto& firstArc = static_cast<const ZyGeCircArc2d&>(first);
        const auto& secondArc = static_cast<const ZyGeCircArc2d&>(second);
        return firstArc.center().isEqualTo(secondArc.center()) &&
               std::fabs(firstArc.radius() - secondArc.radius()) <= tolerance &&
               firstArc.isClockWise() == secondArc.isClockWise();
    }
    return first.isEqualTo(second);
}

// A segment without a curve matches nothing, not even another one without a curve.
bool doesGeometrciallyMatch(const KalGeSegment2d* segment, const std::vector<const KalGeSegment2d*>& segments)
{
    if (segment == nullptr || segment->curvePtr() == nullptr) {
        return false;
    }
    for (const KalGeSegment2d* other : segments) {
        if (other != nullptr && other->curvePtr() != nullptr && equalCurves(*segment->curvePtr(), *other->curvePtr())) {
            return true;
        }
    }
    return false;
}

void setAllGsMarkers(KalGeProfile& profile, std::int32_t marker)
{
    for (KalGeRing* ring : profile.rings()) {
        if (ring == nullptr) {
            continue;
        }
        for (KalGeSegment2d* segment : ring->segments()) {
            if (auto* marked = KalGeCompSegment::cast(segment)) {
                marked->setGsMarker(marker);
            }
        }
    }
}

// Distance is taken to the middle of each curve, not to its nearest spot. For the point (0,1), a
// line from (0,0) to (10,0) counts as about 5.1 away, so a short line centred on (0,3.5), at 2.5,
// wins. On a tie the earlier segment stays.
KalGeCompSegment* closestSegment(KalGeProfile& profile, const ZyGePoint2d& point)
{
    KalGeCompSegment* nearest = nullptr;
    double least = 0.0;
    for (KalGeRing* ring : profile.rings()) {
        if (ring == nullptr) {
            continue;
        }
        for (KalGeSegment2d* segment : ring->segments()) {
            auto* marked = KalGeCompSegment::cast(segment);
            if (marked == nullptr || marked->curvePtr() == nullptr) {
                continue;
            }
            const double distance = Kal::midpoint(*marked->curvePtr()).distanceTo(point);
            if (nearest == nullptr || distance < least) {
                nearest = marked;
                least = distance;
            }
        }
    }
    return nearest;
}

void removeAllRingsExeptClosest(KalGeProfile& profile, const ZyGePoint3d& point)
{
    if (profile.count() == 0) {
        return;
    }
    const ZyGePoint2d plan(point.x, point.y);
    const KalGeRing* nearest = nullptr;
    double least = 0.0;
    for (const KalGeRing* ring : profile.rings()) {
        if (ring == nullptr) {
            continue;
        }
        const double distance = ring->getMinimumDistanceTo(plan);
        if (nearest == nullptr || distance < least) {
            nearest = ring;
            least = distance;
        }
    }
    if (nearest == nullptr) {
        return;
    }
    // The copy has to exist before the rings are removed, since nearest points into the profile.
    // If cloning fails, the profile is left unchanged.
    std::unique_ptr<KalGeRing> copy = nearest->cloneRing();
    if (copy == nullptr) {
        return;
    }
    profile.removeAllRings();
    static_cast<void>(profile.addRing(std::move(copy)));
}

} // namespace WallEcEditor
