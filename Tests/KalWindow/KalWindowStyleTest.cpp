// Window styles: the standard style by the drawing's units, what the setters accept, the custom shape, the
// types' predicates, the materials, the stored forms by version, the audit of the custom shape, scaling and the
// summary.
#include "KalScene.h"

#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindow/KalDictWindowStyle.h"
#include "KalWindow/KalImpWindowStyle.h"
#include "KalWindow/KalWindowStrings.h"

#include "KalOpening/KalOpeningStrings.h"
#include "KalStdSizes/KalDbStdSizeOpeningList.h"
#include "KalStdSizes/KalStdSizeStrings.h"

#include "Materials/KalDictMaterialDef.h"
#include "Objects/KalScaleInfo.h"
#include "Objects/KalSummaryInfo.h"
#include "Overrides/KalOverride.h"
#include "Profiles/KalDbProfileDef.h"

#include "ZyDbAuditInfo.h"
#include "ZyDbPmfFiler.h"

#include <gtest/gtest.h>

namespace {

// Covers both unit systems, each in a drawing of its own. The metric sizes are round values, not
// conversions: a frame width of 2 inches would be 50.8 mm, yet 50 is expected, and the sash width
// goes from 0.5 to 50.
TEST(KalWindowStyle, TheStandardStyleTakesTheDefaultsOfTheDrawingsUnits)
{
    for (const bool metric : {false, true}) {
        SCOPED_TRACE(metric ? "metric" : "imperial");
        KalScene scene;
        if (metric) {
            // The units must be set before the standard style is first asked for, because its
            // sizes depend on them.
            scene.database()->setMeasurement(ZyDb::kMetric);
            scene.database()->setInsunits(ZyDb::kUnitsMillimeters);
        }
        const ZyDbObjectId id = KalDictWindowStyle::getStandardWindowStyle(scene.database());
        ASSERT_FALSE(id.isNull());
        // Asking again must give the same style and not add a second one to the drawing.
        EXPECT_EQ(KalDictWindowStyle::getStandardWindowStyle(scene.database()), id);
        const auto style = scene.read<KalDbWindowStyle>(id);
        EXPECT_EQ(style->windowType(), KalArch::kWindowPicture);
        EXPECT_EQ(style->windowShape(), KalOpenShape::kRect);
        EXPECT_FALSE(style->useDepthOfWall());
        EXPECT_EQ(style->frameWidth(), metric ? 50.0 : 2.0);
        EXPECT_EQ(style->frameDepth(), metric ? 120.0 : 5.0);
        EXPECT_EQ(style->sashWidth(), metric ? 50.0 : 0.5);
        EXPECT_EQ(style->sashDepth(), metric ? 50.0 : 1.5);
        EXPECT_EQ(style->glassThickness(), metric ? 10.0 : 0.25);
        EXPECT_FALSE(style->isCurrentConfigForCornerWindow());
        EXPECT_TRUE(style->getButtGlazingAtCorner());
        EXPECT_EQ(style->cornerFrameWidth(), 0.0);
        const ZyDbObjectId material = KalDictMaterialDef::getStandardMaterialDef(scene.database());
        // Walks the material numbers from frame to muntins. This relies on them being consecutive.
        for (int component = KalImpWindowStyle::kFrameMaterial; component <= KalImpWindowStyle::kMuntinsMaterial;
             ++component) {
            EXPECT_EQ(style->getMaterialId(component), material) << component;
        }
        const int bounds = KalOverrideCanBoundSpaces::overrideIndex(style.object());
        // A negative index means that the style has no such override, so this has to hold before
        // the override is fetched by it.
        ASSERT_GE(bounds, 0);
        EXPECT_EQ(KalOverrideCanBoundSpaces::cast(style->getOverrideAt(bounds))->value(),
                  KalOverrideCanBoundSpaces::kBoundsSpaces);
    }
}

// Works on a bare KalImpWindowStyle outside any drawing. Its defaults differ from those of the
// standard style: the sash depth starts at 2.0 and the glass at 0.1, where an inch drawing's
// standard style has 1.5 and 0.25.
TEST(KalWindowStyle, SettersRefuseImpossibleValuesAndKeepTheOldOnes)
{
    KalImpWindowStyle style;
    struct Case {
        const char* what;
        Hosk::ErrorStatus status;
        Hosk::ErrorStatus expectedStatus;
        // A pointer to the getter lets a single loop read back a different field for each case.
        double (KalImpWindowStyle::*getter)() const;
        double expected;
    };
    // The setters run while this table is filled, from top to bottom, and the getters are called
    // later in the loop. That works because each case has a field of its own; two cases on one
    // field would both see the last value. Frame width is the exception among the sizes: -1 is
    // accepted and kept.
    const Case cases[] = {
        {"negative frame width", style.setFrameWidth(-1.0), Hosk::eOk, &KalImpWindowStyle::frameWidth, -1.0},
        {"negative frame depth", style.setFrameDepth(-1.0), Hosk::eInvalidInput, &KalImpWindowStyle::frameDepth, 5.0},
        {"negative sash width", style.setSashWidth(-0.5), Hosk::eInvalidInput, &KalImpWindowStyle::sashWidth, 2.0},
        {"negative sash depth", style.setSashDepth(-0.5), Hosk::eInvalidInput, &KalImpWindowStyle::sashDepth, 2.0},
        {"negative glass", style.setGlassThickness(-0.1), Hosk::eInvalidInput, &KalImpWindowStyle::glassThickness, 0.1},
        {"negative corner frame", style.setCornerFrameWidth(-3.0), Hosk::eInvalidInput,
         &KalImpWindowStyle::cornerFrameWidth, 0.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.status, c.expectedStatus);
        EXPECT_EQ((style.*c.getter)(), c.expected);
    }
    // Zero is allowed for the sash depth: the refusal begins below it.
    EXPECT_EQ(style.setSashDepth(0.0), Hosk::eOk);
    EXPECT_EQ(style.sashDepth(), 0.0);
    // Numbers outside the enumeration are refused at both ends, and the valid type after them
    // shows that the setter still works.
    EXPECT_EQ(style.setWindowType(static_cast<KalArch::WindowType>(16)), Hosk::eInvalidInput);
    EXPECT_EQ(style.setWindowType(static_cast<KalArch::WindowType>(-1)), Hosk::eInvalidInput);
    EXPECT_EQ(style.setWindowType(KalArch::kWindowUnevenDoubleHung), Hosk::eOk);
    EXPECT_EQ(style.windowType(), KalArch::kWindowUnevenDoubleHung);
    // The custom shape can't be chosen here, since it needs a profile to go with it. It comes
    // about through setCustomShapeId alone, and the null id below is refused there with a status
    // of its own.
    EXPECT_EQ(style.setWindowShape(KalOpenShape::kCustom), Hosk::eInvalidInput);
    EXPECT_EQ(style.setWindowShape(static_cast<KalOpenShape::ShapeType>(14)), Hosk::eInvalidInput);
    // Both refused calls have left the starting shape in place.
    EXPECT_EQ(style.windowShape(), KalOpenShape::kRect);
    EXPECT_EQ(style.setCustomShapeId(ZyDbObjectId::kNull), Hosk::eNullObjectId);
}

// Not every setter leaves a record, and the records stand in the order of the calls that made
// them.
TEST(KalWindowStyle, ChangesAreRecordedUnderTheirParameterNumbers)
{
    KalScene scene;
    const ZyDbObjectId id = scene.add<KalDbWindowStyle>();
    scene.edit<KalDbWindowStyle>(id, [](KalDbWindowStyle& style) {
        EXPECT_EQ(style.setSashDepth(2.0), Hosk::eOk);
        EXPECT_EQ(style.setIsCurrentConfigForCornerWindow(true), Hosk::eOk);
        // Neither call so far has left a record: the sash depth was given 2.0, the value a bare
        // style already has, and the corner configuration flag leaves none even when it changes.
        EXPECT_TRUE(style.parameterChanges().empty());
        EXPECT_EQ(style.setButtGlazingAtCorner(false), Hosk::eOk);
        EXPECT_EQ(style.setWindowType(KalArch::kWindowCasement), Hosk::eOk);
        // The size must be exactly 2 before the records are read by index.
        ASSERT_EQ(style.parameterChanges().size(), 2u);
        EXPECT_TRUE(
            style.parameterChanges()[0].last()->is(KalDbWindowStyle::desc(), KalImpWindowStyle::kButtGlazingParam));
        EXPECT_TRUE(
            style.parameterChanges()[1].last()->is(KalDbWindowStyle::desc(), KalImpWindowStyle::kWindowTypeParam));
    });
}

// Shape and profile id are kept in step by the two setters. Setting the id turns the shape to
// custom, and choosing another shape clears the id, so no profile is left behind on an arched
// window.
TEST(KalWindowStyle, ACustomShapeIsSetByItsProfileAndDroppedByAnotherShape)
{
    KalScene scene;
    const ZyDbObjectId profile = scene.add<KalDbProfileDef>();
    const ZyDbObjectId id = scene.add<KalDbWindowStyle>();
    scene.edit<KalDbWindowStyle>(id, [&](KalDbWindowStyle& style) {
        ASSERT_EQ(style.setCustomShapeId(profile), Hosk::eOk);
        EXPECT_EQ(style.windowShape(), KalOpenShape::kCustom);
        EXPECT_EQ(style.customShapeId(), profile);
        ASSERT_EQ(style.setWindowShape(KalOpenShape::kArched), Hosk::eOk);
        EXPECT_TRUE(style.customShapeId().isNull());
    });
}

// The loop runs up to kLastWindowType, so a type added before that end is checked as well and is
// expected to have no leaf unless it is added to the condition below.
TEST(KalWindowStyle, OnlyTheUnevenHungTypesUseTheLeafWidth)
{
    for (int type = KalArch::kWindowCustom; type <= KalArch::kLastWindowType; ++type) {
        const auto windowType = static_cast<KalArch::WindowType>(type);
        const bool uneven = type == KalArch::kWindowUnevenSingleHung || type == KalArch::kWindowUnevenDoubleHung;
        EXPECT_EQ(KalDbWindowStyle::hasLeaf(windowType), uneven) << type;
        EXPECT_EQ(KalDbWindowStyle::hasUnevenSash(windowType), uneven) << type;
        // The gothic shape has to be accepted for every type in the range, even or uneven.
        EXPECT_TRUE(KalDbWindowStyle::worksWith(windowType, KalOpenShape::kGothic)) << type;
    }
}

// Profile definitions serve as materials here. The setter does not check what kind of object an id
// belongs to, so any two distinct ids will do.
TEST(KalWindowStyle, MaterialsAreNumberedOneToFourAndOthersAreSkipped)
{
    KalScene scene;
    const ZyDbObjectId glass = scene.add<KalDbProfileDef>();
    const ZyDbObjectId muntins = scene.add<KalDbProfileDef>();
    const ZyDbObjectId id = scene.add<KalDbWindowStyle>();
    scene.edit<KalDbWindowStyle>(id, [&](KalDbWindowStyle& style) {
        // Numbers and ids are paired by position: 3 gets the glass, 4 gets the muntins, and 0 and
        // 5 are passed over. The call still succeeds, and one change is recorded for each material
        // that was set, two in all.
        EXPECT_EQ(style.setMaterialComponents({3, 0, 4, 5}, {glass, muntins, muntins, glass}), Hosk::eOk);
        EXPECT_EQ(style.parameterChanges().size(), 2u);
    });
    const auto style = scene.read<KalDbWindowStyle>(id);
    EXPECT_EQ(style->getMaterialId(KalImpWindowStyle::kGlassMaterial), glass);
    EXPECT_EQ(style->getMaterialId(KalImpWindowStyle::kMuntinsMaterial), muntins);
    EXPECT_TRUE(style->getMaterialId(KalImpWindowStyle::kFrameMaterial).isNull());
    // Asking for a number beyond the four gives a null id and not an error.
    EXPECT_TRUE(style->getMaterialId(5).isNull());
    std::vector<int> components;
    std::vector<std::wstring> names;
    std::vector<ZyDbObjectId> materials;
    // The three lists are filled in parallel and cover all four materials, with a null id where
    // none was set.
    style->windowStyleImp()->getMaterialComponents(components, names, materials);
    EXPECT_EQ(components, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Window Frame", L"Window Sash", L"Window Glass", L"Muntins"}));
    EXPECT_EQ(materials, (std::vector<ZyDbObjectId>{ZyDbObjectId(), ZyDbObjectId(), glass, muntins}));
}

TEST(KalWindowStyle, EveryFieldSurvivesSavingAndReopening)
{
    KalScene scene;
    const ZyDbObjectId profile = scene.add<KalDbProfileDef>();
    // The sizes all differ from one another, so two fields swapped between writing and reading
    // would show up in the checks.
    const ZyDbObjectId id = scene.addWith<KalDbWindowStyle>([&](KalDbWindowStyle& style) {
        EXPECT_EQ(style.setFrameWidth(1.25), Hosk::eOk);
        EXPECT_EQ(style.setFrameDepth(4.5), Hosk::eOk);
        EXPECT_EQ(style.setSashWidth(0.75), Hosk::eOk);
        EXPECT_EQ(style.setSashDepth(1.75), Hosk::eOk);
        EXPECT_EQ(style.setGlassThickness(0.375), Hosk::eOk);
        EXPECT_EQ(style.setUseDepthOfWall(true), Hosk::eOk);
        EXPECT_EQ(style.setWindowType(KalArch::kWindowHorizontalPivot), Hosk::eOk);
        // This also sets the shape to custom, which is why no call sets the shape itself and the
        // custom shape is still expected after reopening.
        EXPECT_EQ(style.setCustomShapeId(profile), Hosk::eOk);
        EXPECT_EQ(style.setMaterialComponents({2}, {profile}), Hosk::eOk);
        EXPECT_EQ(style.setIsCurrentConfigForCornerWindow(true), Hosk::eOk);
        EXPECT_EQ(style.setButtGlazingAtCorner(false), Hosk::eOk);
        EXPECT_EQ(style.setCornerFrameWidth(3.5), Hosk::eOk);
    });
    scene.saveAndReopen();
    // Objects have other ids once the drawing is reopened. The profile's id must be translated
    // before it is compared with the ids that the style now holds.
    const ZyDbObjectId reopenedProfile = scene.current(profile);
    const auto style = scene.read<KalDbWindowStyle>(id);
    EXPECT_EQ(style->frameWidth(), 1.25);
    EXPECT_EQ(style->frameDepth(), 4.5);
    EXPECT_EQ(style->sashWidth(), 0.75);
    EXPECT_EQ(style->sashDepth(), 1.75);
    EXPECT_EQ(style->glassThickness(), 0.375);
    EXPECT_TRUE(style->useDepthOfWall());
    EXPECT_EQ(style->windowType(), KalArch::kWindowHorizontalPivot);
    EXPECT_EQ(style->windowShape(), KalOpenShape::kCustom);
    EXPECT_EQ(style->customShapeId(), reopenedProfile);
    EXPECT_EQ(style->getMaterialId(KalImpWindowStyle::kSashMaterial), reopenedProfile);
    EXPECT_TRUE(style->isCurrentConfigForCornerWindow());
    EXPECT_FALSE(style->getButtGlazingAtCorner());
    EXPECT_EQ(style->cornerFrameWidth(), 3.5);
    // The test never adds this override: a style has it from being put into the drawing, and it
    // must survive along with the fields.
    EXPECT_TRUE(KalOverrideCanBoundSpaces::overrideExists(style.object()));
}

// The bytes of a style record of the given version: sizes 1.5 (frame width), 4 (frame depth), 0.5 (sash
// width), 1.25 (sash depth) and 0.125 (glass), a glider of arched shape, materials when the version has them,
// and corner settings (corner, no butt glazing, corner frame 2.5) when it has them.
ZyDbPmfFiler storedStyle(std::int16_t version, const ZyDbObjectId& material)
{
    // The fields must be written in exactly the order in which pmfInFields reads them, since the
    // bytes carry no names. A field added to the style's record needs its place here too, under a
    // version condition.
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    const KalImpDictRecord record;
    // The fields of the base record come first, ahead of the style's own version number.
    EXPECT_EQ(record.pmfOutFields(&filer), Hosk::eOk);
    filer.writeInt16(version);
    // Records of versions 20 to 29 carry one more flag right after the version. Without it all
    // later fields would be read out of place.
    if (version >= 20 && version <= 29) {
        filer.writeBool(true);
    }
    filer.writeBool(false);
    for (const double size : {1.5, 4.0, 0.5, 1.25, 0.125}) {
        filer.writeDouble(size);
    }
    filer.writeInt16(KalArch::kWindowGlider);
    filer.writeInt16(KalOpenShape::kArched);
    filer.writeHardPointerId(ZyDbObjectId::kNull);
    // From version 40 on there is one id for each material. All of them are given the same one.
    if (version >= 40) {
        for (int component = 0; component < KalImpWindowStyle::kMaterialCount; ++component) {
            filer.writeHardPointerId(material);
        }
    }
    if (version >= 70) {
        filer.writeBool(true);
        filer.writeBool(false);
        filer.writeDouble(2.5);
    }
    // Puts the filer back at its start, so that the reader begins with the base record.
    filer.rewind();
    return filer;
}

// The versions stand on either side of each change of layout: 39 and 40 for the materials, 69 and
// 70 for the corner settings, and 25 for the extra flag of the twenties.
TEST(KalWindowStyle, OlderRecordsReadWithoutTheFieldsTheyLackAndNewerOnesAreRefused)
{
    KalScene scene;
    const ZyDbObjectId material = scene.add<KalDbProfileDef>();
    // Records older than materials are of the drawing's standard material, when read into a style of it.
    const ZyDbObjectId standard = KalDictMaterialDef::getStandardMaterialDef(scene.database());
    // A style that is in the drawing. It is held open through the loop because the styles read
    // below use it as their parent.
    const auto resident = scene.read<KalDbWindowStyle>(scene.add<KalDbWindowStyle>());
    for (const std::int16_t version :
         {std::int16_t{25}, std::int16_t{39}, std::int16_t{40}, std::int16_t{69}, std::int16_t{70}}) {
        SCOPED_TRACE(version);
        ZyDbPmfFiler filer = storedStyle(version, material);
        KalImpWindowStyle style;
        // The style being read is in no drawing itself. Through this parent it reaches the one
        // whose standard material it needs when the record has none.
        style.setParent(static_cast<KalDbServices*>(resident.object()));
        ASSERT_EQ(style.pmfInFields(&filer), Hosk::eOk);
        // The whole record must have been used up. A field that was skipped would leave bytes over
        // even if the checked values happened to agree.
        EXPECT_TRUE(filer.atEnd());
        EXPECT_EQ(style.frameWidth(), 1.5);
        EXPECT_EQ(style.frameDepth(), 4.0);
        EXPECT_EQ(style.sashWidth(), 0.5);
        EXPECT_EQ(style.sashDepth(), 1.25);
        EXPECT_EQ(style.glassThickness(), 0.125);
        EXPECT_EQ(style.windowType(), KalArch::kWindowGlider);
        EXPECT_EQ(style.windowShape(), KalOpenShape::kArched);
        EXPECT_EQ(style.getMaterialId(KalImpWindowStyle::kMuntinsMaterial), version >= 40 ? material : standard);
        EXPECT_EQ(style.isCurrentConfigForCornerWindow(), version >= 70);
        // Without stored corner settings the default of true remains; the stored record says
        // false.
        EXPECT_EQ(style.getButtGlazingAtCorner(), version < 70);
        EXPECT_EQ(style.cornerFrameWidth(), version >= 70 ? 2.5 : 0.0);
    }
    // Version 71 is written with the same fields as 70, so the number alone causes the refusal.
    ZyDbPmfFiler newer = storedStyle(71, material);
    KalImpWindowStyle style;
    EXPECT_EQ(style.pmfInFields(&newer), Hosk::eVersionTooNew);
}

TEST(KalWindowStyle, AuditReplacesAMissingCustomShapeByARectangle)
{
    KalScene scene;
    const ZyDbObjectId profile = scene.add<KalDbProfileDef>();
    // The standard style has all its materials set, so the lost shape is the one error the audit
    // can count.
    const ZyDbObjectId id = KalDictWindowStyle::getStandardWindowStyle(scene.database());
    scene.edit<KalDbWindowStyle>(
        id, [&](KalDbWindowStyle& style) { EXPECT_EQ(style.setCustomShapeId(profile), Hosk::eOk); });
    // The profile is erased after the style has taken its id, so the style is left pointing to an
    // erased object.
    scene.edit<KalDbProfileDef>(profile, [](KalDbProfileDef& definition) { EXPECT_EQ(definition.erase(), Hosk::eOk); });
    // The pass that doesn't fix must come first. It reports the error and leaves the shape custom,
    // so the second pass finds the same error and repairs it. In the other order the second audit
    // would have nothing to count.
    for (const bool fix : {false, true}) {
        scene.edit<KalDbWindowStyle>(id, [&](KalDbWindowStyle& style) {
            ZyDbAuditInfo audit(fix);
            EXPECT_EQ(style.windowStyleImp()->audit(&audit), Hosk::eOk);
            EXPECT_EQ(audit.numErrors(), 1);
            EXPECT_EQ(audit.numFixes(), fix ? 1 : 0);
            EXPECT_EQ(style.windowShape(), fix ? KalOpenShape::kRect : KalOpenShape::kCustom);
        });
    }
}

// The id belongs to an existing object of the wrong kind, so the audit has to look at the object's
// class and not just at whether it is there.
TEST(KalWindowStyle, AuditGivesEachMaterialThatIsNoMaterialTheStandardOne)
{
    KalScene scene;
    const ZyDbObjectId notAMaterial = scene.add<KalDbProfileDef>();
    const ZyDbObjectId id = KalDictWindowStyle::getStandardWindowStyle(scene.database());
    scene.edit<KalDbWindowStyle>(id, [&](KalDbWindowStyle& style) {
        // The setter takes the profile definition as a sash material without complaint, which
        // leaves the error for the audit to find.
        EXPECT_EQ(style.windowStyleImp()->setMaterialComponents({KalImpWindowStyle::kSashMaterial}, {notAMaterial}),
                  Hosk::eOk);
    });
    scene.edit<KalDbWindowStyle>(id, [&](KalDbWindowStyle& style) {
        ZyDbAuditInfo audit(true);
        EXPECT_EQ(style.windowStyleImp()->audit(&audit), Hosk::eOk);
        EXPECT_EQ(audit.numErrors(), 1);
        EXPECT_EQ(audit.numFixes(), 1);
        ASSERT_EQ(audit.lines().size(), 1u);
        // The report must name the material at fault. The assertion before it guarantees that
        // there is a line to look at.
        EXPECT_NE(audit.lines().front().find(L"Sash material"), std::wstring::npos);
    });
    // Read after the edit has closed, so this is the value kept in the drawing.
    EXPECT_EQ(scene.read<KalDbWindowStyle>(id)->getMaterialId(KalImpWindowStyle::kSashMaterial),
              KalDictMaterialDef::getStandardMaterialDef(scene.database()));
}

// The matrix scales by 2 along, 3 across and 4 upwards. Widths and the glass take the first
// factor: the sash width goes from 2 to 4 and the glass from 0.1 to 0.2. Depths take the second:
// the frame depth goes from 5 to 15. The factor 4 appears in no result.
TEST(KalWindowStyle, ScalingTakesWidthsAlongAndDepthsAcrossWhateverTheirSign)
{
    for (const double along : {2.0, -2.0}) {
        // With -2 the same positive sizes are expected, so the factor is used without its sign.
        SCOPED_TRACE(along);
        KalImpWindowStyle style;
        // The corner frame width starts at 0, which no factor would change, so it is given a value
        // first.
        ASSERT_EQ(style.setCornerFrameWidth(1.5), Hosk::eOk);
        ZyGeMatrix3d stretch;
        stretch(0, 0) = along;
        stretch(1, 1) = 3.0;
        stretch(2, 2) = 4.0;
        ASSERT_EQ(style.scaleBy(KalScaleInfo(stretch)), Hosk::eOk);
        EXPECT_DOUBLE_EQ(style.sashWidth(), 4.0);
        EXPECT_DOUBLE_EQ(style.frameWidth(), 4.0);
        EXPECT_DOUBLE_EQ(style.glassThickness(), 0.2);
        EXPECT_DOUBLE_EQ(style.cornerFrameWidth(), 3.0);
        EXPECT_DOUBLE_EQ(style.sashDepth(), 6.0);
        EXPECT_DOUBLE_EQ(style.frameDepth(), 15.0);
    }
}

TEST(KalWindowStyle, TheSummaryEndsWithTheStandardSizesTheStyleOffers)
{
    KalScene scene;
    const ZyDbObjectId id = KalDictWindowStyle::getStandardWindowStyle(scene.database());
    // Reads the summary afresh at each call, so it can be taken before and after the sizes are
    // added. The result pairs each label with its text.
    const auto labels = [&] {
        KalSummaryInfo summary;
        EXPECT_EQ(scene.read<KalDbWindowStyle>(id)->summaryInfo(summary), Hosk::eOk);
        std::vector<std::pair<int, std::wstring>> entries;
        for (const KalSummaryInfo::Entry& entry : summary.entries()) {
            // Entries whose value is not text keep their label and get an empty text, so their
            // values are not compared here.
            const auto* text = std::get_if<std::wstring>(&entry.value);
            entries.emplace_back(entry.resource, text != nullptr ? *text : L"");
        }
        return entries;
    };
    const auto without = labels();
    ASSERT_FALSE(without.empty());
    EXPECT_EQ(without.front(), std::make_pair(int{kStyleFrameWidthLabel}, std::wstring(L"2")));
    // Without any standard sizes the summary ends with the muntins material, which is the place
    // the sizes must follow.
    EXPECT_EQ(without.back().first, kStyleMuntinsMaterialLabel);

    scene.edit<KalDbWindowStyle>(id, [](KalDbWindowStyle& style) {
        auto list = std::make_unique<KalDbStdSizeOpeningList>();
        for (const auto& [width, height] : {std::pair{30.0, 48.0}, std::pair{36.0, 60.0}}) {
            auto entry = std::make_unique<KalStdSizeOpening>(width, height, 0.0, 12.0);
            ASSERT_EQ(list->appendStdSize(entry), Hosk::eOk);
        }
        ZyDbObjectId listId;
        // The list hangs in the style's own extension dictionary, which is where the summary finds
        // it. The style must be open for editing for that.
        ASSERT_EQ(KalDbStdSizeOpeningList::addToExtDictAndClose(&style, list, listId), Hosk::eOk);
    });
    const auto with = labels();
    // Checked before the comparison below, which walks both lists by the length of the shorter
    // one.
    ASSERT_EQ(with.size(), without.size() + 2);
    // All earlier entries must be unchanged and in their old order, so the sizes are added at the
    // end, in the order in which they entered the list.
    EXPECT_TRUE(std::equal(without.begin(), without.end(), with.begin()));
    EXPECT_EQ(with[with.size() - 2], std::make_pair(int{kStdSizeSummaryLabel}, std::wstring(L"30 wide x 48 high")));
    EXPECT_EQ(with.back(), std::make_pair(int{kStdSizeSummaryLabel}, std::wstring(L"36 wide x 60 high")));
}

} // namespace
