/*
 * Defines the string table under the application's name from the header's row list.
 */
#include "KalEndcapEditor/KalEndcapEditorStrings.h"

#include "App/QuintorApp.h"

KAL_RM_DEFINE_TABLE(QuintorApp::kAppName, KAL_ENDCAP_EDITOR_STRINGS);
