// The editor's state as the host keeps it, with or without a user interface: the command that runs, on
// which selection and drawing, undo and redo as commands, the steps that follow every command, and the
// answers that the base library's editor services give.
//
// All editing runs in a command scope (runCommand), because objects act on the command's name and its
// selection. The scope is one undo step. At its end, inside that step and in this order, come the delayed
// updates (run as the command "KALOBJRELUPDATE"), the command-end callbacks in the order they were added,
// and the notification "KALSPACEAUTOUPDATE|UPDATE"; delayed updates that the last two queue run before the
// scope ends. Undo runs as the command "U" and redo as "REDO"; both report the reference event 1 once the
// objects are restored, before the callbacks.
#pragma once

#include "ZyDbObjectId.h"

#include "HoskErrorStatus.h"

#include <functional>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

class ZyDbDatabase;

// The answers of the editor queries that the Parts leave free. Each has a name of its own and a caller may
// set it; the values here are those that hold without a user interface.
struct ZyDbEditorSettings {
    bool referenceEditActive = false;
    bool holdBackWallUpdates = false;
    bool suppressRehosting = false;
    int countQuery = 0;
    // Extend and trim switches and the about-to-change notice: stored, with no effect of their own.
    bool extendToApparentIntersection = false;
    bool trimToApparentIntersection = false;
    bool extendAcrossReferences = false;
    bool aboutToChangeNotice = false;
    // The view direction, and sizes in pixels or drawing units.
    double viewDirectionX = 0.0;
    double viewDirectionY = 0.0;
    double viewDirectionZ = 1.0;
    double pixelSize = 1.0;
    double markerSize = 5.0;
    double gripSize = 5.0;
    double gap = 0.0;
};

class ZyDbEditor {
public:
    static constexpr const wchar_t* kUndoCommand = L"U";
    static constexpr const wchar_t* kRedoCommand = L"REDO";
    static constexpr const wchar_t* kDelayedUpdateCommand = L"KALOBJRELUPDATE";
    static constexpr const wchar_t* kSpaceUpdateNotification = L"KALSPACEAUTOUPDATE|UPDATE";
    // The reference event that undo and redo report once the objects are restored.
    static constexpr int kUndoReferenceEvent = 1;

    using CommandBody = std::function<Hosk::ErrorStatus()>;
    using DrawingCallback = std::function<void(ZyDbDatabase*)>;
    // Runs the queued delayed updates of a drawing; answers whether there were any.
    using DelayedUpdateHandler = std::function<bool(ZyDbDatabase*)>;
    using NotificationHandler = std::function<void(const std::wstring&, ZyDbDatabase*)>;
    using ReferenceEventHandler = std::function<void(ZyDbDatabase*, int)>;

    // The editor of the process; it always exists.
    static ZyDbEditor& instance();

    // Runs `body` as the command `name` on `selection` in `drawing`, in one undo step, followed by the steps
    // at the end of a command. The body's status is the result. Commands nest; an inner one is part of the
    // outer one's undo step and its end steps run only at the outermost end.
    Hosk::ErrorStatus runCommand(const std::wstring& name, const std::vector<ZyDbObjectId>& selection,
                                 ZyDbDatabase* drawing, const CommandBody& body);
    // Undo and redo of the drawing's last step, as the commands "U" and "REDO".
    Hosk::ErrorStatus undo(ZyDbDatabase* drawing);
    Hosk::ErrorStatus redo(ZyDbDatabase* drawing);

    // The running command's name as given, empty outside a command.
    std::wstring commandName() const;
    ZyDbDatabase* commandDrawing() const;
    // The running command's selection in that drawing, in order; status 0, also when it is empty or when no
    // command runs in that drawing.
    Hosk::ErrorStatus commandObjects(ZyDbDatabase* drawing, std::vector<ZyDbObjectId>& ids) const;
    bool isInSelection(ZyDbObjectId id) const;
    bool isUndoRunning() const { return mUndoRunning || mRedoRunning; }
    bool isUndoBusy() const { return mUndoRunning; }
    bool isRedoBusy() const { return mRedoRunning; }

    // Command-end callbacks, run in the order they were added. A key added again replaces its callback in
    // place; removal inside a callback is safe.
    void addCommandEndCallback(const std::wstring& key, DrawingCallback callback);
    bool removeCommandEndCallback(const std::wstring& key);
    void setDelayedUpdateHandler(DelayedUpdateHandler handler) { mDelayedUpdates = std::move(handler); }
    void setNotificationHandler(NotificationHandler handler) { mNotification = std::move(handler); }
    void setReferenceEventHandler(ReferenceEventHandler handler) { mReferenceEvents = std::move(handler); }

    // True from a drawing's construction until its building model is complete, that is while it opens; the
    // base library holds back its updates meanwhile.
    bool isDrawingOpening(const ZyDbDatabase* drawing) const;
    // The editor's lock of a drawing for a scope: always granted without a user interface.
    Hosk::ErrorStatus lockDrawing(ZyDbDatabase* drawing, bool lock);

    ZyDbEditorSettings& settings() { return mSettings; }
    const ZyDbEditorSettings& settings() const { return mSettings; }

    // Puts the editor back as it starts: no command, no callbacks, no handlers, default settings.
    void reset();

private:
    struct Command {
        std::wstring name;
        ZyDbDatabase* drawing = nullptr;
        std::vector<ZyDbObjectId> selection;
        std::unordered_set<ZyDbObjectId> members;
    };

    void runEndSteps(ZyDbDatabase* drawing);
    void runDelayedUpdates(ZyDbDatabase* drawing);
    void runCallbacks(ZyDbDatabase* drawing);
    Hosk::ErrorStatus runUndoCommand(ZyDbDatabase* drawing, bool redoing);
    ZyDbEditor();

    std::vector<Command> mCommands;
    std::vector<std::pair<std::wstring, DrawingCallback>> mCallbacks;
    DelayedUpdateHandler mDelayedUpdates;
    NotificationHandler mNotification;
    ReferenceEventHandler mReferenceEvents;
    ZyDbEditorSettings mSettings;
    bool mUndoRunning = false;
    bool mRedoRunning = false;
};
