// A face's solutions name the face it was cleaned up against, which need not name it back: when that partner
// goes, the face must drop them rather than keep a solution that points at nothing.
#include "KalWallCleanup/KalCompSolution.h"
#include "KalWallCleanup/KalWallSectionComp.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

std::unique_ptr<KalCompSolution> solutionAgainst(KalWallSectionComp* partner)
{
    auto solution = std::make_unique<KalCompSolution>();
    solution->partner = partner;
    return solution;
}

} // namespace

TEST(KalCompSolutionPartner, AFaceDropsItsSolutionsAgainstAPartnerThatGoes)
{
    for (const bool namedBack : {false, true}) {
        SCOPED_TRACE(namedBack ? "named back" : "not named back");
        KalWallSectionComp face;
        auto partner = std::make_unique<KalWallSectionComp>();
        KalWallSectionComp other;
        face.appendCompSolution(true, solutionAgainst(partner.get()));
        face.appendCompSolution(false, solutionAgainst(&other));
        if (namedBack)
            partner->appendCompSolution(false, solutionAgainst(&face));
        else // the partner's own cut was made against a third face
            partner->appendCompSolution(false, solutionAgainst(&other));
        partner.reset();
        EXPECT_EQ(face.solutionCount(true), 0);
        ASSERT_EQ(face.solutionCount(false), 1);
        EXPECT_EQ(face.getCompSolution(false, 0)->partner, &other);
        EXPECT_EQ(other.solutionCount(true) + other.solutionCount(false), 0);
    }
}
