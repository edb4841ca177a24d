/*
 * Implements the display properties of a door's threshold in plan as a thin layer over the sill
 * plan class, which holds the two pieces, the cut-plane lists and the four sizes. The layout
 * constant below gives that class the component names and the starting state. The named accessors
 * only pick a piece, a list entry or a size by index. The overrides go to KalDbDispProps directly
 * and pass over the sill plan class, so each has to see to the pieces, lists or sizes itself.
 * Reading also adds the cut-plane components that older drawings lack.
 */
#include "KalDoorDisplay/KalDbDispPropsDoorThresholdPlan.h"

#include "App/QuintorAppDescription.h"
#include "KalDoorDisplay/KalDoorDisplayStrings.h"
#include "KalOpeningDisplay/KalOpeningDisplayComponents.h"

#include "Display/KalDispComp.h"
#include "Objects/KalFiling.h"
#include "Objects/KalObjectFiling.h"
#include "Objects/KalScaleInfo.h"

#include "ZyDbPmfFiler.h"

#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 20;
constexpr int kDwgVersion = 23;
constexpr int kMaintenanceVersion = 3;
constexpr int kProxyFlags = 129;

using KalOpeningDisplay::firstFailure;

// The cut-plane thresholds start hidden, and the container's cut plane is not followed.
const KalDbDispPropsOpeningSillPlan::Layout kLayout{
    .ownClass = &KalDbDispPropsDoorThresholdPlan::desc,
    .visibleCutPlaneComponents = false,
    .initialFlags = 0,
    .componentNames = {{&KalDbDispPropsDoorThresholdPlan::thresholdPropsADispCompName,
                        &KalDbDispPropsDoorThresholdPlan::thresholdPropsAAboveCutPlaneDispCompName,
                        &KalDbDispPropsDoorThresholdPlan::thresholdPropsABelowCutPlaneDispCompName},
                       {&KalDbDispPropsDoorThresholdPlan::thresholdPropsBDispCompName,
                        &KalDbDispPropsDoorThresholdPlan::thresholdPropsBAboveCutPlaneDispCompName,
                        &KalDbDispPropsDoorThresholdPlan::thresholdPropsBBelowCutPlaneDispCompName}},
};

} // namespace

// The registered parent is KalDbDispProps although the C++ base is the sill plan class, so the
// run-time class tree does not show the level between. The overrides below name the same parent.
KAL_DEFINE_MEMBERS(KalDbDispPropsDoorThresholdPlan, KalDbDispProps,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags,
                                           L"KAL_DISP_PROPS_DOOR_THRESHOLD_PLAN", kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispPropsDoorThresholdPlanName, -1));

KalDbDispPropsDoorThresholdPlan::KalDbDispPropsDoorThresholdPlan() : KalDbDispPropsOpeningSillPlan(kLayout) {}

KalDbDispPropsDoorThresholdPlan::~KalDbDispPropsDoorThresholdPlan() = default;

KalDispCompEnt* KalDbDispPropsDoorThresholdPlan::thresholdPropsAAboveCutPlane() const
{
    return aboveComponent(kThresholdAIndex);
}

KalDispCompEnt* KalDbDispPropsDoorThresholdPlan::thresholdPropsBAboveCutPlane() const
{
    return aboveComponent(kThresholdBIndex);
}

KalDispCompEnt* KalDbDispPropsDoorThresholdPlan::thresholdPropsABelowCutPlane() const
{
    return belowComponent(kThresholdAIndex);
}

KalDispCompEnt* KalDbDispPropsDoorThresholdPlan::thresholdPropsBBelowCutPlane() const
{
    return belowComponent(kThresholdBIndex);
}

// The text is looked up on the first call and kept for the rest of the process; later calls return
// a copy. The five name functions below work the same way.
std::wstring KalDbDispPropsDoorThresholdPlan::thresholdPropsADispCompName()
{
    static const std::wstring name = KalDoorDisplay::text(kThresholdAName);
    return name;
}

std::wstring KalDbDispPropsDoorThresholdPlan::thresholdPropsBDispCompName()
{
    static const std::wstring name = KalDoorDisplay::text(kThresholdBName);
    return name;
}

std::wstring KalDbDispPropsDoorThresholdPlan::thresholdPropsAAboveCutPlaneDispCompName()
{
    static const std::wstring name = KalDoorDisplay::text(kThresholdAAboveCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsDoorThresholdPlan::thresholdPropsBAboveCutPlaneDispCompName()
{
    static const std::wstring name = KalDoorDisplay::text(kThresholdBAboveCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsDoorThresholdPlan::thresholdPropsABelowCutPlaneDispCompName()
{
    static const std::wstring name = KalDoorDisplay::text(kThresholdABelowCutPlaneName);
    return name;
}

std::wstring KalDbDispPropsDoorThresholdPlan::thresholdPropsBBelowCutPlaneDispCompName()
{
    static const std::wstring name = KalDoorDisplay::text(kThresholdBBelowCutPlaneName);
    return name;
}

double KalDbDispPropsDoorThresholdPlan::thresholdExtensionA() const
{
    return size(kExtensionA);
}

Hosk::ErrorStatus KalDbDispPropsDoorThresholdPlan::setThresholdExtensionA(double extension)
{
    return setSize(kExtensionA, extension);
}

double KalDbDispPropsDoorThresholdPlan::thresholdExtensionB() const
{
    return size(kExtensionB);
}

Hosk::ErrorStatus KalDbDispPropsDoorThresholdPlan::setThresholdExtensionB(double extension)
{
    return setSize(kExtensionB, extension);
}

double KalDbDispPropsDoorThresholdPlan::thresholdDepthA() const
{
    return size(kDepthA);
}

Hosk::ErrorStatus KalDbDispPropsDoorThresholdPlan::setThresholdDepthA(double depth)
{
    return setSize(kDepthA, depth);
}

double KalDbDispPropsDoorThresholdPlan::thresholdDepthB() const
{
    return size(kDepthB);
}

Hosk::ErrorStatus KalDbDispPropsDoorThresholdPlan::setThresholdDepthB(double depth)
{
    return setSize(kDepthB, depth);
}

Hosk::ErrorStatus KalDbDispPropsDoorThresholdPlan::setToStandard(ZyDbDatabase* database)
{
    Hosk::ErrorStatus status = KalDbDispProps::setToStandard(database);
    for (KalDispCompEnt* threshold : {pieceA(), pieceB()}) {
        // The reset is an argument of firstFailure, so it runs even when status already holds a
        // failure. One piece that fails does not keep the other from being reset and hidden.
        status = firstFailure(status, threshold->setToStandard(database));
        // Hiding comes after the reset, so it overrules any visibility the standard values may
        // bring.
        static_cast<void>(threshold->setIsVisible(false));
    }
    for (KalImpArray* list : cutPlaneLists()) {
        status = firstFailure(status, list->setToStandard(database));
        for (KalDispCompEnt* component : list->as<KalDispCompEnt>()) {
            // A list can hold null entries, which are passed over.
            if (component != nullptr) {
                static_cast<void>(component->setIsVisible(false));
            }
        }
    }
    return status;
}

Hosk::ErrorStatus KalDbDispPropsDoorThresholdPlan::scaleBy(const KalScaleInfo& scale)
{
    const Hosk::ErrorStatus status = KalDbDispProps::scaleBy(scale);
    // When the base fails, the sizes keep their old values.
    if (status != Hosk::eOk) {
        return status;
    }
    // Magnitudes keep a mirrored door's sizes from changing sign. With factors x = -2 and y = 0.5,
    // an extension of 3 becomes 6 and a depth of 4 becomes 2.
    const double across = std::fabs(scale.yFactor());
    const double along = std::fabs(scale.xFactor());
    for (const Size depth : {kDepthA, kDepthB}) {
        // The result of setSize is dropped here and for the extensions, so a refused size does not
        // show in the status returned.
        static_cast<void>(setSize(depth, size(depth) * across));
    }
    for (const Size extension : {kExtensionA, kExtensionB}) {
        static_cast<void>(setSize(extension, size(extension) * along));
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispPropsDoorThresholdPlan::audit(ZyDbAuditInfo* info)
{
    const Hosk::ErrorStatus status = KalDbDispProps::audit(info);
    // The lists are audited even when the base's audit failed.
    for (KalImpArray* list : cutPlaneLists()) {
        static_cast<void>(list->audit(info));
    }
    return status;
}

Hosk::ErrorStatus KalDbDispPropsDoorThresholdPlan::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // What is written has to come in the order in which pmfInFields reads it: pieces, sizes, then
    // the cut-plane lists and flags.
    return Kal::writeFields<KalDbDispProps>(this, filer, [&] { return writeSillFields(filer); });
}

Hosk::ErrorStatus KalDbDispPropsDoorThresholdPlan::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispProps>(this, filer, [&](std::int16_t version) {
        // The thresholds are read into the components held; the sizes follow whatever came.
        const Hosk::ErrorStatus status = readPieces(filer, true);
        // Read even when the pieces reported a failure, because the status is only handed back at
        // the end.
        readSizes(filer);
        if (version < kCutPlaneVersion) {
            // Drawings before kCutPlaneVersion hold no lists to read, so the components are added
            // here and the read ends with the status of the pieces.
            addAboveAndBelowDisplayComponents();
            return status;
        }
        return firstFailure(status, readCutPlaneListsAndFlags(filer));
    });
}
