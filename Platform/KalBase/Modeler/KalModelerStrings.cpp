#include "Modeler/KalModelerStrings.h"

KAL_RM_DEFINE_TABLE(kKalSolidModelerModule, KAL_MODELER_STRINGS);
