#pragma once

#include "HoskErrorStatus.h"
#include "ZyDbBulgeSegment.h"

#include <vector>

// The plane geometry of a lightweight polyline: its vertices with bulges and widths, open or closed, in the
// polyline's own coordinate system. The entity adds the plane, the elevation and the filing; this class
// answers every question of the curve interface in two dimensions.
//
// Parameters: the vertex index plus the fraction of the segment that starts there, so 0 is the first vertex
// and the end parameter is the number of segments. A closed path has a segment from its last vertex back to
// its first.
struct ZyDbPolylineVertex {
    // A width of -1 means the polyline's constant width applies.
    static constexpr double kUnsetWidth = -1.0;

    ZyGePoint2d point;
    double bulge = 0.0;
    double startWidth = kUnsetWidth;
    double endWidth = kUnsetWidth;

    bool operator==(const ZyDbPolylineVertex&) const = default;
};

class ZyDbPolylinePath {
public:
    // What lies at a vertex index. The stored values are those that callers compare with: 0 and 1 are usable
    // segments, the others are not.
    enum SegType : int {
        kLine = 0,
        kArc = 1,
        kCoincident = 2, // a segment whose ends coincide
        kPoint = 3,      // the only vertex of a path
        kEmpty = 4,      // no vertex or no segment at this index
    };

    ZyDbPolylinePath() = default;
    ZyDbPolylinePath(std::vector<ZyDbPolylineVertex> vertices, bool closed);

    const std::vector<ZyDbPolylineVertex>& vertices() const { return mVertices; }
    std::vector<ZyDbPolylineVertex>& vertices() { return mVertices; }
    bool isClosed() const { return mClosed; }
    void setClosed(bool closed) { mClosed = closed; }

    int numVerts() const { return static_cast<int>(mVertices.size()); }
    int numSegments() const;
    SegType segType(int index) const;
    // The segment starting at vertex `index`; the caller checks the index against numSegments().
    ZyDbBulgeSegment segmentAt(int index) const;
    bool hasBulges() const;

    double endParam() const { return static_cast<double>(numSegments()); }
    // Parameters within the point tolerance of the range count as inside it.
    bool isParamInRange(double param) const;
    [[nodiscard]] Hosk::ErrorStatus pointAtParam(double param, ZyGePoint2d& point) const;
    [[nodiscard]] Hosk::ErrorStatus firstDerivAtParam(double param, ZyGeVector2d& deriv) const;
    [[nodiscard]] Hosk::ErrorStatus secondDerivAtParam(double param, ZyGeVector2d& deriv) const;
    [[nodiscard]] Hosk::ErrorStatus distAtParam(double param, double& dist) const;
    [[nodiscard]] Hosk::ErrorStatus paramAtDist(double dist, double& param) const;
    // Fails with 3 (invalid input) for a point farther than the tolerance from the path. Where the path
    // passes a point twice, the first passage wins.
    [[nodiscard]] Hosk::ErrorStatus paramAtPoint(const ZyGePoint2d& point, double tolerance, double& param) const;
    // The parameter of the path's point nearest to the point; the first wins a tie. 0 for an empty path.
    double closestParam(const ZyGePoint2d& point) const;
    double length() const;
    // The enclosed area, positive when the path runs counter-clockwise. An open path is closed by a chord.
    double signedArea() const;
    // The lower-left and upper-right corners of the tight box, arcs included. False for an empty path.
    bool extents(ZyGePoint2d& lower, ZyGePoint2d& upper) const;

    // The path moved sideways by `distance`, positive to the RIGHT of its direction as seen from the plane's
    // normal, open or closed. Lines stay lines and arcs keep their centres; neighbours are extended or trimmed
    // until they meet, so each vertex keeps its place in the list, and only where two pieces cannot meet does
    // a straight bridge add a vertex. Fails with 15 for an empty path or when an arc would lose its radius.
    [[nodiscard]] Hosk::ErrorStatus offset(double distance, ZyDbPolylinePath& result) const;

    void reverse();
    // The open path from one parameter to a greater one; on a closed path the end may lie beyond the end
    // parameter, and the piece then runs over the seam.
    ZyDbPolylinePath between(double fromParam, double toParam) const;

    bool operator==(const ZyDbPolylinePath&) const = default;

private:
    // Splits a parameter into the segment index and the fraction within it; parameters beyond the ends go to
    // the first or last segment with a fraction outside [0, 1].
    void locate(double param, int& index, double& fraction) const;

    std::vector<ZyDbPolylineVertex> mVertices;
    bool mClosed = false;
};
