#include "KalEndcapEditor/KalDbEndcapUtils.h"

#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyGeLineSeg2d.h"

bool KalDbEndcapUtils::isWellFormedCap(const KalGePolyline2d& cap)
{
    const ZyGePoint2d start = cap.startPoint();
    const ZyGePoint2d end = cap.endPoint();
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const double squaredTolerance = tolerance * tolerance;
    ZyGePoint2dArray crossings;
    if (start.distanceTo(end) > tolerance && cap.intersectWith(ZyGeLineSeg2d(start, end), crossings)) {
        for (const ZyGePoint2d& crossing : crossings) {
            const double fromStart = (crossing - start).lengthSqrd();
            const double fromEnd = (crossing - end).lengthSqrd();
            if (fromStart >= squaredTolerance && fromEnd >= squaredTolerance) {
                return false;
            }
        }
    }
    KalGeRing ring;
    for (int index = 0; index < cap.count(); ++index) {
        if (const KalGeSegment2d* segment = cap.segmentAt(index)) {
            ring.insertSegmentAt(ring.count(), segment->cloneSegment());
        }
    }
    ring.insertSegmentAt(ring.count(), std::make_unique<KalGeSegment2d>(end, start));
    return ring.area() >= 0.0;
}
