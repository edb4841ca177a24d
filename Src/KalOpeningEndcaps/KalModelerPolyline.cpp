#include "KalOpeningEndcaps/KalModelerPolyline.h"

#include "Profiles/KalGeCurveEnds.h"
#include "Profiles/KalGeCurveSamples.h"
#include "Profiles/KalGeFacets.h"

#include "Moldex/HostConversions.h"

#include "ZyGeCircArc3d.h"
#include "ZyGeCurve3d.h"

void KalModelerPolyline::pushBack(const ZyGeCurve3d* curve)
{
    if (curve == nullptr) {
        return;
    }
    ZyGePoint3d start;
    ZyGePoint3d end;
    if (curve->type() == ZyGe::kLineSeg3d && KalGe::getStartAndEndPoint(*curve, start, end)) {
        if (m_points.empty()) {
            firstAppend(Moldex::toMoldex(start), Moldex::toMoldex(end), nullptr, nullptr);
        } else {
            append(Moldex::toMoldex(start), Moldex::toMoldex(end), nullptr, nullptr);
        }
        return;
    }
    if (curve->type() == ZyGe::kCircArc3d && KalGe::getStartAndEndPoint(*curve, start, end)) {
        const auto& arc = static_cast<const ZyGeCircArc3d&>(*curve);
        // The modeler runs counter-clockwise about the circle's normal from a point to the next, so an arc that
        // runs the other way gets the opposite normal.
        double startParam = 0.0;
        double endParam = 0.0;
        KalGe::getStartAndEndPar(*curve, startParam, endParam);
        const ZyGeVector3d normal = endParam >= startParam ? arc.normal() : -arc.normal();
        auto data = std::make_unique<Moldex::PolygonVertexData>();
        data->kind = Moldex::PolygonVertexData::kCircle;
        data->circle = Moldex::Circle3d(Moldex::toMoldex(arc.center()), Moldex::toMoldex(normal), arc.radius());
        data->facetCount = Kal::getFacetCircleRes(m_facetDeviation, arc.radius(), m_maxFacets);
        if (m_points.empty()) {
            firstAppend(Moldex::toMoldex(start), Moldex::toMoldex(end), std::move(data), nullptr);
        } else {
            append(Moldex::toMoldex(start), Moldex::toMoldex(end), std::move(data), nullptr);
        }
        return;
    }
    ZyGePoint3dArray samples;
    KalGe::getSamplePoints(*curve, samples);
    for (const ZyGePoint3d& sample : samples) {
        pushBack(Moldex::toMoldex(sample), nullptr);
    }
}

void KalModelerPolyline::pushBack(const Moldex::Point3d& point, std::unique_ptr<Moldex::PolygonVertexData> vertexData)
{
    m_points.push_back(point);
    m_vertexData.push_back(std::move(vertexData));
}

void KalModelerPolyline::insert(int index, const Moldex::Point3d& point,
                                std::unique_ptr<Moldex::PolygonVertexData> vertexData)
{
    if (index < 0 || index > count()) {
        return;
    }
    m_points.insert(m_points.begin() + index, point);
    m_vertexData.insert(m_vertexData.begin() + index, std::move(vertexData));
}

void KalModelerPolyline::firstAppend(const Moldex::Point3d& start, const Moldex::Point3d& end,
                                     std::unique_ptr<Moldex::PolygonVertexData> startData,
                                     std::unique_ptr<Moldex::PolygonVertexData> endData)
{
    pushBack(start, std::move(startData));
    pushBack(end, std::move(endData));
}

void KalModelerPolyline::append(const Moldex::Point3d& start, const Moldex::Point3d& end,
                                std::unique_ptr<Moldex::PolygonVertexData> startData,
                                std::unique_ptr<Moldex::PolygonVertexData> endData)
{
    if (m_points.empty()) {
        return;
    }
    m_points.back() = start;
    m_vertexData.back() = std::move(startData);
    pushBack(end, std::move(endData));
}

void KalModelerPolyline::evalPlgVertData(int index, const Moldex::Vector3d& direction)
{
    if (index < 0 || index >= count() || m_vertexData[static_cast<std::size_t>(index)] == nullptr) {
        return;
    }
    Moldex::PolygonVertexData& data = *m_vertexData[static_cast<std::size_t>(index)];
    const Moldex::Point3d& point = m_points[static_cast<std::size_t>(index)];
    const Moldex::Point3d& next = m_points[static_cast<std::size_t>((index + 1) % count())];
    switch (data.kind) {
    case Moldex::PolygonVertexData::kCircle: {
        // The centre moves onto the axis through the old centre, level with the point.
        const Moldex::Line3d axis(data.circle.center, data.circle.normal);
        data.circle.center = axis.closestPoint(point);
        break;
    }
    case Moldex::PolygonVertexData::kRadius:
    case Moldex::PolygonVertexData::kRadiusClockwise: {
        Moldex::Circle3d circle;
        if (Moldex::arcCircle(data, point, next, direction, circle)) {
            data.circle = circle;
        }
        break;
    }
    case Moldex::PolygonVertexData::kBulge:
        if (data.bulge != 0.0) {
            Moldex::Circle3d circle;
            if (Moldex::bulgeToCircle(point, next, data.bulge, direction, circle)) {
                data.circle = circle;
                data.radius = circle.radius;
            }
        }
        break;
    }
}

Moldex::Vector3d KalModelerPolyline::directionOfEdge(int index, const Moldex::Point3d& at,
                                                     const Moldex::Vector3d& chord)
{
    evalPlgVertData(index, Moldex::Vector3d());
    const Moldex::PolygonVertexData* data = m_vertexData[static_cast<std::size_t>(index)].get();
    if (data == nullptr) {
        return chord.normalized();
    }
    return (data->circle.normal * (at - data->circle.center)).normalized();
}

Moldex::Vector3d KalModelerPolyline::startDir()
{
    if (count() < 2) {
        return {};
    }
    return directionOfEdge(0, m_points[0], m_points[1] - m_points[0]);
}

Moldex::Vector3d KalModelerPolyline::endDir()
{
    if (count() < 2) {
        return {};
    }
    const std::size_t last = m_points.size() - 1;
    return directionOfEdge(count() - 2, m_points[last], m_points[last] - m_points[last - 1]);
}

std::vector<const Moldex::PolygonVertexData*> KalModelerPolyline::vertexData() const
{
    std::vector<const Moldex::PolygonVertexData*> data;
    data.reserve(m_vertexData.size());
    for (const auto& item : m_vertexData) {
        data.push_back(item.get());
    }
    return data;
}
