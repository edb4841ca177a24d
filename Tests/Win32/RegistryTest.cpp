// The registry tree: nested keys under the machine and per-profile user roots, names without case, typed values.
#include "HoskRegistry.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

class RegistryTest : public testing::Test {
protected:
    void SetUp() override { Hosk::Registry::instance().clear(); }
    void TearDown() override { Hosk::Registry::instance().clear(); }
    Hosk::Registry& registry = Hosk::Registry::instance();
};

TEST_F(RegistryTest, KeysNestAndNamesIgnoreCase)
{
    Hosk::RegistryKey& preferences = registry.machine().createSubKey(L"Software\\Kal\\KalQuintor70\\Preferences");
    EXPECT_EQ(registry.machine().subKey(L"software\\KAL\\kalquintor70\\preferences"), &preferences);
    EXPECT_EQ(&registry.machine().createSubKey(L"SOFTWARE\\Kal"), registry.machine().subKey(L"Software\\Kal"));
    EXPECT_EQ(registry.machine().subKey(L"Software\\Other"), nullptr);
    EXPECT_EQ(registry.machine().subKey(L""), &registry.machine());

    preferences.setValue(L"BaseHeight", L"120");
    preferences.setValue(L"BASEHEIGHT", L"130");
    EXPECT_EQ(preferences.value(L"baseheight"), L"130");
    ASSERT_EQ(preferences.values().size(), 1U);
    EXPECT_EQ(preferences.values().front().first, L"BaseHeight") << "a name keeps the case first given";

    Hosk::RegistryKey& kal = *registry.machine().subKey(L"Software\\Kal");
    kal.createSubKey(L"beta");
    kal.createSubKey(L"Alpha");
    EXPECT_EQ(kal.subKeyNames(), (std::vector<std::wstring>{L"Alpha", L"beta", L"KalQuintor70"}));
    EXPECT_TRUE(kal.deleteSubKey(L"kalquintor70"));
    EXPECT_FALSE(kal.deleteSubKey(L"KalQuintor70"));
    EXPECT_EQ(registry.machine().subKey(L"Software\\Kal\\KalQuintor70\\Preferences"), nullptr);
}

TEST_F(RegistryTest, EachProfileHasItsOwnUserRoot)
{
    EXPECT_EQ(registry.currentProfile(), Hosk::Registry::kDefaultProfile);
    registry.currentUser().createSubKey(L"Preferences").setInt(L"Mode", 1);
    registry.setCurrentProfile(L"Metric");
    EXPECT_EQ(registry.currentUser().subKey(L"Preferences"), nullptr);
    registry.currentUser().createSubKey(L"Preferences").setInt(L"Mode", 2);
    EXPECT_EQ(registry.user(L"Default").subKey(L"Preferences")->intValue(L"Mode"), 1);
    EXPECT_EQ(registry.profiles(), (std::vector<std::wstring>{L"Default", L"Metric"}));
    EXPECT_EQ(registry.findUser(L"Nobody"), nullptr);

    registry.clear();
    EXPECT_TRUE(registry.profiles().empty());
    EXPECT_EQ(registry.currentProfile(), Hosk::Registry::kDefaultProfile);
}

TEST_F(RegistryTest, TypedValuesReadBackExactlyOrAsMissing)
{
    Hosk::RegistryKey& key = registry.machine().createSubKey(L"Values");
    for (const double value : {0.1, 3000.0, -2.5e-300, 1e300, std::numeric_limits<double>::denorm_min()}) {
        key.setDouble(L"Length", value);
        EXPECT_EQ(key.doubleValue(L"Length"), value);
    }
    key.setInt(L"Count", -2147483647 - 1);
    EXPECT_EQ(key.intValue(L"Count"), -2147483647 - 1);
    key.setBool(L"Flag", true);
    EXPECT_EQ(key.value(L"Flag"), L"1");

    const std::pair<const wchar_t*, std::optional<bool>> booleans[] = {
        {L"1", true}, {L"0", false}, {L" TRUE ", true}, {L"False", false}, {L"7", true}, {L"yes", std::nullopt}};
    for (const auto& [text, expected] : booleans) {
        key.setValue(L"Flag", text);
        EXPECT_EQ(key.boolValue(L"Flag"), expected) << text;
    }
    const std::pair<const wchar_t*, std::optional<std::int32_t>> integers[] = {
        {L"42", 42}, {L" -7 ", -7}, {L"4.5", std::nullopt}, {L"", std::nullopt}, {L"99999999999", std::nullopt}};
    for (const auto& [text, expected] : integers) {
        key.setValue(L"Count", text);
        EXPECT_EQ(key.intValue(L"Count"), expected) << text;
    }
    key.setValue(L"Length", L"3000 mm");
    EXPECT_EQ(key.doubleValue(L"Length"), std::nullopt);
    EXPECT_EQ(key.doubleValue(L"Missing"), std::nullopt);
    EXPECT_TRUE(key.deleteValue(L"length"));
    EXPECT_FALSE(key.deleteValue(L"Length"));
}

} // namespace
