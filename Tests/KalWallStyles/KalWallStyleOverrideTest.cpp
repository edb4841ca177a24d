// Per-wall overrides of the style and the data of component overrides: their rules, stored forms, audit and
// the ends they apply to.
#include "../App/QuintorModule.h"
#include "KalScene.h"

#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalWall/KalDbWall.h"
#include "KalWallModifier/KalWallModifier.h"

#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDictEndcapStyle.h"
#include "KalWallStyles/KalWallCompOverride.h"
#include "KalWallStyles/KalWallStyleOverride.h"

#include "Objects/KalObjectFiling.h"
#include "Objects/KalScaleInfo.h"

#include "ZyDbAuditInfo.h"
#include "ZyDbPmfFiler.h"

namespace {

constexpr KalWallHeights kWall{120.0, 0.0, 120.0};

// A value is written and read back into a new object, so what the caller then compares can only
// have come from the stored bytes. The checks are EXPECT and not ASSERT because a fatal check
// cannot be used in a function that returns a value.
template <class T>
std::unique_ptr<T> roundTrip(const T& stored)
{
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    EXPECT_EQ(stored.pmfOutFields(&filer), Hosk::eOk);
    filer.rewind();
    auto read = std::make_unique<T>();
    EXPECT_EQ(read->pmfInFields(&filer), Hosk::eOk);
    EXPECT_TRUE(filer.atEnd());
    return read;
}

// Exposes the exchange of ends that mirroring and reversal share.
class EndsOfOverride : public KalWallCompOverride {
public:
    using KalWallCompOverride::exchangeEnds;
};

} // namespace

TEST(KalWallStyleOverride, PrioritiesUpToTheStoredSixteenBitsSurviveSaving)
{
    KalWallStylePriorityOverride override;
    EXPECT_EQ(override.setPriority(-1), Hosk::eInvalidInput);
    // 65535 is the largest value that fits in 16 unsigned bits. Had 65536 been accepted, it would
    // come back from storage as 0.
    EXPECT_EQ(override.setPriority(65536), Hosk::eInvalidInput);
    // The cast makes a value outside the enumeration, which the setter has to turn down itself
    // since the type does not prevent it.
    EXPECT_EQ(override.setPriorityLocation(static_cast<KalWallStyleOverride::Location>(2)), Hosk::eInvalidInput);
    // 300 does not fit in eight bits and 65535 does not fit in a signed sixteen-bit number, so a
    // form that is too narrow or signed would change one of them.
    for (const std::int32_t priority : {0, 300, 65535}) {
        ASSERT_EQ(override.setPriority(priority), Hosk::eOk);
        ASSERT_EQ(override.setPriorityLocation(KalWallStyleOverride::kEnd), Hosk::eOk);
        override.setComponentId(101);
        const std::unique_ptr<KalWallStylePriorityOverride> read = roundTrip(override);
        EXPECT_EQ(read->priority(), priority);
        EXPECT_EQ(read->priorityLocation(), KalWallStyleOverride::kEnd);
        EXPECT_EQ(read->componentId(), 101);
    }
}

TEST(KalWallStyleOverride, AnOlderPriorityOverrideNamesItsComponent)
{
    // Version 30: the name in place of the identifier, the location and the priority.
    ZyDbPmfFiler filer(ZyDb::kCopyFiler);
    filer.writeInt16(70);
    filer.writeInt16(30);
    filer.writeString(std::wstring(L"Stud"));
    filer.writeUInt16(1);
    // 40000 lies above 32767, so reading it as a signed number would give a negative priority.
    filer.writeUInt16(40000);
    filer.rewind();
    KalWallStylePriorityOverride override;
    ASSERT_EQ(override.pmfInFields(&filer), Hosk::eOk);
    EXPECT_EQ(override.compName(), L"Stud");
    // The old form knows the component only by name. The identifier stays 0 until the name has
    // been looked up in a style, which this read does not do.
    EXPECT_EQ(override.componentId(), 0);
    EXPECT_EQ(override.priorityLocation(), KalWallStyleOverride::kEnd);
    EXPECT_EQ(override.priority(), 40000);
    // A null name clears the stored one and is not an error, while a name of 256 characters is
    // refused.
    ASSERT_EQ(override.setCompName(nullptr), Hosk::eOk);
    EXPECT_TRUE(override.compName().IsEmpty());
    EXPECT_EQ(override.setCompName(std::wstring(256, L'n').c_str()), Hosk::eTextTooLong);
}

TEST(KalWallStyleOverride, RadiiAreNeverNegativeAndScaleWithTheDrawing)
{
    KalWallCleanupRadiusOverride override;
    EXPECT_EQ(override.setCleanupRadius(-1.0), Hosk::eInvalidInput);
    ASSERT_EQ(override.setCleanupRadius(2.0), Hosk::eOk);
    ASSERT_EQ(override.setJointLocation(KalWallStyleOverride::kEnd), Hosk::eOk);
    const std::optional<KalScaleInfo> conversion = KalScaleInfo::fromUnits(KalUnit::kInches, KalUnit::kMillimeters);
    ASSERT_TRUE(conversion.has_value());
    // Two inches become 2.0 * 25.4 = 50.8 millimetres. The value is checked after a round trip, so
    // the scaled radius is also the one that is stored.
    ASSERT_EQ(override.scaleBy(*conversion), Hosk::eOk);
    const std::unique_ptr<KalWallCleanupRadiusOverride> read = roundTrip(override);
    EXPECT_DOUBLE_EQ(read->cleanupRadius(), 50.8);
    EXPECT_EQ(read->jointLocation(), KalWallStyleOverride::kEnd);
}

TEST(KalWallStyleOverride, AuditMendsAnEndcapOverrideOfAnErasedStyle)
{
    KalScene scene;
    const ZyDbObjectId erased = scene.add<KalDbEndcapStyle>();
    scene.edit<KalDbEndcapStyle>(erased, [](KalDbEndcapStyle& style) { EXPECT_EQ(style.erase(), Hosk::eOk); });
    // The override is audited where it lives: under an object of the drawing.
    const ZyDbObjectId owner = scene.add<KalDbEndcapStyle>();
    KalWallStyleEndcapOverride override;
    EXPECT_EQ(override.setEndcapStyleId(ZyDbObjectId::kNull), Hosk::eNullObjectId);
    ASSERT_EQ(override.setEndcapStyleId(erased), Hosk::eOk);
    // The parent is set only while the owner is open for editing, which gives the audit a drawing
    // in which to find the standard endcap style.
    scene.edit<KalDbEndcapStyle>(owner, [&](KalDbEndcapStyle& style) {
        override.setParent(&style);
        ZyDbAuditInfo fix(true);
        EXPECT_EQ(override.audit(&fix), Hosk::eOk);
        EXPECT_EQ(fix.numErrors(), 1);
        EXPECT_EQ(fix.numFixes(), 1);
        // The override outlives this edit, so it is detached before the owner is closed and does
        // not keep a pointer to it. The cast picks the overload, which a bare nullptr would leave
        // open.
        override.setParent(static_cast<KalImpObj*>(nullptr));
    });
    EXPECT_EQ(override.endcapStyleId(), KalDictEndcapStyle::getStandardEndcapStyle(scene.database()));
}

TEST(KalWallCompOverride, ExistsFromItsStartElevationUpToItsEnd)
{
    KalWallCompOverride override;
    // The span includes its start and excludes its end: on this wall 0.0 is inside and 120.0 is
    // not. Two overrides that meet at one elevation therefore do not both apply there.
    EXPECT_TRUE(override.existsAtElevation(kWall, 0.0));
    EXPECT_FALSE(override.existsAtElevation(kWall, 120.0));
    // The end is now measured from the bottom and falls together with the start. The span is
    // empty, and not even its own start elevation lies in it.
    ASSERT_EQ(override.endElevation()->setElevationType(KalWallElev::kFromBottom), Hosk::eOk);
    EXPECT_FALSE(override.existsAtElevation(kWall, 0.0));
    EXPECT_EQ(override.setAppliesToFaces(static_cast<KalWallCompOverride::FaceType>(3)), Hosk::eInvalidInput);
    // The refused value changes nothing, so the override still applies to the right face.
    EXPECT_EQ(override.appliesToFaces(), KalWallCompOverride::kRightFace);
}

TEST(KalWallCompOverride, AnEndWithoutAPriorityAnswersThatItHasNone)
{
    KalWallCompOverride override;
    std::int32_t priority = 42;
    EXPECT_EQ(override.getOverridePriority(priority, true), Hosk::eKeyNotFound);
    // The caller's variable is left alone when there is no priority, so its old value must not be
    // taken for an answer without looking at the status.
    EXPECT_EQ(priority, 42);
    override.setOverridePriority(7, true);
    EXPECT_EQ(override.getOverridePriority(priority, true), Hosk::eOk);
    EXPECT_EQ(priority, 7);
    // Each end has a priority of its own: setting that of the start, with true, gives none to the
    // other end.
    EXPECT_FALSE(override.hasOverridePriority(false));
}

TEST(KalWallCompOverride, ExchangingEndsKeepsAnOverrideEditedAtBoth)
{
    EndsOfOverride override;
    override.setEditedAtStart(true);
    override.setOverridePriority(7, true);
    // Only the start was edited, so the exchange moves the mark to the end and clears it at the
    // start.
    override.exchangeEnds();
    EXPECT_FALSE(override.isEditedAtStart());
    EXPECT_TRUE(override.isEditedAtEnd());
    // The priority of the start reaches the end, and the start keeps its own.
    std::int32_t priority = 0;
    EXPECT_EQ(override.getOverridePriority(priority, false), Hosk::eOk);
    EXPECT_EQ(priority, 7);
    EXPECT_TRUE(override.hasOverridePriority(true));

    // The end is still marked from the first exchange, so the override is now edited at both ends
    // and exchanging them leaves both marks set.
    override.setEditedAtStart(true);
    override.exchangeEnds();
    EXPECT_TRUE(override.isEditedAtStart());
    EXPECT_TRUE(override.isEditedAtEnd());
}

TEST(KalWallStyleOverride, ReadingANamedComponentQueuesItsWallForTheUpdate)
{
    // The module has to be loaded before the scene is made, since the test relies on the data it
    // keeps with the drawing.
    ASSERT_EQ(QuintorModule::loaded(), Hosk::eOk);
    KalScene scene;
    const ZyDbObjectId wallId = scene.add<KalDbWall>();
    KalDatabaseDataQuintor* packet = KalDatabaseDataQuintor::instance(scene.database());
    ASSERT_NE(packet, nullptr);
    // The set is looked up anew on each call, so the same check serves before and after it is
    // emptied.
    const auto queued = [&] { return packet->v4WallUpdateRequired().contains(wallId); };
    // Version 30 of a priority override and version 35 of a modifier, each naming its component.
    ZyDbPmfFiler priorityBytes(ZyDb::kCopyFiler);
    priorityBytes.writeInt16(70);
    priorityBytes.writeInt16(30);
    priorityBytes.writeString(std::wstring(L"Stud"));
    priorityBytes.writeUInt16(0);
    priorityBytes.writeUInt16(5);
    priorityBytes.rewind();
    ZyDbPmfFiler modifierBytes(ZyDb::kCopyFiler);
    modifierBytes.writeInt16(35);
    modifierBytes.writeString(std::wstring(L"Stud"));
    modifierBytes.writeHardPointerId(ZyDbObjectId::kNull);
    modifierBytes.writeDouble(24.0);
    modifierBytes.writeDouble(6.0);
    modifierBytes.writeUInt16(1);
    modifierBytes.writeUInt16(0);
    // The three nested parts are written as absent objects. They still take their places in the
    // sequence, and leaving them out would end the data too early for the reader.
    for (int part = 0; part < 3; ++part) {
        ASSERT_EQ(Kal::writeObject(&modifierBytes, nullptr), Hosk::eOk);
    }
    modifierBytes.rewind();

    scene.edit<KalDbWall>(wallId, [&](KalDbWall& wall) {
        KalWallStylePriorityOverride priority;
        // The parent has to be set before the fields are read, because it is the only link from
        // the override to the wall that is to be queued.
        priority.setParent(wall.wallImp());
        ASSERT_EQ(priority.pmfInFields(&priorityBytes), Hosk::eOk);
        EXPECT_TRUE(queued());
        // The set is emptied between the two reads. Otherwise the wall queued by the priority
        // override would make the check of the modifier pass by itself.
        packet->v4WallUpdateRequired().clear();
        KalWallModifier modifier;
        modifier.setParent(wall.wallImp());
        ASSERT_EQ(modifier.pmfInFields(&modifierBytes), Hosk::eOk);
        EXPECT_TRUE(queued());
    });
}
