#include "KalWindowDisplay/KalDbDispPropsWindowSillPlan.h"
#include "KalOpeningDisplay/KalOpeningDisplayComponents.h"

#include "App/QuintorAppDescription.h"
#include "KalWindowDisplay/KalWindowDisplayStrings.h"

#include "Display/KalDispComp.h"
#include "Objects/KalFiling.h"
#include "Objects/KalObjectFiling.h"
#include "Objects/KalScaleInfo.h"

#include "ZyDbPmfFiler.h"

#include <cmath>

namespace {

using KalOpeningDisplay::firstFailure;

constexpr std::int16_t kBirthVersion = 20;
constexpr int kDwgVersion = 23;
constexpr int kMaintenanceVersion = 3;
constexpr int kProxyFlags = 129;
// The cut-plane sills start shown, and the container's cut plane is followed.
const KalDbDispPropsOpeningSillPlan::Layout kLayout{
    .ownClass = &KalDbDispPropsWindowSillPlan::desc,
    .visibleCutPlaneComponents = true,
    .initialFlags = KalDbDispPropsOpeningSillPlan::kRespectContainerCutPlane,
    .componentNames = {{&KalDbDispPropsWindowSillPlan::sillPropsADispCompName,
                        &KalDbDispPropsWindowSillPlan::sillPropsAAboveCutPlaneDispCompName,
                        &KalDbDispPropsWindowSillPlan::sillPropsABelowCutPlaneDispCompName},
                       {&KalDbDispPropsWindowSillPlan::sillPropsBDispCompName,
                        &KalDbDispPropsWindowSillPlan::sillPropsBAboveCutPlaneDispCompName,
                        &KalDbDispPropsWindowSillPlan::sillPropsBBelowCutPlaneDispCompName}},
};

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispPropsWindowSillPlan, KalDbDispProps,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags,
                                           L"KAL_DISP_PROPS_WINDOW_SILL_PLAN", kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispPropsWindowSillPlanName, -1));

KalDbDispPropsWindowSillPlan::KalDbDispPropsWindowSillPlan() : KalDbDispPropsOpeningSillPlan(kLayout) {}

KalDbDispPropsWindowSillPlan::~KalDbDispPropsWindowSillPlan() = default;

double KalDbDispPropsWindowSillPlan::sillExtensionA() const
{
    return size(kExtensionA);
}

double KalDbDispPropsWindowSillPlan::sillExtensionB() const
{
    return size(kExtensionB);
}

double KalDbDispPropsWindowSillPlan::sillDepthA() const
{
    return size(kDepthA);
}

double KalDbDispPropsWindowSillPlan::sillDepthB() const
{
    return size(kDepthB);
}

Hosk::ErrorStatus KalDbDispPropsWindowSillPlan::setSillExtensionA(double extension)
{
    return setSize(kExtensionA, extension);
}

Hosk::ErrorStatus KalDbDispPropsWindowSillPlan::setSillExtensionB(double extension)
{
    return setSize(kExtensionB, extension);
}

Hosk::ErrorStatus KalDbDispPropsWindowSillPlan::setSillDepthA(double depth)
{
    return setSize(kDepthA, depth);
}

Hosk::ErrorStatus KalDbDispPropsWindowSillPlan::setSillDepthB(double depth)
{
    return setSize(kDepthB, depth);
}

KalDispCompEnt* KalDbDispPropsWindowSillPlan::sillPropsAAboveCutPlane() const
{
    return aboveComponent(kSillAIndex);
}

KalDispCompEnt* KalDbDispPropsWindowSillPlan::sillPropsBAboveCutPlane() const
{
    return aboveComponent(kSillBIndex);
}

KalDispCompEnt* KalDbDispPropsWindowSillPlan::sillPropsABelowCutPlane() const
{
    return belowComponent(kSillAIndex);
}

KalDispCompEnt* KalDbDispPropsWindowSillPlan::sillPropsBBelowCutPlane() const
{
    return belowComponent(kSillBIndex);
}

std::wstring KalDbDispPropsWindowSillPlan::sillPropsADispCompName()
{
    static const std::wstring name = KalWindowDisplay::text(kWindowSillAName);
    return name;
}

std::wstring KalDbDispPropsWindowSillPlan::sillPropsBDispCompName()
{
    static const std::wstring name = KalWindowDisplay::text(kWindowSillBName);
    return name;
}

std::wstring KalDbDispPropsWindowSillPlan::sillPropsAAboveCutPlaneDispCompName()
{
    static const std::wstring name = KalWindowDisplay::text(kWindowSillAAboveCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsWindowSillPlan::sillPropsBAboveCutPlaneDispCompName()
{
    static const std::wstring name = KalWindowDisplay::text(kWindowSillBAboveCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsWindowSillPlan::sillPropsABelowCutPlaneDispCompName()
{
    static const std::wstring name = KalWindowDisplay::text(kWindowSillABelowCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsWindowSillPlan::sillPropsBBelowCutPlaneDispCompName()
{
    static const std::wstring name = KalWindowDisplay::text(kWindowSillBBelowCutPlaneName);
    return name;
}

Hosk::ErrorStatus KalDbDispPropsWindowSillPlan::setToStandard(ZyDbDatabase* database)
{
    Hosk::ErrorStatus status = KalDbDispProps::setToStandard(database);
    status = firstFailure(status, pieceA()->setToStandard(database));
    status = firstFailure(status, pieceB()->setToStandard(database));
    for (KalImpArray* list : cutPlaneLists()) {
        status = firstFailure(status, list->setToStandard(database));
    }
    return status;
}

Hosk::ErrorStatus KalDbDispPropsWindowSillPlan::audit(ZyDbAuditInfo* info)
{
    const Hosk::ErrorStatus status = KalDbDispProps::audit(info);
    static_cast<void>(pieceA()->audit(info));
    static_cast<void>(pieceB()->audit(info));
    for (KalImpArray* list : cutPlaneLists()) {
        static_cast<void>(list->audit(info));
    }
    return status;
}

Hosk::ErrorStatus KalDbDispPropsWindowSillPlan::scaleBy(const KalScaleInfo& scale)
{
    Hosk::ErrorStatus status = KalDbDispProps::scaleBy(scale);
    status = firstFailure(status, pieceA()->scaleBy(scale));
    status = firstFailure(status, pieceB()->scaleBy(scale));
    for (KalImpArray* list : cutPlaneLists()) {
        status = firstFailure(status, list->scaleBy(scale));
    }
    scaleSizesInPlace(std::fabs(scale.yFactor()), std::fabs(scale.xFactor()));
    return status;
}

Hosk::ErrorStatus KalDbDispPropsWindowSillPlan::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispProps>(this, filer, [&] { return writeSillFields(filer); });
}

Hosk::ErrorStatus KalDbDispPropsWindowSillPlan::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispProps>(this, filer, [&](std::int16_t version) {
        // The sills are read anew; a record whose sills break off stops there.
        const Hosk::ErrorStatus status = readPieces(filer, false);
        if (status != Hosk::eOk) {
            return status;
        }
        readSizes(filer);
        if (version < kCutPlaneVersion) {
            addAboveAndBelowDisplayComponents();
            clearFlag(kRespectContainerCutPlane);
            return status;
        }
        return readCutPlaneListsAndFlags(filer);
    });
}
