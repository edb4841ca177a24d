/*
 * Defines the wall display string table under the application's name and looks up texts by number.
 */
#include "KalWallDisplay/KalWallDisplayStrings.h"

#include "App/QuintorApp.h"

#include "KalRmCString.h"

KAL_RM_DEFINE_TABLE(QuintorApp::kAppName, KAL_WALL_DISPLAY_STRINGS);

std::wstring KalWallDisplay::text(int number)
{
    return KalRmCString(QuintorApp::kAppName, number).str();
}
