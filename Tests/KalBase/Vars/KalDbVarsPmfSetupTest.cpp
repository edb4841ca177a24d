// The drawing's facet settings: read by the geometry without making a record, kept in the file, and announced
// when the deviation changes, by an edit or by its undo.
#include "KalScene.h"

#include "Notifications/KalNotificationMgr.h"
#include "Profiles/KalGeFacets.h"
#include "Vars/KalDbVarsPmfSetup.h"

#include "ZyDbHostApplicationServices.h"

#include <cmath>
#include <limits>

namespace {

struct FacetListener : KalNotificationReactor {
    FacetListener() { KalNotificationMgr::instance().addReactor(this); }
    std::vector<ZyDbDatabase*> heard;
    void changeOccurred(ZyDbDatabase* database, const std::wstring& name) override
    {
        if (KalNotificationMgr::isSameName(name, KalDbVarsPmfSetup::kFacetDeviationChanged)) {
            heard.push_back(database);
        }
    }
};

ZyDbObjectId makeSetup(KalScene& scene, double deviation, std::int32_t maxFacets)
{
    scene.database()->beginUndoStep();
    KalDbVarsPmfSetup* setup = KalDbVarsPmfSetup::get(scene.database(), ZyDb::kForWrite);
    EXPECT_NE(setup, nullptr);
    ZyDbObjectId id;
    if (setup != nullptr) {
        EXPECT_EQ(setup->setFacetDeviation(deviation), Hosk::eOk);
        EXPECT_EQ(setup->setMaxFacets(maxFacets), Hosk::eOk);
        id = setup->objectId();
        EXPECT_EQ(setup->close(), Hosk::eOk);
    }
    scene.database()->endUndoStep();
    return id;
}

} // namespace

TEST(KalDbVarsPmfSetup, TheGeometryReadsTheDrawingsSettingsOrTheStandardOnes)
{
    KalScene scene;
    double deviation = 1.0;
    int maxFacets = 7;
    // No drawing at all leaves the caller's values.
    zydbHostApplicationServices()->setWorkingDatabase(nullptr);
    Kal::getFacetDeviationAndMaxFacets(nullptr, deviation, maxFacets);
    EXPECT_EQ(deviation, 1.0);
    EXPECT_EQ(maxFacets, 7);
    // A drawing without a record has the standard values, and asking does not make one.
    Kal::getFacetDeviationAndMaxFacets(scene.database(), deviation, maxFacets);
    EXPECT_EQ(deviation, 0.5);
    EXPECT_EQ(maxFacets, 128);
    EXPECT_TRUE(KalDbVarsPmfSetup::find(scene.database()).isNull());

    makeSetup(scene, 0.01, 300);
    Kal::getFacetDeviationAndMaxFacets(scene.database(), deviation, maxFacets);
    EXPECT_EQ(deviation, 0.01);
    EXPECT_EQ(maxFacets, 300);
    // Without a drawing the working drawing answers.
    zydbHostApplicationServices()->setWorkingDatabase(scene.database());
    EXPECT_EQ(Kal::facetDeviation(), 0.01);
    zydbHostApplicationServices()->setWorkingDatabase(nullptr);
    EXPECT_EQ(Kal::facetDeviation(), KalDbVarsPmfSetup::kStandardFacetDeviation);

    scene.saveAndReopen();
    EXPECT_EQ(Kal::facetDeviation(scene.database()), 0.01);
    Kal::getFacetDeviationAndMaxFacets(scene.database(), deviation, maxFacets);
    EXPECT_EQ(maxFacets, 300);
}

TEST(KalDbVarsPmfSetup, RefusesSettingsThatCannotFacet)
{
    KalScene scene;
    const ZyDbObjectId id = makeSetup(scene, 0.2, 64);
    scene.edit<KalDbVarsPmfSetup>(id, [](KalDbVarsPmfSetup& setup) {
        for (const double bad : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
            EXPECT_EQ(setup.setFacetDeviation(bad), Hosk::eInvalidInput) << bad;
        }
        EXPECT_EQ(setup.setMaxFacets(Kal::kMinimumFacetsPerCircle - 1), Hosk::eInvalidInput);
        EXPECT_EQ(setup.facetDeviation(), 0.2);
        EXPECT_EQ(setup.maxFacets(), 64);
    });
}

TEST(KalDbVarsPmfSetup, ANewDeviationIsAnnouncedOnceAlsoWhenUndone)
{
    KalScene scene;
    FacetListener listener;
    const ZyDbObjectId id = makeSetup(scene, 0.5, 128);
    EXPECT_TRUE(listener.heard.empty()); // the standard deviation is nothing new

    scene.edit<KalDbVarsPmfSetup>(id, [](KalDbVarsPmfSetup& setup) { EXPECT_EQ(setup.setMaxFacets(200), Hosk::eOk); });
    EXPECT_TRUE(listener.heard.empty());
    scene.edit<KalDbVarsPmfSetup>(id,
                                  [](KalDbVarsPmfSetup& setup) { EXPECT_EQ(setup.setFacetDeviation(0.1), Hosk::eOk); });
    ASSERT_EQ(listener.heard.size(), 1u);
    EXPECT_EQ(listener.heard[0], scene.database());

    scene.undo();
    ASSERT_EQ(listener.heard.size(), 2u);
    EXPECT_EQ(Kal::facetDeviation(scene.database()), 0.5);
    // Reading the file is no change.
    scene.saveAndReopen();
    EXPECT_EQ(listener.heard.size(), 2u);
}

TEST(KalDbVarsPmfSetup, TheAnnotationScaleIsTheStandardOneUntilSetAndIsKeptInTheFile)
{
    KalScene scene;
    EXPECT_EQ(KalDbVarsPmfSetup::getAnnotationScale(nullptr), KalDbVarsPmfSetup::kStandardAnnotationScale);
    EXPECT_EQ(KalDbVarsPmfSetup::getAnnotationScale(scene.database()), 1.0);
    EXPECT_TRUE(KalDbVarsPmfSetup::find(scene.database()).isNull());

    const ZyDbObjectId id = makeSetup(scene, 0.5, 128);
    EXPECT_EQ(KalDbVarsPmfSetup::getAnnotationScale(scene.database()), 1.0);
    scene.edit<KalDbVarsPmfSetup>(id, [](KalDbVarsPmfSetup& setup) {
        EXPECT_EQ(setup.setAnnotationScale(100.0), Hosk::eOk);
        for (const double bad : {0.0, -1.0, std::nan(""), std::numeric_limits<double>::infinity()}) {
            EXPECT_EQ(setup.setAnnotationScale(bad), Hosk::eInvalidInput) << bad;
        }
    });
    EXPECT_EQ(KalDbVarsPmfSetup::getAnnotationScale(scene.database()), 100.0);
    scene.undo();
    EXPECT_EQ(KalDbVarsPmfSetup::getAnnotationScale(scene.database()), 1.0);
    scene.redo();
    scene.saveAndReopen();
    EXPECT_EQ(KalDbVarsPmfSetup::getAnnotationScale(scene.database()), 100.0);
}

// Records of the module's common version were filed without the annotation scale: such a record still reads,
// with its other settings and the standard scale.
TEST(KalDbVarsPmfSetup, AnOlderRecordWithoutTheAnnotationScaleReadsWithTheStandardOne)
{
    KalScene scene;
    const ZyDbObjectId id = makeSetup(scene, 0.25, 64);
    scene.edit<KalDbVarsPmfSetup>(
        id, [](KalDbVarsPmfSetup& setup) { EXPECT_EQ(setup.setAnnotationScale(100.0), Hosk::eOk); });
    ZyDbPmfFiler written(ZyDb::kFileFiler, scene.database());
    ASSERT_EQ(scene.read<KalDbVarsPmfSetup>(id)->pmfOutFields(&written), Hosk::eOk);

    const auto readBack = [&](const std::vector<std::uint8_t>& bytes, double& scale) {
        ZyDbPmfFiler filer(ZyDb::kFileFiler, scene.database(), bytes, written.ids());
        KalDbVarsPmfSetup read;
        // A value set before the read must not survive it.
        EXPECT_EQ(read.setAnnotationScale(7.0), Hosk::eOk);
        const Hosk::ErrorStatus status = read.pmfInFields(&filer);
        EXPECT_EQ(read.facetDeviation(), 0.25);
        EXPECT_EQ(read.maxFacets(), 64);
        scale = read.annotationScale();
        return status;
    };
    double scale = 0.0;
    EXPECT_EQ(readBack(written.bytes(), scale), Hosk::eOk);
    EXPECT_EQ(scale, 100.0);

    // The older form: without the scale, and with the common version as the record's own. Its version is the
    // last 16-bit item equal to the present one: the settings after it (0.25, 64, the unit code and two
    // switches) hold no such bytes.
    std::vector<std::uint8_t> older = written.bytes();
    older.resize(older.size() - sizeof(double));
    const std::int16_t present = KalDbVarsPmfSetup::currentVersion();
    std::size_t at = older.size() - sizeof(std::int16_t);
    while (at > 0 && !(older[at] == static_cast<std::uint8_t>(present) && older[at + 1] == 0)) {
        --at;
    }
    ASSERT_GT(at, 0u);
    older[at] = static_cast<std::uint8_t>(KalVersion::kCurrent);
    EXPECT_EQ(readBack(older, scale), Hosk::eOk);
    EXPECT_EQ(scale, KalDbVarsPmfSetup::kStandardAnnotationScale);
}
