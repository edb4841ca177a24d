#include "KalWallCleanup/KalWallGraphIndex.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInfinity = std::numeric_limits<double>::infinity();

std::vector<std::uint64_t> hits(const KalWallGraphIndex& index, ZyGePoint2d minimum, ZyGePoint2d maximum)
{
    std::vector<std::uint64_t> found;
    index.query(minimum, maximum, found);
    return found;
}

} // namespace

// A damaged wall can read back with coordinates that are not numbers; its boxes must leave the index as empty
// ones do, and must neither stop the program nor hide the entries that are sound.
TEST(KalWallGraphIndex, ABoxThatIsNotFiniteMeetsNothingAndTakesItsEntryOut)
{
    struct Case {
        const char* what;
        ZyGePoint2d minimum;
        ZyGePoint2d maximum;
    };
    const Case cases[] = {
        {"minimum above maximum", {5.0, 5.0}, {4.0, 6.0}},
        {"not a number", {kNaN, 0.0}, {1.0, 1.0}},
        {"not a number at the maximum", {0.0, 0.0}, {1.0, kNaN}},
        {"infinite", {-kInfinity, 0.0}, {1.0, 1.0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        KalWallGraphIndex index;
        index.update(1, {0.0, 0.0}, {10.0, 10.0});
        index.update(2, {0.0, 0.0}, {10.0, 10.0});
        index.update(2, c.minimum, c.maximum);
        index.update(3, c.minimum, c.maximum);
        EXPECT_EQ(hits(index, {-100.0, -100.0}, {100.0, 100.0}), (std::vector<std::uint64_t>{1}));
        EXPECT_TRUE(hits(index, c.minimum, c.maximum).empty());
        index.update(2, {20.0, 20.0}, {30.0, 30.0});
        EXPECT_EQ(hits(index, {25.0, 25.0}, {25.0, 25.0}), (std::vector<std::uint64_t>{2}));
    }
}
