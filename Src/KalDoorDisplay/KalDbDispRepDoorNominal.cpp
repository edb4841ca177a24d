/*
 * Feeds the inherited plan drawing code with different draw data, and defines no drawing method of
 * its own. The work is in preDraw, which fills a KalDispRepTDataDoorPlan from the nominal display
 * properties. The inherited draw and its frame, leaf and arrow helpers then read that data, so
 * preDraw has to succeed first. Filing passes straight to the plan class, as no field is added
 * here.
 */
#include "KalDoorDisplay/KalDbDispRepDoorNominal.h"

#include "App/QuintorAppDescription.h"
#include "KalDoor/KalDbDoor.h"
#include "KalDoorDisplay/KalDbDispPropsDoorNominal.h"
#include "KalDoorDisplay/KalDoorDisplayStrings.h"

#include "App/KalAppMvk.h"
#include "Objects/KalFiling.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
constexpr int kNoMaterialGraphics = 0;
constexpr int kNominalView = 10;

// In no standard set: a configuration that wants nominal doors names the display itself.
const KalDisplayRepRow nominalRow(L"KalDbDispRepDoorNominal", {});

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispRepDoorNominal, KalDbDispRepDoorPlan,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_REP_DOOR_NOMINAL",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispRepDoorNominalName, -1));

KalDbDispRepDoorNominal::KalDbDispRepDoorNominal()
{
    setDefaultVisibility(false);
}

KalDbDispRepDoorNominal::~KalDbDispRepDoorNominal() = default;

const ZyRxClass* KalDbDispRepDoorNominal::displayPropsClass() const
{
    // preDraw casts the display properties to this same class, so the two must change together;
    // properties of another class leave the components there unset.
    return KalDbDispPropsDoorNominal::desc();
}

void KalDbDispRepDoorNominal::viewTypeDisplayName(KalRmCString& name) const
{
    standardRepTypeName(kNominalView, name);
}

int KalDbDispRepDoorNominal::materialGraphicsType() const
{
    assertReadEnabled();
    return kNoMaterialGraphics;
}

Hosk::ErrorStatus KalDbDispRepDoorNominal::preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                                   KalDispRepTData* data) const
{
    // The parent's preDraw is bypassed, so a field it fills is not filled for nominal doors unless
    // the base or this method does it. Keep that in mind when adding a field to the plan's draw
    // data.
    const Hosk::ErrorStatus status = KalDbDispRepDoor::preDraw(entity, stream, data);
    if (status != Hosk::eOk) {
        return status;
    }
    auto* plan = KalDispRepTDataDoorPlan::cast(data);
    if (plan == nullptr) {
        return Hosk::eInvalidInput;
    }
    // Zero stop width makes the inherited drawStop return early, and zero thickness makes
    // leafPoints answer a two-point line instead of a rectangle. Both are set before the
    // properties are looked at, so they hold whatever class those have.
    plan->stopWidth = 0.0;
    plan->doorThickness = 0.0;
    const auto* properties = KalDbDispPropsDoorNominal::cast(plan->dispProps);
    if (properties == nullptr) {
        return Hosk::eOk;
    }
    plan->arrowComp = properties->arrowProps();
    plan->panelComp = properties->doorProps();
    plan->swingComp = properties->swingProps();
    plan->frameComp = properties->frameProps();
    plan->swingAsLine = properties->drawSwingAsLine();
    plan->panelCompAboveCutPlane = properties->doorPropsAboveCutPlane();
    plan->frameCompAboveCutPlane = properties->framePropsAboveCutPlane();
    plan->swingCompAboveCutPlane = properties->swingPropsAboveCutPlane();
    plan->panelCompBelowCutPlane = properties->doorPropsBelowCutPlane();
    plan->frameCompBelowCutPlane = properties->framePropsBelowCutPlane();
    plan->swingCompBelowCutPlane = properties->swingPropsBelowCutPlane();
    plan->arrowHeadSize = properties->arrowHead();
    plan->arrowOffset = properties->arrowOffset();
    // The height comes from the door itself, hence the null test ahead of the call.
    if (properties->respectContainerCutPlane() && plan->door != nullptr) {
        plan->cutPlanePosition = getOpeningPositionWithRespectToCutPlane(*plan->door, stream, plan->door->height());
    }
    plan->overrideOpenPercent = properties->overrideOpeningPercent();
    // Without the override the open percentage already in the data stands: 50 stays 50, and turns
    // into 90 only when the switch is on and the override is 90.
    if (plan->overrideOpenPercent) {
        plan->openPercent = properties->openingPctOverride();
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispRepDoorNominal::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // Writing and reading name the same parent class, which keeps the stored order of fields
    // identical in both directions.
    return Kal::writeFields<KalDbDispRepDoorPlan>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepDoorNominal::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRepDoorPlan>(this, filer);
}
