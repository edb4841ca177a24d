// Hidden-line removal in parallel view. Every body of a chain (linked by next) hides; the bodies whose
// hidden-line parameters were set report their edges, piece by piece, to a callback.
#pragma once

#include "Moldex/Vector3d.h"

namespace Moldex {

class Edge;

// How the scene is seen. Type 0 is a parallel view from the eye towards the target; its up vector may be zero.
struct Projection {
    int type = 0;
    Point3d eye;
    Point3d target;
    Vector3d up;
};

// Receives one piece of one edge per call: for each point its source edge and its parameter along that edge,
// points in the body's coordinates. `closed` is always false here.
class OutputPolylineCallback {
public:
    virtual ~OutputPolylineCallback() = default;
    virtual void outputPolyline(Edge* const* edges, const Point3d* points, const double* parameters, int count,
                                bool closed, bool visible) = 0;
};

} // namespace Moldex
