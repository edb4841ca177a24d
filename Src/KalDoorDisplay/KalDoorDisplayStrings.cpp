/*
 * Defines the string table from the header's rows and looks up texts by number.
 */
#include "KalDoorDisplay/KalDoorDisplayStrings.h"

#include "App/QuintorApp.h"

#include "KalRmCString.h"

KAL_RM_DEFINE_TABLE(QuintorApp::kAppName, KAL_DOOR_DISPLAY_STRINGS);

std::wstring KalDoorDisplay::text(int string)
{
    return KalRmCString(GetQuintorAppName(), string).str();
}
