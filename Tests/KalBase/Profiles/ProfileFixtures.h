// Small builders of profiles for the profile tests.
#pragma once

#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeMatrix2d.h"

#include <memory>
#include <vector>

namespace ProfileFixtures {

// A counter-clockwise rectangle of display segments, starting with its bottom edge.
inline std::unique_ptr<KalGeRing> rectangleRing(double xmin, double ymin, double xmax, double ymax)
{
    auto ring = std::make_unique<KalGeRing>();
    const ZyGePoint2d corners[] = {{xmin, ymin}, {xmax, ymin}, {xmax, ymax}, {xmin, ymax}};
    for (int index = 0; index < 4; ++index) {
        ring->insertSegmentAt(index, std::make_unique<KalGeCompSegment>(corners[index], corners[(index + 1) % 4]));
    }
    return ring;
}

inline KalGeProfile rectangle(double xmin, double ymin, double xmax, double ymax)
{
    KalGeProfile profile;
    static_cast<void>(profile.addRing(rectangleRing(xmin, ymin, xmax, ymax)));
    return profile;
}

inline KalGeProfile disc(const ZyGePoint2d& center, double radius)
{
    KalGeProfile profile;
    profile.createCircle(radius, center);
    return profile;
}

// A rotation about the origin followed by a shift.
inline ZyGeMatrix2d placement(double angle, const ZyGeVector2d& shift)
{
    return ZyGeMatrix2d::translation(shift) * ZyGeMatrix2d::rotation(angle);
}

inline int countSegments(const KalGeProfile& profile)
{
    int total = 0;
    for (const auto& ring : profile.rings()) {
        total += ring->count();
    }
    return total;
}

} // namespace ProfileFixtures
