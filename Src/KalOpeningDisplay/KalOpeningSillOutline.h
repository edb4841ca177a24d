// The outline of a sill or threshold of a door or window in plan, in the opening's coordinates (x along the wall
// from the left edge of the rough opening, y across it, the frame from y = 0 to its depth): a band from a
// frame face through the wall to the wall's face, and a nosing that stands out from the face by its depth and
// reaches past both sides of the rough opening by its extension.
#pragma once

#include "ZyDbObjectId.h"

#include <string>

class KalDbOpeningBase;
class KalDispCompEnt;
class KalStreamHosk;

class KalOpeningSillOutline {
public:
    // How far the wall's faces lie from the frame's faces of an opening `frameDepth` deep: behind the face at
    // the frame depth (toBack) and in front of the face at 0 (toFront), both at least 0. The wall is the one
    // given, or the anchor's curve when none is; false, with both 0, for an opening anchored to no curve.
    static bool distancesToWallFaces(const KalDbOpeningBase& opening, ZyDbObjectId wallId, double frameDepth,
                                     double& toBack, double& toFront);
    // One outline under the component, when it can be pushed: `toFace` through the wall from the frame face at
    // `faceY`, then the nosing; `sign` is +1 for the outline towards +y and -1 for the one towards -y. The edges
    // through the wall show only for an opening in no wall, those along the wall's face only where the outline
    // does not reach past the opening.
    static void draw(KalStreamHosk& stream, const KalDispCompEnt* component, const std::wstring& name,
                     const KalDbOpeningBase& opening, double faceY, double toFace, double extension, double depth,
                     double sign, bool anchored);
};
