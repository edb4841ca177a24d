/*
 * Answers questions about the whole edit by walking the components, and applies changes to the
 * wall while the edit runs. The walks go through modifierComponentAt and pass over a null result,
 * while updateSharedComponents and saveAsNewDuringEditing use the base component type. The central
 * step is replaceModifierPolyline: it keeps the old outline, lets the sub-component apply the new
 * one, checks the result on a copy of the wall, and puts the old one back if the check fails. The
 * editor classes have no fields of their own; the state lives in the components, the styles and
 * the edit profiles.
 */
#include "KalWallEditors/KalWallModifierEditor.h"

#include "App/QuintorAppDescription.h"
#include "KalWall/KalDbWall.h"
#include "KalWallEditors/KalWallModifierEditorComponent.h"
#include "KalWallModifier/KalScratchWall.h"
#include "KalWallModifier/KalWallModifier.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallStyles/KalDbWallModStyle.h"

#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "InPlaceEdit/KalEditStatesInPlaceEdit.h"

#include "Objects/KalFiling.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"

#include "ZyDbOpen.h"

#include <algorithm>

namespace {

constexpr std::int16_t kBirthVersion = 40;
constexpr int kDwgVersion = 25;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;

} // namespace

KAL_DEFINE_MEMBERS(
    KalImpWallModifierEditor, KalImpInplaceEditor,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KAL_DEFINE_MEMBERS(KalDbWallModifierEditor, KalDbInplaceEditor,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_WALLMODIFIER_EDITOR",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion));

// Null when the component at the index is not a wall modifier component, which callers have to
// test.
KalWallModifierEditorComponent* KalImpWallModifierEditor::modifierComponentAt(int index) const
{
    return KalWallModifierEditorComponent::cast(getInplaceEditorComponentAt(index));
}

// With 5 modifiers, 3 sub-components and 1 missed, 5 > 4 means that one modifier is unaccounted
// for; with 2 missed, 5 > 5 is false. Without a wall the answer is false.
bool KalImpWallModifierEditor::missedWallModifiers(int missed) const
{
    const KalDbWall* wall = KalDbWall::cast(entity());
    return wall != nullptr && wall->wallModifierCount() > inplaceEditorSubComponentCount() + missed;
}

// Inactive components count here too, unlike in isSingleComponentEditor().
int KalImpWallModifierEditor::inplaceEditorSubComponentCount() const
{
    int count = 0;
    for (int index = 0; index < inplaceEditorComponentCount(); ++index) {
        if (const KalWallModifierEditorComponent* component = modifierComponentAt(index); component != nullptr) {
            count += component->inplaceEditorSubComponentCount();
        }
    }
    return count;
}

bool KalImpWallModifierEditor::isSingleComponentEditor() const
{
    int active = 0;
    for (int index = 0; index < inplaceEditorComponentCount(); ++index) {
        const KalWallModifierEditorComponent* component = modifierComponentAt(index);
        if (component != nullptr && component->isActiveComponent()) {
            // Sub-components are added up across components, so two active components with one
            // active sub-component each give 2 and the editor is not a single one. A total of 0
            // still counts as single.
            active += component->activeInplaceEditorSubComponentCount();
        }
    }
    return active < 2;
}

bool KalImpWallModifierEditor::getMatchForModifier(const KalWallModifier* modifier, int& componentIndex,
                                                   int& subComponentIndex) const
{
    for (int index = 0; index < inplaceEditorComponentCount(); ++index) {
        const KalWallModifierEditorComponent* component = modifierComponentAt(index);
        // The component writes the sub-component index itself. The component index is written just
        // on a match, so the caller may rely on it only when the result is true.
        if (component != nullptr && component->getMatchForModifier(modifier, subComponentIndex)) {
            componentIndex = index;
            return true;
        }
    }
    return false;
}

// The ids are gathered in component order. The list is not cleared here, nor are repeated ids
// filtered out; the same goes for the two methods that follow.
void KalImpWallModifierEditor::getOldWallModifierStyles(std::vector<ZyDbObjectId>& ids) const
{
    for (int index = 0; index < inplaceEditorComponentCount(); ++index) {
        if (const KalWallModifierEditorComponent* component = modifierComponentAt(index); component != nullptr) {
            component->getOldWallModifierStyles(ids);
        }
    }
}

void KalImpWallModifierEditor::getNewWallModifierStyles(std::vector<ZyDbObjectId>& ids) const
{
    for (int index = 0; index < inplaceEditorComponentCount(); ++index) {
        if (const KalWallModifierEditorComponent* component = modifierComponentAt(index); component != nullptr) {
            component->getNewWallModifierStyles(ids);
        }
    }
}

void KalImpWallModifierEditor::getUserDefinedWallModifierStyles(std::vector<ZyDbObjectId>& ids) const
{
    for (int index = 0; index < inplaceEditorComponentCount(); ++index) {
        if (const KalWallModifierEditorComponent* component = modifierComponentAt(index); component != nullptr) {
            component->getUserDefinedWallModifierStyles(ids);
        }
    }
}

// Heights are compared exactly and kept in the order first met: 1200, 1200, 2400 gives 1200, 2400,
// while two values that differ by a rounding error both stay.
void KalImpWallModifierEditor::getEditPlaneHeights(std::vector<double>& heights) const
{
    heights.clear();
    for (int index = 0; index < inplaceEditorComponentCount(); ++index) {
        const KalWallModifierEditorComponent* component = modifierComponentAt(index);
        if (component != nullptr &&
            std::find(heights.begin(), heights.end(), component->editPlaneHeight()) == heights.end()) {
            heights.push_back(component->editPlaneHeight());
        }
    }
}

// A failure does not stop the walk, so the remaining components are still updated. The first
// failure is the one reported: eOk, eInvalidInput, eOk returns eInvalidInput.
Hosk::ErrorStatus KalImpWallModifierEditor::updateSharedComponents(ZyDbObjectId editEntityId)
{
    Hosk::ErrorStatus result = Hosk::eOk;
    for (int index = 0; index < inplaceEditorComponentCount(); ++index) {
        KalInplaceEditorComponent* component = getInplaceEditorComponentAt(index);
        if (component == nullptr || component->inplaceEditEntityId() == editEntityId) {
            continue;
        }
        if (const Hosk::ErrorStatus status = component->updateInplaceEditEntity(); result == Hosk::eOk) {
            result = status;
        }
    }
    return result;
}

bool KalImpWallModifierEditor::replaceModifierPolyline(int componentIndex, int subComponentIndex,
                                                       const KalGePolyline2d& polyline)
{
    // Lives until the method returns, so the wall stays open through the change, the check and the
    // way back.
    const KalInplaceEditEntityScope wallScope(*this);
    KalDbWall* wall = KalDbWall::cast(wallScope.entity());
    if (wallScope.openStatus() != Hosk::eOk || wall == nullptr) {
        return false;
    }
    assertParentWriteEnabled();
    KalWallModifierEditorComponent* component = modifierComponentAt(componentIndex);
    KalWallModifierEditorSubComponent* subComponent =
        component != nullptr ? component->getInplaceEditorSubComponentAt(subComponentIndex) : nullptr;
    if (subComponent == nullptr) {
        return false;
    }
    // Filled before anything changes, since a refusal needs it. The block closes the style again,
    // because an object still open for read could not be opened for write later. A style without a
    // definition is kept as an empty polyline, so this pointer is never null after the block.
    std::unique_ptr<KalGePolyline2d> kept;
    {
        ZyDbObjectPointer<KalDbWallModStyle> style(subComponent->newWallModifierStyleId(), ZyDb::kForRead);
        if (style.openStatus() != Hosk::eOk) {
            return false;
        }
        const KalGePolyline2d* definition = style->componentModDef();
        kept = definition != nullptr ? std::make_unique<KalGePolyline2d>(*definition)
                                     : std::make_unique<KalGePolyline2d>();
    }
    // The outline shown now, which a refusal below brings back together with the style.
    std::unique_ptr<KalGeProfile> shown;
    {
        // If the profile cannot be read, the outline stays null and a refusal then puts back the
        // style alone.
        ZyDbObjectPointer<KalDbEditInPlaceProfile> entity(component->inplaceEditEntityId(), ZyDb::kForRead);
        if (entity.openStatus() == Hosk::eOk && entity->baseProfilePtr() != nullptr) {
            shown = std::make_unique<KalGeProfile>(*entity->baseProfilePtr());
        }
    }
    if (!subComponent->replaceModifierPolyline(polyline)) {
        return false;
    }
    // With a single modifier or component there is no other outline to disturb, so the copy and
    // the check are spared.
    if (wall->wallModifierCount() <= 1 || inplaceEditorComponentCount() <= 1) {
        return true;
    }
    // The new shape may reach into the outlines that the other components show. The wall's own plan comes from
    // its place in the cleanup, which follows the new shape only once the wall closes; a copy outside the
    // drawing is built from the modifiers as they are now.
    std::vector<double> heights;
    // The check runs at the elevations of all modifier components, not just the changed one, since
    // the new shape may spoil an outline shown at another height.
    getEditPlaneHeights(heights);
    const std::unique_ptr<KalDbWall> present = Kal::scratchWallCopy(*wall);
    // A copy that could not be made counts as a refusal, so an unchecked shape does not stay.
    if (present != nullptr && KalWallModifierUtils::validComponentProfiles(present.get(), heights)) {
        return true;
    }
    {
        // This undoes the replacement made above. The result is already a refusal, so a failure
        // here does not alter what the caller gets.
        ZyDbObjectPointer<KalDbWallModStyle> style(subComponent->newWallModifierStyleId(), ZyDb::kForWrite);
        if (style.openStatus() == Hosk::eOk) {
            static_cast<void>(style->setComponentModDef(kept));
        }
    }
    // The profile shows the outline separately from the style, so it has to be set back too, or it
    // would go on showing the refused shape.
    if (shown != nullptr) {
        ZyDbObjectPointer<KalDbEditInPlaceProfile> entity(component->inplaceEditEntityId(), ZyDb::kForWrite);
        if (entity.openStatus() == Hosk::eOk) {
            entity->setBaseProfile(*shown);
        }
    }
    return false;
}

Hosk::ErrorStatus KalImpWallModifierEditor::saveAsNewDuringEditing(int componentIndex, KalInplaceEditingParams* params)
{
    if (params == nullptr) {
        return Hosk::eInvalidInput;
    }
    const KalInplaceEditEntityScope wallScope(*this);
    if (wallScope.openStatus() != Hosk::eOk) {
        return wallScope.openStatus();
    }
    KalInplaceEditorComponent* component = getInplaceEditorComponentAt(componentIndex);
    // An index without a component is not an error; the wall is then left unmarked.
    if (component == nullptr) {
        return Hosk::eOk;
    }
    assertParentWriteEnabled();
    static_cast<void>(component->saveAsNewDuringEditing(params));
    // Done after the component has saved, so that the wall counts as modified even when just an
    // object it refers to has changed.
    if (KalDbEntity* wall = wallScope.entity(); wall != nullptr) {
        wall->recordReferencesModified();
        wall->assertWriteEnabled(true, true);
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallModifierEditor::copyFrom(const ZyRxObject* source)
{
    // The base copy is enough, as this class adds no data.
    return Kal::copyFromOwnKind<KalImpInplaceEditor>(this, source);
}

KAL_DEFINE_FIELDLESS_FILING(KalImpWallModifierEditor, KalImpInplaceEditor);

// As the base is told not to supply an implementation, the one set here is what the forwarding
// methods in the header reach; they use it without a null test.
KalDbWallModifierEditor::KalDbWallModifierEditor() : KalDbInplaceEditor(true)
{
    setImp(std::make_unique<KalImpWallModifierEditor>());
}

const ZyRxClass* KalDbWallModifierEditor::gripEditStateClass() const
{
    // Gives the class of the edit state, not an instance of it.
    return KalEditStateInPlaceEditWallModifier::desc();
}

KAL_DEFINE_FIELDLESS_FILING(KalDbWallModifierEditor, KalDbInplaceEditor);
