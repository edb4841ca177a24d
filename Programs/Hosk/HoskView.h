// What each view of `hosk draw` means: the direction of the viewport, from the model at the viewer, and the
// display set whose representations draw it.
#pragma once

#include "HoskRequest.h"

#include "ZyGeVector3d.h"

struct HoskViewSetup {
    ZyGeVector3d direction;
    const char* displaySetName;
};

// Plan and reflected ceiling both look down, the reflected one as in a mirror on the floor, which keeps the
// plan's orientation; the elevation looks from the front (the south, -Y) and the model view from the
// south-west above.
HoskViewSetup hoskViewSetup(HoskView view);
