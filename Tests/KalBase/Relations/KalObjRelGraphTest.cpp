// The relation graph: indexes, kinds as seen from each end, laziness, erasure and messages.
#include "KalScene.h"
#include "KalTestLinked.h"

#include "App/KalAppEditorServices.h"
#include "Relations/KalMsgObject.h"
#include "Relations/KalObjRelGraph.h"

#include "ZyDbDatabase.h"
#include "ZyRxEventReactor.h"

namespace {

// Adds an object that reports the given references. With passesChangesOn set, it modifies itself
// on each message it can upgrade for, which starts a further round of messages to its own
// referrers.
ZyDbObjectId addLinked(KalScene& scene, std::vector<KalObjReference> references, bool passesChangesOn = false)
{
    return scene.addWith<KalDbTestLinked>([&](KalDbTestLinked& object) {
        object.linked()->references = std::move(references);
        object.linked()->passesChangesOn = passesChangesOn;
    });
}

KalObjRelGraph& graphOf(const KalScene& scene)
{
    KalObjRelGraph* graph = KalObjRelGraph::forDatabase(scene.database());
    EXPECT_NE(graph, nullptr);
    return *graph;
}

// Gives a braced list its vector type. The gtest macros can't deduce one from bare braces, and
// commas inside braces would split the macro's arguments.
std::vector<KalObjReference> refs(std::initializer_list<KalObjReference> list)
{
    return list;
}

// The receivers of the logged messages that the sender sent, in order.
std::vector<ZyDbObjectId> receiversOf(ZyDbObjectId sender)
{
    // A receiver that heard the sender twice appears twice, so comparing with an exact list also
    // checks that nobody was told more than once.
    std::vector<ZyDbObjectId> receivers;
    for (const KalDbTestLinked::Heard& heard : KalDbTestLinked::log()) {
        if (heard.sender == sender) {
            receivers.push_back(heard.receiver);
        }
    }
    return receivers;
}

} // namespace

TEST(KalObjRelGraph, EachKindIsListedAsSeenFromTheTarget)
{
    KalScene scene;
    const ZyDbObjectId target = addLinked(scene, {});
    // The kind the referrer reports, the kind under which the target then lists it, and whether
    // the referrer in turn lists the target.
    struct Case {
        int reported;
        int listedByTarget;
        bool twoWay;
    };
    // Take {3, 2, true}: the referrer reports the target with 3, the target's list shows the
    // referrer with 2, and the referrer's own list shows the target with 3. For {1, 0, false} the
    // target sees 0 and nothing comes back.
    const Case cases[] = {{0, 0, false}, {1, 0, false}, {3, 2, true}, {5, 4, true}, {6, 6, false}};
    for (const Case& testCase : cases) {
        const ZyDbObjectId referrer = addLinked(scene, refs({{target, testCase.reported}}));
        KalObjRelGraph& graph = graphOf(scene);
        // The last entry is the current referrer, because results are in handle order and it is
        // the newest object.
        EXPECT_EQ(graph.getReferencesToMe(target).back(), (KalObjReference{referrer, testCase.listedByTarget}));
        EXPECT_EQ(graph.getReferencesFromMe(referrer), refs({{target, testCase.reported}}));
        const std::vector<KalObjReference> backwards = graph.getReferencesToMe(referrer);
        EXPECT_EQ(backwards.size(), testCase.twoWay ? 1u : 0u) << testCase.reported;
        if (testCase.twoWay) {
            EXPECT_EQ(backwards.front(), (KalObjReference{target, testCase.reported}));
        }
        EXPECT_EQ(scene.read<KalDbTestLinked>(referrer)->objectId(), referrer);
        // Erased at the end of each round, so that the target's list doesn't keep the referrers of
        // earlier cases.
        scene.edit<KalDbTestLinked>(referrer, [](KalDbTestLinked& object) { ASSERT_EQ(object.erase(), Hosk::eOk); });
    }
}

TEST(KalObjRelGraph, ResultsComeInHandleOrderAndDropNullIds)
{
    KalScene scene;
    const ZyDbObjectId target = addLinked(scene, {});
    // The null id stands beside a valid one, so dropping it must not cost the other reference. The
    // last check of this test looks for exactly the target.
    const ZyDbObjectId first = addLinked(scene, refs({{target, 0}, {ZyDbObjectId::kNull, 0}}));
    const ZyDbObjectId second = addLinked(scene, refs({{target, 0}}));
    // A later change of the earlier object must not move it behind the later one.
    scene.edit<KalDbTestLinked>(first, [](KalDbTestLinked& object) { object.assertWriteEnabled(); });
    // first was created earlier and so has the lower handle. Being modified last must not move it.
    EXPECT_EQ(graphOf(scene).getReferencesToMe(target), refs({{first, 0}, {second, 0}}));
    EXPECT_EQ(graphOf(scene).getReferencesFromMe(first), refs({{target, 0}}));
}

TEST(KalObjRelGraph, ObjectsAreIndexedByClass)
{
    KalScene scene;
    KalObjRelGraph& graph = graphOf(scene);
    // Asked before anything is added, so a class without objects must give a plain no.
    EXPECT_FALSE(graph.hasObjectOfType(KalDbTestLinked::desc()));
    const ZyDbObjectId parent = addLinked(scene, {});
    const ZyDbObjectId child = scene.add<KalDbTestLinkedChild>();
    EXPECT_TRUE(graph.hasObjectOfType(KalDbTestLinked::desc()));
    // An object counts for its base classes too, so asking for the base finds it.
    EXPECT_TRUE(graph.hasObjectOfType(KalDbObject::desc()));
    EXPECT_EQ(graph.getObjectsOfType(KalDbTestLinked::desc()), (std::vector<ZyDbObjectId>{parent, child}));
    // With true, objects of derived classes are left out, and the child disappears from the
    // result.
    EXPECT_EQ(graph.getObjectsOfType(KalDbTestLinked::desc(), true), (std::vector<ZyDbObjectId>{parent}));
    EXPECT_EQ(graph.getObjectsOfType(KalDbTestLinkedChild::desc()), (std::vector<ZyDbObjectId>{child}));
}

TEST(KalObjRelGraph, ErasedObjectsAreLeftOutButTheirEdgesSurvive)
{
    KalScene scene;
    const ZyDbObjectId target = addLinked(scene, {});
    const ZyDbObjectId referrer = addLinked(scene, refs({{target, 0}}));
    scene.edit<KalDbTestLinked>(referrer, [](KalDbTestLinked& object) { ASSERT_EQ(object.erase(), Hosk::eOk); });
    EXPECT_TRUE(graphOf(scene).getReferencesToMe(target).empty());
    // Only the erased referrer leaves the class index; the target stays listed.
    EXPECT_TRUE(graphOf(scene).getObjectsOfType(KalDbTestLinked::desc()) == std::vector<ZyDbObjectId>{target});
    scene.undo();
    // Nothing reports the reference anew after the undo, so the edge must have outlived the
    // erasure.
    EXPECT_EQ(graphOf(scene).getReferencesToMe(target), refs({{referrer, 0}}));
}

TEST(KalObjRelGraph, AChangeReachesTheObjectsOfTheStylesThatUseIt)
{
    KalScene scene;
    const ZyDbObjectId endcap = addLinked(scene, {});
    // The styles pass changes on and the walls don't, so a chain that starts at the endcap ends at
    // the walls.
    const ZyDbObjectId usingStyle = addLinked(scene, refs({{endcap, 0}}), true);
    // The control group: a style and a wall with no link to the endcap, neither of which may hear
    // anything.
    const ZyDbObjectId otherStyle = addLinked(scene, {}, true);
    const ZyDbObjectId firstWall = addLinked(scene, refs({{usingStyle, 0}}));
    const ZyDbObjectId secondWall = addLinked(scene, refs({{usingStyle, 0}}));
    const ZyDbObjectId otherWall = addLinked(scene, refs({{otherStyle, 0}}));

    // The log is one static list shared by all linked objects, and creating the scene or an
    // earlier test may have filled it.
    KalDbTestLinked::log().clear();
    scene.edit<KalDbTestLinked>(endcap, [](KalDbTestLinked& object) { object.assertWriteEnabled(); });
    // The walls don't hear the endcap itself, since they don't refer to it. They hear the style,
    // which modified itself on the endcap's message.
    EXPECT_EQ(receiversOf(endcap), std::vector<ZyDbObjectId>{usingStyle});
    EXPECT_EQ(receiversOf(usingStyle), (std::vector<ZyDbObjectId>{firstWall, secondWall}));
    EXPECT_TRUE(receiversOf(otherStyle).empty());
    for (const KalDbTestLinked::Heard& heard : KalDbTestLinked::log()) {
        EXPECT_EQ(heard.kind, KalMessage::kModified);
        EXPECT_EQ(heard.relationKind, KalRelation::kPlain);
        EXPECT_NE(heard.receiver, otherWall);
    }

    // Suppressed, nobody hears, yet a reference changed meanwhile shows in the next query.
    KalDbTestLinked::log().clear();
    // Has to be matched by the pop below, or the graph would stay silent for the rest of the
    // scene.
    graphOf(scene).pushSuppressNotification();
    scene.edit<KalDbTestLinked>(otherWall, [&](KalDbTestLinked& wall) {
        // Called before the reference list changes, so that the state from before the change is
        // what undo records.
        wall.assertWriteEnabled();
        wall.linked()->references = refs({{usingStyle, 0}});
        wall.recordReferencesModified();
    });
    scene.edit<KalDbTestLinked>(endcap, [](KalDbTestLinked& object) { object.assertWriteEnabled(); });
    graphOf(scene).popSuppressNotification();
    // Checked after the pop, so this also shows that held back messages aren't delivered late.
    EXPECT_TRUE(KalDbTestLinked::log().empty());
    // The two walls from the start and otherWall, which moved over from the other style while
    // messages were suppressed.
    EXPECT_EQ(graphOf(scene).getReferencesToMe(usingStyle).size(), 3u);
}

TEST(KalObjRelGraph, MessagesBetweenObjectsThatReferToEachOtherComeToAnEnd)
{
    KalScene scene;
    const ZyDbObjectId first = addLinked(scene, {}, true);
    // Only second reports a reference. That first hears second as well comes from the two-way
    // kind.
    const ZyDbObjectId second = addLinked(scene, refs({{first, KalRelation::kAnchoredTo}}), true);
    KalDbTestLinked::log().clear();
    scene.edit<KalDbTestLinked>(first, [](KalDbTestLinked& object) { object.assertWriteEnabled(); });
    // The anchored object hears its host with 4 and the host its anchored object with 5; each passes the
    // change on once, and the sender, still notifying, refuses the next round.
    ASSERT_EQ(KalDbTestLinked::log().size(), 2u);
    // second hears the edit and modifies itself, which produces the next entry, where first hears
    // second.
    EXPECT_EQ(KalDbTestLinked::log()[0].receiver, second);
    EXPECT_EQ(KalDbTestLinked::log()[0].relationKind, KalRelation::kAnchoredListed);
    EXPECT_EQ(KalDbTestLinked::log()[1].receiver, first);
    EXPECT_EQ(KalDbTestLinked::log()[1].relationKind, KalRelation::kAnchoredTo);
}

TEST(KalObjRelGraph, ListenersMayLeaveInsideTheirMessage)
{
    // A listener that destroys itself in the middle of its own message.
    struct Leaver : KalMsgObject {
        int heard = 0;
        std::unique_ptr<Leaver>* owner = nullptr;
        void message(int, const ZyDbObject*, int) override
        {
            // Counted before the reset, which destroys this object. No member may be touched after
            // it.
            ++heard;
            owner->reset();
        }
    };
    struct Counter : KalMsgObject {
        std::vector<int> kinds;
        void message(int kind, const ZyDbObject*, int) override { kinds.push_back(kind); }
    };
    KalScene scene;
    const ZyDbObjectId watched = addLinked(scene, {});
    auto leaver = std::make_unique<Leaver>();
    leaver->owner = &leaver;
    Counter counter;
    // Registered ahead of the counter, so the counter is still waiting for the same message when
    // the leaver goes.
    graphOf(scene).registerMsgObject(leaver.get(), watched);
    graphOf(scene).registerMsgObject(&counter, watched);
    graphOf(scene).notifyOnNewObjectOfType(&counter, KalDbTestLinked::desc());

    scene.edit<KalDbTestLinked>(watched, [](KalDbTestLinked& object) { object.assertWriteEnabled(); });
    EXPECT_EQ(leaver, nullptr);
    // This second message would reach a destroyed object if the leaver were still registered.
    scene.edit<KalDbTestLinked>(watched, [](KalDbTestLinked& object) { ASSERT_EQ(object.erase(), Hosk::eOk); });
    static_cast<void>(scene.add<KalDbTestLinkedChild>());
    // The first two kinds come from watching the object. The third comes from the class
    // subscription, which covers the derived class of the new object too.
    EXPECT_EQ(counter.kinds, (std::vector<int>{KalMessage::kModified, KalMessage::kErased, KalMessage::kNew}));
}

TEST(KalObjRelGraph, DelayedUpdatesRunAtTheEndOfTheCommandBeforeItsCallbacks)
{
    KalScene scene;
    const ZyDbObjectId target = addLinked(scene, {});
    const ZyDbObjectId watcher = addLinked(scene, refs({{target, 0}}));
    KalDbTestLinked::log().clear();
    std::size_t heardBeforeCallback = 0;
    KalAppEditorServices& editor = KalAppEditorServices::instance();
    // Records how many messages had arrived when the callback ran. A 1 means the update came
    // first, a 0 would mean it came later.
    editor.addCommandEndCallback(L"test", [&](ZyDbDatabase*) { heardBeforeCallback = receiversOf(target).size(); });
    const Hosk::ErrorStatus status = editor.runCommand(L"MOVE", {target}, scene.database(), [&] {
        graphOf(scene).updateNextChance(target);
        // The same target is asked for in both ways, yet the watcher must hear it once: the
        // requests merge.
        graphOf(scene).addToDelayedUpdateSet(target);
        EXPECT_TRUE(receiversOf(target).empty());
        return Hosk::eOk;
    });
    // The callback holds references to locals of this test while the editor outlives it, so it is
    // removed before the fatal check, which could leave the test early.
    EXPECT_TRUE(editor.removeCommandEndCallback(L"test"));
    ASSERT_EQ(status, Hosk::eOk);
    EXPECT_EQ(receiversOf(target), std::vector<ZyDbObjectId>{watcher});
    EXPECT_EQ(heardBeforeCallback, 1u);

    // Outside a command the update runs when the outermost commit ends.
    KalDbTestLinked::log().clear();
    graphOf(scene).updateNextChance(target);
    // Editing the watcher has nothing to do with the target. It merely supplies a commit at whose
    // end the waiting update can run.
    scene.edit<KalDbTestLinked>(watcher, [](KalDbTestLinked& object) { object.assertWriteEnabled(); });
    EXPECT_EQ(receiversOf(target), std::vector<ZyDbObjectId>{watcher});
    EXPECT_FALSE(graphOf(scene).hasDelayedUpdates());
}

TEST(KalObjRelGraph, ObjectsReadFromAFileAreAnnouncedOnceTheDrawingIsOpen)
{
    struct Counter : KalMsgObject {
        std::vector<ZyDbObjectId> announced;
        void message(int kind, const ZyDbObject* sender, int) override
        {
            // Other kinds are skipped, so the list holds announcements of new objects and nothing
            // else.
            if (kind == KalMessage::kNew) {
                announced.push_back(sender->objectId());
            }
        }
    };
    KalScene scene;
    const ZyDbObjectId first = addLinked(scene, {});
    const ZyDbObjectId second = scene.add<KalDbTestLinkedChild>();
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(scene.database()->writeToBytes(bytes), Hosk::eOk);

    // A listener that subscribes while the drawing is being read, as a module does in its drawing hooks.
    Counter counter;
    struct Subscriber : ZyRxEventReactor {
        Counter* counter = nullptr;
        // Subscribes as soon as the hook runs, before the test itself gets to use the database.
        void databaseConstructed(ZyDbDatabase* database) override
        {
            KalObjRelGraph::forDatabase(database)->notifyOnNewObjectOfType(counter, KalDbTestLinked::desc());
        }
    } subscriber;
    subscriber.counter = &counter;
    zyrxEvent()->addReactor(&subscriber);
    // Built without default content, as a database that is to be filled by reading has to be.
    auto reopened = std::make_unique<ZyDbDatabase>(false);
    ASSERT_EQ(reopened->readFromBytes(bytes, L"announced.pmf"), Hosk::eOk);
    // The reactor is a local object, so it must be off the list before the test ends.
    zyrxEvent()->removeReactor(&subscriber);
    ZyDbObjectId reopenedFirst;
    ZyDbObjectId reopenedSecond;
    // Object ids belong to one database, while handles are kept in the file, so the handles lead
    // to the reopened objects.
    ASSERT_EQ(reopened->getZyDbObjectId(reopenedFirst, first.handle()), Hosk::eOk);
    ASSERT_EQ(reopened->getZyDbObjectId(reopenedSecond, second.handle()), Hosk::eOk);
    // Exactly two entries: each object is announced once, the derived one included.
    EXPECT_EQ(counter.announced, (std::vector<ZyDbObjectId>{reopenedFirst, reopenedSecond}));
}
