// Every stored class of the base library and the module, through the registry.
#include "KalEveryClass.h"

namespace KalEveryClass {

TEST(EveryClassModule, IsLoaded)
{
    EXPECT_EQ(moduleStatus(), Hosk::eOk);
}
TEST_P(EveryClass, RoundTripsToTheSameBytes)
{
    const Specimen original(cls());
    const Specimen::Record stored = original.record();
    Specimen reread(cls());
    ASSERT_EQ(reread.readRecord(stored), Hosk::eOk);
    EXPECT_TRUE(reread.record() == stored);
}
TEST_P(EveryClass, CopiesToTheSameBytes)
{
    const Specimen original(cls());
    Specimen copy(cls());
    ASSERT_EQ(copy.copyFrom(original), Hosk::eOk);
    EXPECT_TRUE(copy.record() == original.record());
}
TEST_P(EveryClass, RefusesANewerVersion)
{
    const Specimen::Record stored = Specimen(cls()).record();
    if (stored.bytes.empty()) {
        // A class that stores nothing of its own writes no version, so a newer record of it is just as empty and
        // reads like any other (the round trip covers that).
        return;
    }
    int refusals = 0;
    for (std::size_t at = 0; at + 1 < stored.bytes.size(); ++at) {
        if (stored.bytes[at] != KalVersion::kCurrent || stored.bytes[at + 1] != 0) {
            continue;
        }
        Specimen::Record patched = stored;
        patched.bytes[at] = KalVersion::kCurrent + 1;
        Specimen reader(cls());
        if (reader.readRecord(patched) == Hosk::eVersionTooNew) {
            ++refusals;
        }
    }
    EXPECT_GE(refusals, 1);
}
TEST_P(EveryClass, SurvivesACutOffRecord)
{
    const Specimen::Record stored = Specimen(cls()).record();
    for (std::size_t length = 0; length < stored.bytes.size(); ++length) {
        Specimen::Record cut = stored;
        cut.bytes.resize(length);
        Specimen reader(cls());
        EXPECT_NE(reader.readRecord(cut), Hosk::eOk) << "cut at " << length;
    }
}
TEST_P(EveryClass, RefusesAnExchangeFile)
{
    ZyDbTqfFiler output(true);
    EXPECT_EQ(Specimen(cls()).writeExchange(output), Hosk::eOk);
    EXPECT_TRUE(output.items().empty());
    ZyDbTqfFiler input(true);
    Specimen reader(cls());
    EXPECT_EQ(reader.readExchange(input), Hosk::eExchangeFormatRefused);
}

INSTANTIATE_TEST_SUITE_P(Registry, EveryClass, testing::ValuesIn(storedClassNames()), testName);
} // namespace KalEveryClass
