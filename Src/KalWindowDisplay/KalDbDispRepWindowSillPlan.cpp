/*
 * Draws the sill outlines of a window in plan, as one piece for an ordinary window and as two legs
 * for a corner window. preDraw fills the draw data with the window, its opened style, the corner
 * and the frame depth; draw chooses between drawNormal and drawCorner; postDraw closes the style
 * and clears the data. Both legs end in drawNormal, which learns from the shared draw data which
 * wall it measures against and how deep the frame is. The calls must therefore run in the order
 * preDraw, draw, postDraw.
 */
#include "KalWindowDisplay/KalDbDispRepWindowSillPlan.h"

#include "App/QuintorAppDescription.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindow/KalWindowUtils.h"
#include "KalWindow/KalWindowWallCornerInfo.h"
#include "KalWindowDisplay/KalDbDispPropsWindowSillPlan.h"
#include "KalWindowDisplay/KalDbDispRepWindow.h"
#include "KalWindowDisplay/KalWindowDisplayStrings.h"

#include "App/KalAppMvk.h"
#include "Display/KalDispComp.h"
#include "Display/KalStreamHosk.h"
#include "Objects/KalFiling.h"

#include "KalRmCString.h"

ZYRX_DEFINE_MEMBERS(KalDispRepTDataWindowSillPlan, KalDispRepTData, ZyRxClassSpec::shortForm().withConstructor());

KalDispRepTDataWindowSillPlan::~KalDispRepTDataWindowSillPlan() = default;

namespace {

constexpr std::int16_t kBirthVersion = 20;
constexpr int kDwgVersion = 23;
constexpr int kMaintenanceVersion = 3;
constexpr int kProxyFlags = 129;
const KalDisplayRepRow sillRow(L"KalDbDispRepWindowSillPlan", {});

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispRepWindowSillPlan, KalDbDispRepOpeningBase,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags,
                                           L"KAL_DISP_REP_WINDOW_SILL_PLAN", kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispRepWindowSillPlanName, -1));

KalDbDispRepWindowSillPlan::~KalDbDispRepWindowSillPlan() = default;

const ZyRxClass* KalDbDispRepWindowSillPlan::worksWith() const
{
    return KalDbWindow::desc();
}

const ZyRxClass* KalDbDispRepWindowSillPlan::displayPropsClass() const
{
    return KalDbDispPropsWindowSillPlan::desc();
}

const ZyRxClass* KalDbDispRepWindowSillPlan::transientDataType() const
{
    return KalDispRepTDataWindowSillPlan::desc();
}

void KalDbDispRepWindowSillPlan::viewTypeDisplayName(KalRmCString& name) const
{
    name = KalWindowDisplay::text(kWindowSillPlanViewName);
}

// Uses the same lookup as the other window displays, so the places where properties can be
// overridden stay alike for both.
void KalDbDispRepWindowSillPlan::displayPropsLocations(const ZyDbObject* object, std::vector<ZyDbObjectId>& ids,
                                                       std::vector<std::wstring>& names) const
{
    KalDbDispRepWindow::displayPropsLocationsOf(object, ids, names);
}

// Collects what draw needs. Every failure, whichever step it comes from, is reported as
// eInvalidInput, and the outlines are prepared only once the window and its style are at hand.
Hosk::ErrorStatus KalDbDispRepWindowSillPlan::preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                                      KalDispRepTData* data) const
{
    if (KalDbDispRepOpeningBase::preDraw(entity, stream, data) != Hosk::eOk) {
        return Hosk::eInvalidInput;
    }
    auto* drawData = KalDispRepTDataWindowSillPlan::cast(data);
    const KalDbWindow* window = KalDbWindow::cast(entity);
    if (drawData == nullptr || window == nullptr) {
        return Hosk::eInvalidInput;
    }
    drawData->window = window;
    // A window whose style is gone shows as broken, as in the other window displays.
    KalDbWindowStyle* style = nullptr;
    if (KalDbWindowStyle::open(style, window->styleId(), ZyDb::kForRead) != Hosk::eOk) {
        return Hosk::eInvalidInput;
    }
    // The style stays open for reading from here until postDraw closes it, because drawing the
    // legs still asks it about the wall depth.
    drawData->style = style;
    prepareOutlines(*window, window->styleId(), stream, *drawData);
    drawData->cornerFrameWidth = drawData->style->cornerFrameWidth();
    drawData->cornerInfo = KalDbDispRepWindow::cornerInfoOf(*window);
    drawData->frameDepth = window->frameDepth();
    return Hosk::eOk;
}

// Answers false when nothing could be drawn: no prepared window, a corner window without its
// corner, or a corner window that is not ready yet.
bool KalDbDispRepWindowSillPlan::draw(const ZyDbEntity*, KalStreamHosk&, KalDispRepTData* data) const
{
    auto* drawData = KalDispRepTDataWindowSillPlan::cast(data);
    if (drawData == nullptr || drawData->window == nullptr) {
        return false;
    }
    if (drawData->cornerInfo == nullptr) {
        // A corner window is drawn from its corner alone: without it there is nothing to place the legs by.
        return !drawData->window->getCornerWindowFlag() && drawNormal(*drawData);
    }
    // A sample corner window skips the readiness test and is drawn from its corner information
    // alone.
    if (!drawData->window->isCornerWindowSample() && !KalWindowUtils::isCornerWindowReadyForDrawing(drawData->window)) {
        return false;
    }
    return drawCorner(*drawData, *drawData->cornerInfo);
}

// Sets onCurrentWall before each leg, since drawNormal reads it to choose the wall. Both results
// are stored before they are combined, so the connected leg is drawn even when the first one
// fails.
bool KalDbDispRepWindowSillPlan::drawCorner(KalDispRepTDataWindowSillPlan& data,
                                            const KalWindowWallCornerInfo& cornerInfo) const
{
    data.onCurrentWall = true;
    const bool current = drawOnCurrentWall(data, cornerInfo);
    data.onCurrentWall = false;
    const bool connected = drawOnConnectedWall(data, cornerInfo);
    return current && connected;
}

bool KalDbDispRepWindowSillPlan::drawOnCurrentWall(KalDispRepTDataWindowSillPlan& data,
                                                   const KalWindowWallCornerInfo& cornerInfo) const
{
    const bool wallDepth = data.style != nullptr && data.style->useDepthOfWall();
    const bool masked = KalWindowUtils::pushTrimMaskProfileForCornerWindow(*data.stream, cornerInfo, true, wallDepth);
    const bool drawn = drawNormal(data);
    // The mask is popped only if one was pushed; otherwise the pop would remove a mask that
    // belongs to an outer caller.
    if (masked) {
        data.stream->popMaskProfile();
    }
    return drawn;
}

// Draws the second leg in the connected wall's coordinates. The transform, the mask and the
// optional shift are pushed in that order and popped in reverse, and the mask is pushed before the
// shift so that the shift does not apply to it.
bool KalDbDispRepWindowSillPlan::drawOnConnectedWall(KalDispRepTDataWindowSillPlan& data,
                                                     const KalWindowWallCornerInfo& cornerInfo) const
{
    KalStreamHosk& stream = *data.stream;
    const bool wallDepth = data.style != nullptr && data.style->useDepthOfWall();
    stream.pushXform(cornerInfo.connectedWallTransform);
    const bool masked = KalWindowUtils::pushTrimMaskProfileForCornerWindow(stream, cornerInfo, false, wallDepth);
    const double frameDepth = data.frameDepth;
    if (wallDepth) {
        constexpr double kHalf = 0.5;
        // Shifts the leg across the wall by half the difference of the two widths. With a current
        // wall 10 wide and a connected wall 6 wide the shift is (10 - 6) * 0.5 = 2, so a span from
        // 0 to 6 lands on 2 to 8, centred in 0 to 10. A wider connected wall gives a negative
        // shift.
        stream.pushXform(ZyGeMatrix3d::translation(
            ZyGeVector3d(0, (cornerInfo.currentWallWidth - cornerInfo.connectedWallWidth) * kHalf, 0)));
        // When the style follows the wall's depth, this leg takes the width of its own wall as
        // frame depth.
        data.frameDepth = cornerInfo.connectedWallWidth;
    }
    const bool drawn = drawNormal(data);
    // The depth belongs to the shared draw data, so the saved value is put back for whatever reads
    // it after this leg.
    data.frameDepth = frameDepth;
    if (wallDepth) {
        stream.popXform();
    }
    if (masked) {
        stream.popMaskProfile();
    }
    stream.popXform();
    return drawn;
}

// Shared by ordinary windows and both corner legs; it relies on the callers having set the
// transform, mask, frame depth and onCurrentWall. For an ordinary window the wall id stays null.
bool KalDbDispRepWindowSillPlan::drawNormal(KalDispRepTDataWindowSillPlan& data) const
{
    if (data.window == nullptr || data.style == nullptr) {
        return false;
    }
    // Each leg of a corner window measures against the faces of its own wall.
    ZyDbObjectId wallId;
    if (data.cornerInfo != nullptr) {
        wallId = data.onCurrentWall ? data.cornerInfo->currentWallId : data.cornerInfo->connectedWallId;
    }
    return drawOutlines(*data.window, wallId, data.frameDepth, data);
}

// Undoes preDraw. The window and corner pointers are simply dropped, while the style was opened
// there and must be closed before its pointer is cleared.
void KalDbDispRepWindowSillPlan::postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const
{
    if (auto* drawData = KalDispRepTDataWindowSillPlan::cast(data)) {
        drawData->window = nullptr;
        if (drawData->style != nullptr) {
            // Clearing the pointer after the close keeps a second call from closing the style
            // again.
            static_cast<void>(drawData->style->close());
            drawData->style = nullptr;
        }
        drawData->cornerInfo = nullptr;
        releaseOutlines(*drawData);
    }
    // The base class finishes last, and it runs even when the data is of another class.
    KalDbDispRepOpeningBase::postDraw(entity, stream, data);
}

Hosk::ErrorStatus KalDbDispRepWindowSillPlan::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispRepOpeningBase>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepWindowSillPlan::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRepOpeningBase>(this, filer);
}
