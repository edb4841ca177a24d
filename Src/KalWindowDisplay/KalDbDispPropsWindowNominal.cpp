#include "KalWindowDisplay/KalDbDispPropsWindowNominal.h"
#include "KalOpeningDisplay/KalOpeningDisplayComponents.h"

#include "App/QuintorAppDescription.h"
#include "KalOpeningDisplay/KalOpeningDisplayStrings.h"
#include "KalWindowDisplay/KalWindowDisplayStrings.h"

#include "Display/KalDispComp.h"
#include "Objects/KalFiling.h"

#include "ZyDbHostApplicationServices.h"
#include "ZyDbPmfFiler.h"

namespace {

constexpr std::int16_t kBirthVersion = 2;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
// Stored layouts: the first lacked the frame; versions 1 and 2 held the main list alone.
constexpr std::int16_t kMainListVersion = 2;

// A plain window and frame component in each list.
constexpr KalDbDispPropsFillerLists::NewComponent kPlainComponent{.byMaterial = false, .applicable = true};
constexpr KalDbDispPropsFillerLists::NewComponent kMainComponents[KalDbDispPropsWindowNominal::kComponentCount] = {
    kPlainComponent, kPlainComponent};

const KalDbDispPropsFillerLists::Layout kLayout = KalDbDispPropsFillerLists::listsLayout<KalDbDispPropsWindowNominal>(
    kMainComponents, KalDbDispPropsWindowNominal::kComponentCount);

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispPropsWindowNominal, KalDbDispPropsOpeningBase,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags,
                                           L"KAL_DISP_PROPS_WINDOW_NOMINAL", kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispPropsWindowNominalName, -1));

KalDbDispPropsWindowNominal::KalDbDispPropsWindowNominal() : KalDbDispPropsFillerLists(kLayout) {}

KalDbDispPropsWindowNominal::~KalDbDispPropsWindowNominal() = default;

KalDispCompEnt* KalDbDispPropsWindowNominal::windowProps() const
{
    return mainComponent(kWindowIndex);
}

KalDispCompEnt* KalDbDispPropsWindowNominal::frameProps() const
{
    return mainComponent(kFrameIndex);
}

KalDispCompEnt* KalDbDispPropsWindowNominal::windowPropsAboveCutPlane() const
{
    return aboveComponent(kWindowIndex);
}

KalDispCompEnt* KalDbDispPropsWindowNominal::framePropsAboveCutPlane() const
{
    return aboveComponent(kFrameIndex);
}

KalDispCompEnt* KalDbDispPropsWindowNominal::windowPropsBelowCutPlane() const
{
    return belowComponent(kWindowIndex);
}

KalDispCompEnt* KalDbDispPropsWindowNominal::framePropsBelowCutPlane() const
{
    return belowComponent(kFrameIndex);
}

void KalDbDispPropsWindowNominal::addAboveAndBelowDisplayComponents()
{
    assertWriteEnabled();
    KalDbDispPropsFillerLists::addAboveAndBelowDisplayComponents();
}

std::wstring KalDbDispPropsWindowNominal::windowDispCompName()
{
    static const std::wstring name = KalWindowDisplay::text(kWindowNominalLineName);
    return name;
}

std::wstring KalDbDispPropsWindowNominal::frameDispCompName()
{
    static const std::wstring name = KalWindowDisplay::text(kWindowNominalFrameName);
    return name;
}

std::wstring KalDbDispPropsWindowNominal::windowAboveCutPlaneDispCompName()
{
    static const std::wstring name = KalWindowDisplay::text(kWindowNominalLineAboveCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsWindowNominal::frameAboveCutPlaneDispCompName()
{
    static const std::wstring name = KalOpeningDisplay::text(kFrameAboveCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsWindowNominal::windowBelowCutPlaneDispCompName()
{
    static const std::wstring name = KalWindowDisplay::text(kWindowNominalLineBelowCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsWindowNominal::frameBelowCutPlaneDispCompName()
{
    static const std::wstring name = KalOpeningDisplay::text(kFrameBelowCutPlaneName);
    return name;
}

void KalDbDispPropsWindowNominal::getDisplayComponents(std::vector<std::wstring>& names,
                                                       std::vector<const KalImpObj*>& components) const
{
    names.push_back(windowDispCompName());
    components.push_back(windowProps());
    names.push_back(frameDispCompName());
    components.push_back(frameProps());
    names.push_back(windowAboveCutPlaneDispCompName());
    components.push_back(windowPropsAboveCutPlane());
    names.push_back(frameAboveCutPlaneDispCompName());
    components.push_back(framePropsAboveCutPlane());
    names.push_back(windowBelowCutPlaneDispCompName());
    components.push_back(windowPropsBelowCutPlane());
    names.push_back(frameBelowCutPlaneDispCompName());
    components.push_back(framePropsBelowCutPlane());
    KalDbDispPropsOpeningBase::getDisplayComponents(names, components);
}

Hosk::ErrorStatus KalDbDispPropsWindowNominal::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispPropsOpeningBase>(this, filer, [&] { return writeListsAndFlags(filer); });
}

Hosk::ErrorStatus KalDbDispPropsWindowNominal::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispPropsOpeningBase>(this, filer, [&](std::int16_t version) {
        // Versions between the known layouts were never written.
        if (version > kMainListVersion && version < kFlagsVersion) {
            return Hosk::eVersionTooNew;
        }
        const Hosk::ErrorStatus status = readListsAndFlags(filer, version);
        if (version == kFirstVersion) {
            KalOpeningDisplay::appendStandardComponent(mainComponents(), database());
        }
        if (version < kCutPlaneVersion) {
            KalDbDispPropsFillerLists::addAboveAndBelowDisplayComponents();
        }
        return status;
    });
}
