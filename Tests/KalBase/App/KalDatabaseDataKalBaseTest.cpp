// The base library's own per-drawing data: its gates through a drawing's open, and the release that saved it.
#include "KalScene.h"

#include "App/KalBaseServices.h"
#include "App/KalDatabaseDataKalBase.h"

#include "ZyDbDatabase.h"
#include "ZyRxEventReactor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Gates {
    bool opening;
    bool notifications;
    bool appendsSuppressed;
    bool operator==(const Gates&) const = default;
};

Gates gatesOf(const ZyDbDatabase* database)
{
    const KalDatabaseDataKalBase* data = KalBaseServices::getDatabaseData(database);
    EXPECT_NE(data, nullptr);
    if (data == nullptr) {
        return {};
    }
    return {data->isOpening(), data->notificationsEnabled(), data->appendNotificationsSuppressed()};
}

// Notes the gates at each stage of a drawing's open that the applications see.
class GateWatch : public ZyRxEventReactor {
public:
    GateWatch() { zyrxEvent()->addReactor(this); }
    ~GateWatch() override { zyrxEvent()->removeReactor(this); }
    GateWatch(const GateWatch&) = delete;
    GateWatch& operator=(const GateWatch&) = delete;

    void databaseConstructed(ZyDbDatabase* database) override { note(L"constructed", database); }
    void initialPmfFileOpenComplete(ZyDbDatabase* database) override { note(L"read", database); }
    void databaseOpened(ZyDbDatabase* database, const std::wstring&) override { note(L"opened", database); }

    std::vector<std::pair<std::wstring, Gates>> seen;

private:
    void note(const wchar_t* stage, ZyDbDatabase* database) { seen.emplace_back(stage, gatesOf(database)); }
};

constexpr Gates kWhileOpening{true, false, true};
constexpr Gates kOpen{false, true, false};

} // namespace

// While a drawing is read and the applications take it up, the gates stand clear of the automatic updates;
// once it is open they are clear, set, clear. Suspensions are clear throughout.
TEST(KalDatabaseDataKalBase, TheGatesOpenWhenTheDrawingIsOpen)
{
    KalScene scene;
    EXPECT_EQ(gatesOf(scene.database()), kOpen);
    {
        GateWatch watch;
        scene.saveAndReopen();
        const std::vector<std::pair<std::wstring, Gates>> expected = {
            {L"constructed", kWhileOpening}, {L"read", kWhileOpening}, {L"opened", kWhileOpening}};
        EXPECT_EQ(watch.seen, expected);
    }
    KalDatabaseDataKalBase* data = KalBaseServices::getDatabaseData(scene.database());
    ASSERT_NE(data, nullptr);
    EXPECT_EQ(gatesOf(scene.database()), kOpen);
    EXPECT_TRUE(data->autoUpdateGatesOpen());
    for (int suspension = 0; suspension < KalDatabaseDataKalBase::kSuspensionCount; ++suspension) {
        EXPECT_FALSE(data->isSuspended(static_cast<KalDatabaseDataKalBase::Suspension>(suspension))) << suspension;
    }
    EXPECT_FALSE(data->suspensionStateHolds());

    // Held back appends close the gates again until they are let through.
    data->setAppendNotificationsSuppressed(true);
    EXPECT_FALSE(data->autoUpdateGatesOpen());
    data->setAppendNotificationsSuppressed(false);
    EXPECT_TRUE(data->autoUpdateGatesOpen());

    // The data is the base library's own: no module can take its name.
    EXPECT_FALSE(KalDatabaseDataMgrDictionary::instance().registerPacketType(KalDatabaseDataKalBase::kAppName,
                                                                             KalDatabaseDataKalBase::desc()));
    EXPECT_EQ(KalBaseServices::getDatabaseData(nullptr), nullptr);
}

// The first numbered suspension state holds only until its end is marked; the others until they are cleared.
TEST(KalDatabaseDataKalBase, ANumberedSuspensionStateHoldsUntilItEnds)
{
    KalScene scene;
    KalDatabaseDataKalBase* data = KalBaseServices::getDatabaseData(scene.database());
    ASSERT_NE(data, nullptr);
    data->setSuspensionState(KalDatabaseDataKalBase::kSuspensionState1);
    EXPECT_TRUE(data->suspensionStateHolds());
    data->markSuspensionStateEnded();
    EXPECT_FALSE(data->suspensionStateHolds());
    for (const auto state : {KalDatabaseDataKalBase::kSuspensionState2, KalDatabaseDataKalBase::kSuspensionState3}) {
        data->setSuspensionState(state);
        data->markSuspensionStateEnded();
        EXPECT_TRUE(data->suspensionStateHolds()) << state;
    }
    data->setSuspensionState(KalDatabaseDataKalBase::kNoSuspensionState);
    EXPECT_FALSE(data->suspensionStateHolds());
}

// A drawing made here has not been saved; saved and read again it names this program's release.
TEST(KalDatabaseDataKalBase, TheSavingReleaseIsThatOfTheProgramThatSavedTheDrawing)
{
    KalScene scene;
    EXPECT_EQ(KalBaseServices::getDatabaseData(scene.database())->savingRelease(),
              KalDatabaseDataKalBase::kUnknownRelease);
    scene.saveAndReopen();
    EXPECT_EQ(KalBaseServices::getDatabaseData(scene.database())->savingRelease(),
              KalDatabaseDataKalBase::kCurrentRelease);
}
