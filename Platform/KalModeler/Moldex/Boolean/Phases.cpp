// The phases of the working model in order, from the face pairs that may touch to the regions' statuses.
#include "Moldex/Boolean/BooleanModel.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <algorithm>

namespace Moldex::boolean {

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using TreePoint = bg::model::point<double, 3, bg::cs::cartesian>;
using TreeBox = bg::model::box<TreePoint>;

TreeBox treeBox(const Interval3d& box, double grow)
{
    return {{box.lower.x - grow, box.lower.y - grow, box.lower.z - grow},
            {box.upper.x + grow, box.upper.y + grow, box.upper.z + grow}};
}

// Indexes B's face boxes in a tree and queries it once for each face of A, so a pair means only
// that the boxes meet, not that the faces touch. Pairs are appended without clearing, so a
// repeated call would list them again.
void findCandidatePairs(Model& model)
{
    // Only B's boxes grow, by the whole tolerance: with 0.01, a box of B starting at x = 1.008
    // grows to 0.998 and still meets one of A ending at 1.
    const double grow = model.tolerance();
    bgi::rtree<std::pair<TreeBox, int>, bgi::quadratic<16>> tree;
    for (std::size_t f = 0; f < model.faces.size(); ++f)
        if (model.faces[f].body == kBodyB)
            tree.insert({treeBox(model.faces[f].box, grow), static_cast<int>(f)});
    WorkVector<std::pair<TreeBox, int>> found;
    for (std::size_t f = 0; f < model.faces.size(); ++f) {
        if (model.faces[f].body != kBodyA)
            continue;
        // The query appends, so hits left from the previous face would be paired with this one
        // too.
        found.clear();
        tree.query(bgi::intersects(treeBox(model.faces[f].box, 0)), std::back_inserter(found));
        WorkVector<int> partners;
        for (const auto& [box, index] : found)
            partners.push_back(index);
        // The tree yields hits in an order set by its own structure; sorting makes the pairs
        // ascend by A's face, then B's.
        std::sort(partners.begin(), partners.end());
        for (int partner : partners)
            model.candidatePairs.emplace_back(static_cast<int>(f), partner);
    }
}

} // namespace

void runPhases(Model& model)
{
    findCandidatePairs(model);
    unify(model);
    imprint(model);
    splitFaces(model);
    classify(model);
}

} // namespace Moldex::boolean
