// The door plan display's sharables and the values its draw data reports for them. Besides the values that
// every plan draw reports, a piece reports each further value its lines depend on: the height (from which the
// overhead door's outline is drawn) for the representation and the swing, the leaf width for the panel, and the
// frame depth for the swing; and the swing reports the radius and hinge of the swing being drawn, since the two
// leaves of an uneven door push the swing component with otherwise equal values.
#include "KalDoorDisplay/KalDoorPlanSharables.h"

#include "KalDoor/KalDbDoor.h"
#include "KalDoor/KalDbDoorStyle.h"
#include "KalDoorDisplay/KalDbDispPropsDoor.h"
#include "KalDoorDisplay/KalDbDispRepDoorPlan.h"

#include "Display/KalDbDispProps.h"
#include "Display/KalStreamHosk.h"

#include "KalRmCString.h"

// Each class is registered under its direct base: the whole representation under
// KalGiDispRepSharable, the four components under KalGiDispCompSharable.
ZYRX_DEFINE_MEMBERS(KalGiDispRepDoorPlanSharable, KalGiDispRepSharable,
                    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());
ZYRX_DEFINE_MEMBERS(KalGiDispCompDoorPlanFrameSharable, KalGiDispCompSharable,
                    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());
ZYRX_DEFINE_MEMBERS(KalGiDispCompDoorPlanStopSharable, KalGiDispCompSharable,
                    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());
ZYRX_DEFINE_MEMBERS(KalGiDispCompDoorPlanPanelSharable, KalGiDispCompSharable,
                    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());
ZYRX_DEFINE_MEMBERS(KalGiDispCompDoorPlanSwingSharable, KalGiDispCompSharable,
                    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());

// The header only declares these destructors, so each class needs its one definition here to link.
KalGiDispRepDoorPlanSharable::~KalGiDispRepDoorPlanSharable() = default;
KalGiDispCompDoorPlanFrameSharable::~KalGiDispCompDoorPlanFrameSharable() = default;
KalGiDispCompDoorPlanStopSharable::~KalGiDispCompDoorPlanStopSharable() = default;
KalGiDispCompDoorPlanPanelSharable::~KalGiDispCompDoorPlanPanelSharable() = default;
KalGiDispCompDoorPlanSwingSharable::~KalGiDispCompDoorPlanSwingSharable() = default;

namespace {

// How the collection compares a value: doubles by value, identifiers and switches as they are.
constexpr std::int32_t kDoubleFlag = 0;
constexpr std::int32_t kExactFlag = 1;

// Case is ignored, so names that differ only in case count as the same component, and the first
// match in the chains below wins.
bool sameName(const KalRmCString& name, const std::wstring& other)
{
    return name.CompareNoCase(other) == 0;
}

} // namespace

// Reports the draw data's current values under the names a sharable is compared by. A value
// missing from a branch cannot tell two drawings of that piece apart, so a branch must list
// whatever its lines depend on. For example, going from openPct 50 to 100 changes what the
// representation, panel and swing report, but not the frame or the stop. An unknown name adds
// nothing.
void KalDispRepTDataDoorPlan::getSharableVariables(const KalRmCString& name,
                                                   KalGiSharableVarCollection& variables) const
{
    const auto number = [&](const wchar_t* variable, double value) {
        variables.addDouble(variable, value, kDoubleFlag);
    };
    const auto style = [&] {
        // Without a style 0.0 is reported, the same number as a door type whose value is 0.
        number(L"style", doorStyle != nullptr ? static_cast<double>(doorStyle->doorType()) : 0.0);
    };
    const auto position = [&] { number(L"position", static_cast<double>(cutPlanePosition)); };
    // The width comes from the door itself, not from the draw data, and is 0.0 when no door is
    // set.
    const auto leafWidth = [&] { number(L"leafWidth", door != nullptr ? door->leafWidth() : 0.0); };
    const auto linearSwing = [&] { variables.addBool(L"linearSwing", swingAsLine, kExactFlag); };
    // The whole representation is matched by its class name, the components by the names that
    // KalDbDispPropsDoor gives them.
    if (sameName(name, KalDbDispRepDoorPlan::desc()->name())) {
        style();
        number(L"frameWidth", frameWidth);
        number(L"frameDepth", frameDepth);
        number(L"stopWidth", stopWidth);
        number(L"stopDepth", stopDepth);
        number(L"thinkness", doorThickness);
        number(L"width", width);
        number(L"openPct", openPercent);
        linearSwing();
        position();
        leafWidth();
        // The identifier stands for the display properties as a whole; without any, the null
        // identifier is reported so that the variable is still present.
        variables.addObjectId(L"dispRepPropsId", dispProps != nullptr ? dispProps->objectId() : ZyDbObjectId::kNull,
                              kExactFlag);
        number(L"height", height);
    } else if (sameName(name, KalDbDispPropsDoor::frameDispCompName())) {
        number(L"frameWidth", frameWidth);
        number(L"frameDepth", frameDepth);
        number(L"width", width);
        position();
    } else if (sameName(name, KalDbDispPropsDoor::stopDispCompName())) {
        // The stop reports the frame's sizes and the door thickness besides its own, but neither
        // the opening nor the style.
        number(L"stopWidth", stopWidth);
        number(L"stopDepth", stopDepth);
        position();
        number(L"frameDepth", frameDepth);
        number(L"thickness", doorThickness);
        number(L"frameWidth", frameWidth);
        number(L"width", width);
    } else if (sameName(name, KalDbDispPropsDoor::panelDispCompName())) {
        number(L"frameWidth", frameWidth);
        number(L"thinkness", doorThickness);
        number(L"width", width);
        number(L"openPct", openPercent);
        position();
        number(L"frameDepth", frameDepth);
        style();
        leafWidth();
    } else if (sameName(name, KalDbDispPropsDoor::swingDispCompName())) {
        number(L"frameWidth", frameWidth);
        number(L"openPct", openPercent);
        linearSwing();
        number(L"thinkness", doorThickness);
        number(L"width", width);
        leafWidth();
        position();
        style();
        number(L"frameDepth", frameDepth);
        number(L"height", height);
        // These are read when this method runs, so the draw data must already hold the radius and
        // hinge of the swing about to be drawn. Two leaves with radii 600 and 300 then differ here
        // even if all the values above are equal.
        number(L"swingRadius", swingRadius);
        number(L"swingHingeX", swingHinge.x);
        number(L"swingHingeY", swingHinge.y);
    }
}

// Null means that nothing is shared: the data is not door plan data, it has no stream, or the
// stream has geometry sharing switched off.
KalGiDispRepSharable* KalDbDispRepDoorPlan::getDispRepSharable(KalDispRepTData* data) const
{
    const auto* plan = KalDispRepTDataDoorPlan::cast(data);
    if (plan == nullptr || plan->stream == nullptr || !plan->stream->isGeometryShareEnabled()) {
        return nullptr;
    }
    // One sharable serves every call and is pointed at the latest data, so a pointer kept from an
    // earlier call then refers to the new data too. The representation keeps ownership; callers
    // must not delete the result.
    m_dispRepSharable->setDispRepSharableTData(data);
    return m_dispRepSharable.get();
}

// Applies the same three conditions as getDispRepSharable, then picks the member sharable by
// component name. The names tested here need a matching branch in getSharableVariables, or the
// component would be shared without any values to tell its drawings apart.
KalGiDispCompSharable* KalDbDispRepDoorPlan::getDispCompSharable(const KalRmCString& componentName,
                                                                 KalDispRepTData* data) const
{
    const auto* plan = KalDispRepTDataDoorPlan::cast(data);
    if (plan == nullptr || plan->stream == nullptr || !plan->stream->isGeometryShareEnabled()) {
        return nullptr;
    }
    // Stays null for a name that is none of the four components, and the caller then gets null
    // just as when sharing is off.
    KalGiDispCompSharable* sharable = nullptr;
    if (sameName(componentName, KalDbDispPropsDoor::frameDispCompName())) {
        sharable = m_frameSharable.get();
    } else if (sameName(componentName, KalDbDispPropsDoor::stopDispCompName())) {
        sharable = m_stopSharable.get();
    } else if (sameName(componentName, KalDbDispPropsDoor::panelDispCompName())) {
        sharable = m_panelSharable.get();
    } else if (sameName(componentName, KalDbDispPropsDoor::swingDispCompName())) {
        sharable = m_swingSharable.get();
    }
    // The data is attached only to the chosen sharable; the other three keep what they were last
    // given.
    if (sharable != nullptr) {
        sharable->setDispCompSharableTData(data);
    }
    return sharable;
}
