#include "Moldex/FaceTree.h"

#include "Moldex/Face.h"
#include "Moldex/Tolerance.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>
#include <boost/iterator/function_output_iterator.hpp>

namespace Moldex {

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using TreePoint = bg::model::point<double, 3, bg::cs::cartesian>;
using TreeBox = bg::model::box<TreePoint>;
using TreeSegment = bg::model::segment<TreePoint>;
using Entry = std::pair<TreeBox, const Face*>;
// Node capacity: a balance of query and update speed for a few hundred to some ten thousand faces.
constexpr std::size_t kNodeCapacity = 16;

TreePoint treePoint(const Point3d& p)
{
    return {p.x, p.y, p.z};
}

TreeBox treeBox(const Interval3d& box)
{
    return {treePoint(box.lower), treePoint(box.upper)};
}

} // namespace

// Boxes in the tree are grown by this many point tolerances, so that a segment passing within the tolerance
// of a face still finds it.
constexpr double kMarginTolerances = 4;

struct FaceTree::Index {
    bgi::rtree<Entry, bgi::linear<kNodeCapacity>> tree;
    double margin = kMarginTolerances * gEpsAbs; // fixed when the tree is made, so that removal finds entries
    TreeBox grown(const Interval3d& box) const { return treeBox(Interval3d(box).inflate(margin)); }
};

FaceTree::FaceTree() : index_(std::make_unique<Index>()) {}

FaceTree::FaceTree(const std::vector<const Face*>& faces) : index_(std::make_unique<Index>())
{
    std::vector<Entry> entries;
    entries.reserve(faces.size());
    for (const Face* face : faces)
        entries.emplace_back(index_->grown(face->interval()), face);
    index_->tree = decltype(index_->tree)(entries.begin(), entries.end());
}
FaceTree::~FaceTree() = default;

void FaceTree::insert(const Face* face)
{
    index_->tree.insert({index_->grown(face->interval()), face});
}

void FaceTree::remove(const Face* face)
{
    index_->tree.remove(Entry{index_->grown(face->interval()), face});
}

void FaceTree::query(const Interval3d& box, std::vector<const Face*>& found) const
{
    if (box.isEmpty())
        return;
    index_->tree.query(bgi::intersects(treeBox(box)), boost::make_function_output_iterator(
                                                          [&](const Entry& entry) { found.push_back(entry.second); }));
}

void FaceTree::querySegment(const Point3d& a, const Point3d& b, std::vector<const Face*>& found) const
{
    index_->tree.query(
        bgi::intersects(TreeSegment(treePoint(a), treePoint(b))),
        boost::make_function_output_iterator([&](const Entry& entry) { found.push_back(entry.second); }));
}

std::size_t FaceTree::size() const
{
    return index_->tree.size();
}

} // namespace Moldex
