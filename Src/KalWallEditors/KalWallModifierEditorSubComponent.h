// One plan modifier in a plan modifier edit. It keeps the modifier as it was and as it is now, the style it
// used, a temporary copy of that style which the wall's modifier uses at actual size while the edit runs, and
// the style a save-as chose. After each change of its component's outline it writes the modifier's part of
// that outline, turned back into the style's frame, into the temporary style, so that the wall follows; at the
// end it writes the shape into the style it came from, a new style or the save-as one, or puts the modifier
// back as it was.
#pragma once

#include "KalWallModifier/KalWallModifier.h"

#include "InPlaceEdit/KalInplaceEditorComponent.h"

#include "ZyDbObjectId.h"

#include <cstdint>
#include <memory>
#include <vector>

class KalDbEditInPlaceProfile;
class KalDbWall;
class KalDbWallModStyle;
class KalGePolyline2d;
class KalWallModifierEditorComponent;
class ZyGeCurve3d;
class ZyGePoint3d;

class KalWallModifierEditorSubComponent : public KalInplaceEditorComponent {
public:
    KAL_DECLARE_MEMBERS(KalWallModifierEditorSubComponent);

    enum Parameter : std::int32_t {
        kOldModifierParam = 10,
        kCurrentModifierParam = 11,
        kOldStyleParam = 12,
        kNewStyleParam = 13,
        kUserDefinedStyleParam = 14,
        kActiveSubComponentParam = 15,
        kEarlierStylesParam = 16,
        kScaledParam = 17,
    };

    KalWallModifierEditorSubComponent() = default;
    KalWallModifierEditorSubComponent(const KalWallModifierEditorSubComponent& other);
    KalWallModifierEditorSubComponent& operator=(const KalWallModifierEditorSubComponent&) = delete;
    ~KalWallModifierEditorSubComponent() override;

    // The modifier before the edit and as it is now in the wall; the sub-component takes them.
    const KalWallModifier* oldWallModifier() const { return m_oldModifier.get(); }
    void setOldWallModifier(std::unique_ptr<KalWallModifier> modifier);
    const KalWallModifier* currentWallModifier() const { return m_currentModifier.get(); }
    void setCurrentWallModifier(std::unique_ptr<KalWallModifier> modifier);
    // The style the modifier used, the temporary copy that holds the edited shape, and the save-as choice.
    ZyDbObjectId oldWallModifierStyleId() const { return m_oldStyleId; }
    void setOldWallModifierStyleId(ZyDbObjectId id);
    ZyDbObjectId newWallModifierStyleId() const { return m_newStyleId; }
    void setNewWallModifierStyleId(ZyDbObjectId id);
    ZyDbObjectId userDefinedWallModifierStyleId() const { return m_userDefinedStyleId; }
    void setUserDefinedWallModifierStyleId(ZyDbObjectId id);
    // An inactive sub-component saves nothing and refuses a save-as.
    bool isActiveSubComponent() const { return m_activeSubComponent; }
    void setIsActiveSubComponent(bool active);
    // Whether the temporary style was scaled to the modifier's width and depth.
    bool isScaled() const { return m_scaled; }
    void setIsScaled(bool scaled);

    // The component that holds the sub-component, or null.
    KalWallModifierEditorComponent* parentEditorComponent() const;
    // The wall being edited; the null id outside an editor.
    ZyDbObjectId parentEntityId() const;
    double editPlaneHeight() const;
    int subComponentIndex() const;

    // The wall's modifier that is the same as the current one, with its index in the wall's list and its
    // position among the wall's modifiers of its component (its number in the outline's markers); null and -1
    // when there is none.
    KalWallModifier* getWallModifierFromWall(const KalDbWall& wall, int& index, int& number) const;
    // Turns a modifier's run taken from the component's outline back into the frame of its style's profile:
    // as the wall laid it on the face, undone, and moved so that it starts at the origin running along +X.
    void modifyPolylineBasedOnModifierParams(KalGePolyline2d& polyline, KalWallModifier::FaceType face) const;
    // The run, turned back, becomes the style's profile.
    [[nodiscard]] Hosk::ErrorStatus updateWallModifierPolyline(KalDbWallModStyle& style,
                                                               KalGePolyline2d& polyline) const;
    // Takes the profile, in the style's frame, as the temporary style's, when the component's outline with it
    // is valid and keeps all its modifiers; otherwise everything stays as it was. True when taken.
    bool replaceModifierPolyline(const KalGePolyline2d& polyline);

    // The style lists: ids are appended once each.
    void getNewWallModifierStyles(std::vector<ZyDbObjectId>& ids) const;
    void getUserDefinedWallModifierStyles(std::vector<ZyDbObjectId>& ids) const;
    // The temporary styles, the present one and those a save-as replaced.
    void getTemporaryStyleIds(std::vector<ZyDbObjectId>& ids) const override;

    // The angle from the X axis to the curve's tangent at the point of the curve nearest the point.
    static double getAngleAtPoint(const ZyGeCurve3d& curve, const ZyGePoint3d& point);

    // The modifier's part of the component's outline goes into the temporary style.
    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingData() override;
    // The modifier goes back into the wall as it was.
    [[nodiscard]] Hosk::ErrorStatus discardInplaceEditingData() override;
    [[nodiscard]] Hosk::ErrorStatus saveInplaceEditingDataDuringEditing() override;
    // The temporary shape goes into the save-as style, a new style for a scaled modifier, or the old style,
    // and the wall's modifier takes that style. With a KalWallModifierEditorParams only the sub-component whose
    // temporary style it names saves, into the style it names.
    [[nodiscard]] Hosk::ErrorStatus saveFinalInplaceEditingData(KalInplaceEditingParams* params) override;
    // The temporary shape goes into the style that the KalWallModifierEditorParams names, and the edit goes on
    // with a fresh temporary copy of it. eInvalidInput without a request or for an inactive sub-component.
    [[nodiscard]] Hosk::ErrorStatus saveAsNewDuringEditing(KalInplaceEditingParams* params) override;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    KalDbWall* wall() const;
    ZyDbObjectId editEntityId() const;
    // Writes the modifier's part of the edit profile's outline into the temporary style.
    void copyEditedShapeIntoStyle();
    void adoptModifiers();

    std::unique_ptr<KalWallModifier> m_oldModifier;
    std::unique_ptr<KalWallModifier> m_currentModifier;
    ZyDbObjectId m_oldStyleId;
    ZyDbObjectId m_newStyleId;
    ZyDbObjectId m_userDefinedStyleId;
    bool m_activeSubComponent = true;
    std::vector<ZyDbObjectId> m_earlierNewStyleIds;
    std::vector<ZyDbObjectId> m_earlierUserDefinedStyleIds;
    bool m_scaled = false;
};
