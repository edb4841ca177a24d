#pragma once

#include "ZyGeTol.h"

// The process-wide settings of the geometry library. gTol is assigned directly by callers, often in nested
// scopes that restore it afterwards; every default tolerance argument reads it at the time of the call.
struct ZyGeContext {
    static ZyGeTol gTol;
};
