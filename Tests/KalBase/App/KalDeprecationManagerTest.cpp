// The deprecators that modules register with the base services while they are loaded.
#include "App/KalDeprecationManager.h"
#include "App/KalBaseServices.h"
#include "App/KalDeprecator.h"

#include <gtest/gtest.h>

namespace {

// Each stage succeeds without doing anything. The test does not run them and uses the objects only
// for their addresses.
class KalTestDeprecator : public KalDeprecator {
public:
    Hosk::ErrorStatus preDeprecate(ZyDbDatabase*) override { return Hosk::eOk; }
    Hosk::ErrorStatus deprecate(ZyDbDatabase*, const ClassPairs&, const ReplacementMap&) override { return Hosk::eOk; }
    Hosk::ErrorStatus postDeprecate(ZyDbDatabase*, const ClassPairs&, const ReplacementMap&) override
    {
        return Hosk::eOk;
    }
};

} // namespace

TEST(KalDeprecationManager, KeepsDeprecatorsInTheOrderRegisteredUntilTakenBack)
{
    KalDeprecationManager* manager = KalBaseServices::deprecationManager();
    ASSERT_NE(manager, nullptr);
    KalTestDeprecator first;
    KalTestDeprecator second;
    // The manager hands back these same addresses of local objects, so both must be unregistered
    // before the test ends.
    EXPECT_TRUE(manager->registerDeprecator(&first));
    EXPECT_TRUE(manager->registerDeprecator(&second));
    // A duplicate and a null are both refused, and the list checked next shows that neither left
    // an entry.
    EXPECT_FALSE(manager->registerDeprecator(&first));
    EXPECT_FALSE(manager->registerDeprecator(nullptr));
    EXPECT_EQ(manager->registered(), (std::vector<KalDeprecator*>{&first, &second}));
    EXPECT_TRUE(manager->unregisterDeprecator(&first));
    EXPECT_FALSE(manager->isRegistered(&first));
    EXPECT_FALSE(manager->unregisterDeprecator(&first));
    EXPECT_TRUE(manager->unregisterDeprecator(&second));
    // Holds only if nothing else in the process has left a deprecator registered.
    EXPECT_TRUE(manager->registered().empty());
}
