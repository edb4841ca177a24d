// A drawing of the loaded module, with an empty registry, for the tests of the settings records.
#pragma once

#include "KalEveryClass.h"
#include "KalScene.h"

#include "HoskRegistry.h"
#include "ZyDbDatabase.h"
#include "ZyDbHostApplicationServices.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

// Loads the module before the scene's drawing is made, so that the drawing gets the module's packet.
struct KalLoadedModule {
    KalLoadedModule() { EXPECT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk); }
};

class KalVarsTest : public testing::Test, protected KalLoadedModule {
protected:
    void SetUp() override { Hosk::Registry::instance().clear(); }
    void TearDown() override
    {
        Hosk::Registry::instance().clear();
        zydbHostApplicationServices()->setWorkingDatabase(nullptr);
    }

    static void makeMetric(ZyDbDatabase* database, ZyDb::UnitsValue units = ZyDb::kUnitsMillimeters)
    {
        database->setMeasurement(ZyDb::kMetric);
        database->setInsunits(units);
    }

    // The registry values of the module's settings: the machine's and the user's of the current profile.
    static void setMachineValue(const std::wstring& name, const std::wstring& text)
    {
        Hosk::Registry::instance().machine().createSubKey(L"Software\\KalQuintor70\\Preferences").setValue(name, text);
    }
    static void setUserValue(const std::wstring& name, const std::wstring& text)
    {
        Hosk::Registry::instance()
            .currentUser()
            .createSubKey(L"Software\\KalQuintor70\\Preferences\\KalQuintor70")
            .setValue(name, text);
    }
    static std::optional<std::wstring> userValue(const std::wstring& name)
    {
        const Hosk::RegistryKey* key =
            Hosk::Registry::instance().currentUser().subKey(L"Software\\KalQuintor70\\Preferences\\KalQuintor70");
        return key == nullptr ? std::nullopt : key->value(name);
    }

    KalScene scene;
};
