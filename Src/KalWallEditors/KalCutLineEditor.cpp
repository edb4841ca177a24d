/*
 * Implements the in-place editor of wall cut lines as a database object and the implementation
 * object it creates for itself. Setting up the editing data gives the implementation its
 * component, and grip editing is directed to a state class for wall cut lines. Neither class files
 * fields of its own beyond those of its base.
 */
#include "KalWallEditors/KalCutLineEditor.h"

#include "App/QuintorAppDescription.h"
#include "KalWallEditors/KalCutLineEditorComponent.h"

#include "InPlaceEdit/KalEditStatesInPlaceEdit.h"

#include "Objects/KalFiling.h"

namespace {

constexpr std::int16_t kBirthVersion = 40;
constexpr int kDwgVersion = 25;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;

} // namespace

KAL_DEFINE_MEMBERS(
    KalImpCutLineEditor, KalImpInplaceEditor,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KAL_DEFINE_MEMBERS(KalDbCutLineEditor, KalDbInplaceEditor,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_CUTLINE_EDITOR",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion));

Hosk::ErrorStatus KalImpCutLineEditor::setInplaceEditingData()
{
    // Tested before the write assertion, so a call without an edited entity returns the error with
    // nothing appended.
    if (entity() == nullptr) {
        return Hosk::eInvalidInput;
    }
    assertParentWriteEnabled();
    std::unique_ptr<KalInplaceEditorComponent> component = std::make_unique<KalCutLineEditorComponent>();
    return appendInplaceEditorComponent(component);
}

Hosk::ErrorStatus KalImpCutLineEditor::copyFrom(const ZyRxObject* source)
{
    return Kal::copyFromOwnKind<KalImpInplaceEditor>(this, source);
}

KAL_DEFINE_FIELDLESS_FILING(KalImpCutLineEditor, KalImpInplaceEditor);

// The true is the base's noImplementation argument; the body then installs the cut line
// implementation, which cutLineEditorImp() relies on finding.
KalDbCutLineEditor::KalDbCutLineEditor() : KalDbInplaceEditor(true)
{
    setImp(std::make_unique<KalImpCutLineEditor>());
}

const ZyRxClass* KalDbCutLineEditor::gripEditStateClass() const
{
    return KalEditStateInPlaceEditWallCutLine::desc();
}

KAL_DEFINE_FIELDLESS_FILING(KalDbCutLineEditor, KalDbInplaceEditor);
