/*
 * Answers questions about a wall section's faces by asking each face in turn through the virtual
 * accessors, so a subclass supplies the data and nothing is stored here.
 */
#include "KalWallPlan/KalWallPlanFaces.h"

#include "KalWallPlan/KalWallModifierUtils.h"

#include "Profiles/KalGePolyline2d.h"

int KalWallPlanFaces::faceOfComponent(int component) const
{
    for (int face = 0; face < faceCount(); ++face) {
        if (componentIndex(face) == component) {
            return face;
        }
    }
    return -1;
}

bool KalWallPlanFaces::anyFaceNeedsEndcap(bool atStart, double elevation) const
{
    for (int face = 0; face < faceCount(); ++face) {
        Solution solution;
        // A free end makes solutionAt false and so counts as needing a cap, without its solution
        // being read.
        if (!solutionAt(face, atStart, elevation, solution) || solution.endcapRequired) {
            return true;
        }
    }
    return false;
}

bool KalWallPlanFaces::partnerHasCleanupOverrideEdge(int face, bool atStart, double elevation) const
{
    return KalWallModifierUtils::isCompCurveHasWcoSegment(partnerClippedPolyline(face, atStart, elevation).get());
}
