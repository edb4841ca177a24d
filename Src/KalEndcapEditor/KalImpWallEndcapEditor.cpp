// The endcap editor's data, accessors, copying and filing.
#include "KalEndcapEditor/KalImpWallEndcapEditor.h"

#include "KalEndcapEditor/KalWallEndcapEditorComponent.h"
#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalWallStyleOverride.h"

#include "Objects/KalFiling.h"
#include "Objects/KalObjectFiling.h"
#include "Relations/KalObjReferenceMap.h"

#include "ZyDbPmfFiler.h"

#include <cmath>

namespace {

constexpr std::int16_t kBirthVersion = 40;

} // namespace

KAL_DEFINE_MEMBERS(
    KalImpWallEndcapEditor, KalImpInplaceEditor,
    ZyRxClassSpec::shortForm(KalVersion::kCurrent).withConstructor().withVersions(KalVersion::kCurrent, kBirthVersion));

KalImpWallEndcapEditor::KalImpWallEndcapEditor() = default;

// Members first take their header defaults, then copyFrom fills them, which keeps the list of
// copied members in one place. A constructor cannot return the status, so it is dropped.
KalImpWallEndcapEditor::KalImpWallEndcapEditor(const KalImpWallEndcapEditor& other) : KalImpInplaceEditor(other)
{
    static_cast<void>(copyFrom(&other));
}

KalImpWallEndcapEditor::~KalImpWallEndcapEditor() = default;

// An unchanged id skips the write check, so setting the same id again does not need a writable
// parent. The other setters that make this check run it even for an equal value.
void KalImpWallEndcapEditor::setNewEndcapStyleId(ZyDbObjectId id)
{
    if (id != m_newEndcapStyleId) {
        assertParentWriteEnabled();
        m_newEndcapStyleId = id;
    }
}

void KalImpWallEndcapEditor::setEndcapLocation(EndcapLocation location)
{
    assertParentWriteEnabled();
    m_location = location;
}

void KalImpWallEndcapEditor::setPickPoint(const ZyGePoint3d& point)
{
    assertParentWriteEnabled();
    m_pickPoint = point;
}

void KalImpWallEndcapEditor::setOpeningId(ZyDbObjectId id)
{
    assertParentWriteEnabled();
    m_openingId = id;
}

void KalImpWallEndcapEditor::setCutElevation(double elevation)
{
    assertParentWriteEnabled();
    m_cutElevation = elevation;
}

void KalImpWallEndcapEditor::setCutDoorFrames(bool cut)
{
    assertParentWriteEnabled();
    m_cutDoorFrames = cut;
}

void KalImpWallEndcapEditor::setCutWindowFrames(bool cut)
{
    assertParentWriteEnabled();
    m_cutWindowFrames = cut;
}

void KalImpWallEndcapEditor::setOpeningEndcapFromOverride(bool fromOverride)
{
    assertParentWriteEnabled();
    m_opEndcapFromOverride = fromOverride;
}

// Takes ownership and destroys the override held before; passing null leaves the editor without
// one.
void KalImpWallEndcapEditor::setOldEndCapOverride(std::unique_ptr<KalWallStyleEndcapOverride> endcapOverride)
{
    assertParentWriteEnabled();
    m_oldEndcapOverride = std::move(endcapOverride);
}

void KalImpWallEndcapEditor::setVisibleComponent(const std::vector<int>& components)
{
    assertParentWriteEnabled();
    m_visibleComponents = components;
}

void KalImpWallEndcapEditor::setRelatedWallDisplayProps(ZyDbObjectId id)
{
    assertParentWriteEnabled();
    m_relatedWallDisplayProps = id;
}

void KalImpWallEndcapEditor::setTurnOffEndcapDisplay()
{
    assertParentWriteEnabled();
    // Sets bit 1 only, so a cancelled erase recorded in bit 2 survives.
    m_eraseFlags |= kEndcapDisplayTurnedOff;
}

void KalImpWallEndcapEditor::setEraseEntityCancelled(bool cancelled)
{
    assertParentWriteEnabled();
    // Changes bit 2 alone. With flags 1, true gives 1 | 2 = 3, and false then gives 3 & ~2 = 1, so
    // the display bit is kept both ways.
    m_eraseFlags = cancelled ? (m_eraseFlags | kEraseEntityCancelled) : (m_eraseFlags & ~kEraseEntityCancelled);
}

KalWallEndcapEditorComponent* KalImpWallEndcapEditor::endcapComponentAt(int position) const
{
    // The cast yields null for a component of another class, which is why profileBackup and
    // setProfileBackup test the result before using it.
    return KalWallEndcapEditorComponent::cast(getInplaceEditorComponentAt(position));
}

KalDbWall* KalImpWallEndcapEditor::wall() const
{
    return KalDbWall::cast(entity());
}

// The caller owns the returned profile. A position without an endcap component gives null here,
// while setProfileBackup reports the same case as eInvalidInput.
std::unique_ptr<KalGeProfile> KalImpWallEndcapEditor::profileBackup(int position) const
{
    const KalWallEndcapEditorComponent* component = endcapComponentAt(position);
    return component != nullptr ? component->profileBackup() : nullptr;
}

Hosk::ErrorStatus KalImpWallEndcapEditor::setProfileBackup(int position, const KalGeProfile* profile)
{
    KalWallEndcapEditorComponent* component = endcapComponentAt(position);
    if (component == nullptr) {
        return Hosk::eInvalidInput;
    }
    component->setProfileBackup(profile);
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWallEndcapEditor::copyFrom(const ZyRxObject* source)
{
    const Hosk::ErrorStatus status = KalImpInplaceEditor::copyFrom(source);
    const KalImpWallEndcapEditor* other = cast(source);
    if (status != Hosk::eOk) {
        return status;
    }
    // The source is null or of another class. The base part has already been copied by now, but
    // none of this class's members has changed.
    if (other == nullptr) {
        return Hosk::eInvalidInput;
    }
    // Has to come before the reset below: on a self-copy that reset would destroy the very
    // override about to be cloned.
    if (other == this) {
        return Hosk::eOk;
    }
    m_oldEndcapStyleId = other->m_oldEndcapStyleId;
    m_newEndcapStyleId = other->m_newEndcapStyleId;
    m_location = other->m_location;
    // Each editor owns its override, so the copy gets a clone and not a shared pointer. A source
    // without one leaves this editor without one too.
    m_oldEndcapOverride.reset();
    if (other->m_oldEndcapOverride != nullptr) {
        m_oldEndcapOverride = std::make_unique<KalWallStyleEndcapOverride>();
        static_cast<void>(m_oldEndcapOverride->copyFrom(other->m_oldEndcapOverride.get()));
    }
    m_pickPoint = other->m_pickPoint;
    m_openingId = other->m_openingId;
    m_cutElevation = other->m_cutElevation;
    m_cutDoorFrames = other->m_cutDoorFrames;
    m_cutWindowFrames = other->m_cutWindowFrames;
    m_planView = other->m_planView;
    m_planViewOption = other->m_planViewOption;
    m_opEndcapFromOverride = other->m_opEndcapFromOverride;
    m_oesOverrideBeforeEditing = other->m_oesOverrideBeforeEditing;
    m_unusedId = other->m_unusedId;
    m_oldOesId = other->m_oldOesId;
    m_visibleComponents = other->m_visibleComponents;
    m_eraseFlags = other->m_eraseFlags;
    m_relatedWallDisplayProps = other->m_relatedWallDisplayProps;
    // The state of a running drag, such as m_multiDragBackups, m_processedDragCount and
    // m_newControlLine, is not carried over; the target keeps its own values.
    return Hosk::eOk;
}

// The order of these writes is the storage format, and pmfInFields must read in exactly the same
// order and widths. m_planView and m_visibleComponents are not written: copyFrom carries them, and
// a read leaves them as they were.
Hosk::ErrorStatus KalImpWallEndcapEditor::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalImpInplaceEditor>(this, filer, [&] {
        filer->writeHardPointerId(m_oldEndcapStyleId);
        filer->writeHardPointerId(m_newEndcapStyleId);
        // The enum is 32 bits wide but is stored in one byte; its values run from 0 to 5, so
        // kOpeningHead goes out as 5 and comes back as 5.
        filer->writeUInt8(static_cast<std::uint8_t>(m_location));
        static_cast<void>(Kal::writeObject(filer, m_oldEndcapOverride.get()));
        filer->writePoint3d(m_pickPoint);
        filer->writeHardPointerId(m_openingId);
        filer->writeDouble(m_cutElevation);
        filer->writeBool(m_cutDoorFrames);
        filer->writeBool(m_cutWindowFrames);
        filer->writeBool(m_planViewOption);
        filer->writeBool(m_opEndcapFromOverride);
        filer->writeHardPointerId(m_oesOverrideBeforeEditing);
        // Holds its slot in the sequence: without it the reader would take m_oldOesId for this
        // field and misread what follows.
        filer->writeHardPointerId(m_unusedId);
        filer->writeHardPointerId(m_oldOesId);
        // The erase state lives in undo records and copies only, never in a drawing file.
        if (filer->filerType() != ZyDb::kFileFiler) {
            filer->writeUInt8(m_eraseFlags);
            filer->writeSoftPointerId(m_relatedWallDisplayProps);
        }
    });
}

Hosk::ErrorStatus KalImpWallEndcapEditor::pmfInFields(ZyDbPmfFiler* filer)
{
    // The version is ignored because one layout serves every version read here. A field added
    // later would have to test it, or older data would be read out of step.
    return Kal::readFields<KalImpInplaceEditor>(this, filer, [&](std::int16_t /*version*/) {
        filer->readHardPointerId(&m_oldEndcapStyleId);
        filer->readHardPointerId(&m_newEndcapStyleId);
        // Read through a one-byte local, since the member is a 32-bit enum and cannot receive the
        // stored byte directly.
        std::uint8_t location = 0;
        filer->readUInt8(&location);
        m_location = static_cast<EndcapLocation>(location);
        // Cleared first so that an override held before the read cannot linger when none is read.
        m_oldEndcapOverride.reset();
        static_cast<void>(Kal::readObjectAs(filer, m_oldEndcapOverride, KalOwner(this)));
        filer->readPoint3d(&m_pickPoint);
        filer->readHardPointerId(&m_openingId);
        filer->readDouble(&m_cutElevation);
        filer->readBool(&m_cutDoorFrames);
        filer->readBool(&m_cutWindowFrames);
        filer->readBool(&m_planViewOption);
        filer->readBool(&m_opEndcapFromOverride);
        filer->readHardPointerId(&m_oesOverrideBeforeEditing);
        filer->readHardPointerId(&m_unusedId);
        filer->readHardPointerId(&m_oldOesId);
        // A drawing file carries neither value, so both are cleared before the test; otherwise
        // reading into a used object would keep its old erase state.
        m_eraseFlags = 0;
        m_relatedWallDisplayProps = ZyDbObjectId::kNull;
        // Must match the writer's condition. Reading these two from a drawing file would consume
        // data that belongs to whatever comes next.
        if (filer->filerType() != ZyDb::kFileFiler) {
            filer->readUInt8(&m_eraseFlags);
            filer->readSoftPointerId(&m_relatedWallDisplayProps);
        }
    });
}

// Reports only what the base reports; the style, opening and display ids held by this class are
// not added to the map here.
void KalImpWallEndcapEditor::getReferencedObjects(KalObjReferenceMap& references) const
{
    KalImpInplaceEditor::getReferencedObjects(references);
}
