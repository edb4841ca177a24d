// A closed ring of segments: the boundary of one part or hole of a profile. It runs either way; its area is
// positive counter-clockwise. One full circle, two arcs, and a line with an arc are legal rings.
#pragma once

#include "Profiles/KalGeCompCurve2d.h"

#include <memory>
#include <vector>

class ZyDbPolyline;
class ZyGeMatrix3d;
class ZyGeVector3d;

namespace Moldex {
class Body;
class Face;
} // namespace Moldex

class KalGeRing : public KalGeCompCurve2d {
public:
    KAL_DECLARE_MEMBERS(KalGeRing);
    using KalGeCompCurve2d::KalGeCompCurve2d;

    // The codes of pointInRing.
    enum PointInRing : int { kOnCounterClockwise = 2, kOnClockwise = 3, kInside = 4, kOutside = 5 };

    bool closesItself() const override { return true; }

    // The chain's own copy is whole: a ring files no fields of its own, so it need not be filed across.
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override
    {
        // As when it was filed across, a ring is copied only from a ring.
        if (KalGeRing::cast(source) == nullptr) {
            return Hosk::eInvalidInput;
        }
        return KalGeCompCurve2d::copyFrom(source);
    }

    std::unique_ptr<KalGeRing> cloneRing() const;

    // Signed, exact for arcs; counter-clockwise is positive.
    double area() const;
    bool isCounterClockwise() const { return area() >= 0.0; }
    // Inside and outside whichever way the ring runs; on it by its direction. The tolerance defaults to the
    // point tolerance in force.
    int pointInRing(const ZyGePoint2d& point, double tolerance = -1.0) const;
    // The code of pointInRing for each point, the ring converted once for all of them.
    std::vector<int> pointsInRing(const std::vector<ZyGePoint2d>& points, double tolerance = -1.0) const;
    // No part of this ring lies outside the other ring; directions are ignored.
    bool isContainedBy(const KalGeRing& other) const;
    // At least two segments, not two lines, continuous, closed within the point tolerance, not crossing itself.
    bool isValidRing() const;

    void setMarked2(bool marked);

    // Replaces the body by the prism of this ring along the vector (see KalGeProfileExtrusion.cpp); false, with
    // the body empty, for a ring that is not valid or a null vector.
    bool getExtrusion(Moldex::Body& body, const ZyGeVector3d& vector, double deviation = 0.0,
                      int maximumFacets = 0) const;
    // A face of its own, in no body, bounded by this ring in the plane z = 0: arcs divided into chords as
    // getExtrusion divides them, its normal +Z for a counter-clockwise ring. Null for a ring that is not valid.
    std::unique_ptr<Moldex::Face> getFace(double deviation = 0.0, int maximumFacets = 0) const;

    // A ring of the polyline's segments in world coordinates mapped by the transform, z dropped; arcs whose
    // mapped normal points down run clockwise. Null when the polyline gives no segment or does not close.
    // The flag changes nothing.
    static std::unique_ptr<KalGeRing> dbPolylineToRing(const ZyDbPolyline& polyline, const ZyGeMatrix3d& transform,
                                                       bool unused = false);
    // Appends the polyline's segments, in its own plane coordinates, to the ring without emptying it: lines
    // and arcs as the polyline gives them, anything else skipped, each added as addSegment adds (a segment
    // that does not connect is dropped). Always true.
    static bool dbPolylineToRing(const ZyDbPolyline& polyline, KalGeRing& ring);

    // Cuts at the crossings and keeps the loop of the greatest absolute area. eGeometryFailed when the kernel
    // cannot resolve the ring.
    [[nodiscard]] Hosk::ErrorStatus removeSelfIntersectSegments();
    // Where the ring only touches itself, as where a vertex lies on one of its own segments, so that its loops
    // run the same way and none lies inside another: appends the loops as rings of their own, each segment
    // keeping its attributes, and answers true. Loops running the other way, or inside another, that hold no
    // more than the stray area between them are taken as the region the ring winds about, turned to run the
    // ring's way, as the Booleans take them; a stretch run along a segment and back is left out. Answers false,
    // appending nothing, where the ring is simple, where more area would change sides, or where the ring cannot be
    // resolved.
    bool splitAtTouches(std::vector<std::unique_ptr<KalGeRing>>& loops, double strayArea = 0.0) const;
    // Where the ring crosses itself and runs round each of its loops once, either way, none inside another:
    // appends the loops as rings of their own, each turned to run the ring's way and each segment keeping its
    // attributes, as the Booleans take the region the ring winds about, and answers true. Answers false,
    // appending nothing, where the ring is simple, where it winds about a loop more than once or where the ring
    // cannot be resolved.
    bool splitIntoLoopsItWindsAbout(std::vector<std::unique_ptr<KalGeRing>>& loops) const;

    // One distance per segment, positive to the right of travel, zeros allowed: 0 to n rings of this ring's
    // direction, whose pieces are clones of the segments they were offset from.
    [[nodiscard]] Hosk::ErrorStatus offsetNonuniform(const std::vector<double>& distances,
                                                     std::vector<std::unique_ptr<KalGeRing>>& rings) const;

    // Tags each segment by its outward normal as the left, right, top or bottom edge of an object extruded
    // along the direction (KalGeProfileEnum::ExtrusionDir).
    void calculateSegmentPositions(int extrusionDirection, bool unused = false);

    // Whether the ring's area is below the point tolerance times its length: a sliver of no width.
    static bool isZeroAreaRing(const KalGeRing& ring);
    static void deleteZeroAreaRings(std::vector<std::unique_ptr<KalGeRing>>& rings);
};

// Walks a list of rings, or the slots of a profile (null for an empty slot).
class KalGeRingIterator {
public:
    explicit KalGeRingIterator(const std::vector<std::unique_ptr<KalGeRing>>& rings) : m_list(&rings) {}
    explicit KalGeRingIterator(const KalImpArray& rings) : m_array(&rings) {}
    bool done() const { return m_index >= count(); }
    KalGeRing* item() const
    {
        if (done()) {
            return nullptr;
        }
        return m_list != nullptr ? (*m_list)[static_cast<std::size_t>(m_index)].get()
                                 : m_array->atAs<KalGeRing>(m_index);
    }
    void next() { ++m_index; }
    void reset() { m_index = 0; }

private:
    int count() const { return m_list != nullptr ? static_cast<int>(m_list->size()) : m_array->count(); }

    const std::vector<std::unique_ptr<KalGeRing>>* m_list = nullptr;
    const KalImpArray* m_array = nullptr;
    int m_index = 0;
};
