// The window model display's sharables and the values its draw data reports for them.
#include "KalWindowDisplay/KalWindowModelSharables.h"

#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindowDisplay/KalDbDispPropsWindow.h"
#include "KalWindowDisplay/KalDbDispRepWindowModel.h"

#include "Display/KalDbDispProps.h"

#include "KalRmCString.h"

#include <string>

// Each definition names the class and its base, and the base must match the one that the header
// derives from.
ZYRX_DEFINE_MEMBERS(KalGiDispRepWindowModelSharable, KalGiDispRepSharable,
                    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());
ZYRX_DEFINE_MEMBERS(KalGiDispCompWindowModelFrameSharable, KalGiDispCompSharable,
                    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());
ZYRX_DEFINE_MEMBERS(KalGiDispCompWindowModelSashSharable, KalGiDispCompSharable,
                    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());
ZYRX_DEFINE_MEMBERS(KalGiDispCompWindowModelGlassSharable, KalGiDispCompSharable,
                    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor());

// The classes declare no data of their own, so the defaulted destructors leave the work to the
// base class.
KalGiDispRepWindowModelSharable::~KalGiDispRepWindowModelSharable() = default;
KalGiDispCompWindowModelFrameSharable::~KalGiDispCompWindowModelFrameSharable() = default;
KalGiDispCompWindowModelSashSharable::~KalGiDispCompWindowModelSashSharable() = default;
KalGiDispCompWindowModelGlassSharable::~KalGiDispCompWindowModelGlassSharable() = default;

namespace {

// How the collection compares a value: numbers by value, identifiers and switches as they are.
constexpr std::int32_t kNumberFlag = 0;
constexpr std::int32_t kExactFlag = 1;

// The values of one draw, each added under its name by its kind.
class Values {
public:
    // Keeps references to the draw data and the collection, so it may live only as long as the
    // call that fills the collection.
    Values(const KalDispRepTDataWindowModel& data, KalGiSharableVarCollection& variables)
        : m_data(data), m_variables(variables)
    {
    }

    // Enumerations such as the window type and shape come through here too, cast to double, and
    // are compared as numbers.
    void number(const wchar_t* name, double value) { m_variables.addDouble(name, value, kNumberFlag); }
    void identifier(const wchar_t* name, ZyDbObjectId id) { m_variables.addObjectId(name, id, kExactFlag); }
    void flag(const wchar_t* name, bool value) { m_variables.addBool(name, value, kExactFlag); }

    // Without a style the value is 0, so the entry is still added and the list keeps the same
    // names.
    void style() { number(L"style", m_data.style != nullptr ? static_cast<double>(m_data.style->windowType()) : 0.0); }
    void position() { number(L"position", static_cast<double>(m_data.position)); }
    // The outline every piece is cut from.
    void shape()
    {
        // The shape number alone cannot tell two custom outlines apart, so the custom shape's id
        // goes with it. The rise comes from the window and the other two values from the style;
        // either may be missing, and its values then fall back to zero or a null id.
        number(L"shape", m_data.style != nullptr ? static_cast<double>(m_data.style->windowShape()) : 0.0);
        identifier(L"customShapeId", m_data.style != nullptr ? m_data.style->customShapeId() : ZyDbObjectId::kNull);
        number(L"rise", m_data.window != nullptr ? m_data.window->rise() : 0.0);
    }
    void leafWidth() { number(L"leafWidth", m_data.window != nullptr ? m_data.window->leafWidth() : 0.0); }
    // Which pane of the window the piece is, and whether the elevation cut it: the elevation cuts its transom
    // otherwise than the model display.
    void pane()
    {
        // Two panes can agree in all their sizes and still differ in place, so the number keeps
        // their values apart.
        number(L"paneNumber", static_cast<double>(m_data.paneNumber));
        flag(L"elevation", m_data.isElevation);
    }

private:
    const KalDispRepTDataWindowModel& m_data;
    KalGiSharableVarCollection& m_variables;
};

} // namespace

// The name, compared without regard to case, selects one of four lists: the whole representation,
// the sash, the glass or the frame. An unknown name adds nothing. A new member of the draw data
// that changes a piece's graphics has to be added to the list of each piece it affects, or a
// change in it will not show in the reported values.
void KalDispRepTDataWindowModel::getSharableVariables(const KalRmCString& name,
                                                      KalGiSharableVarCollection& variables) const
{
    Values values(*this, variables);
    // The listed values, then those that the graphics depend on too: the shape, its custom profile and rise for
    // every piece, and for each piece what else changes its bodies.
    if (name.CompareNoCase(KalDbDispRepWindowModel::desc()->name()) == 0) {
        values.style();
        // Without display properties a default id is reported, so the entry is present in either
        // case.
        values.identifier(L"dispRepPropsId", displayProps != nullptr ? displayProps->objectId() : ZyDbObjectId());
        values.number(L"width", width);
        values.number(L"height", height);
        values.number(L"openPct", openingPercent);
        values.number(L"thickness", glassThickness);
        values.number(L"frameWidth", frameWidth);
        values.number(L"frameDepth", frameDepth);
        values.number(L"sashWidth", sashWidth);
        values.number(L"sashDepth", sashDepth);
        values.flag(L"overriddenOpenPct", overrideOpeningPercent);
        values.flag(L"reverseChevrons", reverseChevrons);
        values.flag(L"measureToOutsideFrame", measureToOutsideFrame);
        values.position();
        values.shape();
        values.leafWidth();
        // Names count from 1: three materials give materialId1, materialId2 and materialId3. The
        // joined string is a temporary that lives until the call ends, so its c_str() must stay
        // inside that call.
        for (std::size_t index = 0; index < materialIds.size(); ++index) {
            values.identifier((L"materialId" + std::to_wstring(index + 1)).c_str(), materialIds[index]);
        }
        // The whole representation covers all panes, so it reports the elevation switch without a
        // pane number, where sash and glass use pane() for both.
        values.flag(L"elevation", isElevation);
    } else if (name.CompareNoCase(KalDbDispPropsWindow::sashDispCompName()) == 0) {
        // The sash depends on the frame's sizes and the opening as well as on its own. Materials,
        // chevron direction and the display properties' id are reported for the whole
        // representation only.
        values.number(L"width", width);
        values.number(L"frameWidth", frameWidth);
        values.number(L"sashWidth", sashWidth);
        values.number(L"sashDepth", sashDepth);
        values.position();
        values.number(L"thinkness", glassThickness);
        values.style();
        values.number(L"height", height);
        values.shape();
        values.leafWidth();
        values.pane();
        values.number(L"openPct", openingPercent);
        values.number(L"frameDepth", frameDepth);
        values.flag(L"measureToOutsideFrame", measureToOutsideFrame);
    } else if (name.CompareNoCase(KalDbDispPropsWindow::glassDispCompName(displayProps)) == 0) {
        // The glass moves with its sash, so it reports the opening and the sash and frame sizes
        // too. Its component name is asked for with the display properties, unlike those of the
        // sash and frame.
        values.number(L"width", width);
        values.number(L"sashWidth", sashWidth);
        values.number(L"sashDepth", sashDepth);
        values.position();
        values.style();
        values.number(L"height", height);
        values.shape();
        values.leafWidth();
        values.pane();
        values.number(L"thickness", glassThickness);
        values.number(L"frameWidth", frameWidth);
        values.number(L"openPct", openingPercent);
        values.number(L"frameDepth", frameDepth);
        values.flag(L"measureToOutsideFrame", measureToOutsideFrame);
    } else if (name.CompareNoCase(KalDbDispPropsWindow::frameDispCompName()) == 0) {
        // The frame reports no sash, glass, pane or opening values. Opening a window from 0 to 50
        // percent therefore changes the lists of the sash and glass but leaves this one as it was.
        values.number(L"frameWidth", frameWidth);
        values.number(L"frameDepth", frameDepth);
        values.number(L"width", width);
        values.position();
        values.style();
        values.number(L"height", height);
        values.shape();
        values.flag(L"measureToOutsideFrame", measureToOutsideFrame);
    }
}

// Leaves the vector as it came, so no dependencies are reported; the ids that matter are among the
// variables above.
void KalDispRepTDataWindowModel::getSharableDepedency(std::vector<ZyDbObjectId>&) const {}
