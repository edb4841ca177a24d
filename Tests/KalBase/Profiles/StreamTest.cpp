// Segments and chains drawn into a stream as lines and true arcs, and a segment listed in the text window.
#include "ProfileFixtures.h"

#include "Display/KalStreamZyGi.h"
#include "Profiles/KalGePolyline2d.h"

#include "ZyDbDatabase.h"
#include "ZyDbPrintSink.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeEllipArc2d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGiDrawContext.h"
#include "ZyGiRecordingSink.h"

#include <gtest/gtest.h>

#include <numbers>
#include <variant>

// The stream turns each segment into a drawing call, and the sink records the calls, so the shapes
// can be examined one by one.
TEST(KalGeStream, SegmentsDrawAsLinesTrueArcsAndChords)
{
    constexpr double kPi = std::numbers::pi;
    ZyDbDatabase database;
    ZyGiRecordingSink sink;
    ZyGiDrawContext context(sink, database.currentViewport());
    KalStreamZyGi stream(context, &database);

    // A line, a counter-clockwise quarter, and a clockwise quarter back down.
    const ZyGeLineSeg2d line(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0));
    // Runs from (10, 0), where the line ends, to (15, 5).
    const ZyGeCircArc2d up(ZyGePoint2d(10, 5), 5.0, -kPi / 2, 0.0);
    // Its angles are measured from (-1, 0), so it starts at (15, 5), where the arc before it ends.
    const ZyGeCircArc2d down(ZyGePoint2d(20, 5), 5.0, 0.0, kPi / 2, ZyGeVector2d(-1, 0), true);
    KalGePolyline2d chain;
    ASSERT_EQ(chain.addSegmentsFrom(std::vector<const ZyGeCurve2d*>{&line, &up, &down}), Hosk::eOk);
    chain.stream(stream);
    // One record for each segment: an arc broken into chords would give more.
    ASSERT_EQ(sink.size(), 3u);
    const auto* drawnLine = std::get_if<ZyGiLine>(&sink.records()[0].shape);
    ASSERT_NE(drawnLine, nullptr);
    EXPECT_TRUE(drawnLine->end.isEqualTo(ZyGePoint3d(10, 0, 0)));
    const auto* drawnUp = std::get_if<ZyGiArc>(&sink.records()[1].shape);
    const auto* drawnDown = std::get_if<ZyGiArc>(&sink.records()[2].shape);
    ASSERT_NE(drawnUp, nullptr);
    ASSERT_NE(drawnDown, nullptr);
    EXPECT_TRUE(drawnUp->normal.isEqualTo(ZyGeVector3d(0, 0, 1)));
    // The sense of an arc is carried by its normal. A clockwise arc gets -Z and keeps a positive
    // sweep, so a reader of the record has to look at both.
    EXPECT_TRUE(drawnDown->normal.isEqualTo(ZyGeVector3d(0, 0, -1)));
    EXPECT_TRUE(drawnDown->startVector.isEqualTo(ZyGeVector3d(-1, 0, 0)));
    EXPECT_NEAR(drawnDown->sweep, kPi / 2, 1e-15);

    // An elliptical arc becomes chords; a segment without curve draws nothing.
    sink.clear();
    KalGeSegment2d(
        std::make_unique<ZyGeEllipArc2d>(ZyGePoint2d(0, 0), ZyGeVector2d(1, 0), ZyGeVector2d(0, 1), 8.0, 2.0, 0.0, kPi))
        .stream(stream);
    // Only a lower bound, as the number of chords is not fixed here.
    EXPECT_GT(sink.size(), 2u);
    for (const ZyGiRecord& record : sink.records()) {
        EXPECT_TRUE(std::holds_alternative<ZyGiLine>(record.shape));
    }
    // The sink adds to its records until it is cleared, so each size below counts from the last
    // clear.
    sink.clear();
    KalGeSegment2d(std::unique_ptr<ZyGeCurve2d>{}).stream(stream);
    EXPECT_TRUE(sink.empty());
}

TEST(KalGeStream, ListPrintsTheSegment)
{
    std::wstring printed;
    // The print sink is global. replace returns the one in force before, which is kept so that it
    // can be put back.
    ZyDbPrintSink::Sink before =
        ZyDbPrintSink::replace([&](ZyDbPrintSink::Channel, const std::wstring& text) { printed += text; });
    KalGeSegment2d hidden(std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(1, 2), 3.0, 0.0, 1.0));
    hidden.setVisible(false);
    hidden.setPosition(KalGeSegment2d::kPositionTop);
    hidden.list();
    // Put back before the checks: the lambda refers to the local string and must not stay
    // installed after the test returns.
    ZyDbPrintSink::replace(before);
    EXPECT_NE(printed.find(L"centre (1, 2), radius 3, counter-clockwise"), std::wstring::npos) << printed;
    // The position is listed as its number, and kPositionTop prints as 6.
    EXPECT_NE(printed.find(L"hidden, position 6"), std::wstring::npos) << printed;
}

namespace {

// Totals over the triangles of one shell. An edge shared by two triangles is counted once for each
// of them.
struct ShellMeasures {
    double area = 0.0;
    double shownLength = 0.0;
    int hiddenEdges = 0;
};

// The area of the shell's triangles and the length of its shown edges, each edge once per triangle.
ShellMeasures measure(const ZyGiShell& shell)
{
    ShellMeasures measures;
    // Index of the current face's first corner, valid for both faceVertices and edgeVisibility,
    // which run in parallel.
    std::size_t first = 0;
    for (const std::uint32_t size : shell.faceSizes) {
        EXPECT_EQ(size, 3u);
        const ZyGePoint3d& a = shell.vertices[shell.faceVertices[first]];
        const ZyGePoint3d& b = shell.vertices[shell.faceVertices[first + 1]];
        const ZyGePoint3d& c = shell.vertices[shell.faceVertices[first + 2]];
        // Signed: a triangle that runs clockwise seen from above takes area away. A correct total
        // therefore also shows which way the faces point.
        measures.area += (b - a).crossProduct(c - a).z / 2.0;
        for (std::size_t corner = 0; corner < 3; ++corner) {
            const ZyGePoint3d& from = shell.vertices[shell.faceVertices[first + corner]];
            // The remainder closes the triangle: the edges run 0 to 1, 1 to 2 and 2 to 0, and each
            // has its visibility stored at its starting corner.
            const ZyGePoint3d& to = shell.vertices[shell.faceVertices[first + (corner + 1) % 3]];
            if (shell.edgeVisibility[first + corner] == kZyGiInvisible) {
                ++measures.hiddenEdges;
            } else {
                measures.shownLength += from.distanceTo(to);
            }
        }
        first += size;
    }
    return measures;
}

} // namespace

TEST(KalGeStream, AProfileDrawsAsOneShellOfItsRegion)
{
    ZyDbDatabase database;
    ZyGiRecordingSink sink;
    ZyGiDrawContext context(sink, database.currentViewport());
    KalStreamZyGi stream(context, &database);

    // A square with a hole: triangles cover 96, the two boundaries are shown and the diagonals are not.
    KalGeProfile framed = ProfileFixtures::rectangle(0, 0, 10, 10);
    std::unique_ptr<KalGeRing> hole = ProfileFixtures::rectangleRing(4, 4, 6, 6);
    // The hole has to run against the outer ring, so that its area of 4 is taken from 100.
    hole->reverse();
    ASSERT_EQ(framed.addRing(std::move(hole)), Hosk::eOk);
    framed.streamAsShell(stream);
    ASSERT_EQ(sink.size(), 1u);
    const auto* shell = std::get_if<ZyGiShell>(&sink.records()[0].shape);
    ASSERT_NE(shell, nullptr);
    ShellMeasures measures = measure(*shell);
    EXPECT_NEAR(measures.area, 96.0, 1e-9);
    // The outer boundary is 40 and the hole's is 8. A diagonal shown by mistake would add to the
    // 48.
    EXPECT_NEAR(measures.shownLength, 48.0, 1e-9);
    EXPECT_GT(measures.hiddenEdges, 0);

    // Overlapping rings draw their union once; a lone clockwise ring still faces up; invisible hides all.
    sink.clear();
    KalGeProfile overlapping = ProfileFixtures::rectangle(0, 0, 10, 10);
    ASSERT_EQ(overlapping.addRing(ProfileFixtures::rectangleRing(5, 0, 15, 10)), Hosk::eOk);
    overlapping.ringAt(0)->reverse();
    overlapping.ringAt(1)->reverse();
    overlapping.streamAsShell(stream, kZyGiInvisible);
    ASSERT_EQ(sink.size(), 1u);
    measures = measure(std::get<ZyGiShell>(sink.records()[0].shape));
    // The squares span 0 to 10 and 5 to 15, so their union is 15 by 10; counting the overlap twice
    // would give 200. The positive sign shows that the faces point up although both rings were
    // reversed.
    EXPECT_NEAR(measures.area, 150.0, 1e-9);
    EXPECT_EQ(measures.shownLength, 0.0);

    // A disc becomes chords within the stream's deviation; an empty profile draws nothing.
    sink.clear();
    ProfileFixtures::disc(ZyGePoint2d(3, 4), 100.0).streamAsShell(stream);
    ASSERT_EQ(sink.size(), 1u);
    measures = measure(std::get<ZyGiShell>(sink.records()[0].shape));
    const double deviation = stream.deviationForFacets();
    // Chords of a circle lie inside it, so the area stays below the disc's. If no chord is further
    // from the arc than the deviation, the polygon still holds the circle of radius 100 -
    // deviation, which gives the lower limit.
    EXPECT_LT(measures.area, std::numbers::pi * 100.0 * 100.0);
    EXPECT_GT(measures.area, std::numbers::pi * (100.0 - deviation) * (100.0 - deviation));
    sink.clear();
    KalGeProfile().streamAsShell(stream);
    EXPECT_TRUE(sink.empty());
}
