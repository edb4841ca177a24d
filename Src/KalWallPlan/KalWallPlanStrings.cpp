#include "KalWallPlan/KalWallPlanStrings.h"

#include "App/QuintorApp.h"

KAL_RM_DEFINE_TABLE(QuintorApp::kAppName, KAL_WALL_PLAN_STRINGS);
