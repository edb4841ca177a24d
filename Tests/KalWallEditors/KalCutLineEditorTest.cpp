// The roof and floor line editor, played by a test: start on a wall, reshape the elevation profile, see the
// wall's lines follow, then save or discard; the lines the wall had come back on a discard, standard lines
// are dropped on a save, and a shape that is no closed ring does not start an edit.
#include "KalWallEditorsFixture.h"

#include "KalWall/KalWallCutLine.h"
#include "KalWallEditors/KalCutLineEditor.h"
#include "KalWallEditors/KalCutLineEditorComponent.h"

#include "App/QuintorApp.h"
#include "KalWallEditors/KalWallEditorsStrings.h"

#include "App/KalBaseServices.h"
#include "Display/KalDispComp.h"
#include "Display/KalDispRepMgr.h"
#include "Display/KalStreamZyGi.h"
#include "InPlaceEdit/KalDbDispPropsEditInPlaceProfile.h"
#include "InPlaceEdit/KalDbDispRepEditInPlaceProfile.h"
#include "InPlaceEdit/KalDbEditInPlaceProfile.h"
#include "InPlaceEdit/KalInplaceEditorUtils.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"
#include "Relations/KalObjRelGraph.h"
#include "Vars/KalDbVarsPmfSetup.h"

#include "HoskUtf.h"
#include "ZyGiDrawContext.h"
#include "ZyGiRecordingSink.h"

#include <utility>
#include <variant>

namespace {

constexpr double kTolerance = 1e-6;
constexpr double kVolumeTolerance = 1e-3;
constexpr std::int32_t kFloor = KalWallCutLine::kBottomMarker;
constexpr std::int32_t kRoof = KalWallCutLine::kTopMarker;
constexpr std::int32_t kSide = KalWallCutLine::kSideMarker;

// A closed ring through the points, each edge carrying the marker given with its start.
KalGeProfile ringThrough(const std::vector<std::pair<ZyGePoint2d, std::int32_t>>& corners)
{
    auto ring = std::make_unique<KalGeRing>();
    for (std::size_t index = 0; index < corners.size(); ++index) {
        auto segment =
            std::make_unique<KalGeCompSegment>(corners[index].first, corners[(index + 1) % corners.size()].first);
        segment->setGsMarker(corners[index].second);
        std::unique_ptr<KalGeSegment2d> edge = std::move(segment);
        EXPECT_EQ(ring->addSegment(edge, true), Hosk::eOk);
    }
    KalGeProfile profile;
    EXPECT_EQ(profile.addRing(ring), Hosk::eOk);
    return profile;
}

// The wall's rectangle with one more vertex: on the roof at x = 2500, or on the floor.
KalGeProfile withPeak(const ZyGePoint2d& peak, bool onRoof)
{
    const double length = KalEditedWall::kLength;
    const double height = KalEditedWall::kHeight;
    if (onRoof) {
        return ringThrough({{ZyGePoint2d(0, 0), kFloor},
                            {ZyGePoint2d(length, 0), kSide},
                            {ZyGePoint2d(length, height), kRoof},
                            {peak, kRoof},
                            {ZyGePoint2d(0, height), kSide}});
    }
    return ringThrough({{ZyGePoint2d(0, 0), kFloor},
                        {peak, kFloor},
                        {ZyGePoint2d(length, 0), kSide},
                        {ZyGePoint2d(length, height), kRoof},
                        {ZyGePoint2d(0, height), kSide}});
}

void reshape(KalEditedWall& edited, const KalGeProfile& shape)
{
    edited.scene.edit<KalDbEditInPlaceProfile>(
        edited.editEntity(), [&](KalDbEditInPlaceProfile& profile) { profile.setBaseProfile(shape); });
}

int anchorsOf(const KalWallCutLine* line)
{
    return line != nullptr ? line->numAnchors() : -1;
}

TEST(KalCutLineEditor, AVertexAddedToTheTopRaisesTheRoofAndTheSaveKeepsIt)
{
    KalEditedWall edited;
    EXPECT_NEAR(edited.volume(), 3e9, kVolumeTolerance);
    const int objects = edited.liveObjects();
    ASSERT_EQ(edited.start<KalDbCutLineEditor>(), Hosk::eOk);
    {
        // The wall's elevation, standing in its plane: 5000 along the wall and 3000 up.
        const auto profile = edited.scene.read<KalDbEditInPlaceProfile>(edited.editEntity());
        EXPECT_NEAR(profile->baseProfilePtr()->area(), KalEditedWall::kLength * KalEditedWall::kHeight, kTolerance);
        EXPECT_FALSE(profile->usesInsertionPoint());
        EXPECT_NEAR(profile->yDir().z, 1.0, kTolerance);
        const auto wall = edited.scene.read<KalDbWall>(edited.wall);
        EXPECT_EQ(anchorsOf(wall->roofLine()), 2);
        EXPECT_EQ(anchorsOf(wall->floorLine()), 2);
    }
    reshape(edited, withPeak(ZyGePoint2d(2500, 4000), true));
    {
        const auto wall = edited.scene.read<KalDbWall>(edited.wall);
        ASSERT_EQ(anchorsOf(wall->roofLine()), 3);
        const KalWallCutLineAnchor* added = wall->roofLine()->getAnchorAt(1);
        EXPECT_EQ(added->distOffsetType(), KalWallCutLineAnchor::kFromStart);
        EXPECT_EQ(added->heightOffsetType(), KalWallCutLineAnchor::kFromTop);
        EXPECT_NEAR(added->distOffset(), 2500.0, kTolerance);
        EXPECT_NEAR(added->heightOffset(), 1000.0, kTolerance);
    }
    // The gable adds half of 5000 x 1000 across the 200.
    EXPECT_NEAR(edited.volume(), 3.5e9, kVolumeTolerance);

    ASSERT_EQ(edited.save(), Hosk::eOk);
    const auto checkSaved = [&] {
        const auto wall = edited.scene.read<KalDbWall>(edited.wall);
        EXPECT_EQ(anchorsOf(wall->roofLine()), 3);
        EXPECT_EQ(wall->floorLine(), nullptr);
    };
    checkSaved();
    EXPECT_NEAR(edited.volume(), 3.5e9, kVolumeTolerance);
    EXPECT_EQ(edited.liveObjects(), objects);
    EXPECT_TRUE(KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(edited.scene.database()).isNull());

    edited.scene.saveAndReopen();
    checkSaved();
    EXPECT_NEAR(edited.volume(), 3.5e9, kVolumeTolerance);
}

TEST(KalCutLineEditor, UndoTakesBackTheSaveTheChangeAndTheStart)
{
    KalEditedWall edited;
    ASSERT_EQ(edited.start<KalDbCutLineEditor>(), Hosk::eOk);
    reshape(edited, withPeak(ZyGePoint2d(2500, 4000), true));
    ASSERT_EQ(edited.save(), Hosk::eOk);
    edited.scene.undo();
    EXPECT_FALSE(KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(edited.scene.database()).isNull());
    EXPECT_EQ(anchorsOf(edited.scene.read<KalDbWall>(edited.wall)->floorLine()), 2);
    edited.scene.undo();
    EXPECT_EQ(anchorsOf(edited.scene.read<KalDbWall>(edited.wall)->roofLine()), 2);
    edited.scene.undo();
    EXPECT_EQ(edited.scene.read<KalDbWall>(edited.wall)->roofLine(), nullptr);
    EXPECT_TRUE(KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(edited.scene.database()).isNull());
    EXPECT_NEAR(edited.volume(), 3e9, kVolumeTolerance);
}

TEST(KalCutLineEditor, ADiscardPutsBackTheLinesTheWallHad)
{
    KalEditedWall edited;
    // A floor line stepped up to 500 over its second half.
    edited.scene.edit<KalDbWall>(edited.wall, [](KalDbWall& wall) {
        auto floor = std::make_unique<KalWallCutLine>(KalWallCutLine::kFloorLine);
        auto step = std::make_unique<KalWallCutLineAnchor>(2500.0, KalWallCutLineAnchor::kFromStart, 500.0,
                                                           KalWallCutLineAnchor::kFromBottom);
        EXPECT_EQ(floor->insertAnchorAt(1, step), Hosk::eOk);
        EXPECT_EQ(wall.setFloorLine(floor), Hosk::eOk);
    });
    const double volume = edited.volume();
    const int objects = edited.liveObjects();
    ASSERT_EQ(edited.start<KalDbCutLineEditor>(), Hosk::eOk);
    reshape(edited, withPeak(ZyGePoint2d(2500, 4000), true));
    ASSERT_EQ(edited.discard(), Hosk::eOk);
    EXPECT_NEAR(edited.volume(), volume, kVolumeTolerance);
    const auto wall = edited.scene.read<KalDbWall>(edited.wall);
    EXPECT_EQ(wall->roofLine(), nullptr);
    ASSERT_EQ(anchorsOf(wall->floorLine()), 3);
    EXPECT_NEAR(wall->floorLine()->getAnchorAt(1)->heightOffset(), 500.0, kTolerance);
    EXPECT_EQ(edited.liveObjects(), objects);
}

TEST(KalCutLineEditor, VerticesAddedMovedAndRemovedBecomeAnchors)
{
    KalEditedWall edited;
    ASSERT_EQ(edited.start<KalDbCutLineEditor>(), Hosk::eOk);
    // A vertex on the floor becomes an anchor measured from the start and from the bottom.
    reshape(edited, withPeak(ZyGePoint2d(1000, 300), false));
    {
        const auto wall = edited.scene.read<KalDbWall>(edited.wall);
        ASSERT_EQ(anchorsOf(wall->floorLine()), 3);
        const KalWallCutLineAnchor* added = wall->floorLine()->getAnchorAt(1);
        EXPECT_EQ(added->distOffsetType(), KalWallCutLineAnchor::kFromStart);
        EXPECT_EQ(added->heightOffsetType(), KalWallCutLineAnchor::kFromBottom);
        EXPECT_NEAR(added->distOffset(), 1000.0, kTolerance);
        EXPECT_NEAR(added->heightOffset(), 300.0, kTolerance);
    }
    // Dragged, it keeps its types and takes the new place.
    reshape(edited, withPeak(ZyGePoint2d(1200, 250), false));
    {
        const auto wall = edited.scene.read<KalDbWall>(edited.wall);
        ASSERT_EQ(anchorsOf(wall->floorLine()), 3);
        EXPECT_NEAR(wall->floorLine()->getAnchorAt(1)->distOffset(), 1200.0, kTolerance);
        EXPECT_NEAR(wall->floorLine()->getAnchorAt(1)->heightOffset(), 250.0, kTolerance);
    }
    // Taken out again, the anchor goes.
    reshape(edited, withPeak(ZyGePoint2d(2500, 0), false));
    EXPECT_EQ(anchorsOf(edited.scene.read<KalDbWall>(edited.wall)->floorLine()), 3);
    reshape(edited, ringThrough({{ZyGePoint2d(0, 0), kFloor},
                                 {ZyGePoint2d(5000, 0), kSide},
                                 {ZyGePoint2d(5000, 3000), kRoof},
                                 {ZyGePoint2d(0, 3000), kSide}}));
    EXPECT_EQ(anchorsOf(edited.scene.read<KalDbWall>(edited.wall)->floorLine()), 2);
    // A shape that gained two vertices at once leaves the lines alone.
    reshape(edited, ringThrough({{ZyGePoint2d(0, 0), kFloor},
                                 {ZyGePoint2d(5000, 0), kSide},
                                 {ZyGePoint2d(5000, 3000), kRoof},
                                 {ZyGePoint2d(3000, 3500), kRoof},
                                 {ZyGePoint2d(2000, 3500), kRoof},
                                 {ZyGePoint2d(0, 3000), kSide}}));
    EXPECT_EQ(anchorsOf(edited.scene.read<KalDbWall>(edited.wall)->roofLine()), 2);
    // Without a closing end the roof cannot be read off the ring: it is left as it is.
    reshape(edited, ringThrough({{ZyGePoint2d(0, 0), kRoof},
                                 {ZyGePoint2d(5000, 0), kRoof},
                                 {ZyGePoint2d(5000, 3500), kRoof},
                                 {ZyGePoint2d(0, 3500), kRoof}}));
    EXPECT_EQ(anchorsOf(edited.scene.read<KalDbWall>(edited.wall)->roofLine()), 2);
    // Saved unchanged in the end, the wall again has neither line.
    reshape(edited, ringThrough({{ZyGePoint2d(0, 0), kFloor},
                                 {ZyGePoint2d(5000, 0), kSide},
                                 {ZyGePoint2d(5000, 3000), kRoof},
                                 {ZyGePoint2d(0, 3000), kSide}}));
    ASSERT_EQ(edited.save(), Hosk::eOk);
    const auto wall = edited.scene.read<KalDbWall>(edited.wall);
    EXPECT_EQ(wall->roofLine(), nullptr);
    EXPECT_EQ(wall->floorLine(), nullptr);
}

TEST(KalCutLineEditor, EachOffsetTypeKeepsTheAnchorWhereItWasDragged)
{
    // The ring 0..5000 wide; the anchor's neighbours at (1000, 2000) and (4000, 2600); base height 3000.
    const KalGeProfile shape = withPeak(ZyGePoint2d(2500, 4000), true);
    const ZyGePoint2d point(2200, 3400);
    const ZyGePoint2d previous(1000, 2000);
    const ZyGePoint2d next(4000, 2600);
    using Anchor = KalWallCutLineAnchor;
    struct Case {
        Anchor::OffsetType distance;
        Anchor::OffsetType height;
        double distanceOffset;
        double heightOffset;
    };
    const Case cases[] = {
        {Anchor::kFromStart, Anchor::kFromBottom, 2200.0, 3400.0},
        {Anchor::kFromEnd, Anchor::kFromPrevious, 2800.0, 1400.0},
        {Anchor::kFromMidpoint, Anchor::kFromNext, -300.0, 800.0},
        {Anchor::kFromPrevious, Anchor::kFromTop, 1200.0, 400.0},
        {Anchor::kFromNext, Anchor::kFromStart, 1800.0, 0.0},
        {Anchor::kBetweenNeighbours, Anchor::kFromEnd, -300.0, 0.0},
    };
    for (const Case& test : cases) {
        Anchor anchor(7.0, test.distance, 7.0, test.height);
        KalCutLineEditorComponent::updateCutLineAnchorPosition(&anchor, *shape.ringAt(0), point, previous, next,
                                                               KalEditedWall::kHeight);
        EXPECT_EQ(anchor.distOffsetType(), test.distance);
        EXPECT_EQ(anchor.heightOffsetType(), test.height);
        EXPECT_NEAR(anchor.distOffset(), test.distanceOffset, kTolerance) << test.distance;
        EXPECT_NEAR(anchor.heightOffset(), test.heightOffset, kTolerance) << test.height;
    }
}

TEST(KalCutLineEditor, LinesThatCrossStartNoEditAndStayAsTheyWere)
{
    KalEditedWall edited;
    // The roof falls from 100 above the base to 100 below it and so crosses the floor at the middle.
    edited.scene.edit<KalDbWall>(edited.wall, [](KalDbWall& wall) {
        auto roof = std::make_unique<KalWallCutLine>(KalWallCutLine::kRoofLine);
        EXPECT_EQ(
            roof->getAnchorAt(0)->set(0.0, KalWallCutLineAnchor::kFromStart, 100.0, KalWallCutLineAnchor::kFromBottom),
            Hosk::eOk);
        EXPECT_EQ(
            roof->getAnchorAt(1)->set(0.0, KalWallCutLineAnchor::kFromEnd, -100.0, KalWallCutLineAnchor::kFromBottom),
            Hosk::eOk);
        EXPECT_EQ(wall.setRoofLine(roof), Hosk::eOk);
    });
    const int objects = edited.liveObjects();
    EXPECT_EQ(edited.start<KalDbCutLineEditor>(), Hosk::eGeometryFailed);
    EXPECT_TRUE(KalInplaceEditorUtils::inplaceEditorIdInInPlaceEditMode(edited.scene.database()).isNull());
    const auto wall = edited.scene.read<KalDbWall>(edited.wall);
    EXPECT_EQ(anchorsOf(wall->roofLine()), 2);
    EXPECT_EQ(wall->floorLine(), nullptr);
    EXPECT_EQ(edited.liveObjects(), objects);
}

// A roof anchor stands at the end of its segment, with the next anchor at the segment's start and the previous
// one at the end of the neighbour; a floor anchor at the start, the next at the end, the previous at the
// neighbour's start.
TEST(KalCutLineEditor, RoofAndFloorAnchorsTakeTheirPointsFromTheirSegments)
{
    // Segments 0 (0, 0)-(5000, 0), 1 up the end, 2 to the peak (2000, 4000), 3 down to (0, 3000), 4 down the start.
    const KalGeProfile shape = ringThrough({{ZyGePoint2d(0, 0), kFloor},
                                            {ZyGePoint2d(5000, 0), kSide},
                                            {ZyGePoint2d(5000, 3000), kRoof},
                                            {ZyGePoint2d(2000, 4000), kRoof},
                                            {ZyGePoint2d(0, 3000), kSide}});
    const KalGeRing& ring = *shape.ringAt(0);
    using Anchor = KalWallCutLineAnchor;
    using Update = void (*)(KalWallCutLineAnchor*, const KalGeRing&, int, int, double);
    const struct {
        Update update;
        int segment;
        int neighbour;
        Anchor::OffsetType type;
        double distanceOffset;
        double heightOffset;
    } rows[] = {
        // The peak, against (0, 3000) before it and (5000, 3000) after it.
        {&KalCutLineEditorComponent::updateRoofLineAnchorPosition, 2, 3, Anchor::kFromPrevious, 2000.0, 1000.0},
        {&KalCutLineEditorComponent::updateRoofLineAnchorPosition, 2, 3, Anchor::kFromNext, 3000.0, 1000.0},
        // The floor's start, against (0, 3000) before it and (5000, 0) after it.
        {&KalCutLineEditorComponent::updateFloorLineAnchorPosition, 0, 4, Anchor::kFromPrevious, 0.0, -3000.0},
        {&KalCutLineEditorComponent::updateFloorLineAnchorPosition, 0, 4, Anchor::kFromNext, 5000.0, 0.0},
        // Outside the ring nothing changes.
        {&KalCutLineEditorComponent::updateRoofLineAnchorPosition, 5, 3, Anchor::kFromPrevious, 7.0, 7.0},
        {&KalCutLineEditorComponent::updateFloorLineAnchorPosition, 0, -1, Anchor::kFromPrevious, 7.0, 7.0},
    };
    for (const auto& row : rows) {
        Anchor anchor(7.0, row.type, 7.0, row.type);
        row.update(&anchor, ring, row.segment, row.neighbour, KalEditedWall::kHeight);
        EXPECT_NEAR(anchor.distOffset(), row.distanceOffset, kTolerance) << row.segment << " " << row.type;
        EXPECT_NEAR(anchor.heightOffset(), row.heightOffset, kTolerance) << row.segment << " " << row.type;
    }
}

// What the edit profile of the running edit draws through its own representation.
ZyGiRecordingSink drawnEditProfile(KalEditedWall& edited)
{
    ZyGiRecordingSink sink;
    ZyGiDrawContext context(sink, edited.scene.database()->currentViewport());
    KalStreamZyGi stream(context, edited.scene.database());
    stream.pushViewSet(std::vector<ZyDbObjectId>{
        KalDispRepMgr::instance().getViewId(edited.scene.database(), KalDbDispRepEditInPlaceProfile::desc())});
    stream.stream(edited.scene.read<KalDbEditInPlaceProfile>(edited.editEntity()).object(), true);
    return sink;
}

// Beside the wall's elevation the edit shows reference lines at its base and base height, reaching a tenth of
// its length beyond either end: only the pieces beyond the ends while the line there is standard, the whole
// run once it is not. They stand in the elevation's plane, as the outline does.
TEST(KalCutLineEditor, TheEditShowsReferenceLinesAtTheBaseAndTheBaseHeight)
{
    KalEditedWall edited;
    ASSERT_EQ(edited.start<KalDbCutLineEditor>(), Hosk::eOk);
    const auto referenceLines = [&] {
        const ZyGiRecordingSink sink = drawnEditProfile(edited);
        // The outline is drawn under its component; the references under none.
        std::vector<ZyGiLine> lines;
        for (const ZyGiRecord& record : sink.records()) {
            if (record.properties.componentName.empty() && std::holds_alternative<ZyGiLine>(record.shape)) {
                lines.push_back(std::get<ZyGiLine>(record.shape));
            }
        }
        return lines;
    };
    const double length = KalEditedWall::kLength;
    const double height = KalEditedWall::kHeight;
    const auto expectLine = [](const ZyGiLine& line, double fromX, double toX, double z) {
        EXPECT_NEAR(line.start.x, fromX, kTolerance);
        EXPECT_NEAR(line.end.x, toX, kTolerance);
        EXPECT_NEAR(line.start.z, z, kTolerance);
        EXPECT_NEAR(line.end.z, z, kTolerance);
    };
    std::vector<ZyGiLine> lines = referenceLines();
    ASSERT_EQ(lines.size(), 4U);
    expectLine(lines[0], -length / 10, -length / 50, 0.0);
    expectLine(lines[1], length + length / 50, length + length / 10, 0.0);
    expectLine(lines[2], -length / 10, -length / 50, height);
    expectLine(lines[3], length + length / 50, length + length / 10, height);

    reshape(edited, withPeak(ZyGePoint2d(2500, 4000), true));
    lines = referenceLines();
    ASSERT_EQ(lines.size(), 3U);
    expectLine(lines[2], -length / 10, length + length / 10, height);
}

// Left of each reference a label names it, in the colour of the edit profile's outline, as high as a sixteenth
// of the base height but never more than half the drawing's annotation scale.
TEST(KalCutLineEditor, TheEditLabelsTheBaseAndTheBaseHeightSizedByTheAnnotationScale)
{
    KalEditedWall edited;
    ASSERT_EQ(edited.start<KalDbCutLineEditor>(), Hosk::eOk);
    const auto labels = [&] {
        const ZyGiRecordingSink sink = drawnEditProfile(edited);
        std::vector<std::pair<ZyGiText, ZyGiColor>> texts;
        for (const ZyGiRecord& record : sink.records()) {
            if (const auto* text = std::get_if<ZyGiText>(&record.shape)) {
                texts.emplace_back(*text, record.properties.color);
            }
        }
        return texts;
    };
    const double labelX = -KalEditedWall::kLength / 10 - KalEditedWall::kLength / 30;
    const auto expectLabels = [&](double textHeight) {
        const auto texts = labels();
        ASSERT_EQ(texts.size(), 2U);
        const std::string wordings[] = {Hosk::toUtf8(QuintorApp::sStringFromResource(kCutLineBaseLabel, 0).str()),
                                        Hosk::toUtf8(QuintorApp::sStringFromResource(kCutLineTopLabel, 0).str())};
        for (std::size_t index = 0; index < texts.size(); ++index) {
            const ZyGiText& text = texts[index].first;
            EXPECT_EQ(text.text, wordings[index]);
            EXPECT_NEAR(text.height, textHeight, kTolerance);
            // Hung by its middle right from the label's place, in the elevation's plane, reading along the wall.
            EXPECT_EQ(text.alignment, kZyGiTextRight);
            EXPECT_NEAR(text.position.x, labelX, kTolerance);
            EXPECT_NEAR(text.position.z, (index == 0 ? 0.0 : KalEditedWall::kHeight) - textHeight / 2, kTolerance);
            EXPECT_NEAR(text.direction.x, 1.0, kTolerance);
        }
    };
    // 1:1 by default: half a unit; at 1:100, 50; at 1:1000 the sixteenth of 3000 holds.
    expectLabels(0.5);
    const auto setScale = [&](double scale) {
        edited.command([&] {
            KalDbVarsPmfSetup* setup = KalDbVarsPmfSetup::get(edited.scene.database(), ZyDb::kForWrite);
            EXPECT_NE(setup, nullptr);
            Hosk::ErrorStatus status = setup != nullptr ? setup->setAnnotationScale(scale) : Hosk::eNullObjectId;
            if (setup != nullptr) {
                static_cast<void>(setup->close());
            }
            return status;
        });
    };
    setScale(100.0);
    expectLabels(50.0);
    setScale(1000.0);
    expectLabels(3000.0 / 16);

    // The colour of the profile's outline: red.
    constexpr std::int16_t kRed = 1;
    for (const ZyDbObjectId id : KalBaseServices::objRelGraph(edited.scene.database())
                                     ->getObjectsOfType(KalDbDispPropsEditInPlaceProfile::desc(), false, true)) {
        edited.scene.edit<KalDbDispPropsEditInPlaceProfile>(id, [&](KalDbDispPropsEditInPlaceProfile& properties) {
            EXPECT_EQ(properties.entPropsForWrite()->setColorIndex(kRed), Hosk::eOk);
        });
    }
    for (const auto& [text, color] : labels()) {
        EXPECT_EQ(color, (ZyGiColor{255, 0, 0}));
    }
}

} // namespace
