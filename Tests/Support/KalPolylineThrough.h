// Outlines for tests: a polyline of straight segments through the given points, in order, or a ring.
#pragma once

#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeRing.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

template <class Outline>
std::unique_ptr<Outline> segmentsThrough(std::initializer_list<ZyGePoint2d> points)
{
    auto outline = std::make_unique<Outline>();
    ZyGePoint2dArray vertices;
    for (const ZyGePoint2d& point : points) {
        vertices.append(point);
    }
    EXPECT_EQ(outline->addSegmentsFrom(vertices), Hosk::eOk);
    return outline;
}

inline std::unique_ptr<KalGePolyline2d> polylineThrough(std::initializer_list<ZyGePoint2d> points)
{
    return segmentsThrough<KalGePolyline2d>(points);
}

// A closed ring the same way, the last point repeating the first.
inline std::unique_ptr<KalGeRing> ringThrough(std::initializer_list<ZyGePoint2d> points)
{
    return segmentsThrough<KalGeRing>(points);
}
