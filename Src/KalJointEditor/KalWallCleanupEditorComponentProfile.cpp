// The joint cleanup editor component's outline: built from the plan of its wall section, kept in its cleanup
// profile, and shown in its edit entity.
#include "KalJointEditor/KalWallCleanupEditorComponent.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallStyles/KalDbWallStyle.h"

#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "Objects/KalDbObjectPointer.h"
#include "Profiles/KalGeTol.h"

#include <algorithm>

namespace {

// The tolerance of the plan's profile operations, as in the wall's own plan view.
constexpr double kPlanTolerance = 1e-6;

} // namespace

// Cuts the wall at the edit plane through its section's plan view and hands the caller a detached
// copy of this component's outline. Null means that the wall, its style or its section could not
// be had or, for the whole outline, that the plan holds no such component. The stored transforms
// are refreshed on the way, so a call can write to this object although it reads like a getter.
std::unique_ptr<KalGeProfile> KalWallCleanupEditorComponent::getComponentProfile(bool cleanupOnly)
{
    KalDbSmartObjectPointer<KalDbWall> wall(m_wallId, ZyDb::kForRead);
    if (wall.openStatus() != Hosk::eOk) {
        return nullptr;
    }
    KalDbSmartObjectPointer<KalDbWallStyle> style(wall->styleId(), ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk) {
        return nullptr;
    }
    const KalSectionCompSet* set = findCompSet(wall.object());
    const KalWallSection* section = set != nullptr ? set->section : nullptr;
    if (section == nullptr) {
        return nullptr;
    }
    const KalImpWall* imp = wall->wallImp();
    const ZyGeMatrix3d toWall = section->graphToWallMatrix(imp->getEcsInverse());
    // Comparing first means that the parent has to be open for write only when the section's
    // placement has changed. Both matrices are set together, since one is the inverse of the
    // other.
    if (!toWall.isEqualTo(m_graphToWall)) {
        assertParentWriteEnabled();
        m_graphToWall = toWall;
        m_wallToGraph = toWall.inverse();
    }
    // The cut is measured from the wall's bottom: an edit plane at 1200 over a bottom at 200 cuts
    // at 1000.
    const double elevation = m_editPlaneHeight - imp->bottomElevation();
    // The whole outline leaves the openings out: the cleanup edit reshapes the component at the joint only.
    KalImpWall::SectionPlanOpenings openings;
    if (!cleanupOnly) {
        imp->getOpeningCutParams(openings.params, openings.vectors, openings.endcapIds, elevation, *style.object(),
                                 imp->getEcsInverse(), true, true, true, false, false, elevation);
    }
    std::vector<int> replaced;
    imp->getReplacedComponents(*style.object(), replaced);
    const KalGeTol tolerance(wall->database(), kPlanTolerance, kPlanTolerance);
    KalWallPlanSwitches switches;
    switches.inPlaceEditorMode = cleanupOnly;
    KalWallPlanSection plan;
    static_cast<void>(plan.setCutElevation(elevation));
    static_cast<void>(imp->getSectionPlanView(
        plan, *section, elevation, openings, *style.object(), imp->startingEndcapStyleId(style.object()),
        imp->endingEndcapStyleId(style.object()), replaced, tolerance, switches, nullptr, false, !cleanupOnly, true));
    const KalGeProfile* found = plan.getProfile(m_componentIndex);
    // In cleanup mode an absent component gives an empty profile, so that callers testing for null
    // still store it in place of an older outline.
    if (found == nullptr) {
        return cleanupOnly ? std::make_unique<KalGeProfile>() : nullptr;
    }
    std::unique_ptr<KalGeProfile> outline = found->cloneProfile();
    KalWallModifierUtils::joinContinuousCleanupEndcapSegmentsInWallCompProfile(outline.get());
    KalWallModifierUtils::joinOverlappingSegmentsInWallCompProfile(outline.get());
    KalWallModifierUtils::joinColinearSegmentsInWallCompProfile(outline.get());
    // Markers come after the joins, which can merge the segments that would carry them.
    setProfileGsMarkers(outline.get(), cleanupOnly);
    outline->setParent(static_cast<KalImpObj*>(nullptr));
    return outline;
}

// Takes ownership and turns null into an empty profile, so that getCleanupProfile and
// updateEipProfileFromCleanupProfile can use the member without a test for null. The change is
// recorded while the old profile is still in place.
void KalWallCleanupEditorComponent::setCleanupProfile(std::unique_ptr<KalGeProfile> profile)
{
    assertParentWriteEnabled();
    recordParameterChanged(kProfilesParam, desc());
    m_cleanupProfile = profile != nullptr ? std::move(profile) : std::make_unique<KalGeProfile>();
    m_cleanupProfile->setParent(this);
}

// Gives out a parentless clone, so edits to it reach the stored profile only through
// setCleanupProfile.
std::unique_ptr<KalGeProfile> KalWallCleanupEditorComponent::getCleanupProfile() const
{
    std::unique_ptr<KalGeProfile> copy = m_cleanupProfile->cloneProfile();
    copy->setParent(static_cast<KalImpObj*>(nullptr));
    return copy;
}

std::unique_ptr<KalGeProfile> KalWallCleanupEditorComponent::getEipProfile() const
{
    KalDbSmartObjectPointer<KalDbEditInPlaceProfile> entity(inplaceEditEntityId(), ZyDb::kForRead);
    if (entity.openStatus() != Hosk::eOk) {
        return nullptr;
    }
    std::unique_ptr<KalGeProfile> copy = entity->baseProfilePtr()->cloneProfile();
    copy->setParent(static_cast<KalImpObj*>(nullptr));
    return copy;
}

// A null profile blanks the entity; when the entity cannot be opened, the call has no effect.
void KalWallCleanupEditorComponent::setEipProfile(std::unique_ptr<KalGeProfile> profile)
{
    assertParentWriteEnabled();
    KalDbSmartObjectPointer<KalDbEditInPlaceProfile> entity(inplaceEditEntityId(), ZyDb::kForWrite);
    if (entity.openStatus() != Hosk::eOk) {
        return;
    }
    entity->setBaseProfile(profile != nullptr ? *profile : KalGeProfile());
}

void KalWallCleanupEditorComponent::updateEipProfileFromCleanupProfile()
{
    // Only an empty cleanup profile is computed afresh; a filled one is shown as it stands. If no
    // outline can be had, the profile stays empty and the entity is blanked.
    if (m_cleanupProfile->isEmpty()) {
        if (std::unique_ptr<KalGeProfile> outline = getComponentProfile(true)) {
            setCleanupProfile(std::move(outline));
        }
    }
    setEipProfile(getCleanupProfile());
}

// Returns eOk on every path, also when there was no outline to show or the entity could not be
// made.
Hosk::ErrorStatus KalWallCleanupEditorComponent::updateInplaceEditEntityData()
{
    assertParentWriteEnabled();
    std::unique_ptr<KalGeProfile> outline = getComponentProfile(true);
    if (outline == nullptr) {
        return Hosk::eOk;
    }
    setCleanupProfile(outline->cloneProfile());
    // Opened for write only now, after getComponentProfile has ended its own read access to the
    // same wall.
    KalDbSmartObjectPointer<KalDbWall> wall(m_wallId, ZyDb::kForWrite);
    if (inplaceEditEntityId().isNull()) {
        if (wall.openStatus() != Hosk::eOk) {
            return Hosk::eOk;
        }
        // The wall's own coordinates, lifted to the edit plane.
        ZyGePoint3d origin;
        ZyGeVector3d xAxis;
        ZyGeVector3d yAxis;
        ZyGeVector3d zAxis;
        wall->ecs().getCoordSystem(origin, xAxis, yAxis, zAxis);
        origin.z = m_editPlaneHeight;
        ZyGeMatrix3d placement;
        placement.setCoordSystem(origin, xAxis, yAxis, zAxis);
        // The new entity goes into the drawing of the editor's entity if there is one, otherwise
        // into the wall's.
        const KalDbEntity* edited = parentEditorEntity();
        ZyDbDatabase* drawing = edited != nullptr ? edited->database() : wall->database();
        ZyDbObjectId entityId;
        if (KalEditInPlaceProfile::convertGeProfileToEditInPlaceProfile(*outline, drawing, placement, entityId) !=
            Hosk::eOk) {
            return Hosk::eOk;
        }
        // Stored only after a successful conversion, so after a failure the id stays null and the
        // next call tries again.
        setInplaceEditEntityId(entityId);
    }
    {
        KalDbSmartObjectPointer<KalDbEditInPlaceProfile> entity(inplaceEditEntityId(), ZyDb::kForWrite);
        if (entity.openStatus() == Hosk::eOk) {
            entity->setUsesInsertionPoint(false);
            entity->setEditingContext(kCleanupEditingContext);
            entity->setBaseProfile(*outline);
        }
    }
    // Showing the outline is no change of the wall's cleanup.
    if (wall.openStatus() == Hosk::eOk) {
        wall->setOneTimeNoWsmUpdate(true);
        wall->recordGraphicsModified(true);
    }
    return Hosk::eOk;
}

void KalWallCleanupEditorComponent::updateInplaceEditEntityOnBeginQuiescentState(
    const std::vector<ZyDbObjectId>& editedEntityIds)
{
    assertParentWriteEnabled();
    if (std::unique_ptr<KalGeProfile> outline = getComponentProfile(true)) {
        setCleanupProfile(std::move(outline));
    }
    const bool edited =
        std::find(editedEntityIds.begin(), editedEntityIds.end(), inplaceEditEntityId()) != editedEntityIds.end();
    // An entity outside the edited list gets the whole outline, or is blanked when that is null;
    // one in the list gets the cleanup profile refreshed above.
    if (!edited) {
        setEipProfile(getComponentProfile(false));
    } else {
        updateEipProfileFromCleanupProfile();
    }
}
