#include "Modeler/KalBodyHiddenEdgeDataCallBack.h"

#include "Moldex/Body.h"
#include "Moldex/Edge.h"

#include "ZyGeVector3d.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <set>

namespace {

using Callback = KalBodyHiddenEdgeDataCallBack;

// Runs the hidden-line pass on the body as seen from the direction, hidden pieces reported too.
Callback collect(Moldex::Body& body, const Moldex::Vector3d& towardsViewer, bool joinPieces = false)
{
    Callback callback(ZyGeVector3d(towardsViewer.x, towardsViewer.y, towardsViewer.z), 80 * M_PI / 180, joinPieces);
    body.setHiddenLineParams(1, true, false);
    Moldex::Projection view;
    view.eye = Moldex::Point3d::kNull + towardsViewer;
    body.hideDisplay(view, callback);
    return callback;
}

// The undirected edge behind a half-edge, the same for both halves.
const Moldex::Edge* undirected(const Moldex::Edge* edge)
{
    const Moldex::Edge* partner = edge->partner();
    return std::less<const Moldex::Edge*>()(partner, edge) ? partner : edge;
}

} // namespace

TEST(KalBodyHiddenEdgeDataCallBack, BoxFromAboveShowsItsTopAsVisibleSilhouettes)
{
    Moldex::Body box = Moldex::Body::box({0, 0, 0}, {10, 10, 1});
    const Callback seen = collect(box, {0, 0, 1});
    double visibleLength = 0, hiddenLength = 0;
    for (const Callback::Polyline& polyline : seen.polylines()) {
        ASSERT_GE(polyline.points.size(), 2u);
        const double length = polyline.points.front().distanceTo(polyline.points.back());
        // Every edge of the box meets a vertical side, which the viewer sees edge-on.
        EXPECT_TRUE(polyline.flags & Callback::kSilhouette);
        EXPECT_FALSE(polyline.flags & Callback::kFlatSmooth);
        const bool top = polyline.points.front().z == 1 && polyline.points.back().z == 1;
        const bool bottom = polyline.points.front().z == 0 && polyline.points.back().z == 0;
        if (polyline.flags & Callback::kVisible) {
            EXPECT_TRUE(top);
            visibleLength += length;
        } else {
            EXPECT_TRUE(bottom);
            hiddenLength += length;
        }
    }
    EXPECT_NEAR(visibleLength, 40, 1e-9);
    EXPECT_NEAR(hiddenLength, 40, 1e-9);
}

TEST(KalBodyHiddenEdgeDataCallBack, SmoothFacetEdgesAreFlatExceptAtTheOutline)
{
    // Sixteen facets about z, seen from +x: the facet edges bend by 22.5 degrees, well under the angle, and
    // only the two at ±90 degrees divide facets turned to the viewer from facets turned away.
    Moldex::Body cylinder = Moldex::Body::cylinder({0, 0, 0}, {0, 0, 10}, 5, 16);
    const Callback seen = collect(cylinder, {1, 0, 0});
    std::set<const Moldex::Edge*> smooth, smoothOutline;
    for (const Callback::Polyline& polyline : seen.polylines()) {
        if (!polyline.edge->isApprox())
            continue;
        EXPECT_TRUE(polyline.flags & Callback::kFlatSmooth);
        smooth.insert(undirected(polyline.edge));
        if (polyline.flags & Callback::kSilhouette) {
            smoothOutline.insert(undirected(polyline.edge));
            for (const Moldex::Point3d& point : polyline.points)
                EXPECT_NEAR(std::fabs(point.y), 5, 1e-9);
        }
    }
    EXPECT_EQ(smooth.size(), 16u);
    EXPECT_EQ(smoothOutline.size(), 2u);
}
