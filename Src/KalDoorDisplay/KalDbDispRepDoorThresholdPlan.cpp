/*
 * Draws a door's thresholds in plan in three steps that share one transient data object. preDraw
 * stores the door and its opened style there and has the outlines prepared, draw only reads them,
 * and postDraw closes the style and releases the outlines. The steps must run in that order, since
 * draw returns false while the door or style is still null. The remaining methods tell the display
 * system which entity, properties and data classes belong together.
 */
#include "KalDoorDisplay/KalDbDispRepDoorThresholdPlan.h"

#include "App/QuintorAppDescription.h"
#include "KalDoor/KalDbDoor.h"
#include "KalDoor/KalDbDoorStyle.h"
#include "KalDoorDisplay/KalDbDispPropsDoorThresholdPlan.h"
#include "KalDoorDisplay/KalDbDispRepDoor.h"
#include "KalDoorDisplay/KalDoorDisplayStrings.h"

#include "App/KalAppMvk.h"
#include "Display/KalStreamHosk.h"
#include "Objects/KalFiling.h"

#include "KalRmCString.h"

ZYRX_DEFINE_MEMBERS(KalDispRepTDataDoorThresholdPlan, KalDispRepTData, ZyRxClassSpec::shortForm().withConstructor());

namespace {

constexpr std::int16_t kBirthVersion = 20;
constexpr int kDwgVersion = 23;
constexpr int kMaintenanceVersion = 3;
constexpr int kProxyFlags = 129;

// Shown in no standard set until a configuration asks for it.
const KalDisplayRepRow thresholdRow(L"KalDbDispRepDoorThresholdPlan", {});

} // namespace

KalDispRepTDataDoorThresholdPlan::~KalDispRepTDataDoorThresholdPlan() = default;

KAL_DEFINE_MEMBERS(KalDbDispRepDoorThresholdPlan, KalDbDispRepOpeningBase,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags,
                                           L"KAL_DISP_REP_DOOR_THRESHOLD_PLAN", kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispRepDoorThresholdPlanName, -1));

KalDbDispRepDoorThresholdPlan::~KalDbDispRepDoorThresholdPlan() = default;

const ZyRxClass* KalDbDispRepDoorThresholdPlan::worksWith() const
{
    return KalDbDoor::desc();
}

const ZyRxClass* KalDbDispRepDoorThresholdPlan::displayPropsClass() const
{
    return KalDbDispPropsDoorThresholdPlan::desc();
}

const ZyRxClass* KalDbDispRepDoorThresholdPlan::transientDataType() const
{
    return KalDispRepTDataDoorThresholdPlan::desc();
}

// Hands the search to the door display representation, so both displays list the same places in
// the same order.
void KalDbDispRepDoorThresholdPlan::displayPropsLocations(const ZyDbObject* object, std::vector<ZyDbObjectId>& ids,
                                                          std::vector<std::wstring>& names) const
{
    KalDbDispRepDoor::displayPropsLocationsOf(object, ids, names);
}

// This is the short view name, "Threshold Plan"; the class itself is registered above under the
// longer "Door Threshold Plan".
void KalDbDispRepDoorThresholdPlan::viewTypeDisplayName(KalRmCString& name) const
{
    name = KalDoorDisplay::text(kThresholdPlanViewName);
}

Hosk::ErrorStatus KalDbDispRepDoorThresholdPlan::preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                                         KalDispRepTData* data) const
{
    // The base goes first, and whatever failure it reports reaches the caller as eInvalidInput.
    if (KalDbDispRepOpeningBase::preDraw(entity, stream, data) != Hosk::eOk) {
        return Hosk::eInvalidInput;
    }
    auto* drawData = KalDispRepTDataDoorThresholdPlan::cast(data);
    // The door comes from the stream, not from the entity parameter, which only the base call
    // uses.
    const KalDbDoor* door = KalDbDoor::cast(stream.ent());
    if (drawData == nullptr || door == nullptr) {
        return Hosk::eInvalidInput;
    }
    drawData->door = door;
    // The style stays open when this method returns, because draw still needs it; postDraw does
    // the matching close.
    drawData->doorStyle = door->openDoorStyle(ZyDb::kForRead);
    if (drawData->doorStyle == nullptr) {
        return Hosk::eInvalidInput;
    }
    prepareOutlines(*door, door->styleId(), stream, *drawData);
    return Hosk::eOk;
}

bool KalDbDispRepDoorThresholdPlan::draw(const ZyDbEntity*, KalStreamHosk&, KalDispRepTData* data) const
{
    const auto* drawData = KalDispRepTDataDoorThresholdPlan::cast(data);
    if (drawData == nullptr || drawData->door == nullptr || drawData->doorStyle == nullptr) {
        return false;
    }
    return drawOutlines(*drawData->door, ZyDbObjectId::kNull, drawData->door->frameDepth(), *drawData);
}

void KalDbDispRepDoorThresholdPlan::postDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                             KalDispRepTData* data) const
{
    if (auto* drawData = KalDispRepTDataDoorThresholdPlan::cast(data)) {
        drawData->door = nullptr;
        // The style is still null when preDraw stopped before opening it, so there is nothing to
        // close. Clearing the pointer afterwards keeps a repeated call from closing it twice.
        if (drawData->doorStyle != nullptr) {
            static_cast<void>(drawData->doorStyle->close());
            drawData->doorStyle = nullptr;
        }
        releaseOutlines(*drawData);
    }
    // Runs even when the data is of another class, and last, mirroring preDraw, where the base
    // comes first.
    KalDbDispRepOpeningBase::postDraw(entity, stream, data);
}

// The class adds no fields of its own. Writing and reading name the same base and must change
// together, or the stored fields no longer match.
Hosk::ErrorStatus KalDbDispRepDoorThresholdPlan::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispRepOpeningBase>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepDoorThresholdPlan::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRepOpeningBase>(this, filer);
}
