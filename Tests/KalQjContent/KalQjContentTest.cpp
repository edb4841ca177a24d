// Content records: their defaults, the length limit of texts, the icon, the block list and the stored forms.
#include "KalScene.h"

#include "KalQjContent/KalContentBlock.h"
#include "KalQjContent/KalDbQjContent.h"
#include "KalQjContent/KalDictQjContent.h"
#include "KalWallStyles/KalImpCleanupGroupDef.h"

#include "ZyDbPmfFiler.h"

#include <functional>
#include <string>

namespace {

// Only the non-fatal EXPECT_EQ fits here: an ASSERT returns without a value, which does not
// compile in a function that returns a block. A refused name is therefore reported and the block
// still comes back. The caller owns it until addBlock takes it over.
std::unique_ptr<KalContentBlock> block(const std::wstring& name, KalContentType::Type type)
{
    auto made = std::make_unique<KalContentBlock>();
    EXPECT_EQ(made->setBlockName(name), Hosk::eOk);
    made->setBlockType(type);
    return made;
}

// Differs from the 3 that a new record reads back as its type, so a type lost on saving cannot
// pass for a stored one.
constexpr auto kDoorType = static_cast<KalContentType::Type>(7);

} // namespace

TEST(KalQjContent, ANewRecordReadsBackWithItsDefaults)
{
    KalScene scene;
    // The id, not a pointer, is kept, because it has to find the record again after the database
    // is reopened.
    const ZyDbObjectId id = scene.add<KalDbQjContent>();
    // Without this round trip the test would see only what the constructor sets, not whether the
    // written and read fields agree.
    scene.saveAndReopen();
    auto content = scene.read<KalDbQjContent>(id);
    EXPECT_EQ(content->type(), 3);
    // Exact comparison is right for these numbers: 1.0 and 0.0 have exact binary forms and are
    // stored without arithmetic.
    EXPECT_EQ(content->scaleX(), 1.0);
    EXPECT_EQ(content->scaleY(), 1.0);
    EXPECT_EQ(content->scaleZ(), 1.0);
    EXPECT_EQ(content->presetElevation(), 0.0);
    EXPECT_FALSE(content->explode());
    EXPECT_FALSE(content->unitScaling());
    EXPECT_EQ(content->sizeBlockList(), 0);
    EXPECT_TRUE(content->name().empty());
    EXPECT_TRUE(content->description().empty());
    EXPECT_TRUE(content->command().empty());
    EXPECT_TRUE(content->layerKey().empty());
    EXPECT_EQ(content->icon().length(), 0);
}

TEST(KalQjContent, EverySettingSurvivesSavingAndReopening)
{
    KalScene scene;
    const ZyDbObjectId id = scene.addWith<KalDbQjContent>([](KalDbQjContent& content) {
        content.setType(kDoorType);
        EXPECT_EQ(content.setName(L"Hinged door"), Hosk::eOk);
        EXPECT_EQ(content.setDescription(L"Single leaf"), Hosk::eOk);
        EXPECT_EQ(content.setCommand(L"DOORADD"), Hosk::eOk);
        EXPECT_EQ(content.setLayerKey(L"DOOR"), Hosk::eOk);
        // The three factors differ from each other and from the default 1.0, so swapped axes show
        // up as well as a lost value.
        content.setScaleX(2.0);
        content.setScaleY(3.0);
        content.setScaleZ(4.0);
        content.setPresetElevation(900.0);
        content.setExplode(true);
        content.setUnitScaling(true);
        // The numbers 2, 1, 5 and 6 are all different. If two of these settings were filed in one
        // order and read in another, at least one check below would fail.
        content.setAnchor(static_cast<KalContentAnchor::Type>(2));
        content.setAdditionalScaling(static_cast<KalAdditionalScaling::Type>(1));
        content.setAttributeTextStyle(static_cast<KalAttributeTextStyle::Type>(5));
        content.setAttributeTextAngle(static_cast<KalAttributeTextAngle::Type>(6));
        ZyArray<unsigned char> icon;
        // The zero would cut the icon short if it were handled as terminated text, and 255 would
        // turn into -1 if a byte passed through a signed type. 127 is the last value before that
        // sign change.
        for (const unsigned char byte : {0, 127, 255}) {
            icon.append(byte);
        }
        content.setIcon(icon);
        // The order of the calls fixes the indices checked after reopening: Frame is entry 0 and
        // Leaf entry 1.
        content.addBlock(block(L"Frame", kDoorType));
        content.addBlock(block(L"Leaf", KalContentType::kNewBlockType));
    });
    scene.saveAndReopen();
    auto content = scene.read<KalDbQjContent>(id);
    EXPECT_EQ(content->type(), kDoorType);
    EXPECT_EQ(content->name(), L"Hinged door");
    EXPECT_EQ(content->description(), L"Single leaf");
    EXPECT_EQ(content->command(), L"DOORADD");
    EXPECT_EQ(content->layerKey(), L"DOOR");
    EXPECT_EQ(content->scaleX(), 2.0);
    EXPECT_EQ(content->scaleY(), 3.0);
    EXPECT_EQ(content->scaleZ(), 4.0);
    EXPECT_EQ(content->presetElevation(), 900.0);
    EXPECT_TRUE(content->explode());
    EXPECT_TRUE(content->unitScaling());
    EXPECT_EQ(content->anchor(), 2);
    EXPECT_EQ(content->additionalScaling(), 1);
    EXPECT_EQ(content->attributeTextStyle(), 5);
    EXPECT_EQ(content->attributeTextAngle(), 6);
    const ZyArray<unsigned char> icon = content->icon();
    // Stops the test here if the length is wrong, since the next lines index the array directly.
    ASSERT_EQ(icon.length(), 3);
    EXPECT_EQ(icon[0], 0);
    EXPECT_EQ(icon[1], 127);
    EXPECT_EQ(icon[2], 255);
    // Has to be fatal: getBlockAt gives null for an index outside the list, and the lines below
    // dereference its result.
    ASSERT_EQ(content->sizeBlockList(), 2);
    EXPECT_EQ(content->getBlockAt(0)->blockName(), L"Frame");
    EXPECT_EQ(content->getBlockAt(0)->blockType(), kDoorType);
    EXPECT_EQ(content->getBlockAt(1)->blockName(), L"Leaf");
}

TEST(KalQjContent, TextsOfMoreThan255CharactersAreRefusedAndChangeNothing)
{
    using Setter = std::function<Hosk::ErrorStatus(KalDbQjContent&, const std::wstring&)>;
    using Getter = std::function<std::wstring(const KalDbQjContent&)>;
    // std::function turns each member pointer into a call that takes the record first, so
    // set(content, longest) runs content.setName(longest) for the first row. A further limited
    // text needs only another row.
    const struct {
        const char* text;
        Setter set;
        Getter get;
    } texts[] = {
        {"name", &KalDbQjContent::setName, &KalDbQjContent::name},
        {"description", &KalDbQjContent::setDescription, &KalDbQjContent::description},
        {"command", &KalDbQjContent::setCommand, &KalDbQjContent::command},
        {"layer key", &KalDbQjContent::setLayerKey, &KalDbQjContent::layerKey},
    };
    // 255 is the last accepted length and 256 the first refused one. The letters differ on
    // purpose: a setter that cut the longer text down to 255 would leave a row of b, which the
    // comparison with the row of a catches.
    const std::wstring longest(255, L'a');
    const std::wstring tooLong(256, L'b');
    for (const auto& text : texts) {
        // The same three checks run for each row, so a failure message needs the row's text to
        // tell which setter it concerns.
        SCOPED_TRACE(text.text);
        // A fresh record for each row keeps one text's result from reaching the next. It is never
        // added to a database, so the setters have to work without one.
        KalDbQjContent content;
        EXPECT_EQ(text.set(content, longest), Hosk::eOk);
        EXPECT_EQ(text.set(content, tooLong), Hosk::eTextTooLong);
        EXPECT_EQ(text.get(content), longest);
    }
    // A block checks its name itself, apart from the record's setters, and so gets the same pair
    // of lengths.
    KalContentBlock leaf;
    EXPECT_EQ(leaf.setBlockName(longest), Hosk::eOk);
    EXPECT_EQ(leaf.setBlockName(tooLong), Hosk::eTextTooLong);
    EXPECT_EQ(leaf.blockName(), longest);
}

TEST(KalQjContent, TheBlockListHandsOutOnlyItsEntriesAndUndoBringsARemovedOneBack)
{
    KalScene scene;
    const ZyDbObjectId id = scene.addWith<KalDbQjContent>([](KalDbQjContent& content) {
        content.addBlock(block(L"Frame", kDoorType));
        content.addBlock(block(L"Leaf", kDoorType));
    });
    {
        // The enclosing braces destroy this read handle before the edit below works on the same
        // record.
        auto content = scene.read<KalDbQjContent>(id);
        // With two entries the valid indices are 0 and 1, so -1 and 2 are the nearest ones outside
        // on either side.
        EXPECT_EQ(content->getBlockAt(-1), nullptr);
        EXPECT_EQ(content->getBlockAt(2), nullptr);
    }
    scene.edit<KalDbQjContent>(id, [](KalDbQjContent& content) {
        EXPECT_EQ(content.removeBlockAt(2), nullptr);
        // Removal hands the block to the caller, and this pointer deletes it when the lambda ends.
        // The undo below therefore cannot count on the removed object still being there.
        const std::unique_ptr<KalContentBlock> removed = content.removeBlockAt(0);
        // A failure here leaves only the lambda, not the test; the checks after the edit still
        // run.
        ASSERT_NE(removed, nullptr);
        EXPECT_EQ(removed->blockName(), L"Frame");
    });
    ASSERT_EQ(scene.read<KalDbQjContent>(id)->sizeBlockList(), 1);
    // Leaf has moved down from index 1 to 0 to close the gap.
    EXPECT_EQ(scene.read<KalDbQjContent>(id)->getBlockAt(0)->blockName(), L"Leaf");
    // One undo takes back the edit, and Frame has to return to its old index 0, ahead of Leaf,
    // rather than to the end of the list.
    scene.undo();
    ASSERT_EQ(scene.read<KalDbQjContent>(id)->sizeBlockList(), 2);
    EXPECT_EQ(scene.read<KalDbQjContent>(id)->getBlockAt(0)->blockName(), L"Frame");
    scene.edit<KalDbQjContent>(id, [](KalDbQjContent& content) { content.removeAllBlocks(); });
    EXPECT_EQ(scene.read<KalDbQjContent>(id)->sizeBlockList(), 0);
}

TEST(KalQjContent, ABlockCopiesItsNameAndTypeAndRefusesOtherClasses)
{
    const std::unique_ptr<KalContentBlock> source = block(L"Frame", kDoorType);
    KalContentBlock copy;
    // The source is passed as a plain pointer, so it stays owned by this test and is only read.
    ASSERT_EQ(copy.copyFrom(source.get()), Hosk::eOk);
    EXPECT_EQ(copy.blockName(), L"Frame");
    EXPECT_EQ(copy.blockType(), kDoorType);
    const KalImpCleanupGroupDef other;
    // The class has to be checked before anything is copied: the refusal must leave the name from
    // the first copy in place, as the next line shows.
    EXPECT_EQ(copy.copyFrom(&other), Hosk::eInvalidInput);
    EXPECT_EQ(copy.blockName(), L"Frame");
}

TEST(KalQjContent, ABlockOfAnOlderVersionDropsItsLegacyItem)
{
    // The block's version 25 with its legacy Boolean, then name and type; the object base files nothing.
    ZyDbPmfFiler stored(ZyDb::kCopyFiler);
    // Items carry no names in this filer, so the order of these writes must match the order in
    // which pmfInFields reads them. Version 25 is what tells the block to expect the Boolean
    // before the name.
    stored.writeInt16(25);
    stored.writeBoolean(true);
    stored.writeString(L"Sill");
    stored.writeInt32(4);
    // Reading has to begin at the version, but after the writes the filer stands behind the last
    // item.
    stored.rewind();
    KalContentBlock older;
    ASSERT_EQ(older.pmfInFields(&stored), Hosk::eOk);
    EXPECT_EQ(older.blockName(), L"Sill");
    EXPECT_EQ(older.blockType(), 4);
    // Shows that the Boolean was consumed and that nothing is left over. An unread item would
    // shift everything read after it from the same filer.
    EXPECT_TRUE(stored.atEnd());

    ZyDbPmfFiler newer(ZyDb::kCopyFiler);
    // Nothing follows the version, so the refusal has to come from that number alone, before a
    // name or type is read.
    newer.writeInt16(71);
    newer.rewind();
    EXPECT_EQ(older.pmfInFields(&newer), Hosk::eVersionTooNew);
}

TEST(KalQjContent, TheDictionaryMakesItsStandardRecordOnce)
{
    KalScene scene;
    const ZyDbObjectId standard = KalDictQjContent::getStandardPreferences(scene.database());
    ASSERT_FALSE(standard.isNull());
    // The second call must find the record made by the first. A second record would have another
    // id.
    EXPECT_EQ(KalDictQjContent::getStandardPreferences(scene.database()), standard);
    EXPECT_EQ(scene.read<KalDbQjContent>(standard)->getName(), KalDict::kStandardName);
}
