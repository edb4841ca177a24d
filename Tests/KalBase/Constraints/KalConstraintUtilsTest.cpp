// The end of the constraint evaluation: delayed functions in the order of their priorities after each command,
// and the regenerations recorded for its two rounds.
#include "Constraints/KalConstraintUtils.h"
#include "App/KalAppEditorServices.h"
#include "Objects/KalDbObject.h"
#include "Objects/KalDbRegistration.h"

#include "KalScene.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace {

// What happened during an evaluation, in order: a function's name, or "regen" and the object's handle.
std::vector<std::string>& events()
{
    static std::vector<std::string> log;
    return log;
}

} // namespace

// An object that logs its regenerations and whether they ran inside the evaluation, and records the objects
// that follow it, if any, for the first and the second round.
class KalDbTestRegenerated : public KalDbObject {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestRegenerated);
    KalDbTestRegenerated() : KalDbObject(false) {}

    void recordForRegen() override
    {
        events().push_back("regen " + std::to_string(objectId().handle().value()) +
                           (KalConstraintUtils::isActionEvaluationInProgress() ? " inside" : " outside"));
        KalConstraintUtils::recordForDelayRegen(followers().first);
        KalConstraintUtils::recordForDelayRegen2ndRound(followers().second);
    }
    std::pair<ZyDbObjectId, ZyDbObjectId>& followers() { return m_followers; }

private:
    std::pair<ZyDbObjectId, ZyDbObjectId> m_followers;
};

KAL_DEFINE_MEMBERS(KalDbTestRegenerated, KalDbObject,
                   ZyRxClassSpec::longForm(0, 0, 0, L"KAL_TEST_REGENERATED", L"")
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, KalVersion::kCurrent));

namespace {

ZyDbObjectId gSecondRoundTarget;

void reconnect()
{
    events().push_back("reconnect");
    KalConstraintUtils::recordForDelayRegen2ndRound(gSecondRoundTarget);
}
void early()
{
    events().push_back("early");
}
void late()
{
    events().push_back("late");
}

Hosk::ErrorStatus runCommand(KalScene& scene, const std::function<void()>& body)
{
    return KalAppEditorServices::instance().runCommand(L"TEST", {}, scene.database(), [&] {
        body();
        return Hosk::eOk;
    });
}

std::string regenOf(ZyDbObjectId id, const char* where)
{
    return "regen " + std::to_string(id.handle().value()) + where;
}

} // namespace

TEST(KalConstraintUtils, DelayedFunctionsRunAtTheEndOfEachCommandByPriorityThenBothRoundsRegenerate)
{
    KalScene scene;
    const ZyDbObjectId first = scene.add<KalDbTestRegenerated>();
    const ZyDbObjectId second = scene.add<KalDbTestRegenerated>();
    gSecondRoundTarget = first;
    KalConstraintUtils::addDelayCallbackFunc(&reconnect, 2147483647);
    KalConstraintUtils::addDelayCallbackFunc(&late, 5);
    KalConstraintUtils::addDelayCallbackFunc(&early, 5);
    // Added again, a function takes its new priority and keeps one entry.
    KalConstraintUtils::addDelayCallbackFunc(&early, -1);
    events().clear();

    ASSERT_EQ(runCommand(scene,
                         [&] {
                             // Recorded twice, regenerated once; in the second round only after the first.
                             KalConstraintUtils::recordForDelayRegen2ndRound(second);
                             KalConstraintUtils::recordForDelayRegen(second);
                             KalConstraintUtils::recordForDelayRegen(second);
                             EXPECT_FALSE(KalConstraintUtils::isActionEvaluationInProgress());
                             EXPECT_TRUE(events().empty());
                         }),
              Hosk::eOk);
    EXPECT_EQ(events(), (std::vector<std::string>{"early", "late", "reconnect", regenOf(second, " inside"),
                                                  regenOf(second, " inside"), regenOf(first, " inside")}));
    EXPECT_FALSE(KalConstraintUtils::isActionEvaluationInProgress());
    EXPECT_TRUE(KalConstraintUtils::removeDelayCallbackFunc(&reconnect));

    // The next command runs what is left; a null or erased object is passed over.
    events().clear();
    scene.edit<KalDbTestRegenerated>(first, [](KalDbTestRegenerated& object) { EXPECT_EQ(object.erase(), Hosk::eOk); });
    ASSERT_EQ(runCommand(scene,
                         [&] {
                             KalConstraintUtils::recordForDelayRegen(ZyDbObjectId());
                             KalConstraintUtils::recordForDelayRegen(first);
                         }),
              Hosk::eOk);
    EXPECT_EQ(events(), (std::vector<std::string>{"early", "late"}));

    // Once the last function goes, commands end without an evaluation.
    EXPECT_TRUE(KalConstraintUtils::removeDelayCallbackFunc(&early));
    EXPECT_TRUE(KalConstraintUtils::removeDelayCallbackFunc(&late));
    EXPECT_FALSE(KalConstraintUtils::removeDelayCallbackFunc(&late));
    events().clear();
    ASSERT_EQ(runCommand(scene, [&] { KalConstraintUtils::recordForDelayRegen(second); }), Hosk::eOk);
    EXPECT_TRUE(events().empty());
    EXPECT_FALSE(KalConstraintUtils::objectHasGeomDependency(second));
}

// What the regenerations record regenerates in the same evaluation, the second round after the first.
TEST(KalConstraintUtils, ObjectsThatARegenerationRecordsFollowInTheSameEvaluation)
{
    KalScene scene;
    const ZyDbObjectId leader = scene.add<KalDbTestRegenerated>();
    const ZyDbObjectId first = scene.add<KalDbTestRegenerated>();
    const ZyDbObjectId second = scene.add<KalDbTestRegenerated>();
    const ZyDbObjectId last = scene.add<KalDbTestRegenerated>();
    scene.edit<KalDbTestRegenerated>(leader, [&](KalDbTestRegenerated& object) {
        object.followers() = {first, second};
    });
    scene.edit<KalDbTestRegenerated>(second, [&](KalDbTestRegenerated& object) { object.followers() = {last, {}}; });
    KalConstraintUtils::addDelayCallbackFunc(&early, 0);
    events().clear();
    ASSERT_EQ(runCommand(scene, [&] { KalConstraintUtils::recordForDelayRegen(leader); }), Hosk::eOk);
    EXPECT_EQ(events(), (std::vector<std::string>{"early", regenOf(leader, " inside"), regenOf(first, " inside"),
                                                  regenOf(second, " inside"), regenOf(last, " inside")}));
    events().clear();
    ASSERT_EQ(runCommand(scene, [] {}), Hosk::eOk);
    EXPECT_EQ(events(), std::vector<std::string>{"early"});
    EXPECT_TRUE(KalConstraintUtils::removeDelayCallbackFunc(&early));
}
