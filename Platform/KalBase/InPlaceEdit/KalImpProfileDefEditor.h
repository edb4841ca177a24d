// The data of an in-place edit of profile definitions: an in-place editor whose components
// (KalProfileDefEditorComponent) each show one profile definition for the user to reshape. It keeps the
// place the user picked to start the edit at, where the components show their profiles, and keeps the
// components that edit one definition in step.
#pragma once

#include "InPlaceEdit/KalImpInplaceEditor.h"

#include "ZyGePoint3d.h"

class KalImpProfileDefEditor : public KalImpInplaceEditor {
public:
    KAL_DECLARE_MEMBERS(KalImpProfileDefEditor);

    enum Parameter : std::int32_t {
        kPlacementLocationParam = 10,
    };

    KalImpProfileDefEditor() = default;
    KalImpProfileDefEditor(const KalImpProfileDefEditor&) = default;
    KalImpProfileDefEditor& operator=(const KalImpProfileDefEditor&) = delete;
    ~KalImpProfileDefEditor() override = default;

    // The point the user picked, in world coordinates; set before the edit starts.
    const ZyGePoint3d& placementLocation() const { return m_placementLocation; }
    void setPlacementLocation(const ZyGePoint3d& location);

    // The definition was changed through the edit entity of one component: every other component that edits
    // the same definition shows it again. The first failure is the result.
    [[nodiscard]] Hosk::ErrorStatus updateSharedComponents(ZyDbObjectId editEntityId, ZyDbObjectId newProfileId);

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    ZyGePoint3d m_placementLocation;
};
