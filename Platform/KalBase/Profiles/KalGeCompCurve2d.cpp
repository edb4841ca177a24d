/*
 * Holds a chain of outline segments and edits, measures, transforms, audits and files it. The
 * segments sit in an owning array whose slots may be empty, so loops over them test for null. The
 * adding methods check that ends meet within connectTolerance and build new pieces in a temporary
 * chain first, which transferSegmentsFrom then moves in whole or refuses. Inserting, replacing and
 * removing by index make no such check, and isContinuous tells whether the chain still holds
 * together. Edits to the slots check for write access before they touch the array.
 */
#include "Profiles/KalGeCompCurve2d.h"

#include "Objects/KalFiling.h"
#include "Objects/KalObjectFiling.h"
#include "Profiles/KalGeCurveOps.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalProfileClassIds.h"

#include "ZyDbAuditInfo.h"
#include "ZyGeBoundBlock2d.h"
#include "ZyGeContext.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeMatrix3d.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr auto kCurveSpec =
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, 1);

enum CurveParameter : std::int32_t {
    kSegmentsParam = 1,
    kFlagsParam = 2,
};

// The name of the segment array in the exchange format.
constexpr wchar_t kSegmentsControlString[] = L"KAL_GE_SEGMENTS";

// The same as a string that is never destroyed, for the arrays to refer to.
const std::wstring& segmentsControlString()
{
    static const std::wstring* const name = new std::wstring(kSegmentsControlString);
    return *name;
}

// A segment without a curve is legal and has nothing to judge.
bool hasFiniteEnds(const KalGeSegment2d& segment)
{
    if (segment.curvePtr() == nullptr) {
        return true;
    }
    // Only the end points are judged, not the course of the curve between them.
    const ZyGePoint2d start = segment.startPoint();
    const ZyGePoint2d end = segment.endPoint();
    return std::isfinite(start.x) && std::isfinite(start.y) && std::isfinite(end.x) && std::isfinite(end.y);
}

} // namespace

KAL_DEFINE_MEMBERS(KalGeCompCurve2d, KalImpObj, kCurveSpec, KalProfileClassId::kCompCurve2d);

KalGeCompCurve2d::KalGeCompCurve2d() : m_segments(KalImpArray::FixedControlString{segmentsControlString()})
{
    // The array belongs to this curve, so its parent is set anew in the copy constructor as well.
    m_segments.setParent(this);
}

KalGeCompCurve2d::KalGeCompCurve2d(const KalGeCompCurve2d& other)
    : KalImpObj(other), m_segments(other.m_segments), m_flags(other.m_flags)
{
    m_segments.setParent(this);
}

KalGeCompCurve2d& KalGeCompCurve2d::operator=(const KalGeCompCurve2d& other)
{
    if (this != &other) {
        KalImpObj::operator=(other);
        m_flags = other.m_flags;
        copySegmentsFrom(other);
    }
    return *this;
}

KalGeCompCurve2d::~KalGeCompCurve2d() = default;

void KalGeCompCurve2d::copySegmentsFrom(const KalGeCompCurve2d& other)
{
    static_cast<void>(m_segments.copyFrom(&other.m_segments));
}

bool KalGeCompCurve2d::hasEmptySlot() const
{
    for (int index = 0; index < count(); ++index) {
        if (segmentAt(index) == nullptr) {
            return true;
        }
    }
    return false;
}

void KalGeCompCurve2d::reverseSlots()
{
    // Only the order changes here; the segments keep their own direction until reverse turns them.
    // With an odd count the middle slot stays put.
    for (int low = 0, high = count() - 1; low < high; ++low, --high) {
        static_cast<void>(m_segments.swap(low, high));
    }
}

void KalGeCompCurve2d::rotateSlots(int first)
{
    // Three reversals turn the slots without moving any element to a new address.
    const int total = count();
    // Starting at slot 0 is the order the chain already has, and an index outside the chain is
    // ignored.
    if (first <= 0 || first >= total) {
        return;
    }
    const auto reverseRange = [this](int low, int high) {
        for (; low < high; ++low, --high) {
            static_cast<void>(m_segments.swap(low, high));
        }
    };
    // With A B C D E and first 2, the steps give B A C D E, then B A E D C, then C D E A B.
    reverseRange(0, first - 1);
    reverseRange(first, total - 1);
    reverseRange(0, total - 1);
}

std::unique_ptr<KalGeCompCurve2d> KalGeCompCurve2d::getNewOpenCompCurve() const
{
    // A piece of a curve that closes itself need not be closed, so it goes into a polyline; other
    // curves get a new one of their own class.
    if (closesItself()) {
        return std::make_unique<KalGePolyline2d>();
    }
    return newEmpty();
}

std::unique_ptr<KalGeCompCurve2d> KalGeCompCurve2d::newEmpty() const
{
    // Created from the runtime class, so that a derived curve yields its own kind and not the
    // base.
    std::unique_ptr<KalImpObj> object = Kal::createObject(isA());
    auto* curve = KalGeCompCurve2d::cast(object.get());
    if (curve == nullptr) {
        return std::make_unique<KalGeCompCurve2d>();
    }
    // The returned pointer takes over the object, so the first owner must let go. After a failed
    // cast it keeps the object and destroys it.
    static_cast<void>(object.release());
    return std::unique_ptr<KalGeCompCurve2d>(curve);
}

std::unique_ptr<KalGeCompCurve2d> KalGeCompCurve2d::cloneCurve() const
{
    // The copy has the same runtime class as this curve. The caller must expect null when copying
    // fails.
    std::unique_ptr<KalGeCompCurve2d> copy = newEmpty();
    if (copy->copyFrom(this) != Hosk::eOk) {
        return nullptr;
    }
    return copy;
}

int KalGeCompCurve2d::indexOf(const KalGeSegment2d* segment) const
{
    // Null is answered here, so the search is not asked for an empty slot.
    return segment != nullptr ? m_segments.find(segment) : -1;
}

void KalGeCompCurve2d::setFlags(std::int32_t flags)
{
    setField(m_flags, flags, desc(), kFlagsParam);
}

double KalGeCompCurve2d::connectTolerance()
{
    // The host's tolerance can widen the gap allowed between segments, but a finer setting cannot
    // bring it below the constant.
    return std::max(ZyGeContext::gTol.equalPoint(), kConnectTolerance);
}

bool KalGeCompCurve2d::connects(const ZyGePoint2d& first, const ZyGePoint2d& second) const
{
    return first.distanceTo(second) <= connectTolerance();
}

// The caller's pointer is emptied only on success; after a refusal the caller still owns the
// segment. An empty chain takes a segment at any place, since there is no end to meet.
Hosk::ErrorStatus KalGeCompCurve2d::addSegment(std::unique_ptr<KalGeSegment2d>& segment, bool append)
{
    if (segment == nullptr) {
        return Hosk::eNullPointer;
    }
    if (!isEmpty()) {
        const bool fits =
            append ? connects(endPoint(), segment->startPoint()) : connects(segment->endPoint(), startPoint());
        if (!fits) {
            return Hosk::eInvalidInput;
        }
    }
    assertParentWriteEnabled();
    recordParameterChanged(kSegmentsParam, desc());
    // The array takes elements by their base type, so ownership passes through a second pointer.
    std::unique_ptr<KalImpObj> element(segment.release());
    static_cast<void>(m_segments.insertAt(append ? count() : 0, element));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalGeCompCurve2d::addSegmentsFrom(const KalGeCompCurve2d& other, bool append)
{
    if (other.isEmpty()) {
        return Hosk::eOk;
    }
    // The copy leaves the other chain whole, and lets a chain be added to itself, which
    // transferSegmentsFrom would refuse.
    KalGeCompCurve2d copy(other);
    return transferSegmentsFrom(copy, append);
}

Hosk::ErrorStatus KalGeCompCurve2d::addSegmentsFrom(const ZyGePoint2dArray& points, bool append)
{
    const double tolerance = connectTolerance();
    KalGeCompCurve2d lines;
    int last = -1;
    for (int index = 0; index < points.length(); ++index) {
        // Measured from the last point kept, not the one just before, so small steps add up. With
        // points at 0, 0.6 and 1.2 tolerances, the second is dropped and the third is kept.
        if (last >= 0 && points[index].distanceTo(points[last]) <= tolerance) {
            continue;
        }
        if (last >= 0) {
            std::unique_ptr<KalGeSegment2d> line = std::make_unique<KalGeSegment2d>(points[last], points[index]);
            static_cast<void>(lines.addSegment(line));
        }
        last = index;
    }
    // A curve that closes itself gets the missing last line: (0, 0), (4, 0), (4, 3) give two lines
    // and a third back to (0, 0). Fewer than two distinct points give no line, and the transfer
    // then succeeds without a change.
    if (closesItself() && lines.count() >= 1 && !connects(lines.endPoint(), lines.startPoint())) {
        std::unique_ptr<KalGeSegment2d> closing =
            std::make_unique<KalGeSegment2d>(lines.endPoint(), lines.startPoint());
        static_cast<void>(lines.addSegment(closing));
    }
    return transferSegmentsFrom(lines, append);
}

Hosk::ErrorStatus KalGeCompCurve2d::addSegmentsFrom(const std::vector<const ZyGeCurve2d*>& curves, bool append)
{
    // Built apart, so that a null curve or a gap between two curves returns an error with this
    // chain untouched.
    KalGeCompCurve2d chain;
    for (const ZyGeCurve2d* curve : curves) {
        if (curve == nullptr) {
            return Hosk::eNullPointer;
        }
        // The segment owns a copy; the caller's curves stay as they are.
        std::unique_ptr<KalGeSegment2d> segment = std::make_unique<KalGeSegment2d>(
            std::unique_ptr<ZyGeCurve2d>(static_cast<ZyGeCurve2d*>(curve->copy().release())));
        const Hosk::ErrorStatus status = chain.addSegment(segment);
        if (status != Hosk::eOk) {
            return status;
        }
    }
    return transferSegmentsFrom(chain, append);
}

Hosk::ErrorStatus KalGeCompCurve2d::transferSegmentsFrom(KalGeCompCurve2d& other, bool append)
{
    if (other.isEmpty() || &other == this) {
        // Moving a chain into itself is an error, while an empty source is a success with nothing
        // to do.
        return &other == this ? Hosk::eInvalidInput : Hosk::eOk;
    }
    if (!isEmpty()) {
        // Tested before either chain changes, so a refusal leaves both as they were.
        const bool fits = append ? connects(endPoint(), other.startPoint()) : connects(other.endPoint(), startPoint());
        if (!fits) {
            return Hosk::eInvalidInput;
        }
    }
    assertParentWriteEnabled();
    other.assertParentWriteEnabled();
    recordParameterChanged(kSegmentsParam, desc());
    other.recordParameterChanged(kSegmentsParam, other.desc());
    // Slot by slot, so that every element keeps its address; empty slots move too.
    int at = append ? count() : 0;
    // Putting null in the slot takes the segment out and keeps the other chain's count steady for
    // the loop. The target index advances too: A B placed before C goes to slots 0 and 1 and gives
    // A B C, where a fixed slot 0 would give B A C. The emptied slots are dropped at the end.
    for (int index = 0; index < other.count(); ++index) {
        std::unique_ptr<KalImpObj> element;
        static_cast<void>(other.m_segments.replaceAt(index, element));
        static_cast<void>(m_segments.insertAt(at++, element));
    }
    other.m_segments.deleteAll();
    return Hosk::eOk;
}

void KalGeCompCurve2d::insertSegmentAt(int index, std::unique_ptr<KalGeSegment2d> segment)
{
    if (segment == nullptr) {
        return;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kSegmentsParam, desc());
    std::unique_ptr<KalImpObj> element(segment.release());
    // Ends are not compared, so the caller must see to it that the neighbours meet. An index
    // outside the chain is moved to the nearer end.
    static_cast<void>(m_segments.insertAt(std::clamp(index, 0, count()), element));
}

std::unique_ptr<KalGeSegment2d> KalGeCompCurve2d::replaceSegmentAt(int index, std::unique_ptr<KalGeSegment2d> segment)
{
    if (index < 0 || index >= count() || segment == nullptr) {
        // A refused segment is handed back, so the result is either the one replaced or the one
        // passed in.
        return segment;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kSegmentsParam, desc());
    std::unique_ptr<KalImpObj> element(segment.release());
    // The call exchanges the two: afterwards element holds what was in the slot.
    static_cast<void>(m_segments.replaceAt(index, element));
    return std::unique_ptr<KalGeSegment2d>(KalGeSegment2d::cast(element.release()));
}

std::unique_ptr<KalGeSegment2d> KalGeCompCurve2d::removeSegmentAt(int index)
{
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kSegmentsParam, desc());
    // The neighbours are not joined, so taking out an inner segment can leave a gap.
    std::unique_ptr<KalImpObj> removed = m_segments.removeAt(index);
    return std::unique_ptr<KalGeSegment2d>(KalGeSegment2d::cast(removed.release()));
}

void KalGeCompCurve2d::deleteSegmentAt(int index)
{
    static_cast<void>(removeSegmentAt(index));
}

std::unique_ptr<KalGeSegment2d> KalGeCompCurve2d::popSegment()
{
    // In an empty chain the index is -1, which removeSegmentAt answers with null.
    return removeSegmentAt(count() - 1);
}

void KalGeCompCurve2d::deleteAllSegments()
{
    if (isEmpty()) {
        return;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kSegmentsParam, desc());
    m_segments.deleteAll();
}

ZyGePoint2d KalGeCompCurve2d::startPoint() const
{
    const KalGeSegment2d* first = firstSegment();
    // The origin stands in when there is no segment, so a caller that must tell it from a real
    // point has to ask isEmpty first.
    return first != nullptr ? first->startPoint() : ZyGePoint2d::kOrigin;
}

ZyGePoint2d KalGeCompCurve2d::endPoint() const
{
    const KalGeSegment2d* last = lastSegment();
    return last != nullptr ? last->endPoint() : ZyGePoint2d::kOrigin;
}

double KalGeCompCurve2d::length() const
{
    double total = 0.0;
    for (const KalGeSegment2d* segment : segments()) {
        if (segment != nullptr) {
            total += segment->length();
        }
    }
    return total;
}

bool KalGeCompCurve2d::isContinuous() const
{
    // Must come first, as the loop below uses the segments without testing for null.
    if (hasEmptySlot()) {
        return false;
    }
    for (int index = 1; index < count(); ++index) {
        if (!connects(segmentAt(index - 1)->endPoint(), segmentAt(index)->startPoint())) {
            return false;
        }
    }
    // Three segments have two inner joints; a curve that closes itself must also meet at the
    // third, from its end back to its start. An empty chain counts as continuous.
    return !closesItself() || isEmpty() || connects(endPoint(), startPoint());
}

bool KalGeCompCurve2d::isClosed() const
{
    // Judged by the points alone, whatever the class: a single segment that ends where it starts
    // is closed too.
    return !isEmpty() && connects(endPoint(), startPoint());
}

void KalGeCompCurve2d::extent(ZyGePoint2d& minimum, ZyGePoint2d& maximum) const
{
    // The first box is taken as it is. Starting from the origin would stretch the box of a curve
    // between (5, 5) and (6, 6) down to (0, 0).
    bool first = true;
    for (const KalGeSegment2d* segment : segments()) {
        if (segment == nullptr || segment->curvePtr() == nullptr) {
            continue;
        }
        ZyGePoint2d low;
        ZyGePoint2d high;
        segment->curvePtr()->orthoBoundBlock().getMinMaxPoints(low, high);
        if (first) {
            minimum = low;
            maximum = high;
            first = false;
        } else {
            minimum.set(std::min(minimum.x, low.x), std::min(minimum.y, low.y));
            maximum.set(std::max(maximum.x, high.x), std::max(maximum.y, high.y));
        }
    }
    if (first) {
        minimum = ZyGePoint2d::kOrigin;
        maximum = ZyGePoint2d::kOrigin;
    }
}

void KalGeCompCurve2d::reverse(bool)
{
    if (isEmpty()) {
        return;
    }
    assertParentWriteEnabled();
    // Both steps are needed. A from 0 to 1 and B from 1 to 2 become B from 2 to 1 and A from 1 to
    // 0, which still meet at 1.
    reverseSlots();
    for (KalGeSegment2d* segment : segments()) {
        if (segment != nullptr) {
            segment->reverse();
        }
    }
}

void KalGeCompCurve2d::translateBy(const ZyGeVector2d& offset)
{
    transformBy(ZyGeMatrix2d::translation(offset));
}

void KalGeCompCurve2d::scaleBy(double factor, const ZyGePoint2d& center)
{
    transformBy(ZyGeMatrix2d::scaling(factor, center));
}

void KalGeCompCurve2d::scale(double xFactor, double yFactor)
{
    // Scales about the origin. Unequal factors are allowed, and the segments adapt in
    // transformAsPartOfChain.
    ZyGeMatrix2d transform;
    transform(0, 0) = xFactor;
    transform(1, 1) = yFactor;
    transformBy(transform);
}

void KalGeCompCurve2d::transformBy(const ZyGeMatrix2d& transform)
{
    if (isEmpty()) {
        return;
    }
    assertParentWriteEnabled();
    // The count is read again on each pass, because the chain can grow on the way.
    for (int index = 0; index < count(); ++index) {
        KalGeSegment2d* segment = segmentAt(index);
        if (segment == nullptr) {
            continue;
        }
        std::unique_ptr<KalGeSegment2d> second;
        segment->transformAsPartOfChain(transform, second);
        if (second != nullptr) {
            std::unique_ptr<KalImpObj> element(second.release());
            // The second half is already transformed, so the index steps over it. If A in A B
            // yields two, the new one goes to slot 1 and the loop goes on with B at slot 2.
            static_cast<void>(m_segments.insertAt(++index, element));
        }
    }
}

void KalGeCompCurve2d::transformBy(const ZyGeMatrix3d& transform)
{
    // Keeps the part that acts in the XY plane: the upper left 2 by 2 terms, with the translation
    // from the fourth column. What depends on or produces Z is dropped.
    ZyGeMatrix2d planar;
    planar(0, 0) = transform(0, 0);
    planar(0, 1) = transform(0, 1);
    planar(0, 2) = transform(0, 3);
    planar(1, 0) = transform(1, 0);
    planar(1, 1) = transform(1, 1);
    planar(1, 2) = transform(1, 3);
    transformBy(planar);
}

void KalGeCompCurve2d::transferSegmentDataForJoin(KalGeSegment2d& kept, const KalGeSegment2d& removed)
{
    kept.transferJoinedSegmentData(removed);
}

void KalGeCompCurve2d::intoZyGeCurves(std::vector<std::unique_ptr<ZyGeCurve2d>>& curves) const
{
    for (const KalGeSegment2d* segment : segments()) {
        if (segment != nullptr && segment->curvePtr() != nullptr) {
            // The copies are added after what the vector already holds. Slots without a curve are
            // skipped, so positions there need not match segment indices.
            curves.emplace_back(static_cast<ZyGeCurve2d*>(segment->curvePtr()->copy().release()));
        }
    }
}

Hosk::ErrorStatus KalGeCompCurve2d::copyFrom(const ZyRxObject* source)
{
    const auto* curve = KalGeCompCurve2d::cast(source);
    // Tested ahead of the parent's copy, so a wrong class changes nothing.
    if (curve == nullptr) {
        return Hosk::eWrongClass;
    }
    const Hosk::ErrorStatus status = KalImpObj::copyFrom(source);
    // Copying from itself skips the segments, so the array is not asked to copy onto itself.
    if (status == Hosk::eOk && curve != this) {
        m_flags = curve->m_flags;
        copySegmentsFrom(*curve);
    }
    return status;
}

void KalGeCompCurve2d::updateTransientData()
{
    // Nothing is recomputed here; the segments are merely recorded as changed.
    recordParameterChanged(kSegmentsParam, desc());
}

Hosk::ErrorStatus KalGeCompCurve2d::audit(ZyDbAuditInfo* info)
{
    const Hosk::ErrorStatus status = KalImpObj::audit(info);
    if (info == nullptr) {
        return status;
    }
    // Runs from the end, so that a removal does not shift slots still to be visited: with faults
    // at 1 and 2, slot 2 goes first and 1 keeps its index.
    for (int index = count() - 1; index >= 0; --index) {
        const KalGeSegment2d* segment = segmentAt(index);
        // The null test must come before hasFiniteEnds, which takes a reference.
        const wchar_t* fault = segment == nullptr ? L"empty slot" : hasFiniteEnds(*segment) ? nullptr : L"not finite";
        if (fault == nullptr) {
            continue;
        }
        info->errorsFound(1);
        // Without permission to fix, the fault is counted and printed and the segment stays.
        const bool fix = info->fixErrors();
        info->printError(description() + L" segment " + std::to_wstring(index), fault, L"a segment with finite ends",
                         fix ? L"removed" : L"");
        if (fix) {
            assertParentWriteEnabled();
            recordParameterChanged(kSegmentsParam, desc());
            static_cast<void>(m_segments.deleteAt(index));
            info->errorsFixed(1);
        }
    }
    // The segments are audited after the removals. An error from the parent's audit takes
    // precedence over theirs.
    const Hosk::ErrorStatus elements = m_segments.audit(info);
    return status != Hosk::eOk ? status : elements;
}

Hosk::ErrorStatus KalGeCompCurve2d::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpObj>(this, filer, [&] {
        // The flags precede the segments, and pmfInFields must keep the same order.
        filer->writeInt32(m_flags);
        return m_segments.writeElements(filer);
    });
}

Hosk::ErrorStatus KalGeCompCurve2d::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t) {
        filer->readInt32(&m_flags);
        // The array is given KalGeSegment2d as the class for its elements, and its status becomes
        // the result of the body.
        return m_segments.readElements(filer, KalGeSegment2d::desc());
    });
}
