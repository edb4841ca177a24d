/*
 * Starts the in-place edit of the profiles along a wall's sweeps by moving each sweep onto a
 * temporary copy of its definition and adding a component that remembers the sweep as it was. The
 * components do the showing, saving and discarding afterwards. The database class only wraps the
 * implementation class, which does the work, and neither adds fields of its own to the drawing.
 */
#include "KalWallEditors/KalWallSweepModifierProfileEditor.h"

#include "App/QuintorAppDescription.h"
#include "KalWall/KalDbWall.h"
#include "KalWallCustomGeometry/KalWallCustomGeometrySweep.h"
#include "KalWallEditors/KalWallSweepModifierEditorComponent.h"

#include "InPlaceEdit/KalInplaceEditorUtils.h"
#include "Objects/KalFiling.h"

#include <algorithm>
#include <vector>

namespace {

constexpr std::int16_t kBirthVersion = 40;
constexpr int kDwgVersion = 25;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;

} // namespace

KAL_DEFINE_MEMBERS(
    KalImpWallSweepModifierProfileEditor, KalImpProfileDefEditor,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KAL_DEFINE_MEMBERS(KalDbWallSweepModifierProfileEditor, KalDbProfileDefEditor,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags,
                                           L"KAL_WALLSWEEPMODIFIER_PROF_EDITOR", kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion));

Hosk::ErrorStatus KalImpWallSweepModifierProfileEditor::setInplaceEditingData()
{
    KalDbWall* wall = KalDbWall::cast(entity());
    if (wall == nullptr) {
        return Hosk::eInvalidInput;
    }
    assertParentWriteEnabled();
    // The definitions met so far and their temporary copies, index for index.
    std::vector<ZyDbObjectId> oldProfiles;
    // For three sweeps that use A, A and B the lists end as {A, B} and {A', B'}, and the sweeps
    // run A', A' and B'. A change to A' then shows on the first two at once.
    std::vector<ZyDbObjectId> newProfiles;
    for (int index = 0; index < wall->customGeometryCount(); ++index) {
        KalWallCustomGeometrySweep* sweep = KalWallCustomGeometrySweep::cast(wall->getCustomGeometryComponent(index));
        if (sweep == nullptr) {
            continue;
        }
        const ZyDbObjectId oldProfile = sweep->profileId();
        ZyDbObjectId newProfile;
        if (const auto known = std::find(oldProfiles.begin(), oldProfiles.end(), oldProfile);
            known != oldProfiles.end()) {
            newProfile = newProfiles[static_cast<std::size_t>(known - oldProfiles.begin())];
        } else {
            // A definition that fails to copy is not put in the lists, so the next sweep that uses
            // it tries again.
            if (KalInplaceEditorUtils::createNewInplaceEditProfileDefFromOldProfileDef(oldProfile, newProfile) !=
                Hosk::eOk) {
                continue;
            }
            oldProfiles.push_back(oldProfile);
            newProfiles.push_back(newProfile);
        }
        auto component = std::make_unique<KalWallSweepModifierEditorComponent>();
        // The copy has to be taken before the sweep gets the temporary definition below, because a
        // discard relies on the kept sweep naming the old one.
        component->setOldWallCustomGeometrySweep(std::make_unique<KalWallCustomGeometrySweep>(*sweep));
        component->setOldProfileId(oldProfile);
        component->setNewProfileId(newProfile);
        // The component is handed over as a pointer to its base class, and `component` is empty
        // from here on.
        std::unique_ptr<KalInplaceEditorComponent> appended = std::move(component);
        if (const Hosk::ErrorStatus status = appendInplaceEditorComponent(appended); status != Hosk::eOk) {
            return status;
        }
        // Comes after the append, so that a sweep whose component was refused still runs its old
        // definition.
        if (const Hosk::ErrorStatus status = sweep->setProfileId(newProfile); status != Hosk::eOk) {
            return status;
        }
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallSweepModifierProfileEditor::copyFrom(const ZyRxObject* source)
{
    return Kal::copyFromOwnKind<KalImpProfileDefEditor>(this, source);
}

KAL_DEFINE_FIELDLESS_FILING(KalImpWallSweepModifierProfileEditor, KalImpProfileDefEditor);

// The base is told to make no implementation, since this constructor sets the sweep editor's own;
// wallSweepModifierProfileEditorImp() counts on that type.
KalDbWallSweepModifierProfileEditor::KalDbWallSweepModifierProfileEditor() : KalDbProfileDefEditor(true)
{
    setImp(std::make_unique<KalImpWallSweepModifierProfileEditor>());
}

KAL_DEFINE_FIELDLESS_FILING(KalDbWallSweepModifierProfileEditor, KalDbProfileDefEditor);
