/*
 * Implements a profile segment that owns one curve, together with a variant that also carries a
 * drawing marker. Lines and circular arcs that the segment builds or copies itself sit in a buffer
 * inside the object, while curves handed in stay on the heap, and the deleter stored with the
 * pointer remembers which case applies. Measures are evaluated from the curve on demand, so edits
 * need no refresh. Splitting and halving clone the whole segment and then give each piece its part
 * of the curve, so attribute, position and visibility follow. Filing writes and reads the same
 * fields in the same order.
 */
#include "Profiles/KalGeSegment2d.h"

#include "Objects/KalFiling.h"
#include "Objects/KalObjectFiling.h"
#include "Profiles/KalAttribute.h"
#include "Profiles/KalGeCurveFiling.h"
#include "Profiles/KalGeCurveOps.h"
#include "Profiles/KalProfileClassIds.h"

#include "ZyGeBlockCache.h"
#include "ZyGeBoundBlock2d.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeLineSeg2d.h"

#include <cmath>
#include <new>
#include <numbers>
#include <utility>

namespace {

constexpr auto kSegmentSpec =
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, 1);

constexpr double kTwoPi = 2.0 * std::numbers::pi;

// Parameter codes of the recorded changes.
enum SegmentParameter : std::int32_t {
    // These codes go to recordParameterChanged and setField to tell which property changed. The
    // marker code is used by KalGeCompSegment alone, so its value must stay distinct from the base
    // class's codes.
    kCurveParam = 1,
    kVisibilityParam = 2,
    kPositionParam = 3,
    kAttributeParam = 4,
    kMarkerParam = 5,
};

// Tests the full circle, not the arc's span. With centre (0, 0) and radius 5, the point (3, 4) is
// at distance 5 and passes even if the arc does not reach it; (3, 4.5) is at about 5.41 and fails.
bool isOnCircle(const ZyGeCircArc2d& arc, const ZyGePoint2d& point)
{
    return std::abs(arc.center().distanceTo(point) - arc.radius()) <= ZyGeContext::gTol.equalPoint();
}

// The new end parameter of an arc whose end moves to a point of its circle: above the start, within a turn.
double endParamOnCircle(const ZyGeCircArc2d& arc, const ZyGePoint2d& point)
{
    double param = arc.paramOf(point);
    const double start = arc.startAng();
    // The parameter found may be whole turns away from the arc's range. With a start of 3π/2 and a
    // found parameter of π/2, one turn is added to give 5π/2, a sweep of π. A parameter equal to
    // the start also gains a turn, so an end moved exactly onto the start makes a full circle and
    // not an empty arc.
    while (param <= start) {
        param += kTwoPi;
    }
    while (param > start + kTwoPi) {
        param -= kTwoPi;
    }
    return param;
}

// The mirror of endParamOnCircle: the result lies below the end and at most one turn below it.
// With an end of π/2 and a found parameter of 3π/2, one turn is taken off to give -π/2, a sweep of
// π. A point at the end itself yields a full circle.
double startParamOnCircle(const ZyGeCircArc2d& arc, const ZyGePoint2d& point)
{
    double param = arc.paramOf(point);
    const double end = arc.endAng();
    while (param >= end) {
        param -= kTwoPi;
    }
    while (param < end - kTwoPi) {
        param += kTwoPi;
    }
    return param;
}

} // namespace

KAL_DEFINE_MEMBERS(KalGeSegment2d, KalImpObj, kSegmentSpec, KalProfileClassId::kSegment2d);
KAL_DEFINE_MEMBERS(KalGeCompSegment, KalGeSegment2d, kSegmentSpec, KalProfileClassId::kCompSegment);

void KalGeSegment2d::CurveDeleter::operator()(ZyGeCurve2d* curve) const
{
    // A curve in the segment's buffer is only destroyed, because its memory belongs to the
    // segment; deleting it would free an address that the heap never gave out.
    if (inPlace) {
        curve->~ZyGeCurve2d();
    } else {
        delete curve;
    }
}

// The old curve is destroyed before the new one is built, so the arguments must not refer to the
// curve the segment holds now.
template <class Curve, class... Arguments>
void KalGeSegment2d::emplaceCurve(Arguments&&... arguments)
{
    // A larger or more strictly aligned curve type would not fit the buffer, so it is refused at
    // compile time.
    static_assert(sizeof(Curve) <= kCurveStorageSize && alignof(Curve) <= alignof(ZyGeCircArc2d));
    // The old curve may occupy the same buffer, so it has to end before another is constructed
    // there.
    m_curve.reset();
    m_curve = CurvePointer(new (m_curveStorage) Curve(std::forward<Arguments>(arguments)...), CurveDeleter{true});
}

void KalGeSegment2d::adoptCurve(std::unique_ptr<ZyGeCurve2d> curve)
{
    // The assignment disposes of the old curve with its old deleter and only then takes over the
    // new one, so replacing a curve in the buffer by one on the heap is handled correctly. Null
    // leaves the segment without a curve.
    m_curve = CurvePointer(curve.release(), CurveDeleter{false});
}

void KalGeSegment2d::copyCurve(const ZyGeCurve2d* source)
{
    if (source == nullptr) {
        m_curve.reset();
        return;
    }
    const ZyGe::EntityId kind = source->type();
    // When the kinds match, the curve is assigned where it lies, in the buffer or on the heap, and
    // pointers from curvePtr stay valid. Otherwise the old curve is destroyed and such pointers
    // dangle.
    const bool sameKind = m_curve != nullptr && m_curve->type() == kind;
    if (kind == ZyGe::kLineSeg2d) {
        if (sameKind) {
            static_cast<ZyGeLineSeg2d&>(*m_curve) = static_cast<const ZyGeLineSeg2d&>(*source);
        } else {
            emplaceCurve<ZyGeLineSeg2d>(static_cast<const ZyGeLineSeg2d&>(*source));
        }
    } else if (kind == ZyGe::kCircArc2d) {
        if (sameKind) {
            static_cast<ZyGeCircArc2d&>(*m_curve) = static_cast<const ZyGeCircArc2d&>(*source);
        } else {
            emplaceCurve<ZyGeCircArc2d>(static_cast<const ZyGeCircArc2d&>(*source));
        }
    } else {
        adoptCurve(std::unique_ptr<ZyGeCurve2d>(static_cast<ZyGeCurve2d*>(source->copy().release())));
    }
}

// The segment must have a curve; callers test for that first. A curve handed back by
// transformCurve replaces the present one, which changes the address seen through curvePtr.
void KalGeSegment2d::mapCurve(const ZyGeMatrix2d& transform, std::unique_ptr<ZyGeCurve2d>* secondHalf)
{
    if (std::unique_ptr<ZyGeCurve2d> line = KalGeCurveOps::transformCurve(*m_curve, transform, secondHalf)) {
        adoptCurve(std::move(line));
    }
}

void* KalGeSegment2d::operator new(std::size_t size)
{
    return ZyGeBlockCache::allocate(size);
}

// The destructor is virtual, so the size passed here is that of the object's real class, the same
// as was asked for in operator new, also for derived segments.
void KalGeSegment2d::operator delete(void* block, std::size_t size) noexcept
{
    ZyGeBlockCache::release(block, size);
}

KalGeSegment2d::KalGeSegment2d()
{
    emplaceCurve<ZyGeLineSeg2d>();
}

KalGeSegment2d::KalGeSegment2d(std::unique_ptr<ZyGeCurve2d> curve, std::int32_t position) : m_position(position)
{
    adoptCurve(std::move(curve));
    if (m_curve != nullptr) {
        KalGeCurveOps::putLineOnUnitInterval(*m_curve);
    }
}

KalGeSegment2d::KalGeSegment2d(const ZyGePoint2d& start, const ZyGePoint2d& end)
{
    emplaceCurve<ZyGeLineSeg2d>(start, end);
}

KalGeSegment2d::KalGeSegment2d(const KalGeSegment2d& other) : KalImpObj(other)
{
    copySegmentFields(other);
}

KalGeSegment2d& KalGeSegment2d::operator=(const KalGeSegment2d& other)
{
    // Without this test a self-assignment would lose the attribute, since copySegmentFields drops
    // the target's attribute before it looks at the source's.
    if (this != &other) {
        KalImpObj::operator=(other);
        copySegmentFields(other);
    }
    return *this;
}

// Defined here because the header only declares KalAttribute, and destroying the owned attribute
// needs its full definition.
KalGeSegment2d::~KalGeSegment2d() = default;

void KalGeSegment2d::copySegmentFields(const KalGeSegment2d& other)
{
    copyCurve(other.m_curve.get());
    m_attribute.reset();
    if (other.m_attribute != nullptr) {
        std::unique_ptr<ZyRxObject> copy = other.m_attribute->clone();
        // Ownership passes from the general pointer to the typed one: after a successful cast the
        // first must let go, or the attribute would be deleted twice. If the cast fails, the clone
        // is dropped and the segment ends up without an attribute.
        m_attribute.reset(KalAttribute::cast(copy.get()));
        if (m_attribute != nullptr) {
            static_cast<void>(copy.release());
            // The copy belongs to this segment, so its parent must be this one and not the segment
            // it was cloned from.
            m_attribute->setParent(this);
        }
    }
    m_position = other.m_position;
    m_visible = other.m_visible;
    m_marked = other.m_marked;
    m_marked2 = other.m_marked2;
}

std::unique_ptr<ZyRxObject> KalGeSegment2d::clone() const
{
    // The class is compared exactly. A test that also accepted derived classes would slice them
    // down to a plain segment and lose their data.
    const ZyRxClass* own = isA();
    if (own == KalGeSegment2d::desc()) {
        return std::make_unique<KalGeSegment2d>(*this);
    }
    if (own == KalGeCompSegment::desc()) {
        return std::make_unique<KalGeCompSegment>(static_cast<const KalGeCompSegment&>(*this));
    }
    return KalImpObj::clone();
}

std::unique_ptr<KalGeSegment2d> KalGeSegment2d::cloneSegment() const
{
    std::unique_ptr<ZyRxObject> copy = clone();
    auto* segment = KalGeSegment2d::cast(copy.get());
    if (segment == nullptr) {
        return nullptr;
    }
    static_cast<void>(copy.release());
    return std::unique_ptr<KalGeSegment2d>(segment);
}

void KalGeSegment2d::setCurve(std::unique_ptr<ZyGeCurve2d> curve)
{
    assertParentWriteEnabled();
    recordParameterChanged(kCurveParam, desc());
    adoptCurve(std::move(curve));
    if (m_curve != nullptr) {
        KalGeCurveOps::putLineOnUnitInterval(*m_curve);
    }
}

std::unique_ptr<ZyGeCurve2d> KalGeSegment2d::releaseCurve()
{
    assertParentWriteEnabled();
    // An empty or heap-held curve can be given away as it is. One in the buffer cannot, because
    // its memory ends with the segment. Either way the segment is left without a curve.
    if (m_curve == nullptr || !m_curve.get_deleter().inPlace) {
        return std::unique_ptr<ZyGeCurve2d>(m_curve.release());
    }
    // A curve in the segment's own storage leaves as a copy on the heap.
    std::unique_ptr<ZyGeCurve2d> released(static_cast<ZyGeCurve2d*>(m_curve->copy().release()));
    m_curve.reset();
    return released;
}

ZyGePoint2d KalGeSegment2d::startPoint() const
{
    return m_curve != nullptr ? m_curve->evalPoint(m_curve->interval().lowerBound()) : ZyGePoint2d::kOrigin;
}

ZyGePoint2d KalGeSegment2d::midPoint() const
{
    return m_curve != nullptr ? m_curve->evalPoint(m_curve->interval().element()) : ZyGePoint2d::kOrigin;
}

ZyGePoint2d KalGeSegment2d::endPoint() const
{
    return m_curve != nullptr ? m_curve->evalPoint(m_curve->interval().upperBound()) : ZyGePoint2d::kOrigin;
}

Hosk::ErrorStatus KalGeSegment2d::setStartPoint(const ZyGePoint2d& point)
{
    if (KalGeCurveOps::isLine(m_curve.get())) {
        assertParentWriteEnabled();
        static_cast<ZyGeLineSeg2d&>(*m_curve).set(point, endPoint());
        return Hosk::eOk;
    }
    ZyGeCircArc2d* arc = KalGeCurveOps::asArc(m_curve.get());
    if (arc == nullptr) {
        return Hosk::eNotApplicable;
    }
    assertParentWriteEnabled();
    // On the circle only the start parameter moves; centre, radius and direction stay.
    if (isOnCircle(*arc, point)) {
        arc->setInterval(ZyGeInterval(startParamOnCircle(*arc, point), arc->endAng()));
    } else {
        // Off the circle the bulge is kept, so the sweep stays and the radius follows the chord. A
        // half circle from (0, 0) to (2, 0) has radius 1; moving its start to (-2, 0) doubles the
        // chord to 4 and the radius to 2.
        arc->set(point, arc->endPoint(), arc->bulge(), false);
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalGeSegment2d::setEndPoint(const ZyGePoint2d& point)
{
    if (KalGeCurveOps::isLine(m_curve.get())) {
        assertParentWriteEnabled();
        static_cast<ZyGeLineSeg2d&>(*m_curve).set(startPoint(), point);
        return Hosk::eOk;
    }
    ZyGeCircArc2d* arc = KalGeCurveOps::asArc(m_curve.get());
    if (arc == nullptr) {
        return Hosk::eNotApplicable;
    }
    assertParentWriteEnabled();
    if (isOnCircle(*arc, point)) {
        arc->setInterval(ZyGeInterval(arc->startAng(), endParamOnCircle(*arc, point)));
    } else {
        arc->set(arc->startPoint(), point, arc->bulge(), false);
    }
    return Hosk::eOk;
}

double KalGeSegment2d::length() const
{
    return m_curve != nullptr ? m_curve->length() : 0.0;
}

double KalGeSegment2d::bulge() const
{
    const ZyGeCircArc2d* arc = KalGeCurveOps::asArc(m_curve.get());
    return arc != nullptr ? arc->bulge() : 0.0;
}

double KalGeSegment2d::getCurvature() const
{
    const ZyGeCircArc2d* arc = KalGeCurveOps::asArc(m_curve.get());
    // A zero radius would divide by zero and is answered as no curvature. A clockwise arc of
    // radius 4 gives -0.25.
    if (arc == nullptr || arc->radius() == 0.0) {
        return 0.0;
    }
    return arc->isClockWise() ? -1.0 / arc->radius() : 1.0 / arc->radius();
}

bool KalGeSegment2d::isLine() const
{
    return KalGeCurveOps::isLine(m_curve.get());
}

bool KalGeSegment2d::isArc() const
{
    return KalGeCurveOps::asArc(m_curve.get()) != nullptr;
}

// The limit itself counts as zero length, and so does a segment without a curve, whose length is
// 0.
bool KalGeSegment2d::isZeroLength(double tolerance) const
{
    return length() <= tolerance;
}

bool KalGeSegment2d::isZeroLength() const
{
    return isZeroLength(ZyGeContext::gTol.equalPoint());
}

void KalGeSegment2d::setVisible(bool visible)
{
    setField(m_visible, visible, desc(), kVisibilityParam);
}

void KalGeSegment2d::setPosition(std::int32_t position)
{
    setField(m_position, position, desc(), kPositionParam);
}

void KalGeSegment2d::setAttribute(std::unique_ptr<KalAttribute> attribute)
{
    assertParentWriteEnabled();
    recordParameterChanged(kAttributeParam, desc());
    m_attribute = std::move(attribute);
    if (m_attribute != nullptr) {
        m_attribute->setParent(this);
    }
}

std::unique_ptr<KalAttribute> KalGeSegment2d::releaseAttribute()
{
    if (m_attribute == nullptr) {
        return nullptr;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kAttributeParam, desc());
    // The attribute may outlive the segment once released, so it must not keep pointing to it as
    // parent.
    m_attribute->setParent(static_cast<KalImpObj*>(nullptr));
    // The explicit move is required because a member is not moved implicitly on return; it also
    // leaves the segment's pointer null.
    return std::move(m_attribute);
}

bool KalGeSegment2d::hasSameAttributeAs(const KalGeSegment2d& other) const
{
    if (m_attribute == nullptr || other.m_attribute == nullptr) {
        return m_attribute == nullptr && other.m_attribute == nullptr;
    }
    return m_attribute->isEqualTo(other.m_attribute.get());
}

void KalGeSegment2d::reverse()
{
    if (m_curve == nullptr) {
        return;
    }
    assertParentWriteEnabled();
    m_curve->reverseParam();
}

void KalGeSegment2d::transformBy(const ZyGeMatrix2d& transform)
{
    if (m_curve == nullptr) {
        return;
    }
    assertParentWriteEnabled();
    // No place is offered for a second half, so the segment stays a single one.
    mapCurve(transform, nullptr);
}

void KalGeSegment2d::transformAsPartOfChain(const ZyGeMatrix2d& transform, std::unique_ptr<KalGeSegment2d>& second)
{
    assertParentWriteEnabled();
    recordParameterChanged(kCurveParam, desc());
    if (m_curve == nullptr) {
        return;
    }
    std::unique_ptr<ZyGeCurve2d> secondHalf;
    mapCurve(transform, &secondHalf);
    if (secondHalf != nullptr) {
        // The clone is taken after the mapping and then gets the second half in place of its
        // copied first half. Both pieces thus share attribute, position and visibility. Without a
        // second half, the caller's pointer is left untouched.
        second = cloneSegment();
        if (second != nullptr) {
            second->setCurve(std::move(secondHalf));
        }
    }
}

void KalGeSegment2d::scale(double xFactor, double yFactor, std::unique_ptr<KalGeSegment2d>* second)
{
    if (m_curve == nullptr) {
        return;
    }
    assertParentWriteEnabled();
    ZyGeMatrix2d transform;
    transform(0, 0) = xFactor;
    transform(1, 1) = yFactor;
    std::unique_ptr<ZyGeCurve2d> secondHalf;
    mapCurve(transform, second != nullptr ? &secondHalf : nullptr);
    // A line is put back on 0..1 here, unlike in transformBy and transformAsPartOfChain, which
    // leave its parameters as the mapping gives them.
    KalGeCurveOps::putLineOnUnitInterval(*m_curve);
    if (secondHalf != nullptr) {
        *second = cloneSegment();
        (*second)->adoptCurve(std::move(secondHalf));
    }
}

void KalGeSegment2d::extent(ZyGePoint2d& upperLeft, ZyGePoint2d& lowerRight) const
{
    ZyGePoint2d minimum;
    ZyGePoint2d maximum;
    if (m_curve != nullptr) {
        m_curve->orthoBoundBlock().getMinMaxPoints(minimum, maximum);
    }
    // The corners mix the two extremes, with y upward: a box from (1, 2) to (5, 7) gives upper
    // left (1, 7) and lower right (5, 2).
    upperLeft.set(minimum.x, maximum.y);
    lowerRight.set(maximum.x, minimum.y);
}

bool KalGeSegment2d::isOnSameUnboundedCurveAs(const KalGeSegment2d& other, double tolerance) const
{
    if (isLine() && other.isLine()) {
        const auto& line = static_cast<const ZyGeLineSeg2d&>(*m_curve);
        const auto& otherLine = static_cast<const ZyGeLineSeg2d&>(*other.m_curve);
        // The caller's tolerance governs distances only; directions are compared with the global
        // vector tolerance.
        const ZyGeTol tol(tolerance, ZyGeContext::gTol.equalVector());
        return line.isColinearTo(otherLine, tol);
    }
    const ZyGeCircArc2d* arc = KalGeCurveOps::asArc(m_curve.get());
    const ZyGeCircArc2d* otherArc = KalGeCurveOps::asArc(other.m_curve.get());
    // Spans and directions of the arcs play no part, and a line paired with an arc fails because
    // one pointer is null. Centre and radius are tested separately: at tolerance 0.01, equal
    // centres with radii 2 and 2.02 do not match.
    return arc != nullptr && otherArc != nullptr && arc->center().distanceTo(otherArc->center()) <= tolerance &&
           std::abs(arc->radius() - otherArc->radius()) <= tolerance;
}

std::unique_ptr<KalGeSegment2d> KalGeSegment2d::split(const ZyGePoint2d& point, double tolerance)
{
    if (m_curve == nullptr) {
        return nullptr;
    }
    const ZyGeTol tol(tolerance, ZyGeContext::gTol.equalVector());
    double param = 0.0;
    // The curve's own test also delivers the parameter of the cut. Points within the tolerance of
    // either end are refused so that no sliver is cut off; a full circle therefore cannot be split
    // at its seam.
    if (!m_curve->isOn(point, param, tol) || point.distanceTo(startPoint()) <= tolerance ||
        point.distanceTo(endPoint()) <= tolerance) {
        return nullptr;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kCurveParam, desc());
    // The clone must be taken while the curve is whole, since the rest is trimmed out of that
    // copy.
    std::unique_ptr<KalGeSegment2d> rest = cloneSegment();
    if (rest == nullptr) {
        return nullptr;
    }
    // Read before trimming, because the upper bound is needed for the rest after this curve has
    // lost it. A line (0, 0)-(10, 0) on 0..1 cut at (4, 0) gives 0..0.4 and 0.4..1, and each piece
    // is then put on 0..1. An arc on 0..π cut at π/3 keeps 0..π/3 and π/3..π.
    const ZyGeInterval interval = m_curve->interval();
    m_curve->setInterval(ZyGeInterval(interval.lowerBound(), param));
    rest->m_curve->setInterval(ZyGeInterval(param, interval.upperBound()));
    KalGeCurveOps::putLineOnUnitInterval(*m_curve);
    KalGeCurveOps::putLineOnUnitInterval(*rest->m_curve);
    return rest;
}

Hosk::ErrorStatus KalGeSegment2d::join(const KalGeSegment2d& next, bool isArc)
{
    // The parameter hides the method of the same name, hence the explicit this. The flag is
    // checked against this segment only; that the neighbour starts at this end and lies on the
    // same line or circle is for the caller to ensure.
    if (m_curve == nullptr || next.m_curve == nullptr || isArc != this->isArc()) {
        return Hosk::eInvalidInput;
    }
    // Moving the end is enough: (0, 0)-(4, 0) joined with (4, 0)-(10, 0) becomes (0, 0)-(10, 0).
    // For an arc, an end that stays on the circle only extends the sweep. The data is merged only
    // once this has succeeded.
    const Hosk::ErrorStatus status = setEndPoint(next.endPoint());
    if (status == Hosk::eOk) {
        transferJoinedSegmentData(next);
    }
    return status;
}

void KalGeSegment2d::transferJoinedSegmentData(const KalGeSegment2d&) {}

Hosk::ErrorStatus KalGeSegment2d::copyFrom(const ZyRxObject* source)
{
    const auto* segment = KalGeSegment2d::cast(source);
    if (segment == nullptr) {
        return Hosk::eWrongClass;
    }
    const Hosk::ErrorStatus status = KalImpObj::copyFrom(source);
    // Copying from itself would drop the attribute, as in the assignment operator.
    if (status == Hosk::eOk && segment != this) {
        copySegmentFields(*segment);
    }
    return status;
}

Hosk::ErrorStatus KalGeSegment2d::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer, [&] {
        Hosk::ErrorStatus status = Kal::pmfWriteCurve2d(filer, m_curve.get());
        if (status != Hosk::eOk) {
            return status;
        }
        filer->writeBool(m_visible);
        filer->writeInt32(m_position);
        // An attribute that is not persistent is written as null, so the object slot is present in
        // the file either way and the reader stays in step.
        const KalAttribute* stored =
            m_attribute != nullptr && m_attribute->isPersistent() ? m_attribute.get() : nullptr;
        status = Kal::writeObject(filer, stored);
        return status != Hosk::eOk ? status : filer->filerStatus();
    });
}

Hosk::ErrorStatus KalGeSegment2d::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t) {
        std::unique_ptr<ZyGeCurve2d> curve;
        Hosk::ErrorStatus status = Kal::pmfReadCurve2d(filer, curve);
        // Copied before the status is examined, so a failed read also replaces the old curve, by
        // none if nothing was read. Copying, not adopting, puts lines and arcs into the segment's
        // own buffer.
        copyCurve(curve.get());
        if (status != Hosk::eOk) {
            return status;
        }
        filer->readBool(&m_visible);
        filer->readInt32(&m_position);
        std::unique_ptr<KalImpObj> attribute;
        status = Kal::readObject(filer, attribute, KalOwner(this));
        if (status != Hosk::eOk) {
            return status;
        }
        // This also removes an attribute held from before when none was filed. An object of
        // another class stays with the local pointer, is destroyed there, and the read ends with
        // eWrongClass.
        m_attribute.reset(KalAttribute::cast(attribute.get()));
        if (m_attribute != nullptr) {
            static_cast<void>(attribute.release());
        } else if (attribute != nullptr) {
            return Hosk::eWrongClass;
        }
        return filer->filerStatus();
    });
}

void KalGeCompSegment::setGsMarker(std::int32_t marker)
{
    setField(m_gsMarker, marker, desc(), kMarkerParam);
}

Hosk::ErrorStatus KalGeCompSegment::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalGeSegment2d::copyFrom(source);
    if (status != Hosk::eOk) {
        return status;
    }
    // The source need not be of this class; the base copy above has already accepted it as a
    // segment.
    if (const auto* compSegment = KalGeCompSegment::cast(source)) {
        m_gsMarker = compSegment->m_gsMarker;
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalGeCompSegment::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalGeSegment2d>(this, filer, [&] { filer->writeInt32(m_gsMarker); });
}

// The marker is the one field this class adds to the file, and it must be read just as
// pmfOutFields writes it.
Hosk::ErrorStatus KalGeCompSegment::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalGeSegment2d>(this, filer, [&](std::int16_t) { filer->readInt32(&m_gsMarker); });
}
