/*
 * Expands the header's rows into a table under the application's name.
 */
#include "KalWallEditors/KalWallEditorsStrings.h"

#include "App/QuintorApp.h"

KAL_RM_DEFINE_TABLE(QuintorApp::kAppName, KAL_WALL_EDITORS_STRINGS);
