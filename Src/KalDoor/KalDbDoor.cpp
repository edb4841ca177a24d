/*
 * Implements the door entity as a thin shell around its KalImpDoor, which holds the style id and
 * the cached bodies. What this class mainly adds is the moment those bodies are let go: on a
 * reported change, on a regeneration request and on a close after a modification. message() and
 * subClose() release first and then let the base class act.
 */
#include "KalDoor/KalDbDoor.h"

#include "App/QuintorAppDescription.h"
#include "KalDoor/KalDoorStrings.h"

#include "Objects/KalFiling.h"
#include "Relations/KalMsgObject.h"

#include "ZyDbPmfFiler.h"

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 893;
constexpr const wchar_t* kLayerKey = L"DOOR";

} // namespace

KAL_DEFINE_MEMBERS(KalDbDoor, KalDbOpenFiller,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DOOR",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kDoorName, kDoorDescription));

KalDbDoor::KalDbDoor() : KalDbOpenFiller(true)
{
    // The base is told to make no implementation, so this one has to be set here; doorImp() is
    // dereferenced without a null test.
    setImp(std::make_unique<KalImpDoor>());
}

const wchar_t* KalDbDoor::getLayerKey(std::wstring& key) const
{
    key = kLayerKey;
    return key.c_str();
}

void KalDbDoor::message(int kind, const ZyDbObject* sender, int relationKind)
{
    // A message from the door itself counts whatever its relation kind, but only for a
    // modification or an erase. An unerase clears the bodies only with relation kind 0.
    const bool aboutItself = sender == this && (kind == KalMessage::kModified || kind == KalMessage::kErased);
    const bool plainChange = relationKind == 0 && (kind == KalMessage::kModified || kind == KalMessage::kErased ||
                                                   kind == KalMessage::kUnerased);
    if (aboutItself || plainChange) {
        clearRegenCache();
    }
    KalDbOpenFiller::message(kind, sender, relationKind);
}

void KalDbDoor::recordForRegen()
{
    if (isErased()) {
        return;
    }
    // The caches are transient, so letting them go needs no write open; nothing else changes.
    clearRegenCache();
}

void KalDbDoor::subClose()
{
    if (isReallyClosing() && isModified()) {
        clearRegenCache();
    }
    KalDbOpenFiller::subClose();
}

Hosk::ErrorStatus KalDbDoor::subGetClassID(KalClassGuid& id) const
{
    static KalClassGuidCache classId(L"KalDoor", KalClassGuidCache::Form::kEntity);
    return classId.get(id);
}

Hosk::ErrorStatus KalDbDoor::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbOpenFiller>(this, filer);
}

Hosk::ErrorStatus KalDbDoor::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbOpenFiller>(this, filer);
}
