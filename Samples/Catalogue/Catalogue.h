// The catalogue of the samples: every door type, window type and bare opening shape, each in a wall of its
// own, and an L, a T, an X and a curved L joint, each labelled, in a metric drawing.
#pragma once

#include "House.h"

void makeCatalogue(House& house);
