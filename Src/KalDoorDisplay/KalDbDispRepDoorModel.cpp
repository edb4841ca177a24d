/*
 * Draws a door as solid bodies and keeps the state of one draw in the draw data. preDraw clears
 * what an earlier draw left and fetches the glass component; draw then chooses between a wire box
 * while dragging, the broken sign for an outline that can give no bodies, and the base's drawing
 * by door type; postDraw lets go of the shape and the glass component. Frame and stop use one
 * shape, built on first use by getShapePtr from the sizes the base has filled in, and both go
 * through drawCachedBody, which reuses bodies held by the door.
 */
#include "KalDoorDisplay/KalDbDispRepDoorModel.h"

#include "App/QuintorAppDescription.h"
#include "KalDoor/KalDbDoor.h"
#include "KalDoor/KalDbDoorStyle.h"
#include "KalDoor/KalDoorStrings.h"
#include "KalDoorDisplay/KalDbDispPropsDoor.h"
#include "KalDoorDisplay/KalDoorModelSharables.h"
#include "KalOpeningShapes/KalOpenShapes.h"

#include "App/KalAppMvk.h"
#include "App/QuintorApp.h"
#include "Display/KalDispCompPushPopData.h"
#include "Display/KalGsMarkerScopes.h"
#include "Display/KalStreamHosk.h"
#include "Modeler/KalStorageBody.h"
#include "Objects/KalFiling.h"
#include "Profiles/KalGeProfile.h"
#include "Registry/KalRegistryInfo.h"

#include "KalRmCString.h"
#include "Moldex/Body.h"
#include "ZyGeContext.h"

#include <array>
#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
constexpr signed char kIsDoor = 1;
constexpr double kNoTrim = 0.0;
constexpr int kModelView = 2;
constexpr int kModelMaterialGraphics = 2;

const KalDisplayRepRow modelRow(L"KalDbDispRepDoorModel", {L"Model"});

// Cuts each wide character to a char with no conversion between encodings, so only plain ASCII
// text is sure to come through unchanged.
std::string narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

std::string moduleText(int number)
{
    return narrow(KalRmCString(GetQuintorAppName(), number).str());
}

// Compares the magnitude, so a negative size counts as present: a frame width of -50 still gets a
// frame, while one within the point tolerance of zero does not.
bool exceedsTolerance(double value)
{
    return std::fabs(value) > ZyGeContext::gTol.equalPoint();
}

} // namespace

ZYRX_DEFINE_MEMBERS(KalDispRepTDataDoorModel, KalDispRepTDataDoor,
                    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());

KalDispRepTDataDoorModel::~KalDispRepTDataDoorModel() = default;

KAL_DEFINE_MEMBERS(KalDbDispRepDoorModel, KalDbDispRepDoor,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_REP_DOOR_MODEL",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion));

KalDbDispRepDoorModel::KalDbDispRepDoorModel()
    : m_dispRepSharable(std::make_unique<KalGiDispRepDoorModelSharable>(std::wstring(desc()->name()))),
      m_frameSharable(std::make_unique<KalGiDispCompDoorModelFrameSharable>(KalDbDispPropsDoor::frameDispCompName())),
      m_stopSharable(std::make_unique<KalGiDispCompDoorModelStopSharable>(KalDbDispPropsDoor::stopDispCompName()))
{
    // The preference is read once per object, so a later change reaches only displays constructed
    // after it. Without an application the member keeps its initial value, and the cache stays on.
    if (const QuintorApp* application = QuintorApp::getApp()) {
        const KalRegistryInfo machine = KalRegistryInfo::forApplication(application, KalRegistryInfo::Root::kMachine);
        m_cacheDoorBodies = machine.getRegistryBool(kPreferencesSection, kCacheDoorBodiesSetting, m_cacheDoorBodies);
    }
}

KalDbDispRepDoorModel::~KalDbDispRepDoorModel() = default;

const ZyRxClass* KalDbDispRepDoorModel::transientDataType() const
{
    return KalDispRepTDataDoorModel::desc();
}

void KalDbDispRepDoorModel::viewTypeDisplayName(KalRmCString& name) const
{
    standardRepTypeName(kModelView, name);
}

int KalDbDispRepDoorModel::materialGraphicsType() const
{
    assertReadEnabled();
    return kModelMaterialGraphics;
}

Hosk::ErrorStatus KalDbDispRepDoorModel::preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                                 KalDispRepTData* data) const
{
    const Hosk::ErrorStatus status = KalDbDispRepDoor::preDraw(entity, stream, data);
    if (status != Hosk::eOk) {
        return status;
    }
    auto* model = KalDispRepTDataDoorModel::cast(data);
    if (model == nullptr) {
        return Hosk::eOk;
    }
    // The shape is built from one door's style and sizes, and getShapePtr builds only when it
    // finds none. One left over from an earlier draw would therefore be used for this door.
    model->shape.reset();
    // Cleared on each preparation so that draw data last used by an elevation does not stay
    // marked; the elevation display sets it again after this call returns.
    model->isElevation = false;
    if (const auto* properties = KalDbDispPropsDoor::cast(model->dispProps)) {
        model->glassComp = properties->glassProps();
    }
    return Hosk::eOk;
}

void KalDbDispRepDoorModel::postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const
{
    // Done before the base's postDraw because the glass component belongs to the display
    // properties, which are open only until then; the pointer must not outlast them.
    if (auto* model = KalDispRepTDataDoorModel::cast(data)) {
        model->shape.reset();
        model->glassComp = nullptr;
    }
    KalDbDispRepDoor::postDraw(entity, stream, data);
}

void KalDbDispRepDoorModel::setOverriddenDispPropsDefaults(KalDbDispProps* properties) const
{
    if (auto* door = KalDbDispPropsDoor::cast(properties)) {
        if (KalDispCompEnt* swing = door->swingProps()) {
            static_cast<void>(swing->setIsVisible(false));
        }
    }
}

void KalDbDispRepDoorModel::setEnforcedOverridenDispPropsValues(KalDbDispProps* properties) const
{
    if (auto* door = KalDbDispPropsDoor::cast(properties)) {
        static_cast<void>(door->setOwnedByModelDispRep(true));
        door->deleteAboveAndBelowCutPlaneDisplayComponentsNotApplicable();
    }
}

Hosk::ErrorStatus KalDbDispRepDoorModel::getLogicalOsnapPoints(
    const ZyDbEntity* entity, ZyDb::OsnapMode mode, std::int64_t gsSelectionMark, const ZyGePoint3d& pickPoint,
    const ZyGePoint3d& lastPoint, const ZyGeMatrix3d& viewTransform, std::vector<ZyGePoint3d>& snapPoints) const
{
    if (mode != ZyDb::kOsModeNode) {
        return Hosk::eOk;
    }
    const KalDbDoor* door = KalDbDoor::cast(entity);
    if (door == nullptr) {
        return Hosk::eInvalidInput;
    }
    // The frame box's four corners and middle at the sill, then the four corners again at the head.
    const std::size_t first = snapPoints.size();
    const Hosk::ErrorStatus status = KalDbDispRepDoor::getLogicalOsnapPoints(entity, mode, gsSelectionMark, pickPoint,
                                                                             lastPoint, viewTransform, snapPoints);
    if (status != Hosk::eOk) {
        return status;
    }
    // Relies on the base appending the corners ahead of the middle point. If the caller passes 3
    // points, the base's five take indices 3 to 7; the loop copies 3 to 6 up by the door's height
    // along its normal and leaves the middle at 7 without a copy, which makes 12 points in all.
    constexpr std::size_t kCorners = 4;
    const ZyGeVector3d up = door->normal() * door->height();
    for (std::size_t corner = first; corner < first + kCorners && corner < snapPoints.size(); ++corner) {
        snapPoints.push_back(snapPoints[corner] + up);
    }
    return Hosk::eOk;
}

void KalDbDispRepDoorModel::draw(KalArch::DoorType type, KalDispRepTDataDoor& data) const
{
    // Tested before the shape is asked for, so a drag builds neither a shape nor bodies.
    if (data.stream != nullptr && data.stream->isDragging()) {
        drawDragging(data);
        return;
    }
    // A shape that the door's sizes make invalid may still give a sound outline (a trapezoid without rise is
    // a rectangle); one whose outline does not hold together (an arch without rise) has nothing to build
    // bodies from, and the door is drawn as one that cannot be drawn, with its sign where editor symbols show.
    const KalOpenShape* shape = getShapePtr(data);
    // A null shape passes this test and goes on to the base, as does an invalid shape whose flat
    // outline still holds together. Only an outline that fails its own check ends the draw here,
    // and a stream without editor symbols then gets nothing at all.
    if (shape != nullptr && !shape->shapeIsValid()) {
        KalGeProfile outline;
        shape->getFlatProfile(outline);
        if (!outline.isValidProfile()) {
            if (data.stream != nullptr && data.stream->streamEditorSymbolsAndMarkers()) {
                drawBrokenSymbol(data.door, *data.stream, &data);
            }
            return;
        }
    }
    KalDbDispRepDoor::draw(type, data);
}

void KalDbDispRepDoorModel::drawDragging(KalDispRepTDataDoor& data) const
{
    if (data.stream == nullptr) {
        return;
    }
    // A negative frame width adds nothing to the box. The frame counts twice across the width but
    // once in the height, since it has a jamb on either side and a head but nothing at the sill:
    // an opening of 900 by 2100 with a frame of 50 gives a box of 1000 by 2150.
    const double frame = std::max(0.0, data.frameWidth);
    const double width = data.width + 2.0 * frame;
    const double depth = data.frameDepth;
    const double height = data.height + frame;
    const std::array<ZyGePoint3d, 4> bottom = {ZyGePoint3d(0, 0, 0), ZyGePoint3d(width, 0, 0),
                                               ZyGePoint3d(width, depth, 0), ZyGePoint3d(0, depth, 0)};
    std::array<ZyGePoint3d, 4> top = bottom;
    for (ZyGePoint3d& corner : top) {
        corner.z = height;
    }
    data.stream->stream(bottom, true, KalPointListType::kLines);
    data.stream->stream(top, true, KalPointListType::kLines);
    for (std::size_t corner = 0; corner < bottom.size(); ++corner) {
        data.stream->stream(bottom[corner], top[corner]);
    }
}

// The draw data owns the result, which stays valid until postDraw or the next preDraw; callers
// must not keep or delete it. Sizes changed in the draw data after the first call have no effect
// on a shape already made.
KalOpenShape* KalDbDispRepDoorModel::getShapePtr(KalDispRepTDataDoor& data) const
{
    auto* model = KalDispRepTDataDoorModel::cast(&data);
    if (model == nullptr || data.doorStyle == nullptr || data.door == nullptr) {
        return nullptr;
    }
    if (model->shape == nullptr) {
        model->shape =
            KalOpenShape::createShapeObject(data.doorStyle->doorShape(), data.width, data.height, data.door->rise(),
                                            data.frameWidth, data.frameDepth, kIsDoor, kNoTrim);
        // A custom shape takes its outline from the object the style refers to, so it needs that
        // id in addition to the sizes. This happens once, when the shape is made.
        if (auto* custom = KalOpenCustom::cast(model->shape.get())) {
            custom->setFromId(data.doorStyle->customShapeId());
        }
    }
    return model->shape.get();
}

void KalDbDispRepDoorModel::drawCachedBody(KalArch::DoorBodyType type, KalDispRepTDataDoor& data,
                                           const std::function<void(Moldex::Body&)>& build) const
{
    // A door with a null object id is not in a drawing, so its body is built afresh for each draw
    // and not stored.
    const bool cached = m_cacheDoorBodies && data.door != nullptr && !data.door->objectId().isNull();
    if (cached) {
        const Moldex::Body& stored = data.door->doorImp()->body(type);
        // An empty stored body means there is none yet. A stored body is drawn without comparing
        // it with the sizes of this draw, so it has to be emptied whenever the door's geometry
        // changes.
        if (!stored.isEmpty()) {
            data.stream->stream(stored);
            return;
        }
    }
    Moldex::Body body;
    build(body);
    data.stream->stream(body);
    // Stored after streaming, as a copy in storage form, so the next draw of this door can return
    // early above.
    if (cached) {
        static_cast<void>(data.door->doorImp()->setBody(type, std::make_unique<KalStorageBody>(body)));
    }
}

void KalDbDispRepDoorModel::drawFrame(KalDispRepTDataDoor& data) const
{
    if (!exceedsTolerance(data.frameWidth) || !exceedsTolerance(data.frameDepth) || data.stream == nullptr) {
        return;
    }
    // When the push answers false the component is not drawn and the method leaves without a pop;
    // from here on, each path must reach the pop at the end.
    if (!pushSharableDisplayProps(
            *data.stream, &data,
            KalDispCompPushPopData(data.frameComp, narrow(KalDbDispPropsDoor::frameDispCompName()),
                                   data.frameMaterialId, KalByMaterial::kBody, &data.frameMaterialInfo))) {
        return;
    }
    if (data.stream->streamAcceptsComponentAndStyleInfo()) {
        // The text is loaded on the first frame drawn and kept for the life of the process.
        static const std::string name = moduleText(kFrameComponentName);
        data.stream->setComponentName(name);
    }
    KalOpenShape* shape = getShapePtr(data);
    {
        // The inner block ends the marker's scope before the display properties are popped, so the
        // two close in the reverse of the order they were opened.
        const KalGsMarkerMaterialCompDispInfo marker(*data.stream, this, &data.frameMaterialInfo);
        drawCachedBody(KalArch::kDoorFrameBody, data, [&](Moldex::Body& body) {
            // Without a shape the body stays empty, but it is still streamed and the pushes are
            // still undone.
            if (shape != nullptr) {
                shape->getBodyFrame(body, data.roughDimensions);
            }
        });
    }
    popSharableDisplayProps(*data.stream);
}

void KalDbDispRepDoorModel::drawStop(KalDispRepTDataDoor& data) const
{
    if (!exceedsTolerance(data.stopWidth) || !exceedsTolerance(data.stopDepth) || data.stream == nullptr) {
        return;
    }
    if (!pushSharableDisplayProps(*data.stream, &data,
                                  KalDispCompPushPopData(data.stopComp, narrow(KalDbDispPropsDoor::stopDispCompName()),
                                                         data.stopMaterialId, KalByMaterial::kBody,
                                                         &data.stopMaterialInfo))) {
        return;
    }
    if (data.stream->streamAcceptsComponentAndStyleInfo()) {
        static const std::string name = moduleText(kStopComponentName);
        data.stream->setComponentName(name);
    }
    // The stop lies directly behind a leaf whose front face is flush with the frame's front face.
    data.stream->pushXform(
        ZyGeMatrix3d::translation(ZyGeVector3d(0.0, data.frameDepth - data.doorThickness - data.stopDepth, 0.0)));
    // The shift toward the leaf is on the stream and not in the body, so the cached stop is stored
    // unshifted and can be reused when only the leaf's thickness changes. With a frame depth of
    // 120, a leaf of 45 and a stop depth of 12, the shift is 63: the stop fills y from 63 to 75
    // and the leaf from 75 to 120.
    KalOpenShape* shape = getShapePtr(data);
    {
        const KalGsMarkerMaterialCompDispInfo marker(*data.stream, this, &data.stopMaterialInfo);
        drawCachedBody(KalArch::kDoorStopBody, data, [&](Moldex::Body& body) {
            if (shape != nullptr) {
                shape->getBodyStop(body, data.stopWidth, data.stopDepth, data.roughDimensions);
            }
        });
    }
    // Undoes the pushes in reverse: the marker has ended with its block, then the transform goes,
    // then the display properties.
    data.stream->popXform();
    popSharableDisplayProps(*data.stream);
}

void KalDbDispRepDoorModel::drawDoorTypeIndependentCustomBlocks(KalDispRepTDataDoor& data) const
{
    if (data.stream == nullptr) {
        return;
    }
    // The sign is kept because a negative frame width puts the frame outside the opening's origin.
    // For an opening 900 wide, a frame of 50 gives a frame box from 0 to 1000 and an opening from
    // 50 to 950; a frame of -50 gives a frame box from -50 to 950 and an opening from 0 to 900.
    // The magnitude is used for the box size in both cases, and only the negative case needs the
    // frame shift.
    const double frame = data.frameWidth;
    const ZyGeMatrix3d frameShift = ZyGeMatrix3d::translation(ZyGeVector3d(frame, 0.0, 0.0));
    for (const KalCustomOpeningBlock* block : data.frameBlocks) {
        drawCustomBlockGraphics(*data.stream, *block, data.width + 2.0 * std::fabs(frame), data.frameDepth,
                                data.height + std::fabs(frame), frame < 0.0 ? &frameShift : nullptr);
    }
    const ZyGeMatrix3d openingShift = ZyGeMatrix3d::translation(ZyGeVector3d(std::max(0.0, frame), 0.0, 0.0));
    for (const KalCustomOpeningBlock* block : data.openingBlocks) {
        drawCustomBlockGraphics(*data.stream, *block, data.width, data.frameDepth, data.height, &openingShift);
    }
}

Hosk::ErrorStatus KalDbDispRepDoorModel::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // Files through the direct base, KalDbDispRepDoor; pmfInFields must name the same class, or
    // the fields would be read in another order than they were written.
    return Kal::writeFields<KalDbDispRepDoor>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepDoorModel::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRepDoor>(this, filer);
}
