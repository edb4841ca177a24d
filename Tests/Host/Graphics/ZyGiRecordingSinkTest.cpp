/*
 * Feeds primitives straight into the recording sink, without a draw context, and checks the totals
 * it derives from them: curves, lengths, areas and entities. Component names select what is
 * counted, and leaving the name out counts everything. A recording accumulates whatever is drawn
 * into it, so the tests and the area cases start with a fresh one.
 */
#include "GraphicsFixtures.h"

#include <gtest/gtest.h>

#include <numbers>

using namespace GraphicsFixtures;

namespace {

constexpr double kPi = std::numbers::pi;
constexpr double kTolerance = 1e-9;

ZyGiHatch hatchOf(std::vector<ZyGiHatchLoop> loops)
{
    ZyGiHatch hatch;
    hatch.loops = std::move(loops);
    hatch.pattern = ZyGiHatchPattern::solid();
    return hatch;
}

// Only the vertices are reversed and any bulges stay in place, so this suits loops with straight
// edges, such as those from square().
ZyGiHatchLoop reversed(ZyGiHatchLoop loop)
{
    std::reverse(loop.vertices.begin(), loop.vertices.end());
    return loop;
}

} // namespace

TEST(RecordingSink, CurvesAndLengthsByComponent)
{
    ZyGiRecordingSink recording;
    recording.line({0, 0, 0}, {3, 4, 0}, component("Boundary"));
    recording.arc(planArc({0, 0, 0}, 2.0, 0.0, kPi / 2.0), component("Hatch"));
    const std::vector<ZyGePoint3d> square = {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    recording.polygon(square, component("Boundary"));
    ZyGiText label;
    label.text = "not a curve";
    recording.text(label, component("Boundary"));

    // The line and the arc are curves. The polygon is not, though its perimeter counts towards the
    // length; the text counts in neither.
    EXPECT_EQ(recording.curves().size(), 2u);
    ASSERT_EQ(recording.curves("Boundary").size(), 1u);
    EXPECT_TRUE(std::holds_alternative<ZyGiLine>(recording.curves("Boundary")[0]->shape));
    EXPECT_TRUE(recording.curves("Nothing").empty());
    // The line's 5, the polygon's perimeter of 8 and the quarter circle of radius 2.
    EXPECT_NEAR(recording.length("Boundary"), 13.0, kTolerance);
    // The arc adds radius 2 times a quarter turn, which is pi.
    EXPECT_NEAR(recording.length(), 13.0 + kPi, kTolerance);
}

TEST(RecordingSink, AreasCountHolesByNestingWhateverTheirDirection)
{
    struct Case {
        const char* name;
        ZyGiHatch hatch;
        double area;
    };
    // Loops at even nesting depth add their area and those at odd depth subtract it: the island
    // case is 100 - 36 + 4 = 68. Bulge k bends the edge from vertex k to the next, the last edge
    // closing the loop.
    const Case cases[] = {
        {"square with a hole", hatchOf({square(0, 0, 10), square(4, 4, 2)}), 96.0},
        {"hole drawn the other way", hatchOf({square(0, 0, 10), reversed(square(4, 4, 2))}), 96.0},
        {"clockwise outer loop", hatchOf({reversed(square(0, 0, 10))}), 100.0},
        {"island in a hole", hatchOf({square(0, 0, 10), square(2, 2, 6), square(4, 4, 2)}), 68.0},
        // Two half-turn edges make a disc of radius 1.
        {"disc from bulges", hatchOf({{{{-1, 0, 0}, {1, 0, 0}}, {1.0, 1.0}}}), kPi},
        // A square whose bottom edge bows outward by a half disc of radius 1.
        {"bulged edge", hatchOf({{{{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}, {1.0, 0.0, 0.0, 0.0}}}),
         4.0 + kPi / 2.0},
    };
    for (const Case& c : cases) {
        ZyGiRecordingSink recording;
        recording.hatch(c.hatch, component("Hatch"));
        EXPECT_NEAR(recording.area(), c.area, kTolerance) << c.name;
    }
}

TEST(RecordingSink, FilledPolygonsCountAsArea)
{
    ZyGiRecordingSink recording;
    // A 2 by 3 rectangle standing in a vertical plane, filled, and an outline that encloses nothing.
    const std::vector<ZyGePoint3d> wall = {{0, 0, 0}, {2, 0, 0}, {2, 0, 3}, {0, 0, 3}};
    ZyGiProperties filled = component("Fill");
    // The fill type is what makes this polygon count as area; the same corners without it add
    // nothing.
    filled.fillType = kZyGiFillAlways;
    recording.polygon(wall, filled);
    recording.polygon(wall, component("Outline"));
    // The area is measured in the polygon's own plane, 2 * 3 = 6. Projected onto XY the wall would
    // have none.
    EXPECT_NEAR(recording.area(), 6.0, kTolerance);
    EXPECT_NEAR(recording.area("Outline"), 0.0, kTolerance);
}

TEST(RecordingSink, EntitiesInTheOrderFirstDrawn)
{
    ZyGiRecordingSink recording;
    recording.line({0, 0, 0}, {1, 0, 0}, entity(7, "ZyDbLine"));
    // Default properties name no entity, so this line adds nothing to the list.
    recording.line({0, 0, 0}, {1, 0, 0}, ZyGiProperties{});
    recording.line({0, 0, 0}, {1, 0, 0}, entity(3, "ZyDbArc"));
    recording.line({0, 0, 0}, {1, 0, 0}, entity(7, "ZyDbLine"));
    const std::vector<ZyGiEntityInfo> entities = recording.entities();
    // Entity 7 is drawn twice but listed once, at its first place, ahead of the lower id 3.
    ASSERT_EQ(entities.size(), 2u);
    EXPECT_EQ(entities[0].id, 7u);
    EXPECT_EQ(entities[1].className, "ZyDbArc");
}
