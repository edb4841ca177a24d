/*
 * Turns the model display into an elevation by changing the draw data and the default properties,
 * and leaves the drawing itself to the base class. preDraw lets the model display fill the draw
 * data first, then sets the elevation flag and copies the chevron direction from the door display
 * properties. The defaults close the door through an opening override of 0 percent.
 */
#include "KalDoorDisplay/KalDbDispRepDoorElev.h"

#include "App/QuintorAppDescription.h"
#include "KalDoorDisplay/KalDbDispPropsDoor.h"
#include "KalDoorDisplay/KalDoorDisplayStrings.h"

#include "App/KalAppMvk.h"
#include "Objects/KalFiling.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
// Closed.
constexpr double kElevationOpenPercent = 0.0;
constexpr int kElevationView = 5;

const KalDisplayRepRow elevationRow(L"KalDbDispRepDoorElev", {L"Elevation"});

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispRepDoorElev, KalDbDispRepDoorModel,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_REP_DOOR_ELEV",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispRepDoorElevName, -1));

KalDbDispRepDoorElev::~KalDbDispRepDoorElev() = default;

Hosk::ErrorStatus KalDbDispRepDoorElev::preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                                KalDispRepTData* data) const
{
    const Hosk::ErrorStatus status = KalDbDispRepDoorModel::preDraw(entity, stream, data);
    if (status != Hosk::eOk) {
        return status;
    }
    // Draw data of another class is no error: it goes on as the base prepared it, without the
    // elevation mark.
    auto* model = KalDispRepTDataDoorModel::cast(data);
    if (model == nullptr) {
        return Hosk::eOk;
    }
    // Must come after the base call, which sets this flag to false in each successful preparation.
    model->isElevation = true;
    if (const auto* properties = KalDbDispPropsDoor::cast(model->dispProps)) {
        model->reverseChevrons = properties->reverseChevrons();
    }
    return Hosk::eOk;
}

void KalDbDispRepDoorElev::viewTypeDisplayName(KalRmCString& name) const
{
    standardRepTypeName(kElevationView, name);
}

void KalDbDispRepDoorElev::setOverriddenDispPropsDefaults(KalDbDispProps* properties) const
{
    // The model display's version is not called, so its default of hiding the swing component does
    // not apply here.
    if (auto* door = KalDbDispPropsDoor::cast(properties)) {
        static_cast<void>(door->setOverrideOpeningPercent(true));
        static_cast<void>(door->setOpeningPctOverride(kElevationOpenPercent));
    }
}

void KalDbDispRepDoorElev::setR15DispPropDefaults(KalDbDispPropsOpeningBase* properties) const
{
    setOverriddenDispPropsDefaults(properties);
}

Hosk::ErrorStatus KalDbDispRepDoorElev::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // Names the direct base, as pmfInFields does; both must name the same class so that reading
    // follows the order of writing.
    return Kal::writeFields<KalDbDispRepDoorModel>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepDoorElev::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRepDoorModel>(this, filer);
}
