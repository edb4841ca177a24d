/*
 * Registers the database class of the in-place editor and gives it its data object, a
 * KalImpInplaceEditor, at construction. Its main work is in message: when a component's edit
 * entity is erased outside an operation of the framework, the editor opens itself for write if it
 * must, opens the edited entity, and lets its data object pass the erasure to the right component.
 */
#include "InPlaceEdit/KalDbInplaceEditor.h"

#include "Editing/KalEditState.h"
#include "Objects/KalFiling.h"
#include "Relations/KalMsgObject.h"

namespace {

constexpr std::int16_t kBirthVersion = 40;
constexpr int kDwgVersion = 25;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;

} // namespace

KAL_DEFINE_MEMBERS(KalDbInplaceEditor, KalDbObject,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_INPLACE_EDITOR", L"")
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion));

KalDbInplaceEditor::KalDbInplaceEditor()
{
    setImp(std::make_unique<KalImpInplaceEditor>());
}

KalDbInplaceEditor::~KalDbInplaceEditor() = default;

const ZyRxClass* KalDbInplaceEditor::gripEditStateClass() const
{
    return KalEditStateInPlaceEdit::desc();
}

// A null entity() is how a user's erasure is told from one made by a running operation, which
// keeps the pointer set through its scope. If the upgrade or the open of the edited entity fails,
// the erasure is dropped without a report.
void KalDbInplaceEditor::message(int kind, const ZyDbObject* sender, int relationKind)
{
    KalDbObject::message(kind, sender, relationKind);
    const KalImpInplaceEditor* editor = impAsIs<KalImpInplaceEditor>();
    // The framework's own operations erase edit entities too; they are not the user's erasures.
    if (kind != KalMessage::kErased || sender == nullptr || editor == nullptr || editor->entity() != nullptr ||
        editor->findInplaceEditorComponent(sender->objectId()) < 0) {
        return;
    }
    const bool wasWritable = isWriteEnabled();
    if (!wasWritable && upgradeOpen() != Hosk::eOk) {
        return;
    }
    // The inner block ends the entity scope, clearing the pointer and closing what it opened,
    // while the editor is still open for write; only then is the earlier open mode restored.
    KalImpInplaceEditor* writable = inplaceEditorImp();
    {
        const KalInplaceEditEntityScope entity(*writable);
        if (entity.openStatus() == Hosk::eOk) {
            writable->handleInplaceEditEntityErase(sender->objectId());
        }
    }
    if (!wasWritable) {
        static_cast<void>(downgradeOpen());
    }
}

Hosk::ErrorStatus KalDbInplaceEditor::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbObject>(this, filer);
}

Hosk::ErrorStatus KalDbInplaceEditor::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbObject>(this, filer);
}
