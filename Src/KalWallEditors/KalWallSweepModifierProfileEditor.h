// The sweep profile editor: reshapes, in place, the profile definitions that a wall's sweeps run along their
// components. At the start every sweep is pointed at a temporary copy of its definition, so that the wall
// shows the shape being edited; sweeps that share a definition share the copy. One component per sweep
// (KalWallSweepModifierEditorComponent) shows the profile across the sweep and points the sweeps back at the
// end.
#pragma once

#include "InPlaceEdit/KalDbProfileDefEditor.h"
#include "InPlaceEdit/KalImpProfileDefEditor.h"

class KalImpWallSweepModifierProfileEditor : public KalImpProfileDefEditor {
public:
    KAL_DECLARE_MEMBERS(KalImpWallSweepModifierProfileEditor);

    // eInvalidInput without an edited wall. A sweep whose definition cannot be copied keeps it and gets no
    // component.
    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingData() override;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};

class KalDbWallSweepModifierProfileEditor : public KalDbProfileDefEditor {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbWallSweepModifierProfileEditor);

    KalDbWallSweepModifierProfileEditor();
    explicit KalDbWallSweepModifierProfileEditor(bool noImplementation) : KalDbProfileDefEditor(noImplementation) {}

    KalImpWallSweepModifierProfileEditor* wallSweepModifierProfileEditorImp()
    {
        return impAs<KalImpWallSweepModifierProfileEditor>();
    }

    bool inplaceEditSaveUpdatesAnchoredObjects() const override { return true; }

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
