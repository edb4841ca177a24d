#pragma once

#include "ZyGeMatrix3d.h"

// Signed scale factors along the three axes.
class ZyGeScale3d {
public:
    static const ZyGeScale3d kIdentity;

    ZyGeScale3d() = default;
    explicit ZyGeScale3d(double factor) : sx(factor), sy(factor), sz(factor) {}
    ZyGeScale3d(double xFactor, double yFactor, double zFactor) : sx(xFactor), sy(yFactor), sz(zFactor) {}

    ZyGeScale3d operator*(const ZyGeScale3d& s) const { return {sx * s.sx, sy * s.sy, sz * s.sz}; }
    ZyGeScale3d operator*(double factor) const { return {sx * factor, sy * factor, sz * factor}; }
    bool operator==(const ZyGeScale3d&) const = default;
    double operator[](int i) const { return i == 0 ? sx : (i == 1 ? sy : sz); }
    double& operator[](int i) { return i == 0 ? sx : (i == 1 ? sy : sz); }

    ZyGeScale3d& set(double xFactor, double yFactor, double zFactor);
    bool isEqualTo(const ZyGeScale3d& s, const ZyGeTol& tol = ZyGeContext::gTol) const;
    bool isProportional(const ZyGeTol& tol = ZyGeContext::gTol) const;

    // The lengths of the images of the unit axes; z is negative for any map that mirrors, in space (negative
    // determinant) or in plan (a half turn about a horizontal line), since callers test the z factor for a
    // mirror.
    ZyGeScale3d& extractScale(const ZyGeMatrix3d& m);
    static ZyGeScale3d fromMatrix(const ZyGeMatrix3d& m);
    // The diagonal matrix of the factors.
    void getMatrix(ZyGeMatrix3d& m) const;
    operator ZyGeMatrix3d() const;

    double sx = 1.0;
    double sy = 1.0;
    double sz = 1.0;
};
