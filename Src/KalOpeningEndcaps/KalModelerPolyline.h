// A polygon in the solid modeler's terms: points, and for each the description of the edge that leaves it
// (null for a straight edge). Line and arc curves go in as they are; arcs keep their circle and get a facet
// count from the facet settings.
#pragma once

#include "Moldex/PolygonVertexData.h"
#include "Moldex/Vector3d.h"

#include <memory>
#include <vector>

class ZyGeCurve3d;

class KalModelerPolyline {
public:
    KalModelerPolyline(double facetDeviation, int maxFacets) : m_facetDeviation(facetDeviation), m_maxFacets(maxFacets)
    {
    }

    // Appends a line segment or an arc by its ends; any other curve by its sample points. A null curve adds
    // nothing.
    void pushBack(const ZyGeCurve3d* curve);
    void pushBack(const Moldex::Point3d& point, std::unique_ptr<Moldex::PolygonVertexData> vertexData);
    void insert(int index, const Moldex::Point3d& point, std::unique_ptr<Moldex::PolygonVertexData> vertexData);
    void firstAppend(const Moldex::Point3d& start, const Moldex::Point3d& end,
                     std::unique_ptr<Moldex::PolygonVertexData> startData,
                     std::unique_ptr<Moldex::PolygonVertexData> endData);
    // Continues from the last point: it is replaced by `start`, with `startData`. Nothing on an empty polygon.
    void append(const Moldex::Point3d& start, const Moldex::Point3d& end,
                std::unique_ptr<Moldex::PolygonVertexData> startData,
                std::unique_ptr<Moldex::PolygonVertexData> endData);
    // Brings the edge description of a point up to date after the points moved.
    void evalPlgVertData(int index, const Moldex::Vector3d& direction);

    // Unit tangents at the first and the last point; zero with fewer than two points.
    Moldex::Vector3d startDir();
    Moldex::Vector3d endDir();

    const std::vector<Moldex::Point3d>& points() const { return m_points; }
    // The edge descriptions as the modeler's calls take them, one per point.
    std::vector<const Moldex::PolygonVertexData*> vertexData() const;
    int count() const { return static_cast<int>(m_points.size()); }
    double facetDeviation() const { return m_facetDeviation; }
    int maxFacets() const { return m_maxFacets; }

private:
    Moldex::Vector3d directionOfEdge(int index, const Moldex::Point3d& at, const Moldex::Vector3d& chord);

    std::vector<Moldex::Point3d> m_points;
    std::vector<std::unique_ptr<Moldex::PolygonVertexData>> m_vertexData;
    double m_facetDeviation;
    int m_maxFacets;
};
