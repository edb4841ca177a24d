// The component of the body modifier editor for one body modifier of the wall. It keeps the modifier as it
// was at the start and shows its solid as a mass element where the wall stood then. A save makes a new body
// modifier from the mass element, with the kept one's component and operation; a discard puts the kept one
// back. Erasing the mass element takes the modifier off the wall for good once the edit is saved.
#pragma once

#include "KalWallCustomGeometry/KalWallCustomGeometryBody.h"

#include "InPlaceEdit/KalInplaceEditorComponent.h"

#include <memory>

class KalDbWall;

class KalWallBodyModifierEditorComponent : public KalInplaceEditorComponent {
public:
    KAL_DECLARE_MEMBERS(KalWallBodyModifierEditorComponent);

    enum Parameter : std::int32_t {
        kOldBodyParam = 30,
    };

    KalWallBodyModifierEditorComponent() = default;
    KalWallBodyModifierEditorComponent(const KalWallBodyModifierEditorComponent& other);
    KalWallBodyModifierEditorComponent& operator=(const KalWallBodyModifierEditorComponent&) = delete;
    ~KalWallBodyModifierEditorComponent() override;

    // The body modifier as the wall had it at the start; null until one is given. The component takes it.
    const KalWallCustomGeometryBody* oldWallCustomGeometryBody() const { return m_oldBody.get(); }
    void setOldWallCustomGeometryBody(std::unique_ptr<KalWallCustomGeometryBody> body);

    // Adds the mass element of the kept modifier to the drawing's current space, where the wall stood at the
    // start, as the edit entity. Without a kept modifier, or when it has no solid, the component shows
    // nothing.
    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingData() override;
    // The wall takes a new body modifier made from the mass element where it stands now. When the mass
    // element is missing or does not open, the kept modifier goes back, so that no modifier is lost.
    [[nodiscard]] Hosk::ErrorStatus saveFinalInplaceEditingData(KalInplaceEditingParams* params) override;
    // The kept modifier goes back on the wall as it was.
    [[nodiscard]] Hosk::ErrorStatus discardInplaceEditingData() override;
    // The component no longer counts, and saves nothing.
    void handleInplaceEditEntityErase() override;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    KalDbWall* wall() const;
    // Appends a copy of the kept modifier to the wall.
    [[nodiscard]] Hosk::ErrorStatus restoreOldBody(KalDbWall& edited) const;

    std::unique_ptr<KalWallCustomGeometryBody> m_oldBody;
};
