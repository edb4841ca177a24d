// The door model display's sharables and the values its draw data reports for them.
#include "KalDoorDisplay/KalDoorModelSharables.h"

#include "KalDoor/KalDbDoor.h"
#include "KalDoor/KalDbDoorStyle.h"
#include "KalDoorDisplay/KalDbDispPropsDoor.h"
#include "KalDoorDisplay/KalDbDispRepDoorModel.h"

#include "Display/KalDbDispProps.h"
#include "Display/KalStreamHosk.h"

#include "KalRmCString.h"

// Registers the sharable classes and reports, for the name of the representation or of a
// component, the draw values that its graphics depend on. A request for a sharable returns an
// object held by the representation after pointing it at the current draw data, and
// getSharableVariables lists that data's values through the Values helper. As the same objects
// serve one draw after another, the data must be set on each request. Drawing code that starts to
// depend on a further value needs that value in the matching list here.
ZYRX_DEFINE_MEMBERS(KalGiDispRepDoorModelSharable, KalGiDispRepSharable,
                    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());
ZYRX_DEFINE_MEMBERS(KalGiDispCompDoorModelFrameSharable, KalGiDispCompSharable,
                    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());
ZYRX_DEFINE_MEMBERS(KalGiDispCompDoorModelStopSharable, KalGiDispCompSharable,
                    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());
ZYRX_DEFINE_MEMBERS(KalGiDispCompDoorModelPanelSharable, KalGiDispCompSharable,
                    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());
ZYRX_DEFINE_MEMBERS(KalGiDispCompDoorModelSwingSharable, KalGiDispCompSharable,
                    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());

// The header only declares the destructors, so each needs its definition here.
KalGiDispRepDoorModelSharable::~KalGiDispRepDoorModelSharable() = default;
KalGiDispCompDoorModelFrameSharable::~KalGiDispCompDoorModelFrameSharable() = default;
KalGiDispCompDoorModelStopSharable::~KalGiDispCompDoorModelStopSharable() = default;
KalGiDispCompDoorModelPanelSharable::~KalGiDispCompDoorModelPanelSharable() = default;
KalGiDispCompDoorModelSwingSharable::~KalGiDispCompDoorModelSwingSharable() = default;

namespace {

// How the collection compares a value: doubles by value, identifiers and switches as they are.
constexpr std::int32_t kDoubleFlag = 0;
constexpr std::int32_t kExactFlag = 1;

// The values of one draw, each added under its name by its kind.
class Values {
public:
    // Keeps references only, so the draw data and the collection must outlive the helper. It is
    // made and used within a single getSharableVariables call.
    Values(const KalDispRepTDataDoorModel& data, KalGiSharableVarCollection& variables)
        : m_data(data), m_variables(variables)
    {
    }

    // The door type goes in as a number, and a missing style as 0.
    void style()
    {
        number(L"style", m_data.doorStyle != nullptr ? static_cast<double>(m_data.doorStyle->doorType()) : 0.0);
    }
    // Adds three values together. The identifier is needed besides the kind of shape, since
    // exchanging one custom profile for another leaves the kind as it is. Without a style the
    // identifier is null, and without a door the rise is 0.
    void shape()
    {
        number(L"shape", m_data.doorStyle != nullptr ? static_cast<double>(m_data.doorStyle->doorShape()) : 0.0);
        m_variables.addObjectId(L"customShapeId",
                                m_data.doorStyle != nullptr ? m_data.doorStyle->customShapeId() : ZyDbObjectId::kNull,
                                kExactFlag);
        number(L"rise", m_data.door != nullptr ? m_data.door->rise() : 0.0);
    }
    // Read from the door itself, as quantitiesOf does for the layout, with the same 0 when there
    // is no door.
    void leafWidth() { number(L"leafWidth", m_data.door != nullptr ? m_data.door->leafWidth() : 0.0); }
    void position() { number(L"position", static_cast<double>(m_data.cutPlanePosition)); }
    void linearSwing() { m_variables.addBool(L"linearSwing", m_data.swingAsLine, kExactFlag); }
    // The name under which the value is added differs from the field it is read from.
    void roughDimensions() { m_variables.addBool(L"measureToOutsideFrame", m_data.roughDimensions, kExactFlag); }
    void identifier(const wchar_t* name, ZyDbObjectId id) { m_variables.addObjectId(name, id, kExactFlag); }
    void number(const wchar_t* name, double value) { m_variables.addDouble(name, value, kDoubleFlag); }

private:
    const KalDispRepTDataDoorModel& m_data;
    KalGiSharableVarCollection& m_variables;
};

} // namespace

// The name is compared without regard to case, first with the representation's and then with the
// components'. A name that matches none adds nothing.
void KalDispRepTDataDoorModel::getSharableVariables(const KalRmCString& name,
                                                    KalGiSharableVarCollection& variables) const
{
    Values values(*this, variables);
    // The listed values, then those that the graphics depend on too: the shape, its custom profile and rise for
    // every piece, and for each piece what else changes its bodies.
    if (name.CompareNoCase(KalDbDispRepDoorModel::desc()->name()) == 0) {
        values.style();
        values.number(L"frameWidth", frameWidth);
        values.number(L"frameDepth", frameDepth);
        values.number(L"stopWidth", stopWidth);
        values.number(L"stopDepth", stopDepth);
        values.number(L"thinkness", doorThickness);
        values.number(L"width", width);
        values.number(L"openPct", openPercent);
        values.linearSwing();
        values.position();
        values.leafWidth();
        // Without display properties the null identifier stands in, so the value is present in
        // each list for the representation.
        values.identifier(L"dispRepPropsId", dispProps != nullptr ? dispProps->objectId() : ZyDbObjectId::kNull);
        values.number(L"height", height);
        // Materials are listed only for the whole representation, not for the single components.
        values.identifier(L"frameMaterialId", frameMaterialId);
        values.identifier(L"stopMaterialId", stopMaterialId);
        values.identifier(L"panelMaterialId", panelMaterialId);
        values.identifier(L"glassMaterialId", glassMaterialId);
        values.identifier(L"muntinsMaterialId", muntinsMaterialId);
        values.shape();
        values.number(L"glassThickness", glassThickness);
        values.roughDimensions();
        // Elevation and model draw different things from the same sizes: symbols on the leaves in
        // one, swings in the other. This switch tells the two apart.
        variables.addBool(L"elevation", isElevation, kExactFlag);
        variables.addBool(L"reverseChevrons", reverseChevrons, kExactFlag);
    } else if (name.CompareNoCase(KalDbDispPropsDoor::frameDispCompName()) == 0) {
        // The opening percentage, leaf width and door thickness are left out, so opening the door
        // further leaves the frame's values unchanged.
        values.number(L"frameWidth", frameWidth);
        values.number(L"frameDepth", frameDepth);
        values.number(L"width", width);
        values.position();
        values.roughDimensions();
        values.style();
        values.number(L"height", height);
        values.shape();
    } else if (name.CompareNoCase(KalDbDispPropsDoor::stopDispCompName()) == 0) {
        // While drawLayout draws a stop, this field can hold the layout's own depth instead of the
        // door's. A query made during that time reports the replaced depth.
        values.number(L"stopWidth", stopWidth);
        values.number(L"stopDepth", stopDepth);
        values.position();
        values.number(L"frameDepth", frameDepth);
        values.number(L"thickness", doorThickness);
        values.number(L"frameWidth", frameWidth);
        values.number(L"width", width);
        values.number(L"height", height);
        values.roughDimensions();
        values.shape();
    } else if (name.CompareNoCase(KalDbDispPropsDoor::panelDispCompName()) == 0) {
        // The opening percentage and the leaf width belong here because the layout that places the
        // leaves is computed from both.
        values.number(L"frameWidth", frameWidth);
        values.number(L"thinkness", doorThickness);
        values.number(L"width", width);
        values.number(L"openPct", openPercent);
        values.position();
        values.number(L"frameDepth", frameDepth);
        values.style();
        values.number(L"height", height);
        values.leafWidth();
        values.shape();
    } else if (name.CompareNoCase(KalDbDispPropsDoor::swingDispCompName()) == 0) {
        // The same inputs as for the panel, and in addition whether the swing is drawn as a line.
        values.number(L"frameWidth", frameWidth);
        values.number(L"openPct", openPercent);
        values.linearSwing();
        values.number(L"thinkness", doorThickness);
        values.number(L"width", width);
        values.leafWidth();
        values.position();
        values.style();
        values.number(L"frameDepth", frameDepth);
        values.number(L"height", height);
        values.shape();
    }
}

// Leaves the list as it is, so the draw data names no further objects.
void KalDispRepTDataDoorModel::getSharableDepedency(std::vector<ZyDbObjectId>&) const {}

// Null is the answer for data of another class, for a draw without a stream and for a stream that
// does not share geometry. Otherwise the pointer refers to an object that the representation keeps
// and owns.
KalGiDispRepSharable* KalDbDispRepDoorModel::getDispRepSharable(KalDispRepTData* data) const
{
    const auto* door = KalDispRepTDataDoor::cast(data);
    if (door == nullptr || door->stream == nullptr || !door->stream->isGeometryShareEnabled()) {
        return nullptr;
    }
    // The one sharable is pointed at this draw, which replaces the data of the request before.
    m_dispRepSharable->setDispRepSharableTData(data);
    return m_dispRepSharable.get();
}

// Applies the same three conditions as getDispRepSharable before it looks at the component name.
KalGiDispCompSharable* KalDbDispRepDoorModel::getDispCompSharable(const KalRmCString& componentName,
                                                                  KalDispRepTData* data) const
{
    const auto* door = KalDispRepTDataDoor::cast(data);
    if (door == nullptr || door->stream == nullptr || !door->stream->isGeometryShareEnabled()) {
        return nullptr;
    }
    // Panels and swings are pushed once for each leaf, and the leaves of one door differ, so those pieces are not
    // shared.
    KalGiDispCompSharable* sharable = nullptr;
    // Only the frame and the stop have a match here; for any other name the result stays null.
    if (componentName.CompareNoCase(KalDbDispPropsDoor::frameDispCompName()) == 0) {
        sharable = m_frameSharable.get();
    } else if (componentName.CompareNoCase(KalDbDispPropsDoor::stopDispCompName()) == 0) {
        sharable = m_stopSharable.get();
    }
    // The data is set only on the sharable being returned, so a request for the frame leaves the
    // stop's as it was.
    if (sharable != nullptr) {
        sharable->setDispCompSharableTData(data);
    }
    return sharable;
}
