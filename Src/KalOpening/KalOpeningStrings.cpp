/*
 * Expands the row list of opening texts into one string table.
 */
#include "KalOpening/KalOpeningStrings.h"

#include "App/QuintorApp.h"

KAL_RM_DEFINE_TABLE(QuintorApp::kAppName, KAL_OPENING_STRINGS);
