/*
 * Draws windows in plan as frame jambs and a single line for each sash, by preparing the draw data
 * differently and leaving the drawing to the inherited plan methods. preDraw sets the sash width
 * and glass thickness to 0 and puts the nominal properties' components where the plan draws look
 * for theirs. The remaining methods give the representation its display name, properties class and
 * material type, and filing adds no fields of its own.
 */
#include "KalWindowDisplay/KalDbDispRepWindowNominal.h"

#include "App/QuintorAppDescription.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindowDisplay/KalDbDispPropsWindowNominal.h"
#include "KalWindowDisplay/KalWindowDisplayStrings.h"

#include "App/KalAppMvk.h"
#include "Objects/KalFiling.h"

#include "KalRmCString.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;

const KalDisplayRepRow nominalRow(L"KalDbDispRepWindowNominal", {});
// The standard view-type number of nominal plans.
constexpr int kNominalView = 10;
constexpr int kNoMaterialGraphics = 0;

} // namespace

KAL_DEFINE_MEMBERS(KalDbDispRepWindowNominal, KalDbDispRepWindowPlan,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags,
                                           L"KAL_DISP_REP_WINDOW_NOMINAL", kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDispRepWindowNominalName, -1));

KalDbDispRepWindowNominal::KalDbDispRepWindowNominal()
{
    setDefaultVisibility(false);
}

KalDbDispRepWindowNominal::~KalDbDispRepWindowNominal() = default;

const ZyRxClass* KalDbDispRepWindowNominal::displayPropsClass() const
{
    return KalDbDispPropsWindowNominal::desc();
}

void KalDbDispRepWindowNominal::viewTypeDisplayName(KalRmCString& name) const
{
    standardRepTypeName(kNominalView, name);
}

int KalDbDispRepWindowNominal::materialGraphicsType() const
{
    assertReadEnabled();
    return kNoMaterialGraphics;
}

Hosk::ErrorStatus KalDbDispRepWindowNominal::preDraw(const ZyDbEntity* entity, KalStreamHosk& stream,
                                                     KalDispRepTData* data) const
{
    // The plan display's preparation would take the components of window display properties.
    const Hosk::ErrorStatus status = KalDbDispRepWindow::preDraw(entity, stream, data);
    if (status != Hosk::eOk) {
        return status;
    }
    auto* drawData = KalDispRepTDataWindowPlan::cast(data);
    // The inherited plan draws cast to this same type, so draw data of another kind stop here
    // before a field is written.
    if (drawData == nullptr) {
        return Hosk::eInvalidInput;
    }
    // At sash width 0 drawSash returns before it draws, and drawGlass no longer insets its line: a
    // start of 50 and a width of 900 give a line from 50 to 950. The sash depth stays, because it
    // still places that line.
    drawData->sashWidth = 0.0;
    drawData->glassThickness = 0.0;
    if (const auto* properties = KalDbDispPropsWindowNominal::cast(drawData->displayProps)) {
        // The window component takes the glass slots, as the glass line is what remains of a sash.
        drawData->glassComp = properties->windowProps();
        drawData->frameComp = properties->frameProps();
        drawData->glassCompAboveCutPlane = properties->windowPropsAboveCutPlane();
        drawData->frameCompAboveCutPlane = properties->framePropsAboveCutPlane();
        drawData->glassCompBelowCutPlane = properties->windowPropsBelowCutPlane();
        drawData->frameCompBelowCutPlane = properties->framePropsBelowCutPlane();
        if (properties->respectContainerCutPlane()) {
            drawData->position =
                getOpeningPositionWithRespectToCutPlane(*drawData->window, stream, drawData->window->height());
        }
        drawData->overrideOpeningPercent = properties->overrideOpeningPercent();
        // The percent in effect turns casement and pivot leaves and slides the glider's second
        // sash.
        if (drawData->overrideOpeningPercent) {
            drawData->openingPercent = properties->openingPctOverride();
        }
    }
    // Runs after the base's preparation because it reads the window and its frame width.
    storePlanWidth(*drawData);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbDispRepWindowNominal::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispRepWindowPlan>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepWindowNominal::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRepWindowPlan>(this, filer);
}
