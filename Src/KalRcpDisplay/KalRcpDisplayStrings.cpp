#include "KalRcpDisplay/KalRcpDisplayStrings.h"

#include "App/QuintorApp.h"

KAL_RM_DEFINE_TABLE(QuintorApp::kAppName, KAL_RCP_DISPLAY_STRINGS);
