#include "ZyDbEditor.h"

#include "ZyDbDatabase.h"
#include "ZyRxEventReactor.h"

#include <set>

#include <algorithm>

namespace {

// Delayed updates may queue more delayed updates; a drawing that keeps queueing would never end its
// command, so the rounds are bounded.
constexpr int kMaxDelayedUpdateRounds = 64;

// Pushes a command for a scope and pops it on every way out.
class CommandFrame {
public:
    template <class Push, class Pop>
    CommandFrame(Push&& push, Pop pop) : mPop(std::move(pop))
    {
        push();
    }
    ~CommandFrame() { mPop(); }
    CommandFrame(const CommandFrame&) = delete;
    CommandFrame& operator=(const CommandFrame&) = delete;

private:
    std::function<void()> mPop;
};

// Brackets one undo step of a drawing, closing it on every way out.
class UndoStep {
public:
    explicit UndoStep(ZyDbDatabase* drawing) : mDrawing(drawing)
    {
        if (mDrawing != nullptr)
            mDrawing->beginUndoStep();
    }
    ~UndoStep()
    {
        if (mDrawing != nullptr)
            mDrawing->endUndoStep();
    }
    UndoStep(const UndoStep&) = delete;
    UndoStep& operator=(const UndoStep&) = delete;

private:
    ZyDbDatabase* mDrawing;
};

// The serials of the drawings that are opening, kept from construction to a complete building model.
class OpeningDrawings : public ZyRxEventReactor {
public:
    OpeningDrawings() { zyrxEvent()->addReactor(this); }

    bool contains(const ZyDbDatabase* drawing) const { return mOpening.contains(drawing->serial()); }

    void databaseConstructed(ZyDbDatabase* drawing) override { mOpening.insert(drawing->serial()); }
    void buildingModelComplete(ZyDbDatabase* drawing) override { mOpening.erase(drawing->serial()); }
    void databaseToBeDestroyed(ZyDbDatabase* drawing) override { mOpening.erase(drawing->serial()); }

private:
    std::set<std::uint32_t> mOpening;
};

OpeningDrawings& openingDrawings()
{
    static OpeningDrawings drawings;
    return drawings;
}

// Watching starts with the library, so that no drawing opens unseen.
const bool gWatchingOpenings = (static_cast<void>(openingDrawings()), true);

} // namespace

ZyDbEditor::ZyDbEditor() = default;

ZyDbEditor& ZyDbEditor::instance()
{
    static ZyDbEditor editor;
    return editor;
}

bool ZyDbEditor::isDrawingOpening(const ZyDbDatabase* drawing) const
{
    return drawing != nullptr && openingDrawings().contains(drawing);
}

Hosk::ErrorStatus ZyDbEditor::lockDrawing(ZyDbDatabase*, bool)
{
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbEditor::runCommand(const std::wstring& name, const std::vector<ZyDbObjectId>& selection,
                                         ZyDbDatabase* drawing, const CommandBody& body)
{
    const bool outermost = mCommands.empty();
    UndoStep step(outermost ? drawing : nullptr);
    Hosk::ErrorStatus status = Hosk::eOk;
    {
        CommandFrame frame(
            [&] {
                Command command;
                command.name = name;
                command.drawing = drawing;
                command.selection = selection;
                command.members.insert(selection.begin(), selection.end());
                mCommands.push_back(std::move(command));
            },
            [this] { mCommands.pop_back(); });
        if (body)
            status = body();
        if (outermost)
            runEndSteps(drawing);
    }
    return status;
}

Hosk::ErrorStatus ZyDbEditor::undo(ZyDbDatabase* drawing)
{
    return runUndoCommand(drawing, false);
}

Hosk::ErrorStatus ZyDbEditor::redo(ZyDbDatabase* drawing)
{
    return runUndoCommand(drawing, true);
}

Hosk::ErrorStatus ZyDbEditor::runUndoCommand(ZyDbDatabase* drawing, bool redoing)
{
    if (drawing == nullptr)
        return Hosk::eNoDatabaseOrParent;
    // Undo and redo are steps of their own: they open no new undo step, and what reacts to them joins the
    // step that they leave for the other direction.
    bool& busy = redoing ? mRedoRunning : mUndoRunning;
    Hosk::ErrorStatus status = Hosk::eOk;
    CommandFrame frame(
        [&] {
            Command command;
            command.name = redoing ? kRedoCommand : kUndoCommand;
            command.drawing = drawing;
            mCommands.push_back(std::move(command));
        },
        [this] { mCommands.pop_back(); });
    busy = true;
    status = redoing ? drawing->redo() : drawing->undo();
    busy = false;
    if (status == Hosk::eOk && mReferenceEvents)
        mReferenceEvents(drawing, kUndoReferenceEvent);
    if (mCommands.size() == 1)
        runEndSteps(drawing);
    return status;
}

void ZyDbEditor::runEndSteps(ZyDbDatabase* drawing)
{
    runDelayedUpdates(drawing);
    runCallbacks(drawing);
    if (mNotification)
        mNotification(kSpaceUpdateNotification, drawing);
    runDelayedUpdates(drawing);
}

void ZyDbEditor::runDelayedUpdates(ZyDbDatabase* drawing)
{
    if (!mDelayedUpdates)
        return;
    CommandFrame frame(
        [&] {
            Command command;
            command.name = kDelayedUpdateCommand;
            command.drawing = drawing;
            mCommands.push_back(std::move(command));
        },
        [this] { mCommands.pop_back(); });
    for (int round = 0; round < kMaxDelayedUpdateRounds && mDelayedUpdates(drawing); ++round) {
    }
}

void ZyDbEditor::runCallbacks(ZyDbDatabase* drawing)
{
    // The list is copied, and each callback is checked again before its call, so that callbacks may add
    // and remove callbacks, themselves included.
    const auto round = mCallbacks;
    for (const auto& [key, callback] : round) {
        const auto stillThere = std::any_of(mCallbacks.begin(), mCallbacks.end(),
                                            [&key = key](const auto& entry) { return entry.first == key; });
        if (stillThere && callback)
            callback(drawing);
    }
}

std::wstring ZyDbEditor::commandName() const
{
    return mCommands.empty() ? std::wstring() : mCommands.back().name;
}

ZyDbDatabase* ZyDbEditor::commandDrawing() const
{
    return mCommands.empty() ? nullptr : mCommands.back().drawing;
}

Hosk::ErrorStatus ZyDbEditor::commandObjects(ZyDbDatabase* drawing, std::vector<ZyDbObjectId>& ids) const
{
    ids.clear();
    // The selection is the outermost command's that runs in the drawing: the delayed updates and undo
    // steps inside it work on the same objects.
    for (const Command& command : mCommands) {
        if (command.drawing == drawing && !command.selection.empty()) {
            ids = command.selection;
            break;
        }
    }
    return Hosk::eOk;
}

bool ZyDbEditor::isInSelection(ZyDbObjectId id) const
{
    return std::any_of(mCommands.begin(), mCommands.end(),
                       [id](const Command& command) { return command.members.contains(id); });
}

void ZyDbEditor::addCommandEndCallback(const std::wstring& key, DrawingCallback callback)
{
    for (auto& entry : mCallbacks) {
        if (entry.first == key) {
            entry.second = std::move(callback);
            return;
        }
    }
    mCallbacks.emplace_back(key, std::move(callback));
}

bool ZyDbEditor::removeCommandEndCallback(const std::wstring& key)
{
    const auto found =
        std::find_if(mCallbacks.begin(), mCallbacks.end(), [&key](const auto& entry) { return entry.first == key; });
    if (found == mCallbacks.end())
        return false;
    mCallbacks.erase(found);
    return true;
}

void ZyDbEditor::reset()
{
    mCommands.clear();
    mCallbacks.clear();
    mDelayedUpdates = nullptr;
    mNotification = nullptr;
    mReferenceEvents = nullptr;
    mSettings = ZyDbEditorSettings();
    mUndoRunning = false;
    mRedoRunning = false;
}
