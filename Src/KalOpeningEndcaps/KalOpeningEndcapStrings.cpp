/*
 * Registers the endcap texts under the application's name and looks one up by number.
 */
#include "KalOpeningEndcaps/KalOpeningEndcapStrings.h"

#include "App/QuintorApp.h"

#include "KalRmCString.h"

KAL_RM_DEFINE_TABLE(QuintorApp::kAppName, KAL_OPENING_ENDCAP_STRINGS);

std::wstring KalOpeningEndcaps::text(int number)
{
    return KalRmCString(QuintorApp::kAppName, number).str();
}
