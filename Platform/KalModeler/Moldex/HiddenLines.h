// Hidden-line removal in parallel view. Every body of a chain (linked by next) hides; the bodies whose
// hidden-line parameters were set report their edges, piece by piece, to a callback. A scene of the chain's
// faces can also hide segments that belong to no body, such as the lines drawn beside the bodies of a view.
#pragma once

#include "Moldex/Vector3d.h"

#include <memory>
#include <vector>

namespace Moldex {

class Body;
class Edge;
class Face;
class HiddenLineView;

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

// The faces of every body of a chain as one parallel view sees them. A face hides what lies more than the
// tolerance behind its plane, measured square to it, inside or on its outline; a facet of a smooth surface (one with
// AEF edges) hides only what also lies farther from its plane than the surface it stands for strays from it, so that a
// curve on the surface is not lost behind the chords. The scene keeps pointers to the faces, so the bodies must outlive
// it unchanged.
class HiddenLineScene {
public:
    HiddenLineScene(const Body& first, const Projection& projection);
    ~HiddenLineScene();
    HiddenLineScene(const HiddenLineScene&) = delete;
    HiddenLineScene& operator=(const HiddenLineScene&) = delete;

    // False when the eye and the target coincide, so that the view has no direction and shows nothing.
    bool isUsable() const { return view_ != nullptr; }

    // A stretch of a segment that is seen, or hidden, as a whole: parameters from 0 at its start to 1 at its end.
    struct Run {
        double from = 0;
        double to = 0;
        bool visible = false;
    };
    // The edge in runs of alternating visibility, in order from its start to its end; its own faces never hide
    // it. The edge's body may lie outside the chain. Empty for an edge seen end-on or an unusable scene.
    std::vector<Run> hideEdge(const Edge& edge) const;
    // The same for a segment that belongs to no face of the scene; one lying on a face is not hidden by it.
    std::vector<Run> hideSegment(const Point3d& start, const Point3d& end) const;

    // Where a face of the body passes through a face of a body later in the chain: the line a view shows where
    // one body enters another, though it is an edge of neither. Faces that only touch along an edge of either
    // give none, and a crossing that runs along such an edge for a stretch leaves out only that stretch. The
    // segment lies on both faces, which therefore never hide it.
    struct Crossing {
        Point3d start;
        Point3d end;
        const Face* face = nullptr;  // of the body
        const Face* other = nullptr; // of the later body
    };
    std::vector<Crossing> crossings(const Body& body) const;

private:
    std::unique_ptr<HiddenLineView> view_;
};

} // namespace Moldex
