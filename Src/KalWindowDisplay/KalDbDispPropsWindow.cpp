#include "KalWindowDisplay/KalDbDispPropsWindow.h"
#include "KalOpeningDisplay/KalOpeningDisplayComponents.h"

#include "App/QuintorAppDescription.h"
#include "KalMuntins/KalMuntinsBlock.h"
#include "KalOpeningDisplay/KalOpeningDisplayStrings.h"
#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalWindow/KalWindowStrings.h"
#include "KalWindowDisplay/KalDbDispPropsWindowNominal.h"
#include "KalWindowDisplay/KalDbDispRepWindowPlan.h"
#include "KalWindowDisplay/KalWindowDisplayStrings.h"

#include "App/QuintorApp.h"
#include "Display/KalDispComp.h"
#include "Objects/KalFiling.h"

#include "KalRmCString.h"

#include "ZyDbAuditInfo.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbPmfFiler.h"

namespace {

using KalOpeningDisplay::firstFailure;

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
// The muntins came at 30, after the flags and a byte percent.
constexpr std::int16_t kMuntinsVersion = 30;

// Frame, sash and glass may take their appearance from the style's materials; only the elevation display draws
// the swing, and its properties make it applicable.
constexpr KalDbDispPropsOpenFiller::NewComponent kMainComponents[] = {
    {.byMaterial = true, .applicable = true},
    {.byMaterial = true, .applicable = true},
    {.byMaterial = true, .applicable = true},
    {.byMaterial = false, .applicable = false},
};

const KalDbDispPropsOpenFiller::Layout kLayout =
    KalDbDispPropsOpenFiller::fillerLayout<KalDbDispPropsWindow, KalDbDispRepWindowPlan>(kMainComponents);

std::wstring moduleText(int number)
{
    return KalRmCString(GetQuintorAppName(), number).str();
}

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispPropsWindow, KalDbDispPropsOpeningBase,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_PROPS_WINDOW",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispPropsWindowName, -1));

KalDbDispPropsWindow::KalDbDispPropsWindow() : KalDbDispPropsOpenFiller(kLayout) {}

KalDbDispPropsWindow::~KalDbDispPropsWindow() = default;

KalDispCompEnt* KalDbDispPropsWindow::frameProps() const
{
    return mainComponent(kFrameIndex);
}

KalDispCompEnt* KalDbDispPropsWindow::sashProps() const
{
    return mainComponent(kSashIndex);
}

KalDispCompEnt* KalDbDispPropsWindow::glassProps() const
{
    return mainComponent(kGlassIndex);
}

KalDispCompEnt* KalDbDispPropsWindow::swingProps() const
{
    return mainComponent(kSwingIndex);
}

KalDispCompEnt* KalDbDispPropsWindow::framePropsAboveCutPlane() const
{
    return aboveComponent(kFrameIndex);
}

KalDispCompEnt* KalDbDispPropsWindow::sashPropsAboveCutPlane() const
{
    return aboveComponent(kSashIndex);
}

KalDispCompEnt* KalDbDispPropsWindow::glassPropsAboveCutPlane() const
{
    return aboveComponent(kGlassIndex);
}

KalDispCompEnt* KalDbDispPropsWindow::framePropsBelowCutPlane() const
{
    return belowComponent(kFrameIndex);
}

KalDispCompEnt* KalDbDispPropsWindow::sashPropsBelowCutPlane() const
{
    return belowComponent(kSashIndex);
}

KalDispCompEnt* KalDbDispPropsWindow::glassPropsBelowCutPlane() const
{
    return belowComponent(kGlassIndex);
}

Hosk::ErrorStatus KalDbDispPropsWindow::setOwnedByModelDispRep(bool owned)
{
    return setFillerFlag(kOwnedByModelDispRep, owned, kOwnedByModelDispRepParam);
}

std::wstring KalDbDispPropsWindow::frameDispCompName()
{
    static const std::wstring name = moduleText(kWindowFrameComponentName);
    return name;
}

std::wstring KalDbDispPropsWindow::sashDispCompName()
{
    static const std::wstring name = moduleText(kWindowSashComponentName);
    return name;
}

std::wstring KalDbDispPropsWindow::swingDispCompName()
{
    static const std::wstring name = KalWindowDisplay::text(kWindowSwingName);
    return name;
}

std::wstring KalDbDispPropsWindow::frameAboveCutPlaneDispCompName()
{
    static const std::wstring name = KalOpeningDisplay::text(kFrameAboveCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsWindow::sashAboveCutPlaneDispCompName()
{
    static const std::wstring name = KalWindowDisplay::text(kWindowSashAboveCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsWindow::frameBelowCutPlaneDispCompName()
{
    static const std::wstring name = KalOpeningDisplay::text(kFrameBelowCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsWindow::sashBelowCutPlaneDispCompName()
{
    static const std::wstring name = KalWindowDisplay::text(kWindowSashBelowCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsWindow::glassDispCompName(const KalDbDispProps* properties)
{
    if (KalDbDispPropsWindowNominal::cast(properties) != nullptr) {
        return KalDbDispPropsWindowNominal::windowDispCompName();
    }
    static const std::wstring name = moduleText(kWindowGlassComponentName);
    return name;
}

std::wstring KalDbDispPropsWindow::glassAboveCutPlaneDispCompName(const KalDbDispProps* properties)
{
    if (KalDbDispPropsWindowNominal::cast(properties) != nullptr) {
        return KalDbDispPropsWindowNominal::windowAboveCutPlaneDispCompName();
    }
    static const std::wstring name = KalWindowDisplay::text(kWindowGlassAboveCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsWindow::glassBelowCutPlaneDispCompName(const KalDbDispProps* properties)
{
    if (KalDbDispPropsWindowNominal::cast(properties) != nullptr) {
        return KalDbDispPropsWindowNominal::windowBelowCutPlaneDispCompName();
    }
    static const std::wstring name = KalWindowDisplay::text(kWindowGlassBelowCutPlaneName);
    return name;
}

void KalDbDispPropsWindow::getDisplayComponents(std::vector<std::wstring>& names,
                                                std::vector<const KalImpObj*>& components) const
{
    listComponent(names, components, frameDispCompName(), frameProps());
    listComponent(names, components, sashDispCompName(), sashProps());
    listComponent(names, components, glassDispCompName(this), glassProps());
    listComponent(names, components, swingDispCompName(), swingProps());
    if (ownedByPlanDisplay()) {
        listComponent(names, components, frameAboveCutPlaneDispCompName(), framePropsAboveCutPlane());
        listComponent(names, components, sashAboveCutPlaneDispCompName(), sashPropsAboveCutPlane());
        listComponent(names, components, glassAboveCutPlaneDispCompName(this), glassPropsAboveCutPlane());
        listComponent(names, components, frameBelowCutPlaneDispCompName(), framePropsBelowCutPlane());
        listComponent(names, components, sashBelowCutPlaneDispCompName(), sashPropsBelowCutPlane());
        listComponent(names, components, glassBelowCutPlaneDispCompName(this), glassPropsBelowCutPlane());
    }
    KalDbDispPropsOpeningBase::getDisplayComponents(names, components);
}

Hosk::ErrorStatus KalDbDispPropsWindow::copyFrom(const ZyRxObject* source)
{
    return KalDbDispPropsOpenFiller::copyFrom(source);
}

Hosk::ErrorStatus KalDbDispPropsWindow::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispPropsOpeningBase>(this, filer, [&] { return writeFillerFields(filer); });
}

void KalDbDispPropsWindow::repairOlderVersion(ZyDbPmfFiler* filer)
{
    // Older frames, sashes, glass and muntins may take their appearance from materials; whether they do is left
    // as stored.
    for (int index = kFrameIndex; index <= kGlassIndex; ++index) {
        if (KalDispCompEnt* component = mainComponent(index)) {
            static_cast<void>(component->setByMaterial(true));
        }
    }
    for (int index = 0; index < muntinsList().count(); ++index) {
        if (KalMuntinsBlock* block = muntinsList().atAs<KalMuntinsBlock>(index)) {
            static_cast<void>(block->setByMaterial(true));
        }
    }
    const std::uint8_t flags = fillerFlags();
    setFillerFlags(
        static_cast<std::uint8_t>(ownedByPlanDisplay() ? flags & ~kOwnedByModelDispRep : flags | kOwnedByModelDispRep));
    if (filer->filerType() == ZyDb::kFileFiler) {
        if (KalDatabaseDataQuintor* data = KalDatabaseDataQuintor::instance(database())) {
            data->appendV4WindowDispPropsUpdateRequired(objectId());
        }
    }
}

Hosk::ErrorStatus KalDbDispPropsWindow::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispPropsOpeningBase>(this, filer, [&](std::int16_t version) {
        // Versions between the known layouts were never written.
        if ((version > kFirstVersion && version < kFlagsVersion) ||
            (version > kFlagsVersion && version < kMuntinsVersion)) {
            return Hosk::eVersionTooNew;
        }
        const Hosk::ErrorStatus status = readFillerFields(filer, version, kMuntinsVersion);
        if (version == kFirstVersion) {
            // The first layout knew no swing: it comes from the drawing's defaults and does not apply.
            KalOpeningDisplay::appendStandardComponent(mainComponents(), database());
            if (KalDispCompEnt* swing = swingProps()) {
                static_cast<void>(swing->setIsApplicable(false));
            }
        }
        if (version < kCutPlaneVersion) {
            repairOlderVersion(filer);
        }
        return status;
    });
}
