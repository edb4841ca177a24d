// Starting, saving and discarding an endcap edit of a wall end, and the return offset bookkeeping that keeps the
// deepest point of the endcap in place while its caps change.
#include "KalEndcapEditor/KalImpWallEndcapEditor.h"

#include "KalEndcapEditor/KalDbEndcapUtils.h"
#include "KalEndcapEditor/KalEndcapEditorStrings.h"
#include "KalEndcapEditor/KalWallEndcapEditorComponent.h"
#include "KalEndcapEditor/KalWallEndcapEditorParams.h"

#include "App/QuintorApp.h"
#include "KalWall/KalDbWall.h"
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictEndcapStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"
#include "KalWallStyles/KalWallStyleOverride.h"

#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "InPlaceEdit/KalInplaceEditorUtils.h"
#include "Objects/KalDbObjectPointer.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalTol.h"

#include "ZyDbOpen.h"
#include "ZyDbPrintSink.h"

#include <algorithm>
#include <limits>
#include <set>

namespace {

// Messages go to the command line in their displayed form.
constexpr std::int8_t kDisplayedText = 1;

// The depth of a cap: how far it reaches beyond its chord.
double capDepth(const KalGePolyline2d& cap)
{
    const KalGeSegment2d chord(cap.startPoint(), cap.endPoint());
    double depth = 0.0;
    KalDbEndcapUtils::calculateReturnOffset(&chord, &cap, depth);
    return depth;
}

// Starts from minus infinity rather than zero, so that a negative depth still counts and a style
// without caps can be told from one whose caps are flat. Depths of 2, 5 and 3 give 5. Null caps
// are skipped, and callers must check for minus infinity before doing arithmetic with the result.
double deepestCap(const KalDbEndcapStyle& style)
{
    double deepest = -KalTol::sInfinity;
    for (int index = 0; index < style.numCaps(); ++index) {
        if (const KalGePolyline2d* cap = style.getCapAt(index)) {
            deepest = std::max(deepest, capDepth(*cap));
        }
    }
    return deepest;
}

// Every location other than the wall end maps to the start, the edges of an opening included. It
// therefore gives a meaningful answer only for wall ends, and the callers branch off opening edits
// before they get here.
KalWallStyleOverride::Location overrideLocationOf(KalEndcapLocations::EndcapLocation location)
{
    return location == KalEndcapLocations::kWallEnd ? KalWallStyleOverride::kEnd : KalWallStyleOverride::kStart;
}

} // namespace

// Passes the same elevation twice, so the section is a single horizontal slice. The door and
// window frame switches come from the editor, which keeps later cuts at other heights consistent
// with the first.
Hosk::ErrorStatus KalImpWallEndcapEditor::planAt(KalDbWall& wall, double elevation, KalWallPlanSection& section,
                                                 bool firstOption) const
{
    KalWallPlanSwitches switches;
    switches.cutOpenings = firstOption;
    switches.displayEndcaps = true;
    switches.cutDoorFrames = m_cutDoorFrames;
    switches.cutWindowFrames = m_cutWindowFrames;
    return wall.getWallPlanView(section, elevation, elevation, switches, nullptr);
}

ZyGeMatrix3d KalImpWallEndcapEditor::placementAt(const KalDbWall& wall, double elevation)
{
    ZyGeMatrix3d placement = wall.ecs();
    ZyGePoint3d origin;
    ZyGeVector3d xAxis;
    ZyGeVector3d yAxis;
    ZyGeVector3d zAxis;
    placement.getCoordSystem(origin, xAxis, yAxis, zAxis);
    // The axis is normalized so that the elevation counts as a plain distance whatever the axis
    // length. With the origin at (10, 0, 0), the z axis pointing up and an elevation of 1200, the
    // plane lies at (10, 0, 1200); the axes themselves are unchanged.
    return placement.setCoordSystem(origin + zAxis.normal() * elevation, xAxis, yAxis, zAxis);
}

// Matches both the end and the temporary style id, so an override that names another style is left
// alone. A null id means that no temporary style was made and there is nothing to look for.
void KalImpWallEndcapEditor::removeTemporaryEndcapOverride(KalDbWall& wall) const
{
    if (m_newEndcapStyleId.isNull()) {
        return;
    }
    const KalWallStyleOverride::Location end = overrideLocationOf(m_location);
    for (int index = 0; index < wall.wallStyleOverrideCount(); ++index) {
        const auto* endcap = KalWallStyleEndcapOverride::cast(wall.getWallStyleOverrideAt(index));
        if (endcap != nullptr && endcap->endcapLocation() == end && endcap->endcapStyleId() == m_newEndcapStyleId) {
            static_cast<void>(wall.removeWallStyleOverrideAt(index));
            // Leaves at once, because removing an entry changes the list being walked.
            return;
        }
    }
}

// The override is filled in completely before the wall sees it, so a location or style that is
// refused leaves the wall unchanged. The move into a base class pointer is needed because
// addWallStyleOverride takes the owning pointer by reference.
Hosk::ErrorStatus KalImpWallEndcapEditor::addEndcapOverride(KalDbWall& wall, ZyDbObjectId styleId) const
{
    auto endcap = std::make_unique<KalWallStyleEndcapOverride>();
    Hosk::ErrorStatus status = endcap->setEndcapLocation(overrideLocationOf(m_location));
    if (status == Hosk::eOk) {
        status = endcap->setEndcapStyleId(styleId);
    }
    if (status != Hosk::eOk) {
        return status;
    }
    std::unique_ptr<KalWallStyleOverride> added = std::move(endcap);
    return wall.addWallStyleOverride(added);
}

// Unlike deepestCap this starts at zero, so a style without caps gives 0 and the result can be
// subtracted from an offset without a check.
double KalImpWallEndcapEditor::largestCapLength(const KalDbEndcapStyle& style)
{
    double largest = 0.0;
    for (int index = 0; index < style.numCaps(); ++index) {
        largest = std::max(largest, style.capLengthAt(index));
    }
    return largest;
}

Hosk::ErrorStatus KalImpWallEndcapEditor::setInplaceEditingData()
{
    KalDbWall* edited = wall();
    if (edited == nullptr) {
        return Hosk::eNullPointer;
    }
    m_planViewOption = true;
    if (editingOpeningEndcap()) {
        return setInplaceEditingDataForOpening(*edited);
    }
    // Read before the wall is given the temporary override. This id is the source of the copy, and
    // it is also where the edit is saved when no other target is chosen.
    m_oldEndcapStyleId = m_location == KalEndcapLocations::kWallStart ? edited->startingEndcapStyleId(nullptr)
                                                                      : edited->endingEndcapStyleId(nullptr);
    return setInplaceEditingDataForWallEndcaps(*edited);
}

// Cuts the plan, copies the endcap style, collects the outlines, switches the wall to the copy and
// then builds the edit entities. The outlines are taken from the wall as it was before the switch,
// and a wall that cannot be cut is refused before anything has been created.
Hosk::ErrorStatus KalImpWallEndcapEditor::setInplaceEditingDataForWallEndcaps(KalDbWall& wall)
{
    KalWallPlanSection section;
    if (const Hosk::ErrorStatus status = planAt(wall, m_cutElevation, section, true); status != Hosk::eOk) {
        KalDbEndcapUtils::showEndcapWallDisplayErrorMsg();
        return status;
    }
    KalDictEndcapStyle dictionary(m_oldEndcapStyleId.database());
    ZyDbObjectId temporary;
    if (const Hosk::ErrorStatus status = KalInplaceEditorUtils::createNewInplaceEditDictEntryFromOldDictEntry(
            m_oldEndcapStyleId, dictionary, temporary);
        status != Hosk::eOk) {
        return status;
    }
    setNewEndcapStyleId(temporary);
    KalDbEndcapUtils::Profiles profiles;
    std::vector<int> components;
    KalDbEndcapUtils::getWallEndcapProfiles(&section, wall, m_location == KalEndcapLocations::kWallStart, profiles,
                                            components);
    // Each component in the section must have its endcap outline. Three components with two
    // outlines would leave one that cannot be edited, so setup stops with a message before the
    // wall's overrides are touched.
    if (profiles.empty() || static_cast<int>(profiles.size()) != section.componentProfileCount()) {
        zyutPrintText(QuintorApp::sStringFromResource(kEndcapProfilesUnmatched, kDisplayedText).str());
        return Hosk::eInvalidInput;
    }
    // The wall shows the temporary style at the edited end while it is edited.
    const KalWallStyleOverride::Location end = overrideLocationOf(m_location);
    for (int index = 0; index < wall.wallStyleOverrideCount(); ++index) {
        const auto* endcap = KalWallStyleEndcapOverride::cast(wall.getWallStyleOverrideAt(index));
        if (endcap != nullptr && endcap->endcapLocation() == end) {
            // A copy is kept because the entry itself is about to be taken off the wall. Saving
            // and discarding both build the restored override from this copy, and its absence
            // tells them that the end had no override before.
            auto kept = std::make_unique<KalWallStyleEndcapOverride>();
            static_cast<void>(kept->copyFrom(endcap));
            setOldEndCapOverride(std::move(kept));
            static_cast<void>(wall.removeWallStyleOverrideAt(index));
            break;
        }
    }
    if (const Hosk::ErrorStatus status = addEndcapOverride(wall, m_newEndcapStyleId); status != Hosk::eOk) {
        return status;
    }
    Hosk::ErrorStatus result = Hosk::eOk;
    const ZyGeMatrix3d placement = placementAt(wall, m_cutElevation);
    for (std::size_t index = 0; index < profiles.size(); ++index) {
        result = setUpInplaceEditEntity(*profiles[index], static_cast<std::uint16_t>(components[index]),
                                        wall.database(), placement);
    }
    if (result != Hosk::eOk) {
        return result;
    }
    // The cut at one height misses components that do not reach it. If a style has four components
    // and the cut found three, one pass can bring the count to four and end the loop; a pass that
    // leaves the count unchanged ends it as well, so it cannot run forever.
    while (missedWallComponents()) {
        const int before = inplaceEditorComponentCount();
        if (const Hosk::ErrorStatus status = setInplaceEditingDataForMissedComponents(); status != Hosk::eOk) {
            return status;
        }
        if (inplaceEditorComponentCount() == before) {
            break;
        }
    }
    return Hosk::eOk;
}

// Turns one outline into a database entity and appends an editor component that refers to it by
// id. The caller supplies the placement, which has to belong to m_cutElevation, since that height
// is recorded with the component.
Hosk::ErrorStatus KalImpWallEndcapEditor::setUpInplaceEditEntity(const KalGeProfile& profile,
                                                                 std::uint16_t componentIndex, ZyDbDatabase* database,
                                                                 const ZyGeMatrix3d& placement)
{
    ZyDbObjectId editEntityId;
    if (const Hosk::ErrorStatus status =
            KalEditInPlaceProfile::convertGeProfileToEditInPlaceProfile(profile, database, placement, editEntityId);
        status != Hosk::eOk) {
        return status;
    }
    KalDbObjectPointer<KalDbEditInPlaceProfile> editEntity(editEntityId, ZyDb::kForWrite);
    // An entity that does not open would leave its component without an outline: the open's status is the answer.
    if (editEntity.openStatus() != Hosk::eOk) {
        return editEntity.openStatus();
    }
    editEntity->setUsesInsertionPoint(false);
    editEntity->setEditingContext(kEndcapEditingContext);
    // A component that is not to be shown still gets its entity, only invisible, because
    // missedWallComponents compares counts and would otherwise report it as missing.
    if (std::find(m_visibleComponents.begin(), m_visibleComponents.end(), componentIndex) ==
        m_visibleComponents.end()) {
        static_cast<void>(editEntity->setVisibility(ZyDb::kInvisible));
    }
    auto component = std::make_unique<KalWallEndcapEditorComponent>();
    component->setInplaceEditEntityId(editEntityId);
    component->setEditPlaneHeight(m_cutElevation);
    static_cast<void>(component->setComponentIndex(componentIndex));
    std::unique_ptr<KalInplaceEditorComponent> appended = std::move(component);
    return appendInplaceEditorComponent(appended);
}

// Compares counts, not indexes, so it relies on each wall style component having no more than one
// editor component. If the wall or its style is not available the answer is false, which ends the
// loops that ask.
bool KalImpWallEndcapEditor::missedWallComponents() const
{
    const KalDbWall* edited = wall();
    if (edited == nullptr) {
        return false;
    }
    const KalDbObjectPointer<KalDbWallStyle> style(edited->wallImp()->styleId(), ZyDb::kForRead);
    return style.openStatus() == Hosk::eOk && style->numComponents() > inplaceEditorComponentCount();
}

// Finds the lowest component index without an editor component and deals with that one; the
// callers repeat the call for the rest. With 0, 1 and 3 carried out of four components, it picks
// 2.
Hosk::ErrorStatus KalImpWallEndcapEditor::setInplaceEditingDataForMissedComponents()
{
    KalDbWall* edited = wall();
    if (edited == nullptr) {
        return Hosk::eInvalidInput;
    }
    std::set<int> carried;
    for (int position = 0; position < inplaceEditorComponentCount(); ++position) {
        if (const KalWallEndcapEditorComponent* component = endcapComponentAt(position)) {
            carried.insert(component->componentIndex());
        }
    }
    double bottom = 0.0;
    double top = 0.0;
    int missing = -1;
    {
        const KalDbObjectPointer<KalDbWallStyle> style(edited->wallImp()->styleId(), ZyDb::kForRead);
        if (style.openStatus() != Hosk::eOk) {
            return style.openStatus();
        }
        // Stops at the first missing index. If that component has no position, bottom and top both
        // stay 0 and it is treated below like one without height.
        for (int index = 0; index < style->numComponents() && missing < 0; ++index) {
            if (carried.count(index) != 0) {
                continue;
            }
            missing = index;
            const KalWallStyleComp* component = style->getComponentAt(index);
            if (const KalWallStyleCompPos* position = component != nullptr ? component->position() : nullptr) {
                const KalWallHeights heights = edited->wallImp()->heights();
                bottom = position->bottomElevation().actualHeight(heights);
                top = position->topElevation().actualHeight(heights);
            }
        }
    }
    if (missing < 0) {
        return Hosk::eOk;
    }
    if (bottom != top) {
        return addInplaceEditComponentsAtLevel((bottom + top) * 0.5);
    }
    static_cast<void>(addFakeInplaceEditComponent(static_cast<std::uint16_t>(missing)));
    return Hosk::eOk;
}

// Cuts the wall at the given height and adds each component found there that has no editor
// component yet, so one call may add several. The depth is measured before the additions and
// compared afterwards, because starting the new components can change the caps of the temporary
// style.
Hosk::ErrorStatus KalImpWallEndcapEditor::addInplaceEditComponentsAtLevel(double level)
{
    KalDbWall* edited = wall();
    if (edited == nullptr) {
        return Hosk::eInvalidInput;
    }
    double previousDepth = 0.0;
    if (const Hosk::ErrorStatus status = newEndcapMaxDistBeforeEditing(previousDepth); status != Hosk::eOk) {
        return status;
    }
    KalWallPlanSection section;
    if (const Hosk::ErrorStatus status = planAt(*edited, level, section, m_planViewOption); status != Hosk::eOk) {
        return status;
    }
    KalDbEndcapUtils::Profiles profiles;
    std::vector<int> components;
    KalDbEndcapUtils::getWallEndcapProfiles(&section, *edited, m_location == KalEndcapLocations::kWallStart, profiles,
                                            components);
    std::set<int> carried;
    for (int position = 0; position < inplaceEditorComponentCount(); ++position) {
        if (const KalWallEndcapEditorComponent* component = endcapComponentAt(position)) {
            carried.insert(component->componentIndex());
        }
    }
    const ZyGeMatrix3d placement = placementAt(*edited, level);
    bool added = false;
    for (std::size_t index = 0; index < profiles.size(); ++index) {
        if (carried.count(components[index]) != 0) {
            continue;
        }
        // Set as soon as the cut shows a component not yet carried, even if its entity cannot be
        // made afterwards. The result is then not an error, and the caller's loop ends because the
        // count has not grown.
        added = true;
        ZyDbObjectId editEntityId;
        if (KalEditInPlaceProfile::convertGeProfileToEditInPlaceProfile(*profiles[index], edited->database(), placement,
                                                                        editEntityId) != Hosk::eOk) {
            continue;
        }
        KalDbObjectPointer<KalDbEditInPlaceProfile> editEntity(editEntityId, ZyDb::kForWrite);
        if (editEntity.openStatus() != Hosk::eOk) {
            continue;
        }
        editEntity->setUsesInsertionPoint(false);
        editEntity->setEditingContext(kEndcapEditingContext);
        // Outlines from another height stay hidden whether or not m_visibleComponents lists them,
        // since they do not lie in the plane being edited.
        static_cast<void>(editEntity->setVisibility(ZyDb::kInvisible));
        auto component = std::make_unique<KalWallEndcapEditorComponent>();
        component->setInplaceEditEntityId(editEntityId);
        component->setEditPlaneHeight(level);
        static_cast<void>(component->setComponentIndex(components[index]));
        // Ownership moves to the editor with the append, so a plain pointer is kept for starting
        // the component. It is used only if the append succeeded, when the editor holds the
        // object.
        KalWallEndcapEditorComponent* appended = component.get();
        std::unique_ptr<KalInplaceEditorComponent> owned = std::move(component);
        if (appendInplaceEditorComponent(owned) == Hosk::eOk) {
            static_cast<void>(appended->startInplaceEditing());
        }
    }
    if (!added) {
        return Hosk::eInvalidInput;
    }
    return calculateNewReturnOffset(previousDepth);
}

// Uses a small hidden triangle as the outline, since there is no section to take one from.
// Failures still return eOk: the count then stays as it was, and the loop that led here stops by
// itself.
Hosk::ErrorStatus KalImpWallEndcapEditor::addFakeInplaceEditComponent(std::uint16_t componentIndex)
{
    KalDbWall* edited = wall();
    if (edited == nullptr) {
        return Hosk::eInvalidInput;
    }
    // A component without height still has an editor component, so that the counts of the two agree.
    KalGeProfile standInOutline;
    auto ring = std::make_unique<KalGeRing>();
    ZyGePoint2dArray corners;
    corners.append(ZyGePoint2d(0, 0));
    corners.append(ZyGePoint2d(1, 0));
    corners.append(ZyGePoint2d(0, 1));
    static_cast<void>(ring->addSegmentsFrom(corners));
    static_cast<void>(standInOutline.addRing(std::move(ring)));
    ZyDbObjectId editEntityId;
    if (KalEditInPlaceProfile::convertGeProfileToEditInPlaceProfile(standInOutline, edited->database(), edited->ecs(),
                                                                    editEntityId) != Hosk::eOk) {
        return Hosk::eOk;
    }
    KalDbObjectPointer<KalDbEditInPlaceProfile> editEntity(editEntityId, ZyDb::kForWrite);
    if (editEntity.openStatus() != Hosk::eOk) {
        return Hosk::eOk;
    }
    editEntity->setUsesInsertionPoint(false);
    editEntity->setEditingContext(kEndcapEditingContext);
    static_cast<void>(editEntity->setVisibility(ZyDb::kInvisible));
    auto component = std::make_unique<KalWallEndcapEditorComponent>();
    component->setInplaceEditEntityId(editEntityId);
    component->setEditPlaneHeight(0.0);
    static_cast<void>(component->setComponentIndex(componentIndex));
    KalWallEndcapEditorComponent* appended = component.get();
    std::unique_ptr<KalInplaceEditorComponent> owned = std::move(component);
    if (appendInplaceEditorComponent(owned) == Hosk::eOk) {
        static_cast<void>(appended->startInplaceEditing());
    }
    return Hosk::eOk;
}

// Must be called before the caps change, as the value cannot be recovered afterwards. It is minus
// infinity when the style has no caps, and `depth` is left untouched when the style does not open.
Hosk::ErrorStatus KalImpWallEndcapEditor::newEndcapMaxDistBeforeEditing(double& depth) const
{
    const KalDbObjectPointer<KalDbEndcapStyle> style(m_newEndcapStyleId, ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk) {
        return style.openStatus();
    }
    depth = deepestCap(*style.object());
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallEndcapEditor::calculateNewReturnOffset(double previousDepth)
{
    KalDbObjectPointer<KalDbEndcapStyle> style(m_newEndcapStyleId, ZyDb::kForWrite);
    if (style.openStatus() != Hosk::eOk) {
        return style.openStatus();
    }
    const double depth = deepestCap(*style.object());
    // Without caps before or after there is no deepest point to keep.
    if (depth == -KalTol::sInfinity || previousDepth == -KalTol::sInfinity) {
        return Hosk::eOk;
    }
    // The offset gives up what the caps have gained. With an offset of 1 and a depth growing from
    // 2 to 5, the new offset is 1 - (5 - 2) = -2; if the depth shrinks from 5 to 2, the offset
    // rises by 3.
    style->setReturnOffset(style->returnOffset() - (depth - previousDepth));
    return Hosk::eOk;
}

// Has two ways to take a change. When update parameters were set, the stored old and new profiles
// are applied to the component; otherwise the base class saves the outline and the return offset
// is corrected around it. Either way the component is first struck off those still being dragged.
Hosk::ErrorStatus KalImpWallEndcapEditor::saveInplaceEditingDataDuringEditing(ZyDbObjectId editEntityId)
{
    const int position = findInplaceEditorComponent(editEntityId);
    m_gripEditComponents.erase(position);
    Hosk::ErrorStatus result = Hosk::eOk;
    if (m_parametersForUpdateSet) {
        // The parameters serve one call, so the flag is cleared even when the conditions below
        // turn the update down.
        m_parametersForUpdateSet = false;
        // During a drag of several components the update waits for the last one, when the set has
        // become empty. A position below zero means that the entity belongs to no component.
        if (position >= 0 && m_gripEditComponents.empty() && !m_changesDiscardedForMultiDrag &&
            m_updateNewProfile != nullptr && m_updateOldProfile != nullptr) {
            static_cast<void>(updateEndcapComponentAt(position, *m_updateNewProfile, *m_updateOldProfile));
            result = KalImpInplaceEditor::saveInplaceEditingDataDuringEditing(editEntityId);
            static_cast<void>(setProfileBackup(position, nullptr));
        }
    } else {
        // The depth is read before the base class rewrites the caps, and the offset is corrected
        // only if that save succeeded.
        double previousDepth = 0.0;
        result = newEndcapMaxDistBeforeEditing(previousDepth);
        if (result == Hosk::eOk) {
            result = KalImpInplaceEditor::saveInplaceEditingDataDuringEditing(editEntityId);
        }
        if (result == Hosk::eOk) {
            result = calculateNewReturnOffset(previousDepth);
        }
    }
    // With no component left in the drag, its state is reset for the next one. This also happens
    // when the save failed, so that a failed drag does not affect the one after it.
    if (m_gripEditComponents.empty()) {
        checkCtrlLineMoveOnArcWall();
        m_changesDiscardedForMultiDrag = false;
        m_multiDragSnapshotPending = true;
        m_processedDragCount = 0;
    }
    return result;
}

void KalImpWallEndcapEditor::handleInplaceEditEntityErase(ZyDbObjectId editEntityId)
{
    // An id is listed once, at the place of its first erasure. That order matters because
    // postEraseEntities rebuilds the caps from the last entry.
    if (std::find(m_erasedEditEntities.begin(), m_erasedEditEntities.end(), editEntityId) ==
        m_erasedEditEntities.end()) {
        m_erasedEditEntities.push_back(editEntityId);
    }
    double previousDepth = 0.0;
    if (newEndcapMaxDistBeforeEditing(previousDepth) != Hosk::eOk) {
        return;
    }
    KalImpInplaceEditor::handleInplaceEditEntityErase(editEntityId);
    static_cast<void>(calculateNewReturnOffset(previousDepth));
}

// Adds to the caller's list without repeating an id already in it. The temporary opening endcap
// style is not listed, because restoreOesState erases that one itself.
void KalImpWallEndcapEditor::getTemporaryStyleIds(std::vector<ZyDbObjectId>& ids) const
{
    if (!m_newEndcapStyleId.isNull() && std::find(ids.begin(), ids.end(), m_newEndcapStyleId) == ids.end()) {
        ids.push_back(m_newEndcapStyleId);
    }
}

// Carries the return offset over to the target style first and then settles who refers to that
// style: the opening code for an opening edge, otherwise a wall override or the wall style's
// default.
Hosk::ErrorStatus KalImpWallEndcapEditor::saveFinalInplaceEditingData(KalInplaceEditingParams* params)
{
    KalDbWall* edited = wall();
    if (edited == nullptr) {
        return Hosk::eInvalidInput;
    }
    const auto* endcapParams = KalWallEndcapEditorParams::cast(params);
    const ZyDbObjectId targetId =
        endcapParams != nullptr && !endcapParams->targetId.isNull() ? endcapParams->targetId : m_oldEndcapStyleId;
    {
        const KalDbObjectPointer<KalDbEndcapStyle> temporary(m_newEndcapStyleId, ZyDb::kForRead);
        if (temporary.openStatus() != Hosk::eOk) {
            return temporary.openStatus();
        }
        KalDbObjectPointer<KalDbEndcapStyle> target(targetId, ZyDb::kForWrite);
        if (target.openStatus() != Hosk::eOk) {
            return target.openStatus();
        }
        // The offset the edit started from is that of the old style. When the edit is saved into
        // another style, that style's own offset says nothing about this wall, so the old one is
        // read instead.
        double baseOffset = target->returnOffset();
        if (targetId != m_oldEndcapStyleId) {
            const KalDbObjectPointer<KalDbEndcapStyle> old(m_oldEndcapStyleId, ZyDb::kForRead);
            if (old.openStatus() != Hosk::eOk) {
                return old.openStatus();
            }
            baseOffset = old->returnOffset();
        }
        // What is left of the wall after the change of offset. With a length of 100 and a starting
        // offset of 10, a new offset of 40 leaves 70 and is simply stored; an offset of 130 leaves
        // -20. Opening edges and walls that are not straight skip this limit.
        const double remaining = edited->length() - (temporary->returnOffset() - baseOffset);
        if (remaining >= 0.0 || editingOpeningEndcap() || edited->wallType() != KalImpWall::kStraightWall) {
            target->setReturnOffset(temporary->returnOffset());
        } else {
            // The endcap would reach past the other end: the edited end moves instead.
            const ZyGePoint3d start = edited->startPoint();
            const ZyGePoint3d end = edited->endPoint();
            const ZyGeVector3d along = (end - start).normal();
            const ZyGeVector3d normal = edited->normal();
            // The end that is not being edited stays fixed. With -20 left, an edited wall end
            // lands 20 behind the start point, and an edited wall start lands 20 beyond the end
            // point.
            const Hosk::ErrorStatus status = m_location == KalEndcapLocations::kWallEnd
                                                 ? edited->set(start, start + along * remaining, normal)
                                                 : edited->set(end - along * remaining, end, normal);
            if (status != Hosk::eOk) {
                return status;
            }
            // The wall end has taken over the shift, so keeping the offset in the style as well
            // would apply it twice.
            target->setReturnOffset(0.0);
        }
    }
    if (editingOpeningEndcap()) {
        return saveFinalInplaceEditingDataForOpening(params);
    }
    // Comes before an override is added, so that the edited end does not carry the temporary
    // override next to the final one.
    removeTemporaryEndcapOverride(*edited);
    // An end that had an override keeps having one, now naming the target, whatever asOverride
    // says. The copy retains the other settings of the old entry.
    if (m_oldEndcapOverride != nullptr) {
        auto restored = std::make_unique<KalWallStyleEndcapOverride>();
        static_cast<void>(restored->copyFrom(m_oldEndcapOverride.get()));
        if (const Hosk::ErrorStatus status = restored->setEndcapStyleId(targetId); status != Hosk::eOk) {
            return status;
        }
        std::unique_ptr<KalWallStyleOverride> added = std::move(restored);
        return edited->addWallStyleOverride(added);
    }
    // Without an override the target becomes the wall style's default, which is not limited to
    // this wall. Missing parameters are treated the same way.
    if (endcapParams == nullptr || !endcapParams->asOverride) {
        KalDbObjectPointer<KalDbWallStyle> style(edited->wallImp()->styleId(), ZyDb::kForWrite);
        if (style.openStatus() == Hosk::eOk) {
            static_cast<void>(style->setDefaultWallEndcapStyle(targetId));
        }
        return Hosk::eOk;
    }
    return addEndcapOverride(*edited, targetId);
}

Hosk::ErrorStatus KalImpWallEndcapEditor::discardInplaceEditingData()
{
    // Done before the wall is looked up, so the endcap display comes back even when the wall is no
    // longer available.
    if ((m_eraseFlags & kEndcapDisplayTurnedOff) != 0) {
        static_cast<void>(KalDbEndcapUtils::turnOnEndcapDisplay(m_relatedWallDisplayProps, false));
    }
    KalDbWall* edited = wall();
    if (edited == nullptr) {
        return Hosk::eInvalidInput;
    }
    if (editingOpeningEndcap()) {
        return restoreOesState();
    }
    // The temporary override goes first and the kept one is then put back with its old style id.
    // An end that had none before is left without one.
    removeTemporaryEndcapOverride(*edited);
    if (m_oldEndcapOverride != nullptr) {
        auto restored = std::make_unique<KalWallStyleEndcapOverride>();
        static_cast<void>(restored->copyFrom(m_oldEndcapOverride.get()));
        std::unique_ptr<KalWallStyleOverride> added = std::move(restored);
        return edited->addWallStyleOverride(added);
    }
    return Hosk::eOk;
}

// Called once no component is left in a drag, so a drag of several components gives one message.
// Clearing the flag keeps the next drag from repeating it.
void KalImpWallEndcapEditor::checkCtrlLineMoveOnArcWall()
{
    if (m_ctrlLineMoveOnArcWall) {
        KalDbEndcapUtils::showEndcapPositionMoveErrorMsg();
        m_ctrlLineMoveOnArcWall = false;
    }
}
