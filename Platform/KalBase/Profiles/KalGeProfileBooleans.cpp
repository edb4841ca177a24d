// Booleans, splits and offsets of profiles through the 2D kernel, and the repair of overlapping rings.
#include "Profiles/KalGeProfile.h"

#include "Profiles/KalGeKernelBridge.h"

#include "KalGeBoolean.h"
#include "KalGeOffset.h"
#include "KalGeRepair.h"

#include "ZyGeContext.h"

namespace {

// Converts profiles to kernel rings, runs a Boolean, line split, offset or overlap repair on them,
// and builds the resulting region's pieces back into rings. Pieces carry keys, which the function
// made by lookupIn resolves to segments of the operands, so the operands must stay unchanged until
// the rings are built. The three Booleans meet in booleanOfRings, and everything except the repair
// ends in profileOf, which makes a new profile. The repair alone changes its own profile. A
// negative tolerance selects the point tolerance in force, while 0 is used as given.
double toleranceOr(double tolerance)
{
    return tolerance >= 0.0 ? tolerance : ZyGeContext::gTol.equalPoint();
}

void report(Hosk::ErrorStatus* status, Hosk::ErrorStatus value)
{
    if (status != nullptr) {
        *status = value;
    }
}

// Passes over empty slots and rings without a first segment; null when nothing is left. The result
// serves as the model for the class of new segments.
const KalGeSegment2d* firstSegmentOf(const KalGeProfile& profile)
{
    for (const KalGeRing* ring : profile.rings()) {
        if (ring != nullptr && ring->firstSegment() != nullptr) {
            return ring->firstSegment();
        }
    }
    return nullptr;
}

// Looks at slot 0 only, first in the receiver and then in the second operand, which is null for
// operations on a single profile.
const KalGeRing* firstRingOf(const KalGeProfile& first, const KalGeProfile* second)
{
    if (first.ringAt(0) != nullptr) {
        return first.ringAt(0);
    }
    return second != nullptr ? second->ringAt(0) : nullptr;
}

// The segment that a key names among the operands. The pieces of a result ring come mostly from one ring
// after another, so the ring of the last key is kept at hand.
KalGeKernelBridge::SourceLookup lookupIn(const KalGeProfile& receiver, const KalGeProfile* other)
{
    // The ring is kept as a raw pointer, valid only while the operand's ring array is left alone.
    struct LastRing {
        KalGeKernel::SourceKey key;
        const KalGeRing* ring = nullptr;
    };
    return [&receiver, other, last = LastRing{}](const KalGeKernel::SourceKey& key) mutable -> const KalGeSegment2d* {
        // The segment index is not compared, since it does not affect which ring is needed. For
        // keys (operand 0, ring 2, segment 5), (0, 2, 6) and (1, 0, 3), the second reuses the ring
        // and the third fetches ring 0 of the other operand.
        if (key.operand != last.key.operand || key.ring != last.key.ring) {
            // An operand without a profile gives a null ring and so a null source, which is how a
            // piece is marked as having none.
            const KalGeProfile* operand = key.operand == 0 ? &receiver : key.operand == 1 ? other : nullptr;
            last.key = key;
            last.ring = operand != nullptr ? operand->ringAt(key.ring) : nullptr;
        }
        return last.ring != nullptr ? last.ring->segmentAt(key.segment) : nullptr;
    };
}

// The region as a new profile of the receiver's class, or null when it is empty or when its pieces do not close
// into rings (eGeometryFailed).
std::unique_ptr<KalGeProfile> profileOf(const KalGeKernel::Region& region, const KalGeProfile& receiver,
                                        const KalGeKernelBridge::PieceRules& rules, Hosk::ErrorStatus* status)
{
    // Set before the test for emptiness, so that null together with eOk tells the caller the
    // region is empty.
    report(status, Hosk::eOk);
    if (region.isEmpty()) {
        return nullptr;
    }
    std::unique_ptr<KalGeProfile> result = receiver.newEmpty();
    for (const KalGeKernel::PieceRing& pieces : region.rings) {
        std::unique_ptr<KalGeRing> ring = KalGeKernelBridge::ringOfPieces(pieces, rules);
        if (ring == nullptr) {
            // Overwrites the eOk reported above; the rings built so far are dropped with the
            // result.
            report(status, Hosk::eGeometryFailed);
            return nullptr;
        }
        // The status can be ignored because addRing refuses only null, which has just been ruled
        // out.
        static_cast<void>(result->addRing(ring));
    }
    return result;
}

// The Boolean of two profiles whose kernel rings have been made; result the status of making them.
std::unique_ptr<KalGeProfile> booleanOfRings(KalGeKernel::BooleanOperation operation, const KalGeProfile& receiver,
                                             const KalGeKernel::Profile& receiverRings, const KalGeProfile& other,
                                             const KalGeKernel::Profile& otherRings, double tolerance,
                                             Hosk::ErrorStatus result, Hosk::ErrorStatus* status)
{
    KalGeKernel::Region region;
    // A failed conversion skips the kernel and reaches the caller through the same report as a
    // kernel failure.
    if (result == Hosk::eOk) {
        result = KalGeKernel::booleanOf(operation, receiverRings, otherRings, toleranceOr(tolerance), region);
    }
    report(status, result);
    if (result != Hosk::eOk) {
        return nullptr;
    }
    KalGeKernelBridge::PieceRules rules;
    rules.source = lookupIn(receiver, &other);
    // New segments take their class from the receiver alone, whereas rings fall back on the other
    // profile: uniting an empty receiver with a profile still finds a ring to model on.
    rules.classOfNewSegments = firstSegmentOf(receiver);
    rules.classOfRings = firstRingOf(receiver, &other);
    rules.tolerance = region.tolerance;
    return profileOf(region, receiver, rules, status);
}

} // namespace

// For callers that already hold the kernel rings. Each set must have been made from the profile
// passed beside it, in its present state, because the keys of the result index that profile's
// rings and segments.
std::unique_ptr<KalGeProfile> KalGeKernelBridge::subtractProfile(const KalGeProfile& receiver,
                                                                 const KalGeKernel::Profile& receiverRings,
                                                                 const KalGeProfile& other,
                                                                 const KalGeKernel::Profile& otherRings,
                                                                 double tolerance, Hosk::ErrorStatus* status)
{
    return booleanOfRings(KalGeKernel::BooleanOperation::subtract, receiver, receiverRings, other, otherRings,
                          tolerance, Hosk::eOk, status);
}

// The operation arrives as an int and is cast back unchecked, so pass only values of
// BooleanOperation. The receiver is converted first, and if that fails the other profile is not
// touched and the first status is the one reported.
std::unique_ptr<KalGeProfile> KalGeProfile::boolean(int operation, const KalGeProfile& other, double tolerance,
                                                    Hosk::ErrorStatus* status) const
{
    KalGeKernel::Profile receiverRings;
    KalGeKernel::Profile otherRings;
    Hosk::ErrorStatus result = KalGeKernelBridge::toKernelRings(*this, receiverRings);
    if (result == Hosk::eOk) {
        result = KalGeKernelBridge::toKernelRings(other, otherRings);
    }
    return booleanOfRings(static_cast<KalGeKernel::BooleanOperation>(operation), *this, receiverRings, other,
                          otherRings, tolerance, result, status);
}

std::unique_ptr<KalGeProfile> KalGeProfile::unionWith(const KalGeProfile& other, double tolerance,
                                                      Hosk::ErrorStatus* status) const
{
    return boolean(static_cast<int>(KalGeKernel::BooleanOperation::unite), other, tolerance, status);
}

std::unique_ptr<KalGeProfile> KalGeProfile::subtractProfile(const KalGeProfile& other, double tolerance,
                                                            Hosk::ErrorStatus* status) const
{
    return boolean(static_cast<int>(KalGeKernel::BooleanOperation::subtract), other, tolerance, status);
}

std::unique_ptr<KalGeProfile> KalGeProfile::intersectWith(const KalGeProfile& other, double tolerance,
                                                          Hosk::ErrorStatus* status) const
{
    return boolean(static_cast<int>(KalGeKernel::BooleanOperation::intersect), other, tolerance, status);
}

// Only the left part is returned; a second call with the direction reversed gives the other one.
// The tolerance is always the point tolerance in force.
std::unique_ptr<KalGeProfile> KalGeProfile::split(const ZyGePoint2d& point, const ZyGeVector2d& direction,
                                                  Hosk::ErrorStatus* status) const
{
    KalGeKernel::Profile rings;
    Hosk::ErrorStatus result = KalGeKernelBridge::toKernelRings(*this, rings);
    KalGeKernel::Region region;
    if (result == Hosk::eOk) {
        result = KalGeKernel::splitByLine(rings, {point.x, point.y}, {direction.x, direction.y},
                                          ZyGeContext::gTol.equalPoint(), region);
    }
    report(status, result);
    if (result != Hosk::eOk) {
        return nullptr;
    }
    KalGeKernelBridge::PieceRules rules;
    // The cut edges are keyed as operand 1, which stands for no source: they become new segments.
    rules.source = lookupIn(*this, nullptr);
    rules.classOfNewSegments = firstSegmentOf(*this);
    rules.classOfRings = firstRingOf(*this, nullptr);
    rules.tolerance = region.tolerance;
    return profileOf(region, *this, rules, status);
}

std::unique_ptr<KalGeProfile> KalGeProfile::offsetUniform(double distance, bool, Hosk::ErrorStatus* status) const
{
    KalGeKernel::Profile rings;
    Hosk::ErrorStatus result = KalGeKernelBridge::toKernelRings(*this, rings);
    KalGeKernel::Region region;
    if (result == Hosk::eOk) {
        result = KalGeKernel::offsetProfile(rings, distance, ZyGeContext::gTol.equalPoint(), region);
    }
    // Reported before the early return so that a kernel failure is not mistaken for an empty
    // result; profileOf reports again once the rings are built.
    report(status, result);
    if (result != Hosk::eOk) {
        return nullptr;
    }
    KalGeKernelBridge::PieceRules rules;
    rules.source = lookupIn(*this, nullptr);
    rules.classOfNewSegments = firstSegmentOf(*this);
    rules.classOfRings = firstRingOf(*this, nullptr);
    // By 0 the pieces lie on their sources, which keep their exact circles; otherwise on new carriers.
    rules.useSourceCarrier = distance == 0.0;
    rules.tolerance = region.tolerance;
    return profileOf(region, *this, rules, status);
}

Hosk::ErrorStatus KalGeProfile::removeRingOverlaps()
{
    KalGeKernel::Profile rings;
    Hosk::ErrorStatus status = KalGeKernelBridge::toKernelRings(*this, rings);
    if (status != Hosk::eOk) {
        return status;
    }
    KalGeKernel::Region region;
    bool merged = false;
    status = KalGeKernel::removeRingOverlaps(rings, ZyGeContext::gTol.equalPoint(), region, merged);
    // Without a merge the status is eOk and the rings stay the same objects, so pointers to them
    // held elsewhere remain good.
    if (status != Hosk::eOk || !merged) {
        return status;
    }
    KalGeKernelBridge::PieceRules rules;
    rules.source = lookupIn(*this, nullptr);
    rules.classOfNewSegments = firstSegmentOf(*this);
    rules.classOfRings = firstRingOf(*this, nullptr);
    rules.tolerance = region.tolerance;
    // New rings are gathered aside, because their sources are this profile's own segments and
    // because a failure halfway must leave the profile as it was.
    std::vector<std::unique_ptr<KalGeRing>> repaired;
    for (const KalGeKernel::PieceRing& pieces : region.rings) {
        repaired.push_back(KalGeKernelBridge::ringOfPieces(pieces, rules));
        if (repaired.back() == nullptr) {
            return Hosk::eGeometryFailed;
        }
    }
    // The sources may go only now that every ring is built; the rules still refer to them and must
    // not be used from here on. An empty merged region leaves the profile without rings.
    removeAllRings();
    for (auto& ring : repaired) {
        static_cast<void>(addRing(ring));
    }
    return Hosk::eOk;
}
