// The corner data of windows from drawings older than the record that holds it: it was kept in the window's
// extension dictionary, and is moved into the fields once the record is read.
#include "KalWindow/KalImpWindow.h"

#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalLegacyExtensionEntries.h"

#include "Dictionaries/KalExtDict.h"

#include "ZyDbDictionary.h"
#include "ZyDbOpen.h"

#include <cwchar>

namespace {

constexpr int kDecimal = 10;

} // namespace

// The fields are filled before the dictionary is upgraded for writing. When the upgrade fails, its
// status comes back with the fields already holding the old values and the entries still in place.
Hosk::ErrorStatus KalImpWindow::promoteCornerWindowProperties(ZyDbDictionary* dictionary)
{
    if (dictionary == nullptr) {
        return Hosk::eInvalidInput;
    }
    // The corner flag entry alone decides whether there is anything to move: without it the other
    // five keys are not looked at. When the xrecord is present the texts are neither read nor
    // removed.
    if (!dictionary->has(kLegacyCornerFlagKey) || dictionary->has(kCornerXrecordKey)) {
        return Hosk::eOk;
    }
    using KalLegacyExtension::kTrueText;
    // Each entry is optional by itself, and one that yields no text leaves its field as it was.
    // Any text other than kTrueText counts as false.
    if (const std::optional<std::wstring> corner = Kal::getXField(*dictionary, kLegacyCornerFlagKey)) {
        m_isCornerWindow = *corner == kTrueText;
    }
    if (const std::optional<std::wstring> measure = Kal::getXField(*dictionary, kLegacyMeasureTypeKey)) {
        // No end pointer is passed, so trailing characters go unnoticed: "2 x" gives 2, and a text
        // without leading digits gives 0.
        m_measureType = static_cast<std::int32_t>(std::wcstol(measure->c_str(), nullptr, kDecimal));
    }
    if (const std::optional<std::wstring> width = Kal::getXField(*dictionary, kLegacyWidth1Key)) {
        m_width1 = std::wcstod(width->c_str(), nullptr);
    }
    if (const std::optional<std::wstring> width = Kal::getXField(*dictionary, kLegacyWidth2Key)) {
        m_width2 = std::wcstod(width->c_str(), nullptr);
    }
    if (const std::optional<std::wstring> angle = Kal::getXField(*dictionary, kLegacyCornerAngleKey)) {
        m_cornerAngle = std::wcstod(angle->c_str(), nullptr);
    }
    if (const std::optional<std::wstring> atStart = Kal::getXField(*dictionary, kLegacyCornerAtStartKey)) {
        m_cornerAtWallStart = *atStart == kTrueText;
    }
    const Hosk::ErrorStatus upgrade = KalLegacyExtension::upgradeForWrite(*dictionary);
    if (upgrade != Hosk::eOk) {
        return upgrade;
    }
    for (const wchar_t* key : {kLegacyCornerFlagKey, kLegacyMeasureTypeKey, kLegacyWidth1Key, kLegacyWidth2Key,
                               kLegacyCornerAngleKey, kLegacyCornerAtStartKey}) {
        // The flag entry may have stood alone, so each key is looked up again before removal. A
        // failed removal does not change the result, since the values are in the fields by now.
        if (dictionary->has(key)) {
            static_cast<void>(KalLegacyExtension::removeEntry(*dictionary, key));
        }
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus KalImpWindow::convertLegacyCornerData()
{
    // Without a window as parent there is no extension dictionary to look in, which counts as
    // success and leaves the fields alone.
    const KalDbWindow* window = KalDbWindow::cast(dbParent());
    if (window == nullptr) {
        return Hosk::eOk;
    }
    return KalLegacyExtension::convertRecord(
        *window, kCornerXrecordKey,
        [this](ZyDbDictionary* dictionary) { return promoteCornerWindowProperties(dictionary); },
        [this](KalLegacyExtension::ItemReader& reader) {
            // Only a whole record is taken.
            bool corner = false;
            std::int32_t measureType = 0;
            double width1 = 0.0;
            double width2 = 0.0;
            double angle = 0.0;
            bool atStart = false;
            // The reads run in stored order and stop at the first that fails. They fill locals, so
            // a record that breaks off at the angle leaves all six fields unchanged, the four
            // values already read included.
            if (reader.readBool(corner) && reader.readInteger(measureType) && reader.readDouble(width1) &&
                reader.readDouble(width2) && reader.readDouble(angle) && reader.readBool(atStart)) {
                m_isCornerWindow = corner;
                m_measureType = measureType;
                m_width1 = width1;
                m_width2 = width2;
                m_cornerAngle = angle;
                m_cornerAtWallStart = atStart;
            }
        });
}
