// Modules calling into one another by name through the services that the base library keeps for them.
#include "App/KalBaseServices.h"
#include "App/KalModuleDependenceMgr.h"
#include "App/KalModuleDependenceService.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

// A module's service with one method, "add", that takes two integers and leaves their sum as its result.
class KalTestSum : public ZyRxObject {
public:
    // Wraps the sum in an object, since an invoked method leaves its result as an owned object and
    // not as a plain number.
    explicit KalTestSum(int value) : value(value) {}
    int value;
};

class KalTestAdder : public KalModuleDependenceService {
public:
    // The flag belongs to the caller and must outlive the service, whose destructor writes to it.
    // Null means that nobody is watching.
    explicit KalTestAdder(bool* deleted = nullptr) : m_deleted(deleted) {}
    ~KalTestAdder() override
    {
        if (m_deleted != nullptr) {
            *m_deleted = true;
        }
    }
    bool invokeMethod(const std::wstring& method) override
    {
        // Checked before any argument is taken, so a call refused for its name or its argument
        // count leaves the list as it was.
        if (method != L"add" || arguments().size() != 2) {
            return false;
        }
        const boost::any first = takeArgument();
        const boost::any second = takeArgument();
        // The pointer form of any_cast gives null for another type where the other form would
        // throw. Both arguments have been taken by now, so a call refused here does not put them
        // back.
        const int* left = boost::any_cast<int>(&first);
        const int* right = boost::any_cast<int>(&second);
        if (left == nullptr || right == nullptr) {
            return false;
        }
        setResult(std::make_unique<KalTestSum>(*left + *right));
        return true;
    }

private:
    bool* m_deleted;
};

TEST(KalModuleDependence, AServiceIsKeptUnderItsModulesNameUntilRemoved)
{
    KalModuleDependenceMgr* manager = KalBaseServices::moduleDependenceMgr();
    ASSERT_NE(manager, nullptr);
    bool deleted = false;
    std::unique_ptr<KalModuleDependenceService> adder = std::make_unique<KalTestAdder>(&deleted);
    // Kept now because a successful add empties the caller's pointer.
    KalModuleDependenceService* kept = adder.get();
    ASSERT_TRUE(manager->addModuleDependence(L"KalTestModule", adder));
    EXPECT_EQ(adder, nullptr);
    EXPECT_EQ(manager->moduleDependence(L"KalTestModule"), kept);
    EXPECT_EQ(manager->moduleDependence(L"KalOtherModule"), nullptr);

    std::unique_ptr<KalModuleDependenceService> second = std::make_unique<KalTestAdder>();
    // A refused add leaves the service with the caller, so second still owns its object.
    EXPECT_FALSE(manager->addModuleDependence(L"KalTestModule", second));
    EXPECT_NE(second, nullptr);
    std::unique_ptr<KalModuleDependenceService> none;
    // This name is free, so it is the null service that is refused.
    EXPECT_FALSE(manager->addModuleDependence(L"KalOtherModule", none));

    EXPECT_TRUE(manager->removeModuleDependence(L"KalTestModule"));
    // The manager owned the service, so removing it also destroys it. Pointers obtained earlier,
    // such as kept, must not be used from here on.
    EXPECT_TRUE(deleted);
    EXPECT_EQ(manager->moduleDependence(L"KalTestModule"), nullptr);
    EXPECT_FALSE(manager->removeModuleDependence(L"KalTestModule"));
}

TEST(KalModuleDependence, AMethodTakesItsArgumentsFromTheFrontAndLeavesItsResult)
{
    KalTestAdder adder;
    adder.addArgument(2);
    adder.addArgument(3);
    ASSERT_TRUE(adder.invokeMethod(L"add"));
    EXPECT_TRUE(adder.arguments().empty());
    const auto* sum = dynamic_cast<const KalTestSum*>(adder.result());
    ASSERT_NE(sum, nullptr);
    EXPECT_EQ(sum->value, 5);

    adder.addArgument(2);
    EXPECT_FALSE(adder.invokeMethod(L"subtract"));
    // The wrong method name was turned down before anything was taken, so the one argument is
    // still waiting. The caller has to clear it, or it would come first in the next call.
    EXPECT_EQ(adder.arguments().size(), 1U);
    adder.clearArguments();
    EXPECT_TRUE(adder.arguments().empty());
}

} // namespace
