/*
 * Registers the database class for profile definition editors and gives it a
 * KalImpProfileDefEditor as its data object. Filing goes through the KalDbInplaceEditor level and
 * adds no fields here.
 */
#include "InPlaceEdit/KalDbProfileDefEditor.h"

#include "Objects/KalFiling.h"

namespace {

constexpr std::int16_t kBirthVersion = 40;
constexpr int kDwgVersion = 25;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;

} // namespace

KAL_DEFINE_MEMBERS(KalDbProfileDefEditor, KalDbInplaceEditor,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_PROFILEDEF_EDITOR", L"")
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion));

// The base is built with the noImplementation constructor, because its default constructor would
// first create a plain KalImpInplaceEditor.
KalDbProfileDefEditor::KalDbProfileDefEditor() : KalDbInplaceEditor(true)
{
    setImp(std::make_unique<KalImpProfileDefEditor>());
}

KalDbProfileDefEditor::~KalDbProfileDefEditor() = default;

Hosk::ErrorStatus KalDbProfileDefEditor::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbInplaceEditor>(this, filer);
}

Hosk::ErrorStatus KalDbProfileDefEditor::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbInplaceEditor>(this, filer);
}
