/*
 * Defines a door display that takes its drawing from the plan display and differs in its view
 * name, its default visibility and its property defaults. It overrides no drawing method: the
 * panel, stop and swing are hidden by switching off their components in the display properties.
 * Filing goes through the base class.
 */
#include "KalDoorDisplay/KalDbDispRepDoorRcp.h"

#include "App/QuintorAppDescription.h"
#include "KalDoorDisplay/KalDbDispPropsDoor.h"
#include "KalDoorDisplay/KalDoorDisplayStrings.h"

#include "App/KalAppMvk.h"
#include "Display/KalDispComp.h"
#include "Objects/KalFiling.h"

#include "KalRmCString.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
// The standard view kind of reflected-ceiling plans.
constexpr int kReflectedCeilingView = 4;

const KalDisplayRepRow reflectedRow(L"KalDbDispRepDoorRcp", {L"Reflected"});

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispRepDoorRcp, KalDbDispRepDoorPlan,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_REP_DOOR_RCP",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispRepDoorRcpName, -1));

KalDbDispRepDoorRcp::KalDbDispRepDoorRcp()
{
    // Runs after the base class constructor, so it replaces whatever visibility that one has set.
    setDefaultVisibility(false);
}

KalDbDispRepDoorRcp::~KalDbDispRepDoorRcp() = default;

void KalDbDispRepDoorRcp::viewTypeDisplayName(KalRmCString& name) const
{
    standardRepTypeName(kReflectedCeilingView, name);
}

void KalDbDispRepDoorRcp::setOverriddenDispPropsDefaults(KalDbDispProps* rawProperties) const
{
    // The object is held as const, but its accessors hand out components that can be changed, and
    // those are what is altered.
    const auto* properties = KalDbDispPropsDoor::cast(rawProperties);
    if (properties == nullptr) {
        return;
    }
    // A ceiling plan shows a door's frame and arrows alone, wherever the door lies against the cut plane: the
    // panel, stop and swing above and below it are switched off as well as the cut ones.
    for (KalDispCompEnt* component : {properties->doorProps(), properties->stopProps(), properties->swingProps(),
                                      properties->doorPropsAboveCutPlane(), properties->stopPropsAboveCutPlane(),
                                      properties->swingPropsAboveCutPlane(), properties->doorPropsBelowCutPlane(),
                                      properties->stopPropsBelowCutPlane(), properties->swingPropsBelowCutPlane()}) {
        if (component != nullptr) {
            // The returned status is dropped, so one component that fails does not keep the rest
            // from being hidden.
            static_cast<void>(component->setIsVisible(false));
        }
    }
}

Hosk::ErrorStatus KalDbDispRepDoorRcp::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // The class has no fields of its own. Reading must name the same base class as writing, or the
    // stored fields would not match.
    return Kal::writeFields<KalDbDispRepDoorPlan>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepDoorRcp::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRepDoorPlan>(this, filer);
}
