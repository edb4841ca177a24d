/*
 * Measures the anticlockwise turn between two directions and compares such turns within one shared
 * tolerance.
 */
#include "KalWallCleanup/KalWallAngles.h"

#include "ZyGeContext.h"

#include <cmath>
#include <numbers>

double KalWallAngles::anticlockwise(const ZyGeVector2d& from, const ZyGeVector2d& to)
{
    constexpr double kFullTurn = 2.0 * std::numbers::pi;
    const double same = ZyGeContext::gTol.equalVector();
    // Cross and dot product scale alike, so neither vector needs unit length.
    double angle = std::atan2(from.x * to.y - from.y * to.x, from.x * to.x + from.y * to.y);
    if (angle < 0.0) {
        angle += kFullTurn;
    }
    // A turn of -1e-12 has just become nearly 2 pi; without the second test it would sort last,
    // not first.
    return angle <= same || angle >= kFullTurn - same ? 0.0 : angle;
}

bool KalWallAngles::isSmaller(double angle, double than)
{
    return angle < than - ZyGeContext::gTol.equalVector();
}

bool KalWallAngles::isLarger(double angle, double than)
{
    return angle > than + ZyGeContext::gTol.equalVector();
}
