/*
 * Classifies a body by testing whether its faces fit a right prism along some direction.
 * similarType first turns away bodies that are empty, invalid, without positive volume or in
 * several shells, then tries world Z or each face normal in turn.
 */
#include "Modeler/KalBodyAnalyzer.h"

#include "Moldex/Body.h"

#include <cmath>
#include <vector>

namespace {

// The prism's class along the direction, or kSimilarGeneral when the body is no right prism along it.
int prismTypeAlong(const Moldex::Body& body, const Moldex::Vector3d& direction)
{
    std::vector<const Moldex::Face*> caps, sides;
    for (const Moldex::Face* face = body.faceList(); face; face = face->next()) {
        const double along = face->plane().normal % direction;
        // Along Z, a cap's normal gives 1 or -1 and a side's gives 0; a slope of 45 degrees gives
        // about 0.71 and ends the test.
        if (std::fabs(std::fabs(along) - 1) <= Moldex::gEpsNor)
            caps.push_back(face);
        else if (std::fabs(along) <= Moldex::gEpsNor)
            sides.push_back(face);
        else
            return KalBodyAnalyzer::kSimilarGeneral;
    }
    if (caps.size() != 2 || (caps[0]->plane().normal % caps[1]->plane().normal) > 0)
        return KalBodyAnalyzer::kSimilarGeneral;
    const std::vector<std::vector<Moldex::Edge*>> loops = caps[0]->extractAllLoops();
    if (loops.size() > 1)
        return KalBodyAnalyzer::kSimilarPrismWithHoles;
    // A rectangle: four corners, each turning by a right angle.
    const std::vector<Moldex::Edge*>& outer = loops.front();
    // A rectangle with one extra vertex on a side has five edges and counts as a plain prism.
    if (outer.size() != 4)
        return KalBodyAnalyzer::kSimilarPrism;
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const Moldex::Vector3d a = outer[i]->vector().normalized();
        const Moldex::Vector3d b = outer[(i + 1) % outer.size()]->vector().normalized();
        if (std::fabs(a % b) > Moldex::gEpsNor)
            return KalBodyAnalyzer::kSimilarPrism;
    }
    return KalBodyAnalyzer::kSimilarBox;
}

} // namespace

int KalBodyAnalyzer::similarType(const Moldex::Body& body, bool upright)
{
    if (body.isEmpty() || !body.isValid(1) || body.volume() <= 0 || body.decomposeIntoShells().size() != 1)
        return kSimilarGeneral;
    if (upright)
        return prismTypeAlong(body, Moldex::Vector3d(0, 0, 1));
    // A hexagonal bar fails along a side's normal, where neighbouring sides give 0.5, and succeeds
    // once a cap's normal is tried.
    for (const Moldex::Face* face = body.faceList(); face; face = face->next()) {
        const int type = prismTypeAlong(body, face->plane().normal);
        if (type != kSimilarGeneral)
            return type;
    }
    return kSimilarGeneral;
}
