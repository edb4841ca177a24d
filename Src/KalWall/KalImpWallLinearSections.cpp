// The pieces of a straight wall's section between the openings that cut it at an elevation: the cut
// intervals along x, the endcap styles at the wall's ends, and one clipped section per piece.
#include "KalWall/KalImpWallLinear.h"

#include "KalWall/KalWallOpeningCuts.h"
#include "KalWallPlan/KalClippedWallSection.h"
#include "KalWallPlan/KalWallPlanFaces.h"

#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyGeContext.h"
#include "ZyGeLine2d.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

namespace {

// The first and last piece reach this far beyond the outlines, so that they keep the outlines' own ends.
constexpr double kBeyondEnds = 10.0;

struct CutInterval {
    double from;
    double to;
    ZyDbObjectId fromId;
    ZyDbObjectId toId;
};

// Two cut positions closer than this are one edge.
constexpr double kCoincidentEdge = 1e-8;

// A segment of a cut profile taken into the wall's coordinates by the matrix: the x of its two ends.
std::pair<double, double> xRange(const KalGeSegment2d& segment, const ZyGeMatrix3d& toWall)
{
    ZyGePoint3d start(segment.startPoint().x, segment.startPoint().y, 0.0);
    ZyGePoint3d end(segment.endPoint().x, segment.endPoint().y, 0.0);
    start.transformBy(toWall);
    end.transformBy(toWall);
    return {start.x, end.x};
}

} // namespace

void KalImpWallLinear::getOpeningCutParams(ZyGeDoubleArray& params, std::vector<ZyGeVector2d>&,
                                           std::vector<ZyDbObjectId>& endcapIds, double elevation,
                                           const KalDbWallStyle& style, const ZyGeMatrix3d& transform,
                                           bool useOpeningEndcaps, bool cutDoorFrames, bool cutWindowFrames,
                                           bool alwaysCutBelow, bool alwaysCutBelowAbove, double secondElevation) const
{
    KalWallOpeningCutRequest request;
    request.elevation = elevation;
    request.cutPlaneElevation = secondElevation;
    request.includeCornerWindows = true;
    request.useOpeningEndcaps = useOpeningEndcaps;
    request.cutDoorFrames = cutDoorFrames;
    request.cutWindowFrames = cutWindowFrames;
    request.alwaysCutBelow = alwaysCutBelow;
    request.alwaysCutBelowAbove = alwaysCutBelowAbove;
    request.passWallId = true;
    const double tolerance = ZyGeContext::gTol.equalPoint();
    for (const KalWallOpeningCut& cut : collectOpeningCuts(*this, style, transform, request)) {
        // The jambs run across the wall: the first edge along it tells where the opening begins and ends.
        const KalGeRing* ring = cut.profile->ringAt(0);
        if (ring == nullptr) {
            continue;
        }
        bool found = false;
        double left = 0.0;
        double right = 0.0;
        for (int index = 0; index < ring->count() && !found; ++index) {
            const KalGeSegment2d* segment = ring->segmentAt(index);
            if (segment == nullptr) {
                continue;
            }
            const auto [startX, endX] = xRange(*segment, cut.toWall);
            if (std::fabs(startX - endX) > tolerance) {
                left = std::min(startX, endX);
                right = std::max(startX, endX);
                found = true;
            }
        }
        if (!found) {
            continue;
        }
        const ZyDbObjectId startId = useOpeningEndcaps ? cut.startEndcapId : ZyDbObjectId::kNull;
        const ZyDbObjectId endId = useOpeningEndcaps ? cut.endEndcapId : ZyDbObjectId::kNull;
        int index = 0;
        while (index < params.length() && params[index] < left) {
            ++index;
        }
        // Even parity: the opening's interval is open and needs its end; odd: an interval listed already
        // holds the position and ends it.
        bool even = index % 2 == 0;
        if (even) {
            if (insertOpeningParams(params, endcapIds, index, elevation, cut.bottom, cut.top, useOpeningEndcaps, left,
                                    startId)) {
                ++index;
            } else {
                // The listed start that coincides with this one stays, and the interval it starts is extended.
                ++index;
                even = false;
            }
        }
        while (index < params.length() && params[index] < right) {
            params.removeAt(index);
            endcapIds.erase(endcapIds.begin() + index);
            even = !even;
        }
        if (even) {
            params.insertAt(index, right);
            endcapIds.insert(endcapIds.begin() + index, endId);
        } else if (index < params.length() && std::fabs(right - params[index]) <= kCoincidentEdge &&
                   insertOpeningParams(params, endcapIds, index, elevation, cut.bottom, cut.top, useOpeningEndcaps,
                                       right, endId)) {
            // The new edge and its endcap style replace the coincident one.
            params.removeAt(index + 1);
            endcapIds.erase(endcapIds.begin() + index + 1);
        }
    }
}

void KalImpWallLinear::getParamsForOpening(ZyDbObjectId openingId, const KalDbWallStyle& style, bool doorOrWindowCut,
                                           double& startParam, double& endParam) const
{
    startParam = 0.0;
    endParam = 0.0;
    const std::unique_ptr<KalGeProfile> profile = getOpeningCutProfile(openingId, style, doorOrWindowCut, true);
    const KalGeRing* ring = profile != nullptr ? profile->ringAt(0) : nullptr;
    if (ring == nullptr || m_length <= 0.0) {
        return;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const ZyGeMatrix3d toWall = getEcsInverse();
    double low = m_length;
    double high = 0.0;
    for (int index = 0; index < ring->count(); ++index) {
        const KalGeSegment2d* segment = ring->segmentAt(index);
        if (segment == nullptr) {
            continue;
        }
        const auto [startX, endX] = xRange(*segment, toWall);
        if (std::fabs(startX - endX) > tolerance) {
            high = std::max(high, std::max(startX, endX));
            low = std::min(low, std::min(startX, endX));
        }
    }
    startParam = low / m_length;
    endParam = high / m_length;
}

bool KalImpWallLinear::insertOpeningParams(ZyGeDoubleArray& params, std::vector<ZyDbObjectId>& ids, int index,
                                           double elevation, double bottom, double top, bool useId, double value,
                                           ZyDbObjectId id)
{
    // An edge that coincides with one listed already is added only where the cut passes through the opening.
    const bool atListed =
        index >= 0 && index < params.length() && std::fabs(value - params[index]) <= ZyGeContext::gTol.equalPoint();
    if (atListed && (elevation > top || bottom > elevation)) {
        return false;
    }
    params.insertAt(index, value);
    ids.insert(ids.begin() + index, useId ? id : ZyDbObjectId::kNull);
    return true;
}

void KalImpWallLinear::getClippedSections(std::vector<std::unique_ptr<KalClippedWallSection>>& sections,
                                          const KalWallPlanFaces& compSet, const ZyGeDoubleArray& params,
                                          const std::vector<ZyDbObjectId>& endcapIds, const std::vector<ZyGeVector2d>&,
                                          double elevation, const KalDbWallStyle& style, const ZyGeMatrix3d& transform,
                                          ZyDbObjectId startEndcapId, ZyDbObjectId endEndcapId) const
{
    std::vector<std::unique_ptr<KalGePolyline2d>> polylines;
    for (int face = 0; face < compSet.faceCount(); ++face) {
        polylines.push_back(compSet.clippedPolyline(face, elevation));
    }
    if (params.isEmpty()) {
        getWithoutOpenings(sections, compSet, polylines, elevation, style, startEndcapId, endEndcapId, transform);
        return;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    bool first = true;
    KalWallOutlineRange range;
    for (const std::unique_ptr<KalGePolyline2d>& polyline : polylines) {
        if (polyline == nullptr || polyline->isEmpty()) {
            continue;
        }
        const double start = polyline->firstSegment()->startPoint().x;
        const double end = polyline->lastSegment()->endPoint().x;
        if (first && std::fabs(start - end) <= tolerance) {
            return;
        }
        range = first ? KalWallOutlineRange{start, end, start, end}
                      : KalWallOutlineRange{std::max(range.maxStart, start), std::min(range.minEnd, end),
                                            std::min(range.minStart, start), std::max(range.maxEnd, end)};
        first = false;
    }
    if (first) {
        return;
    }

    std::vector<CutInterval> intervals;
    for (int index = 0; index + 1 < params.length(); index += 2) {
        const double from = params[index];
        const double to = params[index + 1];
        const ZyDbObjectId fromId =
            static_cast<std::size_t>(index) < endcapIds.size() ? endcapIds[index] : ZyDbObjectId::kNull;
        const ZyDbObjectId toId =
            static_cast<std::size_t>(index + 1) < endcapIds.size() ? endcapIds[index + 1] : ZyDbObjectId::kNull;
        if (const std::optional<KalWallOpeningSpan> span = openingSpanOnOutlines(from, to, range, tolerance)) {
            intervals.push_back(CutInterval{span->from, span->to, span->atOwnStart ? fromId : ZyDbObjectId::kNull,
                                            span->atOwnEnd ? toId : ZyDbObjectId::kNull});
        }
    }
    if (intervals.empty()) {
        getWithoutOpenings(sections, compSet, polylines, elevation, style, startEndcapId, endEndcapId, transform);
        return;
    }

    // The wall's own endcaps close the ends that are not cleaned up against another wall.
    const auto endcapAt = [&](bool atStart, ZyDbObjectId styleId) {
        const bool freeEnd = atStart ? compSet.startsWall() : compSet.endsWall();
        return freeEnd && compSet.anyFaceNeedsEndcap(atStart, elevation) ? styleId : ZyDbObjectId::kNull;
    };
    const ZyDbObjectId startId = endcapAt(true, startEndcapId);
    const ZyDbObjectId endId = endcapAt(false, endEndcapId);

    // The whole wall, whose layers' closings at its ends the pieces beside the jambs keep.
    std::vector<std::unique_ptr<KalClippedWallSection>> whole;
    clipSection(whole, compSet, polylines, range.minStart - kBeyondEnds, range.maxEnd + kBeyondEnds, startId, endId,
                elevation, true, true, style, transform);
    double previous = range.minStart;
    ZyDbObjectId previousId = startId;
    for (std::size_t index = 0; index < intervals.size(); ++index) {
        const CutInterval& interval = intervals[index];
        if (interval.from > previous && std::fabs(previous - interval.from) > tolerance) {
            const bool atWallStart = index == 0;
            clipSection(sections, compSet, polylines, atWallStart ? previous - kBeyondEnds : previous, interval.from,
                        previousId, interval.fromId, elevation, atWallStart, false, style, transform,
                        whole.front().get());
        }
        previous = interval.to;
        previousId = interval.toId;
    }
    if (range.maxEnd > previous) {
        clipSection(sections, compSet, polylines, previous, range.maxEnd + kBeyondEnds, previousId, endId, elevation,
                    false, true, style, transform, whole.front().get());
    }
}

void KalImpWallLinear::clipSection(std::vector<std::unique_ptr<KalClippedWallSection>>& sections,
                                   const KalWallPlanFaces& compSet,
                                   const std::vector<std::unique_ptr<KalGePolyline2d>>& polylines, double fromX,
                                   double toX, ZyDbObjectId startId, ZyDbObjectId endId, double elevation,
                                   bool atWallStart, bool atWallEnd, const KalDbWallStyle&,
                                   const ZyGeMatrix3d& transform, const KalClippedWallSection* whole) const
{
    auto section = std::make_unique<KalClippedWallSection>();
    section->setComponentSetPtr(&compSet);
    // The styles go in before the marks, so that only their storing applies.
    section->setStartEndcapStyle(startId);
    section->setEndingEndcapStyle(endId);
    section->setElevation(elevation);
    section->setStartAtJoint(atWallStart);
    section->setEndAtJoint(atWallEnd);
    section->setTransform(transform);
    section->setMirrored(isMirroredPlacement());

    const double tolerance = ZyGeContext::gTol.equalPoint();
    const ZyGeLine2d startCut(ZyGePoint2d(fromX, 0.0), ZyGePoint2d(fromX, 1.0));
    const ZyGeLine2d endCut(ZyGePoint2d(toX, 0.0), ZyGePoint2d(toX, 1.0));
    double length = toX - fromX;
    // The other face of the face's component, where it has an outline.
    const auto twinOf = [&](std::size_t face) -> std::optional<std::size_t> {
        const int twin = compSet.twin(static_cast<int>(face));
        if (twin < 0 || static_cast<std::size_t>(twin) >= polylines.size() || polylines[twin] == nullptr ||
            polylines[twin]->isEmpty()) {
            return std::nullopt;
        }
        return static_cast<std::size_t>(twin);
    };
    // The layer's closing at that end of the whole wall, from the face's end to its twin's: where it crosses the
    // line x = cutX, with the corners passed on the way from the face's end. Without the whole wall's closing,
    // the straight way between the two ends.
    const auto closingCrossing = [&](std::size_t face, std::size_t twin, bool atStart, double cutX,
                                     std::vector<ZyGePoint2d>& passed) -> std::optional<ZyGePoint2d> {
        const std::vector<ZyGePoint2d> path = layerClosingAtWallEnd(
            whole, *polylines[face], *polylines[twin], static_cast<int>(face), static_cast<int>(twin), atStart);
        passed.clear();
        for (std::size_t index = 0; index + 1 < path.size(); ++index) {
            const ZyGePoint2d& from = path[index];
            const ZyGePoint2d& to = path[index + 1];
            if ((from.x - cutX) * (to.x - cutX) < 0.0) {
                return from + (to - from) * ((cutX - from.x) / (to.x - from.x));
            }
            passed.push_back(to);
        }
        return std::nullopt;
    };
    const auto markedSegment = [](const ZyGePoint2d& from, const ZyGePoint2d& to, const KalGeSegment2d* like) {
        auto segment = std::make_unique<KalGeCompSegment>(from, to);
        if (const auto* marked = KalGeCompSegment::cast(like)) {
            segment->setGsMarker(marked->gsMarker());
        }
        return segment;
    };
    // A face that starts or ends within the piece beside an opening's jamb, where its twin runs on across the
    // jamb, as a layer's face does that is cut back at the wall's end: the piece keeps the layer's closing
    // between the two up to the jamb and closes along the jamb from there, as the whole wall is drawn, rather
    // than straight from the twin's corner at the jamb; so it does up to the piece's other jamb where the closing
    // runs out across that one, as between two openings. Where the twin's end lies within the piece too, the
    // piece keeps the closing rather than the straight way between the two: each face follows it up to the jamb
    // where it runs out across the jamb and back, as through a corner of another wall's layers, and the
    // lower-numbered face of the two takes its corners where it stays within the piece.
    const auto closeAlongCutsAsWhole = [&](KalGePolyline2d& piece, std::size_t face, double startX, double endX,
                                           bool atStartJamb, bool atEndJamb) {
        const std::optional<std::size_t> twin = twinOf(face);
        if (!twin.has_value()) {
            return;
        }
        const KalGePolyline2d& own = *polylines[face];
        const KalGePolyline2d& other = *polylines[*twin];
        for (const bool atStart : {true, false}) {
            const double cutX = atStart ? startX : endX;
            const double inwards = atStart ? 1.0 : -1.0;
            const double ownX = (atStart ? own.startPoint() : own.endPoint()).x;
            const double twinX = (atStart ? other.startPoint() : other.endPoint()).x;
            if (!(atStart ? atStartJamb : atEndJamb) || (ownX - cutX) * inwards <= tolerance ||
                std::fabs(twinX - cutX) <= tolerance) {
                continue;
            }
            const bool otherJamb = atStart ? atEndJamb : atStartJamb;
            const double otherX = atStart ? endX : startX;
            std::vector<ZyGePoint2d> passed;
            std::optional<ZyGePoint2d> anchor = closingCrossing(face, *twin, atStart, cutX, passed);
            if (!anchor.has_value() && otherJamb) {
                anchor = closingCrossing(face, *twin, atStart, otherX, passed);
            }
            if (anchor.has_value()) {
                passed.push_back(*anchor);
            } else {
                // The closing stays within the piece: its corners, short of the twin's end, go to one face.
                const bool bothWithin = (twinX - cutX) * inwards > tolerance;
                if (!bothWithin || face > *twin || passed.size() < 2) {
                    continue;
                }
                passed.pop_back();
            }
            // From the jamb, or the last corner, back along the closing to the face's end.
            for (const ZyGePoint2d& point : passed) {
                if (atStart) {
                    piece.insertSegmentAt(0, markedSegment(point, piece.startPoint(), piece.firstSegment()));
                } else {
                    std::unique_ptr<KalGeSegment2d> segment =
                        markedSegment(piece.endPoint(), point, piece.lastSegment());
                    static_cast<void>(piece.addSegment(segment));
                }
            }
        }
    };
    std::vector<std::size_t> standIns;
    for (std::size_t face = 0; face < polylines.size(); ++face) {
        const KalGePolyline2d* polyline = polylines[face].get();
        if (polyline == nullptr || polyline->isEmpty()) {
            section->setComponentPline(static_cast<int>(face), nullptr);
            continue;
        }
        auto piece = std::make_unique<KalGePolyline2d>(*polyline);
        if (piece->startPoint().x < fromX) {
            piece->clipStart(startCut);
        }
        if (piece->endPoint().x > toX) {
            piece->clipEnd(endCut);
        }
        const bool between = !piece->isEmpty() && piece->startPoint().x >= fromX - tolerance &&
                             piece->endPoint().x <= toX + tolerance &&
                             piece->endPoint().x - piece->startPoint().x > tolerance;
        if (between) {
            closeAlongCutsAsWhole(*piece, face, fromX, toX, !atWallStart, !atWallEnd);
            length = std::min(length, piece->endPoint().x - piece->startPoint().x);
            section->setComponentPline(static_cast<int>(face), std::move(piece));
            continue;
        }
        const std::optional<std::size_t> twin = twinOf(face);
        // No part of the outline lies in the piece: a unit stand-in keeps the face's place and marker, at the
        // outline's end next to the piece.
        const bool endsAtStartCut = polyline->endPoint().x <= fromX + tolerance;
        const KalGeSegment2d* from = endsAtStartCut ? polyline->lastSegment() : polyline->firstSegment();
        ZyGePoint2d anchor = endsAtStartCut ? polyline->endPoint() : polyline->startPoint();
        // Where the other face of the component reaches into the piece, as by a mitre at a joint, the stand-in
        // goes where the layer's closing between the two faces' ends crosses the cut, so that the piece closes
        // along the cut.
        if (twin.has_value()) {
            std::vector<ZyGePoint2d> passed;
            if (const std::optional<ZyGePoint2d> crossing =
                    closingCrossing(face, *twin, !endsAtStartCut, endsAtStartCut ? fromX : toX, passed)) {
                anchor = *crossing;
            }
        }
        auto unit = std::make_unique<KalGeCompSegment>(anchor, anchor + ZyGeVector2d(1.0, 0.0));
        if (const auto* marked = KalGeCompSegment::cast(from)) {
            unit->setGsMarker(marked->gsMarker());
        }
        auto standIn = std::make_unique<KalGePolyline2d>();
        std::unique_ptr<KalGeSegment2d> segment = std::move(unit);
        static_cast<void>(standIn->addSegment(segment));
        standIn->setFlags(KalGeCompCurve2d::kFlagCollapsed);
        length = 0.0;
        section->setComponentPline(static_cast<int>(face), std::move(standIn));
        standIns.push_back(face);
    }
    section->setLength(length);
    section->evaluateEndcaps();
    // A stand-in on the cut is right where the component closes straight across at the joint; where its closing
    // there runs on past the cut, as round the face of a wall it gives way to, the piece cannot hold the
    // component, which is then left out of it.
    const auto closesPastCut = [&](const KalGePolyline2d* closing, bool atStart) {
        if (closing == nullptr) {
            return false;
        }
        for (int index = 0; index < closing->count(); ++index) {
            for (const ZyGePoint2d& point :
                 {closing->segmentAt(index)->startPoint(), closing->segmentAt(index)->endPoint()}) {
                if (atStart ? point.x > toX + tolerance : point.x < fromX - tolerance) {
                    return true;
                }
            }
        }
        return false;
    };
    for (const std::size_t face : standIns) {
        const std::optional<std::size_t> twin = twinOf(face);
        if (!twin.has_value() || section->componentPline(static_cast<int>(face)) == nullptr) {
            continue;
        }
        const int own = static_cast<int>(face);
        const int other = static_cast<int>(*twin);
        bool crossed = false;
        if ((atWallStart && closesPastCut(section->startingEndcapPline(own, other, true, crossed).get(), true)) ||
            (atWallEnd && closesPastCut(section->endingEndcapPline(own, other, true, crossed).get(), false))) {
            section->setComponentPline(own, nullptr);
            section->setComponentPline(other, nullptr);
        }
    }
    sections.push_back(std::move(section));
}
