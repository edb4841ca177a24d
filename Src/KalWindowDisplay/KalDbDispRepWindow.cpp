/*
 * Draws a window in three steps that share one KalDispRepTDataWindow: preDraw fills it, draw reads
 * it and postDraw empties it. preDraw leaves the style and the display properties open, and the
 * draw data keeps pointers to them, so postDraw has to follow a successful preDraw to close them.
 * In between, draw takes the corner, the broken or the ordinary path, and the ordinary one ends in
 * a table of member functions indexed by window type. Those operations put nothing on the stream
 * here, so what appears of a window comes from overrides in derived displays.
 */
#include "KalWindowDisplay/KalDbDispRepWindow.h"

#include "App/QuintorAppDescription.h"
#include "KalMuntins/KalMuntinsBlock.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindow/KalWindowStrings.h"
#include "KalWindow/KalWindowUtils.h"
#include "KalWindow/KalWindowWallCornerInfo.h"
#include "KalWindowDisplay/KalCustomWindowBlock.h"
#include "KalWindowDisplay/KalDbDispPropsWindow.h"
#include "KalWindowDisplay/KalDispRepTDataWindow.h"
#include "KalWindowDisplay/KalWindowDisplayStrings.h"

#include "App/QuintorApp.h"
#include "Display/KalGsMarkerScopes.h"
#include "Display/KalStreamHosk.h"
#include "Modeler/KalMaterialUtils.h"
#include "Objects/KalFiling.h"
#include "Profiles/KalTol.h"

#include "KalRmCString.h"

#include <algorithm>
#include <array>
#include <utility>

ZYRX_DEFINE_MEMBERS(KalDispRepTDataWindow, KalDispRepTData, ZyRxClassSpec::shortForm().withConstructor());

KalDispRepTDataWindow::~KalDispRepTDataWindow() = default;

// Overwrites the entries with default ones, so indexes stay valid while the style id and the
// override mark kept in them are dropped.
void KalDispRepTDataWindow::cleanUpGsMarkerTransientData()
{
    materialInfos.fill(KalDispMaterialInfo());
}

// The material argument is a zero-based index, one less than the component number of the style:
// component 1 is at index 0. An index past the end throws std::out_of_range. The result carries
// the address of this object's own entry in materialInfos, so it must not outlive this data, and
// after cleanUpGsMarkerTransientData it refers to a default entry.
KalDispCompPushPopData KalDispRepTDataWindow::modelPushData(std::size_t material, const KalDispCompEnt* component,
                                                            std::string name) const
{
    return KalDispCompPushPopData(component, std::move(name), materialIds.at(material), KalByMaterial::kBody,
                                  &materialInfos.at(material));
}

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
// Half the length of the ticks that mark the ends of a broken window, in drawing units.
constexpr double kBrokenTickHalfLength = 3.0;

using TypeOperation = void (KalDbDispRepWindow::*)(KalDispRepTData&) const;

// The operation of each window type, in the order of the type numbers.
constexpr std::array<TypeOperation, KalArch::kLastWindowType + 1> kTypeOperations = {
    &KalDbDispRepWindow::drawTypeCustom,           &KalDbDispRepWindow::drawTypePicture,
    &KalDbDispRepWindow::drawTypeSingleHung,       &KalDbDispRepWindow::drawTypeDoubleHung,
    &KalDbDispRepWindow::drawTypeAwning,           &KalDbDispRepWindow::drawTypeCasement,
    &KalDbDispRepWindow::drawTypeGlider,           &KalDbDispRepWindow::drawTypeTransom,
    &KalDbDispRepWindow::drawTypePassThrough,      &KalDbDispRepWindow::drawTypeSingleCasement,
    &KalDbDispRepWindow::drawTypeSingleHopper,     &KalDbDispRepWindow::drawTypeSingleAwning,
    &KalDbDispRepWindow::drawTypeVerticalPivot,    &KalDbDispRepWindow::drawTypeHorizontalPivot,
    &KalDbDispRepWindow::drawTypeUnevenSingleHung, &KalDbDispRepWindow::drawTypeUnevenDoubleHung,
};

// Sorts the custom blocks of the properties by what they are scaled to. Blocks of other kinds, and options
// that the window displays do not place, are left to nobody.
void sortCustomBlocks(const KalDbDispPropsOpeningBase& properties, KalDispRepTDataWindow& data)
{
    for (int index = 0; index < properties.customBlockCount(); ++index) {
        const KalCustomOpeningBlock* block = properties.customBlockAt(index);
        // The lists take the base pointer, not the cast one, so window blocks and filler blocks
        // can share a list and keep the order that the properties give them. The pointers are
        // borrowed: clearing a list deletes no block.
        if (const auto* windowBlock = KalCustomWindowBlock::cast(block)) {
            switch (windowBlock->scaleToOption()) {
            case KalCustomWindowBlock::kScaleToFrame:
                data.frameScaledBlocks.push_back(block);
                break;
            case KalCustomWindowBlock::kScaleToOpening:
                data.openingScaledBlocks.push_back(block);
                break;
            // Both glass options end up in one list, so code that places a block by glass index
            // has to ask the block for its option again.
            case KalCustomWindowBlock::kScaleToGlass:
            case KalCustomWindowBlock::kScaleToGlassIndex:
                data.glassScaledBlocks.push_back(block);
                break;
            }
        } else if (const auto* fillerBlock = KalCustomOpenFillerBlock::cast(block)) {
            if (fillerBlock->scaleToOption() == KalCustomOpenFillerBlock::kScaleToFrame) {
                data.frameScaledBlocks.push_back(block);
            } else if (fillerBlock->scaleToOption() == KalCustomOpenFillerBlock::kScaleToOpening) {
                data.openingScaledBlocks.push_back(block);
            }
        }
    }
}

// Empties what one draw gathered, so that data handed to a second preDraw start alike.
void resetDrawData(KalDispRepTDataWindow& data, KalStreamHosk& stream)
{
    // These are starting values. A derived preDraw that sets the position, the swing component or
    // reversed chevrons must do so after calling KalDbDispRepWindow::preDraw, because anything
    // written earlier is overwritten here.
    data.position = Kal::kPositionCut;
    data.overrideOpeningPercent = false;
    data.reverseChevrons = false;
    data.displayProps = nullptr;
    data.frameComp = nullptr;
    data.sashComp = nullptr;
    data.glassComp = nullptr;
    data.swingComp = nullptr;
    // preDraw appends to these lists. Without the clearing, a window with two muntins blocks would
    // have four after a second preDraw on the same data.
    data.frameScaledBlocks.clear();
    data.openingScaledBlocks.clear();
    data.glassScaledBlocks.clear();
    data.muntinsBlocks.clear();
    data.stream = &stream;
}

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispRepWindow, KalDbDispRepOpeningBase,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_REP_WINDOW",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispRepWindowName, -1));

KalDbDispRepWindow::~KalDbDispRepWindow() = default;

const ZyRxClass* KalDbDispRepWindow::worksWith() const
{
    return KalDbWindow::desc();
}

const ZyRxClass* KalDbDispRepWindow::displayPropsClass() const
{
    return KalDbDispPropsWindow::desc();
}

// preDraw casts its draw data to this class and answers eInvalidInput when the cast fails, so a
// derived display that names another type here must name one derived from it.
const ZyRxClass* KalDbDispRepWindow::transientDataType() const
{
    return KalDispRepTDataWindow::desc();
}

void KalDbDispRepWindow::displayPropsLocations(const ZyDbObject* object, std::vector<ZyDbObjectId>& ids,
                                               std::vector<std::wstring>& names) const
{
    displayPropsLocationsOf(object, ids, names);
}

// The two lists are parallel: each id is appended together with its name, and a caller has to keep
// them in step. Nothing is cleared first, so earlier entries stay, and an object that is neither
// window nor style adds nothing.
void KalDbDispRepWindow::displayPropsLocationsOf(const ZyDbObject* object, std::vector<ZyDbObjectId>& ids,
                                                 std::vector<std::wstring>& names)
{
    const std::wstring styleName = KalRmCString(GetQuintorAppName(), kWindowStyleName).str();
    if (const KalDbWindow* window = KalDbWindow::cast(object)) {
        ids.push_back(window->objectId());
        names.push_back(KalRmCString(GetQuintorAppName(), kWindowName).str());
        ids.push_back(window->styleId());
        names.push_back(styleName);
    } else if (const KalDbWindowStyle* style = KalDbWindowStyle::cast(object)) {
        ids.push_back(style->objectId());
        names.push_back(styleName);
    }
}

Hosk::ErrorStatus KalDbDispRepWindow::preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                              KalDispRepTData* data) const
{
    if (KalDbDispRepOpeningBase::preDraw(entity, stream, data) != Hosk::eOk) {
        return Hosk::eInvalidInput;
    }
    const KalDbWindow* window = KalDbWindow::cast(entity);
    auto* drawData = KalDispRepTDataWindow::cast(data);
    if (window == nullptr || drawData == nullptr) {
        return Hosk::eInvalidInput;
    }
    drawData->window = window;
    // Unlike the window's own queries, which fall back on an erased style's sizes, a window whose style is gone
    // is not drawn as if it still had it: it shows as broken.
    KalDbWindowStyle* style = nullptr;
    // The style stays open for read after this call. Several values below are read from it, and
    // drawNormal later asks it for the name and the window type.
    if (KalDbWindowStyle::open(style, window->styleId(), ZyDb::kForRead) != Hosk::eOk) {
        return Hosk::eInvalidInput;
    }
    drawData->style = style;
    // The reset has to stand between the base call and the gathering below: later it would wipe
    // the components and blocks just collected.
    resetDrawData(*drawData, stream);

    KalDbDispProps* properties = nullptr;
    // Failing to get properties is not an error. The component pointers then stay null, the block
    // lists stay empty, the opening percent comes from the window, and preDraw still returns eOk.
    if (getDisplayProps({window->objectId(), drawData->style->objectId()}, properties) == Hosk::eOk) {
        drawData->displayProps = properties;
        if (const auto* windowProperties = KalDbDispPropsWindow::cast(properties)) {
            drawData->frameComp = windowProperties->frameProps();
            drawData->sashComp = windowProperties->sashProps();
            drawData->glassComp = windowProperties->glassProps();
            drawData->overrideOpeningPercent = windowProperties->overrideOpeningPercent();
            // This value is stored even when the override is off; the test further down then
            // replaces it with the window's own. With an override of 0 and a window open 50
            // percent, the result is 0 when the override is on and 50 when it is off.
            drawData->openingPercent = windowProperties->openingPctOverride();
            if (!windowProperties->disableMuntinsBlocks()) {
                for (int index = 0; index < windowProperties->muntinsBlockCount(); ++index) {
                    drawData->muntinsBlocks.push_back(windowProperties->muntinsBlockAt(index));
                }
            }
        }
        // Custom blocks are read through the opening base class, so properties that are not window
        // properties but derive from that base still supply them, whereas the muntins blocks above
        // need window properties.
        const auto* openingProperties = KalDbDispPropsOpeningBase::cast(properties);
        if (openingProperties != nullptr && !openingProperties->disableCustomBlocks()) {
            sortCustomBlocks(*openingProperties, *drawData);
        }
    }

    drawData->width = window->width();
    drawData->height = window->height();
    drawData->frameWidth = window->frameWidth();
    drawData->frameDepth = window->frameDepth();
    if (!drawData->overrideOpeningPercent) {
        drawData->openingPercent = window->openPercent();
    }
    drawData->sashWidth = drawData->style->sashWidth();
    drawData->sashDepth = drawData->style->sashDepth();
    drawData->glassThickness = drawData->style->glassThickness();
    drawData->measureToOutsideFrame = window->storingRoughDimensions();
    // The frame lies on both sides, so its width comes off twice in each direction: 1000 by 1200
    // with a frame of 50 leaves 900 by 1100 inside. A small window can end up below zero, as 80
    // with the same frame gives -20; draw catches that with its tolerance test.
    if (drawData->measureToOutsideFrame && drawData->frameWidth > 0.0) {
        drawData->width -= 2.0 * drawData->frameWidth;
        drawData->height -= 2.0 * drawData->frameWidth;
    }

    // The style lists its materials by component, 1 to 4 in order; the window's own assignments replace them.
    std::vector<int> components;
    std::vector<ZyDbObjectId> materials;
    std::vector<int> overridden;
    drawData->style->getMaterialComponents(components, materials);
    KalMaterialUtils::updateMaterialIdsForOverrides(window, KalMaterialLocation::kStyle, components, materials,
                                                    &overridden);
    // The copy goes by position and not by the numbers in components, so it relies on the order 1,
    // 2, 3, 4. The double bound covers lists shorter or longer than the array; with a shorter list
    // the remaining ids keep the values they had.
    for (std::size_t index = 0; index < materials.size() && index < drawData->materialIds.size(); ++index) {
        drawData->materialIds[index] = materials[index];
    }
    // Every slot gets an info, also one for which the style listed no material. Index 0 describes
    // component 1, and it is marked as overridden when 1 is found among the overridden components.
    for (std::size_t index = 0; index < drawData->materialInfos.size(); ++index) {
        const int component = static_cast<int>(index) + 1;
        drawData->materialInfos[index] =
            KalDispMaterialInfo(KalDispMaterialInfo::kStyleLocation, drawData->style->objectId(), component,
                                std::find(overridden.begin(), overridden.end(), component) != overridden.end());
    }
    drawData->cornerFrameWidth = drawData->style->cornerFrameWidth();
    // The pointer belongs to the window, so it is good only as long as the window is, and postDraw
    // drops it without deleting anything.
    drawData->cornerInfo = cornerInfoOf(*window);
    return Hosk::eOk;
}

const KalWindowWallCornerInfo* KalDbDispRepWindow::cornerInfoOf(const KalDbWindow& window)
{
    // A corner window in no drawing that was copied from one, a preview, turns the corner of its source.
    const KalWindowWallCornerInfo* info = nullptr;
    // All three conditions are needed for the sample corner: a corner window that has an object
    // id, or no copy source, is asked for its own corner instead. The status of either call is
    // ignored, because a null info already tells the caller that no corner was found.
    if (window.getCornerWindowFlag() && window.objectId().isNull() && !window.copySourceId().isNull()) {
        static_cast<void>(window.getSampleCornerInfo(info));
    } else {
        static_cast<void>(window.isCornerWindow(info));
    }
    return info;
}

// The two early exits for corner windows return before the custom block step at the end; the other
// paths reach it, even when drawNormal or drawCorner reports false. The result tells whether the
// window was handled, not whether anything became visible.
bool KalDbDispRepWindow::draw(const ZyDbEntity*, KalStreamHosk& stream, KalDispRepTData* data) const
{
    auto* drawData = KalDispRepTDataWindow::cast(data);
    if (drawData == nullptr || drawData->window == nullptr) {
        return false;
    }
    // A corner window is drawn from its corner alone: without it there is nothing to place the legs by.
    if (drawData->window->getCornerWindowFlag() && drawData->cornerInfo == nullptr) {
        return false;
    }
    bool drawn = false;
    // The corner path comes before the size test, so a corner window with no opening inside its
    // frame never shows as broken here. Its leg is then refused by the size test in drawNormal,
    // and drawCorner returns false.
    if (drawData->cornerInfo != nullptr) {
        // A corner window whose walls are not yet cleaned up after a read has no legs to draw yet.
        if (!drawData->window->isCornerWindowSample() &&
            !KalWindowUtils::isCornerWindowReadyForDrawing(drawData->window)) {
            return false;
        }
        drawn = drawCorner(&stream, *drawData, *drawData->cornerInfo);
    } else if (drawData->width < KalTol::sLoose || drawData->height < KalTol::sLoose) {
        // Sizes that leave no opening inside the frame give nothing to draw; where editors show such symbols,
        // the window shows as broken, unless it lies outside the range the view shows.
        if (stream.streamEditorSymbolsAndMarkers() && drawData->position != Kal::kPositionHidden) {
            drawBrokenSymbol(drawData->window, stream, drawData);
        }
        // A window too small to draw counts as drawn, with or without the symbol, so the caller
        // does not take it for a failure.
        drawn = true;
    } else {
        drawn = drawNormal(&stream, *drawData);
    }
    {
        // The marker object lives in a block of its own, so it is destroyed, and its effect on the
        // stream ended, before the function returns.
        const KalGsMarkerPushPopCustomBlockInfo customBlocks(stream, false);
        drawWindowTypeIndependentCustomBlocks(*drawData);
    }
    return drawn;
}

// Each pointer is tested before closing and set to null afterwards, so a second call on the same
// data closes nothing twice. The component pointers came from the display properties and are
// dropped with them. The base class is called last, and also when the data are of another type.
void KalDbDispRepWindow::postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const
{
    if (auto* drawData = KalDispRepTDataWindow::cast(data)) {
        drawData->stream = nullptr;
        drawData->window = nullptr;
        if (drawData->displayProps != nullptr) {
            static_cast<void>(drawData->displayProps->close());
            drawData->displayProps = nullptr;
        }
        if (drawData->style != nullptr) {
            static_cast<void>(drawData->style->close());
            drawData->style = nullptr;
        }
        drawData->frameComp = nullptr;
        drawData->sashComp = nullptr;
        drawData->glassComp = nullptr;
        drawData->swingComp = nullptr;
        drawData->frameScaledBlocks.clear();
        drawData->openingScaledBlocks.clear();
        drawData->glassScaledBlocks.clear();
        drawData->muntinsBlocks.clear();
        drawData->cornerInfo = nullptr;
        drawData->materialIds.fill(ZyDbObjectId::kNull);
        drawData->cleanUpGsMarkerTransientData();
    }
    KalDbDispRepOpeningBase::postDraw(entity, stream, data);
}

// Uses the window's own width, not the one in the draw data, which may be reduced by the frame and
// even be negative. For a width of 900 the baseline runs from x = 0 to x = 900, with ticks from y
// = -3 to y = 3 at both ends. An entity that is no window still gets the standard symbol.
void KalDbDispRepWindow::drawBrokenSymbol(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData*) const
{
    if (const KalDbWindow* window = KalDbWindow::cast(entity)) {
        const double width = window->width();
        stream.stream(ZyGePoint3d(0, 0, 0), ZyGePoint3d(width, 0, 0));
        stream.stream(ZyGePoint3d(0, -kBrokenTickHalfLength, 0), ZyGePoint3d(0, kBrokenTickHalfLength, 0));
        stream.stream(ZyGePoint3d(width, -kBrokenTickHalfLength, 0), ZyGePoint3d(width, kBrokenTickHalfLength, 0));
    }
    drawStandardBrokenSymbol(stream);
}

// The table names the functions of this class, but a call through a pointer to a virtual member
// still reaches the override of the object's actual class. Type number 1, for instance, runs the
// derived drawTypePicture. A new window type needs its entry at the matching place, since a
// missing one would be a null pointer.
void KalDbDispRepWindow::draw(KalArch::WindowType type, KalDispRepTData& data) const
{
    // The test must come before the lookup, because operator[] of std::array does not check its
    // index.
    if (type < KalArch::kWindowCustom || type > KalArch::kLastWindowType) {
        return;
    }
    (this->*kTypeOperations[static_cast<std::size_t>(type)])(data);
}

void KalDbDispRepWindow::drawWindowTypeIndependentCustomBlocks(KalDispRepTData&) const {}

void KalDbDispRepWindow::drawTypeCustom(KalDispRepTData& data) const
{
    // This call is virtual, so a display that overrides only the picture operation draws custom
    // windows the same way.
    drawTypePicture(data);
}

// An empty operation means that a display without an override shows nothing for that type, while
// drawNormal still returns true.
void KalDbDispRepWindow::drawTypePicture(KalDispRepTData&) const {}
void KalDbDispRepWindow::drawTypeSingleHung(KalDispRepTData&) const {}
void KalDbDispRepWindow::drawTypeDoubleHung(KalDispRepTData&) const {}
void KalDbDispRepWindow::drawTypeAwning(KalDispRepTData&) const {}
void KalDbDispRepWindow::drawTypeCasement(KalDispRepTData&) const {}
void KalDbDispRepWindow::drawTypeGlider(KalDispRepTData&) const {}
void KalDbDispRepWindow::drawTypeTransom(KalDispRepTData&) const {}

void KalDbDispRepWindow::drawTypePassThrough(KalDispRepTData& data) const
{
    // Overriding drawFrame is enough for a display to show pass-through windows.
    drawFrame(data);
}

void KalDbDispRepWindow::drawTypeSingleCasement(KalDispRepTData&) const {}
void KalDbDispRepWindow::drawTypeSingleHopper(KalDispRepTData&) const {}
void KalDbDispRepWindow::drawTypeSingleAwning(KalDispRepTData&) const {}
void KalDbDispRepWindow::drawTypeVerticalPivot(KalDispRepTData&) const {}
void KalDbDispRepWindow::drawTypeHorizontalPivot(KalDispRepTData&) const {}
void KalDbDispRepWindow::drawTypeUnevenSingleHung(KalDispRepTData&) const {}
void KalDbDispRepWindow::drawTypeUnevenDoubleHung(KalDispRepTData&) const {}
void KalDbDispRepWindow::drawFrame(KalDispRepTData&) const {}

bool KalDbDispRepWindow::drawNormal(KalStreamHosk* stream, KalDispRepTData& data) const
{
    auto* drawData = KalDispRepTDataWindow::cast(&data);
    // The size test repeats the one in draw because drawCorner arrives here through
    // drawOnCurrentWall without passing it.
    if (drawData == nullptr || drawData->window == nullptr || drawData->style == nullptr ||
        drawData->width < KalTol::sLoose || drawData->height < KalTol::sLoose) {
        return false;
    }
    // A null stream is accepted: only the style name is skipped, and the operation for the type
    // still runs.
    if (stream != nullptr && stream->streamAcceptsComponentAndStyleInfo()) {
        stream->setStyleName(drawData->style->getName(), false);
    }
    draw(drawData->style->windowType(), data);
    return true;
}

bool KalDbDispRepWindow::drawCorner(KalStreamHosk* stream, KalDispRepTData& data,
                                    const KalWindowWallCornerInfo& cornerInfo) const
{
    auto* drawData = KalDispRepTDataWindow::cast(&data);
    if (drawData == nullptr) {
        return false;
    }
    // The flag is shared state that tells drawing code which leg is being drawn, so it must be set
    // before each leg. It stays false for the corner frame and after the return.
    drawData->onCurrentWall = true;
    const bool current = drawOnCurrentWall(stream, data, cornerInfo);
    drawData->onCurrentWall = false;
    const bool connected = drawOnConnectedWall(stream, data, cornerInfo);
    const bool frame = drawCornerFrame(stream, data, cornerInfo);
    // The results are combined only here; joining the calls themselves with && would skip the
    // later parts once one had failed.
    return current && connected && frame;
}

bool KalDbDispRepWindow::drawOnCurrentWall(KalStreamHosk* stream, KalDispRepTData& data,
                                           const KalWindowWallCornerInfo&) const
{
    return drawNormal(stream, data);
}

// Returning true keeps the default from turning the result of drawCorner to false; an override
// that fails has to return false.
bool KalDbDispRepWindow::drawOnConnectedWall(KalStreamHosk*, KalDispRepTData&, const KalWindowWallCornerInfo&) const
{
    return true;
}

bool KalDbDispRepWindow::drawCornerFrame(KalStreamHosk*, KalDispRepTData&, const KalWindowWallCornerInfo&) const
{
    return true;
}

// Writing and reading name the same base class, and a change to one needs the matching change in
// the other, or stored data are read out of step.
Hosk::ErrorStatus KalDbDispRepWindow::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispRepOpeningBase>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepWindow::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRepOpeningBase>(this, filer);
}
