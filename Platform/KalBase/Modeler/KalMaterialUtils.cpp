#include "Modeler/KalMaterialUtils.h"

#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "Moldex/Body.h"
#include "Moldex/FaceAttributes.h"
#include "Moldex/HostConversions.h"

#include "ZyGeVector3d.h"

#include <array>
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
    const std::size_t axis = direction >= 0 && direction < 3 ? static_cast<std::size_t>(direction) : 2;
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
    for (Moldex::Face* face = body.faceList(); face; face = face->next()) {
        const double up = face->plane().normal.z;
        face->setMaterialMark(up > kVerticalNormalTolerance    ? Moldex::kMarkTop
                              : up < -kVerticalNormalTolerance ? Moldex::kMarkBottom
                                                               : Moldex::kMarkMinusX);
    }
}
