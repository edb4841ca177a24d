#include "Display/KalStreamSlice.h"

#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"

#include "ZyGeArrays.h"

#include "Moldex/HostConversions.h"

ZYRX_DEFINE_MEMBERS(KalStreamSlice, KalStreamCollectBodies, ZyRxClassSpec::shortForm());

KalStreamSlice::KalStreamSlice(ZyDbDatabase* database, const ZyGePlane& plane)
    : KalStreamCollectBodies(database), m_plane(plane)
{
}

KalStreamSlice::~KalStreamSlice() = default;

bool KalStreamSlice::getProfile(std::unique_ptr<KalGeProfile>& profile)
{
    profile.reset();
    Moldex::Body united;
    if (!getBody(united, true))
        return false;
    ZyGePoint3d origin;
    ZyGeVector3d xAxis;
    ZyGeVector3d yAxis;
    m_plane.getCoordSystem(origin, xAxis, yAxis);
    const ZyGeVector3d normal = xAxis.crossProduct(yAxis).normal();
    const Moldex::Plane plane(Moldex::toMoldex(normal), -normal.dotProduct(origin - ZyGePoint3d::kOrigin));
    auto section = std::make_unique<KalGeProfile>();
    for (const std::vector<Moldex::Point3d>& loop : united.sliceLoops(plane)) {
        ZyGePoint2dArray points;
        for (const Moldex::Point3d& point : loop) {
            const ZyGeVector3d offset = Moldex::toHost(point) - origin;
            points.append(ZyGePoint2d(offset.dotProduct(xAxis) / xAxis.lengthSqrd(),
                                      offset.dotProduct(yAxis) / yAxis.lengthSqrd()));
        }
        auto ring = std::make_unique<KalGeRing>();
        if (ring->addSegmentsFrom(points) != Hosk::eOk || ring->count() < 2)
            continue;
        static_cast<void>(section->addRing(std::move(ring)));
    }
    if (!section->isEmpty())
        profile = std::move(section);
    return true;
}
