/*
 * Defines the table of wall body warnings under the application's name.
 */
#include "KalWall/KalWallBodyStrings.h"

#include "App/QuintorApp.h"

KAL_RM_DEFINE_TABLE(QuintorApp::kAppName, KAL_WALL_BODY_STRINGS);
