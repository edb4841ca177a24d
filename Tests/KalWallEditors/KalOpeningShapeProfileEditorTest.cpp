// The opening shape profile editor, played by a test: start on an opening of a custom shape, reshape its
// outline, see the opening follow in size and place, then save or discard. A discard leaves the opening, its
// style, its shape and the drawing as they were; a save can be undone and survives reopening.
#include "KalWallEditorsFixture.h"

#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalOpening/KalDbOpening.h"
#include "KalOpening/KalOpeningShapeProfileEditor.h"
#include "KalOpening/KalOpeningShapeProfileEditorComponent.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindow/KalDictWindowStyle.h"

#include "Anchors/KalCurveAnchorRules.h"
#include "Dictionaries/KalDict.h"
#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "InPlaceEdit/KalInplaceEditorUtils.h"
#include "Profiles/KalDbProfileDef.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include <cmath>
#include <string>

namespace {

constexpr double kTolerance = 1e-6;
constexpr const wchar_t* kProfileDictionary = L"KAL_PROFILE_DEFS";
// The custom shape of the checks: a gable 1000 wide, its eaves at 1500 and its ridge at 2000.
constexpr double kShapeWidth = 1000.0;
constexpr double kShapeHeight = 2000.0;
constexpr double kGableArea = 1000.0 * 1500.0 + 1000.0 * 500.0 / 2.0;
// The opening's nearer edge along the wall, and its sill.
constexpr double kAlong = 1000.0;
constexpr double kSill = 0.0;

KalGeProfile polygon(const std::vector<ZyGePoint2d>& corners)
{
    auto ring = std::make_unique<KalGeRing>();
    for (std::size_t index = 0; index < corners.size(); ++index) {
        std::unique_ptr<KalGeSegment2d> edge =
            std::make_unique<KalGeSegment2d>(corners[index], corners[(index + 1) % corners.size()]);
        EXPECT_EQ(ring->addSegment(edge, true), Hosk::eOk);
    }
    KalGeProfile profile;
    EXPECT_EQ(profile.addRing(ring), Hosk::eOk);
    return profile;
}

KalGeProfile gable()
{
    return polygon({{0, 0}, {kShapeWidth, 0}, {kShapeWidth, 1500}, {500, kShapeHeight}, {0, 1500}});
}

// The outline with every vertex on the line x = from (or y = from) moved to x = to (y = to).
KalGeProfile moved(const KalGeProfile& profile, bool alongX, double from, double to)
{
    KalGeProfile result(profile);
    KalGeRing* ring = result.ringAt(0);
    const auto shift = [&](const ZyGePoint2d& point, bool& changed) {
        const double value = alongX ? point.x : point.y;
        changed = std::fabs(value - from) <= kTolerance;
        return !changed ? point : alongX ? ZyGePoint2d(to, point.y) : ZyGePoint2d(point.x, to);
    };
    for (int index = 0; index < ring->count(); ++index) {
        KalGeSegment2d* segment = ring->segmentAt(index);
        bool changed = false;
        const ZyGePoint2d start = shift(segment->startPoint(), changed);
        if (changed) {
            EXPECT_EQ(segment->setStartPoint(start), Hosk::eOk);
        }
        const ZyGePoint2d end = shift(segment->endPoint(), changed);
        if (changed) {
            EXPECT_EQ(segment->setEndPoint(end), Hosk::eOk);
        }
    }
    return result;
}

struct ShapeEdit : KalEditedWall {
    ZyDbObjectId addProfile(const KalGeProfile& shape, const wchar_t* name)
    {
        KalDict dictionary(kProfileDictionary, KalDbProfileDef::desc(), nullptr, true, scene.database());
        auto definition = std::make_unique<KalDbProfileDef>();
        definition->setProfile(shape);
        std::unique_ptr<KalDbDictRecord> record = std::move(definition);
        KalDbDictRecord* raw = record.get();
        ZyDbObjectId id;
        EXPECT_EQ(dictionary.addNewRecord(name, record, id), Hosk::eOk);
        static_cast<void>(raw->close());
        return id;
    }

    // A bare opening of the gable in the wall, its nearer edge measured as asked.
    ZyDbObjectId addOpening(std::int32_t measureTo = KalCurveAnchor::kMeasureToMinimum, bool flipX = false)
    {
        profile = addProfile(gable(), L"Gable");
        return scene.addWith<KalDbOpening>([&](KalDbOpening& opening) {
            EXPECT_EQ(opening.setWidth(kShapeWidth), Hosk::eOk);
            EXPECT_EQ(opening.setHeight(kShapeHeight), Hosk::eOk);
            EXPECT_EQ(opening.setCustomShapeId(profile), Hosk::eOk);
            std::unique_ptr<KalDbAnchor> anchor = std::make_unique<KalDbAnchorOpeningBaseToWall>();
            auto* wallAnchor = KalDbAnchorOpeningBaseToWall::cast(anchor.get());
            wallAnchor->setCurveId(wall);
            wallAnchor->anchorX().setMeasureTo(measureTo);
            wallAnchor->anchorX().setDistance(kAlong);
            wallAnchor->anchorZ().setDistance(kSill);
            wallAnchor->setFlipX(flipX);
            EXPECT_EQ(opening.setAnchor(anchor), Hosk::eOk);
            EXPECT_EQ(opening.updateFromAnchor(), Hosk::eOk);
        });
    }

    // A window of the size with a style of its own whose custom shape is the definition, in no wall.
    ZyDbObjectId addCustomWindow(ZyDbObjectId definition, double width, double height, ZyDbObjectId& style)
    {
        KalDictWindowStyle styles(scene.database());
        std::unique_ptr<KalDbDictRecord> record = styles.newEntry();
        auto* made = KalDbWindowStyle::cast(record.get());
        EXPECT_NE(made, nullptr);
        EXPECT_EQ(styles.addNewRecord(L"Custom", record, style), Hosk::eOk);
        EXPECT_EQ(made->setToStandard(scene.database()), Hosk::eOk);
        EXPECT_EQ(made->setCustomShapeId(definition), Hosk::eOk);
        EXPECT_EQ(made->close(), Hosk::eOk);
        return scene.addWith<KalDbWindow>([&](KalDbWindow& window) {
            EXPECT_EQ(window.setToStandard(scene.database()), Hosk::eOk);
            EXPECT_EQ(window.subSetDatabaseDefaults(scene.database()), Hosk::eOk);
            EXPECT_EQ(window.setStoringRoughDimensions(false), Hosk::eOk);
            EXPECT_EQ(window.setStyleId(style), Hosk::eOk);
            EXPECT_EQ(window.setWidth(width), Hosk::eOk);
            EXPECT_EQ(window.setHeight(height), Hosk::eOk);
        });
    }

    Hosk::ErrorStatus startOn(ZyDbObjectId object)
    {
        return command([&] {
            std::unique_ptr<KalDbInplaceEditor> editor = std::make_unique<KalDbOpeningShapeProfileEditor>();
            return KalInplaceEditor::start(editor, scene.current(object), editorId);
        });
    }

    void reshape(bool alongX, double from, double to)
    {
        const KalGeProfile shown = *scene.read<KalDbEditInPlaceProfile>(editEntity())->baseProfilePtr();
        const KalGeProfile changed = moved(shown, alongX, from, to);
        scene.edit<KalDbEditInPlaceProfile>(editEntity(),
                                            [&](KalDbEditInPlaceProfile& edit) { edit.setBaseProfile(changed); });
    }

    const KalOpeningShapeProfileEditorComponent* component()
    {
        const auto editor = scene.read<KalDbInplaceEditor>(editorId);
        return KalOpeningShapeProfileEditorComponent::cast(editor->inplaceEditorImp()->getInplaceEditorComponentAt(0));
    }
    double profileArea(ZyDbObjectId id) { return scene.read<KalDbProfileDef>(id)->profile().area(); }
    std::wstring profileName(ZyDbObjectId id) { return scene.read<KalDbProfileDef>(id)->getName(); }
    void profileSize(ZyDbObjectId id, double& width, double& height)
    {
        ZyGePoint2d minimum;
        ZyGePoint2d maximum;
        EXPECT_TRUE(scene.read<KalDbProfileDef>(id)->getExtents(minimum, maximum));
        width = maximum.x - minimum.x;
        height = maximum.y - minimum.y;
    }
    double anchorX(ZyDbObjectId object)
    {
        const ZyDbObjectId anchor = scene.read<KalDbOpening>(object)->anchorId();
        return scene.read<KalDbAnchorOpeningBaseToWall>(anchor)->openingAnchorImp()->anchorX().distance();
    }
    bool editing() { return !KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(scene.database()).isNull(); }

    ZyDbObjectId profile;
};

} // namespace

TEST(KalOpeningShapeProfileEditor, ABareOpeningFollowsItsReshapedOutlineAndTheSaveKeepsIt)
{
    ShapeEdit edited;
    const ZyDbObjectId opening = edited.addOpening();
    const int objects = edited.liveObjects();
    ASSERT_EQ(edited.startOn(opening), Hosk::eOk);
    // The opening shows a temporary copy of its shape, already of its size.
    const ZyDbObjectId temporary = edited.scene.read<KalDbOpening>(opening)->customShapeId();
    EXPECT_NE(temporary, edited.profile);
    EXPECT_EQ(edited.profileName(temporary).rfind(KalInplaceEditorUtils::kTemporaryPrefix, 0), 0U);
    EXPECT_FALSE(edited.component()->isScaled());
    {
        // The outline stands on the opening: x along the wall, y up.
        ZyGeMatrix3d ecs;
        edited.scene.read<KalDbEditInPlaceProfile>(edited.editEntity())->getEcs(ecs);
        ZyGePoint3d origin;
        ZyGeVector3d xAxis, yAxis, zAxis;
        ecs.getCoordSystem(origin, xAxis, yAxis, zAxis);
        EXPECT_TRUE(origin.isEqualTo(edited.scene.read<KalDbOpening>(opening)->location()));
        EXPECT_TRUE(xAxis.isEqualTo(ZyGeVector3d::kXAxis));
        EXPECT_TRUE(yAxis.isEqualTo(ZyGeVector3d::kZAxis));
        EXPECT_NEAR(edited.scene.read<KalDbEditInPlaceProfile>(edited.editEntity())->baseProfilePtr()->area(),
                    kGableArea, kTolerance);
    }

    // The ridge 200 higher: the opening grows by as much, its sill and its nearer edge stay.
    edited.reshape(false, 2000.0, 2200.0);
    EXPECT_NEAR(edited.scene.read<KalDbOpening>(opening)->height(), 2200.0, kTolerance);
    EXPECT_NEAR(edited.scene.read<KalDbOpening>(opening)->width(), kShapeWidth, kTolerance);
    EXPECT_NEAR(edited.anchorX(opening), kAlong, kTolerance);
    EXPECT_NEAR(edited.profileArea(temporary), kGableArea + 1000.0 * 200.0 / 2.0, kTolerance);
    EXPECT_NEAR(edited.profileArea(edited.profile), kGableArea, kTolerance);

    ASSERT_EQ(edited.save(), Hosk::eOk);
    const auto checkSaved = [&] {
        EXPECT_FALSE(edited.editing());
        const auto saved = edited.scene.read<KalDbOpening>(opening);
        EXPECT_EQ(saved->customShapeId(), edited.scene.current(edited.profile));
        EXPECT_NEAR(saved->height(), 2200.0, kTolerance);
        EXPECT_NEAR(edited.profileArea(edited.scene.current(edited.profile)), kGableArea + 100000.0, kTolerance);
    };
    checkSaved();
    EXPECT_EQ(edited.liveObjects(), objects);

    for (int step = 0; step < 3; ++step) {
        edited.scene.undo();
    }
    EXPECT_FALSE(edited.editing());
    EXPECT_EQ(edited.scene.read<KalDbOpening>(opening)->customShapeId(), edited.profile);
    EXPECT_NEAR(edited.scene.read<KalDbOpening>(opening)->height(), kShapeHeight, kTolerance);
    EXPECT_NEAR(edited.profileArea(edited.profile), kGableArea, kTolerance);
    EXPECT_EQ(edited.liveObjects(), objects);
    for (int step = 0; step < 3; ++step) {
        edited.scene.redo();
    }
    checkSaved();
    edited.scene.saveAndReopen();
    checkSaved();
}

TEST(KalOpeningShapeProfileEditor, ADiscardPutsSizeAnchorAndShapeBack)
{
    ShapeEdit edited;
    const ZyDbObjectId opening = edited.addOpening(KalCurveAnchor::kMeasureToMaximum);
    const int objects = edited.liveObjects();
    ASSERT_EQ(edited.startOn(opening), Hosk::eOk);
    edited.reshape(true, kShapeWidth, kShapeWidth + 300.0);
    EXPECT_NEAR(edited.scene.read<KalDbOpening>(opening)->width(), kShapeWidth + 300.0, kTolerance);
    EXPECT_NEAR(edited.anchorX(opening), kAlong + 300.0, kTolerance);
    edited.scene.saveAndReopen();
    ASSERT_EQ(edited.discard(), Hosk::eOk);

    EXPECT_FALSE(edited.editing());
    const auto restored = edited.scene.read<KalDbOpening>(opening);
    EXPECT_EQ(restored->customShapeId(), edited.scene.current(edited.profile));
    EXPECT_NEAR(restored->width(), kShapeWidth, kTolerance);
    EXPECT_NEAR(restored->height(), kShapeHeight, kTolerance);
    EXPECT_NEAR(edited.anchorX(opening), kAlong, kTolerance);
    EXPECT_NEAR(edited.profileArea(edited.scene.current(edited.profile)), kGableArea, kTolerance);
    EXPECT_EQ(edited.liveObjects(), objects);
}

TEST(KalOpeningShapeProfileEditor, TheAnchorKeepsTheEdgeItMeasuresToWhenTheRightEdgeMoves)
{
    struct Case {
        std::int32_t measureTo;
        bool flipped;
        double shift;
    };
    // The right edge 2 further: the centre moves by 1, the left edge stays, the right edge moves by 2; from the
    // other side the left edge is the one measured to the far end.
    const Case cases[] = {
        {KalCurveAnchor::kMeasureToCentre, false, 1.0},
        {KalCurveAnchor::kMeasureToMinimum, false, 0.0},
        {KalCurveAnchor::kMeasureToMaximum, false, 2.0},
        {KalCurveAnchor::kMeasureToMinimum, true, -2.0},
    };
    for (const Case& c : cases) {
        ShapeEdit edited;
        const ZyDbObjectId opening = edited.addOpening(c.measureTo, c.flipped);
        ASSERT_EQ(edited.startOn(opening), Hosk::eOk);
        edited.reshape(true, kShapeWidth, kShapeWidth + 2.0);
        EXPECT_NEAR(edited.scene.read<KalDbOpening>(opening)->width(), kShapeWidth + 2.0, kTolerance);
        EXPECT_NEAR(edited.anchorX(opening), kAlong + c.shift, kTolerance) << c.measureTo << " " << c.flipped;
    }
}

TEST(KalOpeningShapeProfileEditor, AWindowEditsACopyOfItsStyleAndAScaledShapeSavesIntoANewDefinition)
{
    ShapeEdit edited;
    // A square definition of 30, on a window of 36 by 48: the copy is scaled to the window.
    const ZyDbObjectId square = edited.addProfile(polygon({{0, 0}, {30, 0}, {30, 30}, {0, 30}}), L"Square");
    ZyDbObjectId style;
    const ZyDbObjectId window = edited.addCustomWindow(square, 36.0, 48.0, style);
    const int styleCount = static_cast<int>(KalDictWindowStyle(edited.scene.database()).getRecordList().size());

    ASSERT_EQ(edited.startOn(window), Hosk::eOk);
    const ZyDbObjectId temporaryStyle = edited.scene.read<KalDbWindow>(window)->styleId();
    EXPECT_NE(temporaryStyle, style);
    const ZyDbObjectId temporaryShape = edited.scene.read<KalDbWindowStyle>(temporaryStyle)->customShapeId();
    EXPECT_NE(temporaryShape, square);
    EXPECT_TRUE(edited.component()->isScaled());
    double width = 0.0;
    double height = 0.0;
    edited.profileSize(temporaryShape, width, height);
    EXPECT_NEAR(width, 36.0, kTolerance);
    EXPECT_NEAR(height, 48.0, kTolerance);

    ASSERT_EQ(edited.save(), Hosk::eOk);
    EXPECT_EQ(edited.scene.read<KalDbWindow>(window)->styleId(), style);
    const ZyDbObjectId saved = edited.scene.read<KalDbWindowStyle>(style)->customShapeId();
    EXPECT_NE(saved, square);
    EXPECT_NE(saved, temporaryShape);
    edited.profileSize(saved, width, height);
    EXPECT_NEAR(width, 36.0, kTolerance);
    EXPECT_NEAR(height, 48.0, kTolerance);
    // The definition it came from keeps its size for the other windows of its style.
    edited.profileSize(square, width, height);
    EXPECT_NEAR(width, 30.0, kTolerance);
    EXPECT_EQ(static_cast<int>(KalDictWindowStyle(edited.scene.database()).getRecordList().size()), styleCount);
    for (const ZyDbObjectId id : {temporaryStyle, temporaryShape}) {
        ZyDbObjectPointer<ZyDbObject> gone(id, ZyDb::kForRead, true);
        EXPECT_TRUE(gone.openStatus() != Hosk::eOk || gone->isErased());
    }
}

TEST(KalOpeningShapeProfileEditor, AnOpeningWithoutACustomShapeRefusesTheStartAndKeepsNothingOfIt)
{
    ShapeEdit edited;
    const ZyDbObjectId opening = edited.scene.addWith<KalDbOpening>([](KalDbOpening& made) {
        EXPECT_EQ(made.setWidth(kShapeWidth), Hosk::eOk);
        EXPECT_EQ(made.setHeight(kShapeHeight), Hosk::eOk);
    });
    const int objects = edited.liveObjects();
    EXPECT_EQ(edited.startOn(opening), Hosk::eInvalidInput);
    EXPECT_EQ(edited.startOn(edited.wall), Hosk::eInvalidInput);
    EXPECT_FALSE(edited.editing());
    EXPECT_EQ(edited.liveObjects(), objects);
}

// A window in no wall has no anchor to keep its edges: it moves instead, so that the outline's lower left
// corner stays where it was. A definition of the window's own size is edited without scaling, and the save
// writes into the definition the style had.
TEST(KalOpeningShapeProfileEditor, AWindowInNoWallMovesToKeepItsLowerLeftCornerAndSavesIntoItsOwnDefinition)
{
    ShapeEdit edited;
    const ZyDbObjectId fitting = edited.addProfile(polygon({{0, 0}, {36, 0}, {36, 48}, {0, 48}}), L"Fitting");
    ZyDbObjectId style;
    const ZyDbObjectId window = edited.addCustomWindow(fitting, 36.0, 48.0, style);
    const ZyGePoint3d placed(100.0, 200.0, 0.0);
    edited.scene.edit<KalDbWindow>(window, [&](KalDbWindow& made) { EXPECT_EQ(made.setLocation(placed), Hosk::eOk); });
    ASSERT_EQ(edited.startOn(window), Hosk::eOk);
    EXPECT_FALSE(edited.component()->isScaled());
    const auto location = [&] { return edited.scene.read<KalDbWindow>(window)->location(); };
    ZyGePoint2d upperLeft;
    ZyGePoint2d lowerRight;
    edited.scene.read<KalDbEditInPlaceProfile>(edited.editEntity())->baseProfilePtr()->extent(upperLeft, lowerRight);

    // The right edge 2 further: wider, and the window stays.
    edited.reshape(true, lowerRight.x, lowerRight.x + 2.0);
    EXPECT_NEAR(edited.scene.read<KalDbWindow>(window)->width(), 38.0, kTolerance);
    EXPECT_TRUE(location().isEqualTo(placed));
    // The left edge 2 further out: wider again, and the window moves 2 along its own X to keep that edge.
    edited.reshape(true, upperLeft.x, upperLeft.x - 2.0);
    EXPECT_NEAR(edited.scene.read<KalDbWindow>(window)->width(), 40.0, kTolerance);
    EXPECT_TRUE(location().isEqualTo(placed - ZyGeVector3d(2.0, 0.0, 0.0))) << location().x;

    ASSERT_EQ(edited.save(), Hosk::eOk);
    EXPECT_EQ(edited.scene.read<KalDbWindow>(window)->styleId(), style);
    EXPECT_EQ(edited.scene.read<KalDbWindowStyle>(style)->customShapeId(), fitting);
    double width = 0.0;
    double height = 0.0;
    edited.profileSize(fitting, width, height);
    EXPECT_NEAR(width, 40.0, kTolerance);
    EXPECT_NEAR(height, 48.0, kTolerance);
}

// A window in no wall that moved to keep an edge while its outline was edited goes back to where it stood when
// the edit is discarded.
TEST(KalOpeningShapeProfileEditor, ADiscardMovesAWindowInNoWallBack)
{
    ShapeEdit edited;
    const ZyDbObjectId fitting = edited.addProfile(polygon({{0, 0}, {36, 0}, {36, 48}, {0, 48}}), L"Fitting");
    ZyDbObjectId style;
    const ZyDbObjectId window = edited.addCustomWindow(fitting, 36.0, 48.0, style);
    const ZyGePoint3d placed(100.0, 200.0, 0.0);
    edited.scene.edit<KalDbWindow>(window, [&](KalDbWindow& made) { EXPECT_EQ(made.setLocation(placed), Hosk::eOk); });
    ASSERT_EQ(edited.startOn(window), Hosk::eOk);
    const auto location = [&] { return edited.scene.read<KalDbWindow>(window)->location(); };
    ZyGePoint2d upperLeft;
    ZyGePoint2d lowerRight;
    edited.scene.read<KalDbEditInPlaceProfile>(edited.editEntity())->baseProfilePtr()->extent(upperLeft, lowerRight);
    edited.reshape(true, upperLeft.x, upperLeft.x - 2.0);
    edited.reshape(false, lowerRight.y, lowerRight.y - 3.0);
    ASSERT_FALSE(location().isEqualTo(placed));

    ASSERT_EQ(edited.discard(), Hosk::eOk);
    EXPECT_FALSE(edited.editing());
    EXPECT_TRUE(location().isEqualTo(placed)) << location().x << " " << location().y << " " << location().z;
    EXPECT_NEAR(edited.scene.read<KalDbWindow>(window)->width(), 36.0, kTolerance);
    EXPECT_NEAR(edited.scene.read<KalDbWindow>(window)->height(), 48.0, kTolerance);
}
