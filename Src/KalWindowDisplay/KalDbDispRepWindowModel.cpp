/*
 * Draws a window as solid bodies for a model view. preDraw clears per-drawing state, drawNormal
 * picks between a drag outline, a broken symbol and the full drawing, and postDraw clears the
 * state again. The frame, the sash ring and the glass slab go through streamCachedBody, which
 * reuses a body stored on the window when it may and builds one otherwise. The opening shape is
 * held in the transient data and handed out by getShapePtr, so the drawing steps depend on that
 * data being of the model type. Windows that turn a wall corner are drawn leg by leg and bypass
 * much of the sharing.
 */
#include "KalWindowDisplay/KalDbDispRepWindowModel.h"

#include "App/QuintorAppDescription.h"
#include "KalMuntins/KalMuntinsBlock.h"
#include "KalOpening/KalOpeningStrings.h"
#include "KalOpeningShapes/KalOpenShapes.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindow/KalWindowStrings.h"
#include "KalWindow/KalWindowUtils.h"
#include "KalWindow/KalWindowWallCornerInfo.h"
#include "KalWindowDisplay/KalCustomWindowBlock.h"
#include "KalWindowDisplay/KalDbDispPropsWindow.h"
#include "KalWindowDisplay/KalWindowModelSharables.h"
#include "KalWindowDisplay/KalWindowModelStrings.h"

#include "App/KalAppMvk.h"
#include "App/QuintorApp.h"
#include "Display/KalDispCompPushPopData.h"
#include "Display/KalGsMarkerScopes.h"
#include "Display/KalStreamHosk.h"
#include "Modeler/KalMaterialUtils.h"
#include "Modeler/KalModelerUtils.h"
#include "Modeler/KalStorageBody.h"
#include "Objects/KalFiling.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"
#include "Registry/KalRegistryInfo.h"

#include "KalRmCString.h"
#include "Moldex/Body.h"
#include "Moldex/ErrorCode.h"
#include "Moldex/Transf3d.h"
#include "ZyDbPrintSink.h"
#include "ZyGeContext.h"
#include "ZyGePlane.h"

#include <array>
#include <cmath>
#include <functional>
#include <numbers>

// Supplies the run-time class behind desc() and cast(), on which each cast to the model data in
// the drawing methods relies.
ZYRX_DEFINE_MEMBERS(KalDispRepTDataWindowModel, KalDispRepTDataWindow,
                    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());

// The data owns its shape through a smart pointer. Defining the constructor and destructor here,
// where KalOpenShapes.h is included, gives the deletion a complete type.
KalDispRepTDataWindowModel::KalDispRepTDataWindowModel() = default;
KalDispRepTDataWindowModel::~KalDispRepTDataWindowModel() = default;

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
constexpr int kModelView = 2;
constexpr int kModelMaterialGraphics = 2;
constexpr double kHalf = 0.5;
// Trim handed to the shape factory when a caller asks for the outline without the corner cut.
constexpr double kNoTrim = 0.0;
constexpr signed char kIsWindow = 0;
// The base library's extrusion settings that the model display hands over: its standard deviation and the most
// facets of a full circle.
constexpr double kStandardDeviation = -1.0;
constexpr int kMaximumFacets = 128;
// Faces of pane bodies are marked as extruded along the object's Y, seen against the pane's depth.
constexpr int kPaneExtrusionDirection = 1;

const KalDisplayRepRow modelRow(L"KalDbDispRepWindowModel", {L"Model"});

// Compares the magnitude, so a negative size such as a frame width of -2 counts as present. A
// value exactly at the tolerance counts as zero.
bool exceedsTolerance(double value)
{
    return std::fabs(value) > ZyGeContext::gTol.equalPoint();
}

// Converts each wide character by itself to one char, so it suits names made of plain ASCII
// characters.
std::string narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

// Looks the text up in the application's resources. Callers keep the result in a function-local
// static, so each name is fetched once and not again for every window drawn.
std::string moduleText(int number)
{
    return narrow(KalRmCString(GetQuintorAppName(), number).str());
}

// Gives null when the data is of another class; callers test for that before they read a field.
KalDispRepTDataWindow* windowData(KalDispRepTData& data)
{
    return KalDispRepTDataWindow::cast(&data);
}

// The sides of a profile's extent.
struct Extent {
    double minX = 0.0;
    double maxX = 0.0;
    double minY = 0.0;
    double maxY = 0.0;
};

// The profile reports its upper left and lower right corners, so the smallest y comes from the
// second point and the largest from the first.
Extent extentOf(const KalGeProfile& profile)
{
    ZyGePoint2d upperLeft;
    ZyGePoint2d lowerRight;
    profile.extent(upperLeft, lowerRight);
    return {upperLeft.x, lowerRight.x, lowerRight.y, upperLeft.y};
}

// Extrudes the profile along +z of profile space; false when the base library gives no body.
bool extrude(const KalGeProfile& profile, double depth, Moldex::Body& body)
{
    const ZyGeVector3d along(0.0, 0.0, depth);
    // A success status with an empty body counts as failure too, so callers that get true can
    // subtract or stream the body without testing it again.
    if (profile.getExtrusion(body, along, kStandardDeviation, kMaximumFacets) != Hosk::eOk || body.isEmpty()) {
        return false;
    }
    KalMaterialUtils::markExtrusionFacesForMaterials(profile, ZyGeVector3d(0.0, 0.0, -1.0), kPaneExtrusionDirection,
                                                     body);
    return true;
}

// Whether a pane body built in profile space covers the outline's extent. The displays that share a window's
// cache may cut a pane of one number differently (the elevation's transom is cut higher than the model's), and
// the cache's key does not tell them apart.
bool spansOutline(const Moldex::Body& body, const KalGeProfile& outline)
{
    constexpr double kExtentTolerance = 1e-6;
    // Only x and y are compared. The depth of a stored body plays no part in this check.
    const Extent extent = extentOf(outline);
    const Moldex::Interval3d box = body.interval();
    return std::fabs(box.lower[0] - extent.minX) <= kExtentTolerance &&
           std::fabs(box.upper[0] - extent.maxX) <= kExtentTolerance &&
           std::fabs(box.lower[1] - extent.minY) <= kExtentTolerance &&
           std::fabs(box.upper[1] - extent.maxY) <= kExtentTolerance;
}

// Drops the rings that run clockwise: a pane has no holes.
void dropHoles(KalGeProfile& profile)
{
    KalImpArray& rings = profile.ringArray();
    // Runs from the last ring to the first, because removing a ring shifts the ones behind it;
    // going upwards would skip the neighbour of each removed ring. A ring with zero area stays.
    for (int index = rings.count() - 1; index >= 0; --index) {
        const KalGeRing* ring = profile.ringAt(index);
        if (ring != nullptr && ring->area() < 0.0) {
            static_cast<void>(rings.removeAt(index));
        }
    }
}

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispRepWindowModel, KalDbDispRepWindow,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_REP_WINDOW_MODEL",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispRepWindowModelName, -1));

// Hands the base class one sharable for the whole representation and one each for frame, sash and
// glass. The component names come from the same KalDbDispPropsWindow functions that the drawing
// methods use when they push display properties, so the two must stay in step.
KalDbDispRepWindowModel::KalDbDispRepWindowModel()
    : KalDbDispRepWindow(Sharables{
          std::make_unique<KalGiDispRepWindowModelSharable>(std::wstring(desc()->name())),
          std::make_unique<KalGiDispCompWindowModelFrameSharable>(KalDbDispPropsWindow::frameDispCompName()),
          std::make_unique<KalGiDispCompWindowModelSashSharable>(KalDbDispPropsWindow::sashDispCompName()),
          std::make_unique<KalGiDispCompWindowModelGlassSharable>(KalDbDispPropsWindow::glassDispCompName(nullptr)),
      })
{
    // Without an application object the cache flag keeps its initial value. The setting is read
    // once per representation object, so a later change in the registry does not reach an object
    // that already exists.
    if (const QuintorApp* application = QuintorApp::getApp()) {
        const KalRegistryInfo machine = KalRegistryInfo::forApplication(application, KalRegistryInfo::Root::kMachine);
        m_cacheWindowBodies =
            machine.getRegistryBool(kPreferencesSection, kCacheWindowBodiesSetting, m_cacheWindowBodies);
    }
}

KalDbDispRepWindowModel::~KalDbDispRepWindowModel() = default;

// Names the data class that preDraw, getShapePtr and drawGenericWindow3D cast to. With any other
// data getShapePtr returns null and no frame body can be built.
const ZyRxClass* KalDbDispRepWindowModel::transientDataType() const
{
    return KalDispRepTDataWindowModel::desc();
}

void KalDbDispRepWindowModel::viewTypeDisplayName(KalRmCString& name) const
{
    standardRepTypeName(kModelView, name);
}

int KalDbDispRepWindowModel::materialGraphicsType() const
{
    assertReadEnabled();
    return kModelMaterialGraphics;
}

// Runs the base class first and passes its failure on unchanged; cornerInfo is read only after it
// has succeeded. Data of another class is not an error, it just has no model state to prepare.
Hosk::ErrorStatus KalDbDispRepWindowModel::preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                                   KalDispRepTData* data) const
{
    const Hosk::ErrorStatus status = KalDbDispRepWindow::preDraw(entity, stream, data);
    if (status != Hosk::eOk) {
        return status;
    }
    auto* model = KalDispRepTDataWindowModel::cast(data);
    if (model == nullptr) {
        return Hosk::eOk;
    }
    // getShapePtr returns a held shape without comparing sizes, so one left from an earlier
    // drawing would be used for this window's frame.
    model->shape.reset();
    // The corner is not part of a body's key, so a representation that has drawn a corner window no longer
    // trusts the cache.
    if (model->cornerInfo != nullptr) {
        // The flag belongs to the representation and not to the data, so windows without a corner
        // drawn later by the same object are built afresh as well. Nothing in this class sets it
        // back to true.
        m_cacheWindowBodies = false;
    }
    return Hosk::eOk;
}

void KalDbDispRepWindowModel::postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const
{
    // The shape is released before the base class finishes, so pointers obtained from getShapePtr
    // must not be kept beyond the drawing.
    if (auto* model = KalDispRepTDataWindowModel::cast(data)) {
        model->shape.reset();
    }
    KalDbDispRepWindow::postDraw(entity, stream, data);
}

// Properties of another class pass through untouched. For window properties, ownership by the
// model representation is set first, then the components above and below the cut plane are
// removed.
void KalDbDispRepWindowModel::setEnforcedOverridenDispPropsValues(KalDbDispProps* properties) const
{
    if (auto* window = KalDbDispPropsWindow::cast(properties)) {
        static_cast<void>(window->setOwnedByModelDispRep(true));
        window->deleteAboveAndBelowCutPlaneDisplayComponentsNotApplicable();
    }
}

Hosk::ErrorStatus KalDbDispRepWindowModel::getLogicalOsnapPoints(const ZyDbEntity* entity, ZyDb::OsnapMode mode,
                                                                 std::int64_t, const ZyGePoint3d&, const ZyGePoint3d&,
                                                                 const ZyGeMatrix3d&,
                                                                 std::vector<ZyGePoint3d>& snapPoints) const
{
    // Other snap modes succeed with no points added; only a wrong entity type is reported as an
    // error.
    if (mode != ZyDb::kOsModeNode) {
        return Hosk::eOk;
    }
    const KalDbWindow* window = KalDbWindow::cast(entity);
    if (window == nullptr) {
        return Hosk::eInvalidInput;
    }
    ZyGeMatrix3d ecs;
    window->getEcs(ecs);
    const double depth = window->frameDepth();
    const double rough = window->roughWidth();
    // A negative frame width is treated as zero, and so is the frame of a window that stores rough
    // dimensions. With a rough width of 40 and a frame of 2, the x values below are 2 and 38 and
    // the sill lies at z 2; with rough dimensions stored they are 0, 40 and 0.
    const double frame = window->storingRoughDimensions() ? 0.0 : std::max(window->frameWidth(), 0.0);
    const std::array<ZyGePoint3d, 4> corners = {ZyGePoint3d(frame, 0, frame), ZyGePoint3d(rough - frame, depth, frame),
                                                ZyGePoint3d(frame, depth, frame), ZyGePoint3d(rough - frame, 0, frame)};
    std::vector<ZyGePoint3d> sill;
    // Takes each corner by value because transformBy changes the point in place and the array is
    // const.
    for (ZyGePoint3d corner : corners) {
        sill.push_back(corner.transformBy(ecs));
    }
    // Points are appended, so whatever the caller already collected stays in front.
    snapPoints.insert(snapPoints.end(), sill.begin(), sill.end());
    // The sill points have already been moved by the window's coordinate system, so the upper four
    // are found by adding the height along the normal and are not transformed a second time.
    // Together this gives eight points.
    const ZyGeVector3d up = window->normal() * window->height();
    for (const ZyGePoint3d& corner : sill) {
        snapPoints.push_back(corner + up);
    }
    return Hosk::eOk;
}

// Returns true on every path, including those where nothing could be drawn.
bool KalDbDispRepWindowModel::drawNormal(KalStreamHosk*, KalDispRepTData& data) const
{
    KalDispRepTDataWindow* window = windowData(data);
    if (window == nullptr || window->style == nullptr) {
        return true;
    }
    // While the user drags, a plain wire box stands in for the bodies, which spares the modelling
    // work on each move. This test comes before the shape check, so an invalid shape is still
    // shown as a box.
    if (window->stream != nullptr && window->stream->isDragging()) {
        drawDragging(data);
        return true;
    }
    // A shape that the window's sizes make invalid may still give a sound outline (a trapezoid without rise is
    // a rectangle); one whose outline does not hold together (an arch without rise) has nothing to build bodies
    // from, and the window shows as broken where editor symbols show, once for a corner window.
    if (const KalOpenShape* shape = getShapePtr(data, true); shape != nullptr && !shape->shapeIsValid()) {
        KalGeProfile outline;
        shape->getFlatProfile(outline);
        if (!outline.isValidProfile()) {
            // Without a corner this is true. With one it is true only for the leg on the current
            // wall, so the symbol does not appear a second time with the other leg.
            const bool firstLeg = window->cornerInfo == nullptr || window->onCurrentWall;
            if (window->stream != nullptr && window->stream->streamEditorSymbolsAndMarkers() && firstLeg) {
                drawBrokenSymbol(window->window, *window->stream, &data);
            }
            return true;
        }
    }
    draw(window->style->windowType(), data);
    return true;
}

bool KalDbDispRepWindowModel::isDrawingFirstHalf(const KalDispRepTData& data) const
{
    const auto* window = KalDispRepTDataWindow::cast(&data);
    if (window == nullptr) {
        return true;
    }
    // The first half is the leg nearer the window's start. If the corner is at the window's end,
    // that is the current wall's leg; if the corner is at the start, it is the connected wall's
    // leg. Without a corner the answer is onCurrentWall itself.
    return window->cornerInfo != nullptr ? window->onCurrentWall != window->cornerInfo->cornerAtWindowStart
                                         : window->onCurrentWall;
}

// The data keeps ownership of the returned shape. For a corner window every call replaces it, so a
// pointer from an earlier call is dead afterwards. Without a corner the first call builds the
// shape and later calls in the same drawing get that same object, whatever trimForCorner they
// pass.
KalOpenShape* KalDbDispRepWindowModel::getShapePtr(KalDispRepTData& data, bool trimForCorner) const
{
    auto* model = KalDispRepTDataWindowModel::cast(&data);
    if (model == nullptr || model->style == nullptr || model->window == nullptr) {
        return nullptr;
    }
    // The trim depends on the flag passed by the caller, so a corner window's shape cannot be
    // carried over from one call to the next.
    if (model->cornerInfo != nullptr) {
        model->shape.reset();
    } else if (model->shape != nullptr) {
        return model->shape.get();
    }
    const double trim = trimForCorner ? getTrimWidthOfCornerWindow(data) : kNoTrim;
    model->shape =
        KalOpenShape::createShapeObject(model->style->windowShape(), model->width, model->height, model->window->rise(),
                                        model->frameWidth, model->frameDepth, kIsWindow, trim);
    // The factory gets only sizes and the shape kind; a custom shape also needs the id of its
    // definition, which the style holds.
    if (auto* custom = KalOpenCustom::cast(model->shape.get())) {
        custom->setFromId(model->style->customShapeId());
    }
    return model->shape.get();
}

// Bodies are stored on the window itself, so a window is needed, and one with a null object id is
// drawn without the cache.
bool KalDbDispRepWindowModel::cachingApplies(const KalDispRepTDataWindow& data) const
{
    return m_cacheWindowBodies && data.window != nullptr && !data.window->objectId().isNull();
}

// Streams a stored body if there is a fitting one, otherwise calls build, streams the result and
// stores it under kind and pane number. Returns false only when build fails, and then nothing has
// been streamed or stored. A null outline accepts any stored body that is not empty, as the frame
// does.
bool KalDbDispRepWindowModel::streamCachedBody(KalDispRepTDataWindow& data, KalArch::WindowBodyType kind,
                                               int paneNumber, const std::function<bool(Moldex::Body&)>& build,
                                               const KalGeProfile* outline) const
{
    const bool cached = cachingApplies(data);
    if (cached) {
        const Moldex::Body& stored = data.window->body(kind, paneNumber);
        // A stored pane of another extent is treated as absent. If its top is at 50 and the
        // outline's at 48, the gap of 2 is over the tolerance, so the pane is rebuilt and the new
        // body takes the old one's place in the cache.
        if (!stored.isEmpty() && (outline == nullptr || spansOutline(stored, *outline))) {
            data.stream->stream(stored);
            return true;
        }
    }
    Moldex::Body body;
    if (!build(body)) {
        return false;
    }
    data.stream->stream(body);
    if (cached) {
        static_cast<void>(data.window->setBody(kind, paneNumber, std::make_unique<KalStorageBody>(body)));
    }
    return true;
}

// Draws nothing for a corner window, nor when the frame's width or depth is within tolerance of
// zero. Display properties pushed here are popped at the end whether or not a body came out.
void KalDbDispRepWindowModel::drawFrame(KalDispRepTData& data) const
{
    KalDispRepTDataWindow* window = windowData(data);
    if (window == nullptr || window->stream == nullptr || window->cornerInfo != nullptr ||
        !exceedsTolerance(window->frameWidth) || !exceedsTolerance(window->frameDepth)) {
        return;
    }
    KalStreamHosk& stream = *window->stream;
    // A scope object: it has to stay alive until the properties are popped, so it is declared
    // before the push and ends with the method.
    const KalGsMarkerMaterialCompDispInfo marker(stream, this,
                                                 &window->materialInfos[KalDispRepTDataWindow::kFrameMaterialIndex]);
    if (!pushSharableDisplayProps(stream, &data,
                                  window->modelPushData(KalDispRepTDataWindow::kFrameMaterialIndex, window->frameComp,
                                                        narrow(KalDbDispPropsWindow::frameDispCompName())))) {
        return;
    }
    if (stream.streamAcceptsComponentAndStyleInfo()) {
        static const std::string name = moduleText(kWindowFrameComponentName);
        stream.setComponentName(name);
    }
    // A window has one frame, so pane number 0 serves as its key. The shape is asked for inside
    // the builder, so a cache hit does not need it. The result is ignored because the pop below
    // must run either way.
    static_cast<void>(streamCachedBody(*window, KalArch::kWindowFrameBody, 0, [&](Moldex::Body& body) {
        KalOpenShape* shape = getShapePtr(data, true);
        if (shape == nullptr) {
            return false;
        }
        shape->getBodyFrame(body, window->window->storingRoughDimensions());
        return !body.isEmpty();
    }));
    popSharableDisplayProps(stream);
}

// Draws one pane in the order swing lines, sash, glass, custom blocks, muntins. The profile is the
// sash's outer outline in profile space, with the depth along z. It is changed for the caller too,
// since clockwise rings are removed from it.
void KalDbDispRepWindowModel::drawGenericWindow3D(KalGeProfile* pane, int paneNumber, KalDispRepTData& data,
                                                  bool drawIndication, bool asArrow, int direction, bool clip,
                                                  double topOffset, double bottomOffset) const
{
    KalDispRepTDataWindow* window = windowData(data);
    if (pane == nullptr || window == nullptr || window->stream == nullptr) {
        return;
    }
    KalStreamHosk& stream = *window->stream;
    dropHoles(*pane);
    Moldex::Transf3d::isError = false;
    // The negative distance moves the outline inwards by the sash width. A pane from 0 to 30 in x
    // and 0 to 40 in y with a sash of 2 gives glass from 2 to 28 and 2 to 38. If nothing is left,
    // a message is printed and no part of the pane is drawn.
    std::unique_ptr<KalGeProfile> glass = pane->offsetUniform(-window->sashWidth);
    if (glass == nullptr || glass->isEmpty()) {
        zyutPrintText(QuintorApp::sStringFromResource(kWindowPaneNotOffset, 0).str());
        return;
    }

    // Leaves the number of the current pane in the data, where code that receives the data during
    // this pane's drawing can read it.
    if (auto* model = KalDispRepTDataWindowModel::cast(&data)) {
        model->paneNumber = paneNumber;
    }
    // The push comes last in the condition, so it happens only when an indication is wanted, and
    // the pop at the end of the block matches it.
    if (drawIndication &&
        stream.pushDisplayProps(window->swingComp, narrow(KalDbDispPropsWindow::swingDispCompName()))) {
        // The stream keeps the last name it was given, which is that of the piece drawn before; the lines are
        // the swing's.
        if (stream.streamAcceptsComponentAndStyleInfo()) {
            static const std::string name = narrow(KalDbDispPropsWindow::swingDispCompName());
            stream.setComponentName(name);
        }
        const Extent extent = extentOf(*glass);
        if (asArrow) {
            const double middleX = (extent.minX + extent.maxX) * kHalf;
            const double middleY = (extent.minY + extent.maxY) * kHalf;
            // Each arrow starts at the glass edge opposite to its direction and is given half the
            // glass size. For glass from x 2 to 28, the left arrow starts at x 28, points along -x
            // and gets 13. Any direction not listed is drawn upwards from the bottom edge.
            switch (direction) {
            case kIndicateLeft:
                drawArrow(ZyGePoint3d(extent.maxX, middleY, 0), -ZyGeVector3d::kXAxis, window->sashDepth,
                          (extent.maxX - extent.minX) * kHalf, data);
                break;
            case kIndicateBottom:
                drawArrow(ZyGePoint3d(middleX, extent.maxY, 0), -ZyGeVector3d::kYAxis, window->sashDepth,
                          (extent.maxY - extent.minY) * kHalf, data);
                break;
            case kIndicateRight:
                drawArrow(ZyGePoint3d(extent.minX, middleY, 0), ZyGeVector3d::kXAxis, window->sashDepth,
                          (extent.maxX - extent.minX) * kHalf, data);
                break;
            default:
                drawArrow(ZyGePoint3d(middleX, extent.minY, 0), ZyGeVector3d::kYAxis, window->sashDepth,
                          (extent.maxY - extent.minY) * kHalf, data);
                break;
            }
        } else {
            drawElevationSwing(*glass, direction, clip, topOffset, bottomOffset, window->sashDepth, data);
            // This direction stands for a pair: the lines from the right have just been drawn, and
            // the second call adds those from the left.
            if (direction == kIndicateCentreFromRight) {
                drawElevationSwing(*glass, kIndicateCentreFromLeft, clip, topOffset, bottomOffset, window->sashDepth,
                                   data);
            }
        }
        stream.popDisplayProps();
    }

    // The marker is declared in the condition so that it outlives the pop inside the block. The
    // push is tested last, which means the block, and with it the pop, is reached only after a
    // successful push.
    if (const KalGsMarkerMaterialCompDispInfo marker(stream, this,
                                                     &window->materialInfos[KalDispRepTDataWindow::kSashMaterialIndex]);
        exceedsTolerance(window->sashWidth) && exceedsTolerance(window->sashDepth) &&
        pushSharableDisplayProps(stream, &data,
                                 window->modelPushData(KalDispRepTDataWindow::kSashMaterialIndex, window->sashComp,
                                                       narrow(KalDbDispPropsWindow::sashDispCompName())))) {
        if (stream.streamAcceptsComponentAndStyleInfo()) {
            static const std::string name = moduleText(kWindowSashComponentName);
            stream.setComponentName(name);
        }
        // An error thrown while the solids are combined is held here, so the display properties
        // are still popped and the glass and blocks still follow.
        try {
            static_cast<void>(streamCachedBody(
                *window, KalArch::kWindowSashBody, paneNumber,
                [&](Moldex::Body& ring) {
                    // Works on a copy, because the glass profile is needed unchanged for the glass
                    // slab, the custom blocks and the muntins.
                    KalGeProfile inner(*glass);
                    inner.mirrorSegmentPositions();
                    Moldex::Body inside;
                    // Both solids have the same depth, so subtracting the inner one leaves a ring
                    // open right through. A 30 by 40 pane with a 26 by 36 opening and a depth of
                    // 1.5 gives (1200 - 936) * 1.5 = 396 in volume.
                    if (!extrude(inner, window->sashDepth, inside) || !extrude(*pane, window->sashDepth, ring)) {
                        return false;
                    }
                    ring -= inside;
                    return !ring.isEmpty();
                },
                pane));
        } catch (const Moldex::ErrorCode& error) {
            // When the cache applies, this pane's sash entry is marked dirty and the failure is
            // shown to the user.
            if (cachingApplies(*window)) {
                window->window->setBodyDirty(KalArch::kWindowSashBody, paneNumber);
                KalModelerUtils::displayFailedBodyMsg(error);
            }
        }
        popSharableDisplayProps(stream);
    }

    if (const KalGsMarkerMaterialCompDispInfo marker(
            stream, this, &window->materialInfos[KalDispRepTDataWindow::kGlassMaterialIndex]);
        exceedsTolerance(window->glassThickness) &&
        pushSharableDisplayProps(
            stream, &data,
            window->modelPushData(KalDispRepTDataWindow::kGlassMaterialIndex, window->glassComp,
                                  narrow(KalDbDispPropsWindow::glassDispCompName(window->displayProps))))) {
        if (stream.streamAcceptsComponentAndStyleInfo()) {
            static const std::string name = moduleText(kWindowGlassComponentName);
            stream.setComponentName(name);
        }
        // The glass stands in the middle of the sash's depth.
        stream.pushXform(ZyGeMatrix3d::translation(
            ZyGeVector3d(0.0, 0.0, window->sashDepth * kHalf - window->glassThickness * kHalf)));
        // The slab is built and stored starting at z 0; only the pushed transform centres it, so
        // the offset is not part of the stored body. With a sash depth of 2 and glass of 0.5 the
        // shift is 1 - 0.25 = 0.75, and the glass fills z 0.75 to 1.25.
        static_cast<void>(streamCachedBody(
            *window, KalArch::kWindowGlassBody, paneNumber,
            [&](Moldex::Body& slab) {
                KalGeProfile outline(*glass);
                outline.mirrorSegmentPositions();
                return extrude(outline, window->glassThickness, slab);
            },
            glass.get()));
        // Undone in the reverse order of the pushes: first the transform, then the display
        // properties.
        stream.popXform();
        popSharableDisplayProps(stream);
    }

    if (window->glassScaledBlocks.empty() && window->muntinsBlocks.empty()) {
        return;
    }
    // For a sash depth of 2 and glass of 0.5, the placement below takes block y 0 to z 1.25 and
    // block y 0.5 to z 0.75, which are the two faces of the slab.
    const Extent extent = extentOf(*glass);
    // A block point (x, y, z) goes to the profile point (x + minX, z + minY, (sash depth + glass) / 2 - y): the
    // block lies in the glass slab.
    const ZyGeMatrix3d blockPlacement =
        ZyGeMatrix3d::rotation(-std::numbers::pi / 2.0, ZyGeVector3d::kXAxis) *
        ZyGeMatrix3d::translation(
            ZyGeVector3d(extent.minX, -(window->sashDepth + window->glassThickness) * kHalf, extent.minY));
    {
        // The braces end this scope object before the muntins are drawn.
        const KalGsMarkerPushPopCustomBlockInfo customBlocks(stream, false);
        for (const KalCustomOpeningBlock* block : window->glassScaledBlocks) {
            const auto* windowBlock = KalCustomWindowBlock::cast(block);
            // Only a block scaled to the glass of one particular pane is skipped on the others.
            // Blocks with another scaling option, or of another block class, are drawn for every
            // pane that gets this far.
            if (windowBlock != nullptr && windowBlock->scaleToOption() == KalCustomWindowBlock::kScaleToGlassIndex &&
                windowBlock->componentIndex() != paneNumber) {
                continue;
            }
            drawCustomBlockGraphics(stream, *block, extent.maxX - extent.minX, window->glassThickness,
                                    extent.maxY - extent.minY, &blockPlacement);
        }
    }
    for (const KalMuntinsBlock* block : window->muntinsBlocks) {
        // As with custom blocks, a muntins block tied to one component is drawn for that pane
        // alone, and the rest for each pane.
        if (block->attachToComponent() == KalMuntinsBlock::kIndexedComponent && block->componentIndex() != paneNumber) {
            continue;
        }
        if (stream.streamAcceptsComponentAndStyleInfo()) {
            static const std::string name = moduleText(kMuntinsComponentName);
            stream.setComponentName(name);
        }
        drawMuntinsBlock(data, paneNumber, *glass, *block);
    }
}

double KalDbDispRepWindowModel::pseudoRiseHt(KalDispRepTData& data) const
{
    KalDispRepTDataWindow* window = windowData(data);
    if (window == nullptr || window->style == nullptr || window->window == nullptr) {
        return 0.0;
    }
    const double width = window->width;
    const double height = window->height;
    // Measures the straight side on the frame's inside profile when the window is measured to the
    // outside of the frame and such a profile exists. Otherwise the value worked out from width
    // and height is returned.
    const auto fromProfile = [&](double fallback) {
        KalOpenShape* shape = getShapePtr(data, false);
        KalGeProfile inside;
        if (!window->measureToOutsideFrame || shape == nullptr ||
            !shape->getFrameInsideProfile(inside, window->measureToOutsideFrame)) {
            return fallback;
        }
        return pseudoRiseHtFromProfile(inside);
    };
    // Shapes without a separate curved or sloped top return the full height. A shape that is not
    // listed falls out of the switch and gives 0.
    switch (window->style->windowShape()) {
    case KalOpenShape::kRect:
    case KalOpenShape::kOval:
    case KalOpenShape::kIsocTriangle:
    case KalOpenShape::kRightTriangle:
    case KalOpenShape::kOctagon:
    case KalOpenShape::kHexagon:
    case KalOpenShape::kCustom:
        return height;
    case KalOpenShape::kRound:
        // Takes half the shorter side off the longer one: 60 high by 40 wide gives 60 - 20 = 40,
        // and so does 40 high by 60 wide. With equal sides of 40 the result is 20.
        return height > width ? height - width * kHalf : width - height * kHalf;
    case KalOpenShape::kHalfRound:
        return height - width * kHalf;
    case KalOpenShape::kQuarterRound:
        return fromProfile(height - width);
    case KalOpenShape::kArched:
    case KalOpenShape::kTrapezoid:
    case KalOpenShape::kGothic:
    case KalOpenShape::kPeakPentagon:
        // With a height of 60 and a rise of 12 the fallback is 48.
        return fromProfile(height - window->window->rise());
    case KalOpenShape::kCircle:
        return width;
    }
    return 0.0;
}

// Looks at the first ring only and returns the length of the first straight segment that runs
// upwards. On a counterclockwise ring that is the right side: one from (40, 0) to (40, 30) gives
// 30, while a left side running down from (0, 45) to (0, 0) does not match. The result is 0 when
// no segment fits.
double KalDbDispRepWindowModel::pseudoRiseHtFromProfile(const KalGeProfile& profile)
{
    const KalGeRing* ring = profile.ringAt(0);
    if (ring == nullptr) {
        return 0.0;
    }
    for (const KalGeSegment2d* segment : ring->segments()) {
        if (segment == nullptr || !segment->isLine()) {
            continue;
        }
        const ZyGeVector2d along = (segment->endPoint() - segment->startPoint()).normal();
        if (along.isEqualTo(ZyGeVector2d::kYAxis)) {
            return segment->length();
        }
    }
    return 0.0;
}

// Gives the left edge, middle and right edge of the opening along the window's x. The outputs are
// left as they were when the data is of another type or the wall extension cannot be worked out,
// so callers should set them beforehand.
void KalDbDispRepWindowModel::calculateWindowPositions(KalDispRepTData& data, double& left, double& middle,
                                                       double& right) const
{
    KalDispRepTDataWindow* window = windowData(data);
    if (window == nullptr) {
        return;
    }
    const double frame = std::max(window->frameWidth, 0.0);
    // With a frame of 2 and a width of 36 the results are 2, 20 and 38.
    if (window->cornerInfo == nullptr) {
        left = frame;
        middle = window->width * kHalf + frame;
        right = frame + window->width;
        return;
    }
    const KalWindowWallCornerInfo& corner = *window->cornerInfo;
    double cornerFrame = 0.0;
    double currentExtension = 0.0;
    double connectedExtension = 0.0;
    // Butt glazing has no frame at the corner, so both the corner frame and the wall extensions
    // stay 0 and the glass runs on to the corner.
    if (!window->style->getButtGlazingAtCorner()) {
        cornerFrame = window->cornerFrameWidth;
        if (!KalWindowUtils::getWallCornerExtendedLength(corner, window->style->useDepthOfWall(), window->frameDepth,
                                                         currentExtension, connectedExtension)) {
            return;
        }
    }
    const double leg = window->onCurrentWall ? corner.currentLegLength : corner.connectedLegLength;
    const double extension = window->onCurrentWall ? currentExtension : connectedExtension;
    const double other = window->onCurrentWall ? corner.connectedLegLength : corner.currentLegLength;
    // What remains of this leg between its end frame and the corner. A leg of 50 with a frame of
    // 2, an extension of 4 and a corner frame of 3 leaves 41.
    const double length = leg - frame - extension - cornerFrame;
    // The two flags are equal when this leg lies beyond the corner as seen from the window's
    // start; the other leg's length then comes first. With the 41 above and another leg of 30,
    // left is 3 + 4 + 30 = 37 and right is 78. For the leg at the start they are 2 and 43.
    left = window->onCurrentWall == corner.cornerAtWindowStart ? cornerFrame + extension + other : frame;
    middle = left + length * kHalf;
    right = left + length;
}

// Flips the profile about the middle of its own extent, so the extent itself does not move. For x
// from 10 to 30, a point at 12 goes to 28.
void KalDbDispRepWindowModel::mirrorProfileAtMidX(KalGeProfile& profile)
{
    const Extent extent = extentOf(profile);
    const double middle = (extent.minX + extent.maxX) * kHalf;
    profile.transformBy(ZyGeMatrix3d::mirroring(ZyGePlane(ZyGePoint3d(middle, 0, 0), ZyGeVector3d::kXAxis)));
    // Mirroring reverses the direction in which rings run. Without this step an outer ring could
    // be taken for a hole by dropHoles, which goes by the sign of the area.
    profile.consistentlyOrientRings();
}

void KalDbDispRepWindowModel::drawDragging(KalDispRepTData& data) const
{
    KalDispRepTDataWindow* window = windowData(data);
    if (window == nullptr || window->stream == nullptr) {
        return;
    }
    const double frame = std::max(window->frameWidth, 0.0);
    // The stored sizes exclude the frame here, so it is added on both sides: 36 with a frame of 2
    // gives 40. A negative frame adds nothing.
    const double width = window->width + 2.0 * frame;
    const double height = window->height + 2.0 * frame;
    std::array<ZyGePoint3d, 4> base = {ZyGePoint3d(0, 0, 0), ZyGePoint3d(width, 0, 0),
                                       ZyGePoint3d(width, window->frameDepth, 0),
                                       ZyGePoint3d(0, window->frameDepth, 0)};
    ZyGePoint3d splitA;
    ZyGePoint3d splitB;
    // If no split points are found, the plain box of the full width is kept as the base.
    if (window->cornerInfo != nullptr &&
        KalWindowUtils::getSplitPointsOfCornerWindow(*window->cornerInfo, splitA, splitB)) {
        // The split points are given in the current wall's coordinates. For the leg on the
        // connected wall they are taken back through that wall's transform before they are used.
        if (!window->onCurrentWall) {
            const ZyGeMatrix3d back = window->cornerInfo->connectedWallTransform.inverse();
            splitA.transformBy(back);
            splitB.transformBy(back);
        }
        // The first half runs from x 0 to the split line, the second from the split line to the
        // full width. The split line may be slanted: with points (40, 0) and (35, 5), the first
        // half has the corners (0, 0), (40, 0), (35, 5) and (0, 5).
        base = isDrawingFirstHalf(data)
                   ? std::array<ZyGePoint3d, 4>{ZyGePoint3d(0, splitA.y, 0), ZyGePoint3d(splitA.x, splitA.y, 0),
                                                ZyGePoint3d(splitB.x, splitB.y, 0), ZyGePoint3d(0, splitB.y, 0)}
                   : std::array<ZyGePoint3d, 4>{ZyGePoint3d(splitA.x, splitA.y, 0), ZyGePoint3d(width, splitA.y, 0),
                                                ZyGePoint3d(width, splitB.y, 0), ZyGePoint3d(splitB.x, splitB.y, 0)};
    }
    // The top starts as a copy of the base, so it follows the same slanted end and only z has to
    // change.
    std::array<ZyGePoint3d, 4> top = base;
    for (ZyGePoint3d& corner : top) {
        corner.z = height;
    }
    window->stream->stream(base, true, KalPointListType::kLines);
    window->stream->stream(top, true, KalPointListType::kLines);
    for (std::size_t corner = 0; corner < base.size(); ++corner) {
        window->stream->stream(base[corner], top[corner]);
    }
}

// Draws the blocks scaled to the whole frame or to the opening, which belong to the window and not
// to a single pane.
void KalDbDispRepWindowModel::drawWindowTypeIndependentCustomBlocks(KalDispRepTData& data) const
{
    KalDispRepTDataWindow* window = windowData(data);
    if (window == nullptr || window->stream == nullptr) {
        return;
    }
    const double frame = window->frameWidth;
    const bool turnsCorner = window->cornerInfo != nullptr;
    // On a window that turns a corner, a block inserted at the right belongs at the end on the
    // connected wall; other blocks stay on the current wall.
    const auto atFarEnd = [&](const KalCustomOpeningBlock& block) {
        return turnsCorner && block.xInsertionPoint() == KalCustomOpeningBlock::kRight;
    };
    for (const KalCustomOpeningBlock* block : window->frameScaledBlocks) {
        ZyGeMatrix3d placement = atFarEnd(*block) ? window->cornerInfo->connectedWallTransform : ZyGeMatrix3d();
        // A negative frame reaches outside the window's width, so the block starts that much
        // further left. With a width of 36 and a frame of -2 it begins at x -2 and is 40 wide, the
        // same width as for a frame of 2, which begins at 0.
        if (frame < 0.0) {
            placement = placement * ZyGeMatrix3d::translation(ZyGeVector3d(frame, 0.0, 0.0));
        }
        drawCustomBlockGraphics(*window->stream, *block, window->width + 2.0 * std::fabs(frame), window->frameDepth,
                                window->height + 2.0 * std::fabs(frame), &placement);
    }
    const double inside = std::max(frame, 0.0);
    const ZyGeMatrix3d opening = ZyGeMatrix3d::translation(ZyGeVector3d(inside, 0.0, inside));
    for (const KalCustomOpeningBlock* block : window->openingScaledBlocks) {
        // The right-hand factor acts first: the block is moved in past the frame and then carried
        // to the connected wall. The other order would apply the frame offset along the wrong
        // wall's axes.
        const ZyGeMatrix3d placement =
            atFarEnd(*block) ? window->cornerInfo->connectedWallTransform * opening : opening;
        drawCustomBlockGraphics(*window->stream, *block, window->width, window->frameDepth, window->height, &placement);
    }
}

// Counterpart of pmfInFields. Both name the same base class, and a change to one needs the
// matching change in the other, or saved drawings could not be read back. The cache flag is set
// from the registry in the constructor and not handed over here.
Hosk::ErrorStatus KalDbDispRepWindowModel::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispRepWindow>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepWindowModel::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRepWindow>(this, filer);
}
