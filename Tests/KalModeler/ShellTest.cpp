// Shells, lumps and cavities of united building parts.
#include "Moldex/Body.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <numeric>
#include <set>

using namespace Moldex;

namespace {

// Four walls and two slabs 200 thick around a room 4000 × 3000 × 2500; they touch but do not overlap.
std::vector<Body> roomParts()
{
    // The south and north walls run the full 4400 in x and so own the corners; the west and east
    // walls fill only y from 0 to 3000 between them.
    const std::array<std::pair<Point3d, Vector3d>, 6> boxes = {{
        {{-200, -200, -200}, {4400, 3400, 200}}, // floor slab
        {{-200, -200, 2500}, {4400, 3400, 200}}, // ceiling slab
        {{-200, -200, 0}, {4400, 200, 2500}},    // south wall
        {{-200, 3000, 0}, {4400, 200, 2500}},    // north wall
        {{-200, 0, 0}, {200, 3000, 2500}},       // west wall
        {{4000, 0, 0}, {200, 3000, 2500}},       // east wall
    }};
    std::vector<Body> parts;
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        Body part = Body::box(boxes[i].first, boxes[i].second);
        // Each face carries the number of its part, 1 to 6, so that a face of the united body can
        // still be traced to the slab or wall it came from.
        for (Face* face = part.faceList(); face; face = face->next())
            face->setData(static_cast<std::uintptr_t>(i + 1), kDataPlainId);
        parts.push_back(std::move(part));
    }
    return parts;
}

} // namespace

TEST(Shells, RoomClosedByTouchingPartsIsOneCavity)
{
    std::vector<int> order(6);
    std::iota(order.begin(), order.end(), 0);
    // The intermediate bodies differ with the order of uniting, but the finished building must
    // not.
    const std::vector<std::vector<int>> orders = {order, {5, 4, 3, 2, 1, 0}, {2, 0, 4, 1, 5, 3}};
    for (const auto& sequence : orders) {
        const std::vector<Body> parts = roomParts();
        Body building;
        for (int i : sequence)
            building += parts[static_cast<std::size_t>(i)];
        EXPECT_TRUE(building.isValid());
        const auto shells = building.decomposeIntoShells();
        ASSERT_EQ(shells.size(), 2u);
        const int negatives = static_cast<int>(
            std::count_if(shells.begin(), shells.end(), [](const auto& shell) { return shell->isNegative(); }));
        EXPECT_EQ(negatives, 1);
        std::unique_ptr<Body> room;
        for (const auto& shell : shells)
            if (shell->isNegative())
                room = std::make_unique<Body>(*shell);
        // A cavity's faces look into the void, so the shell is turned inside out before it is
        // measured: 4000 · 3000 · 2500 = 3e10.
        room->negate();
        EXPECT_NEAR(room->volume(), 3e10, 1);
        EXPECT_EQ(room->faceCount(), 6);
        std::set<std::uintptr_t> ids;
        for (Face* face = room->faceList(); face; face = face->next())
            ids.insert(face->data());
        // Six faces with six different numbers: every part bounds the room with exactly one
        // unsplit face.
        EXPECT_EQ(ids.size(), 6u);
        const auto lumps = building.decomposeIntoLumps();
        // A cavity belongs to the lump around it, so two shells still make one lump, with the
        // volume 4400 · 3400 · 2900 − 3e10 = 1.3384e10.
        ASSERT_EQ(lumps.size(), 1u);
        EXPECT_NEAR(lumps.front()->volume(), building.volume(), 1);
    }
}

TEST(Shells, ExtractShellMovesIt)
{
    Body pair = Body::box({0, 0, 0}, {1, 1, 1}) + Body::box({5, 0, 0}, {1, 1, 1});
    // Decomposing takes nothing out of the pair: the extraction below still finds both boxes in
    // it.
    const auto lumps = pair.decomposeIntoLumps();
    EXPECT_EQ(lumps.size(), 2u);
    // One face is enough to name the shell; its six faces leave the pair and the other box's six
    // stay.
    const std::unique_ptr<Body> first = pair.extractShell(pair.faceList());
    EXPECT_EQ(first->faceCount(), 6);
    EXPECT_FALSE(first->isNegative());
    EXPECT_EQ(pair.faceCount(), 6);
    EXPECT_TRUE(pair.isValid());
    EXPECT_NEAR(pair.volume(), 1, 1e-12);
}
