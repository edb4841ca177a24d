/*
 * Moves the body modifiers of the edited wall into editor components, one each, and refuses the
 * commands that do not suit such an edit. The implementation object does the work, while the
 * database object creates it and gives typed access to it. Once the setup has run, the wall no
 * longer holds the modifiers, so it is the components' save or discard that returns them. Neither
 * class has fields of its own, so copying and filing rest on the base classes.
 */
#include "KalWallEditors/KalWallBodyModifierEditor.h"

#include "App/QuintorAppDescription.h"
#include "KalWall/KalDbWall.h"
#include "KalWallCustomGeometry/KalWallCustomGeometryBody.h"
#include "KalWallEditors/KalWallBodyModifierEditorComponent.h"

#include "Objects/KalFiling.h"

#include <algorithm>
#include <array>

namespace {

constexpr std::int16_t kBirthVersion = 40;
constexpr int kDwgVersion = 25;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;

// The commands refused while body modifiers are edited, as the command line names them.
constexpr std::array<const wchar_t*, 4> kRefusedCommands = {L"ROTATE", L"SCALE", L"GRIP_ROTATE", L"GRIP_SCALE"};

} // namespace

KAL_DEFINE_MEMBERS(
    KalImpWallBodyModifierEditor, KalImpInplaceEditor,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KAL_DEFINE_MEMBERS(KalDbWallBodyModifierEditor, KalDbInplaceEditor,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags,
                                           L"KAL_WALLBODYMODIFIER_EDITOR", kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion));

Hosk::ErrorStatus KalImpWallBodyModifierEditor::setInplaceEditingData()
{
    KalDbWall* wall = KalDbWall::cast(entity());
    if (wall == nullptr) {
        return Hosk::eInvalidInput;
    }
    // Comes after the wall test and before the first change, so an editor without a wall returns
    // untouched.
    assertParentWriteEnabled();
    // A record taken off the wall moves the next one to its index, so the index advances only past sweeps.
    for (int index = 0; index < wall->customGeometryCount();) {
        // The cast gives null for a record of another kind. With body A, sweep S and body B, A
        // goes at index 0, S moves the index to 1, B goes at index 1, and the loop ends with S
        // left.
        const auto* body = KalWallCustomGeometryBody::cast(wall->getCustomGeometryComponent(index));
        if (body == nullptr) {
            ++index;
            continue;
        }
        auto component = std::make_unique<KalWallBodyModifierEditorComponent>();
        // The component gets a copy because the record itself belongs to the wall and is removed
        // below.
        component->setOldWallCustomGeometryBody(std::make_unique<KalWallCustomGeometryBody>(*body));
        std::unique_ptr<KalInplaceEditorComponent> appended = std::move(component);
        // Appending comes before the removal, so a failure here leaves this record on the wall.
        if (const Hosk::ErrorStatus status = appendInplaceEditorComponent(appended); status != Hosk::eOk) {
            return status;
        }
        if (const Hosk::ErrorStatus status = wall->removeCustomGeometryComponentAt(index); status != Hosk::eOk) {
            return status;
        }
    }
    return Hosk::eOk;
}

bool KalImpWallBodyModifierEditor::invalidSpecialCommandNotAllowedDuringInPlaceEditing(const KalRmCString& commandName,
                                                                                       CommandStatus& /*status*/) const
{
    // The whole name has to match: ROTATE is refused, MOVE matches no entry and passes.
    return std::any_of(kRefusedCommands.begin(), kRefusedCommands.end(),
                       [&](const wchar_t* refused) { return commandName == refused; });
}

Hosk::ErrorStatus KalImpWallBodyModifierEditor::copyFrom(const ZyRxObject* source)
{
    return Kal::copyFromOwnKind<KalImpInplaceEditor>(this, source);
}

KAL_DEFINE_FIELDLESS_FILING(KalImpWallBodyModifierEditor, KalImpInplaceEditor);

// The flag keeps the base from supplying an implementation; the one set here is what
// wallBodyModifierEditorImp() casts to.
KalDbWallBodyModifierEditor::KalDbWallBodyModifierEditor() : KalDbInplaceEditor(true)
{
    setImp(std::make_unique<KalImpWallBodyModifierEditor>());
}

KAL_DEFINE_FIELDLESS_FILING(KalDbWallBodyModifierEditor, KalDbInplaceEditor);
