// How a window display hands out its sharables. A window's pieces are shared only while the draw's stream
// shares geometry and the window is an ordinary one: no variable describes the corner that a corner window turns.
#include "KalWindowDisplay/KalDbDispRepWindow.h"

#include "KalWindowDisplay/KalDbDispPropsWindow.h"
#include "KalWindowDisplay/KalDispRepTDataWindow.h"

#include "Display/KalGiSharable.h"
#include "Display/KalStreamHosk.h"

#include "KalRmCString.h"

namespace {

// Answers the window's draw data only when its pieces may be shared, and null otherwise. Data of
// another class or data without a stream counts as not shareable, so callers need just one null
// check.
const KalDispRepTDataWindow* sharingWindow(const KalDispRepTData* data)
{
    const auto* window = KalDispRepTDataWindow::cast(data);
    if (window == nullptr || window->stream == nullptr || !window->stream->isGeometryShareEnabled() ||
        window->cornerInfo != nullptr) {
        return nullptr;
    }
    return window;
}

} // namespace

KalDbDispRepWindow::KalDbDispRepWindow() = default;

KalDbDispRepWindow::KalDbDispRepWindow(Sharables sharables) : m_sharables(std::move(sharables)) {}

KalGiDispRepSharable* KalDbDispRepWindow::getDispRepSharable(KalDispRepTData* data) const
{
    KalGiDispRepSharable* sharable = m_sharables.representation.get();
    if (sharable == nullptr || sharingWindow(data) == nullptr) {
        return nullptr;
    }
    // The display keeps one sharable and points it at the data of the draw that asks. A later
    // request replaces that data, so the sharable describes the latest draw only.
    sharable->setDispRepSharableTData(data);
    return sharable;
}

// Picks the sharable by component name, ignoring case. The glass name is looked up with the
// window's display properties, which is why the window data must be found first. A name that is
// none of sash, glass and frame gives null.
KalGiDispCompSharable* KalDbDispRepWindow::getDispCompSharable(const KalRmCString& componentName,
                                                               KalDispRepTData* data) const
{
    const KalDispRepTDataWindow* window = sharingWindow(data);
    if (window == nullptr) {
        return nullptr;
    }
    KalGiDispCompSharable* sharable = nullptr;
    if (componentName.CompareNoCase(KalDbDispPropsWindow::sashDispCompName()) == 0) {
        sharable = m_sharables.sash.get();
    } else if (componentName.CompareNoCase(KalDbDispPropsWindow::glassDispCompName(window->displayProps)) == 0) {
        sharable = m_sharables.glass.get();
    } else if (componentName.CompareNoCase(KalDbDispPropsWindow::frameDispCompName()) == 0) {
        sharable = m_sharables.frame.get();
    }
    // The draw data is attached only to a sharable that was found; a matching name without a
    // sharable still answers null.
    if (sharable != nullptr) {
        sharable->setDispCompSharableTData(data);
    }
    return sharable;
}
