/*
 * Defines the application's string table from the header's rows and looks up its texts.
 */
#include "KalWindowDisplay/KalWindowDisplayStrings.h"

#include "App/QuintorApp.h"

#include "KalRmCString.h"

KAL_RM_DEFINE_TABLE(QuintorApp::kAppName, KAL_WINDOW_DISPLAY_STRINGS);

std::wstring KalWindowDisplay::text(KalWindowDisplayString string)
{
    return KalRmCString(GetQuintorAppName(), string).str();
}
