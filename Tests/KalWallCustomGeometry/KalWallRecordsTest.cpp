// The records that a wall owns to reshape it: interfering entities, merged walls and custom geometry, alone,
// in their stored forms of every version, and in the wall's arrays.
#include "../App/QuintorModule.h"
#include "KalScene.h"

#include "App/QuintorApp.h"
#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalOpening/KalDbOpening.h"
#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalWall/KalDbWall.h"
#include "KalWallCustomGeometry/KalWallCustomGeometry.h"
#include "KalWallCustomGeometry/KalWallInterference.h"
#include "KalWallCustomGeometry/KalWallMergeInfo.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"

#include "Moldex/Body.h"
#include "Objects/KalDbEntityKinds.h"
#include "ZyDb3dSolid.h"
#include "ZyDbAuditInfo.h"
#include "ZyDbPmfFiler.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// A solid box of 12 x 12 x 60, volume 8640.
ZyDbObjectId addBox(KalScene& scene)
{
    // The first triple is the lower corner and the second the sizes, so the box spans x 44 to 56,
    // y -6 to 6 and z 0 to 60.
    return scene.add<ZyDb3dSolid>(Moldex::Body::box({44.0, -6.0, 0.0}, {12.0, 12.0, 60.0}));
}

// Calls that need the entity answer eMissingData on a freshly made record, while the shrink-wrap
// effect works without one and can be set and filed by itself.
TEST(KalWallInterference, WithoutAnEntityAnswersMissingDataAndKeepsItsEffect)
{
    KalWallInterference record;
    EXPECT_TRUE(record.entityId().isNull());
    EXPECT_FALSE(record.isFromBlockReference());
    EXPECT_FALSE(record.isBlockReferenceBroken());
    EXPECT_FALSE(record.usesGeometryVersionComparison());
    Moldex::Body body;
    std::vector<ZyDbObjectId> path;
    ZyDbAuditInfo info;
    EXPECT_EQ(record.body(body), Hosk::eMissingData);
    EXPECT_EQ(record.updateBody(), Hosk::eMissingData);
    EXPECT_EQ(record.entityBlockRefPath(path), Hosk::eMissingData);
    EXPECT_EQ(record.audit(&info), Hosk::eMissingData);
    // A null id is refused with a status of its own, so a caller can tell a bad argument from a
    // record that has no entity yet.
    EXPECT_EQ(record.setEntityId(ZyDbObjectId(), {}, nullptr), Hosk::eNullObjectId);

    EXPECT_EQ(record.shrinkWrapEffect(), KalWallInterference::kShrinkWrapAdditive);
    // The value 3 is not an accepted effect. The refusal has to leave the old effect in place,
    // which the next check confirms.
    EXPECT_EQ(record.setShrinkWrapEffect(3), Hosk::eInvalidInput);
    EXPECT_EQ(record.shrinkWrapEffect(), KalWallInterference::kShrinkWrapAdditive);
    EXPECT_EQ(record.setShrinkWrapEffect(KalWallInterference::kShrinkWrapSubtractive), Hosk::eOk);

    // The effect is filed as 16 bits, and a record without entity data files a null object.
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    ASSERT_EQ(record.pmfOutFields(&filer), Hosk::eOk);
    filer.rewind();
    KalWallInterference read;
    ASSERT_EQ(read.pmfInFields(&filer), Hosk::eOk);
    // A new record starts as additive, so subtractive here can only have come out of the filer.
    EXPECT_EQ(read.shrinkWrapEffect(), KalWallInterference::kShrinkWrapSubtractive);
    EXPECT_EQ(read.entityData(), nullptr);
}

// The record is followed from a live solid to its body, then through a copy, and last through two
// older stored forms that must lead to the same entity.
TEST(KalWallInterference, TakesTheBodyOfItsEntityAndReadsOlderVersions)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    const ZyDbObjectId box = addBox(scene);
    KalWallInterference record;
    ASSERT_EQ(record.setEntityId(box, {}, scene.database()), Hosk::eOk);
    EXPECT_EQ(record.entityId(), box);
    Moldex::Body body;
    ASSERT_EQ(record.body(body), Hosk::eOk);
    EXPECT_NEAR(body.volume(), 8640.0, 1e-6);
    EXPECT_TRUE(record.usesGeometryVersionComparison());
    record.setFromBlockReference(true);
    EXPECT_TRUE(record.isFromBlockReference());

    KalWallInterference copy;
    ASSERT_EQ(copy.copyFrom(&record), Hosk::eOk);
    EXPECT_EQ(copy.entityId(), box);
    // The block reference flag was set by hand after the entity, so this shows that copyFrom
    // carries it along with the id.
    EXPECT_TRUE(copy.isFromBlockReference());
    EXPECT_EQ(copy.copyFrom(nullptr), Hosk::eInvalidInput);

    // Versions 30 to 49 stored a soft pointer where the entity data stands now, 25 a legacy byte before it.
    for (const std::int16_t version : {std::int16_t{25}, std::int16_t{40}}) {
        SCOPED_TRACE(version);
        ZyDbPmfFiler filer(ZyDb::kCopyFiler);
        // The fields must be written in the order in which pmfInFields takes them. Version 25 gets
        // one extra boolean and version 40 does not; a mismatch would shift the pointer and the
        // effect that follow.
        filer.writeInt16(version);
        if (version < 30) {
            filer.writeBoolean(true);
        }
        filer.writeSoftPointerId(box);
        // None differs from the additive default, so the check of the effect cannot pass on a
        // value that was never read.
        filer.writeUInt16(KalWallInterference::kShrinkWrapNone);
        filer.rewind();
        KalWallInterference old;
        ASSERT_EQ(old.pmfInFields(&filer), Hosk::eOk);
        EXPECT_EQ(old.entityId(), box);
        EXPECT_EQ(old.shrinkWrapEffect(), KalWallInterference::kShrinkWrapNone);
    }
}

// The host keeps a merge record whose wall is then erased. The record still holds its id at that
// point, and it takes an audit to set that id to null.
TEST(KalWallMergeInfo, AnErasedWallIsFoundAndClearedByTheAudit)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    const ZyDbObjectId merged = scene.add<KalDbWall>();
    const ZyDbObjectId wall = scene.addWith<KalDbWall>([&](KalDbWall& host) {
        auto record = std::make_unique<KalWallMergeInfo>();
        // The refused null id does not spoil the record: the same one takes a valid id on the next
        // line.
        EXPECT_EQ(record->setWallId(ZyDbObjectId()), Hosk::eNullObjectId);
        ASSERT_EQ(record->setWallId(merged), Hosk::eOk);
        ASSERT_EQ(host.addMergedWall(record), Hosk::eOk);
    });
    const auto verify = [&](bool deep) {
        // The wall is opened anew on each call and released when the expression ends. The check
        // therefore sees the current state, and the wall is free for the edits in between.
        return scene.read<KalDbWall>(wall)->getMergedWallAt(0)->verifyReferences(deep);
    };
    EXPECT_EQ(verify(true), Hosk::eOk);
    scene.edit<KalDbWall>(merged, [](KalDbWall& gone) { ASSERT_EQ(gone.erase(), Hosk::eOk); });
    // Only the deep check opens the wall.
    EXPECT_EQ(verify(false), Hosk::eOk);
    EXPECT_EQ(verify(true), Hosk::eBadReferenceOrBlock);

    ZyDbAuditInfo info(true);
    // The audit changes the record it mends, so the wall is opened for editing here and not just
    // for reading. It answers eOk even though it found an error.
    scene.edit<KalDbWall>(wall, [&](KalDbWall& host) { EXPECT_EQ(host.getMergedWallAt(0)->audit(&info), Hosk::eOk); });
    EXPECT_EQ(info.numErrors(), 1);
    EXPECT_EQ(info.numFixes(), 1);
    ASSERT_EQ(info.lines().size(), 1U);
    EXPECT_NE(info.lines().front().find(L": object was erased ("), std::wstring::npos) << info.lines().front();
    {
        const auto host = scene.read<KalDbWall>(wall);
        EXPECT_TRUE(host->getMergedWallAt(0)->wallId().isNull());
        // The shallow check passed while the id still named the erased wall. It fails now because
        // the id itself is null, which can be seen without opening anything.
        EXPECT_EQ(host->getMergedWallAt(0)->verifyReferences(false), Hosk::eBadReferenceOrBlock);
    }

    // The wall left unset is what the mend leaves, and a later audit finds nothing more.
    ZyDbAuditInfo again(true);
    scene.edit<KalDbWall>(wall,
                          [&](KalDbWall& edited) { EXPECT_EQ(edited.getMergedWallAt(0)->audit(&again), Hosk::eOk); });
    // A null wall is still a bad reference to verifyReferences, but the audit does not count it as
    // an error, so repeated audits settle at zero.
    EXPECT_EQ(again.numErrors(), 0);
}

TEST(KalWallCustomGeometry, OffersItsOperationsAndStoresOneInTheFlags)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    for (const bool allowReplace : {false, true}) {
        KalWallCustomGeometry::OperationList list;
        // The flag adds the replace operation at the end of the list. The order of the other three
        // stays the same, and the vectors are compared in order.
        KalWallCustomGeometry::GetOperationTypeList(list, allowReplace);
        std::vector<std::int32_t> operations;
        for (const auto& [text, operation] : list) {
            EXPECT_FALSE(text.IsEmpty());
            operations.push_back(operation);
        }
        std::vector<std::int32_t> expected{KalWallCustomGeometry::kAdditiveCutByOpenings,
                                           KalWallCustomGeometry::kAdditive, KalWallCustomGeometry::kSubtractive};
        if (allowReplace) {
            expected.push_back(KalWallCustomGeometry::kReplace);
        }
        EXPECT_EQ(operations, expected);
    }

    KalWallCustomGeometry record;
    record.setOperationType(KalWallCustomGeometry::kAdditiveCutByOpenings);
    // Cut by openings gives flags of 3, and going back to additive gives 0. The setter must
    // therefore clear the bits of the former operation and not merely add new ones.
    EXPECT_EQ(record.flags(), 3);
    record.setOperationType(KalWallCustomGeometry::kAdditive);
    EXPECT_EQ(record.flags(), 0);
    Moldex::Body body;
    // The base record holds no solid of its own, so asking it for a body is refused.
    EXPECT_EQ(record.getBody(body, nullptr, nullptr), Hosk::eInvalidInput);
    EXPECT_EQ(record.copyFrom(nullptr), Hosk::eInvalidInput);
}

// The stored form of a custom geometry record of an older version: its component as a position or an id.
ZyDbPmfFiler storedRecord(std::int16_t version, std::uint16_t component, std::uint16_t flags)
{
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    filer.writeInt16(version);
    filer.writeUInt16(component);
    filer.writeUInt16(flags);
    // Without the rewind the reader would start behind the last field instead of at the version.
    filer.rewind();
    return filer;
}

// Records of version 30 know their component only by its place in the style. They are read into a
// wall, noted in the database packet, and turned into identifiers by promoteDb, which needs the
// wall's style for the lookup.
TEST(KalWallCustomGeometry, OlderRecordsNameTheirComponentByPositionUntilTheDrawingIsRead)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    std::vector<std::uint16_t> ids;
    const ZyDbObjectId style = scene.addWith<KalDbWallStyle>([&](KalDbWallStyle& record) {
        for (int count = 0; count < 3; ++count) {
            auto component = std::make_unique<KalWallStyleComp>();
            ASSERT_EQ(record.addComponent(component), Hosk::eOk);
        }
        for (int index = 0; index < record.numComponents(); ++index) {
            // The identifiers are taken from the style after all components are in, so ids[n]
            // belongs to position n, as the last check on the wall expects.
            ids.push_back(record.getComponentAt(index)->id());
        }
    });
    const ZyDbObjectId wallId = scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        ASSERT_EQ(wall.setStyleId(style), Hosk::eOk);
        // The style has three components at positions 0 to 2. Position 2 names the last one and
        // position 5 names none.
        for (const std::uint16_t position : {std::uint16_t{2}, std::uint16_t{5}}) {
            std::unique_ptr<KalWallCustomGeometry> record = std::make_unique<KalWallCustomGeometry>();
            ASSERT_EQ(wall.addCustomGeometryComponent(record), Hosk::eOk);
            // The record was appended, so it stands at the end of the array. It reads its fields
            // there, as a record that already belongs to the wall.
            KalWallCustomGeometry* added = wall.getCustomGeometryComponent(wall.customGeometryCount() - 1);
            ZyDbPmfFiler filer = storedRecord(30, position, KalWallCustomGeometry::kSubtractive);
            ASSERT_EQ(added->pmfInFields(&filer), Hosk::eOk);
            EXPECT_EQ(added->componentIndex(), position);
            // The id stays 0 until promotion; before that only componentIndex says which component
            // is meant.
            EXPECT_EQ(added->componentId(), 0);
        }
    });
    KalDatabaseDataQuintor* packet = KalDatabaseDataQuintor::instance(scene.database());
    ASSERT_NE(packet, nullptr);
    // The packet must have something waiting before promoteDb runs, or the positions would have
    // nothing to trigger their conversion.
    EXPECT_FALSE(packet->v4WallUpdateRequired().empty());

    std::vector<ZyDbObjectId> promoted;
    GetQuintorApp()->promoteDb(scene.database(), promoted);
    const auto wall = scene.read<KalDbWall>(wallId);
    // Of the two records one is left: position 2 became ids[2], while position 5 has no component
    // among three and its record was dropped.
    ASSERT_EQ(wall->customGeometryCount(), 1);
    EXPECT_EQ(wall->getCustomGeometryComponent(0)->componentId(), ids[2]);
    EXPECT_EQ(wall->getCustomGeometryComponent(0)->operationType(), KalWallCustomGeometry::kSubtractive);

    // From version 40 the identifier is stored.
    ZyDbPmfFiler filer = storedRecord(40, 101, KalWallCustomGeometry::kReplace);
    KalWallCustomGeometry current;
    ASSERT_EQ(current.pmfInFields(&filer), Hosk::eOk);
    // The same 16 bits that version 30 read as a position now land in the id, and the position
    // stays 0.
    EXPECT_EQ(current.componentId(), 101);
    EXPECT_EQ(current.componentIndex(), 0);
}

// Additions are tried with a valid target, a repeat and the wall itself. What was accepted is then
// checked after saving, after removal and after undo.
TEST(KalWallRecords, TheWallRefusesItselfAndRepeatsAndFindsRecordsByPath)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    const ZyDbObjectId box = addBox(scene);
    const ZyDbObjectId other = scene.add<KalDbWall>();
    const ZyDbObjectId wallId = scene.add<KalDbWall>();
    scene.edit<KalDbWall>(wallId, [&](KalDbWall& wall) {
        auto record = std::make_unique<KalWallInterference>();
        ASSERT_EQ(record->setEntityId(box, {}, scene.database()), Hosk::eOk);
        ASSERT_EQ(wall.addInterferingEntity(record), Hosk::eOk);
        auto repeated = std::make_unique<KalWallInterference>();
        ASSERT_EQ(repeated->setEntityId(box, {}, scene.database()), Hosk::eOk);
        EXPECT_EQ(wall.addInterferingEntity(repeated), Hosk::eDuplicateEntry);
        // A refused record stays with the caller; the wall has not taken the pointer.
        EXPECT_NE(repeated, nullptr);
        auto itself = std::make_unique<KalWallInterference>();
        // The result is dropped because only the wall's own refusal of itself is tested, whatever
        // the record makes of that entity.
        static_cast<void>(itself->setEntityId(wallId, {}, scene.database()));
        EXPECT_EQ(wall.addInterferingEntity(itself), Hosk::eInvalidInput);
        // The entity matches but the path does not: the box was added with an empty path, so
        // asking for it through another one finds nothing.
        EXPECT_EQ(wall.removeInterferingEntity(box, {other}), Hosk::eInvalidInput);

        auto merge = std::make_unique<KalWallMergeInfo>(other);
        ASSERT_EQ(wall.addMergedWall(merge), Hosk::eOk);
        auto again = std::make_unique<KalWallMergeInfo>(other);
        EXPECT_EQ(wall.addMergedWall(again), Hosk::eDuplicateEntry);
        auto self = std::make_unique<KalWallMergeInfo>(wallId);
        EXPECT_EQ(wall.addMergedWall(self), Hosk::eInvalidInput);

        // A component has one replacement at most: a second for it takes the place of the first.
        for (const std::uint16_t component : {std::uint16_t{100}, std::uint16_t{100}, std::uint16_t{101}}) {
            std::unique_ptr<KalWallCustomGeometry> replace = std::make_unique<KalWallCustomGeometry>();
            replace->setComponentId(component);
            replace->setOperationType(KalWallCustomGeometry::kReplace);
            ASSERT_EQ(wall.addCustomGeometryComponent(replace), Hosk::eOk);
        }
        // Three additions leave two records, since the second for component 100 replaced the first
        // and 101 stands beside it.
        EXPECT_EQ(wall.customGeometryCount(), 2);
        // Index 7 lies past the two records, yet the answer is eOk and nothing is removed; the
        // count is still 2 after reopening.
        EXPECT_EQ(wall.removeCustomGeometryComponentAt(7), Hosk::eOk);
    });
    scene.saveAndReopen();
    {
        const auto wall = scene.read<KalDbWall>(wallId);
        ASSERT_EQ(wall->interferingEntityCount(), 1);
        // Ids from before the reopening no longer serve directly, so scene.current translates them
        // to those of the reopened drawing.
        EXPECT_EQ(wall->getInterferingEntityAt(0)->entityId(), scene.current(box));
        Moldex::Body body;
        ASSERT_EQ(wall->getInterferingEntityAt(0)->body(body), Hosk::eOk);
        EXPECT_NEAR(body.volume(), 8640.0, 1e-6);
        ASSERT_EQ(wall->mergedWallCount(), 1);
        EXPECT_EQ(wall->getMergedWallAt(0)->wallId(), scene.current(other));
        ASSERT_EQ(wall->customGeometryCount(), 2);
        EXPECT_EQ(wall->getCustomGeometryComponent(0)->componentId(), 100);
        EXPECT_EQ(wall->getCustomGeometryComponent(1)->componentId(), 101);
    }
    scene.edit<KalDbWall>(wallId, [&](KalDbWall& wall) {
        EXPECT_EQ(wall.removeInterferingEntity(scene.current(box), {}), Hosk::eOk);
        EXPECT_EQ(wall.removeMergedWall(scene.current(other)), Hosk::eOk);
        // The first removal took the only record for that wall, so the same call now finds none.
        EXPECT_EQ(wall.removeMergedWall(scene.current(other)), Hosk::eInvalidInput);
    });
    EXPECT_EQ(scene.read<KalDbWall>(wallId)->interferingEntityCount(), 0);
    // This takes back the last edit, so the interfering box removed there is on the wall again.
    scene.undo();
    EXPECT_EQ(scene.read<KalDbWall>(wallId)->interferingEntityCount(), 1);
}

} // namespace

// An entity that depends on the wall may cut it only when it is an opening in it or a block reference.
TEST(KalWallRecords, AnEntityThatDependsOnTheWallCutsItOnlyAsAnOpeningOrABlockReference)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    const ZyDbObjectId wallId = scene.addWith<KalDbWall>([](KalDbWall& wall) {
        EXPECT_EQ(wall.set(ZyGePoint3d(0, 0, 0), ZyGePoint3d(120, 0, 0), ZyGeVector3d::kZAxis), Hosk::eOk);
    });
    // Each names the wall as its style, which makes it a plain dependent of the wall; the opening is
    // anchored to it as well.
    const auto dependent = [&](auto made) {
        // The argument is a null pointer that only carries the entity type. It stands inside
        // decltype, which does not evaluate it, so it is never dereferenced.
        return scene.addWith<std::remove_reference_t<decltype(*made)>>(
            [&](KalDbGeo& entity) { EXPECT_EQ(entity.setStyleId(wallId), Hosk::eOk); });
    };
    const ZyDbObjectId group = dependent(static_cast<KalDbMassGroup*>(nullptr));
    const ZyDbObjectId reference = dependent(static_cast<KalDbBlockRef*>(nullptr));
    const ZyDbObjectId opening = scene.addWith<KalDbOpening>([&](KalDbOpening& created) {
        // The anchor is held by its base type because setAnchor is given that pointer, and it is
        // cast back to reach setCurveId.
        std::unique_ptr<KalDbAnchor> anchor = std::make_unique<KalDbAnchorOpeningBaseToWall>();
        KalDbAnchorOpeningBaseToWall::cast(anchor.get())->setCurveId(wallId);
        EXPECT_EQ(created.setAnchor(anchor), Hosk::eOk);
    });
    // The mass group is refused as a plain dependent, while the block reference and the opening
    // are accepted although they depend on the wall too.
    const struct {
        ZyDbObjectId entity;
        Hosk::ErrorStatus expected;
    } rows[] = {{group, Hosk::eInvalidInput}, {reference, Hosk::eOk}, {opening, Hosk::eOk}};
    // The rows share one wall and accepted records stay on it. Their entities differ, so none can
    // be refused as a repeat.
    for (const auto& row : rows) {
        scene.edit<KalDbWall>(wallId, [&](KalDbWall& wall) {
            auto record = std::make_unique<KalWallInterference>();
            // None of them has a body to give, which does not matter here.
            static_cast<void>(record->setEntityId(row.entity, {}, scene.database()));
            EXPECT_EQ(wall.addInterferingEntity(record), row.expected);
        });
    }
}
