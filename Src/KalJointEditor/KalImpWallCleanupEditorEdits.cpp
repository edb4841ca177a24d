// The joint cleanup edit: its start, the recorded edits of components and their end, the priorities that the
// edited outlines get where they overlap components of higher precedence, and the framework's calls.
#include "KalJointEditor/KalImpWallCleanupEditor.h"

#include "KalJointEditor/KalWallCleanupEditorComponent.h"

#include "KalServices/KalAppEditorServicesArch.h"
#include "KalServices/QuintorServices.h"
#include "KalWall/KalDbWall.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallUtils/KalWallUtils.h"

#include "App/KalAppEditorServices.h"
#include "App/KalBaseServices.h"
#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "Objects/KalDbObjectPointer.h"
#include "Profiles/KalGeCurveEnds.h"
#include "Profiles/KalGeRing.h"

#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"

#include <algorithm>
#include <cmath>
#include <cwctype>

namespace {

// The command during which every change of an edit entity is cleaned up at once, as its grips are dragged.
constexpr const wchar_t* kStretchCommand = L"STRETCH";

// Ignores the case of the given name by raising it to upper case. The constant is compared as it
// stands and so has to be written in capitals.
bool isStretchCommand(const std::wstring& name)
{
    const std::wstring command(kStretchCommand);
    // The lengths are compared first because std::equal gets no end for the second range and would
    // read past the command's end for a longer name.
    return name.size() == command.size() &&
           std::equal(name.begin(), name.end(), command.begin(),
                      [](wchar_t a, wchar_t b) { return std::towupper(a) == static_cast<std::wint_t>(b); });
}

// The band of the joint's height variations that holds the elevation: [h(i-1), h(i)) for the first such i,
// else the whole range.
void heightBand(const ZyGeDoubleArray& heights, double elevation, double& bottom, double& top)
{
    // These values stand when no band matches. For heights 0, 3, 9 an elevation of 3 gives the
    // band 3 to 9, since a band includes its bottom but not its top; 9 itself lies in no band and
    // gives 0 to 9. Without heights both ends are the elevation.
    bottom = heights.isEmpty() ? elevation : heights.first();
    top = heights.isEmpty() ? elevation : heights.last();
    for (int index = 1; index < heights.length(); ++index) {
        if (heights[index - 1] <= elevation && elevation < heights[index]) {
            bottom = heights[index - 1];
            top = heights[index];
            return;
        }
    }
}

bool contains(const std::vector<int>& list, int value)
{
    return std::find(list.begin(), list.end(), value) != list.end();
}

} // namespace

// Finds the joint, gathers the component sets there at the cut elevation, then makes one component
// per outline of each section's plan view. It needs the joint location, elevation, first wall and
// frame options set beforehand. Sections without usable data are passed over; a missing wall or
// joint fails the call.
Hosk::ErrorStatus KalImpWallCleanupEditor::setInplaceEditingData()
{
    auto* editedWall = KalDbWall::cast(entity());
    if (editedWall == nullptr) {
        return Hosk::eInvalidInput;
    }
    assertParentWriteEnabled();
    const KalWallJoint* joint = wallJoint();
    if (joint == nullptr) {
        return Hosk::eInvalidInput;
    }
    ZyGeDoubleArray heights;
    joint->getCleanupHeightVariations(heights);
    double bandBottom = 0.0;
    double bandTop = 0.0;
    heightBand(heights, m_cutElevation, bandBottom, bandTop);

    // One component set per wall section at the joint, the first selected wall's in front.
    std::vector<KalSectionCompSet*> sets;
    for (int index = 0; index < joint->connectionCount(); ++index) {
        const KalWallConnection* connection = joint->wallConnection(index);
        const KalWallSection* section = connection != nullptr ? connection->section : nullptr;
        if (section == nullptr || section->isBadSection(m_cutElevation)) {
            continue;
        }
        KalSectionCompSet* set = section->componentSetAt(m_cutElevation);
        if (set == nullptr) {
            continue;
        }
        // Inserting at the front reverses the order of several sections of the selected wall. For
        // sections A1, B, A2 with A selected the list becomes A2, A1, B, and only A2 then counts
        // as the first set below.
        if (section->wallId == m_firstSelectedWallId) {
            sets.insert(sets.begin(), set);
        } else {
            sets.push_back(set);
        }
    }
    // Stores keys for later look-ups. The raw pointers in the local list serve only the rest of
    // this call.
    setCompSet(sets);

    for (std::size_t setIndex = 0; setIndex < sets.size(); ++setIndex) {
        const KalWallSection* section = sets[setIndex]->section;
        if (section == nullptr || section->baseCurve() == nullptr) {
            continue;
        }
        KalWallPlanSection plan;
        if (KalWallUtils::getWallSectionPlanView(plan, section, m_cutElevation, m_cutDoorFrames, m_cutWindowFrames,
                                                 editedWall, true) != Hosk::eOk) {
            continue;
        }
        // The same midpoint that setCompSet stores as its key, so a component and its set name the
        // section by the same point.
        const ZyGePoint2d sectionLocation = Kal::midpoint(*section->baseCurve());
        const bool atStart = section->startJoint() == joint;
        for (int entry = 0; entry < plan.componentProfileCount(); ++entry) {
            int componentIndex = -1;
            const KalGeProfile* outline = plan.getProfileAt(entry, componentIndex);
            // A negative index has to be turned away here, because the cast to an unsigned 16-bit
            // value below would make it a large valid-looking one.
            if (outline == nullptr || outline->isEmpty() || componentIndex < 0) {
                continue;
            }
            auto component = std::make_unique<KalWallCleanupEditorComponent>();
            component->setComponentIndex(static_cast<std::uint16_t>(componentIndex));
            component->setWallId(section->wallId);
            component->setSectionLocation(sectionLocation);
            component->setJointLocation(joint->location());
            // Tells which end of the section lies at the joint: a section that does not start
            // there is taken to end there.
            component->setIsEditingStartJoint(atStart);
            component->setHeightVariation(bandBottom, bandTop);
            component->setEditPlaneHeight(m_cutElevation);
            // A failure ends the whole start at once, and the components appended before it remain
            // in the editor.
            if (const Hosk::ErrorStatus status = appendCompOverrideEditorComponent(component, setIndex == 0);
                status != Hosk::eOk) {
                return status;
            }
        }
    }
    static_cast<void>(updateInplaceEditEntities());
    return Hosk::eOk;
}

// Takes a snapshot of the component before the user changes it, for the overlap test, the
// priorities and a possible revert at the end of the edit. It therefore has to be called before
// the outline changes.
void KalImpWallCleanupEditor::recordComponentEditing(int index)
{
    if (index < 0 || index >= inplaceEditorComponentCount()) {
        return;
    }
    assertParentWriteEnabled();
    if (const auto open = m_openEdits.find(index); open != m_openEdits.end()) {
        // A nested edit is only counted. Taking a second snapshot here would replace the original
        // outline with a half-edited one.
        ++open->second;
        return;
    }
    const KalWallCleanupEditorComponent* component = cleanupComponentAt(index);
    if (component == nullptr) {
        return;
    }
    m_openEdits[index] = 1;
    // The recorded indices, priorities and outlines are parallel lists, matched by position. Each
    // gets exactly one entry here, and the returns above come before any of them is touched.
    m_recordedComponents.push_back(index);
    int priority = component->componentPriority();
    int left = KalWallCleanupEditorComponent::kNoPriority;
    int right = KalWallCleanupEditorComponent::kNoPriority;
    if (component->getComponentOverridePriority(left, right)) {
        // The smallest number takes precedence at the joint: a component of priority 500 with
        // overrides -20 and -40 is recorded with -40.
        priority = std::min({priority, left, right});
    }
    m_recordedPriorities.push_back(priority);
    m_savedProfiles.push_back(component->getCleanupProfile());
}

// Closes one edit of the component, but the answer is about all components: it is true only when
// no edit is open anywhere. With two edits open on component 3 and one on component 5, the first
// two closings give false and the third true. An index without an open edit changes nothing, yet
// still gets true when the map is empty.
bool KalImpWallCleanupEditor::timeToCleanup(int index)
{
    if (const auto open = m_openEdits.find(index); open != m_openEdits.end()) {
        assertParentWriteEnabled();
        if (--open->second <= 0) {
            m_openEdits.erase(open);
        }
    }
    return m_openEdits.empty();
}

int KalImpWallCleanupEditor::recordedPosition(int index) const
{
    // A component whose edit closed while another's stayed open can be recorded again. The search
    // then finds its earliest entry, and with it the outline and priority from before its first
    // edit.
    const auto found = std::find(m_recordedComponents.begin(), m_recordedComponents.end(), index);
    return found != m_recordedComponents.end() ? static_cast<int>(found - m_recordedComponents.begin()) : -1;
}

// Ends one edit and, once none is open, decides the priorities for all recorded components
// together, writes them and forgets the records. While another edit is open it only counts down,
// so overlapping edits are judged on their final outlines.
bool KalImpWallCleanupEditor::endEdit(int index, bool followNeighbours)
{
    if (!timeToCleanup(index)) {
        return false;
    }
    assertParentWriteEnabled();
    bool revert = false;
    bool use = false;
    int start = -kPriorityStep;
    // Has to precede the loop: it may put saved outlines back into the edit entities and sets the
    // priority values that the components need before they are written.
    applyDisplayPriorityOverride(revert, use, start);
    for (std::size_t position = 0; position < m_recordedComponents.size(); ++position) {
        const int recorded = m_recordedComponents[position];
        KalWallCleanupEditorComponent* component = cleanupComponentAt(recorded);
        // A component whose edit entity could not be reopened for the revert still shows the
        // edited outline, so it is not written.
        if (component == nullptr || recorded == m_firstUnrestoredComponent) {
            continue;
        }
        if (use && !revert) {
            static_cast<void>(
                component->setNewPriorityOverrideValue(start - kPriorityStep * static_cast<int>(position)));
        }
        if (followNeighbours) {
            component->cleanup(true, true);
        } else {
            component->applyOverridesFromCleanupProfile(false);
        }
    }
    // The records and the new priority values belong to this one edit. Left in place, they would
    // be applied to the next one too.
    resetOverlappingDetectData(true);
    return true;
}

bool KalImpWallCleanupEditor::cleanup(int index)
{
    return endEdit(index, true);
}

bool KalImpWallCleanupEditor::applyOverrides(int index)
{
    return endEdit(index, false);
}

// Has three outcomes. Without an answer from the services the edits stand and negative priorities
// are kept; with use alone the other components are renumbered to make room; with revert, which
// outranks use, the saved outlines come back.
void KalImpWallCleanupEditor::applyDisplayPriorityOverride(bool& revert, bool& use, int& start)
{
    revert = false;
    use = false;
    std::vector<int> active;
    const QuintorServices* services = QuintorServices::service();
    // The overlap search stands first because it fills the active list, and because the services
    // are asked only when there is an overlap. Without services both flags stay false.
    if (needWallCompOverridePriorityOverride(active) && services != nullptr &&
        services->editorServicesArch() != nullptr) {
        use = services->editorServicesArch()->isWCOPriorityOverrideUsed(revert);
    }
    start = -kPriorityStep;
    // A component keeps a negative priority it has: the one recorded, else its overrides' at the joint.
    const auto keepPriorities = [&](int index, KalWallCleanupEditorComponent& component) {
        const int position = recordedPosition(index);
        if (position < 0) {
            int left = KalWallCleanupEditorComponent::kNoPriority;
            int right = KalWallCleanupEditorComponent::kNoPriority;
            if (component.getComponentOverridePriority(left, right)) {
                static_cast<void>(component.setNewPriorityOverrideValue(std::min(left, right)));
            }
            return;
        }
        // Only negative values are handed on as overrides. A recorded priority of zero or more is
        // left alone and gets no override from here.
        if (const int recorded = m_recordedPriorities[static_cast<std::size_t>(position)]; recorded < 0) {
            static_cast<void>(component.setNewPriorityOverrideValue(recorded));
        }
    };
    if (!revert && !use) {
        for (int index = 0; index < inplaceEditorComponentCount(); ++index) {
            if (KalWallCleanupEditorComponent* component = cleanupComponentAt(index)) {
                keepPriorities(index, *component);
            }
        }
        return;
    }
    if (use && !revert) {
        // The active components are left out of the renumbering, since endEdit gives them new
        // values below all the others.
        start = updatePriorityValueForNonActiveComps(active);
        return;
    }
    // Taken back: every recorded component's edit entity gets the outline it had when its edit began.
    for (int index = 0; index < inplaceEditorComponentCount(); ++index) {
        KalWallCleanupEditorComponent* component = cleanupComponentAt(index);
        if (component == nullptr) {
            continue;
        }
        const int position = recordedPosition(index);
        // A component that was not edited has no saved outline to return to, so only its override
        // is carried over.
        if (position < 0) {
            keepPriorities(index, *component);
            continue;
        }
        KalDbSmartObjectPointer<KalDbEditInPlaceProfile> entity(component->inplaceEditEntityId(), ZyDb::kForWrite);
        // The failure is noted by index and the saved outline stays in its list, as it is handed
        // back only after a successful open.
        if (entity.openStatus() != Hosk::eOk) {
            if (m_firstUnrestoredComponent < 0) {
                m_firstUnrestoredComponent = index;
            }
            continue;
        }
        if (const int recorded = m_recordedPriorities[static_cast<std::size_t>(position)]; recorded < 0) {
            static_cast<void>(component->setNewPriorityOverrideValue(recorded));
        }
        std::unique_ptr<KalGeProfile>& saved = m_savedProfiles[static_cast<std::size_t>(position)];
        if (saved != nullptr) {
            entity->setBaseProfile(*saved);
            // An empty entry marks the outline as handed back, so it cannot be put into the entity
            // a second time.
            saved.reset();
        }
    }
}

// Goes through the components in recording order and skips those already listed through an earlier
// overlap. For recorded 4, 7, 2 where 4 overlaps 7 and the unrecorded 9, the list becomes 4, 7;
// then 7 is skipped and 2 is tested. The list is not emptied first, so callers pass an empty one.
bool KalImpWallCleanupEditor::needWallCompOverridePriorityOverride(std::vector<int>& active) const
{
    for (const int recorded : m_recordedComponents) {
        if (contains(active, recorded)) {
            continue;
        }
        std::vector<int> overlapped;
        if (!needWallCompOverridePriorityOverrideAt(recorded, overlapped)) {
            continue;
        }
        active.push_back(recorded);
        for (const int other : overlapped) {
            if (recordedPosition(other) >= 0) {
                // The same component can be listed twice when two others overlap it. That does no
                // harm, as the list is only searched for membership and tested for being empty.
                active.push_back(other);
            }
        }
    }
    return !active.empty();
}

int KalImpWallCleanupEditor::priorityAtJoint(int index) const
{
    // The recorded value comes first so that an edited component is judged by its priority from
    // before the edit, even if its overrides have changed since.
    if (const int position = recordedPosition(index); position >= 0) {
        return m_recordedPriorities[static_cast<std::size_t>(position)];
    }
    const KalWallCleanupEditorComponent* component = cleanupComponentAt(index);
    if (component == nullptr) {
        return 0;
    }
    int priority = component->componentPriority();
    int left = KalWallCleanupEditorComponent::kNoPriority;
    int right = KalWallCleanupEditorComponent::kNoPriority;
    if (component->getComponentOverridePriority(left, right)) {
        priority = std::min({priority, left, right});
    }
    return priority;
}

// Intersects what the edit added with the outline of each component of lower priority number, and
// lists those with a common area. A component that was not recorded, or whose edit entity does not
// open, reports no overlap.
bool KalImpWallCleanupEditor::needWallCompOverridePriorityOverrideAt(int index, std::vector<int>& overlapped) const
{
    const int position = recordedPosition(index);
    const KalWallCleanupEditorComponent* component = cleanupComponentAt(index);
    if (index < 0 || index >= inplaceEditorComponentCount() || component == nullptr || position < 0) {
        return false;
    }
    const int priority = m_recordedPriorities[static_cast<std::size_t>(position)];
    KalDbSmartObjectPointer<KalDbEditInPlaceProfile> entity(component->inplaceEditEntityId(), ZyDb::kForRead);
    if (entity.openStatus() != Hosk::eOk) {
        return false;
    }
    // Two edit entities can have different coordinate systems. Each other outline goes through its
    // own entity's system to the world and then through this inverse, so that both lie in the same
    // plane coordinates when intersected.
    const ZyGeMatrix3d toEntity = entity->getEcsInverse();
    const double tolerance = ZyGeContext::gTol.equalPoint();
    // What the edit added, or with bumps not singled out the whole edited outline.
    std::unique_ptr<KalGeProfile> tested = entity->baseProfilePtr()->cloneProfile();
    // Testing only the added part keeps overlaps that were there before the edit from raising the
    // question. For a saved outline of 10 by 2 pulled out to 12 by 2, only the new 2 by 2 piece is
    // tested. Without a saved outline the whole one is.
    if (m_justCheckBumps) {
        const KalGeProfile* saved = m_savedProfiles[static_cast<std::size_t>(position)].get();
        if (saved != nullptr) {
            tested = tested->subtractProfile(*saved, tolerance);
        }
        if (tested == nullptr) {
            return false;
        }
    }
    // The absolute value makes the test independent of the outline's direction, and the negated
    // form also turns away an area that is not a number. An edit that only removed material stops
    // here or at the null test above.
    if (!(std::fabs(tested->area()) > tolerance)) {
        return false;
    }
    for (int other = 0; other < inplaceEditorComponentCount(); ++other) {
        const KalWallCleanupEditorComponent* candidate = cleanupComponentAt(other);
        if (other == index || candidate == nullptr) {
            continue;
        }
        KalDbSmartObjectPointer<KalDbEditInPlaceProfile> otherEntity(candidate->inplaceEditEntityId(), ZyDb::kForRead);
        // Equal priorities do not count as an overlap to be settled: for an edited component of
        // 500, one of 300 is tested and another of 500 is skipped.
        if (otherEntity.openStatus() != Hosk::eOk || priorityAtJoint(other) >= priority) {
            continue;
        }
        // An edited neighbour is taken from its edit entity, which holds the changes of this same
        // edit; one that was not edited gives its cleanup outline.
        std::unique_ptr<KalGeProfile> outline = recordedPosition(other) >= 0
                                                    ? otherEntity->baseProfilePtr()->cloneProfile()
                                                    : candidate->getCleanupProfile();
        outline->transformBy(toEntity * otherEntity->ecs());
        const std::unique_ptr<KalGeProfile> common = tested->intersectWith(*outline, tolerance);
        if (common != nullptr && std::fabs(common->area()) > tolerance) {
            overlapped.push_back(other);
        }
    }
    return !overlapped.empty();
}

// Collects the overrides of the components outside the list, closes the gaps between them and
// keeps their order. Overrides -10, -30 and -50 give the keys 10, 30, 50 with the new values 10,
// 20, 30, and the answer is -40, the first free step below them. With no overrides at all the
// answer is -10.
int KalImpWallCleanupEditor::updatePriorityValueForNonActiveComps(const std::vector<int>& active)
{
    // Keys are the negated priorities, so that the map runs from the weakest override to the strongest.
    std::map<int, int> renumbered;
    for (int index = 0; index < inplaceEditorComponentCount(); ++index) {
        const KalWallCleanupEditorComponent* component = cleanupComponentAt(index);
        int left = KalWallCleanupEditorComponent::kNoPriority;
        int right = KalWallCleanupEditorComponent::kNoPriority;
        if (component != nullptr && !contains(active, index) && component->getComponentOverridePriority(left, right)) {
            // Equal priorities share one key, so components that were level before stay level
            // afterwards.
            renumbered[-left] = 0;
            renumbered[-right] = 0;
        }
    }
    int value = 0;
    for (auto& entry : renumbered) {
        value += kPriorityStep;
        entry.second = value;
    }
    // A second pass is needed because a new value depends on every key: none is final until all
    // components have been read.
    for (int index = 0; index < inplaceEditorComponentCount(); ++index) {
        KalWallCleanupEditorComponent* component = cleanupComponentAt(index);
        if (component != nullptr && !contains(active, index)) {
            component->updateComponentOverridePriority(renumbered);
        }
    }
    return -kPriorityStep * (static_cast<int>(renumbered.size()) + 1);
}

// Puts the overlap detection back to its starting state. The lists and the open edit counts have
// to be cleared together, since a count without its record would make recordComponentEditing skip
// the snapshot.
void KalImpWallCleanupEditor::resetOverlappingDetectData(bool withComponents)
{
    m_firstUnrestoredComponent = -1;
    m_recordedComponents.clear();
    m_openEdits.clear();
    m_recordedPriorities.clear();
    // A request to test whole outlines therefore lasts for one edit only and has to be made again
    // for the next.
    m_justCheckBumps = true;
    m_savedProfiles.clear();
    if (!withComponents) {
        return;
    }
    for (int index = 0; index < inplaceEditorComponentCount(); ++index) {
        if (KalWallCleanupEditorComponent* component = cleanupComponentAt(index)) {
            component->resetNewPriorityValue();
        }
    }
}

Hosk::ErrorStatus KalImpWallCleanupEditor::doDelayRestore()
{
    const int index = m_firstUnrestoredComponent;
    if (index < 0) {
        return Hosk::eOk;
    }
    KalWallCleanupEditorComponent* component = cleanupComponentAt(index);
    if (component == nullptr) {
        return Hosk::eBadIndex;
    }
    const int position = recordedPosition(index);
    if (position < 0) {
        return Hosk::eOk;
    }
    KalDbSmartObjectPointer<KalDbEditInPlaceProfile> entity(component->inplaceEditEntityId(), ZyDb::kForWrite);
    if (entity.openStatus() != Hosk::eOk) {
        return entity.openStatus();
    }
    if (const int recorded = m_recordedPriorities[static_cast<std::size_t>(position)]; recorded < 0) {
        static_cast<void>(component->setNewPriorityOverrideValue(recorded));
    }
    // Moving the outline out leaves an empty entry behind, so a second call cannot hand it back
    // again.
    std::unique_ptr<KalGeProfile> saved = std::move(m_savedProfiles[static_cast<std::size_t>(position)]);
    if (saved != nullptr) {
        // The entity is given the outline by reference first, because the move in the next step
        // leaves nothing to read.
        entity->setBaseProfile(*saved);
        component->setCleanupProfile(std::move(saved));
    }
    component->applyOverridesFromCleanupProfile(false);
    return Hosk::eOk;
}

void KalImpWallCleanupEditor::updateInplaceEditEntitiesOnBeginQuiescentState(
    const std::vector<ZyDbObjectId>& editedEntityIds)
{
    assertParentWriteEnabled();
    // Comes before the reset, which clears the index, priority and outline that the restore reads.
    // Its status is dropped so that the other components are still updated.
    static_cast<void>(doDelayRestore());
    // Edits still counted as open at the end of the command are dropped as well, so an unmatched
    // start cannot block later cleanups.
    resetOverlappingDetectData(true);
    for (int index = 0; index < inplaceEditorComponentCount(); ++index) {
        if (KalWallCleanupEditorComponent* component = cleanupComponentAt(index)) {
            component->updateInplaceEditEntityOnBeginQuiescentState(editedEntityIds);
        }
    }
}

Hosk::ErrorStatus KalImpWallCleanupEditor::saveInplaceEditingDataDuringEditing(ZyDbObjectId editEntityId)
{
    assertParentWriteEnabled();
    const KalAppEditorServices* editor = KalBaseServices::editorServices();
    if (editor == nullptr) {
        // Without editor services the command is unknown; the call then reports success and saves
        // nothing.
        return Hosk::eOk;
    }
    // While grips are stretched, each change is cleaned up at once.
    if (isStretchCommand(editor->commandName())) {
        // The qualified name picks the base class search by entity id, which gives a position. An
        // entity that belongs to no component is ignored without an error.
        if (const int index = KalImpInplaceEditor::findInplaceEditorComponent(editEntityId); index >= 0) {
            // The result is false while other recorded edits are open; the closing of the last one
            // then does the work for all of them.
            static_cast<void>(cleanup(index));
        }
        return Hosk::eOk;
    }
    return KalImpInplaceEditor::saveInplaceEditingDataDuringEditing(editEntityId);
}

void KalImpWallCleanupEditor::handleInplaceEditEntityErase(ZyDbObjectId editEntityId)
{
    assertParentWriteEnabled();
    KalImpInplaceEditor::handleInplaceEditEntityErase(editEntityId);
}

Hosk::ErrorStatus KalImpWallCleanupEditor::saveFinalInplaceEditingData(KalInplaceEditingParams* params)
{
    // The base class saves first and its status is what the caller gets. The forced pass runs even
    // when that status is an error.
    const Hosk::ErrorStatus status = KalImpInplaceEditor::saveFinalInplaceEditingData(params);
    if (m_forceSaveFinalResults) {
        for (int index = 0; index < inplaceEditorComponentCount(); ++index) {
            if (KalWallCleanupEditorComponent* component = cleanupComponentAt(index)) {
                component->applyOverridesFromCleanupProfile(true);
            }
        }
    }
    return status;
}

// Undoes nothing itself: it requires an edited entity and a parent open for write, and leaves the
// components and the recorded edits as they are.
Hosk::ErrorStatus KalImpWallCleanupEditor::discardInplaceEditingData()
{
    if (entity() == nullptr) {
        return Hosk::eInvalidInput;
    }
    assertParentWriteEnabled();
    return Hosk::eOk;
}
