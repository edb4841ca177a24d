/*
 * Exercises door styles at two levels: KalDbDoorStyle as an object in a drawing, and
 * KalImpDoorStyle, which holds the fields, by itself. Tests that need the dictionary, undo, filing
 * or audit build a KalScene and change the style through scene.edit, then look at it again through
 * scene.read. Tests of plain rules work on a style outside any drawing, which has defaults of its
 * own and no standard material. Together they fix the limits of the setters, the link between
 * shape and profile, the numbering of materials, an older stored form, the repairs of audit and
 * the scaling.
 */
#include "KalDoorFixture.h"

#include "KalDoor/KalImpDoorStyle.h"
#include "KalOpeningShapes/KalOpenShape.h"

#include "Materials/KalDbMaterialDef.h"
#include "Materials/KalDictMaterialDef.h"
#include "Objects/KalScaleInfo.h"
#include "Overrides/KalOverride.h"
#include "Profiles/KalDbProfileDef.h"

#include "ZyDbAuditInfo.h"
#include "ZyDbPmfFiler.h"

using namespace KalDoorTest;

// The standard style differs from a bare one: its stop is 0.5 by 1.5, while a style constructed
// outside a drawing starts with a stop width of 2.
TEST(KalDoorStyle, StandardStyleTakesTheRegistryDefaults)
{
    KalScene scene;
    const auto style = scene.read<KalDbDoorStyle>(standardStyle(scene));
    EXPECT_EQ(style->doorType(), KalArch::kDoorSingle);
    EXPECT_EQ(style->doorShape(), KalOpenShape::kRect);
    EXPECT_FALSE(style->useDepthOfWall());
    EXPECT_EQ(style->frameWidth(), 2.0);
    EXPECT_EQ(style->frameDepth(), 5.0);
    EXPECT_EQ(style->stopWidth(), 0.5);
    EXPECT_EQ(style->stopDepth(), 1.5);
    EXPECT_EQ(style->doorThickness(), 2.0);
    EXPECT_EQ(style->glassThickness(), 0.25);
    EXPECT_TRUE(KalOverrideCanBoundSpaces::overrideExists(style.object()));
    const ZyDbObjectId material = KalDictMaterialDef::getStandardMaterialDef(scene.database());
    // The material enumerators are consecutive, so the loop visits every component; the streamed
    // number tells which one failed.
    for (int component = KalImpDoorStyle::kFrameMaterial; component <= KalImpDoorStyle::kMuntinsMaterial; ++component) {
        EXPECT_EQ(style->getMaterialId(component), material) << component;
    }
}

TEST(KalDoorStyle, SettersRefuseImpossibleValuesAndKeepTheOldOnes)
{
    KalDbDoorStyle style;
    // The panel must have a thickness, so 0 is refused as well as a negative value. The other
    // sizes are tried just below zero.
    EXPECT_EQ(style.setDoorThickness(0.0), Hosk::eInvalidInput);
    EXPECT_EQ(style.setDoorThickness(-2.0), Hosk::eInvalidInput);
    EXPECT_EQ(style.setStopWidth(-0.1), Hosk::eInvalidInput);
    EXPECT_EQ(style.setStopDepth(-0.1), Hosk::eInvalidInput);
    EXPECT_EQ(style.setFrameDepth(-0.1), Hosk::eInvalidInput);
    EXPECT_EQ(style.setGlassThickness(-0.1), Hosk::eInvalidInput);
    // 21 lies outside the door types; the table of shapes further down still uses 20 as a type.
    EXPECT_EQ(style.setDoorType(static_cast<KalArch::DoorType>(21)), Hosk::eInvalidInput);
    // A custom shape needs a profile, so it cannot be chosen by its shape value;
    // setCustomShapeId() is the way in, and it refuses a null id with an error of its own.
    EXPECT_EQ(style.setDoorShape(KalOpenShape::kCustom), Hosk::eInvalidInput);
    EXPECT_EQ(style.setCustomShapeId(ZyDbObjectId::kNull), Hosk::eNullObjectId);
    // These are the bare style's starting values, which shows that a refused call leaves its field
    // untouched.
    EXPECT_EQ(style.doorThickness(), 2.0);
    EXPECT_EQ(style.stopWidth(), 2.0);
    EXPECT_EQ(style.doorType(), KalArch::kDoorSingle);
    EXPECT_EQ(style.doorShape(), KalOpenShape::kRect);
    // A negative frame width is a door without a counted frame, not an error.
    EXPECT_EQ(style.setFrameWidth(-1.0), Hosk::eOk);
    EXPECT_EQ(style.frameWidth(), -1.0);
}

TEST(KalDoorStyle, ACustomShapeIsSetByItsProfileAndDroppedByAnotherShape)
{
    KalScene scene;
    const ZyDbObjectId profile = scene.add<KalDbProfileDef>();
    const ZyDbObjectId styleId = standardStyle(scene);
    scene.edit<KalDbDoorStyle>(styleId, [&](KalDbDoorStyle& style) {
        // Setting the profile switches the shape to kCustom by itself, and choosing another shape
        // clears the profile id, so the two cannot disagree.
        EXPECT_EQ(style.setCustomShapeId(profile), Hosk::eOk);
        EXPECT_EQ(style.doorShape(), KalOpenShape::kCustom);
        EXPECT_EQ(style.setDoorShape(KalOpenShape::kArched), Hosk::eOk);
        EXPECT_TRUE(style.customShapeId().isNull());
    });
    // One undo takes back the whole edit, so the shape goes back to the rectangle and not to the
    // custom shape set halfway.
    scene.undo();
    EXPECT_EQ(scene.read<KalDbDoorStyle>(styleId)->doorShape(), KalOpenShape::kRect);
}

TEST(KalDoorStyle, LeavesAndShapesByType)
{
    EXPECT_EQ(KalDbDoorStyle::numLeaves(KalArch::kDoorPassThrough), 0);
    EXPECT_EQ(KalDbDoorStyle::numLeaves(KalArch::kDoorBifoldDouble), 4);
    EXPECT_EQ(KalDbDoorStyle::numLeaves(KalArch::kDoorSlidingTriple), 3);
    // A type out of range has no leaves and raises no error.
    EXPECT_EQ(KalDbDoorStyle::numLeaves(static_cast<KalArch::DoorType>(21)), 0);
    // Despite its name, hasLeaf() does not ask whether a type has leaves at all: just three types
    // answer true, the opposing uneven door among them.
    int uneven = 0;
    for (int type = 0; type <= KalArch::kLastDoorType; ++type) {
        uneven += KalDbDoorStyle::hasLeaf(static_cast<KalArch::DoorType>(type)) ? 1 : 0;
    }
    EXPECT_EQ(uneven, 3);
    EXPECT_TRUE(KalDbDoorStyle::hasLeaf(KalArch::kDoorUnevenOpposing));

    // The type is a plain number so that the table stays short; it is cast where it is used.
    struct Case {
        int type;
        KalOpenShape::ShapeType shape;
        bool works;
    };
    // The pairs show that the allowed shapes depend on the type: type 16 takes the half round but
    // not the quarter round, and type 9 takes the rectangle but not the arch.
    const Case cases[] = {
        {16, KalOpenShape::kQuarterRound, false}, {16, KalOpenShape::kHalfRound, true},
        {9, KalOpenShape::kRect, true},           {1, static_cast<KalOpenShape::ShapeType>(1), false},
        {9, KalOpenShape::kArched, false},        {20, KalOpenShape::kTrapezoid, true},
        {19, KalOpenShape::kCustom, true},        {15, KalOpenShape::kPeakPentagon, true},
    };
    for (const Case& entry : cases) {
        EXPECT_EQ(KalDbDoorStyle::worksWith(static_cast<KalArch::DoorType>(entry.type), entry.shape), entry.works)
            << entry.type << " " << entry.shape;
    }
}

TEST(KalDoorStyle, MaterialsAreNumberedOneToFive)
{
    KalScene scene;
    // Profile definitions serve here just as two distinct ids; setMaterialComponents() takes them
    // without asking for a material.
    const ZyDbObjectId frame = scene.add<KalDbProfileDef>();
    const ZyDbObjectId glass = scene.add<KalDbProfileDef>();
    KalImpDoorStyle style;
    // Numbers and ids are matched by position. Component 9 does not exist and is passed over
    // without an error, while 1 and 4 are stored.
    EXPECT_EQ(style.setMaterialComponents({1, 4, 9}, {frame, glass, frame}), Hosk::eOk);
    EXPECT_EQ(style.getMaterialId(1), frame);
    EXPECT_EQ(style.getMaterialId(4), glass);
    // An unset component and the numbers just outside the range, 0 and 6, give a null id alike.
    EXPECT_TRUE(style.getMaterialId(2).isNull());
    EXPECT_TRUE(style.getMaterialId(0).isNull());
    EXPECT_TRUE(style.getMaterialId(6).isNull());
    std::vector<int> numbers;
    std::vector<std::wstring> names;
    std::vector<ZyDbObjectId> materials;
    style.getMaterialComponents(numbers, names, materials);
    EXPECT_EQ(numbers, (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ(names, (std::vector<std::wstring>{L"Frame", L"Stop", L"Door Panel", L"Glass", L"Muntins"}));
    // The lists start at index 0 and the components at 1, so component 4, the glass, is at index
    // 3.
    EXPECT_EQ(materials[3], glass);
}

TEST(KalDoorStyle, FieldsRoundTripThroughTheDrawing)
{
    KalScene scene;
    const ZyDbObjectId profile = scene.add<KalDbProfileDef>();
    const ZyDbObjectId styleId = standardStyle(scene);
    // Every value differs from the standard style's, and the six sizes differ from each other, so
    // a field that is lost or filed in the wrong order is noticed. All are exact in binary, which
    // allows EXPECT_EQ after filing.
    scene.edit<KalDbDoorStyle>(styleId, [&](KalDbDoorStyle& style) {
        EXPECT_EQ(style.setDoorType(KalArch::kDoorUneven), Hosk::eOk);
        EXPECT_EQ(style.setCustomShapeId(profile), Hosk::eOk);
        EXPECT_EQ(style.setUseDepthOfWall(true), Hosk::eOk);
        EXPECT_EQ(style.setFrameWidth(1.25), Hosk::eOk);
        EXPECT_EQ(style.setFrameDepth(4.5), Hosk::eOk);
        EXPECT_EQ(style.setStopWidth(0.75), Hosk::eOk);
        EXPECT_EQ(style.setStopDepth(1.75), Hosk::eOk);
        EXPECT_EQ(style.setDoorThickness(1.5), Hosk::eOk);
        EXPECT_EQ(style.setGlassThickness(0.375), Hosk::eOk);
        EXPECT_EQ(style.doorStyleImp()->setMaterialComponents({5}, {profile}), Hosk::eOk);
    });
    scene.saveAndReopen();
    const auto style = scene.read<KalDbDoorStyle>(styleId);
    EXPECT_EQ(style->doorType(), KalArch::kDoorUneven);
    EXPECT_EQ(style->doorShape(), KalOpenShape::kCustom);
    // Reopening gives the objects new ids. The scene translates an old id for read(), but an id
    // used in a comparison has to go through current().
    EXPECT_EQ(style->customShapeId(), scene.current(profile));
    EXPECT_TRUE(style->useDepthOfWall());
    EXPECT_EQ(style->frameWidth(), 1.25);
    EXPECT_EQ(style->frameDepth(), 4.5);
    EXPECT_EQ(style->stopWidth(), 0.75);
    EXPECT_EQ(style->stopDepth(), 1.75);
    EXPECT_EQ(style->doorThickness(), 1.5);
    EXPECT_EQ(style->glassThickness(), 0.375);
    EXPECT_EQ(style->getMaterialId(5), scene.current(profile));
}

TEST(KalDoorStyle, ARecordOfVersion39DerivesItsGlassThicknessFromThePanelAndTakesTheStandardMaterial)
{
    // Writes the stored form of version 39 by hand: the dictionary record's fields, the version,
    // one boolean, five sizes, type, shape and a null profile. It holds neither a glass thickness
    // nor any materials, so the reader has to supply both.
    const auto version39 = [](ZyDbPmfFiler& filer) {
        const KalImpDictRecord record;
        ASSERT_EQ(record.pmfOutFields(&filer), Hosk::eOk);
        filer.writeInt16(39);
        filer.writeBool(false);
        for (const double size : {2.0, 5.0, 0.5, 1.5, 1.75}) {
            filer.writeDouble(size);
        }
        filer.writeInt16(KalArch::kDoorBifold);
        filer.writeInt16(KalOpenShape::kRect);
        filer.writeHardPointerId(ZyDbObjectId::kNull);
        filer.rewind();
    };
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    version39(filer);
    KalImpDoorStyle style;
    ASSERT_EQ(style.pmfInFields(&filer), Hosk::eOk);
    // Being at the end proves that the reader did not stop short and took each field in the width
    // it was written.
    EXPECT_TRUE(filer.atEnd());
    EXPECT_EQ(style.doorType(), KalArch::kDoorBifold);
    EXPECT_EQ(style.doorThickness(), 1.75);
    // The glass gets a tenth of the panel thickness: 1.75 / 10 = 0.175.
    EXPECT_DOUBLE_EQ(style.glassThickness(), 0.175);
    EXPECT_EQ(style.stopDepth(), 1.5);
    // Outside a drawing there is no standard material to take.
    EXPECT_TRUE(style.getMaterialId(KalImpDoorStyle::kFrameMaterial).isNull());

    KalScene scene;
    const ZyDbObjectId record = scene.add<KalDbDoorStyle>();
    // The style is kept open for as long as its pointer serves as the parent of the implementation
    // read below.
    auto resident = scene.read<KalDbDoorStyle>(record);
    ZyDbPmfFiler inDrawing(ZyDb::kFileFiler, scene.database());
    version39(inDrawing);
    KalImpDoorStyle read;
    // The parent ties the bare implementation to an object in the drawing. It is set before the
    // read, because the standard material is expected as soon as the read is done.
    read.setParent(static_cast<KalDbServices*>(resident.object()));
    ASSERT_EQ(read.pmfInFields(&inDrawing), Hosk::eOk);
    const ZyDbObjectId material = KalDictMaterialDef::getStandardMaterialDef(scene.database());
    for (int component = KalImpDoorStyle::kFrameMaterial; component <= KalImpDoorStyle::kMuntinsMaterial; ++component) {
        EXPECT_EQ(read.getMaterialId(component), material) << component;
    }
}

TEST(KalDoorStyle, AuditGivesEachMaterialThatIsGoneTheStandardOne)
{
    KalScene scene;
    const ZyDbObjectId glass = scene.add<KalDbMaterialDef>();
    const ZyDbObjectId styleId = standardStyle(scene);
    scene.edit<KalDbDoorStyle>(styleId, [&](KalDbDoorStyle& style) {
        // Just the glass gets a material of its own; the other four keep the standard one, so
        // exactly one error is expected below.
        EXPECT_EQ(style.doorStyleImp()->setMaterialComponents({KalImpDoorStyle::kGlassMaterial}, {glass}), Hosk::eOk);
    });
    // Erasing the definition leaves its id in the style, which is the state that audit has to
    // repair.
    scene.edit<KalDbMaterialDef>(glass, [](KalDbMaterialDef& material) { EXPECT_EQ(material.erase(), Hosk::eOk); });
    scene.edit<KalDbDoorStyle>(styleId, [](KalDbDoorStyle& style) {
        // The argument true asks audit to repair what it finds, so the count of fixes has to match
        // the count of errors.
        ZyDbAuditInfo fixing(true);
        EXPECT_EQ(style.doorStyleImp()->audit(&fixing), Hosk::eOk);
        EXPECT_EQ(fixing.numErrors(), 1);
        EXPECT_EQ(fixing.numFixes(), 1);
        // The size is asserted first, since front() on an empty list is undefined.
        ASSERT_EQ(fixing.lines().size(), 1u);
        EXPECT_NE(fixing.lines().front().find(L"Glass material of the door style"), std::wstring::npos);
    });
    EXPECT_EQ(scene.read<KalDbDoorStyle>(styleId)->getMaterialId(KalImpDoorStyle::kGlassMaterial),
              KalDictMaterialDef::getStandardMaterialDef(scene.database()));
}

TEST(KalDoorStyle, AuditReplacesAMissingCustomShapeByARectangle)
{
    KalScene scene;
    const ZyDbObjectId profile = scene.add<KalDbProfileDef>();
    const ZyDbObjectId styleId = standardStyle(scene);
    scene.edit<KalDbDoorStyle>(styleId,
                               [&](KalDbDoorStyle& style) { EXPECT_EQ(style.setCustomShapeId(profile), Hosk::eOk); });
    // The style still has the custom shape, but its profile is gone. Audit falls back to the
    // rectangle, which needs no profile, and counts this as one error with one fix.
    scene.edit<KalDbProfileDef>(profile, [](KalDbProfileDef& definition) { EXPECT_EQ(definition.erase(), Hosk::eOk); });
    scene.edit<KalDbDoorStyle>(styleId, [](KalDbDoorStyle& style) {
        ZyDbAuditInfo fixing(true);
        EXPECT_EQ(style.doorStyleImp()->audit(&fixing), Hosk::eOk);
        EXPECT_EQ(fixing.numErrors(), 1);
        EXPECT_EQ(fixing.numFixes(), 1);
        EXPECT_EQ(style.doorShape(), KalOpenShape::kRect);
    });
}

TEST(KalDoorStyle, ScalingTakesWidthsAlongAndDepthsAcross)
{
    KalImpDoorStyle style;
    ZyGeMatrix3d stretch;
    // The three factors differ so that each result tells which axis was used. The negative first
    // factor also checks that sizes scale by its absolute value.
    stretch(0, 0) = -2.0;
    stretch(1, 1) = 3.0;
    stretch(2, 2) = 5.0;
    const KalScaleInfo scale(stretch);
    EXPECT_EQ(style.scaleBy(scale), Hosk::eOk);
    // Widths and thicknesses take the factor 2 of the first axis: the frame, stop and panel go
    // from 2 to 4, and the glass from 0.1 to 0.2.
    EXPECT_DOUBLE_EQ(style.frameWidth(), 4.0);
    EXPECT_DOUBLE_EQ(style.stopWidth(), 4.0);
    EXPECT_DOUBLE_EQ(style.doorThickness(), 4.0);
    EXPECT_DOUBLE_EQ(style.glassThickness(), 0.2);
    // Depths take the factor 3 of the second axis: 5 becomes 15 and 2 becomes 6. The factor 5 of
    // the third axis shows up in no size.
    EXPECT_DOUBLE_EQ(style.frameDepth(), 15.0);
    EXPECT_DOUBLE_EQ(style.stopDepth(), 6.0);
}
