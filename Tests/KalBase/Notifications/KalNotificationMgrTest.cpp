// Named notifications: delivered in order, also the editor's own at the end of a command, and safe against
// reactors that leave while they are told.
#include "KalScene.h"

#include "App/KalAppEditorServices.h"
#include "Notifications/KalNotificationMgr.h"
#include "Notifications/KalQAFlagsFactory.h"

namespace {

// Keeps the names it is told, in order. When leavesWith is set, it points at the unique pointer
// that owns this very reactor, and the first notification destroys the reactor.
struct Recorder : KalNotificationReactor {
    std::vector<std::wstring> heard;
    std::unique_ptr<KalNotificationReactor>* leavesWith = nullptr;
    void changeOccurred(ZyDbDatabase*, const std::wstring& name) override
    {
        // The name is stored before the reset, because the reset deletes this object and no member
        // may be touched after it.
        heard.push_back(name);
        if (leavesWith != nullptr) {
            leavesWith->reset();
        }
    }
};

} // namespace

TEST(KalNotificationMgr, DeliversNamedNotificationsAndTheEditorsOwn)
{
    KalScene scene;
    Recorder recorder;
    std::unique_ptr<KalNotificationReactor> leaver = std::make_unique<Recorder>();
    static_cast<Recorder*>(leaver.get())->leavesWith = &leaver;
    KalNotificationMgr& manager = KalNotificationMgr::instance();
    // The leaver goes first, so the manager has to carry on to the second reactor after the first
    // one has vanished in the middle of the delivery.
    manager.addReactor(leaver.get());
    manager.addReactor(&recorder);

    manager.sendNotification(scene.database(), L"KALDBVARSPMFSETUP|FACETDEV");
    EXPECT_EQ(leaver, nullptr);
    // The command itself does nothing but return eOk, so the second name the recorder hears does
    // not come from the command's own work.
    ASSERT_EQ(KalAppEditorServices::instance().runCommand(L"MOVE", {}, scene.database(), [] { return Hosk::eOk; }),
              Hosk::eOk);
    ASSERT_EQ(recorder.heard.size(), 2u);
    // Names are compared without regard to case but over their whole length: A is no match for AB.
    EXPECT_TRUE(KalNotificationMgr::isSameName(recorder.heard[0], L"kaldbvarspmfsetup|facetdev"));
    EXPECT_EQ(recorder.heard[1], L"KALSPACEAUTOUPDATE|UPDATE");
    EXPECT_FALSE(KalNotificationMgr::isSameName(L"A", L"AB"));
}

namespace {

// Registered during static initialisation, as modules do.
const bool kRegisteredAtLoad = KalQAFlagsFactory::registerQAFlag(L"TestSwitchOnByDefault", true);

} // namespace

TEST(KalQAFlagsFactory, SwitchesKeepTheirDefaultsUntilSet)
{
    EXPECT_TRUE(kRegisteredAtLoad);
    EXPECT_TRUE(KalQAFlagsFactory::getQAFlag(L"TestSwitchOnByDefault"));
    EXPECT_FALSE(KalQAFlagsFactory::getQAFlag(L"TestSwitchNobodyRegistered"));
    KalQAFlagsFactory::setQAFlag(L"TestSwitchOnByDefault", false);
    // The result follows the value in force, not the default passed in. The switch was set to
    // false, so registering it again with true returns false and does not turn it back on.
    EXPECT_FALSE(KalQAFlagsFactory::registerQAFlag(L"TestSwitchOnByDefault", true));
    EXPECT_FALSE(KalQAFlagsFactory::getQAFlag(L"TestSwitchOnByDefault"));
}

TEST(KalQAFlagsFactory, ADescriptionIsKeptUntilAnotherIsGiven)
{
    // A switch nobody registered has an empty description, as it has the value false.
    EXPECT_TRUE(KalQAFlagsFactory::getQAFlagDescription(L"TestSwitchNobodyRegistered").empty());
    EXPECT_TRUE(KalQAFlagsFactory::registerQAFlag(L"TestDescribedSwitch", true, nullptr, L"Turn on/off testing."));
    EXPECT_EQ(KalQAFlagsFactory::getQAFlagDescription(L"TestDescribedSwitch"), L"Turn on/off testing.");
    // Registered again without one, the switch keeps its description.
    EXPECT_TRUE(KalQAFlagsFactory::registerQAFlag(L"TestDescribedSwitch", true));
    EXPECT_EQ(KalQAFlagsFactory::getQAFlagDescription(L"TestDescribedSwitch"), L"Turn on/off testing.");
}
