#include "KalWallCleanup/KalWallGraphIndex.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using IndexPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using IndexBox = bg::model::box<IndexPoint>;
using Entry = std::pair<IndexBox, std::uint64_t>;
// Entries per node of the tree.
constexpr std::size_t kNodeCapacity = 16;

// A box meets nothing when a minimum lies above its maximum, or when a coordinate is not a number at all, as
// in the geometry of a damaged wall: the tree cannot hold such a box.
bool meetsNothing(const ZyGePoint2d& minimum, const ZyGePoint2d& maximum)
{
    const bool finite =
        std::isfinite(minimum.x) && std::isfinite(minimum.y) && std::isfinite(maximum.x) && std::isfinite(maximum.y);
    return !finite || minimum.x > maximum.x || minimum.y > maximum.y;
}

IndexBox toBox(const ZyGePoint2d& minimum, const ZyGePoint2d& maximum)
{
    return IndexBox(IndexPoint(minimum.x, minimum.y), IndexPoint(maximum.x, maximum.y));
}

} // namespace

struct KalWallGraphIndex::Tree {
    bgi::rtree<Entry, bgi::rstar<kNodeCapacity>> tree;
    // The box each entry was entered with, to take it out again; only looked up, never walked.
    std::unordered_map<std::uint64_t, IndexBox> boxes;
};

KalWallGraphIndex::KalWallGraphIndex() : m_tree(std::make_unique<Tree>()) {}

KalWallGraphIndex::~KalWallGraphIndex() = default;

void KalWallGraphIndex::update(std::uint64_t sequence, const ZyGePoint2d& minimum, const ZyGePoint2d& maximum)
{
    const bool empty = meetsNothing(minimum, maximum);
    const auto found = m_tree->boxes.find(sequence);
    if (found != m_tree->boxes.end()) {
        if (!empty && bg::equals(found->second, toBox(minimum, maximum))) {
            return;
        }
        m_tree->tree.remove(Entry(found->second, sequence));
        m_tree->boxes.erase(found);
    }
    if (empty) {
        return;
    }
    const IndexBox box = toBox(minimum, maximum);
    m_tree->tree.insert(Entry(box, sequence));
    m_tree->boxes.emplace(sequence, box);
}

void KalWallGraphIndex::remove(std::uint64_t sequence)
{
    const auto found = m_tree->boxes.find(sequence);
    if (found != m_tree->boxes.end()) {
        m_tree->tree.remove(Entry(found->second, sequence));
        m_tree->boxes.erase(found);
    }
}

void KalWallGraphIndex::clear()
{
    m_tree->tree.clear();
    m_tree->boxes.clear();
}

void KalWallGraphIndex::query(const ZyGePoint2d& minimum, const ZyGePoint2d& maximum, std::vector<std::uint64_t>& found,
                              std::uint64_t after) const
{
    found.clear();
    if (meetsNothing(minimum, maximum)) {
        return;
    }
    std::vector<Entry> hits;
    m_tree->tree.query(bgi::intersects(toBox(minimum, maximum)), std::back_inserter(hits));
    for (const Entry& hit : hits) {
        if (hit.second > after) {
            found.push_back(hit.second);
        }
    }
    std::sort(found.begin(), found.end());
}
