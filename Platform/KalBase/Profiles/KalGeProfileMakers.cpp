// The standard shapes, the profile made of loose curves, sizing, and the segment positions of a profile.
#include "Profiles/KalGeProfile.h"

#include "Profiles/KalGeCurveOps.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeLineSeg2d.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
// Under unequal factors each arc is cut until the arc refitted through the image of every piece stays within
// this share of the larger target size from the true image, so that the profile meets its box.
constexpr double kRefitShareOfSize = 1e-3;
// Halvings of a quarter at most: 2^20 pieces, far below any tolerance a caller can ask for.
constexpr int kMostRefitHalvings = 20;
// Where the refit of a piece is compared with the true image, as fractions of the piece.
constexpr double kRefitProbes[] = {0.125, 0.25, 0.375, 0.625, 0.75, 0.875};

// The makers pass this the same centre, radius and angles as arcSegment, so that the straight
// sides start and end where the arcs do.
ZyGePoint2d polar(const ZyGePoint2d& center, double radius, double angle)
{
    return center + ZyGeVector2d(std::cos(angle), std::sin(angle)) * radius;
}

std::unique_ptr<KalGeSegment2d> lineSegment(const ZyGePoint2d& start, const ZyGePoint2d& end)
{
    return std::make_unique<KalGeSegment2d>(start, end);
}

// The sign of the sweep picks the direction. A start angle of π with a sweep of -π gives the
// reference vector (-1, 0) and the interval 0 to π run clockwise, so the arc passes through the
// top of the circle and ends at angle 0. The interval handed to the arc ascends in both branches.
std::unique_ptr<KalGeSegment2d> arcSegment(const ZyGePoint2d& center, double radius, double startAngle, double sweep)
{
    if (sweep >= 0.0) {
        return std::make_unique<KalGeSegment2d>(
            std::make_unique<ZyGeCircArc2d>(center, radius, startAngle, startAngle + sweep));
    }
    // Clockwise: the reference vector points to the start and the parameter runs clockwise from it.
    const ZyGeVector2d reference(std::cos(startAngle), std::sin(startAngle));
    return std::make_unique<KalGeSegment2d>(
        std::make_unique<ZyGeCircArc2d>(center, radius, 0.0, -sweep, reference, true));
}

// Segments enter the ring in the order given, and nothing here checks that they join, so a caller
// must list them head to tail with the last ending at the start of the first. The result of
// addRing is dropped, so the shape makers report no failure.
void addChain(KalGeProfile& profile, std::vector<std::unique_ptr<KalGeSegment2d>> segments)
{
    auto ring = std::make_unique<KalGeRing>();
    for (auto& segment : segments) {
        ring->insertSegmentAt(ring->count(), std::move(segment));
    }
    static_cast<void>(profile.addRing(ring));
}

// How far the image under the factors of the arc's stretch [from, to] strays from the circle (or line) through
// the images of its start, middle and end.
double refitDeviation(const ZyGeCircArc2d& arc, double from, double to, double xFactor, double yFactor)
{
    const auto image = [&](double param) {
        const ZyGePoint2d point = arc.evalPoint(param);
        return ZyGePoint2d(point.x * xFactor, point.y * yFactor);
    };
    // Both factors are applied about the origin. The three images fix the fitted curve, and the
    // true image is then sampled between them.
    const ZyGePoint2d start = image(from);
    const ZyGePoint2d middle = image(0.5 * (from + to));
    const ZyGePoint2d end = image(to);
    // The centre of the circle through three points solves two equations of equal distance.
    const ZyGeVector2d first = middle - start;
    const ZyGeVector2d second = end - start;
    const double determinant = 2.0 * first.crossProduct(second);
    std::function<double(const ZyGePoint2d&)> distanceFromFit;
    // The determinant is twice the chord length times the distance of the middle image from the
    // chord. The test therefore picks the straight line when that distance is at most half the
    // point tolerance, which also keeps a determinant near zero out of the division below.
    if (std::abs(determinant) <= ZyGeContext::gTol.equalPoint() * second.length()) {
        const double chord = second.length();
        distanceFromFit = [&](const ZyGePoint2d& point) {
            return chord > 0.0 ? std::abs(second.crossProduct(point - start)) / chord : point.distanceTo(start);
        };
    } else {
        const double firstSquared = first.lengthSqrd();
        const double secondSquared = second.lengthSqrd();
        // For example, first = (1, 1) and second = (2, 0) give a determinant of -4 and an offset
        // of (1, 0) from the start, so the radius is 1.
        const ZyGePoint2d centre = start + ZyGeVector2d(second.y * firstSquared - first.y * secondSquared,
                                                        first.x * secondSquared - second.x * firstSquared) /
                                               determinant;
        const double radius = centre.distanceTo(start);
        distanceFromFit = [centre, radius](const ZyGePoint2d& point) {
            return std::abs(point.distanceTo(centre) - radius);
        };
    }
    double deviation = 0.0;
    // The fractions 0, 0.5 and 1 are not probed because the fit passes through those points by
    // construction and would show no deviation there.
    for (const double fraction : kRefitProbes) {
        deviation = std::max(deviation, distanceFromFit(image(from + (to - from) * fraction)));
    }
    return deviation;
}

// Halves the stretch until each piece refits within the tolerance, appending the ends of the pieces.
void appendRefitCuts(const ZyGeCircArc2d& arc, double from, double to, double xFactor, double yFactor, double tolerance,
                     int halvings, std::vector<double>& cuts)
{
    // Once the halvings are used up, the piece is accepted even if it still strays by more than
    // the tolerance, which bounds the recursion.
    if (halvings < kMostRefitHalvings && refitDeviation(arc, from, to, xFactor, yFactor) > tolerance) {
        const double middle = 0.5 * (from + to);
        // The first half is handled before the second, so the cuts are appended in ascending
        // order. The caller relies on this when it pairs each cut with the one before.
        appendRefitCuts(arc, from, middle, xFactor, yFactor, tolerance, halvings + 1, cuts);
        appendRefitCuts(arc, middle, to, xFactor, yFactor, tolerance, halvings + 1, cuts);
        return;
    }
    // Only the end of a piece is stored. Its start is the previous cut, or the start of the arc
    // for the first piece.
    cuts.push_back(to);
}

// Cuts every arc of the ring at the angles where it reaches furthest along x or y, then further until the arcs
// refitted through the images of the pieces under the factors lie within the tolerance of the true images.
void cutArcsForRefit(KalGeRing& ring, double xFactor, double yFactor, double tolerance)
{
    for (int index = 0; index < ring.count(); ++index) {
        if (ring.segmentAt(index) == nullptr) {
            continue;
        }
        KalGeSegment2d& segment = *ring.segmentAt(index);
        const ZyGeCircArc2d* arc = KalGeCurveOps::asArc(segment.curvePtr());
        if (arc == nullptr) {
            continue;
        }
        const double start = arc->startAng();
        const double end = arc->endAng();
        // Written as a negation so that an interval whose length is not a number is skipped along
        // with empty and reversed ones.
        if (!(end - start > 0.0)) {
            continue;
        }
        // Parameters at the quadrant points of the circle, by the absolute angle they reach.
        const double reference = std::atan2(arc->refVec().y, arc->refVec().x);
        const double sense = arc->isClockWise() ? -1.0 : 1.0;
        std::vector<double> cuts;
        // Cutting at the quadrant points makes the places where the arc reaches furthest along x
        // or y into ends of pieces. Scaling along the axes keeps them the furthest points, and a
        // refit through the ends passes through them, so the box of the profile holds.
        for (double param = start; param < end;) {
            const double absolute = reference + sense * param;
            // Adding or subtracting 1 before rounding moves on to the next quadrant even from
            // exactly on one. Counter-clockwise from absolute angle 0, floor(0 + 1) gives π/2.
            // Clockwise from 0, ceil(0 - 1) gives -π/2, which the sense turns back into the
            // parameter π/2.
            const double quadrant = sense > 0.0 ? std::floor(absolute / (kPi / 2.0) + 1.0) * (kPi / 2.0)
                                                : std::ceil(absolute / (kPi / 2.0) - 1.0) * (kPi / 2.0);
            const double pieceEnd = std::min((quadrant - reference) * sense, end);
            appendRefitCuts(*arc, param, pieceEnd, xFactor, yFactor, tolerance, 0, cuts);
            param = pieceEnd;
        }
        // The list holds the end of the arc as well as the inner cuts, so a single entry means one
        // piece equal to the whole arc and the segment can stay as it is.
        if (cuts.size() < 2) {
            continue;
        }
        std::vector<std::unique_ptr<KalGeSegment2d>> pieces;
        double from = start;
        for (double to : cuts) {
            std::unique_ptr<KalGeSegment2d> piece = segment.cloneSegment();
            piece->curvePtr()->setInterval(ZyGeInterval(from, to));
            pieces.push_back(std::move(piece));
            from = to;
        }
        // The clones must be complete by now, because segment and arc refer to the element being
        // removed and are not used after this line.
        ring.deleteSegmentAt(index);
        for (std::size_t at = 0; at < pieces.size(); ++at) {
            ring.insertSegmentAt(index + static_cast<int>(at), std::move(pieces[at]));
        }
        // Steps over the pieces just inserted so that they are not cut again. With four pieces at
        // 2 to 5, index becomes 5 and the loop goes on at 6.
        index += static_cast<int>(pieces.size()) - 1;
    }
}

} // namespace

// The angle turns side A away from the x axis, in radians. For sides 4 and 2 at angle 0 about the
// origin, the corners are (-2, -1), (2, -1), (2, 1) and (-2, 1), which is counter-clockwise. The
// modulo joins the last corner to the first.
void KalGeProfile::createRectangle(double sideA, double sideB, double angle, const ZyGePoint2d& center)
{
    const ZyGeVector2d alongA = ZyGeVector2d(std::cos(angle), std::sin(angle)) * (sideA / 2.0);
    const ZyGeVector2d alongB = ZyGeVector2d(-std::sin(angle), std::cos(angle)) * (sideB / 2.0);
    const ZyGePoint2d corners[] = {center - alongA - alongB, center + alongA - alongB, center + alongA + alongB,
                                   center - alongA + alongB};
    std::vector<std::unique_ptr<KalGeSegment2d>> sides;
    for (std::size_t index = 0; index < std::size(corners); ++index) {
        sides.push_back(lineSegment(corners[index], corners[(index + 1) % std::size(corners)]));
    }
    addChain(*this, std::move(sides));
}

// Two half arcs give the ring segments with distinct ends. Clockwise with radius 1 about the
// origin, the first half runs from (1, 0) through (0, -1) to (-1, 0), and the second returns
// through (0, 1).
void KalGeProfile::createCircle(double radius, const ZyGePoint2d& center, bool clockwise)
{
    const double sense = clockwise ? -1.0 : 1.0;
    std::vector<std::unique_ptr<KalGeSegment2d>> halves;
    halves.push_back(arcSegment(center, radius, 0.0, sense * kPi));
    halves.push_back(arcSegment(center, radius, sense * kPi, sense * kPi));
    addChain(*this, std::move(halves));
}

// The arc runs counter-clockwise over half a turn from the start angle, and the diameter leads
// back to its start.
void KalGeProfile::createSemiCircle(double radius, double startAngle, const ZyGePoint2d& center)
{
    std::vector<std::unique_ptr<KalGeSegment2d>> sides;
    sides.push_back(arcSegment(center, radius, startAngle, kPi));
    sides.push_back(lineSegment(polar(center, radius, startAngle + kPi), polar(center, radius, startAngle)));
    addChain(*this, std::move(sides));
}

// The arc is closed by two radii, in through the centre and out again, so the centre is a corner
// of the ring.
void KalGeProfile::createQuarterCircle(double radius, double startAngle, const ZyGePoint2d& center)
{
    std::vector<std::unique_ptr<KalGeSegment2d>> sides;
    sides.push_back(arcSegment(center, radius, startAngle, kPi / 2.0));
    sides.push_back(lineSegment(polar(center, radius, startAngle + kPi / 2.0), center));
    sides.push_back(lineSegment(center, polar(center, radius, startAngle)));
    addChain(*this, std::move(sides));
}

// The radius is that of the middle of the band: radius 10 and width 4 give arcs of 12 and 8. The
// inner radius is positive only while the width is below twice the radius.
void KalGeProfile::createSemiCircularRing(double radius, double width, double startAngle, const ZyGePoint2d& center)
{
    const double outer = radius + width / 2.0;
    const double inner = radius - width / 2.0;
    std::vector<std::unique_ptr<KalGeSegment2d>> sides;
    sides.push_back(arcSegment(center, outer, startAngle, kPi));
    sides.push_back(lineSegment(polar(center, outer, startAngle + kPi), polar(center, inner, startAngle + kPi)));
    // The inner arc is swept backwards so that it starts where the preceding line ended. With a
    // positive sweep it would cover the other half of the circle.
    sides.push_back(arcSegment(center, inner, startAngle + kPi, -kPi));
    sides.push_back(lineSegment(polar(center, inner, startAngle), polar(center, outer, startAngle)));
    addChain(*this, std::move(sides));
}

// Built like the half ring over a quarter turn. Radius 10, width 4 and start angle 0 about the
// origin give the corners (12, 0), (0, 12), (0, 8) and (8, 0).
void KalGeProfile::createQuarterCircularRing(double radius, double width, double startAngle, const ZyGePoint2d& center)
{
    const double outer = radius + width / 2.0;
    const double inner = radius - width / 2.0;
    const double endAngle = startAngle + kPi / 2.0;
    std::vector<std::unique_ptr<KalGeSegment2d>> sides;
    sides.push_back(arcSegment(center, outer, startAngle, kPi / 2.0));
    sides.push_back(lineSegment(polar(center, outer, endAngle), polar(center, inner, endAngle)));
    sides.push_back(arcSegment(center, inner, endAngle, -kPi / 2.0));
    sides.push_back(lineSegment(polar(center, inner, startAngle), polar(center, outer, startAngle)));
    addChain(*this, std::move(sides));
}

// On success the curves move into the profile and the caller's vector ends up empty. The result is
// null when the list is empty, when an entry is null or when a chain cannot be closed. The flag
// has no name and no effect.
std::unique_ptr<KalGeProfile> KalGeProfile::createFromCurves(std::vector<std::unique_ptr<ZyGeCurve2d>>& curves, bool)
{
    const double tolerance = std::max(ZyGeContext::gTol.equalPoint(), KalGeCompCurve2d::kConnectTolerance);
    const auto startOf = [](const ZyGeCurve2d& curve) { return curve.evalPoint(curve.interval().lowerBound()); };
    const auto endOf = [](const ZyGeCurve2d& curve) { return curve.evalPoint(curve.interval().upperBound()); };
    // Chain first by index, taking nothing, so that a failure leaves every curve with the caller. Reversals
    // are remembered and applied only on success.
    std::vector<bool> used(curves.size(), false);
    std::vector<bool> reversed(curves.size(), false);
    std::vector<std::vector<std::size_t>> chains;
    for (std::size_t first = 0; first < curves.size(); ++first) {
        if (used[first] || curves[first] == nullptr) {
            if (curves[first] == nullptr) {
                return nullptr;
            }
            continue;
        }
        used[first] = true;
        std::vector<std::size_t> chain{first};
        const ZyGePoint2d chainStart = startOf(*curves[first]);
        ZyGePoint2d chainEnd = endOf(*curves[first]);
        // A curve whose ends already meet forms a ring alone. Otherwise the chain grows until its
        // end comes back to its start.
        while (chainEnd.distanceTo(chainStart) > tolerance) {
            bool found = false;
            // The first unused curve that touches the end of the chain wins, not the nearest one,
            // and the choice is not revisited. Where more than two curves meet in a point, the
            // order of the list therefore decides the rings.
            for (std::size_t candidate = 0; candidate < curves.size() && !found; ++candidate) {
                if (used[candidate] || curves[candidate] == nullptr) {
                    continue;
                }
                if (startOf(*curves[candidate]).distanceTo(chainEnd) <= tolerance) {
                    chainEnd = endOf(*curves[candidate]);
                    found = true;
                } else if (endOf(*curves[candidate]).distanceTo(chainEnd) <= tolerance) {
                    // A curve touching with its end is walked backwards, so the chain goes on from
                    // its start. After (0, 0) to (1, 0), a curve from (0, 1) to (1, 0) is marked
                    // reversed and the chain end becomes (0, 1).
                    chainEnd = startOf(*curves[candidate]);
                    reversed[candidate] = true;
                    found = true;
                }
                if (found) {
                    used[candidate] = true;
                    chain.push_back(candidate);
                }
            }
            if (!found) {
                return nullptr;
            }
        }
        chains.push_back(std::move(chain));
    }
    if (chains.empty()) {
        return nullptr;
    }
    auto profile = std::make_unique<KalGeProfile>();
    for (const std::vector<std::size_t>& chain : chains) {
        auto ring = std::make_unique<KalGeRing>();
        for (std::size_t index : chain) {
            if (reversed[index]) {
                curves[index]->reverseParam();
            }
            ring->insertSegmentAt(ring->count(), std::make_unique<KalGeSegment2d>(std::move(curves[index])));
        }
        static_cast<void>(profile->addRing(ring));
    }
    std::erase_if(curves, [](const std::unique_ptr<ZyGeCurve2d>& curve) { return curve == nullptr; });
    // Each ring so far runs the way its first curve did, which depends on the caller's input, so
    // the directions are settled once all the rings are present.
    profile->consistentlyOrientRings();
    return profile;
}

// Refused sizes return before anything is moved or cut. On success the lower left corner of the
// box is first brought to the origin, and the profile is not moved back afterwards.
Hosk::ErrorStatus KalGeProfile::setExtent(double width, double height)
{
    ZyGePoint2d upperLeft;
    ZyGePoint2d lowerRight;
    extent(upperLeft, lowerRight);
    const double currentWidth = lowerRight.x - upperLeft.x;
    const double currentHeight = upperLeft.y - lowerRight.y;
    // A size that is not positive would mirror or flatten the profile away from its box.
    if (isEmpty() || !(currentWidth > 0.0) || !(currentHeight > 0.0) || !(width > 0.0) || !(height > 0.0) ||
        !std::isfinite(width) || !std::isfinite(height)) {
        return Hosk::eInvalidInput;
    }
    translateBy(ZyGePoint2d::kOrigin - ZyGePoint2d(upperLeft.x, lowerRight.y));
    const double xFactor = width / currentWidth;
    const double yFactor = height / currentHeight;
    // Equal factors keep circles circular, so no arc needs cutting. Going from 4 by 2 to 8 by 2
    // gives the factors 2 and 1 and a tolerance of 0.008. The cuts must come before scale, since
    // they are worked out from the unscaled arcs.
    if (xFactor != yFactor) {
        const double tolerance = kRefitShareOfSize * std::max(width, height);
        for (KalGeRing* ring : rings()) {
            if (ring == nullptr) {
                continue;
            }
            cutArcsForRefit(*ring, xFactor, yFactor, tolerance);
        }
    }
    scale(xFactor, yFactor);
    return Hosk::eOk;
}

// Rewrites one code in a single pass. Two calls in a row cannot swap two codes, because after the
// first call both groups carry the same one.
void KalGeProfile::modifySegmentPositions(std::int32_t oldPosition, std::int32_t newPosition)
{
    for (KalGeRing* ring : rings()) {
        if (ring == nullptr) {
            continue;
        }
        for (KalGeSegmentIterator iterator(*ring); !iterator.done(); iterator.next()) {
            if (iterator.item()->position() == oldPosition) {
                iterator.item()->setPosition(newPosition);
            }
        }
    }
}

void KalGeProfile::modifySegmentPositions(KalGeProfileEnum::ExtrusionDir from, KalGeProfileEnum::ExtrusionDir to)
{
    const KalGeProfileEnum::EdgePositions before = KalGeProfileEnum::edgePositions(from);
    const KalGeProfileEnum::EdgePositions after = KalGeProfileEnum::edgePositions(to);
    const std::pair<std::int32_t, std::int32_t> mapping[] = {
        {before.left, after.left}, {before.right, after.right}, {before.top, after.top}, {before.bottom, after.bottom}};
    for (KalGeRing* ring : rings()) {
        if (ring == nullptr) {
            continue;
        }
        for (KalGeSegmentIterator iterator(*ring); !iterator.done(); iterator.next()) {
            KalGeSegment2d& segment = *iterator.item();
            for (const auto& [oldPosition, newPosition] : mapping) {
                if (segment.position() == oldPosition) {
                    segment.setPosition(newPosition);
                    // Stops at the first match so that a new code is not mapped again. From
                    // kExtrudeZ to kExtrudeX, kPositionMinusX becomes kPositionMinusY, which the
                    // bottom entry would otherwise turn into kPositionBottom.
                    break;
                }
            }
        }
    }
}

// Only the stored codes change, not the geometry. Calling it twice restores them.
void KalGeProfile::mirrorSegmentPositions()
{
    for (KalGeRing* ring : rings()) {
        if (ring == nullptr) {
            continue;
        }
        for (KalGeSegmentIterator iterator(*ring); !iterator.done(); iterator.next()) {
            KalGeSegment2d& segment = *iterator.item();
            const std::int32_t position = segment.position();
            // Pairs (2, 3), (4, 5), (6, 7) swap; 0 and 1 have no opposite.
            if (position >= KalGeSegment2d::kPositionMinusY && position <= KalGeSegment2d::kPositionBottom) {
                // The arithmetic relies on opposite positions being neighbouring numbers with the
                // even one first, so the constants cannot be renumbered freely.
                const bool isFirstOfPair = position % 2 == 0;
                segment.setPosition(isFirstOfPair ? position + 1 : position - 1);
            }
        }
    }
}
