/*
 * Builds the settings' string table from the shared row list.
 */
#include "KalDbVars/KalDbVarsStrings.h"

#include "App/QuintorApp.h"

KAL_RM_DEFINE_TABLE(QuintorApp::kAppName, KAL_DB_VARS_STRINGS);
