// The component of the opening shape profile editor: the outline of the object's custom shape at the object's
// size, standing in the object's plane (its y along the object's height). After each change it sizes the object
// to the outline's extents and moves the wall anchor, or the object, so that the edges the user left alone stay
// where they were; the final save writes the shape into the old style's custom shape (a bare opening takes it
// itself), into a new definition when the copy was scaled, so that the definition it came from keeps its size.
#pragma once

#include "InPlaceEdit/KalProfileDefEditorComponent.h"

class KalDbOpeningBase;
class KalGeProfile;

class KalOpeningShapeProfileEditorComponent : public KalProfileDefEditorComponent {
public:
    KAL_DECLARE_MEMBERS(KalOpeningShapeProfileEditorComponent);

    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingData() override;
    [[nodiscard]] Hosk::ErrorStatus updateInplaceEditEntityData() override;
    [[nodiscard]] Hosk::ErrorStatus saveInplaceEditingDataDuringEditing() override;
    [[nodiscard]] Hosk::ErrorStatus saveFinalInplaceEditingChanges(KalInplaceEditingParams* params) override;
    // The outline shows on the object itself: 0.
    bool getLocationDistance(double& distance) const override;

    // The outline of the object's custom shape, placed on the object.
    void computeInplaceEditDataFromEntity();
    void computeInplaceEditDataFromWindow();
    void computeInplaceEditDataFromDoor();
    void computeInplaceEditDataFromOpening();

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    KalDbOpeningBase* opening() const;
    // The outline of a custom shape of the profile with those parameters; the frame's outside outline or the
    // frame's inside one for a door or window, the flat outline for a bare opening.
    void showCustomShape(ZyDbObjectId profileId, double width, double height, double rise, double frameWidth,
                         double frameDepth, bool isDoor, bool frameOutside, bool flat);
    // Keeps the edges the user left alone in place after the outline went from the old extents to the new.
    void keepUnchangedEdges(KalDbOpeningBase& object, const ZyGePoint2d& oldMinimum, const ZyGePoint2d& oldMaximum,
                            const ZyGePoint2d& newMinimum, const ZyGePoint2d& newMaximum);
};
