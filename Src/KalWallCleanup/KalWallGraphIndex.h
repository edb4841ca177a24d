// A spatial index of the plan boxes of a cleanup graph's joints or sections, keyed by their sequence numbers.
// A query answers every entry whose box meets the query box, in ascending sequence order, so that a caller
// visits the hits in the order in which the graph made them, whatever the tree's inner layout.
#pragma once

#include "ZyGePoint2d.h"

#include <cstdint>
#include <memory>
#include <vector>

class KalWallGraphIndex {
public:
    KalWallGraphIndex();
    KalWallGraphIndex(const KalWallGraphIndex&) = delete;
    KalWallGraphIndex& operator=(const KalWallGraphIndex&) = delete;
    ~KalWallGraphIndex();

    // Enters the entry with the box, or moves it there; an empty box (a minimum above its maximum, or a
    // coordinate that is not finite) takes the entry out, since it meets nothing.
    void update(std::uint64_t sequence, const ZyGePoint2d& minimum, const ZyGePoint2d& maximum);
    void remove(std::uint64_t sequence);
    void clear();
    // The entries whose box meets the box from minimum to maximum (edges included), ascending; only those
    // above the given sequence number. An empty query box finds nothing.
    void query(const ZyGePoint2d& minimum, const ZyGePoint2d& maximum, std::vector<std::uint64_t>& found,
               std::uint64_t after = 0) const;

private:
    struct Tree;
    std::unique_ptr<Tree> m_tree;
};
