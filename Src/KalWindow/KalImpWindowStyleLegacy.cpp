// The corner settings of window styles from drawings older than the record that holds them: they were kept in
// the style record's extension dictionary, and are moved into the fields once the record is read.
#include "KalWindow/KalImpWindowStyle.h"

#include "KalWindow/KalDbWindowStyle.h"

#include "ZyDbDictionary.h"
#include "ZyDbOpen.h"
#include "ZyDbResbuf.h"
#include "ZyDbXrecord.h"

#include <cwchar>
#include <optional>

namespace {

// The text that a legacy flag holds when it is on.
constexpr const wchar_t* kLegacyTrue = L"1";

// The items of the xrecord stored under the key; null when there is none or it does not open.
ZyDbResbuf::ChainPtr xrecordItems(const ZyDbDictionary& dictionary, const wchar_t* key, ZyDbObjectId& recordId)
{
    if (dictionary.getAt(key, recordId) != Hosk::eOk) {
        return nullptr;
    }
    const ZyDbObjectPointer<ZyDbXrecord> record(recordId, ZyDb::kForRead);
    resbuf* chain = nullptr;
    if (record.openStatus() != Hosk::eOk || record->rbChain(&chain) != Hosk::eOk) {
        return nullptr;
    }
    return ZyDbResbuf::ChainPtr(chain);
}

// The first text of the entry under the key.
std::optional<std::wstring> legacyText(const ZyDbDictionary& dictionary, const wchar_t* key)
{
    ZyDbObjectId recordId;
    const ZyDbResbuf::ChainPtr items = xrecordItems(dictionary, key, recordId);
    for (const resbuf* item = items.get(); item != nullptr; item = item->rbnext) {
        if (ZyDbResbuf::valueKind(item->restype) == ZyDbResbuf::ValueKind::kString && item->resval.rstring != nullptr) {
            return std::wstring(item->resval.rstring);
        }
    }
    return std::nullopt;
}

// Takes the entry out and erases its object, which nothing else owns once it is out.
Hosk::ErrorStatus removeEntry(ZyDbDictionary& dictionary, const wchar_t* key)
{
    ZyDbObjectId removed;
    const Hosk::ErrorStatus status = dictionary.remove(key, removed);
    if (status != Hosk::eOk) {
        return status;
    }
    ZyDbObjectPointer<ZyDbObject> entry(removed, ZyDb::kForWrite);
    if (entry.openStatus() == Hosk::eOk) {
        static_cast<void>(entry->erase());
    }
    return Hosk::eOk;
}

bool isInteger(const resbuf* item)
{
    const ZyDbResbuf::ValueKind kind = ZyDbResbuf::valueKind(item->restype);
    return kind == ZyDbResbuf::ValueKind::kInt16 || kind == ZyDbResbuf::ValueKind::kInt32;
}

bool integerValue(const resbuf* item)
{
    return ZyDbResbuf::valueKind(item->restype) == ZyDbResbuf::ValueKind::kInt16 ? item->resval.rint != 0
                                                                                 : item->resval.rlong != 0;
}

} // namespace

Hosk::ErrorStatus KalImpWindowStyle::promoteCornerWindowProperties(ZyDbDictionary* dictionary)
{
    if (dictionary == nullptr) {
        return Hosk::eInvalidInput;
    }
    const wchar_t* const keys[] = {kLegacyCornerConfigKey, kLegacyButtGlazingKey, kLegacyCornerFrameWidthKey};
    bool anyLegacy = false;
    for (const wchar_t* key : keys) {
        anyLegacy = anyLegacy || dictionary->has(key);
    }
    if (!anyLegacy || dictionary->has(kCornerXrecordKey)) {
        return Hosk::eOk;
    }
    if (const std::optional<std::wstring> corner = legacyText(*dictionary, kLegacyCornerConfigKey)) {
        m_isCornerConfig = *corner == kLegacyTrue;
    }
    if (const std::optional<std::wstring> butt = legacyText(*dictionary, kLegacyButtGlazingKey)) {
        m_buttGlazingAtCorner = *butt == kLegacyTrue;
    }
    if (const std::optional<std::wstring> width = legacyText(*dictionary, kLegacyCornerFrameWidthKey)) {
        m_cornerFrameWidth = std::wcstod(width->c_str(), nullptr);
    }
    const Hosk::ErrorStatus upgrade = dictionary->upgradeOpen();
    if (upgrade != Hosk::eOk && upgrade != Hosk::eWasOpenForWrite) {
        return upgrade;
    }
    for (const wchar_t* key : keys) {
        if (dictionary->has(key)) {
            static_cast<void>(removeEntry(*dictionary, key));
        }
    }
    return upgrade;
}

Hosk::ErrorStatus KalImpWindowStyle::convertLegacyCornerSettings()
{
    const KalDbWindowStyle* style = KalDbWindowStyle::cast(dbParent());
    if (style == nullptr || style->extensionDictionary().isNull()) {
        return Hosk::eOk;
    }
    ZyDbObjectPointer<ZyDbDictionary> dictionary(style->extensionDictionary(), ZyDb::kForRead);
    if (dictionary.openStatus() != Hosk::eOk) {
        return Hosk::eOk;
    }
    if (promoteCornerWindowProperties(dictionary.object()) != Hosk::eOk || !dictionary->has(kCornerXrecordKey)) {
        return Hosk::eOk;
    }
    const Hosk::ErrorStatus upgrade = dictionary->upgradeOpen();
    if (upgrade != Hosk::eOk && upgrade != Hosk::eWasOpenForWrite) {
        return upgrade;
    }
    ZyDbObjectId recordId;
    const ZyDbResbuf::ChainPtr items = xrecordItems(*dictionary, kCornerXrecordKey, recordId);
    // The record holds a Boolean (corner configuration), a Boolean (butt glazing) and a real (corner frame
    // width); only a whole record is taken.
    const resbuf* corner = items.get();
    const resbuf* butt = corner != nullptr ? corner->rbnext : nullptr;
    const resbuf* width = butt != nullptr ? butt->rbnext : nullptr;
    if (corner != nullptr && butt != nullptr && width != nullptr && isInteger(corner) && isInteger(butt) &&
        ZyDbResbuf::valueKind(width->restype) == ZyDbResbuf::ValueKind::kReal) {
        m_isCornerConfig = integerValue(corner);
        m_buttGlazingAtCorner = integerValue(butt);
        m_cornerFrameWidth = width->resval.rreal;
    }
    return removeEntry(*dictionary, kCornerXrecordKey);
}
