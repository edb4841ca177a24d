/*
 * Registers the reflected-ceiling wall display and sets the defaults of display properties made
 * for it; drawing itself is inherited from the plan display. The defaults are set in two stages:
 * first the visibility of the two cut-plane components, which needs only the properties, then the
 * cut elevation, which also needs a working database. Filing goes straight to the plan class's
 * fields.
 */
#include "KalWallDisplay/KalDbDispRepWallRcp.h"

#include "App/QuintorApp.h"
#include "App/QuintorAppDescription.h"
#include "KalWallDisplay/KalDbDispPropsWallPlan.h"

#include "App/KalAppMvk.h"
#include "Objects/KalFiling.h"
#include "Registry/KalRegDefs.h"

#include "ZyDbHostApplicationServices.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
constexpr int kNameResource = 14733;

const KalDisplayRepRow reflectedRow(L"KalDbDispRepWallRcp", {L"Reflected"});

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispRepWallRcp, KalDbDispRepWallPlan,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_REP_WALL_RCP",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kNameResource, 0));

KalDbDispRepWallRcp::KalDbDispRepWallRcp()
{
    setDefaultVisibility(false);
}

KalDbDispRepWallRcp::~KalDbDispRepWallRcp() = default;

void KalDbDispRepWallRcp::setOverriddenDispPropsDefaults(KalDbDispProps* rawProperties) const
{
    auto* properties = KalDbDispPropsWallPlan::cast(rawProperties);
    if (properties == nullptr)
        return;
    // Each component is tested on its own, so a missing one does not keep the other from being
    // set.
    if (KalDispCompEnt* below = properties->belowCutPlaneProps())
        static_cast<void>(below->setIsVisible(false));
    if (KalDispCompEnt* above = properties->aboveCutPlaneProps())
        static_cast<void>(above->setIsVisible(true));
    ZyDbDatabase* working = zydbHostApplicationServices()->workingDatabase();
    // Without a working database the visibilities set above stand, and the cut elevation keeps the
    // value it had.
    if (working == nullptr)
        return;
    const KalRegDefsStandardObj defaults(working, QuintorApp::getApp(), kRegistrySection);
    // The fallback follows the units that the registry defaults report: 90.0 when imperial, 2300.0
    // otherwise.
    const double standard = defaults.isImperial() ? kImperialCutElevation : kMetricCutElevation;
    static_cast<void>(properties->setCutPlaneElevation(defaults.getDouble(kCutElevationValue, standard)));
}

Hosk::ErrorStatus KalDbDispRepWallRcp::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispRepWallPlan>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepWallRcp::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRepWallPlan>(this, filer);
}
