// A profile owned by a stored object: edits of its segments reach the owner, so one undo takes them back,
// and the profile survives saving.
#include "ProfileFixtures.h"

#include "KalScene.h"

#include "Objects/KalDbObject.h"
#include "Objects/KalDbRegistration.h"
#include "Objects/KalFiling.h"
#include "Objects/KalObjectFiling.h"

namespace {

// The implementation object holds the outline by value and names itself as its parent. That link
// is what lets an edit of a single segment find its way to the stored object, so it has to be set
// in each new instance.
class KalTestOutlineImp : public KalImpObj {
public:
    KAL_DECLARE_MEMBERS(KalTestOutlineImp);
    KalTestOutlineImp()
    {
        outline = ProfileFixtures::rectangle(0, 0, 10, 10);
        outline.setParent(this);
    }

    KalGeProfile outline;

    // A null source or one of another class is refused before anything changes. The base part is
    // copied first, and if that fails the outline is left as it was.
    Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override
    {
        const auto* other = KalTestOutlineImp::cast(source);
        if (other == nullptr) {
            return Hosk::eInvalidInput;
        }
        const Hosk::ErrorStatus status = KalImpObj::copyFrom(source);
        return status != Hosk::eOk ? status : outline.copyFrom(&other->outline);
    }
    Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override
    {
        return Kal::writeFields<KalImpObj>(this, filer, [&] { return outline.pmfOutFields(filer); });
    }
    // The outline has to read its fields in the order in which pmfOutFields wrote them, after the
    // base class has taken its own.
    Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override
    {
        return Kal::readFields<KalImpObj>(this, filer, [&](std::int16_t) { return outline.pmfInFields(filer); });
    }
};

class KalDbTestOutline : public KalDbObject {
public:
    KAL_DECLARE_DB_MEMBERS(KalDbTestOutline);
    // The implementation is attached on construction, so that outlineOf can reach the outline of a
    // new object at once.
    KalDbTestOutline() { setImp(std::make_unique<KalTestOutlineImp>()); }
};

KAL_DEFINE_MEMBERS(KalTestOutlineImp, KalImpObj,
                   ZyRxClassSpec::shortForm(KalVersion::kCurrent)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, KalVersion::kCurrent));
KAL_DEFINE_MEMBERS(KalDbTestOutline, KalDbObject,
                   ZyRxClassSpec::longForm(0, 0, 0, L"KAL_TEST_OUTLINE", L"")
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, KalVersion::kCurrent));

// The reference points into the owner's implementation and must not outlive the owner.
KalGeProfile& outlineOf(KalDbTestOutline& owner)
{
    return owner.impAs<KalTestOutlineImp>()->outline;
}

} // namespace

TEST(KalGeProfileOwned, SegmentEditsAreUndoneWithTheirOwnerAndSurviveSaving)
{
    KalScene scene;
    const ZyDbObjectId id = scene.add<KalDbTestOutline>();
    scene.edit<KalDbTestOutline>(id, [](KalDbTestOutline& owner) {
        KalGeSegment2d& bottom = *outlineOf(owner).ringAt(0)->firstSegment();
        // The parent seen from a segment is the stored object, although the outline was given the
        // implementation object as its parent.
        EXPECT_EQ(bottom.dbParent(), &owner);
        bottom.setVisible(false);
        ASSERT_EQ(bottom.setEndPoint(ZyGePoint2d(12, 0)), Hosk::eOk);
    });
    scene.saveAndReopen();
    {
        auto owner = scene.read<KalDbTestOutline>(id);
        const KalGeSegment2d& bottom = *outlineOf(*owner.object()).ringAt(0)->firstSegment();
        EXPECT_FALSE(bottom.isVisible());
        EXPECT_TRUE(bottom.endPoint().isEqualTo(ZyGePoint2d(12, 0)));
    }
    // A separate edit, so that the single undo below takes back only the change to visible and
    // leaves the segment hidden, as it was saved.
    scene.edit<KalDbTestOutline>(
        id, [](KalDbTestOutline& owner) { outlineOf(owner).ringAt(0)->firstSegment()->setVisible(true); });
    scene.undo();
    auto owner = scene.read<KalDbTestOutline>(id);
    EXPECT_FALSE(outlineOf(*owner.object()).ringAt(0)->firstSegment()->isVisible());
}

TEST(KalGeProfileOwned, DirectEditsAreUndoneAndReportedThroughUpdateTransientData)
{
    KalScene scene;
    const ZyDbObjectId id = scene.add<KalDbTestOutline>();
    scene.edit<KalDbTestOutline>(id, [](KalDbTestOutline& owner) {
        KalGeProfile& outline = outlineOf(owner);
        // The array takes a pointer to the base class, so ownership moves from the ring pointer
        // into one of that type.
        std::unique_ptr<KalImpObj> hole(ProfileFixtures::rectangleRing(4, 4, 6, 6).release());
        ASSERT_EQ(outline.ringArray().append(hole), Hosk::eOk);
        // The curve is moved through its raw pointer, past the segment and the profile, which is
        // why updateTransientData has to be called by hand afterwards.
        outline.ringAt(0)->firstSegment()->curvePtr()->translateBy(ZyGeVector2d(0.0, -1.0));
        // Neither edit went through the profile, so nobody has been told yet.
        EXPECT_TRUE(owner.parameterChanges().empty());
        outline.updateTransientData();
        EXPECT_FALSE(owner.parameterChanges().empty());
    });
    EXPECT_EQ(scene.read<KalDbTestOutline>(id)->impAs<KalTestOutlineImp>()->outline.count(), 2);
    scene.undo();
    auto owner = scene.read<KalDbTestOutline>(id);
    // The undo removes the appended ring, although it was added directly to the array.
    EXPECT_EQ(outlineOf(*owner.object()).count(), 1);
}
