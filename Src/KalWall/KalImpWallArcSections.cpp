// The pieces of a curved wall's section between the openings that cut it at an elevation. Cut positions are
// angles on the full circle of the stored arc, and each cut is a segment across the wall along a vector.
#include "KalWall/KalImpWallArc.h"

#include "KalWall/KalWallOpeningCuts.h"
#include "KalWallPlan/KalClippedWallSection.h"
#include "KalWallPlan/KalWallPlanFaces.h"
#include "KalWallStyles/KalDbWallStyle.h"

#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"
#include "Profiles/KalTol.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeCurve3d.h"
#include "ZyGeLine2d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeMatrix2d.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace {

// Angles closer than this count as one.
constexpr double kAngleTolerance = 1e-8;

struct CutInterval {
    double from;
    double to;
    ZyDbObjectId fromId;
    ZyDbObjectId toId;
    ZyGeVector2d fromVector;
    ZyGeVector2d toVector;
};

// A cut across the wall exists where its vector has a length in the plane.
bool hasCut(const ZyGeVector2d& vector)
{
    ZyGeVector2d unit = vector;
    if (unit.length() > 0.0) {
        unit.normalize();
    }
    return std::fabs(unit.x) > kAngleTolerance || std::fabs(unit.y) > kAngleTolerance;
}

// Where the outline crosses the cut, nearest to the reference point. An outline that misses the cut is split at
// its own point nearest to it: where it crosses the cut's line, or else where it comes closest to the cut.
ZyGePoint2d splitPoint(const KalGePolyline2d& polyline, const ZyGeLineSeg2d& cut, const ZyGePoint2d& reference)
{
    ZyGePoint2d nearest;
    ZyGePoint2dArray crossings;
    if (polyline.intersectWith(cut, crossings) &&
        KalImpWallArc::nearestToPointInPointArray(reference, crossings, nearest)) {
        return nearest;
    }
    const ZyGeLine2d line(cut.startPoint(), cut.endPoint());
    ZyGePoint2dArray onLine;
    if (polyline.intersectWith(line, onLine) && KalImpWallArc::nearestToPointInPointArray(reference, onLine, nearest)) {
        return nearest;
    }
    int index = 0;
    double param = 0.0;
    polyline.getClosestParamTo(cut.midPoint(), index, param);
    return polyline.pointAtParam(index, param);
}

// The cut vector along a jamb reaches this many wall widths to either side, well across every component.
constexpr double kJambVectorWidths = 5.0;

// A segment of a cut profile taken into the wall's coordinates by the matrix, as the chord between its ends.
ZyGeLineSeg2d chordInWall(const KalGeSegment2d& segment, const ZyGeMatrix3d& toWall)
{
    ZyGePoint3d start(segment.startPoint().x, segment.startPoint().y, 0.0);
    ZyGePoint3d end(segment.endPoint().x, segment.endPoint().y, 0.0);
    start.transformBy(toWall);
    end.transformBy(toWall);
    return ZyGeLineSeg2d(ZyGePoint2d(start.x, start.y), ZyGePoint2d(end.x, end.y));
}

// Where the chord crosses the curve once, the parameter there; a chord that misses it or crosses it twice
// is not a jamb.
bool singleCrossing(const ZyGeCircArc2d& curve, const ZyGeLineSeg2d& chord, double& param)
{
    int count = 0;
    ZyGePoint2d first;
    ZyGePoint2d second;
    if (!curve.intersectWith(chord, count, first, second) || count != 1) {
        return false;
    }
    param = curve.paramOf(first);
    return true;
}

} // namespace

void KalImpWallArc::getOpeningCutParams(ZyGeDoubleArray& params, std::vector<ZyGeVector2d>& vectors,
                                        std::vector<ZyDbObjectId>& endcapIds, double elevation,
                                        const KalDbWallStyle& style, const ZyGeMatrix3d& transform,
                                        bool useOpeningEndcaps, bool cutDoorFrames, bool cutWindowFrames,
                                        bool alwaysCutBelow, bool alwaysCutBelowAbove, double secondElevation) const
{
    KalWallOpeningCutRequest request;
    request.elevation = elevation;
    request.cutPlaneElevation = secondElevation;
    request.useOpeningEndcaps = useOpeningEndcaps;
    request.cutDoorFrames = cutDoorFrames;
    request.cutWindowFrames = cutWindowFrames;
    request.alwaysCutBelow = alwaysCutBelow;
    request.alwaysCutBelowAbove = alwaysCutBelowAbove;
    const ZyGeCircArc2d circle(ZyGePoint2d(0.0, m_radius), m_radius, 0.0, KalAngle::kTwoPi, -ZyGeVector2d::kYAxis);
    // The vector's reach is the style's own width, without the stand-in for a wall of none.
    const double reach = kJambVectorWidths * style.width(instanceWidth());
    for (const KalWallOpeningCut& cut : collectOpeningCuts(*this, style, transform, request)) {
        const KalGeRing* ring = cut.profile->ringAt(0);
        if (ring == nullptr) {
            continue;
        }
        // The jambs are the first two edges that cross the circle once.
        int found = 0;
        double angles[2] = {0.0, 0.0};
        ZyGeVector2d vector;
        for (int index = 0; index < ring->count() && found < 2; ++index) {
            const KalGeSegment2d* segment = ring->segmentAt(index);
            if (segment == nullptr) {
                continue;
            }
            const ZyGeLineSeg2d chord = chordInWall(*segment, cut.toWall);
            if (singleCrossing(circle, chord, angles[found])) {
                if (++found == 2) {
                    ZyGeVector2d direction = chord.endPoint() - chord.startPoint();
                    vector = direction.normalize() * reach;
                }
            }
        }
        if (found < 2) {
            continue;
        }
        const ZyDbObjectId startId = useOpeningEndcaps ? cut.startEndcapId : ZyDbObjectId::kNull;
        const ZyDbObjectId endId = useOpeningEndcaps ? cut.endEndcapId : ZyDbObjectId::kNull;
        // A reversed wall meets the opening's start at the larger angle.
        const ZyDbObjectId lowId = m_reversed ? endId : startId;
        const ZyDbObjectId highId = m_reversed ? startId : endId;
        const double low = std::min(angles[0], angles[1]);
        const double high = std::max(angles[0], angles[1]);
        if (high - low > KalAngle::kPi) {
            // The opening straddles angle 0 of the circle.
            insertOpeningParams(params, 0.0, low, vectors, vector, endcapIds, lowId, highId);
            insertOpeningParams(params, high, KalAngle::kTwoPi, vectors, vector, endcapIds, lowId, highId);
        } else {
            insertOpeningParams(params, low, high, vectors, vector, endcapIds, lowId, highId);
        }
    }
}

void KalImpWallArc::getParamsForOpening(ZyDbObjectId openingId, const KalDbWallStyle& style, bool doorOrWindowCut,
                                        double& startParam, double& endParam) const
{
    startParam = 0.0;
    endParam = 0.0;
    const std::unique_ptr<KalGeProfile> profile = getOpeningCutProfile(openingId, style, doorOrWindowCut, true);
    const KalGeRing* ring = profile != nullptr ? profile->ringAt(0) : nullptr;
    const std::unique_ptr<ZyGeCurve3d> base = baseCurve(true);
    if (ring == nullptr || base == nullptr) {
        return;
    }
    const std::unique_ptr<ZyGeCurve2d> flat = Kal::get2dCurveFrom3d(*base);
    const auto* arc = dynamic_cast<const ZyGeCircArc2d*>(flat.get());
    if (arc == nullptr) {
        return;
    }
    const ZyGeMatrix3d toWall = getEcsInverse();
    int crossings = 0;
    double first = 0.0;
    for (int index = 0; index < ring->count(); ++index) {
        const KalGeSegment2d* segment = ring->segmentAt(index);
        double param = 0.0;
        if (segment == nullptr || !singleCrossing(*arc, chordInWall(*segment, toWall), param)) {
            continue;
        }
        ++crossings;
        if (crossings == 1) {
            first = param;
        } else if (crossings == 2) {
            startParam = std::min(first, param);
            endParam = std::max(first, param);
        } else {
            // A profile that crosses more often spans from its smallest crossing to the larger of that and
            // each later one.
            startParam = std::min(startParam, param);
            endParam = std::max(startParam, param);
        }
    }
}

void KalImpWallArc::insertOpeningParams(ZyGeDoubleArray& params, double low, double high,
                                        std::vector<ZyGeVector2d>& vectors, const ZyGeVector2d& vector,
                                        std::vector<ZyDbObjectId>& ids, ZyDbObjectId lowId, ZyDbObjectId highId)
{
    int index = 0;
    while (index < params.length() && params[index] < low) {
        ++index;
    }
    // An even index starts an interval, an odd one ends it; what the new interval covers is merged into it.
    bool even = index % 2 == 0;
    if (even) {
        params.insertAt(index, low);
        vectors.insert(vectors.begin() + index, vector);
        ids.insert(ids.begin() + index, lowId);
        ++index;
    }
    while (index < params.length() && params[index] < high) {
        params.removeAt(index);
        vectors.erase(vectors.begin() + index);
        ids.erase(ids.begin() + index);
        even = !even;
    }
    if (even) {
        params.insertAt(index, high);
        vectors.insert(vectors.begin() + index, vector);
        ids.insert(ids.begin() + index, highId);
    }
}

void KalImpWallArc::getClippedSections(std::vector<std::unique_ptr<KalClippedWallSection>>& sections,
                                       const KalWallPlanFaces& compSet, const ZyGeDoubleArray& params,
                                       const std::vector<ZyDbObjectId>& endcapIds,
                                       const std::vector<ZyGeVector2d>& vectors, double elevation,
                                       const KalDbWallStyle& style, const ZyGeMatrix3d& transform,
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
    const ZyGeCircArc2d circle(ZyGePoint2d(0.0, m_radius), m_radius, 0.0, KalAngle::kTwoPi, -ZyGeVector2d::kYAxis);
    const auto angleOf = [&](const ZyGePoint2d& point) { return circle.paramOf(circle.closestPointTo(point)); };
    bool first = true;
    KalWallOutlineRange range;
    for (const std::unique_ptr<KalGePolyline2d>& polyline : polylines) {
        if (polyline == nullptr || polyline->isEmpty()) {
            continue;
        }
        double low = angleOf(polyline->firstSegment()->startPoint());
        double high = angleOf(polyline->lastSegment()->endPoint());
        if (m_reversed) {
            std::swap(low, high);
        }
        // An outline across angle 0 continues below it or beyond the full turn.
        if (high < low) {
            if (low <= KalAngle::kPi) {
                high += KalAngle::kTwoPi;
            } else {
                low -= KalAngle::kTwoPi;
            }
        }
        if (first && std::fabs(low - high) <= kAngleTolerance) {
            return;
        }
        range = first ? KalWallOutlineRange{low, high, low, high}
                      : KalWallOutlineRange{std::max(range.maxStart, low), std::min(range.minEnd, high),
                                            std::min(range.minStart, low), std::max(range.maxEnd, high)};
        first = false;
    }
    if (first) {
        return;
    }

    const auto at = [](const auto& list, int index, auto fallback) {
        return static_cast<std::size_t>(index) < list.size() ? list[static_cast<std::size_t>(index)] : fallback;
    };
    std::vector<CutInterval> intervals;
    for (int index = 0; index + 1 < params.length(); index += 2) {
        const double from = params[index];
        const double to = params[index + 1];
        const ZyDbObjectId fromId = at(endcapIds, index, ZyDbObjectId::kNull);
        const ZyDbObjectId toId = at(endcapIds, index + 1, ZyDbObjectId::kNull);
        const ZyGeVector2d fromVector = at(vectors, index, ZyGeVector2d::kIdentity);
        const ZyGeVector2d toVector = at(vectors, index + 1, ZyGeVector2d::kIdentity);
        if (const std::optional<KalWallOpeningSpan> span = openingSpanOnOutlines(from, to, range, kAngleTolerance)) {
            intervals.push_back(CutInterval{span->from, span->to, span->atOwnStart ? fromId : ZyDbObjectId::kNull,
                                            span->atOwnEnd ? toId : ZyDbObjectId::kNull,
                                            span->atOwnStart ? fromVector : ZyGeVector2d(),
                                            span->atOwnEnd ? toVector : ZyGeVector2d()});
        }
    }
    if (intervals.empty()) {
        getWithoutOpenings(sections, compSet, polylines, elevation, style, startEndcapId, endEndcapId, transform);
        return;
    }

    const auto endcapAt = [&](bool atStart, ZyDbObjectId styleId) {
        const bool freeEnd = atStart ? compSet.startsWall() : compSet.endsWall();
        return freeEnd && compSet.anyFaceNeedsEndcap(atStart, elevation) ? styleId : ZyDbObjectId::kNull;
    };
    ZyDbObjectId startId = endcapAt(true, startEndcapId);
    ZyDbObjectId endId = endcapAt(false, endEndcapId);
    if (m_reversed) {
        std::swap(startId, endId);
    }

    // The whole wall, whose layers' closings at its ends the pieces beside the jambs keep.
    std::vector<std::unique_ptr<KalClippedWallSection>> whole;
    clipSection(whole, compSet, polylines, range.minStart, range.maxEnd, elevation, startId, endId, circle,
                ZyGeVector2d::kIdentity, ZyGeVector2d::kIdentity, true, true, style, transform);
    const std::size_t before = sections.size();
    // The pieces run from the outlines' latest start to their earliest end; where an opening's jamb lies among
    // the starts or the ends, the piece beside it runs on to the outlines that reach past it.
    double previous = intervals.front().from < range.maxStart - kAngleTolerance ? range.minStart : range.maxStart;
    const double last = intervals.back().to > range.minEnd + kAngleTolerance ? range.maxEnd : range.minEnd;
    ZyDbObjectId previousId = startId;
    ZyGeVector2d previousVector;
    for (std::size_t index = 0; index < intervals.size(); ++index) {
        const CutInterval& interval = intervals[index];
        if (interval.from > previous) {
            clipSection(sections, compSet, polylines, previous, interval.from, elevation, previousId, interval.fromId,
                        circle, previousVector, interval.fromVector, index == 0, false, style, transform,
                        whole.front().get());
        }
        previous = interval.to;
        previousId = interval.toId;
        previousVector = interval.toVector;
    }
    if (previous < last) {
        clipSection(sections, compSet, polylines, previous, last, elevation, previousId, endId, circle, previousVector,
                    ZyGeVector2d::kIdentity, false, true, style, transform, whole.front().get());
    }
    // The pieces run in the wall's direction.
    if (m_reversed) {
        std::reverse(sections.begin() + static_cast<std::ptrdiff_t>(before), sections.end());
    }
}

void KalImpWallArc::clipSection(std::vector<std::unique_ptr<KalClippedWallSection>>& sections,
                                const KalWallPlanFaces& compSet,
                                const std::vector<std::unique_ptr<KalGePolyline2d>>& polylines, double fromAngle,
                                double toAngle, double elevation, ZyDbObjectId startId, ZyDbObjectId endId,
                                const ZyGeCircArc2d& circle, const ZyGeVector2d& startVector,
                                const ZyGeVector2d& endVector, bool atWallStart, bool atWallEnd, const KalDbWallStyle&,
                                const ZyGeMatrix3d& transform, const KalClippedWallSection* whole) const
{
    auto section = std::make_unique<KalClippedWallSection>();
    section->setComponentSetPtr(&compSet);
    section->setTransform(transform);
    section->setElevation(elevation);
    section->setMirrored(isMirroredPlacement());
    // A reversed wall runs from the end of the stored arc: its start is the piece's end.
    section->setStartEndcapStyle(m_reversed ? endId : startId);
    section->setEndingEndcapStyle(m_reversed ? startId : endId);
    section->setStartAtJoint(m_reversed ? atWallEnd : atWallStart);
    section->setEndAtJoint(m_reversed ? atWallStart : atWallEnd);
    section->setLength(circle.length(fromAngle, toAngle));

    const bool startCut = hasCut(startVector);
    const bool endCut = hasCut(endVector);
    const ZyGePoint2d startPoint = circle.evalPoint(fromAngle);
    const ZyGePoint2d endPoint = circle.evalPoint(toAngle);
    const ZyGeLineSeg2d startSegment(startPoint - startVector, startPoint + startVector);
    const ZyGeLineSeg2d endSegment(endPoint - endVector, endPoint + endVector);
    const ZyGePoint2d reference = endCut ? endPoint : startPoint;
    // Which side of a jamb's cut a point lies on, the piece's own side positive.
    const ZyGePoint2d inside = circle.evalPoint((fromAngle + toAngle) / 2.0);
    const auto sideOf = [](const ZyGePoint2d& at, const ZyGeVector2d& along, const ZyGePoint2d& point) {
        const ZyGeVector2d offset = point - at;
        return along.x * offset.y - along.y * offset.x;
    };
    struct Jamb {
        bool exists;
        ZyGePoint2d at;
        ZyGeVector2d along;
        double inwards;
    };
    const Jamb jambs[] = {
        {startCut && !atWallStart, startPoint, startVector, sideOf(startPoint, startVector, inside) > 0.0 ? 1.0 : -1.0},
        {endCut && !atWallEnd, endPoint, endVector, sideOf(endPoint, endVector, inside) > 0.0 ? 1.0 : -1.0},
    };
    const double pointTolerance = ZyGeContext::gTol.equalPoint();
    // The layer's closing at that end of the whole wall, from the face's end to its twin's: where it crosses the
    // jamb's cut, with the corners passed on the way from the face's end.
    const auto closingCrossing = [&](std::size_t face, std::size_t twin, bool atStart, const Jamb& jamb,
                                     std::vector<ZyGePoint2d>& passed) -> std::optional<ZyGePoint2d> {
        const std::vector<ZyGePoint2d> path = layerClosingAtWallEnd(
            whole, *polylines[face], *polylines[twin], static_cast<int>(face), static_cast<int>(twin), atStart);
        passed.clear();
        for (std::size_t index = 0; index + 1 < path.size(); ++index) {
            const double from = sideOf(jamb.at, jamb.along, path[index]);
            const double to = sideOf(jamb.at, jamb.along, path[index + 1]);
            if (from * to < 0.0) {
                return path[index] + (path[index + 1] - path[index]) * (from / (from - to));
            }
            passed.push_back(path[index + 1]);
        }
        return std::nullopt;
    };
    // What a face that misses the piece stands in with where its layer's closing crosses the jamb, passing the
    // given corners on the way from the face's end: where the closing runs on through the piece and out across its
    // other jamb, as a layer's closing cut back far from the joint does between two openings, the closing between
    // the two jambs; otherwise a unit across the jamb into the piece. It runs in the face's own direction.
    const auto standInFor = [&](std::size_t face, std::size_t twin, bool atStart, const Jamb& jamb,
                                const ZyGePoint2d& crossing,
                                const std::vector<ZyGePoint2d>& passed) -> std::unique_ptr<KalGePolyline2d> {
        const KalGePolyline2d& own = *polylines[face];
        const auto* marked = KalGeCompSegment::cast(atStart ? own.firstSegment() : own.lastSegment());
        const auto markedStretch = [&](const ZyGePoint2d& from, const ZyGePoint2d& to) {
            auto stretch = std::make_unique<KalGeCompSegment>(from, to);
            if (marked != nullptr) {
                stretch->setGsMarker(marked->gsMarker());
            }
            std::unique_ptr<KalGeSegment2d> segment = std::move(stretch);
            return segment;
        };
        for (const Jamb& farJamb : jambs) {
            std::vector<ZyGePoint2d> farPassed;
            const std::optional<ZyGePoint2d> farCrossing =
                !farJamb.exists || &farJamb == &jamb ? std::nullopt
                                                     : closingCrossing(face, twin, atStart, farJamb, farPassed);
            if (!farCrossing.has_value() || farPassed.size() < passed.size()) {
                continue;
            }
            std::vector<ZyGePoint2d> points{crossing};
            points.insert(points.end(), farPassed.begin() + static_cast<std::ptrdiff_t>(passed.size()),
                          farPassed.end());
            points.push_back(*farCrossing);
            if (atStart) {
                std::reverse(points.begin(), points.end());
            }
            auto along = std::make_unique<KalGePolyline2d>();
            for (std::size_t index = 0; index + 1 < points.size(); ++index) {
                std::unique_ptr<KalGeSegment2d> segment = markedStretch(points[index], points[index + 1]);
                static_cast<void>(along->addSegment(segment));
            }
            if (along->length() > pointTolerance) {
                return along;
            }
        }
        ZyGeVector2d into(-jamb.along.y, jamb.along.x);
        into.normalize();
        auto standIn = std::make_unique<KalGePolyline2d>();
        std::unique_ptr<KalGeSegment2d> segment = markedStretch(crossing, crossing + into * jamb.inwards);
        static_cast<void>(standIn->addSegment(segment));
        standIn->setFlags(KalGeCompCurve2d::kFlagCollapsed);
        return standIn;
    };
    // Beside a jamb, a face whose end at one of the wall's ends lies within the piece, or which misses the piece,
    // while its twin's end there lies beyond the jamb, as a layer's face cut back at the wall's end: the piece keeps
    // the layer's closing between the two up to the jamb and closes along the jamb from there, as the whole wall is
    // drawn; a face that misses the piece stands in where that closing crosses the jamb. Where both ends lie within
    // a piece that does not reach that end of the wall, the piece keeps the closing too, which would otherwise be
    // the straight way between them: each face follows it up to the jamb where it runs out across the jamb and
    // back, as through a corner of another wall's layers, and the lower-numbered face of the two takes its corners
    // where it stays within the piece.
    // A closing followed from a face's end within the piece may run out across one of the piece's jambs and back,
    // as round a corner of the other wall's layers beyond it: the piece then follows that jamb between the two
    // crossings rather than draw into the doorway.
    const auto keepWithinJambs = [&](const ZyGePoint2d& from, std::vector<ZyGePoint2d>& points) {
        for (const Jamb& jamb : jambs) {
            if (!jamb.exists) {
                continue;
            }
            const auto side = [&](const ZyGePoint2d& point) {
                return sideOf(jamb.at, jamb.along, point) * jamb.inwards;
            };
            std::vector<ZyGePoint2d> kept;
            const auto keep = [&](const ZyGePoint2d& point) {
                if (!point.isEqualTo(kept.empty() ? from : kept.back())) {
                    kept.push_back(point);
                }
            };
            ZyGePoint2d previous = from;
            for (const ZyGePoint2d& point : points) {
                const double before = side(previous);
                const double after = side(point);
                const bool wasInside = before >= -pointTolerance;
                const bool isInside = after >= -pointTolerance;
                if (wasInside != isInside) {
                    keep(previous + (point - previous) * (before / (before - after)));
                }
                if (isInside) {
                    keep(point);
                }
                previous = point;
            }
            points = std::move(kept);
        }
    };
    const bool startsAtJoint = m_reversed ? atWallEnd : atWallStart;
    const bool endsAtJoint = m_reversed ? atWallStart : atWallEnd;
    const auto keepClosingToJambs = [&](std::unique_ptr<KalGePolyline2d>& outline, std::size_t face) {
        const int twinIndex = compSet.twin(static_cast<int>(face));
        if (twinIndex < 0 || static_cast<std::size_t>(twinIndex) >= polylines.size() ||
            polylines[static_cast<std::size_t>(twinIndex)] == nullptr ||
            polylines[static_cast<std::size_t>(twinIndex)]->isEmpty()) {
            return;
        }
        const auto twin = static_cast<std::size_t>(twinIndex);
        const KalGePolyline2d& own = *polylines[face];
        const KalGePolyline2d& other = *polylines[twin];
        const bool missed = outline == nullptr || outline->isEmpty() || outline->length() <= pointTolerance;
        bool cornersTaken[] = {false, false};
        for (const Jamb& jamb : jambs) {
            if (!jamb.exists) {
                continue;
            }
            for (const bool atStart : {true, false}) {
                const ZyGePoint2d ownEnd = atStart ? own.startPoint() : own.endPoint();
                const ZyGePoint2d twinEnd = atStart ? other.startPoint() : other.endPoint();
                const double ownSide = sideOf(jamb.at, jamb.along, ownEnd) * jamb.inwards;
                const double twinSide = sideOf(jamb.at, jamb.along, twinEnd) * jamb.inwards;
                // Within the piece the face's end lies on the piece's side of the jamb, and its twin's beyond it
                // or, in a piece short of that end of the wall, on that side too; missing the piece, the face's end
                // lies beyond the jamb and its twin's on the piece's side.
                const bool within = !missed && ownSide > pointTolerance &&
                                    (atStart ? outline->startPoint() : outline->endPoint()).isEqualTo(ownEnd);
                const bool across = missed ? ownSide < -pointTolerance && twinSide > pointTolerance
                                           : within && twinSide < -pointTolerance;
                const bool bothWithin = within && twinSide > pointTolerance && !(atStart ? startsAtJoint : endsAtJoint);
                if (!across && !bothWithin) {
                    continue;
                }
                std::vector<ZyGePoint2d> passed;
                const std::optional<ZyGePoint2d> crossing = closingCrossing(face, twin, atStart, jamb, passed);
                if (!crossing.has_value()) {
                    // The closing stays within the piece, unless it crosses its other jamb: its corners, short of
                    // the twin's end, go to one face.
                    bool& taken = cornersTaken[atStart ? 0 : 1];
                    const auto crossesJamb = [&](const Jamb& other) {
                        std::vector<ZyGePoint2d> ignored;
                        return other.exists && closingCrossing(face, twin, atStart, other, ignored).has_value();
                    };
                    if (!bothWithin || taken || face > twin || passed.size() < 2 ||
                        std::any_of(std::begin(jambs), std::end(jambs), crossesJamb)) {
                        continue;
                    }
                    taken = true;
                    passed.pop_back();
                }
                if (missed) {
                    outline = standInFor(face, twin, atStart, jamb, *crossing, passed);
                    return;
                }
                if (crossing.has_value()) {
                    passed.push_back(*crossing);
                }
                keepWithinJambs(atStart ? outline->startPoint() : outline->endPoint(), passed);
                for (const ZyGePoint2d& point : passed) {
                    const KalGeSegment2d* like = atStart ? outline->firstSegment() : outline->lastSegment();
                    auto joining = atStart ? std::make_unique<KalGeCompSegment>(point, outline->startPoint())
                                           : std::make_unique<KalGeCompSegment>(outline->endPoint(), point);
                    if (const auto* marked = KalGeCompSegment::cast(like)) {
                        joining->setGsMarker(marked->gsMarker());
                    }
                    std::unique_ptr<KalGeSegment2d> segment = std::move(joining);
                    static_cast<void>(outline->addSegment(segment, !atStart));
                }
            }
        }
    };
    const auto liesBeyondAJamb = [&](const KalGePolyline2d& polyline, const KalGePolyline2d& outline) {
        std::vector<ZyGePoint2d> points;
        for (int index = 0; index < outline.count(); ++index) {
            points.push_back(outline.segmentAt(index)->startPoint());
        }
        points.push_back(outline.endPoint());
        for (const Jamb& jamb : jambs) {
            ZyGePoint2dArray crossings;
            const ZyGeLineSeg2d& cut = &jamb == &jambs[0] ? startSegment : endSegment;
            if (!jamb.exists || (polyline.intersectWith(cut, crossings) && !crossings.isEmpty())) {
                continue;
            }
            if (std::all_of(points.begin(), points.end(), [&](const ZyGePoint2d& point) {
                    return sideOf(jamb.at, jamb.along, point) * jamb.inwards < -pointTolerance;
                })) {
                return true;
            }
        }
        return false;
    };
    for (std::size_t face = 0; face < polylines.size(); ++face) {
        const KalGePolyline2d* polyline = polylines[face].get();
        if (polyline == nullptr || polyline->isEmpty() || (!startCut && !endCut)) {
            section->setComponentPline(static_cast<int>(face), polyline != nullptr && !polyline->isEmpty()
                                                                   ? std::make_unique<KalGePolyline2d>(*polyline)
                                                                   : nullptr);
            continue;
        }
        const ZyGePoint2d atStartCut = startCut ? splitPoint(*polyline, startSegment, reference) : ZyGePoint2d();
        const ZyGePoint2d atEndCut = endCut ? splitPoint(*polyline, endSegment, reference) : ZyGePoint2d();
        std::unique_ptr<KalGeCompCurve2d> piece;
        if (!m_reversed) {
            piece = !startCut ? polyline->getBefore(atEndCut)
                              : (!endCut ? polyline->getAfter(atStartCut) : polyline->getBetween(atStartCut, atEndCut));
        } else {
            piece = !startCut
                        ? polyline->getAfter(atEndCut)
                        : (!endCut ? polyline->getBefore(atStartCut) : polyline->getBetween(atEndCut, atStartCut));
        }
        std::unique_ptr<KalGePolyline2d> outline;
        if (KalGePolyline2d::cast(piece.get()) != nullptr) {
            outline.reset(static_cast<KalGePolyline2d*>(piece.release()));
        }
        // A face that misses a jamb's cut is split where it comes closest to it; where what is left of it lies
        // wholly beyond the jamb, as a face cut back at the joint past the jamb, it has no part in the piece.
        if (outline != nullptr && !outline->isEmpty() && liesBeyondAJamb(*polyline, *outline)) {
            outline.reset();
        }
        keepClosingToJambs(outline, face);
        section->setComponentPline(static_cast<int>(face), std::move(outline));
    }
    for (const Jamb& jamb : jambs) {
        if (jamb.exists) {
            section->addCutLine(jamb.at, jamb.along, jamb.inwards);
        }
    }
    // A piece beside a jamb leaves its caps as much room as its shortest face, as a straight wall's piece does: where
    // a face is cut back at a joint short of the jamb, or misses the piece, a jamb's cap longer than that does not
    // fit, and the piece closes plainly there instead of laying the cap askew between the faces' ends, out into the
    // opening. A jamb's cap reaches square to the jamb's line, which runs square to the opening rather than through
    // the arc's centre, so a face has as much room as it reaches from that line into the piece, not its run along
    // the arc. The piece's length stays its run along the baseline.
    if (jambs[0].exists || jambs[1].exists) {
        const auto roomFrom = [&](const Jamb& jamb, const KalGePolyline2d& outline) {
            ZyGeVector2d normal(-jamb.along.y * jamb.inwards, jamb.along.x * jamb.inwards);
            normal.normalize();
            KalGePolyline2d squared(outline);
            squared.transformBy(
                ZyGeMatrix2d().setCoordSystem(jamb.at, normal, ZyGeVector2d(-normal.y, normal.x)).inverse());
            ZyGePoint2d lowest;
            ZyGePoint2d highest;
            squared.extent(lowest, highest);
            return highest.x;
        };
        std::optional<double> shortest;
        for (int face = 0; face < section->componentCount(); ++face) {
            const KalGePolyline2d* outline = section->componentPline(face);
            if (outline == nullptr || outline->isEmpty()) {
                continue;
            }
            const bool standsIn = (outline->flags() & KalGeCompCurve2d::kFlagCollapsed) != 0;
            for (const Jamb& jamb : jambs) {
                if (jamb.exists) {
                    const double room = standsIn ? 0.0 : roomFrom(jamb, *outline);
                    shortest = std::min(shortest.value_or(room), room);
                }
            }
        }
        if (shortest.has_value()) {
            section->setCapRoom(*shortest);
        }
    }
    section->evaluateEndcaps();
    sections.push_back(std::move(section));
}
