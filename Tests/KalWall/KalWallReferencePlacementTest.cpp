// A wall of a reference drawing shown through several inserts is drawn where each insert puts it, moved,
// mirrored or turned, with the cleanup of that placement: where the insert puts it against a wall of the host
// it forms a T, where it stands alone it is free.
#include "../KalWallSystem/KalWallSystemScene.h"
#include "KalTempFolder.h"

#include "ZyDbBlockReference.h"
#include "ZyDbDrawEntity.h"
#include "ZyDbXref.h"
#include "ZyGiDrawContext.h"
#include "ZyGiMeasure.h"
#include "ZyGiRecordingSink.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <vector>

namespace {

constexpr double kLengthTolerance = 1e-6;

// The visible lines that each insert shows of the reference's wall, by the insert that shows them.
std::map<ZyGiObjectId, double> lengthsByInsert(ZyDbDatabase& host)
{
    ZyGiRecordingSink sink;
    ZyGiDrawContext context(sink, host.currentViewport());
    zydbDrawBlockContents(host.modelSpaceId(), context);
    std::map<ZyGiObjectId, double> lengths;
    for (const ZyGiRecord& record : sink.records()) {
        const auto* line = std::get_if<ZyGiLine>(&record.shape);
        if (line != nullptr && !record.properties.blockPath.empty()) {
            lengths[record.properties.blockPath.front()] += line->start.distanceTo(line->end);
        }
    }
    return lengths;
}

} // namespace

// The host's bar (0,0)-(200,0) and a reference holding the stem (0,0)-(0,80), inserted at (100,0) and at
// (500,0). At the first insert the stem meets the bar: its faces run 77 from the bar's face and its far end
// closes them, 160; at the second it is free, 80 + 80 + 6 + 6 = 172. Either insert drawn first.
TEST(KalWallReferencePlacement, EachInsertDrawsTheWallWithItsOwnCleanup)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalTempFolder folder;
    constexpr const wchar_t* kGroupName = L"Crossing";
    {
        KalScene reference;
        const ZyDbObjectId group = KalWallSystemScene::cleanupGroupIn(reference, kGroupName, true);
        KalWallSystemScene::wallIn(reference, {0, 0, 0}, {0, 80, 0}, 0.0, group);
        ASSERT_EQ(reference.database()->saveAs(folder / "stem.pmf"), Hosk::eOk);
    }
    ZyDbObjectId nearInsert;
    ZyDbObjectId farInsert;
    {
        KalScene host;
        const ZyDbObjectId group = KalWallSystemScene::cleanupGroupIn(host, kGroupName, false);
        KalWallSystemScene::wallIn(host, {0, 0, 0}, {200, 0, 0}, 0.0, group);
        ASSERT_EQ(host.database()->saveAs(folder / "host.pmf"), Hosk::eOk);
        ZyDbObjectId block;
        ASSERT_EQ(ZyDbXref::attach(*host.database(), "stem.pmf", L"Stem", {100, 0, 0}, block, nearInsert), Hosk::eOk);
        auto second = std::make_unique<ZyDbBlockReference>(ZyGePoint3d(500, 0, 0), block);
        ZyDbBlockReference* placed = second.get();
        {
            ZyDbObjectPointer<ZyDbBlockTableRecord> modelSpace(host.database()->modelSpaceId(), ZyDb::kForWrite);
            ASSERT_EQ(modelSpace->appendObject(farInsert, second), Hosk::eOk);
        }
        ASSERT_EQ(placed->close(), Hosk::eOk);
        ASSERT_EQ(host.database()->saveAs(folder / "host.pmf"), Hosk::eOk);
    }
    auto host = std::make_unique<ZyDbDatabase>(false);
    ASSERT_EQ(host->readPmfFile(folder / "host.pmf"), Hosk::eOk);
    const auto current = [&](ZyDbObjectId id) {
        ZyDbObjectId found;
        EXPECT_EQ(host->getZyDbObjectId(found, id.handle()), Hosk::eOk);
        return found.asRaw();
    };
    for (int pass = 0; pass < 2; ++pass) {
        const std::map<ZyGiObjectId, double> lengths = lengthsByInsert(*host);
        ASSERT_EQ(lengths.size(), 2u);
        EXPECT_NEAR(lengths.at(current(nearInsert)), 160.0, kLengthTolerance) << "pass " << pass;
        EXPECT_NEAR(lengths.at(current(farInsert)), 172.0, kLengthTolerance) << "pass " << pass;
    }
}

namespace {

// The host's bar (0,0)-(600,0) and a reference holding the stem (0,0)-(0,80), inserted plain at (100,0),
// mirrored in its y axis at (300,0) and turned by 0.3 at (500,0), the host read from its file.
class ThreeInserts {
public:
    static constexpr double kTurn = 0.3;

    ThreeInserts()
    {
        constexpr const wchar_t* kGroupName = L"Crossing";
        {
            KalScene reference;
            const ZyDbObjectId group = KalWallSystemScene::cleanupGroupIn(reference, kGroupName, true);
            KalWallSystemScene::wallIn(reference, {0, 0, 0}, {0, 80, 0}, 0.0, group);
            EXPECT_EQ(reference.database()->saveAs(m_folder / "stem.pmf"), Hosk::eOk);
        }
        ZyDbObjectId bar;
        std::vector<ZyDbObjectId> inserts(3);
        {
            KalScene host;
            const ZyDbObjectId group = KalWallSystemScene::cleanupGroupIn(host, kGroupName, false);
            bar = KalWallSystemScene::wallIn(host, {0, 0, 0}, {600, 0, 0}, 0.0, group);
            EXPECT_EQ(host.database()->saveAs(m_folder / "host.pmf"), Hosk::eOk);
            ZyDbObjectId block;
            EXPECT_EQ(ZyDbXref::attach(*host.database(), "stem.pmf", L"Stem", {100, 0, 0}, block, inserts[0]),
                      Hosk::eOk);
            for (std::size_t index = 1; index < inserts.size(); ++index) {
                auto reference = std::make_unique<ZyDbBlockReference>(ZyGePoint3d(100.0 + 200.0 * index, 0, 0), block);
                if (index == 1)
                    EXPECT_EQ(reference->setScaleFactors(ZyGeScale3d(-1, 1, 1)), Hosk::eOk);
                else
                    EXPECT_EQ(reference->setRotation(kTurn), Hosk::eOk);
                ZyDbBlockReference* placed = reference.get();
                {
                    ZyDbObjectPointer<ZyDbBlockTableRecord> modelSpace(host.database()->modelSpaceId(),
                                                                       ZyDb::kForWrite);
                    EXPECT_EQ(modelSpace->appendObject(inserts[index], reference), Hosk::eOk);
                }
                EXPECT_EQ(placed->close(), Hosk::eOk);
            }
            EXPECT_EQ(host.database()->saveAs(m_folder / "host.pmf"), Hosk::eOk);
        }
        m_host = std::make_unique<ZyDbDatabase>(false);
        EXPECT_EQ(m_host->readPmfFile(m_folder / "host.pmf"), Hosk::eOk);
        m_bar = current(bar);
        for (const ZyDbObjectId insert : inserts)
            m_inserts.push_back(current(insert));
    }

    ZyDbDatabase& host() const { return *m_host; }
    ZyDbObjectId bar() const { return m_bar; }
    const std::vector<ZyDbObjectId>& inserts() const { return m_inserts; }
    ZyGeMatrix3d insertTransform(std::size_t index) const
    {
        const ZyDbObjectPointer<ZyDbBlockReference> reference(m_inserts[index], ZyDb::kForRead);
        return reference->blockTransform();
    }

private:
    ZyDbObjectId current(ZyDbObjectId id) const
    {
        ZyDbObjectId found;
        EXPECT_EQ(m_host->getZyDbObjectId(found, id.handle()), Hosk::eOk);
        return found;
    }

    KalTempFolder m_folder;
    std::unique_ptr<ZyDbDatabase> m_host;
    ZyDbObjectId m_bar;
    std::vector<ZyDbObjectId> m_inserts;
};

} // namespace

// Each insert draws the stem where it puts it. Taken back into the reference's coordinates by its insert's
// transform, every line lies on the stem's outline, x = -3 or 3 from the bar's face up to y = 80, or its far end
// y = 80; the faces run 77 from the bar's face and the far end closes them, 160. Turned, the faces meet the
// bar's face at y = (3 + 3 sin 0.3) / cos 0.3 and (3 - 3 sin 0.3) / cos 0.3, which together is 6 / cos 0.3 instead
// of 6. The bar keeps its face on the stems' side only outside each stem: across 6 at the plain and the mirrored
// insert, 6 / cos 0.3 at the turned one, centred on x = 500 - 3 tan 0.3.
TEST(KalWallReferencePlacement, EachInsertDrawsTheWallWhereItPutsItMirroredAndTurnedToo)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    ThreeInserts drawing;
    ZyGiRecordingSink sink;
    ZyGiDrawContext context(sink, drawing.host().currentViewport());
    zydbDrawBlockContents(drawing.host().modelSpaceId(), context);

    const double secant = 1.0 / std::cos(ThreeInserts::kTurn);
    const std::vector<double> stemLengths = {160.0, 160.0, 166.0 - 6.0 * secant};
    for (std::size_t index = 0; index < drawing.inserts().size(); ++index) {
        const ZyGeMatrix3d toReference = drawing.insertTransform(index).inverse();
        double length = 0.0;
        for (const ZyGiRecord& record : sink.records()) {
            const auto* line = std::get_if<ZyGiLine>(&record.shape);
            if (line == nullptr || record.properties.blockPath.empty() ||
                record.properties.blockPath.front() != drawing.inserts()[index].asRaw())
                continue;
            length += line->start.distanceTo(line->end);
            for (ZyGePoint3d end : {line->start, line->end}) {
                end.transformBy(toReference);
                const bool onFace = std::abs(std::abs(end.x) - 3.0) < kLengthTolerance && end.y > 2.0 &&
                                    end.y < 80.0 + kLengthTolerance;
                const bool onFarEnd =
                    std::abs(end.y - 80.0) < kLengthTolerance && std::abs(end.x) < 3.0 + kLengthTolerance;
                EXPECT_TRUE(onFace || onFarEnd) << "insert " << index << ": " << end.x << ", " << end.y;
            }
        }
        EXPECT_NEAR(length, stemLengths[index], kLengthTolerance) << "insert " << index;
    }

    const std::vector<std::pair<double, double>> gaps = {{97.0, 103.0},
                                                         {297.0, 303.0},
                                                         {500.0 - 3.0 * std::tan(ThreeInserts::kTurn) - 3.0 * secant,
                                                          500.0 - 3.0 * std::tan(ThreeInserts::kTurn) + 3.0 * secant}};
    double face = 0.0;
    for (const ZyGiRecord& record : sink.records()) {
        const auto* line = std::get_if<ZyGiLine>(&record.shape);
        if (line == nullptr || !record.properties.blockPath.empty() ||
            record.properties.entity.id != drawing.bar().asRaw() || std::abs(line->start.y - 3.0) > kLengthTolerance ||
            std::abs(line->end.y - 3.0) > kLengthTolerance)
            continue;
        face += line->start.distanceTo(line->end);
        const double low = std::min(line->start.x, line->end.x);
        const double high = std::max(line->start.x, line->end.x);
        for (const auto& [gapStart, gapEnd] : gaps)
            EXPECT_TRUE(high < gapStart + kLengthTolerance || low > gapEnd - kLengthTolerance)
                << low << " to " << high << " crosses the stem at " << gapStart;
    }
    EXPECT_NEAR(face, 600.0 - 6.0 - 6.0 - 6.0 * secant, kLengthTolerance);
}
