/*
 * Runs KalBodyAnalyzer::similarType over seven small bodies, once with true, where a prism must
 * stand upright along Z, and once with false, where one lying along Y counts too. The wedge is the
 * one case whose two answers differ.
 */
#include "Modeler/KalBodyAnalyzer.h"

#include "Moldex/Body.h"

#include <gtest/gtest.h>

namespace {

using Moldex::Body;

Body prismAlong(const std::vector<Moldex::Point3d>& base, const Moldex::Vector3d& vector)
{
    return Body::extrusion(base.data(), static_cast<int>(base.size()), vector);
}

} // namespace

TEST(KalBodyAnalyzer, RightPrismsAreToldApartFromOtherBodies)
{
    const Body box = Body::box({0, 0, 0}, {4, 3, 2});
    const Body ell = prismAlong({{0, 0, 0}, {4, 0, 0}, {4, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}}, {0, 0, 2});
    Body ring = box;
    // The cutter spans z = -1 to 3, past both ends of the box at 0 and 2, so the hole goes right
    // through.
    ring -= Body::box({1, 1, -1}, {2, 1, 4});
    Body stepped = box;
    // The cube covers only part of the top, so the section changes at z = 2 and no single
    // extrusion gives this body.
    stepped += Body::box({1, 1, 2}, {1, 1, 1});
    Body apart = box;
    apart += Body::box({10, 0, 0}, {1, 1, 1});
    // A triangle standing in the XZ plane, extruded along Y: a prism, but not an upright one.
    const Body wedge = prismAlong({{0, 0, 0}, {4, 0, 0}, {0, 0, 3}}, {0, 5, 0});
    struct Case {
        const char* name;
        // The empty case binds a temporary here; brace initialisation keeps it alive as long as
        // the array.
        const Body& body;
        int upright, anyDirection;
    };
    const Case cases[] = {
        {"box", box, KalBodyAnalyzer::kSimilarBox, KalBodyAnalyzer::kSimilarBox},
        {"ell", ell, KalBodyAnalyzer::kSimilarPrism, KalBodyAnalyzer::kSimilarPrism},
        {"ring", ring, KalBodyAnalyzer::kSimilarPrismWithHoles, KalBodyAnalyzer::kSimilarPrismWithHoles},
        {"stepped", stepped, KalBodyAnalyzer::kSimilarGeneral, KalBodyAnalyzer::kSimilarGeneral},
        {"apart", apart, KalBodyAnalyzer::kSimilarGeneral, KalBodyAnalyzer::kSimilarGeneral},
        {"wedge", wedge, KalBodyAnalyzer::kSimilarGeneral, KalBodyAnalyzer::kSimilarPrism},
        {"empty", Body(), KalBodyAnalyzer::kSimilarGeneral, KalBodyAnalyzer::kSimilarGeneral},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KalBodyAnalyzer::similarType(c.body, true), c.upright) << c.name;
        EXPECT_EQ(KalBodyAnalyzer::similarType(c.body, false), c.anyDirection) << c.name;
    }
}
