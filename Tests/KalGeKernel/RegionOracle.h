// An independent judge of region membership for the random tests: winding numbers summed from the angles
// that each curve subtends, with arcs divided finely into chords, and the clearance of a point from every
// curve. It shares nothing with the kernel's own ray test.
#pragma once

#include "KalGeKernelTypes.h"

#include <cmath>
#include <vector>

namespace RegionOracle {

using namespace KalGeKernel;

// Chords per full turn; the chord error stays far below the clearance that the tests demand.
inline constexpr int kChordsPerTurn = 1024;

inline KalGeKernel::Vector<Vec2> polylineOf(const Curve& curve)
{
    KalGeKernel::Vector<Vec2> points{curve.start};
    if (curve.kind == CurveKind::arc) {
        const int chords =
            std::max(2, static_cast<int>(std::ceil(std::abs(curve.sweep) / 6.283185307179586 * kChordsPerTurn)));
        for (int i = 1; i < chords; ++i) {
            const double angle = curve.startAngle + curve.sweep * i / chords;
            points.push_back(curve.centre + Vec2{std::cos(angle), std::sin(angle)} * curve.radius);
        }
    }
    points.push_back(curve.end);
    return points;
}

inline int windingNumber(const KalGeKernel::Vector<KalGeKernel::Vector<Curve>>& rings, Vec2 p)
{
    double turned = 0.0;
    for (const auto& ring : rings)
        for (const Curve& curve : ring) {
            const KalGeKernel::Vector<Vec2> points = polylineOf(curve);
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                const Vec2 a = points[i] - p;
                const Vec2 b = points[i + 1] - p;
                turned += std::atan2(a.x * b.y - a.y * b.x, a.x * b.x + a.y * b.y);
            }
        }
    return static_cast<int>(std::lround(turned / 6.283185307179586));
}

inline double clearance(const KalGeKernel::Vector<KalGeKernel::Vector<Curve>>& rings, Vec2 p)
{
    double nearest = 1e300;
    for (const auto& ring : rings)
        for (const Curve& curve : ring) {
            const KalGeKernel::Vector<Vec2> points = polylineOf(curve);
            for (std::size_t i = 0; i + 1 < points.size(); ++i) {
                const Vec2 along = points[i + 1] - points[i];
                const double lengthSquared = dot(along, along);
                const double t =
                    lengthSquared > 0.0 ? std::clamp(dot(p - points[i], along) / lengthSquared, 0.0, 1.0) : 0.0;
                nearest = std::min(nearest, distance(p, points[i] + along * t));
            }
        }
    return nearest;
}

inline KalGeKernel::Vector<KalGeKernel::Vector<Curve>> curvesOf(const Region& region)
{
    KalGeKernel::Vector<KalGeKernel::Vector<Curve>> rings;
    for (const PieceRing& ring : region.rings) {
        rings.emplace_back();
        for (const Piece& piece : ring)
            rings.back().push_back(piece.curve);
    }
    return rings;
}

} // namespace RegionOracle
