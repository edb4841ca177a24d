// The body modifier editor: edits, in place, the solids that a wall's body modifiers add to, cut from or put in
// place of its components. At the start every body modifier is taken off the wall and shown as a mass element
// in the drawing, one component (KalWallBodyModifierEditorComponent) each, which the user moves and reshapes
// with the ordinary tools. A save turns each mass element back into a body modifier of the wall; a discard
// puts the old ones back. Sweeps stay on the wall throughout.
#pragma once

#include "InPlaceEdit/KalDbInplaceEditor.h"
#include "InPlaceEdit/KalImpInplaceEditor.h"

class KalImpWallBodyModifierEditor : public KalImpInplaceEditor {
public:
    KAL_DECLARE_MEMBERS(KalImpWallBodyModifierEditor);

    // eInvalidInput without an edited wall. The wall's body modifiers leave it, each into a new component.
    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingData() override;
    // While the mass elements are edited the user moves and reshapes them; the commands that turn or scale
    // them are refused. Names are compared with case; the status is left as it is.
    bool invalidSpecialCommandNotAllowedDuringInPlaceEditing(const KalRmCString& commandName,
                                                             CommandStatus& status) const override;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};

class KalDbWallBodyModifierEditor : public KalDbInplaceEditor {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbWallBodyModifierEditor);

    KalDbWallBodyModifierEditor();
    explicit KalDbWallBodyModifierEditor(bool noImplementation) : KalDbInplaceEditor(noImplementation) {}

    KalImpWallBodyModifierEditor* wallBodyModifierEditorImp() { return impAs<KalImpWallBodyModifierEditor>(); }
    const KalImpWallBodyModifierEditor* wallBodyModifierEditorImp() const
    {
        return impAs<KalImpWallBodyModifierEditor>();
    }

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
