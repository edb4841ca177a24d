// Outlines for tests: a polyline of straight segments through the given points, in order.
#pragma once

#include "Profiles/KalGePolyline2d.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>

inline std::unique_ptr<KalGePolyline2d> polylineThrough(std::initializer_list<ZyGePoint2d> points)
{
    auto polyline = std::make_unique<KalGePolyline2d>();
    ZyGePoint2dArray vertices;
    for (const ZyGePoint2d& point : points) {
        vertices.append(point);
    }
    EXPECT_EQ(polyline->addSegmentsFrom(vertices), Hosk::eOk);
    return polyline;
}
