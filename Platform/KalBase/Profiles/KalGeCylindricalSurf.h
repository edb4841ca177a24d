// A vertical surface: a line or circular arc of the plan swept along Z without end, as the faces of straight
// and curved walls. It answers where rays meet it and projects curves onto it.
#pragma once

#include "ZyGePoint3d.h"
#include "ZyGeVector3d.h"

#include <memory>

class ZyGeCurve2d;
class ZyGeCurve3d;
class ZyGeRay3d;

class KalGeCylindricalSurf {
public:
    // Takes a copy of the base curve (a line segment or a circular arc of the plan).
    explicit KalGeCylindricalSurf(const ZyGeCurve2d& baseCurve);
    ~KalGeCylindricalSurf();
    KalGeCylindricalSurf(const KalGeCylindricalSurf& other);
    KalGeCylindricalSurf& operator=(const KalGeCylindricalSurf& other);

    const ZyGeCurve2d& baseCurve() const { return *m_baseCurve; }

    // The points where the ray meets the surface, nearest first: 0 to 2 of them. A vertical ray that runs in the
    // surface meets it nowhere in particular and gives none.
    int intersectWith(const ZyGeRay3d& ray, ZyGePoint3d& first, ZyGePoint3d& second) const;
    // The curve moved along the direction onto the surface, each point to the nearer sheet (either way along
    // the direction); the image is fitted through the images of start, middle and end, a line when they are in
    // line. Null when a point does not reach the surface.
    std::unique_ptr<ZyGeCurve3d> project(const ZyGeCurve3d& curve, const ZyGeVector3d& direction) const;

private:
    // The point of the surface nearest p along the line through p in the direction, either way.
    bool projectPoint(const ZyGePoint3d& point, const ZyGeVector3d& direction, ZyGePoint3d& image) const;
    // The parameters along the line p + t d (only its plan part counts) where it meets the surface.
    int lineParams(const ZyGePoint3d& point, const ZyGeVector3d& direction, double& first, double& second) const;

    std::unique_ptr<ZyGeCurve2d> m_baseCurve;
};
