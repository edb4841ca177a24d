// Hidden lines in parallel view.
#include "Moldex/Body.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace Moldex;

namespace {

// Sums what it is given: length by visibility and the heights of the visible points.
struct Recorder : OutputPolylineCallback {
    double visibleLength = 0, hiddenLength = 0;
    bool visibleAllAtTop = true;
    bool sourcesMatch = true;
    void outputPolyline(Edge* const* edges, const Point3d* points, const double*, int count, bool,
                        bool visible) override
    {
        for (int i = 0; i + 1 < count; ++i) {
            const double length = points[i].distanceTo(points[i + 1]);
            (visible ? visibleLength : hiddenLength) += length;
            if (visible)
                visibleAllAtTop = visibleAllAtTop && points[i].z == 1 && points[i + 1].z == 1;
            const Line3d line = Line3d::through(edges[i]->startPoint(), edges[i]->endPoint());
            sourcesMatch = sourcesMatch && line.distanceTo(points[i]) < 1e-9;
        }
    }
};

} // namespace

TEST(HiddenLines, BoxUnderABarFromAbove)
{
    const Projection fromAbove{0, {5, 5, 100}, {5, 5, 0}, {0, 0, 0}};
    for (bool reportHidden : {false, true}) {
        Body box = Body::box({0, 0, 0}, {10, 10, 1});
        Body bar = Body::box({-5, 4, 1}, {20, 2, 1});
        box.setNext(&bar);
        box.setHiddenLineParams(0, reportHidden, false);
        Recorder recorder;
        box.hideDisplay(fromAbove, recorder);
        // The top edges, 40 long, less the two spans of 2 under the bar.
        EXPECT_NEAR(recorder.visibleLength, 36, 1e-9);
        EXPECT_TRUE(recorder.visibleAllAtTop);
        EXPECT_TRUE(recorder.sourcesMatch);
        // Hidden: the 40 of the bottom edges and the 4 under the bar.
        EXPECT_NEAR(recorder.hiddenLength, reportHidden ? 44 : 0, 1e-9);
    }
}

// A sloped edge that passes through a plate changes visibility where it pierces the plate's top face, though its
// view never crosses the plate's outline. The edge lies in an upright sheet, which the view sees edge-on.
TEST(HiddenLines, EdgePiercingAPlateIsHiddenBelowItsTop)
{
    const Projection fromAbove{0, {5, 5, 100}, {5, 5, 0}, {0, 0, 0}};
    Body plate = Body::box({0, 0, 0}, {10, 10, 1});
    const Point3d triangle[] = {{2, 5, -3}, {8, 5, 3}, {8, 5, -3}};
    Body sheet = Body::face(triangle, 3);
    sheet.setNext(&plate);
    sheet.setHiddenLineParams(0, true, false);
    Recorder recorder;
    sheet.hideDisplay(fromAbove, recorder);
    // Above the plate's top, z 1 to 3, the sloped edge shows; the rest of it and the bottom edge are hidden.
    // The upright edge is seen end-on.
    EXPECT_NEAR(recorder.visibleLength, 2 * std::sqrt(2.0), 1e-9);
    EXPECT_NEAR(recorder.hiddenLength, 4 * std::sqrt(2.0) + 6, 1e-9);
    EXPECT_TRUE(recorder.sourcesMatch);
}
