#include "Modeler/KalMaterialUtils.h"

#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "Moldex/Body.h"
#include "Moldex/FaceAttributes.h"
#include "Moldex/HostConversions.h"
#include "Moldex/Transf3d.h"

#include "ZyGeMatrix3d.h"
#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"

#include <array>
#include <cmath>
#include <cstddef>

namespace {

// A unit normal whose upward component lies within this of 0 belongs to a vertical face.
constexpr double kVerticalNormalTolerance = 1e-9;

// By segment position, 0 to 7.
constexpr std::array<std::uint32_t, 8> kPositionMarks = {
    Moldex::kMarkMinusX, Moldex::kMarkMitre, Moldex::kMarkMinusY, Moldex::kMarkPlusY,
    Moldex::kMarkMinusX, Moldex::kMarkPlusX, Moldex::kMarkTop,    Moldex::kMarkBottom,
};

// By direction 0, 1, 2: the cap facing along the vector, then the other.
constexpr std::array<std::uint32_t, 3> kForwardCapMarks = {Moldex::kMarkPlusX, Moldex::kMarkPlusY, Moldex::kMarkTop};
constexpr std::array<std::uint32_t, 3> kBackwardCapMarks = {Moldex::kMarkMinusX, Moldex::kMarkMinusY,
                                                            Moldex::kMarkBottom};

// The object's Z, the direction of a plain extrusion upward.
constexpr int kDirectionZ = 2;

std::size_t capAxis(int direction)
{
    return direction >= 0 && direction < 3 ? static_cast<std::size_t>(direction) : kDirectionZ;
}

// A plane's normal as the matrix maps the plane: across the images of two directions in it, so that shear and
// unequal scale keep it square to the face, turned back for a mirror.
Moldex::Vector3d mappedNormal(const Moldex::Transf3d& mapping, const Moldex::Vector3d& normal)
{
    const Moldex::Vector3d u = normal.perpendicular();
    const Moldex::Vector3d v = normal * u;
    const Moldex::Vector3d mapped = ((mapping * u) * (mapping * v)).normalized();
    return mapping.determinant() < 0 ? mapped * -1.0 : mapped;
}

const KalGeSegment2d* sourceSegment(const KalGeProfile& profile, const Moldex::Face& face)
{
    const Moldex::FaceAttributes& attributes = face.attributes();
    if (attributes.sourceRing < 0 || attributes.sourceRing >= profile.count())
        return nullptr;
    const KalGeRing* ring = profile.ringAt(attributes.sourceRing);
    if (attributes.sourceSegment < 0 || attributes.sourceSegment >= ring->count())
        return nullptr;
    return ring->segmentAt(attributes.sourceSegment);
}

} // namespace

void KalMaterialUtils::markExtrusionFacesForMaterials(const KalGeProfile& profile, const ZyGeVector3d& vector,
                                                      int direction, Moldex::Body& body)
{
    const Moldex::Vector3d along = Moldex::toMoldex(vector);
    const std::size_t axis = capAxis(direction);
    for (Moldex::Face* face = body.faceList(); face; face = face->next()) {
        if (const KalGeSegment2d* segment = sourceSegment(profile, *face)) {
            const std::int32_t position = segment->position();
            const bool known = position >= 0 && position < static_cast<std::int32_t>(kPositionMarks.size());
            face->setMaterialMark(known ? kPositionMarks[static_cast<std::size_t>(position)] : Moldex::kMarkMinusX);
            continue;
        }
        const bool forward = face->plane().normal % along > 0.0;
        face->setMaterialMark(forward ? kForwardCapMarks[axis] : kBackwardCapMarks[axis]);
    }
}

void KalMaterialUtils::markTopBottomAndOtherFacesForMaterials(Moldex::Body& body)
{
    markTopBottomAndOtherFacesForMaterials(body, ZyGeVector3d::kZAxis, kDirectionZ);
}

void KalMaterialUtils::markTopBottomAndOtherFacesForMaterials(Moldex::Body& body, const ZyGeVector3d& vector,
                                                              int direction)
{
    const Moldex::Vector3d along = Moldex::toMoldex(vector).normalized();
    const std::size_t axis = capAxis(direction);
    for (Moldex::Face* face = body.faceList(); face; face = face->next()) {
        const double up = face->plane().normal % along;
        face->setMaterialMark(up > kVerticalNormalTolerance    ? kForwardCapMarks[axis]
                              : up < -kVerticalNormalTolerance ? kBackwardCapMarks[axis]
                                                               : Moldex::kMarkMinusX);
    }
}

void KalMaterialUtils::markBRepTopBottomAndOtherFacesForMaterials(Moldex::Body& body, const ZyGeMatrix3d& matrix,
                                                                  bool onlyUnmarked)
{
    const Moldex::Transf3d mapping = Moldex::toMoldex(matrix);
    for (Moldex::Face* face = body.faceList(); face; face = face->next()) {
        if (onlyUnmarked && face->materialMark() != Moldex::kMarkNone)
            continue;
        const double up = mappedNormal(mapping, face->plane().normal).z;
        face->setMaterialMark(up > kVerticalNormalTolerance    ? Moldex::kMarkTop
                              : up < -kVerticalNormalTolerance ? Moldex::kMarkBottom
                                                               : Moldex::kMarkMinusX);
    }
}

void KalMaterialUtils::markBoxFacesForMaterials(Moldex::Body& body, const ZyGeVector3d& xAxis,
                                                const ZyGeVector3d& yAxis, const ZyGeVector3d& zAxis)
{
    const std::array<Moldex::Vector3d, 3> axes = {Moldex::toMoldex(xAxis).normalized(),
                                                  Moldex::toMoldex(yAxis).normalized(),
                                                  Moldex::toMoldex(zAxis).normalized()};
    for (Moldex::Face* face = body.faceList(); face; face = face->next()) {
        const Moldex::Vector3d& normal = face->plane().normal;
        std::size_t nearest = 0;
        for (std::size_t i = 1; i < axes.size(); ++i)
            if (std::fabs(normal % axes[i]) > std::fabs(normal % axes[nearest]))
                nearest = i;
        face->setMaterialMark(normal % axes[nearest] > 0 ? kForwardCapMarks[nearest] : kBackwardCapMarks[nearest]);
    }
}

void KalMaterialUtils::markBrepBodyForMaterials(Moldex::Body& body, const ZyGeMatrix3d& matrix)
{
    ZyGePoint3d origin;
    ZyGeVector3d xAxis, yAxis, zAxis;
    matrix.getCoordSystem(origin, xAxis, yAxis, zAxis);
    markBoxFacesForMaterials(body, xAxis, yAxis, zAxis);
}
