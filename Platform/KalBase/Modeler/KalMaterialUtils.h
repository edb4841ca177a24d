// Material utilities. The marks on the faces of bodies say which side of its object each face shows
// (Moldex::MaterialMark). The override queries put an object's own material assignments
// (KalOverrideMaterialAssignment) in place of the materials its style names; they are defined with the
// material definitions, in Materials/KalMaterialOverrides.cpp.
#pragma once

#include "ZyDbObjectId.h"

#include <cstddef>
#include <cstdint>
#include <vector>

class KalGeProfile;
class ZyGeMatrix3d;
class ZyGeVector3d;

namespace Moldex {
class Body;
}
class ZyDbObject;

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

    // The material that the object assigns itself for the component at the location, in place of
    // `materialId`, which stays as it is when the object assigns none. Of several assignments the last one
    // appended holds; one that names no material assigns nothing. A host object, which has no overrides, and a
    // null object leave the id alone. True when an assignment replaced the id.
    static bool updateMaterialIdForOverride(const ZyDbObject* object, std::int32_t location, std::int32_t component,
                                            ZyDbObjectId& materialId);
    // The same for parallel lists of components and their materials; with `overridden`, the components whose
    // material an assignment replaced are appended to it, in list order.
    template <class Component>
    static void updateMaterialIdsForOverrides(const ZyDbObject* object, std::int32_t location,
                                              const std::vector<Component>& components,
                                              std::vector<ZyDbObjectId>& materialIds,
                                              std::vector<Component>* overridden = nullptr)
    {
        for (std::size_t index = 0; index < components.size() && index < materialIds.size(); ++index) {
            if (updateMaterialIdForOverride(object, location, static_cast<std::int32_t>(components[index]),
                                            materialIds[index]) &&
                overridden != nullptr) {
                overridden->push_back(components[index]);
            }
        }
    }
};
