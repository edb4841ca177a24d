// The wall's own data: its setters and their refusals, the flags, the height range from the roof and floor
// lines, scaling, and its stored form in every version.
#include "KalScene.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWallLinear.h"
#include "KalWall/KalWallCutLine.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"

#include "Objects/KalClassIdManager.h"
#include "Objects/KalScaleInfo.h"
#include "Utils/KalClassGuid.h"

#include "ZyDbAuditInfo.h"
#include "ZyDbPmfFiler.h"
#include "ZyGeMatrix3d.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Anchor = KalWallCutLineAnchor;

// A floor line with all anchors at the same absolute height.
std::unique_ptr<KalWallCutLine> flatFloorLine(double height)
{
    auto line = std::make_unique<KalWallCutLine>(KalWallCutLine::kFloorLine);
    // Each anchor keeps the offset and offset type it was made with, so the line keeps its shape
    // in plan and only the heights change.
    for (int index = 0; index < line->numAnchors(); ++index) {
        Anchor* anchor = line->getAnchorAt(index);
        // EXPECT and not ASSERT, because a failing ASSERT returns without a value and does not
        // compile in a function that returns one.
        EXPECT_EQ(anchor->set(anchor->distOffset(), anchor->distOffsetType(), height, Anchor::kFromBottom), Hosk::eOk);
    }
    return line;
}

// The stored form of a straight wall of length 80 by the wall's version, as an older release wrote it: the
// entity's fields, the wall's items of that version, then the straight wall's own.
ZyDbPmfFiler storedWall(std::int16_t version, double justification = 0.5)
{
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    const KalImpGeo entity;
    EXPECT_EQ(entity.pmfOutFields(&filer), Hosk::eOk);
    filer.writeInt16(version);
    // Versions 20 to 29 carry one extra boolean ahead of everything else, even where no further
    // wall items follow.
    if (version >= 20 && version <= 29) {
        filer.writeBoolean(true);
    }
    // The versions that store the wall's own items. For 21 to 29 the stream goes from the boolean
    // straight to the straight wall's part, so a reader has to leave the wall's values as they
    // are.
    const bool hasFields = version == 1 || version == 20 || version >= 30;
    if (hasFields) {
        filer.writeHardPointerId(ZyDbObjectId::kNull);
        // Version 1 has one hard pointer here and the later versions have two. A reader that
        // expects the wrong number takes every later item from the wrong place.
        if (version != 1) {
            filer.writeHardPointerId(ZyDbObjectId::kNull);
        }
        filer.writeDouble(96.0); // base height
        filer.writeDouble(justification);
        filer.writeDouble(8.0);                             // instance width
        filer.writeDouble(4.0);                             // cleanup radius
        filer.writeUInt16(KalClassIdManager::kNullClassId); // no roof line
        filer.writeUInt16(KalClassIdManager::kNullClassId); // no floor line
        // Empty arrays, each a 70 and a zero count: three for versions 1 and 20, five from 30 on.
        // Version 60 adds a sixth, but after the flags, so it cannot simply be counted in here.
        const int arrays = version >= 30 ? 5 : 3;
        for (int array = 0; array < arrays; ++array) {
            filer.writeInt16(70);
            filer.writeUInt32(0);
        }
        filer.writeUInt16(0x0105); // don't clean up, and two bits no operation reads
        if (version >= 60) {
            filer.writeInt16(70);
            filer.writeUInt32(0);
        }
    }
    // The straight wall's own part always has 70 in front, whatever the version of the wall part
    // before it.
    filer.writeInt16(70);
    filer.writeDouble(80.0);
    // The filer is handed out at its start, so that the caller's pmfInFields begins with the
    // entity's fields.
    filer.rewind();
    return filer;
}

} // namespace

TEST(KalWallData, AnswersTheClassIdentifierOfItsName)
{
    const KalDbWall wall;
    KalClassGuid id{};
    ASSERT_EQ(wall.subGetClassID(id), Hosk::eOk);
    KalClassGuid expected{};
    ASSERT_EQ(Kal::getEntityClassIdFromString(Kal::constructClassID(L"KalWall"), expected), Hosk::eOk);
    EXPECT_EQ(id, expected);
    // A second call has to give the same identifier as the first.
    KalClassGuid again{};
    ASSERT_EQ(wall.subGetClassID(again), Hosk::eOk);
    EXPECT_EQ(again, id);
}

TEST(KalWallData, SettersRefuseWhatTheWallCannotHold)
{
    KalImpWallLinear wall;
    EXPECT_EQ(wall.setJustificationType(4), Hosk::eInvalidInput);
    // A refused value leaves the wall as it was, here with the type it was constructed with. The
    // base height below is checked in the same way.
    EXPECT_EQ(wall.justificationType(), KalImpWall::kStyleFaceOffsets);
    EXPECT_EQ(wall.setJustificationType(KalImpWall::kLeftFaceOnBaseline), Hosk::eOk);
    EXPECT_DOUBLE_EQ(wall.justificationValue(), 0.0);

    EXPECT_EQ(wall.setBaseHeight(0.0), Hosk::eInvalidInput);
    EXPECT_DOUBLE_EQ(wall.baseHeight(), 120.0);
    // Zero is allowed for the width and the cleanup radius but not for the base height.
    EXPECT_EQ(wall.setInstanceWidth(0.0), Hosk::eOk);
    EXPECT_EQ(wall.setInstanceWidth(-1.0), Hosk::eInvalidInput);
    EXPECT_EQ(wall.setCleanupRadius(0.0), Hosk::eOk);
    // The radius is compared with a tolerance: -1e-12 passes as zero, while -0.5 is truly negative
    // and refused.
    EXPECT_EQ(wall.setCleanupRadius(-1e-12), Hosk::eOk);
    EXPECT_EQ(wall.setCleanupRadius(-0.5), Hosk::eInvalidInput);
    EXPECT_EQ(wall.setStyleId(ZyDbObjectId::kNull), Hosk::eNullObjectId);
    EXPECT_EQ(wall.setCleanupGroupDefId(ZyDbObjectId::kNull), Hosk::eNullObjectId);

    // A line of the other kind, and the present line, are refused and stay with the caller.
    auto roof = std::make_unique<KalWallCutLine>(KalWallCutLine::kRoofLine);
    EXPECT_EQ(wall.setFloorLine(roof), Hosk::eInvalidInput);
    ASSERT_NE(roof, nullptr);
    // On success the wall takes the line over and empties the caller's pointer; the pointer is
    // passed by reference so that both outcomes can be seen.
    ASSERT_EQ(wall.setRoofLine(roof), Hosk::eOk);
    EXPECT_EQ(roof, nullptr);
}

// A wall whose style was erased is told under the wall, with the status in words, and takes the drawing's
// standard wall style when the audit mends.
TEST(KalWallData, AuditPutsTheStandardStyleInPlaceOfAnErasedOne)
{
    KalScene scene;
    const ZyDbObjectId doomed = scene.add<KalDbWallStyle>();
    const ZyDbObjectId id = scene.addWith<KalDbWall>([&](KalDbWall& wall) {
        ASSERT_EQ(wall.set(ZyGePoint3d(0.0, 0.0, 0.0), ZyGePoint3d(100.0, 0.0, 0.0), ZyGeVector3d::kZAxis), Hosk::eOk);
        // The style is assigned while it still exists and erased afterwards, which leaves the wall
        // with an id that is not null but points to an erased object.
        EXPECT_EQ(wall.setStyleId(doomed), Hosk::eOk);
    });
    scene.edit<KalDbWallStyle>(doomed, [](KalDbWallStyle& style) { EXPECT_EQ(style.erase(), Hosk::eOk); });

    // An audit that only reports: it counts the error and words the message as "would be set to",
    // and the wall must still hold the erased style's id afterwards.
    ZyDbAuditInfo check(false);
    scene.edit<KalDbWall>(id, [&](KalDbWall& wall) { EXPECT_EQ(wall.wallImp()->audit(&check), Hosk::eOk); });
    EXPECT_EQ(check.numErrors(), 1);
    ASSERT_EQ(check.lines().size(), 1U);
    const std::wstring& line = check.lines().front();
    EXPECT_NE(line.find(L" " + id.handle().toText() + L": "), std::wstring::npos) << line;
    EXPECT_NE(line.find(L": object was erased (), would be set to "), std::wstring::npos) << line;
    EXPECT_EQ(scene.read<KalDbWall>(id)->styleId(), doomed);

    // A fresh audit info that mends, so its count starts at zero and the one replacement shows as
    // exactly one.
    ZyDbAuditInfo fix(true);
    scene.edit<KalDbWall>(id, [&](KalDbWall& wall) { EXPECT_EQ(wall.wallImp()->audit(&fix), Hosk::eOk); });
    EXPECT_EQ(fix.numFixes(), 1);
    EXPECT_EQ(scene.read<KalDbWall>(id)->styleId(), KalDictWallStyle::getStandardWallStyle(scene.database()));
}

TEST(KalWallData, JustificationTypesFollowTheValueWithinTheTolerance)
{
    struct Case {
        double value;
        KalImpWall::JustificationType type;
    };
    // The ends 0 and 1 are the two faces. 0.25 matches no type exactly and is answered as centred,
    // and -1 + 1e-9 is near enough to -1 to count as the style's face offsets.
    const Case cases[] = {{0.0, KalImpWall::kLeftFaceOnBaseline},
                          {1.0, KalImpWall::kRightFaceOnBaseline},
                          {0.5, KalImpWall::kCentered},
                          {0.25, KalImpWall::kCentered},
                          {-1.0 + 1e-9, KalImpWall::kStyleFaceOffsets}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // Only a stored wall can hold a value of no type.
        ZyDbPmfFiler stored = storedWall(70, c.value);
        KalImpWallLinear wall;
        ASSERT_EQ(wall.pmfInFields(&stored), Hosk::eOk);
        EXPECT_EQ(wall.justificationType(), c.type);
    }
}

TEST(KalWallData, FlagsKeepTheBitsNoOperationReads)
{
    ZyDbPmfFiler stored = storedWall(70);
    KalImpWallLinear wall;
    ASSERT_EQ(wall.pmfInFields(&stored), Hosk::eOk);
    EXPECT_TRUE(wall.dontCleanup());
    ASSERT_EQ(wall.setDontCleanup(false), Hosk::eOk);
    // 0x0105 without its lowest bit is 0x0104; the two unread bits, 0x0100 and 0x0004, must
    // survive every setter.
    EXPECT_EQ(wall.flags(), 0x0104);
    // Clearing a clear bit leaves every bit; the justification-line answer does not follow its bit.
    ASSERT_EQ(wall.setUseJustificationLineForCleanups(false), Hosk::eOk);
    EXPECT_EQ(wall.flags(), 0x0104);
    EXPECT_TRUE(wall.useJustificationLineForCleanups());
    ASSERT_EQ(wall.setUseJustificationLineForCleanups(true), Hosk::eOk);
    // Setting the justification-line bit adds 0x0002 to 0x0104 and nothing else.
    EXPECT_EQ(wall.flags(), 0x0106);
}

TEST(KalWallData, TheHeightRangeFollowsTheRoofAndFloorLines)
{
    KalImpWallLinear wall(ZyGePoint3d::kOrigin, ZyGePoint3d(100.0, 0.0, 0.0), ZyGeVector3d::kZAxis);
    // Starting values that no expected result equals, so an output left unwritten shows up.
    double lowest = -1.0;
    double highest = -1.0;
    wall.getMinAndMaxHeight(lowest, highest);
    EXPECT_DOUBLE_EQ(lowest, 0.0);
    EXPECT_DOUBLE_EQ(highest, 120.0);

    std::unique_ptr<KalWallCutLine> floor = flatFloorLine(10.0);
    ASSERT_EQ(wall.setFloorLine(floor), Hosk::eOk);
    auto roof = std::make_unique<KalWallCutLine>(KalWallCutLine::kRoofLine);
    // Only one end of the roof line drops, 40 below the top. The other end stays at the top, so
    // the highest point remains 120 while the floor line raises the lowest to 10.
    ASSERT_EQ(roof->getAnchorAt(1)->set(0.0, Anchor::kFromEnd, -40.0, Anchor::kFromTop), Hosk::eOk);
    ASSERT_EQ(wall.setRoofLine(roof), Hosk::eOk);
    wall.getMinAndMaxHeight(lowest, highest);
    EXPECT_DOUBLE_EQ(lowest, 10.0);
    EXPECT_DOUBLE_EQ(highest, 120.0);

    // The roof line is measured from the top, so it moves with the base height: the highest point
    // falls from 120 to 30 without the line being touched.
    ASSERT_EQ(wall.setBaseHeight(30.0), Hosk::eOk);
    wall.getMinAndMaxHeight(lowest, highest);
    EXPECT_DOUBLE_EQ(highest, 30.0);
}

TEST(KalWallData, ScalingTakesTheAbsoluteFactorOfEachAxis)
{
    KalImpWallLinear wall(ZyGePoint3d::kOrigin, ZyGePoint3d(100.0, 0.0, 0.0), ZyGeVector3d::kZAxis);
    ASSERT_EQ(wall.setCleanupRadius(5.0), Hosk::eOk);
    ZyGeMatrix3d factors;
    // Mirroring factors must not turn sizes negative. Along x the length goes from 100 to 200,
    // across y the width from 6 to 12, and up z the height from 120 to 360. The radius doubles
    // from 5 to 10; x and y share the absolute factor 2, so this does not tell which of them it
    // follows.
    factors.entry[0][0] = -2.0;
    factors.entry[1][1] = 2.0;
    factors.entry[2][2] = -3.0;
    ASSERT_EQ(wall.scaleBy(KalScaleInfo(factors)), Hosk::eOk);
    EXPECT_DOUBLE_EQ(wall.cleanupRadius(), 10.0);
    EXPECT_DOUBLE_EQ(wall.instanceWidth(), 12.0);
    EXPECT_DOUBLE_EQ(wall.baseHeight(), 360.0);
    EXPECT_DOUBLE_EQ(wall.length(), 200.0);
}

TEST(KalWallData, ReadsEveryStoredVersion)
{
    struct Case {
        std::int16_t version;
        bool hasFields;
    };
    // The cases cover each stored layout: 1 and 20 with three arrays, 25 without wall items, 59
    // and 60 on either side of the added last array, and 70 as the newest one accepted.
    for (const Case c :
         {Case{1, true}, Case{20, true}, Case{25, false}, Case{59, true}, Case{60, true}, Case{70, true}}) {
        SCOPED_TRACE(c.version);
        ZyDbPmfFiler stored = storedWall(c.version);
        KalImpWallLinear wall;
        ASSERT_EQ(wall.pmfInFields(&stored), Hosk::eOk);
        // Reading must use up the stream exactly; an item skipped or read twice would leave it
        // short of the end or shift the length that follows.
        EXPECT_TRUE(stored.atEnd());
        EXPECT_DOUBLE_EQ(wall.length(), 80.0);
        // The stored values differ from a new wall's 120, 6 and 12, so it is clear whether each
        // came from the stream or was left alone, as for version 25.
        EXPECT_DOUBLE_EQ(wall.baseHeight(), c.hasFields ? 96.0 : 120.0);
        EXPECT_DOUBLE_EQ(wall.instanceWidth(), c.hasFields ? 8.0 : 6.0);
        EXPECT_DOUBLE_EQ(wall.cleanupRadius(), c.hasFields ? 4.0 : 12.0);
        EXPECT_EQ(wall.dontCleanup(), c.hasFields);
        // Once read, the wall counts as current, whichever version it came from.
        EXPECT_EQ(wall.readVersion(), KalVersion::kCurrent);
    }
    ZyDbPmfFiler newer = storedWall(71);
    KalImpWallLinear wall;
    EXPECT_EQ(wall.pmfInFields(&newer), Hosk::eVersionTooNew);
    // The stream holds 96, so 120 shows that a version too new is refused before the base height
    // is taken from it.
    EXPECT_DOUBLE_EQ(wall.baseHeight(), 120.0);
}

TEST(KalWallData, ASavedWallReadsBackWithItsLines)
{
    KalScene scene;
    const ZyDbObjectId id = scene.addWith<KalDbWall>([](KalDbWall& wall) {
        // The wall runs along y at elevation 5, from 20 to 120, which gives the length of 100
        // checked after reopening.
        ASSERT_EQ(wall.set(ZyGePoint3d(10.0, 20.0, 5.0), ZyGePoint3d(10.0, 120.0, 5.0), ZyGeVector3d::kZAxis),
                  Hosk::eOk);
        ASSERT_EQ(wall.setBaseHeight(96.0), Hosk::eOk);
        ASSERT_EQ(wall.setJustificationType(KalImpWall::kCentered), Hosk::eOk);
        std::unique_ptr<KalWallCutLine> floor = flatFloorLine(12.0);
        ASSERT_EQ(wall.setFloorLine(floor), Hosk::eOk);
    });
    scene.saveAndReopen();
    const auto wall = scene.read<KalDbWall>(id);
    EXPECT_TRUE(wall->startPoint().isEqualTo(ZyGePoint3d(10.0, 20.0, 5.0)));
    EXPECT_TRUE(wall->endPoint().isEqualTo(ZyGePoint3d(10.0, 120.0, 5.0)));
    EXPECT_DOUBLE_EQ(wall->length(), 100.0);
    EXPECT_DOUBLE_EQ(wall->baseHeight(), 96.0);
    EXPECT_EQ(wall->justificationType(), KalImpWall::kCentered);
    ASSERT_NE(wall->floorLine(), nullptr);
    EXPECT_EQ(wall->roofLine(), nullptr);
    double lowest = 0.0;
    double highest = 0.0;
    wall->getMinAndMaxHeight(lowest, highest);
    // Heights count from the wall's own base: the floor line's 12 comes back as 12, not as 17 with
    // the elevation added.
    EXPECT_DOUBLE_EQ(lowest, 12.0);
    EXPECT_EQ(wall->wallType(), KalImpWall::kStraightWall);
}
