/*
 * Finds the classification that carries a door type's name in a drawing, and fills the dictionary
 * that turns English classification names into local ones. manager() makes the one instance and
 * runs initTranslator() before handing it out. The lookup and the dictionary both take a type's
 * text from KalArch::doorTypeToStr(), but only the dictionary's values carry the local prefix.
 */
#include "KalDoorDisplay/KalClassificationManagerDoorStyle.h"

#include "KalDoor/KalDbDoor.h"

#include "KalRmCString.h"

#include <iterator>

namespace {

// The English names of the door-type classifications, in the order of the door types.
constexpr const wchar_t* kEnglishTypeNames[] = {
    L"Custom Door Type", L"Single",         L"Double",          L"Single-Dhung", L"Double-Dhung",  L"Double Opposing",
    L"Uneven",           L"Uneven-Dhung",   L"Uneven Opposing", L"Bifold",       L"Bifold Double", L"Pocket",
    L"Double Pocket",    L"Sliding Double", L"Sliding Triple",  L"Overhead",     L"Revolving",     L"Pass Through",
    L"Accordion",        L"Panel",          L"Communicating",
};
// The table is indexed by the door type's value, so its 21 names need kLastDoorType to be 20. The
// check proves the count, not the order: a new type's name must stand at the type's own position.
static_assert(std::size(kEnglishTypeNames) == KalArch::kLastDoorType + 1);

std::wstring localName(std::wstring_view text)
{
    return std::wstring(KalClassificationManagerDoorStyle::kLocalPrefix) + std::wstring(text);
}

} // namespace

KalClassificationManagerDoorStyle::KalClassificationManagerDoorStyle()
    : KalClassificationManager(KalDbDoor::desc(), kTitle)
{
}

KalClassificationManagerDoorStyle& KalClassificationManagerDoorStyle::manager()
{
    // Made once, with its translator, on first use.
    static KalClassificationManagerDoorStyle& theManager = []() -> KalClassificationManagerDoorStyle& {
        static KalClassificationManagerDoorStyle made;
        // Done inside the initializer of theManager, which runs once even with concurrent first
        // callers, so none of them gets a manager without its names.
        made.initTranslator();
        return made;
    }();
    return theManager;
}

Hosk::ErrorStatus KalClassificationManagerDoorStyle::getClassification(ZyDbDatabase* database, ZyDbObjectId& id,
                                                                       KalArch::DoorType type)
{
    // Cleared first, so a lookup that writes nothing cannot leave the caller's old id in place.
    id = ZyDbObjectId::kNull;
    KalRmCString typeName;
    KalArch::doorTypeToStr(type, typeName);
    return KalClassificationManager::getClassification(database, typeName.str(), id, true, false);
}

void KalClassificationManagerDoorStyle::initTranslator()
{
    auto translator = std::make_unique<KalNameTranslatorDictRecordName>();
    translator->add(kTitle, localName(kTitle));
    for (int type = KalArch::kDoorCustom; type <= KalArch::kLastDoorType; ++type) {
        KalRmCString typeName;
        KalArch::doorTypeToStr(type, typeName);
        translator->add(kEnglishTypeNames[type], localName(typeName));
    }
    setTranslator(std::move(translator));
}
