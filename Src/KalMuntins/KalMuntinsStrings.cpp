#include "KalMuntins/KalMuntinsStrings.h"

#include "App/QuintorApp.h"

KAL_RM_DEFINE_TABLE(QuintorApp::kAppName, KAL_MUNTINS_STRINGS);
