// The window plan display's sharables and the values its draw data reports for them.
#include "KalWindowDisplay/KalWindowPlanSharables.h"

#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindowDisplay/KalDbDispPropsWindow.h"
#include "KalWindowDisplay/KalDbDispRepWindowPlan.h"

#include "Display/KalDbDispProps.h"

#include "KalRmCString.h"

ZYRX_DEFINE_MEMBERS(KalGiDispRepWindowPlanSharable, KalGiDispRepSharable,
                    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());
ZYRX_DEFINE_MEMBERS(KalGiDispCompWindowPlanFrameSharable, KalGiDispCompSharable,
                    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());
ZYRX_DEFINE_MEMBERS(KalGiDispCompWindowPlanSashSharable, KalGiDispCompSharable,
                    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());
ZYRX_DEFINE_MEMBERS(KalGiDispCompWindowPlanGlassSharable, KalGiDispCompSharable,
                    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());

KalGiDispRepWindowPlanSharable::~KalGiDispRepWindowPlanSharable() = default;
KalGiDispCompWindowPlanFrameSharable::~KalGiDispCompWindowPlanFrameSharable() = default;
KalGiDispCompWindowPlanSashSharable::~KalGiDispCompWindowPlanSashSharable() = default;
KalGiDispCompWindowPlanGlassSharable::~KalGiDispCompWindowPlanGlassSharable() = default;

namespace {

// How the collection compares a value: numbers by value, identifiers and switches as they are.
constexpr std::int32_t kNumberFlag = 0;
constexpr std::int32_t kExactFlag = 1;

} // namespace

// Names are compared without regard to case, and a name that matches none of the four adds
// nothing. Each branch must list the values that its graphics is drawn from: a value left out
// could not tell two windows apart. When the drawing of a component starts to use another size,
// that size has to be added to its branch and to the one of the whole representation.
void KalDispRepTDataWindowPlan::getSharableVariables(const KalRmCString& name,
                                                     KalGiSharableVarCollection& variables) const
{
    // Gives the numeric variables one common flag, so that they are compared in the same way.
    const auto number = [&](const wchar_t* variable, double value) {
        variables.addDouble(variable, value, kNumberFlag);
    };
    // The local name hides the member, so `this->` is needed to reach the member. The value
    // becomes a double because it is reported through `addDouble`.
    const double position = static_cast<double>(this->position);
    if (name.CompareNoCase(KalDbDispRepWindowPlan::desc()->name()) == 0) {
        // The window type travels as a number too. Without a style, 0.0 is reported, so the
        // variable is present in either case and the list keeps its shape.
        number(L"style", style != nullptr ? static_cast<double>(style->windowType()) : 0.0);
        // Without display properties a default-constructed identifier takes the place of the real
        // one.
        variables.addObjectId(L"dispRepPropsId", displayProps != nullptr ? displayProps->objectId() : ZyDbObjectId(),
                              kExactFlag);
        number(L"width", width);
        number(L"height", height);
        number(L"openPct", openingPercent);
        number(L"thickness", glassThickness);
        number(L"frameWidth", frameWidth);
        number(L"frameDepth", frameDepth);
        number(L"sashWidth", sashWidth);
        number(L"sashDepth", sashDepth);
        // The switches and the identifier use the exact flag, the sizes the number flag.
        variables.addBool(L"overriddenOpenPct", overrideOpeningPercent, kExactFlag);
        variables.addBool(L"reverseChevrons", reverseChevrons, kExactFlag);
        variables.addBool(L"measureToOutsideFrame", measureToOutsideFrame, kExactFlag);
        number(L"position", position);
    } else if (name.CompareNoCase(KalDbDispPropsWindow::sashDispCompName()) == 0) {
        // The sash depends on the drawn width and not on the window's full width or its frame
        // depth, so windows that differ just in those report the same sash values.
        number(L"drawWidth", drawWidth);
        number(L"frameWidth", frameWidth);
        number(L"sashWidth", sashWidth);
        number(L"sashDepth", sashDepth);
        number(L"position", position);
    } else if (name.CompareNoCase(KalDbDispPropsWindow::glassDispCompName(displayProps)) == 0) {
        // The glass line starts at the frame, runs between the stiles and lies in the middle of the sash's
        // depth: it depends on the frame width and the sash sizes as well.
        number(L"drawWidth", drawWidth);
        number(L"position", position);
        number(L"frameWidth", frameWidth);
        number(L"sashWidth", sashWidth);
        number(L"sashDepth", sashDepth);
    } else if (name.CompareNoCase(KalDbDispPropsWindow::frameDispCompName()) == 0) {
        // The frame takes the window's full width where sash and glass take the drawn width, and
        // it is the one component that lists the frame depth.
        number(L"frameWidth", frameWidth);
        number(L"frameDepth", frameDepth);
        number(L"width", width);
        number(L"position", position);
    }
}

// The vector is left as it was given: this draw data names no objects that the shared graphics
// depends on.
void KalDispRepTDataWindowPlan::getSharableDepedency(std::vector<ZyDbObjectId>&) const {}
