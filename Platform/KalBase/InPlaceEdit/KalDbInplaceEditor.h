// The in-place editor as the drawing stores it: a database object over a KalImpInplaceEditor. A drawing holds
// at most one, for the edit that runs in it (KalInplaceEditor finds it); it lives from the start of the edit
// to its save or discard, so that the edit is undone, redone, saved and reopened like any other object.
//
// Editors derive a database class from it; the answers below are those the framework asks before and after
// running the edit.
#pragma once

#include "InPlaceEdit/KalImpInplaceEditor.h"

#include "Objects/KalDbObject.h"
#include "Objects/KalDbRegistration.h"

class KalDbInplaceEditor : public KalDbObject {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbInplaceEditor);

    KalDbInplaceEditor();
    explicit KalDbInplaceEditor(bool noImplementation) : KalDbObject(noImplementation) {}
    ~KalDbInplaceEditor() override;

    KalImpInplaceEditor* inplaceEditorImp() { return impAs<KalImpInplaceEditor>(); }
    const KalImpInplaceEditor* inplaceEditorImp() const { return impAs<KalImpInplaceEditor>(); }

    // The class of the edit state that the grip machinery keeps while the edit runs.
    virtual const ZyRxClass* gripEditStateClass() const;
    // Whether saving brings the objects anchored to the edited entity up to it; false by default.
    virtual bool inplaceEditSaveUpdatesAnchoredObjects() const { return false; }
    // Whether the edit is run from the standard set of save, save-as and discard tools; true by default.
    virtual bool useStandardInPlaceEditToolBar() const { return true; }
    // Whether the edited entity is drawn again after an undo inside the edit; false by default.
    virtual bool regenParentEntityAfterUndo() const { return false; }
    // Whether the user's coordinate system follows the edit's plane while the edit runs; true by default.
    virtual bool automaticallySwitchUCS() const { return true; }

    // An erased edit entity is handed to the editor's components.
    void message(int kind, const ZyDbObject* sender, int relationKind) override;

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
