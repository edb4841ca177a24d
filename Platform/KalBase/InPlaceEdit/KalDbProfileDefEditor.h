// The in-place editor of profile definitions as the drawing stores it: a KalDbInplaceEditor over a
// KalImpProfileDefEditor. Editors of the definitions that objects use derive from both.
#pragma once

#include "InPlaceEdit/KalDbInplaceEditor.h"
#include "InPlaceEdit/KalImpProfileDefEditor.h"

class KalDbProfileDefEditor : public KalDbInplaceEditor {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbProfileDefEditor);

    KalDbProfileDefEditor();
    explicit KalDbProfileDefEditor(bool noImplementation) : KalDbInplaceEditor(noImplementation) {}
    ~KalDbProfileDefEditor() override;

    KalImpProfileDefEditor* profileDefEditorImp() { return impAs<KalImpProfileDefEditor>(); }
    const KalImpProfileDefEditor* profileDefEditorImp() const { return impAs<KalImpProfileDefEditor>(); }

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
