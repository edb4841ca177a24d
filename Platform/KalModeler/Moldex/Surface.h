// The smooth surface that a set of planar facets approximates. Surfaces belong to their body; faces point to
// them. Plane faces have none.
#pragma once

#include "Moldex/Line3d.h"

#include <memory>

namespace Moldex {

class Transf3d;

enum class SurfaceType : int {
    kUnspecified = 0,
    kCylinder = 1,
};

class Surface {
public:
    virtual ~Surface() = default;
    virtual SurfaceType type() const = 0;
    virtual std::unique_ptr<Surface> clone() const = 0;
    // Moves the surface; a cylinder that the matrix does not keep round reports that it must become unspecified.
    virtual bool transform(const Transf3d& matrix) = 0;
    virtual bool isEqual(const Surface& other) const = 0;
};

// Facets of one smooth set whose shape is not kept.
class UnspecifiedSurface final : public Surface {
public:
    SurfaceType type() const override { return SurfaceType::kUnspecified; }
    std::unique_ptr<Surface> clone() const override { return std::make_unique<UnspecifiedSurface>(); }
    bool transform(const Transf3d&) override { return true; }
    bool isEqual(const Surface& other) const override { return other.type() == type(); }
};

// A circular cylinder about an axis, faceted with facetCount facets per full turn.
class CylinderSurface final : public Surface {
public:
    CylinderSurface(const Line3d& axis, double radius, int facetCount)
        : axis_(axis), radius_(radius), facetCount_(facetCount)
    {
    }
    SurfaceType type() const override { return SurfaceType::kCylinder; }
    std::unique_ptr<Surface> clone() const override { return std::make_unique<CylinderSurface>(*this); }
    bool transform(const Transf3d& matrix) override;
    bool isEqual(const Surface& other) const override;

    const Line3d& axis() const { return axis_; }
    double radius() const { return radius_; }
    int facetCount() const { return facetCount_; }

private:
    Line3d axis_;
    double radius_;
    int facetCount_;
};

} // namespace Moldex
