// A chain of segments: the base of polylines and of the rings of profiles. Its segments sit in an owned
// array that callers may also edit directly (segmentArray): the array is the segments' parent and the chain
// the array's, so an edit reaches the chain's owner. A slot may be empty; measures, queries, drawing and
// filing pass over empty slots, while the operations that walk from a segment to its neighbours (measuring
// along, cutting, joining, reordering) leave a chain with an empty slot as it is and fail. The chain never
// normalises its segments: what a caller puts in stays, in its order and direction, until the caller asks
// for a change.
//
// Nothing is cached: lengths, extents and areas are computed from the segments' curves on request, since
// callers change those curves in place. updateTransientData is the call by which a caller that edited the
// array or a curve directly says so; it records the change for the owner.
//
// A position on the chain is (segment index, that segment's own curve parameter). Adding refuses a segment
// that does not connect, leaving it with the caller; ends connect within the larger of the point tolerance and
// kConnectTolerance. Insert, replace, delete and pop by index check nothing.
//
// The flag of addSegment, addSegmentsFrom and transferSegmentsFrom appends when true and PREPENDS when false,
// keeping order and direction; it never merges segments. The junction flag of getParamAtLength picks the
// segment that starts at a vertex when true and the one that ends there when false; at the seam of a closed
// chain, the first or the last.
#pragma once

#include "Objects/KalImpArray.h"
#include "Objects/KalImpObj.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyGeArrays.h"
#include "ZyGePoint2d.h"

#include <cstdint>
#include <memory>
#include <vector>

class ZyGeCurve2d;
class ZyGeLine2d;
class ZyGeMatrix2d;
class ZyGeMatrix3d;
class ZyGeVector2d;

class KalStreamHosk;
struct KalGeCompCurve2dVertex;

class KalGeCompCurve2d : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalGeCompCurve2d);

    // A place on the chain: a segment and that segment's own curve parameter.
    struct Position {
        int index = 0;
        double param = 0.0;
    };

    // Ends closer than this always connect, whatever the point tolerance.
    static constexpr double kConnectTolerance = 1e-5;
    // Bits of the flag word.
    static constexpr std::int32_t kFlagCollapsed = 2;

    KalGeCompCurve2d();
    KalGeCompCurve2d(const KalGeCompCurve2d& other);
    KalGeCompCurve2d& operator=(const KalGeCompCurve2d& other);
    ~KalGeCompCurve2d() override;

    // A new, empty chain of this object's class.
    std::unique_ptr<KalGeCompCurve2d> newEmpty() const;
    // A new, empty open chain to hold a part cut from this one: of this class for an open chain, a plain
    // polyline for a ring, since a part of a ring does not close. A subclass may name its own open type.
    virtual std::unique_ptr<KalGeCompCurve2d> getNewOpenCompCurve() const;
    std::unique_ptr<KalGeCompCurve2d> cloneCurve() const;

    // Slots, empty ones included.
    int count() const { return m_segments.count(); }
    bool isEmpty() const { return m_segments.isEmpty(); }
    // Null for an index out of range, an empty slot or an element that is not a segment.
    KalGeSegment2d* segmentAt(int index) const { return m_segments.atAs<KalGeSegment2d>(index); }
    // The array itself, for callers that edit it directly; its elements keep their addresses.
    KalImpArray& segmentArray() { return m_segments; }
    const KalImpArray& segmentArray() const { return m_segments; }
    // The slots as segments, for range loops (null for an empty slot).
    KalImpArrayRange<KalGeSegment2d> segments() const { return m_segments.as<KalGeSegment2d>(); }
    // Whether a slot is empty or holds something other than a segment.
    bool hasEmptySlot() const;
    KalGeSegment2d* firstSegment() const { return segmentAt(0); }
    KalGeSegment2d* lastSegment() const { return segmentAt(count() - 1); }
    // The index of the segment, or -1.
    int indexOf(const KalGeSegment2d* segment) const;

    std::int32_t flags() const { return m_flags; }
    void setFlags(std::int32_t flags);
    bool isCollapsed() const { return (m_flags & kFlagCollapsed) != 0; }

    // Takes the segment when it connects (eInvalidInput otherwise, and a null segment is eNullPointer).
    [[nodiscard]] Hosk::ErrorStatus addSegment(std::unique_ptr<KalGeSegment2d>& segment, bool append = true);
    // Copies of the other chain's segments.
    [[nodiscard]] Hosk::ErrorStatus addSegmentsFrom(const KalGeCompCurve2d& other, bool append = true);
    // Lines between successive points; repeated points make no segment, and a chain that closes itself (a
    // ring) adds the closing line.
    [[nodiscard]] Hosk::ErrorStatus addSegmentsFrom(const ZyGePoint2dArray& points, bool append = true);
    // A segment for a copy of each curve, in order.
    [[nodiscard]] Hosk::ErrorStatus addSegmentsFrom(const std::vector<const ZyGeCurve2d*>& curves, bool append = true);
    // Moves the other chain's segments; on a refusal they stay there.
    [[nodiscard]] Hosk::ErrorStatus transferSegmentsFrom(KalGeCompCurve2d& other, bool append = true);

    void insertSegmentAt(int index, std::unique_ptr<KalGeSegment2d> segment);
    void reserveSegments(int capacity) { m_segments.reserve(capacity); }
    // Hands back the segment that was there.
    std::unique_ptr<KalGeSegment2d> replaceSegmentAt(int index, std::unique_ptr<KalGeSegment2d> segment);
    std::unique_ptr<KalGeSegment2d> removeSegmentAt(int index);
    void deleteSegmentAt(int index);
    std::unique_ptr<KalGeSegment2d> popSegment();
    void deleteAllSegments();

    ZyGePoint2d startPoint() const;
    ZyGePoint2d endPoint() const;
    double length() const;
    // Every end meets the next start, and for a chain that closes itself the last end meets the first start.
    bool isContinuous() const;
    bool isClosed() const;
    // Whether the chain closes over its seam by its nature (a ring) rather than by where its ends lie.
    virtual bool closesItself() const { return false; }

    // Draws every segment (KalGeSegment2d::stream), in order.
    void stream(KalStreamHosk& stream) const;

    // The minimum, then the maximum corner of the box.
    void extent(ZyGePoint2d& minimum, ZyGePoint2d& maximum) const;

    void reverse(bool unused = false);
    void translateBy(const ZyGeVector2d& offset);
    void scaleBy(double factor, const ZyGePoint2d& center = ZyGePoint2d::kOrigin);
    // Unequal or negative factors about the origin; arcs are refitted, full circles halved first.
    void scale(double xFactor, double yFactor);
    // Any map, singular ones too; only its XY part acts. Rings are not reoriented after a mirror.
    void transformBy(const ZyGeMatrix2d& transform);
    void transformBy(const ZyGeMatrix3d& transform);

    // Measuring along the chain. Lengths run from the start when fromStart, else back from the end.
    [[nodiscard]] bool getParamAtLength(double length, int& index, double& param, bool startingSegment = true,
                                        bool fromStart = true) const;
    double lengthToParam(int index, double param, bool fromStart = true) const;
    // Fails off the chain; where it passes twice, the first passage.
    [[nodiscard]] bool getParamAtPoint(const ZyGePoint2d& point, int& index, double& param) const;
    [[nodiscard]] bool lengthToPoint(const ZyGePoint2d& point, double& length, bool fromStart = true) const;
    void getClosestParamTo(const ZyGePoint2d& point, int& index, double& param) const;
    double closestLengthToPoint(const ZyGePoint2d& point) const;
    double getMinimumDistanceTo(const ZyGePoint2d& point) const;
    ZyGePoint2d pointAtParam(int index, double param) const;
    // The derivative of the segment's curve, not unit.
    ZyGeVector2d directionAtParam(int index, double param) const;

    // New chains of this class cut from this one by lengths. Null for a part no longer than the point
    // tolerance. Lengths beyond the ends extend the end segments in getBetween; getBefore and getAfter then
    // give null. getBetween in reverse order is null on an open chain and wraps over the seam of a ring.
    std::unique_ptr<KalGeCompCurve2d> getBetween(double fromLength, double toLength) const;
    std::unique_ptr<KalGeCompCurve2d> getBefore(double length) const;
    std::unique_ptr<KalGeCompCurve2d> getAfter(double length) const;
    // By points: null for a point off the chain.
    std::unique_ptr<KalGeCompCurve2d> getBetween(const ZyGePoint2d& from, const ZyGePoint2d& to) const;
    std::unique_ptr<KalGeCompCurve2d> getBefore(const ZyGePoint2d& point) const;
    std::unique_ptr<KalGeCompCurve2d> getAfter(const ZyGePoint2d& point) const;

    // Appends the points where the curve meets the chain, in order along the chain, each once even at a
    // shared vertex; false when there is none. Overlaps of lines, and of arcs of one circle, give their first
    // point, a curve lying wholly inside one segment its middle. The positions, when asked for, are appended
    // alongside: on this chain, and on the other (index 0 for a host curve, with that curve's parameter).
    bool intersectWith(const ZyGeCurve2d& curve, ZyGePoint2dArray& points, std::vector<Position>* positions = nullptr,
                       std::vector<Position>* otherPositions = nullptr) const;
    bool intersectWith(const KalGeCompCurve2d& other, ZyGePoint2dArray& points,
                       std::vector<Position>* positions = nullptr,
                       std::vector<Position>* otherPositions = nullptr) const;

    // True for crossings and retraced stretches; not for the common ends of neighbours (zero-length segments
    // skipped), the seam, or tangent fillets.
    bool isSelfIntersecting(bool unused = false) const;

    // Merges neighbouring lines that continue each other and arcs of one circle short of a full turn, over a
    // closed chain's seam too, unless visibility, position or attribute differ. Idempotent.
    void joinColinearSegments();
    // Called for each merge, with the segment that stays and the one that goes, before the latter is deleted.
    virtual void transferSegmentDataForJoin(KalGeSegment2d& kept, const KalGeSegment2d& removed);

    // Copies of the curves, in order.
    void intoZyGeCurves(std::vector<std::unique_ptr<ZyGeCurve2d>>& curves) const;
    // Points along the chain: with a negative deviation the vertices only; 0 divides arcs at maxFacets per full
    // circle. A closed chain repeats its start unless it closes itself.
    void intoPointArray(double deviation, ZyGePoint2dArray& points, int maxFacets = kDefaultMaxFacets) const;
    static constexpr int kDefaultMaxFacets = 128;

    // Each vertex once: an open chain has one more than its segments, a closed one as many.
    std::vector<KalGeCompCurve2dVertex> getVertices() const;

    // Drops everything before the first contact with the line, and any stretch that then runs along it;
    // clipEnd does so from the end. The line's direction is ignored and no contact changes nothing. When all is
    // cut away, one zero-length segment remains at the contact.
    void clipStart(const ZyGeLine2d& line);
    void clipEnd(const ZyGeLine2d& line);
    // Splits the segment that passes through the point there; false off the chain or at a vertex.
    bool insertVertex(const ZyGePoint2d& point);

    // Rotates the segment order so that the chain starts at the vertex nearest the point, splitting a segment
    // when the point lies inside it.
    void orientAboutPoint(const ZyGePoint2d& point);

    // Records that the segments or their curves were changed behind the chain's back; the measures need
    // nothing more, since they are computed on request.
    void updateTransientData();

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
    // Reports empty slots and segments whose ends are not finite, and removes them when fixing; a segment
    // without a curve is legal. Each remaining segment is audited too.
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;

protected:
    static double connectTolerance();
    bool connects(const ZyGePoint2d& first, const ZyGePoint2d& second) const;

private:
    void copySegmentsFrom(const KalGeCompCurve2d& other);
    // Puts the slots in reverse order, or turns them so that the given slot comes first.
    void reverseSlots();
    void rotateSlots(int first);
    // Appends a clone of the segment between two lengths into it, to the target.
    void appendPiece(KalGeCompCurve2d& target, int index, double fromInto, double toInto) const;

    KalImpArray m_segments;
    std::int32_t m_flags = 0;
};

// A vertex of a chain with the segments that end and start there (-1 at an open chain's ends).
struct KalGeCompCurve2dVertex {
    ZyGePoint2d point;
    int segmentBefore = -1;
    int segmentAfter = -1;
};

// Walks a chain's segments; previous wraps from the first to the last.
class KalGeSegmentIterator {
public:
    explicit KalGeSegmentIterator(const KalGeCompCurve2d& curve) : m_curve(curve) {}
    bool done() const { return m_index < 0 || m_index >= m_curve.count(); }
    KalGeSegment2d* item() const { return m_curve.segmentAt(m_index); }
    void next() { ++m_index; }
    void previous() { m_index = m_index > 0 ? m_index - 1 : m_curve.count() - 1; }
    void reset() { m_index = 0; }
    int index() const { return m_index; }

private:
    const KalGeCompCurve2d& m_curve;
    int m_index = 0;
};
