// Runs an in-place edit: start it on an entity with an editor, save it, save one component as new, or discard
// it. The editor is a database object of the drawing from start to end, kept under kEditorKey in the named
// objects dictionary, so a drawing runs at most one edit; all that the edit changes is ordinary undoable
// state. Each call below is one command: the caller brackets it as it brackets any command.
//
// A start calls the editor's setInplaceEditingData and then starts each component; a failed start is
// discarded, so that the edited entity and the drawing are as they were. Save and discard run the components
// first (saving only active ones, discarding every one), then the editor, and last erase the edit entities,
// the temporary records the components name and the editor itself.
#pragma once

#include "HoskErrorStatus.h"
#include "KalRmCString.h"
#include "ZyDbObjectId.h"

#include <memory>

class KalDbInplaceEditor;
class KalDispRepTData;
class KalInplaceEditingParams;
class KalStreamHosk;
class ZyDbDatabase;

class KalInplaceEditor {
public:
    static constexpr const wchar_t* kEditorKey = L"KAL_INPLACE_EDITOR";

    // The editor of the edit that runs on the entity, or null.
    static ZyDbObjectId editorOf(ZyDbObjectId entityId);

    // Starts an edit of the entity with the editor, which the drawing takes. eNullObjectId for a null entity,
    // eAlreadyExists while another edit runs in the drawing (the editor stays with the caller then), the open
    // status of the entity, else the status of the set-up: on a failure everything is discarded again.
    [[nodiscard]] static Hosk::ErrorStatus start(std::unique_ptr<KalDbInplaceEditor>& editor, ZyDbObjectId entityId,
                                                 ZyDbObjectId& editorId);
    // Saves the edit into the edited entity and its records, and ends it. eKeyNotFound when no edit runs.
    [[nodiscard]] static Hosk::ErrorStatus save(ZyDbDatabase* database, KalInplaceEditingParams* params = nullptr);
    // Saves one component as new while the edit goes on.
    [[nodiscard]] static Hosk::ErrorStatus saveAsNew(ZyDbDatabase* database, int componentIndex,
                                                     KalInplaceEditingParams* params);
    // Puts everything back as it was before the start, and ends the edit. eKeyNotFound when no edit runs.
    [[nodiscard]] static Hosk::ErrorStatus discard(ZyDbDatabase* database);
    // Brings every edit entity up to the edited entity.
    [[nodiscard]] static Hosk::ErrorStatus updateEditEntities(ZyDbDatabase* database);
    // Whether the running edit refuses the command; false when no edit runs.
    static bool isCommandRefused(ZyDbDatabase* database, const KalRmCString& commandName);
    // Lets the component that shows the edit entity draw what it adds to it.
    static void drawAdditionalGraphics(ZyDbObjectId editEntityId, KalStreamHosk* stream,
                                       const KalDispRepTData* drawData);
};
