// The application's hooks in their order, per-drawing packets and the services.
#include "KalScene.h"

#include "App/KalAppMvk.h"
#include "App/KalBaseServices.h"
#include "App/KalDatabaseData.h"
#include "App/KalMvkServicesArch.h"
#include "Display/KalDispRepMgr.h"
#include "Objects/KalDbObject.h"
#include "Objects/KalDbRegistration.h"
#include "Relations/KalObjRelGraph.h"

#include "ZyDbDatabase.h"
#include "ZyDbDeepClone.h"
#include "ZyDbLine.h"
#include "ZyDbPmfFiler.h"
#include "ZyRxClass.h"

#include <memory>
#include <vector>

namespace {

// Keeps what it saw when it was initialised, so that a test can tell later which drawing it was
// given and how full that drawing was.
class KalTestPacket : public KalDatabaseData {
public:
    ZYRX_DECLARE_MEMBERS(KalTestPacket);
    void init(ZyDbDatabase* database) override
    {
        initialisedFor = database;
        // The count is taken now because it cannot be recovered once objects have been added.
        objectsAtInit = database->objectCount();
    }
    ZyDbDatabase* initialisedFor = nullptr;
    std::size_t objectsAtInit = 0;
};

// Logs the name of each hook as it is called and changes nothing else, so that the order in calls
// is the order in which the base class ran them. The hooks that return a status report success
// through note, so start-up is not cut short by them.
class KalTestApp : public KalAppMvk {
public:
    KalTestApp() : KalAppMvk(L"KalTestApp", nullptr) {}
    std::vector<std::wstring> calls;

    Hosk::ErrorStatus registerServices() override { return note(L"registerServices"); }
    Hosk::ErrorStatus initApp() override { return note(L"initApp"); }
    void exitApp() override { note(L"exitApp"); }
    void unRegisterServices() override { note(L"unRegisterServices"); }
    void initPmf(ZyDbDatabase*, std::vector<ZyDbObjectId>&) override { note(L"initPmf"); }
    void promoteDb(ZyDbDatabase*, std::vector<ZyDbObjectId>&) override { note(L"promoteDb"); }
    void postInitDb(ZyDbDatabase*, std::vector<ZyDbObjectId>&) override { note(L"postInitDb"); }
    void buildingModelCompleteNotify(ZyDbDatabase*, std::vector<ZyDbObjectId>&) override
    {
        note(L"buildingModelCompleteNotify");
    }
    void exitPmf(ZyDbDatabase*) override { note(L"exitPmf"); }
    void postEndDeepClone(ZyDbIdMapping& mapping, std::vector<ZyDbObjectId>&) override
    {
        note(L"postEndDeepClone");
        // Only the number is kept, so the test can compare it after the clone has finished without
        // holding on to the mapping.
        clonedPairs = mapping.size();
    }
    std::size_t clonedPairs = 0;

private:
    Hosk::ErrorStatus note(const wchar_t* call)
    {
        calls.emplace_back(call);
        return Hosk::eOk;
    }
};

// An object that its reader marks as needing promotion, as a reader of an older release's record would.
class KalDbTestOldRecord : public KalDbObject {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestOldRecord);
    KalDbTestOldRecord() : KalDbObject(true) {}

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override
    {
        // The base class reads its part first, and a failed read leaves the object unmarked.
        const Hosk::ErrorStatus status = KalDbObject::pmfInFields(filer);
        // Only reading from a file marks the object. Reads through other kinds of filer leave the
        // mark as it was.
        if (status == Hosk::eOk && filer->filerType() == ZyDb::kFileFiler) {
            setNeedsPromoting(true);
        }
        return status;
    }
    [[nodiscard]] Hosk::ErrorStatus promoteObject() override
    {
        assertWriteEnabled();
        // Promotion changes the object, so it has to be open for write by the time this is called.
        ++promotions;
        return Hosk::eOk;
    }
    // Not written by any filer method here, so an object read from a file starts again at zero and
    // the count covers only the promotions since that read.
    int promotions = 0;
};

constexpr auto kOldRecordSpec = ZyRxClassSpec::longForm(0, 0, 0, L"KAL_TEST", L"")
                                    .withConstructor()
                                    .withVersions(KalVersion::kCurrent, KalVersion::kCurrent);

} // namespace

KAL_DEFINE_MEMBERS(KalDbTestOldRecord, KalDbObject, kOldRecordSpec);
ZYRX_DEFINE_MEMBERS(KalTestPacket, KalDatabaseData, ZyRxClassSpec::shortForm(0).withConstructor());

TEST(KalAppMvk, HooksRunInTheirOrder)
{
    KalTestApp app;
    EXPECT_EQ(app.entryPoint(ZyRx::kAppInit, nullptr), ZyRx::kAppOk);
    {
        KalScene scene;
        scene.saveAndReopen();
    }
    EXPECT_EQ(app.entryPoint(ZyRx::kAppUnload, nullptr), ZyRx::kAppOk);
    // Each drawing, the new one and the reopened one, passes every stage; the first goes when it is replaced.
    const std::vector<std::wstring> drawingStages = {L"initPmf", L"promoteDb", L"postInitDb",
                                                     L"buildingModelCompleteNotify"};
    std::vector<std::wstring> expected = {L"registerServices", L"initApp"};
    expected.insert(expected.end(), drawingStages.begin(), drawingStages.end());
    // The second set of stages stands before the first exitPmf: the reopened drawing is taken up
    // completely while the old one still exists. With two start-up calls, two sets of four stages
    // and four closing calls, fourteen entries are expected.
    expected.insert(expected.end(), drawingStages.begin(), drawingStages.end());
    expected.insert(expected.end(), {L"exitPmf", L"exitPmf", L"exitApp", L"unRegisterServices"});
    EXPECT_EQ(app.calls, expected);
}

TEST(KalAppMvk, PromotesOnceTheObjectsThatTheirReadersMarked)
{
    KalTestApp app;
    ASSERT_EQ(app.entryPoint(ZyRx::kAppInit, nullptr), ZyRx::kAppOk);
    {
        KalScene scene;
        const ZyDbObjectId id = scene.add<KalDbTestOldRecord>();
        // The object was made in memory and not read from a file, so nothing has marked it yet.
        EXPECT_EQ(scene.read<KalDbTestOldRecord>(id)->promotions, 0);
        scene.saveAndReopen();
        auto record = scene.read<KalDbTestOldRecord>(id);
        // The count began at zero when the object was read, so one means that the reopening
        // promoted it exactly once. A second pass over the marked objects would show as two.
        EXPECT_EQ(record->promotions, 1);
        // The mark has to be cleared after promotion, or the object would still count as old.
        EXPECT_FALSE(record->needsPromoting());
    }
    EXPECT_EQ(app.entryPoint(ZyRx::kAppUnload, nullptr), ZyRx::kAppOk);
}

TEST(KalAppMvk, HearsTheEndOfEveryDeepCloneWithItsMapping)
{
    KalTestApp app;
    EXPECT_EQ(app.entryPoint(ZyRx::kAppInit, nullptr), ZyRx::kAppOk);
    {
        KalScene scene;
        const ZyDbObjectId line = scene.add<ZyDbLine>(ZyGePoint3d(0, 0, 0), ZyGePoint3d(1, 0, 0));
        // Drops the start-up calls and the stages of the scene's own drawing, so that what remains
        // comes from the clone alone.
        app.calls.clear();
        ZyDbIdMapping mapping(ZyDb::kDcCopy, nullptr, nullptr);
        ASSERT_EQ(ZyDbDeepClone::deepCloneObjects({line}, scene.database()->namedObjectsDictionaryId(), mapping),
                  Hosk::eOk);
        EXPECT_EQ(app.calls, std::vector<std::wstring>{L"postEndDeepClone"});
        EXPECT_EQ(app.clonedPairs, mapping.size());
        // Equality alone would also hold if both numbers were zero. The copied line must give at
        // least one pair.
        EXPECT_GE(app.clonedPairs, 1U);
    }
    EXPECT_EQ(app.entryPoint(ZyRx::kAppUnload, nullptr), ZyRx::kAppOk);
}

TEST(KalDatabaseData, EachDrawingHasItsPacketBeforeItsObjectsAndLosesItWithThem)
{
    zyrxRunClassRecords();
    // The type is registered before the drawing is made, since the packet is expected to be there
    // from the start of the drawing's life. A second registration under the same name is refused,
    // even with the same class.
    ASSERT_TRUE(KalDatabaseDataMgrDictionary::instance().registerPacketType(L"KalTestApp", KalTestPacket::desc()));
    EXPECT_FALSE(KalDatabaseDataMgrDictionary::instance().registerPacketType(L"KalTestApp", KalTestPacket::desc()));
    auto drawing = std::make_unique<ZyDbDatabase>(false);
    // Taken while the drawing exists, because the owning pointer is null after the reset and the
    // look-ups below still need the key.
    const ZyDbDatabase* address = drawing.get();
    auto* packet = KalTestPacket::cast(KalBaseServices::getDatabaseData(address, L"KalTestApp"));
    ASSERT_NE(packet, nullptr);
    EXPECT_EQ(packet->initialisedFor, address);
    // Zero shows that init ran before the drawing held any object.
    EXPECT_EQ(packet->objectsAtInit, 0u);
    EXPECT_NE(KalBaseServices::objRelGraph(address), nullptr);
    drawing.reset();
    // Only the address is asked about: the drawing is gone and so is its data.
    EXPECT_EQ(KalDatabaseDataMgrDictionary::instance().getMgr(address, L"KalTestApp"), nullptr);
    EXPECT_EQ(KalBaseServices::objRelGraph(address), nullptr);
    // The dictionary is shared by the whole process, and the next test registers the same name and
    // requires that to succeed.
    EXPECT_TRUE(KalDatabaseDataMgrDictionary::instance().unregisterPacketType(L"KalTestApp"));
}

TEST(KalDatabaseData, ListsThePacketsOfEveryLivingDrawingInTheOrderTheDrawingsWereMade)
{
    zyrxRunClassRecords();
    KalDatabaseDataMgrDictionary& manager = KalDatabaseDataMgrDictionary::instance();
    ASSERT_TRUE(manager.registerPacketType(L"KalTestApp", KalTestPacket::desc()));
    std::vector<std::unique_ptr<ZyDbDatabase>> drawings;
    for (int made = 0; made < 3; ++made) {
        drawings.push_back(std::make_unique<ZyDbDatabase>(false));
    }
    // Removes the middle drawing, so that of the first, second and third made, the first and third
    // are left and drawings[1] is now the third. The packet list must close the gap in the same
    // way and keep the order.
    drawings.erase(drawings.begin() + 1);
    const std::vector<KalDatabaseData*> packets = manager.getAllMgrs(L"KalTestApp");
    ASSERT_EQ(packets.size(), 2U);
    EXPECT_EQ(KalTestPacket::cast(packets[0])->initialisedFor, drawings[0].get());
    EXPECT_EQ(KalTestPacket::cast(packets[1])->initialisedFor, drawings[1].get());
    // An unknown name gives an empty list, not a failure.
    EXPECT_TRUE(manager.getAllMgrs(L"NoSuchApp").empty());
    EXPECT_TRUE(manager.unregisterPacketType(L"KalTestApp"));
}

TEST(KalBaseServices, IsFoundUnderItsName)
{
    KalBaseServices* service = KalBaseServices::service();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(KalBaseServices::service(), service);
    // The look-up by name in the service registry must lead to the same object as the class's own
    // accessor.
    EXPECT_EQ(zyrxService(KalBaseServices::kServiceName), service);
    // Every drawing is served by the display-representation manager; no drawing by none.
    ZyDbDatabase drawing;
    EXPECT_EQ(KalBaseServices::dispRepMgr(&drawing), &KalDispRepMgr::instance());
    EXPECT_EQ(KalBaseServices::dispRepMgr(nullptr), nullptr);
}

namespace {

// Answers true for style 5 alone. The default services answer false for that same style, so the
// answer shows which of the two is in use.
class KalTestMvkServices : public KalMvkServicesArch {
public:
    bool dimStyleHasBeenScaled(ZyDbObjectId style) const override { return style == ZyDbObjectId::fromRaw(5); }
};

} // namespace

TEST(KalBaseServices, AnswerForTheModuleWithItsServicesOrTheDefaults)
{
    const ZyDbObjectId style = ZyDbObjectId::fromRaw(5);
    ASSERT_NE(KalBaseServices::mvkServicesArch(), nullptr);
    EXPECT_FALSE(KalBaseServices::mvkServicesArch()->dimStyleHasBeenScaled(style));
    KalTestMvkServices installed;
    // The address of a local object is installed, so it has to be taken out again before the test
    // returns. The checks in between are EXPECT and not ASSERT, so a failing one does not skip
    // that step.
    KalBaseServices::setMvkServicesArch(&installed);
    EXPECT_EQ(KalBaseServices::mvkServicesArch(), &installed);
    EXPECT_TRUE(KalBaseServices::mvkServicesArch()->dimStyleHasBeenScaled(style));
    // Null brings back the default services and does not leave the accessor without any, which is
    // why the next line can call through it directly.
    KalBaseServices::setMvkServicesArch(nullptr);
    EXPECT_FALSE(KalBaseServices::mvkServicesArch()->dimStyleHasBeenScaled(style));
}
