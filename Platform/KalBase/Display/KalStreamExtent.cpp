/*
 * Grows one axis-aligned box around the world geometry that the base class hands to the streamWcs
 * overloads. Each overload reduces its shape to points and passes them to addPoint, the one place
 * where the box widens and where the block path of the first contribution is kept. The box starts
 * inverted, which is also how isEmpty recognises that nothing has been added since the last reset.
 */
#include "Display/KalStreamExtent.h"

#include "Moldex/Body.h"
#include "Moldex/Edge.h"
#include "Moldex/Face.h"
#include "Moldex/HostConversions.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

ZYRX_DEFINE_MEMBERS(KalStreamExtent, KalStreamHosk, ZyRxClassSpec::shortForm());

namespace {

constexpr double kFullTurn = 2.0 * std::numbers::pi;

double coordinate(const ZyGeVector3d& v, int axis)
{
    return axis == 0 ? v.x : axis == 1 ? v.y : v.z;
}

} // namespace

KalStreamExtent::KalStreamExtent(ZyDbDatabase* database) : KalStreamHosk(database)
{
    reset();
}

void KalStreamExtent::reset()
{
    // With the bounds inverted, the first point wins both comparisons: x = 3 gives a minimum and a
    // maximum of 3.
    constexpr double kHuge = std::numeric_limits<double>::max();
    m_min = ZyGePoint3d(kHuge, kHuge, kHuge);
    m_max = ZyGePoint3d(-kHuge, -kHuge, -kHuge);
    m_firstBlockPath.clear();
}

void KalStreamExtent::addPoint(const ZyGePoint3d& point)
{
    // Must run before the bounds change, because the first point already makes isEmpty false.
    if (isEmpty())
        m_firstBlockPath = blockRefPath();
    m_min.set(std::min(m_min.x, point.x), std::min(m_min.y, point.y), std::min(m_min.z, point.z));
    m_max.set(std::max(m_max.x, point.x), std::max(m_max.y, point.y), std::max(m_max.z, point.z));
}

void KalStreamExtent::streamWcs(const ZyGePoint3d& start, const ZyGePoint3d& end)
{
    addPoint(start);
    addPoint(end);
}

void KalStreamExtent::streamWcs(const ZyGiArc& arc)
{
    addPoint(arc.startPoint());
    addPoint(arc.endPoint());
    // Along each axis the arc c + r (u cos t + v sin t) is extreme where tan t = v_k / u_k, at two opposite
    // angles; those within the sweep widen the extents.
    const ZyGeVector3d side = arc.normal.crossProduct(arc.startVector);
    const double sweep = std::min(arc.sweep, kFullTurn);
    for (int axis = 0; axis < 3; ++axis) {
        const double along = coordinate(arc.startVector, axis);
        const double across = coordinate(side, axis);
        if (along == 0.0 && across == 0.0)
            continue;
        // For a start vector along x, a normal along z and a sweep of pi, x yields the angles 0
        // and pi, y yields pi/2 and 3 pi/2; the last lies past the sweep and adds nothing.
        double angle = std::atan2(across, along);
        for (int half = 0; half < 2; ++half, angle += std::numbers::pi) {
            double fromStart = std::fmod(angle, kFullTurn);
            if (fromStart < 0.0)
                fromStart += kFullTurn;
            if (fromStart <= sweep)
                addPoint(arc.pointAt(fromStart));
        }
    }
}

void KalStreamExtent::streamWcs(const Moldex::Body& body)
{
    for (const Moldex::Face* face = body.faceList(); face != nullptr; face = face->next()) {
        const Moldex::Edge* first = face->edgeLoop();
        const Moldex::Edge* edge = first;
        while (edge != nullptr) {
            addPoint(Moldex::toHost(edge->startPoint()));
            edge = edge->next();
            if (edge == first)
                break;
        }
    }
}

void KalStreamExtent::streamWcs(const ZyGiText& text)
{
    addPoint(text.position);
}

void KalStreamExtent::streamWcs(const ZyGiHatch& hatch)
{
    for (const ZyGiHatchLoop& loop : hatch.loops)
        for (const ZyGePoint3d& vertex : loop.vertices)
            addPoint(vertex);
}
