/*
 * Builds the module's string table from the rows of KAL_ARCH_STRINGS.
 */
#include "KalUtilities/KalArchStrings.h"

#include "App/QuintorApp.h"

KAL_RM_DEFINE_TABLE(QuintorApp::kAppName, KAL_ARCH_STRINGS);
