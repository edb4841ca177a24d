// Outlines of wall components for the endcap tests: rings and polylines of marked segments.
#pragma once

#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <vector>

// Markers as the wall's plan writes them for component 0: (0 + 1) * 1000 + kind.
inline constexpr std::int32_t kStartCap = 1000;
inline constexpr std::int32_t kEndCap = 1100;
inline constexpr std::int32_t kOpeningStartCap = 1002;
inline constexpr std::int32_t kOpeningEndCap = 1102;
inline constexpr std::int32_t kFace = 1201;

// A closed chain of straight marked segments from each point to the next, the last back to the first; one
// marker per segment.
template <class Chain>
std::unique_ptr<Chain> markedChain(std::initializer_list<ZyGePoint2d> points,
                                   std::initializer_list<std::int32_t> markers, bool closed)
{
    auto chain = std::make_unique<Chain>();
    const std::vector<ZyGePoint2d> corners(points);
    const std::vector<std::int32_t> marks(markers);
    const std::size_t count = closed ? corners.size() : corners.size() - 1;
    EXPECT_EQ(marks.size(), count);
    for (std::size_t index = 0; index < count; ++index) {
        auto segment = std::make_unique<KalGeCompSegment>(corners[index], corners[(index + 1) % corners.size()]);
        segment->setGsMarker(marks[index]);
        chain->insertSegmentAt(chain->count(), std::move(segment));
    }
    return chain;
}

inline std::unique_ptr<KalGeRing> markedRing(std::initializer_list<ZyGePoint2d> points,
                                             std::initializer_list<std::int32_t> markers)
{
    return markedChain<KalGeRing>(points, markers, true);
}

inline std::unique_ptr<KalGePolyline2d> markedPolyline(std::initializer_list<ZyGePoint2d> points,
                                                       std::initializer_list<std::int32_t> markers)
{
    return markedChain<KalGePolyline2d>(points, markers, false);
}

inline std::unique_ptr<KalGeProfile> profileOf(std::unique_ptr<KalGeRing> ring)
{
    auto profile = std::make_unique<KalGeProfile>();
    EXPECT_EQ(profile->addRing(std::move(ring)), Hosk::eOk);
    return profile;
}

// The start points of the chain's segments and its end point.
inline std::vector<ZyGePoint2d> vertices(const KalGeCompCurve2d& chain)
{
    std::vector<ZyGePoint2d> points;
    for (const KalGeSegment2d* segment : chain.segments()) {
        points.push_back(segment->startPoint());
    }
    if (chain.count() > 0) {
        points.push_back(chain.endPoint());
    }
    return points;
}

inline void expectVertices(const KalGeCompCurve2d& chain, std::initializer_list<ZyGePoint2d> expected)
{
    const std::vector<ZyGePoint2d> actual = vertices(chain);
    ASSERT_EQ(actual.size(), expected.size());
    std::size_t index = 0;
    for (const ZyGePoint2d& point : expected) {
        EXPECT_NEAR(actual[index].x, point.x, 1e-9) << "vertex " << index;
        EXPECT_NEAR(actual[index].y, point.y, 1e-9) << "vertex " << index;
        ++index;
    }
}
