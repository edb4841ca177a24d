/*
 * Defines the string table from the KAL_STD_SIZE_STRINGS rows, under the application's name.
 */
#include "KalStdSizes/KalStdSizeStrings.h"

#include "App/QuintorApp.h"

KAL_RM_DEFINE_TABLE(QuintorApp::kAppName, KAL_STD_SIZE_STRINGS);
