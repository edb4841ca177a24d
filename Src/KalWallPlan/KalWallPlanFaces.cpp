#include "KalWallPlan/KalWallPlanFaces.h"

#include "KalWallPlan/KalWallModifierUtils.h"

#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeSegment2d.h"

#include <algorithm>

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

bool KalWallPlanFaces::appendVerticesToEnd(const KalGePolyline2d& outline, bool atStart,
                                           std::vector<ZyGePoint2d>& points)
{
    std::vector<ZyGePoint2d> vertices;
    for (int index = 0; index < outline.count(); ++index) {
        const KalGeSegment2d* segment = outline.segmentAt(index);
        if (segment->isArc()) {
            return false;
        }
        if (index == 0) {
            vertices.push_back(segment->startPoint());
        }
        vertices.push_back(segment->endPoint());
    }
    if (atStart) {
        std::reverse(vertices.begin(), vertices.end());
    }
    points.insert(points.end(), vertices.begin(), vertices.end());
    return true;
}
