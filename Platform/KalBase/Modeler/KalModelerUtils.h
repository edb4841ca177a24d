// Helpers that join the modeler's bodies to the 2D profiles.
#pragma once

#include <memory>

class KalGeProfile;
class ZyGeMatrix3d;
class ZyGePlane;

namespace Moldex {
class Body;
}

class KalModelerUtils {
public:
    // The section of the closed solid by the plane as a new profile, or null when nothing is cut. Each point is
    // mapped by the matrix as given and its z dropped, so callers pass the inverse of the plane's system, or the
    // identity for world XY. One straight segment per face cut; outer rings run counter-clockwise, holes
    // clockwise.
    static std::unique_ptr<KalGeProfile> getBodySlice(const Moldex::Body& body, const ZyGePlane& plane,
                                                      const ZyGeMatrix3d& matrix);
};
