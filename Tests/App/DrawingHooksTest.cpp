// What the module does to a drawing once it has been read, inserted or has its references loaded.
#include "KalScene.h"
#include "KalTempFolder.h"
#include "QuintorModule.h"

#include "App/QuintorApp.h"
#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalWall/KalDbWall.h"
#include "KalWallCustomGeometry/KalWallInterference.h"
#include "KalWallStyles/KalDbCleanupGroupDef.h"

#include "Dictionaries/KalDbDictRecord.h"
#include "Display/KalDbDispRepSet.h"
#include "Display/KalDictDispRepSet.h"
#include "Moldex/Body.h"
#include "Relations/KalObjRelGraph.h"
#include "ZyDb3dSolid.h"
#include "ZyDbDatabaseReactor.h"
#include "ZyDbDeepClone.h"
#include "ZyDbDictionary.h"
#include "ZyDbLine.h"
#include "ZyDbXref.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace {

// Drives the module's hooks on a drawing and checks what they leave in it: settings repaired on
// reading, interference bodies refreshed, and ids moved between the lists of a drawing's packet.
// Each test first requires the module to be loaded, because the hooks belong to what loading
// installs. Some tests reach a hook through a save and reopen, an insert or a clone, while others
// call patch, postInitDb or buildingModelCompleteNotify directly. Objects are kept by id and
// opened again after the hook has run.
ZyDbObjectId addDisplaySet(ZyDbDatabase* database, const std::wstring& name, bool standard)
{
    KalDictDispRepSet sets(database);
    std::unique_ptr<KalDbDictRecord> record = sets.newEntry();
    static_cast<KalDbDispRepSet*>(record.get())->setStandardFlag(standard);
    // The raw pointer is kept because the owning pointer itself goes to addNewRecord, while the
    // record still has to be closed afterwards.
    KalDbDictRecord* added = record.get();
    ZyDbObjectId id;
    EXPECT_EQ(sets.addNewRecord(name, record, id), Hosk::eOk);
    EXPECT_EQ(added->close(), Hosk::eOk);
    return id;
}

bool namedObjectsHave(const ZyDbDatabase* database, const wchar_t* key)
{
    ZyDbObjectPointer<ZyDbDictionary> namedObjects(database->namedObjectsDictionaryId(), ZyDb::kForRead);
    return namedObjects->has(key);
}

// Seeds one obsolete dictionary and two display sets, then lets the reopen do the repair. The
// second set is the control: it must come through unchanged.
TEST(DrawingHooks, RepairsWhatOlderReleasesStoredWhenTheDrawingIsRead)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    {
        // The inner block ends the write access to the named objects dictionary before the display
        // sets are added and the drawing is saved.
        ZyDbObjectPointer<ZyDbDictionary> namedObjects(scene.database()->namedObjectsDictionaryId(), ZyDb::kForWrite);
        auto legacy = std::make_unique<ZyDbDictionary>();
        ZyDbDictionary* added = legacy.get();
        ZyDbObjectId id;
        ASSERT_EQ(namedObjects->setAt(L"KAL_DICT_DIMGROUP_OVERRIDE", legacy, id), Hosk::eOk);
        EXPECT_EQ(added->close(), Hosk::eOk);
    }
    // Both sets start with the standard flag on and differ only in name, so a difference after
    // reopening comes from the name.
    const ZyDbObjectId liveSection = addDisplaySet(scene.database(), L"Live Section", true);
    const ZyDbObjectId review = addDisplaySet(scene.database(), L"Review", true);

    // The ids taken before the reopen are used after it as well, so the comparison is about the
    // same two records.
    scene.saveAndReopen();
    EXPECT_FALSE(namedObjectsHave(scene.database(), L"KAL_DICT_DIMGROUP_OVERRIDE"));
    EXPECT_FALSE(scene.read<KalDbDispRepSet>(liveSection)->isStandardSet());
    EXPECT_TRUE(scene.read<KalDbDispRepSet>(review)->isStandardSet());

    // A drawing without either is left as it is, and the repair can run at any time.
    QuintorApp::patch(scene.database());
    EXPECT_TRUE(scene.read<KalDbDispRepSet>(review)->isStandardSet());
}

// Stores an interference with version comparison off and expects it on after reopening, with the
// stored body intact and no undo step recorded for the change.
TEST(DrawingHooks, WallInterferencesCompareGeometryVersionsOnceTheDrawingIsRead)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    const ZyDbObjectId box = scene.add<ZyDb3dSolid>(Moldex::Body::box({44.0, -6.0, 0.0}, {12.0, 12.0, 60.0}));
    const ZyDbObjectId wallId = scene.add<KalDbWall>();
    // A fatal assertion inside this lambda returns from the lambda only, so the test body would go
    // on after a failure here.
    scene.edit<KalDbWall>(wallId, [&](KalDbWall& wall) {
        auto record = std::make_unique<KalWallInterference>();
        ASSERT_EQ(record->setEntityId(box, {}, scene.database()), Hosk::eOk);
        // As an older release stored it: the body is taken again at every change of the entity.
        record->setUsesGeometryVersionComparison(false);
        ASSERT_EQ(wall.addInterferingEntity(record), Hosk::eOk);
    });
    scene.saveAndReopen();
    const auto wall = scene.read<KalDbWall>(wallId);
    // The wall has a single interference, so index 0 is the record stored above; the pointer is
    // used while the wall is still held open.
    const KalWallInterference* reopened = wall->getInterferingEntityAt(0);
    ASSERT_NE(reopened, nullptr);
    EXPECT_TRUE(reopened->usesGeometryVersionComparison());
    Moldex::Body body;
    ASSERT_EQ(reopened->body(body), Hosk::eOk);
    // The box measures 12 by 12 by 60, so 8640 shows that changing the comparison flag did not
    // cost the record its body.
    EXPECT_NEAR(body.volume(), 12.0 * 12.0 * 60.0, 1e-6);
    EXPECT_EQ(scene.database()->numUndoSteps(), 0U);
}

// Makes both stored bodies out of date and then sends the notification once. Only the record at
// index 0 may take the new body; the second keeps the one it had.
TEST(DrawingHooks, AWallTakesTheBodyOfItsFirstInterferenceFromAReferenceOnceTheModelIsComplete)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    const ZyDbObjectId first = scene.add<ZyDb3dSolid>(Moldex::Body::box({44.0, -6.0, 0.0}, {12.0, 12.0, 60.0}));
    const ZyDbObjectId second = scene.add<ZyDb3dSolid>(Moldex::Body::box({20.0, -6.0, 0.0}, {12.0, 12.0, 60.0}));
    // A wall without interferences, which must neither be reported as modified nor gain a record.
    const ZyDbObjectId plain = scene.add<KalDbWall>();
    const ZyDbObjectId wallId = scene.add<KalDbWall>();
    scene.edit<KalDbWall>(wallId, [&](KalDbWall& wall) {
        // The order of this list fixes the order of the records: the first entity ends up at index
        // 0, the one that is expected to be refreshed.
        for (const ZyDbObjectId entity : {first, second}) {
            auto record = std::make_unique<KalWallInterference>();
            ASSERT_EQ(record->setEntityId(entity, {}, scene.database()), Hosk::eOk);
            record->setFromBlockReference(true);
            ASSERT_EQ(wall.addInterferingEntity(record), Hosk::eOk);
        }
    });
    // Both entities grow while the wall hears nothing of it, as when a reference's drawing comes in.
    KalObjRelGraph* graph = KalObjRelGraph::forDatabase(scene.database());
    // Pairs with the pop after the loop. Without the silence the edits could reach the wall by
    // themselves, and the result would not show what the notification does.
    graph->pushSuppressNotification();
    for (const ZyDbObjectId entity : {first, second}) {
        scene.edit<ZyDb3dSolid>(entity, [](ZyDb3dSolid& solid) {
            Moldex::Body taller = solid.body();
            // Doubling the height from 60 to 120 takes the volume from 8640 to 17280, so an old
            // body and a new one cannot be mistaken for each other.
            taller.transform(Moldex::Transf3d::scaling(1.0, 1.0, 2.0));
            EXPECT_EQ(solid.setBody(taller), Hosk::eOk);
        });
    }
    graph->popSuppressNotification();

    std::vector<ZyDbObjectId> modified;
    GetQuintorApp()->buildingModelCompleteNotify(scene.database(), modified);
    // The list holds the one wall whose record changed; the solids and the plain wall stay out of
    // it.
    EXPECT_EQ(modified, std::vector<ZyDbObjectId>{wallId});
    const auto wall = scene.read<KalDbWall>(wallId);
    const double boxVolume = 12.0 * 12.0 * 60.0;
    // Index 0 expects the taller body, 17280, and index 1 the body stored before the edit, 8640.
    const double expected[] = {2.0 * boxVolume, boxVolume};
    for (int index = 0; index < 2; ++index) {
        Moldex::Body body;
        ASSERT_EQ(wall->getInterferingEntityAt(index)->body(body), Hosk::eOk);
        EXPECT_NEAR(body.volume(), expected[index], 1e-6) << index;
    }
    EXPECT_EQ(scene.read<KalDbWall>(plain)->interferingEntityCount(), 0);
}

// Runs the repair inside an open undo step. The flag must change, yet the number of steps stays
// the same and recording is on afterwards, so that later edits can still be undone.
TEST(DrawingHooks, RepairsLeaveNothingForUndo)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    const ZyDbObjectId liveSection = addDisplaySet(scene.database(), L"Live Section", true);
    // Counted after the display set is added, so that only the repair can make a difference to the
    // number.
    const std::size_t steps = scene.database()->numUndoSteps();
    scene.database()->beginUndoStep();
    QuintorApp::patch(scene.database());
    scene.database()->endUndoStep();
    EXPECT_FALSE(scene.read<KalDbDispRepSet>(liveSection)->isStandardSet());
    EXPECT_EQ(scene.database()->numUndoSteps(), steps);
    EXPECT_TRUE(scene.database()->undoRecording());
}

// The walls that deprecation made in a drawing, as its packet lists them.
struct DeprecatedWalls {
    KalScene scene;
    std::vector<ZyDbObjectId> walls;

    DeprecatedWalls()
    {
        for (int i = 0; i < 2; ++i) {
            // The ids belong to cleanup group definitions, not to walls: the list takes an id
            // without asking for a wall.
            walls.push_back(scene.add<KalDbCleanupGroupDef>());
            packet()->appendToWallsCreatedFromDeprecation(walls.back());
        }
    }
    // Looked up from the scene's drawing at each call, so no pointer to a packet is kept here.
    KalDatabaseDataQuintor* packet() const { return KalDatabaseDataQuintor::instance(scene.database()); }
};

// One call for the host has to empty the lists of two packets, its own and that of the attached
// reference.
TEST(DrawingHooks, HandsTheWallsOfDeprecationToTheCleanupOfTheDrawingAndItsReferences)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalTempFolder folder;
    {
        // The block destroys this database once it is saved, which leaves only the file for the
        // attachment to read.
        ZyDbDatabase referenced;
        ASSERT_EQ(referenced.saveAs(folder / "referenced.pmf"), Hosk::eOk);
    }
    DeprecatedWalls host;
    // The host is saved in the same folder first, because the reference is attached by a bare file
    // name.
    ASSERT_EQ(host.scene.database()->saveAs(folder / "host.pmf"), Hosk::eOk);
    ZyDbObjectId block;
    ZyDbObjectId reference;
    ASSERT_EQ(ZyDbXref::attach(*host.scene.database(), "referenced.pmf", L"Referenced", {0, 0, 0}, block, reference),
              Hosk::eOk);
    KalDatabaseDataQuintor* referencePacket = KalDatabaseDataQuintor::instance(ZyDbXref::xrefDatabase(block));
    ASSERT_NE(referencePacket, nullptr);
    // A made-up id is enough, since the test only watches whether it leaves the reference's lists.
    const ZyDbObjectId referenceWall = ZyDbObjectId::fromRaw(77);
    referencePacket->appendToWallsCreatedFromDeprecation(referenceWall);

    std::vector<ZyDbObjectId> promoted;
    GetQuintorApp()->postInitDb(host.scene.database(), promoted);
    // Handed to the read-in walls, which the cleanup after open then takes in and empties.
    EXPECT_TRUE(host.packet()->wallsCreatedFromDeprecation().empty());
    EXPECT_TRUE(host.packet()->readInWalls().empty());
    EXPECT_TRUE(referencePacket->wallsCreatedFromDeprecation().empty());
    EXPECT_TRUE(referencePacket->readInWalls().empty());
    EXPECT_TRUE(promoted.empty());
}

// Inserts the same empty source twice. The first insert finds ids from deprecation and uses them;
// by the second that list is empty, so the read-in list must stay as it was.
TEST(DrawingHooks, AnInsertPutsTheWallsOfDeprecationInPlaceOfTheReadInWalls)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    DeprecatedWalls target;
    const ZyDbObjectId earlier = target.scene.add<KalDbCleanupGroupDef>();
    // Gives the read-in list an entry of its own, so that its disappearance after the first insert
    // can be seen.
    target.packet()->appendReadInWalls(earlier);
    KalScene source;
    ZyDbObjectId block;
    ASSERT_EQ(ZyDbXref::insert(*target.scene.database(), L"First", *source.database(), block), Hosk::eOk);
    // They replaced the read-in walls and went through the cleanup after open, which empties the list.
    EXPECT_TRUE(target.packet()->readInWalls().empty());
    EXPECT_TRUE(target.packet()->wallsCreatedFromDeprecation().empty());

    // With no walls from deprecation an insert leaves the read-in walls alone.
    target.packet()->appendReadInWalls(earlier);
    ASSERT_EQ(ZyDbXref::insert(*target.scene.database(), L"Second", *source.database(), block), Hosk::eOk);
    EXPECT_EQ(target.packet()->readInWalls().ids(), std::vector<ZyDbObjectId>{earlier});
}

// Clones the same two objects with each kind of clone and compares both packet lists with what the
// row expects.
TEST(DrawingHooks, OnlyAnInsertingCloneHandsOverTheWallsOfDeprecation)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    const struct {
        ZyDb::DeepCloneType type;
        bool handsOver;
    } cases[] = {
        {ZyDb::kDcInsert, true},
        {ZyDb::kDcInsertCopy, true},
        {ZyDb::kDcWblock, false},
        {ZyDb::kDcObjects, false},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(row.type);
        // Each row gets a fresh drawing, since an inserting clone empties the lists that the next
        // row needs filled.
        DeprecatedWalls destination;
        const ZyDbObjectId earlier = destination.scene.add<KalDbCleanupGroupDef>();
        destination.packet()->appendReadInWalls(earlier);
        KalScene source;
        const ZyDbObjectId line = source.add<ZyDbLine>(ZyGePoint3d(0, 0, 0), ZyGePoint3d(1, 0, 0));
        const ZyDbObjectId wall = source.add<KalDbWall>();
        ZyDbIdMapping mapping(row.type, source.database(), destination.scene.database());
        ASSERT_EQ(
            ZyDbDeepClone::wblockCloneObjects({line, wall}, destination.scene.database()->modelSpaceId(), mapping),
            Hosk::eOk);
        // Only the source id is given; compute fills in the clone. This proves that the wall was
        // really cloned, so an empty list cannot stem from a clone that did nothing.
        ZyDbIdPair cloned(wall, ZyDbObjectId(), false);
        ASSERT_TRUE(mapping.compute(cloned));
        // An inserting clone hands the walls of deprecation and the inserted wall to the cleanup after open,
        // which takes them in and empties the list; any other clone leaves the list alone.
        EXPECT_EQ(destination.packet()->readInWalls().ids(),
                  row.handsOver ? std::vector<ZyDbObjectId>{} : std::vector<ZyDbObjectId>{earlier});
        // The list starts with two ids, so it is empty exactly when they were handed over.
        EXPECT_EQ(destination.packet()->wallsCreatedFromDeprecation().empty(), row.handsOver);
    }
}

// Counts the modifications of each object of the drawing it watches.
class ModificationCounter : public ZyDbDatabaseReactor {
public:
    // Registers itself here and leaves in the destructor, so the database has to outlive the
    // counter.
    explicit ModificationCounter(ZyDbDatabase* database) : m_database(database) { database->addReactor(this); }
    ~ModificationCounter() override { m_database->removeReactor(this); }
    // The map starts a new id at zero, so the first notice makes it 1.
    void objectModified(const ZyDbDatabase*, const ZyDbObject* object) override { ++counts[object->objectId()]; }

    std::map<ZyDbObjectId, int> counts;

private:
    ZyDbDatabase* m_database;
};

// Cloning brings notices of its own, so the block copy is measured against an ordinary copy of the
// same wall instead of a fixed number.
TEST(DrawingHooks, WallsCopiedIntoABlockAreDrawnAgain)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    std::map<ZyDb::DeepCloneType, int> modifications;
    for (const ZyDb::DeepCloneType type : {ZyDb::kDcBlock, ZyDb::kDcObjects}) {
        SCOPED_TRACE(type);
        KalScene scene;
        const ZyDbObjectId wall = scene.add<KalDbWall>();
        // Made after the wall, so that adding it is not counted, and after the scene, so that it
        // is destroyed before the scene's database.
        ModificationCounter counter(scene.database());
        ZyDbIdMapping mapping(type, scene.database(), scene.database());
        ASSERT_EQ(ZyDbDeepClone::deepCloneObjects({wall}, scene.database()->modelSpaceId(), mapping), Hosk::eOk);
        ZyDbIdPair cloned(wall, ZyDbObjectId(), false);
        ASSERT_TRUE(mapping.compute(cloned));
        // Read by the id of the clone, which leaves out notices about the source wall and the
        // block it was copied into.
        modifications[type] = counter.counts[cloned.value];
    }
    // The clone of a block copy is told once more that its graphics changed.
    EXPECT_EQ(modifications[ZyDb::kDcBlock], modifications[ZyDb::kDcObjects] + 1);
}

} // namespace
