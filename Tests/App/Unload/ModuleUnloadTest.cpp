// Unloading the module takes back everything that its load made: classes, class numbers, its services, its
// methods for other modules and the packets of living drawings. This program does not link the module, as the host does
// not.
#include "App/KalAppEditorServices.h"
#include "App/KalBaseServices.h"
#include "App/KalModuleDependenceMgr.h"
#include "App/KalMvkServicesArch.h"
#include "Classifications/KalClassificationAppliesToManager.h"
#include "Notifications/KalListener.h"
#include "Objects/KalClassIdManager.h"
#include "ZyDbDatabase.h"
#include "ZyRxClass.h"
#include "ZyRxDynamicLinker.h"
#include "ZyRxService.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

constexpr const wchar_t* kModuleFile = L"KalQuintor.mvk";
constexpr const wchar_t* kPacketName = L"KalQuintor70";
constexpr const wchar_t* kServiceNames[] = {L"QuintorServices", L"KalStructureBaseServices"};
constexpr const wchar_t* kModuleClasses[] = {
    L"QuintorServices",       L"KalDatabaseDataQuintor", L"KalDbEndcapStyle",
    L"KalImpEndcapStyle",     L"KalDictEndcapStyle",     L"KalDbCleanupGroupDef",
    L"KalImpCleanupGroupDef", L"KalDictCleanupGroupDef", L"KalStructureBaseServices"};
constexpr KalClassIdManager::ClassId kEndcapStyleId = 538;

TEST(ModuleUnload, LeavesNoClassServiceOrPacketBehind)
{
    const char* folder = std::getenv("QUINTOR_MODULE_DIR");
    ASSERT_NE(folder, nullptr);
    ZyRxDynamicLinker* linker = zyrxDynamicLinker();
    // A drawing made before the load: one made while the module is loaded holds objects of its display
    // representations, whose code would be gone when the drawing is destroyed after the unload.
    const auto drawing = std::make_unique<ZyDbDatabase>();
    ASSERT_EQ(linker->loadModule(std::filesystem::path(folder) / kModuleFile), Hosk::eOk);

    EXPECT_NE(KalBaseServices::getDatabaseData(drawing.get(), kPacketName), nullptr);
    for (const wchar_t* name : kServiceNames) {
        EXPECT_NE(zyrxService(name), nullptr) << std::filesystem::path(name);
    }
    for (const wchar_t* name : kModuleClasses) {
        EXPECT_NE(zyrxFindClass(name), nullptr) << std::filesystem::path(name);
    }
    EXPECT_EQ(KalClassIdManager::instance().classOf(kEndcapStyleId), zyrxFindClass(L"KalImpEndcapStyle"));
    EXPECT_EQ(KalBaseServices::mvkServicesArch()->isA(), zyrxFindClass(L"KalMvkServicesQuintor"));
    EXPECT_NE(KalBaseServices::moduleDependenceMgr()->moduleDependence(kPacketName), nullptr);
    const ZyRxClass* wall = zyrxFindClass(L"KalDbWall");
    EXPECT_TRUE(KalClassificationAppliesToManager::instance()->appliesTo(wall));
    EXPECT_TRUE(KalBaseServices::geometryPropertiesListener()->isClassToNotify(wall));

    ASSERT_EQ(linker->unloadModule(kModuleFile), Hosk::eOk);
    EXPECT_FALSE(linker->isModuleLoaded(kModuleFile));
    EXPECT_EQ(KalBaseServices::getDatabaseData(drawing.get(), kPacketName), nullptr);
    for (const wchar_t* name : kServiceNames) {
        EXPECT_EQ(zyrxService(name), nullptr) << std::filesystem::path(name);
    }
    for (const wchar_t* name : kModuleClasses) {
        EXPECT_EQ(zyrxFindClass(name), nullptr) << std::filesystem::path(name);
    }
    EXPECT_EQ(KalClassIdManager::instance().classOf(kEndcapStyleId), nullptr);
    EXPECT_EQ(KalBaseServices::moduleDependenceMgr()->moduleDependence(kPacketName), nullptr);
    // Nothing keeps a class of the unloaded module.
    EXPECT_TRUE(KalClassificationAppliesToManager::instance()->registered().empty());
    EXPECT_TRUE(KalBaseServices::geometryPropertiesListener()->classesToNotify().empty());
    // A command's end steps call nothing of the unloaded module, such as its delayed wall reconnection.
    EXPECT_EQ(KalAppEditorServices::instance().runCommand(L"AFTERUNLOAD", {}, drawing.get(), [] { return Hosk::eOk; }),
              Hosk::eOk);
    // The base library answers for itself again, not through the unloaded module's object.
    EXPECT_EQ(KalBaseServices::mvkServicesArch()->isA(), KalMvkServicesArch::desc());
}

// A drawing made after the unload gets no packet of the module.
TEST(ModuleUnload, LaterDrawingsGetNoPacket)
{
    const auto drawing = std::make_unique<ZyDbDatabase>();
    EXPECT_EQ(KalBaseServices::getDatabaseData(drawing.get(), kPacketName), nullptr);
}

} // namespace
