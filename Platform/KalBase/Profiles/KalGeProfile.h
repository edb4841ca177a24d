// A 2D profile: rings of line and arc segments whose region is where the winding number is not 0. Rings may
// touch, overlap, nest to any depth and run either way; the profile never normalises them on its own.
//
// Area is signed: counter-clockwise rings count positive, so holes that run clockwise subtract. Booleans,
// splits and offsets leave their operands alone and return a new profile whose segments are clones of the
// segments they were cut from, so that visibility, positions, markers, attributes and the segment classes of
// the module survive. An EMPTY result is NULL, never a profile without rings; a failure is null too, and the
// optional status tells the two apart.
//
// The rings sit in an owned array that callers may also edit directly (ringArray): the array is the rings'
// parent and the profile the array's, so the chain runs segment, ring, profile, owner with the arrays as
// links between. A slot may be empty; every operation passes over empty slots, and audit removes them.
// Nothing is cached: measures are computed on request, and updateTransientData records a direct edit.
//
// Point codes of pointInProfile: 0 inside, 1 outside (always for an empty profile), 2 on a counter-clockwise
// ring, 3 on a clockwise ring. Codes of ringInProfile: 6 no part outside, 7 wholly outside, 9 partly outside.
#pragma once

#include "Objects/KalImpArray.h"
#include "Objects/KalImpObj.h"
#include "Profiles/KalGeProfileEnum.h"
#include "Profiles/KalGeRing.h"

#include "ZyGeArrays.h"
#include "ZyGePoint2d.h"
#include "ZyGiTypes.h"

#include <functional>
#include <memory>
#include <vector>

class KalStreamHosk;
class ZyGeCurve2d;
class ZyGeMatrix2d;
class ZyGeMatrix3d;
class ZyGeVector2d;
class ZyGeVector3d;

namespace Moldex {
class Body;
}

class KalGeProfile : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalGeProfile);

    enum PointInProfile : int { kInside = 0, kOutside = 1, kOnCounterClockwise = 2, kOnClockwise = 3 };
    enum RingInProfile : int { kNoPartOutside = 6, kWhollyOutside = 7, kPartlyOutside = 9 };

    KalGeProfile();
    KalGeProfile(const KalGeProfile& other);
    KalGeProfile& operator=(const KalGeProfile& other);
    ~KalGeProfile() override;

    std::unique_ptr<KalGeProfile> cloneProfile() const;
    // A new, empty profile of this object's class.
    std::unique_ptr<KalGeProfile> newEmpty() const;

    // Contents.
    // Slots, empty ones included.
    int count() const { return m_rings.count(); }
    bool isEmpty() const { return m_rings.isEmpty(); }
    // Null for an index out of range, an empty slot or an element that is not a ring.
    KalGeRing* ringAt(int index) const { return m_rings.atAs<KalGeRing>(index); }
    // The array itself, for callers that edit it directly; its elements keep their addresses.
    KalImpArray& ringArray() { return m_rings; }
    const KalImpArray& ringArray() const { return m_rings; }
    // The slots as rings, for range loops (null for an empty slot).
    KalImpArrayRange<KalGeRing> rings() const { return m_rings.as<KalGeRing>(); }
    // Takes the ring; refuses only null (eNullPointer).
    [[nodiscard]] Hosk::ErrorStatus addRing(std::unique_ptr<KalGeRing>& ring);
    [[nodiscard]] Hosk::ErrorStatus addRing(std::unique_ptr<KalGeRing>&& ring);
    void addRingsFrom(const KalGeProfile& other);
    void transferRingsFrom(KalGeProfile& other);
    std::unique_ptr<KalGeRing> popRingAt(int index);
    void removeRingAt(int index);
    void removeAllRings();

    bool isEqualTo(const KalGeProfile& other, double tolerance = -1.0) const;
    double area(double unused = 0.0) const;
    double perimeter(double unused = 0.0) const;
    // The centre of the signed area, exact for arcs; the origin for a profile of no area.
    ZyGePoint2d centroid() const;
    ZyGePoint2d centerOfGravity() const { return centroid(); }
    void getClosestParamTo(const ZyGePoint2d& point, int& ring, int& segment, double& param) const;
    // Every segment's start, ring by ring.
    void getVertices(ZyGePoint2dArray& vertices) const;
    void getProfileStretchPoints(ZyGePoint2dArray& points) const { getVertices(points); }
    // The box as UPPER-LEFT, then LOWER-RIGHT corner.
    void extent(ZyGePoint2d& upperLeft, ZyGePoint2d& lowerRight) const;
    double left() const;
    double top() const;
    double right() const;
    double bottom() const;

    void transformBy(const ZyGeMatrix2d& transform);
    void transformBy(const ZyGeMatrix3d& transform);
    void translateBy(const ZyGeVector2d& offset);
    void scale(double xFactor, double yFactor);
    void joinColinearSegments();
    void orientAboutPoint(const ZyGePoint2d& point);

    // Queries. The tolerance defaults to the point tolerance in force.
    int pointInProfile(const ZyGePoint2d& point, double tolerance = -1.0) const;
    // The code of pointInProfile for each point, the rings converted once for all of them.
    std::vector<int> pointsInProfile(const std::vector<ZyGePoint2d>& points, double tolerance = -1.0) const;
    int ringInProfile(const KalGeRing& ring, double tolerance = -1.0) const;
    // Whether ringInProfile answers 7 or 9; mostly found from the boxes alone, where a segment of the ring
    // keeps clear of the profile's.
    bool ringHasPartOutside(const KalGeRing& ring, double tolerance = -1.0) const;
    // At least one ring, each closed, of non-zero area and not crossing itself, and no two rings crossing.
    bool isValidProfile(bool unused = false) const;
    bool isSelfIntersecting(bool unused = false) const;

    // Booleans.
    std::unique_ptr<KalGeProfile> unionWith(const KalGeProfile& other, double tolerance = -1.0,
                                            Hosk::ErrorStatus* status = nullptr) const;
    std::unique_ptr<KalGeProfile> subtractProfile(const KalGeProfile& other, double tolerance = -1.0,
                                                  Hosk::ErrorStatus* status = nullptr) const;
    std::unique_ptr<KalGeProfile> intersectWith(const KalGeProfile& other, double tolerance = -1.0,
                                                Hosk::ErrorStatus* status = nullptr) const;
    // The part on the LEFT of the directed line through the point, or null; cut edges have position 0.
    std::unique_ptr<KalGeProfile> split(const ZyGePoint2d& point, const ZyGeVector2d& direction,
                                        Hosk::ErrorStatus* status = nullptr) const;
    // Every ring offset to the right of travel with sharp corners, overlaps resolved; null when nothing is
    // left. By 0 it returns a repaired copy.
    std::unique_ptr<KalGeProfile> offsetUniform(double distance, bool unused = false,
                                                Hosk::ErrorStatus* status = nullptr) const;

    // Repair and nesting.
    // Replaces the rings by the region's boundary when rings overlap or share an edge; otherwise leaves the
    // profile untouched, segment objects included.
    [[nodiscard]] Hosk::ErrorStatus removeRingOverlaps();
    // Drops zero-length segments, spikes and zero-area rings.
    void cleanupVertices(bool unused = false);
    void removeDuplicateRings();
    void removeVoidRings();
    void removeSmallestRing();
    // Each outer ring with its holes, as profiles of this class.
    void convertNonVoidRingsToProfiles(std::vector<std::unique_ptr<KalGeProfile>>& profiles) const;
    // Each ring's parent ring index: the smallest ring that contains it, or -1.
    std::vector<int> getRingNestingHierarchy() const;
    std::vector<int> getImmediateChildrenRings(int ring) const;
    // Even depths counter-clockwise, odd ones clockwise.
    void consistentlyOrientRings();
    void orientProfile(bool consistently = true);

    // Makers: each ADDS a counter-clockwise ring.
    void createRectangle(double sideA, double sideB, double angle = 0.0,
                         const ZyGePoint2d& center = ZyGePoint2d::kOrigin);
    void createCircle(double radius, const ZyGePoint2d& center = ZyGePoint2d::kOrigin, bool clockwise = false);
    void createSemiCircle(double radius, double startAngle = 0.0, const ZyGePoint2d& center = ZyGePoint2d::kOrigin);
    void createQuarterCircle(double radius, double startAngle = 0.0, const ZyGePoint2d& center = ZyGePoint2d::kOrigin);
    void createSemiCircularRing(double radius, double width, double startAngle = 0.0,
                                const ZyGePoint2d& center = ZyGePoint2d::kOrigin);
    void createQuarterCircularRing(double radius, double width, double startAngle = 0.0,
                                   const ZyGePoint2d& center = ZyGePoint2d::kOrigin);
    // ADOPTS the curves, chained in any order and reversed in place where needed, and orients the rings by
    // nesting. When they do not close it gives null and leaves every curve with the caller.
    static std::unique_ptr<KalGeProfile> createFromCurves(std::vector<std::unique_ptr<ZyGeCurve2d>>& curves,
                                                          bool unused = false);

    // Replaces the body by the prism of the region along the vector (see KalGeProfileExtrusion.cpp). An empty or
    // self-crossing profile, or a null vector, leaves the body EMPTY and returns a non-zero status.
    [[nodiscard]] Hosk::ErrorStatus getExtrusion(Moldex::Body& body, const ZyGeVector3d& vector, double deviation = 0.0,
                                                 int maximumFacets = 0, bool unused = false) const;

    // Draws every segment of every ring as a line or a true arc in the plane z = 0 of the stream's current
    // coordinates (KalGeSegment2d::stream).
    void streamAsCurves(KalStreamHosk& stream) const;
    // Draws the region as one shell in the plane z = 0, its facing side up: triangles whose boundary edges
    // have the visibility and whose diagonals are invisible, arcs divided as the stream's deviation asks.
    // An empty region, or one the modeler cannot triangulate, draws nothing.
    void streamAsShell(KalStreamHosk& stream, ZyGiVisibility visibility = kZyGiVisible) const;

    // Scales to the size and puts the lower-left corner at the origin. Under unequal factors arcs are cut at
    // their x and y extremes and further, until each refitted piece lies within a thousandth of the larger
    // size of the true image. eInvalidInput for a size that is not positive and finite, or an empty or flat
    // profile.
    [[nodiscard]] Hosk::ErrorStatus setExtent(double width, double height);

    void modifySegmentPositions(std::int32_t oldPosition, std::int32_t newPosition);
    void modifySegmentPositions(KalGeProfileEnum::ExtrusionDir from, KalGeProfileEnum::ExtrusionDir to);
    // Swaps -Y with +Y, start with end, top with bottom, as the faces of a subtracted cutter turn round.
    void mirrorSegmentPositions();

    // Equal ring counts and, ring by ring, equal segment counts (a line may pair with an arc); offsets gets per
    // ring the index offset that brings the other ring's vertices closest to this one's.
    bool isTopoEquivalent(const KalGeProfile& other, std::vector<int>* offsets = nullptr) const;

    // Every enclosed area of loose segments, which may cross, repeat and dangle; the segments are consumed.
    // When anything is enclosed, entry 0 is the outer boundary of the whole; every bounded face follows,
    // counter-clockwise, with its islands as holes, each piece a clone of its source segment. Ends within the
    // gap tolerance merge; gaps from the minimum to the maximum gap are bridged by new segments without
    // attribute, objects being told apart by their segments' attributes. The step callback gets the progress
    // from progressFrom to progressTo and the context; false cancels with eCancelled.
    using AreaStep = std::function<bool(double progress, void* context)>;
    [[nodiscard]] static Hosk::ErrorStatus findAllAreas(std::vector<std::unique_ptr<KalGeSegment2d>>& segments,
                                                        double minimumGap, double maximumGap, double gapTolerance,
                                                        std::vector<std::unique_ptr<KalGeProfile>>& areas,
                                                        const AreaStep& step = {}, void* context = nullptr,
                                                        double progressFrom = 0.0, double progressTo = 0.0);

    // Records that rings, segments or curves were changed behind the profile's back, on the profile and on
    // every ring; the measures need nothing more, since they are computed on request.
    void updateTransientData();

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    // Each ring audits its segments; then empty slots are reported, and removed when fixing. Open, empty or
    // self-crossing rings are legal contents and are left alone.
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;

private:
    void copyRingsFrom(const KalGeProfile& other);
    std::unique_ptr<KalGeProfile> boolean(int operation, const KalGeProfile& other, double tolerance,
                                          Hosk::ErrorStatus* status) const;

    KalImpArray m_rings;
};
