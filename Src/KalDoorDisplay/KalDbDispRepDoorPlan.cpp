/*
 * Draws a door's plan symbol from small pieces that share one draw data object and one output
 * stream. Control runs from preDraw, which collects components, arrow sizes and the cut plane
 * position, to draw, which turns away what cannot be shown and hands over by door type, and ends
 * in postDraw, which drops borrowed component pointers. The pieces work in local coordinates, with
 * x across the opening and y through the frame depth. Each piece pushes its display component,
 * streams its geometry and pops again, so a push that succeeded must be matched by exactly one
 * pop.
 */
#include "KalDoorDisplay/KalDbDispRepDoorPlan.h"

#include "App/QuintorAppDescription.h"
#include "KalDoor/KalDbDoor.h"
#include "KalDoor/KalDbDoorStyle.h"
#include "KalDoorDisplay/KalDbDispPropsDoor.h"
#include "KalDoorDisplay/KalDoorDisplayStrings.h"

#include "App/KalAppMvk.h"
#include "Display/KalGsMarkerScopes.h"
#include "Display/KalStreamHosk.h"
#include "Objects/KalFiling.h"

#include "KalRmCString.h"

#include "ZyGeContext.h"

#include <cmath>
#include <numbers>

ZYRX_DEFINE_MEMBERS(KalDispRepTDataDoorPlan, KalDispRepTDataDoor, ZyRxClassSpec::shortForm().withConstructor());

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
constexpr int kPlanMaterialGraphics = 1;
// The standard view kind of plans.
constexpr int kPlanView = 1;

// This row names the standard set Plan, where the nominal display's row has an empty list.
const KalDisplayRepRow planRow(L"KalDbDispRepDoorPlan", {L"Plan"});

double tolerance()
{
    // Read from the global tolerance at each call rather than kept in a constant, so a change to
    // that global takes effect at once.
    return ZyGeContext::gTol.equalPoint();
}

// Converts character by character without any encoding, so text is kept only where each wide
// character fits a char. It serves the component names here; do not use it for text that users
// enter.
std::string narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

} // namespace

KalDispRepTDataDoorPlan::~KalDispRepTDataDoorPlan() = default;

KAL_DEFINE_MEMBERS(KalDbDispRepDoorPlan, KalDbDispRepDoor,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_REP_DOOR_PLAN",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispRepDoorPlanName, -1));

// The sharables are made once and owned for the life of the representation. Each gets the name
// under which its variables are looked up, so the names must agree with those that
// getSharableVariables knows. desc() here is the plan class's own descriptor, so a derived
// representation's whole-door sharable also carries the plan class's name.
KalDbDispRepDoorPlan::KalDbDispRepDoorPlan()
    : m_dispRepSharable(std::make_unique<KalGiDispRepDoorPlanSharable>(std::wstring(desc()->name()))),
      m_frameSharable(std::make_unique<KalGiDispCompDoorPlanFrameSharable>(KalDbDispPropsDoor::frameDispCompName())),
      m_stopSharable(std::make_unique<KalGiDispCompDoorPlanStopSharable>(KalDbDispPropsDoor::stopDispCompName())),
      m_panelSharable(std::make_unique<KalGiDispCompDoorPlanPanelSharable>(KalDbDispPropsDoor::panelDispCompName())),
      m_swingSharable(std::make_unique<KalGiDispCompDoorPlanSwingSharable>(KalDbDispPropsDoor::swingDispCompName()))
{
}

KalDbDispRepDoorPlan::~KalDbDispRepDoorPlan() = default;

const ZyRxClass* KalDbDispRepDoorPlan::transientDataType() const
{
    // The drawing pieces static_cast their data to this class without a check. A derived
    // representation that answers another type must derive it from KalDispRepTDataDoorPlan.
    return KalDispRepTDataDoorPlan::desc();
}

void KalDbDispRepDoorPlan::viewTypeDisplayName(KalRmCString& name) const
{
    standardRepTypeName(kPlanView, name);
}

int KalDbDispRepDoorPlan::materialGraphicsType() const
{
    assertReadEnabled();
    return kPlanMaterialGraphics;
}

void KalDbDispRepDoorPlan::setEnforcedOverridenDispPropsValues(KalDbDispProps* properties) const
{
    // Properties of another class, or without a glass component, are left as they are.
    if (auto* door = KalDbDispPropsDoor::cast(properties)) {
        if (KalDispCompEnt* glass = door->glassProps()) {
            static_cast<void>(glass->setIsApplicable(false));
        }
    }
}

Hosk::ErrorStatus KalDbDispRepDoorPlan::preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                                KalDispRepTData* data) const
{
    // The base runs first because the code below reads what the data then holds, such as dispProps
    // and door. Its failure is passed on before any plan field is touched.
    const Hosk::ErrorStatus status = KalDbDispRepDoor::preDraw(entity, stream, data);
    if (status != Hosk::eOk) {
        return status;
    }
    auto* drawData = KalDispRepTDataDoorPlan::cast(data);
    if (drawData == nullptr) {
        return Hosk::eInvalidInput;
    }
    // Cleared before the properties are examined, so that the early return below cannot leave
    // components from a previous draw in the data. The plain cut components are not touched here.
    drawData->swingCompAboveCutPlane = drawData->swingCompBelowCutPlane = nullptr;
    drawData->arrowComp = nullptr;
    drawData->panelCompAboveCutPlane = drawData->frameCompAboveCutPlane = drawData->stopCompAboveCutPlane = nullptr;
    drawData->panelCompBelowCutPlane = drawData->frameCompBelowCutPlane = drawData->stopCompBelowCutPlane = nullptr;
    // Cut is the starting position: a display that ignores the container's cut plane draws the
    // door with its cut components.
    drawData->cutPlanePosition = Kal::kPositionCut;
    const KalDbDispPropsDoor* properties = KalDbDispPropsDoor::cast(drawData->dispProps);
    if (properties == nullptr) {
        return Hosk::eOk;
    }
    drawData->arrowComp = properties->arrowProps();
    drawData->panelCompAboveCutPlane = properties->doorPropsAboveCutPlane();
    drawData->frameCompAboveCutPlane = properties->framePropsAboveCutPlane();
    drawData->stopCompAboveCutPlane = properties->stopPropsAboveCutPlane();
    drawData->swingCompAboveCutPlane = properties->swingPropsAboveCutPlane();
    drawData->panelCompBelowCutPlane = properties->doorPropsBelowCutPlane();
    drawData->frameCompBelowCutPlane = properties->framePropsBelowCutPlane();
    drawData->stopCompBelowCutPlane = properties->stopPropsBelowCutPlane();
    drawData->swingCompBelowCutPlane = properties->swingPropsBelowCutPlane();
    drawData->arrowHeadSize = properties->arrowHead();
    drawData->arrowOffset = properties->arrowOffset();
    // Only here can the position become above, below or hidden, judged from the door and its
    // height.
    if (properties->respectContainerCutPlane()) {
        drawData->cutPlanePosition =
            getOpeningPositionWithRespectToCutPlane(*drawData->door, stream, drawData->door->height());
    }
    return Hosk::eOk;
}

bool KalDbDispRepDoorPlan::draw(const ZyDbEntity*, KalStreamHosk& stream, KalDispRepTData* data) const
{
    auto* drawData = KalDispRepTDataDoorPlan::cast(data);
    if (drawData == nullptr || drawData->door == nullptr || drawData->doorStyle == nullptr ||
        drawData->dispProps == nullptr) {
        return false;
    }
    // Hidden counts as handled, not as a failure, so the answer is true although nothing was
    // streamed. The test comes before the size test, so a hidden door without size is not drawn
    // either.
    if (drawData->cutPlanePosition == Kal::kPositionHidden) {
        return true;
    }
    if (hasNoSize(*drawData)) {
        drawSizelessDoor(stream, *drawData);
        return true;
    }
    // The qualified name is needed, because the draw declared in this class hides the base's
    // overload that takes a door type.
    KalDbDispRepDoor::draw(drawData->doorStyle->doorType(), *drawData);
    // This must stay a named local: its scope covers the custom blocks up to the return, whereas
    // an unnamed temporary would end before they are drawn.
    const KalGsMarkerPushPopCustomBlockInfo customBlocks(stream, false);
    drawDoorTypeIndependentCustomBlocks(*drawData);
    return true;
}

void KalDbDispRepDoorPlan::postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const
{
    // These pointers are borrowed from the display properties, so they are cleared, not deleted.
    // Data of another class skips this step but still reaches the base's postDraw.
    if (auto* drawData = KalDispRepTDataDoorPlan::cast(data)) {
        drawData->swingCompAboveCutPlane = drawData->swingCompBelowCutPlane = nullptr;
        drawData->panelCompAboveCutPlane = drawData->frameCompAboveCutPlane = nullptr;
        drawData->stopCompAboveCutPlane = nullptr;
        drawData->panelCompBelowCutPlane = drawData->frameCompBelowCutPlane = nullptr;
        drawData->stopCompBelowCutPlane = nullptr;
    }
    KalDbDispRepDoor::postDraw(entity, stream, data);
}

ZyGeVector3d KalDbDispRepDoorPlan::getProjectionVector(const KalDbOpeningBase& opening) const
{
    return projectionOntoHostBase(opening);
}

KalDispCompPushPopData KalDbDispRepDoorPlan::componentFor(const KalDispRepTDataDoor& data, const KalDispCompEnt* cut,
                                                          const KalDispCompEnt* above, const KalDispCompEnt* below,
                                                          const std::wstring& cutName, const std::wstring& aboveName,
                                                          const std::wstring& belowName, ZyDbObjectId material,
                                                          const KalDispMaterialInfo* materialInfo)
{
    switch (data.cutPlanePosition) {
    case Kal::kPositionCut:
        // Only the cut case passes on the material and its info; the other two pass just a
        // component and its name.
        return KalDispCompPushPopData(cut, narrow(cutName), material, KalByMaterial::kLinework, materialInfo);
    case Kal::kPositionAbove:
        return KalDispCompPushPopData(above, narrow(aboveName));
    case Kal::kPositionBelow:
        return KalDispCompPushPopData(below, narrow(belowName));
    default:
        // With no component, streamOutlines and pushDoorPanelDisplayProperties stop before they
        // touch the stream, so an unexpected position draws nothing and needs no pop.
        return KalDispCompPushPopData();
    }
}

void KalDbDispRepDoorPlan::streamOutlines(KalDispRepTDataDoor& data, const KalDispCompPushPopData& component,
                                          std::initializer_list<std::array<ZyGePoint3d, 4>> outlines) const
{
    // The push comes last in the condition, so it happens only with a component and a stream at
    // hand. When it fails nothing has been pushed, and the return rightly skips the pop.
    if (component.component() == nullptr || data.stream == nullptr ||
        !pushSharableDisplayProps(*data.stream, &data, component)) {
        return;
    }
    for (const std::array<ZyGePoint3d, 4>& outline : outlines) {
        data.stream->stream(outline, true);
    }
    popSharableDisplayProps(*data.stream);
}

void KalDbDispRepDoorPlan::drawFrame(KalDispRepTDataDoor& data) const
{
    const double frameWidth = data.frameWidth;
    const double depth = data.frameDepth;
    // The absolute value matters, since a negative frame width is valid and puts the left jamb on
    // the other side of x = 0.
    if (std::fabs(frameWidth) <= tolerance() || std::fabs(depth) <= tolerance()) {
        return;
    }
    const auto& plan = static_cast<const KalDispRepTDataDoorPlan&>(data);
    const KalDispCompPushPopData component = componentFor(
        data, data.frameComp, plan.frameCompAboveCutPlane, plan.frameCompBelowCutPlane,
        KalDbDispPropsDoor::frameDispCompName(), KalDbDispPropsDoor::frameAboveCutPlaneDispCompName(),
        KalDbDispPropsDoor::frameBelowCutPlaneDispCompName(), data.frameMaterialId, &data.frameMaterialInfo);
    // The opening starts at the larger of the frame width and 0. With width 36 and frame width 2,
    // the jambs span 0 to 2 and 38 to 40. With frame width -2 they span -2 to 0 and 36 to 38, so
    // the opening is 36 wide either way.
    const double rightInner = data.width + std::max(frameWidth, 0.0);
    const double rightOuter = rightInner + std::fabs(frameWidth);
    streamOutlines(data, component,
                   {{ZyGePoint3d(frameWidth, 0, 0), ZyGePoint3d(0, 0, 0), ZyGePoint3d(0, depth, 0),
                     ZyGePoint3d(frameWidth, depth, 0)},
                    {ZyGePoint3d(rightInner, 0, 0), ZyGePoint3d(rightOuter, 0, 0), ZyGePoint3d(rightOuter, depth, 0),
                     ZyGePoint3d(rightInner, depth, 0)}});
}

void KalDbDispRepDoorPlan::drawStop(KalDispRepTDataDoor& data) const
{
    if (std::fabs(data.stopWidth) <= tolerance() || std::fabs(data.stopDepth) <= tolerance()) {
        return;
    }
    const auto& plan = static_cast<const KalDispRepTDataDoorPlan&>(data);
    const KalDispCompPushPopData component =
        componentFor(data, data.stopComp, plan.stopCompAboveCutPlane, plan.stopCompBelowCutPlane,
                     KalDbDispPropsDoor::stopDispCompName(), KalDbDispPropsDoor::stopAboveCutPlaneDispCompName(),
                     KalDbDispPropsDoor::stopBelowCutPlaneDispCompName(), data.stopMaterialId, &data.stopMaterialInfo);
    // The stop lies directly behind the closed leaf, which fills y from D - T to D.
    const double front = data.frameDepth - data.doorThickness;
    // With frame depth 6, leaf thickness 2 and stop depth 0.5, the front is at 4 and the back at
    // 3.5.
    const double back = front - data.stopDepth;
    // The same clear opening as between the jambs in drawFrame. Both stop sections grow inwards
    // from its edges: for an opening from 2 to 38 and a stop width of 1 they span 2 to 3 and 37 to
    // 38.
    const double left = std::max(data.frameWidth, 0.0);
    const double right = left + data.width;
    const auto box = [&](double from, double to) {
        return std::array<ZyGePoint3d, 4>{ZyGePoint3d(from, back, 0), ZyGePoint3d(to, back, 0),
                                          ZyGePoint3d(to, front, 0), ZyGePoint3d(from, front, 0)};
    };
    streamOutlines(data, component, {box(left, left + data.stopWidth), box(right - data.stopWidth, right)});
}

bool KalDbDispRepDoorPlan::pushDoorPanelDisplayProperties(KalDispRepTDataDoor& data) const
{
    const auto& plan = static_cast<const KalDispRepTDataDoorPlan&>(data);
    const KalDispCompPushPopData component = componentFor(
        data, data.panelComp, plan.panelCompAboveCutPlane, plan.panelCompBelowCutPlane,
        KalDbDispPropsDoor::panelDispCompName(), KalDbDispPropsDoor::panelAboveCutPlaneDispCompName(),
        KalDbDispPropsDoor::panelBelowCutPlaneDispCompName(), data.panelMaterialId, &data.panelMaterialInfo);
    // True means one push is open and the caller must end it with popDoorPanelDisplayProperties;
    // after false it must not pop.
    return component.component() != nullptr && data.stream != nullptr &&
           pushSharableDisplayProps(*data.stream, &data, component);
}

void KalDbDispRepDoorPlan::popDoorPanelDisplayProperties(KalDispRepTDataDoor& data) const
{
    popSharableDisplayProps(*data.stream);
}

std::vector<ZyGePoint3d> KalDbDispRepDoorPlan::leafPoints(const KalDispRepTDataDoor& data, double x0, double length,
                                                          const ZyGeMatrix3d& transform)
{
    std::vector<ZyGePoint3d> points;
    // A leaf within tolerance of zero thickness becomes a line, since a rectangle would have two
    // edges on top of each other. With x0 = 0, length 36 and thickness 2 the corners are (0, 0),
    // (0, -2), (36, -2) and (36, 0).
    if (std::fabs(data.doorThickness) <= tolerance()) {
        points = {ZyGePoint3d(x0, 0, 0), ZyGePoint3d(x0 + length, 0, 0)};
    } else {
        const double thickness = data.doorThickness;
        points = {ZyGePoint3d(x0, 0, 0), ZyGePoint3d(x0, -thickness, 0), ZyGePoint3d(x0 + length, -thickness, 0),
                  ZyGePoint3d(x0 + length, 0, 0)};
    }
    xformRawPts(points, transform);
    return points;
}

void KalDbDispRepDoorPlan::streamLeaf(KalDispRepTDataDoor& data, double x0, double length,
                                      const ZyGeMatrix3d& transform, bool asSegment) const
{
    const std::vector<ZyGePoint3d> points = leafPoints(data, x0, length, transform);
    constexpr std::size_t kLinePoints = 2;
    if (points.size() == kLinePoints && asSegment) {
        data.stream->stream(points[0], points[1]);
        return;
    }
    // Only the rectangle is closed; closing a two-point line would run back over itself.
    data.stream->stream(points, points.size() > kLinePoints);
}

void KalDbDispRepDoorPlan::xformRawPts(std::span<ZyGePoint3d> points, const ZyGeMatrix3d& transform)
{
    for (ZyGePoint3d& point : points) {
        // Changes the caller's points in place, so applying it twice to the same points transforms
        // them twice.
        point.transformBy(transform);
    }
}

void KalDbDispRepDoorPlan::drawArrowLinear(KalDispRepTDataDoor& data, double length,
                                           const ZyGeMatrix3d& transform) const
{
    const auto& plan = static_cast<const KalDispRepTDataDoorPlan&>(data);
    // A missing arrow component is a normal case and simply leaves the arrow out. The push is
    // tried only when there is one.
    if (plan.arrowComp == nullptr ||
        !data.stream->pushDisplayProps(plan.arrowComp, narrow(KalDbDispPropsDoor::directionDispCompName()))) {
        return;
    }
    const double head = plan.arrowHeadSize;
    ZyGePoint3d start = ZyGePoint3d::kOrigin;
    // The shaft stops one head size short so that the tip lands on the full length: for length 1
    // and head 0.05 the line ends at 0.95 and the head reaches from there to 1.
    ZyGePoint3d end(length - head, 0, 0);
    data.stream->stream(start.transformBy(transform), end.transformBy(transform));
    // The shift stands on the right, so it is applied first, along the arrow's own x axis, before
    // the arrow is placed.
    drawArrowHead(data, transform * ZyGeMatrix3d::translation(ZyGeVector3d(length - head, 0, 0)));
    data.stream->popDisplayProps();
}

void KalDbDispRepDoorPlan::drawArrowArc(KalDispRepTDataDoor& data, const ZyGiArc& arc) const
{
    const auto& plan = static_cast<const KalDispRepTDataDoorPlan&>(data);
    if (plan.arrowComp == nullptr ||
        !data.stream->pushDisplayProps(plan.arrowComp, narrow(KalDbDispPropsDoor::directionDispCompName()))) {
        return;
    }
    // The whole arc is drawn and the head starts at its end, so the tip lies one head size beyond
    // the arc, unlike in drawArrowLinear.
    data.stream->stream(arc);
    const ZyGePoint3d end = arc.endPoint();
    // The head points on along the sweep at the arc's end.
    const ZyGeVector3d tangent = arc.normal.crossProduct(end - arc.center);
    const double angle = std::atan2(tangent.y, tangent.x);
    drawArrowHead(data,
                  ZyGeMatrix3d::translation(end.asVector()) * ZyGeMatrix3d::rotation(angle, ZyGeVector3d::kZAxis));
    data.stream->popDisplayProps();
}

void KalDbDispRepDoorPlan::drawArrowHead(KalDispRepTDataDoor& data, const ZyGeMatrix3d& transform) const
{
    const double head = static_cast<const KalDispRepTDataDoorPlan&>(data).arrowHeadSize;
    // The base is centered on the local origin and as wide as the head is long: a size of 0.05
    // gives corners at y = -0.025 and 0.025 and a tip at x = 0.05.
    std::array<ZyGePoint3d, 3> triangle = {ZyGePoint3d(0, -head / 2.0, 0), ZyGePoint3d(0, head / 2.0, 0),
                                           ZyGePoint3d(head, 0, 0)};
    xformRawPts(triangle, transform);
    // Popped right after the triangle, so that the fill does not carry over to linework streamed
    // later.
    data.stream->pushFillType(kZyGiFillAlways);
    data.stream->stream(triangle, true, KalPointListType::kFace);
    data.stream->popProperties();
}

void KalDbDispRepDoorPlan::drawDoorTypeIndependentCustomBlocks(KalDispRepTDataDoor& data) const
{
    const auto* properties = KalDbDispPropsOpeningBase::cast(data.dispProps);
    // Blocks are filtered by position only when the properties respect the container's cut plane;
    // otherwise, or with properties of another class, each non-null block is drawn.
    const bool everyBlock = properties == nullptr || !properties->respectContainerCutPlane();
    const double frameWidth = data.frameWidth;
    const auto drawBlocks = [&](const std::vector<const KalCustomOpeningBlock*>& blocks, double sizeX, double shift) {
        const ZyGeMatrix3d place = ZyGeMatrix3d::translation(ZyGeVector3d(shift, 0, 0));
        for (const KalCustomOpeningBlock* block : blocks) {
            if (block != nullptr && (everyBlock || displayCustomBlock(*block, data.cutPlanePosition))) {
                drawCustomBlockGraphics(*data.stream, *block, sizeX, data.frameDepth, 0.0, &place);
            }
        }
    };
    // Frame blocks span both jambs and the opening. With width 36 the size is 40 for a frame width
    // of 2 or -2, starting at x = 0 for the first and x = -2 for the second, as in drawFrame.
    drawBlocks(data.frameBlocks, 2.0 * std::fabs(frameWidth) + data.width, frameWidth < 0.0 ? frameWidth : 0.0);
    // Opening blocks take the clear width alone and start at the inner edge of the left jamb, or
    // at 0 when the frame width is negative.
    drawBlocks(data.openingBlocks, data.width, std::max(frameWidth, 0.0));
}

Hosk::ErrorStatus KalDbDispRepDoorPlan::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // The sharables are not filed; the constructor makes them anew for each object. A field added
    // to this class has to be written here and read in pmfInFields in the same order.
    return Kal::writeFields<KalDbDispRepDoor>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepDoorPlan::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRepDoor>(this, filer);
}
