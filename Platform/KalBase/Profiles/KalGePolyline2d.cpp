/*
 * Registers the polyline class with the runtime, constructible and under its own class id.
 */
#include "Profiles/KalGePolyline2d.h"

#include "Profiles/KalProfileClassIds.h"

KAL_DEFINE_MEMBERS(
    KalGePolyline2d, KalGeCompCurve2d,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, 1),
    KalProfileClassId::kPolyline2d);
