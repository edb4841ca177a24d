// Material marks on the faces of bodies: which side of its object each face shows (Moldex::MaterialMark).
#pragma once

#include <cstdint>

class KalGeProfile;
class ZyGeMatrix3d;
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
    // The same along a vector: faces whose normals point along it get the forward cap mark of the direction
    // (0, 1, 2 for the object's X, Y, Z: +X, +Y or top), those pointing against it the backward one (-X, -Y or
    // bottom), the others -X.
    static void markTopBottomAndOtherFacesForMaterials(Moldex::Body& body, const ZyGeVector3d& vector, int direction);
    // Top or bottom by the upward component of each normal as the matrix maps it, else -X. With onlyUnmarked,
    // faces that already carry a mark keep it.
    static void markBRepTopBottomAndOtherFacesForMaterials(Moldex::Body& body, const ZyGeMatrix3d& matrix,
                                                           bool onlyUnmarked);
    // Each face takes the mark of the frame axis nearest its normal: +X 32, -X 16, +Y 8, -Y 4, +Z top, -Z
    // bottom. The axes need not be unit vectors.
    static void markBoxFacesForMaterials(Moldex::Body& body, const ZyGeVector3d& xAxis, const ZyGeVector3d& yAxis,
                                         const ZyGeVector3d& zAxis);
    // The same with the frame of the matrix's x, y and z axes.
    static void markBrepBodyForMaterials(Moldex::Body& body, const ZyGeMatrix3d& matrix);
};
