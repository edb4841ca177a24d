// A corner window in 3D: the leg on the window's own wall trimmed at the bisector of the corner, the leg on the
// connected wall turned onto that wall, mirrored and trimmed, and the frame round the corner with its post.
#include "KalWindowDisplay/KalDbDispRepWindowModel.h"

#include "KalOpeningShapes/KalOpenShape.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindow/KalWindowStrings.h"
#include "KalWindow/KalWindowUtils.h"
#include "KalWindow/KalWindowWallCornerInfo.h"
#include "KalWindowDisplay/KalDbDispPropsWindow.h"

#include "App/QuintorApp.h"
#include "Display/KalDispCompPushPopData.h"
#include "Display/KalStreamHosk.h"
#include "Modeler/KalStorageBody.h"

#include "KalRmCString.h"
#include "Moldex/Body.h"
#include "Moldex/ErrorCode.h"
#include "Moldex/HostConversions.h"
#include "ZyGeContext.h"
#include "ZyGePlane.h"

#include <cmath>

namespace {

constexpr double kHalf = 0.5;
// The cut bodies that keep the corner post are taken for walls this many times as deep as the frame.
constexpr double kPostCutDepths = 5.0;

// The sign is dropped, so a negative size beyond the tolerance counts as well.
bool exceedsTolerance(double value)
{
    return std::fabs(value) > ZyGeContext::gTol.equalPoint();
}

// Restores the leg and the frame depth of the draw data on every way out.
class LegScope {
public:
    // Saves the values as they are now, so it must be made before the leg or the depth is changed,
    // and the draw data must outlive it.
    explicit LegScope(KalDispRepTDataWindow& data)
        : m_data(data), m_onCurrentWall(data.onCurrentWall), m_frameDepth(data.frameDepth)
    {
    }
    ~LegScope()
    {
        m_data.onCurrentWall = m_onCurrentWall;
        m_data.frameDepth = m_frameDepth;
    }
    // A copy would write the saved values back a second time, at the end of its own scope.
    LegScope(const LegScope&) = delete;
    LegScope& operator=(const LegScope&) = delete;

private:
    KalDispRepTDataWindow& m_data;
    bool m_onCurrentWall;
    double m_frameDepth;
};

} // namespace

// Draws through drawNormal like an ordinary window and leaves the trimming to the mask.
bool KalDbDispRepWindowModel::drawOnCurrentWall(KalStreamHosk* stream, KalDispRepTData& data,
                                                const KalWindowWallCornerInfo& cornerInfo) const
{
    auto* window = KalDispRepTDataWindow::cast(&data);
    if (window == nullptr || window->style == nullptr || stream == nullptr) {
        return false;
    }
    // When no mask was pushed the leg is drawn untrimmed, and there is nothing to pop.
    const bool masked =
        KalWindowUtils::pushTrimMaskBodyForCornerWindow(*stream, cornerInfo, true, window->style->useDepthOfWall());
    const bool drawn = drawNormal(stream, data);
    if (masked) {
        stream->popMaskBody();
    }
    return drawn;
}

// Draws through drawNormal too, but under the wall's transform and then the mirror. What was
// pushed is popped whether or not drawNormal succeeds.
bool KalDbDispRepWindowModel::drawOnConnectedWall(KalStreamHosk* stream, KalDispRepTData& data,
                                                  const KalWindowWallCornerInfo& cornerInfo) const
{
    auto* window = KalDispRepTDataWindow::cast(&data);
    if (window == nullptr || window->style == nullptr || window->window == nullptr || stream == nullptr) {
        return false;
    }
    const bool useDepthOfWall = window->style->useDepthOfWall();
    stream->pushXform(cornerInfo.connectedWallTransform);
    // Pushed inside the wall's transform but ahead of the mirror, since the mask describes the leg
    // as it lies on its wall.
    const bool masked = KalWindowUtils::pushTrimMaskBodyForCornerWindow(*stream, cornerInfo, false, useDepthOfWall);
    double offset = 0.0;
    // With butt glazing the offset stays 0. Otherwise a corner frame width of 60, a connected
    // extension of 30 and a window shift of 10 give 80.
    if (!window->style->getButtGlazingAtCorner()) {
        double currentExtension = 0.0;
        double connectedExtension = 0.0;
        // The result is ignored: the extensions start at 0, so a call that sets neither adds
        // nothing.
        static_cast<void>(KalWindowUtils::getWallCornerExtendedLength(cornerInfo, useDepthOfWall, window->frameDepth,
                                                                      currentExtension, connectedExtension));
        offset = window->cornerFrameWidth + connectedExtension -
                 KalWindowUtils::getWindowYOffsetExtLengthOnCurrentWall(window->window, cornerInfo);
    }
    // A mirror at m takes x to 2m - x. With a connected leg of 1000, a frame of 50 and an offset
    // of 100, a corner at the window's start gives m = 475, so x = 50 lands at 900. At the other
    // end, with a current leg of 800, m is 425 + 900 = 1325, so x = 800 lands at 1850.
    const double mirrorAt = cornerInfo.cornerAtWindowStart
                                ? (cornerInfo.connectedLegLength - offset + window->frameWidth) * kHalf
                                : (cornerInfo.connectedLegLength - window->frameWidth - offset) * kHalf +
                                      cornerInfo.currentLegLength + offset;
    // During a drag the leg is drawn without the mirror. The answer is kept so that push and pop
    // agree.
    const bool dragging = stream->isDragging();
    if (!dragging) {
        stream->pushXform(ZyGeMatrix3d::mirroring(ZyGePlane(ZyGePoint3d(mirrorAt, 0.0, 0.0), ZyGeVector3d::kXAxis)));
    }
    const bool drawn = drawNormal(stream, data);
    if (masked) {
        stream->popMaskBody();
    }
    if (!dragging) {
        stream->popXform();
    }
    stream->popXform();
    return drawn;
}

// The sash part counts only for a butt-glazed picture window and the shift only without butt
// glazing, so at most one of them is added. Without a corner the result is 0.
double KalDbDispRepWindowModel::getTrimWidthOfCornerWindow(KalDispRepTData& data) const
{
    auto* window = KalDispRepTDataWindow::cast(&data);
    if (window == nullptr || window->cornerInfo == nullptr) {
        return 0.0;
    }
    const KalWindowWallCornerInfo& corner = *window->cornerInfo;
    const bool butt = window->style != nullptr && window->style->getButtGlazingAtCorner();
    double sash = 0.0;
    if (butt && window->style->windowType() == KalArch::kWindowPicture) {
        sash = window->sashWidth;
        double currentExtension = 0.0;
        double connectedExtension = 0.0;
        if (KalWindowUtils::getExtendedSashWidthForButtGlazing(
                corner.cornerPoint, corner.currentWallDirection, corner.connectedWallDirection, corner.currentWallWidth,
                corner.connectedWallWidth, window->sashDepth, currentExtension, connectedExtension)) {
            // The leg decides which extension counts, so onCurrentWall must be set before this
            // method is called.
            sash += window->onCurrentWall ? currentExtension : connectedExtension;
        }
    }
    const double shift = butt ? 0.0 : KalWindowUtils::getWindowYOffsetExtLengthOnCurrentWall(window->window, corner);
    double left = 0.0;
    double middle = 0.0;
    double right = 0.0;
    calculateWindowPositions(data, left, middle, right);
    // With left at 40, right at 1000, a shift of 10 and no sash part, the first half gives 1010
    // and the other -30.
    return isDrawingFirstHalf(data) ? sash + shift + right : sash + shift - left;
}

// Builds both legs in the window's coordinates. Each gets its leg flag and depth, takes its frame
// from the shape and loses what the mask of its wall covers; the connected leg is then turned onto
// its wall and united with the first. False means that data was missing; a leg without a shape
// merely adds nothing.
bool KalDbDispRepWindowModel::getFrameBodyOfCornerWindow(KalDispRepTData& data, Moldex::Body& body) const
{
    auto* window = KalDispRepTDataWindow::cast(&data);
    if (window == nullptr || window->cornerInfo == nullptr || window->style == nullptr || window->window == nullptr) {
        return false;
    }
    const KalWindowWallCornerInfo& corner = *window->cornerInfo;
    const bool butt = window->style->getButtGlazingAtCorner();
    const bool useDepthOfWall = window->style->useDepthOfWall();
    const bool rough = window->window->storingRoughDimensions();
    const double frameDepth = window->frameDepth;
    // Both legs change the draw data below, and the method can leave early or by a modeler
    // exception.
    const LegScope restore(*window);

    window->onCurrentWall = true;
    if (useDepthOfWall) {
        window->frameDepth = corner.currentWallWidth;
    }
    Moldex::Body current;
    if (KalOpenShape* shape = getShapePtr(data, false)) {
        shape->getBodyFrame(current, rough);
    }
    Moldex::Body mask;
    if (KalWindowUtils::getTrimMaskBodyForCornerWindow(window->window, corner, true, useDepthOfWall, mask)) {
        current -= mask;
    }

    // Flag and depth must change before getShapePtr is called again, as it works from the same
    // data.
    window->onCurrentWall = false;
    if (useDepthOfWall) {
        window->frameDepth = corner.connectedWallWidth;
    }
    Moldex::Body connected;
    if (KalOpenShape* shape = getShapePtr(data, false)) {
        shape->getBodyFrame(connected, rough);
    }
    // Walls 300 and 200 wide shift the connected leg by 50. This comes before the trim and the
    // turn, so it runs along the leg's own y axis.
    if (useDepthOfWall) {
        connected.transform(Moldex::toMoldex(ZyGeMatrix3d::translation(
            ZyGeVector3d(0.0, (corner.currentWallWidth - corner.connectedWallWidth) * kHalf, 0.0))));
    }
    Moldex::Body connectedMask;
    if (KalWindowUtils::getTrimMaskBodyForCornerWindow(window->window, corner, false, useDepthOfWall, connectedMask)) {
        connected -= connectedMask;
    }
    connected.transform(Moldex::toMoldex(corner.connectedWallTransform));

    body = std::move(current);
    body += connected;
    if (butt) {
        return true;
    }
    Moldex::Body post;
    // A frame without its post still counts as a result.
    if (!KalWindowUtils::getCornerFrameBody(window->window, corner, window->cornerFrameWidth, post, useDepthOfWall)) {
        return true;
    }
    // Only what of the post lies in either wall's opening is kept.
    const double depth = useDepthOfWall ? corner.currentWallWidth : frameDepth;
    const double connectedDepth = useDepthOfWall ? corner.connectedWallWidth : depth;
    const ZyGeMatrix3d toWindow = window->window->getEcsInverse();
    const auto keptIn = [&](ZyDbObjectId wallId, double wallDepth) {
        Moldex::Body opening;
        // A frame 100 deep asks for a cut body 500 deep. A wall that yields none adds no part of
        // the post.
        if (window->window->getCutBody(opening, kPostCutDepths * wallDepth, true, wallId) != Hosk::eOk ||
            opening.isEmpty()) {
            return;
        }
        // Brings the cut body into the window's coordinates, where the post and the legs lie.
        opening.transform(Moldex::toMoldex(toWindow));
        // The intersection changes its left side, so each wall works on its own copy of the post.
        Moldex::Body piece(post);
        piece *= opening;
        body += piece;
    };
    keptIn(corner.currentWallId, depth);
    keptIn(corner.connectedWallId, connectedDepth);
    return true;
}

bool KalDbDispRepWindowModel::drawCornerFrame(KalStreamHosk* stream, KalDispRepTData& data,
                                              const KalWindowWallCornerInfo&) const
{
    auto* window = KalDispRepTDataWindow::cast(&data);
    // A frame without width or depth has no body to show; leaving before the push means nothing
    // has to be popped.
    if (window == nullptr || stream == nullptr || !exceedsTolerance(window->frameWidth) ||
        !exceedsTolerance(window->frameDepth)) {
        return false;
    }
    const std::wstring frameName = KalDbDispPropsWindow::frameDispCompName();
    if (!pushSharableDisplayProps(*stream, &data,
                                  window->modelPushData(KalDispRepTDataWindow::kFrameMaterialIndex, window->frameComp,
                                                        std::string(frameName.begin(), frameName.end())))) {
        return false;
    }
    if (stream->streamAcceptsComponentAndStyleInfo()) {
        const std::wstring name = KalRmCString(GetQuintorAppName(), kWindowFrameComponentName).str();
        stream->setComponentName(std::string(name.begin(), name.end()));
    }
    bool drawn = true;
    // A modeler error is caught here so that the display properties are still popped and the frame
    // is reported as not drawn.
    try {
        drawn = streamCachedBody(*window, KalArch::kWindowFrameBody, 0,
                                 [&](Moldex::Body& body) { return getFrameBodyOfCornerWindow(data, body); });
    } catch (const Moldex::ErrorCode&) {
        drawn = false;
    }
    popSharableDisplayProps(*stream);
    return drawn;
}
