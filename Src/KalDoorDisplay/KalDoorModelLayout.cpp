#include "KalDoorDisplay/KalDoorModelLayout.h"

#include "ZyGePlane.h"
#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace KalDoorModelLayout {

namespace {

constexpr double kFullPercent = 100.0;
constexpr double kHalf = 0.5;
constexpr double kQuarter = 0.25;
constexpr double kThreeQuarters = 0.75;
constexpr double kThird = 1.0 / 3.0;
constexpr double kTwoThirds = 2.0 / 3.0;
constexpr double kSixth = 1.0 / 6.0;
constexpr double kFiveSixths = 5.0 / 6.0;
constexpr double kQuarterTurn = std::numbers::pi / 2.0;
// An overhead door is drawn in this many sections up to its head.
constexpr int kOverheadSections = 5;
// How far the arrows of sliding and folding leaves reach across their outline.
constexpr double kHalfArrow = 0.5;
constexpr double kShortArrow = 0.25;
constexpr double kLongArrow = 0.75;

ZyGeMatrix3d translation(double x, double y, double z)
{
    return ZyGeMatrix3d::translation(ZyGeVector3d(x, y, z));
}

// A turn by the angle about the vertical axis through the point.
ZyGeMatrix3d turn(double angle, double x, double y)
{
    return ZyGeMatrix3d::rotation(angle, ZyGeVector3d::kZAxis, ZyGePoint3d(x, y, 0.0));
}

ZyGeMatrix3d mirrorAcrossX(double x)
{
    return ZyGeMatrix3d::mirroring(ZyGePlane(ZyGePoint3d(x, 0.0, 0.0), ZyGeVector3d::kXAxis));
}

ZyGeMatrix3d mirrorAcrossY(double y)
{
    return ZyGeMatrix3d::mirroring(ZyGePlane(ZyGePoint3d(0.0, y, 0.0), ZyGeVector3d::kYAxis));
}

// A shift across the wall, or none when it is within the tolerance.
ZyGeMatrix3d shiftAcross(double y, double tolerance)
{
    return std::fabs(y) > tolerance ? translation(0.0, y, 0.0) : ZyGeMatrix3d::kIdentity;
}

// A panel hinged to the one whose transform is given, at the closed leaf's hinge point: the hinge keeps its
// place on the neighbour and the panel turns by the angle about it.
ZyGeMatrix3d fold(const ZyGeMatrix3d& neighbour, const ZyGePoint3d& closedHinge, double angle)
{
    ZyGePoint3d hinge = closedHinge;
    hinge.transformBy(neighbour);
    return turn(angle, hinge.x, hinge.y) * ZyGeMatrix3d::translation(hinge - closedHinge);
}

// The values in which the types differ, named as the door's sizes.
struct Draw {
    explicit Draw(const Quantities& given)
        : q(given), w(given.width), h(given.height), t(given.thickness), fd(given.frameDepth),
          f(std::max(0.0, given.frameWidth)), p(given.openPercent / kFullPercent), theta(p * std::numbers::pi)
    {
    }

    // The leaf's front face flush with the frame's front face.
    ZyGeMatrix3d flushFront() const { return shiftAcross(fd, q.tolerance); }
    // The leaf centred in the frame's depth.
    ZyGeMatrix3d centred() const { return shiftAcross((t + fd) * kHalf, q.tolerance); }
    // Double-acting leaves: one thickness in front of the middle, swinging both ways.
    ZyGeMatrix3d doubleActing() const { return shiftAcross(fd * kHalf + t, q.tolerance); }
    ZyGeMatrix3d doubleActingMirror() const { return mirrorAcrossY(fd * kHalf + t); }
    // The mirror about the door's centre line and about the frame's middle depth.
    ZyGeMatrix3d centreMirror() const { return mirrorAcrossX(f + w * kHalf); }
    ZyGeMatrix3d depthMirror() const { return mirrorAcrossY(fd * kHalf); }

    // A slice of the width, from the fraction to the fraction.
    Leaf slice(int index, double start, double end, const ZyGeMatrix3d& transform) const
    {
        Leaf leaf;
        leaf.index = index;
        leaf.startFraction = start;
        leaf.endFraction = end;
        leaf.leafX = f + start * w;
        leaf.leafWidth = (end - start) * w;
        leaf.transform = transform;
        return leaf;
    }
    Leaf whole(int index, const ZyGeMatrix3d& transform) const
    {
        Leaf leaf = slice(index, 0.0, 1.0, transform);
        leaf.wholeShape = true;
        return leaf;
    }

    const Quantities& q;
    double w;
    double h;
    double t;
    double fd;
    double f;
    double p;
    double theta;
};

Leaf chevron(Leaf leaf, HingeLoc hinge)
{
    leaf.symbol = Symbol::kChevron;
    leaf.hinge = hinge;
    return leaf;
}

Leaf arrow(Leaf leaf, HingeLoc hinge, double fraction)
{
    leaf.symbol = Symbol::kArrow;
    leaf.hinge = hinge;
    leaf.arrowFraction = fraction;
    return leaf;
}

Swing swing(const ZyGeMatrix3d& leafTransform, std::optional<ZyGeMatrix3d> mirrorX, std::optional<ZyGeMatrix3d> mirrorY,
            bool combined, double radius)
{
    return Swing{leafTransform, std::move(mirrorX), std::move(mirrorY), combined, radius};
}

// Single swinging leaves: the plain single door, and the double-acting one in front of the frame's middle.
void single(const Draw& d, Door& door, bool doubleActing)
{
    door.stop = !doubleActing;
    door.placement = doubleActing ? d.doubleActing() : d.flushFront();
    const ZyGeMatrix3d& m = door.placement;
    door.swings.push_back(
        swing(m, std::nullopt, doubleActing ? std::optional(d.doubleActingMirror()) : std::nullopt, false, d.w));
    door.leaves.push_back(chevron(d.whole(1, m * turn(d.theta, d.f, 0.0)), kHingeLeft));
}

// Two equal swinging leaves hinged at the two jambs; opposing leaves open to either side of the wall.
enum class Pair { kDouble, kDoubleActing, kOpposing };
void pair(const Draw& d, Door& door, Pair kind)
{
    door.stop = kind == Pair::kDouble;
    door.placement = kind == Pair::kDouble         ? d.flushFront()
                     : kind == Pair::kDoubleActing ? d.doubleActing()
                                                   : d.centred();
    const ZyGeMatrix3d& m = door.placement;
    switch (kind) {
    case Pair::kDouble:
        door.swings.push_back(swing(m, d.centreMirror(), std::nullopt, false, d.w * kHalf));
        break;
    case Pair::kDoubleActing:
        door.swings.push_back(swing(m, d.centreMirror(), d.doubleActingMirror(), false, d.w * kHalf));
        break;
    case Pair::kOpposing:
        door.swings.push_back(swing(m, d.centreMirror(), d.depthMirror(), true, d.w * kHalf));
        break;
    }
    const ZyGeMatrix3d right = m * turn(-d.theta, d.f + d.w, 0.0);
    door.leaves.push_back(chevron(d.slice(1, 0.0, kHalf, m * turn(d.theta, d.f, 0.0)), kHingeLeft));
    door.leaves.push_back(
        chevron(d.slice(2, kHalf, 1.0, kind == Pair::kOpposing ? d.depthMirror() * right : right), kHingeRight));
}

// A wide left leaf and a narrow right one of the door's leaf width.
enum class Uneven { kPlain, kDoubleActing, kOpposing };
void uneven(const Draw& d, Door& door, Uneven kind)
{
    const double right = d.q.leafWidth;
    const double left = d.w - right;
    door.stop = kind == Uneven::kPlain;
    door.placement = kind == Uneven::kPlain          ? d.flushFront()
                     : kind == Uneven::kDoubleActing ? d.doubleActing()
                                                     : d.centred();
    const ZyGeMatrix3d& m = door.placement;
    switch (kind) {
    case Uneven::kPlain:
        door.swings.push_back(swing(m, std::nullopt, std::nullopt, false, left));
        door.swings.push_back(swing(m * d.centreMirror(), std::nullopt, std::nullopt, false, right));
        break;
    case Uneven::kDoubleActing:
        door.swings.push_back(swing(m, d.doubleActingMirror(), std::nullopt, false, left));
        door.swings.push_back(swing(d.centreMirror() * m, d.doubleActingMirror(), std::nullopt, false, right));
        break;
    case Uneven::kOpposing:
        door.swings.push_back(swing(m, std::nullopt, std::nullopt, false, left));
        door.swings.push_back(swing(d.centreMirror() * d.depthMirror() * m, std::nullopt, std::nullopt, false, right));
        break;
    }
    const double split = left / d.w;
    const ZyGeMatrix3d rightLeaf = m * turn(-d.theta, d.f + d.w, 0.0);
    door.leaves.push_back(chevron(d.slice(1, 0.0, split, m * turn(d.theta, d.f, 0.0)), kHingeLeft));
    door.leaves.push_back(chevron(
        d.slice(2, split, 1.0, kind == Uneven::kOpposing ? d.depthMirror() * rightLeaf : rightLeaf), kHingeRight));
}

// Panels that fold against each other at half the door's angle: the first turns about the left jamb, each
// next one is hinged to its neighbour's free edge, alternately on the back and the front face.
void bifold(const Draw& d, Door& door)
{
    door.stop = true;
    door.placement = d.flushFront();
    const ZyGeMatrix3d first = door.placement * turn(d.theta * kHalf, d.f, 0.0);
    door.leaves.push_back(d.slice(1, 0.0, kHalf, first));
    door.leaves.push_back(
        arrow(d.slice(2, kHalf, 1.0, fold(first, ZyGePoint3d(d.f + d.w * kHalf, -d.t, 0.0), -d.theta * kHalf)),
              kHingeRight, kHalfArrow));
}

void bifoldDouble(const Draw& d, Door& door)
{
    door.stop = true;
    door.placement = d.flushFront();
    const ZyGeMatrix3d& m = door.placement;
    const double quarter = d.w * kQuarter;
    const ZyGeMatrix3d first = m * turn(d.theta * kHalf, d.f, 0.0);
    const ZyGeMatrix3d fourth = m * turn(-d.theta * kHalf, d.f + d.w, 0.0);
    const ZyGeMatrix3d second = fold(first, ZyGePoint3d(d.f + quarter, -d.t, 0.0), -d.theta * kHalf);
    const ZyGeMatrix3d third = fold(fourth, ZyGePoint3d(d.f + d.w * kThreeQuarters, -d.t, 0.0), d.theta * kHalf);
    door.leaves.push_back(d.slice(1, 0.0, kQuarter, first));
    door.leaves.push_back(arrow(d.slice(2, kQuarter, kHalf, second), kHingeRight, kHalfArrow));
    door.leaves.push_back(arrow(d.slice(3, kHalf, kThreeQuarters, third), kHingeLeft, kHalfArrow));
    door.leaves.push_back(d.slice(4, kThreeQuarters, 1.0, fourth));
}

// Four panels folding in a zigzag from the left jamb; the accordion's outer panels are half as wide as its
// inner ones.
void zigzag(const Draw& d, Door& door, double firstEnd, double thirdEnd)
{
    door.stop = true;
    door.placement = d.flushFront();
    const ZyGeMatrix3d first = door.placement * turn(d.theta * kHalf, d.f, 0.0);
    const ZyGeMatrix3d second = fold(first, ZyGePoint3d(d.f + firstEnd * d.w, -d.t, 0.0), -d.theta * kHalf);
    const ZyGeMatrix3d third = fold(second, ZyGePoint3d(d.f + kHalf * d.w, 0.0, 0.0), d.theta * kHalf);
    const ZyGeMatrix3d fourth = fold(third, ZyGePoint3d(d.f + thirdEnd * d.w, -d.t, 0.0), -d.theta * kHalf);
    door.leaves.push_back(d.slice(1, 0.0, firstEnd, first));
    door.leaves.push_back(arrow(d.slice(2, firstEnd, kHalf, second), kHingeRight, kShortArrow));
    door.leaves.push_back(d.slice(3, kHalf, thirdEnd, third));
    door.leaves.push_back(arrow(d.slice(4, thirdEnd, 1.0, fourth), kHingeRight, kLongArrow));
}

// A leaf that slides into the wall on the left by its open share of the door's width.
void pocket(const Draw& d, Door& door)
{
    door.pocketLeaves = true;
    door.placement = d.centred() * translation(-d.p * d.w, 0.0, 0.0);
    door.leaves.push_back(arrow(d.whole(1, door.placement), kHingeRight, kShortArrow));
}

// Two leaves that slide apart into the wall on either side.
void doublePocket(const Draw& d, Door& door)
{
    door.pocketLeaves = true;
    door.placement = d.centred();
    const double shift = d.p * d.w * kHalf;
    door.leaves.push_back(
        arrow(d.slice(1, 0.0, kHalf, door.placement * translation(-shift, 0.0, 0.0)), kHingeRight, kHalfArrow));
    door.leaves.push_back(
        arrow(d.slice(2, kHalf, 1.0, door.placement * translation(shift, 0.0, 0.0)), kHingeLeft, kHalfArrow));
}

// The right panel slides to the left one thickness in front of the fixed left one.
void slidingDouble(const Draw& d, Door& door)
{
    const double middle = d.fd * kHalf;
    door.leaves.push_back(d.slice(1, 0.0, kHalf, translation(0.0, middle, 0.0)));
    door.leaves.push_back(
        arrow(d.slice(2, kHalf, 1.0, translation(-d.p * d.w * kHalf, middle + d.t, 0.0)), kHingeRight, kHalfArrow));
}

// The left panel stays in front; the middle and right ones slide to the left, each one thickness further back.
void slidingTriple(const Draw& d, Door& door)
{
    const double centre = d.fd * kHalf + d.t * kHalf;
    const double shift = d.p * d.w * kThird;
    door.leaves.push_back(d.slice(1, 0.0, kThird, translation(0.0, centre + d.t, 0.0)));
    door.leaves.push_back(
        arrow(d.slice(2, kThird, kTwoThirds, translation(-shift, centre, 0.0)), kHingeRight, kHalfArrow));
    door.leaves.push_back(
        arrow(d.slice(3, kTwoThirds, 1.0, translation(-2.0 * shift, centre - d.t, 0.0)), kHingeRight, kHalfArrow));
}

void overhead(const Draw& d, Door& door)
{
    door.overhead = true;
    door.placement = d.centred();
    door.leaves.push_back(d.whole(1, door.placement * translation(0.0, 0.0, d.p * d.h)));
}

// Four wings on an axis in the middle of the opening, as a cross of two panels centred in the frame's depth.
void revolving(const Draw& d, Door& door)
{
    const double axisX = d.f + d.w * kHalf;
    const double axisY = d.fd * kHalf;
    const double angle = d.p * 2.0 * std::numbers::pi;
    const ZyGeMatrix3d centred = translation(0.0, d.fd * kHalf + d.t * kHalf, 0.0);
    const ZyGeMatrix3d firstPanel = turn(angle, axisX, axisY) * centred;
    const ZyGeMatrix3d secondPanel = turn(angle + kQuarterTurn, axisX, axisY) * centred;
    door.leaves.push_back(d.slice(1, 0.0, kHalf, firstPanel));
    door.leaves.push_back(d.slice(2, kHalf, 1.0, firstPanel));
    door.leaves.push_back(d.slice(3, 0.0, kHalf, secondPanel));
    door.leaves.push_back(d.slice(4, kHalf, 1.0, secondPanel));
}

// Two single leaves back to back: one flush with the frame's front face, one with its back face; the stop fills
// the space between them.
void communicating(const Draw& d, Door& door)
{
    door.stop = true;
    if (d.q.stopDepth > 0.0) {
        door.stopDepth = d.fd - 2.0 * d.t;
    }
    door.placement = d.flushFront();
    const ZyGeMatrix3d& m = door.placement;
    door.swings.push_back(swing(m, std::nullopt, std::nullopt, false, d.w));
    door.swings.push_back(swing(m, std::nullopt, d.depthMirror(), false, d.w));
    door.leaves.push_back(chevron(d.whole(1, m * turn(d.theta, d.f, 0.0)), kHingeLeft));
    door.leaves.push_back(chevron(d.whole(2, translation(0.0, d.t, 0.0) * turn(-d.theta, d.f, -d.t)), kHingeLeft));
}

bool leavesAreUnequal(const Quantities& q)
{
    return std::fabs(q.leafWidth) > q.tolerance && std::fabs(q.width - q.leafWidth) > q.tolerance;
}

} // namespace

Door layout(KalArch::DoorType type, const Quantities& quantities)
{
    const Draw d(quantities);
    Door door;
    door.drawnAs = type;
    switch (type) {
    case KalArch::kDoorCustom:
    case KalArch::kDoorSingle:
        door.drawnAs = KalArch::kDoorSingle;
        single(d, door, false);
        break;
    case KalArch::kDoorDouble:
        pair(d, door, Pair::kDouble);
        break;
    case KalArch::kDoorSingleDhung:
        single(d, door, true);
        break;
    case KalArch::kDoorDoubleDhung:
        pair(d, door, Pair::kDoubleActing);
        break;
    case KalArch::kDoorDoubleOpposing:
        pair(d, door, Pair::kOpposing);
        break;
    case KalArch::kDoorUneven:
    case KalArch::kDoorUnevenOpposing:
        if (!leavesAreUnequal(quantities)) {
            return layout(KalArch::kDoorSingle, quantities);
        }
        uneven(d, door, type == KalArch::kDoorUneven ? Uneven::kPlain : Uneven::kOpposing);
        break;
    case KalArch::kDoorUnevenDhung:
        if (!leavesAreUnequal(quantities)) {
            return layout(KalArch::kDoorSingleDhung, quantities);
        }
        uneven(d, door, Uneven::kDoubleActing);
        break;
    case KalArch::kDoorBifold:
        bifold(d, door);
        break;
    case KalArch::kDoorBifoldDouble:
        bifoldDouble(d, door);
        break;
    case KalArch::kDoorPocket:
        pocket(d, door);
        break;
    case KalArch::kDoorDoublePocket:
        doublePocket(d, door);
        break;
    case KalArch::kDoorSlidingDouble:
        slidingDouble(d, door);
        break;
    case KalArch::kDoorSlidingTriple:
        slidingTriple(d, door);
        break;
    case KalArch::kDoorOverhead:
        overhead(d, door);
        break;
    case KalArch::kDoorRevolving:
        revolving(d, door);
        break;
    case KalArch::kDoorPassThrough:
        break;
    case KalArch::kDoorAccordion:
        zigzag(d, door, kSixth, kFiveSixths);
        break;
    case KalArch::kDoorPanel:
        zigzag(d, door, kQuarter, kThreeQuarters);
        break;
    case KalArch::kDoorCommunicating:
        communicating(d, door);
        break;
    default:
        door.frame = false;
        break;
    }
    return door;
}

double overheadLift(const Quantities& quantities)
{
    return quantities.openPercent / kFullPercent * quantities.height;
}

std::vector<double> overheadJointHeights(const Quantities& quantities)
{
    std::vector<double> heights;
    const double step = quantities.height / kOverheadSections;
    if (!(step > 0.0)) {
        return heights;
    }
    // The panel has no more sections than that, whatever percent a damaged door holds.
    const double lift = overheadLift(quantities);
    for (int joint = 0; joint < kOverheadSections && lift + joint * step < quantities.height; ++joint) {
        heights.push_back(lift + joint * step);
    }
    return heights;
}

} // namespace KalDoorModelLayout
