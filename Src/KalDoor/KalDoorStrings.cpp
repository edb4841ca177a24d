/*
 * Expands the row list of the header into the string table.
 */
#include "KalDoor/KalDoorStrings.h"

#include "App/QuintorApp.h"

KAL_RM_DEFINE_TABLE(QuintorApp::kAppName, KAL_DOOR_STRINGS);
