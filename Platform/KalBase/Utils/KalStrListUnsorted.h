// A list of texts kept in the order they were added, as pickers show them.
#pragma once

#include "KalRmCStringArray.h"

using KalStrListUnsorted = KalRmCStringArray;
