/*
 * Adds two things to the in-place editor: the placement point, which is copied and filed after the
 * base's data, and the refresh of components that share a profile definition. A change made
 * through one edit entity is passed to updateSharedComponents, which redraws the others from the
 * same definition.
 */
#include "InPlaceEdit/KalImpProfileDefEditor.h"

#include "InPlaceEdit/KalProfileDefEditorComponent.h"

#include "Objects/KalFiling.h"

#include "ZyDbPmfFiler.h"

namespace {

constexpr std::int16_t kBirthVersion = 40;

} // namespace

KAL_DEFINE_MEMBERS(
    KalImpProfileDefEditor, KalImpInplaceEditor,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

void KalImpProfileDefEditor::setPlacementLocation(const ZyGePoint3d& location)
{
    setField(m_placementLocation, location, desc(), kPlacementLocationParam);
}

Hosk::ErrorStatus KalImpProfileDefEditor::updateSharedComponents(ZyDbObjectId editEntityId, ZyDbObjectId newProfileId)
{
    Hosk::ErrorStatus result = Hosk::eOk;
    // Without this test, a null id would match every component that has no new profile.
    if (newProfileId.isNull()) {
        return result;
    }
    for (int index = 0; index < inplaceEditorComponentCount(); ++index) {
        KalProfileDefEditorComponent* component =
            KalProfileDefEditorComponent::cast(getInplaceEditorComponentAt(index));
        // The component the change came through is skipped, as are those of other kinds. If
        // components 0 and 1 edit profile P and component 2 edits Q, a change through component 0
        // updates component 1 only.
        if (component == nullptr || component->inplaceEditEntityId() == editEntityId ||
            component->newProfileId() != newProfileId) {
            continue;
        }
        const Hosk::ErrorStatus status = component->updateInplaceEditEntity();
        if (result == Hosk::eOk) {
            result = status;
        }
    }
    return result;
}

Hosk::ErrorStatus KalImpProfileDefEditor::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpInplaceEditor::copyFrom(source);
    const KalImpProfileDefEditor* editor = cast(source);
    if (status != Hosk::eOk || editor == nullptr) {
        return status != Hosk::eOk ? status : Hosk::eInvalidInput;
    }
    m_placementLocation = editor->m_placementLocation;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpProfileDefEditor::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpInplaceEditor>(this, filer, [&] { filer->writePoint3d(m_placementLocation); });
}

// The point is read after the base's fields, in the order pmfOutFields writes them.
Hosk::ErrorStatus KalImpProfileDefEditor::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalImpInplaceEditor>(
        this, filer, [&](std::int16_t /*version*/) { filer->readPoint3d(&m_placementLocation); });
}
