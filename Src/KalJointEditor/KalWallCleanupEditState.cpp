// What the rest of the wall code asks of a running joint cleanup edit: whether one runs, and on which joint;
// and the switches of what edit profiles show.
#include "KalWallPlan/KalWallModifierUtils.h"

#include "KalJointEditor/KalDbWallCleanupEditor.h"

#include "KalWallCleanup/KalWallJoint.h"

#include "App/KalBaseServices.h"
#include "InPlaceEdit/KalDbDispPropsEditInPlaceProfile.h"
#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "InPlaceEdit/KalInplaceEditor.h"
#include "InPlaceEdit/KalInplaceEditorUtils.h"
#include "Objects/KalDbObjectPointer.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"
#include "Relations/KalObjRelGraph.h"

#include "ZyDbHostApplicationServices.h"
#include "ZyDbOpen.h"

namespace {

// Shows or hides the segments where the cleanup closes a component off.
void showHideCleanupEndcapSegmentsInWCOEIPProfile(KalGeProfile& profile, bool show)
{
    // Null rings are skipped here, while each segment goes straight to the endcap test. Segments
    // that are not cleanup endcaps keep the visibility they had.
    for (KalGeRing* ring : profile.rings()) {
        if (ring == nullptr) {
            continue;
        }
        for (KalGeSegment2d* segment : ring->segments()) {
            if (KalWallModifierUtils::isWallCleanupEndcapSegment(segment)) {
                segment->setVisible(show);
            }
        }
    }
}

// Shared by the selected and unselected variants below, which differ only in the flag. The result
// is a new profile that the caller owns, and null means the entity could not be opened for read,
// so callers have to test it.
std::unique_ptr<KalGeProfile> profileWithCleanupEndcaps(ZyDbObjectId editEntityId, bool visible)
{
    KalDbSmartObjectPointer<KalDbEditInPlaceProfile> entity(editEntityId, ZyDb::kForRead);
    if (entity.openStatus() != Hosk::eOk) {
        return nullptr;
    }
    auto profile = std::make_unique<KalGeProfile>();
    // The matrix is just an output that getBaseProfile asks for. It is dropped on return, so the
    // caller gets the profile without the coordinate system that came with it.
    ZyGeMatrix3d ecs;
    entity->getBaseProfile(*profile, ecs);
    showHideCleanupEndcapSegmentsInWCOEIPProfile(*profile, visible);
    return profile;
}

// The edit profile display properties of the working drawing, in handle order.
std::vector<ZyDbObjectId> editProfileDisplayProps()
{
    const ZyDbHostApplicationServices* host = zydbHostApplicationServices();
    // Without host services a null database is passed on. A missing graph then ends in an empty
    // list, which the callers treat as nothing to switch or ask.
    KalObjRelGraph* graph = KalBaseServices::objRelGraph(host != nullptr ? host->workingDatabase() : nullptr);
    if (graph == nullptr) {
        return {};
    }
    return graph->getObjectsOfType(KalDbDispPropsEditInPlaceProfile::desc(), false, true);
}

// One of the components of the properties, which are open for write.
using EditProfileComponent = KalDispCompEnt* (*)(KalDbDispPropsEditInPlaceProfile&);

// This and the next function share one signature, so the same loop and the same query serve both
// components. The properties must be open for write because the accessors are the for-write ones.
KalDispCompEnt* invisibleEdges(KalDbDispPropsEditInPlaceProfile& properties)
{
    return properties.invisibleEdgePropsForWrite();
}

KalDispCompEnt* hatch(KalDbDispPropsEditInPlaceProfile& properties)
{
    return properties.hatchPropsForWrite();
}

void showEditProfileComponent(EditProfileComponent component, bool show)
{
    // Properties that cannot be opened are passed over, so one locked object does not stop the
    // others from being switched.
    for (const ZyDbObjectId id : editProfileDisplayProps()) {
        KalDbSmartObjectPointer<KalDbDispPropsEditInPlaceProfile> properties(id, ZyDb::kForWrite);
        if (properties.openStatus() == Hosk::eOk) {
            static_cast<void>(component(*properties.object())->setIsVisible(show));
        }
    }
}

bool isEditProfileComponentVisible(EditProfileComponent component)
{
    const std::vector<ZyDbObjectId> ids = editProfileDisplayProps();
    if (ids.empty()) {
        return false;
    }
    // Just the first properties in the list are asked. showEditProfileComponent gives the same
    // value to each one it can open, so the first stands for the rest. Even this query opens for
    // write, since the component accessors need it.
    KalDbSmartObjectPointer<KalDbDispPropsEditInPlaceProfile> properties(ids.front(), ZyDb::kForWrite);
    return properties.openStatus() == Hosk::eOk && component(*properties.object())->isVisible();
}

} // namespace

ZyDbObjectId KalWallModifierUtils::getWallCleanupInPlaceEditorId()
{
    const ZyDbHostApplicationServices* host = zydbHostApplicationServices();
    const ZyDbObjectId id =
        KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(host != nullptr ? host->workingDatabase() : nullptr);
    if (id.isNull()) {
        return ZyDbObjectId::kNull;
    }
    const ZyRxClass* kind = id.objectClass();
    // The running in-place editor may be of another kind, so its class is checked before the id is
    // given out. The id's class is enough for that, and the editor need not be opened.
    return kind != nullptr && kind->isDerivedFrom(KalDbWallCleanupEditor::desc()) ? id : ZyDbObjectId::kNull;
}

bool KalWallModifierUtils::isInWallCleanupInPlaceEdit()
{
    return !getWallCleanupInPlaceEditorId().isNull();
}

// Null covers both cases: no cleanup edit is running, or its editor could not be opened for read.
KalWallJoint* KalWallModifierUtils::activeWallJointInCleanupEIP()
{
    const ZyDbObjectId id = getWallCleanupInPlaceEditorId();
    if (id.isNull()) {
        return nullptr;
    }
    KalDbSmartObjectPointer<KalDbWallCleanupEditor> editor(id, ZyDb::kForRead);
    return editor.openStatus() == Hosk::eOk ? editor->wallJoint() : nullptr;
}

bool KalWallModifierUtils::isActiveWallJointInCleanupEIP(const KalWallJoint* joint)
{
    const KalWallJoint* active = activeWallJointInCleanupEIP();
    if (active == nullptr || joint == nullptr) {
        return false;
    }
    // The same object matches at once. Otherwise two joint objects count as the same joint when
    // either one contains the other's location, so the test does not depend on which of them is
    // the larger.
    return active == joint || active->containsPoint(joint->location()) || joint->containsPoint(active->location());
}

std::unique_ptr<KalGeProfile> KalWallModifierUtils::getNewProfileAfterWCOEIPProfileSelected(ZyDbObjectId editEntityId)
{
    return profileWithCleanupEndcaps(editEntityId, true);
}

std::unique_ptr<KalGeProfile> KalWallModifierUtils::getNewProfileAfterWCOEIPProfileUnselected(ZyDbObjectId editEntityId)
{
    return profileWithCleanupEndcaps(editEntityId, false);
}

void KalWallModifierUtils::showEIPProfileInvisibleEdges(bool show)
{
    showEditProfileComponent(invisibleEdges, show);
}

void KalWallModifierUtils::showEIPProfileHatch(bool show)
{
    showEditProfileComponent(hatch, show);
}

bool KalWallModifierUtils::isEIPProfileInvisibleEdgesVisible()
{
    return isEditProfileComponentVisible(invisibleEdges);
}

bool KalWallModifierUtils::isEIPProfileHatchVisible()
{
    return isEditProfileComponentVisible(hatch);
}
