/*
 * Draws the plan graphics of a bare opening in three steps that share one KalDispRepTDataOpening:
 * preDraw fills it and leaves the display properties open in it, draw reads it, and postDraw
 * closes the properties and clears the pointers. The base's preDraw pushes the opening's own
 * coordinate system, so the drawing methods work with x running along the width from 0 and y
 * across the wall, centred on 0. draw picks one of three kinds of linework by whether the opening
 * sits in a wall and whether it is being dragged, then adds the custom blocks.
 */
#include "KalOpeningDisplay/KalDbDispRepOpening.h"

#include "App/QuintorAppDescription.h"
#include "KalOpening/KalDbOpening.h"
#include "KalOpeningDisplay/KalDbDispPropsOpening.h"
#include "KalOpeningDisplay/KalOpeningDisplayStrings.h"

#include "Anchors/KalDbAnchor.h"
#include "App/KalAppMvk.h"
#include "Display/KalDispCompHatch.h"
#include "Display/KalGsMarkerScopes.h"
#include "Display/KalStreamHosk.h"
#include "Objects/KalFiling.h"
#include "Utils/KalClassDisplayName.h"
#include "Utils/KalStatusReport.h"

#include "ZyDbOpen.h"
#include "ZyGeContext.h"

#include <array>
#include <cmath>

ZYRX_DEFINE_MEMBERS(KalDispRepTDataOpening, KalDispRepTData, ZyRxClassSpec::shortForm().withConstructor());

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
constexpr double kHalf = 0.5;

const KalDisplayRepRow planRow(L"KalDbDispRepOpening", {L"Plan"});

} // namespace

KalDispRepTDataOpening::~KalDispRepTDataOpening() = default;

KAL_DEFINE_MEMBERS(KalDbDispRepOpening, KalDbDispRepOpeningBase,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_REP_OPENING",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispRepOpeningName, -1));

KalDbDispRepOpening::~KalDbDispRepOpening() = default;

// Adds one id and one name together, so that the two lists stay parallel. Both are left as they
// were when the object is not a bare opening.
void KalDbDispRepOpening::displayPropsLocations(const ZyDbObject* object, std::vector<ZyDbObjectId>& ids,
                                                std::vector<std::wstring>& names) const
{
    if (KalDbOpening::cast(object) == nullptr)
        return;
    ids.push_back(object->objectId());
    names.push_back(Kal::classTypeToDisplayName(KalDbOpening::desc()));
}

const ZyRxClass* KalDbDispRepOpening::worksWith() const
{
    return KalDbOpening::desc();
}

const ZyRxClass* KalDbDispRepOpening::displayPropsClass() const
{
    return KalDbDispPropsOpening::desc();
}

const ZyRxClass* KalDbDispRepOpening::transientDataType() const
{
    return KalDispRepTDataOpening::desc();
}

// The base goes first because it pushes the transforms and can refuse the draw; its failure is
// passed on before the draw data is touched. Missing display properties are no failure here: the
// method still answers eOk with displayProps null, and draw then answers false.
Hosk::ErrorStatus KalDbDispRepOpening::preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                               KalDispRepTData* data) const
{
    const Hosk::ErrorStatus status = KalDbDispRepOpeningBase::preDraw(entity, stream, data);
    if (status != Hosk::eOk) {
        return status;
    }
    auto* drawData = KalDispRepTDataOpening::cast(data);
    const KalDbOpening* opening = KalDbOpening::cast(entity);
    if (drawData == nullptr || opening == nullptr) {
        return Hosk::eInvalidInput;
    }
    drawData->stream = &stream;
    drawData->opening = opening;
    KalDbDispProps* properties = nullptr;
    if (getDisplayProps({opening->objectId()}, properties) == Hosk::eOk) {
        drawData->displayProps = KalDbDispPropsOpening::cast(properties);
        // The properties were opened but are of another class. They are closed at once, since
        // postDraw closes only what displayProps points to.
        if (drawData->displayProps == nullptr) {
            static_cast<void>(properties->close());
        }
    }
    // Cut is the answer unless the properties ask for the cut plane of the container. The search
    // for the host and its cut plane is therefore spared when the switch is off.
    drawData->position = Kal::kPositionCut;
    if (drawData->displayProps != nullptr && drawData->displayProps->respectContainerCutPlane()) {
        drawData->position = getOpeningPositionWithRespectToCutPlane(*opening, stream, opening->height());
    }
    return Hosk::eOk;
}

// Answers false, with nothing drawn, when preDraw found no usable properties or the opening is
// hidden by the cut plane.
bool KalDbDispRepOpening::draw(const ZyDbEntity*, KalStreamHosk& stream, KalDispRepTData* data) const
{
    auto* drawData = KalDispRepTDataOpening::cast(data);
    if (drawData == nullptr || drawData->displayProps == nullptr || drawData->opening == nullptr ||
        drawData->position == Kal::kPositionHidden) {
        return false;
    }
    double depth = 0.0;
    // The flag and not the depth decides the kind of linework, so an anchored opening of depth 0
    // still goes through the bound or dragged path.
    bool anchored = false;
    drawData->opening->depth(depth, anchored);
    if (!anchored) {
        drawStandAloneOpening(*drawData);
    } else if (stream.isDragging()) {
        quickDraw(*drawData, depth);
    } else {
        drawBindOpening(*drawData, depth);
    }
    // The blocks follow in all three cases, also for an opening outside a wall and during a drag.
    drawOpeningBlock(*drawData, depth);
    return true;
}

// Releases what preDraw took before the base pops the transforms. Setting displayProps to null
// after the close keeps a second call from closing the same properties twice.
void KalDbDispRepOpening::postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const
{
    if (auto* drawData = KalDispRepTDataOpening::cast(data)) {
        drawData->stream = nullptr;
        drawData->opening = nullptr;
        if (drawData->displayProps != nullptr) {
            static_cast<void>(drawData->displayProps->close());
            drawData->displayProps = nullptr;
        }
    }
    KalDbDispRepOpeningBase::postDraw(entity, stream, data);
}

ZyGeVector3d KalDbDispRepOpening::getProjectionVector(const KalDbOpeningBase& opening) const
{
    return projectionOntoHostBase(opening);
}

void KalDbDispRepOpening::drawLines(KalStreamHosk& stream, const KalDispCompEnt* component,
                                    std::initializer_list<std::pair<ZyGePoint3d, ZyGePoint3d>> lines)
{
    // A push that is refused leaves nothing to pop, so the early return must stay ahead of
    // popDisplayProps. A null component is simply not drawn.
    if (component == nullptr || !stream.pushDisplayProps(component)) {
        return;
    }
    for (const auto& [start, end] : lines) {
        stream.stream(start, end);
    }
    stream.popDisplayProps();
}

// Runs along the x axis from 0 to the width: a width of 900 gives one line from (0, 0) to (900,
// 0), and the depth plays no part.
void KalDbDispRepOpening::drawStandAloneOpening(KalDispRepTDataOpening& data) const
{
    if (data.displayProps == nullptr) {
        Kal::rxErrorAlert(Hosk::eInvalidInput);
        return;
    }
    const double width = data.opening->width();
    drawLines(*data.stream, data.displayProps->lengthLines(), {{ZyGePoint3d(0, 0, 0), ZyGePoint3d(width, 0, 0)}});
}

// Works with half the depth on either side of the x axis. For a width of 900 and a depth of 200
// the length lines lie at y = 100 and y = -100, the jambs at x = 0 and x = 900, and the rising
// diagonal runs from (0, -100) to (900, 100). The hatch is streamed first, so the linework comes
// after it.
void KalDbDispRepOpening::drawBindOpening(KalDispRepTDataOpening& data, double depth) const
{
    KalDbDispPropsOpening* properties = data.displayProps;
    KalStreamHosk& stream = *data.stream;
    const double width = data.opening->width();
    const double half = depth * kHalf;
    drawBindOpeningForHatchComp(data, depth);
    drawLines(stream, properties->lengthLines(),
              {{ZyGePoint3d(0, half, 0), ZyGePoint3d(width, half, 0)},
               {ZyGePoint3d(0, -half, 0), ZyGePoint3d(width, -half, 0)}});
    // At a depth of nearly zero the jamb lines would shrink to points, so they are left out. The
    // length lines and diagonals keep their width and are still drawn.
    if (std::fabs(half) > ZyGeContext::gTol.equalPoint()) {
        drawLines(stream, properties->widthLines(),
                  {{ZyGePoint3d(0, half, 0), ZyGePoint3d(0, -half, 0)},
                   {ZyGePoint3d(width, half, 0), ZyGePoint3d(width, -half, 0)}});
    }
    drawLines(stream, properties->crossLineIncr(), {{ZyGePoint3d(0, -half, 0), ZyGePoint3d(width, half, 0)}});
    // A hatch of one half on either side of the rising diagonal hides the falling one.
    const KalDispCompHatch* hatch = properties->hatch();
    // The whole value is compared, not single bits, so a type that fills another choice of sides
    // keeps the falling diagonal. An invisible hatch hides nothing either.
    const std::uint8_t type = properties->hatchType();
    if (hatch != nullptr && hatch->isVisible() &&
        (type == KalDbDispPropsOpening::kHatchBelowDiagonal || type == KalDbDispPropsOpening::kHatchAboveDiagonal)) {
        return;
    }
    drawLines(stream, properties->crossLineDecr(), {{ZyGePoint3d(0, half, 0), ZyGePoint3d(width, -half, 0)}});
}

// Splits the rectangle into four triangles that meet at its centre and fills those whose bit is
// set in the hatch type. Bit 0 stands for the side at -depth / 2, bit 1 for the jamb at x = width,
// bit 2 for the side at +depth / 2 and bit 3 for the jamb at x = 0. A type of 3 fills the first
// two, which together make the half below the rising diagonal.
void KalDbDispRepOpening::drawBindOpeningForHatchComp(KalDispRepTDataOpening& data, double depth) const
{
    const KalDbDispPropsOpening* properties = data.displayProps;
    const KalDispCompHatch* hatch = properties != nullptr ? properties->hatch() : nullptr;
    // The push is tested last, so that returning for a missing hatch or an empty type leaves
    // nothing on the stream.
    if (hatch == nullptr || properties->hatchType() == 0 || !data.stream->pushDisplayProps(hatch)) {
        return;
    }
    const double width = data.opening->width();
    const double half = depth * kHalf;
    const std::array<ZyGePoint3d, 4> corners = {ZyGePoint3d(0, -half, 0), ZyGePoint3d(width, -half, 0),
                                                ZyGePoint3d(width, half, 0), ZyGePoint3d(0, half, 0)};
    const ZyGePoint3d centre(width * kHalf, 0, 0);
    // The hatch places its points by the opening's own system, which the draw has already pushed.
    data.stream->pushXform(data.opening->getEcsInverse());
    // A bulge of 0 makes a straight edge; there is one for each corner of a triangle.
    const std::array<double, 3> bulges = {0.0, 0.0, 0.0};
    for (std::size_t side = 0; side < corners.size(); ++side) {
        if ((properties->hatchType() & (1U << side)) == 0) {
            continue;
        }
        // The remainder closes the ring: side 3 joins corner 3 to corner 0.
        const std::array<ZyGePoint3d, 3> triangle = {corners[side], corners[(side + 1) % corners.size()], centre};
        data.stream->streamHatch(triangle, bulges, hatch->pattern());
    }
    // Undone in the reverse order of the pushes, which leaves the transforms of preDraw in place
    // for the lines that follow.
    data.stream->popXform();
    data.stream->popDisplayProps();
}

// Streams the lines without pushing a component, so the settings of the single components, their
// visibility included, are not consulted. The jambs are left out at a depth of nearly zero, as in
// drawBindOpening.
void KalDbDispRepOpening::quickDraw(KalDispRepTDataOpening& data, double depth) const
{
    KalStreamHosk& stream = *data.stream;
    const double width = data.opening->width();
    const double half = depth * kHalf;
    if (std::fabs(half) > ZyGeContext::gTol.equalPoint()) {
        stream.stream(ZyGePoint3d(0, half, 0), ZyGePoint3d(0, -half, 0));
        stream.stream(ZyGePoint3d(width, half, 0), ZyGePoint3d(width, -half, 0));
    }
    stream.stream(ZyGePoint3d(0, -half, 0), ZyGePoint3d(width, half, 0));
    stream.stream(ZyGePoint3d(0, half, 0), ZyGePoint3d(width, -half, 0));
}

// Moves the origin of the block's box to one face of the wall: a depth of 200 shifts it by -100 in
// y, so the box reaches from -100 to 100.
void KalDbDispRepOpening::drawOpeningBlock(KalDispRepTDataOpening& data, double depth) const
{
    const KalDbDispPropsOpening* properties = data.displayProps;
    if (data.position == Kal::kPositionHidden || properties == nullptr || properties->disableCustomBlocks()) {
        return;
    }
    // The box is the width along the wall and the wall's depth across it from the face at -depth / 2.
    const ZyGeMatrix3d toFace = ZyGeMatrix3d::translation(ZyGeVector3d(0, -depth * kHalf, 0));
    // Must stay a named local: it then lasts through the loop and ends with the method, after the
    // last block.
    const KalGsMarkerPushPopCustomBlockInfo customBlocks(*data.stream, false);
    for (int index = 0; index < properties->customBlockCount(); ++index) {
        const KalCustomOpeningBlock* block = properties->customBlockAt(index);
        // A block's own display option counts only while the properties respect the cut plane of
        // the container. Without that switch each block present is drawn, whatever its option
        // says.
        if (block == nullptr ||
            (properties->respectContainerCutPlane() && !displayCustomBlock(*block, data.position))) {
            continue;
        }
        // The box has no height in plan. With a size of 0 along z the top, middle and bottom
        // insertion points coincide, and a fit or mirror along z has no effect.
        drawCustomBlockGraphics(*data.stream, *block, data.opening->width(), depth, 0.0, &toFace);
    }
}

// The class has no data members of its own, so the object and the filer are all that is handed on.
// A field added here must be read in pmfInFields at the same place in the order.
Hosk::ErrorStatus KalDbDispRepOpening::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispRepOpeningBase>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepOpening::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRepOpeningBase>(this, filer);
}
