// Window styles of older drawings: the corner settings kept in the style record's extension dictionary, as
// three text entries or as one xrecord, move into the style when the drawing is read.
#include "KalScene.h"

#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindow/KalImpWindowStyle.h"

#include "ZyDbDictionary.h"
#include "ZyDbResbuf.h"
#include "ZyDbXrecord.h"

#include <gtest/gtest.h>

namespace {

// Group codes of the entries' items: a text, a 16-bit flag and a real.
constexpr int kTextCode = 1;
constexpr int kFlagCode = 290;
constexpr int kRealCode = 40;

// Stores the items as an xrecord under the key in the style's extension dictionary. It can be
// called repeatedly for one style: the first call makes the dictionary and later ones add to it.
void addEntry(KalScene& scene, ZyDbObjectId styleId, const wchar_t* key, resbuf* items)
{
    // The chain is held here before any assertion can leave the lambda, so callers pass a newly
    // built list straight in and keep no pointer to it.
    const ZyDbResbuf::ChainPtr chain(items);
    scene.edit<KalDbWindowStyle>(styleId, [&](KalDbWindowStyle& style) {
        if (style.extensionDictionary().isNull()) {
            // A failed assertion leaves the lambda, not the test, so a broken setup shows up here
            // first and then in the checks that follow.
            ASSERT_EQ(style.createExtensionDictionary(), Hosk::eOk);
        }
        ZyDbObjectPointer<ZyDbDictionary> dictionary(style.extensionDictionary(), ZyDb::kForWrite);
        ASSERT_EQ(dictionary.openStatus(), Hosk::eOk);
        auto record = std::make_unique<ZyDbXrecord>();
        ASSERT_EQ(record->setFromRbChain(chain.get()), Hosk::eOk);
        ZyDbObjectId recordId;
        ASSERT_EQ(dictionary->setAt(key, record, recordId), Hosk::eOk);
    });
}

void addText(KalScene& scene, ZyDbObjectId styleId, const wchar_t* key, const wchar_t* text)
{
    // The 0 ends the list of code and value pairs.
    addEntry(scene, styleId, key, zyutBuildList(kTextCode, text, 0));
}

// Gives the keys still present, in the fixed order of the list below and not in the dictionary's
// own, so callers can compare the result with an exact vector.
std::vector<std::wstring> entriesLeft(KalScene& scene, ZyDbObjectId styleId)
{
    const auto style = scene.read<KalDbWindowStyle>(styleId);
    ZyDbObjectPointer<ZyDbDictionary> dictionary(style->extensionDictionary(), ZyDb::kForRead);
    std::vector<std::wstring> keys;
    for (const wchar_t* key : {KalImpWindowStyle::kLegacyCornerConfigKey, KalImpWindowStyle::kLegacyButtGlazingKey,
                               KalImpWindowStyle::kLegacyCornerFrameWidthKey, KalImpWindowStyle::kCornerXrecordKey}) {
        // A dictionary that can't be opened, for instance because the style no longer has one,
        // counts as holding no entry.
        if (dictionary.openStatus() == Hosk::eOk && dictionary->has(key)) {
            keys.emplace_back(key);
        }
    }
    return keys;
}

// Two of the three text entries are written. The butt glazing entry is left out, and that setting
// keeps its default of true.
TEST(KalWindowStyleLegacy, TextEntriesBecomeTheCornerSettingsAndAreTakenOut)
{
    KalScene scene;
    const ZyDbObjectId id = scene.add<KalDbWindowStyle>();
    addText(scene, id, KalImpWindowStyle::kLegacyCornerConfigKey, L"1");
    addText(scene, id, KalImpWindowStyle::kLegacyCornerFrameWidthKey, L"2.5");
    // The entries are moved while the drawing is read, so nothing changes until it has been saved
    // and opened again.
    scene.saveAndReopen();
    {
        // The inner block closes the style before the dictionary check opens it again.
        const auto style = scene.read<KalDbWindowStyle>(id);
        EXPECT_TRUE(style->isCurrentConfigForCornerWindow());
        EXPECT_TRUE(style->getButtGlazingAtCorner());
        EXPECT_EQ(style->cornerFrameWidth(), 2.5);
    }
    EXPECT_TRUE(entriesLeft(scene, id).empty());
}

// The two sources disagree on purpose: the texts say no corner and 2.5, the xrecord says corner,
// no butt glazing and 4.0. All three results come from the xrecord, and it alone is taken out.
TEST(KalWindowStyleLegacy, TheXrecordHoldsOverTheTextEntriesWhichStay)
{
    KalScene scene;
    const ZyDbObjectId id = scene.add<KalDbWindowStyle>();
    addText(scene, id, KalImpWindowStyle::kLegacyCornerConfigKey, L"0");
    addText(scene, id, KalImpWindowStyle::kLegacyCornerFrameWidthKey, L"2.5");
    addEntry(scene, id, KalImpWindowStyle::kCornerXrecordKey,
             zyutBuildList(kFlagCode, 1, kFlagCode, 0, kRealCode, 4.0, 0));
    scene.saveAndReopen();
    {
        const auto style = scene.read<KalDbWindowStyle>(id);
        EXPECT_TRUE(style->isCurrentConfigForCornerWindow());
        EXPECT_FALSE(style->getButtGlazingAtCorner());
        EXPECT_EQ(style->cornerFrameWidth(), 4.0);
    }
    EXPECT_EQ(entriesLeft(scene, id), (std::vector<std::wstring>{KalImpWindowStyle::kLegacyCornerConfigKey,
                                                                 KalImpWindowStyle::kLegacyCornerFrameWidthKey}));
}

// The record is taken whole or not at all. Its two flags, 1 and 0, could be read, but the corner
// frame width is missing, so the corner setting stays false and butt glazing stays true.
TEST(KalWindowStyleLegacy, AnXrecordMissingAnItemChangesNothingButIsTakenOut)
{
    KalScene scene;
    const ZyDbObjectId id = scene.add<KalDbWindowStyle>();
    addEntry(scene, id, KalImpWindowStyle::kCornerXrecordKey, zyutBuildList(kFlagCode, 1, kFlagCode, 0, 0));
    scene.saveAndReopen();
    {
        const auto style = scene.read<KalDbWindowStyle>(id);
        EXPECT_FALSE(style->isCurrentConfigForCornerWindow());
        EXPECT_TRUE(style->getButtGlazingAtCorner());
        EXPECT_EQ(style->cornerFrameWidth(), 0.0);
    }
    EXPECT_TRUE(entriesLeft(scene, id).empty());
}

// This style stands outside any drawing, so the refusal depends on the argument alone.
TEST(KalWindowStyleLegacy, ANullDictionaryIsRefused)
{
    KalImpWindowStyle style;
    EXPECT_EQ(style.promoteCornerWindowProperties(nullptr), Hosk::eInvalidInput);
}

} // namespace
