// Segments and chains drawn into a stream as lines and true arcs, and a segment listed in the text window.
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

TEST(KalGeStream, SegmentsDrawAsLinesTrueArcsAndChords)
{
    constexpr double kPi = std::numbers::pi;
    ZyDbDatabase database;
    ZyGiRecordingSink sink;
    ZyGiDrawContext context(sink, database.currentViewport());
    KalStreamZyGi stream(context, &database);

    // A line, a counter-clockwise quarter, and a clockwise quarter back down.
    const ZyGeLineSeg2d line(ZyGePoint2d(0, 0), ZyGePoint2d(10, 0));
    const ZyGeCircArc2d up(ZyGePoint2d(10, 5), 5.0, -kPi / 2, 0.0);
    const ZyGeCircArc2d down(ZyGePoint2d(20, 5), 5.0, 0.0, kPi / 2, ZyGeVector2d(-1, 0), true);
    KalGePolyline2d chain;
    ASSERT_EQ(chain.addSegmentsFrom(std::vector<const ZyGeCurve2d*>{&line, &up, &down}), Hosk::eOk);
    chain.stream(stream);
    ASSERT_EQ(sink.size(), 3u);
    const auto* drawnLine = std::get_if<ZyGiLine>(&sink.records()[0].shape);
    ASSERT_NE(drawnLine, nullptr);
    EXPECT_TRUE(drawnLine->end.isEqualTo(ZyGePoint3d(10, 0, 0)));
    const auto* drawnUp = std::get_if<ZyGiArc>(&sink.records()[1].shape);
    const auto* drawnDown = std::get_if<ZyGiArc>(&sink.records()[2].shape);
    ASSERT_NE(drawnUp, nullptr);
    ASSERT_NE(drawnDown, nullptr);
    EXPECT_TRUE(drawnUp->normal.isEqualTo(ZyGeVector3d(0, 0, 1)));
    EXPECT_TRUE(drawnDown->normal.isEqualTo(ZyGeVector3d(0, 0, -1)));
    EXPECT_TRUE(drawnDown->startVector.isEqualTo(ZyGeVector3d(-1, 0, 0)));
    EXPECT_NEAR(drawnDown->sweep, kPi / 2, 1e-15);

    // An elliptical arc becomes chords; a segment without curve draws nothing.
    sink.clear();
    KalGeSegment2d(
        std::make_unique<ZyGeEllipArc2d>(ZyGePoint2d(0, 0), ZyGeVector2d(1, 0), ZyGeVector2d(0, 1), 8.0, 2.0, 0.0, kPi))
        .stream(stream);
    EXPECT_GT(sink.size(), 2u);
    for (const ZyGiRecord& record : sink.records()) {
        EXPECT_TRUE(std::holds_alternative<ZyGiLine>(record.shape));
    }
    sink.clear();
    KalGeSegment2d(std::unique_ptr<ZyGeCurve2d>{}).stream(stream);
    EXPECT_TRUE(sink.empty());
}

TEST(KalGeStream, ListPrintsTheSegment)
{
    std::wstring printed;
    ZyDbPrintSink::Sink before =
        ZyDbPrintSink::replace([&](ZyDbPrintSink::Channel, const std::wstring& text) { printed += text; });
    KalGeSegment2d hidden(std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(1, 2), 3.0, 0.0, 1.0));
    hidden.setVisible(false);
    hidden.setPosition(KalGeSegment2d::kPositionTop);
    hidden.list();
    ZyDbPrintSink::replace(before);
    EXPECT_NE(printed.find(L"centre (1, 2), radius 3, counter-clockwise"), std::wstring::npos) << printed;
    EXPECT_NE(printed.find(L"hidden, position 6"), std::wstring::npos) << printed;
}
