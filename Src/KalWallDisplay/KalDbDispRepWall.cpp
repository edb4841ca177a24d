/*
 * Draws a wall in three steps that share one transient data object: preDraw opens the style and
 * the display properties and fills the data, draw reads it and picks the baseline, quick or full
 * graphics, and postDraw closes what was opened. The steps have to run in that order, since draw
 * refuses data without a wall and a style. Derived classes can replace the quick and full drawing
 * and call the helpers here for the warnings, the baseline and the layout mark. That drawing takes
 * place in the wall's coordinates, between one push and one pop of its transform.
 */
#include "KalWallDisplay/KalDbDispRepWall.h"

#include "App/QuintorAppDescription.h"
#include "KalServices/KalAppEditorServicesArch.h"
#include "KalServices/QuintorServices.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWall/KalWallGraphicsCacheData.h"
#include "KalWallDisplay/KalDbDispPropsWall.h"
#include "KalWallDisplay/KalDispRepTDataWall.h"
#include "KalWallDisplay/KalWallDisplayStrings.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"

#include "Display/KalDbEntityWarningData.h"
#include "Display/KalStreamHosk.h"
#include "Display/KalStreamOSnap.h"
#include "Modeler/KalMaterialUtils.h"
#include "Objects/KalFiling.h"
#include "Utils/KalClassDisplayName.h"

#include "ZyDbOpen.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeLineSeg3d.h"

#include <array>
#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
constexpr int kNameResource = 14735;
// The identifier under which a material assignment names the shrink-wrap body.
constexpr std::int32_t kShrinkWrapComponentId = 1;

// Yields null for data of another class, which preDraw, draw and postDraw test for before they use
// it.
KalDispRepTDataWall* wallData(KalDispRepTData* data)
{
    return KalDispRepTDataWall::cast(data);
}

} // namespace

// The second name has to be the base class given in the header, because run-time casts and class
// queries follow it.
KAL_DEFINE_MEMBERS(KalDbDispRepWall, KalDbDispRep,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_REP_WALL",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kNameResource, 0));

KalDbDispRepWall::~KalDbDispRepWall() = default;

const ZyRxClass* KalDbDispRepWall::worksWith() const
{
    return KalDbWall::desc();
}

// Ids and names grow together, so entry i of one belongs to entry i of the other. The wall goes
// before its style, the same order in which preDraw asks for the display properties; an object of
// another class adds nothing.
void KalDbDispRepWall::displayPropsLocations(const ZyDbObject* object, std::vector<ZyDbObjectId>& ids,
                                             std::vector<std::wstring>& names) const
{
    if (const KalDbWall* wall = KalDbWall::cast(object)) {
        ids.push_back(wall->objectId());
        names.push_back(Kal::classTypeToDisplayName(KalDbWall::desc()));
        ids.push_back(wall->styleId());
        names.push_back(Kal::classTypeToDisplayName(KalDbWallStyle::desc()));
    } else if (KalDbWallStyle::cast(object) != nullptr) {
        ids.push_back(object->objectId());
        names.push_back(Kal::classTypeToDisplayName(KalDbWallStyle::desc()));
    }
}

const ZyRxClass* KalDbDispRepWall::displayPropsClass() const
{
    return KalDbDispPropsWall::desc();
}

// The drawing steps need data of this class or of one derived from it: preDraw returns
// eInvalidInput when the cast fails.
const ZyRxClass* KalDbDispRepWall::transientDataType() const
{
    return KalDispRepTDataWall::desc();
}

// Fills the transient data for draw. The style stays open for read after a successful return, and
// so do the display properties if they were found; postDraw closes both. Missing display
// properties are no failure: the status is still eOk, and the drawing code has to cope with a null
// pointer.
Hosk::ErrorStatus KalDbDispRepWall::preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                            KalDispRepTData* rawData) const
{
    Hosk::ErrorStatus status = KalDbDispRep::preDraw(entity, stream, rawData);
    if (status != Hosk::eOk)
        return status;
    const auto* wall = KalDbWall::cast(entity);
    KalDispRepTDataWall* data = wallData(rawData);
    if (wall == nullptr || data == nullptr)
        return Hosk::eInvalidInput;
    // The wall is borrowed, not opened here, so postDraw just clears the pointer. The const is
    // dropped because the drawing methods work on a mutable wall.
    data->wall = const_cast<KalDbWall*>(wall);
    // On failure the pointer is set to null, so that postDraw does not try to close a style that
    // was never opened.
    if (zydbOpenObject(data->style, wall->styleId(), ZyDb::kForRead) != Hosk::eOk) {
        data->style = nullptr;
        return Hosk::eInvalidInput;
    }
    const KalDbWallStyle& style = *data->style;
    const std::size_t componentCount = static_cast<std::size_t>(style.numComponents());
    // Both lists get one slot per style component before the loop, so a component that
    // getComponentAt does not yield keeps a null material and the indexes of the others do not
    // shift.
    data->componentMaterials.assign(componentCount, ZyDbObjectId::kNull);
    data->componentMaterialInfos.assign(componentCount, KalDispMaterialInfo());
    for (int index = 0; index < style.numComponents(); ++index) {
        if (const KalWallStyleComp* component = style.getComponentAt(index)) {
            data->componentMaterials[static_cast<std::size_t>(index)] = component->materialId();
            data->componentMaterialInfos[static_cast<std::size_t>(index)] =
                KalDispMaterialInfo(KalDispMaterialInfo::kStyleLocation, style.objectId(), component->id());
        }
    }
    data->shrinkWrapMaterial = style.shrinkwrapBodyMaterialId();
    data->shrinkWrapMaterialInfo =
        KalDispMaterialInfo(KalDispMaterialInfo::kStyleLocation, style.objectId(), kShrinkWrapComponentId);
    // Has to follow the loop above: it replaces the style's materials in place and relies on the
    // list sizes and the open style.
    applyMaterialOverrides(*wall, *data);

    data->stream = &stream;
    data->ecs = wall->ecs();
    data->ecsInverse = wall->getEcsInverse();
    // A wall that awaits its first processing gets no display properties here, and draw then shows
    // its baseline alone.
    if (!wall->wallImp()->requiresInitialProcessing()) {
        KalDbDispProps* properties = nullptr;
        if (getDisplayProps({wall->objectId(), wall->styleId()}, properties) == Hosk::eOk)
            data->displayProps = properties;
    }
    // Read once here; draw chooses the quick path and leaves out the editor services by this flag.
    data->quick = stream.isDragging();
    // Faces extruded from invisible outline segments cover, but show no edges of their own.
    stream.setDiscardedEdgeFaceMask(KalStreamHosk::kDiscardHiddenFaces);
    return Hosk::eOk;
}

// Looks assignments up by component id, not by position. The call changes the material id in
// place, and its true result marks the matching info as overridden, so that id and info stay in
// step.
void KalDbDispRepWall::applyMaterialOverrides(const KalDbWall& wall, KalDispRepTDataWall& data)
{
    if (KalMaterialUtils::updateMaterialIdForOverride(&wall, KalMaterialLocation::kStyle, kShrinkWrapComponentId,
                                                      data.shrinkWrapMaterial))
        data.shrinkWrapMaterialInfo.setOverridden(true);
    for (std::size_t index = 0; index < data.componentMaterials.size(); ++index) {
        const KalWallStyleComp* component = data.style->getComponentAt(static_cast<int>(index));
        if (component != nullptr &&
            KalMaterialUtils::updateMaterialIdForOverride(&wall, KalMaterialLocation::kStyle, component->id(),
                                                          data.componentMaterials[index]) &&
            index < data.componentMaterialInfos.size())
            data.componentMaterialInfos[index].setOverridden(true);
    }
}

// Returns false, with nothing pushed or counted yet, when the data is incomplete or the reference
// data cannot be set.
bool KalDbDispRepWall::draw(const ZyDbEntity*, KalStreamHosk& stream, KalDispRepTData* rawData) const
{
    KalDispRepTDataWall* data = wallData(rawData);
    if (data == nullptr || data->wall == nullptr || data->style == nullptr)
        return false;
    KalImpWall* imp = data->wall->wallImp();
    if (imp == nullptr || imp->setXrefDataWhileDrawing(&stream) != Hosk::eOk)
        return false;
    // From here on there is no early return: one would leave the depth too high and the transform
    // on the stream. For a nested draw the depth runs 1, 2, 1, 0, and the cache is handed over
    // once, at 0.
    ++m_drawDepth;
    stream.pushXform(data->ecs);
    // The cache has to exist before the drawing methods run, and the last step hands it to the
    // sections.
    if (!imp->graphicsCache())
        imp->graphicsCache() = std::make_shared<KalWallGraphicsCacheData>();
    // Whether walls snap to their justification line; the editor services are asked only outside a drag.
    bool snapToJustification = false;
    if (!data->quick) {
        const QuintorServices* services = QuintorServices::service();
        const KalAppEditorServicesArch* editor = services != nullptr ? services->editorServicesArch() : nullptr;
        snapToJustification = editor != nullptr && editor->snapToWallJustificaitonLine();
    }
    if (imp->requiresInitialProcessing()) {
        drawBaseline(*data);
    } else {
        // The quick flag comes from stream.isDragging in preDraw, so a drag gets the quick
        // graphics and then the baseline as well.
        if (data->quick)
            drawQuick(*data);
        else
            drawFull(*data);
        if (stream.isDragging())
            drawBaseline(*data);
    }
    stream.popXform();
    // Snaps and intersections find the justification line itself when walls snap to it.
    if (snapToJustification &&
        (stream.isKindOf(KalStreamOSnap::desc()) || stream.isKindOf(KalStreamIntersect::desc()))) {
        // This runs after the transform is popped, so the base curve is asked for with false,
        // whereas drawBaseline passes true inside the transform.
        const std::unique_ptr<ZyGeCurve3d> line = imp->useJustificationLineForCleanups()
                                                      ? data->wall->baseCurve(false)
                                                      : data->wall->centerCurve(data->style);
        if (line != nullptr)
            stream.stream(*line);
    }
    // Seen through a reference, the cache stays with the placement drawn, so that the next placement drawn
    // finds its own.
    if (--m_drawDepth == 0)
        imp->handGraphicsCacheToSections();
    return true;
}

// Undoes preDraw. The face mask is reset even when the data is of another class, and the pointers
// are cleared after closing, so that a repeated call closes nothing twice.
void KalDbDispRepWall::postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* rawData) const
{
    stream.setDiscardedEdgeFaceMask(0);
    if (KalDispRepTDataWall* data = wallData(rawData)) {
        data->wall = nullptr;
        data->stream = nullptr;
        data->cleanUpGsMarkerTransientData();
        if (data->displayProps != nullptr) {
            static_cast<void>(data->displayProps->close());
            data->displayProps = nullptr;
        }
        if (data->style != nullptr) {
            static_cast<void>(data->style->close());
            data->style = nullptr;
        }
    }
    KalDbDispRep::postDraw(entity, stream, rawData);
}

// The mode is tested before the entity, so another mode gives eOk and no points even for an entity
// that is no wall. Points are appended; what the list held before stays.
Hosk::ErrorStatus KalDbDispRepWall::getLogicalOsnapPoints(const ZyDbEntity* entity, ZyDb::OsnapMode mode, std::int64_t,
                                                          const ZyGePoint3d&, const ZyGePoint3d&, const ZyGeMatrix3d&,
                                                          std::vector<ZyGePoint3d>& snapPoints) const
{
    if (mode != ZyDb::kOsModeNode)
        return Hosk::eOk;
    const auto* wall = KalDbWall::cast(entity);
    if (wall == nullptr)
        return Hosk::eInvalidInput;
    snapPoints.push_back(wall->startPoint());
    snapPoints.push_back(wall->midPoint());
    snapPoints.push_back(wall->endPoint());
    return Hosk::eOk;
}

// Works from the entity alone and not from the transient data, so it does not depend on what
// preDraw filled in. For a wall, the base curve and the symbol share the wall's transform; another
// entity gets the symbol without one.
void KalDbDispRepWall::drawBrokenSymbol(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData*) const
{
    if (const auto* wall = KalDbWall::cast(entity)) {
        stream.pushXform(wall->ecs());
        if (const std::unique_ptr<ZyGeCurve3d> curve = wall->baseCurve(true))
            stream.stream(*curve);
        drawStandardBrokenSymbol(stream);
        stream.popXform();
        return;
    }
    drawStandardBrokenSymbol(stream);
}

void KalDbDispRepWall::drawQuick(KalDispRepTDataWall&) const {}

void KalDbDispRepWall::drawFull(KalDispRepTDataWall&) const {}

void KalDbDispRepWall::drawBaseline(KalDispRepTDataWall& data) const
{
    if (data.wall == nullptr || data.stream == nullptr)
        return;
    if (const std::unique_ptr<ZyGeCurve3d> curve = data.wall->baseCurve(true))
        data.stream->stream(*curve);
}

// Places the triangle at the middle of the wall, from the arc's own geometry for a curved wall and
// along the x axis otherwise. A missing base curve takes the straight path too.
void KalDbDispRepWall::drawLayoutMark(KalDispRepTDataWall& data) const
{
    if (data.wall == nullptr || data.stream == nullptr || data.style == nullptr)
        return;
    const KalDbWall& wall = *data.wall;
    // A wall 8 wide gets a mark of size 0.75 * 8 = 6.
    const double size = kLayoutMarkShare * wall.width();
    double right = 0.0;
    double left = 0.0;
    wall.calculateRightAndLeftOffsets(*data.style, right, left);
    std::array<ZyGePoint3d, 3> points;
    const std::unique_ptr<ZyGeCurve3d> curve = wall.baseCurve(true);
    if (curve != nullptr && curve->isKindOf(ZyGe::kCircArc3d)) {
        const auto& arc = static_cast<const ZyGeCircArc3d&>(*curve);
        // The mean of the two end angles is the middle of the arc: 0 and 90 degrees give 45.
        const double middle = 0.5 * (arc.startAng() + arc.endAng());
        const ZyGePoint3d midpoint = arc.evalPoint(middle);
        // The tangent along the parameter and the second derivative, which points to the centre.
        ZyGeVector3d inward = arc.center() - midpoint;
        ZyGeVector3d tangent = arc.normal().crossProduct(midpoint - arc.center());
        inward.normalize();
        tangent.normalize();
        double offset = right;
        if (arc.normal().dotProduct(ZyGeVector3d::kZAxis) < 0.0) {
            inward = -inward;
            offset = left;
        }
        const ZyGePoint3d base = midpoint + (offset + 0.5 * size) * inward;
        points = {base, base + size * inward, base + size * tangent};
    } else {
        // The triangle is 1.5 sizes long, so starting 0.75 sizes before the middle centres it. For
        // length 100 and size 6 it runs from 45.5 to 54.5 in x, and from left + 3 to left + 9 in
        // y.
        const double x0 = wall.length() / 2.0 - kLayoutMarkShare * size;
        const double y0 = left + 0.5 * size;
        points = {ZyGePoint3d(x0, y0, 0.0), ZyGePoint3d(x0, y0 + size, 0.0), ZyGePoint3d(x0 + 1.5 * size, y0, 0.0)};
    }
    data.stream->stream(points, true);
}

void KalDbDispRepWall::drawWallWarnings(KalDispRepTDataWall& data, const KalGeProfile*) const
{
    if (data.wall == nullptr || data.stream == nullptr)
        return;
    const auto* properties = KalDbDispPropsWall::cast(data.displayProps);
    const KalDispCompEnt* warning = properties != nullptr ? properties->warningComponentProps() : nullptr;
    // Three cases follow: without a warning component the warnings use the properties already
    // current, with one that is pushed they use that, and with one that the stream declines they
    // are not drawn.
    const bool pushed = warning != nullptr && data.stream->pushDisplayProps(warning);
    if (warning == nullptr || pushed)
        drawWarnings(data.wall, *data.stream);
    if (pushed)
        data.stream->popDisplayProps();
}

void KalDbDispRepWall::addAllSectionsBadWarning(KalDispRepTDataWall& data, Hosk::ErrorStatus status)
{
    if (data.wall == nullptr)
        return;
    const KalDbWall& wall = *data.wall;
    // An eOk status goes on even when the wall has no warnings; a failed one goes on only when it
    // has some already.
    if (status != Hosk::eOk && wall.warnings().empty())
        return;
    const KalImpWall* imp = wall.wallImp();
    if (imp == nullptr || !imp->isAllSectionBad())
        return;
    ZyGePoint3d midpoint = wall.midPoint();
    // Warnings are drawn while the wall's transform is pushed, so the midpoint is first taken into
    // the wall's coordinates.
    midpoint.transformBy(data.ecsInverse);
    KalDbEntityWarningData* warning = wall.addWarningData(
        {KalWallDisplay::text(kWallDispAllSectionsBadTitle), KalWallDisplay::text(kWallDispAllSectionsBadText)},
        midpoint);
    // A wall cleaned up through a reference warns for the placement being drawn.
    if (warning != nullptr && !imp->currentBlockRefId().isNull())
        warning->blockPath = imp->blockRefPath();
}

// The template argument names the direct base class and has to be the same in pmfInFields, or
// reading no longer matches what was written.
Hosk::ErrorStatus KalDbDispRepWall::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispRep>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepWall::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRep>(this, filer);
}
