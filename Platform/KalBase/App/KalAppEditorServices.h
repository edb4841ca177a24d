// The editor services of the base library. They exist with or without a user interface, because objects act
// on the running command's name and objects: without them no wall reaches its cleanup. All editing runs in
// runCommand, whose end runs the relation graph's delayed updates, the command-end callbacks and the space
// update notification, in that order and within the command's undo step.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"

#include <functional>
#include <string>
#include <vector>

class ZyDbDatabase;
struct ZyDbEditorSettings;

class KalAppEditorServices {
public:
    using CommandBody = std::function<Hosk::ErrorStatus()>;
    using CommandEndCallback = std::function<void(ZyDbDatabase*)>;

    static KalAppEditorServices& instance();

    // Runs the body as the command `name` on the objects in the drawing, as one undo step.
    Hosk::ErrorStatus runCommand(const std::wstring& name, const std::vector<ZyDbObjectId>& objects,
                                 ZyDbDatabase* drawing, const CommandBody& body);

    // The running command's name, empty outside one; callers fold case.
    std::wstring commandName() const;
    // The running command's objects in the drawing; status 0 also when there are none.
    Hosk::ErrorStatus commandObjects(ZyDbDatabase* drawing, std::vector<ZyDbObjectId>& ids) const;
    bool isCommandObject(ZyDbObjectId id) const;
    void addCommandEndCallback(const std::wstring& key, CommandEndCallback callback);
    bool removeCommandEndCallback(const std::wstring& key);
    bool isUndoRunning() const;
    bool isReferenceEditActive() const;

    // The stored answers of the unnamed queries and the four extend-and-trim settings.
    ZyDbEditorSettings& settings();

    // The drawing lock: always given; locking answers eOk.
    [[nodiscard]] Hosk::ErrorStatus lockDrawing(ZyDbDatabase* drawing, bool lock);

private:
    KalAppEditorServices() = default;
};
