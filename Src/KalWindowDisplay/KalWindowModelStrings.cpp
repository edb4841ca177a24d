/*
 * Defines the display's string table under the application's name.
 */
#include "KalWindowDisplay/KalWindowModelStrings.h"

#include "App/QuintorApp.h"

KAL_RM_DEFINE_TABLE(QuintorApp::kAppName, KAL_WINDOW_MODEL_STRINGS);
