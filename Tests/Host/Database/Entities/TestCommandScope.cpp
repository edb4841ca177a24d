// The command scope of the editor: name and selection inside, the steps at its end in their order, and undo
// and redo as commands that take back the whole step.
#include "ZyDbBlockTableRecord.h"
#include "ZyDbEditor.h"
#include "ZyDbLine.h"
#include "ZyDbPrintSink.h"
#include "ZyDbRegenQueue.h"
#include "ZyRxEventReactor.h"

#include "ZyGeMatrix3d.h"

#include <gtest/gtest.h>

namespace {

// The editor is one object for the whole program, while the handlers that tests give it capture
// members and locals of a single test. It is therefore reset on both sides of each test, and the
// second reset runs before the fixture's drawing and steps are destroyed.
class CommandScope : public ::testing::Test {
protected:
    void SetUp() override { editor.reset(); }
    void TearDown() override { editor.reset(); }

    // Adds a closed line from (0, y) to (10, y) to model space. The lines must be closed, since
    // the tests and the commands open them again for write.
    ZyDbObjectId addLine(double y)
    {
        ZyDbObjectPointer<ZyDbBlockTableRecord> space(drawing.modelSpaceId(), ZyDb::kForWrite);
        auto line = std::make_unique<ZyDbLine>(ZyGePoint3d(0, y, 0), ZyGePoint3d(10, y, 0));
        line->setDatabaseDefaults(&drawing);
        ZyDbLine* raw = line.get();
        ZyDbObjectId id;
        EXPECT_EQ(space->appendObject(id, line), Hosk::eOk);
        EXPECT_EQ(raw->close(), Hosk::eOk);
        return id;
    }
    ZyGePoint3d startOf(ZyDbObjectId id)
    {
        ZyDbObjectPointer<ZyDbLine> line(id, ZyDb::kForRead);
        return line->startPoint();
    }
    std::int16_t colorOf(ZyDbObjectId id)
    {
        ZyDbObjectPointer<ZyDbLine> line(id, ZyDb::kForRead);
        return line->colorIndex();
    }

    ZyDbEditor& editor = ZyDbEditor::instance();
    ZyDbDatabase drawing;
    std::vector<std::string> steps;
};

// Follows one command from its body through its end steps, then through undo and redo. The
// handlers write to the shared list of steps, so the order across different kinds of handler can
// be compared in one go.
TEST_F(CommandScope, NameSelectionAndTheEndStepsInOrder)
{
    const ZyDbObjectId a = addLine(0);
    const ZyDbObjectId b = addLine(5);
    const ZyDbObjectId other = addLine(9);
    bool delayedWork = false;
    // Answers whether there was work and clears the flag. The answer matters for the number of
    // calls: after one that reports work, the editor has to ask again.
    editor.setDelayedUpdateHandler([&](ZyDbDatabase* where) {
        EXPECT_EQ(where, &drawing);
        steps.push_back("delayed " + std::string(editor.commandName() == L"KALOBJRELUPDATE" ? "named" : "unnamed"));
        const bool had = delayedWork;
        delayedWork = false;
        return had;
    });
    editor.addCommandEndCallback(L"recolour", [&](ZyDbDatabase*) {
        steps.push_back("callback");
        // Opening the line for write here also shows that the command body has let go of it before
        // the end steps begin.
        ZyDbObjectPointer<ZyDbLine> line(a, ZyDb::kForWrite);
        EXPECT_EQ(line->setColorIndex(1), Hosk::eOk);
        delayedWork = true; // the callback queues a delayed update
    });
    editor.setNotificationHandler([&](const std::wstring& name, ZyDbDatabase*) {
        EXPECT_EQ(name, L"KALSPACEAUTOUPDATE|UPDATE");
        steps.push_back("notification");
    });

    // The selection holds a and b but not the third line, so the body can check both answers of
    // isInSelection. The move by 3 in y gives the undo something to take back besides the colour.
    const Hosk::ErrorStatus status = editor.runCommand(L"MOVE", {a, b}, &drawing, [&] {
        EXPECT_EQ(editor.commandName(), L"MOVE");
        std::vector<ZyDbObjectId> ids;
        EXPECT_EQ(editor.commandObjects(&drawing, ids), Hosk::eOk);
        EXPECT_EQ(ids, (std::vector<ZyDbObjectId>{a, b}));
        EXPECT_TRUE(editor.isInSelection(b));
        EXPECT_FALSE(editor.isInSelection(other));
        ZyDbObjectPointer<ZyDbLine> line(a, ZyDb::kForWrite);
        return line->transformBy(ZyGeMatrix3d::translation({0, 3, 0}));
    });
    EXPECT_EQ(status, Hosk::eOk);
    // The first delayed call finds no work. The callback then queues some, the notification
    // follows, the next delayed call reports that work, and the last finds none and ends the
    // round.
    EXPECT_EQ(steps, (std::vector<std::string>{"delayed named", "callback", "notification", "delayed named",
                                               "delayed named"}));
    // Name and selection last only as long as the command. The query for objects still succeeds
    // outside it, with an empty list.
    EXPECT_EQ(editor.commandName(), L"");
    std::vector<ZyDbObjectId> after;
    EXPECT_EQ(editor.commandObjects(&drawing, after), Hosk::eOk);
    EXPECT_TRUE(after.empty());
    EXPECT_EQ(startOf(a), ZyGePoint3d(0, 3, 0));
    EXPECT_EQ(colorOf(a), 1);

    // One undo takes back the move and the callback's change.
    std::vector<std::wstring> namesDuringUndo;
    editor.setReferenceEventHandler([&](ZyDbDatabase*, int event) {
        EXPECT_EQ(event, 1);
        EXPECT_TRUE(editor.isUndoRunning() || editor.commandName() == L"U" || editor.commandName() == L"REDO");
        namesDuringUndo.push_back(editor.commandName());
        steps.push_back("reference event");
    });
    // Undo and redo run as commands themselves. With the callback gone, the colours seen below can
    // come only from undo and redo, not from a fresh recolouring.
    editor.removeCommandEndCallback(L"recolour");
    steps.clear();
    ASSERT_EQ(editor.undo(&drawing), Hosk::eOk);
    EXPECT_EQ(startOf(a), ZyGePoint3d(0, 0, 0));
    EXPECT_EQ(colorOf(a), ZyDb::kColorByLayer);
    // Only the first step is compared: the reference event has to come ahead of any end step of
    // the undo.
    EXPECT_EQ(steps.front(), "reference event");
    ASSERT_EQ(editor.redo(&drawing), Hosk::eOk);
    EXPECT_EQ(startOf(a), ZyGePoint3d(0, 3, 0));
    EXPECT_EQ(colorOf(a), 1);
    // Exactly one reference event for each of the two, raised while the name was still set.
    EXPECT_EQ(namesDuringUndo, (std::vector<std::wstring>{L"U", L"REDO"}));
    EXPECT_EQ(editor.commandName(), L"");
}

// The first callback removes itself while the callbacks are being run, and the second must not be
// skipped for it. Command A gives "first", "second"; command B gives only "second".
TEST_F(CommandScope, CallbacksRunInOrderAndMayRemoveThemselves)
{
    editor.addCommandEndCallback(L"first", [&](ZyDbDatabase*) {
        steps.push_back("first");
        editor.removeCommandEndCallback(L"first");
    });
    editor.addCommandEndCallback(L"second", [&](ZyDbDatabase*) { steps.push_back("second"); });
    EXPECT_EQ(editor.runCommand(L"A", {}, &drawing, [] { return Hosk::eOk; }), Hosk::eOk);
    // A command that fails still runs its end steps, and its own status is what the caller gets.
    EXPECT_EQ(editor.runCommand(L"B", {}, &drawing, [] { return Hosk::eNotApplicable; }), Hosk::eNotApplicable);
    EXPECT_EQ(steps, (std::vector<std::string>{"first", "second", "second"}));
    // An inner command belongs to the outer one: its end steps wait for the outermost end.
    steps.clear();
    // Two commands end here, but "second" is logged once. The inner command has its own name while
    // it runs, and its status passes out through the outer one.
    EXPECT_EQ(editor.runCommand(L"OUTER", {}, &drawing,
                                [&] {
                                    return editor.runCommand(L"INNER", {}, &drawing, [&] {
                                        EXPECT_EQ(editor.commandName(), L"INNER");
                                        return Hosk::eOk;
                                    });
                                }),
              Hosk::eOk);
    EXPECT_EQ(steps, (std::vector<std::string>{"second"}));
}

// The list b, a, null, b comes back as a, b: the null id is dropped, the repeated one is kept
// once, and the order is not that of the call.
TEST_F(CommandScope, QueueForRegenOnlyCollects)
{
    const ZyDbObjectId a = addLine(0);
    const ZyDbObjectId b = addLine(1);
    const bool hadUndo = drawing.hasUndo();
    const ZyDbObjectId ids[] = {b, a, ZyDbObjectId::kNull, b};
    zydbQueueForRegen(ids, 4);
    EXPECT_EQ(ZyDbRegenQueue::queued(&drawing), (std::vector<ZyDbObjectId>{a, b}));
    EXPECT_TRUE(ZyDbRegenQueue::isQueued(a));
    // Queueing must not record anything for undo, as it changes nothing in the drawing.
    EXPECT_EQ(drawing.hasUndo(), hadUndo);
    ZyDbRegenQueue::clear(&drawing);
    EXPECT_TRUE(ZyDbRegenQueue::queued(&drawing).empty());
}

TEST(RegenQueue, GoesWithItsDrawing)
{
    // Declared outside the block so that the id can still be asked about once its drawing is
    // destroyed.
    ZyDbObjectId line;
    {
        ZyDbDatabase drawing;
        ZyDbObjectPointer<ZyDbBlockTableRecord> space(drawing.modelSpaceId(), ZyDb::kForWrite);
        auto entity = std::make_unique<ZyDbLine>(ZyGePoint3d(0, 0, 0), ZyGePoint3d(10, 0, 0));
        entity->setDatabaseDefaults(&drawing);
        ZyDbLine* raw = entity.get();
        ASSERT_EQ(space->appendObject(line, entity), Hosk::eOk);
        ASSERT_EQ(raw->close(), Hosk::eOk);
        // Closed by hand so that the status can be checked, and so that model space is no longer
        // open when the line is queued.
        ASSERT_EQ(space.close(), Hosk::eOk);
        zydbQueueForRegen(&line, 1);
        ASSERT_TRUE(ZyDbRegenQueue::isQueued(line));
    }
    EXPECT_FALSE(ZyDbRegenQueue::isQueued(line));
}

} // namespace

namespace {

TEST(PrintSink, TextGoesToTheReplacedSinkAndTheOldOneComesBack)
{
    std::vector<std::wstring> printed;
    // The former sink is kept to be put back. The new one writes to a local vector, so it must not
    // stay in place after the test.
    ZyDbPrintSink::Sink previous =
        ZyDbPrintSink::replace([&](ZyDbPrintSink::Channel channel, const std::wstring& text) {
            printed.push_back((channel == ZyDbPrintSink::Channel::kAlert ? L"alert: " : L"") + text);
        });
    // The string is passed as a std::wstring, not as a character pointer, and %s has to accept it.
    zyutPrintf(L"%s has %d walls\n", std::wstring(L"Storey 1"), 12);
    ZyDbPrintSink::alert(L"Wall cleanup failed");
    // Put back before the comparison, so the sink is restored whatever the check finds.
    ZyDbPrintSink::replace(std::move(previous));
    EXPECT_EQ(printed, (std::vector<std::wstring>{L"Storey 1 has 12 walls\n", L"alert: Wall cleanup failed"}));
}

} // namespace

namespace {

// Asks the editor, while a drawing opens, whether it is opening.
class OpeningProbe : public ZyRxEventReactor {
public:
    // Registers itself on construction and leaves in the destructor, so no event reaches a probe
    // that is gone.
    OpeningProbe() { zyrxEvent()->addReactor(this); }
    ~OpeningProbe() override { zyrxEvent()->removeReactor(this); }

    std::vector<bool> answers;

    void initialPmfFileOpenComplete(ZyDbDatabase* drawing) override
    {
        answers.push_back(ZyDbEditor::instance().isDrawingOpening(drawing));
    }
};

TEST(EditorQueries, ADrawingIsOpeningOnlyUntilItsModelIsComplete)
{
    // Made before the drawing, because the event comes while the drawing is being constructed; a
    // later probe would miss it.
    OpeningProbe probe;
    ZyDbDatabase drawing;
    // One answer, and it is true: the event came once, with the drawing still counted as opening.
    // The next check shows that this has ended when the constructor returns.
    EXPECT_EQ(probe.answers, std::vector<bool>{true});
    EXPECT_FALSE(ZyDbEditor::instance().isDrawingOpening(&drawing));
    EXPECT_EQ(ZyDbEditor::instance().lockDrawing(&drawing, true), Hosk::eOk);
}

} // namespace
