// The edit profiles of an opening's endcap at its sill, its head, or a jamb outside the plan: sections of the
// wall's component bodies and of the opening's endcap bodies by a plane across the opening edge that the user
// picked. Segments that the endcap bodies share become editable (marker 2); a plain straight edge at the
// opening takes the shape of a standard-like cap, subdivided like it and editable.
#include "KalEndcapEditor/KalImpWallEndcapEditor.h"

#include "KalEndcapEditor/KalDbEndcapUtils.h"
#include "KalEndcapEditor/KalWallEcEditor.h"

#include "KalOpeningEndcaps/KalWallBodyOpeningCutter.h"
#include "KalUtilities/KalBodyBuilder.h"
#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDbWallStyle.h"

#include "Objects/KalDbObjectPointer.h"
#include "Profiles/KalGeFacets.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalTol.h"

#include "Moldex/Body.h"

#include "ZyDbOpen.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeCurve3d.h"

#include <cmath>

namespace {

using ProfileMap = std::map<unsigned, std::unique_ptr<KalGeProfile>>;

// A fixed small distance and angle.
constexpr double kSmall = 1e-8;
// The facet settings used when no drawing gives them.
constexpr double kFallbackDeviation = 0.5;
constexpr int kFallbackMaxFacets = 128;
// The segment positions of an opening's head and jambs.
constexpr int kHeadPosition = KalGeSegment2d::kPositionTop;

// The tolerance is read from the global context on every call, so a change of that context takes
// effect at once and no copy may be cached here.
double tolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

// Turns the vector a quarter turn clockwise and keeps its length: (1, 0) gives (0, -1). On a ring
// that runs counterclockwise the result points out of the ring, which the edge test in
// maskStandardLikeSeg relies on.
ZyGeVector2d rightOf(const ZyGeVector2d& direction)
{
    return {direction.y, -direction.x};
}

// The view holds raw pointers and owns nothing, so the body map passed in must outlive it.
std::map<unsigned, const Moldex::Body*> viewOf(const KalWallBodyOpeningCutter::BodyMap& bodies)
{
    std::map<unsigned, const Moldex::Body*> view;
    for (const auto& [key, body] : bodies) {
        view.emplace(key, body.get());
    }
    return view;
}

} // namespace

// Yields a unit vector in the section plane that points from the wall towards the opening: the
// wall's up direction at a sill, its reverse at a head, and the endcap frame's X axis at a jamb.
// The depths computed further down are dot products with this vector, so its sign decides which
// side counts as wall. Without a wall it falls back to the X axis.
ZyGeVector2d KalImpWallEndcapEditor::getReferenceVector(const ZyGeMatrix3d& section, int position,
                                                        const KalDbWall* wall) const
{
    if (wall == nullptr) {
        return ZyGeVector2d::kXAxis;
    }
    const ZyGeMatrix3d intoSection = section.inverse();
    ZyGeVector3d up = wall->zDir();
    up.transformBy(intoSection);
    ZyGeVector2d reference(up.x, up.y);
    if (position == kHeadPosition) {
        reference = -reference;
    } else if (position == KalGeSegment2d::kPositionMinusX || position == KalGeSegment2d::kPositionPlusX) {
        ZyGeMatrix2d jamb;
        // If the endcap frame can't be computed, the reference stays the wall's up direction.
        if (KalDbEndcapUtils::computeEndcapEcs(*wall, m_openingId, m_location, jamb) == Hosk::eOk) {
            ZyGePoint2d origin;
            ZyGeVector2d xAxis;
            ZyGeVector2d yAxis;
            jamb.getCoordSystem(origin, xAxis, yAxis);
            // The jamb's X axis is a plan direction in wall coordinates, hence the zero Z. It goes
            // through the wall's ecs into world coordinates first and from there into the section.
            ZyGeVector3d outward(xAxis.x, xAxis.y, 0.0);
            outward.transformBy(intoSection * wall->ecs());
            const ZyGeVector2d flat(outward.x, outward.y);
            // Squared lengths are compared, so the tolerance is squared too. A jamb direction that
            // coincides with the section's X axis is not used itself; the wall's up direction
            // stands in for it, with its sign taken from the section Z of the jamb direction.
            if ((flat - ZyGeVector2d::kXAxis).lengthSqrd() < tolerance() * tolerance()) {
                reference = outward.z >= 0.0 ? -reference : reference;
            } else {
                reference = flat;
            }
        }
    }
    return reference.normal();
}

// Measures how far back from the section origin, against the reference vector, a segment may lie
// and still count as being at the opening. It is the larger of the endcap depth and the component
// depth, and 0 when neither map holds a usable profile.
double KalImpWallEndcapEditor::getBoundaryInEndcapForCheckSegment(const ZyGeVector2d& reference,
                                                                  const ProfileMap& endcapProfiles,
                                                                  const ProfileMap& componentProfiles) const
{
    // Coordinates along the reference vector: x is the depth towards the opening.
    ZyGeMatrix2d frame;
    // This frame is mirrored, because its Y axis is the right of its X axis. Distances are
    // unaffected and only X values are read from it, so the mirroring does not reach the result.
    frame.setCoordSystem(ZyGePoint2d::kOrigin, reference, rightOf(reference));
    const ZyGeMatrix2d intoFrame = frame.inverse();
    double endcapDepth = 0.0;
    for (const auto& [index, profile] : endcapProfiles) {
        if (profile == nullptr) {
            continue;
        }
        for (const KalGeRing* ring : profile->rings()) {
            if (ring == nullptr) {
                continue;
            }
            // Work on a copy, since the caller goes on using the profiles in section coordinates.
            KalGeRing copy(*ring);
            copy.transformBy(intoFrame);
            ZyGePoint2d minimum;
            ZyGePoint2d maximum;
            copy.extent(minimum, maximum);
            // A ring counts only if it reaches the wall side of the origin. One that spans x from
            // -3 to 0 gives a depth of 3, while one from 2 to 5 lies wholly on the opening side
            // and is passed over.
            if (minimum.x <= 0.0 || std::fabs(maximum.x) <= kSmall) {
                endcapDepth = std::max(endcapDepth, -minimum.x);
            }
        }
    }
    double componentDepth = 0.0;
    for (const auto& [index, profile] : componentProfiles) {
        if (profile == nullptr || profile->count() == 0) {
            continue;
        }
        KalGeProfile copy(*profile);
        copy.transformBy(intoFrame);
        int ringIndex = -1;
        int segmentIndex = -1;
        double param = 0.0;
        // Each component contributes a single depth, that of its point closest to the origin, not
        // its full extent as with the endcap rings.
        copy.getClosestParamTo(ZyGePoint2d::kOrigin, ringIndex, segmentIndex, param);
        const KalGeRing* ring = copy.ringAt(ringIndex);
        const KalGeSegment2d* segment = ring != nullptr ? ring->segmentAt(segmentIndex) : nullptr;
        if (segment == nullptr) {
            continue;
        }
        const double x = segment->curvePtr() != nullptr ? segment->curvePtr()->evalPoint(param).x : 0.0;
        if (x > 0.0 && std::fabs(x) > kSmall) {
            continue;
        }
        // Keeps the smallest depth, where a value of about zero reads as not yet set: depths of 4
        // and then 2.5 leave 2.5, and a stored zero is replaced by whatever depth comes next.
        if (componentDepth > -x || std::fabs(componentDepth) <= tolerance()) {
            componentDepth = -x;
        }
    }
    return std::fabs(std::max(endcapDepth, componentDepth));
}

// Tells how far a faceted edge can stray from its true curve. A straight edge gets the plain point
// tolerance; an arc gets the height of the arc over one facet's chord. On failure the output is
// left at 0.0, which checkIfSegmentTouchOpening treats as no extra allowance.
Hosk::ErrorStatus KalImpWallEndcapEditor::caculateOpeningSegmentTolerance(const ZyGeCurve3d& edge,
                                                                          double& segmentTolerance) const
{
    segmentTolerance = 0.0;
    if (edge.isLinear()) {
        segmentTolerance = tolerance();
        return Hosk::eOk;
    }
    double deviation = kFallbackDeviation;
    int maxFacets = kFallbackMaxFacets;
    Kal::getFacetDeviationAndMaxFacets(database(), deviation, maxFacets);
    ZyGeInterval interval;
    edge.getInterval(interval);
    ZyGeVector3dArray derivatives;
    // At the middle of a circular arc the first derivative is the tangent and the second points to
    // the centre, so together they span the arc's plane. Both are needed to build the frame below.
    const ZyGePoint3d middle = edge.evalPoint(0.5 * (interval.lowerBound() + interval.upperBound()), 2, derivatives);
    if (derivatives.length() < 2) {
        return Hosk::eInvalidInput;
    }
    const ZyGeVector3d first = derivatives[0].normal();
    const ZyGeVector3d second = derivatives[1].normal();
    ZyGeMatrix3d frame;
    frame.setCoordSystem(middle, first, second, first.crossProduct(second).normal());
    // The curve is taken into its own frame, by the frame's inverse, so that it lies flat in the XY plane.
    std::unique_ptr<ZyGeCurve3d> copy = edge.copyCurve();
    if (copy == nullptr) {
        return Hosk::eInvalidInput;
    }
    copy->transformBy(frame.inverse());
    const std::unique_ptr<ZyGeCurve2d> flat = Kal::get2dCurveFrom3d(*copy);
    // The formula at the end needs a radius, so a curve that does not flatten to a circular arc is
    // refused.
    if (flat == nullptr || !flat->isKindOf(ZyGe::kCircArc2d)) {
        return Hosk::eInvalidInput;
    }
    std::vector<Moldex::Point3d> points;
    if (KalBodyBuilder::createSimplePolyineFromCurve(flat.get(), deviation, points) != Hosk::eOk || points.size() < 2) {
        return Hosk::eInvalidInput;
    }
    // Picks a representative facet: the only chord for two points, the longer of the two for three
    // points, and the third chord for more than three, which keeps clear of the facet at the start
    // of the curve.
    double chord = points[0].distanceTo(points[1]);
    if (points.size() == 3) {
        chord = std::max(chord, points[1].distanceTo(points[2]));
    } else if (points.size() > 3) {
        chord = points[2].distanceTo(points[3]);
    }
    const double radius = static_cast<const ZyGeCircArc2d&>(*flat).radius();
    // The arc height is r - sqrt(r² - c²/4). With radius 5 and chord 6 that is 5 - sqrt(25 - 9) =
    // 1. The clamp to zero keeps rounding from putting a negative number under the root when the
    // chord is about as long as the diameter.
    segmentTolerance = radius - std::sqrt(std::max(0.0, radius * radius - 0.25 * chord * chord));
    return Hosk::eOk;
}

// Only the segment's start point is tested. Its depth along the reference must lie between
// -boundary and 0, give or take the reach: with a boundary of 3, a depth of -2 passes, while -4
// and 1 fail.
bool KalImpWallEndcapEditor::checkIfSegmentTouchOpening(const ZyGeVector2d& reference, double boundary,
                                                        const KalGeSegment2d* segment, double segmentTolerance)
{
    if (segment == nullptr) {
        return false;
    }
    double reach = tolerance();
    // The reach grows only when the segment tolerance is more than twice the point tolerance. With
    // a point tolerance of 0.001, a facet allowance of 0.05 gives a reach of 0.051; a straight
    // edge, whose allowance equals the point tolerance, leaves it at 0.001.
    if (segmentTolerance >= reach && std::fabs(segmentTolerance - reach) > reach) {
        reach += segmentTolerance;
    }
    const ZyGePoint2d start = segment->startPoint();
    const double depth = ZyGeVector2d(start.x, start.y).dotProduct(reference);
    return (depth < 0.0 || std::fabs(depth) <= reach) && (boundary > -depth || std::fabs(-depth - boundary) <= reach);
}

// Keeps only profiles with one ring that has a marked segment at the opening, so the markers must
// be set before this runs. A profile that still has two or more rings after filtering ends the
// call with an error, and entries erased up to then stay erased.
Hosk::ErrorStatus KalImpWallEndcapEditor::removeAllUnExpectedProfiles(const ZyGeVector2d& reference, double boundary,
                                                                      ProfileMap& profiles, double segmentTolerance)
{
    for (auto entry = profiles.begin(); entry != profiles.end();) {
        KalGeProfile* profile = entry->second.get();
        if (profile != nullptr) {
            KalDbEndcapUtils::filterOutIsolateEndcapRings(*profile, true);
        }
        if (profile == nullptr || !profile->isValidProfile(false) || profile->count() == 0) {
            entry = profiles.erase(entry);
            continue;
        }
        if (profile->count() >= 2 || profile->ringAt(0) == nullptr) {
            return Hosk::eInvalidInput;
        }
        bool touches = false;
        for (const KalGeSegment2d* segment : profile->ringAt(0)->segments()) {
            const auto* marked = KalGeCompSegment::cast(segment);
            touches = touches || (marked != nullptr && marked->gsMarker() != 0 &&
                                  checkIfSegmentTouchOpening(reference, boundary, segment, segmentTolerance));
        }
        // Erasing returns the following entry, so the loop header must not advance the iterator
        // itself.
        entry = touches ? std::next(entry) : profiles.erase(entry);
    }
    // An empty map counts as a failure, because it leaves nothing to edit.
    return profiles.empty() ? Hosk::eInvalidInput : Hosk::eOk;
}

// Finds in each ring the straight edge that faces the opening and lies farthest towards it, then
// either marks that edge as editable or replaces it with the scaled segments of the style's cap.
// All markers are cleared first, so the profile comes back unmarked when no edge qualifies.
Hosk::ErrorStatus KalImpWallEndcapEditor::maskStandardLikeSeg(const ZyGeVector2d& reference, double boundary,
                                                              KalGeProfile* profile, unsigned componentIndex,
                                                              double segmentTolerance) const
{
    if (profile == nullptr) {
        return Hosk::eInvalidInput;
    }
    WallEcEditor::setAllGsMarkers(*profile, 0);
    for (KalGeRing* ring : profile->rings()) {
        if (ring == nullptr) {
            continue;
        }
        int winner = -1;
        double farthest = 0.0;
        for (int index = 0; index < ring->count(); ++index) {
            const auto* segment = KalGeCompSegment::cast(ring->segmentAt(index));
            if (segment == nullptr || !segment->isLine()) {
                continue;
            }
            // The right side of a counterclockwise edge is its outside. With the reference (0, 1),
            // the top edge from (4, 2) to (0, 2) has the normal (0, 1) and is a candidate; the
            // bottom edge has (0, -1) and is skipped, as are the sides at exactly 90 degrees.
            const ZyGeVector2d normal = rightOf((segment->endPoint() - segment->startPoint()).normal());
            const double angle = normal.angleTo(reference);
            if (angle >= KalAngle::kRad90 || std::fabs(angle - KalAngle::kRad90) <= kSmall) {
                continue;
            }
            const ZyGePoint2d start = segment->startPoint();
            const double along = ZyGeVector2d(start.x, start.y).dotProduct(reference);
            // The first candidate wins whatever its value, since depths on the wall side are
            // negative and would never beat the initial 0.0. On a tie the earlier edge stays.
            if (winner < 0 || along > farthest) {
                winner = index;
                farthest = along;
            }
        }
        auto* chosen = winner >= 0 ? KalGeCompSegment::cast(ring->segmentAt(winner)) : nullptr;
        if (chosen == nullptr || !checkIfSegmentTouchOpening(reference, boundary, chosen, segmentTolerance)) {
            continue;
        }
        const KalDbObjectPointer<KalDbEndcapStyle> style(m_newEndcapStyleId, ZyDb::kForRead);
        if (style.openStatus() != Hosk::eOk) {
            return style.openStatus();
        }
        constexpr std::int32_t kEditable = KalDbEndcapUtils::kStartingOpeningEndcap;
        int capIndex = -1;
        // Without a cap for this component there is no subdivision to copy, so the edge is made
        // editable as it is.
        if (!style->findCapIndexForComponent(static_cast<std::int32_t>(componentIndex), capIndex)) {
            chosen->setGsMarker(kEditable);
            return Hosk::eOk;
        }
        const KalGePolyline2d* stored = style->getCapAt(capIndex);
        if (stored == nullptr) {
            return Hosk::eInvalidInput;
        }
        KalGePolyline2d cap(*stored);
        // Standard-like means a straight line cut into two or more pieces: each segment is a line
        // and colinear with the first. A cap of another kind is not imposed on the edge, which is
        // then only marked.
        bool standardLike = cap.count() >= 2;
        const KalGeSegment2d* first = cap.firstSegment();
        for (const KalGeSegment2d* segment : cap.segments()) {
            if (segment == nullptr || first == nullptr) {
                return Hosk::eInvalidInput;
            }
            standardLike = standardLike && segment->isLine() &&
                           segment->isColinearTo(ZyGeLineSeg2d(first->startPoint(), first->endPoint()));
        }
        if (!standardLike) {
            chosen->setGsMarker(kEditable);
            return Hosk::eOk;
        }
        const double capLength = cap.startPoint().distanceTo(cap.endPoint());
        const double edgeLength = chosen->length();
        // The cap length is the divisor of the scale below, so a cap whose ends coincide is
        // refused.
        if (std::fabs(capLength) <= tolerance() || capLength < 0.0 || edgeLength < 0.0) {
            return Hosk::eInvalidInput;
        }
        // Scaling keeps the proportions of the pieces. A cap of length 2 split into 0.5 and 1.5 on
        // an edge of length 6 is scaled by 3 and gives pieces of 1.5 and 4.5.
        cap.scaleBy(edgeLength / capLength);
        const ZyGeVector2d along = (chosen->endPoint() - chosen->startPoint()).normal();
        ZyGeMatrix2d placement;
        // The cap's own Y direction is laid along the edge and its X direction points to the
        // edge's right, with the cap's origin at the edge's start.
        placement.setCoordSystem(chosen->startPoint(), rightOf(along), along);
        cap.transformBy(placement);
        // The copy lets the ring be restored whole if a cap segment turns out to be unusable after
        // the edge has been deleted.
        const std::unique_ptr<KalGeRing> before = ring->cloneRing();
        // The length, direction and start point were taken from the chosen edge above; it must not
        // be read after this deletion.
        ring->deleteSegmentAt(winner);
        int at = winner;
        for (const KalGeSegment2d* segment : cap.segments()) {
            if (segment == nullptr || segment->curvePtr() == nullptr) {
                static_cast<void>(ring->copyFrom(before.get()));
                return Hosk::eInvalidInput;
            }
            // Each piece gets its own copy of the curve, because the cap is a local that goes
            // away. The rising insert position keeps the pieces in cap order.
            auto piece = std::make_unique<KalGeCompSegment>(segment->curvePtr()->copyCurve());
            piece->setGsMarker(kEditable);
            ring->insertSegmentAt(at++, std::move(piece));
        }
        ring->updateTransientData();
    }
    return Hosk::eOk;
}

// Shortens the run of cap segments by the complement at each end and lengthens the neighbouring
// plain segments to match, so the ring stays closed. It recognises cap segments by their markers
// and treats only the first start and the first end it meets.
void KalImpWallEndcapEditor::removeAdditionalSegmentsForOES(KalGeProfile& profile, double complement)
{
    KalGeRing* ring = profile.count() > 0 ? profile.ringAt(0) : nullptr;
    if (ring == nullptr) {
        return;
    }
    const double tol = tolerance();
    const auto isCap = [](const KalGeSegment2d* segment) {
        const auto* marked = KalGeCompSegment::cast(segment);
        return marked != nullptr && KalDbEndcapUtils::isEndcapSegment(*marked, true);
    };
    bool startDone = false;
    bool endDone = false;
    for (int index = 0; index < ring->count();) {
        // The count is read anew on each pass because deletions change it. The modulo makes the
        // first and last segments neighbours.
        const int count = ring->count();
        KalGeSegment2d* segment = ring->segmentAt(index);
        KalGeSegment2d* previous = ring->segmentAt((index + count - 1) % count);
        KalGeSegment2d* next = ring->segmentAt((index + 1) % count);
        if (segment == nullptr || previous == nullptr || next == nullptr || !segment->isLine() || !isCap(segment)) {
            ++index;
            continue;
        }
        bool deleted = false;
        if (!startDone && !isCap(previous)) {
            startDone = true;
            // A segment exactly as long as the complement would shrink to nothing, so it is
            // removed and its neighbour runs on to its far end. Otherwise the shared vertex moves:
            // with a complement of 1, a segment from (0, 0) to (4, 0) then starts at (1, 0).
            if (std::fabs(complement - segment->length()) <= tol) {
                static_cast<void>(previous->setEndPoint(segment->endPoint()));
                ring->deleteSegmentAt(index);
                deleted = true;
            } else {
                const ZyGeVector2d along = (segment->endPoint() - segment->startPoint()).normal();
                const ZyGePoint2d moved = previous->endPoint() + along * complement;
                static_cast<void>(previous->setEndPoint(moved));
                static_cast<void>(segment->setStartPoint(moved));
            }
        }
        // A lone cap segment is both start and end and is trimmed twice, the second time from its
        // already shortened length. With a complement of 1, a length of 4 becomes 2; a length of 2
        // becomes 1 at the start and is then removed here.
        if (!deleted && !endDone && !isCap(next)) {
            endDone = true;
            if (std::fabs(complement - segment->length()) <= tol) {
                static_cast<void>(next->setStartPoint(segment->startPoint()));
                ring->deleteSegmentAt(index);
                deleted = true;
            } else {
                const ZyGeVector2d back = (segment->startPoint() - segment->endPoint()).normal();
                const ZyGePoint2d moved = next->startPoint() + back * complement;
                static_cast<void>(next->setStartPoint(moved));
                static_cast<void>(segment->setEndPoint(moved));
            }
        }
        if (deleted) {
            ring->updateTransientData();
        } else {
            // After a deletion the next segment has moved into this index, so the index advances
            // only when nothing was removed.
            ++index;
        }
    }
}

// False if either style can't be opened, if a cap in use is not well formed, or if the caps in use
// are all single lines while the style has a return offset above the tolerance. A style with no
// cap for any component passes. The result decides whether setGripsMarker trims the cap ends.
bool KalImpWallEndcapEditor::isWellFormedEndcap(const KalDbWall& wall, ZyDbObjectId endcapStyleId) const
{
    const KalDbObjectPointer<KalDbEndcapStyle> endcaps(endcapStyleId, ZyDb::kForRead);
    const KalDbObjectPointer<KalDbWallStyle> style(wall.wallImp()->styleId(), ZyDb::kForRead);
    if (endcaps.openStatus() != Hosk::eOk || style.openStatus() != Hosk::eOk) {
        return false;
    }
    bool allSingleLines = true;
    bool anyCap = false;
    int lastCap = -1;
    for (int component = 0; component < style->numComponents(); ++component) {
        int capIndex = -1;
        // A component without a cap of its own takes over the last one found before it. Components
        // ahead of the first cap are left out of the check.
        if (endcaps->findCapIndexForComponent(component, capIndex)) {
            lastCap = capIndex;
        }
        if (lastCap < 0) {
            continue;
        }
        const KalGePolyline2d* cap = endcaps->getCapAt(lastCap);
        if (cap == nullptr || !KalDbEndcapUtils::isWellFormedCap(*cap)) {
            return false;
        }
        anyCap = true;
        allSingleLines = allSingleLines && cap->count() == 1 && cap->firstSegment()->isLine();
    }
    return !(anyCap && allSingleLines && endcaps->returnOffset() > tolerance());
}

// Marks what the user may edit in each component profile. Rings with a counterpart in the endcap
// profile get their markers by comparing segments; the others go through maskStandardLikeSeg.
Hosk::ErrorStatus KalImpWallEndcapEditor::setGripsMarker(const ZyGeVector2d& reference, double boundary,
                                                         ProfileMap& componentProfiles, ProfileMap& endcapProfiles,
                                                         bool wellFormed, double complement, double segmentTolerance,
                                                         bool arcWall) const
{
    // Markers live on KalGeCompSegment, so the conversion has to come before the casts that set
    // and read them.
    for (auto& [index, profile] : componentProfiles) {
        if (profile != nullptr) {
            WallEcEditor::convertToCompProfile(*profile);
        }
    }
    // The vertices are matched in both directions before segments are compared. Only the first
    // status decides whether to go on, yet the second call runs in either case.
    const Hosk::ErrorStatus synchronized = WallEcEditor::syncronizeVertices(componentProfiles, endcapProfiles);
    static_cast<void>(WallEcEditor::syncronizeVertices(endcapProfiles, componentProfiles));
    if (synchronized != Hosk::eOk) {
        return synchronized;
    }
    constexpr std::int32_t kEditable = KalDbEndcapUtils::kStartingOpeningEndcap;
    for (auto& [index, profile] : componentProfiles) {
        if (profile == nullptr) {
            continue;
        }
        const auto endcap = endcapProfiles.find(index);
        if (endcap == endcapProfiles.end() || endcap->second == nullptr) {
            static_cast<void>(maskStandardLikeSeg(reference, boundary, profile.get(), index, segmentTolerance));
            continue;
        }
        for (int ringIndex = 0; ringIndex < profile->count(); ++ringIndex) {
            KalGeRing* ring = profile->ringAt(ringIndex);
            if (ring == nullptr) {
                continue;
            }
            const KalGeRing* match = WallEcEditor::findMatchRing(*ring, *endcap->second);
            if (match == nullptr) {
                // The ring stays the component's; a one-ring profile of a copy is masked and put back.
                KalGeProfile single;
                static_cast<void>(single.addRing(ring->cloneRing()));
                static_cast<void>(maskStandardLikeSeg(reference, boundary, &single, index, segmentTolerance));
                static_cast<void>(ring->copyFrom(single.ringAt(0)));
                continue;
            }
            std::vector<const KalGeSegment2d*> matchSegments;
            for (const KalGeSegment2d* segment : match->segments()) {
                matchSegments.push_back(segment);
            }
            for (KalGeSegment2d* segment : ring->segments()) {
                if (auto* marked = KalGeCompSegment::cast(segment)) {
                    // Segments without a match are reset to 0, so no marker from before survives.
                    marked->setGsMarker(WallEcEditor::doesGeometrciallyMatch(segment, matchSegments) ? kEditable : 0);
                }
            }
            // Trimming has to follow the marking, since it finds the cap ends by their markers. It
            // works on a one-ring copy whose result is written back to the ring.
            if (!arcWall && !wellFormed) {
                KalGeProfile single;
                static_cast<void>(single.addRing(ring->cloneRing()));
                removeAdditionalSegmentsForOES(single, complement);
                static_cast<void>(ring->copyFrom(single.ringAt(0)));
            }
        }
    }
    return Hosk::eOk;
}

// Runs the whole sequence: cut the bodies at the picked edge, find the reference and the boundary,
// set the markers, reduce each profile to the ring near the pick, drop profiles that miss the
// opening, and create the editing entities. The order matters because each step reads what the
// earlier ones left behind.
Hosk::ErrorStatus KalImpWallEndcapEditor::setInplaceEditingDataForOpEcAll(KalDbWall& wall,
                                                                          const KalWallBodyOpeningCutter& cutter,
                                                                          int position)
{
    KalWallBodyOpeningCutter::BodyMap endcapBodies;
    KalWallBodyOpeningCutter::BodyMap componentBodies;
    cutter.endcapsBodiesForOpening(m_openingId, endcapBodies);
    cutter.getWallCompBodies(componentBodies);
    const bool wellFormed = isWellFormedEndcap(wall, m_oldEndcapStyleId);
    const ZyGeMatrix3d ecs = wall.ecs();
    // The stored pick point is in wall coordinates, while the cutter and the section work in world
    // coordinates.
    ZyGePoint3d pick = m_pickPoint;
    pick.transformBy(ecs);
    const std::unique_ptr<ZyGeCurve3d> edge = cutter.nearestOpeningSeg(m_openingId, pick, position);
    if (edge == nullptr) {
        return Hosk::eInvalidInput;
    }
    ZyGeMatrix3d section;
    ProfileMap endcapProfiles;
    ProfileMap componentProfiles;
    KalDbEndcapUtils::getBodyProfiles(wall.database(), viewOf(endcapBodies), *edge, pick, section, endcapProfiles);
    // Both calls cut along the same edge at the same pick, so the section frame of the first call
    // serves both sets of profiles.
    ZyGeMatrix3d unused;
    KalDbEndcapUtils::getBodyProfiles(wall.database(), viewOf(componentBodies), *edge, pick, unused, componentProfiles);
    const ZyGeVector2d reference = getReferenceVector(section, position, &wall);
    const double boundary = getBoundaryInEndcapForCheckSegment(reference, endcapProfiles, componentProfiles);
    double segmentTolerance = tolerance();
    // The status may be ignored: on failure the tolerance becomes 0.0, and the touch test then
    // falls back to the point tolerance. For an arc wall the plain tolerance stays in place.
    if (!wall.isArcWall()) {
        static_cast<void>(caculateOpeningSegmentTolerance(*edge, segmentTolerance));
    }
    const double complement = std::fabs(cutter.complementLength(m_openingId));
    const Hosk::ErrorStatus marked = setGripsMarker(reference, boundary, componentProfiles, endcapProfiles, wellFormed,
                                                    complement, segmentTolerance, wall.isArcWall());
    ZyGePoint3d inSection = pick;
    inSection.transformBy(section.inverse());
    // removeAllUnExpectedProfiles rejects a profile with two or more rings, so only the ring
    // closest to the pick is kept beforehand.
    for (auto& [index, profile] : componentProfiles) {
        if (profile != nullptr) {
            WallEcEditor::removeAllRingsExeptClosest(*profile, inSection);
        }
    }
    const Hosk::ErrorStatus kept =
        removeAllUnExpectedProfiles(reference, boundary, componentProfiles, segmentTolerance);
    // The pruning runs even if marking failed, but the marking error is the one reported.
    Hosk::ErrorStatus result = marked != Hosk::eOk ? marked : kept;
    if (result != Hosk::eOk) {
        return result;
    }
    for (const auto& [index, profile] : componentProfiles) {
        // The pointer needs no check, because the pruning above has erased null profiles. The
        // first failure stops the loop, and entities set up before it are not undone here.
        result = setUpInplaceEditEntity(*profile, static_cast<std::uint16_t>(index), wall.database(), section);
        if (result != Hosk::eOk) {
            break;
        }
    }
    return result;
}
