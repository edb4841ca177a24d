// Loading and unloading the module: its application object, classes, class numbers, service and packets.
#include "QuintorModule.h"

#include "App/QuintorApp.h"
#include "App/QuintorClasses.h"
#include "KalServices/KalAppEditorServicesArch.h"
#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalServices/KalStructureBaseServices.h"
#include "KalServices/QuintorServices.h"
#include "KalWallStyles/KalImpCleanupGroupDef.h"
#include "KalWallStyles/KalImpEndcapStyle.h"

#include "KalDisplayTestObjects.h"

#include "App/KalBaseServices.h"
#include "Display/KalDictDispRepSet.h"
#include "Display/KalDispRepMgr.h"
#include "Objects/KalClassIdManager.h"
#include "ZyDbDatabase.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyRxClass.h"
#include "ZyRxService.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

namespace {

// Checks what loading the module registers and how drawings are tied to it. The application
// object, the services and the display registry outlive a single test, so a test that changes them
// puts them back before it ends. A drawing has its packet for as long as it lives, and both
// services find that same packet by its drawing. The display rows near the end are static objects
// that join the module's table before any test runs, and the registry is built from that table.
constexpr const wchar_t* kPacketName = L"KalQuintor70";

TEST(ModuleLoad, LoadsOnceAndRefusesASecondLoad)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    ASSERT_NE(GetQuintorApp(), nullptr);
    EXPECT_TRUE(zyrxDynamicLinker()->isApplicationRegistered(GetQuintorApp()));
    EXPECT_EQ(QuintorModule::load(), Hosk::eAlreadyExists);
    // The refused load neither made another application object nor another dependency on the service.
    ASSERT_NE(QuintorServices::service(), nullptr);
    // The loaded module accounts for this one dependency; a test that registers again must also
    // unregister, or the count here would be off.
    EXPECT_EQ(QuintorServices::service()->dependencyCount(), 1);
    EXPECT_EQ(std::wstring(GetQuintorAppName()), L"KalQuintor70");
    // The application object is of its own runtime class, below the base library's application class.
    ASSERT_NE(QuintorApp::desc(), nullptr);
    EXPECT_EQ(GetQuintorApp()->isA(), QuintorApp::desc());
    EXPECT_TRUE(QuintorApp::desc()->isDerivedFrom(KalAppMvk::desc()));
    // With no constructor the runtime class cannot be used to create a second application object.
    EXPECT_EQ(QuintorApp::desc()->constructor(), nullptr);
    EXPECT_EQ(QuintorApp::cast(GetQuintorApp()), GetQuintorApp());
}

// Walks the list in registration order and checks every class against those before it, as a parent
// has to be registered before its children.
TEST(ModuleLoad, RegistersItsClassesParentsFirst)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    std::vector<const ZyRxClass*> classes;
    for (const QuintorClassInit rxInit : quintorClasses()) {
        const ZyRxClass* cls = rxInit();
        ASSERT_NE(cls, nullptr);
        EXPECT_EQ(zyrxFindClass(cls->name()), cls);
        // Registering again keeps the class it has.
        EXPECT_EQ(rxInit(), cls);
        for (const ZyRxClass* earlier : classes) {
            // Fails when a class already passed derives from the current one, which means that a
            // child was listed ahead of its parent.
            EXPECT_FALSE(earlier->isDerivedFrom(cls)) << "listed before its parent";
        }
        // Added after the check, so that a class is not compared with itself.
        classes.push_back(cls);
    }
    EXPECT_EQ(registerQuintorClasses(), Hosk::eOk);
}

// The host keeps, with each stored class, a description of the application that defines it.
TEST(ModuleLoad, DescribesItsApplicationWithEveryStoredClass)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    const std::wstring prefix = L"KalQuintor70|Product Desc: ";
    // Counts the classes that get past the filter; without it the test would also pass if every
    // class were skipped.
    int stored = 0;
    for (const QuintorClassInit rxInit : quintorClasses()) {
        const ZyRxClass* cls = rxInit();
        // Only the stored classes carry a drawing-format version; the regional record describes its own module.
        if (cls->dwgVersion() == 0 || std::wstring(cls->name()) == L"KalVOLNDbVarsUtil") {
            continue;
        }
        ++stored;
        const std::wstring description = cls->appName();
        // Searching backwards from position 0 can only match at the very start, so the result is 0
        // if the description begins with the prefix.
        EXPECT_EQ(description.rfind(prefix, 0), 0U) << cls->name();
        const std::size_t company = description.find(L"|Company: ");
        ASSERT_NE(company, std::wstring::npos) << cls->name();
        // The search starts at the company part, so the address has to come after it.
        EXPECT_NE(description.find(L"|WEB Address: ", company), std::wstring::npos) << cls->name();
    }
    EXPECT_GT(stored, 0);
}

// Checks the numbers in both directions, from number to class and from class to number.
TEST(ModuleLoad, GivesSubObjectClassesTheirNumbers)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    const KalClassIdManager& ids = KalClassIdManager::instance();
    EXPECT_EQ(ids.classOf(536), KalImpCleanupGroupDef::desc());
    EXPECT_EQ(ids.classOf(538), KalImpEndcapStyle::desc());
    EXPECT_EQ(ids.classId(KalImpEndcapStyle::desc()), 538);
    // These numbers must stay without a class.
    for (const KalClassIdManager::ClassId reserved : {510, 522, 564, 612, 719, 20008, 20010}) {
        EXPECT_EQ(ids.classOf(reserved), nullptr) << reserved;
    }
}

TEST(ModuleApplication, AnswersItsNamesAndRequiredModules)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    // Starts with an entry to show that the call appends to the list and does not replace it.
    std::vector<std::wstring> modules{L"Already"};
    GetQuintorApp()->getRequiredModules(modules);
    EXPECT_EQ(modules, (std::vector<std::wstring>{L"Already", L"KalBaseEx70", L"KalProjectBase70"}));
    std::vector<std::wstring> delayed;
    GetQuintorApp()->getRequiredNonKalDelayLoadModules(delayed);
    EXPECT_EQ(delayed, (std::vector<std::wstring>{L"KalSolidModeler70"}));
    EXPECT_EQ(GetQuintorApp()->getComponentName(), L"Building Objects");
    EXPECT_EQ(GetQuintorApp()->databaseDataManager(), &KalDatabaseDataMgrDictionary::instance());

    // Starts with other text, so the comparison proves that the call overwrote it.
    std::wstring text = L"before";
    QuintorApp::sStringFromResource(15664, text, 0);
    EXPECT_EQ(text, L"Building Objects");
    EXPECT_THROW(QuintorApp::throwRuntimeException(L"wall lost"), std::runtime_error);
}

// Takes one more dependency and gives it back, then swaps the editor services and restores the
// default ones.
TEST(ModuleServices, CountDependenciesAndKeepTheDefaultEditorServices)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    QuintorServices* services = QuintorServices::service();
    ASSERT_NE(services, nullptr);
    EXPECT_EQ(zyrxService(QuintorServices::kServiceName), services);

    // Raises the count from 1 to 2 on the same service object. The matching call brings it back to
    // 1, and the service stays because one dependency is left.
    EXPECT_EQ(QuintorServices::registerService(GetQuintorApp()), Hosk::eOk);
    EXPECT_EQ(QuintorServices::service(), services);
    EXPECT_EQ(services->dependencyCount(), 2);
    QuintorServices::unRegisterService(GetQuintorApp());
    EXPECT_EQ(QuintorServices::service(), services);
    EXPECT_EQ(services->dependencyCount(), 1);

    KalAppEditorServicesArch* defaults = services->editorServicesArch();
    ASSERT_NE(defaults, nullptr);
    // Set to the opposite of the expected value, so that false can only have come from the call.
    bool revert = true;
    EXPECT_TRUE(defaults->isWCOPriorityOverrideUsed(revert));
    EXPECT_FALSE(revert);
    EXPECT_EQ(defaults->getCurrentWallOSnapSettings(), nullptr);

    // Overrides a single answer. The object lives on the stack while the service outlasts the
    // test, so it must be taken out again before the test returns.
    class Installed : public KalAppEditorServicesArch {
        bool snapToWallJustificaitonLine() const override { return true; }
    } installed;
    EXPECT_EQ(services->setEditorServicesArch(&installed), Hosk::eOk);
    EXPECT_TRUE(services->editorServicesArch()->snapToWallJustificaitonLine());
    // Null brings back the default services, the same object as before.
    EXPECT_EQ(services->setEditorServicesArch(nullptr), Hosk::eOk);
    EXPECT_EQ(services->editorServicesArch(), defaults);
}

// Follows two drawings from creation to the destruction of the first, checking the packets by
// drawing, by name and in the list of all.
TEST(ModulePackets, EachDrawingHasItsOwnAndLosesItWhenDestroyed)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    auto first = std::make_unique<ZyDbDatabase>();
    auto second = std::make_unique<ZyDbDatabase>();
    KalDatabaseDataQuintor* firstPacket = KalDatabaseDataQuintor::instance(first.get());
    KalDatabaseDataQuintor* secondPacket = KalDatabaseDataQuintor::instance(second.get());
    ASSERT_NE(firstPacket, nullptr);
    ASSERT_NE(secondPacket, nullptr);
    EXPECT_NE(firstPacket, secondPacket);
    EXPECT_EQ(firstPacket->database(), first.get());
    EXPECT_EQ(KalBaseServices::getDatabaseData(first.get(), kPacketName), firstPacket);

    // A record id of the other drawing is refused, one of the drawing's own is kept.
    const ZyDbObjectId otherDrawing = second->namedObjectsDictionaryId();
    // The id comes from the second drawing: the first packet refuses it and its cached id stays
    // null, while the second packet accepts the same id.
    EXPECT_EQ(firstPacket->setCachedQuintorVarsId(otherDrawing), Hosk::eOtherDatabase);
    EXPECT_TRUE(firstPacket->cachedQuintorVarsId().isNull());
    EXPECT_EQ(firstPacket->setCachedBorvikBaseVarsId(otherDrawing), Hosk::eOtherDatabase);
    EXPECT_EQ(secondPacket->setCachedQuintorVarsId(otherDrawing), Hosk::eOk);
    EXPECT_EQ(secondPacket->cachedQuintorVarsId(), otherDrawing);

    // Every living drawing's packet, in the order the drawings were made; the structural service lists the same.
    std::vector<KalDatabaseDataQuintor*> all;
    QuintorServices::service()->getAllDatabaseData(all);
    // Other drawings may be alive, so only the last two entries are compared; with fewer than two,
    // the iterator below would run off the front.
    ASSERT_GE(all.size(), 2U);
    EXPECT_EQ(std::vector<KalDatabaseDataQuintor*>(all.end() - 2, all.end()),
              (std::vector<KalDatabaseDataQuintor*>{firstPacket, secondPacket}));
    std::vector<KalDatabaseDataQuintor*> structural;
    KalStructureBaseServices::service()->getAllDatabaseData(structural);
    EXPECT_EQ(structural, all);

    // Keeps the address as a lookup key for after the drawing is destroyed.
    const ZyDbDatabase* gone = first.get();
    first.reset();
    // The vector still holds the first packet from the earlier call, so its absence below also
    // shows that the call replaces the contents.
    QuintorServices::service()->getAllDatabaseData(all);
    // The packet is gone by now, so its pointer is only compared and not followed.
    EXPECT_EQ(std::count(all.begin(), all.end(), firstPacket), 0);
    EXPECT_EQ(all.back(), secondPacket);
    EXPECT_EQ(QuintorServices::service()->getDatabaseData(gone), nullptr);
    EXPECT_EQ(QuintorServices::service()->getDatabaseData(nullptr), nullptr);
    EXPECT_EQ(KalDatabaseDataQuintor::instance(second.get()), secondPacket);
}

// Records one block of a drawing that is then destroyed and one living block twice; reading the
// list back gives the living block once.
TEST(ModulePackets, ReferenceBlocksOfDestroyedDrawingsAreDropped)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    const auto drawing = std::make_unique<ZyDbDatabase>();
    auto reference = std::make_unique<ZyDbDatabase>();
    KalDatabaseDataQuintor* packet = KalDatabaseDataQuintor::instance(drawing.get());
    ASSERT_NE(packet, nullptr);
    const ZyDbObjectId kept = drawing->blockTableId();
    const ZyDbObjectId gone = reference->blockTableId();
    packet->recordXrefBlockForWallCleanupUpdate(gone);
    packet->recordXrefBlockForWallCleanupUpdate(kept);
    packet->recordXrefBlockForWallCleanupUpdate(kept);
    // Destroyed between recording and reading, so that the packet holds the id of a drawing that
    // no longer exists.
    reference.reset();
    std::vector<ZyDbObjectId> blocks;
    packet->getXrefBlocksForWallCleanupUpdate(blocks);
    EXPECT_EQ(blocks, (std::vector<ZyDbObjectId>{kept}));
    packet->resetXrefBlocksForWallCleanupUpdate();
    packet->getXrefBlocksForWallCleanupUpdate(blocks);
    EXPECT_TRUE(blocks.empty());

    // Without a drawing the working drawing's packet answers.
    ZyDbHostApplicationServices* host = zydbHostApplicationServices();
    // The working drawing is a setting of the whole host. It is saved and put back, since this
    // test's drawing is destroyed at the end and must not remain the working one.
    ZyDbDatabase* working = host->workingDatabase();
    host->setWorkingDatabase(drawing.get());
    EXPECT_EQ(KalDatabaseDataQuintor::instance(nullptr), packet);
    host->setWorkingDatabase(working);
}

TEST(ModuleServices, StructuralServicesReachTheSamePacket)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalStructureBaseServices* structure = KalStructureBaseServices::service();
    ASSERT_NE(structure, nullptr);
    EXPECT_EQ(zyrxService(KalStructureBaseServices::kServiceName), structure);
    EXPECT_EQ(structure->dependencyCount(), 1);
    const auto drawing = std::make_unique<ZyDbDatabase>();
    EXPECT_EQ(structure->getDatabaseData(drawing.get()), KalDatabaseDataQuintor::instance(drawing.get()));
    // Without this the equality above would also hold if both lookups returned null.
    EXPECT_NE(structure->getDatabaseData(drawing.get()), nullptr);

    EXPECT_EQ(structure->getCustomColumnGridRegularityWarningDialogCallback(), nullptr);
    structure->setCustomColumnGridRegularityWarningDialogCallback([] { return false; });
    ASSERT_NE(structure->getCustomColumnGridRegularityWarningDialogCallback(), nullptr);
    // The first pair of parentheses fetches the callback and the second one calls it.
    EXPECT_FALSE(structure->getCustomColumnGridRegularityWarningDialogCallback()());
    // The service outlives the test, so the callback is cleared to leave it as it was found.
    structure->setCustomColumnGridRegularityWarningDialogCallback(nullptr);
}

} // namespace

namespace {

// Rows of the module's display-representation table: one class in two rows, and a class the runtime lacks.
const KalDisplayRepRow planRow(L"KalDbTestPlanRep", {L"Plan"});
// Repeats the class and one of its names. The two rows merge into Plan and Reflected, with Plan
// kept once.
const KalDisplayRepRow secondPlanRow(L"KalDbTestPlanRep", {L"Plan", L"Reflected"});
const KalDisplayRepRow unknownRow(L"KalDbNoSuchRep", {L"Plan"});

// Gives the names in the order the registry holds them. A class that is not registered gives an
// empty list, the same as one without names.
std::vector<std::wstring> viewNamesOf(const ZyRxClass* representationClass)
{
    std::vector<std::wstring> names;
    const auto& registry = GetQuintorApp()->displayRepRegistry();
    if (const auto found = registry.find(representationClass); found != registry.end())
        for (const KalRmCString& name : *found->second)
            names.push_back(name.str());
    return names;
}

// Checks the registry after loading, then empties it and builds it again, looking at a new drawing
// in the first two states.
TEST(ModuleViews, RegistersTheRepresentationsOfItsTableWithTheirSets)
{
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    // The test's class once, beside the module's own representations; the class the runtime lacks is left out.
    EXPECT_EQ(GetQuintorApp()->displayRepRegistry().count(KalDbTestPlanRep::desc()), 1u);
    // Two rows of the table give no entry of their own: the second row of the test's class, which
    // merges with the first, and the row of the unknown class.
    EXPECT_EQ(GetQuintorApp()->displayRepRegistry().size(), KalDisplayRepRow::table().size() - 2u);
    EXPECT_EQ(viewNamesOf(KalDbTestPlanRep::desc()), (std::vector<std::wstring>{L"Plan", L"Reflected"}));
    {
        // The drawing is made inside the block, after registration, so that it shows what a new
        // drawing receives.
        ZyDbDatabase database;
        EXPECT_FALSE(KalDispRepMgr::instance().getViewId(&database, KalDbTestPlanRep::desc()).isNull());
        EXPECT_FALSE(KalDictDispRepSet(&database).getStandardViewSet(L"Reflected").isNull());
    }

    GetQuintorApp()->unRegisterViews();
    EXPECT_TRUE(GetQuintorApp()->displayRepRegistry().empty());
    {
        // A new drawing again, made while the registry is empty, so it must have no view for the
        // class.
        ZyDbDatabase database;
        EXPECT_TRUE(KalDispRepMgr::instance().getViewId(&database, KalDbTestPlanRep::desc()).isNull());
    }
    // Builds the registry from the table once more, which also leaves the module's views in place
    // for whatever runs next.
    GetQuintorApp()->registerViews();
    EXPECT_EQ(viewNamesOf(KalDbTestPlanRep::desc()), (std::vector<std::wstring>{L"Plan", L"Reflected"}));
}

} // namespace
