// The reference checks of audits: which references fail, the one line each failure prints, and lists of
// references cleared of the bad ones.
#include "KalUtilities/KalAuditUtilities.h"

#include "KalScene.h"

#include "ZyDbAuditInfo.h"
#include "ZyDbHandle.h"
#include "ZyDbLayerTableRecord.h"
#include "ZyDbLine.h"

#include <gtest/gtest.h>

namespace {

// A drawing with a line that refers, a line, an erased line and a line in another drawing.
struct AuditScene {
    // The four lines differ in what their ids lead to: line is live in the referrer's drawing,
    // erased keeps a non-null id whose object is gone, and elsewhere is live but belongs to the
    // second drawing. The checks can therefore fail for one reason at a time.
    AuditScene()
    {
        referrer = scene.add<ZyDbLine>(ZyGePoint3d{0, 0, 0}, ZyGePoint3d{1, 0, 0});
        line = scene.add<ZyDbLine>(ZyGePoint3d{0, 0, 0}, ZyGePoint3d{0, 1, 0});
        erased = scene.add<ZyDbLine>(ZyGePoint3d{0, 0, 0}, ZyGePoint3d{1, 1, 0});
        // ASSERT_EQ returns from the function around it, which here is the lambda, so a failed
        // erase is reported while the constructor goes on.
        scene.edit<ZyDbLine>(erased, [](ZyDbLine& entity) { ASSERT_EQ(entity.erase(), Hosk::eOk); });
        elsewhere = other.add<ZyDbLine>(ZyGePoint3d{0, 0, 0}, ZyGePoint3d{1, 0, 0});
    }
    // Builds the start of a printed failure from the referrer's own handle, because the drawing
    // gives out the handle and a test can't know it beforehand.
    std::wstring prefix() const { return L"ZyDbLine " + referrer.handle().toText() + L": "; }

    KalScene scene;
    KalScene other;
    ZyDbObjectId referrer;
    ZyDbObjectId line;
    ZyDbObjectId erased;
    ZyDbObjectId elsewhere;
};

} // namespace

TEST(KalAuditUtilities, AFailedSymbolCheckPrintsOneLineNamingTheExpectedClass)
{
    AuditScene drawing;
    const ZyDbObjectId layer = drawing.scene.database()->layerZero();
    // With this flag a printed line ends in "set to Standard"; the next test leaves it out and
    // gets "would be set to Standard".
    ZyDbAuditInfo info(true);
    auto referrer = drawing.scene.read<ZyDbLine>(drawing.referrer);
    const ZyRxClass* layerClass = ZyDbLayerTableRecord::desc();

    EXPECT_EQ(KalAuditUtilities::verifySymbolReferenceAndPrintAuditError(&info, referrer.object(), layer, layerClass),
              Hosk::eOk);
    // The id is live and in the same drawing, so the class is the one thing wrong with it.
    EXPECT_EQ(
        KalAuditUtilities::verifySymbolReferenceAndPrintAuditError(&info, referrer.object(), drawing.line, layerClass),
        Hosk::eWrongClass);
    EXPECT_EQ(KalAuditUtilities::verifySymbolReferenceAndPrintAuditError(&info, referrer.object(), ZyDbObjectId(),
                                                                         layerClass),
              Hosk::eNullObjectId);
    // Three checks give two lines, because the reference that passed prints nothing.
    ASSERT_EQ(info.lines().size(), 2U);
    EXPECT_EQ(info.lines()[0],
              drawing.prefix() + L"ZyDbLayerTableRecord: object of the wrong class (), set to Standard");
    EXPECT_EQ(info.lines()[1], drawing.prefix() + L"ZyDbLayerTableRecord: null object reference (), set to Standard");
    // A failed check prints its line but leaves the error count at 0.
    EXPECT_EQ(info.numErrors(), 0);
}

TEST(KalAuditUtilities, EntityReferencesMustOpenAsTheClassInTheReferrersDrawing)
{
    AuditScene drawing;
    ZyDbAuditInfo info;
    auto referrer = drawing.scene.read<ZyDbLine>(drawing.referrer);
    const ZyRxClass* lineClass = ZyDbLine::desc();
    // The checks share one audit info, so their lines pile up in call order and the indexes below
    // count from the first failure of the test.
    const auto check = [&](ZyDbObjectId id) {
        return KalAuditUtilities::verifyEntityReferenceAndPrintAuditError(&info, referrer.object(), id, lineClass);
    };
    EXPECT_EQ(check(drawing.line), Hosk::eOk);
    EXPECT_EQ(check(drawing.erased), Hosk::eWasErased);
    EXPECT_EQ(check(drawing.elsewhere), Hosk::eOtherDatabase);
    ASSERT_EQ(info.lines().size(), 2U);
    EXPECT_EQ(info.lines()[0], drawing.prefix() + L"ZyDbLine: object was erased (), would be set to Standard");

    // A reference that the drawing keeps is told without a referrer and may lie anywhere.
    ZyDbDatabase* database = drawing.scene.database();
    // The same id failed above with eOtherDatabase; with the database in place of a referring
    // object it passes.
    EXPECT_EQ(KalAuditUtilities::verifyEntityReferenceAndPrintAuditError(&info, database, drawing.elsewhere, lineClass),
              Hosk::eOk);
    EXPECT_EQ(KalAuditUtilities::verifyEntityReferenceAndPrintAuditError(&info, database, ZyDbObjectId(), lineClass),
              Hosk::eNullObjectId);
    ASSERT_EQ(info.lines().size(), 3U);
    // With no referrer there is no class and handle in front, so the line starts at the expected
    // class.
    EXPECT_EQ(info.lines()[2], L"ZyDbLine: null object reference (), would be set to Standard");

    // The first switch lets a null reference pass and the second an erased one. With both off, a
    // live line still fails below on its class.
    EXPECT_EQ(KalAuditUtilities::verifyEntityReference(database, ZyDbObjectId(), lineClass, true, false), Hosk::eOk);
    EXPECT_EQ(KalAuditUtilities::verifyEntityReference(database, drawing.erased, lineClass, false, true), Hosk::eOk);
    EXPECT_EQ(
        KalAuditUtilities::verifyEntityReference(database, drawing.line, ZyDbLayerTableRecord::desc(), false, false),
        Hosk::eWrongClass);
    // Without a class any live object will do, so the line passes where it failed against the
    // layer class.
    EXPECT_EQ(KalAuditUtilities::verifyEntityReference(database, drawing.line, nullptr, false, false), Hosk::eOk);
}

TEST(KalAuditUtilities, BadReferencesAreCountedAndRemovedKeepingTheOrderOfTheRest)
{
    AuditScene drawing;
    const ZyDbObjectId layer = drawing.scene.database()->layerZero();
    const ZyDbObjectId null;
    // Against the line class two of the five are bad, the layer by its class and the null id. The
    // referrer stands at both ends to show that duplicates are kept.
    const std::vector<ZyDbObjectId> references{drawing.referrer, layer, drawing.line, null, drawing.referrer};
    const ZyRxClass* lineClass = ZyDbLine::desc();
    auto referrer = drawing.scene.read<ZyDbLine>(drawing.referrer);

    std::vector<ZyDbObjectId> ids = references;
    // The last switch is off, so the two bad references are counted and the list stays as it was.
    EXPECT_EQ(KalAuditUtilities::verifySymbolReferences(referrer.object(), ids, lineClass, false, false, false), 2);
    EXPECT_EQ(ids, references);
    // Null ids are allowed here, so the layer alone is counted and taken out, which leaves four of
    // the five.
    EXPECT_EQ(KalAuditUtilities::verifySymbolReferences(referrer.object(), ids, lineClass, true, false, true), 1);
    EXPECT_EQ(ids, (std::vector<ZyDbObjectId>{drawing.referrer, drawing.line, null, drawing.referrer}));
    // The call before took the layer out, so the list is filled again before both bad references
    // are counted.
    ids = references;
    EXPECT_EQ(KalAuditUtilities::verifySymbolReferences(referrer.object(), ids, lineClass, false, false, true), 2);
    EXPECT_EQ(ids, (std::vector<ZyDbObjectId>{drawing.referrer, drawing.line, drawing.referrer}));
}
