/*
 * Sets up the window plan display for the reflected-ceiling view. The drawing itself is inherited
 * from the plan display; what differs here is the view name, the visibility a new display starts
 * with, and the defaults written into window display properties. Those defaults leave the frame
 * components as they are and hide the sash and glass ones, so the inherited drawing code needs no
 * special case for ceilings.
 */
#include "KalWindowDisplay/KalDbDispRepWindowRcp.h"

#include "App/QuintorAppDescription.h"
#include "KalWindowDisplay/KalDbDispPropsWindow.h"
#include "KalWindowDisplay/KalWindowDisplayStrings.h"

#include "App/KalAppMvk.h"
#include "Display/KalDispComp.h"
#include "Objects/KalFiling.h"

#include "KalRmCString.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;

const KalDisplayRepRow reflectedRow(L"KalDbDispRepWindowRcp", {L"Reflected"});
// The standard view-type number of reflected-ceiling plans.
constexpr int kReflectedView = 4;

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispRepWindowRcp, KalDbDispRepWindowPlan,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_REP_WINDOW_RCP",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispRepWindowRcpName, -1));

KalDbDispRepWindowRcp::KalDbDispRepWindowRcp()
{
    setDefaultVisibility(false);
}

KalDbDispRepWindowRcp::~KalDbDispRepWindowRcp() = default;

void KalDbDispRepWindowRcp::viewTypeDisplayName(KalRmCString& name) const
{
    standardRepTypeName(kReflectedView, name);
}

void KalDbDispRepWindowRcp::setOverriddenDispPropsDefaults(KalDbDispProps* properties) const
{
    // Properties of another class fail the cast and are left untouched, so the function may be
    // handed properties that are not for windows.
    auto* windowProperties = KalDbDispPropsWindow::cast(properties);
    if (windowProperties == nullptr) {
        return;
    }
    // A ceiling plan shows a window's frame alone, wherever the window lies against the cut plane: the sash and
    // glass above and below it are switched off as well as the cut ones.
    for (KalDispCompEnt* component :
         {windowProperties->sashProps(), windowProperties->glassProps(), windowProperties->sashPropsAboveCutPlane(),
          windowProperties->glassPropsAboveCutPlane(), windowProperties->sashPropsBelowCutPlane(),
          windowProperties->glassPropsBelowCutPlane()}) {
        // A component that is absent is skipped, and the result of each switch is dropped, so one
        // that cannot be changed does not keep the others from being hidden.
        if (component != nullptr) {
            static_cast<void>(component->setIsVisible(false));
        }
    }
}

Hosk::ErrorStatus KalDbDispRepWindowRcp::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // Filing names the plan display as the parent class and adds no field. A field added later
    // must be written here and read in pmfInFields in the same order.
    return Kal::writeFields<KalDbDispRepWindowPlan>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepWindowRcp::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRepWindowPlan>(this, filer);
}
