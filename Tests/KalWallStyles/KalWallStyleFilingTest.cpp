// The wall style's older stored forms, its audit, its materials and its summary.
#include "KalModifiedCounter.h"
#include "KalScene.h"

#include "KalOpeningEndcaps/KalDbOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalDictOpeningEndcapStyle.h"
#include "KalWall/KalDbWall.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictCleanupGroupDef.h"
#include "KalWallStyles/KalDictEndcapStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"

#include "Materials/KalDictMaterialDef.h"
#include "Objects/KalSummaryInfo.h"
#include "Overrides/KalOverride.h"

#include "ZyDbAuditInfo.h"
#include "ZyDbDatabaseReactor.h"
#include "ZyDbPmfFiler.h"
#include "ZyDbTqfFiler.h"

namespace {

// A stored style of the version: the record base's version, the style's version, the legacy item of versions
// 20 to 29, then the fields that version has, with no components.
ZyDbPmfFiler storedStyle(std::int16_t version, ZyDbDatabase* database = nullptr)
{
    // The fields go in exactly the order the style reads them back, since the filer holds a bare
    // sequence without names. A field added, dropped or moved here shifts each later one for the
    // reader.
    ZyDbPmfFiler filer(ZyDb::kFileFiler, database);
    filer.writeInt16(70);
    filer.writeInt16(version);
    if (version >= 20 && version <= 29) {
        filer.writeBoolean(false);
    }
    // The count of 0 ends the component list at once, so the next field follows directly whichever
    // branch called this.
    const auto components = [&] {
        filer.writeInt16(70);
        filer.writeUInt32(0);
    };
    // The width of 8.0 and the base height of 110.0 differ from the 6.0 and 96.0 that a style
    // without stored defaults ends up with. That difference lets a test tell a value that was read
    // from one that was filled in. The closing 1 comes back as centre justification.
    const auto defaults = [&] {
        filer.writeUInt16(0x05);
        filer.writeDouble(8.0);
        filer.writeDouble(110.0);
        filer.writeDouble(2.0);
        filer.writeDouble(-3.0);
        filer.writeDouble(1.5);
        filer.writeBoolean(true);
        filer.writeHardPointerId(ZyDbObjectId::kNull);
        filer.writeUInt8(1);
    };
    // The short form has two references ahead of the components, the later one six. Version 30 is
    // the one case in the short form that also carries the defaults, so it needs its own check
    // inside this branch.
    if (version <= 30) {
        filer.writeHardPointerId(ZyDbObjectId::kNull);
        filer.writeHardPointerId(ZyDbObjectId::kNull);
        components();
        if (version == 30) {
            defaults();
        }
    } else {
        for (int reference = 0; reference < 6; ++reference) {
            filer.writeHardPointerId(ZyDbObjectId::kNull);
        }
        components();
        defaults();
        // The positive side comes first and the negative side second. Storing false and then true
        // makes a reader that mixes up the two sides fail, which two equal values would not show.
        if (version >= 50) {
            filer.writeBoolean(false);
            filer.writeBoolean(true);
        }
    }
    // Writing leaves the position at the end, so without this the reader would find nothing.
    filer.rewind();
    return filer;
}

} // namespace

TEST(KalWallStyleFiling, ReadsEveryOlderVersionItsOwnWay)
{
    // The versions sit on both sides of each change of form: 29 and 30 for the defaults, 49 and 50
    // for the exterior sides. Version 49 also covers the form with six references but no sides.
    struct Case {
        std::int16_t version;
        double width;
        double baseHeight;
        bool negativeExterior;
    };
    // Styles before 30 stored no defaults and take the registry's; before 50 no exterior side.
    const Case cases[] = {
        {25, 6.0, 96.0, false},  {29, 6.0, 96.0, false}, {30, 8.0, 110.0, false},
        {49, 8.0, 110.0, false}, {50, 8.0, 110.0, true}, {70, 8.0, 110.0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        ZyDbPmfFiler filer = storedStyle(c.version);
        KalImpWallStyle style;
        // The width is set to 1.0 before reading so that 6.0 for versions 25 and 29 proves that
        // the read itself resets the field. A style that merely kept its old value would still
        // answer 1.0.
        ASSERT_EQ(style.setDefaultWidth(1.0), Hosk::eOk);
        ASSERT_EQ(style.pmfInFields(&filer), Hosk::eOk);
        // Reaching the end shows that the reader took each stored field of this version. One
        // skipped field would leave bytes behind even where the values checked below happen to
        // agree.
        EXPECT_TRUE(filer.atEnd());
        EXPECT_DOUBLE_EQ(style.defaultWidth(), c.width);
        EXPECT_DOUBLE_EQ(style.defaultBaseHeight(), c.baseHeight);
        EXPECT_EQ(style.negativeSideAsExterior(), c.negativeExterior);
        EXPECT_FALSE(style.positiveSideAsExterior());
        // Below version 30 these three were not in the filer, so there is no stored value to
        // compare them with.
        if (c.version >= 30) {
            EXPECT_EQ(style.defaultSettings(), 0x05);
            EXPECT_DOUBLE_EQ(style.defaultFloorlineOffset(), -3.0);
            EXPECT_EQ(style.defaultJustificationType(), KalArch::kJustifyCenter);
        }
    }
    // Version 71 is one above the newest that is accepted. The helper writes it in the same form
    // as version 70, so the number alone causes the refusal.
    ZyDbPmfFiler newer = storedStyle(71);
    KalImpWallStyle style;
    EXPECT_EQ(style.pmfInFields(&newer), Hosk::eVersionTooNew);
}

TEST(KalWallStyleFiling, AnOldFileGivesTheStyleTheDrawingsCleanupGroupAndMaterial)
{
    KalScene scene;
    // The style is not part of any drawing here, so the database handed to the filer is its only
    // way to the drawing's standard records. The stored references are all null, which means both
    // ids checked below were filled in during the read.
    ZyDbPmfFiler filer = storedStyle(29, scene.database());
    KalImpWallStyle style;
    ASSERT_EQ(style.pmfInFields(&filer), Hosk::eOk);
    EXPECT_EQ(style.defaultCleanupGroupDefId(), KalDictCleanupGroupDef::getStandardCleanupGroupDef(scene.database()));
    EXPECT_EQ(style.shrinkwrapBodyMaterialId(), KalDictMaterialDef::getStandardMaterialDef(scene.database()));
}

TEST(KalWallStyleFiling, EveryStoredStyleSaysItsWallsBoundSpaces)
{
    KalScene scene;
    const ZyDbObjectId standard = KalDictWallStyle::getStandardWallStyle(scene.database());
    // This answers false both for a style without the override and for one whose override holds
    // another value, so a true result needs the right kind and the right value.
    const auto boundsSpaces = [&](ZyDbObjectId id) {
        auto style = scene.read<KalDbWallStyle>(id);
        const int index = KalOverrideCanBoundSpaces::overrideIndex(style.object());
        // A negative index means that the style has no override of this kind, and it must not be
        // passed on to getOverrideAt.
        if (index < 0) {
            return false;
        }
        const auto* override = KalOverrideCanBoundSpaces::cast(style->getOverrideAt(index));
        return override != nullptr && override->value() == KalOverrideCanBoundSpaces::kBoundsSpaces;
    };
    EXPECT_TRUE(boundsSpaces(standard));
    // The same id is used again after reopening, so the second check looks at the record as it was
    // read back from storage.
    scene.saveAndReopen();
    EXPECT_TRUE(boundsSpaces(standard));
    // Exactly one override shows that reading did not add a second one to a style that already
    // stored its own.
    EXPECT_EQ(scene.read<KalDbWallStyle>(standard)->overrideCount(), 1);
}

TEST(KalWallStyleFiling, AuditPutsTheStandardEndcapStyleInPlaceOfAnErasedOne)
{
    KalScene scene;
    // The endcap style has to be alive while the wall style is pointed at it and is erased only
    // afterwards. That leaves a reference that is not null but leads to an erased record.
    const ZyDbObjectId pointed = scene.add<KalDbEndcapStyle>();
    const ZyDbObjectId styleId = scene.addWith<KalDbWallStyle>(
        [&](KalDbWallStyle& style) { EXPECT_EQ(style.setDefaultWallEndcapStyle(pointed), Hosk::eOk); });
    scene.edit<KalDbEndcapStyle>(pointed, [](KalDbEndcapStyle& style) { EXPECT_EQ(style.erase(), Hosk::eOk); });

    // An audit made with false only reports: one error, no fix, and the reference still names the
    // erased record. The repairing pass further down depends on this, since it must meet the same
    // damage again.
    ZyDbAuditInfo check(false);
    scene.edit<KalDbWallStyle>(styleId, [&](KalDbWallStyle& style) { EXPECT_EQ(style.audit(&check), Hosk::eOk); });
    EXPECT_EQ(check.numErrors(), 1);
    EXPECT_EQ(check.numFixes(), 0);
    ASSERT_EQ(check.lines().size(), 1U);
    // Only the fixed part of the message is looked for, because what follows the bracket is not
    // settled here. A failure prints the whole line.
    EXPECT_NE(check.lines().front().find(L": object was erased ("), std::wstring::npos) << check.lines().front();
    EXPECT_EQ(scene.read<KalDbWallStyle>(styleId)->defaultWallEndcapStyle(), pointed);

    // With true the same audit counts the error again and also one fix. The audit itself returns
    // eOk in both passes, so a caller has to look at the counters to learn whether something was
    // wrong.
    ZyDbAuditInfo fix(true);
    scene.edit<KalDbWallStyle>(styleId, [&](KalDbWallStyle& style) { EXPECT_EQ(style.audit(&fix), Hosk::eOk); });
    EXPECT_EQ(fix.numErrors(), 1);
    EXPECT_EQ(fix.numFixes(), 1);
    EXPECT_EQ(scene.read<KalDbWallStyle>(styleId)->defaultWallEndcapStyle(),
              KalDictEndcapStyle::getStandardEndcapStyle(scene.database()));
}

// Each opening default that names an erased record is one error under its own label, mended with the drawing's
// standard opening endcap style; the defaults left unset are sound.
TEST(KalWallStyleFiling, AuditPutsTheStandardOpeningEndcapStyleInPlaceOfAnErasedDefault)
{
    using Getter = ZyDbObjectId (KalDbWallStyle::*)() const;
    using Setter = Hosk::ErrorStatus (KalDbWallStyle::*)(ZyDbObjectId);
    // Each row ties a getter and a setter to the label its error must carry. A row that paired
    // members of two different defaults would fail, because the audit would mend a default other
    // than the one being read.
    const struct {
        Getter get;
        Setter set;
        const wchar_t* label;
    } defaults[] = {
        {&KalDbWallStyle::defaultOpeningOpeningEndcapStyle, &KalDbWallStyle::setDefaultOpeningOpeningEndcapStyle,
         L"Default opening endcap style of openings: "},
        {&KalDbWallStyle::defaultWindowOpeningEndcapStyle, &KalDbWallStyle::setDefaultWindowOpeningEndcapStyle,
         L"Default opening endcap style of windows: "},
        {&KalDbWallStyle::defaultDoorOpeningEndcapStyle, &KalDbWallStyle::setDefaultDoorOpeningEndcapStyle,
         L"Default opening endcap style of doors: "},
        {&KalDbWallStyle::defaultWinAssemblyOpeningEndcapStyle,
         &KalDbWallStyle::setDefaultWinAssemblyOpeningEndcapStyle,
         L"Default opening endcap style of window assemblies: "},
    };
    for (const auto& openingDefault : defaults) {
        SCOPED_TRACE(openingDefault.label);
        // Each default gets a new drawing, so the error counts start from a single damaged
        // reference and no erased record is left over from the row before.
        KalScene scene;
        // The wall endcap style is given a live record so that the one error expected below can
        // only come from the opening default.
        const ZyDbObjectId endcap = scene.add<KalDbEndcapStyle>();
        const ZyDbObjectId pointed = scene.add<KalDbOpeningEndcapStyle>();
        const ZyDbObjectId styleId = scene.addWith<KalDbWallStyle>([&](KalDbWallStyle& style) {
            EXPECT_EQ(style.setDefaultWallEndcapStyle(endcap), Hosk::eOk);
            EXPECT_EQ((style.*openingDefault.set)(pointed), Hosk::eOk);
        });
        scene.edit<KalDbOpeningEndcapStyle>(
            pointed, [](KalDbOpeningEndcapStyle& style) { EXPECT_EQ(style.erase(), Hosk::eOk); });

        ZyDbAuditInfo check(false);
        scene.edit<KalDbWallStyle>(styleId, [&](KalDbWallStyle& style) { EXPECT_EQ(style.audit(&check), Hosk::eOk); });
        EXPECT_EQ(check.numErrors(), 1);
        ASSERT_EQ(check.lines().size(), 1U);
        // The label must open the line, which shows that the audit names the damaged default and
        // not one of its three neighbours.
        EXPECT_TRUE(check.lines().front().starts_with(openingDefault.label)) << check.lines().front();
        // The member pointer is applied to the plain object behind the opened pointer, hence the
        // call to object() before the operator.
        EXPECT_EQ((scene.read<KalDbWallStyle>(styleId).object()->*openingDefault.get)(), pointed);

        ZyDbAuditInfo fix(true);
        scene.edit<KalDbWallStyle>(styleId, [&](KalDbWallStyle& style) { EXPECT_EQ(style.audit(&fix), Hosk::eOk); });
        EXPECT_EQ(fix.numErrors(), 1);
        EXPECT_EQ(fix.numFixes(), 1);
        const ZyDbObjectId standard = KalDictOpeningEndcapStyle::getStandardOes(scene.database());
        // Without this check the comparison below could also hold between two null ids, and a
        // reference that was merely cleared would pass as mended.
        EXPECT_FALSE(standard.isNull());
        EXPECT_EQ((scene.read<KalDbWallStyle>(styleId).object()->*openingDefault.get)(), standard);
    }
}

TEST(KalWallStyleFiling, HandsOutTheMaterialsOfItsComponentsAndShrinkWrap)
{
    KalScene scene;
    // Any two records stand in for materials here: the style only keeps and hands out their ids.
    const ZyDbObjectId brick = scene.add<KalDbEndcapStyle>();
    const ZyDbObjectId render = scene.add<KalDbEndcapStyle>();
    KalImpWallStyle style;
    auto core = std::make_unique<KalWallStyleComp>();
    // The first component of a style gets the identifier 100, which is the key used for it in the
    // calls below.
    ASSERT_EQ(style.addComponent(core), Hosk::eOk);
    // The two lists run in parallel: the shrink-wrap key takes render and 100 takes brick. No
    // component has the identifier 555, and its pair is passed over while the call still answers
    // eOk.
    ASSERT_EQ(style.setMaterialComponents({KalImpWallStyle::kShrinkwrapMaterialKey, 100, 555}, {render, brick, brick}),
              Hosk::eOk);
    EXPECT_EQ(style.getMaterialId(KalImpWallStyle::kShrinkwrapMaterialKey), render);
    // An unknown key gives a null id, so callers have to test the result before they open it.
    EXPECT_EQ(style.getMaterialId(2), ZyDbObjectId::kNull);
    EXPECT_EQ(style.getComponentAt(0)->materialId(), brick);

    std::vector<std::uint16_t> ids;
    std::vector<ZyDbObjectId> materials;
    // Another kind than that of the component materials leaves the lists empty, and the kind asked
    // for next fills them. The shrink-wrap is not among the results there, only the component 100.
    style.getMaterialIds(1, ids, materials);
    EXPECT_TRUE(ids.empty());
    style.getMaterialIds(KalImpWallStyle::kComponentMaterialsKind, ids, materials);
    EXPECT_EQ(ids, (std::vector<std::uint16_t>{100}));
    EXPECT_EQ(materials, (std::vector<ZyDbObjectId>{brick}));

    std::vector<std::int32_t> keys;
    std::vector<std::wstring> names;
    // The list still holds brick from the call above, so it is emptied to keep the comparison
    // below to the results of this call alone.
    materials.clear();
    style.getMaterialComponents(keys, names, materials);
    // Components come first and the shrink-wrap last, although the shrink-wrap was given first
    // when the materials were set. Keys, names and materials have one entry each per item, in the
    // same order.
    EXPECT_EQ(keys, (std::vector<std::int32_t>{100, KalImpWallStyle::kShrinkwrapMaterialKey}));
    EXPECT_EQ(materials, (std::vector<ZyDbObjectId>{brick, render}));
    EXPECT_EQ(names.size(), 2u);
}

TEST(KalWallStyleFiling, SummarisesOnlyTheDefaultsItsSettingsName)
{
    KalImpWallStyle style;
    auto core = std::make_unique<KalWallStyleComp>();
    ASSERT_EQ(style.addComponent(core), Hosk::eOk);
    // The summary is reduced to the resource numbers of its entries, in order. The test therefore
    // covers which lines appear and where, but not the values they show.
    const auto labels = [&] {
        KalSummaryInfo summary;
        EXPECT_EQ(style.summaryInfo(summary), Hosk::eOk);
        std::vector<std::int32_t> numbers;
        for (const KalSummaryInfo::Entry& entry : summary.entries()) {
            numbers.push_back(entry.resource);
        }
        return numbers;
    };
    // The five referenced styles, the count, then the component: name, priority, its position, its material.
    const std::vector<std::int32_t> always = {15272, 15275, 15277, 15274, 15276, 15279, 15321,
                                              15322, 15318, 15343, 15320, 15319, 14963};
    EXPECT_EQ(labels(), always);
    // Only two settings are switched on. The other defaults still have values in the style but
    // must stay out of the summary.
    ASSERT_EQ(style.setDefaultSettings(KalImpWallStyle::kUseDefaultWidth | KalImpWallStyle::kUseDefaultJustification),
              Hosk::eOk);
    std::vector<std::int32_t> withDefaults = always;
    // The two new lines belong after the five referenced styles and before the count, which is
    // index 5 in the list. The 13 entries become 15 and the rest keep their order.
    withDefaults.insert(withDefaults.begin() + 5, {15328, 15326});
    EXPECT_EQ(labels(), withDefaults);
}

TEST(KalWallStyleFiling, TheOlderExchangeReadersStopAtTheFirstCodeTheyDoNotKnow)
{
    KalScene scene;
    const ZyDbObjectId endcap = scene.add<KalDbEndcapStyle>();
    const ZyDbObjectId door = scene.add<KalDbEndcapStyle>();
    // The items differ only in the code under which the door's style is given. The closing item
    // with code 1 belongs to neither reader and marks where each of them has to stop.
    const auto items = [&](int openingCode) {
        return std::vector<ZyDbTqfFiler::Item>{{40, 8.0},
                                               {41, -5.0},
                                               {43, -2.0},
                                               {70, std::int32_t{0x11}},
                                               {71, std::int32_t{1}},
                                               {280, std::int32_t{2}},
                                               {340, endcap},
                                               {openingCode, door},
                                               {1, std::wstring(L"next")}};
    };
    KalImpWallStyle vandry;
    ZyDbTqfFiler later(items(345));
    // Stopping at a foreign code is the ordinary end of reading here and is reported as
    // eEndOfExchangeData, not as eOk. The values read up to that point are kept.
    EXPECT_EQ(vandry.tqfInVandry(&later), Hosk::eEndOfExchangeData);
    EXPECT_DOUBLE_EQ(vandry.defaultWidth(), 8.0);
    // The items offer -5.0 under code 41, but a base height cannot be negative, so the initial
    // 96.0 stays. The floorline offset is signed and takes its -2.0.
    EXPECT_DOUBLE_EQ(vandry.defaultBaseHeight(), 96.0);
    EXPECT_DOUBLE_EQ(vandry.defaultFloorlineOffset(), -2.0);
    EXPECT_EQ(vandry.defaultSettings(), 0x11);
    EXPECT_TRUE(vandry.defaultCleanupEnabled());
    EXPECT_EQ(vandry.defaultJustificationType(), KalArch::kJustifyRight);
    EXPECT_EQ(vandry.defaultWallEndcapStyle(), endcap);
    EXPECT_EQ(vandry.defaultDoorOpeningEndcapStyle(), door);
    // The unknown item is left for whoever reads next.
    ZyDbTqfFiler::Item next;
    ASSERT_EQ(later.readItem(next), Hosk::eOk);
    EXPECT_EQ(next.code, 1);

    // The older form knows the one opening endcap style of its time and none of the four later ones.
    KalImpWallStyle tobrask;
    ZyDbTqfFiler older(items(341));
    EXPECT_EQ(tobrask.tqfInTobrask(&older, 30), Hosk::eEndOfExchangeData);
    // The item with code 341 is read and passed over: the door default stays null, yet the next
    // item is the one with code 1. An opening endcap style of that form must not end up in the
    // door default.
    EXPECT_TRUE(tobrask.defaultDoorOpeningEndcapStyle().isNull());
    ASSERT_EQ(older.readItem(next), Hosk::eOk);
    EXPECT_EQ(next.code, 1);
    // Code 345 is foreign to the older form, so the reading ends one item earlier than before and
    // 345 itself is handed back.
    ZyDbTqfFiler mixed(items(345));
    EXPECT_EQ(tobrask.tqfInTobrask(&mixed, 30), Hosk::eEndOfExchangeData);
    ASSERT_EQ(mixed.readItem(next), Hosk::eOk);
    EXPECT_EQ(next.code, 345);
}

TEST(KalWallStyleFiling, AChangedEndcapStyleMarksTheWallStylesThatNameIt)
{
    KalScene scene;
    const ZyDbObjectId endcap = scene.add<KalDbEndcapStyle>();
    const ZyDbObjectId naming = scene.addWith<KalDbWallStyle>(
        [&](KalDbWallStyle& style) { EXPECT_EQ(style.setDefaultWallEndcapStyle(endcap), Hosk::eOk); });
    const ZyDbObjectId other = scene.add<KalDbWallStyle>();
    // Each counter watches a single record. The second one guards against a change that marks all
    // wall styles of the drawing, whether or not they name the endcap style.
    KalModifiedCounter namingModified(naming);
    KalModifiedCounter otherModified(other);
    scene.database()->addReactor(&namingModified);
    scene.database()->addReactor(&otherModified);
    scene.edit<KalDbEndcapStyle>(endcap, [](KalDbEndcapStyle& style) { style.setReturnOffset(2.0); });
    // The counters are local objects that the database knows by address, so they have to be taken
    // off before they go out of scope.
    scene.database()->removeReactor(&namingModified);
    scene.database()->removeReactor(&otherModified);
    // One edit of the endcap style gives one notice for the wall style that names it, not one for
    // each step of the edit.
    EXPECT_EQ(namingModified.count(), 1);
    EXPECT_EQ(otherModified.count(), 0);
    // Nothing of the style itself changed.
    EXPECT_EQ(scene.read<KalDbWallStyle>(naming)->defaultWallEndcapStyle(), endcap);
}

TEST(KalWallStyleFiling, TheDictionaryTellsThatItsStylesServeWalls)
{
    KalScene scene;
    // The dictionary names two classes: the records it holds and the objects that use them.
    // Exchanging the two would still compile, as both are plain class descriptors.
    KalDictWallStyle dictionary(scene.database());
    EXPECT_EQ(dictionary.recordClass(), KalDbWallStyle::desc());
    EXPECT_EQ(dictionary.userClass(), KalDbWall::desc());
}
