// The standard shapes, the profile made of loose curves, sizing, and the segment positions of a profile.
#include "Profiles/KalGeProfile.h"

#include "Profiles/KalGeCurveOps.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeLineSeg2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kPi = std::numbers::pi;
// Under unequal factors arcs are cut into pieces of at most this sweep, so that the refitted arcs keep the
// box of the profile within a thousandth of its size.
constexpr double kLargestRefittedSweep = kPi / 16.0;

ZyGePoint2d polar(const ZyGePoint2d& center, double radius, double angle)
{
    return center + ZyGeVector2d(std::cos(angle), std::sin(angle)) * radius;
}

std::unique_ptr<KalGeSegment2d> lineSegment(const ZyGePoint2d& start, const ZyGePoint2d& end)
{
    return std::make_unique<KalGeSegment2d>(start, end);
}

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

void addChain(KalGeProfile& profile, std::vector<std::unique_ptr<KalGeSegment2d>> segments)
{
    auto ring = std::make_unique<KalGeRing>();
    for (auto& segment : segments) {
        ring->insertSegmentAt(ring->count(), std::move(segment));
    }
    static_cast<void>(profile.addRing(ring));
}

// Cuts every arc of the ring at the angles where it reaches furthest along x or y, then into pieces no larger
// than the largest refitted sweep.
void cutArcsForRefit(KalGeRing& ring)
{
    for (int index = 0; index < ring.count(); ++index) {
        KalGeSegment2d& segment = *ring.segmentAt(index);
        const ZyGeCircArc2d* arc = KalGeCurveOps::asArc(segment.curvePtr());
        if (arc == nullptr) {
            continue;
        }
        const double start = arc->startAng();
        const double end = arc->endAng();
        const double sweep = end - start;
        // Parameters at the quadrant points of the circle, by the absolute angle they reach.
        const double reference = std::atan2(arc->refVec().y, arc->refVec().x);
        const double sense = arc->isClockWise() ? -1.0 : 1.0;
        std::vector<double> cuts;
        for (double param = start; param < end;) {
            const double absolute = reference + sense * param;
            const double quadrant = sense > 0.0 ? std::floor(absolute / (kPi / 2.0) + 1.0) * (kPi / 2.0)
                                                : std::ceil(absolute / (kPi / 2.0) - 1.0) * (kPi / 2.0);
            const double nextParam = (quadrant - reference) * sense;
            const double pieceEnd = std::min(nextParam, end);
            const int parts = std::max(1, static_cast<int>(std::ceil((pieceEnd - param) / kLargestRefittedSweep)));
            for (int part = 1; part <= parts; ++part) {
                cuts.push_back(param + (pieceEnd - param) * part / parts);
            }
            param = pieceEnd;
        }
        cuts.pop_back();
        if (cuts.empty() || sweep <= 0.0) {
            continue;
        }
        std::vector<std::unique_ptr<KalGeSegment2d>> pieces;
        double from = start;
        cuts.push_back(end);
        for (double to : cuts) {
            std::unique_ptr<KalGeSegment2d> piece = segment.cloneSegment();
            piece->curvePtr()->setInterval(ZyGeInterval(from, to));
            pieces.push_back(std::move(piece));
            from = to;
        }
        ring.deleteSegmentAt(index);
        for (std::size_t at = 0; at < pieces.size(); ++at) {
            ring.insertSegmentAt(index + static_cast<int>(at), std::move(pieces[at]));
        }
        index += static_cast<int>(pieces.size()) - 1;
    }
}

} // namespace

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

void KalGeProfile::createCircle(double radius, const ZyGePoint2d& center, bool clockwise)
{
    const double sense = clockwise ? -1.0 : 1.0;
    std::vector<std::unique_ptr<KalGeSegment2d>> halves;
    halves.push_back(arcSegment(center, radius, 0.0, sense * kPi));
    halves.push_back(arcSegment(center, radius, sense * kPi, sense * kPi));
    addChain(*this, std::move(halves));
}

void KalGeProfile::createSemiCircle(double radius, double startAngle, const ZyGePoint2d& center)
{
    std::vector<std::unique_ptr<KalGeSegment2d>> sides;
    sides.push_back(arcSegment(center, radius, startAngle, kPi));
    sides.push_back(lineSegment(polar(center, radius, startAngle + kPi), polar(center, radius, startAngle)));
    addChain(*this, std::move(sides));
}

void KalGeProfile::createQuarterCircle(double radius, double startAngle, const ZyGePoint2d& center)
{
    std::vector<std::unique_ptr<KalGeSegment2d>> sides;
    sides.push_back(arcSegment(center, radius, startAngle, kPi / 2.0));
    sides.push_back(lineSegment(polar(center, radius, startAngle + kPi / 2.0), center));
    sides.push_back(lineSegment(center, polar(center, radius, startAngle)));
    addChain(*this, std::move(sides));
}

void KalGeProfile::createSemiCircularRing(double radius, double width, double startAngle, const ZyGePoint2d& center)
{
    const double outer = radius + width / 2.0;
    const double inner = radius - width / 2.0;
    std::vector<std::unique_ptr<KalGeSegment2d>> sides;
    sides.push_back(arcSegment(center, outer, startAngle, kPi));
    sides.push_back(lineSegment(polar(center, outer, startAngle + kPi), polar(center, inner, startAngle + kPi)));
    sides.push_back(arcSegment(center, inner, startAngle + kPi, -kPi));
    sides.push_back(lineSegment(polar(center, inner, startAngle), polar(center, outer, startAngle)));
    addChain(*this, std::move(sides));
}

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
        while (chainEnd.distanceTo(chainStart) > tolerance) {
            bool found = false;
            for (std::size_t candidate = 0; candidate < curves.size() && !found; ++candidate) {
                if (used[candidate] || curves[candidate] == nullptr) {
                    continue;
                }
                if (startOf(*curves[candidate]).distanceTo(chainEnd) <= tolerance) {
                    chainEnd = endOf(*curves[candidate]);
                    found = true;
                } else if (endOf(*curves[candidate]).distanceTo(chainEnd) <= tolerance) {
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
    profile->consistentlyOrientRings();
    return profile;
}

Hosk::ErrorStatus KalGeProfile::setExtent(double width, double height)
{
    ZyGePoint2d upperLeft;
    ZyGePoint2d lowerRight;
    extent(upperLeft, lowerRight);
    const double currentWidth = lowerRight.x - upperLeft.x;
    const double currentHeight = upperLeft.y - lowerRight.y;
    if (isEmpty() || !(currentWidth > 0.0) || !(currentHeight > 0.0)) {
        return Hosk::eInvalidInput;
    }
    translateBy(ZyGePoint2d::kOrigin - ZyGePoint2d(upperLeft.x, lowerRight.y));
    const double xFactor = width / currentWidth;
    const double yFactor = height / currentHeight;
    if (xFactor != yFactor) {
        for (auto& ring : m_rings) {
            cutArcsForRefit(*ring);
        }
    }
    scale(xFactor, yFactor);
    return Hosk::eOk;
}

void KalGeProfile::modifySegmentPositions(std::int32_t oldPosition, std::int32_t newPosition)
{
    for (auto& ring : m_rings) {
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
    for (auto& ring : m_rings) {
        for (KalGeSegmentIterator iterator(*ring); !iterator.done(); iterator.next()) {
            KalGeSegment2d& segment = *iterator.item();
            for (const auto& [oldPosition, newPosition] : mapping) {
                if (segment.position() == oldPosition) {
                    segment.setPosition(newPosition);
                    break;
                }
            }
        }
    }
}

void KalGeProfile::mirrorSegmentPositions()
{
    for (auto& ring : m_rings) {
        for (KalGeSegmentIterator iterator(*ring); !iterator.done(); iterator.next()) {
            KalGeSegment2d& segment = *iterator.item();
            const std::int32_t position = segment.position();
            // Pairs (2, 3), (4, 5), (6, 7) swap; 0 and 1 have no opposite.
            if (position >= KalGeSegment2d::kPositionMinusY && position <= KalGeSegment2d::kPositionBottom) {
                const bool isFirstOfPair = position % 2 == 0;
                segment.setPosition(isFirstOfPair ? position + 1 : position - 1);
            }
        }
    }
}
