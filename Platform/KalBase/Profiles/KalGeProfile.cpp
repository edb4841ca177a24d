// The contents of a profile, its measures, transforms and filing.
#include "Profiles/KalGeProfile.h"

#include "Objects/KalFiling.h"
#include "Objects/KalObjectFiling.h"
#include "Profiles/KalGeCurveOps.h"
#include "Profiles/KalProfileClassIds.h"

#include "ZyDbAuditInfo.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeMatrix2d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace {

constexpr auto kProfileSpec =
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, 1);

// One code covers the whole list: a recorded change does not say which ring it concerns.
enum ProfileParameter : std::int32_t { kRingsParam = 1 };

// The name of the ring array in the exchange format.
constexpr wchar_t kRingsControlString[] = L"KAL_GE_RINGS";

// The same as a string that is never destroyed, for the arrays to refer to.
const std::wstring& ringsControlString()
{
    // Only the pointer is static, so no destructor runs for the string at exit, and an array that
    // outlives other statics still refers to a live name.
    static const std::wstring* const name = new std::wstring(kRingsControlString);
    return *name;
}

// Area and first moments of the region a ring bounds, relative to a reference point; exact for arcs as the
// polygon of their chords plus the circular segments beyond.
struct Moments {
    // Signed: counter-clockwise rings add and clockwise rings subtract, so a hole that runs
    // against its outer ring takes its share out of all three sums.
    double area = 0.0;
    double momentX = 0.0;
    double momentY = 0.0;
};

void addMoments(const KalGeRing& ring, const ZyGePoint2d& reference, Moments& moments)
{
    for (const KalGeSegment2d* slot : ring.segments()) {
        if (slot == nullptr) {
            continue;
        }
        const KalGeSegment2d& segment = *slot;
        const ZyGeVector2d start = segment.startPoint() - reference;
        const ZyGeVector2d end = segment.endPoint() - reference;
        // Twice the signed area of the triangle. Its centroid is a third of start + end, as the
        // reference is the zero vector, which gives the divisor 6 below. A square of side 2 seen
        // from its corner (0, 0) sums to area 4 and momentX 4, so its centroid lies at x = 1.
        const double cross = start.x * end.y - end.x * start.y;
        // The triangle (reference, start, end).
        moments.area += cross / 2.0;
        moments.momentX += cross * (start.x + end.x) / 6.0;
        moments.momentY += cross * (start.y + end.y) / 6.0;
        const ZyGeCircArc2d* arc = KalGeCurveOps::asArc(segment.curvePtr());
        if (arc == nullptr) {
            continue;
        }
        const double sweep = arc->endAng() - arc->startAng();
        // The sweep itself is taken as positive and the sense of travel gives the sign, so an arc
        // that bulges out of a counter-clockwise ring adds area and one that cuts into it removes
        // area.
        const double signedSweep = arc->isClockWise() ? -sweep : sweep;
        const double radius = arc->radius();
        // The area between arc and chord, also for sweeps beyond a half turn: with radius 1, a
        // half circle gives pi / 2 and a full circle pi.
        const double segmentArea = radius * radius / 2.0 * (signedSweep - std::sin(signedSweep));
        // For a vanishing sweep, sweep - sin(sweep) is zero too, and the centroid distance would
        // be 0 / 0.
        if (sweep <= 0.0 || segmentArea == 0.0) {
            continue;
        }
        // The distance from the arc's centre to the centroid of the circular segment: about 0.424
        // for a half circle of radius 1, and 0 for a full circle. It takes the unsigned sweep,
        // because the sign is already in segmentArea.
        const double centroidDistance =
            4.0 * radius * std::pow(std::sin(sweep / 2.0), 3) / (3.0 * (sweep - std::sin(sweep)));
        // The centroid lies on the line from the centre through the middle of the arc, so the
        // point evaluated here has to be that middle.
        ZyGeVector2d bisector = arc->evalPoint(arc->interval().element()) - arc->center();
        bisector.normalize();
        const ZyGeVector2d centre = arc->center() - reference;
        moments.area += segmentArea;
        moments.momentX += segmentArea * (centre.x + bisector.x * centroidDistance);
        moments.momentY += segmentArea * (centre.y + bisector.y * centroidDistance);
    }
}

// The upper left corner of the profile's extent, or its lower right.
ZyGePoint2d extentCorner(const KalGeProfile& profile, bool upperLeft)
{
    ZyGePoint2d upperLeftCorner;
    ZyGePoint2d lowerRightCorner;
    profile.extent(upperLeftCorner, lowerRightCorner);
    return upperLeft ? upperLeftCorner : lowerRightCorner;
}

} // namespace

KAL_DEFINE_MEMBERS(KalGeProfile, KalImpObj, kProfileSpec, KalProfileClassId::kProfile);

KalGeProfile::KalGeProfile() : m_rings(KalImpArray::FixedControlString{ringsControlString()})
{
    m_rings.setParent(this);
}

KalGeProfile::KalGeProfile(const KalGeProfile& other) : KalImpObj(other), m_rings(other.m_rings)
{
    // The array must refer to this profile as its parent, not to the one it was copied from.
    m_rings.setParent(this);
}

KalGeProfile& KalGeProfile::operator=(const KalGeProfile& other)
{
    if (this != &other) {
        KalImpObj::operator=(other);
        copyRingsFrom(other);
    }
    return *this;
}

KalGeProfile::~KalGeProfile() = default;

void KalGeProfile::copyRingsFrom(const KalGeProfile& other)
{
    static_cast<void>(m_rings.copyFrom(&other.m_rings));
}

std::unique_ptr<KalGeProfile> KalGeProfile::newEmpty() const
{
    // Created by runtime class, so that a derived profile yields an object of its own class. A
    // plain profile stands in where that class gives no profile object.
    std::unique_ptr<KalImpObj> object = Kal::createObject(isA());
    if (auto* profile = KalGeProfile::cast(object.get())) {
        // The cast comes before the release: if it fails, object still owns what was created and
        // destroys it.
        static_cast<void>(object.release());
        return std::unique_ptr<KalGeProfile>(profile);
    }
    return std::make_unique<KalGeProfile>();
}

std::unique_ptr<KalGeProfile> KalGeProfile::cloneProfile() const
{
    // The copy goes through the virtual copyFrom, so a derived class brings its own fields along.
    // Callers must expect null when that copy fails.
    std::unique_ptr<KalGeProfile> copy = newEmpty();
    if (copy->copyFrom(this) != Hosk::eOk) {
        return nullptr;
    }
    return copy;
}

Hosk::ErrorStatus KalGeProfile::addRing(std::unique_ptr<KalGeRing>& ring)
{
    // A null ring is refused before anything is checked or recorded, so the profile stays as it
    // was.
    if (ring == nullptr) {
        return Hosk::eNullPointer;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kRingsParam, desc());
    // From here on the caller's pointer is empty, even if the append then fails. The write check
    // and the record come before the list changes, as they do in popRingAt and removeAllRings.
    std::unique_ptr<KalImpObj> element(ring.release());
    return m_rings.append(element);
}

Hosk::ErrorStatus KalGeProfile::addRing(std::unique_ptr<KalGeRing>&& ring)
{
    // A named rvalue reference is an lvalue, so this calls the overload above and does not
    // recurse.
    return addRing(ring);
}

void KalGeProfile::addRingsFrom(const KalGeProfile& other)
{
    for (KalGeRing* ring : other.rings()) {
        // The other profile keeps its rings, as clones are added. Empty slots are passed over, so
        // ring numbers can differ: slots A, empty, B arrive as A, B.
        if (ring == nullptr) {
            continue;
        }
        static_cast<void>(addRing(ring->cloneRing()));
    }
}

void KalGeProfile::transferRingsFrom(KalGeProfile& other)
{
    // With nothing to move, neither profile is checked for writing or recorded as changed.
    if (&other == this || other.isEmpty()) {
        return;
    }
    other.assertParentWriteEnabled();
    other.recordParameterChanged(kRingsParam, other.desc());
    assertParentWriteEnabled();
    recordParameterChanged(kRingsParam, desc());
    // Slot by slot, so that every ring keeps its address; empty slots move too.
    for (int index = 0; index < other.count(); ++index) {
        std::unique_ptr<KalImpObj> element;
        // Puts an empty element into the slot and hands back the ring that was there. The slot
        // itself remains, so count() and the index stay valid during the loop.
        static_cast<void>(other.m_rings.replaceAt(index, element));
        static_cast<void>(m_rings.append(element));
    }
    // Only empty slots are left by now; this removes them, and no ring is destroyed.
    other.m_rings.deleteAll();
}

std::unique_ptr<KalGeRing> KalGeProfile::popRingAt(int index)
{
    // A bad index returns null without recording a change.
    if (index < 0 || index >= count()) {
        return nullptr;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kRingsParam, desc());
    std::unique_ptr<KalImpObj> removed = m_rings.removeAt(index);
    return std::unique_ptr<KalGeRing>(KalGeRing::cast(removed.release()));
}

void KalGeProfile::removeRingAt(int index)
{
    // The popped ring is destroyed at the end of this statement.
    static_cast<void>(popRingAt(index));
}

void KalGeProfile::removeAllRings()
{
    if (isEmpty()) {
        return;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kRingsParam, desc());
    m_rings.deleteAll();
}

bool KalGeProfile::isEqualTo(const KalGeProfile& other, double tolerance) const
{
    // A negative tolerance selects the global point tolerance, while 0 is used as given.
    // Directions are compared with the global vector tolerance in both cases.
    const ZyGeTol tol(tolerance >= 0.0 ? tolerance : ZyGeContext::gTol.equalPoint(), ZyGeContext::gTol.equalVector());
    if (count() != other.count()) {
        return false;
    }
    // Rings and segments are compared by position. The same outline with its rings in another
    // order, or with a ring that starts at another segment, counts as different.
    for (int ringIndex = 0; ringIndex < count(); ++ringIndex) {
        const KalGeRing* ring = ringAt(ringIndex);
        const KalGeRing* otherRing = other.ringAt(ringIndex);
        if ((ring == nullptr) != (otherRing == nullptr)) {
            return false;
        }
        if (ring == nullptr) {
            continue;
        }
        if (ring->count() != otherRing->count()) {
            return false;
        }
        for (int index = 0; index < ring->count(); ++index) {
            const KalGeSegment2d* segment = ring->segmentAt(index);
            const KalGeSegment2d* otherSegment = otherRing->segmentAt(index);
            // An empty slot matches only an empty slot; a segment without a curve is not its
            // equal. Beyond that only the curves count, not other data of the segments.
            if ((segment == nullptr) != (otherSegment == nullptr)) {
                return false;
            }
            const ZyGeCurve2d* curve = segment != nullptr ? segment->curvePtr() : nullptr;
            const ZyGeCurve2d* otherCurve = otherSegment != nullptr ? otherSegment->curvePtr() : nullptr;
            if ((curve == nullptr) != (otherCurve == nullptr) ||
                (curve != nullptr && !curve->isEqualTo(*otherCurve, tol))) {
                return false;
            }
        }
    }
    return true;
}

double KalGeProfile::area(double) const
{
    double total = 0.0;
    for (KalGeRing* ring : rings()) {
        if (ring == nullptr) {
            continue;
        }
        // Ring areas are added just as the rings report them, and the argument has no influence on
        // the result.
        total += ring->area();
    }
    return total;
}

double KalGeProfile::perimeter(double) const
{
    double total = 0.0;
    for (KalGeRing* ring : rings()) {
        if (ring == nullptr) {
            continue;
        }
        total += ring->length();
    }
    return total;
}

ZyGePoint2d KalGeProfile::centroid() const
{
    // The first segment found in any ring supplies the reference point, so leading rings that are
    // empty slots or have no segments do no harm.
    const KalGeSegment2d* first = nullptr;
    for (int index = 0; index < count() && first == nullptr; ++index) {
        const KalGeRing* ring = ringAt(index);
        first = ring != nullptr ? ring->firstSegment() : nullptr;
    }
    if (first == nullptr) {
        return ZyGePoint2d::kOrigin;
    }
    // Moments about a point of the profile keep the products small far from the origin.
    const ZyGePoint2d reference = first->startPoint();
    Moments moments;
    for (KalGeRing* ring : rings()) {
        if (ring == nullptr) {
            continue;
        }
        addMoments(*ring, reference, moments);
    }
    // Without area there is no centroid, for instance where opposite rings cancel, and the origin
    // is returned. A caller cannot tell this from a true centroid at the origin.
    if (moments.area == 0.0) {
        return ZyGePoint2d::kOrigin;
    }
    // The signs cancel in the division, so a clockwise profile gives the same point. A 10 by 10
    // square centred on (5, 5) with an opposite 2 by 2 hole centred on (2, 5) gives x = (500 - 8)
    // / 96 = 5.125 about the origin.
    return reference + ZyGeVector2d(moments.momentX / moments.area, moments.momentY / moments.area);
}

void KalGeProfile::getClosestParamTo(const ZyGePoint2d& point, int& ring, int& segment, double& param) const
{
    double nearest = std::numeric_limits<double>::infinity();
    for (int ringIndex = 0; ringIndex < count(); ++ringIndex) {
        int segmentIndex = 0;
        double segmentParam = 0.0;
        const KalGeRing* ringHere = ringAt(ringIndex);
        // If every ring is passed over here, ring, segment and param keep the caller's values, so
        // callers should set them beforehand.
        if (ringHere == nullptr || ringHere->isEmpty()) {
            continue;
        }
        const KalGeRing& candidate = *ringHere;
        candidate.getClosestParamTo(point, segmentIndex, segmentParam);
        const double distance = candidate.pointAtParam(segmentIndex, segmentParam).distanceTo(point);
        // Strictly less, so that of several rings at the same distance the first one wins.
        if (distance < nearest) {
            nearest = distance;
            ring = ringIndex;
            segment = segmentIndex;
            param = segmentParam;
        }
    }
}

void KalGeProfile::getVertices(ZyGePoint2dArray& vertices) const
{
    for (KalGeRing* ring : rings()) {
        if (ring == nullptr) {
            continue;
        }
        for (const KalGeSegment2d* segment : ring->segments()) {
            if (segment != nullptr) {
                // Start points are enough for a closed ring, as each segment ends where the next
                // one starts: a square gives four points. They are appended to what the list
                // already holds, with no mark between rings.
                vertices.append(segment->startPoint());
            }
        }
    }
}

void KalGeProfile::extent(ZyGePoint2d& upperLeft, ZyGePoint2d& lowerRight) const
{
    bool first = true;
    ZyGePoint2d minimum;
    ZyGePoint2d maximum;
    for (KalGeRing* ring : rings()) {
        if (ring == nullptr) {
            continue;
        }
        if (ring->isEmpty()) {
            continue;
        }
        ZyGePoint2d low;
        ZyGePoint2d high;
        ring->extent(low, high);
        // The first ring sets the box outright; otherwise the default corners would count as a
        // point of the profile and stretch it.
        if (first) {
            minimum = low;
            maximum = high;
            first = false;
        } else {
            minimum.set(std::min(minimum.x, low.x), std::min(minimum.y, low.y));
            maximum.set(std::max(maximum.x, high.x), std::max(maximum.y, high.y));
        }
    }
    // With y upwards, a box from (1, 2) to (4, 6) gives (1, 6) as upper left and (4, 2) as lower
    // right. Without segments both results come from the default points.
    upperLeft.set(minimum.x, maximum.y);
    lowerRight.set(maximum.x, minimum.y);
}

double KalGeProfile::left() const
{
    // The four edge getters each measure the whole profile anew, so a caller that needs several of
    // them does better with one call of extent.
    return extentCorner(*this, true).x;
}

double KalGeProfile::top() const
{
    return extentCorner(*this, true).y;
}

double KalGeProfile::right() const
{
    return extentCorner(*this, false).x;
}

double KalGeProfile::bottom() const
{
    return extentCorner(*this, false).y;
}

void KalGeProfile::transformBy(const ZyGeMatrix2d& transform)
{
    for (KalGeRing* ring : rings()) {
        if (ring == nullptr) {
            continue;
        }
        ring->transformBy(transform);
    }
}

void KalGeProfile::transformBy(const ZyGeMatrix3d& transform)
{
    for (KalGeRing* ring : rings()) {
        if (ring == nullptr) {
            continue;
        }
        ring->transformBy(transform);
    }
}

void KalGeProfile::translateBy(const ZyGeVector2d& offset)
{
    transformBy(ZyGeMatrix2d::translation(offset));
}

void KalGeProfile::scale(double xFactor, double yFactor)
{
    for (KalGeRing* ring : rings()) {
        if (ring == nullptr) {
            continue;
        }
        ring->scale(xFactor, yFactor);
    }
}

void KalGeProfile::joinColinearSegments()
{
    for (KalGeRing* ring : rings()) {
        if (ring == nullptr) {
            continue;
        }
        // Each ring is joined by itself; segments of different rings are not merged.
        ring->joinColinearSegments();
    }
}

void KalGeProfile::orientAboutPoint(const ZyGePoint2d& point)
{
    for (KalGeRing* ring : rings()) {
        if (ring == nullptr) {
            continue;
        }
        ring->orientAboutPoint(point);
    }
}

void KalGeProfile::updateTransientData()
{
    // Recorded once for the whole profile and before the rings refresh, even if there are no
    // rings.
    recordParameterChanged(kRingsParam, desc());
    for (KalGeRing* ring : rings()) {
        if (ring != nullptr) {
            ring->updateTransientData();
        }
    }
}

Hosk::ErrorStatus KalGeProfile::audit(ZyDbAuditInfo* info)
{
    const Hosk::ErrorStatus status = KalImpObj::audit(info);
    if (info == nullptr) {
        return status;
    }
    const Hosk::ErrorStatus ringsStatus = m_rings.audit(info);
    // Backwards, so that deleting a slot does not move those still to be visited, and the printed
    // index is the slot's number before any removal. Going forwards through A, empty, empty, B,
    // deleting slot 1 would bring the second empty slot to 1 while the loop went on to 2.
    for (int index = count() - 1; index >= 0; --index) {
        if (ringAt(index) != nullptr) {
            continue;
        }
        // Counted whether or not it is fixed; write access is asserted only when the audit may
        // fix.
        info->errorsFound(1);
        const bool fix = info->fixErrors();
        info->printError(description() + L" ring " + std::to_wstring(index), L"empty slot", L"a ring",
                         fix ? L"removed" : L"");
        if (fix) {
            assertParentWriteEnabled();
            recordParameterChanged(kRingsParam, desc());
            static_cast<void>(m_rings.deleteAt(index));
            info->errorsFixed(1);
        }
    }
    // A failure of the base audit takes precedence over one of the rings. Empty slots show in the
    // audit info, not in this status.
    return status != Hosk::eOk ? status : ringsStatus;
}

Hosk::ErrorStatus KalGeProfile::copyFrom(const ZyRxObject* source)
{
    const auto* profile = KalGeProfile::cast(source);
    if (profile == nullptr) {
        return Hosk::eWrongClass;
    }
    const Hosk::ErrorStatus status = KalImpObj::copyFrom(source);
    // For a copy onto itself the rings are left alone, since the list would be both source and
    // target.
    if (status == Hosk::eOk && profile != this) {
        assertParentWriteEnabled();
        copyRingsFrom(*profile);
    }
    return status;
}

Hosk::ErrorStatus KalGeProfile::pmfOutFields(ZyDbPmfFiler* filer) const
{
    // The lambda returns the status of the array's writer. pmfInFields reads the same elements
    // back and names KalGeRing as their class, so the two must change together.
    return Kal::writeFields<KalImpObj>(this, filer, [&] { return m_rings.writeElements(filer); });
}

Hosk::ErrorStatus KalGeProfile::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpObj>(this, filer,
                                      [&](std::int16_t) { return m_rings.readElements(filer, KalGeRing::desc()); });
}
