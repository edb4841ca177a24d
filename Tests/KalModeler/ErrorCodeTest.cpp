// The modeler counts the failures it raises, each kind apart, so that a caller can tell what failed while it
// built something.
#include "Moldex/ErrorCode.h"
#include "Moldex/Body.h"
#include "Moldex/BooleanFaults.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using namespace Moldex;

namespace {

// Provokes one failure per case and compares the raised counts taken before and after it. Working
// with differences keeps the test independent of failures counted earlier in the same process. The
// order of the kinds here must match the triples in the case table: invalid input, open body,
// failed Boolean.
std::array<long, 3> counts()
{
    return {ErrorCode::raisedCount(ErrorCode::kInvalidInput), ErrorCode::raisedCount(ErrorCode::kOpenBody),
            ErrorCode::raisedCount(ErrorCode::kBooleanFailed)};
}

TEST(ErrorCode, CountsEachFailureUnderItsOwnKind)
{
    const std::vector<Point3d> square = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
    // A single face encloses no volume, which makes this the operand that is not closed.
    const Body sheet = Body::face(square.data(), 4);
    const Body box = Body::box({0, 0, 0}, {2, 2, 2});
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        std::function<void()> fail;
        std::array<long, 3> raised;
    };
    const std::vector<Case> cases = {
        {"a corner that is not a number",
         [&] {
             static_cast<void>(Body::box({nan, 0, 0}, {1, 1, 1}));
         },
         {1, 0, 0}},
        {"an operand that is not closed", [&] { static_cast<void>(box - sheet); }, {0, 1, 0}},
        {"a Boolean that finds no result",
         [&] {
             // Armed inside the lambda, so the fault is set only when this case runs; the same
             // subtraction succeeds unarmed at the end.
             armBooleanFault(1);
             static_cast<void>(box - Body::box({1, 1, 1}, {2, 2, 2}));
         },
         {0, 0, 1}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        const std::array<long, 3> before = counts();
        EXPECT_THROW(each.fail(), ErrorCode);
        armBooleanFault(0);
        const std::array<long, 3> after = counts();
        // Checking all three kinds also catches a failure counted twice: the open operand must
        // give exactly 0, 1, 0.
        for (std::size_t kind = 0; kind < after.size(); ++kind)
            EXPECT_EQ(after[kind] - before[kind], each.raised[kind]) << "kind " << kind + 1;
    }
    // A Boolean that succeeds raises nothing.
    const std::array<long, 3> before = counts();
    EXPECT_FALSE((box - Body::box({1, 1, 1}, {2, 2, 2})).isEmpty());
    EXPECT_EQ(counts(), before);
}

} // namespace
