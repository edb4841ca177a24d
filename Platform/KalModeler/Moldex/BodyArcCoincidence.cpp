// Matching the arc facets of two extrusions on a common cylinder.
#include "Moldex/Body.h"

#include <algorithm>
#include <cmath>
#include <set>

namespace Moldex {

namespace {

// Coordinates about a cylinder's axis: an angle in the plane across it, the radius and the height along it.
struct AxisFrame {
    Point3d origin;
    Vector3d axis, reference, other;

    explicit AxisFrame(const CylinderSurface& cylinder)
        : origin(cylinder.axis().point), axis(cylinder.axis().direction), reference(axis.perpendicular()),
          other(axis * reference)
    {
    }
    double angle(const Point3d& p) const
    {
        const Vector3d offset = p - origin;
        return std::atan2(offset % other, offset % reference);
    }
    double height(const Point3d& p) const { return (p - origin) % axis; }
    // The point across the axis at (x, y) in the plane, lifted to the height.
    Point3d at(double x, double y, double h) const { return origin + reference * x + other * y + axis * h; }
    void across(const Point3d& p, double& x, double& y) const
    {
        const Vector3d offset = p - origin;
        x = offset % reference;
        y = offset % other;
    }
};

// A chord of the other body's facets, across the axis: its two ends' coordinates and angles.
struct Chord {
    double x0, y0, x1, y1;
    double angle0, angle1; // the chord covers the angles between them, going the short way
};

double angleDifference(double a, double b)
{
    double d = std::fmod(a - b + 3 * M_PI, 2 * M_PI);
    if (d < 0)
        d += 2 * M_PI;
    return d - M_PI;
}

} // namespace

void Body::makeArcTessellationsInExtrusionsCoincide(const Body& other, const Vector3d& vector)
{
    (void)vector; // the heights come from the cylinder's axis, which the extrusion vector runs along
    for (const auto& surface : surfaces_) {
        if (surface->type() != SurfaceType::kCylinder)
            continue;
        const auto& cylinder = static_cast<const CylinderSurface&>(*surface);
        const Surface* match = nullptr;
        for (const auto& candidate : other.surfaces_)
            if (candidate->isEqual(cylinder))
                match = candidate.get();
        if (!match)
            continue;
        const AxisFrame frame(cylinder);
        // The other's chords: facet edges across the axis.
        std::vector<Chord> chords;
        std::vector<std::pair<double, Point3d>> facetPoints; // angle, point
        for (const Face* face = other.firstFace_; face; face = face->next_) {
            if (face->surface_ != match)
                continue;
            const Edge* edge = face->firstEdge_;
            for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_) {
                const Point3d &a = edge->startPoint(), &b = edge->endPoint();
                facetPoints.emplace_back(frame.angle(a), a);
                if (std::fabs(frame.height(a) - frame.height(b)) > gEpsAbs)
                    continue; // an edge along the axis
                Chord chord;
                frame.across(a, chord.x0, chord.y0);
                frame.across(b, chord.x1, chord.y1);
                chord.angle0 = frame.angle(a);
                chord.angle1 = frame.angle(b);
                chords.push_back(chord);
            }
        }
        const double angularTolerance = gEpsAbs / std::max(cylinder.radius(), gEpsAbs);
        std::set<Vertex*> moved;
        for (Face* face = firstFace_; face; face = face->next_) {
            if (face->surface_ != surface.get())
                continue;
            Edge* edge = face->firstEdge_;
            for (int i = 0; i < face->edgeCount_; ++i, edge = edge->next_) {
                Vertex* vertex = edge->vertex_;
                if (moved.count(vertex))
                    continue;
                const double angle = frame.angle(vertex->point_), height = frame.height(vertex->point_);
                // At one of the other's facet points: take over its place across the axis.
                bool done = false;
                for (const auto& [otherAngle, point] : facetPoints)
                    if (std::fabs(angleDifference(angle, otherAngle)) <= angularTolerance) {
                        double x = 0, y = 0;
                        frame.across(point, x, y);
                        vertex->point_ = frame.at(x, y, height);
                        done = true;
                        break;
                    }
                // Between the ends of one of the other's chords: slide onto it along the radius.
                for (const Chord& chord : chords) {
                    if (done)
                        break;
                    const double span = angleDifference(chord.angle1, chord.angle0);
                    const double along = angleDifference(angle, chord.angle0);
                    if (span == 0 || along / span <= 0 || along / span >= 1)
                        continue;
                    double x = 0, y = 0;
                    frame.across(vertex->point_, x, y);
                    const double radial = std::hypot(x, y);
                    if (std::fabs(radial - cylinder.radius()) >
                        cylinder.radius() * (1 - std::cos(std::fabs(span))) + gEpsAbs)
                        continue;
                    // The chord's line meets the ray from the axis through the vertex.
                    const double dx = chord.x1 - chord.x0, dy = chord.y1 - chord.y0;
                    const double denominator = x * dy - y * dx;
                    if (denominator == 0)
                        continue;
                    const double t = (chord.x0 * dy - chord.y0 * dx) / denominator;
                    vertex->point_ = frame.at(x * t, y * t, height);
                    done = true;
                }
                if (done)
                    moved.insert(vertex);
            }
        }
        if (!moved.empty()) {
            geometryChanged();
            for (Face* face = firstFace_; face; face = face->next_)
                face->invalidateCache();
        }
    }
}

} // namespace Moldex
