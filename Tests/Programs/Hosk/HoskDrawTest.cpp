#include "HoskRun.h"

#include "ZyDb3dSolid.h"
#include "ZyDbArc.h"
#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbCircle.h"
#include "ZyDbDatabase.h"
#include "ZyDbLayerTableRecord.h"
#include "ZyDbLine.h"
#include "ZyDbPolyline.h"
#include "ZyDbSymbolTable.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <numbers>
#include <sstream>

using HoskRunner::quoted;

namespace {

constexpr std::int16_t kRed = 1;

std::string withModule()
{
    return " --module " + quoted(HoskRunner::testModule());
}

std::string contents(const std::filesystem::path& file)
{
    std::ifstream stream(file);
    std::stringstream buffer;
    buffer << stream.rdbuf();
    return buffer.str();
}

std::size_t occurrences(const std::string& text, const std::string& part)
{
    std::size_t count = 0;
    for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

template <class T>
ZyDbObjectId append(ZyDbObjectId blockId, std::unique_ptr<T> entity)
{
    ZyDbObjectPointer<ZyDbBlockTableRecord> block(blockId, ZyDb::kForWrite);
    ZyDbObjectId id;
    EXPECT_EQ(block->appendObject(id, entity), Hosk::eOk);
    return id;
}

ZyDbObjectId addLayer(ZyDbDatabase& database, const wchar_t* name, std::int16_t colorIndex, bool isOff)
{
    ZyDbObjectPointer<ZyDbSymbolTable> layers(database.layerTableId(), ZyDb::kForWrite);
    auto layer = std::make_unique<ZyDbLayerTableRecord>();
    EXPECT_EQ(layer->setName(name), Hosk::eOk);
    layer->setColorIndex(colorIndex);
    layer->setIsOff(isOff);
    ZyDbObjectId id;
    EXPECT_EQ(layers->add(id, layer), Hosk::eOk);
    return id;
}

// A red line, an arc, a polyline with a half-circle end and a box solid in model space, a block holding a
// circle that is inserted twice, and two lines that must not be drawn: one invisible, one on a layer that is
// off.
std::filesystem::path sampleDrawing(const std::filesystem::path& folder)
{
    const std::filesystem::path file = folder / "sample.pmf";
    ZyDbDatabase database;
    const ZyDbObjectId red = addLayer(database, L"Walls", kRed, false);
    const ZyDbObjectId off = addLayer(database, L"Hidden", kRed, true);
    const ZyDbObjectId space = database.modelSpaceId();

    auto line = std::make_unique<ZyDbLine>(ZyGePoint3d(0, 0, 0), ZyGePoint3d(100, 0, 0));
    EXPECT_EQ(line->setLayer(red), Hosk::eOk);
    append(space, std::move(line));
    append(space, std::make_unique<ZyDbArc>(ZyGePoint3d(50, 0, 0), 50.0, 0.0, std::numbers::pi));
    auto polyline = std::make_unique<ZyDbPolyline>();
    EXPECT_EQ(polyline->addVertexAt(0, ZyGePoint2d(0, -20)), Hosk::eOk);
    EXPECT_EQ(polyline->addVertexAt(1, ZyGePoint2d(100, -20), 1.0), Hosk::eOk);
    EXPECT_EQ(polyline->addVertexAt(2, ZyGePoint2d(100, -40)), Hosk::eOk);
    append(space, std::move(polyline));
    auto hidden = std::make_unique<ZyDbLine>(ZyGePoint3d(0, 0, 0), ZyGePoint3d(1000, 1000, 0));
    EXPECT_EQ(hidden->setVisibility(ZyDb::kInvisible), Hosk::eOk);
    append(space, std::move(hidden));
    auto onOffLayer = std::make_unique<ZyDbLine>(ZyGePoint3d(0, 0, 0), ZyGePoint3d(-1000, -1000, 0));
    EXPECT_EQ(onOffLayer->setLayer(off), Hosk::eOk);
    append(space, std::move(onOffLayer));

    ZyDbObjectId blockId;
    {
        ZyDbObjectPointer<ZyDbSymbolTable> blocks(database.blockTableId(), ZyDb::kForWrite);
        auto block = std::make_unique<ZyDbBlockTableRecord>();
        EXPECT_EQ(block->setName(L"Column"), Hosk::eOk);
        EXPECT_EQ(blocks->add(blockId, block), Hosk::eOk);
    }
    append(blockId, std::make_unique<ZyDbCircle>(ZyGePoint3d(0, 0, 0), ZyGeVector3d(0, 0, 1), 5.0));
    append(space, std::make_unique<ZyDbBlockReference>(ZyGePoint3d(20, 60, 0), blockId));
    append(space, std::make_unique<ZyDbBlockReference>(ZyGePoint3d(80, 60, 0), blockId));
    // A box 10 by 10 by 10 beside the drawing.
    append(space, std::make_unique<ZyDb3dSolid>(Moldex::Body::box({120, 0, 0}, {10, 10, 10})));
    EXPECT_EQ(database.saveAs(file), Hosk::eOk);
    return file;
}

} // namespace

TEST(HoskDraw, DrawsModelSpaceWithOneGroupPerEntityAndPath)
{
    const std::filesystem::path folder = HoskRunner::scratchFolder("draw");
    const std::filesystem::path drawing = sampleDrawing(folder);
    const std::filesystem::path picture = folder / "plan.svg";
    const HoskRun run = HoskRunner::run("draw " + quoted(drawing) + " -o " + quoted(picture) + withModule());
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_TRUE(run.err.empty()) << run.err;
    const std::string svg = contents(picture);

    EXPECT_EQ(occurrences(svg, "<g class=\"ZyDbLine\""), 1u) << svg;
    EXPECT_EQ(occurrences(svg, "<g class=\"ZyDbArc\""), 1u);
    EXPECT_EQ(occurrences(svg, "<g class=\"ZyDbPolyline\""), 1u);
    // The block's circle once for each reference, each with its own path.
    EXPECT_EQ(occurrences(svg, "<g class=\"ZyDbCircle\""), 2u);
    EXPECT_EQ(occurrences(svg, "data-path="), 2u);
    // The line on the red layer is red; the rest take layer 0's white, which plots black.
    EXPECT_EQ(occurrences(svg, "stroke=\"#ff0000\""), 1u);
    // The arc and the polyline's bulge are true arcs, the circles two halves each.
    EXPECT_EQ(occurrences(svg, " A"), 6u);
    // The view box fits the drawn entities only, x 0 to 130 and y -40 to 65, with a margin of 4 % of 130;
    // the lines left out would reach to ±1000.
    EXPECT_NE(svg.find("viewBox=\"-5.2 -70.2 140.4 115.4\""), std::string::npos) << svg;
    // The box's twelve edges, seen from above, each once.
    const std::size_t solid = svg.find("<g class=\"ZyDb3dSolid\"");
    ASSERT_NE(solid, std::string::npos);
    const std::size_t data = svg.find("d=\"", solid) + 3;
    EXPECT_EQ(occurrences(svg.substr(data, svg.find('"', data) - data), "M"), 12u);
}

TEST(HoskDraw, OtherViewsLookFromTheirOwnDirection)
{
    const std::filesystem::path folder = HoskRunner::scratchFolder("views");
    const std::filesystem::path drawing = sampleDrawing(folder);
    struct Case {
        const char* view;
        std::size_t edges;
    };
    // The box's edges that are seen: all twelve from below, where nothing hides anything; from the front the
    // outline of its front face, the back one's lying behind it; from the south-west above the nine edges of
    // the three faces towards the viewer.
    const Case cases[] = {{"reflected", 12}, {"elevation", 4}, {"model", 9}};
    for (const Case& c : cases) {
        const std::filesystem::path picture = folder / (std::string(c.view) + ".svg");
        const HoskRun run = HoskRunner::run("draw " + quoted(drawing) + " --view " + c.view + " --cut 42 -o " +
                                            quoted(picture) + withModule());
        ASSERT_EQ(run.status, 0) << c.view << ": " << run.err;
        const std::string svg = contents(picture);
        const std::size_t solid = svg.find("<g class=\"ZyDb3dSolid\"");
        ASSERT_NE(solid, std::string::npos) << c.view;
        const std::size_t data = svg.find("d=\"", solid) + 3;
        EXPECT_EQ(occurrences(svg.substr(data, svg.find('"', data) - data), "M"), c.edges) << c.view;
        EXPECT_EQ(occurrences(svg, "fill=\"#ffffff\" stroke=\"none\""), 0u) << c.view;
    }
}

TEST(HoskDraw, AFailedDrawLeavesNoOutput)
{
    const std::filesystem::path folder = HoskRunner::scratchFolder("failed");
    const std::filesystem::path drawing = sampleDrawing(folder);

    // A folder that does not exist cannot take the picture.
    const std::filesystem::path nowhere = folder / "missing" / "plan.svg";
    HoskRun run = HoskRunner::run("draw " + quoted(drawing) + " -o " + quoted(nowhere) + withModule());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(run.err.rfind("hosk: " + nowhere.string() + ": cannot write: ", 0), 0u) << run.err;

    // Drawing over the drawing itself is refused, and the drawing survives.
    const std::string before = contents(drawing);
    run = HoskRunner::run("draw " + quoted(drawing) + " -o " + quoted(drawing) + withModule());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(contents(drawing), before);

    // A drawing that cannot be read leaves an existing picture as it was and no temporary file behind.
    const std::filesystem::path picture = folder / "plan.svg";
    std::ofstream(picture) << "old picture";
    run = HoskRunner::run("draw " + quoted(folder / "absent.pmf") + " -o " + quoted(picture) + withModule());
    EXPECT_EQ(run.status, 2);
    EXPECT_EQ(contents(picture), "old picture");
    const auto entries =
        std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
    EXPECT_EQ(entries, 2); // the drawing and the old picture
}

TEST(HoskAudit, CountsObjectsAndFixSavesTheDrawingUnchanged)
{
    const std::filesystem::path folder = HoskRunner::scratchFolder("fix");
    const std::filesystem::path drawing = sampleDrawing(folder);
    const std::string before = contents(drawing);
    const HoskRun run = HoskRunner::run("audit " + quoted(drawing) + " --fix" + withModule());
    ASSERT_EQ(run.status, 0) << run.err;
    // Audit counts every line, also the invisible one and the one on a layer that is off.
    EXPECT_NE(run.out.find("  ZyDbLine                  3\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  ZyDbBlockReference        2\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("  ZyDbCircle                1\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Audit errors: 0 found, 0 fixed\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("Saved the repaired drawing"), std::string::npos);
    // With nothing to repair the drawing is saved to the same bytes.
    EXPECT_EQ(contents(drawing), before);
}

TEST(HoskDraw, ABlockThatHoldsItselfIsDrawnOnceAlongItsPath)
{
    const std::filesystem::path folder = HoskRunner::scratchFolder("cycle");
    const std::filesystem::path drawing = folder / "cycle.pmf";
    {
        ZyDbDatabase database;
        ZyDbObjectId blockId;
        {
            ZyDbObjectPointer<ZyDbSymbolTable> blocks(database.blockTableId(), ZyDb::kForWrite);
            auto block = std::make_unique<ZyDbBlockTableRecord>();
            ASSERT_EQ(block->setName(L"Loop"), Hosk::eOk);
            ASSERT_EQ(blocks->add(blockId, block), Hosk::eOk);
        }
        append(blockId, std::make_unique<ZyDbCircle>(ZyGePoint3d(0, 0, 0), ZyGeVector3d(0, 0, 1), 1.0));
        append(blockId, std::make_unique<ZyDbBlockReference>(ZyGePoint3d(10, 0, 0), blockId));
        append(database.modelSpaceId(), std::make_unique<ZyDbBlockReference>(ZyGePoint3d(0, 0, 0), blockId));
        ASSERT_EQ(database.saveAs(drawing), Hosk::eOk);
    }
    const std::filesystem::path picture = folder / "cycle.svg";
    const HoskRun run = HoskRunner::run("draw " + quoted(drawing) + " -o " + quoted(picture) + withModule());
    ASSERT_EQ(run.status, 0) << run.err;
    // The block's circle through the model space reference; the block's reference to itself stops there.
    EXPECT_EQ(occurrences(contents(picture), "<g class=\"ZyDbCircle\""), 1u);
}

TEST(HoskDraw, EntitiesOnLayerZeroInABlockTakeTheReferencesLayer)
{
    const std::filesystem::path folder = HoskRunner::scratchFolder("layers");
    const std::filesystem::path drawing = folder / "layers.pmf";
    {
        ZyDbDatabase database;
        const ZyDbObjectId red = addLayer(database, L"Columns", kRed, false);
        const ZyDbObjectId off = addLayer(database, L"Hidden", kRed, true);
        ZyDbObjectId blockId;
        {
            ZyDbObjectPointer<ZyDbSymbolTable> blocks(database.blockTableId(), ZyDb::kForWrite);
            auto block = std::make_unique<ZyDbBlockTableRecord>();
            ASSERT_EQ(block->setName(L"Column"), Hosk::eOk);
            ASSERT_EQ(blocks->add(blockId, block), Hosk::eOk);
        }
        // On layer 0 and by layer: red through the first reference, not at all through the one on a layer
        // that is off.
        append(blockId, std::make_unique<ZyDbCircle>(ZyGePoint3d(0, 0, 0), ZyGeVector3d(0, 0, 1), 1.0));
        auto onRed = std::make_unique<ZyDbBlockReference>(ZyGePoint3d(0, 0, 0), blockId);
        ASSERT_EQ(onRed->setLayer(red), Hosk::eOk);
        append(database.modelSpaceId(), std::move(onRed));
        auto onOff = std::make_unique<ZyDbBlockReference>(ZyGePoint3d(10, 0, 0), blockId);
        ASSERT_EQ(onOff->setLayer(off), Hosk::eOk);
        append(database.modelSpaceId(), std::move(onOff));
        ASSERT_EQ(database.saveAs(drawing), Hosk::eOk);
    }
    const std::filesystem::path picture = folder / "layers.svg";
    const HoskRun run = HoskRunner::run("draw " + quoted(drawing) + " -o " + quoted(picture) + withModule());
    ASSERT_EQ(run.status, 0) << run.err;
    const std::string svg = contents(picture);
    EXPECT_EQ(occurrences(svg, "<g class=\"ZyDbCircle\""), 1u) << svg;
    EXPECT_EQ(occurrences(svg, "stroke=\"#ff0000\""), 1u) << svg;
}
