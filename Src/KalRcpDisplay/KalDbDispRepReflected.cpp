#include "KalRcpDisplay/KalDbDispRepMaskBlockRefRcp.h"
#include "KalRcpDisplay/KalDbDispRepMassElemRcp.h"
#include "KalRcpDisplay/KalDbDispRepMvBlockRefRcp.h"
#include "KalRcpDisplay/KalRcpDisplayStrings.h"

#include "App/KalAppMvk.h"
#include "App/QuintorAppDescription.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;

constexpr ZyRxClassSpec reflectedSpec(const wchar_t* exchangeName, int nameResource)
{
    return ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, exchangeName, kQuintorAppDescription)
        .withConstructor()
        .withVersions(KalVersion::kCurrent, kBirthVersion)
        .withResources(nameResource, -1);
}

// Reflected-ceiling plans show them.
const KalDisplayRepRow maskBlockRow(L"KalDbDispRepMaskBlockRefRcp", {L"Reflected"});
const KalDisplayRepRow massElementRow(L"KalDbDispRepMassElemRcp", {L"Reflected"});
const KalDisplayRepRow multiViewBlockRow(L"KalDbDispRepMvBlockRefRcp", {L"Reflected"});

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispRepMaskBlockRefRcp, KalDbDispRepMaskBlockRef,
                   reflectedSpec(L"KAL_DISP_REP_MASKBLOCK_REF_RCP", kDispRepMaskBlockRefRcpName));
KAL_DEFINE_MEMBERS(KalDbDispRepMassElemRcp, KalDbDispRepMassElemSchem,
                   reflectedSpec(L"KAL_DISP_REP_MASS_ELEM_RCP", kDispRepMassElemRcpName));
KAL_DEFINE_MEMBERS(KalDbDispRepMvBlockRefRcp, KalDbDispRepMvBlockRef,
                   reflectedSpec(L"KAL_DISP_REP_MVBLOCK_REF_RCP", kDispRepMvBlockRefRcpName));

KalDbDispRepMaskBlockRefRcp::~KalDbDispRepMaskBlockRefRcp() = default;
KalDbDispRepMassElemRcp::~KalDbDispRepMassElemRcp() = default;
KalDbDispRepMvBlockRefRcp::~KalDbDispRepMvBlockRefRcp() = default;
