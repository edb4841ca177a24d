// Reading the openings that cut a wall's plan: which of them the plan includes at its elevation, their cut
// profiles and the endcap styles of their jambs.
#include "KalWall/KalWallOpeningCuts.h"

#include "KalDoor/KalDbDoor.h"
#include "KalOpening/KalDbOpeningBase.h"
#include "KalOpeningEndcaps/KalOesu.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallPlan/KalClippedWallSection.h"
#include "KalWallPlan/KalWallPlanProfiles.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictEndcapStyle.h"
#include "KalWindow/KalDbWindow.h"

#include "Objects/KalDbGeo.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"
#include "Utils/KalStatusReport.h"

#include "ZyDbOpen.h"
#include "ZyGeContext.h"

#include <cmath>

namespace {

// Openings cut replaced components far across the wall: this many widths of a straight wall, and this many
// again of both kinds of wall.
constexpr double kStraightInterferenceWidths = 5.0;
constexpr double kInterferenceWidths = 6.0;

} // namespace

// The width keeps its sign; the absolute value serves the test alone. A width within the point
// tolerance of zero becomes 1.0, because callers use the result as a depth or multiply it into
// one, and zero would leave a cut no reach across the wall.
double openingCutDepth(const KalImpWall& wall, const KalDbWallStyle& style)
{
    const double width = style.width(wall.instanceWidth());
    return std::fabs(width) <= ZyGeContext::gTol.equalPoint() ? 1.0 : width;
}

std::vector<KalWallOpeningCut> collectOpeningCuts(const KalImpWall& wall, const KalDbWallStyle& style,
                                                  const ZyGeMatrix3d& transform,
                                                  const KalWallOpeningCutRequest& request)
{
    std::vector<KalWallOpeningCut> cuts;
    const KalDbWall* database = wall.dbWall();
    if (database == nullptr) {
        return cuts;
    }
    std::vector<ZyDbObjectId> openingIds;
    database->getOpeningsFor(openingIds, request.includeCornerWindows);
    const double depth = request.depthInWidths * openingCutDepth(wall, style);
    for (std::size_t listIndex = 0; listIndex < openingIds.size(); ++listIndex) {
        const ZyDbObjectId openingId = openingIds[listIndex];
        // The pointer also reads an opening that is open already, as it stands.
        const ZyDbObjectPointer<KalDbGeo> opening(openingId, ZyDb::kForRead);
        if (!opening) {
            Kal::rxErrorMsg(opening.openStatus());
            continue;
        }
        const KalDbOpeningBase* base = KalDbOpeningBase::cast(opening.object());
        if (base == nullptr) {
            continue;
        }
        // wholeRoughOpening settles this for openings of any kind. Otherwise a door heeds only
        // cutDoorFrames and a window only cutWindowFrames.
        const bool frameCut = request.wholeRoughOpening ||
                              (request.cutDoorFrames && KalDbDoor::cast(base) != nullptr) ||
                              (request.cutWindowFrames && KalDbWindow::cast(base) != nullptr);
        KalWallOpeningCut cut;
        cut.openingId = openingId;
        // The place in the unfiltered list: if the second of three openings is dropped, the cuts
        // carry 0 and 2. getOpeningsAsInterference builds its markers from this number, so the
        // place in cuts cannot stand in for it.
        cut.listIndex = static_cast<int>(listIndex);
        ZyGePoint3d location = opening->location();
        location.transformBy(transform);
        cut.bottom = location.z;
        // The height is added after the transform, along the wall's z and unscaled: a location at
        // z 900 with height 1200 gives 900 to 2100. This needs a transform that keeps lengths and
        // the z direction.
        cut.top = cut.bottom + base->height();
        if (!wall.includeOpeningCut(cut.bottom, cut.top, request.alwaysCutBelow, request.alwaysCutBelowAbove,
                                    request.elevation, request.cutPlaneElevation)) {
            continue;
        }
        // The false keeps the profile in the opening's own coordinates; toWall below is what
        // places it.
        cut.profile = base->getCutProfile(depth, false, frameCut,
                                          request.passWallId ? database->objectId() : ZyDbObjectId::kNull);
        if (cut.profile == nullptr || cut.profile->isEmpty()) {
            continue;
        }
        ZyGeMatrix3d openingEcs;
        opening->getEcs(openingEcs);
        cut.toWall = transform * openingEcs;
        if (request.useOpeningEndcaps) {
            KalOesu::FrameDefLocation where = KalOesu::kInWallStyle;
            if (KalOesu::getStartAndEndEndcap(opening.object(), &style, cut.startEndcapId, cut.endEndcapId, where) !=
                Hosk::eOk) {
                // The wall's own endcap closes the jambs of an opening whose style cannot be had.
                ZyDbDatabase* drawing = database->database() != nullptr ? database->database() : style.database();
                // Both jambs are overwritten, even if one style had been found. The wall's drawing
                // is preferred; the style's serves a wall that has none.
                cut.startEndcapId = cut.endEndcapId = KalDictEndcapStyle::getStandardEndcapStyle(drawing);
            }
        }
        cuts.push_back(std::move(cut));
    }
    return cuts;
}

// Reads a single opening with no elevation test, one width deep and without naming the wall. The
// caller owns the profile and must expect null where the opening does not open.
std::unique_ptr<KalGeProfile> KalImpWall::getOpeningCutProfile(ZyDbObjectId openingId, const KalDbWallStyle& style,
                                                               bool doorOrWindowCut, bool inWorld) const
{
    const ZyDbObjectPointer<KalDbOpeningBase> opening(openingId, ZyDb::kForRead);
    if (!opening) {
        return nullptr;
    }
    return opening->getCutProfile(openingCutDepth(*this, style), inWorld, doorOrWindowCut, ZyDbObjectId::kNull);
}

void KalImpWall::getOpeningsAsInterference(KalPlanProfileList& profiles, const KalDbWallStyle& style,
                                           const ZyGeMatrix3d& inverseEcs, double elevation, double cutPlaneElevation,
                                           bool alwaysCutBelowOpenings, bool alwaysCutBelowOpeningsAbove) const
{
    KalWallOpeningCutRequest request;
    request.elevation = elevation;
    request.cutPlaneElevation = cutPlaneElevation;
    request.alwaysCutBelow = alwaysCutBelowOpenings;
    request.alwaysCutBelowAbove = alwaysCutBelowOpeningsAbove;
    request.wholeRoughOpening = true;
    // The factors multiply: a straight wall gets 5 times 6, so 30 widths, any other wall type 6.
    request.depthInWidths = (wallType() == kStraightWall ? kStraightInterferenceWidths : 1.0) * kInterferenceWidths;
    for (KalWallOpeningCut& cut : collectOpeningCuts(*this, style, inverseEcs, request)) {
        cut.profile->transformBy(cut.toWall);
        // The sign of the area gives the ring's direction. The check has to follow the transform,
        // since a mirroring matrix turns the ring round. The profile's other rings keep the
        // direction they have.
        if (KalGeRing* first = cut.profile->ringAt(0); first != nullptr && first->area() < 0.0) {
            first->reverse();
        }
        profiles.append(
            KalWallPlanProfiles::markedCopy(*cut.profile, KalWallPlanProfiles::kFirstPartnerMarker + cut.listIndex), 0);
    }
}

// Take starts staggered from 0 to 10, ends from 90 to 100 and a tolerance of 0.1. An opening from
// 40 to 60 keeps both jambs. One from 5 to 30 keeps 5, which lies among the starts, while one from
// -5 to 30 begins at 0 without a start of its own.
std::optional<KalWallOpeningSpan> openingSpanOnOutlines(double from, double to, const KalWallOutlineRange& range,
                                                        double tolerance)
{
    const bool startsBefore = from < range.maxStart && std::fabs(from - range.maxStart) > tolerance;
    const bool startsInside = !startsBefore && from < range.minEnd;
    const bool endsBeforeStart = to <= range.maxStart;
    const bool endsBeyond = to > range.minEnd + tolerance;
    const bool startsAmongStarts = from > range.minStart + tolerance;
    const bool endsAmongEnds = to < range.maxEnd - tolerance;
    const double low = startsAmongStarts ? from : range.minStart;
    const double high = endsAmongEnds ? to : range.maxEnd;
    if (startsInside) {
        // The end falls at or before the latest start though the beginning does not, so the
        // opening is run on to the last end: from 80 to 5 gives 80 to 100 with no end of its own.
        if (endsBeforeStart) {
            return KalWallOpeningSpan{from, range.maxEnd, true, false};
        }
        return endsBeyond ? KalWallOpeningSpan{from, high, true, endsAmongEnds}
                          : KalWallOpeningSpan{from, to, true, true};
    }
    if (startsBefore && !endsBeforeStart) {
        return endsBeyond ? KalWallOpeningSpan{low, high, startsAmongStarts, endsAmongEnds}
                          : KalWallOpeningSpan{low, to, startsAmongStarts, true};
    }
    // Wholly among the starts or among the ends: the opening still cuts the outlines that reach it.
    if (to > range.minStart + tolerance && from < range.maxEnd - tolerance) {
        // With the same outlines, 3 to 7 and 92 to 97 come here and keep both jambs; -5 to -1 does
        // not and gives no span.
        return KalWallOpeningSpan{low, high, startsAmongStarts, endsAmongEnds};
    }
    return std::nullopt;
}

std::vector<ZyGePoint2d> layerClosingAtWallEnd(const KalClippedWallSection* whole, const KalGePolyline2d& face,
                                               const KalGePolyline2d& twin, int faceIndex, int twinIndex, bool atStart)
{
    std::vector<ZyGePoint2d> path{atStart ? face.startPoint() : face.endPoint()};
    const ZyGePoint2d twinEnd = atStart ? twin.startPoint() : twin.endPoint();
    bool crossed = false;
    const std::unique_ptr<KalGePolyline2d> closing =
        whole == nullptr ? nullptr
        : atStart        ? whole->startingEndcapPline(faceIndex, twinIndex, true, crossed)
                         : whole->endingEndcapPline(faceIndex, twinIndex, true, crossed);
    // A closing that joins other points, or runs from the twin to the face, would make the path
    // jump, so both ends must match in this direction before its corners are used.
    if (closing != nullptr && !closing->isEmpty() && closing->startPoint().isEqualTo(path.front()) &&
        closing->endPoint().isEqualTo(twinEnd)) {
        // The closing's start is already in the path, so each segment adds only its end: three
        // segments make four points. An arc is reduced to its end point.
        for (int index = 0; index < closing->count(); ++index) {
            path.push_back(closing->segmentAt(index)->endPoint());
        }
    } else {
        path.push_back(twinEnd);
    }
    return path;
}
