/*
 * Defines the resource table of the opening display strings and looks up a single text.
 */
#include "KalOpeningDisplay/KalOpeningDisplayStrings.h"

#include "App/QuintorApp.h"

#include "KalRmCString.h"

KAL_RM_DEFINE_TABLE(QuintorApp::kAppName, KAL_OPENING_DISPLAY_STRINGS);

std::wstring KalOpeningDisplay::text(KalOpeningDisplayString string)
{
    return KalRmCString(GetQuintorAppName(), string).str();
}
