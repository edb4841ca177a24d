/*
 * Decides whether a window's graphics may be shared and, if so, binds the fitting sharable to the
 * draw data. Both entry points pass the same test first and return null when it fails. The
 * sharables belong to the caller, which gets back a pointer to one of those it passed in.
 */
#include "KalWindowDisplay/KalWindowSharing.h"

#include "KalWindowDisplay/KalDbDispPropsWindow.h"
#include "KalWindowDisplay/KalDispRepTDataWindow.h"

#include "Display/KalGiSharable.h"
#include "Display/KalStreamHosk.h"

#include "KalRmCString.h"

namespace {

const KalDispRepTDataWindow* sharingWindow(const KalDispRepTData* data)
{
    const auto* window = KalDispRepTDataWindow::cast(data);
    // Windows at a wall corner are left out: what they draw also depends on the corner's values.
    if (window == nullptr || window->stream == nullptr || !window->stream->isGeometryShareEnabled() ||
        window->cornerInfo != nullptr) {
        return nullptr;
    }
    return window;
}

} // namespace

KalGiDispRepSharable* KalWindowSharing::representation(KalDispRepTData* data, KalGiDispRepSharable& sharable)
{
    if (sharingWindow(data) == nullptr) {
        return nullptr;
    }
    sharable.setDispRepSharableTData(data);
    return &sharable;
}

KalGiDispCompSharable* KalWindowSharing::component(const KalRmCString& name, KalDispRepTData* data,
                                                   KalGiDispCompSharable& frame, KalGiDispCompSharable& sash,
                                                   KalGiDispCompSharable& glass)
{
    const KalDispRepTDataWindow* window = sharingWindow(data);
    if (window == nullptr) {
        return nullptr;
    }
    KalGiDispCompSharable* sharable = nullptr;
    if (name.CompareNoCase(KalDbDispPropsWindow::sashDispCompName()) == 0) {
        sharable = &sash;
    } else if (name.CompareNoCase(KalDbDispPropsWindow::glassDispCompName(window->displayProps)) == 0) {
        sharable = &glass;
    } else if (name.CompareNoCase(KalDbDispPropsWindow::frameDispCompName()) == 0) {
        sharable = &frame;
    }
    // Just the matched sharable is given the draw data; the other two are untouched, and an
    // unknown name returns null.
    if (sharable != nullptr) {
        sharable->setDispCompSharableTData(data);
    }
    return sharable;
}
