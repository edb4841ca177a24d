// The outlines, bodies and masks of a corner window: each leg is cut at the bisector of the corner, the corner
// frame is a piece of the frame band on either wall, and the outline of the whole window follows both walls.
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalWindowUtils.h"
#include "KalWindow/KalWindowWallCornerInfo.h"

#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalWall/KalDbWall.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallUtils/KalWallUtils.h"

#include "Display/KalImpMaskProfile.h"
#include "Display/KalStreamHosk.h"
#include "Profiles/KalGeIntersect.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "Moldex/Body.h"
#include "Moldex/HostConversions.h"
#include "ZyDbOpen.h"
#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"
#include "ZyGeCurve3d.h"
#include "ZyGeLine2d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGePlanarCurves.h"

#include <algorithm>
#include <array>

namespace {

constexpr double kHalf = 0.5;

ZyGePoint2d plan(const ZyGePoint3d& point)
{
    return ZyGePoint2d(point.x, point.y);
}

// The closed rectangle of the corners, counter-clockwise.
std::unique_ptr<KalGeProfile> rectangle(double left, double bottom, double right, double top)
{
    auto profile = std::make_unique<KalGeProfile>();
    // The profile is built from its size and centre: edges 0, 0, 100 and 40 give a size of 100 by
    // 40 around (50, 20).
    profile->createRectangle(right - left, top - bottom, 0.0,
                             ZyGePoint2d((left + right) * kHalf, (bottom + top) * kHalf));
    return profile;
}

// The part of the profile on the left of the split line.
std::unique_ptr<KalGeProfile> keepLeftOf(const KalGeProfile& profile, const ZyGeLineSeg2d& line)
{
    // The direction of the segment decides which part survives, so swapping its ends would keep
    // the other side. Callers of the frame pieces test the result for null.
    return profile.split(line.startPoint(), line.endPoint() - line.startPoint());
}

// The window's frame depth on the leg: the frame's own, or the wall's with useDepthOfWall.
double legDepth(const KalDbWindow& window, const KalWindowWallCornerInfo& info, bool onCurrentWall, bool useDepthOfWall)
{
    if (!useDepthOfWall) {
        return window.frameDepth();
    }
    return onCurrentWall ? info.currentWallWidth : info.connectedWallWidth;
}

double frameHeight(const KalDbWindow& window)
{
    // Counts the frame twice, so a height of 1200 with a frame of 50 gives 1300. A negative frame
    // width counts as zero.
    return window.height() + 2.0 * std::max(window.frameWidth(), 0.0);
}

const KalDbWindow* streamWindow(const KalStreamHosk& stream)
{
    // Null when the entity being drawn is not a window; the push methods then return false and
    // leave the stream as it was.
    return KalDbWindow::cast(stream.ent());
}

void pushAsMask(KalStreamHosk& stream, const KalGeProfile& profile)
{
    KalImpMaskProfile mask;
    // Assigns only the outline, the base part of the mask, so the mask keeps its own settings.
    static_cast<KalGeProfile&>(mask) = profile;
    mask.setHideSegmentsOnEdge(true);
    stream.pushMaskProfile(mask);
}

// A 2D line through the point along the direction, both taken in plan.
ZyGeLine2d planLine(const ZyGePoint3d& point, const ZyGeVector3d& direction)
{
    return ZyGeLine2d(plan(point), ZyGeVector2d(direction.x, direction.y));
}

bool meet(const ZyGeLine2d& first, const ZyGeLine2d& second, ZyGePoint2d& point)
{
    int count = 0;
    ZyGePoint2d unused;
    // Two lines that are parallel or coincide have no single crossing and give false. The second
    // point is there only because the call asks for it.
    return KalGeIntersect::intersectCurves(first, second, count, point, unused) && count == 1;
}

} // namespace

// The rectangle is measured in multiples of the window's size, in the window's coordinates, and is
// symmetric about the local X axis. Its factors have to reach past the corner, as the split line
// does the actual trimming.
std::unique_ptr<KalGeProfile> KalWindowUtils::getExtendedWindowCutProfile(double width, double depth)
{
    return rectangle(-kCutProfileWidthsBefore * width, -kCutProfileDepthsEachWay * depth,
                     kCutProfileWidthsAfter * width, kCutProfileDepthsEachWay * depth);
}

// Takes the oversized rectangle for one leg and cuts it at the split line of the corner. The depth
// is either the frame's or that of the wall the leg lies on. Null for a null window.
std::unique_ptr<KalGeProfile> KalWindowUtils::getCornerWindowMaskProfile(const KalDbWindow* window,
                                                                         const KalWindowWallCornerInfo& info,
                                                                         bool onCurrentWall, bool useDepthOfWall)
{
    if (window == nullptr) {
        return nullptr;
    }
    const std::unique_ptr<KalGeProfile> cut =
        getExtendedWindowCutProfile(window->roughWidth(), legDepth(*window, info, onCurrentWall, useDepthOfWall));
    const std::unique_ptr<ZyGeLineSeg2d> line = getSplitLineOfCornerWindow(info, onCurrentWall, true);
    return keepLeftOf(*cut, *line);
}

bool KalWindowUtils::getTrimMaskBodyForCornerWindow(const KalDbWindow* window, const KalWindowWallCornerInfo& info,
                                                    bool onCurrentWall, bool useDepthOfWall, Moldex::Body& body)
{
    const std::unique_ptr<KalGeProfile> mask = getCornerWindowMaskProfile(window, info, onCurrentWall, useDepthOfWall);
    // This test also covers a null window, so it must come before the height is read from the
    // window.
    if (mask == nullptr) {
        return false;
    }
    const double height = frameHeight(*window);
    if (mask->getExtrusion(body, ZyGeVector3d(0.0, 0.0, kMaskBodyHeights * height)) != Hosk::eOk || body.isEmpty()) {
        return false;
    }
    // Lowers the body by one frame height so that it starts below the window. With a height of
    // 1300 it begins at -1300, and its top lies at the extruded length less 1300.
    body.transform(Moldex::toMoldex(ZyGeMatrix3d::translation(ZyGeVector3d(0.0, 0.0, -height))));
    return true;
}

// Measures how far the middle of the frame lies off the wall's centre curve and turns that into a
// signed shift of the legs along the wall. Zero means no shift and is also the answer when the
// wall or its curve isn't available. A null window ends there too, since its wall id stays null.
double KalWindowUtils::getWindowYOffsetExtLengthOnCurrentWall(const KalDbWindow* window,
                                                              const KalWindowWallCornerInfo& info)
{
    ZyDbObjectId wallId;
    getAnchoredWallId(window, wallId);
    const ZyDbObjectPointer<KalDbWall> wall(wallId, ZyDb::kForRead);
    if (wallId.isNull() || wall.openStatus() != Hosk::eOk) {
        return 0.0;
    }
    const ZyGeMatrix3d ecs = window->ecs();
    const ZyGePoint2d middle = plan(ZyGePoint3d(0.0, window->frameDepth() * kHalf, 0.0).transformBy(ecs));
    const std::unique_ptr<ZyGeCurve3d> centre = wall->centerCurve(nullptr);
    if (centre == nullptr) {
        return 0.0;
    }
    const ZyGePlanarCurves planar(ZyGePoint3d::kOrigin, ZyGeVector3d::kZAxis);
    const std::unique_ptr<ZyGeCurve2d> bounded = planar.toPlane(*centre);
    // The curve is extended because a corner window runs past the wall's end, where the closest
    // point on the bounded curve would be the end itself.
    const std::unique_ptr<ZyGeCurve2d> extended =
        bounded != nullptr
            ? KalWallModifierUtils::getExtendCenterCurve(bounded.get(), KalWallUtils::isReversedArcWall(wall.object()))
            : nullptr;
    if (extended == nullptr) {
        return 0.0;
    }
    const ZyGePoint2d closest = extended->closestPointTo(middle);
    ZyGeVector2dArray derivatives;
    static_cast<void>(extended->evalPoint(extended->paramOf(closest), 1, derivatives));
    double offset = middle.distanceTo(closest);
    // A positive cross product means the middle lies to the right of the curve's direction. For a
    // curve along +X and a middle 30 below it, the offset becomes -30.
    if (!derivatives.isEmpty() && (middle - closest).crossProduct(derivatives[0]) > 0.0) {
        offset = -offset;
    }
    double currentExtension = 0.0;
    double connectedExtension = 0.0;
    if (!getWallCornerExtendedLength(info.cornerPoint, info.currentWallDirection, info.connectedWallDirection, offset,
                                     offset, currentExtension, connectedExtension)) {
        return 0.0;
    }
    // The other callers pass full widths here, while this offset is measured from the centre
    // curve, hence the doubling.
    double shift = 2.0 * currentExtension;
    // The sign turns once when the current wall starts at the joint and once more when the
    // connected wall lies clockwise from it. If both hold, the shift keeps its sign.
    if (info.currentWallJoinsAtStart) {
        shift = -shift;
    }
    // The directions are copied and taken to world coordinates so that the z of their cross
    // product tells the turn as seen from above.
    const ZyGeVector3d current = ZyGeVector3d(info.currentWallDirection).transformBy(ecs);
    const ZyGeVector3d connected = ZyGeVector3d(info.connectedWallDirection).transformBy(ecs);
    if (current.crossProduct(connected).z < 0.0) {
        shift = -shift;
    }
    return shift;
}

// Builds one rectangular band per leg, cuts each at its own split line and joins the two pieces.
// Both bands are laid out in the current wall's coordinates; the connected one is rotated onto its
// wall only after the cut. Null when the window is null, the extensions can't be found or a cut
// leaves nothing.
std::unique_ptr<KalGeProfile> KalWindowUtils::getCornerFrameProfile(const KalDbWindow* window,
                                                                    const KalWindowWallCornerInfo& info,
                                                                    double cornerFrameWidth, bool useDepthOfWall)
{
    if (window == nullptr) {
        return nullptr;
    }
    const double width = window->roughWidth();
    const double currentDepth = legDepth(*window, info, true, useDepthOfWall);
    const double connectedDepth = legDepth(*window, info, false, useDepthOfWall);
    double currentExtension = 0.0;
    double connectedExtension = 0.0;
    if (!getWallCornerExtendedLength(info.cornerPoint, info.currentWallDirection, info.connectedWallDirection,
                                     currentDepth, connectedDepth, currentExtension, connectedExtension)) {
        return nullptr;
    }
    const double shift = getWindowYOffsetExtLengthOnCurrentWall(window, info);

    // With a leg of 900, no shift, an extension of 100 and a corner frame of 50, the band starts
    // at 750. If the corner is at the window's start it begins at -750 instead. In both cases it
    // extends a full rough width in +X, and the split line ends it.
    double currentStart = (info.currentLegLength + shift) - (currentExtension + cornerFrameWidth);
    if (info.cornerAtWindowStart) {
        currentStart = -currentStart;
    }
    const std::unique_ptr<KalGeProfile> currentBand = rectangle(currentStart, 0.0, currentStart + width, currentDepth);
    const std::unique_ptr<KalGeProfile> currentPiece =
        keepLeftOf(*currentBand, *getSplitLineOfCornerWindow(info, true, false));
    if (currentPiece == nullptr) {
        return nullptr;
    }

    // The same sum for the other leg, but negated in the opposite case, because the two legs run
    // in opposite directions from the corner before the rotation.
    double connectedStart = (shift + info.connectedLegLength) - (cornerFrameWidth + connectedExtension);
    if (!info.cornerAtWindowStart) {
        connectedStart = -connectedStart;
    }
    // With the walls' own depths the connected band is centred where the current band is.
    const double across = useDepthOfWall ? (info.currentWallWidth - info.connectedWallWidth) * kHalf : 0.0;
    // For walls of 300 and 200 the offset across is 50, so this band covers 50 to 250 and shares
    // the middle, 150, with the current band from 0 to 300.
    const std::unique_ptr<KalGeProfile> connectedBand =
        rectangle(connectedStart, across, connectedStart + width, across + connectedDepth);
    std::unique_ptr<KalGeProfile> connectedPiece =
        keepLeftOf(*connectedBand, *getSplitLineOfCornerWindow(info, false, false));
    if (connectedPiece == nullptr) {
        return nullptr;
    }
    // Must come before the union, which needs both pieces in the same coordinates.
    connectedPiece->transformBy(info.connectedWallTransform);
    return currentPiece->unionWith(*connectedPiece, ZyGeContext::gTol.equalPoint());
}

bool KalWindowUtils::getCornerFrameBody(const KalDbWindow* window, const KalWindowWallCornerInfo& info,
                                        double cornerFrameWidth, Moldex::Body& body, bool useDepthOfWall)
{
    const std::unique_ptr<KalGeProfile> outline = getCornerFrameProfile(window, info, cornerFrameWidth, useDepthOfWall);
    // The null test comes first because a null window yields a null outline, and frameHeight reads
    // the window.
    return outline != nullptr &&
           outline->getExtrusion(body, ZyGeVector3d(0.0, 0.0, frameHeight(*window))) == Hosk::eOk && !body.isEmpty();
}

// Gives the plan outline of the whole window in world coordinates, a bent band of the frame's
// depth with six corners. The lines of the current leg are rotated about the corner to get those
// of the connected leg, and the outline is made from their crossings and the far ends of both
// legs.
std::unique_ptr<KalGeProfile> KalWindowUtils::getCornerWindowProfileOnWall(const KalDbWindow* window)
{
    const KalWindowWallCornerInfo* info = nullptr;
    if (window == nullptr || !window->isCornerWindow(info)) {
        return nullptr;
    }
    const ZyGeMatrix3d ecs = window->ecs();
    const ZyGeMatrix3d& toConnected = info->connectedWallTransformWcs;
    const ZyGePoint3d corner = ZyGePoint3d(info->cornerPoint).transformBy(ecs);
    const ZyGeVector3d along = window->xDir();
    const ZyGeVector3d across = window->yDir();
    const double half = window->frameDepth() * kHalf;
    const ZyGePoint3d frameMiddle = ZyGePoint3d(0.0, half, 0.0).transformBy(ecs);
    // Keeps only the part across the wall, so the corner stays in place along it. If the frame's
    // middle lies 30 across from the corner and the depth is 100, the two lines run at 80 and -20.
    const ZyGeVector3d shift = across * (frameMiddle - corner).dotProduct(across);

    const ZyGePoint3d currentPlus = corner + across * half + shift;
    const ZyGePoint3d currentMinus = corner - across * half + shift;
    const ZyGeVector3d connectedAlong = ZyGeVector3d(along).transformBy(toConnected);
    const ZyGePoint3d connectedPlus = ZyGePoint3d(currentPlus).transformBy(toConnected);
    const ZyGePoint3d connectedMinus = ZyGePoint3d(currentMinus).transformBy(toConnected);
    const ZyGeLine2d currentPlusLine = planLine(currentPlus, along);
    const ZyGeLine2d currentMinusLine = planLine(currentMinus, along);
    const ZyGeLine2d connectedPlusLine = planLine(connectedPlus, connectedAlong);
    const ZyGeLine2d connectedMinusLine = planLine(connectedMinus, connectedAlong);

    // With the corner at the window's start the current leg runs along +X of the window. Legs of
    // 900 and 700 then end at +900 and -700 from the corner, and the second point is rotated onto
    // the connected wall.
    const double towardsStart = info->cornerAtWindowStart ? 1.0 : -1.0;
    const ZyGePoint2d farStart = plan(corner + along * (towardsStart * info->currentLegLength));
    const ZyGePoint2d farEnd =
        plan(ZyGePoint3d(corner - along * (towardsStart * info->connectedLegLength)).transformBy(toConnected));
    ZyGePoint2d plusMeeting;
    ZyGePoint2d minusMeeting;
    // Fails when the legs are in line, as their edges then have no single crossing.
    if (!meet(currentPlusLine, connectedPlusLine, plusMeeting) ||
        !meet(currentMinusLine, connectedMinusLine, minusMeeting)) {
        return nullptr;
    }
    // The order walks round the outline: out along the current leg's plus edge, back along its
    // minus edge, then out and back on the connected leg. Another order would make edges cross.
    const std::array<ZyGePoint2d, 6> corners = {
        plusMeeting,  currentPlusLine.closestPointTo(farStart),  currentMinusLine.closestPointTo(farStart),
        minusMeeting, connectedMinusLine.closestPointTo(farEnd), connectedPlusLine.closestPointTo(farEnd)};
    auto ring = std::make_unique<KalGeRing>();
    for (std::size_t index = 0; index < corners.size(); ++index) {
        // The modulo joins the last corner to the first and so closes the ring.
        auto segment = std::make_unique<KalGeSegment2d>(corners[index], corners[(index + 1) % corners.size()]);
        static_cast<void>(ring->addSegment(segment));
    }
    auto profile = std::make_unique<KalGeProfile>();
    static_cast<void>(profile->addRing(ring));
    return profile;
}

// Gives the stretch of the window that lies on the given wall, in world coordinates. A window
// without a corner gives its full rough width, and any wall id other than the connected wall's is
// treated as the current wall.
Hosk::ErrorStatus KalWindowUtils::getWindowStartEnd(const KalDbWindow* window, ZyDbObjectId wallId, ZyGePoint3d& start,
                                                    ZyGePoint3d& end)
{
    if (window == nullptr) {
        return Hosk::eInvalidInput;
    }
    start = window->location();
    end = start + window->xDir() * window->roughWidth();
    const KalWindowWallCornerInfo* info = nullptr;
    if (!window->isCornerWindow(info)) {
        return Hosk::eOk;
    }
    const ZyGePoint3d windowStart = start;
    const ZyGePoint3d windowEnd = end;
    // The corner's place along the unbent window. With legs of 900 and 700 it lies at 700 if the
    // corner is at the window's start, otherwise at 900.
    const ZyGePoint3d middle =
        windowStart + window->xDir() * (info->cornerAtWindowStart ? info->connectedLegLength : info->currentLegLength);
    const bool onConnected = wallId == info->connectedWallId;
    // The leg at the window's start lies on the current wall unless the corner lies on that side.
    const bool startLeg = onConnected == info->cornerAtWindowStart;
    // Continuing with 900 and 700 and the corner at the window's start, the current wall gets 700
    // to 1600 and the connected wall gets 0 to 700.
    start = startLeg ? windowStart : middle;
    end = startLeg ? middle : windowEnd;
    // Up to here both points lie on the straight line of the current wall, so those of the
    // connected leg still have to be turned about the corner.
    if (onConnected) {
        start.transformBy(info->connectedWallTransformWcs);
        end.transformBy(info->connectedWallTransformWcs);
    }
    return Hosk::eOk;
}

// Masks what lies behind the corner frame with the same outline that getCornerFrameBody extrudes.
// False means that no mask was pushed.
bool KalWindowUtils::pushCornerFrameMaskProfileForCornerWindow(KalStreamHosk& stream,
                                                               const KalWindowWallCornerInfo& info,
                                                               double cornerFrameWidth, bool useDepthOfWall)
{
    const KalDbWindow* window = streamWindow(stream);
    if (window == nullptr) {
        return false;
    }
    const std::unique_ptr<KalGeProfile> outline = getCornerFrameProfile(window, info, cornerFrameWidth, useDepthOfWall);
    if (outline == nullptr) {
        return false;
    }
    pushAsMask(stream, *outline);
    return true;
}

// Pushes the flat trim mask of one leg. A true result means the stream holds one more mask, which
// the caller has to account for.
bool KalWindowUtils::pushTrimMaskProfileForCornerWindow(KalStreamHosk& stream, const KalWindowWallCornerInfo& info,
                                                        bool onCurrentWall, bool useDepthOfWall)
{
    const KalDbWindow* window = streamWindow(stream);
    if (window == nullptr) {
        return false;
    }
    const std::unique_ptr<KalGeProfile> mask = getCornerWindowMaskProfile(window, info, onCurrentWall, useDepthOfWall);
    if (mask == nullptr) {
        return false;
    }
    pushAsMask(stream, *mask);
    return true;
}

bool KalWindowUtils::pushTrimMaskBodyForCornerWindow(KalStreamHosk& stream, const KalWindowWallCornerInfo& info,
                                                     bool onCurrentWall, bool useDepthOfWall)
{
    Moldex::Body body;
    // A stream without a window hands over null here, which getCornerWindowMaskProfile turns into
    // a null mask and so into false.
    if (!getTrimMaskBodyForCornerWindow(streamWindow(stream), info, onCurrentWall, useDepthOfWall, body)) {
        return false;
    }
    stream.pushMaskBody(body);
    return true;
}
