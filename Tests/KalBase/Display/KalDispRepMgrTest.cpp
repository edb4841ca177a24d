// The manager: the records it makes in a drawing, which representations the current viewport gives by view
// direction, no duplicates after a file, and module entities drawn by the host's own draw.
#include "KalDisplayTestObjects.h"
#include "KalScene.h"

#include "Display/KalDbDispRepConfig.h"
#include "Display/KalDbDispRepSet.h"
#include "Display/KalDictDispRepSet.h"
#include "Display/KalDispRepMgr.h"
#include "Display/KalStreamCurves.h"
#include "Notifications/KalNotificationMgr.h"

#include "KalRmCString.h"

#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbDictionary.h"
#include "ZyDbDrawEntity.h"
#include "ZyDbSymbolTable.h"

#include "ZyGiDrawContext.h"
#include "ZyGiRecordingSink.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// A scene with a plan and a model representation registered for as long as it lives. The base is
// built first, so its drawing exists before the classes are registered, and the constructor
// therefore asks for the records explicitly. The registrations are shared by the whole program, so
// the destructor takes them back and the next test starts without them. The helpers ask the
// manager or read the dictionaries directly.
struct ManagedScene : KalScene {
    ManagedScene()
    {
        KalDispRepMgr::registerView(KalDbTestPlanRep::desc(), {KalDictDispRepSet::kPlanName});
        // The model representation goes into two sets, which is why a look from the south finds it
        // as well as an oblique one.
        KalDispRepMgr::registerView(KalDbTestModelRep::desc(),
                                    {KalDictDispRepSet::standardModelName(), KalDictDispRepSet::kElevationName});
        EXPECT_EQ(KalDispRepMgr::instance().ensureDrawingRecords(database()), Hosk::eOk);
    }
    ~ManagedScene()
    {
        KalDispRepMgr::unregisterView(KalDbTestPlanRep::desc());
        KalDispRepMgr::unregisterView(KalDbTestModelRep::desc());
    }
    // A copy would unregister the classes a second time, while another scene still relies on them.
    ManagedScene(const ManagedScene&) = delete;
    ManagedScene& operator=(const ManagedScene&) = delete;

    ZyDbObjectId view(const ZyRxClass* representationClass)
    {
        return KalDispRepMgr::instance().getViewId(database(), representationClass);
    }
    // The direction stays set on the drawing's viewport after the call. The manager takes no
    // direction itself but reads it from there, so it has to be set first.
    std::vector<ZyDbObjectId> used(const ZyGeVector3d& direction)
    {
        static_cast<void>(database()->currentViewport().setViewDirection(direction));
        return KalDispRepMgr::instance().getViewIdsUsedInCurrentVport(database(), KalDbTestBox::desc());
    }
    // Counts what is filed in the drawing and not what the manager reports, so a duplicate entry
    // would be seen.
    int representationCount()
    {
        ZyDbObjectPointer<ZyDbDictionary> named(database()->namedObjectsDictionaryId(), ZyDb::kForRead);
        ZyDbObjectId id;
        EXPECT_EQ(named->getAt(KalDispRepMgr::kRepresentationsDictionary, id), Hosk::eOk);
        ZyDbObjectPointer<ZyDbDictionary> representations(id, ZyDb::kForRead);
        return static_cast<int>(representations->numEntries());
    }
    // A set that cannot be opened gives -1, which keeps it apart from a set that exists but is
    // empty and gives 0.
    int setSize(const wchar_t* name)
    {
        KalDictDispRepSet sets(database());
        ZyDbObjectPointer<KalDbDispRepSet> set(sets.getStandardViewSet(name), ZyDb::kForRead);
        return set.openStatus() == Hosk::eOk ? set->viewCount() : -1;
    }
};

TEST(KalDispRepMgr, TheCurrentViewportGivesThePlanFromAboveAndTheModelFromElsewhere)
{
    ManagedScene scene;
    const ZyDbObjectId plan = scene.view(KalDbTestPlanRep::desc());
    const ZyDbObjectId model = scene.view(KalDbTestModelRep::desc());
    ASSERT_FALSE(plan.isNull());
    // Straight down gives the plan, and an oblique direction gives the model. The lists are
    // compared whole, so a second representation in either view would fail the check.
    EXPECT_EQ(scene.used({0, 0, 1}), std::vector<ZyDbObjectId>{plan});
    EXPECT_EQ(scene.used({1, 1, 1}), std::vector<ZyDbObjectId>{model});
    // The elevation from the south holds the model one too; the reflected set holds nothing.
    EXPECT_EQ(scene.used({0, -1, 0}), std::vector<ZyDbObjectId>{model});
    EXPECT_EQ(scene.setSize(KalDictDispRepSet::kReflectedName), 0);
    // Without regard to the viewport both representations serve the box class, the plan first.
    std::vector<ZyDbObjectId> all;
    KalDispRepMgr::instance().getAllViewsFor(scene.database(), KalDbTestBox::desc(), all);
    EXPECT_EQ(all, (std::vector<ZyDbObjectId>{plan, model}));
}

TEST(KalDispRepMgr, SavingReadingAndEnsuringAgainDuplicatesNoRecord)
{
    ManagedScene scene;
    // The scene's constructor has already made the records, so this call and the one after
    // reopening find everything in place.
    EXPECT_EQ(KalDispRepMgr::instance().ensureDrawingRecords(scene.database()), Hosk::eOk);
    scene.saveAndReopen();
    EXPECT_EQ(KalDispRepMgr::instance().ensureDrawingRecords(scene.database()), Hosk::eOk);
    // Two classes are registered, so two entries are expected however often the records were
    // ensured, and one in each of the two sets.
    EXPECT_EQ(scene.representationCount(), 2);
    EXPECT_EQ(scene.setSize(KalDictDispRepSet::kPlanName), 1);
    EXPECT_EQ(scene.setSize(KalDictDispRepSet::standardModelName()), 1);
    // Making the records must not leave the user a step to undo.
    EXPECT_FALSE(scene.database()->hasUndo());
}

TEST(KalDispRepMgr, TheHostsDrawShowsModuleEntitiesThroughTheViewportsSet)
{
    ManagedScene scene;
    {
        ZyDbObjectPointer<ZyDbBlockTableRecord> space(scene.database()->modelSpaceId(), ZyDb::kForWrite);
        // appendObject takes a reference to a pointer to the base class, to which a pointer to the
        // derived class could not bind, so the variable is declared with the base type.
        std::unique_ptr<ZyDbEntity> wall =
            std::make_unique<KalDbTestBox>(ZyGePoint3d(0, 0, 0), ZyGeVector3d(120, 6, 120));
        ZyDbObjectId id;
        EXPECT_EQ(space->appendObject(id, wall), Hosk::eOk);
    }
    // From above the plan draws the four sides of the footprint; from an oblique direction the
    // model draws one primitive. The number alone therefore tells which representation was used.
    for (const auto& [direction, primitives] :
         {std::pair{ZyGeVector3d(0, 0, 1), 4u}, std::pair{ZyGeVector3d(1, 1, 1), 1u}}) {
        // A new sink for each direction keeps the counts from adding up.
        ZyGiRecordingSink sink;
        // The direction is set before the context is made from the viewport.
        static_cast<void>(scene.database()->currentViewport().setViewDirection(direction));
        ZyGiDrawContext context(sink, scene.database()->currentViewport());
        zydbDrawBlockContents(scene.database()->modelSpaceId(), context);
        ASSERT_EQ(sink.size(), primitives);
        EXPECT_EQ(sink.records()[0].properties.entity.className, "KalDbTestBox");
    }
}

// A module entity in a block is drawn in the block's coordinates, and each insert places it: moved, mirrored
// and turned. The box's footprint runs from (1,0) to (11,6) in a block whose origin is (1,0), so that each
// insert shows (0,0)-(10,6) placed by its own transform.
TEST(KalDispRepMgr, TheHostsDrawPlacesModuleEntitiesOfABlockWhereEachInsertPutsThem)
{
    ManagedScene scene;
    ZyDbObjectId block;
    {
        ZyDbObjectPointer<ZyDbSymbolTable> blocks(scene.database()->blockTableId(), ZyDb::kForWrite);
        auto record = std::make_unique<ZyDbBlockTableRecord>();
        EXPECT_EQ(record->setName(L"Footprint"), Hosk::eOk);
        record->setOrigin({1, 0, 0});
        EXPECT_EQ(blocks->add(block, record), Hosk::eOk);
    }
    {
        ZyDbObjectPointer<ZyDbBlockTableRecord> contents(block, ZyDb::kForWrite);
        std::unique_ptr<ZyDbEntity> box = std::make_unique<KalDbTestBox>(ZyGePoint3d(1, 0, 0), ZyGeVector3d(10, 6, 10));
        ZyDbObjectId id;
        EXPECT_EQ(contents->appendObject(id, box), Hosk::eOk);
    }
    // An angle at which sine and cosine are both well away from 0 and 1, so that swapped or
    // missing terms move the corners.
    const double turn = 0.3;
    struct Insert {
        ZyGePoint3d position;
        ZyGeScale3d scale;
        double rotation;
        // Where the insert puts the corners (0,0), (10,0), (10,6) and (0,6).
        std::vector<ZyGePoint2d> corners;
    };
    const double c = std::cos(turn);
    const double s = std::sin(turn);
    // The mirrored insert puts x = 10 at 300 - 10 = 290. The turned one puts (10,6) at 500 + 10c -
    // 6s and 10s + 6c, about (507.78, 8.69).
    const std::vector<Insert> inserts = {
        {{100, 0, 0}, ZyGeScale3d(1, 1, 1), 0.0, {{100, 0}, {110, 0}, {110, 6}, {100, 6}}},
        {{300, 0, 0}, ZyGeScale3d(-1, 1, 1), 0.0, {{300, 0}, {290, 0}, {290, 6}, {300, 6}}},
        {{500, 0, 0},
         ZyGeScale3d(1, 1, 1),
         turn,
         {{500, 0}, {500 + 10 * c, 10 * s}, {500 + 10 * c - 6 * s, 10 * s + 6 * c}, {500 - 6 * s, 6 * c}}},
    };
    // Leads from the id found in a recorded line's block path back to the insert expected there.
    // The pointers stay valid because the vector is constant and does not grow.
    std::map<ZyGiObjectId, const Insert*> byInsert;
    for (const Insert& insert : inserts) {
        auto reference = std::make_unique<ZyDbBlockReference>(insert.position, block);
        EXPECT_EQ(reference->setScaleFactors(insert.scale), Hosk::eOk);
        EXPECT_EQ(reference->setRotation(insert.rotation), Hosk::eOk);
        // Scale and rotation are set through the block reference's own type; the pointer is then
        // handed on as the base type that appendObject needs.
        std::unique_ptr<ZyDbEntity> entity = std::move(reference);
        ZyDbObjectPointer<ZyDbBlockTableRecord> space(scene.database()->modelSpaceId(), ZyDb::kForWrite);
        ZyDbObjectId id;
        EXPECT_EQ(space->appendObject(id, entity), Hosk::eOk);
        // The id is known after the append, so the entry is made last.
        byInsert[id.asRaw()] = &insert;
    }
    // From above the plan is used, so lines are expected and not the model's primitive.
    static_cast<void>(scene.database()->currentViewport().setViewDirection({0, 0, 1}));
    ZyGiRecordingSink sink;
    ZyGiDrawContext context(sink, scene.database()->currentViewport());
    zydbDrawBlockContents(scene.database()->modelSpaceId(), context);

    std::map<ZyGiObjectId, int> cornersSeen;
    for (const ZyGiRecord& record : sink.records()) {
        const auto* line = std::get_if<ZyGiLine>(&record.shape);
        // Any other shape gives a null pointer, and the assertion ends the test before it is used.
        ASSERT_NE(line, nullptr);
        // The inserts lie directly in model space, so the path has a single step, and its front is
        // the insert itself.
        ASSERT_EQ(record.properties.blockPath.size(), 1u);
        const Insert& insert = *byInsert.at(record.properties.blockPath.front());
        for (const ZyGePoint3d& end : {line->start, line->end}) {
            // The turned corners carry rounding errors, so they are compared within 1e-9. Just x
            // and y take part, as the plan is seen from above.
            const bool isCorner = std::any_of(insert.corners.begin(), insert.corners.end(), [&](const ZyGePoint2d& p) {
                return std::abs(p.x - end.x) < 1e-9 && std::abs(p.y - end.y) < 1e-9;
            });
            EXPECT_TRUE(isCorner) << end.x << ", " << end.y;
            ++cornersSeen[record.properties.blockPath.front()];
        }
    }
    // An insert that drew nothing has no entry in the map, which the count below could not reveal.
    EXPECT_EQ(cornersSeen.size(), inserts.size());
    // Four sides with two ends each make 8 ends for an insert.
    for (const auto& [insert, count] : cornersSeen)
        EXPECT_EQ(count, 8);
}

// Puts a box at the origin of a drawing's model space and returns its id, with the box closed so
// that the caller can open it.
ZyDbObjectId addBox(ZyDbDatabase& drawing)
{
    ZyDbObjectPointer<ZyDbBlockTableRecord> space(drawing.modelSpaceId(), ZyDb::kForWrite);
    std::unique_ptr<ZyDbEntity> box = std::make_unique<KalDbTestBox>(ZyGePoint3d(0, 0, 0), ZyGeVector3d(10, 6, 10));
    // The append takes the pointer over, so the address is kept beforehand for closing the box.
    ZyDbEntity* added = box.get();
    ZyDbObjectId id;
    EXPECT_EQ(space->appendObject(id, box), Hosk::eOk);
    static_cast<void>(added->close());
    return id;
}

// An entity of another drawing draws with that drawing's representation of the same class and name; where that
// drawing has none, with the displayed drawing's own.
TEST(KalDispRepMgr, ARepresentationIsNamedAsItIsFiledAndSaysWhichItResembles)
{
    ManagedScene scene;
    // Begins with a text so that the lookup has to replace it, and later, on failure, to empty it.
    KalRmCString name(L"stale");
    {
        ZyDbObjectPointer<KalDbDispRep> plan(scene.view(KalDbTestPlanRep::desc()), ZyDb::kForRead);
        EXPECT_EQ(plan->findDisplayRepName(name), Hosk::eOk);
        EXPECT_EQ(name.str(), KalDbTestPlanRep::desc()->name());
    }
    // A copy filed under a name of its own is known by that name; one filed nowhere by none.
    ZyDbObjectPointer<ZyDbDictionary> named(scene.database()->namedObjectsDictionaryId(), ZyDb::kForRead);
    ZyDbObjectId dictionaryId;
    ASSERT_EQ(named->getAt(KalDispRepMgr::kRepresentationsDictionary, dictionaryId), Hosk::eOk);
    named.close();
    ZyDbObjectPointer<ZyDbDictionary> representations(dictionaryId, ZyDb::kForWrite);
    std::unique_ptr<KalDbTestPlanRep> copy = std::make_unique<KalDbTestPlanRep>();
    // The dictionary becomes the owner at setAt, while the test still needs the object to ask for
    // its name.
    KalDbTestPlanRep* raw = copy.get();
    ZyDbObjectId copyId;
    ASSERT_EQ(representations->setAt(L"Plan for the client", copy, copyId), Hosk::eOk);
    // The write access to the dictionary ends before the copy is asked for its name, which depends
    // on the entry just made.
    representations.close();
    EXPECT_EQ(raw->findDisplayRepName(name), Hosk::eOk);
    EXPECT_EQ(name.str(), L"Plan for the client");
    EXPECT_EQ(raw->close(), Hosk::eOk);
    // This one is filed in no dictionary, so the lookup fails and leaves an empty name instead of
    // the one found before.
    KalDbTestPlanRep loose;
    EXPECT_EQ(loose.findDisplayRepName(name), Hosk::eKeyNotFound);
    EXPECT_TRUE(name.str().empty());

    // Splitting at the semicolons gives four pieces, two of them empty; the empty ones are dropped
    // and two names remain.
    loose.setIsSimilarTo(L"KalDbTestModelRep;;KalDbTestDoorRep;");
    EXPECT_EQ(loose.similarRepresentations().size(), 2u);
    EXPECT_TRUE(loose.isSimilarTo(KalDbTestModelRep::desc()));
    EXPECT_TRUE(loose.isSimilarTo(KalDbTestDoorRep::desc()));
    EXPECT_FALSE(loose.isSimilarTo(KalDbTestPlanRep::desc()));
}

TEST(KalDispRepMgr, AUserCopyIsFiledUnderItsNameWithACopyOfTheTemplatesProperties)
{
    ManagedScene scene;
    KalDispRepMgr& manager = KalDispRepMgr::instance();
    const ZyDbObjectId plan = scene.view(KalDbTestPlanRep::desc());
    const int before = scene.representationCount();
    ZyDbObjectId templateProperties;
    {
        ZyDbObjectPointer<KalDbDispRep> representation(plan, ZyDb::kForWrite);
        // The template is changed before copying, so the checks can tell values taken from it from
        // those a new representation starts with.
        representation->setDefaultVisibility(false);
        templateProperties = representation->defaultDisplayProps();
        ZyDbObjectPointer<KalDbTestPlanProps> properties(templateProperties, ZyDb::kForWrite);
        // The block closes the template and its properties when it ends, before the manager has to
        // read them.
        properties->cutElevation = 60.0;
    }
    ZyDbObjectId copy;
    ZyDbObjectId copyProperties;
    ASSERT_EQ(manager.createUserRepFrom(plan, L"Plan for the client", copy, copyProperties), Hosk::eOk);
    {
        ZyDbObjectPointer<KalDbDispRep> representation(copy, ZyDb::kForRead);
        ASSERT_EQ(representation.openStatus(), Hosk::eOk);
        EXPECT_EQ(representation->isA(), KalDbTestPlanRep::desc());
        EXPECT_FALSE(representation->defaultVisibility());
        EXPECT_EQ(representation->defaultDisplayProps(), copyProperties);
        KalRmCString name;
        EXPECT_EQ(representation->findDisplayRepName(name), Hosk::eOk);
        EXPECT_EQ(name.str(), L"Plan for the client");
        ZyDbObjectPointer<KalDbTestPlanProps> properties(copyProperties, ZyDb::kForRead);
        ASSERT_EQ(properties.openStatus(), Hosk::eOk);
        // A different id with the same cut elevation shows that the properties were copied and not
        // shared, and they name the copy as their owner.
        EXPECT_NE(copyProperties, templateProperties);
        EXPECT_EQ(properties->cutElevation, 60.0);
        EXPECT_EQ(properties->getOwningDispRep(), copy);
    }
    // The class's own representation is still the one that the class names; the copy serves the class too.
    EXPECT_EQ(scene.view(KalDbTestPlanRep::desc()), plan);
    std::vector<ZyDbObjectId> all;
    manager.getAllViewsFor(scene.database(), KalDbTestBox::desc(), all);
    // The copy comes directly after the representation it was made from and before the model.
    EXPECT_EQ(all, (std::vector<ZyDbObjectId>{plan, copy, scene.view(KalDbTestModelRep::desc())}));

    struct Refused {
        ZyDbObjectId source;
        std::wstring name;
        Hosk::ErrorStatus status;
    };
    // The name is refused when it is empty, when it differs from a filed one in letter case alone,
    // or when a class's own representation already holds it. A null source is refused whatever the
    // name.
    const Refused refused[] = {
        {plan, L"", Hosk::eInvalidInput},
        {plan, L"plan for the CLIENT", Hosk::eDuplicateKey},
        {plan, KalDbTestModelRep::desc()->name(), Hosk::eDuplicateKey},
        {ZyDbObjectId::kNull, L"Another", Hosk::eNullObjectId},
    };
    for (const Refused& each : refused) {
        EXPECT_EQ(manager.createUserRepFrom(each.source, each.name, copy, copyProperties), each.status);
        // Both variables still hold ids from the successful call or have just been cleared, so
        // this shows that a refusal resets them.
        EXPECT_TRUE(copy.isNull() && copyProperties.isNull());
    }
    // One more than before: the copy that succeeded, and nothing left over from the four refusals.
    EXPECT_EQ(scene.representationCount(), before + 1);
}

TEST(KalDispRepMgr, EntitiesOfAnotherDrawingDrawWithThatDrawingsRepresentation)
{
    ManagedScene scene;
    const ZyDbObjectId plan = scene.view(KalDbTestPlanRep::desc());
    // Made while the scene has both classes registered, this drawing gets its own records without
    // a call to ensure them.
    ZyDbDatabase other;
    const ZyDbObjectId otherPlan = KalDispRepMgr::instance().getViewId(&other, KalDbTestPlanRep::desc());
    ASSERT_FALSE(otherPlan.isNull());
    ZyDbObjectId mapped;
    EXPECT_EQ(KalDispRepMgr::instance().getViewIdFromXref(plan, &other, mapped), Hosk::eOk);
    EXPECT_EQ(mapped, otherPlan);
    // An id asked for in its own drawing is returned as it is.
    EXPECT_EQ(KalDispRepMgr::instance().getViewIdFromXref(plan, scene.database(), mapped), Hosk::eOk);
    EXPECT_EQ(mapped, plan);

    // A drawing made while the class was not registered has no such representation.
    KalDispRepMgr::unregisterView(KalDbTestPlanRep::desc());
    ZyDbDatabase bare;
    // Registered again at once, since the drawing below is displayed with this class and the
    // scene's destructor expects to take it back.
    KalDispRepMgr::registerView(KalDbTestPlanRep::desc(), {KalDictDispRepSet::kPlanName});
    EXPECT_EQ(KalDispRepMgr::instance().getViewIdFromXref(plan, &bare, mapped), Hosk::eKeyNotFound);
    // The variable held the plan's id, so a null id shows that the failed lookup cleared it.
    EXPECT_TRUE(mapped.isNull());

    const ZyDbObjectId planSet = KalDictDispRepSet(scene.database()).getStandardViewSet(KalDictDispRepSet::kPlanName);
    // The first box is drawn with its own drawing's plan; the second has none to offer and falls
    // back to the plan of the drawing on display.
    for (const auto& [drawing, expected] : {std::pair{&other, otherPlan}, std::pair{&bare, plan}}) {
        const ZyDbObjectId boxId = addBox(*drawing);
        // The journal is shared by all draws, so it is emptied before each one and then holds the
        // representations of this box alone.
        KalDisplayJournal::reset();
        // The stream belongs to the displayed drawing, and the box comes from the other one; this
        // difference is what makes the mapping necessary.
        KalStreamCurves stream(scene.database());
        stream.pushViewSet(planSet);
        ZyDbObjectPointer<ZyDbEntity> box(boxId, ZyDb::kForRead);
        stream.stream(box.object(), true);
        static_cast<void>(stream.popViewSet());
        EXPECT_EQ(KalDisplayJournal::get().representations, std::vector<ZyDbObjectId>{expected});
    }
}

} // namespace

namespace {

TEST(KalDispRepMgr, NewAndReadDrawingsGetTheirRecordsOnTheirOwn)
{
    // Registration comes before the scene, and nothing here calls ensureDrawingRecords: the
    // drawing has to receive its records when it is made.
    KalDispRepMgr::registerView(KalDbTestPlanRep::desc(), {KalDictDispRepSet::kPlanName});
    {
        KalScene scene;
        const ZyDbObjectId plan = KalDispRepMgr::instance().getViewId(scene.database(), KalDbTestPlanRep::desc());
        EXPECT_FALSE(plan.isNull());
        // The viewport is left as a new drawing has it, and it gives the plan.
        EXPECT_EQ(KalDispRepMgr::instance().getViewIdsUsedInCurrentVport(scene.database(), KalDbTestBox::desc()),
                  std::vector<ZyDbObjectId>{plan});
        scene.saveAndReopen();
        KalDictDispRepSet sets(scene.database());
        ZyDbObjectPointer<KalDbDispRepSet> set(sets.getStandardViewSet(KalDictDispRepSet::kPlanName), ZyDb::kForRead);
        ASSERT_EQ(set.openStatus(), Hosk::eOk);
        // Reading the file must not add the plan to the set a second time.
        EXPECT_EQ(set->viewCount(), 1);
        // The id was taken before the drawing was reopened, so it goes through current() to be
        // compared with one from the drawing as read.
        EXPECT_EQ(set->getViewAt(0), scene.current(plan));
    }
    // The inner block has ended the scene by now, so its drawing no longer exists when the class
    // is taken back.
    KalDispRepMgr::unregisterView(KalDbTestPlanRep::desc());
}

} // namespace

TEST(KalDispRepMgr, TheStandardConfigurationIsClosedOnceMade)
{
    ManagedScene scene;
    const ZyDbObjectId configuration = KalDispRepMgr::instance().defaultViewConfigId(scene.database());
    ASSERT_FALSE(configuration.isNull());
    // Opening for reading would be refused if the configuration were still open for writing from
    // when it was made.
    ZyDbObjectPointer<KalDbDispRepConfig> opened(configuration, ZyDb::kForRead);
    EXPECT_EQ(opened.openStatus(), Hosk::eOk);
}

TEST(KalDispRepMgr, TheStandardCutHeightsFollowTheMeasurementAndAChangeIsTold)
{
    // Notes the names of the changes in the order they arrive, so that both their number and their
    // kind can be checked.
    struct Listener : KalNotificationReactor {
        std::vector<std::wstring> heard;
        void changeOccurred(ZyDbDatabase*, const std::wstring& name) override { heard.push_back(name); }
    };
    KalDispRepMgr::registerView(KalDbTestPlanRep::desc(), {KalDictDispRepSet::kPlanName});
    // A drawing in English units starts with a cut at 42 and a range up to 120, a metric one with
    // 1400 and 3000; the lower range is 0 in both.
    for (const auto& [measurement, cut, above] :
         {std::tuple{ZyDb::kEnglish, 42.0, 120.0}, std::tuple{ZyDb::kMetric, 1400.0, 3000.0}}) {
        ZyDbDatabase drawing(measurement);
        const ZyDbObjectId id = KalDispRepMgr::instance().defaultViewConfigId(&drawing);
        ZyDbObjectPointer<KalDbDispRepConfig> configuration(id, ZyDb::kForWrite);
        ASSERT_EQ(configuration.openStatus(), Hosk::eOk);
        EXPECT_EQ(configuration->cutPlaneOffsetFromWcsZero(), cut);
        EXPECT_EQ(configuration->cutPlaneAboveRange(), above);
        EXPECT_EQ(configuration->cutPlaneBelowRange(), 0.0);
        // A new listener for each drawing starts with an empty list.
        Listener listener;
        KalNotificationMgr::instance().addReactor(&listener);
        // The first call changes the height, for example from 42 to 48, and is told. The second
        // sets 48 again and is silent, and the change of the upper range is not told under this or
        // another name, so a single entry remains.
        configuration->setCutPlaneOffsetFromWcsZero(cut + 6.0);
        configuration->setCutPlaneOffsetFromWcsZero(cut + 6.0);
        configuration->setCutPlaneAboveRange(above + 6.0);
        EXPECT_EQ(listener.heard, std::vector<std::wstring>{KalDbDispRepConfig::kCutPlaneHeightChanged});
    }
    KalDispRepMgr::unregisterView(KalDbTestPlanRep::desc());
}
