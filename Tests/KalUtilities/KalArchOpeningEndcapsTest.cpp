// The opening endcap style that a door, window or opening keeps through its anchor in the wall, chosen by name.
#include "KalUtilities/KalArch.h"

#include "KalOpeningFixture.h"
#include "KalSceneRecords.h"

#include "KalOpeningEndcaps/KalDictOpeningEndcapStyle.h"

#include "ZyDbDictionary.h"

#include <gtest/gtest.h>

namespace {

constexpr const wchar_t* kByStyle = L"By Opening Endcap Style";

// A wall with an opening anchored in it, and the opening endcap styles "Jamb" and "Sill".
struct OpeningEndcapScene {
    OpeningEndcapScene()
    {
        KalSceneRecords::addRecords<KalDictOpeningEndcapStyle>(scene.database(), {L"Jamb", L"Sill"});
        opening = KalOpeningTest::anchoredOpening(scene, KalOpeningTest::standardWall(scene), 30.0, 0.0);
    }
    // SetEndcap on the opening open for write.
    bool set(const KalRmCString& name)
    {
        bool answer = false;
        scene.edit<KalDbOpening>(
            opening, [&](KalDbOpening& edited) { answer = KalArch::SetEndcap(&edited, scene.database(), name); });
        return answer;
    }
    std::wstring name() { return KalArch::GetEndcapName(scene.read<KalDbOpening>(opening).object()).str(); }
    ZyDbObjectId style()
    {
        const ZyDbObjectId anchor = KalOpeningTest::anchorOf(scene, opening);
        return scene.read<KalDbAnchorOpeningBaseToWall>(anchor)->openingEndcapStyleId();
    }

    KalScene scene;
    ZyDbObjectId opening;
};

TEST(KalArchOpeningEndcaps, AStyleIsChosenByNameAndTakenAwayByTheExactByStyleName)
{
    OpeningEndcapScene drawing;
    EXPECT_EQ(drawing.name(), kByStyle);

    // Style names match as the dictionary's keys do.
    EXPECT_TRUE(drawing.set(L"jamb"));
    EXPECT_EQ(drawing.name(), L"Jamb");
    drawing.scene.saveAndReopen();
    EXPECT_EQ(drawing.name(), L"Jamb");

    // A name that no style has, and the by-style name in another letter case, change nothing.
    EXPECT_FALSE(drawing.set(L"Head"));
    EXPECT_FALSE(drawing.set(L"by opening endcap style"));
    EXPECT_EQ(drawing.name(), L"Jamb");

    EXPECT_TRUE(drawing.set(kByStyle));
    EXPECT_TRUE(drawing.style().isNull());
    EXPECT_EQ(drawing.name(), kByStyle);
    drawing.scene.undo();
    EXPECT_EQ(drawing.name(), L"Jamb");
}

TEST(KalArchOpeningEndcaps, NothingChangesWithoutAWritableOpeningADrawingOrTheDrawingsStyles)
{
    OpeningEndcapScene drawing;
    ASSERT_TRUE(drawing.set(L"Sill"));
    const ZyDbObjectId sill = drawing.style();

    EXPECT_FALSE(KalArch::SetEndcap(nullptr, drawing.scene.database(), L"Jamb"));
    drawing.scene.edit<KalDbOpening>(
        drawing.opening, [&](KalDbOpening& edited) { EXPECT_FALSE(KalArch::SetEndcap(&edited, nullptr, L"Jamb")); });
    {
        auto opened = drawing.scene.read<KalDbOpening>(drawing.opening);
        EXPECT_FALSE(KalArch::SetEndcap(opened.object(), drawing.scene.database(), L"Jamb"));
    }
    {
        // While the named objects are open for write elsewhere, the styles cannot be looked up.
        ZyDbObjectPointer<ZyDbDictionary> namedObjects(drawing.scene.database()->namedObjectsDictionaryId(),
                                                       ZyDb::kForWrite);
        ASSERT_EQ(namedObjects.openStatus(), Hosk::eOk);
        EXPECT_FALSE(drawing.set(L"Jamb"));
        EXPECT_FALSE(drawing.set(kByStyle));
    }
    EXPECT_EQ(drawing.style(), sill);
    // Every failure closed the anchor again: it opens for write.
    ZyDbObjectPointer<KalDbAnchorOpeningBaseToWall> anchor(KalOpeningTest::anchorOf(drawing.scene, drawing.opening),
                                                           ZyDb::kForWrite);
    EXPECT_EQ(anchor.openStatus(), Hosk::eOk);
}

TEST(KalArchOpeningEndcaps, AnOpeningWithoutAWallAnchorHasNoEndcapName)
{
    KalScene scene;
    const ZyDbObjectId loose = scene.add<KalDbOpening>();
    EXPECT_EQ(KalArch::GetEndcapName(scene.read<KalDbOpening>(loose).object()).str(), L"");
    EXPECT_EQ(KalArch::GetEndcapName(static_cast<const KalDbOpeningBase*>(nullptr)).str(), L"");
    scene.edit<KalDbOpening>(
        loose, [&](KalDbOpening& edited) { EXPECT_FALSE(KalArch::SetEndcap(&edited, scene.database(), kByStyle)); });
}

} // namespace
