#include "KalServices/KalAppEditorServicesArch.h"

#include "App/QuintorApp.h"
#include "App/QuintorAppStrings.h"

#include "ZyDbPrintSink.h"

#include <cstdint>

namespace {

// Messages to the user are loaded in their displayed form.
constexpr std::int8_t kDisplayedText = 1;

void printResource(int number)
{
    zyutPrintText(QuintorApp::sStringFromResource(number, kDisplayedText).str());
}

} // namespace

void KalAppEditorServicesArch::showEndcapPositionMoveErrorMsg() const
{
    printResource(kQuintorEndcapNotMoved);
}

void KalAppEditorServicesArch::showWallDisplayErrorMsg() const
{
    printResource(kQuintorWallNotDisplayed);
}

bool KalAppEditorServicesArch::isWCOPriorityOverrideUsed(bool& revert) const
{
    revert = false;
    return true;
}
