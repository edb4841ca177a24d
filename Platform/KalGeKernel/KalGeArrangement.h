// The planar arrangement that every 2D operation of the kernel runs on. After the noding, identical pieces
// are bundled (remembering each source and direction), the edges at each vertex are ordered by tangent and
// then curvature, the faces are traced, and each operand's winding number is carried from face to face.
//
// Input: directed lines and arcs with source keys whose operand lies below operandCount. Closed input gives
// consistent winding numbers; dangling edges are allowed and lie inside a single face.
#pragma once

#include "KalGeNoder.h"
#include "KalGeSpatialIndex.h"
#include "KalGeStraightRuns.h"

#include <optional>

#include <vector>

namespace KalGeKernel {

class Arrangement {
public:
    struct Member {
        int piece;
        bool alongBundle;
    };
    // Identical pieces between two vertices. The curve is that of the representative, the member with the
    // lowest source key, so the receiver's piece is the one kept.
    struct Bundle {
        int from;
        int to;
        Curve curve;
        int representative;
        int firstMember; // into members()
        int memberCount;
    };
    struct Face {
        double doubleArea = 0.0;
        int component = 0;
        bool isOuter = false; // the unbounded side of its connected part
        int firstHalfEdge = 0;
    };

    [[nodiscard]] Hosk::ErrorStatus build(Vector<InputEdge> edges, int operandCount, double tolerance);
    // As build, for edges that already meet only at their ends (see nodeNodedEdges): nothing is cut, unless an end
    // merges far enough off its line that the bend must be bounded, and then the edges are noded as build nodes them.
    [[nodiscard]] Hosk::ErrorStatus buildNoded(Vector<InputEdge> edges, int operandCount, double tolerance);
    // Closed rings that are left out of the arrangement because nothing touches them still count towards
    // the winding numbers of its faces. Set before build, with where the edge before each one in its ring
    // ends (see rayCrossingsFrom), and the extent of each edge with that point when it is known.
    void setOutsideRings(Vector<InputEdge> edges, Vector<Vec2> joints, Vector<Box> extents = {})
    {
        mOutside = std::move(edges);
        mOutsideJoints = std::move(joints);
        mOutsideBoxes = std::move(extents);
    }
    // Lines of the input that stand for straight runs of edges, which the region builder puts back. Set
    // before build.
    void setStraightRuns(StraightRuns runs) { mRuns = std::move(runs); }
    // The edges that an input edge stands for, or null for an edge that stands for itself.
    const Vector<InputEdge>* runOf(int edge) const
    {
        if (static_cast<std::size_t>(edge) >= mRuns.runOfEdge.size())
            return nullptr;
        const int run = mRuns.runOfEdge[static_cast<std::size_t>(edge)];
        return run >= 0 ? &mRuns.runs[static_cast<std::size_t>(run)] : nullptr;
    }

    double tolerance() const { return mTolerance; }
    const Vector<InputEdge>& edges() const { return mEdges; }
    const Vector<Vec2>& vertices() const { return mNoding.vertices; }
    const Vector<NodedPiece>& pieces() const { return mNoding.pieces; }
    const Vector<Bundle>& bundles() const { return mBundles; }
    const Vector<Member>& members() const { return mMembers; }
    const Vector<Face>& faces() const { return mFaces; }
    int operandCount() const { return mOperandCount; }

    // Half-edge h runs along bundle h / 2, forward when h is even.
    int halfEdgeCount() const { return static_cast<int>(mBundles.size() * 2); }
    static int twin(int halfEdge) { return halfEdge ^ 1; }
    static int bundleOf(int halfEdge) { return halfEdge / 2; }
    static bool isForward(int halfEdge) { return (halfEdge & 1) == 0; }
    int origin(int halfEdge) const;
    int destination(int halfEdge) const { return origin(twin(halfEdge)); }
    Curve curveOf(int halfEdge) const;
    int next(int halfEdge) const { return mNext[static_cast<std::size_t>(halfEdge)]; }
    int faceOf(int halfEdge) const { return mFaceOf[static_cast<std::size_t>(halfEdge)]; }
    // The half-edges leaving a vertex, counter-clockwise, and the place of a half-edge among its origin's.
    int outgoingCount(int vertex) const
    {
        return mOutgoingStart[static_cast<std::size_t>(vertex) + 1] - mOutgoingStart[static_cast<std::size_t>(vertex)];
    }
    int outgoing(int vertex, int place) const
    {
        return mOutgoing[static_cast<std::size_t>(mOutgoingStart[static_cast<std::size_t>(vertex)] + place)];
    }
    int placeAtOrigin(int halfEdge) const { return mPlace[static_cast<std::size_t>(halfEdge)]; }
    // How much an operand's winding number rises from the right of the half-edge to its left.
    int windingStep(int halfEdge, int operand) const;
    int winding(int face, int operand) const
    {
        return mWinding[static_cast<std::size_t>(face * mOperandCount + operand)];
    }
    int componentCount() const { return mComponentCount; }
    // Whether a face that the flags take in, other than the outer face of its connected part, runs clockwise by
    // more than half the tolerance over its length. Such a face is traced inside out, because edges cross with no
    // vertex between them, and rings bounding it would count it with the wrong sign. A sliver thinner than that,
    // whose sides rounding may order either way round, is not taken for one.
    bool takesInAFaceInsideOut(const Vector<bool>& inside) const;

private:
    [[nodiscard]] Hosk::ErrorStatus takeEdges(Vector<InputEdge> edges, int operandCount, double tolerance);
    [[nodiscard]] Hosk::ErrorStatus buildFromNoding();
    void bundlePieces();
    struct Leaving {
        int halfEdge;
        double angle;
        double curvature;
        double size;
        // How far the curve's own carrier lies to the left of the vertex, which it may miss by up to the
        // distance at which the noder snaps: zero for lines and for arcs that leave along their chords.
        double offset;
        int place; // within a run of tied tangents, its place in the order of angles
    };
    void orderAtVertices();
    Leaving leavingOf(int halfEdge) const;
    bool isTie(const Leaving& first, const Leaving& second, double gap) const;
    double widestTouchingGap(double curvaturesApart) const;
    bool curvesApartBeyondTangents(const Leaving& first, const Leaving& second, double gap) const;
    void sortAround(Vector<int>::iterator first, Vector<int>::iterator last, Vector<Leaving>& leaving) const;
    void sortTiedRun(Vector<Leaving>::iterator first, Vector<Leaving>::iterator last) const;
    void orderSlivers(Vector<Leaving>& leaving) const;
    // Which way round the middles of a sliver's two edges put them: 1 as given, -1 swapped, 0 where they lie
    // closer across its chord than rounding can tell.
    int sidesByMiddles(const Leaving& first, const Leaving& second) const;
    double middlesApart(int firstHalfEdge, int secondHalfEdge) const;
    void traceFaces();
    void findComponents();
    [[nodiscard]] Hosk::ErrorStatus carryWindings();
    void windingAt(Vec2 point, int excludedComponent, int* winding) const;
    void addOutsideWinding(Vec2 point, int* winding) const;

    double mTolerance = 0.0;
    int mOperandCount = 1;
    Vector<InputEdge> mEdges;
    Noding mNoding;
    Vector<Bundle> mBundles;
    Vector<int> mBundleDelta; // per bundle and operand
    Vector<Member> mMembers;
    Vector<int> mOutgoingStart; // per vertex, into mOutgoing; one more entry than vertices
    Vector<int> mOutgoing;
    Vector<int> mPlace;
    Vector<int> mNext;
    Vector<int> mFaceOf;
    Vector<Face> mFaces;
    Vector<int> mVertexComponent;
    Vector<int> mWinding; // per face and operand
    int mComponentCount = 0;
    Vector<Box> mBundleBoxes;
    std::optional<BoxIndex> mRayIndex; // over mBundleBoxes, for many connected parts
    Vector<InputEdge> mOutside;
    Vector<Vec2> mOutsideJoints;
    StraightRuns mRuns;
    Vector<Box> mOutsideBoxes;
    std::optional<BoxIndex> mOutsideIndex;
};

} // namespace KalGeKernel
