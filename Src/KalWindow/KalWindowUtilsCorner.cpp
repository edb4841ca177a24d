// The geometry of a corner: where the two leg bands are mitred, how far their faces run past the corner
// point, and how leg widths measured in different ways convert into each other.
#include "KalWindow/KalImpWindow.h"
#include "KalWindow/KalWindowUtils.h"
#include "KalWindow/KalWindowWallCornerInfo.h"

#include "Profiles/KalGeIntersect.h"

#include "ZyGeContext.h"
#include "ZyGeLine2d.h"
#include "ZyGeLineSeg2d.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kHalf = 0.5;
constexpr double kTwoPi = 2.0 * std::numbers::pi;
constexpr double kQuarterTurn = std::numbers::pi / 2.0;

// The corner is solved in plan: z is dropped here and put back by meetingPoint.
ZyGePoint2d plan(const ZyGePoint3d& point)
{
    return ZyGePoint2d(point.x, point.y);
}

ZyGeVector2d plan(const ZyGeVector3d& vector)
{
    return ZyGeVector2d(vector.x, vector.y);
}

// The one point where the lines through the points along the directions meet.
bool meetingPoint(const ZyGePoint3d& first, const ZyGeVector3d& firstDirection, const ZyGePoint3d& second,
                  const ZyGeVector3d& secondDirection, ZyGePoint3d& point)
{
    // These are unbounded lines, not segments, so the meeting point may lie behind the corner as
    // well as ahead of it. One of the two mitre ends usually does.
    const ZyGeLine2d firstLine(plan(first), plan(firstDirection));
    const ZyGeLine2d secondLine(plan(second), plan(secondDirection));
    int count = 0;
    ZyGePoint2d found;
    ZyGePoint2d unused;
    // Lines that do not meet in exactly one point fail, which leaves the caller's point unchanged.
    if (!KalGeIntersect::intersectCurves(firstLine, secondLine, count, found, unused) || count != 1) {
        return false;
    }
    point = ZyGePoint3d(found.x, found.y, first.z);
    return true;
}

// An angle about +Z in [0, 2 pi) folded into [0, pi / 2]: the acute angle between the two lines.
double foldedAngle(double angle)
{
    // Two folds are needed because a mitre may point either way along its line. For example 225
    // degrees becomes 135 in the first step and 45 in the second, while 300 becomes 60 in the
    // first and stays there.
    if (angle > std::numbers::pi) {
        angle = kTwoPi - angle;
    }
    if (angle > kQuarterTurn) {
        angle = std::numbers::pi - angle;
    }
    return angle;
}

// Expects a folded angle, so 0 and a quarter turn are the only special cases. At 0 the tangent is
// 0 and cannot be divided by; at a quarter turn it grows without bound and the extension vanishes.
bool isSquareOrFlat(double angle)
{
    return std::fabs(angle) <= KalWindowUtils::kAngleTolerance ||
           std::fabs(angle - kQuarterTurn) <= KalWindowUtils::kAngleTolerance;
}

} // namespace

bool KalWindowUtils::getSplitPointsOfCornerWindow(const ZyGePoint3d& corner, const ZyGeVector3d& currentDirection,
                                                  const ZyGeVector3d& connectedDirection, double currentDepth,
                                                  double connectedDepth, ZyGePoint3d& splitA, ZyGePoint3d& splitB)
{
    // The bands' sides: the current wall's turned left, the connected wall's right, so that both "plus" sides
    // lie on the same side of the corner.
    const ZyGeVector3d currentNormal = (-currentDirection.crossProduct(ZyGeVector3d::kZAxis)).normal();
    const ZyGeVector3d connectedNormal = connectedDirection.crossProduct(ZyGeVector3d::kZAxis).normal();
    // The depths are centred on the wall directions, so each band has half its depth on either
    // side. With the corner at the origin, directions +x and +y and depths 200 and 100, the halves
    // are (0, 100) and (50, 0), and the ends come out as A (50, 100) and B (-50, -100).
    const ZyGeVector3d currentHalf = currentNormal * (currentDepth * kHalf);
    const ZyGeVector3d connectedHalf = connectedNormal * (connectedDepth * kHalf);
    // Must come before the intersections, since parallel side lines have no single meeting point.
    // The connected depth plays no part in this case.
    if (currentDirection.isParallelTo(connectedDirection)) {
        splitA = corner + currentHalf;
        splitB = corner - currentHalf;
        return true;
    }
    ZyGePoint3d plus;
    ZyGePoint3d minus;
    if (!meetingPoint(corner + currentHalf, currentDirection, corner + connectedHalf, connectedDirection, plus) ||
        !meetingPoint(corner - currentHalf, currentDirection, corner - connectedHalf, connectedDirection, minus)) {
        return false;
    }
    // Both ends are found before either output is written, so a failure leaves splitA and splitB
    // as they were.
    splitA = plus;
    splitB = minus;
    return true;
}

bool KalWindowUtils::getSplitPointsOfCornerWindow(const KalWindowWallCornerInfo& info, ZyGePoint3d& splitA,
                                                  ZyGePoint3d& splitB)
{
    return getSplitPointsOfCornerWindow(info.cornerPoint, info.currentWallDirection, info.connectedWallDirection,
                                        info.currentWallWidth, info.connectedWallWidth, splitA, splitB);
}

bool KalWindowUtils::getWallCornerExtendedLength(const ZyGePoint3d& corner, const ZyGeVector3d& currentDirection,
                                                 const ZyGeVector3d& connectedDirection, double currentDepth,
                                                 double connectedDepth, double& currentExtension,
                                                 double& connectedExtension)
{
    ZyGePoint3d splitA;
    ZyGePoint3d splitB;
    if (!getSplitPointsOfCornerWindow(corner, currentDirection, connectedDirection, currentDepth, connectedDepth,
                                      splitA, splitB)) {
        return false;
    }
    // Only the line of the mitre matters, not its sense: folding gives the same acute angle
    // whether it runs from A to B or back.
    const ZyGeVector3d mitre = splitB - splitA;
    const double currentAngle = foldedAngle(currentDirection.angleTo(mitre, ZyGeVector3d::kZAxis));
    const double connectedAngle = foldedAngle(mitre.angleTo(connectedDirection, ZyGeVector3d::kZAxis));
    // A straight run of walls ends up here, as its mitre stands square to the current wall. One
    // special angle is enough to set both extensions to 0.
    if (isSquareOrFlat(currentAngle) || isSquareOrFlat(connectedAngle)) {
        currentExtension = 0.0;
        connectedExtension = 0.0;
        return true;
    }
    // Half the depth is the leg opposite the angle, and the reach along the wall is the adjacent
    // one. For a square corner with depths 200 and 100 the angles are about 63.4 and 26.6 degrees,
    // with tangents 2 and 0.5, which gives 100 / 2 = 50 and 50 / 0.5 = 100: each wall reaches half
    // the width of the other.
    currentExtension = currentDepth * kHalf / std::tan(currentAngle);
    connectedExtension = connectedDepth * kHalf / std::tan(connectedAngle);
    return true;
}

bool KalWindowUtils::getWallCornerExtendedLength(const KalWindowWallCornerInfo& info, bool useDepthOfWall, double depth,
                                                 double& currentExtension, double& connectedExtension)
{
    // With useDepthOfWall the depth argument is ignored and each wall counts with its own width;
    // otherwise one depth serves both bands.
    const double currentDepth = useDepthOfWall ? info.currentWallWidth : depth;
    const double connectedDepth = useDepthOfWall ? info.connectedWallWidth : depth;
    return getWallCornerExtendedLength(info.cornerPoint, info.currentWallDirection, info.connectedWallDirection,
                                       currentDepth, connectedDepth, currentExtension, connectedExtension);
}

bool KalWindowUtils::getExtendedSashWidthForButtGlazing(const ZyGePoint3d& corner, const ZyGeVector3d& currentDirection,
                                                        const ZyGeVector3d& connectedDirection, double currentWallWidth,
                                                        double connectedWallWidth, double sashDepth,
                                                        double& currentExtension, double& connectedExtension)
{
    double currentDepth = sashDepth;
    double connectedDepth = sashDepth;
    // Widths equal within the tolerance keep the plain sash depth on both sides. For walls of 200
    // and 100 and a sash depth of 60, the depths become 120 and 60, the same 2 to 1 ratio as the
    // walls, and a square corner then gives extensions of 30 and 60.
    if (std::fabs(currentWallWidth - connectedWallWidth) > ZyGeContext::gTol.equalPoint()) {
        // The sash on the wider wall grows with it, so that both sashes meet at the same mitre.
        if (currentWallWidth > connectedWallWidth) {
            currentDepth = sashDepth * currentWallWidth / connectedWallWidth;
        } else {
            connectedDepth = sashDepth * connectedWallWidth / currentWallWidth;
        }
    }
    return getWallCornerExtendedLength(corner, currentDirection, connectedDirection, currentDepth, connectedDepth,
                                       currentExtension, connectedExtension);
}

bool KalWindowUtils::getCornerWindowCenterWidthsFromLegWidths(const KalWindowWallCornerInfo& info, bool addExtension,
                                                              double currentLeg, double connectedLeg,
                                                              double& currentCentre, double& connectedCentre)
{
    double currentExtension = 0.0;
    double connectedExtension = 0.0;
    // The depth of 0.0 is a filler: true selects the wall widths, so it is not used.
    if (!getWallCornerExtendedLength(info, true, 0.0, currentExtension, connectedExtension)) {
        return false;
    }
    const double sign = addExtension ? 1.0 : -1.0;
    currentCentre = currentLeg + sign * currentExtension;
    connectedCentre = connectedLeg + sign * connectedExtension;
    return true;
}

bool KalWindowUtils::getCornerWindowLegWidthsFromCenterWidths(const KalWindowWallCornerInfo& info, bool addExtension,
                                                              double currentCentre, double connectedCentre,
                                                              double& currentLeg, double& connectedLeg,
                                                              bool useDepthOfWall, double depth)
{
    double currentExtension = 0.0;
    double connectedExtension = 0.0;
    if (!getWallCornerExtendedLength(info, useDepthOfWall, depth, currentExtension, connectedExtension)) {
        return false;
    }
    // The sign is the reverse of the one in getCornerWindowCenterWidthsFromLegWidths, so the same
    // addExtension undoes that conversion when useDepthOfWall is true. A leg of 1000 with an
    // extension of 50 becomes 1050 there and 1000 again here.
    const double sign = addExtension ? -1.0 : 1.0;
    currentLeg = currentCentre + sign * currentExtension;
    connectedLeg = connectedCentre + sign * connectedExtension;
    return true;
}

bool KalWindowUtils::getCornerWindowPhysicalLegWidths(const ZyGeVector3d& currentDirection,
                                                      const ZyGeVector3d& connectedDirection, std::int32_t measureType,
                                                      double currentWallWidth, double connectedWallWidth,
                                                      double currentLeg, double connectedLeg, double& currentPhysical,
                                                      double& connectedPhysical)
{
    double currentExtension = 0.0;
    double connectedExtension = 0.0;
    // The extensions depend on the directions and widths alone, so the origin can stand in for the
    // real corner point.
    if (!getWallCornerExtendedLength(ZyGePoint3d::kOrigin, currentDirection, connectedDirection, currentWallWidth,
                                     connectedWallWidth, currentExtension, connectedExtension)) {
        return false;
    }
    // A measure type other than the two tested below keeps the stored legs unchanged.
    currentPhysical = currentLeg;
    connectedPhysical = connectedLeg;
    if (measureType == KalImpWindow::kMeasureAddExtension) {
        currentPhysical += currentExtension;
        connectedPhysical += connectedExtension;
    } else if (measureType == KalImpWindow::kMeasureSubtractExtension) {
        currentPhysical -= currentExtension;
        connectedPhysical -= connectedExtension;
    }
    return true;
}

std::unique_ptr<ZyGeLineSeg2d> KalWindowUtils::getSplitLineOfCornerWindow(const KalWindowWallCornerInfo& info,
                                                                          bool onCurrentWall, bool reversed)
{
    // Starts along the window's x axis, pointing from the corner into the window: +x when the
    // corner is at its start, -x when it is at its end.
    ZyGeVector3d direction = info.cornerAtWindowStart ? ZyGeVector3d::kXAxis : -ZyGeVector3d::kXAxis;
    // Half the corner angle turns the line onto the bisector, with opposite signs for the two
    // legs. The half turn added when not reversed flips its sense and so swaps the side on its
    // left. For a corner at the window start, an angle of 90 degrees and the current wall, the
    // line points to 45 + 180 = 225 degrees, which has the leg along +x on its left.
    double turn = (onCurrentWall ? kHalf : -kHalf) * info.cornerAngle;
    if (!reversed) {
        turn += std::numbers::pi;
    }
    direction.rotateBy(turn, ZyGeVector3d::kZAxis);
    // The segment is one unit long: it gives the position and sense of the split, not the extent
    // of a leg.
    return std::make_unique<ZyGeLineSeg2d>(plan(info.cornerPoint), plan(info.cornerPoint + direction));
}
