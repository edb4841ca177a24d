// The drawing queries of the module's equipment: standard records, classes below a class, plain dictionaries,
// the current space, and entity properties taken from a display component.
#include "KalUtilities/KalMvkEquipment.h"

#include "KalScene.h"

#include "Dictionaries/KalRegularDictionary.h"
#include "Display/KalDispComp.h"
#include "Utils/KalEntityUtils.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbLayerTableRecord.h"
#include "ZyDbLine.h"
#include "ZyDbSymbolTable.h"
#include "ZyRxRegistration.h"

#include <gtest/gtest.h>

namespace {

// A small class tree: a shape, which is angular or round, and a circle, which is round.
class KalTestShape : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(KalTestShape);
};
class KalTestRound : public KalTestShape {
public:
    ZYRX_DECLARE_MEMBERS(KalTestRound);
};
class KalTestAngular : public KalTestShape {
public:
    ZYRX_DECLARE_MEMBERS(KalTestAngular);
};
class KalTestCircle : public KalTestRound {
public:
    ZYRX_DECLARE_MEMBERS(KalTestCircle);
};

// Adds a layer of the given name and returns its id. The raw pointer is taken before the add,
// which is handed the owning pointer, and the record is closed through it, so nothing here relies
// on the owning pointer after the call.
ZyDbObjectId addLayer(ZyDbDatabase* database, const wchar_t* name)
{
    ZyDbObjectPointer<ZyDbSymbolTable> layers(database->layerTableId(), ZyDb::kForWrite);
    auto layer = std::make_unique<ZyDbLayerTableRecord>();
    ZyDbLayerTableRecord* added = layer.get();
    EXPECT_EQ(layer->setName(name), Hosk::eOk);
    ZyDbObjectId id;
    EXPECT_EQ(layers->add(id, layer), Hosk::eOk);
    EXPECT_EQ(added->close(), Hosk::eOk);
    return id;
}

} // namespace

// Round is defined before Angular here, while the class query lists Angular first, so its order
// can't come from the order of these definitions.
ZYRX_DEFINE_MEMBERS(KalTestShape, ZyRxObject, ZyRxClassSpec::shortForm(0));
ZYRX_DEFINE_MEMBERS(KalTestRound, KalTestShape, ZyRxClassSpec::shortForm(0));
ZYRX_DEFINE_MEMBERS(KalTestAngular, KalTestShape, ZyRxClassSpec::shortForm(0));
ZYRX_DEFINE_MEMBERS(KalTestCircle, KalTestRound, ZyRxClassSpec::shortForm(0));

TEST(MvkEquipmentQueries, TheStandardRecordOfADrawingAndOfAnExternalReference)
{
    KalScene scene;
    ZyDbDatabase* database = scene.database();
    const ZyRxClass* layerClass = ZyDbLayerTableRecord::desc();
    ZyDbObjectId id;
    // The table is chosen by a pointer to the database's getter, so one query serves text styles
    // and layers alike.
    EXPECT_EQ(KalMvkEquipment::standardRecordId(ZyDbTextStyleTableRecord::desc(), &ZyDbDatabase::textStyleTableId,
                                                database, id),
              Hosk::eOk);
    EXPECT_EQ(id, database->textStyleStandard());
    // No standard layer: the caller takes the current one.
    EXPECT_EQ(KalMvkEquipment::standardRecordId(layerClass, &ZyDbDatabase::layerTableId, database, id),
              Hosk::eKeyNotFound);
    // The failed search leaves the id untouched: it still holds the text style found by the call
    // before.
    EXPECT_EQ(id, database->textStyleStandard());
    // The class, the table getter and the database are left out in turn, and each missing one is
    // refused.
    EXPECT_EQ(KalMvkEquipment::standardRecordId(nullptr, &ZyDbDatabase::layerTableId, database, id),
              Hosk::eInvalidInput);
    EXPECT_EQ(KalMvkEquipment::standardRecordId(layerClass, nullptr, database, id), Hosk::eInvalidInput);
    EXPECT_EQ(KalMvkEquipment::standardRecordId(layerClass, &ZyDbDatabase::layerTableId, nullptr, id),
              Hosk::eInvalidInput);

    // In a reference's drawing the records carry the reference's name; a bare "Standard" is not its own.
    KalScene host;
    KalScene reference;
    ZyDbDatabase* referenced = reference.database();
    EXPECT_FALSE(KalMvkEquipment::isXref(referenced));
    // The id of a block in the host is what makes this drawing count as a reference; isXref was
    // false just before.
    referenced->setXrefBlockId(host.database()->modelSpaceId());
    EXPECT_TRUE(KalMvkEquipment::isXref(referenced));
    EXPECT_FALSE(KalMvkEquipment::isXref(nullptr));
    // This layer carries the reference's name but isn't the standard one, so the search still
    // fails.
    addLayer(referenced, L"plan|Walls");
    EXPECT_EQ(KalMvkEquipment::standardRecordId(layerClass, &ZyDbDatabase::layerTableId, referenced, id),
              Hosk::eKeyNotFound);
    addLayer(referenced, L"Standard");
    // The expected record differs from "Standard" in case, so the match must ignore case. It is
    // added after the bare "Standard", which must be passed over.
    const ZyDbObjectId standard = addLayer(referenced, L"plan|STANDARD");
    // This name only begins like the standard one, so the part after the bar has to match as a
    // whole.
    addLayer(referenced, L"plan|Standard copy");
    ASSERT_EQ(KalMvkEquipment::standardRecordId(layerClass, &ZyDbDatabase::layerTableId, referenced, id), Hosk::eOk);
    EXPECT_EQ(id, standard);
}

TEST(MvkEquipmentQueries, TheClassesBelowAClassComeEachBeforeItsSubclassesInNameOrder)
{
    KalScene scene;
    // The list starts with an unrelated class to show that the query appends and doesn't clear.
    std::vector<const ZyRxClass*> classes{ZyDbLine::desc()};
    ASSERT_EQ(KalMvkEquipment::getClassesFor(KalTestShape::desc(), classes, true), Hosk::eOk);
    // Angular comes before Round by name. Circle would sort before Round too, but it waits for its
    // base class.
    EXPECT_EQ(classes, (std::vector<const ZyRxClass*>{ZyDbLine::desc(), KalTestShape::desc(), KalTestAngular::desc(),
                                                      KalTestRound::desc(), KalTestCircle::desc()}));
    classes.clear();
    // With false the class asked about is left out, so of Round and Circle the circle remains.
    ASSERT_EQ(KalMvkEquipment::getClassesFor(KalTestRound::desc(), classes, false), Hosk::eOk);
    EXPECT_EQ(classes, (std::vector<const ZyRxClass*>{KalTestCircle::desc()}));
    EXPECT_EQ(KalMvkEquipment::getClassesFor(nullptr, classes, true), Hosk::eInvalidInput);

    std::vector<std::wstring> names{L"Line"};
    // The names are appended in the order of the classes given, not sorted: Circle stays ahead of
    // Angular.
    KalMvkEquipment::convertToDisplayNames({KalTestCircle::desc(), KalTestAngular::desc()}, names);
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Line", L"KalTestCircle", L"KalTestAngular"}));
}

TEST(MvkEquipmentQueries, DictionariesAndSpacesAreAskedWithoutBeingMade)
{
    KalScene scene;
    ZyDbDatabase* database = scene.database();
    EXPECT_FALSE(KalMvkEquipment::isRegularDictionaryInitialized(L"KAL_TEST_PLAIN", database));
    // The same question is put twice, because a first call that made the dictionary would turn the
    // second answer to true.
    EXPECT_FALSE(KalMvkEquipment::isRegularDictionaryInitialized(L"KAL_TEST_PLAIN", database));
    // The last argument asks for the dictionary to be made if it is missing.
    const ZyDbObjectId made = Kal::getRegularDictionaryId(L"KAL_TEST_PLAIN", database, true);
    ASSERT_FALSE(made.isNull());
    EXPECT_TRUE(KalMvkEquipment::isRegularDictionaryInitialized(L"KAL_TEST_PLAIN", database));
    // Asking again with the same switch returns the existing dictionary and makes no second one.
    EXPECT_EQ(Kal::getRegularDictionaryId(L"KAL_TEST_PLAIN", database, true), made);
    EXPECT_FALSE(KalMvkEquipment::isRegularDictionaryInitialized(L"KAL_TEST_PLAIN", nullptr));

    // Adds a line to the given block and closes it through the pointer taken before the add, so
    // that the scene can open it by its id afterwards.
    const auto addLine = [](ZyDbObjectId block) {
        std::unique_ptr<ZyDbEntity> line = std::make_unique<ZyDbLine>(ZyGePoint3d{0, 0, 0}, ZyGePoint3d{0, 1, 0});
        ZyDbEntity* added = line.get();
        ZyDbObjectId id;
        EXPECT_EQ(Kal::addToBlockRec(line, block, id), Hosk::eOk);
        EXPECT_EQ(added->close(), Hosk::eOk);
        return id;
    };
    const ZyDbObjectId inModel = addLine(database->modelSpaceId());
    const ZyDbObjectId paperId = addLine(database->paperSpaceId());
    // Model space is the current space of this new drawing, so the line in paper space is not a
    // member.
    EXPECT_TRUE(KalMvkEquipment::isCurrentSpaceMember(scene.read<ZyDbLine>(inModel).object()));
    EXPECT_FALSE(KalMvkEquipment::isCurrentSpaceMember(scene.read<ZyDbLine>(paperId).object()));
    EXPECT_FALSE(KalMvkEquipment::isCurrentSpaceMember(nullptr));
    // This line was never added to a drawing, so it lies in no space at all.
    const ZyDbLine loose;
    EXPECT_FALSE(KalMvkEquipment::isCurrentSpaceMember(&loose));
}

TEST(MvkEquipmentQueries, AnEntityTakesTheComponentsPropertiesAndTheFallbackForLayerZero)
{
    KalScene scene;
    ZyDbDatabase* database = scene.database();
    ZyDbHostApplicationServices* services = zydbHostApplicationServices();
    // The working database is shared by the whole process. It is remembered here and put back in
    // the last line, so that later tests find it as it was.
    ZyDbDatabase* working = services->workingDatabase();
    services->setWorkingDatabase(database);
    const ZyDbObjectId fallback = addLayer(database, L"Doors");
    const ZyDbObjectId named = addLayer(database, L"Walls");

    KalDispCompEnt component;
    ASSERT_EQ(component.setLayer(database->layerZero()), Hosk::eOk);
    ASSERT_EQ(component.setColorIndex(3), Hosk::eOk);
    ASSERT_EQ(component.setLinetype(database->continuousLinetype()), Hosk::eOk);
    ASSERT_EQ(component.setLinetypeScale(2.5), Hosk::eOk);
    ASSERT_EQ(component.setLineWeight(ZyDb::kLnWt050), Hosk::eOk);
    const ZyDbObjectId line = scene.add<ZyDbLine>(ZyGePoint3d{0, 0, 0}, ZyGePoint3d{1, 0, 0});
    // Each call edits the same line, so the properties of one match must overwrite those of the
    // match before. The layer is read anew once the edit is over.
    const auto match = [&](const KalDispCompEnt& from, ZyDbObjectId fallbackLayer) {
        scene.edit<ZyDbLine>(line,
                             [&](ZyDbLine& entity) { KalMvkEquipment::matchDispProps(&from, &entity, fallbackLayer); });
        return scene.read<ZyDbLine>(line)->layerId();
    };

    // The component lies on layer zero, so the line goes to the fallback layer instead.
    EXPECT_EQ(match(component, fallback), fallback);
    {
        // The block ends this read before the next match opens the same line for editing.
        auto matched = scene.read<ZyDbLine>(line);
        EXPECT_EQ(matched->colorIndex(), 3);
        EXPECT_EQ(matched->linetypeId(), database->continuousLinetype());
        EXPECT_EQ(matched->linetypeScale(), 2.5);
        EXPECT_EQ(matched->lineWeight(), ZyDb::kLnWt050);
    }
    // Without a fallback, layer zero itself is taken, which moves the line back from the fallback
    // layer.
    EXPECT_EQ(match(component, ZyDbObjectId()), database->layerZero());
    ASSERT_EQ(component.setLayer(named), Hosk::eOk);
    // A component on a layer of its own keeps it, and the fallback is ignored.
    EXPECT_EQ(match(component, fallback), named);
    services->setWorkingDatabase(working);
}
