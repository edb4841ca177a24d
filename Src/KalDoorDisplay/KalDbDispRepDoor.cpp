/*
 * Draws a door by way of a data object that preDraw fills, draw reads and postDraw releases.
 * preDraw opens the door's style, fetches the display properties, sorts the custom blocks and
 * works out sizes and materials; postDraw closes style and properties again, so drawing has to
 * happen in between. draw shows a symbol for a door without size and otherwise picks a drawing
 * method by door type. Those methods are empty here, except that custom forwards to single and
 * pass-through to the frame. The swing and mirror helpers work on the same data and take the
 * leaf's placement from their caller.
 */
#include "KalDoorDisplay/KalDbDispRepDoor.h"

#include "App/QuintorAppDescription.h"
#include "KalDoor/KalDbDoor.h"
#include "KalDoor/KalDbDoorStyle.h"
#include "KalDoor/KalDoorStrings.h"
#include "KalDoorDisplay/KalDbDispPropsDoor.h"
#include "KalDoorDisplay/KalDoorDisplayStrings.h"
#include "KalMuntins/KalMuntinsBlock.h"
#include "KalOpeningDisplay/KalCustomOpeningBlock.h"

#include "Display/KalGsMarkerScopes.h"
#include "Display/KalStreamHosk.h"
#include "Modeler/KalMaterialUtils.h"
#include "Objects/KalFiling.h"

#include "ZyGeContext.h"

#include <algorithm>
#include <cmath>
#include <numbers>

ZYRX_DEFINE_MEMBERS(KalDispRepTDataDoor, KalDispRepTData, ZyRxClassSpec::shortForm().withConstructor());

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
// Below this a door has no size to draw.
constexpr double kLooseTolerance = 1e-6;
constexpr double kPercent = 100.0;

// Read from the global context on each call, so a changed tolerance takes effect at once, unlike
// the fixed kLooseTolerance.
double tolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

std::string narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

} // namespace

KalDispRepTDataDoor::~KalDispRepTDataDoor() = default;

KAL_DEFINE_MEMBERS(KalDbDispRepDoor, KalDbDispRepOpeningBase,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_REP_DOOR",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispRepDoorName, -1));

KalDbDispRepDoor::~KalDbDispRepDoor() = default;

const ZyRxClass* KalDbDispRepDoor::worksWith() const
{
    return KalDbDoor::desc();
}

// Properties of another class are tolerated: preDraw then leaves the panel, frame, stop and swing
// components null and goes on.
const ZyRxClass* KalDbDispRepDoor::displayPropsClass() const
{
    return KalDbDispPropsDoor::desc();
}

// preDraw, draw and postDraw cast their data to this type. A class that answers another type here
// must derive it from KalDispRepTDataDoor, or preDraw answers eInvalidInput.
const ZyRxClass* KalDbDispRepDoor::transientDataType() const
{
    return KalDispRepTDataDoor::desc();
}

void KalDbDispRepDoor::displayPropsLocations(const ZyDbObject* object, std::vector<ZyDbObjectId>& ids,
                                             std::vector<std::wstring>& names) const
{
    displayPropsLocationsOf(object, ids, names);
}

// Appends without clearing, and adds each id together with its name so that the two vectors stay
// in step. A door gives its own id first and its style's second, the order in which preDraw hands
// them to getDisplayProps. A style gives only itself, and any other object adds nothing.
void KalDbDispRepDoor::displayPropsLocationsOf(const ZyDbObject* object, std::vector<ZyDbObjectId>& ids,
                                               std::vector<std::wstring>& names)
{
    if (const KalDbDoor* door = KalDbDoor::cast(object)) {
        ids.push_back(door->objectId());
        names.push_back(KalDoorDisplay::text(kDoorName));
        ids.push_back(door->styleId());
        names.push_back(KalDoorDisplay::text(kDoorStyleName));
    } else if (const KalDbDoorStyle* style = KalDbDoorStyle::cast(object)) {
        ids.push_back(style->objectId());
        names.push_back(KalDoorDisplay::text(kDoorStyleName));
    }
}

// The order of the steps counts: the door and its style come first, since the properties are
// looked up by their ids, and the sizes come after the properties, since fillSizes must know
// whether the opening percent is overridden. Missing properties are no failure; the components
// then stay null and the call still answers eOk.
Hosk::ErrorStatus KalDbDispRepDoor::preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                            KalDispRepTData* data) const
{
    const Hosk::ErrorStatus status = KalDbDispRepOpeningBase::preDraw(entity, stream, data);
    if (status != Hosk::eOk) {
        return status;
    }
    auto* drawData = KalDispRepTDataDoor::cast(data);
    const KalDbDoor* door = KalDbDoor::cast(stream.ent());
    if (drawData == nullptr || door == nullptr) {
        return Hosk::eInvalidInput;
    }
    drawData->door = door;
    // Opened for reading here and closed in postDraw, so a pass that gets this far needs its
    // postDraw.
    drawData->doorStyle = door->openDoorStyle(ZyDb::kForRead);
    if (drawData->doorStyle == nullptr) {
        return Hosk::eInvalidInput;
    }
    // If the data object served an earlier pass, it still holds that pass's values. They are reset
    // first because nothing below sets them when getDisplayProps fails.
    drawData->cutPlanePosition = Kal::kPositionCut;
    drawData->swingAsLine = false;
    drawData->overrideOpenPercent = false;
    drawData->reverseChevrons = false;
    drawData->dispProps = nullptr;
    drawData->panelComp = drawData->frameComp = drawData->stopComp = drawData->swingComp = nullptr;
    // The two cut-plane swing components are only reset in this method. Whoever draws at the above
    // or below position has to set them, or drawSwings finds null and draws no swing.
    drawData->glassComp = drawData->swingCompAboveCutPlane = drawData->swingCompBelowCutPlane = nullptr;
    drawData->stream = &stream;
    drawData->frameBlocks.clear();
    drawData->openingBlocks.clear();
    drawData->leafBlocks.clear();
    drawData->glassBlocks.clear();

    KalDbDispProps* properties = nullptr;
    if (getDisplayProps({door->objectId(), door->styleId()}, properties) == Hosk::eOk) {
        drawData->dispProps = properties;
        if (const KalDbDispPropsDoor* doorProperties = KalDbDispPropsDoor::cast(properties)) {
            drawData->panelComp = doorProperties->doorProps();
            drawData->frameComp = doorProperties->frameProps();
            drawData->stopComp = doorProperties->stopProps();
            drawData->swingComp = doorProperties->swingProps();
            drawData->swingAsLine = doorProperties->drawSwingAsLine();
            drawData->overrideOpenPercent = doorProperties->overrideOpeningPercent();
            // Stored whether or not the override is on; when it is off, fillSizes replaces it with
            // the door's own percent.
            drawData->openPercent = doorProperties->openingPctOverride();
            if (!doorProperties->disableMuntinsBlocks()) {
                for (int index = 0; index < doorProperties->muntinsBlockCount(); ++index) {
                    drawData->muntinsBlocks.push_back(doorProperties->muntinsBlockAt(index));
                }
            }
        }
        // Called outside the test for KalDbDispPropsDoor, because sortCustomBlocks makes its own
        // cast and can also take custom blocks from other opening properties.
        sortCustomBlocks(*drawData);
    }
    fillSizes(*drawData);
    fillMaterials(*drawData);
    return Hosk::eOk;
}

// Files each custom block under the part it is scaled to. The plain and the full variant of leaf
// and glass share a list, so a user of the list has to ask the block again which of the two it is.
// A filler block can only go to the frame or the opening, and a block of another class or option
// ends up in no list.
void KalDbDispRepDoor::sortCustomBlocks(KalDispRepTDataDoor& data) const
{
    const auto* properties = KalDbDispPropsOpeningBase::cast(data.dispProps);
    if (properties == nullptr || properties->disableCustomBlocks()) {
        return;
    }
    for (int index = 0; index < properties->customBlockCount(); ++index) {
        const KalCustomOpeningBlock* block = properties->customBlockAt(index);
        if (const auto* doorBlock = KalCustomDoorBlock::cast(block)) {
            switch (doorBlock->scaleToOption()) {
            case KalCustomDoorBlock::kScaleToFrame:
                data.frameBlocks.push_back(block);
                break;
            case KalCustomDoorBlock::kScaleToOpening:
                data.openingBlocks.push_back(block);
                break;
            case KalCustomDoorBlock::kScaleToLeaf:
            case KalCustomDoorBlock::kScaleToLeafFull:
                data.leafBlocks.push_back(block);
                break;
            case KalCustomDoorBlock::kScaleToGlass:
            case KalCustomDoorBlock::kScaleToGlassFull:
                data.glassBlocks.push_back(block);
                break;
            }
        } else if (const auto* fillerBlock = KalCustomOpenFillerBlock::cast(block)) {
            if (fillerBlock->scaleToOption() == KalCustomOpenFillerBlock::kScaleToFrame) {
                data.frameBlocks.push_back(block);
            } else if (fillerBlock->scaleToOption() == KalCustomOpenFillerBlock::kScaleToOpening) {
                data.openingBlocks.push_back(block);
            }
        }
    }
}

void KalDbDispRepDoor::fillSizes(KalDispRepTDataDoor& data)
{
    const KalDbDoor& door = *data.door;
    const KalDbDoorStyle& style = *data.doorStyle;
    data.width = door.width();
    data.height = door.height();
    if (!data.overrideOpenPercent) {
        data.openPercent = door.openPercent();
    }
    data.frameWidth = door.frameWidth();
    data.frameDepth = door.frameDepth();
    data.stopWidth = style.stopWidth();
    data.stopDepth = style.stopDepth();
    data.doorThickness = style.doorThickness();
    data.glassThickness = style.glassThickness();
    data.roughDimensions = door.storingRoughDimensions();
    // The sizes always describe the opening inside the frame, which has no member at the bottom.
    if (data.roughDimensions && data.frameWidth > 0.0) {
        // A rough opening of 40 by 84 with a frame 2 wide becomes 36 by 82: both jambs come off
        // the width, but only the head comes off the height.
        data.width -= 2.0 * data.frameWidth;
        data.height -= data.frameWidth;
    }
}

void KalDbDispRepDoor::fillMaterials(KalDispRepTDataDoor& data)
{
    std::vector<int> kinds;
    std::vector<ZyDbObjectId> materials;
    std::vector<int> overridden;
    data.doorStyle->getMaterialComponents(kinds, materials);
    // The style's materials are fetched first and the door's overrides are then applied to them.
    // The overridden list names the kinds affected, which infoOf searches below, so this call has
    // to come before it.
    KalMaterialUtils::updateMaterialIdsForOverrides(data.door, KalMaterialLocation::kStyle, kinds, materials,
                                                    &overridden);
    // Both sizes are tested because the kinds and the materials are separate vectors; a kind
    // without a material must not read past the end.
    for (std::size_t index = 0; index < kinds.size() && index < materials.size(); ++index) {
        switch (kinds[index]) {
        case kFrameMaterial:
            data.frameMaterialId = materials[index];
            break;
        case kStopMaterial:
            data.stopMaterialId = materials[index];
            break;
        case kPanelMaterial:
            data.panelMaterialId = materials[index];
            break;
        case kGlassMaterial:
            data.glassMaterialId = materials[index];
            break;
        case kMuntinsMaterial:
            data.muntinsMaterialId = materials[index];
            break;
        default:
            break;
        }
    }
    const ZyDbObjectId styleId = data.doorStyle->objectId();
    const auto infoOf = [&](MaterialKind kind) {
        return KalDispMaterialInfo(KalDispMaterialInfo::kStyleLocation, styleId, kind,
                                   std::find(overridden.begin(), overridden.end(), kind) != overridden.end());
    };
    // The infos are set for all five kinds, even for one the style lists no material for; its id
    // then stays as it was before the call.
    data.frameMaterialInfo = infoOf(kFrameMaterial);
    data.stopMaterialInfo = infoOf(kStopMaterial);
    data.panelMaterialInfo = infoOf(kPanelMaterial);
    data.glassMaterialInfo = infoOf(kGlassMaterial);
    data.muntinsMaterialInfo = infoOf(kMuntinsMaterial);
}

// Tests the sizes after fillSizes has taken off the frame, so a door with a positive rough width
// can still count as having no size: width 3 with a frame 2 wide gives -1.
bool KalDbDispRepDoor::hasNoSize(const KalDispRepTDataDoor& data)
{
    return data.width < kLooseTolerance || data.height < kLooseTolerance;
}

// A stream that does not take editor symbols gets nothing for such a door, yet draw still answers
// true.
void KalDbDispRepDoor::drawSizelessDoor(KalStreamHosk& stream, KalDispRepTDataDoor& data) const
{
    if (stream.streamEditorSymbolsAndMarkers()) {
        drawBrokenSymbol(data.door, stream, &data);
    }
}

// Relies on a successful preDraw. postDraw clears the door and the style, so a draw after it
// answers false.
bool KalDbDispRepDoor::draw(const ZyDbEntity*, KalStreamHosk& stream, KalDispRepTData* data) const
{
    auto* drawData = KalDispRepTDataDoor::cast(data);
    if (drawData == nullptr || drawData->door == nullptr || drawData->doorStyle == nullptr) {
        return false;
    }
    if (hasNoSize(*drawData)) {
        drawSizelessDoor(stream, *drawData);
        return true;
    }
    if (stream.streamAcceptsComponentAndStyleInfo()) {
        stream.setStyleName(drawData->doorStyle->getName(), false);
    }
    draw(drawData->doorStyle->doorType(), *drawData);
    {
        // The object has to have a name and its own block: it lives until the closing brace, so
        // the custom-block setting covers exactly the call below and ends before the return.
        const KalGsMarkerPushPopCustomBlockInfo customBlocks(stream, false);
        drawDoorTypeIndependentCustomBlocks(*drawData);
    }
    return true;
}

// Undoes what preDraw acquired. The door is only forgotten, because preDraw did not open it, while
// the properties and the style are closed. Each pointer is nulled after its close, so a second
// call closes nothing twice. The base's turn comes last, and also when the data is of another
// type.
void KalDbDispRepDoor::postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const
{
    if (auto* drawData = KalDispRepTDataDoor::cast(data)) {
        drawData->door = nullptr;
        drawData->stream = nullptr;
        if (drawData->dispProps != nullptr) {
            static_cast<void>(drawData->dispProps->close());
            drawData->dispProps = nullptr;
        }
        if (drawData->doorStyle != nullptr) {
            static_cast<void>(drawData->doorStyle->close());
            drawData->doorStyle = nullptr;
        }
        // preDraw only appends to this list, unlike the custom block lists, which it clears
        // itself. Without this line, the next pass with the same data would hold the blocks twice.
        drawData->muntinsBlocks.clear();
        drawData->frameMaterialId = drawData->panelMaterialId = drawData->stopMaterialId = ZyDbObjectId::kNull;
        drawData->glassMaterialId = drawData->muntinsMaterialId = ZyDbObjectId::kNull;
        drawData->frameMaterialInfo = drawData->panelMaterialInfo = drawData->stopMaterialInfo = {};
        drawData->glassMaterialInfo = drawData->muntinsMaterialInfo = {};
    }
    KalDbDispRepOpeningBase::postDraw(entity, stream, data);
}

// Works from the door itself and not from the data, so neither an overridden percent nor the frame
// deduction counts here. A door 36 wide at 50 percent turns by a quarter turn, and its leaf line
// runs from the origin to (0, 36).
void KalDbDispRepDoor::drawBrokenSymbol(const ZyDbEntity*, KalStreamHosk& stream, KalDispRepTData*) const
{
    if (const KalDbDoor* door = KalDbDoor::cast(stream.ent())) {
        const double angle = door->openPercent() / kPercent * std::numbers::pi;
        const double width = door->width();
        // At 0 percent the leaf lies along the x axis and there is no sweep to show.
        if (door->openPercent() != 0.0) {
            ZyGiArc swing;
            swing.radius = width;
            swing.sweep = angle;
            stream.stream(swing);
        }
        const ZyGeMatrix3d rotation = ZyGeMatrix3d::rotation(angle, ZyGeVector3d::kZAxis);
        stream.stream(ZyGePoint3d::kOrigin, ZyGePoint3d(width, 0, 0).transformBy(rotation));
    }
    drawStandardBrokenSymbol(stream);
}

// The type's value is the index into the table, so the entry for a new door type has to stand at
// the place of its value.
void KalDbDispRepDoor::draw(KalArch::DoorType type, KalDispRepTDataDoor& data) const
{
    using DrawType = void (KalDbDispRepDoor::*)(KalDispRepTDataDoor&) const;
    // In the order of the door types.
    static constexpr DrawType kOperations[] = {
        &KalDbDispRepDoor::drawTypeCustom,         &KalDbDispRepDoor::drawTypeSingle,
        &KalDbDispRepDoor::drawTypeDouble,         &KalDbDispRepDoor::drawTypeSingleDhung,
        &KalDbDispRepDoor::drawTypeDoubleDhung,    &KalDbDispRepDoor::drawTypeDoubleOpposing,
        &KalDbDispRepDoor::drawTypeUneven,         &KalDbDispRepDoor::drawTypeUnevenDhung,
        &KalDbDispRepDoor::drawTypeUnevenOpposing, &KalDbDispRepDoor::drawTypeBifold,
        &KalDbDispRepDoor::drawTypeBifoldDouble,   &KalDbDispRepDoor::drawTypePocket,
        &KalDbDispRepDoor::drawTypeDoublePocket,   &KalDbDispRepDoor::drawTypeSlidingDouble,
        &KalDbDispRepDoor::drawTypeSlidingTriple,  &KalDbDispRepDoor::drawTypeOverhead,
        &KalDbDispRepDoor::drawTypeRevolving,      &KalDbDispRepDoor::drawTypePassThrough,
        &KalDbDispRepDoor::drawTypeAccordion,      &KalDbDispRepDoor::drawTypePanel,
        &KalDbDispRepDoor::drawTypeCommunicating,
    };
    // Checks the number of entries only. Two entries in the wrong order would still compile and
    // draw one type as the other.
    static_assert(std::size(kOperations) == KalArch::kLastDoorType + 1);
    // A value outside the table draws nothing instead of reading beyond the array; the caller
    // still draws the custom blocks and answers true.
    if (type < KalArch::kDoorCustom || type > KalArch::kLastDoorType) {
        return;
    }
    (this->*kOperations[type])(data);
}

// Called after the door type's own method, whatever the type, and within the custom-block marker
// scope that draw sets up.
void KalDbDispRepDoor::drawDoorTypeIndependentCustomBlocks(KalDispRepTDataDoor&) const {}

void KalDbDispRepDoor::drawTypeCustom(KalDispRepTDataDoor& data) const
{
    drawTypeSingle(data);
}

void KalDbDispRepDoor::drawTypeSingle(KalDispRepTDataDoor&) const {}
void KalDbDispRepDoor::drawTypeDouble(KalDispRepTDataDoor&) const {}
void KalDbDispRepDoor::drawTypeSingleDhung(KalDispRepTDataDoor&) const {}
void KalDbDispRepDoor::drawTypeDoubleDhung(KalDispRepTDataDoor&) const {}
void KalDbDispRepDoor::drawTypeDoubleOpposing(KalDispRepTDataDoor&) const {}
void KalDbDispRepDoor::drawTypeUneven(KalDispRepTDataDoor&) const {}
void KalDbDispRepDoor::drawTypeUnevenDhung(KalDispRepTDataDoor&) const {}
void KalDbDispRepDoor::drawTypeUnevenOpposing(KalDispRepTDataDoor&) const {}
void KalDbDispRepDoor::drawTypeBifold(KalDispRepTDataDoor&) const {}
void KalDbDispRepDoor::drawTypeBifoldDouble(KalDispRepTDataDoor&) const {}
void KalDbDispRepDoor::drawTypePocket(KalDispRepTDataDoor&) const {}
void KalDbDispRepDoor::drawTypeDoublePocket(KalDispRepTDataDoor&) const {}
void KalDbDispRepDoor::drawTypeSlidingDouble(KalDispRepTDataDoor&) const {}
void KalDbDispRepDoor::drawTypeSlidingTriple(KalDispRepTDataDoor&) const {}
void KalDbDispRepDoor::drawTypeOverhead(KalDispRepTDataDoor&) const {}
void KalDbDispRepDoor::drawTypeRevolving(KalDispRepTDataDoor&) const {}

void KalDbDispRepDoor::drawTypePassThrough(KalDispRepTDataDoor& data) const
{
    drawFrame(data);
}

void KalDbDispRepDoor::drawTypeAccordion(KalDispRepTDataDoor&) const {}
void KalDbDispRepDoor::drawTypePanel(KalDispRepTDataDoor&) const {}
void KalDbDispRepDoor::drawTypeCommunicating(KalDispRepTDataDoor&) const {}
void KalDbDispRepDoor::drawFrame(KalDispRepTDataDoor&) const {}
void KalDbDispRepDoor::drawStop(KalDispRepTDataDoor&) const {}

// drawSwings asks this of the style's door type to decide whether a mirrored swing also gets a
// line from its hinge.
bool KalDbDispRepDoor::isDoubleActing(KalArch::DoorType type)
{
    return type == KalArch::kDoorSingleDhung || type == KalArch::kDoorDoubleDhung || type == KalArch::kDoorUnevenDhung;
}

// Moves the arc by its start vector and the axis across it, and rebuilds the normal from the two
// images. With start X and normal Z the axis across is Y. A mirror that turns X into -X leaves Y
// alone, so the new normal is -X cross Y = -Z, and the unchanged positive sweep again runs from
// the image of the start towards Y.
ZyGiArc KalDbDispRepDoor::transformedArc(const ZyGiArc& arc, const ZyGeMatrix3d& transform)
{
    // The plane's second axis goes with the first, so that a mirror turns the normal and the sweep still
    // runs from the image of the start.
    const ZyGeVector3d across = arc.normal.crossProduct(arc.startVector);
    ZyGiArc moved = arc;
    moved.center = ZyGePoint3d(arc.center).transformBy(transform);
    moved.startVector = ZyGeVector3d(arc.startVector).transformBy(transform);
    const ZyGeVector3d movedAcross = ZyGeVector3d(across).transformBy(transform);
    // The length of the moved start vector is the scale, which holds only if the vector had length
    // 1 before. Scaling by 2 turns a radius of 36 into 72. The vector is brought back to length 1
    // below, so that the result can be moved again without counting the scale twice.
    const double scale = moved.startVector.length();
    moved.radius = arc.radius * scale;
    moved.startVector = moved.startVector.normal();
    moved.normal = moved.startVector.crossProduct(movedAcross).normal();
    return moved;
}

// On false nothing was pushed, and popSwingDisplayProps must not be called. On true the caller
// owes exactly one pop with the previousName received here.
bool KalDbDispRepDoor::pushSwingDisplayProps(KalDispRepTDataDoor& data, const KalDispCompEnt* component,
                                             const std::wstring& name, std::string& previousName) const
{
    if (data.stream == nullptr || !pushSharableDisplayProps(*data.stream, &data, component, narrow(name))) {
        return false;
    }
    previousName = data.stream->componentName();
    data.stream->setComponentName(narrow(name));
    return true;
}

void KalDbDispRepDoor::popSwingDisplayProps(KalDispRepTDataDoor& data, const std::string& previousName) const
{
    if (data.stream == nullptr) {
        return;
    }
    // Reverses the order of the push: the name was changed last, so it is put back first.
    data.stream->setComponentName(previousName);
    popSharableDisplayProps(*data.stream);
}

// Gives the component for the current cut-plane position and sets the name to go with it. The
// component can be null even for a known position. For any other position the name is left as it
// was.
const KalDispCompEnt* KalDbDispRepDoor::swingComponentFor(const KalDispRepTDataDoor& data, std::wstring& name)
{
    switch (data.cutPlanePosition) {
    case Kal::kPositionCut:
        name = KalDbDispPropsDoor::swingDispCompName();
        return data.swingComp;
    case Kal::kPositionAbove:
        name = KalDbDispPropsDoor::swingAboveCutPlaneDispCompName();
        return data.swingCompAboveCutPlane;
    case Kal::kPositionBelow:
        name = KalDbDispPropsDoor::swingBelowCutPlaneDispCompName();
        return data.swingCompBelowCutPlane;
    default:
        return nullptr;
    }
}

// Draws the swing of one leaf and its mirror images. The arc is built at the hinge in the leaf's
// own position and then moved step by step, each transform working on the result of the last.
// Nothing is drawn before the first move, so without leafXform the unmirrored swing is left out,
// and without any matrix nothing appears. The matrices may each be null.
void KalDbDispRepDoor::drawSwings(const ZyGeMatrix3d* leafXform, const ZyGeMatrix3d* mirrorX,
                                  const ZyGeMatrix3d* mirrorY, bool combinedMirrorOnly, double radius,
                                  KalDispRepTDataDoor& data) const
{
    if (data.openPercent == 0.0 || data.stream == nullptr) {
        return;
    }
    std::wstring name;
    const KalDispCompEnt* component = swingComponentFor(data, name);
    const double hingeX = std::max(data.frameWidth, 0.0);
    // Radius and hinge are recorded before the component is looked up, so they are there even when
    // the swing itself cannot be drawn. With an opening percent of 0 they keep their earlier
    // values.
    data.swingRadius = radius;
    data.swingHinge = ZyGePoint3d(hingeX, 0, 0);
    if (leafXform != nullptr) {
        data.swingHinge.transformBy(*leafXform);
    }
    std::string previousName;
    if (component == nullptr || !pushSwingDisplayProps(data, component, name, previousName)) {
        return;
    }
    KalStreamHosk& stream = *data.stream;
    ZyGiArc arc;
    arc.center = ZyGePoint3d(hingeX, 0, 0);
    arc.radius = radius;
    // 100 percent is a half turn, so 50 percent gives a sweep of pi / 2, a right angle.
    arc.sweep = data.openPercent / kPercent * std::numbers::pi;
    const bool doubleActing = isDoubleActing(data.doorStyle->doorType());

    // The line form follows the arc's ends: the chord to the open leaf's face.
    ZyGePoint3d lineStart = arc.startPoint();
    ZyGePoint3d lineEnd = arc.endPoint();
    if (data.doorThickness != 0.0) {
        const ZyGeVector3d perpendicular = (lineEnd - arc.center).perpVector().normal(ZyGeContext::gTol);
        lineEnd -= perpendicular * data.doorThickness;
    }
    // The arc and both line ends move together, so either form can be drawn after any step.
    const auto move = [&](const ZyGeMatrix3d& transform) {
        arc = transformedArc(arc, transform);
        lineStart.transformBy(transform);
        lineEnd.transformBy(transform);
    };
    const auto emit = [&] {
        if (data.swingAsLine) {
            stream.stream(lineStart, lineEnd);
        } else {
            stream.stream(arc);
        }
    };
    // Links a hinge to the end of the arc as it stands after the latest move. The hinge is placed
    // by leafXform alone and not by the mirrors, so the caller passes the x of the side the swing
    // is now on. With a frame 2 wide and a door 36 wide, those are 2 and 38.
    const auto hingeLine = [&](double x) {
        if (!doubleActing || data.swingAsLine) {
            return;
        }
        ZyGePoint3d hinge(x, 0, 0);
        if (leafXform != nullptr) {
            hinge.transformBy(*leafXform);
        }
        stream.stream(hinge, arc.endPoint());
    };

    if (leafXform != nullptr) {
        move(*leafXform);
        emit();
    }
    if (mirrorY == nullptr) {
        if (mirrorX != nullptr) {
            move(*mirrorX);
            emit();
            hingeLine(data.frameWidth);
        }
    } else if (mirrorX == nullptr) {
        move(*mirrorY);
        emit();
        hingeLine(data.frameWidth);
    } else if (!combinedMirrorOnly) {
        // Three single mirrors reach all the remaining images, because the moves add up: Y gives
        // the leaf's other side, X then gives the opposite leaf's other side, and the second Y
        // cancels the first and leaves the opposite leaf itself. Changing the order would part the
        // hinge lines from their swings.
        move(*mirrorY);
        emit();
        hingeLine(data.frameWidth);
        move(*mirrorX);
        emit();
        hingeLine(data.frameWidth + data.width);
        move(*mirrorY);
        emit();
    } else {
        // One move with both mirrors skips the two images between. With planes at x = 20 and y =
        // 2.5, the point (2, 0) goes to (38, 5), which is a half turn, so the arc keeps its
        // direction.
        move(*mirrorY * *mirrorX);
        emit();
    }
    popSwingDisplayProps(data, previousName);
}

// Shifts along y either by the full frame depth or to one face of a leaf centred in the frame: a
// leaf 2 thick in a frame 5 deep gives 3.5, the middle at 2.5 plus half the leaf. Within the
// tolerance of 0 the matrix is not written at all, so the caller has to pass in an identity matrix
// if it wants no shift.
void KalDbDispRepDoor::getDoorTransMatrix(ZyGeMatrix3d& matrix, bool toFrameDepth,
                                          const KalDispRepTDataDoor& data) const
{
    const double offset = toFrameDepth ? data.frameDepth : (data.doorThickness + data.frameDepth) / 2.0;
    if (std::fabs(offset) > tolerance()) {
        matrix = ZyGeMatrix3d::translation(ZyGeVector3d(0, offset, 0));
    }
}

// The plane stands x beyond the frame's inner edge. With a frame 2 wide and x = 18 it lies at 20
// and takes a hinge at 2 to 38. A negative frame width counts as 0, as in drawSwings.
void KalDbDispRepDoor::getMirrorXMatrix(ZyGeMatrix3d& matrix, double x, const KalDispRepTDataDoor& data) const
{
    const ZyGePoint3d origin(std::max(data.frameWidth, 0.0) + x, 0, 0);
    matrix = ZyGeMatrix3d::mirroring(ZyGePlane(origin, ZyGeVector3d::kYAxis, ZyGeVector3d::kZAxis));
}

// Mirrors about the middle of the frame's depth: in a frame 5 deep, a face at 3.5 goes to 1.5.
void KalDbDispRepDoor::getMirrorYMatrix(ZyGeMatrix3d& matrix, const KalDispRepTDataDoor& data) const
{
    const ZyGePoint3d origin(0, data.frameDepth / 2.0, 0);
    matrix = ZyGeMatrix3d::mirroring(ZyGePlane(origin, ZyGeVector3d::kXAxis, ZyGeVector3d::kZAxis));
}

// Files no fields of its own. The data of a drawing pass is not saved, so pmfInFields has only the
// base's part to read back.
Hosk::ErrorStatus KalDbDispRepDoor::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispRepOpeningBase>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepDoor::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRepOpeningBase>(this, filer);
}
