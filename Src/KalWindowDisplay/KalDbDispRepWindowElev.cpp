/*
 * Adds to the model display what an elevation needs: a mark in the draw data, the swing component,
 * the chevron direction and defaults that close the sashes. Both preparation and cleanup wrap the
 * model display's own, with the additions made after its preDraw and removed before its postDraw.
 * The height of curved heads is worked out here too, from the sizes that preDraw gathered.
 */
#include "KalWindowDisplay/KalDbDispRepWindowElev.h"

#include "App/QuintorAppDescription.h"
#include "KalOpeningShapes/KalOpenShapes.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindowDisplay/KalDbDispPropsWindow.h"
#include "KalWindowDisplay/KalWindowModelStrings.h"

#include "App/KalAppMvk.h"
#include "Display/KalDispComp.h"
#include "Objects/KalFiling.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
constexpr int kElevationView = 5;
// Closed.
constexpr double kElevationOpenPercent = 0.0;
constexpr double kHalf = 0.5;

const KalDisplayRepRow elevationRow(L"KalDbDispRepWindowElev", {L"Elevation"});

// Windows are drawn closed unless the user changes the override.
void drawClosed(KalDbDispProps* properties)
{
    if (auto* window = KalDbDispPropsWindow::cast(properties)) {
        // Both values are needed, because the base preDraw uses the window's own percent while the
        // override is off. With them, a window stored as 50 percent open is drawn at 0.
        static_cast<void>(window->setOverrideOpeningPercent(true));
        static_cast<void>(window->setOpeningPctOverride(kElevationOpenPercent));
    }
}

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispRepWindowElev, KalDbDispRepWindowModel,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_REP_WINDOW_ELEV",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispRepWindowElevName, -1));

KalDbDispRepWindowElev::~KalDbDispRepWindowElev() = default;

void KalDbDispRepWindowElev::viewTypeDisplayName(KalRmCString& name) const
{
    standardRepTypeName(kElevationView, name);
}

void KalDbDispRepWindowElev::setOverriddenDispPropsDefaults(KalDbDispProps* properties) const
{
    drawClosed(properties);
}

void KalDbDispRepWindowElev::setR15DispPropDefaults(KalDbDispPropsOpeningBase* properties) const
{
    drawClosed(properties);
}

void KalDbDispRepWindowElev::setEnforcedOverridenDispPropsValues(KalDbDispProps* properties) const
{
    KalDbDispRepWindowModel::setEnforcedOverridenDispPropsValues(properties);
    if (const auto* window = KalDbDispPropsWindow::cast(properties)) {
        // The properties may hold no swing component, and then there is nothing to enforce.
        if (KalDispCompEnt* swing = window->swingProps()) {
            static_cast<void>(swing->setIsApplicable(true));
        }
    }
}

Hosk::ErrorStatus KalDbDispRepWindowElev::preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                                  KalDispRepTData* data) const
{
    const Hosk::ErrorStatus status = KalDbDispRepWindowModel::preDraw(entity, stream, data);
    if (status != Hosk::eOk) {
        return status;
    }
    auto* window = KalDispRepTDataWindowModel::cast(data);
    if (window == nullptr) {
        // Draw data of another type are no failure: the model display has accepted them, and only
        // the additions for the elevation are left out.
        return Hosk::eOk;
    }
    window->isElevation = true;
    if (const auto* properties = KalDbDispPropsWindow::cast(window->displayProps)) {
        // KalDbDispRepWindow::preDraw resets both fields, so they can be filled only after the
        // base call.
        window->reverseChevrons = properties->reverseChevrons();
        window->swingComp = properties->swingProps();
    }
    return Hosk::eOk;
}

// The swing component belongs to the display properties, so the pointer is dropped before the base
// call closes them.
void KalDbDispRepWindowElev::postDraw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* data) const
{
    if (auto* window = KalDispRepTDataWindow::cast(data)) {
        window->swingComp = nullptr;
    }
    KalDbDispRepWindowModel::postDraw(entity, stream, data);
}

double KalDbDispRepWindowElev::getTopOffset(const KalOpenShape* shape, KalDispRepTData& data) const
{
    const auto* window = KalDispRepTDataWindow::cast(&data);
    if (shape == nullptr || window == nullptr || window->window == nullptr) {
        return 0.0;
    }
    // A shape with a rise is settled first, whatever its class. The other cases use the width in
    // the draw data, already reduced by the frame where rough sizes are stored: 1000 with a frame
    // of 50 gives 900, so a half-round head is 450 high and a quarter-round one 900.
    if (shape->hasRise()) {
        return window->window->rise();
    }
    if (KalOpenRound::cast(shape) != nullptr || KalOpenHalfRound::cast(shape) != nullptr) {
        return window->width * kHalf;
    }
    if (KalOpenQuarterRound::cast(shape) != nullptr) {
        return window->width;
    }
    return 0.0;
}

// The model display is the direct base and must be named here and in pmfInFields alike, so that
// its fields are written and read in the same order.
Hosk::ErrorStatus KalDbDispRepWindowElev::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispRepWindowModel>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepWindowElev::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRepWindowModel>(this, filer);
}
