// The corner settings of window styles from drawings older than the record that holds them: they were kept in
// the style record's extension dictionary, and are moved into the fields once the record is read.
#include "KalWindow/KalImpWindowStyle.h"

#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindow/KalLegacyExtensionEntries.h"

#include "Dictionaries/KalExtDict.h"

#include "ZyDbDictionary.h"
#include "ZyDbOpen.h"

#include <cwchar>

// The texts are read while the dictionary is as it was handed in, and write access is sought only
// once there is something to remove. If that fails, the fields keep the values just read and the
// entries remain.
Hosk::ErrorStatus KalImpWindowStyle::promoteCornerWindowProperties(ZyDbDictionary* dictionary)
{
    if (dictionary == nullptr) {
        return Hosk::eInvalidInput;
    }
    const wchar_t* const keys[] = {kLegacyCornerConfigKey, kLegacyButtGlazingKey, kLegacyCornerFrameWidthKey};
    // Any one of the three entries is enough to start the move, so a style that stored nothing but
    // a corner frame width is still converted.
    bool anyLegacy = false;
    for (const wchar_t* key : keys) {
        anyLegacy = anyLegacy || dictionary->has(key);
    }
    if (!anyLegacy || dictionary->has(kCornerXrecordKey)) {
        return Hosk::eOk;
    }
    // An entry that yields no text leaves its field at the value it had. For the two flags, a text
    // that differs from kTrueText means false.
    if (const std::optional<std::wstring> corner = Kal::getXField(*dictionary, kLegacyCornerConfigKey)) {
        m_isCornerConfig = *corner == KalLegacyExtension::kTrueText;
    }
    if (const std::optional<std::wstring> butt = Kal::getXField(*dictionary, kLegacyButtGlazingKey)) {
        m_buttGlazingAtCorner = *butt == KalLegacyExtension::kTrueText;
    }
    if (const std::optional<std::wstring> width = Kal::getXField(*dictionary, kLegacyCornerFrameWidthKey)) {
        // A text that does not begin with a number gives 0.0.
        m_cornerFrameWidth = std::wcstod(width->c_str(), nullptr);
    }
    const Hosk::ErrorStatus upgrade = KalLegacyExtension::upgradeForWrite(*dictionary);
    if (upgrade != Hosk::eOk) {
        return upgrade;
    }
    for (const wchar_t* key : keys) {
        // Some of the keys may never have been stored, so each is looked up before its removal.
        // The result of a removal is ignored.
        if (dictionary->has(key)) {
            static_cast<void>(KalLegacyExtension::removeEntry(*dictionary, key));
        }
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWindowStyle::convertLegacyCornerSettings()
{
    // A record without a window style as parent has no dictionary to convert, and its fields stay
    // as they are.
    const KalDbWindowStyle* style = KalDbWindowStyle::cast(dbParent());
    if (style == nullptr) {
        return Hosk::eOk;
    }
    return KalLegacyExtension::convertRecord(
        *style, kCornerXrecordKey,
        [this](ZyDbDictionary* dictionary) { return promoteCornerWindowProperties(dictionary); },
        [this](KalLegacyExtension::ItemReader& reader) {
            // Only a whole record is taken.
            bool corner = false;
            bool butt = false;
            double width = 0.0;
            // The order matches the stored items, and a failed read skips the rest. Since locals
            // are filled first, a record that lacks the width changes neither of the two flags.
            if (reader.readBool(corner) && reader.readBool(butt) && reader.readDouble(width)) {
                m_isCornerConfig = corner;
                m_buttGlazingAtCorner = butt;
                m_cornerFrameWidth = width;
            }
        });
}
