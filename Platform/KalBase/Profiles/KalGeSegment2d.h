// A segment of a profile's ring or of a composite curve: a real host curve (a line segment or a circular arc,
// rarely an elliptical arc, or none) at a stable address, with its visibility, two marks, its position on
// the object and an optional attribute.
//
// Nothing is cached: every measure is taken from the curve when asked, so a caller may edit the curve
// through curvePtr and see the change at once. A segment puts a line on the parameters 0..1 when it adopts
// it, when an end is set and in every cut piece; setInterval through curvePtr and clone keep whatever the
// caller set. Arcs always keep their parameters.
//
// The module derives segments that carry more data (surfaces of spaces, edges of slabs). Operations that
// make pieces clone the source segment and give the clone the piece's curve, so such classes keep their
// class and data; split, join and transferJoinedSegmentData are virtual so that they can divide or merge
// their own data too.
#pragma once

#include "Objects/KalImpObj.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGePoint2d.h"
#include "ZyGeTol.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>

class KalAttribute;
class KalStreamHosk;
class ZyGeLinearEnt2d;
class ZyGeMatrix2d;

class KalGeSegment2d : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalGeSegment2d);

    // Where a segment lies on the object it outlines. Callers also use the values as free tags.
    enum SegmentPosition : std::int32_t {
        kPositionNone = 0,
        kPositionInner = 1, // a seam, a glass edge, a mitre
        kPositionMinusY = 2,
        kPositionPlusY = 3,
        kPositionMinusX = 4, // the start of the object
        kPositionPlusX = 5,  // the end of the object
        kPositionTop = 6,
        kPositionBottom = 7,
    };

    // The line (0, 0)-(1, 0).
    KalGeSegment2d();
    // Adopts the curve, which may be null.
    explicit KalGeSegment2d(std::unique_ptr<ZyGeCurve2d> curve, std::int32_t position = kPositionNone);
    KalGeSegment2d(const ZyGePoint2d& start, const ZyGePoint2d& end);
    KalGeSegment2d(const KalGeSegment2d& other);
    KalGeSegment2d& operator=(const KalGeSegment2d& other);
    ~KalGeSegment2d() override;

    // Segments come from the per-thread cache of freed blocks (ZyGeBlockCache): a Boolean makes and drops
    // them by the hundred.
    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    // A clone of the same class with all its data.
    std::unique_ptr<KalGeSegment2d> cloneSegment() const;
    // Segments are cloned for every piece of every Boolean, so the two classes of this library copy
    // themselves directly; a class derived from them is made by its registration and filled by copyFrom.
    std::unique_ptr<ZyRxObject> clone() const override;

    // The curve, owned by the segment; it keeps its address until setCurve replaces it.
    ZyGeCurve2d* curvePtr() const { return m_curve.get(); }
    // Adopts the curve; a line is put on 0..1.
    void setCurve(std::unique_ptr<ZyGeCurve2d> curve);
    std::unique_ptr<ZyGeCurve2d> releaseCurve();

    // The origin for a segment without curve.
    ZyGePoint2d startPoint() const;
    ZyGePoint2d midPoint() const; // halfway along by parameter
    ZyGePoint2d endPoint() const;
    // A line's ends; an arc's end on its circle keeps the circle, any other point keeps the bulge.
    // eNotApplicable for a segment without curve or with an elliptical arc.
    [[nodiscard]] Hosk::ErrorStatus setStartPoint(const ZyGePoint2d& point);
    [[nodiscard]] Hosk::ErrorStatus setEndPoint(const ZyGePoint2d& point);

    double length() const;
    // tan(sweep / 4), negative for a clockwise arc; 0 for a line.
    double bulge() const;
    // 1 / radius, negative for a clockwise arc; 0 for a line.
    double getCurvature() const;
    bool isLine() const;
    bool isArc() const; // a circular arc
    bool isZeroLength(double tolerance) const;
    bool isZeroLength() const;

    bool isVisible() const { return m_visible; }
    void setVisible(bool visible);
    // Marks are working flags of the algorithms that walk rings and graphs; they are not stored.
    bool isMarked() const { return m_marked; }
    void setMarked(bool marked) { m_marked = marked; }
    bool isMarked2() const { return m_marked2; }
    void setMarked2(bool marked) { m_marked2 = marked; }
    std::int32_t position() const { return m_position; }
    void setPosition(std::int32_t position);

    const KalAttribute* attribute() const { return m_attribute.get(); }
    KalAttribute* attribute() { return m_attribute.get(); }
    // Owns the attribute; null removes it.
    void setAttribute(std::unique_ptr<KalAttribute> attribute);
    std::unique_ptr<KalAttribute> releaseAttribute();
    // Whether both carry no attribute or equal ones.
    bool hasSameAttributeAs(const KalGeSegment2d& other) const;

    // Runs the other way, the same points.
    void reverse();
    void transformBy(const ZyGeMatrix2d& transform);
    // Maps the curve as a composite curve maps its segments: in place, keeping the curve's address and a
    // line's parameters, recorded as a change of the curve. Under a map that is not conformal a full circle
    // is first halved, and the second half is handed out as a clone of this segment.
    void transformAsPartOfChain(const ZyGeMatrix2d& transform, std::unique_ptr<KalGeSegment2d>& second);
    // Unequal or negative factors about the origin: an arc is refitted through the images of its start,
    // middle and end, a full circle first halved, so the segment may come back as two (the second piece is
    // handed out in `second`).
    void scale(double xFactor, double yFactor, std::unique_ptr<KalGeSegment2d>* second = nullptr);
    // The box of the curve as UPPER-LEFT, then LOWER-RIGHT corner.
    void extent(ZyGePoint2d& upperLeft, ZyGePoint2d& lowerRight) const;
    // Draws the curve in the plane z = 0 of the stream's coordinates: a line, a true arc, or an elliptical arc
    // as chords within the stream's facet deviation. A segment without curve draws nothing.
    void stream(KalStreamHosk& stream) const;
    // Prints the kind, the ends (and an arc's centre and radius), the visibility and the position to the text
    // window.
    void list() const;
    // Both lines on one unbounded line, or both arcs on one circle.
    bool isOnSameUnboundedCurveAs(const KalGeSegment2d& other, double tolerance) const;

    // Where two segments meet: two lines with the same ends (in either order, within the global point
    // tolerance) give one point, the other's start. Otherwise the curves are intersected
    // (KalGeIntersect::intersectCurves); false when either has no curve.
    bool intersectSegments(const KalGeSegment2d& other, int& count, ZyGePoint2d& first, ZyGePoint2d& second) const;
    // A line: the point lies in the box widened by the tolerance, and the point at its distance from the
    // start along the line (clamped to the segment) is the point within the global tolerance. Any other
    // curve: the curve's own test. False without curve.
    bool isOn(const ZyGePoint2d& point, const ZyGeTol& tol = ZyGeContext::gTol) const;
    // Where the segment meets a linear entity: at most one point for a line, two for an arc. False for a
    // line shorter than the tolerance, a segment that is neither, and a line segment lying wholly on one side
    // of the other (or the other wholly on one side of it).
    bool intersectWith(const ZyGeLinearEnt2d& linear, int& count, ZyGePoint2d& first, ZyGePoint2d& second,
                       const ZyGeTol& tol = ZyGeContext::gTol) const;
    // A line whose ends lie on the carrier of the linear entity (through a line segment's ends).
    bool isColinearTo(const ZyGeLinearEnt2d& linear, const ZyGeTol& tol = ZyGeContext::gTol) const;
    // Two lines on one carrier; unless linesOnly, two arcs whose start, middle and end lie on each other's
    // circle, and, with admitLineAndArc, a line whose start, middle and end lie on the arc's circle.
    bool isColinearTo(const KalGeSegment2d& other, const ZyGeTol& tol = ZyGeContext::gTol, bool linesOnly = false,
                      bool admitLineAndArc = false) const;

    // Keeps the part before the point and returns a clone for the rest; null at an end or off the segment.
    virtual std::unique_ptr<KalGeSegment2d> split(const ZyGePoint2d& point, double tolerance);
    // Extends over the next segment, which starts at this one's end, and takes over its data through
    // transferJoinedSegmentData; isArc says that the two are arcs of one circle.
    [[nodiscard]] virtual Hosk::ErrorStatus join(const KalGeSegment2d& next, bool isArc);
    // Called when a neighbour is merged into this segment. The base has nothing to take over.
    virtual void transferJoinedSegmentData(const KalGeSegment2d& removed);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

protected:
    void copySegmentFields(const KalGeSegment2d& other);

private:
    // Lines and arcs, nearly every curve, are built in the segment's own storage: Booleans clone segments by
    // the thousand, and a second allocation per piece cost about as much as the rest of the clone. Other
    // curves, and those handed in by callers, live on the heap.
    struct CurveDeleter {
        bool inPlace; // value-initialised to false by the empty pointer
        void operator()(ZyGeCurve2d* curve) const;
    };
    using CurvePointer = std::unique_ptr<ZyGeCurve2d, CurveDeleter>;
    static constexpr std::size_t kCurveStorageSize = std::max(sizeof(ZyGeLineSeg2d), sizeof(ZyGeCircArc2d));

    template <class Curve, class... Arguments>
    void emplaceCurve(Arguments&&... arguments);
    // Takes the curve as it is, without putting a line on 0..1.
    void adoptCurve(std::unique_ptr<ZyGeCurve2d> curve);
    // Makes the curve a copy of source (null too), assigning in place when both are of one kind.
    void copyCurve(const ZyGeCurve2d* source);
    // Maps the curve in place; see KalGeCurveOps::transformCurve.
    void mapCurve(const ZyGeMatrix2d& transform, std::unique_ptr<ZyGeCurve2d>* secondHalf);

    alignas(ZyGeLineSeg2d) alignas(ZyGeCircArc2d) std::byte m_curveStorage[kCurveStorageSize];
    CurvePointer m_curve;
    std::unique_ptr<KalAttribute> m_attribute;
    std::int32_t m_position = kPositionNone;
    bool m_visible = true;
    bool m_marked = false;
    bool m_marked2 = false;
};

// A segment of a display outline: it also carries the marker under which it is drawn (gsMarker).
class KalGeCompSegment : public KalGeSegment2d {
public:
    KAL_DECLARE_MEMBERS(KalGeCompSegment);

    static constexpr std::int32_t kNoMarker = -1;

    using KalGeSegment2d::KalGeSegment2d;

    std::int32_t gsMarker() const { return m_gsMarker; }
    void setGsMarker(std::int32_t marker);

    // Also from a plain segment, whose marker is then left as it is.
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    std::int32_t m_gsMarker = kNoMarker;
};
