// A module loaded through the dynamic linker: its classes, its service, its exports, and that it loads once.
#include "ZyRxDynamicLinker.h"
#include "ZyRxService.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

const std::filesystem::path kModule = RUNTIME_TEST_MODULE;
constexpr wchar_t kModuleName[] = L"RuntimeTestModule.mvk";
constexpr wchar_t kModuleService[] = L"RuntimeTestModuleService";

using InitCount = int (*)();

int initCount(const ZyRxDynamicLinker* linker)
{
    auto count = reinterpret_cast<InitCount>(linker->getSymbolAddress(kModuleName, "runtimeTestModuleInitCount"));
    return count == nullptr ? -1 : count();
}

TEST(DynamicLinker, LoadsAModuleOnceWithItsClassesAndService)
{
    ZyRxDynamicLinker* linker = zyrxDynamicLinker();
    ASSERT_EQ(linker->loadModule(kModule), Hosk::eOk) << linker->lastError();
    EXPECT_TRUE(linker->isModuleLoaded(kModuleName));
    EXPECT_EQ(linker->loadedModules(), std::vector<std::wstring>{kModuleName});
    EXPECT_EQ(initCount(linker), 1);
    EXPECT_TRUE(zyrxServiceIsRegistered(kModuleService));

    // Registered child first, linked all the same, and creatable by class.
    ZyRxClass* leaf = zyrxFindClass(L"ModuleLeaf");
    ASSERT_NE(leaf, nullptr);
    EXPECT_TRUE(leaf->isDerivedFrom(zyrxFindClass(L"ModuleBase")));
    EXPECT_EQ(leaf->customFlags(), 70);
    std::unique_ptr<ZyRxObject> made = leaf->create();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->isA(), leaf);
    made.reset();

    // A second load, by name or through another path to the same file, is refused and sends nothing.
    EXPECT_EQ(linker->loadModule(kModule), Hosk::eAlreadyExists);
    const std::filesystem::path alias = std::filesystem::temp_directory_path() / "RuntimeTestModuleAlias.mvk";
    std::filesystem::remove(alias);
    std::filesystem::create_symlink(kModule, alias);
    EXPECT_EQ(linker->loadModule(alias), Hosk::eAlreadyExists);
    std::filesystem::remove(alias);
    EXPECT_EQ(initCount(linker), 1);
    EXPECT_EQ(linker->loadedModules().size(), 1U);

    // An optional export that is missing is a null address, not a failure.
    EXPECT_EQ(linker->getSymbolAddress(kModuleName, "noSuchExport"), nullptr);
    EXPECT_EQ(linker->getSymbolAddress(L"NotLoaded.mvk", "runtimeTestModuleInitCount"), nullptr);

    ASSERT_EQ(linker->unloadModule(kModuleName), Hosk::eOk);
    EXPECT_FALSE(linker->isModuleLoaded(kModuleName));
    EXPECT_EQ(zyrxFindClass(L"ModuleLeaf"), nullptr) << "a module's classes go with it";
    EXPECT_EQ(zyrxFindClass(L"ModuleBase"), nullptr);
    EXPECT_FALSE(zyrxServiceIsRegistered(kModuleService));
    EXPECT_EQ(linker->unloadModule(kModuleName), Hosk::eKeyNotFound);

    // Unloaded, it may be loaded again, as a fresh copy.
    ASSERT_EQ(linker->loadModule(kModule), Hosk::eOk) << linker->lastError();
    EXPECT_EQ(initCount(linker), 1);
    EXPECT_NE(zyrxFindClass(L"ModuleLeaf"), nullptr);
    ASSERT_EQ(linker->unloadModule(kModuleName), Hosk::eOk);
}

TEST(DynamicLinker, AFileThatDoesNotLoadGivesAStatusAndAReason)
{
    ZyRxDynamicLinker* linker = zyrxDynamicLinker();
    EXPECT_EQ(linker->loadModule("/nonexistent/Missing.mvk"), Hosk::eInvalidInput);
    EXPECT_FALSE(linker->lastError().empty());
    EXPECT_FALSE(linker->isModuleLoaded(L"Missing.mvk"));
}

TEST(DynamicLinker, ApplicationsRegisterOnce)
{
    ZyRxDynamicLinker* linker = zyrxDynamicLinker();
    static const int application = 0;
    EXPECT_FALSE(linker->registerApplication(nullptr));
    EXPECT_TRUE(linker->registerApplication(&application));
    EXPECT_FALSE(linker->registerApplication(&application));
    EXPECT_TRUE(linker->isApplicationRegistered(&application));
}

} // namespace
