/*
 * Defines the shared tolerance, which starts at ZyGeTol's default values.
 */
#include "ZyGeContext.h"

ZyGeTol ZyGeContext::gTol{ZyGeTol::kDefaultEqualPoint, ZyGeTol::kDefaultEqualVector};
