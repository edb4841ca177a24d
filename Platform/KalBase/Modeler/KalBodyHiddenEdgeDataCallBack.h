// Collects what the modeler's hidden-line pass reports: one polyline per piece of an edge, with the edge it
// comes from and flags that tell the drawing which pieces to show.
#pragma once

#include "Moldex/HiddenLines.h"

#include <cstdint>
#include <vector>

class ZyGeVector3d;

class KalBodyHiddenEdgeDataCallBack : public Moldex::OutputPolylineCallback {
public:
    // Flags of a collected polyline; the values are fixed because callers test them.
    enum Flag : std::uint8_t {
        kVisible = 1,    // not hidden by any face
        kSilhouette = 2, // its edge divides a face turned to the viewer from one turned away, or bounds a sheet
        kFlatSmooth = 4, // its edge joins facets of one smooth surface that bend by less than the angle
    };

    struct Polyline {
        std::vector<Moldex::Point3d> points; // in the body's coordinates
        const Moldex::Edge* edge = nullptr;
        std::uint8_t flags = 0;
    };

    // The direction points from the scene towards the viewer; the angle is in radians. With joinPieces, a
    // piece that continues the previous piece of the same edge with the same flags extends it.
    KalBodyHiddenEdgeDataCallBack(const ZyGeVector3d& direction, double angle, bool joinPieces);

    void outputPolyline(Moldex::Edge* const* edges, const Moldex::Point3d* points, const double* parameters, int count,
                        bool closed, bool visible) override;

    const std::vector<Polyline>& polylines() const { return m_polylines; }

private:
    std::uint8_t flagsOf(const Moldex::Edge& edge, bool visible) const;

    Moldex::Vector3d m_direction;
    double m_angle;
    bool m_joinPieces;
    std::vector<Polyline> m_polylines;
};
