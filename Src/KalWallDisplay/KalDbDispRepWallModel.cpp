/*
 * Draws walls as solid bodies, either one simplified body during a drag or a body for each
 * component with an optional shrink-wrap body in full drawing. The inherited draw chooses between
 * the two and has already pushed the wall's transform, so the bodies are streamed in the wall's
 * coordinates. Materials come from the lists that preDraw filled, by component index, and the look
 * comes from the display properties or a by-material fallback. Full drawing builds its bodies
 * first, streams them next, and ends with warnings and a check that an extent stream received
 * something.
 */
#include "KalWallDisplay/KalDbDispRepWallModel.h"

#include "App/QuintorAppDescription.h"
#include "KalDbVars/QuintorPreferences.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallDisplay/KalDbDispPropsWallModel.h"
#include "KalWallDisplay/KalDispRepTDataWall.h"
#include "KalWallDisplay/KalPushedDisplayComponent.h"
#include "KalWallDisplay/KalWallDisplayStrings.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"

#include "App/KalAppMvk.h"
#include "Display/KalGsMarkerScopes.h"
#include "Display/KalStreamExplode.h"
#include "Display/KalStreamExtent.h"
#include "Display/KalStreamHosk.h"
#include "Objects/KalFiling.h"

#include "HoskUtf.h"
#include "Moldex/Body.h"
#include "ZyGeContext.h"

#include <algorithm>
#include <memory>

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
constexpr int kNameResource = 14731;

// Elevations are views of the model from the side.
const KalDisplayRepRow modelRow(L"KalDbDispRepWallModel", {L"Model", L"Elevation"});

using BodyList = std::vector<std::unique_ptr<Moldex::Body>>;

// What a component is drawn with: its boundary component, or the fallback for components beyond the
// properties' boundaries and for walls without wall display properties.
const KalDispCompEnt* boundaryOf(const KalDbDispPropsWall* properties, int component, const KalDispCompEnt& fallback)
{
    // Both branches yield a pointer that is not null. The fallback is returned by address, so it
    // has to outlive the use of the result; drawFull keeps it as a local for that.
    if (properties == nullptr)
        return &fallback;
    const KalDispCompEnt* boundary = properties->componentBoundaryPropsAt(component);
    return boundary != nullptr ? boundary : &fallback;
}

// Whether any style component has a boundary component that is shown; one without counts as hidden.
bool anyBoundaryVisible(const KalDbDispPropsWall& properties, const KalDbWallStyle& style)
{
    // Stops at the first visible boundary. A style without components gives false, and drawFull
    // then builds no component bodies.
    for (int index = 0; index < style.numComponents(); ++index) {
        const KalDispCompEnt* boundary = properties.componentBoundaryPropsAt(index);
        if (boundary != nullptr && boundary->isVisible())
            return true;
    }
    return false;
}

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispRepWallModel, KalDbDispRepWall,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_REP_WALL_MODEL",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kNameResource, 0));

KalDbDispRepWallModel::~KalDbDispRepWallModel() = default;

const ZyRxClass* KalDbDispRepWallModel::displayPropsClass() const
{
    return KalDbDispPropsWallModel::desc();
}

// Adds the points at the top of the wall to those of the base class, so a node snap on an empty
// list yields six: start, middle and end below, then the same three above.
Hosk::ErrorStatus KalDbDispRepWallModel::getLogicalOsnapPoints(
    const ZyDbEntity* entity, ZyDb::OsnapMode mode, std::int64_t gsSelectionMark, const ZyGePoint3d& pickPoint,
    const ZyGePoint3d& lastPoint, const ZyGeMatrix3d& viewTransform, std::vector<ZyGePoint3d>& snapPoints) const
{
    // Remembers where this call's own points begin, because the list may already hold points that
    // must not be raised.
    const std::size_t first = snapPoints.size();
    const Hosk::ErrorStatus status = KalDbDispRepWall::getLogicalOsnapPoints(entity, mode, gsSelectionMark, pickPoint,
                                                                             lastPoint, viewTransform, snapPoints);
    if (status != Hosk::eOk || mode != ZyDb::kOsModeNode)
        return status;
    // Needs no null test: in the node mode the base class has returned eOk, which it does for
    // walls alone.
    const auto* wall = KalDbWall::cast(entity);
    const ZyGeVector3d up = wall->baseHeight() * wall->normal();
    // Fixed before the loop, since the list grows inside it and a bound read afresh would never be
    // reached.
    const std::size_t last = snapPoints.size();
    for (std::size_t index = first; index < last; ++index)
        snapPoints.push_back(snapPoints[index] + up);
    return Hosk::eOk;
}

// The drawing's preference is asked first and can switch the endcaps off whatever the display
// properties say. Without model properties they are on.
bool KalDbDispRepWallModel::doOpeningEndcaps(const KalDispRepTDataWall& data)
{
    ZyDbDatabase* drawing = data.wall != nullptr ? data.wall->database() : nullptr;
    if (drawing != nullptr && QuintorPreferences::sWallNeverDisplayOes(drawing))
        return false;
    const auto* properties = KalDbDispPropsWallModel::cast(data.displayProps);
    return properties == nullptr || properties->doOpeningEndcaps();
}

// Keeps the list sorted and free of duplicates, provided it was sorted before. Inserting 30, 10,
// 30 and 20 in turn gives 10, 20, 30.
void KalDbDispRepWallModel::insertInOrder(std::vector<std::int32_t>& values, std::int32_t value)
{
    const auto place = std::lower_bound(values.begin(), values.end(), value);
    if (place == values.end() || *place != value)
        values.insert(place, value);
}

// Asks for a single body for the whole wall, so component materials and visibility play no part.
// The opening endcaps are requested here without asking doOpeningEndcaps.
void KalDbDispRepWallModel::drawQuick(KalDispRepTDataWall& data) const
{
    if (data.wall == nullptr || data.stream == nullptr)
        return;
    KalWallBodySwitches switches;
    switches.singleBody = true;
    switches.applyBodyModifiers = true;
    switches.applyOpeningEndcaps = true;
    BodyList bodies;
    // The status is dropped, since the test below decides by the result itself: anything but
    // exactly one body draws nothing.
    static_cast<void>(data.wall->getComponentBodies(bodies, switches));
    if (bodies.size() == 1 && bodies.front() != nullptr)
        data.stream->stream(*bodies.front());
    drawWallWarnings(data, nullptr);
}

// Works in stages: a shortcut for extents, then the shrink-wrap body, the component bodies, and at
// last the warnings. Bodies that are not going to be shown are not built, because the visibility
// tests come before the calls that build them.
void KalDbDispRepWallModel::drawFull(KalDispRepTDataWall& data) const
{
    if (data.wall == nullptr || data.stream == nullptr || data.style == nullptr)
        return;
    KalDbWall& wall = *data.wall;
    KalStreamHosk& stream = *data.stream;
    const KalDbWallStyle& style = *data.style;
    const auto* properties = KalDbDispPropsWall::cast(data.displayProps);

    // An extent stream just needs the outer bounds, so one body stands for all components and
    // names, materials and warnings are left out. Walls whose width is within the tolerance go on
    // to the full path.
    if (wall.width() > ZyGeContext::gTol.equalPoint() && stream.isKindOf(KalStreamExtent::desc())) {
        KalWallBodySwitches switches;
        switches.singleBody = true;
        switches.applyBodyModifiers = true;
        BodyList bodies;
        static_cast<void>(wall.getComponentBodies(bodies, switches));
        if (bodies.size() == 1 && bodies.front() != nullptr)
            stream.stream(*bodies.front());
        return;
    }

    // Interference always applies: nothing in the settings switches it off.
    constexpr bool kInterference = true;
    const bool openingEndcaps = doOpeningEndcaps(data);

    std::unique_ptr<Moldex::Body> shrinkWrap;
    Hosk::ErrorStatus status = Hosk::eOk;
    // The body is built here but streamed after the components. It is handed to shrinkWrap on
    // success alone, so a non-null shrinkWrap means both a finished body and non-null properties.
    if (properties != nullptr && properties->shrinkWrapBodyProps() != nullptr &&
        properties->shrinkWrapBodyProps()->isVisible()) {
        KalWallShrinkWrapBodySwitches switches;
        switches.useCache = true;
        switches.subtractMerges = true;
        switches.cutOpenings = true;
        switches.subtractInterference = kInterference;
        switches.applyBodyModifiers = true;
        auto body = std::make_unique<Moldex::Body>();
        status = wall.getShrinkWrapBody(*body, switches);
        if (status == Hosk::eOk)
            shrinkWrap = std::move(body);
    }

    // Without wall display properties the components are drawn with the fallback, so missing
    // properties count as visible.
    const bool drawComponents = properties == nullptr || anyBoundaryVisible(*properties, style);
    if (drawComponents) {
        KalWallBodySwitches switches;
        switches.useCache = true;
        switches.subtractMerges = true;
        switches.cutOpenings = true;
        switches.subtractInterference = kInterference;
        switches.applyBodyModifiers = true;
        switches.applyOpeningEndcaps = openingEndcaps;
        BodyList bodies;
        status = wall.getComponentBodies(bodies, switches);

        // Has to live as long as drawBody is used, because boundaryOf may return its address.
        KalDispCompEnt fallback;
        static_cast<void>(fallback.setByMaterial(true));
        static_cast<void>(fallback.setByMaterialDisplay(true));
        // Component names come from the style only when the wall or its style overrides the properties.
        const bool overridden = properties != nullptr && properties->objectId() != defaultDisplayProps() &&
                                !properties->objectId().isNull();
        const KalDbWallStyle* namingStyle = overridden ? &style : nullptr;

        // Draws one component and leaves its body in the list; the callers release it. The index
        // has to be within the list of bodies, while the material lists are checked for length
        // separately.
        const auto drawBody = [&](int component, bool withNameAndMarker) {
            const std::unique_ptr<Moldex::Body>& body = bodies[static_cast<std::size_t>(component)];
            if (body == nullptr)
                return;
            const auto index = static_cast<std::size_t>(component);
            // Points into the transient data, so that list must not be resized while a component
            // is pushed.
            const KalDispMaterialInfo* materialInfo =
                index < data.componentMaterialInfos.size() ? &data.componentMaterialInfos[index] : nullptr;
            const ZyDbObjectId material =
                index < data.componentMaterials.size() ? data.componentMaterials[index] : ZyDbObjectId::kNull;
            const KalPushedDisplayComponent pushed(
                stream, KalDispCompPushPopData(
                            boundaryOf(properties, component, fallback),
                            Hosk::toUtf8(KalDbDispPropsWall::boundaryDisplayComponentNameAt(namingStyle, component)),
                            material, KalByMaterial::kBody, materialInfo));
            // Returning here is enough to leave the stream in order, since the pushed component is
            // a local and ends with the call.
            if (!pushed.shown())
                return;
            // The bodies are built in the wall's coordinates, at their components' offsets already.
            if (!withNameAndMarker) {
                stream.stream(*body);
                return;
            }
            const KalWallStyleComp* styleComponent = style.getComponentAt(component);
            // The style may have no component at this index, and the name is set just for streams
            // that accept such information.
            if (styleComponent != nullptr && stream.streamAcceptsComponentAndStyleInfo())
                stream.setComponentName(Hosk::toUtf8(styleComponent->name().str()));
            // A named local, so that it lives until the body has been streamed; as an unnamed
            // temporary it would end before the next statement.
            const KalGsMarkerMaterialCompDispInfo marker(stream, this, materialInfo);
            stream.stream(*body);
        };

        // Ordinary streams get names and markers and take the components from last to first; a
        // filter gets bare bodies in order of priority.
        if (!stream.isKindOf(KalStreamBodyFilter::desc())) {
            for (int component = static_cast<int>(bodies.size()) - 1; component >= 0; --component) {
                drawBody(component, true);
                // Frees the body as soon as it is drawn, so that memory falls while the remaining
                // components are streamed.
                bodies[static_cast<std::size_t>(component)].reset();
            }
        } else {
            // Bodies for a filter go lowest priority first, each priority in component order.
            const int count = std::min(static_cast<int>(bodies.size()), style.numComponents());
            std::vector<std::int32_t> priorities;
            for (int component = 0; component < count; ++component)
                insertInOrder(priorities, style.getComponentAt(component)->priority());
            // With priorities 30, 10, 30, 20 for components 0 to 3 the list is 10, 20, 30, and the
            // bodies go out in the order 1, 3, 0, 2.
            for (const std::int32_t priority : priorities) {
                for (int component = 0; component < count; ++component) {
                    if (style.getComponentAt(component)->priority() != priority)
                        continue;
                    drawBody(component, false);
                    bodies[static_cast<std::size_t>(component)].reset();
                }
            }
        }
    }

    if (shrinkWrap != nullptr) {
        const KalPushedDisplayComponent pushed(
            stream,
            KalDispCompPushPopData(properties->shrinkWrapBodyProps(),
                                   Hosk::toUtf8(KalDbDispPropsWall::shrinkwrapBodyDisplayCompName()),
                                   data.shrinkWrapMaterial, KalByMaterial::kBody, &data.shrinkWrapMaterialInfo));
        if (pushed.shown()) {
            if (stream.streamAcceptsComponentAndStyleInfo())
                stream.setComponentName(Hosk::toUtf8(KalWallDisplay::text(kWallDispShrinkWrapBody)));
            const KalGsMarkerMaterialCompDispInfo marker(stream, this, &data.shrinkWrapMaterialInfo);
            stream.stream(*shrinkWrap);
        }
    }

    // Comes before drawWallWarnings, so that a warning added now is drawn in this same pass.
    addAllSectionsBadWarning(data, status);
    drawWallWarnings(data, nullptr);
    validateExtents(data);
}

// Acts on an extent stream that is still empty and leaves other streams alone. drawFull gets here
// with an extent stream just for walls whose width is within the tolerance, as wider ones return
// early.
void KalDbDispRepWallModel::validateExtents(KalDispRepTDataWall& data)
{
    if (data.wall == nullptr || data.stream == nullptr)
        return;
    const auto* extents = KalStreamExtent::cast(data.stream);
    if (extents == nullptr || !extents->isEmpty())
        return;
    const KalDbWall& wall = *data.wall;
    // Two opposite corners are enough for the bounds: a wall 100 long, 0 wide and 96 high gives
    // (0, 0, 0) and (100, 0, 96). They are in the wall's coordinates, as its transform is still
    // pushed.
    data.stream->stream(ZyGePoint3d(0.0, 0.0, 0.0), ZyGePoint3d(wall.length(), wall.width(), wall.baseHeight()));
}

// Goes through the same base class as pmfInFields below, which keeps the written and the read
// fields in one order.
Hosk::ErrorStatus KalDbDispRepWallModel::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispRepWall>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepWallModel::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRepWall>(this, filer);
}
