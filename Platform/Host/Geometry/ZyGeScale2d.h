#pragma once

#include "ZyGeMatrix2d.h"

// Signed scale factors along the two axes.
class ZyGeScale2d {
public:
    static const ZyGeScale2d kIdentity;

    ZyGeScale2d() = default;
    explicit ZyGeScale2d(double factor) : sx(factor), sy(factor) {}
    ZyGeScale2d(double xFactor, double yFactor) : sx(xFactor), sy(yFactor) {}

    ZyGeScale2d operator*(const ZyGeScale2d& s) const { return {sx * s.sx, sy * s.sy}; }
    ZyGeScale2d operator*(double factor) const { return {sx * factor, sy * factor}; }
    bool operator==(const ZyGeScale2d&) const = default;

    ZyGeScale2d& set(double xFactor, double yFactor);
    bool isEqualTo(const ZyGeScale2d& s, const ZyGeTol& tol = ZyGeContext::gTol) const;
    bool isProportional(const ZyGeTol& tol = ZyGeContext::gTol) const;
    // The lengths of the images of the unit axes; y is negative for a map that mirrors.
    ZyGeScale2d& extractScale(const ZyGeMatrix2d& m);
    void getMatrix(ZyGeMatrix2d& m) const;
    operator ZyGeMatrix2d() const;

    double sx = 1.0;
    double sy = 1.0;
};
