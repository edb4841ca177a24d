/*
 * Defines the module's table of resource texts under QuintorApp's application name.
 */
#include "App/QuintorAppStrings.h"

#include "App/QuintorApp.h"

KAL_RM_DEFINE_TABLE(QuintorApp::kAppName, QUINTOR_APP_STRINGS);
