/*
 * Keeps the sub-components of one wall style component in an owned array and passes the steps of
 * an in-place edit (start, refresh, save, discard, erase) on to them in array order. A refresh
 * reads the wall, rebuilds the outline on a scratch copy, writes it to the edit entity, then
 * renews the current modifier of the active sub-components. Requests name a modifier by its index
 * in the wall, which is turned into a sub-component index by comparing modifiers, so the current
 * modifiers have to stay in step with the wall. The array, the edit plane height and the style
 * component id are the stored state, and copying and filing carry all three.
 */
#include "KalWallEditors/KalWallModifierEditorComponent.h"

#include "KalWall/KalDbWall.h"
#include "KalWallEditors/KalWallModifierEditor.h"
#include "KalWallEditors/KalWallModifierEditorParams.h"
#include "KalWallModifier/KalScratchWall.h"
#include "KalWallModifier/KalWallModifier.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallStyles/KalDbWallModStyle.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictWallModStyle.h"

#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "Objects/KalFiling.h"
#include "Profiles/KalGeProfile.h"

#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"
#include "ZyGeContext.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 40;
constexpr const wchar_t* kSubComponentsControlString = L"KAL_INPLACE_EDITOR_SUB_COMPONENTS";

// Keeps the order of first appearance and drops null ids: A, null, B, A gives A, B. Ids that the
// caller already had in the vector count as present too.
void appendOnce(std::vector<ZyDbObjectId>& ids, ZyDbObjectId id)
{
    if (!id.isNull() && std::find(ids.begin(), ids.end(), id) == ids.end()) {
        ids.push_back(id);
    }
}

} // namespace

KAL_DEFINE_MEMBERS(
    KalWallModifierEditorComponent, KalInplaceEditorComponent,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KalWallModifierEditorComponent::KalWallModifierEditorComponent() : m_subComponents(kSubComponentsControlString)
{
    // The array is a member of this object, so its parent has to be this component. The copying
    // constructor sets it as well, so that the copied array answers to the copy and not to the
    // component it was copied from.
    m_subComponents.setParent(this);
}

KalWallModifierEditorComponent::KalWallModifierEditorComponent(const KalWallModifierEditorComponent& other)
    : KalInplaceEditorComponent(other), m_subComponents(other.m_subComponents),
      m_editPlaneHeight(other.m_editPlaneHeight), m_wallStyleCompId(other.m_wallStyleCompId)
{
    m_subComponents.setParent(this);
}

KalWallModifierEditorComponent::~KalWallModifierEditorComponent() = default;

// Null entries are passed over, so the result can be lower than the plain sub-component count even
// when no sub-component is inactive.
int KalWallModifierEditorComponent::activeInplaceEditorSubComponentCount() const
{
    const auto subComponents = m_subComponents.as<KalWallModifierEditorSubComponent>();
    return static_cast<int>(std::count_if(subComponents.begin(), subComponents.end(), [](const auto* subComponent) {
        return subComponent != nullptr && subComponent->isActiveSubComponent();
    }));
}

// Callers test the result for null. saveAsNewDuringEditing passes -1 when nothing matched, and the
// dictionary methods ask for index 0 of an array that may be empty, so the array's lookup has to
// answer such indices with null.
KalWallModifierEditorSubComponent* KalWallModifierEditorComponent::getInplaceEditorSubComponentAt(int index) const
{
    return m_subComponents.atAs<KalWallModifierEditorSubComponent>(index);
}

Hosk::ErrorStatus KalWallModifierEditorComponent::appendInplaceEditorSubComponent(
    std::unique_ptr<KalWallModifierEditorSubComponent>& subComponent)
{
    return insertInplaceEditorSubComponentAt(m_subComponents.count(), subComponent);
}

// The caller's pointer is both input and output: it gives up the sub-component for the insertion
// and afterwards holds whatever the array did not take. The index is not checked here; the array's
// own status is the answer.
Hosk::ErrorStatus KalWallModifierEditorComponent::insertInplaceEditorSubComponentAt(
    int index, std::unique_ptr<KalWallModifierEditorSubComponent>& subComponent)
{
    if (subComponent == nullptr) {
        return Hosk::eInvalidInput;
    }
    // The write assertion and the record of the change come before the array is touched, as in the
    // delete and remove methods below.
    assertParentWriteEnabled();
    recordParameterChanged(kSubComponentsParam, desc());
    // The array takes elements through a pointer to their base class, so ownership moves to a
    // pointer of that type for the call.
    std::unique_ptr<KalImpObj> element(subComponent.release());
    const Hosk::ErrorStatus status = m_subComponents.insertAt(index, element);
    // The downcast needs no check, because the element is either null or the very sub-component
    // that was released above.
    subComponent.reset(static_cast<KalWallModifierEditorSubComponent*>(element.release()));
    return status;
}

Hosk::ErrorStatus KalWallModifierEditorComponent::deleteInplaceEditorSubComponentAt(int index)
{
    // The index is tested before anything is recorded, so a bad index leaves no trace of a change.
    if (index < 0 || index >= m_subComponents.count()) {
        return Hosk::eBadIndex;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kSubComponentsParam, desc());
    return m_subComponents.deleteAt(index);
}

void KalWallModifierEditorComponent::deleteAllEditorSubComponents()
{
    // An empty array returns early, so that no change is recorded when there is nothing to delete.
    if (m_subComponents.isEmpty()) {
        return;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kSubComponentsParam, desc());
    m_subComponents.deleteAll();
}

std::unique_ptr<KalWallModifierEditorSubComponent>
KalWallModifierEditorComponent::removeInplaceEditorSubComponentAt(int index)
{
    // A bad index gives null here, where the delete method gives eBadIndex, because the return
    // value is the sub-component itself.
    if (index < 0 || index >= m_subComponents.count()) {
        return nullptr;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kSubComponentsParam, desc());
    std::unique_ptr<KalImpObj> element = m_subComponents.removeAt(index);
    // An element of another class has already left the array at this point; it is destroyed with
    // the local pointer, and the caller gets null.
    if (KalWallModifierEditorSubComponent::cast(element.get()) == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<KalWallModifierEditorSubComponent>(
        static_cast<KalWallModifierEditorSubComponent*>(element.release()));
}

// The axes are kept and only the origin moves. With an origin of (10, 20, 5), a Z axis of (0, 0,
// 1) and an elevation of 3, the new origin is (10, 20, 8). Since the Z axis is brought to unit
// length for the shift, an axis of (0, 0, 2) gives the same origin.
ZyGeMatrix3d KalWallModifierEditorComponent::editPlane(const ZyGeMatrix3d& wallEcs, double elevation)
{
    ZyGePoint3d origin;
    ZyGeVector3d xAxis;
    ZyGeVector3d yAxis;
    ZyGeVector3d zAxis;
    wallEcs.getCoordSystem(origin, xAxis, yAxis, zAxis);
    ZyGeMatrix3d plane;
    plane.setCoordSystem(origin + zAxis.normal() * elevation, xAxis, yAxis, zAxis);
    return plane;
}

void KalWallModifierEditorComponent::setEditPlaneHeight(double height)
{
    // The comparison is with the stored height, not with the last one asked for, so small steps
    // add up. With a tolerance t and a stored 100, a call with 100 + 0.6t is ignored, but a
    // following 100 + 1.2t is stored.
    if (std::fabs(height - m_editPlaneHeight) <= ZyGeContext::gTol.equalPoint()) {
        return;
    }
    assertParentWriteEnabled();
    recordParameterChanged(kEditPlaneHeightParam, desc());
    m_editPlaneHeight = height;
}

void KalWallModifierEditorComponent::setWallStyleCompId(std::uint16_t id)
{
    setField(m_wallStyleCompId, id, desc(), kWallStyleCompIdParam);
}

// The vector is added to and never cleared, so a caller can gather the styles of several
// components in it. The old style is a single id per sub-component, which is why duplicates and
// nulls are filtered here and not in the sub-component.
void KalWallModifierEditorComponent::getOldWallModifierStyles(std::vector<ZyDbObjectId>& ids) const
{
    for (const auto* subComponent : m_subComponents.as<KalWallModifierEditorSubComponent>()) {
        if (subComponent != nullptr) {
            appendOnce(ids, subComponent->oldWallModifierStyleId());
        }
    }
}

// One vector passes through all sub-components in turn, so each of them sees the ids that the
// earlier ones entered. Leaving out duplicates is the task of the sub-component's method of the
// same name.
void KalWallModifierEditorComponent::getNewWallModifierStyles(std::vector<ZyDbObjectId>& ids) const
{
    for (const auto* subComponent : m_subComponents.as<KalWallModifierEditorSubComponent>()) {
        if (subComponent != nullptr) {
            subComponent->getNewWallModifierStyles(ids);
        }
    }
}

void KalWallModifierEditorComponent::getUserDefinedWallModifierStyles(std::vector<ZyDbObjectId>& ids) const
{
    for (const auto* subComponent : m_subComponents.as<KalWallModifierEditorSubComponent>()) {
        if (subComponent != nullptr) {
            subComponent->getUserDefinedWallModifierStyles(ids);
        }
    }
}

void KalWallModifierEditorComponent::getTemporaryStyleIds(std::vector<ZyDbObjectId>& ids) const
{
    for (const auto* subComponent : m_subComponents.as<KalWallModifierEditorSubComponent>()) {
        if (subComponent != nullptr) {
            subComponent->getTemporaryStyleIds(ids);
        }
    }
}

// Compares with the current modifier, the working state, and not with the old one from before the
// edit. The index is written on a match alone; otherwise the caller's value stays as it was.
bool KalWallModifierEditorComponent::getMatchForModifier(const KalWallModifier* modifier, int& index) const
{
    for (int position = 0; position < m_subComponents.count(); ++position) {
        const KalWallModifierEditorSubComponent* subComponent = getInplaceEditorSubComponentAt(position);
        if (subComponent != nullptr &&
            KalWallModifierUtils::sameWallModifiers(subComponent->currentWallModifier(), modifier)) {
            index = position;
            return true;
        }
    }
    return false;
}

int KalWallModifierEditorComponent::subComponentIndex(const KalWallModifierEditorSubComponent* subComponent) const
{
    return subComponent != nullptr ? m_subComponents.find(subComponent) : -1;
}

// Sharing comes from actual-size modifiers: two of them with style A work on one temporary copy of
// A, so each is shared with the other. A scaled modifier gets a copy of its own. Only the
// sub-components of this component are compared, and the one asked about is left out by its
// address.
bool KalWallModifierEditorComponent::isShared(const KalWallModifierEditorSubComponent* subComponent) const
{
    if (subComponent == nullptr) {
        return false;
    }
    const auto subComponents = m_subComponents.as<KalWallModifierEditorSubComponent>();
    return std::any_of(subComponents.begin(), subComponents.end(), [&](const auto* other) {
        return other != nullptr && other != subComponent &&
               other->newWallModifierStyleId() == subComponent->newWallModifierStyleId();
    });
}

// Null when the edited entity is not a wall; the methods that use it test for that before touching
// the wall.
KalDbWall* KalWallModifierEditorComponent::wall() const
{
    return KalDbWall::cast(parentEditorEntity());
}

// Turns an index in the wall's list into an index among the sub-components. If the wall has
// modifiers 0 to 3 and this component edits 1 and 3, then wall index 3 gives 1. The result is -1
// when the wall has no such modifier or no sub-component matches it.
int KalWallModifierEditorComponent::firstSubComponentMatching(const KalDbWall& edited, int modifierIndex) const
{
    const KalWallModifier* modifier = edited.getWallModifierAt(modifierIndex);
    int index = -1;
    return modifier != nullptr && getMatchForModifier(modifier, index) ? index : -1;
}

Hosk::ErrorStatus KalWallModifierEditorComponent::startInplaceEditing()
{
    Hosk::ErrorStatus result = KalInplaceEditorComponent::startInplaceEditing();
    // A failure does not end the loop, so the sub-components after it are started as well.
    for (auto* subComponent : m_subComponents.as<KalWallModifierEditorSubComponent>()) {
        if (subComponent != nullptr) {
            result = subComponent->startInplaceEditing();
        }
    }
    return result;
}

Hosk::ErrorStatus KalWallModifierEditorComponent::discardInplaceEditingChanges()
{
    Hosk::ErrorStatus result = KalInplaceEditorComponent::discardInplaceEditingChanges();
    // Runs through to the last sub-component whatever the earlier ones answer, so that one failure
    // does not keep the others from discarding.
    for (auto* subComponent : m_subComponents.as<KalWallModifierEditorSubComponent>()) {
        if (subComponent != nullptr) {
            result = subComponent->discardInplaceEditingChanges();
        }
    }
    return result;
}

Hosk::ErrorStatus KalWallModifierEditorComponent::updateInplaceEditEntity()
{
    Hosk::ErrorStatus result = KalInplaceEditorComponent::updateInplaceEditEntity();
    for (auto* subComponent : m_subComponents.as<KalWallModifierEditorSubComponent>()) {
        if (subComponent != nullptr) {
            result = subComponent->updateInplaceEditEntity();
        }
    }
    return result;
}

// A wall, style, component, scratch copy or outline that is not to be had means that there is
// nothing to show, so the method answers eOk and leaves the edit entity as it is.
Hosk::ErrorStatus KalWallModifierEditorComponent::updateInplaceEditEntityData()
{
    KalDbWall* edited = wall();
    if (edited == nullptr) {
        return Hosk::eOk;
    }
    int componentIndex = -1;
    {
        // The style is needed only to turn the component id into its position in the style, which
        // the outline call expects. The block ends the read access before the longer work below.
        ZyDbObjectPointer<KalDbWallStyle> style(edited->wallImp()->styleId(), ZyDb::kForRead);
        if (style.openStatus() != Hosk::eOk || !style->findComponent(m_wallStyleCompId, componentIndex)) {
            return Hosk::eOk;
        }
    }
    // Positions in the wall's list, in wall order. If the wall's modifiers belong to components 1,
    // 2, 1, 2 and this is component 1, the list is 0 and 2, and these become modifiers 0 and 1 of
    // the scratch wall.
    std::vector<int> indices;
    for (int index = 0; index < edited->wallModifierCount(); ++index) {
        if (const KalWallModifier* modifier = edited->getWallModifierAt(index);
            modifier != nullptr && modifier->componentId() == m_wallStyleCompId) {
            indices.push_back(index);
        }
    }
    if (indices.empty()) {
        return Hosk::eOk;
    }
    assertParentWriteEnabled();
    // The component's outline on a scratch wall that holds this component's modifiers alone, so that each
    // modifier's number in the markers is its position among them.
    const std::unique_ptr<KalDbWall> scratch = Kal::scratchWallCopy(*edited);
    if (scratch == nullptr) {
        return Hosk::eOk;
    }
    // Removal goes from the end, so no remaining modifier has to move up.
    while (scratch->wallModifierCount() > 0) {
        static_cast<void>(scratch->removeWallModifierAt(scratch->wallModifierCount() - 1));
    }
    for (const int index : indices) {
        // The scratch wall gets copies because the edited wall goes on owning its modifiers. The
        // pointer can be followed without a test, as the list holds only positions where a
        // modifier was found.
        auto copy = std::make_unique<KalWallModifier>(*edited->getWallModifierAt(index));
        static_cast<void>(scratch->addWallModifier(copy));
    }
    const std::unique_ptr<KalGeProfile> profile =
        KalWallModifierUtils::getWallModifierProfile(scratch.get(), componentIndex, m_editPlaneHeight);
    if (profile == nullptr) {
        return Hosk::eOk;
    }
    {
        // When the entity cannot be opened, the update ends here, and the current modifiers of the
        // sub-components are not renewed either.
        ZyDbObjectPointer<KalDbEditInPlaceProfile> entity(inplaceEditEntityId(), ZyDb::kForWrite);
        if (entity.openStatus() != Hosk::eOk) {
            return Hosk::eOk;
        }
        entity->setBaseProfile(*profile);
        ZyGeMatrix3d wallEcs;
        edited->getEcs(wallEcs);
        // The plane is raised to the same height at which the outline was taken; the two have to
        // agree, or the outline would show at a level to which it does not belong.
        static_cast<void>(entity->setEcs(editPlane(wallEcs, m_editPlaneHeight)));
    }
    // The active sub-components take a fresh copy of the wall's modifier, so that later matching
    // starts from the wall as it now is. The inner loop has no break: every active sub-component
    // that matches the modifier is renewed.
    for (const int index : indices) {
        const KalWallModifier* modifier = edited->getWallModifierAt(index);
        for (auto* subComponent : m_subComponents.as<KalWallModifierEditorSubComponent>()) {
            if (subComponent != nullptr && subComponent->isActiveSubComponent() &&
                KalWallModifierUtils::sameWallModifiers(subComponent->currentWallModifier(), modifier)) {
                subComponent->setCurrentWallModifier(std::make_unique<KalWallModifier>(*modifier));
            }
        }
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalWallModifierEditorComponent::saveInplaceEditingDataDuringEditing()
{
    Hosk::ErrorStatus result = Hosk::eOk;
    for (auto* subComponent : m_subComponents.as<KalWallModifierEditorSubComponent>()) {
        if (subComponent != nullptr) {
            result = subComponent->saveInplaceEditingDataDuringEditing();
        }
    }
    // The editor is told only after all sub-components have saved, so that the other components
    // are brought up to date from finished changes. A failed sub-component comes before the
    // editor's status in the answer.
    if (auto* editor = KalImpWallModifierEditor::cast(parentEditor()); editor != nullptr) {
        const Hosk::ErrorStatus shared = editor->updateSharedComponents(inplaceEditEntityId());
        return result != Hosk::eOk ? result : shared;
    }
    return result;
}

Hosk::ErrorStatus KalWallModifierEditorComponent::saveFinalInplaceEditingChanges(KalInplaceEditingParams* params)
{
    Hosk::ErrorStatus result = KalInplaceEditorComponent::saveFinalInplaceEditingChanges(params);
    const KalWallModifierEditorParams* request = KalWallModifierEditorParams::cast(params);
    KalDbWall* edited = wall();
    // A request for one modifier goes to its sub-component alone; the others save as without a request, so
    // that no modifier keeps a temporary style that the end of the edit erases.
    const int named = request != nullptr && request->wallModifierIndex() != KalWallModifierEditorParams::kNoModifier &&
                              edited != nullptr
                          ? firstSubComponentMatching(*edited, request->wallModifierIndex())
                          : -1;
    // Kept apart from the index found above: when the named modifier is not edited in this
    // component, this is true while the index is -1, and then every sub-component saves with null
    // params.
    const bool forOne = request != nullptr && request->wallModifierIndex() != KalWallModifierEditorParams::kNoModifier;
    // For one modifier the answer is its sub-component's (success when none is found); a failure of the others
    // is told only when that one succeeded.
    Hosk::ErrorStatus namedResult = Hosk::eOk;
    Hosk::ErrorStatus othersResult = Hosk::eOk;
    for (int index = 0; index < m_subComponents.count(); ++index) {
        KalWallModifierEditorSubComponent* subComponent = getInplaceEditorSubComponentAt(index);
        if (subComponent == nullptr) {
            continue;
        }
        // With three sub-components and a request that leads to index 1, sub-component 1 gets the
        // params, and 0 and 2 get null. If 1 succeeds and 2 fails, the status of 2 is returned; if
        // 1 fails, its own status is.
        const Hosk::ErrorStatus status =
            subComponent->saveFinalInplaceEditingChanges(!forOne || index == named ? params : nullptr);
        if (!forOne) {
            result = status;
        } else if (index == named) {
            namedResult = status;
        } else if (othersResult == Hosk::eOk) {
            othersResult = status;
        }
    }
    if (forOne) {
        return namedResult != Hosk::eOk ? namedResult : othersResult;
    }
    return result;
}

// Params that are null or of another class are refused, since only KalWallModifierEditorParams can
// name the modifier. A component that does not edit the named modifier answers eOk, so the same
// request can be put to several components.
Hosk::ErrorStatus KalWallModifierEditorComponent::saveAsNewDuringEditing(KalInplaceEditingParams* params)
{
    const KalWallModifierEditorParams* request = KalWallModifierEditorParams::cast(params);
    KalDbWall* edited = wall();
    if (request == nullptr) {
        return Hosk::eInvalidInput;
    }
    const int index = edited != nullptr ? firstSubComponentMatching(*edited, request->wallModifierIndex()) : -1;
    if (KalWallModifierEditorSubComponent* subComponent = getInplaceEditorSubComponentAt(index);
        subComponent != nullptr) {
        static_cast<void>(subComponent->saveAsNewDuringEditing(params));
    }
    return Hosk::eOk;
}

void KalWallModifierEditorComponent::handleInplaceEditEntityErase()
{
    assertParentWriteEnabled();
    KalDbWall* edited = wall();
    if (edited == nullptr) {
        return;
    }
    // Each sub-component takes at most one modifier off the wall, the first that is the same as
    // its current one. The search starts again from the front for the next sub-component, because
    // a removal shifts the positions behind it.
    for (const auto* subComponent : m_subComponents.as<KalWallModifierEditorSubComponent>()) {
        if (subComponent == nullptr) {
            continue;
        }
        for (int index = 0; index < edited->wallModifierCount(); ++index) {
            if (KalWallModifierUtils::sameWallModifiers(edited->getWallModifierAt(index),
                                                        subComponent->currentWallModifier())) {
                static_cast<void>(edited->removeWallModifierAt(index));
                break;
            }
        }
    }
    setConsiderAfterErasingInPlaceEditEntity(false);
    setIsActiveComponent(false);
}

void KalWallModifierEditorComponent::drawAdditionalGraphics(KalStreamHosk* stream,
                                                            const KalDispRepTData* drawData) const
{
    for (const auto* subComponent : m_subComponents.as<KalWallModifierEditorSubComponent>()) {
        if (subComponent != nullptr) {
            subComponent->drawAdditionalGraphics(stream, drawData);
        }
    }
}

// The id stays untouched when there is no first sub-component. With old styles A, A the answer is
// A alone; with A, B it is still A, but several is set, and the loop stops at the first
// difference.
void KalWallModifierEditorComponent::dictionaryEntryInInplaceEditMode(ZyDbObjectId& id, bool& several) const
{
    several = false;
    const KalWallModifierEditorSubComponent* first = getInplaceEditorSubComponentAt(0);
    if (first == nullptr) {
        return;
    }
    id = first->oldWallModifierStyleId();
    for (int index = 1; index < m_subComponents.count() && !several; ++index) {
        const KalWallModifierEditorSubComponent* subComponent = getInplaceEditorSubComponentAt(index);
        several = subComponent != nullptr && (!subComponent->userDefinedWallModifierStyleId().isNull() ||
                                              subComponent->oldWallModifierStyleId() != id);
    }
}

std::unique_ptr<KalDict> KalWallModifierEditorComponent::dictionaryForDictionaryEntryInInplaceEditMode() const
{
    const KalWallModifierEditorSubComponent* first = getInplaceEditorSubComponentAt(0);
    if (first == nullptr) {
        return nullptr;
    }
    // The dictionary is opened on the database of the first sub-component's old style, so it
    // belongs to the drawing that holds the edited style. One that is not valid is given up and
    // null returned.
    auto dictionary = std::make_unique<KalDictWallModStyle>(first->oldWallModifierStyleId().database());
    return dictionary->isValid() ? std::move(dictionary) : nullptr;
}

const ZyRxClass* KalWallModifierEditorComponent::dictionaryEntryClass() const
{
    return KalDbWallModStyle::desc();
}

Hosk::ErrorStatus KalWallModifierEditorComponent::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalInplaceEditorComponent::copyFrom(source);
    // The cast gives null for a source of another class. The base has then already copied its
    // part, but the fields of this class stay unchanged and the answer is eInvalidInput.
    const KalWallModifierEditorComponent* other = cast(source);
    if (status != Hosk::eOk || other == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_editPlaneHeight = other->m_editPlaneHeight;
    m_wallStyleCompId = other->m_wallStyleCompId;
    return m_subComponents.copyFrom(&other->m_subComponents);
}

// The order is the file layout: the sub-components, the height, the component id. pmfInFields has
// to read them in the same order, so a change here needs the matching change there.
Hosk::ErrorStatus KalWallModifierEditorComponent::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalInplaceEditorComponent>(this, filer, [&] {
        if (const Hosk::ErrorStatus status = m_subComponents.pmfOutFields(filer); status != Hosk::eOk) {
            return status;
        }
        filer->writeDouble(m_editPlaneHeight);
        filer->writeUInt16(m_wallStyleCompId);
        return filer->filerStatus();
    });
}

Hosk::ErrorStatus KalWallModifierEditorComponent::pmfInFields(ZyDbPmfFiler* filer)
{
    // No field depends on the version, so one layout is read for every version. A field added
    // later would need the version to tell whether the file holds it.
    return Kal::readFields<KalInplaceEditorComponent>(this, filer, [&](std::int16_t /*version*/) {
        if (const Hosk::ErrorStatus status = m_subComponents.pmfInFields(filer); status != Hosk::eOk) {
            return status;
        }
        filer->readDouble(&m_editPlaneHeight);
        filer->readUInt16(&m_wallStyleCompId);
        return filer->filerStatus();
    });
}

// Both audits run even when the first reports a problem, so the sub-components are not skipped;
// the base's status comes first in the answer.
Hosk::ErrorStatus KalWallModifierEditorComponent::audit(ZyDbAuditInfo* info)
{
    const Hosk::ErrorStatus status = KalInplaceEditorComponent::audit(info);
    const Hosk::ErrorStatus subComponents = m_subComponents.audit(info);
    return status != Hosk::eOk ? status : subComponents;
}
