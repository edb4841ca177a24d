// The enclosed areas of loose segments, and the comparison of profiles by topology.
#include "Profiles/KalGeProfile.h"

#include "Profiles/KalGeKernelBridge.h"

#include "KalGeAreaFinder.h"

#include <limits>

// Tags loose segments with object numbers, lets the kernel search them for enclosed regions and
// appends one rebuilt profile per region to the caller's list; a second routine compares two
// profiles ring by ring and finds the vertex shift between them. The kernel answers with keys
// instead of segments, so the input segments must stay alive until the last ring is built from
// them. They are cleared on every return path, failure included, whereas the list of areas grows
// only on full success.
Hosk::ErrorStatus KalGeProfile::findAllAreas(std::vector<std::unique_ptr<KalGeSegment2d>>& segments, double minimumGap,
                                             double maximumGap, double gapTolerance,
                                             std::vector<std::unique_ptr<KalGeProfile>>& areas, const AreaStep& step,
                                             void* context, double progressFrom, double progressTo)
{
    // Segments of one object carry equal attributes; those without attribute count as one object.
    KalGeKernel::Vector<KalGeKernel::AreaSegment> input;
    std::vector<const KalGeSegment2d*> representatives;
    // Leads from an entry of input back to its segment, as skipped segments make the two counts
    // differ: for A, null, B it holds 0 and 2, so key.segment 1 finds B.
    std::vector<int> sourceOfInput;
    for (int index = 0; index < static_cast<int>(segments.size()); ++index) {
        const KalGeSegment2d* segment = segments[static_cast<std::size_t>(index)].get();
        KalGeKernel::AreaSegment entry;
        if (segment == nullptr || !KalGeKernelBridge::toKernelCurve(segment->curvePtr(), entry.curve)) {
            continue;
        }
        // The object number is the place of the first segment with an equal attribute: attributes
        // a, b, a give 0, 1, 0.
        std::size_t object = 0;
        while (object < representatives.size() && !representatives[object]->hasSameAttributeAs(*segment)) {
            ++object;
        }
        if (object == representatives.size()) {
            representatives.push_back(segment);
        }
        entry.object = static_cast<std::int32_t>(object);
        input.push_back(entry);
        sourceOfInput.push_back(index);
    }
    KalGeKernel::AreaSearch search;
    search.minimumGap = minimumGap;
    search.maximumGap = maximumGap;
    search.gapTolerance = gapTolerance;
    search.progressFrom = progressFrom;
    search.progressTo = progressTo;
    if (step) {
        search.step = [&step, context](double progress) { return step(progress, context); };
    }
    KalGeKernel::Vector<KalGeKernel::Region> found;
    const Hosk::ErrorStatus status = KalGeKernel::findAllAreas(input, search, found);
    if (status == Hosk::eOk) {
        const std::size_t before = areas.size();
        KalGeKernelBridge::PieceRules rules;
        rules.source = [&](const KalGeKernel::SourceKey& key) -> const KalGeSegment2d* {
            return segments[static_cast<std::size_t>(sourceOfInput[static_cast<std::size_t>(key.segment)])].get();
        };
        for (const KalGeKernel::Region& region : found) {
            // Each region brings its own tolerance, so it is set before that region's rings are
            // built; the lookup is shared by all.
            rules.tolerance = region.tolerance;
            auto area = std::make_unique<KalGeProfile>();
            for (const KalGeKernel::PieceRing& pieces : region.rings) {
                std::unique_ptr<KalGeRing> ring = KalGeKernelBridge::ringOfPieces(pieces, rules);
                if (ring == nullptr) {
                    // Takes back only the profiles appended by this call; what the caller had in
                    // the list before stays.
                    areas.resize(before);
                    segments.clear();
                    return Hosk::eGeometryFailed;
                }
                static_cast<void>(area->addRing(ring));
            }
            areas.push_back(std::move(area));
        }
    }
    segments.clear();
    return status;
}

bool KalGeProfile::isTopoEquivalent(const KalGeProfile& other, std::vector<int>* offsets) const
{
    if (count() != other.count()) {
        return false;
    }
    for (int ringIndex = 0; ringIndex < count(); ++ringIndex) {
        const KalGeRing* ring = ringAt(ringIndex);
        const KalGeRing* otherRing = other.ringAt(ringIndex);
        // Two empty slots at the same index match, one alone does not. A ring with an empty
        // segment slot is refused because the loops below dereference every segment.
        if ((ring == nullptr) != (otherRing == nullptr) ||
            (ring != nullptr &&
             (ring->count() != otherRing->count() || ring->hasEmptySlot() || otherRing->hasEmptySlot()))) {
            return false;
        }
    }
    if (offsets == nullptr) {
        return true;
    }
    // Reached only once all rings match, so a false result leaves the caller's vector as it was.
    offsets->clear();
    for (int ringIndex = 0; ringIndex < count(); ++ringIndex) {
        if (ringAt(ringIndex) == nullptr) {
            // Keeps entry i belonging to ring slot i.
            offsets->push_back(0);
            continue;
        }
        const KalGeRing& ring = *ringAt(ringIndex);
        const KalGeRing& otherRing = *other.ringAt(ringIndex);
        const int size = ring.count();
        int bestOffset = 0;
        double bestSum = std::numeric_limits<double>::infinity();
        // Tries every rotation, so the work grows with the square of the segment count. If the
        // other ring is the same unit square started one vertex later, offset 0 sums to 4 and
        // offset 3 to 0, so 3 is stored.
        for (int offset = 0; offset < size; ++offset) {
            double sum = 0.0;
            for (int index = 0; index < size; ++index) {
                const ZyGePoint2d vertex = ring.segmentAt(index)->startPoint();
                const ZyGePoint2d otherVertex = otherRing.segmentAt((index + offset) % size)->startPoint();
                sum += vertex.distanceTo(otherVertex);
            }
            // The strict comparison keeps the smallest offset on a tie; a ring without segments
            // keeps 0.
            if (sum < bestSum) {
                bestSum = sum;
                bestOffset = offset;
            }
        }
        offsets->push_back(bestOffset);
    }
    return true;
}
