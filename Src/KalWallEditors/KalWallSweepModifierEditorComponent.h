// The component of the sweep profile editor for one sweep of the wall. It keeps the sweep as it was at the
// start, whose component, offsets and end angles place the profile: the profile shows across the sweep, at
// the place of the sweep's path nearest to the user's pick, as the sweep places it (its x across the wall
// towards smaller offsets, its y up). At the end it points the wall's sweeps from the temporary definition to
// the one that took the shape, or back to the one they had; a sweep whose profile the user erased is taken
// out of the wall until a discard puts the kept sweep back.
#pragma once

#include "KalWallCustomGeometry/KalWallCustomGeometrySweep.h"

#include "InPlaceEdit/KalProfileDefEditorComponent.h"

#include <memory>

class KalDbWall;
class ZyGeCurve2d;

class KalWallSweepModifierEditorComponent : public KalProfileDefEditorComponent {
public:
    KAL_DECLARE_MEMBERS(KalWallSweepModifierEditorComponent);

    enum Parameter : std::int32_t {
        kOldSweepParam = 30,
    };

    KalWallSweepModifierEditorComponent() = default;
    KalWallSweepModifierEditorComponent(const KalWallSweepModifierEditorComponent& other);
    KalWallSweepModifierEditorComponent& operator=(const KalWallSweepModifierEditorComponent&) = delete;
    ~KalWallSweepModifierEditorComponent() override;

    // The sweep as the wall had it at the start; the component takes it.
    const KalWallCustomGeometrySweep* oldWallCustomGeometrySweep() const { return m_oldSweep.get(); }
    void setOldWallCustomGeometrySweep(std::unique_ptr<KalWallCustomGeometrySweep> sweep);

    // The profile across the wall's sweep, moved by its insertion point, which it keeps.
    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingData() override;
    [[nodiscard]] Hosk::ErrorStatus updateInplaceEditEntityData() override;
    // The profile shows at the pick itself: 0.
    bool getLocationDistance(double& distance) const override;
    // The components that edit the same temporary definition follow the change.
    [[nodiscard]] Hosk::ErrorStatus saveInplaceEditingDataDuringEditing() override;
    // The sweeps of the temporary definition take the saved-as one, else the old one.
    [[nodiscard]] Hosk::ErrorStatus saveFinalInplaceEditingData(KalInplaceEditingParams* params) override;
    // eInvalidInput without an edited wall; the sweeps of this component take the temporary definition.
    [[nodiscard]] Hosk::ErrorStatus saveAsNewDuringEditing(KalInplaceEditingParams* params) override;
    // The kept sweep comes back when its profile was erased; otherwise the sweeps take the old definition.
    [[nodiscard]] Hosk::ErrorStatus discardInplaceEditingData() override;
    // The sweep is taken out of the wall, and the component no longer counts.
    void handleInplaceEditEntityErase() override;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    KalDbWall* wall() const;
    // The index of the wall's first sweep on the kept sweep's component, or -1; with a profile given, only a
    // sweep of that profile or of the saved-as one counts.
    int findWallSweep(const KalDbWall& edited, bool byProfile) const;
    // Points every sweep of the wall that uses the definition at the other one.
    static void repointSweeps(KalDbWall& edited, ZyDbObjectId from, ZyDbObjectId to);
    void computeInplaceEditDataFromWallSweep();
    // The profile's placement from the path in wall coordinates, the wall's coordinate system, the height of
    // the path and how far the sweep runs on past the path's two ends.
    void setInplaceEditingProfileEcs(const ZyGeCurve2d& path, const ZyGeMatrix3d& wallEcs, double height,
                                     double startExtension, double endExtension);

    std::unique_ptr<KalWallCustomGeometrySweep> m_oldSweep;
};
