#include "KalWallPlan/KalWallPlanFaces.h"

int KalWallPlanFaces::faceOfComponent(int component) const
{
    for (int face = 0; face < faceCount(); ++face) {
        if (componentIndex(face) == component) {
            return face;
        }
    }
    return -1;
}
