// The data of one SVG path: moves, lines and true elliptic arcs in page coordinates.
#pragma once

#include "ZyGiSvgProjection.h"
#include "ZyGiSvgText.h"

#include <string>

class ZyGiSvgPath {
public:
    explicit ZyGiSvgPath(ZyGiSvgNumber number) : m_number(number) {}

    void moveTo(const ZyGePoint2d& point);
    void lineTo(const ZyGePoint2d& point);
    // Continues from the arc's start, which must be the current point. A full turn is written as two halves,
    // since one SVG arc cannot end where it starts; an arc seen edge-on becomes lines through samples.
    void arcTo(const ZyGiSvgEllipticArc& arc);
    void close();

    bool isEmpty() const { return m_data.empty(); }
    const std::string& data() const { return m_data; }

private:
    void point(const ZyGePoint2d& point);
    void ellipticSegment(double majorRadius, double minorRadius, double rotation, bool isLarge, bool isPositive,
                         const ZyGePoint2d& end);

    ZyGiSvgNumber m_number;
    std::string m_data;
};
