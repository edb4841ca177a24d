// Material marks on the faces of bodies: which side of its object each face shows (Moldex::MaterialMark).
#pragma once

#include <cstdint>

class KalGeProfile;
class ZyGeVector3d;

namespace Moldex {
class Body;
}

class KalMaterialUtils {
public:
    // Marks the faces of a body extruded from the profile along the vector. A side face takes the mark of its
    // segment's position (KalGeSegment2d::SegmentPosition), read through the face's source ring and segment as
    // they are now: positions 1-7 give mitre, -Y, +Y, -X, +X, top and bottom; position 0 gives -X. A face whose
    // source names no segment is a cap: for direction 0, 1 or 2 (the object's X, Y or Z) the cap facing along
    // the vector gets +X, +Y or top, the other -X, -Y or bottom.
    static void markExtrusionFacesForMaterials(const KalGeProfile& profile, const ZyGeVector3d& vector, int direction,
                                               Moldex::Body& body);
    // Top (1) where the face's normal points up, bottom (2) where it points down, else -X (16).
    static void markTopBottomAndOtherFacesForMaterials(Moldex::Body& body);
};
