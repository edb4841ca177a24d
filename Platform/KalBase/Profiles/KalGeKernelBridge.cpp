#include "Profiles/KalGeKernelBridge.h"

#include "Objects/KalObjectFiling.h"
#include "Profiles/KalGeCurveOps.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"

#include "KalGeCurveMath.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeLineSeg2d.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <map>
#include <numbers>

namespace KalGeKernelBridge {

namespace {

constexpr double kTwoPi = 2.0 * std::numbers::pi;

KalGeKernel::Vec2 toVec(const ZyGePoint2d& point)
{
    return {point.x, point.y};
}

ZyGePoint2d toPoint(KalGeKernel::Vec2 point)
{
    return {point.x, point.y};
}

template <class T>
std::unique_ptr<T> newOfClass(const T* prototype)
{
    // The library's own class is made directly: a result ring or segment is made for every piece and ring
    // of every Boolean, and the registry's look-up would cost more than the object.
    if (prototype != nullptr && prototype->isA() != T::desc()) {
        std::unique_ptr<KalImpObj> object = Kal::createObject(prototype->isA());
        if (T* typed = T::cast(object.get())) {
            static_cast<void>(object.release());
            return std::unique_ptr<T>(typed);
        }
    }
    return std::make_unique<T>();
}

// Cuts the clone's own arc to the piece's stretch and runs it the piece's way, keeping the exact circle.
void cutArcToPiece(ZyGeCircArc2d& arc, const KalGeKernel::Piece& piece)
{
    const double lower = arc.startAng();
    const double from = std::min(piece.sourceStart, piece.sourceEnd);
    const double to = std::max(piece.sourceStart, piece.sourceEnd);
    arc.setInterval(ZyGeInterval(lower + from, lower + to));
    if (piece.isReversed()) {
        arc.reverseParam();
    }
}

// The host parameter of a kernel angle on an arc: the angle from its reference vector in its own sense.
double hostParamOf(const ZyGeCircArc2d& arc, double kernelAngle)
{
    const double referenceAngle = std::atan2(arc.refVec().y, arc.refVec().x);
    return arc.isClockWise() ? referenceAngle - kernelAngle : kernelAngle - referenceAngle;
}

// Puts the clone's own arc on the piece's circle and stretch, keeping the arc's centre, reference vector and
// sense, so that its parameters stay those of the source. False when the piece lies on another centre.
bool placeArcOnSourceCircle(ZyGeCircArc2d& arc, const KalGeKernel::Curve& piece, double tolerance)
{
    if (toPoint(piece.centre).distanceTo(arc.center()) > tolerance) {
        return false;
    }
    const bool sameSense = (piece.sweep < 0.0) == arc.isClockWise();
    const double sweep = std::abs(piece.sweep);
    double from = hostParamOf(arc, sameSense ? piece.startAngle : piece.startAngle + piece.sweep);
    // The turn that lies nearest the source's own stretch.
    const double sourceMiddle = 0.5 * (arc.startAng() + arc.endAng());
    from += kTwoPi * std::round((sourceMiddle - (from + 0.5 * sweep)) / kTwoPi);
    arc.setRadius(piece.radius);
    arc.setInterval(ZyGeInterval(from, from + sweep));
    if (!sameSense) {
        arc.reverseParam();
    }
    return true;
}

} // namespace

bool toKernelCurve(const ZyGeCurve2d* curve, KalGeKernel::Curve& kernelCurve)
{
    if (KalGeCurveOps::isLine(curve)) {
        const auto& line = static_cast<const ZyGeLineSeg2d&>(*curve);
        kernelCurve = KalGeKernel::Curve::line(toVec(line.startPoint()), toVec(line.endPoint()));
        return true;
    }
    const ZyGeCircArc2d* arc = KalGeCurveOps::asArc(curve);
    if (arc == nullptr) {
        return false;
    }
    const double referenceAngle = std::atan2(arc->refVec().y, arc->refVec().x);
    const double sweep = arc->endAng() - arc->startAng();
    const bool clockwise = arc->isClockWise();
    kernelCurve.kind = KalGeKernel::CurveKind::arc;
    kernelCurve.centre = toVec(arc->center());
    kernelCurve.radius = arc->radius();
    kernelCurve.startAngle = clockwise ? referenceAngle - arc->startAng() : referenceAngle + arc->startAng();
    kernelCurve.sweep = clockwise ? -sweep : sweep;
    // The exact ends of the host curve, so that rings close as they do on the host.
    kernelCurve.start = toVec(arc->startPoint());
    kernelCurve.end = toVec(arc->endPoint());
    return true;
}

std::unique_ptr<ZyGeCurve2d> toHostCurve(const KalGeKernel::Curve& kernelCurve)
{
    if (!kernelCurve.isArc()) {
        return std::make_unique<ZyGeLineSeg2d>(toPoint(kernelCurve.start), toPoint(kernelCurve.end));
    }
    const ZyGeVector2d reference(std::cos(kernelCurve.startAngle), std::sin(kernelCurve.startAngle));
    return std::make_unique<ZyGeCircArc2d>(toPoint(kernelCurve.centre), kernelCurve.radius, 0.0,
                                           std::abs(kernelCurve.sweep), reference, kernelCurve.sweep < 0.0);
}

namespace {

// Neighbouring curves whose meeting points differ by rounding only (two arcs of one circle, each end computed
// from its own angle) are given the same point, as the kernel's ray tests need: a ray through a seam that is
// not shared exactly counts one crossing, not two or none.
void shareRoundedEnds(KalGeKernel::Ring& ring)
{
    constexpr double kRounding = 1e-12;
    for (std::size_t index = 0; index < ring.size(); ++index) {
        const KalGeKernel::Curve& previous = ring[index == 0 ? ring.size() - 1 : index - 1];
        KalGeKernel::Curve& curve = ring[index];
        const double magnitude = std::max({1.0, std::abs(previous.end.x), std::abs(previous.end.y)});
        if (std::abs(curve.start.x - previous.end.x) <= kRounding * magnitude &&
            std::abs(curve.start.y - previous.end.y) <= kRounding * magnitude) {
            curve.start = previous.end;
        }
    }
}

} // namespace

Hosk::ErrorStatus toKernelRing(const KalGeCompCurve2d& ring, KalGeKernel::Ring& kernelRing, EmptySlots emptySlots)
{
    kernelRing.clear();
    kernelRing.reserve(static_cast<std::size_t>(ring.count()));
    for (const KalGeSegment2d* segment : ring.segments()) {
        if (segment == nullptr) {
            if (emptySlots == EmptySlots::skip) {
                continue;
            }
            return Hosk::eInvalidInput;
        }
        KalGeKernel::Curve curve;
        if (!toKernelCurve(segment->curvePtr(), curve)) {
            return Hosk::eNotImplemented;
        }
        kernelRing.push_back(curve);
    }
    shareRoundedEnds(kernelRing);
    return Hosk::eOk;
}

Hosk::ErrorStatus toKernelRings(const KalGeProfile& profile, KalGeKernel::Profile& rings)
{
    rings.clear();
    rings.resize(static_cast<std::size_t>(profile.count()));
    for (int index = 0; index < profile.count(); ++index) {
        const KalGeRing* ring = profile.ringAt(index);
        if (ring == nullptr) {
            continue;
        }
        const Hosk::ErrorStatus status = toKernelRing(*ring, rings[static_cast<std::size_t>(index)]);
        if (status != Hosk::eOk) {
            return status;
        }
    }
    return Hosk::eOk;
}

namespace {

bool sameBits(double first, double second)
{
    return std::bit_cast<std::uint64_t>(first) == std::bit_cast<std::uint64_t>(second);
}

// Whether setting the line from the kernel curve's ends, as segmentOfPiece does, would leave it as it is.
bool lineIsAsRebuilt(const ZyGeCurve2d* curve, const KalGeKernel::Curve& kernelCurve)
{
    if (!KalGeCurveOps::isLine(curve) || kernelCurve.isArc()) {
        return false;
    }
    const auto& line = static_cast<const ZyGeLineSeg2d&>(*curve);
    const ZyGePoint2d start = toPoint(kernelCurve.start);
    const ZyGeVector2d vector = toPoint(kernelCurve.end) - start;
    ZyGeInterval interval;
    line.getInterval(interval);
    return sameBits(line.pointOnLine().x, start.x) && sameBits(line.pointOnLine().y, start.y) &&
           sameBits(line.vector().x, vector.x) && sameBits(line.vector().y, vector.y) &&
           sameBits(interval.lowerBound(), 0.0) && sameBits(interval.upperBound(), 1.0) &&
           sameBits(interval.tolerance(), ZyGeInterval::kDefaultTolerance) && interval.isBoundedBelow() &&
           interval.isBoundedAbove();
}

} // namespace

bool isAsRebuilt(const KalGeProfile& profile, const KalGeKernel::Profile& rings, const IsLikeNewRing& isLikeNewRing)
{
    if (profile.isA() != KalGeProfile::desc() || profile.readVersion() != KalVersion::kCurrent ||
        rings.size() != static_cast<std::size_t>(profile.count())) {
        return false;
    }
    for (int r = 0; r < profile.count(); ++r) {
        const KalGeRing* ring = profile.ringAt(r);
        const KalGeKernel::Ring& kernelRing = rings[static_cast<std::size_t>(r)];
        if (ring == nullptr || ring->flags() != 0 || ring->readVersion() != KalVersion::kCurrent ||
            !(isLikeNewRing ? isLikeNewRing(*ring) : ring->isA() == KalGeRing::desc()) ||
            kernelRing.size() != static_cast<std::size_t>(ring->count())) {
            return false;
        }
        for (int s = 0; s < ring->count(); ++s) {
            const KalGeSegment2d* segment = ring->segmentAt(s);
            if (segment == nullptr || !lineIsAsRebuilt(segment->curvePtr(), kernelRing[static_cast<std::size_t>(s)])) {
                return false;
            }
        }
    }
    return true;
}

std::unique_ptr<KalGeSegment2d> segmentOfPiece(const KalGeKernel::Piece& piece, const PieceRules& rules)
{
    const KalGeSegment2d* source = piece.source.isValid() && rules.source ? rules.source(piece.source) : nullptr;
    std::unique_ptr<KalGeSegment2d> segment =
        source != nullptr ? source->cloneSegment() : newOfClass<KalGeSegment2d>(rules.classOfNewSegments);
    if (segment == nullptr) {
        return nullptr;
    }
    // A clone's curve is edited in place, which spares a new curve per piece.
    ZyGeCurve2d* curve = segment->curvePtr();
    if (source != nullptr && !piece.curve.isArc() && KalGeCurveOps::isLine(curve)) {
        static_cast<ZyGeLineSeg2d*>(curve)->set(toPoint(piece.curve.start), toPoint(piece.curve.end));
    } else if (ZyGeCircArc2d* arc = KalGeCurveOps::asArc(curve);
               source != nullptr && arc != nullptr && piece.curve.isArc() && rules.useSourceCarrier) {
        cutArcToPiece(*arc, piece);
    } else if (source == nullptr || arc == nullptr || !piece.curve.isArc() ||
               !placeArcOnSourceCircle(*arc, piece.curve, ZyGeContext::gTol.equalPoint())) {
        segment->setCurve(toHostCurve(piece.curve));
    }
    return segment;
}

namespace {

// Two arcs, each made on its own exact circle, end where their angles put them; where the circles cross at a
// shallow angle those ends can lie apart by up to the reach of a vertex off its curve. Both are moved to the point
// halfway between them, each keeping its bulge, so that they meet exactly. Ends farther apart are left as they are.
void meetEachOther(ZyGeCircArc2d& arc, ZyGeCircArc2d& next, double reach)
{
    const ZyGePoint2d end = arc.endPoint();
    const ZyGePoint2d start = next.startPoint();
    const double apart = end.distanceTo(start);
    if (!(apart > ZyGeContext::gTol.equalPoint() && apart <= reach)) {
        return;
    }
    const ZyGePoint2d halfway = end + (start - end) / 2.0;
    arc.set(arc.startPoint(), halfway, arc.bulge(), false);
    next.set(halfway, next.endPoint(), next.bulge(), false);
}

// An arc made on its exact circle ends where its angle puts it, which lies up to the reach of a vertex off its
// curve from the vertex that the arrangement gave the piece when that vertex joined points off the circle. A line
// beside it is moved to the arc's end, so that the two meet exactly and the ring closes; a line can take any end.
// False where a line ends farther from the arc than that: the pieces do not meet there. Two arcs meet halfway.
// The ring holds a segment for each piece, in order.
bool meetArcEnds(KalGeRing& ring, const KalGeKernel::PieceRing& pieces, const PieceRules& rules)
{
    const std::size_t count = pieces.size();
    for (std::size_t index = 0; index < count; ++index) {
        const std::size_t following = (index + 1) % count;
        KalGeSegment2d* segment = ring.segmentAt(static_cast<int>(index));
        KalGeSegment2d* next = ring.segmentAt(static_cast<int>(following));
        if (pieces[index].curve.isArc() && pieces[following].curve.isArc()) {
            ZyGeCircArc2d* arc = KalGeCurveOps::asArc(segment->curvePtr());
            ZyGeCircArc2d* nextArc = KalGeCurveOps::asArc(next->curvePtr());
            if (arc != nullptr && nextArc != nullptr && count > 1) {
                meetEachOther(*arc, *nextArc, arcEndReach(rules, arc->endPoint()));
            }
            continue;
        }
        // Two lines share their vertex exactly.
        if (!pieces[index].curve.isArc() && !pieces[following].curve.isArc()) {
            continue;
        }
        KalGeSegment2d* line = segment->isArc() ? next : segment;
        if (segment->isArc() == next->isArc() || !KalGeCurveOps::isLine(line->curvePtr())) {
            continue;
        }
        const ZyGePoint2d arcEnd = line == next ? segment->endPoint() : next->startPoint();
        if (!moveLineEndTo(*static_cast<ZyGeLineSeg2d*>(line->curvePtr()), line == next, arcEnd,
                           arcEndReach(rules, arcEnd))) {
            return false;
        }
    }
    return true;
}

} // namespace

double arcEndReach(const PieceRules& rules, const ZyGePoint2d& at)
{
    const double tolerance = rules.tolerance > 0.0 ? rules.tolerance : ZyGeContext::gTol.equalPoint();
    return KalGeKernel::kVertexOffItsCurveInTolerances *
           KalGeKernel::floorTolerance(tolerance, std::max(std::abs(at.x), std::abs(at.y)));
}

bool meetArcEndsOfPieces(const KalGeKernel::Vector<KalGeKernel::Piece>& pieces,
                         const std::vector<KalGeSegment2d*>& segments, const PieceRules& rules)
{
    // The pieces' vertices are shared exactly, so an arc's end is found by the bits of its vertex.
    auto keyOf = [](const KalGeKernel::Vec2& point) {
        return std::pair{std::bit_cast<std::uint64_t>(point.x), std::bit_cast<std::uint64_t>(point.y)};
    };
    std::map<std::pair<std::uint64_t, std::uint64_t>, ZyGePoint2d> arcEnds;
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        const KalGeSegment2d* segment = segments[index];
        if (pieces[index].curve.isArc() && segment != nullptr && segment->isArc()) {
            arcEnds.emplace(keyOf(pieces[index].curve.start), segment->startPoint());
            arcEnds.emplace(keyOf(pieces[index].curve.end), segment->endPoint());
        }
    }
    if (arcEnds.empty()) {
        return true;
    }
    for (std::size_t index = 0; index < pieces.size(); ++index) {
        KalGeSegment2d* segment = segments[index];
        if (pieces[index].curve.isArc() || segment == nullptr || !KalGeCurveOps::isLine(segment->curvePtr())) {
            continue;
        }
        auto& line = *static_cast<ZyGeLineSeg2d*>(segment->curvePtr());
        for (const bool start : {true, false}) {
            const auto found = arcEnds.find(keyOf(start ? pieces[index].curve.start : pieces[index].curve.end));
            if (found != arcEnds.end() &&
                !moveLineEndTo(line, start, found->second, arcEndReach(rules, found->second))) {
                return false;
            }
        }
    }
    return true;
}

bool moveLineEndTo(ZyGeLineSeg2d& line, bool start, const ZyGePoint2d& point, double reach)
{
    const ZyGePoint2d end = start ? line.startPoint() : line.endPoint();
    if (!(end.distanceTo(point) <= reach)) {
        return false;
    }
    if (start) {
        line.set(point, line.endPoint());
    } else {
        line.set(line.startPoint(), point);
    }
    return true;
}

std::unique_ptr<KalGeRing> ringOfPieces(const KalGeKernel::PieceRing& pieces, const PieceRules& rules)
{
    std::unique_ptr<KalGeRing> ring = newOfClass<KalGeRing>(rules.classOfRings);
    ring->reserveSegments(static_cast<int>(pieces.size()));
    for (const KalGeKernel::Piece& piece : pieces) {
        if (std::unique_ptr<KalGeSegment2d> segment = segmentOfPiece(piece, rules)) {
            ring->insertSegmentAt(ring->count(), std::move(segment));
        }
    }
    if (ring->count() == static_cast<int>(pieces.size()) && !meetArcEnds(*ring, pieces, rules)) {
        return nullptr;
    }
    return ring;
}

} // namespace KalGeKernelBridge
