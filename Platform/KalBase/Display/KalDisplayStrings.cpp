/*
 * Defines the display string table under the base module's name.
 */
#include "Display/KalDisplayStrings.h"

KAL_RM_DEFINE_TABLE(kKalBaseModule, KAL_DISPLAY_STRINGS);
