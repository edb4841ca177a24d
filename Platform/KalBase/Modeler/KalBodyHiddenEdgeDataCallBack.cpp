#include "Modeler/KalBodyHiddenEdgeDataCallBack.h"

#include "Moldex/Edge.h"
#include "Moldex/Face.h"
#include "Moldex/HostConversions.h"

#include "ZyGeVector3d.h"

#include <cmath>

KalBodyHiddenEdgeDataCallBack::KalBodyHiddenEdgeDataCallBack(const ZyGeVector3d& direction, double angle,
                                                             bool joinPieces)
    : m_direction(Moldex::toMoldex(direction).normalized()), m_angle(angle), m_joinPieces(joinPieces)
{
}

std::uint8_t KalBodyHiddenEdgeDataCallBack::flagsOf(const Moldex::Edge& edge, bool visible) const
{
    std::uint8_t flags = visible ? kVisible : 0;
    if (edge.isFree()) {
        flags |= kSilhouette;
    } else {
        const double near = edge.face()->plane().normal % m_direction;
        const double far = edge.partner()->face()->plane().normal % m_direction;
        if (near * far <= 0)
            flags |= kSilhouette;
    }
    if (edge.isApprox() && std::fabs(edge.angleBetweenFaces()) < m_angle)
        flags |= kFlatSmooth;
    return flags;
}

void KalBodyHiddenEdgeDataCallBack::outputPolyline(Moldex::Edge* const* edges, const Moldex::Point3d* points,
                                                   const double*, int count, bool, bool visible)
{
    if (count < 1 || !edges || !edges[0])
        return;
    const Moldex::Edge* edge = edges[0];
    const std::uint8_t flags = flagsOf(*edge, visible);
    if (m_joinPieces && !m_polylines.empty()) {
        Polyline& last = m_polylines.back();
        if (last.edge == edge && last.flags == flags && last.points.back().isEqual(points[0])) {
            last.points.insert(last.points.end(), points + 1, points + count);
            return;
        }
    }
    m_polylines.push_back({std::vector<Moldex::Point3d>(points, points + count), edge, flags});
}
