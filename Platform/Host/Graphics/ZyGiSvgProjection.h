// The parallel projection of world coordinates onto an SVG page. The view direction points from the model at
// the viewer; the page's x axis is Z × direction made unit (+X when looking straight down or up) and its up
// axis is direction × x. SVG's y axis points down, so page coordinates are (x, -up).
#pragma once

#include "ZyGiPrimitives.h"

#include "ZyGePoint2d.h"
#include "ZyGePoint3d.h"
#include "ZyGeVector2d.h"
#include "ZyGeVector3d.h"

#include <algorithm>
#include <limits>

// A box on the page that grows to take points; empty until the first one.
struct ZyGiSvgBounds {
    double minX = std::numeric_limits<double>::infinity();
    double minY = std::numeric_limits<double>::infinity();
    double maxX = -std::numeric_limits<double>::infinity();
    double maxY = -std::numeric_limits<double>::infinity();

    bool isEmpty() const { return minX > maxX || minY > maxY; }
    void add(const ZyGePoint2d& p)
    {
        minX = std::min(minX, p.x);
        minY = std::min(minY, p.y);
        maxX = std::max(maxX, p.x);
        maxY = std::max(maxY, p.y);
    }
    void add(const ZyGiSvgBounds& other)
    {
        if (other.isEmpty())
            return;
        add(ZyGePoint2d(other.minX, other.minY));
        add(ZyGePoint2d(other.maxX, other.maxY));
    }
};

// An arc as it appears on the page: p(t) = center + a cos t + b sin t for t from 0 to the sweep. A circle
// seen at a slant is an ellipse; seen edge-on it is degenerate and is drawn through sample points.
struct ZyGiSvgEllipticArc {
    ZyGePoint2d center;
    ZyGeVector2d a;
    ZyGeVector2d b;
    double sweep = 0.0;

    ZyGePoint2d pointAt(double t) const;
    bool isFullTurn() const;
    // The semi-axes and the angle of the first one from the page's x axis, in degrees.
    void getEllipse(double& majorRadius, double& minorRadius, double& rotationDegrees) const;
    bool isDegenerate() const;
    // True when the arc turns from +x towards +y on the page, which SVG calls a positive sweep.
    bool turnsPositively() const { return a.x * b.y - a.y * b.x > 0.0; }
    // Tight bounds: the ends and every extreme of x and y that the arc passes.
    void addTo(ZyGiSvgBounds& bounds) const;
};

class ZyGiSvgProjection {
public:
    explicit ZyGiSvgProjection(const ZyGeVector3d& viewDirection);

    const ZyGeVector3d& viewDirection() const { return m_viewDirection; }
    ZyGePoint2d point(const ZyGePoint3d& p) const
    {
        return {p.asVector().dotProduct(m_xAxis), -p.asVector().dotProduct(m_upAxis)};
    }
    ZyGeVector2d vector(const ZyGeVector3d& v) const { return {v.dotProduct(m_xAxis), -v.dotProduct(m_upAxis)}; }
    ZyGiSvgEllipticArc arc(const ZyGiArc& arc) const;

private:
    ZyGeVector3d m_viewDirection;
    ZyGeVector3d m_xAxis;
    ZyGeVector3d m_upAxis;
};
