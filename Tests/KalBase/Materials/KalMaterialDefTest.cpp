// Material definitions: the drawing's standard material, the stored form of what a material supplies, the
// assignments by which an object replaces its style's materials, and pieces drawn by material.
#include "KalScene.h"

#include "Display/KalDispCompPushPopData.h"
#include "Display/KalStreamHosk.h"
#include "Materials/KalDbMaterialDef.h"
#include "Materials/KalDictMaterialDef.h"
#include "Modeler/KalMaterialUtils.h"
#include "Objects/KalDbObject.h"
#include "Objects/KalDbRegistration.h"
#include "Overrides/KalOverride.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"

#include "ZyDbDictionary.h"
#include "ZyGeArrays.h"
#include "ZyGiColorTable.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// An object of the drawing that assigns itself materials, as a wall or a door does.
class KalDbTestMaterialOwner : public KalDbObject {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestMaterialOwner);
    KalDbTestMaterialOwner() : KalDbObject(true) {}
};

// What each line and hatch was drawn with.
class KalAppearanceRecorder : public KalStreamHosk {
public:
    // The colour is read at the moment of drawing, so it shows what the pushed display properties
    // had set by then.
    void streamWcs(const ZyGePoint3d&, const ZyGePoint3d&) override { lineColors.push_back(properties().color); }
    void streamWcs(const ZyGiHatch& hatch) override
    {
        hatchColors.push_back(properties().color);
        // The pattern comes from the hatch itself and not from the stream's properties, so the two
        // are recorded separately.
        hatchPatterns.push_back(hatch.pattern.name);
    }
    std::vector<ZyGiColor> lineColors;
    std::vector<ZyGiColor> hatchColors;
    std::vector<std::string> hatchPatterns;
};

// The four colours differ from each other, as do the two patterns, so a recorded value tells which
// source it came from.
constexpr std::int16_t kOwnColor = 1;
constexpr std::int16_t kMaterialLineColor = 3;
constexpr std::int16_t kMaterialHatchColor = 5;
constexpr std::int16_t kMaterialBodyColor = 6;
constexpr const char* kMaterialPattern = "ANSI31";
constexpr const char* kOwnPattern = "ANSI37";

// A material that supplies its own colour for linework, hatches and bodies, and its own hatch pattern.
ZyDbObjectId addBrick(KalScene& scene)
{
    KalDictMaterialDef materials(scene.database());
    std::unique_ptr<KalDbDictRecord> record = materials.newEntry();
    // Taken before the record is handed to the dictionary. The material stays open after that, so
    // it is filled through this pointer and closed at the end.
    auto* brick = KalDbMaterialDef::cast(record.get());
    EXPECT_NE(brick, nullptr);
    ZyDbObjectId id;
    EXPECT_EQ(materials.addNewRecord(L"Brick", record, id), Hosk::eOk);
    // A component supplies its own look only when it is not inherited; the standard material
    // leaves all three inherited.
    EXPECT_EQ(brick->planLineworkPropsForWrite()->setIsInherited(false), Hosk::eOk);
    EXPECT_EQ(brick->planLineworkPropsForWrite()->setColorIndex(kMaterialLineColor), Hosk::eOk);
    EXPECT_EQ(brick->planHatchPropsForWrite()->setIsInherited(false), Hosk::eOk);
    EXPECT_EQ(brick->planHatchPropsForWrite()->setColorIndex(kMaterialHatchColor), Hosk::eOk);
    EXPECT_EQ(brick->planHatchPropsForWrite()->setPatternName(kMaterialPattern), Hosk::eOk);
    EXPECT_EQ(brick->modelBodyPropsForWrite()->setIsInherited(false), Hosk::eOk);
    EXPECT_EQ(brick->modelBodyPropsForWrite()->setColorIndex(kMaterialBodyColor), Hosk::eOk);
    EXPECT_EQ(brick->close(), Hosk::eOk);
    return id;
}

KalGeProfile unitSquare()
{
    ZyGePoint2dArray points;
    for (const ZyGePoint2d& point : {ZyGePoint2d(0, 0), ZyGePoint2d(1, 0), ZyGePoint2d(1, 1), ZyGePoint2d(0, 1)}) {
        points.append(point);
    }
    auto ring = std::make_unique<KalGeRing>();
    EXPECT_EQ(ring->addSegmentsFrom(points), Hosk::eOk);
    KalGeProfile profile;
    EXPECT_EQ(profile.addRing(std::move(ring)), Hosk::eOk);
    return profile;
}

// A component of an object's display properties, in its own colour and, when asked, drawn by material.
KalDispCompHatch ownComponent(bool byMaterial)
{
    KalDispCompHatch component;
    EXPECT_EQ(component.setColorIndex(kOwnColor), Hosk::eOk);
    EXPECT_EQ(component.setPatternName(kOwnPattern), Hosk::eOk);
    EXPECT_EQ(component.setByMaterial(byMaterial), Hosk::eOk);
    EXPECT_EQ(component.setByMaterialDisplay(byMaterial), Hosk::eOk);
    return component;
}

// The colour of a line drawn under the pushed data; none when the push refused.
std::vector<ZyGiColor> lineColorsUnder(const KalDispCompPushPopData& data)
{
    KalAppearanceRecorder stream;
    // A refused push draws nothing and must not be popped, so an empty result means the piece is
    // hidden.
    if (stream.pushDisplayProps(data)) {
        stream.stream(ZyGePoint3d(0, 0, 0), ZyGePoint3d(1, 0, 0));
        EXPECT_TRUE(stream.popDisplayProps());
    }
    return stream.lineColors;
}

} // namespace

KAL_DEFINE_MEMBERS(KalDbTestMaterialOwner, KalDbObject,
                   ZyRxClassSpec::longForm(0, 0, 0, L"KAL_TEST_MATERIAL_OWNER", L"")
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, KalVersion::kCurrent));

TEST(KalMaterialDef, TheStandardMaterialIsMadeOnceAndSuppliesNothing)
{
    KalScene scene;
    const ZyDbObjectId standard = KalDictMaterialDef::getStandardMaterialDef(scene.database());
    ASSERT_FALSE(standard.isNull());
    // The second request must find the material that the first one made; the list below then holds
    // a single record.
    EXPECT_EQ(KalDictMaterialDef::getStandardMaterialDef(scene.database()), standard);
    KalDictMaterialDef materials(scene.database());
    EXPECT_EQ(materials.getRecordList().size(), 1u);
    auto material = scene.read<KalDbMaterialDef>(standard);
    EXPECT_EQ(material->getName(), KalDict::kStandardName);
    EXPECT_TRUE(material->planLineworkProps()->isInherited());
    EXPECT_TRUE(material->planHatchProps()->isInherited());
    EXPECT_TRUE(material->modelBodyProps()->isInherited());
    // Asking for no kind gives null, while asking for the body gives the very object
    // modelBodyProps() returns, as the pointers are compared.
    EXPECT_EQ(material->displayComponent(KalByMaterial::kNone), nullptr);
    EXPECT_EQ(material->displayComponent(KalByMaterial::kBody), material->modelBodyProps());
}

TEST(KalMaterialDef, WhatAMaterialSuppliesSurvivesSavingAndUndo)
{
    KalScene scene;
    const ZyDbObjectId brick = addBrick(scene);
    scene.edit<KalDbMaterialDef>(brick, [](KalDbMaterialDef& material) {
        EXPECT_EQ(material.planHatchPropsForWrite()->setPatternScale(2.5), Hosk::eOk);
    });
    scene.undo();
    // addBrick never sets a scale, so 1.0 is the default and the undo took back only the edit
    // above, not the material.
    EXPECT_EQ(scene.read<KalDbMaterialDef>(brick)->planHatchProps()->patternScale(), 1.0);
    // Redone before saving, so that the stored drawing must carry the scale of 2.5.
    scene.redo();
    scene.saveAndReopen();
    auto material = scene.read<KalDbMaterialDef>(brick);
    EXPECT_EQ(material->getName(), L"Brick");
    EXPECT_FALSE(material->planLineworkProps()->isInherited());
    EXPECT_EQ(material->planLineworkProps()->colorIndex(), kMaterialLineColor);
    EXPECT_EQ(material->planHatchProps()->colorIndex(), kMaterialHatchColor);
    EXPECT_EQ(material->planHatchProps()->patternName(), kMaterialPattern);
    EXPECT_EQ(material->planHatchProps()->patternScale(), 2.5);
    EXPECT_EQ(material->modelBodyProps()->colorIndex(), kMaterialBodyColor);
}

TEST(KalMaterialUtils, AnObjectsOwnAssignmentsReplaceItsStylesMaterials)
{
    KalScene scene;
    // The standard material plays the style's material, and brick is the replacement; a result
    // that is still the standard one means nothing was replaced.
    const ZyDbObjectId styleMaterial = KalDictMaterialDef::getStandardMaterialDef(scene.database());
    const ZyDbObjectId brick = addBrick(scene);
    constexpr std::int32_t kStyle = KalOverrideMaterialAssignment::kStyleLocation;
    constexpr std::int32_t kOtherLocation = 2;
    const auto assign = [&](KalDbObject& owner, std::int32_t location, std::int32_t component, ZyDbObjectId id) {
        // Held by the base type because appendOverride() takes it that way, and filled through the
        // typed pointer before it is handed over.
        std::unique_ptr<KalOverride> assignment = std::make_unique<KalOverrideMaterialAssignment>();
        auto* material = static_cast<KalOverrideMaterialAssignment*>(assignment.get());
        material->setLocation(location);
        material->setComponent(component);
        material->setMaterial(id);
        EXPECT_EQ(owner.appendOverride(assignment), Hosk::eOk);
    };
    // Component 1 first names the style's material and then brick; component 2 is assigned at another
    // location only; component 3 by an assignment that names no material; component 4 not at all.
    const ZyDbObjectId owner = scene.addWith<KalDbTestMaterialOwner>([&](KalDbTestMaterialOwner& object) {
        assign(object, kStyle, 1, styleMaterial);
        assign(object, kStyle, 1, brick);
        assign(object, kOtherLocation, 2, brick);
        assign(object, kStyle, 3, ZyDbObjectId::kNull);
    });
    auto opened = scene.read<KalDbTestMaterialOwner>(owner);
    struct Case {
        std::int32_t location;
        std::int32_t component;
        ZyDbObjectId expected;
    };
    // Component 1 gives brick, so the later of its two assignments counts. Component 2 gives brick
    // only at location 2, and at the style's location it keeps the style's material.
    for (const Case& example : {Case{kStyle, 1, brick}, Case{kStyle, 2, styleMaterial}, Case{kOtherLocation, 2, brick},
                                Case{kStyle, 3, styleMaterial}, Case{kStyle, 4, styleMaterial}}) {
        // The id goes in as the style's material and comes out changed only where an assignment
        // applies, so each case starts afresh.
        ZyDbObjectId material = styleMaterial;
        // The return value must be true exactly when the id was replaced, which for these cases
        // means that brick is expected.
        EXPECT_EQ(KalMaterialUtils::updateMaterialIdForOverride(opened.object(), example.location, example.component,
                                                                material),
                  example.expected != styleMaterial);
        EXPECT_EQ(material, example.expected) << example.location << " " << example.component;
    }

    // Out of numerical order on purpose: results belong to positions, so brick is expected second,
    // where component 1 stands.
    const std::vector<std::uint16_t> components = {4, 1, 3};
    std::vector<ZyDbObjectId> materials(components.size(), styleMaterial);
    std::vector<std::uint16_t> overridden;
    KalMaterialUtils::updateMaterialIdsForOverrides(opened.object(), kStyle, components, materials, &overridden);
    EXPECT_EQ(materials, (std::vector<ZyDbObjectId>{styleMaterial, brick, styleMaterial}));
    // Component 3 has an assignment, but one without a material, so it does not count as
    // overridden.
    EXPECT_EQ(overridden, std::vector<std::uint16_t>{1});

    // A host object has no assignments.
    ZyDbObjectId material = styleMaterial;
    // The dictionary is a plain database object and not a KalDbObject; the call must return false
    // and leave the id alone.
    EXPECT_FALSE(KalMaterialUtils::updateMaterialIdForOverride(
        scene.read<ZyDbDictionary>(scene.database()->namedObjectsDictionaryId()).object(), kStyle, 1, material));
    EXPECT_EQ(material, styleMaterial);
}

TEST(KalDrawByMaterial, APieceDrawnByMaterialTakesTheMaterialsComponentOfItsKind)
{
    KalScene scene;
    const ZyDbObjectId brick = addBrick(scene);
    const ZyDbObjectId standard = KalDictMaterialDef::getStandardMaterialDef(scene.database());
    const KalDispCompHatch byMaterial = ownComponent(true);
    const KalDispCompHatch ownLook = ownComponent(false);
    const ZyGiColor own = ZyGiColorTable::color(kOwnColor);
    struct Case {
        // Points at the two components above, which must outlive the loop.
        const KalDispCompEnt* component;
        ZyDbObjectId material;
        std::int32_t kind;
        ZyGiColor expected;
    };
    for (const Case& example : {
             // The same object and material give different colours by kind: 3 for linework, 6 for
             // the body.
             Case{&byMaterial, brick, KalByMaterial::kLinework, ZyGiColorTable::color(kMaterialLineColor)},
             Case{&byMaterial, brick, KalByMaterial::kBody, ZyGiColorTable::color(kMaterialBodyColor)},
             // Not drawn by material: no kind, no material, switches off, or a material that supplies nothing.
             Case{&byMaterial, brick, KalByMaterial::kNone, own},
             Case{&byMaterial, ZyDbObjectId::kNull, KalByMaterial::kLinework, own},
             Case{&ownLook, brick, KalByMaterial::kLinework, own},
             Case{&byMaterial, standard, KalByMaterial::kLinework, own},
         }) {
        const KalDispCompPushPopData data(example.component, "Boundary", example.material, example.kind);
        // One line is drawn in each case, so the list must hold exactly one colour; a refused push
        // would leave it empty.
        EXPECT_EQ(lineColorsUnder(data), std::vector<ZyGiColor>{example.expected}) << example.kind;
    }

    // The material hides what it does not show, and never shows what the object hides.
    scene.edit<KalDbMaterialDef>(brick, [](KalDbMaterialDef& material) {
        // Hides only the material's body. Its linework stays visible, so in the last check the
        // hiding comes from the object alone.
        EXPECT_EQ(material.modelBodyPropsForWrite()->setIsVisible(false), Hosk::eOk);
    });
    EXPECT_TRUE(lineColorsUnder(KalDispCompPushPopData(&byMaterial, "Body", brick, KalByMaterial::kBody)).empty());
    KalDispCompHatch hidden = ownComponent(true);
    ASSERT_EQ(hidden.setIsVisible(false), Hosk::eOk);
    EXPECT_TRUE(lineColorsUnder(KalDispCompPushPopData(&hidden, "Boundary", brick, KalByMaterial::kLinework)).empty());
}

TEST(KalDrawByMaterial, AHatchDrawnByMaterialFillsWithTheMaterialsPattern)
{
    KalScene scene;
    const ZyDbObjectId brick = addBrick(scene);
    const KalDispCompHatch byMaterial = ownComponent(true);
    const KalDispCompHatch ownLook = ownComponent(false);
    KalAppearanceRecorder stream;
    // Both hatches go into the same recorder, so the expected lists follow the order of the calls:
    // the material's look first, then the object's own.
    stream.streamByMaterialHatch(KalDispCompPushPopData(&byMaterial, "Hatch", brick, KalByMaterial::kHatch),
                                 unitSquare());
    stream.streamByMaterialHatch(KalDispCompPushPopData(&ownLook, "Hatch", brick, KalByMaterial::kHatch), unitSquare());
    // With the switches off, the same material and kind leave the object's own pattern and colour
    // in place.
    EXPECT_EQ(stream.hatchPatterns, (std::vector<std::string>{kMaterialPattern, kOwnPattern}));
    EXPECT_EQ(stream.hatchColors,
              (std::vector<ZyGiColor>{ZyGiColorTable::color(kMaterialHatchColor), ZyGiColorTable::color(kOwnColor)}));
    // The stack of properties is back at a single entry, so neither hatch left its pushed data
    // behind.
    EXPECT_EQ(stream.depths().properties, 1u);
}
