/*
 * Registers the editor's class for the drawing and gives each new editor its implementation
 * object, to which the accessors in the header forward. Its fields are filed through a shared pair
 * of helpers that take the base class.
 */
#include "KalJointEditor/KalDbWallCleanupEditor.h"

#include "App/QuintorAppDescription.h"
#include "InPlaceEdit/KalEditStatesInPlaceEdit.h"

#include "Objects/KalFiling.h"

namespace {

constexpr std::int16_t kBirthVersion = 60;
constexpr int kDwgVersion = 25;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
constexpr int kNameResource = 17040;

} // namespace

KAL_DEFINE_MEMBERS(KalDbWallCleanupEditor, KalDbInplaceEditor,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_WALLCLEANUP_EDITOR",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kNameResource, -1));

KalDbWallCleanupEditor::KalDbWallCleanupEditor() : KalDbInplaceEditor(true)
{
    // The header's accessors work through this object, so it has to be set before any of them is
    // called.
    setImp(std::make_unique<KalImpWallCleanupEditor>());
}

KalDbWallCleanupEditor::~KalDbWallCleanupEditor() = default;

const ZyRxClass* KalDbWallCleanupEditor::gripEditStateClass() const
{
    return KalEditStateInPlaceEditWallCleanup::desc();
}

Hosk::ErrorStatus KalDbWallCleanupEditor::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbInplaceEditor>(this, filer);
}

Hosk::ErrorStatus KalDbWallCleanupEditor::pmfInFields(ZyDbPmfFiler* filer)
{
    // This must stay the counterpart of the call in pmfOutFields, so that a drawing reads back
    // what was written.
    return Kal::readFields<KalDbInplaceEditor>(this, filer);
}
