// Classification: regions of A and B with the same loops coincide (SAME or OPPOSITE by their normals). Any
// other region at an edge common to both bodies lies IN or OUT of the other body by where it falls among the
// other body's faces in angular order about that edge; the clearest edge decides. The answer floods across
// edges that only one body uses; a part with no common edge asks whether a point of it lies in the other body.
#include "Moldex/Boolean/BooleanModel.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <span>

namespace Moldex::boolean {

namespace {

using EdgeKey = std::pair<int, int>;

EdgeKey keyOf(const WorkHalfEdge& half)
{
    return {std::min(half.from, half.to), std::max(half.from, half.to)};
}

// A region's use of an edge: which region and which of its half-edges.
struct Use {
    int region;
    WorkHalfEdge half;
};

struct KeyedUse {
    EdgeKey key;
    Use use;
};

class Classifier {
public:
    explicit Classifier(Model& model) : model_(model) {}

    void run()
    {
        collectUses();
        matchCoincidentRegions();
        decideAtCommonEdges();
        floodAndTestPoints();
    }

private:
    int bodyOf(int region) const
    {
        return model_.faces[static_cast<std::size_t>(model_.regions[static_cast<std::size_t>(region)].face)].body;
    }
    const Point3d& point(int vertex) const { return model_.points[static_cast<std::size_t>(vertex)]; }
    // Whether the faces of the two regions lie in one plane, every corner of each within the tolerance of the
    // other's plane.
    bool facesCoplanar(int x, int y) const
    {
        const auto faceOf = [&](int region) -> const WorkFace& {
            return model_.faces[static_cast<std::size_t>(model_.regions[static_cast<std::size_t>(region)].face)];
        };
        const auto within = [&](const WorkFace& face, const WorkFace& of) {
            for (const WorkLoop& loop : face.loops)
                for (const WorkHalfEdge& half : loop)
                    if (std::fabs(of.plane.distance(point(half.from))) >= model_.tolerance())
                        return false;
            return true;
        };
        return within(faceOf(x), faceOf(y)) && within(faceOf(y), faceOf(x));
    }
    // Whether the faces of the two regions are the two sides of one manifold edge of their body, as at the tip
    // of a sharp fin.
    bool sidesOfOneEdge(int x, int y) const
    {
        const WorkFace& face = model_.faces[static_cast<std::size_t>(model_.regions[static_cast<std::size_t>(x)].face)];
        const Face* other =
            model_.faces[static_cast<std::size_t>(model_.regions[static_cast<std::size_t>(y)].face)].source;
        for (const WorkLoop& loop : face.loops)
            for (const WorkHalfEdge& half : loop) {
                const Edge* partner = half.source ? half.source->partner() : nullptr;
                if (partner && partner != half.source && partner->partner() == half.source && partner->face() == other)
                    return true;
            }
        return false;
    }
    const Vector3d& normalOf(int region) const
    {
        return model_.faces[static_cast<std::size_t>(model_.regions[static_cast<std::size_t>(region)].face)]
            .plane.normal;
    }

    // The number of half-edges over all regions' loops.
    std::size_t regionHalfEdges() const
    {
        std::size_t count = 0;
        for (const Region& region : model_.regions)
            for (const WorkLoop& loop : region.loops)
                count += loop.size();
        return count;
    }

    void collectUses()
    {
        uses_.reserve(uses_.size() + regionHalfEdges());
        for (std::size_t r = 0; r < model_.regions.size(); ++r)
            for (const WorkLoop& loop : model_.regions[r].loops)
                for (const WorkHalfEdge& half : loop)
                    uses_.push_back({keyOf(half), {static_cast<int>(r), half}});
        // Stable, so that each edge's uses stay in region order.
        std::stable_sort(uses_.begin(), uses_.end(),
                         [](const KeyedUse& a, const KeyedUse& b) { return a.key < b.key; });
        for (auto run = uses_.begin(); run != uses_.end();) {
            const auto runEnd =
                std::find_if(run, uses_.end(), [&](const KeyedUse& use) { return use.key != run->key; });
            bool inA = false, inB = false;
            for (auto use = run; use != runEnd; ++use)
                (bodyOf(use->use.region) == kBodyA ? inA : inB) = true;
            if (inA && inB)
                common_.push_back(run->key); // in key order
            run = runEnd;
        }
        decided_.assign(model_.regions.size(), {Region::kUnknown, 0.0});
        decidedBy_.assign(model_.regions.size(), -1);
        isDecided_.assign(model_.regions.size(), false);
        atSharedEdge_.assign(model_.regions.size(), false);
    }

    std::span<const KeyedUse> usesOf(const EdgeKey& key) const
    {
        const auto [first, last] = std::equal_range(uses_.begin(), uses_.end(), KeyedUse{key, {}},
                                                    [](const KeyedUse& a, const KeyedUse& b) { return a.key < b.key; });
        return {first, last};
    }
    bool isCommon(const EdgeKey& key) const { return std::binary_search(common_.begin(), common_.end(), key); }

    void matchCoincidentRegions()
    {
        // Each region's edges, sorted, in one array with a start per region.
        WorkVector<EdgeKey> keys;
        keys.reserve(regionHalfEdges());
        WorkVector<std::size_t> starts(1, 0);
        starts.reserve(model_.regions.size() + 1);
        // A's regions by their sorted edges, those with equal edges in region order.
        WorkVector<int> byLoops;
        byLoops.reserve(model_.regions.size());
        for (std::size_t r = 0; r < model_.regions.size(); ++r) {
            for (const WorkLoop& loop : model_.regions[r].loops)
                for (const WorkHalfEdge& half : loop)
                    keys.push_back(keyOf(half));
            std::sort(keys.begin() + static_cast<std::ptrdiff_t>(starts.back()), keys.end());
            // An edge that the region runs along both ways bounds no area of it: a slit, as where a corner of the
            // other body lies in a slot narrower than the tolerance and the stretch beyond it is both sides of the
            // slot. Such edges are left out, so that the region coincides with one of the other body without it.
            std::size_t end = starts.back();
            for (std::size_t i = starts.back(); i < keys.size(); ++i)
                if (i + 1 < keys.size() && keys[i] == keys[i + 1])
                    ++i;
                else
                    keys[end++] = keys[i];
            keys.resize(end);
            starts.push_back(keys.size());
            if (bodyOf(static_cast<int>(r)) == kBodyA)
                byLoops.push_back(static_cast<int>(r));
        }
        auto before = [&](int a, int b) {
            const auto x = static_cast<std::size_t>(a), y = static_cast<std::size_t>(b);
            return std::lexicographical_compare(keys.begin() + static_cast<std::ptrdiff_t>(starts[x]),
                                                keys.begin() + static_cast<std::ptrdiff_t>(starts[x + 1]),
                                                keys.begin() + static_cast<std::ptrdiff_t>(starts[y]),
                                                keys.begin() + static_cast<std::ptrdiff_t>(starts[y + 1]));
        };
        auto alike = [&](int a, int b) {
            const auto x = static_cast<std::size_t>(a), y = static_cast<std::size_t>(b);
            return std::equal(keys.begin() + static_cast<std::ptrdiff_t>(starts[x]),
                              keys.begin() + static_cast<std::ptrdiff_t>(starts[x + 1]),
                              keys.begin() + static_cast<std::ptrdiff_t>(starts[y]),
                              keys.begin() + static_cast<std::ptrdiff_t>(starts[y + 1]));
        };
        std::stable_sort(byLoops.begin(), byLoops.end(), before);
        // The other body's region that each region coincides with, or -1.
        WorkVector<int> coincident(model_.regions.size(), -1);
        for (std::size_t r = 0; r < model_.regions.size(); ++r) {
            if (bodyOf(static_cast<int>(r)) != kBodyB)
                continue;
            const auto [first, last] = std::equal_range(byLoops.begin(), byLoops.end(), static_cast<int>(r), before);
            for (auto a : std::span(first, last)) {
                Region& regionA = model_.regions[static_cast<std::size_t>(a)];
                if (regionA.status == Region::kSame || regionA.status == Region::kOpposite)
                    continue;
                const bool same = normalOf(a) % normalOf(static_cast<int>(r)) > 0;
                regionA.status = model_.regions[r].status = same ? Region::kSame : Region::kOpposite;
                coincident[static_cast<std::size_t>(a)] = static_cast<int>(r);
                coincident[r] = a;
                // Where two lumps of A touch in a face that this region coincides with, the other lump's region
                // there has the same loops and faces the other way. This region lies on the matched one's side
                // of it: where they face alike, in front of the other lump's, which is then outside it; where
                // they face each other, behind it, and the other lump's region is inside it. About every edge
                // the two lie at one angle, which cannot tell the side and would leave it to rounding.
                for (auto twin : std::span(first, last)) {
                    Region& other = model_.regions[static_cast<std::size_t>(twin)];
                    if (twin == a || other.status != Region::kUnknown || normalOf(twin) % normalOf(a) >= 0 ||
                        !facesCoplanar(twin, a))
                        continue;
                    other.status = same ? Region::kOut : Region::kIn;
                    other.clearness = kClearest;
                    break;
                }
                break;
            }
        }
        // Regions of split faces of one body with equal edges that face each other: a part of the body that
        // the other body cut to no thickness within the tolerance, as the tip of a sharp wedge whose cutter's
        // side lies within the tolerance of both its faces. One of them may coincide with a region of the other
        // body, as where that side's face lies flush with one of the wedge's faces.
        WorkVector<int> split, gap;
        for (std::size_t r = 0; r < model_.regions.size(); ++r)
            if (model_.faces[static_cast<std::size_t>(model_.regions[r].face)].touched)
                split.push_back(static_cast<int>(r));
        std::stable_sort(split.begin(), split.end(),
                         [&](int a, int b) { return bodyOf(a) != bodyOf(b) ? bodyOf(a) < bodyOf(b) : before(a, b); });
        for (std::size_t i = 0; i < split.size(); ++i) {
            Region& first = model_.regions[static_cast<std::size_t>(split[i])];
            for (std::size_t j = i + 1; j < split.size() && !first.collapsed && bodyOf(split[j]) == bodyOf(split[i]) &&
                                        alike(split[j], split[i]);
                 ++j) {
                Region& second = model_.regions[static_cast<std::size_t>(split[j])];
                // Where one of them coincides with the other body, two faces in one plane are two lumps that
                // touch there, with the body on both sides, and that region stays as matched.
                const bool matched = first.status != Region::kUnknown || second.status != Region::kUnknown;
                if (!second.collapsed && normalOf(split[i]) % normalOf(split[j]) < 0 &&
                    !(matched && facesCoplanar(split[i], split[j]))) {
                    first.collapsed = second.collapsed = true;
                    if (facesOpenApart(split[i], split[j]))
                        gap.push_back(split[i]), gap.push_back(split[j]);
                }
            }
        }
        // A region of the other body that coincided with one of them lies where this body has no thickness, and
        // so outside it; but where the two faces open away from each other, as the sides of a sharp notch whose
        // tip the other body covers, the pair bounds a gap of no thickness with the body on both sides, and
        // the region lies inside it.
        std::sort(gap.begin(), gap.end());
        for (std::size_t r = 0; r < model_.regions.size(); ++r) {
            const int other = coincident[r];
            if (model_.regions[r].collapsed && other >= 0 && !model_.regions[static_cast<std::size_t>(other)].collapsed)
                model_.regions[static_cast<std::size_t>(other)].status =
                    std::binary_search(gap.begin(), gap.end(), static_cast<int>(r)) ? Region::kIn : Region::kOut;
        }
    }

    // Whether each of the two regions' faces lies in front of the other's plane, away from their common
    // part by more than the tolerance somewhere and nowhere behind it by more, as the sides of a notch do.
    bool facesOpenApart(int x, int y) const
    {
        const auto faceOf = [&](int region) -> const WorkFace& {
            return model_.faces[static_cast<std::size_t>(model_.regions[static_cast<std::size_t>(region)].face)];
        };
        const auto inFront = [&](const WorkFace& face, const WorkFace& of) {
            bool away = false;
            for (const WorkLoop& loop : face.loops)
                for (const WorkHalfEdge& half : loop) {
                    const double distance = of.plane.distance(point(half.from));
                    if (distance <= -model_.tolerance())
                        return false;
                    away = away || distance >= model_.tolerance();
                }
            return away;
        };
        return inFront(faceOf(x), faceOf(y)) && inFront(faceOf(y), faceOf(x));
    }

    // Whether more than two regions of the region's body use the edge, as where two of its lumps touch along it.
    bool sharedByLumps(int region, const WorkHalfEdge& half) const
    {
        const int body = bodyOf(region);
        int count = 0;
        for (const KeyedUse& keyed : usesOf(keyOf(half)))
            count += bodyOf(keyed.use.region) == body ? 1 : 0;
        return count > 2;
    }

    // The region's status by the other body's faces about one of its edges, and how clear the decision is.
    // The status is that of the sector the region falls in, which the face just before it opens or closes. A
    // face's angle about the edge is taken as if the edge lay in its plane; where the edge runs at an angle to
    // that plane, as where the tolerance put a short edge on a face it crosses, the angle is uncertain by that
    // much. The decision is as clear as the region's angle to the nearest face less what the two angles are
    // uncertain by, and not clear at all where the face before the region and the one before that may change
    // places by it, since the sector would then change sides.
    struct Decision {
        Region::Status status;
        double clearness;
        int by; // the other body's region whose face opens the sector, or -1
    };
    Decision decideAt(int region, const WorkHalfEdge& half) const
    {
        const int body = bodyOf(region);
        const Vector3d axis = (point(half.to) - point(half.from)).normalized();
        const Vector3d reference = (normalOf(region) * axis).normalized();
        const Vector3d across = axis * reference;
        const double ownSlant = std::asin(std::min(1.0, std::fabs(axis % normalOf(region))));
        double clearness = M_PI;
        around_.clear();
        for (const KeyedUse& keyed : usesOf(keyOf(half))) {
            const Use& use = keyed.use;
            // A collapsed region bounds a part of the other body that the tolerance leaves no thickness, which
            // the result drops: it is no face of that body about the edge.
            if (bodyOf(use.region) == body || model_.regions[static_cast<std::size_t>(use.region)].collapsed)
                continue;
            const Vector3d normal = normalOf(use.region);
            const Vector3d inward = (normal * (point(use.half.to) - point(use.half.from))).normalized();
            const double angle = std::atan2(inward % across, inward % reference);
            const double slant = std::asin(std::min(1.0, std::fabs(axis % normal)));
            clearness = std::min(clearness, std::fabs(angle) - slant - ownSlant);
            // Turning on from this face towards positive angles enters the other body where it faces away.
            around_.push_back({angle, slant, (axis * inward) % normal < 0, use.region});
        }
        if (around_.empty())
            return {Region::kUnknown, -1, -1};
        // Two faces at one angle, to rounding, as where two lumps of the other body share a face, have nothing
        // between them: the one with its body ahead comes after the other in the angular order. Far from the
        // origin the normals of two faces in one plane round apart by far more than that, so faces that lie in
        // one plane by distance are at one angle too; but not the two sides of a sharp edge of their body, as
        // of a fin thinner than the tolerance, whose body lies between them: at one angle the fin's inside
        // would be its outside.
        const auto inOnePlane = [&](const FaceAround& x, const FaceAround& y) {
            return std::fabs(x.angle - y.angle) < kRoundedApart && facesCoplanar(x.region, y.region) &&
                   !sidesOfOneEdge(x.region, y.region);
        };
        const auto oneAngle = [&](const FaceAround& x, const FaceAround& y) {
            return std::fabs(x.angle - y.angle) < kSameAngle || inOnePlane(x, y);
        };
        const auto comesAfter = [&](const FaceAround& x, const FaceAround& y) {
            return oneAngle(x, y) ? x.materialAhead : x.angle > y.angle;
        };
        // The face just before the region, at the largest negative angle, or failing one the largest angle.
        const FaceAround* opening = nullptr;
        const FaceAround* last = nullptr;
        for (const FaceAround& face : around_) {
            if (face.angle < 0 && (!opening || comesAfter(face, *opening)))
                opening = &face;
            if (!last || comesAfter(face, *last))
                last = &face;
        }
        if (!opening)
            opening = last;
        // The face before that one, turning back past the region's angle if no face lies between.
        const FaceAround* previous = nullptr;
        for (const FaceAround& face : around_)
            if (&face != opening && comesAfter(*opening, face) && (!previous || comesAfter(face, *previous)))
                previous = &face;
        if (!previous && last != opening)
            previous = last;
        if (previous) {
            double gap = opening->angle - previous->angle;
            if (gap < -kSameAngle)
                gap += 2 * M_PI;
            // Where the two may change places by what their angles are uncertain by, their order is unknown,
            // unless they lie in one plane, where it is the order at one angle.
            const double uncertain = opening->slant + previous->slant;
            if (uncertain > kSameAngle && gap <= uncertain && !inOnePlane(*opening, *previous))
                clearness = 0;
        }
        return {opening->materialAhead ? Region::kIn : Region::kOut, std::max(clearness, 0.0), opening->region};
    }

    // A region beside a far face lies outside the other body, as the far face does: no face of the other body
    // runs between them.
    bool besideFarFace(int region, const WorkHalfEdge& half) const
    {
        const auto& far = model_.farEdges[bodyOf(region)];
        return std::binary_search(far.begin(), far.end(), keyOf(half));
    }

    void decideAtCommonEdges()
    {
        for (std::size_t r = 0; r < model_.regions.size(); ++r) {
            Region& region = model_.regions[r];
            if (region.status != Region::kUnknown)
                continue;
            for (const WorkLoop& loop : region.loops)
                for (const WorkHalfEdge& half : loop) {
                    const bool common = isCommon(keyOf(half));
                    if (!common && besideFarFace(static_cast<int>(r), half)) {
                        decided_[r] = {Region::kOut, kClearest};
                        isDecided_[r] = true;
                        continue;
                    }
                    if (!common)
                        continue;
                    const Decision decision = decideAt(static_cast<int>(r), half);
                    isDecided_[r] = true;
                    atSharedEdge_[r] =
                        atSharedEdge_[r] || (!model_.slicing && sharedByLumps(static_cast<int>(r), half));
                    if (decision.clearness > decided_[r].second) {
                        decided_[r] = {decision.status, decision.clearness};
                        decidedBy_[r] = decision.by;
                    }
                }
        }
    }

    // Whether an edge's uses include a span that the other body imprinted: a face of the other body passes
    // there, so the regions on either side of it may lie on either side of that face. Where the other body
    // uses the edge too, it decides; where it does not, as where its own face lost the span between two of its
    // regions that lie in this body alike, the answer must not flood across it.
    static bool isSpan(WorkVector<KeyedUse>::const_iterator first, WorkVector<KeyedUse>::const_iterator last)
    {
        return std::any_of(first, last, [](const KeyedUse& use) { return use.use.half.source == nullptr; });
    }

    // Joins the parts of the regions that use an edge of one body only. Where more than two regions of the body use
    // it, as where two lumps touch along it, a face of the other body may pass between them within the tolerance
    // without being imprinted there, and each lump may lie on its own side of it: a corner of one prism poking a
    // tolerance into a third body, the other touching it there from outside. Such regions are joined only in the
    // pairs that bound one sector of the body's material about the edge; where the faces about it do not take
    // turns opening and closing the material, every use is joined, as along any other edge.
    void floodAcross(WorkVector<int>& parent, WorkVector<KeyedUse>::const_iterator first,
                     WorkVector<KeyedUse>::const_iterator last)
    {
        const auto join = [&](int x, int y) {
            const int a = findRoot(parent, x), b = findRoot(parent, y);
            parent[static_cast<std::size_t>(std::max(a, b))] = std::min(a, b);
        };
        const std::size_t count = static_cast<std::size_t>(last - first);
        if (count > 2 && count % 2 == 0) {
            const Vector3d axis = (point(first->key.second) - point(first->key.first)).normalized();
            const Vector3d reference = std::fabs(axis.x) < 0.9 ? Vector3d(1, 0, 0) : Vector3d(0, 1, 0);
            const Vector3d u = (axis * reference).normalized(), v = axis * u;
            struct Around {
                double angle;
                bool materialAhead;
                int region;
            };
            WorkVector<Around> around;
            around.reserve(count);
            for (auto use = first; use != last; ++use) {
                const Vector3d& normal = normalOf(use->use.region);
                const Vector3d inward = (normal * (point(use->use.half.to) - point(use->use.half.from))).normalized();
                around.push_back({std::atan2(inward % v, inward % u), (axis * inward) % normal < 0, use->use.region});
            }
            std::sort(around.begin(), around.end(), [](const Around& x, const Around& y) { return x.angle < y.angle; });
            // The material must turn on and off at angles clearly apart; a sector that opens where another closes
            // may be either, and then the pairs are unknown.
            const std::size_t start = around.front().materialAhead ? 0 : 1;
            bool alternate = true;
            for (std::size_t i = 0; i < count && alternate; ++i) {
                const Around& at = around[(start + i) % count];
                const Around& next = around[(start + i + 1) % count];
                double gap = next.angle - at.angle;
                if (gap < 0)
                    gap += 2 * M_PI;
                alternate = at.materialAhead == (i % 2 == 0) && gap > kPairedApart;
            }
            if (alternate) {
                for (std::size_t i = 0; i < count; i += 2)
                    join(around[(start + i) % count].region, around[(start + i + 1) % count].region);
                return;
            }
        }
        for (auto use = first; use != last; ++use)
            join(first->use.region, use->use.region);
    }

    int findRoot(WorkVector<int>& parent, int x) const
    {
        while (parent[static_cast<std::size_t>(x)] != x)
            x = parent[static_cast<std::size_t>(x)] =
                parent[static_cast<std::size_t>(parent[static_cast<std::size_t>(x)])];
        return x;
    }

    void floodAndTestPoints()
    {
        WorkVector<int> parent(model_.regions.size());
        std::iota(parent.begin(), parent.end(), 0);
        for (auto run = uses_.begin(); run != uses_.end();) {
            const auto runEnd =
                std::find_if(run, uses_.end(), [&](const KeyedUse& use) { return use.key != run->key; });
            if (!isCommon(run->key) && !isSpan(run, runEnd))
                floodAcross(parent, run, runEnd);
            run = runEnd;
        }
        struct Part {
            std::pair<Region::Status, double> decided{Region::kUnknown, -1.0};
            // The clearest decisions of its regions in and out of the other body, those that bound a part of no
            // thickness aside.
            double clearestIn = -1, clearestOut = -1;
            // The clearest decision that the normals' rounding may have made, though clearer than two normals'.
            std::pair<Region::Status, double> leaning{Region::kUnknown, -1.0};
            // A region of it was decided at an edge where lumps of its body touch.
            bool atSharedEdge = false;
        };
        WorkMap<int, Part> byPart;
        for (std::size_t r = 0; r < model_.regions.size(); ++r) {
            if (model_.regions[r].status != Region::kUnknown)
                continue;
            Part& part = byPart.try_emplace(findRoot(parent, static_cast<int>(r))).first->second;
            part.atSharedEdge = part.atSharedEdge || atSharedEdge_[r];
            // A decision no clearer than rounding is no decision: the part is left to a point of it.
            if (!isDecided_[r] || decided_[r].second <= kRoundingAngle)
                continue;
            const bool clear = decided_[r].second > roundingAngle(r);
            auto& kept = clear ? part.decided : part.leaning;
            if (clear && !model_.regions[r].collapsed) {
                double& clearest = decided_[r].first == Region::kIn ? part.clearestIn : part.clearestOut;
                clearest = std::max(clearest, decided_[r].second);
            }
            if (decided_[r].second > kept.second)
                kept = decided_[r];
        }
        // A part lies on one side of the other body. Where its regions are decided both ways, each more clearly
        // than rounding, the flood may have crossed a cut that was lost, as where rounding put a corner of one body
        // exactly a tolerance beside an edge of the other on the edge for one face and off it for the next: the
        // part is then tested at a point of each of its regions clear of the other body, which must all lie on one
        // side, the side that the part takes. Where they lie on both, the cut was lost and the result would be wrong
        // for some. A decision at the slight angle of two faces that cross within the tolerance of each other counts
        // too: a block's bottom sloping from a tolerance over a top to exactly one under it, the block first, takes
        // the end of the top's seam onto its low edge, is cut across under the top and decided there in the top at
        // 1e-7 rad and out of it beside, and the sides, which the top's plane cuts nowhere, join both pieces.
        // So is a part decided at an edge where lumps of its body touch, which a face of the other body passes within
        // the tolerance of: the other body may reach only a tolerance or so past that edge, its next face too near
        // the edge to cut the lump apart and too far to pass through it, and the decision there, right only beside
        // the edge, would carry the whole lump with it: of three prisms about one point, the apex of the last 2.5
        // tolerances from the point where the first two touch along an edge, the tip of the last covering the edge,
        // one of the first two was taken inside the last whole by its decision at the side along the edge. A slice
        // keeps none of the body's regions, and its sheet has no inside to test a point of them against.
        for (auto& [root, part] : byPart) {
            if ((part.clearestIn < 0 || part.clearestOut < 0) && !part.atSharedEdge)
                continue;
            const Region::Status side = sideByPoints(parent, root);
            if (side == Region::kUnknown)
                model_.partsCrossCut = true;
            else if (side != Region::kSame)
                part.decided.first = side;
        }
        for (std::size_t r = 0; r < model_.regions.size(); ++r) {
            Region& region = model_.regions[r];
            if (region.status != Region::kUnknown)
                continue;
            const int root = findRoot(parent, static_cast<int>(r));
            Part& part = byPart.at(root);
            if (part.decided.first == Region::kUnknown) {
                // A point within the tolerance of the other body cannot tell where the part lies either: where the
                // part has no point clear of it, as a sliver under a face, a decision that the leaning of the
                // normals of faces far from the origin may have made stands.
                const int other = bodyOf(static_cast<int>(r)) == kBodyA ? kBodyB : kBodyA;
                bool clear = false;
                const Point3d p = pointOfPart(parent, root, r, other, clear);
                if (!clear && part.leaning.first != Region::kUnknown)
                    part.decided = part.leaning;
                else
                    part.decided = {model_.insideBody(other, p) ? Region::kIn : Region::kOut, 0.0};
            }
            region.status = part.decided.first;
            region.clearness = part.decided.second;
        }
    }

    // Where the part's regions lie by points of them clear of the other body by many tolerances: in or out, unknown
    // where they lie on both sides, or kSame where no region has such a point.
    Region::Status sideByPoints(WorkVector<int>& parent, int root)
    {
        // A point clear of the other body by many first tolerances lies on one side of it at a retry's wider
        // tolerance too, which moves vertices by no more than a few of them: a cut lost at the first tolerance can
        // be lost at the retry's as well, and a part lying on both sides of it by less than the retry's clearance
        // would show points on one side only. The probe of a shallow region keeps to first tolerances as well: a
        // sliver of a top's side that a block's bottom, sunk 26 tolerances there at 1.7e-6 rad to the top, cuts off
        // has points 4 first tolerances clear of the block and none 4 of a retry's.
        const double tolerance = pointTestTolerance(model_);
        const double clearance = 16 * tolerance;
        bool in = false, out = false;
        for (std::size_t r = 0; r < model_.regions.size(); ++r) {
            const Region& region = model_.regions[r];
            if (region.status != Region::kUnknown || region.collapsed || region.loops.empty() ||
                region.loops.front().size() < 3 || findRoot(parent, static_cast<int>(r)) != root)
                continue;
            const int other = bodyOf(static_cast<int>(r)) == kBodyA ? kBodyB : kBodyA;
            Point3d p;
            if (pointClearOf(region, other, clearance, p) ||
                (decidedClearly(r) && pointClearOf(region, other, kShallowClearance * tolerance, p)))
                (model_.insideBody(other, p) ? in : out) = true;
        }
        return in && out ? Region::kUnknown : in ? Region::kIn : out ? Region::kOut : Region::kSame;
    }

    // Whether the region was decided at one of its edges more clearly than rounding.
    bool decidedClearly(std::size_t r)
    {
        return isDecided_[r] && decided_[r].second > kRoundingAngle && decided_[r].second > roundingAngle(r);
    }

    // Whether the centre of the region's largest triangle or the middle of one of its diagonals lies clear of the
    // body by the clearance, and that point.
    bool pointClearOf(const Region& region, int body, double clearance, Point3d& p) const
    {
        p = interiorPoint(model_, region);
        return clearOfBody(model_, body, p, clearance) || diagonalPointClearOf(region, body, clearance, p);
    }

    // Whether the middle of a diagonal cutting the region's outer loop into triangles, outside its holes, lies clear
    // of the body by the clearance, and the first such point. The centre of a triangle lies a third of the way
    // across a strip, its diagonals' middles halfway: a strip 38 tolerances deep that the other body's face cuts
    // off a side has no triangle's centre 16 tolerances clear of that face, and the middles of its diagonals do.
    bool diagonalPointClearOf(const Region& region, int body, double clearance, Point3d& p) const
    {
        const Projection2d project = model_.projection(region.face);
        WorkVector<Point2d> outer;
        WorkVector<Point3d> outer3d;
        for (const WorkHalfEdge& half : region.loops.front()) {
            outer3d.push_back(point(half.from));
            outer.push_back(project(outer3d.back()));
        }
        const auto inHole = [&](const Point2d& q) {
            for (std::size_t h = 1; h < region.loops.size(); ++h) {
                int winding = 0;
                for (const WorkHalfEdge& half : region.loops[h])
                    winding += windingCrossing(q, project(point(half.from)), project(point(half.to)));
                if (winding != 0)
                    return true;
            }
            return false;
        };
        for (const EarTriangle& ear : earClip(outer)) {
            const std::pair<int, int> diagonals[] = {
                {ear.sideAB ? -1 : ear.a, ear.b}, {ear.sideBC ? -1 : ear.b, ear.c}, {ear.sideCA ? -1 : ear.c, ear.a}};
            for (const auto& [from, to] : diagonals) {
                if (from < 0)
                    continue;
                const Point2d& u = outer[static_cast<std::size_t>(from)];
                const Point2d& v = outer[static_cast<std::size_t>(to)];
                if (inHole({(u.x + v.x) / 2, (u.y + v.y) / 2}))
                    continue;
                const Point3d& x = outer3d[static_cast<std::size_t>(from)];
                const Point3d& y = outer3d[static_cast<std::size_t>(to)];
                const Point3d middle((x.x + y.x) / 2, (x.y + y.y) / 2, (x.z + y.z) / 2);
                if (clearOfBody(model_, body, middle, clearance)) {
                    p = middle;
                    return true;
                }
            }
        }
        return false;
    }

    // The point of a part that no common edge decides at which to ask whether it lies in the other body: well
    // inside the first of its regions, from `first` on, whose point lies clear of the other body's faces, or
    // failing one inside the first region. The rays' winding tells only for a point clear of the other body's
    // boundary, and such a part can lie partly within the tolerance of it, as the bottom of a block standing on a
    // face a fraction of the tolerance off it at one end and into it at the other.
    Point3d pointOfPart(WorkVector<int>& parent, int root, std::size_t first, int other, bool& clear)
    {
        clear = true;
        for (std::size_t r = first; r < model_.regions.size(); ++r) {
            if (model_.regions[r].status != Region::kUnknown || findRoot(parent, static_cast<int>(r)) != root)
                continue;
            const Point3d p = interiorPoint(model_, model_.regions[r]);
            if (clearOfFacesOf(other, p))
                return p;
        }
        clear = false;
        return interiorPoint(model_, model_.regions[first]);
    }

    // Whether the point lies farther than the tolerance from every face of the body in the model.
    bool clearOfFacesOf(int body, const Point3d& p) const
    {
        for (std::size_t f = 0; f < model_.faces.size(); ++f) {
            const WorkFace& face = model_.faces[f];
            if (face.body == body && Interval3d(face.box).inflate(model_.tolerance()).contains(p) &&
                std::fabs(face.plane.distance(p)) < model_.tolerance() &&
                model_.placeInFace(static_cast<int>(f), p) != Model::Place::kOutside)
                return false;
        }
        return true;
    }

    // The angle by which the region's decision at its clearest edge may be rounding: what the normals of its face
    // and of the other body's face that decided it may lean by, and no less than the rounding of two normals.
    double roundingAngle(std::size_t r)
    {
        const int by = decidedBy_[r];
        if (by < 0 || decided_[r].second > kClearOfRounding)
            return kRoundingAngle;
        return std::max(kRoundingAngle, normalRounding(model_.regions[r].face) +
                                            normalRounding(model_.regions[static_cast<std::size_t>(by)].face));
    }

    // How far the face's normal may lean by the rounding of its corners. Each lies off its place by up to the
    // rounding of its largest coordinate in the world, which moves the face's area vector by up to that times the
    // perimeter: a face much longer than it is wide, far from the origin, leans by that over its width, as a top
    // 100,000,000 long and 25 wide does, twisted about its length by the rounding of its far corners.
    double normalRounding(int face)
    {
        const auto f = static_cast<std::size_t>(face);
        if (normalRounding_.empty())
            normalRounding_.assign(model_.faces.size(), -1.0);
        if (normalRounding_[f] >= 0)
            return normalRounding_[f];
        const WorkFace& work = model_.faces[f];
        const Point3d& origin = model_.origin();
        double reach = 0;
        for (int i = 0; i < 3; ++i)
            reach =
                std::max({reach, std::fabs(work.box.lower[i] + origin[i]), std::fabs(work.box.upper[i] + origin[i])});
        double perimeter = 0;
        Vector3d area;
        const Point3d& apex = point(work.loops.front().front().from);
        for (const WorkLoop& loop : work.loops)
            for (const WorkHalfEdge& half : loop) {
                perimeter += point(half.from).distanceTo(point(half.to));
                area += (point(half.from) - apex) * (point(half.to) - apex);
            }
        const double twice = area.length();
        return normalRounding_[f] = twice > 0 ? 2 * kCornerRounding * reach * perimeter / twice : kClearest;
    }

    // The clearness of a decision that no angle limits.
    static constexpr double kClearest = 2 * M_PI;
    // Angles about an edge closer than this differ by rounding only.
    static constexpr double kSameAngle = 1e-12;
    // A region this close in angle to a face of the other body about a common edge may lie on either side of it
    // by the rounding of the two planes' normals, as a block's bottom exactly a tolerance above a top 10,000,000
    // long does about the edge where the top's seam crosses it within the tolerance of the bottom.
    static constexpr double kRoundingAngle = 1e-10;
    // A region that its edges decide, in a part decided both ways, and that is too shallow for a point 16 tolerances
    // clear of the other body, is probed at a point this many tolerances clear of it: a sliver of a block's side
    // that a top cuts off 8 to 30 tolerances deep is decided in the top by its edge, and the rest of the block,
    // out of the top by its points, would otherwise take it out with the wedge under the block's bottom.
    static constexpr double kShallowClearance = 4;
    // The rounding of a corner's coordinates, relative to the largest of them.
    static constexpr double kCornerRounding = 0x1p-52;
    // A decision clearer than this is no rounding: the normals would lean by it only for faces some two million
    // million times narrower than their distance from the origin.
    static constexpr double kClearOfRounding = 1e-3;
    // Faces of one body about an edge that several of its lumps share, closer in angle than this, may bound its
    // material in either order.
    static constexpr double kPairedApart = 1e-6;
    // Faces in one plane by distance whose angles about an edge are closer than this lie apart by rounding.
    static constexpr double kRoundedApart = 1e-6;

    struct FaceAround {
        double angle; // about the edge, from the region
        double slant; // the angle between the edge and the face's plane
        bool materialAhead;
        int region;
    };

    Model& model_;
    mutable WorkVector<FaceAround> around_; // the other body's faces about the edge being decided
    WorkVector<KeyedUse> uses_;             // every region's use of every edge, by edge
    WorkVector<EdgeKey> common_;            // the edges both bodies use, sorted
    // Per region: the decision at its clearest edge, and whether any edge gave one.
    WorkVector<std::pair<Region::Status, double>> decided_;
    WorkVector<int> decidedBy_; // the other body's region that decided it, or -1
    WorkVector<bool> isDecided_;
    WorkVector<bool> atSharedEdge_;     // decided at an edge where lumps of its body touch
    WorkVector<double> normalRounding_; // per work face, once asked for, else -1
};

} // namespace

Point3d interiorPoint(const Model& model, const Region& region)
{
    const Projection2d project = model.projection(region.face);
    WorkVector<Point2d> outer;
    WorkVector<Point3d> outer3d;
    for (const WorkHalfEdge& half : region.loops.front()) {
        outer3d.push_back(model.points[static_cast<std::size_t>(half.from)]);
        outer.push_back(project(outer3d.back()));
    }
    Point3d best = outer3d.front();
    double bestArea = -1;
    for (const EarTriangle& ear : earClip(outer)) {
        const Point2d& a = outer[static_cast<std::size_t>(ear.a)];
        const Point2d& b = outer[static_cast<std::size_t>(ear.b)];
        const Point2d& c = outer[static_cast<std::size_t>(ear.c)];
        const double area = std::fabs(cross2d(a, b, c));
        const Point2d centre{(a.x + b.x + c.x) / 3, (a.y + b.y + c.y) / 3};
        bool inHole = false;
        for (std::size_t h = 1; h < region.loops.size() && !inHole; ++h) {
            int winding = 0;
            for (const WorkHalfEdge& half : region.loops[h])
                winding += windingCrossing(centre, project(model.points[static_cast<std::size_t>(half.from)]),
                                           project(model.points[static_cast<std::size_t>(half.to)]));
            inHole = winding != 0;
        }
        if (!inHole && area > bestArea) {
            bestArea = area;
            const Point3d& pa = outer3d[static_cast<std::size_t>(ear.a)];
            const Point3d& pb = outer3d[static_cast<std::size_t>(ear.b)];
            const Point3d& pc = outer3d[static_cast<std::size_t>(ear.c)];
            best = Point3d((pa.x + pb.x + pc.x) / 3, (pa.y + pb.y + pc.y) / 3, (pa.z + pb.z + pc.z) / 3);
        }
    }
    return best;
}

void classify(Model& model)
{
    Classifier(model).run();
}

} // namespace Moldex::boolean
