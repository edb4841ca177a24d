/*
 * Measures, tests, repairs, splits and offsets a closed ring, and assigns its segments to sides.
 * Most methods convert the segments to kernel curves on each call, let the kernel do the geometry
 * and read back a code or a region. Where rings come out, they are rebuilt from kernel pieces
 * whose source keys lead back to this ring's segments. The sign of area() carries the direction,
 * positive for counter-clockwise, and loops made from a ring are turned to match it.
 */
#include "Profiles/KalGeRing.h"

#include "Profiles/KalGeCurveOps.h"
#include "Profiles/KalGeKernelBridge.h"
#include "Profiles/KalGeProfileEnum.h"
#include "Profiles/KalProfileClassIds.h"

#include "KalGeBoolean.h"
#include "KalGeContainment.h"
#include "KalGeOffset.h"
#include "KalGeSegmentGraph.h"

#include "ZyGeContext.h"

#include <algorithm>
#include <cmath>

KAL_DEFINE_MEMBERS(
    KalGeRing, KalGeCompCurve2d,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, 1),
    KalProfileClassId::kRing);

namespace {

// Zero counts as a given tolerance; only a negative one is replaced by the context's.
double toleranceOr(double tolerance)
{
    return tolerance >= 0.0 ? tolerance : ZyGeContext::gTol.equalPoint();
}

KalGeKernel::Vec2 toVec(const ZyGePoint2d& point)
{
    return {point.x, point.y};
}

// The ring split where it touches or crosses itself, and the loops the pieces bound; false where the kernel cannot
// take the ring.
bool findLoopsOf(const KalGeRing& ring, KalGeKernel::Vector<KalGeKernel::Piece>& pieces, KalGeKernel::Region& region)
{
    KalGeKernel::Profile profile(1);
    if (KalGeKernelBridge::toKernelRing(ring, profile[0]) != Hosk::eOk ||
        KalGeKernel::splitAtContacts(profile[0], ZyGeContext::gTol.equalPoint(), pieces) != Hosk::eOk) {
        return false;
    }
    KalGeKernel::Vector<KalGeKernel::Curve> curves;
    // The curves go in one per piece and in the same order, so a segment number in the found
    // region is an index into pieces. loopOfPieces relies on that.
    for (const KalGeKernel::Piece& piece : pieces) {
        curves.push_back(piece.curve);
    }
    return KalGeKernel::findRings(curves, KalGeKernel::RingSearch::regionBoundary, ZyGeContext::gTol.equalPoint(),
                                  region) == Hosk::eOk;
}

// How a loop found by findLoopsOf takes the ring's segments for its own.
KalGeKernelBridge::PieceRules loopRules(const KalGeRing& ring, const KalGeKernel::Region& region)
{
    KalGeKernelBridge::PieceRules rules;
    // The ring is captured by reference, so the rules must not outlive it.
    rules.source = [&ring](const KalGeKernel::SourceKey& key) -> const KalGeSegment2d* {
        return ring.segmentAt(key.segment);
    };
    rules.classOfNewSegments = ring.firstSegment();
    rules.useSourceCarrier = false;
    rules.tolerance = region.tolerance;
    return rules;
}

// A loop found by findLoopsOf as a ring of the ring's own segments, run the ring's way; none where it cannot be made
// or is not a valid ring.
std::unique_ptr<KalGeRing> loopOfPieces(const KalGeKernel::PieceRing& found,
                                        const KalGeKernel::Vector<KalGeKernel::Piece>& pieces,
                                        const KalGeKernelBridge::PieceRules& rules, bool counterClockwise)
{
    // The found pieces name the split pieces; those carry the keys of the ring's segments.
    KalGeKernel::PieceRing mapped;
    // Two lookups lead back to the ring: a found piece with source segment 3 means pieces[3], and
    // the source of that piece may name segment 1 of the ring. Without this step the rules would
    // fetch the wrong segment.
    for (const KalGeKernel::Piece& face : found) {
        KalGeKernel::Piece piece = face;
        piece.source = pieces[static_cast<std::size_t>(face.source.segment)].source;
        mapped.push_back(piece);
    }
    std::unique_ptr<KalGeRing> loop = KalGeKernelBridge::ringOfPieces(mapped, rules);
    if (loop == nullptr) {
        return nullptr;
    }
    if ((loop->area() >= 0.0) != counterClockwise) {
        loop->reverse();
    }
    // Validity is judged on the finished loop, so a caller gets either a usable ring or null.
    return loop->isValidRing() ? std::move(loop) : nullptr;
}

} // namespace

// Ownership is released from the base pointer only after the cast has succeeded; until then the
// copy is still freed on return.
std::unique_ptr<KalGeRing> KalGeRing::cloneRing() const
{
    std::unique_ptr<KalGeCompCurve2d> copy = cloneCurve();
    auto* ring = KalGeRing::cast(copy.get());
    if (ring == nullptr) {
        return nullptr;
    }
    static_cast<void>(copy.release());
    return std::unique_ptr<KalGeRing>(ring);
}

// The area is signed, and the kernel returns twice its value: a counter-clockwise 10 by 10 square
// gives 200 and so 100. Empty slots are skipped here, unlike in the point tests. A ring that
// cannot be converted has area 0, which isZeroAreaRing takes for a sliver.
double KalGeRing::area() const
{
    KalGeKernel::Ring ring;
    if (KalGeKernelBridge::toKernelRing(*this, ring, KalGeKernelBridge::EmptySlots::skip) != Hosk::eOk) {
        return 0.0;
    }
    return KalGeKernel::ringDoubleArea(ring) / 2.0;
}

int KalGeRing::pointInRing(const ZyGePoint2d& point, double tolerance) const
{
    KalGeKernel::Ring ring;
    if (KalGeKernelBridge::toKernelRing(*this, ring) != Hosk::eOk) {
        return kOutside;
    }
    return static_cast<int>(KalGeKernel::pointInRing(ring, toVec(point), toleranceOr(tolerance)));
}

// Converts the ring once for all points and keeps their order; a failed conversion still yields
// one kOutside per point.
std::vector<int> KalGeRing::pointsInRing(const std::vector<ZyGePoint2d>& points, double tolerance) const
{
    KalGeKernel::Ring ring;
    if (KalGeKernelBridge::toKernelRing(*this, ring) != Hosk::eOk) {
        return std::vector<int>(points.size(), kOutside);
    }
    std::vector<int> codes;
    codes.reserve(points.size());
    const double used = toleranceOr(tolerance);
    for (const ZyGePoint2d& point : points) {
        codes.push_back(static_cast<int>(KalGeKernel::pointInRing(ring, toVec(point), used)));
    }
    return codes;
}

// Touching the other ring from within is allowed, so two rings with the same outline contain each
// other. False also covers a failed conversion or test.
bool KalGeRing::isContainedBy(const KalGeRing& other) const
{
    KalGeKernel::Ring ring;
    KalGeKernel::Profile container(1);
    if (KalGeKernelBridge::toKernelRing(*this, ring) != Hosk::eOk ||
        KalGeKernelBridge::toKernelRing(other, container[0]) != Hosk::eOk) {
        return false;
    }
    KalGeKernel::RingPlace place = KalGeKernel::RingPlace::whollyOutside;
    return KalGeKernel::ringInProfile(ring, container, ZyGeContext::gTol.equalPoint(), place) == Hosk::eOk &&
           place == KalGeKernel::RingPlace::noPartOutside;
}

bool KalGeRing::isValidRing() const
{
    // Two straight lines enclose nothing, while two segments with an arc among them can. The
    // empty-slot test must come before the segments are dereferenced. A single segment is not
    // enough, even if it closes on itself.
    if (count() < 2 || hasEmptySlot() || (count() == 2 && firstSegment()->isLine() && lastSegment()->isLine())) {
        return false;
    }
    if (!isContinuous() || startPoint().distanceTo(endPoint()) > ZyGeContext::gTol.equalPoint()) {
        return false;
    }
    // The self-intersection test comes last, when the ring is known to be complete, continuous and
    // closed.
    return !isSelfIntersecting();
}

void KalGeRing::setMarked2(bool marked)
{
    for (KalGeSegment2d* segment : segments()) {
        if (segment != nullptr) {
            segment->setMarked2(marked);
        }
    }
}

// Cuts the ring at its contacts and keeps just the loop with the largest area. A figure of eight
// with loops of 30 and 12 becomes the loop of 30, running in the direction given by the sign of
// the whole ring's area.
Hosk::ErrorStatus KalGeRing::removeSelfIntersectSegments()
{
    KalGeKernel::Profile profile(1);
    Hosk::ErrorStatus status = KalGeKernelBridge::toKernelRing(*this, profile[0]);
    if (status != Hosk::eOk) {
        return status;
    }
    KalGeKernel::Vector<KalGeKernel::Curve> curves = profile[0];
    KalGeKernel::Vector<KalGeKernel::Piece> pieces;
    status = KalGeKernel::splitAtContacts(curves, ZyGeContext::gTol.equalPoint(), pieces);
    if (status != Hosk::eOk) {
        return status;
    }
    // The loops are the faces that the ring's own pieces bound with the face on their left, run either way.
    KalGeKernel::Region faces;
    KalGeKernel::Vector<KalGeKernel::Curve> both;
    for (const KalGeKernel::Piece& piece : pieces) {
        both.push_back(piece.curve);
    }
    status =
        KalGeKernel::findRings(both, KalGeKernel::RingSearch::regionBoundary, ZyGeContext::gTol.equalPoint(), faces);
    if (status != Hosk::eOk || faces.isEmpty()) {
        return status != Hosk::eOk ? status : Hosk::eGeometryFailed;
    }
    const KalGeKernel::PieceRing* largest = nullptr;
    // Starting below zero makes the first face count even if its area is 0, so a non-empty region
    // always yields a largest face.
    double largestArea = -1.0;
    for (const KalGeKernel::PieceRing& face : faces.rings) {
        KalGeKernel::Ring faceCurves;
        for (const KalGeKernel::Piece& piece : face) {
            faceCurves.push_back(piece.curve);
        }
        // Doubled areas are enough here, as they are compared only with each other.
        const double faceArea = std::abs(KalGeKernel::ringDoubleArea(faceCurves));
        if (faceArea > largestArea) {
            largestArea = faceArea;
            largest = &face;
        }
    }
    // The direction has to be read while the ring still has its old segments.
    const bool counterClockwise = area() >= 0.0;
    // Keys of the found rings name the split pieces; those carry the keys of this ring's segments.
    KalGeKernel::PieceRing mapped;
    for (const KalGeKernel::Piece& face : *largest) {
        KalGeKernel::Piece piece = face;
        const KalGeKernel::Piece& split = pieces[static_cast<std::size_t>(face.source.segment)];
        piece.source = split.source;
        mapped.push_back(piece);
    }
    KalGeKernelBridge::PieceRules rules;
    rules.source = [this](const KalGeKernel::SourceKey& key) -> const KalGeSegment2d* {
        return segmentAt(key.segment);
    };
    rules.classOfNewSegments = firstSegment();
    rules.useSourceCarrier = false;
    rules.tolerance = faces.tolerance;
    std::unique_ptr<KalGeRing> loop = KalGeKernelBridge::ringOfPieces(mapped, rules);
    if (loop == nullptr) {
        return Hosk::eGeometryFailed;
    }
    if ((loop->area() >= 0.0) != counterClockwise) {
        loop->reverse();
    }
    // The ring is emptied only once the replacement is complete, so each failure above leaves it
    // as it was. The rules look up segments of this ring, which is another reason to clear it
    // last.
    deleteAllSegments();
    return transferSegmentsFrom(*loop);
}

// Splits a ring that touches itself into separate loops and answers false where there is nothing
// to split or the loops do not add up to the ring. Loops are added to the output only on success;
// strayArea widens the allowed difference in area.
bool KalGeRing::splitAtTouches(std::vector<std::unique_ptr<KalGeRing>>& loops, double strayArea) const
{
    KalGeKernel::Vector<KalGeKernel::Piece> pieces;
    KalGeKernel::Region region;
    // A single loop from a ring that does not intersect itself is the ring again, so there is no
    // split to report.
    if (!findLoopsOf(*this, pieces, region) || region.rings.empty() ||
        (region.rings.size() == 1 && !isSelfIntersecting())) {
        return false;
    }
    // Loops that only touch bound the ring's own area between them, each once. The region counts a loop running
    // the other way, or one inside another, with the wrong sign: twice its area more than the ring's.
    const double ringArea = std::abs(area());
    double loopsArea = 0.0;
    for (const KalGeKernel::PieceRing& ring : region.rings) {
        KalGeKernel::Ring ringCurves;
        for (const KalGeKernel::Piece& piece : ring) {
            ringCurves.push_back(piece.curve);
        }
        const double doubleArea = KalGeKernel::ringDoubleArea(ringCurves);
        // A found loop without positive area is not an outer boundary, so the ring does more than
        // touch itself.
        if (doubleArea <= 0.0) {
            return false;
        }
        loopsArea += doubleArea / 2.0;
    }
    // Loops of 30 and 12 run the same way give a ring area of 42, equal to their sum. Run opposite
    // ways, the ring's area is 18 against a sum of 42, and the gap of 24 is twice the smaller
    // loop.
    if (std::abs(loopsArea - ringArea) > ZyGeContext::gTol.equalPoint() * std::max(1.0, length()) + 2.0 * strayArea) {
        return false;
    }
    const KalGeKernelBridge::PieceRules rules = loopRules(*this, region);
    const bool counterClockwise = area() >= 0.0;
    std::vector<std::unique_ptr<KalGeRing>> found;
    for (const KalGeKernel::PieceRing& ring : region.rings) {
        std::unique_ptr<KalGeRing> loop = loopOfPieces(ring, pieces, rules, counterClockwise);
        if (loop == nullptr) {
            return false;
        }
        found.push_back(std::move(loop));
    }
    for (std::unique_ptr<KalGeRing>& loop : found) {
        loops.push_back(std::move(loop));
    }
    return true;
}

// Unlike splitAtTouches, this accepts loops that the ring runs round in opposite directions, as in
// a figure of eight, so the areas are not compared. The loops handed out all get the direction of
// the ring's net area. The output is untouched on false.
bool KalGeRing::splitIntoLoopsItWindsAbout(std::vector<std::unique_ptr<KalGeRing>>& loops) const
{
    KalGeKernel::Vector<KalGeKernel::Piece> pieces;
    KalGeKernel::Region region;
    if (!isSelfIntersecting() || !findLoopsOf(*this, pieces, region) || region.rings.size() < 2) {
        return false;
    }
    const KalGeKernelBridge::PieceRules rules = loopRules(*this, region);
    const bool counterClockwise = area() >= 0.0;
    std::vector<std::unique_ptr<KalGeRing>> found;
    for (const KalGeKernel::PieceRing& ring : region.rings) {
        // The ring runs round a loop once, one way or the other, where it takes all of the loop's pieces the same
        // way; a loop bounded partly each way lies between two of its turns.
        int forwards = 0;
        for (const KalGeKernel::Piece& face : ring) {
            forwards += face.isReversed() ? 0 : 1;
        }
        // A loop of 4 pieces passes with 4 or 0 of them forwards; 3 forwards and 1 reversed means
        // that the ring does not run round it in one go.
        if (forwards != 0 && forwards != static_cast<int>(ring.size())) {
            return false;
        }
        std::unique_ptr<KalGeRing> loop = loopOfPieces(ring, pieces, rules, counterClockwise);
        if (loop == nullptr) {
            return false;
        }
        found.push_back(std::move(loop));
    }
    // A loop inside another is wound about twice, or not at all.
    for (const std::unique_ptr<KalGeRing>& loop : found) {
        // Containment is tested for ordered pairs, so each loop is checked as the inner one
        // against all the others.
        for (const std::unique_ptr<KalGeRing>& other : found) {
            if (loop != other && loop->isContainedBy(*other)) {
                return false;
            }
        }
    }
    for (std::unique_ptr<KalGeRing>& loop : found) {
        loops.push_back(std::move(loop));
    }
    return true;
}

// Moves each segment by its own distance and appends the resulting rings, which may be several or
// none.
Hosk::ErrorStatus KalGeRing::offsetNonuniform(const std::vector<double>& distances,
                                              std::vector<std::unique_ptr<KalGeRing>>& rings) const
{
    // Distances are matched to segments by index, so there must be exactly one per slot.
    if (distances.size() != static_cast<std::size_t>(count())) {
        return Hosk::eInvalidInput;
    }
    KalGeKernel::Ring ring;
    Hosk::ErrorStatus status = KalGeKernelBridge::toKernelRing(*this, ring);
    if (status != Hosk::eOk) {
        return status;
    }
    KalGeKernel::Region region;
    status = KalGeKernel::offsetRing(ring, KalGeKernel::Vector<double>(distances.begin(), distances.end()),
                                     ZyGeContext::gTol.equalPoint(), region);
    if (status != Hosk::eOk) {
        return status;
    }
    KalGeKernelBridge::PieceRules rules;
    rules.source = [this](const KalGeKernel::SourceKey& key) -> const KalGeSegment2d* {
        return segmentAt(key.segment);
    };
    rules.classOfNewSegments = firstSegment();
    rules.classOfRings = this;
    rules.useSourceCarrier = false;
    rules.tolerance = region.tolerance;
    // Rings the caller already had are kept on failure; just those added by this call are taken
    // back.
    const std::size_t before = rings.size();
    for (const KalGeKernel::PieceRing& pieces : region.rings) {
        rings.push_back(KalGeKernelBridge::ringOfPieces(pieces, rules));
        if (rings.back() == nullptr) {
            rings.resize(before);
            return Hosk::eGeometryFailed;
        }
    }
    return Hosk::eOk;
}

// Gives each segment the position code of the side its outward normal faces, with the codes for
// the four sides chosen by the extrusion direction.
void KalGeRing::calculateSegmentPositions(int extrusionDirection, bool)
{
    const KalGeProfileEnum::EdgePositions edges =
        KalGeProfileEnum::edgePositions(static_cast<KalGeProfileEnum::ExtrusionDir>(extrusionDirection));
    // The outward normal is on the right of travel for a counter-clockwise ring.
    const double outwardSign = area() >= 0.0 ? 1.0 : -1.0;
    for (int index = 0; index < count(); ++index) {
        if (segmentAt(index) == nullptr) {
            continue;
        }
        KalGeSegment2d& segment = *segmentAt(index);
        const ZyGeCurve2d* curve = segment.curvePtr();
        if (curve == nullptr) {
            continue;
        }
        // The direction at one parameter stands for the whole segment, so an arc gets a single
        // side however far it turns.
        const ZyGeVector2d tangent = directionAtParam(index, curve->interval().element());
        // On a counter-clockwise square the lower edge runs along (1,0), which gives the outward
        // normal (0,-1) and so the bottom. For a clockwise ring the sign turns the normal round.
        const ZyGeVector2d outward(tangent.y * outwardSign, -tangent.x * outwardSign);
        std::int32_t position = 0;
        // The larger component decides, and a normal at exactly 45 degrees goes to the left or
        // right side.
        if (std::abs(outward.x) >= std::abs(outward.y)) {
            position = outward.x < 0.0 ? edges.left : edges.right;
        } else {
            position = outward.y > 0.0 ? edges.top : edges.bottom;
        }
        segment.setPosition(position);
    }
}

bool KalGeRing::isZeroAreaRing(const KalGeRing& ring)
{
    // An area below the tolerance times the ring's size is a sliver of no width.
    const double tolerance = ZyGeContext::gTol.equalPoint();
    // With tolerance 0.001 a ring of length 40 counts as a sliver up to an area of 0.04. Lengths
    // below 1 are taken as 1, so the limit never falls below the tolerance itself.
    return std::abs(ring.area()) <= tolerance * std::max(ring.length(), 1.0);
}

// Null entries are dropped as well, and the rings that remain keep their order.
void KalGeRing::deleteZeroAreaRings(std::vector<std::unique_ptr<KalGeRing>>& rings)
{
    std::erase_if(rings,
                  [](const std::unique_ptr<KalGeRing>& ring) { return ring == nullptr || isZeroAreaRing(*ring); });
}
