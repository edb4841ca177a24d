/*
 * Defines the string table behind KalWallCustomGeometryString under the application's name.
 */
#include "KalWallCustomGeometry/KalWallCustomGeometryStrings.h"

#include "App/QuintorApp.h"

KAL_RM_DEFINE_TABLE(QuintorApp::kAppName, KAL_WALL_CUSTOM_GEOMETRY_STRINGS);
