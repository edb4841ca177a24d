/*
 * Binds the drawing-side editor class to its implementation object: registration, construction,
 * the handover of the old override and filing. The constructor installs a KalImpWallEndcapEditor,
 * and the header's accessors forward to it, so the edit data lives there and not here. Filing at
 * this level adds no fields of its own to the base's.
 */
#include "KalEndcapEditor/KalDbWallEndcapEditor.h"

#include "App/QuintorAppDescription.h"
#include "InPlaceEdit/KalEditStatesInPlaceEdit.h"
#include "KalWallStyles/KalWallStyleOverride.h"

#include "Objects/KalFiling.h"

namespace {

constexpr std::int16_t kBirthVersion = 40;
constexpr int kDwgVersion = 25;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
constexpr int kNameResource = 14772;

} // namespace

KAL_DEFINE_MEMBERS(KalDbWallEndcapEditor, KalDbInplaceEditor,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_WALLENDCAP_EDITOR",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kNameResource, -1));

KalDbWallEndcapEditor::KalDbWallEndcapEditor() : KalDbInplaceEditor(true)
{
    // Must happen during construction: the inline accessors cast the installed object and
    // dereference it without a null test.
    setImp(std::make_unique<KalImpWallEndcapEditor>());
}

KalDbWallEndcapEditor::~KalDbWallEndcapEditor() = default;

// Defined here and not inline because destroying the by-value unique_ptr needs the complete
// override type, which the implementation header only forward-declares.
void KalDbWallEndcapEditor::setOldEndCapOverride(std::unique_ptr<KalWallStyleEndcapOverride> endcapOverride)
{
    wallEndcapEditorImp()->setOldEndCapOverride(std::move(endcapOverride));
}

const ZyRxClass* KalDbWallEndcapEditor::gripEditStateClass() const
{
    return KalEditStateInPlaceEditWallEndcap::desc();
}

Hosk::ErrorStatus KalDbWallEndcapEditor::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbInplaceEditor>(this, filer);
}

Hosk::ErrorStatus KalDbWallEndcapEditor::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbInplaceEditor>(this, filer);
}
