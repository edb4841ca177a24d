// A sector of the plane between two rays from one centre: the part to the left of the first ray and to the
// right of the second (counter-clockwise from the first to the second when they span less than half a turn).
// It measures how much of a curve lies inside it.
#pragma once

#include "ZyGeArrays.h"
#include "ZyGeRay2d.h"

#include <set>

class ZyGeCurve2d;
class ZyGeLinearEnt2d;

class KalOesQuadrant {
public:
    KalOesQuadrant(const ZyGePoint2d& center, const ZyGeVector2d& firstDirection, const ZyGeVector2d& secondDirection);

    bool isInside(const ZyGePoint2d& point) const;
    // The length of the part of the bounded curve inside the sector; 0 when none is.
    double lengthInQuadrant(const ZyGeCurve2d& curve) const;

    // The counter-clockwise angle from the line's direction to the vector from its reference point to the
    // point, in degrees in [0, 360); 0 when either vector has no length.
    static double sAngleTo(const ZyGeLinearEnt2d& line, const ZyGePoint2d& point);
    static bool sIsRight(const ZyGeLinearEnt2d& line, const ZyGePoint2d& point);
    static bool sIsLeft(const ZyGeLinearEnt2d& line, const ZyGePoint2d& point);
    static bool sIsBounded(const ZyGeCurve2d& curve);
    // Adds the parameters on `b` of every point where the curves meet; answers whether there was any.
    static bool sIntersect(const ZyGeCurve2d& a, const ZyGeCurve2d& b, std::set<double>& params);

private:
    ZyGeRay2d m_firstRay;
    ZyGeRay2d m_secondRay;
};
