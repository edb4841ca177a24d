// Small helpers that the files of the endcap utilities share: the tolerance and the segment tests.
#pragma once

#include "KalEndcapEditor/KalDbEndcapUtils.h"

#include "Profiles/KalGeSegment2d.h"

#include "ZyGeContext.h"
#include "ZyGePoint2d.h"

namespace KalEndcapGeometry {

inline double tolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

inline bool coincide(const ZyGePoint2d& first, const ZyGePoint2d& second)
{
    return first.distanceTo(second) < tolerance();
}

inline bool isZero(double distance)
{
    return distance <= tolerance() && distance >= -tolerance();
}

inline const KalGeCompSegment* asCompSegment(const KalGeSegment2d* segment)
{
    return dynamic_cast<const KalGeCompSegment*>(segment);
}

inline KalGeCompSegment* asCompSegment(KalGeSegment2d* segment)
{
    return dynamic_cast<KalGeCompSegment*>(segment);
}

// A segment of exactly the class that carries a marker, not a class derived from it.
inline const KalGeCompSegment* asExactCompSegment(const KalGeSegment2d* segment)
{
    return segment != nullptr && segment->isA() == KalGeCompSegment::desc()
               ? static_cast<const KalGeCompSegment*>(segment)
               : nullptr;
}

// Plain segments carry no marker and count as body segments.
inline bool isEndcap(const KalGeSegment2d* segment, bool markerMode)
{
    const KalGeCompSegment* marked = asCompSegment(segment);
    return marked != nullptr && KalDbEndcapUtils::isEndcapSegment(*marked, markerMode);
}

inline std::int32_t kindOf(const KalGeCompSegment& segment)
{
    return KalDbEndcapUtils::markerKind(segment.gsMarker());
}

} // namespace KalEndcapGeometry
