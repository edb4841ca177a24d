// Classification managers: finding and adding a drawing's classifications by name, through the translator's
// other names, and giving English-named entries their local names.
#include "KalScene.h"

#include "Classifications/KalClassificationManager.h"

#include "ZyDbDictionary.h"

namespace {

constexpr const wchar_t* kTitle = L"Finish";
constexpr const wchar_t* kLocalTitle = L"Oberflaeche";

// Builds a manager for the English title whose translator knows the title and two entries.
// "Waxed", used further down, has no pair on purpose.
std::unique_ptr<KalClassificationManager> translatedManager()
{
    auto manager = std::make_unique<KalClassificationManager>(nullptr, kTitle);
    auto translator = std::make_unique<KalNameTranslatorDictRecordName>();
    translator->add(kTitle, kLocalTitle);
    translator->add(L"Painted", L"Gestrichen");
    translator->add(L"Oiled", L"Geoelt");
    manager->setTranslator(std::move(translator));
    return manager;
}

// The keys of the manager's classifications in the drawing, in key order; empty without any.
std::vector<std::wstring> keysUnder(ZyDbDatabase* database, const std::wstring& title)
{
    std::vector<std::wstring> keys;
    ZyDbObjectPointer<ZyDbDictionary> named(database->namedObjectsDictionaryId(), ZyDb::kForRead);
    ZyDbDictionary* top = nullptr;
    // Without the top dictionary the drawing has no classifications at all. Nothing has been
    // opened through a raw pointer yet, so there is nothing to close.
    if (named->getAt(KalClassificationManager::kClassificationsDictionary, top, ZyDb::kForRead) != Hosk::eOk)
        return keys;
    ZyDbDictionary* definition = nullptr;
    if (top->getAt(title, definition, ZyDb::kForRead) == Hosk::eOk) {
        for (auto it = definition->newIterator(); !it->done(); it->next())
            keys.push_back(it->name());
        // Dictionaries opened through raw pointers are closed by hand, the inner one only if it
        // was found. One left open could get in the way of the manager calls that follow.
        static_cast<void>(definition->close());
    }
    static_cast<void>(top->close());
    return keys;
}

} // namespace

TEST(ClassificationManager, FindsWhatItAddedAndNothingElse)
{
    KalScene scene;
    KalClassificationManager manager(nullptr, kTitle);
    ZyDbObjectId id = ZyDbObjectId::kNull;

    // The first flag lets the translator's other names be tried, and the second adds the entry
    // when it is missing. With both off this is a plain look-up.
    EXPECT_EQ(manager.getClassification(scene.database(), L"Painted", id, false, false), Hosk::eKeyNotFound);
    EXPECT_TRUE(id.isNull());
    EXPECT_TRUE(keysUnder(scene.database(), kTitle).empty()); // a look-up adds nothing

    ZyDbObjectId added;
    ASSERT_EQ(manager.getClassification(scene.database(), L"Painted", added, false, true), Hosk::eOk);
    EXPECT_FALSE(added.isNull());
    ASSERT_EQ(manager.getClassification(scene.database(), L"Painted", id, false, false), Hosk::eOk);
    EXPECT_EQ(id, added);

    // Starts from a valid id, so the null check below proves that a failed look-up clears the
    // caller's id and does not leave an old one behind.
    id = added;
    EXPECT_EQ(manager.getClassification(scene.database(), L"Oiled", id, false, false), Hosk::eKeyNotFound);
    EXPECT_TRUE(id.isNull());
    EXPECT_EQ(manager.getClassification(nullptr, L"Painted", id, false, true), Hosk::eInvalidInput);
    // The failed look-up of "Oiled" must not have created an entry, nor the call without a
    // drawing.
    EXPECT_EQ(keysUnder(scene.database(), kTitle), std::vector<std::wstring>{L"Painted"});
}

TEST(ClassificationManager, TranslatedNamesFindEntriesUnderTheirOtherName)
{
    KalScene scene;
    KalClassificationManager plain(nullptr, kTitle);
    ZyDbObjectId painted;
    // Stored by a manager without a translator, so the entry has a local name under the English
    // title.
    ASSERT_EQ(plain.getClassification(scene.database(), L"Gestrichen", painted, false, true), Hosk::eOk);

    const auto manager = translatedManager();
    ZyDbObjectId id;
    EXPECT_EQ(manager->getClassification(scene.database(), L"Painted", id, false, false), Hosk::eKeyNotFound);
    // "Painted" is not in the drawing, so it is found as "Gestrichen". The same call without the
    // flag has just failed.
    ASSERT_EQ(manager->getClassification(scene.database(), L"Painted", id, true, false), Hosk::eOk);
    EXPECT_EQ(id, painted);

    // A drawing whose title is already local is found through the title's translation as well.
    KalScene localScene;
    // The mixed case the other way round: the title is local and the entry English. Asking for
    // "Geoelt" under "Finish" has to translate the title forwards and the entry name backwards to
    // reach "Oiled".
    KalClassificationManager local(nullptr, kLocalTitle);
    ZyDbObjectId oiled;
    ASSERT_EQ(local.getClassification(localScene.database(), L"Oiled", oiled, false, true), Hosk::eOk);
    ASSERT_EQ(manager->getClassification(localScene.database(), L"Geoelt", id, true, false), Hosk::eOk);
    EXPECT_EQ(id, oiled);
    EXPECT_EQ(manager->getClassification(localScene.database(), L"Geoelt", id, false, false), Hosk::eKeyNotFound);
}

TEST(ClassificationManager, AlternateNamesReplaceEnglishKeysUnlessTaken)
{
    KalScene scene;
    KalClassificationManager plain(nullptr, kTitle);
    ZyDbObjectId painted;
    ZyDbObjectId oiled;
    ZyDbObjectId localOiled;
    ZyDbObjectId other;
    ASSERT_EQ(plain.getClassification(scene.database(), L"Painted", painted, false, true), Hosk::eOk);
    ASSERT_EQ(plain.getClassification(scene.database(), L"Oiled", oiled, false, true), Hosk::eOk);
    // Takes the local name of "Oiled" in advance, so that this entry cannot be renamed without a
    // clash.
    ASSERT_EQ(plain.getClassification(scene.database(), L"Geoelt", localOiled, false, true), Hosk::eOk);
    ASSERT_EQ(plain.getClassification(scene.database(), L"Waxed", other, false, true), Hosk::eOk);

    plain.updateAlternateName(scene.database()); // no translator: nothing changes
    EXPECT_EQ(keysUnder(scene.database(), kTitle).size(), 4U);

    const auto manager = translatedManager();
    manager->updateAlternateName(scene.database());
    EXPECT_TRUE(keysUnder(scene.database(), kTitle).empty());
    // Still four entries, now under the local title. "Painted" has become "Gestrichen", "Oiled"
    // keeps its key because "Geoelt" is taken, and "Waxed" has no translation.
    EXPECT_EQ(keysUnder(scene.database(), kLocalTitle),
              (std::vector<std::wstring>{L"Geoelt", L"Gestrichen", L"Oiled", L"Waxed"}));
    ZyDbObjectId id;
    ASSERT_EQ(manager->getClassification(scene.database(), L"Gestrichen", id, true, false), Hosk::eOk);
    // The same id as before shows that the entry was given a new key and not replaced by a copy,
    // so references to it stay valid.
    EXPECT_EQ(id, painted);
    // Both "Oiled" and its translation "Geoelt" exist here. The name as asked for has to win over
    // the translated one, or the id would be that of localOiled.
    ASSERT_EQ(manager->getClassification(scene.database(), L"Oiled", id, true, false), Hosk::eOk);
    EXPECT_EQ(id, oiled);
}
