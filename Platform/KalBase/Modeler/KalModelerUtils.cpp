#include "Modeler/KalModelerUtils.h"

#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "Moldex/Body.h"
#include "Moldex/HostConversions.h"

#include "ZyGeMatrix3d.h"
#include "ZyGePlane.h"
#include "ZyGePoint3d.h"

#include <vector>

std::unique_ptr<KalGeProfile> KalModelerUtils::getBodySlice(const Moldex::Body& body, const ZyGePlane& plane,
                                                            const ZyGeMatrix3d& matrix)
{
    const std::vector<std::vector<Moldex::Point3d>> loops = body.sliceLoops(Moldex::toMoldex(plane));
    auto profile = std::make_unique<KalGeProfile>();
    for (const std::vector<Moldex::Point3d>& loop : loops) {
        std::vector<ZyGePoint2d> points;
        for (const Moldex::Point3d& point : loop) {
            ZyGePoint3d mapped = Moldex::toHost(point);
            mapped.transformBy(matrix);
            points.emplace_back(mapped.x, mapped.y);
        }
        if (points.size() < 3)
            continue;
        auto ring = std::make_unique<KalGeRing>();
        const int count = static_cast<int>(points.size());
        for (int i = 0; i < count; ++i)
            ring->insertSegmentAt(i,
                                  std::make_unique<KalGeSegment2d>(points[static_cast<std::size_t>(i)],
                                                                   points[static_cast<std::size_t>((i + 1) % count)]));
        static_cast<void>(profile->addRing(std::move(ring)));
    }
    if (profile->isEmpty())
        return nullptr;
    // The loops run counter-clockwise about the plane's normal, holes clockwise; a matrix that turns the normal
    // to -Z, or mirrors, reverses them all, which the sign of the whole area shows.
    if (profile->area() < 0.0)
        for (const auto& ring : profile->rings())
            ring->reverse();
    return profile;
}
