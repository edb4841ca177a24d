// Opening endcap styles: the four edges, their setters and undo, the cap count, the audit, the stored forms by
// version and the message that an endcap style changed.
#include "KalModifiedCounter.h"
#include "KalPolylineThrough.h"
#include "KalScene.h"

#include "KalOpeningEndcaps/KalDbOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalDictOpeningEndcapStyle.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDictEndcapStyle.h"

#include "Objects/KalSummaryInfo.h"
#include "Profiles/KalGePolyline2d.h"

#include "ZyDbAuditInfo.h"
#include "ZyDbDatabaseReactor.h"
#include "ZyDbPmfFiler.h"
#include "ZyDbTqfFiler.h"

#include <array>

namespace {

// The members stand in the order in which setAllEndcaps and getAllEndcaps take the edges. The
// helpers fill this struct by position, so reordering the members would silently swap edges.
struct Endcaps {
    ZyDbObjectId start;
    ZyDbObjectId end;
    ZyDbObjectId sill;
    ZyDbObjectId head;
};

// Four endcap styles; the one for component k has caps for the components listed.
Endcaps addEndcaps(KalScene& scene, const std::array<std::initializer_list<std::int32_t>, 4>& components = {})
{
    // Every edge gets a style of its own even when the component lists are alike, so four
    // different ids come back and a test can tell when two edges were swapped. With the default
    // argument the styles have no caps.
    std::array<ZyDbObjectId, 4> ids;
    for (std::size_t edge = 0; edge < ids.size(); ++edge) {
        ids[edge] = scene.addWith<KalDbEndcapStyle>([&](KalDbEndcapStyle& style) {
            for (const std::int32_t component : components[edge]) {
                std::unique_ptr<KalGePolyline2d> cap = polylineThrough({{0, 0}, {1, 1}, {0, 2}});
                EXPECT_EQ(style.addCap(cap, component), Hosk::eOk);
            }
        });
    }
    return {ids[0], ids[1], ids[2], ids[3]};
}

// Reads the four ids in one call so that a test can compare a whole style at once.
Endcaps endcapsOf(const KalDbOpeningEndcapStyle& style)
{
    Endcaps found;
    style.getAllEndcaps(found.start, found.end, found.sill, found.head);
    return found;
}

bool operator==(const Endcaps& a, const Endcaps& b)
{
    return a.start == b.start && a.end == b.end && a.sill == b.sill && a.head == b.head;
}

} // namespace

// The second call for the standard style must find the one the first call returned, not make
// another.
TEST(KalOpeningEndcapStyle, TheStandardStyleWrapsEveryEdgeWithTheStandardEndcap)
{
    KalScene scene;
    const ZyDbObjectId standard = KalDictOpeningEndcapStyle::getStandardOes(scene.database());
    ASSERT_FALSE(standard.isNull());
    EXPECT_EQ(KalDictOpeningEndcapStyle::getStandardOes(scene.database()), standard);
    const ZyDbObjectId endcap = KalDictEndcapStyle::getStandardEndcapStyle(scene.database());
    EXPECT_TRUE(endcapsOf(*scene.read<KalDbOpeningEndcapStyle>(standard).object()) ==
                (Endcaps{endcap, endcap, endcap, endcap}));
}

// Both calls that change nothing, the null id and the repeated id, must leave no trace in the
// recorded changes, so exactly one entry remains after three calls. The style starts without a
// sill endcap, which is why undoing the edit brings back a null id.
TEST(KalOpeningEndcapStyle, SingleSettersRefuseNullAndRecordTheirEdge)
{
    KalScene scene;
    const Endcaps endcaps = addEndcaps(scene);
    const ZyDbObjectId id = scene.add<KalDbOpeningEndcapStyle>();
    scene.edit<KalDbOpeningEndcapStyle>(id, [&](KalDbOpeningEndcapStyle& style) {
        EXPECT_EQ(style.setSillEndcapId(ZyDbObjectId()), Hosk::eNullObjectId);
        EXPECT_TRUE(style.parameterChanges().empty());
        EXPECT_EQ(style.setSillEndcapId(endcaps.sill), Hosk::eOk);
        EXPECT_EQ(style.setSillEndcapId(endcaps.sill), Hosk::eOk);
        ASSERT_EQ(style.parameterChanges().size(), 1u);
        EXPECT_TRUE(
            style.parameterChanges()[0].last()->is(KalDbOpeningEndcapStyle::desc(), KalImpOpeningEndcapStyle::kSill));
    });
    EXPECT_EQ(scene.read<KalDbOpeningEndcapStyle>(id)->sillEndcapId(), endcaps.sill);
    // This takes back the edit but not the earlier addition of the style, which can still be read
    // afterwards.
    scene.undo();
    EXPECT_TRUE(scene.read<KalDbOpeningEndcapStyle>(id)->sillEndcapId().isNull());
}

// Unlike the single setters, setting all four answers a null id with eInvalidInput and records no
// parameter change, yet the undo must still restore the old ids.
TEST(KalOpeningEndcapStyle, SettingAllFourIsAllOrNothingAndUndoesToTheOldIds)
{
    KalScene scene;
    const Endcaps first = addEndcaps(scene);
    const Endcaps second = addEndcaps(scene);
    const ZyDbObjectId id = scene.addWith<KalDbOpeningEndcapStyle>([&](KalDbOpeningEndcapStyle& style) {
        EXPECT_EQ(style.setAllEndcaps(first.start, first.end, first.sill, first.head), Hosk::eOk);
    });
    scene.edit<KalDbOpeningEndcapStyle>(id, [&](KalDbOpeningEndcapStyle& style) {
        // Only the last id is null. The three good ones before it must not have been stored, so
        // the ids have to be checked before the first is written.
        EXPECT_EQ(style.setAllEndcaps(second.start, second.end, second.sill, ZyDbObjectId()), Hosk::eInvalidInput);
        EXPECT_TRUE(endcapsOf(style) == first);
        EXPECT_EQ(style.setAllEndcaps(second.start, second.end, second.sill, second.head), Hosk::eOk);
        EXPECT_TRUE(style.parameterChanges().empty());
    });
    EXPECT_TRUE(endcapsOf(*scene.read<KalDbOpeningEndcapStyle>(id).object()) == second);
    scene.undo();
    EXPECT_TRUE(endcapsOf(*scene.read<KalDbOpeningEndcapStyle>(id).object()) == first);

    // The same four ids change nothing, so a style open for read needs no write open.
    auto style = scene.read<KalDbOpeningEndcapStyle>(id);
    // The status is still eOk, and the style must remain open for read only.
    EXPECT_EQ(style->setAllEndcaps(first.start, first.end, first.sill, first.head), Hosk::eOk);
    EXPECT_FALSE(style->isWriteEnabled());
}

// The highest component over all edges is 4, on the end edge, and the count is that number itself,
// not one more. An edge without caps, here the sill, adds nothing. When the highest is 0, or no
// edge is set at all, the count is raised to 1.
TEST(KalOpeningEndcapStyle, CountsTheHighestComponentOfAnyCapAndAtLeastOne)
{
    KalScene scene;
    const Endcaps caps = addEndcaps(scene, {{{0}, {0, 4}, {}, {2}}});
    const Endcaps onlyFirst = addEndcaps(scene, {{{0}, {0}, {0}, {0}}});
    KalDbOpeningEndcapStyle style;
    ASSERT_EQ(style.setAllEndcaps(caps.start, caps.end, caps.sill, caps.head), Hosk::eOk);
    EXPECT_EQ(style.capCount(), 4u);
    ASSERT_EQ(style.setAllEndcaps(onlyFirst.start, onlyFirst.end, onlyFirst.sill, onlyFirst.head), Hosk::eOk);
    EXPECT_EQ(style.capCount(), 1u);
    KalDbOpeningEndcapStyle unset;
    EXPECT_EQ(unset.capCount(), 1u);
}

// Erasing the sill's endcap style leaves the opening style with an id that no longer leads to a
// live object, while its other three edges stay good.
TEST(KalOpeningEndcapStyle, AuditReplacesOnlyTheBrokenEdgeByTheStandardEndcap)
{
    KalScene scene;
    const Endcaps endcaps = addEndcaps(scene);
    const ZyDbObjectId id = scene.addWith<KalDbOpeningEndcapStyle>([&](KalDbOpeningEndcapStyle& style) {
        EXPECT_EQ(style.setAllEndcaps(endcaps.start, endcaps.end, endcaps.sill, endcaps.head), Hosk::eOk);
    });
    scene.edit<KalDbEndcapStyle>(endcaps.sill, [](KalDbEndcapStyle& style) { EXPECT_EQ(style.erase(), Hosk::eOk); });

    // Without fixing, the audit counts the broken edge as one error and leaves the id as it was.
    ZyDbAuditInfo check(false);
    scene.edit<KalDbOpeningEndcapStyle>(
        id, [&](KalDbOpeningEndcapStyle& style) { EXPECT_EQ(style.audit(&check), Hosk::eOk); });
    EXPECT_EQ(check.numErrors(), 1);
    EXPECT_EQ(check.numFixes(), 0);
    EXPECT_EQ(scene.read<KalDbOpeningEndcapStyle>(id)->sillEndcapId(), endcaps.sill);

    // With fixing, the same edge gets the drawing's standard endcap. The start and head ids are
    // read back to show that the repair touches no good edge.
    ZyDbAuditInfo fix(true);
    scene.edit<KalDbOpeningEndcapStyle>(
        id, [&](KalDbOpeningEndcapStyle& style) { EXPECT_EQ(style.audit(&fix), Hosk::eOk); });
    EXPECT_EQ(fix.numFixes(), 1);
    auto style = scene.read<KalDbOpeningEndcapStyle>(id);
    EXPECT_EQ(style->sillEndcapId(), KalDictEndcapStyle::getStandardEndcapStyle(scene.database()));
    EXPECT_EQ(style->startingEndcapId(), endcaps.start);
    EXPECT_EQ(style->headEndcapId(), endcaps.head);
}

// The ids taken before the save are passed through the scene's current() before they are compared
// with what the reopened drawing holds.
TEST(KalOpeningEndcapStyle, SavesItsEdgesAndSummarisesThemInOrder)
{
    KalScene scene;
    const Endcaps endcaps = addEndcaps(scene);
    const ZyDbObjectId id = scene.addWith<KalDbOpeningEndcapStyle>([&](KalDbOpeningEndcapStyle& style) {
        EXPECT_EQ(style.setAllEndcaps(endcaps.start, endcaps.end, endcaps.sill, endcaps.head), Hosk::eOk);
    });
    scene.saveAndReopen();
    auto style = scene.read<KalDbOpeningEndcapStyle>(id);
    EXPECT_TRUE(endcapsOf(*style.object()) == (Endcaps{scene.current(endcaps.start), scene.current(endcaps.end),
                                                       scene.current(endcaps.sill), scene.current(endcaps.head)}));
    KalSummaryInfo summary;
    ASSERT_EQ(style->summaryInfo(summary), Hosk::eOk);
    std::vector<std::int32_t> labels;
    for (const auto& entry : summary.entries()) {
        labels.push_back(entry.resource);
    }
    // The labels are compared as a whole sequence because their order is part of what is promised;
    // they are not in ascending order.
    EXPECT_EQ(labels, (std::vector<std::int32_t>{15050, 15047, 15049, 15048}));
}

// The head id is stored last, so it comes out right only if everything before it was read at the
// proper length. If the legacy byte were left unread, or read where there is none, the ids would
// shift and the filer would not stand at its end.
TEST(KalOpeningEndcapStyle, OlderRecordsDropTheirLegacyByteAndNewerOnesAreRefused)
{
    const ZyDbObjectId ids[] = {ZyDbObjectId::makeStandIn(11), ZyDbObjectId::makeStandIn(12),
                                ZyDbObjectId::makeStandIn(13), ZyDbObjectId::makeStandIn(14)};
    // The record base's version, the style's version, the legacy byte of versions 20 to 29 and the four ids.
    const auto stored = [&](std::int16_t version) {
        // Fields have to be written in exactly the order the reader takes them, since the stream
        // carries no names. The rewind at the end lets the reader start from the first field.
        ZyDbPmfFiler filer(ZyDb::kCopyFiler);
        filer.writeInt16(70);
        filer.writeInt16(version);
        if (version >= 20 && version <= 29) {
            filer.writeBoolean(true);
        }
        for (const ZyDbObjectId& id : ids) {
            filer.writeHardPointerId(id);
        }
        filer.rewind();
        return filer;
    };
    // Version 25 carries the legacy byte, 40 and 70 do not, and 70 is the newest version accepted.
    for (const std::int16_t version : {std::int16_t{25}, std::int16_t{40}, std::int16_t{70}}) {
        ZyDbPmfFiler filer = stored(version);
        KalImpOpeningEndcapStyle style;
        EXPECT_EQ(style.pmfInFields(&filer), Hosk::eOk) << version;
        EXPECT_EQ(style.headEndcapId(), ids[3]) << version;
        EXPECT_TRUE(filer.atEnd()) << version;
    }
    // One version above the newest is refused before any id is taken, so the style's start edge
    // stays null.
    ZyDbPmfFiler newer = stored(71);
    KalImpOpeningEndcapStyle style;
    EXPECT_EQ(style.pmfInFields(&newer), Hosk::eVersionTooNew);
    EXPECT_TRUE(style.startingEndcapId().isNull());
}

// The older binary form is just the four ids, start, end, sill and head, with no version in front.
TEST(KalOpeningEndcapStyle, TheOlderReadersTakeTheFourIdsInOrder)
{
    const ZyDbObjectId ids[] = {ZyDbObjectId::makeStandIn(21), ZyDbObjectId::makeStandIn(22),
                                ZyDbObjectId::makeStandIn(23), ZyDbObjectId::makeStandIn(24)};
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    for (const ZyDbObjectId& id : ids) {
        filer.writeHardPointerId(id);
    }
    filer.rewind();
    KalImpOpeningEndcapStyle fromDrawing;
    ASSERT_EQ(fromDrawing.pmfInVandry(&filer), Hosk::eOk);
    EXPECT_EQ(fromDrawing.sillEndcapId(), ids[2]);

    // Exchange items come in any order and stop at the first other code, which stays for the next reader.
    ZyDbTqfFiler exchange({{344, ids[3]}, {341, ids[0]}, {343, ids[2]}, {342, ids[1]}, {40, 1.0}});
    KalImpOpeningEndcapStyle fromExchange;
    ASSERT_EQ(fromExchange.tqfInVandry(&exchange), Hosk::eOk);
    EXPECT_EQ(fromExchange.startingEndcapId(), ids[0]);
    EXPECT_EQ(fromExchange.endingEndcapId(), ids[1]);
    EXPECT_EQ(fromExchange.sillEndcapId(), ids[2]);
    EXPECT_EQ(fromExchange.headEndcapId(), ids[3]);
    // The item with code 40 ended the style's reading; it must still be there for the next reader,
    // otherwise the data after the style would lose its first item.
    ZyDbTqfFiler::Item next;
    ASSERT_EQ(exchange.readItem(next), Hosk::eOk);
    EXPECT_EQ(next.code, 40);
}

// Only the sill of the first style names the endcap that changes, so one edge is enough to have
// the style marked. The standard style names other endcaps and must hear nothing.
TEST(KalOpeningEndcapStyle, AChangedEndcapStyleMarksTheStylesThatNameIt)
{
    KalScene scene;
    const Endcaps endcaps = addEndcaps(scene);
    const ZyDbObjectId naming = scene.addWith<KalDbOpeningEndcapStyle>([&](KalDbOpeningEndcapStyle& style) {
        EXPECT_EQ(style.setAllEndcaps(endcaps.start, endcaps.end, endcaps.sill, endcaps.head), Hosk::eOk);
    });
    const ZyDbObjectId other = KalDictOpeningEndcapStyle::getStandardOes(scene.database());
    KalModifiedCounter namingModified(naming);
    KalModifiedCounter otherModified(other);
    scene.database()->addReactor(&namingModified);
    scene.database()->addReactor(&otherModified);
    scene.edit<KalDbEndcapStyle>(endcaps.sill, [](KalDbEndcapStyle& style) { style.setReturnOffset(2.0); });
    // The counters are locals that go out of scope before the scene does, so they have to leave
    // the database first or it would be left with pointers to dead objects.
    scene.database()->removeReactor(&namingModified);
    scene.database()->removeReactor(&otherModified);
    EXPECT_EQ(namingModified.count(), 1);
    EXPECT_EQ(otherModified.count(), 0);
}
