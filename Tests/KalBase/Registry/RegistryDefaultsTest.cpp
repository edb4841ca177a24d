// Registry settings read and written for a drawing: sections at the machine and user roots, object defaults
// with the user's value over the machine's, and lengths converted to the drawing's units exactly once.
#include "App/KalAppMvk.h"
#include "HoskRegistry.h"
#include "Registry/KalRegDefs.h"
#include "Registry/KalRegistryInfo.h"
#include "ZyDbDatabase.h"

#include <gtest/gtest.h>

namespace {

// Given no root, it stands for the machine's settings. The tests share it, but it only names a
// location; the values lie in the registry.
const KalRegistryInfo kApplication(L"Software\\Kal\\KalQuintor70");

// The registry is a single object for the whole process. It is cleared before and after each test,
// so that values and the current profile do not carry over to the next one.
class RegistryDefaultsTest : public testing::Test {
protected:
    void SetUp() override { Hosk::Registry::instance().clear(); }
    void TearDown() override { Hosk::Registry::instance().clear(); }

    // The measurement tells what a stored length is in, millimetres or inches; the units tell what
    // it is converted to. The two are set apart because a drawing may combine them freely.
    static std::unique_ptr<ZyDbDatabase> drawing(ZyDb::MeasurementValue measurement, ZyDb::UnitsValue units)
    {
        auto database = std::make_unique<ZyDbDatabase>(false);
        database->setMeasurement(measurement);
        database->setInsunits(units);
        return database;
    }
};

TEST_F(RegistryDefaultsTest, LengthsTurnIntoTheDrawingsUnitsOnlyWhenAsked)
{
    struct Case {
        ZyDb::MeasurementValue measurement;
        ZyDb::UnitsValue units;
        double defaultValue;
        double converted;
    };
    // 3000 mm is 3 m, 120 inches is 10 feet, and 6 inches is 6 * 25.4 = 152.4 mm. Undefined units
    // leave the number alone.
    const Case cases[] = {
        {ZyDb::kMetric, ZyDb::kUnitsMeters, 3000.0, 3.0},
        {ZyDb::kMetric, ZyDb::kUnitsCentimeters, 3000.0, 300.0},
        {ZyDb::kMetric, ZyDb::kUnitsMillimeters, 3000.0, 3000.0},
        {ZyDb::kEnglish, ZyDb::kUnitsInches, 120.0, 120.0},
        {ZyDb::kEnglish, ZyDb::kUnitsFeet, 120.0, 10.0},
        {ZyDb::kEnglish, ZyDb::kUnitsMillimeters, 6.0, 152.4},
        {ZyDb::kMetric, ZyDb::kUnitsUndefined, 150.0, 150.0},
    };
    for (const Case& check : cases) {
        const auto database = drawing(check.measurement, check.units);
        const KalRegDefsStandardObj wall(database.get(), kApplication, L"Wall");
        EXPECT_EQ(wall.isImperial(), check.measurement == ZyDb::kEnglish);
        // Nothing is stored under this name, so the default itself is converted: callers pass it
        // in millimetres or inches, not in drawing units.
        EXPECT_DOUBLE_EQ(wall.getUnitDependentDouble(L"BaseHeight", check.defaultValue, true), check.converted);
        EXPECT_EQ(wall.getUnitDependentDouble(L"BaseHeight", check.defaultValue, false), check.defaultValue);
    }

    // With no drawing to ask, the defaults count as imperial and lengths come back as they are.
    const KalRegDefsStandardObj noDrawing(nullptr, kApplication, L"Wall");
    EXPECT_TRUE(noDrawing.isImperial());
    EXPECT_EQ(noDrawing.getUnitDependentDouble(L"BaseHeight", 120.0, true), 120.0);
}

TEST_F(RegistryDefaultsTest, AMachineValueHandedToTheUserReadIsConvertedOnce)
{
    const auto metres = drawing(ZyDb::kMetric, ZyDb::kUnitsMeters);
    const KalRegDefs machine(metres.get(), kApplication, L"Preferences");
    // The last argument names a key below the section, so the user's values lie in
    // Preferences\KalQuintor70.
    const KalRegDefsUser user(metres.get(), kApplication, L"Preferences", L"KalQuintor70");

    // The machine's value is read unconverted and passed on as the default of the user's read,
    // which converts whichever value it ends up with. Converting in both reads would turn 2700 mm
    // into 0.0027 instead of 2.7.
    const auto standardValue = [&] {
        const double machineValue = machine.getUnitDependentDouble(L"StairMaximumHeightPerFlight", 2700.0, false);
        return user.getUnitDependentDouble(L"StairMaximumHeightPerFlight", machineValue, true);
    };
    EXPECT_DOUBLE_EQ(standardValue(), 2.7) << "the built-in default";
    Hosk::Registry::instance()
        .machine()
        .createSubKey(L"Software\\Kal\\KalQuintor70\\Preferences")
        .setDouble(L"StairMaximumHeightPerFlight", 2500.0);
    EXPECT_DOUBLE_EQ(standardValue(), 2.5) << "the machine's value";

    // Saving a user default stores millimetres, under the current profile only.
    user.writeUnitDependentDouble(L"StairMaximumHeightPerFlight", 3.2, true);
    // 3.2 m is stored as 3200 mm, so a drawing in other units can read the same value.
    EXPECT_EQ(Hosk::Registry::instance()
                  .currentUser()
                  .subKey(L"Software\\Kal\\KalQuintor70\\Preferences\\KalQuintor70")
                  ->doubleValue(L"StairMaximumHeightPerFlight"),
              3200.0);
    EXPECT_DOUBLE_EQ(standardValue(), 3.2);
    Hosk::Registry::instance().setCurrentProfile(L"Other");
    EXPECT_DOUBLE_EQ(standardValue(), 2.5) << "read again on each call, for the profile now current";
}

TEST_F(RegistryDefaultsTest, ObjectDefaultsTakeTheUsersValueOverTheMachines)
{
    const auto inches = drawing(ZyDb::kEnglish, ZyDb::kUnitsInches);
    // Kept to the end of the test, to look at the machine's key directly after the writes.
    Hosk::RegistryKey& machineWall =
        Hosk::Registry::instance().machine().createSubKey(L"Software\\Kal\\KalQuintor70\\Wall");
    machineWall.setDouble(L"Thickness", 8.0);
    machineWall.setInt(L"CleanupRadius", 2);
    // Text where a number is expected: the read falls back to the default instead of giving 0.
    machineWall.setValue(L"BaseHeight", L"tall");

    const KalRegDefsStandardObj wall(inches.get(), kApplication, L"Wall");
    EXPECT_EQ(wall.getDouble(L"Thickness", 6.0), 8.0);
    EXPECT_EQ(wall.getInt(L"CleanupRadius", 0), 2);
    EXPECT_EQ(wall.getUnitDependentDouble(L"BaseHeight", 120.0, true), 120.0) << "a value that does not convert";
    EXPECT_EQ(wall.getString(L"Style", L"Standard"), L"Standard");
    EXPECT_FALSE(wall.getBool(L"Missing", false));

    wall.writeDouble(L"Thickness", 10.0);
    wall.writeBool(L"Hatched", true);
    wall.writeString(L"Style", L"Brick");
    // The user's 10 now hides the machine's 8, through the same object and without reopening
    // anything.
    EXPECT_EQ(wall.getDouble(L"Thickness", 6.0), 10.0);
    EXPECT_TRUE(wall.getBool(L"Hatched", false));
    EXPECT_EQ(wall.getString(L"Style", L""), L"Brick");
    EXPECT_EQ(machineWall.doubleValue(L"Thickness"), 8.0) << "writes go to the user";

    // The last argument leaves out the user's values, so the 10 and the Brick written above are
    // not seen.
    const KalRegDefsStandardObj machineOnly(inches.get(), kApplication, L"Wall", false);
    EXPECT_EQ(machineOnly.getDouble(L"Thickness", 6.0), 8.0);
    EXPECT_EQ(machineOnly.getString(L"Style", L"Standard"), L"Standard");
}

TEST_F(RegistryDefaultsTest, RegistryInfoReadsAndWritesSectionsOfItsRoot)
{
    KalRegistryInfo user(L"Software\\Kal\\KalQuintor70", KalRegistryInfo::Root::kUser);
    // Goes below the profile that is current now, the default one, which the last read of this key
    // relies on.
    user.writeRegistryBool(L"Preferences", L"CacheWindowBodies", true);
    EXPECT_TRUE(user.getRegistryBool(L"Preferences", L"CacheWindowBodies", false));
    EXPECT_FALSE(kApplication.getRegistryBool(L"Preferences", L"CacheWindowBodies", false)) << "another root";
    // Reading a missing value creates no key.
    EXPECT_EQ(kApplication.findKey(L"Preferences"), nullptr);

    Hosk::Registry::instance().setCurrentProfile(L"Metric");
    EXPECT_FALSE(user.getRegistryBool(L"Preferences", L"CacheWindowBodies", false));
    // From here on the object ignores the current profile and finds the value written before the
    // switch to Metric.
    user.setUseHoskCurrentProfileKey(false);
    EXPECT_TRUE(user.getRegistryBool(L"Preferences", L"CacheWindowBodies", false)) << "the default profile";

    kApplication.writeRegistryString(L"Preferences", L"Pitch Denominator", L"12");
    kApplication.writeRegistryInt(L"Preferences", L"Mode", -3);
    kApplication.writeRegistryDouble(L"Preferences", L"Angle", 0.436332);
    EXPECT_EQ(kApplication.getRegistryString(L"Preferences", L"Pitch Denominator", L""), L"12");
    EXPECT_EQ(kApplication.getRegistryInt(L"Preferences", L"Mode", 0), -3);
    // Compared exactly: a double has to come back from the registry without loss.
    EXPECT_EQ(kApplication.getRegistryDouble(L"Preferences", L"Angle", 0.0), 0.436332);
}

TEST_F(RegistryDefaultsTest, AnApplicationsSettingsLieBelowItsName)
{
    const KalAppMvk application(L"KalQuintor70", nullptr);
    Hosk::Registry::instance().machine().createSubKey(application.appRegistryInfo()).setInt(L"StairOsnapMode", 4);
    // An application can take the place of a registry location. The drawing may be null here
    // because only an integer is read.
    const KalRegDefs machine(nullptr, &application, L"Preferences");
    EXPECT_EQ(machine.getInt(L"StairOsnapMode", 1), 4);

    const KalRegDefsUser user(nullptr, &application, L"Preferences", application.appName());
    user.writeInt(L"StairOsnapMode", 2);
    // Reads the same value by its full path, which shows that the name given to the user's object
    // becomes a key below the section.
    EXPECT_EQ(KalRegDefsStandardObj(nullptr, &application, L"Preferences\\KalQuintor70").getInt(L"StairOsnapMode", 1),
              2);

    // Without an application there is no location: defaults are read and nothing is written.
    const KalRegDefsUser nowhere(nullptr, static_cast<const KalAppMvk*>(nullptr), L"Preferences");
    // Has no effect, so the read after it gives its default of 1 and not 3.
    nowhere.writeInt(L"StairOsnapMode", 3);
    EXPECT_EQ(nowhere.getInt(L"StairOsnapMode", 1), 1);
    EXPECT_FALSE(KalRegistryInfo::forApplication(nullptr).isValid());
}

} // namespace
