// The roof and floor line editor: edits a wall's roof line and floor line at once, in place, as one closed
// profile in the wall's elevation plane whose vertices the user drags, adds and removes. Its one component
// (KalCutLineEditorComponent) does the work; the editor only makes it.
#pragma once

#include "InPlaceEdit/KalDbInplaceEditor.h"
#include "InPlaceEdit/KalImpInplaceEditor.h"

class KalImpCutLineEditor : public KalImpInplaceEditor {
public:
    KAL_DECLARE_MEMBERS(KalImpCutLineEditor);

    // eInvalidInput without an edited entity; otherwise one component.
    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingData() override;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};

class KalDbCutLineEditor : public KalDbInplaceEditor {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbCutLineEditor);

    KalDbCutLineEditor();
    explicit KalDbCutLineEditor(bool noImplementation) : KalDbInplaceEditor(noImplementation) {}

    KalImpCutLineEditor* cutLineEditorImp() { return impAs<KalImpCutLineEditor>(); }

    const ZyRxClass* gripEditStateClass() const override;
    bool inplaceEditSaveUpdatesAnchoredObjects() const override { return true; }

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
