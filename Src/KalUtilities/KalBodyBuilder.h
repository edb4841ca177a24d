// Solid bodies of simple shapes from small parameter records, and the flattening of a 2D curve into points.
// Every body is built in a local frame: the XY plane is its base, +Z is up, and the caller places the result.
// Circles are faceted by the drawing's facet deviation, with at most kMaximumCircleFacets facets per turn.
// Modeler failures are not caught here: the callers that build bodies catch them.
#pragma once

#include "KalUtilities/KalBodyBuilderData.h"

#include "HoskErrorStatus.h"

#include "Moldex/Line3d.h"
#include "Moldex/Vector3d.h"

#include <vector>

class ZyGeCurve2d;

namespace Moldex {
class Body;
}

class KalBodyBuilder {
public:
    // A builder replaces the body by its shape; one given a record of another class leaves the body alone.
    using Builder = Hosk::ErrorStatus (*)(const KalBodyBuilderData& data, Moldex::Body& body);

    static constexpr int kMaximumCircleFacets = 128;
    // The fixed resolution of spheres, facets per full circle.
    static constexpr int kSphereFacets = 16;

    // eNotApplicable, with the body untouched, for a missing or invalid record; otherwise the chosen builder's
    // status.
    [[nodiscard]] static Hosk::ErrorStatus buildBody(KalTopologyType shape, const KalBodyBuilderData* data,
                                                     Moldex::Body& body);
    // The builder of the shape when the record is of the class the shape takes (or derived from it), else
    // buildNothing.
    static Builder bodyBuilder(KalTopologyType shape, const KalBodyBuilderData* data);

    static Hosk::ErrorStatus buildNothing(const KalBodyBuilderData& data, Moldex::Body& body);
    // Centred on the origin in X and Y, standing on the XY plane.
    static Hosk::ErrorStatus buildBox(const KalBodyBuilderData& data, Moldex::Body& body);
    static Hosk::ErrorStatus buildGable(const KalBodyBuilderData& data, Moldex::Body& body);
    static Hosk::ErrorStatus buildRandomBody(const KalBodyBuilderData& data, Moldex::Body& body);
    // Resting on the XY plane.
    static Hosk::ErrorStatus buildSphere(const KalBodyBuilderData& data, Moldex::Body& body);
    static Hosk::ErrorStatus buildCylinder(const KalBodyBuilderData& data, Moldex::Body& body);
    static Hosk::ErrorStatus buildCone(const KalBodyBuilderData& data, Moldex::Body& body);
    static Hosk::ErrorStatus buildPyramid(const KalBodyBuilderData& data, Moldex::Body& body);
    // The prism of the outline, moved so that the outline's start lies at the origin.
    static Hosk::ErrorStatus buildExtrusion(const KalBodyBuilderData& data, Moldex::Body& body);
    // An open sheet of quadrilaterals standing on the flattened curve, rendered as one smooth surface and moved
    // so that the curve's start lies at the origin.
    static Hosk::ErrorStatus buildCurvedSurface(const KalBodyBuilderData& data, Moldex::Body& body);

    // The curve as points at z = 0 from its start to its end: a line gives its ends, a circular arc its ends and
    // the facet points between them for the deviation. The circle, when asked for, receives the arc's circle
    // (normal -Z for a clockwise arc), or the centre at the origin, normal +Z and radius 0 for any other curve.
    // eNullArgument, with no points, for a null curve.
    [[nodiscard]] static Hosk::ErrorStatus createSimplePolyineFromCurve(const ZyGeCurve2d* curve, double deviation,
                                                                        std::vector<Moldex::Point3d>& points,
                                                                        Moldex::Circle3d* circle = nullptr);
};
