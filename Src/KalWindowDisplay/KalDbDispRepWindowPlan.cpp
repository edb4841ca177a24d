/*
 * Draws windows in plan: frame jambs, sash outlines, a line for the glass, custom blocks, and the
 * corner frame of a corner window. preDraw fills the draw data with components, cut-plane position
 * and plan width, drawNormal dispatches on the window type, and postDraw clears what was prepared.
 * A type's method draws the frame and then places sashes, drawn by drawGenericWindow2D at the
 * origin, through transforms on the stream. A corner window passes through drawNormal once per
 * leg, with width, depth and placement set beforehand. Successful pushes of properties, transforms
 * and masks must be matched by pops.
 */
#include "KalWindowDisplay/KalDbDispRepWindowPlan.h"

#include "App/QuintorAppDescription.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindow/KalWindowUtils.h"
#include "KalWindow/KalWindowWallCornerInfo.h"
#include "KalWindowDisplay/KalDbDispPropsWindow.h"
#include "KalWindowDisplay/KalWindowDisplayStrings.h"
#include "KalWindowDisplay/KalWindowPlanSharables.h"

#include "App/KalAppMvk.h"
#include "Display/KalDispComp.h"
#include "Display/KalDispCompPushPopData.h"
#include "Display/KalStreamHosk.h"
#include "Objects/KalFiling.h"

#include "KalRmCString.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalTol.h"

#include "ZyGeContext.h"
#include "ZyGePlane.h"

#include <array>
#include <cmath>
#include <numbers>

ZYRX_DEFINE_MEMBERS(KalDispRepTDataWindowPlan, KalDispRepTDataWindow, ZyRxClassSpec::shortForm().withConstructor());

KalDispRepTDataWindowPlan::~KalDispRepTDataWindowPlan() = default;

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
constexpr double kHalf = 0.5;
constexpr double kFullPercent = 100.0;
// A fully open hinged or pivoting sash stands at right angles to the wall.
constexpr double kFullOpenAngle = std::numbers::pi / 2.0;

const KalDisplayRepRow planRow(L"KalDbDispRepWindowPlan", {L"Plan"});
// The standard view-type number of plans, and the material appearance of plan linework.
constexpr int kPlanView = 1;
constexpr int kPlanMaterialGraphics = 1;

// Used for frame and sash sizes, where a value this close to 0 means that the part is not drawn.
// The sign is ignored, since a negative frame width is a valid one: such a frame lies outside the
// opening.
bool withinTolerance(double value)
{
    return std::fabs(value) <= ZyGeContext::gTol.equalPoint();
}

// The inner edge of the frame at the window's start, where the sashes begin.
double sashStart(const KalDispRepTDataWindow& data)
{
    // A frame width of 50 puts the first sash at x = 50. A width of -50 gives 0, because that
    // frame lies to the left of the opening and takes no room from the sashes.
    return std::max(data.frameWidth, 0.0);
}

// The turn of a hinged or pivoting sash at the opening percent in effect.
double openAngle(const KalDispRepTDataWindow& data)
{
    // In radians: 50 percent gives a quarter of pi, or 45 degrees. The percent is not clamped
    // here, so a value above 100 turns the leaf past the right angle.
    return data.openingPercent / kFullPercent * kFullOpenAngle;
}

void streamLine(KalStreamHosk& stream, const ZyGePoint3d& start, const ZyGePoint3d& end)
{
    const std::array<ZyGePoint3d, 2> points = {start, end};
    stream.stream(points, false, KalPointListType::kLines);
}

void streamOutline(KalStreamHosk& stream, const std::array<ZyGePoint3d, 4>& corners)
{
    stream.stream(corners, true, KalPointListType::kOutline);
}

std::string narrow(const std::wstring& name)
{
    // Each wide character is cut to a single char, so a component name comes through intact only
    // while its characters fit in one, as plain ASCII does.
    return std::string(name.begin(), name.end());
}

KalDispRepTDataWindowPlan* planData(KalDispRepTData& data)
{
    return KalDispRepTDataWindowPlan::cast(&data);
}

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispRepWindowPlan, KalDbDispRepWindow,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_REP_WINDOW_PLAN",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispRepWindowPlanName, -1));

// The glass name is asked for with null because no draw has supplied display properties yet;
// pushGlassDisplayProperties asks again with the properties of the draw.
KalDbDispRepWindowPlan::KalDbDispRepWindowPlan()
    : KalDbDispRepWindow(Sharables{
          std::make_unique<KalGiDispRepWindowPlanSharable>(std::wstring(desc()->name())),
          std::make_unique<KalGiDispCompWindowPlanFrameSharable>(KalDbDispPropsWindow::frameDispCompName()),
          std::make_unique<KalGiDispCompWindowPlanSashSharable>(KalDbDispPropsWindow::sashDispCompName()),
          std::make_unique<KalGiDispCompWindowPlanGlassSharable>(KalDbDispPropsWindow::glassDispCompName(nullptr)),
      })
{
}

KalDbDispRepWindowPlan::~KalDbDispRepWindowPlan() = default;

const ZyRxClass* KalDbDispRepWindowPlan::transientDataType() const
{
    return KalDispRepTDataWindowPlan::desc();
}

void KalDbDispRepWindowPlan::viewTypeDisplayName(KalRmCString& name) const
{
    standardRepTypeName(kPlanView, name);
}

int KalDbDispRepWindowPlan::materialGraphicsType() const
{
    return kPlanMaterialGraphics;
}

// The base goes first, since the steps after it read the window, display properties and frame
// width from the draw data. A failed base status is passed on before any plan field is touched.
Hosk::ErrorStatus KalDbDispRepWindowPlan::preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                                  KalDispRepTData* data) const
{
    const Hosk::ErrorStatus status = KalDbDispRepWindow::preDraw(entity, stream, data);
    if (status != Hosk::eOk) {
        return status;
    }
    auto* drawData = KalDispRepTDataWindowPlan::cast(data);
    if (drawData == nullptr) {
        return Hosk::eInvalidInput;
    }
    // The components are reset before the cast of the properties, so that with properties of
    // another class the draw data hold null and not pointers from an earlier draw.
    drawData->frameCompAboveCutPlane = nullptr;
    drawData->sashCompAboveCutPlane = nullptr;
    drawData->glassCompAboveCutPlane = nullptr;
    drawData->frameCompBelowCutPlane = nullptr;
    drawData->sashCompBelowCutPlane = nullptr;
    drawData->glassCompBelowCutPlane = nullptr;
    // A window counts as cut unless its properties ask to respect the container's cut plane; then
    // its height and the stream's cut plane decide whether it is cut, above, below or hidden.
    drawData->position = Kal::kPositionCut;
    if (const auto* properties = KalDbDispPropsWindow::cast(drawData->displayProps)) {
        drawData->frameCompAboveCutPlane = properties->framePropsAboveCutPlane();
        drawData->sashCompAboveCutPlane = properties->sashPropsAboveCutPlane();
        drawData->glassCompAboveCutPlane = properties->glassPropsAboveCutPlane();
        drawData->frameCompBelowCutPlane = properties->framePropsBelowCutPlane();
        drawData->sashCompBelowCutPlane = properties->sashPropsBelowCutPlane();
        drawData->glassCompBelowCutPlane = properties->glassPropsBelowCutPlane();
        if (properties->respectContainerCutPlane()) {
            drawData->position =
                getOpeningPositionWithRespectToCutPlane(*drawData->window, stream, drawData->window->height());
        }
    }
    storePlanWidth(*drawData);
    return Hosk::eOk;
}

// Sets the width between the jambs, by which custom blocks are sized. A window that stores rough
// dimensions includes its frame: width 1000 with a frame of 50 gives 900. A negative frame lies
// outside the opening and takes nothing off. The value covers the whole window and stays the same
// while the corner legs overwrite the width in the draw data.
void KalDbDispRepWindowPlan::storePlanWidth(KalDispRepTDataWindowPlan& data)
{
    data.planWidth = data.window->width();
    if (data.window->storingRoughDimensions() && data.frameWidth > 0.0) {
        data.planWidth -= 2.0 * data.frameWidth;
    }
}

// Drops what the draw left in the data before the base does its own clearing. Material scopes
// still on the stack are destroyed here, while the stream they were made with is still at hand.
void KalDbDispRepWindowPlan::postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const
{
    if (auto* drawData = KalDispRepTDataWindowPlan::cast(data)) {
        drawData->frameCompAboveCutPlane = nullptr;
        drawData->sashCompAboveCutPlane = nullptr;
        drawData->glassCompAboveCutPlane = nullptr;
        drawData->frameCompBelowCutPlane = nullptr;
        drawData->sashCompBelowCutPlane = nullptr;
        drawData->glassCompBelowCutPlane = nullptr;
        drawData->planWidth = 0.0;
        drawData->materialScopes.clear();
    }
    KalDbDispRepWindow::postDraw(entity, stream, data);
}

ZyGeVector3d KalDbDispRepWindowPlan::getProjectionVector(const KalDbOpeningBase& opening) const
{
    return projectionOntoHostBase(opening);
}

// The stream argument is not used: all drawing goes to the stream in the draw data. False means
// that the data lack something needed, true that the draw is complete, even if nothing was drawn.
bool KalDbDispRepWindowPlan::drawNormal(KalStreamHosk*, KalDispRepTData& data) const
{
    auto* drawData = planData(data);
    if (drawData == nullptr || drawData->window == nullptr || drawData->style == nullptr) {
        return false;
    }
    // A window that is too small, or hidden by the cut plane, is a finished draw and not a
    // failure. The corner legs rely on this as well, since their computed width can shrink to
    // nothing when the corner takes up the leg.
    if (drawData->width < KalTol::sLoose || drawData->height < KalTol::sLoose ||
        drawData->position == Kal::kPositionHidden) {
        return true;
    }
    draw(drawData->style->windowType(), data);
    return true;
}

// Pushes the component that matches the window's position to the cut plane. Success adds exactly
// one entry to materialScopes and one set of pushed properties, which popForPosition takes off
// again. On false nothing has been added, so the caller must return without popping. A hidden
// position ends in the default branch and so draws nothing.
bool KalDbDispRepWindowPlan::pushForPosition(KalDispRepTDataWindowPlan& data, std::size_t material,
                                             const KalDispCompEnt* cut, const KalDispCompEnt* above,
                                             const KalDispCompEnt* below, const std::wstring& cutName,
                                             const std::wstring& aboveName, const std::wstring& belowName) const
{
    switch (data.position) {
    case Kal::kPositionCut:
        if (!pushSharableDisplayProps(*data.stream, &data,
                                      KalDispCompPushPopData(cut, narrow(cutName), data.materialIds.at(material),
                                                             KalByMaterial::kLinework,
                                                             &data.materialInfos.at(material))))
            return false;
        // A cut part also carries its material. The scope is made after the properties are pushed,
        // and keeping it in the draw data holds it open until the matching pop.
        data.materialScopes.push_back(
            std::make_unique<KalGsMarkerMaterialCompDispInfo>(*data.stream, this, &data.materialInfos.at(material)));
        return true;
    case Kal::kPositionAbove:
        if (!pushSharableDisplayProps(*data.stream, &data, above, narrow(aboveName)))
            return false;
        // Parts above or below the cut plane have no material scope. The null entry keeps the
        // stack in step, so that the pop can remove one entry without knowing the position.
        data.materialScopes.push_back(nullptr);
        return true;
    case Kal::kPositionBelow:
        if (!pushSharableDisplayProps(*data.stream, &data, below, narrow(belowName)))
            return false;
        data.materialScopes.push_back(nullptr);
        return true;
    default:
        return false;
    }
}

void KalDbDispRepWindowPlan::popForPosition(KalDispRepTData& data) const
{
    if (auto* drawData = planData(data)) {
        // Undoes the push in reverse order: removing the entry destroys the material scope, and
        // only then are the display properties it was opened under popped.
        if (!drawData->materialScopes.empty())
            drawData->materialScopes.pop_back();
        popSharableDisplayProps(*drawData->stream);
    }
}

bool KalDbDispRepWindowPlan::pushFrameDisplayProperties(KalDispRepTData& data) const
{
    auto* drawData = planData(data);
    return drawData != nullptr &&
           pushForPosition(*drawData, KalDispRepTDataWindow::kFrameMaterialIndex, drawData->frameComp,
                           drawData->frameCompAboveCutPlane, drawData->frameCompBelowCutPlane,
                           KalDbDispPropsWindow::frameDispCompName(),
                           KalDbDispPropsWindow::frameAboveCutPlaneDispCompName(),
                           KalDbDispPropsWindow::frameBelowCutPlaneDispCompName());
}

void KalDbDispRepWindowPlan::popFrameDisplayProperties(KalDispRepTData& data) const
{
    popForPosition(data);
}

bool KalDbDispRepWindowPlan::pushSashDisplayProperties(KalDispRepTData& data) const
{
    auto* drawData = planData(data);
    return drawData != nullptr &&
           pushForPosition(*drawData, KalDispRepTDataWindow::kSashMaterialIndex, drawData->sashComp,
                           drawData->sashCompAboveCutPlane, drawData->sashCompBelowCutPlane,
                           KalDbDispPropsWindow::sashDispCompName(),
                           KalDbDispPropsWindow::sashAboveCutPlaneDispCompName(),
                           KalDbDispPropsWindow::sashBelowCutPlaneDispCompName());
}

void KalDbDispRepWindowPlan::popSashDisplayProperties(KalDispRepTData& data) const
{
    popForPosition(data);
}

bool KalDbDispRepWindowPlan::pushGlassDisplayProperties(KalDispRepTData& data) const
{
    auto* drawData = planData(data);
    if (drawData == nullptr) {
        return false;
    }
    const KalDbDispProps* properties = drawData->displayProps;
    return pushForPosition(*drawData, KalDispRepTDataWindow::kGlassMaterialIndex, drawData->glassComp,
                           drawData->glassCompAboveCutPlane, drawData->glassCompBelowCutPlane,
                           KalDbDispPropsWindow::glassDispCompName(properties),
                           KalDbDispPropsWindow::glassAboveCutPlaneDispCompName(properties),
                           KalDbDispPropsWindow::glassBelowCutPlaneDispCompName(properties));
}

void KalDbDispRepWindowPlan::popGlassDisplayProperties(KalDispRepTData& data) const
{
    popForPosition(data);
}

// The placement of both corner legs includes this term; at 0 it moves neither of them.
double KalDbDispRepWindowPlan::extendedWidthForOffsetedFrameCornerWindow(KalDispRepTData&) const
{
    return 0.0;
}

// Draws each jamb as a closed rectangle over the frame's depth, with the sashes' space between
// them. Nothing is drawn for a frame without width or depth, or when the frame component cannot be
// pushed.
void KalDbDispRepWindowPlan::drawFrame(KalDispRepTData& data) const
{
    auto* drawData = planData(data);
    if (drawData == nullptr || withinTolerance(drawData->frameWidth) || withinTolerance(drawData->frameDepth) ||
        !pushFrameDisplayProperties(data)) {
        return;
    }
    KalStreamHosk& stream = *drawData->stream;
    const double frameWidth = drawData->frameWidth;
    const double depth = drawData->frameDepth;
    // The jamb at the corner of a corner window is the corner frame, drawn apart.
    const KalWindowWallCornerInfo* corner = drawData->cornerInfo;
    if (corner == nullptr || !corner->cornerAtWindowStart) {
        // With a negative frame width the same corners run to the left of x = 0, so the jamb falls
        // outside the opening without a separate case.
        streamOutline(stream, {ZyGePoint3d(frameWidth, 0, 0), ZyGePoint3d(0, 0, 0), ZyGePoint3d(0, depth, 0),
                               ZyGePoint3d(frameWidth, depth, 0)});
    }
    if (corner == nullptr || corner->cornerAtWindowStart) {
        // The end jamb starts where the sashes end. Width 900 with a frame of 50 puts it from 950
        // to 1000; with a frame of -50 the sashes start at 0 and the jamb runs from 900 to 950.
        const double right = frameWidth > 0.0 ? drawData->width + frameWidth : drawData->width;
        const double outer = right + std::fabs(frameWidth);
        streamOutline(stream, {ZyGePoint3d(right, 0, 0), ZyGePoint3d(outer, 0, 0), ZyGePoint3d(outer, depth, 0),
                               ZyGePoint3d(right, depth, 0)});
    }
    popFrameDisplayProperties(data);
}

void KalDbDispRepWindowPlan::drawGenericWindow2D(double width, KalDispRepTData& data) const
{
    if (auto* drawData = planData(data)) {
        drawData->drawWidth = width;
    }
    drawSash(width, data);
    drawGlass(width, data);
}

// Draws the sash from y = 0 back to minus its depth; callers place it in the frame with a
// transform. Inside the outline two lines mark the stiles: start 50, width 900 and sash width 40
// put them at 90 and 910. A sash width of 0 draws nothing, yet the glass is still drawn by its own
// method.
void KalDbDispRepWindowPlan::drawSash(double width, KalDispRepTData& data) const
{
    auto* drawData = planData(data);
    if (drawData == nullptr || withinTolerance(drawData->sashWidth) || !pushSashDisplayProperties(data)) {
        return;
    }
    KalStreamHosk& stream = *drawData->stream;
    const double start = sashStart(*drawData);
    const double sashWidth = drawData->sashWidth;
    const double sashDepth = drawData->sashDepth;
    streamOutline(stream, {ZyGePoint3d(start, 0, 0), ZyGePoint3d(start, -sashDepth, 0),
                           ZyGePoint3d(start + width, -sashDepth, 0), ZyGePoint3d(start + width, 0, 0)});
    streamLine(stream, ZyGePoint3d(start + sashWidth, 0, 0), ZyGePoint3d(start + sashWidth, -sashDepth, 0));
    streamLine(stream, ZyGePoint3d(start + width - sashWidth, 0, 0),
               ZyGePoint3d(start + width - sashWidth, -sashDepth, 0));
    popSashDisplayProperties(data);
}

// The glass is one line halfway through the sash's depth, running between the inner edges of the
// stiles. It does not depend on drawSash having drawn anything, so a window with no sash width
// still shows its glass over the full width.
void KalDbDispRepWindowPlan::drawGlass(double width, KalDispRepTData& data) const
{
    auto* drawData = planData(data);
    if (drawData == nullptr || !pushGlassDisplayProperties(data)) {
        return;
    }
    const double start = sashStart(*drawData);
    const double middle = -drawData->sashDepth * kHalf;
    streamLine(*drawData->stream, ZyGePoint3d(start + drawData->sashWidth, middle, 0),
               ZyGePoint3d(start + width - drawData->sashWidth, middle, 0));
    popGlassDisplayProperties(data);
}

// The depth given is the y of the sash's far face, as the sash is drawn from 0 towards negative y.
// With a sash depth of 40, a depth of 70 puts the sash between 30 and 70.
void KalDbDispRepWindowPlan::drawSashAtDepth(double depth, double width, KalDispRepTDataWindowPlan& data) const
{
    data.stream->pushXform(ZyGeMatrix3d::translation(ZyGeVector3d(0, depth, 0)));
    drawGenericWindow2D(width, data);
    data.stream->popXform();
}

// The pivot is given in the leaf's own space, where after the innermost move the closed leaf lies
// between y = 0 and the sash depth. A positive angle turns a leaf hinged at its left towards
// positive y; a leaf hinged at its right needs a negative one to open to the same side.
void KalDbDispRepWindowPlan::drawTurnedLeaf(const ZyGePoint3d& pivot, double angle, double width,
                                            KalDispRepTDataWindowPlan& data) const
{
    // The leaf's outer face goes to the hinge line, turns about it and then moves to the middle of the frame.
    KalStreamHosk& stream = *data.stream;
    // The transform pushed last acts on the leaf first, so the three read from the bottom up. With
    // a frame depth of 100 and a sash depth of 40 this outer one adds 30, and a closed leaf ends
    // up between 30 and 70.
    stream.pushXform(ZyGeMatrix3d::translation(ZyGeVector3d(0, data.frameDepth * kHalf - data.sashDepth * kHalf, 0)));
    stream.pushXform(ZyGeMatrix3d::rotation(angle, ZyGeVector3d::kZAxis, pivot));
    stream.pushXform(ZyGeMatrix3d::translation(ZyGeVector3d(0, data.sashDepth, 0)));
    drawGenericWindow2D(width, data);
    stream.popXform();
    stream.popXform();
    stream.popXform();
}

void KalDbDispRepWindowPlan::drawTypePicture(KalDispRepTData& data) const
{
    auto* drawData = planData(data);
    if (drawData == nullptr) {
        return;
    }
    drawFrame(data);
    // With butt glazing the glass of the two legs meets at the corner: each leg's sash reaches into it.
    double extension = 0.0;
    bool towardsStart = false;
    const KalWindowWallCornerInfo* corner = drawData->cornerInfo;
    if (drawData->style != nullptr && drawData->style->getButtGlazingAtCorner() && corner != nullptr) {
        double currentExtension = 0.0;
        double connectedExtension = 0.0;
        // The sash reaches past its leg by its own width plus the extension of the wall it stands
        // on. With a sash width of 50 and an extension of 30, a leg 900 wide gets a sash of 980.
        extension = drawData->sashWidth;
        if (KalWindowUtils::getExtendedSashWidthForButtGlazing(corner->cornerPoint, corner->currentWallDirection,
                                                               corner->connectedWallDirection, corner->currentWallWidth,
                                                               corner->connectedWallWidth, drawData->sashDepth,
                                                               currentExtension, connectedExtension)) {
            extension += drawData->onCurrentWall ? currentExtension : connectedExtension;
            towardsStart = corner->cornerAtWindowStart;
        }
    }
    // The added width grows the sash towards positive x. When the corner is at the window's start,
    // the sash is moved back by the same amount, so that it grows into the corner and its other
    // end stays at the far jamb.
    if (towardsStart) {
        drawData->stream->pushXform(ZyGeMatrix3d::translation(ZyGeVector3d(-extension, 0, 0)));
    }
    drawSashAtDepth(drawData->frameDepth * kHalf + drawData->sashDepth * kHalf, drawData->width + extension, *drawData);
    if (towardsStart) {
        drawData->stream->popXform();
    }
}

void KalDbDispRepWindowPlan::drawTypeSingleHung(KalDispRepTData& data) const
{
    auto* drawData = planData(data);
    if (drawData == nullptr) {
        return;
    }
    drawFrame(data);
    // The two sashes stand one behind the other and touch at the middle of the frame. With a frame
    // depth of 100 and a sash depth of 40 they fill 10 to 50 and 50 to 90. Both span the full
    // width, and the opening percent plays no part, as they slide vertically.
    drawSashAtDepth(drawData->frameDepth * kHalf, drawData->width, *drawData);
    drawSashAtDepth(drawData->frameDepth * kHalf + drawData->sashDepth, drawData->width, *drawData);
}

void KalDbDispRepWindowPlan::drawTypeDoubleHung(KalDispRepTData& data) const
{
    drawTypeSingleHung(data);
}

// One sash over the full width, centred in the frame's depth. Transom, hopper and horizontal pivot
// windows share this picture: it ignores the opening percent, so a sash that turns about a
// horizontal axis is shown closed.
void KalDbDispRepWindowPlan::drawTypeAwning(KalDispRepTData& data) const
{
    auto* drawData = planData(data);
    if (drawData == nullptr) {
        return;
    }
    drawFrame(data);
    drawSashAtDepth(drawData->frameDepth * kHalf + drawData->sashDepth * kHalf, drawData->width, *drawData);
}

// Each leaf takes half the width and is hinged at its own jamb, so the two meet in the middle when
// closed.
void KalDbDispRepWindowPlan::drawTypeCasement(KalDispRepTData& data) const
{
    auto* drawData = planData(data);
    if (drawData == nullptr) {
        return;
    }
    drawFrame(data);
    const double start = sashStart(*drawData);
    const double leafWidth = drawData->width * kHalf;
    const ZyGePoint3d hinge(start, drawData->sashDepth, 0);
    drawTurnedLeaf(hinge, openAngle(*drawData), leafWidth, *drawData);
    // The second leaf is the first one mirrored about the middle of the window.
    const ZyGePlane middle(ZyGePoint3d(start + leafWidth, 0, 0), ZyGeVector3d::kXAxis);
    drawData->stream->pushXform(ZyGeMatrix3d::mirroring(middle));
    drawTurnedLeaf(hinge, openAngle(*drawData), leafWidth, *drawData);
    drawData->stream->popXform();
}

void KalDbDispRepWindowPlan::drawTypeGlider(KalDispRepTData& data) const
{
    auto* drawData = planData(data);
    if (drawData == nullptr) {
        return;
    }
    drawFrame(data);
    KalStreamHosk& stream = *drawData->stream;
    const double sashWidth = drawData->sashWidth;
    // Two sashes that overlap by one stile when closed; the second slides over the first as it opens.
    const double glideWidth = (drawData->width + sashWidth) * kHalf;
    // Width 1000 and sash width 50 make each sash 525 wide. Closed, the second is moved by 475 and
    // covers 475 to 1000, overlapping the first by 50. At 50 percent it is moved by 237.5, and at
    // 100 percent by 0, right behind the first.
    const double slide = (glideWidth - sashWidth) * (kFullPercent - drawData->openingPercent) / kFullPercent;
    stream.pushXform(ZyGeMatrix3d::translation(ZyGeVector3d(0, drawData->frameDepth * kHalf, 0)));
    drawGenericWindow2D(glideWidth, data);
    stream.popXform();
    stream.pushXform(
        ZyGeMatrix3d::translation(ZyGeVector3d(slide, drawData->frameDepth * kHalf + drawData->sashDepth, 0)));
    drawGenericWindow2D(glideWidth, data);
    stream.popXform();
}

void KalDbDispRepWindowPlan::drawTypeTransom(KalDispRepTData& data) const
{
    drawTypeAwning(data);
}

void KalDbDispRepWindowPlan::drawTypeSingleCasement(KalDispRepTData& data) const
{
    auto* drawData = planData(data);
    if (drawData == nullptr) {
        return;
    }
    drawFrame(data);
    // The hinge is at the end of the window, so the leaf extends to its left and the angle is
    // negated to open it towards positive y.
    const ZyGePoint3d hinge(drawData->frameWidth + drawData->width, drawData->sashDepth, 0);
    drawTurnedLeaf(hinge, -openAngle(*drawData), drawData->width, *drawData);
}

void KalDbDispRepWindowPlan::drawTypeSingleHopper(KalDispRepTData& data) const
{
    drawTypeAwning(data);
}

void KalDbDispRepWindowPlan::drawTypeSingleAwning(KalDispRepTData& data) const
{
    drawTypeAwning(data);
}

void KalDbDispRepWindowPlan::drawTypeVerticalPivot(KalDispRepTData& data) const
{
    auto* drawData = planData(data);
    if (drawData == nullptr) {
        return;
    }
    drawFrame(data);
    // The pivot is the centre of the leaf in width and depth. Half the sash depth is right because
    // the leaf lies between 0 and the sash depth at the moment it is turned.
    const ZyGePoint3d pivot(drawData->frameWidth + drawData->width * kHalf, drawData->sashDepth * kHalf, 0);
    drawTurnedLeaf(pivot, openAngle(*drawData), drawData->width, *drawData);
}

void KalDbDispRepWindowPlan::drawTypeHorizontalPivot(KalDispRepTData& data) const
{
    drawTypeAwning(data);
}

void KalDbDispRepWindowPlan::drawTypeUnevenSingleHung(KalDispRepTData& data) const
{
    drawTypeSingleHung(data);
}

void KalDbDispRepWindowPlan::drawTypeUnevenDoubleHung(KalDispRepTData& data) const
{
    drawTypeDoubleHung(data);
}

void KalDbDispRepWindowPlan::drawWindowTypeIndependentCustomBlocks(KalDispRepTData& data) const
{
    auto* drawData = planData(data);
    if (drawData == nullptr || drawData->displayProps == nullptr ||
        (drawData->frameScaledBlocks.empty() && drawData->openingScaledBlocks.empty())) {
        return;
    }
    const auto* properties = KalDbDispPropsOpeningBase::cast(drawData->displayProps);
    const bool respect = properties != nullptr && properties->respectContainerCutPlane();
    const double frameWidth = drawData->frameWidth;
    const double depth = drawData->frameDepth;
    // A block is tested against the window's position just when the properties respect the cut
    // plane; otherwise all blocks are shown.
    const auto shows = [&](const KalCustomOpeningBlock& block) {
        return !respect || displayCustomBlock(block, drawData->position);
    };
    // Blocks of the frame span both jambs; a negative frame lies outside the opening, so they start there.
    // A block placed at the right of a corner window goes with the leg on the connected wall.
    const KalWindowWallCornerInfo* corner = drawData->cornerInfo;
    const auto onConnectedWall = [&](const KalCustomOpeningBlock& block) {
        return corner != nullptr && block.xInsertionPoint() == KalCustomOpeningBlock::kRight;
    };
    const ZyGeMatrix3d frameShift =
        frameWidth < 0.0 ? ZyGeMatrix3d::translation(ZyGeVector3d(frameWidth, 0, 0)) : ZyGeMatrix3d::kIdentity;
    for (const KalCustomOpeningBlock* block : drawData->frameScaledBlocks) {
        if (block != nullptr && shows(*block)) {
            // The shift applies first, in the window's own coordinates, and the connected wall's
            // transform then carries the result onto that wall.
            const ZyGeMatrix3d placement =
                onConnectedWall(*block) ? corner->connectedWallTransform * frameShift : frameShift;
            // Frame blocks are given the width over both jambs: a plan width of 900 with a frame
            // of 50 or -50 gives 1000. For -50 the shift makes the block run from -50 to 950, the
            // same extent as the drawn jambs.
            drawCustomBlockGraphics(*drawData->stream, *block,
                                    std::fabs(frameWidth) + drawData->planWidth + std::fabs(frameWidth), depth, 0.0,
                                    &placement);
        }
    }
    const ZyGeMatrix3d openingShift = ZyGeMatrix3d::translation(ZyGeVector3d(sashStart(*drawData), 0, 0));
    for (const KalCustomOpeningBlock* block : drawData->openingScaledBlocks) {
        if (block != nullptr && shows(*block)) {
            const ZyGeMatrix3d placement =
                onConnectedWall(*block) ? corner->connectedWallTransform * openingShift : openingShift;
            drawCustomBlockGraphics(*drawData->stream, *block, drawData->planWidth, depth, 0.0, &placement);
        }
    }
}

// Gives the extension of the wall whose leg is being drawn, as onCurrentWall says. It is 0 for a
// window without a corner, for one without butt glazing, and when the walls give no extension.
double KalDbDispRepWindowPlan::getExtraWindowWidthForButtGlazing(KalDispRepTData& data) const
{
    const auto* drawData = planData(data);
    if (drawData == nullptr || drawData->cornerInfo == nullptr || drawData->style == nullptr ||
        !drawData->style->getButtGlazingAtCorner()) {
        return 0.0;
    }
    double currentExtension = 0.0;
    double connectedExtension = 0.0;
    if (!KalWindowUtils::getWallCornerExtendedLength(*drawData->cornerInfo, drawData->style->useDepthOfWall(),
                                                     drawData->frameDepth, currentExtension, connectedExtension)) {
        return 0.0;
    }
    return drawData->onCurrentWall ? currentExtension : connectedExtension;
}

double KalDbDispRepWindowPlan::cornerLegOffset(const KalDispRepTDataWindowPlan& data,
                                               const KalWindowWallCornerInfo& cornerInfo, bool onCurrentWall)
{
    // With butt glazing the legs run up to the bisector; otherwise they stop at the corner frame, which reaches
    // past the corner by the walls' extensions less the frame's offset from the wall's centre.
    if (data.style->getButtGlazingAtCorner()) {
        return 0.0;
    }
    double currentExtension = 0.0;
    double connectedExtension = 0.0;
    if (!KalWindowUtils::getWallCornerExtendedLength(cornerInfo, data.style->useDepthOfWall(), data.frameDepth,
                                                     currentExtension, connectedExtension)) {
        currentExtension = 0.0;
        connectedExtension = 0.0;
    }
    // A corner frame of 50, a wall extension of 100 and a window offset of 20 leave 130 between
    // the corner and the start of the sashes. If no extension can be found it counts as 0, and the
    // frame width and the window offset alone decide.
    return data.cornerFrameWidth + (onCurrentWall ? currentExtension : connectedExtension) -
           KalWindowUtils::getWindowYOffsetExtLengthOnCurrentWall(data.window, cornerInfo);
}

// Sets up the draw data and the stream for one leg and draws it as an ordinary window through
// drawNormal. The stream passed in must be the one in the draw data, because the mask and
// transform are pushed on the former while the lines go to the latter.
bool KalDbDispRepWindowPlan::drawOnCurrentWall(KalStreamHosk* stream, KalDispRepTData& data,
                                               const KalWindowWallCornerInfo& cornerInfo) const
{
    auto* drawData = planData(data);
    if (drawData == nullptr || drawData->style == nullptr || stream == nullptr) {
        return false;
    }
    const bool buttGlazed = drawData->style->getButtGlazingAtCorner();
    const bool wallDepth = drawData->style->useDepthOfWall();
    // Butt glazing is cut at the corner's bisector, other legs by the corner frame's outline.
    // Either push can fail, so the result is kept and decides whether there is a mask to pop.
    const bool masked = buttGlazed ? KalWindowUtils::pushTrimMaskProfileForCornerWindow(*stream, cornerInfo, true, true)
                                   : KalWindowUtils::pushCornerFrameMaskProfileForCornerWindow(
                                         *stream, cornerInfo, drawData->cornerFrameWidth, wallDepth);
    // Taken before the frame depth is replaced below, since the offset is worked out from the
    // depth in the draw data.
    const double offset = cornerLegOffset(*drawData, cornerInfo, true);
    const double frameWidth = drawData->frameWidth;
    // What the leg has left for its sashes after its one jamb and the corner: a leg of 1000 with a
    // frame of 50 and an offset of 130 leaves 820.
    drawData->width = cornerInfo.currentLegLength - frameWidth - offset;
    const bool shifted = cornerInfo.cornerAtWindowStart;
    if (shifted) {
        // With the corner at the start, the connected leg comes first along x. For a connected leg
        // of 800, an offset of 130 and a frame of 50 the shift is 880; the sashes then begin at
        // 930, just past the corner frame, and a current leg of 1000 ends at 1800. The frame width
        // is taken off because drawNormal leaves room for the start jamb even though that jamb is
        // not drawn.
        stream->pushXform(ZyGeMatrix3d::translation(ZyGeVector3d(offset + cornerInfo.connectedLegLength - frameWidth -
                                                                     extendedWidthForOffsetedFrameCornerWindow(data),
                                                                 0, 0)));
    }
    const double frameDepth = drawData->frameDepth;
    if (wallDepth) {
        drawData->frameDepth = cornerInfo.currentWallWidth;
    }
    const bool drawn = drawNormal(stream, data);
    // The wall's width stood in for the frame depth during this leg; the stored depth goes back so
    // that later draws do not start from this wall's width.
    drawData->frameDepth = frameDepth;
    if (shifted) {
        stream->popXform();
    }
    if (masked) {
        stream->popMaskProfile();
    }
    return drawn;
}

bool KalDbDispRepWindowPlan::drawOnConnectedWall(KalStreamHosk* stream, KalDispRepTData& data,
                                                 const KalWindowWallCornerInfo& cornerInfo) const
{
    auto* drawData = planData(data);
    if (drawData == nullptr || drawData->style == nullptr || stream == nullptr) {
        return false;
    }
    const bool buttGlazed = drawData->style->getButtGlazingAtCorner();
    const bool wallDepth = drawData->style->useDepthOfWall();
    int masks = 0;
    // The corner frame's mask is pushed before the turn onto the connected wall and so lies in the
    // coordinates of the window's own wall. The trim mask of butt glazing is pushed after the turn
    // and lies in those of the connected wall. Swapping the order would cut the leg in the wrong
    // place.
    if (!buttGlazed && KalWindowUtils::pushCornerFrameMaskProfileForCornerWindow(
                           *stream, cornerInfo, drawData->cornerFrameWidth, wallDepth)) {
        ++masks;
    }
    stream->pushXform(cornerInfo.connectedWallTransform);
    if (buttGlazed && KalWindowUtils::pushTrimMaskProfileForCornerWindow(*stream, cornerInfo, false, true)) {
        ++masks;
    }
    const double offset = cornerLegOffset(*drawData, cornerInfo, false);
    const double frameWidth = drawData->frameWidth;
    drawData->width = cornerInfo.connectedLegLength - frameWidth - offset;
    // The leg is drawn as one on the window's own wall and mirrored about its middle.
    const bool atStart = cornerInfo.cornerAtWindowStart;
    // Mirroring must leave the sashes where they are and carry the jamb to the far end. With the
    // corner at the end, legs of 1000 and 800, an offset of 130 and a frame of 50, the width is
    // 620 and the middle 1440: sashes from 1130 to 1750 stay, and the jamb moves from 1080..1130
    // to 1750..1800. With the corner at the start the middle is 360, and the jamb moves from
    // 670..720 to 0..50.
    const double middle =
        atStart
            ? (cornerInfo.connectedLegLength - offset + frameWidth + extendedWidthForOffsetedFrameCornerWindow(data)) *
                  kHalf
            : drawData->width * kHalf + cornerInfo.currentLegLength + offset;
    stream->pushXform(ZyGeMatrix3d::mirroring(ZyGePlane(ZyGePoint3d(middle, 0, 0), ZyGeVector3d::kXAxis)));
    if (!atStart) {
        stream->pushXform(
            ZyGeMatrix3d::translation(ZyGeVector3d(offset + cornerInfo.currentLegLength - frameWidth, 0, 0)));
    }
    const double frameDepth = drawData->frameDepth;
    if (wallDepth) {
        drawData->frameDepth = cornerInfo.connectedWallWidth;
        // Centres the connected wall's depth on that of the current wall: widths of 200 and 100
        // move the leg by 50, so it fills 50 to 150.
        stream->pushXform(ZyGeMatrix3d::translation(
            ZyGeVector3d(0, (cornerInfo.currentWallWidth - cornerInfo.connectedWallWidth) * kHalf, 0)));
    }
    const bool drawn = drawNormal(stream, data);
    if (wallDepth) {
        drawData->frameDepth = frameDepth;
        stream->popXform();
    }
    if (!atStart) {
        stream->popXform();
    }
    stream->popXform();
    // The masks are popped after the mirroring and before the turn onto the connected wall, and
    // the count covers the case in which neither push succeeded.
    for (; masks > 0; --masks) {
        stream->popMaskProfile();
    }
    stream->popXform();
    return drawn;
}

bool KalDbDispRepWindowPlan::drawCornerFrame(KalStreamHosk* stream, KalDispRepTData& data,
                                             const KalWindowWallCornerInfo& cornerInfo) const
{
    auto* drawData = planData(data);
    if (drawData == nullptr || drawData->style == nullptr || stream == nullptr) {
        return false;
    }
    // A corner frame of width 0 is still drawn: its outline is the bisector's band.
    if (drawData->style->getButtGlazingAtCorner() || drawData->cornerFrameWidth < 0.0) {
        return true;
    }
    if (!pushFrameDisplayProperties(data)) {
        return false;
    }
    const std::unique_ptr<KalGeProfile> outline = KalWindowUtils::getCornerFrameProfile(
        drawData->window, cornerInfo, drawData->cornerFrameWidth, drawData->style->useDepthOfWall());
    // The outline may be null; the display properties are popped in either case, since their push
    // succeeded.
    if (outline != nullptr) {
        outline->streamAsCurves(*stream);
    }
    popFrameDisplayProperties(data);
    return true;
}

Hosk::ErrorStatus KalDbDispRepWindowPlan::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // No fields are added to those of the window base. Writing and reading name the same base
    // class and must stay a pair: a field added to one has to be added to the other in the same
    // order.
    return Kal::writeFields<KalDbDispRepWindow>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepWindowPlan::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRepWindow>(this, filer);
}
