// The plan modifier editor: reshapes, in place, the plan modifiers of a wall. At the start it cuts the wall at
// an editing elevation, in the middle of the first modifier's range, and shows each style component's outline
// there as an edit profile, one component (KalWallModifierEditorComponent) per style component and elevation,
// one sub-component per modifier. Each edited modifier is pointed at a temporary copy of its style at actual
// size (actual-size modifiers of one style share a copy, a scaled modifier gets a copy scaled to its size), so
// that the wall shows the outline being edited. Modifiers that do not exist at that elevation get components
// at the middle of their own range.
#pragma once

#include "InPlaceEdit/KalDbInplaceEditor.h"
#include "InPlaceEdit/KalImpInplaceEditor.h"

#include "ZyDbObjectId.h"

#include <memory>
#include <vector>

class KalDbWall;
class KalDbWallStyle;
class KalDictWallModStyle;
class KalGePolyline2d;
class KalWallModifier;
class KalWallModifierEditorComponent;

class KalImpWallModifierEditor : public KalImpInplaceEditor {
public:
    KAL_DECLARE_MEMBERS(KalImpWallModifierEditor);

    // Builds every component; eInvalidInput without a wall, without modifiers or style, when nothing could
    // be set up, or when a modifier had to be left out (the user is told).
    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingData() override;
    // Components for the modifiers not yet edited that exist at the elevation; those whose outline cannot be
    // had count as missed.
    [[nodiscard]] Hosk::ErrorStatus addInplaceEditComponentsAtLevel(double elevation, int& missed);
    // Components at the middle elevation of the first modifier not yet edited; eOk when none is left.
    [[nodiscard]] Hosk::ErrorStatus setInplaceEditingDataForMissedModifiers(int& missed);
    // Whether the wall has more modifiers than the sub-components and the missed ones.
    bool missedWallModifiers(int missed) const;
    int inplaceEditorSubComponentCount() const;
    // Fewer than two active sub-components of active components.
    bool isSingleComponentEditor() const override;
    // The first component holding a sub-component whose current modifier is the same as the modifier.
    bool getMatchForModifier(const KalWallModifier* modifier, int& componentIndex, int& subComponentIndex) const;
    void getOldWallModifierStyles(std::vector<ZyDbObjectId>& ids) const;
    void getNewWallModifierStyles(std::vector<ZyDbObjectId>& ids) const;
    void getUserDefinedWallModifierStyles(std::vector<ZyDbObjectId>& ids) const;
    // The components' editing elevations, each once.
    void getEditPlaneHeights(std::vector<double>& heights) const;
    // Every component but the one showing the edit entity shows the wall again.
    [[nodiscard]] Hosk::ErrorStatus updateSharedComponents(ZyDbObjectId editEntityId);
    // Replaces the outline of one modifier by a profile in its style's frame; refused, with the style as it
    // was, when the outline or another component's outline at any editing elevation would not be valid.
    bool replaceModifierPolyline(int componentIndex, int subComponentIndex, const KalGePolyline2d& polyline);
    // The component at the index saves as new; eInvalidInput without a request.
    [[nodiscard]] Hosk::ErrorStatus saveAsNewDuringEditing(int componentIndex,
                                                           KalInplaceEditingParams* params) override;

    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

    KalWallModifierEditorComponent* modifierComponentAt(int index) const;

private:
    struct Setup;
    // Adds a component for the style component at the elevation, with sub-components for the modifiers to
    // edit; the scratch wall holds the component's modifiers. False when the component's outline could not be
    // shown (one missed); eInvalidInput in the status when its edit entity does not open.
    bool addComponent(Setup& setup, int componentIndex, std::uint16_t componentId, double elevation,
                      const std::vector<KalWallModifier*>& edited, Hosk::ErrorStatus& status);
};

class KalDbWallModifierEditor : public KalDbInplaceEditor {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbWallModifierEditor);

    KalDbWallModifierEditor();
    explicit KalDbWallModifierEditor(bool noImplementation) : KalDbInplaceEditor(noImplementation) {}

    KalImpWallModifierEditor* wallModifierEditorImp() { return impAs<KalImpWallModifierEditor>(); }
    const KalImpWallModifierEditor* wallModifierEditorImp() const { return impAs<KalImpWallModifierEditor>(); }

    void getOldWallModifierStyles(std::vector<ZyDbObjectId>& ids) const
    {
        wallModifierEditorImp()->getOldWallModifierStyles(ids);
    }
    void getNewWallModifierStyles(std::vector<ZyDbObjectId>& ids) const
    {
        wallModifierEditorImp()->getNewWallModifierStyles(ids);
    }
    void getUserDefinedWallModifierStyles(std::vector<ZyDbObjectId>& ids) const
    {
        wallModifierEditorImp()->getUserDefinedWallModifierStyles(ids);
    }
    int inplaceEditorSubComponentCount() const { return wallModifierEditorImp()->inplaceEditorSubComponentCount(); }
    bool replaceModifierPolyline(int componentIndex, int subComponentIndex, const KalGePolyline2d& polyline)
    {
        return wallModifierEditorImp()->replaceModifierPolyline(componentIndex, subComponentIndex, polyline);
    }

    const ZyRxClass* gripEditStateClass() const override;
    bool inplaceEditSaveUpdatesAnchoredObjects() const override { return true; }

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;
};
