// An opening's outline as a closed chain of segments in space, which the endcap engine turns onto the wall's
// inside face and sweeps the endcaps along. Built from the 2D outline ring of the opening's shape, it lies in
// the plane z = 0 facing +Z, its origin at the centre of the ring's extents; every transformation carries the
// normal and the plane along.
#pragma once

#include "KalOpeningEndcaps/KalOesSegment3d.h"

#include "Utils/KalRefPtr.h"

#include "ZyGePlane.h"

#include <vector>

class KalGeRing;
class KalStreamHosk;

class KalOesProfile3d {
public:
    KalOesProfile3d() = default;
    explicit KalOesProfile3d(const KalGeRing& ring);
    KalOesProfile3d(const KalOesProfile3d&) = delete;
    KalOesProfile3d& operator=(const KalOesProfile3d&) = delete;

    // Replaces the segments by those of the ring, each with the ring segment's position; a segment without a
    // position gets one from the way it faces. eGeometryFailed, with the profile unchanged, when a ring segment
    // cannot be made into a curve in space.
    [[nodiscard]] Hosk::ErrorStatus setFrom(const KalGeRing& ring);
    // Copies of the other profile's segments, linked in a loop; origin, normal and plane stay.
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const KalOesProfile3d* other);
    // Links the segment after the last one without closing the chain; eGeometryFailed for a segment without
    // a curve.
    [[nodiscard]] Hosk::ErrorStatus append(KalRefPtr<KalOesSegment3d> segment);
    // Bridges a gap between the last and the first segment with a straight segment and links them.
    void close();
    // The segments in the opposite order, each running the other way.
    void reverse();
    void transformBy(const ZyGeMatrix3d& transform);

    bool isValid() const;
    bool isPlanar(ZyGePlane& plane) const;
    ZyGeBoundBlock3d boundBlock() const;
    void getSamplePoints(ZyGePoint3dArray& points) const;
    // Appends every segment's crossings with the line; answers the last segment's answer.
    bool intersectWith(const ZyGeLinearEnt3d& line, ZyGePoint3dArray& points) const;
    // Streams every curve; the arrows show the normal at the origin and the first segment's direction. A drawing
    // aid.
    void stream(KalStreamHosk& stream, bool showNormal, bool showFirstDirection) const;

    const std::vector<KalRefPtr<KalOesSegment3d>>& segments() const { return m_segments; }
    const ZyGePoint3d& origin() const { return m_origin; }
    const ZyGeVector3d& normal() const { return m_normal; }
    void setNormal(const ZyGeVector3d& normal) { m_normal = normal; }
    const ZyGePlane& plane() const { return m_plane; }

private:
    void linkInOrder(bool closeLoop);
    void classifyUnmarkedSegments();

    std::vector<KalRefPtr<KalOesSegment3d>> m_segments;
    ZyGePoint3d m_origin;
    ZyGeVector3d m_normal{0.0, 0.0, 0.0};
    ZyGePlane m_plane;
};
