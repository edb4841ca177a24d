// The reference map's records with clone kinds: which list each goes to, and what the map keeps of it.
#include "KalScene.h"

#include "Relations/KalObjReferenceMap.h"

#include "ZyDbLine.h"

TEST(KalObjReferenceMap, ARecordCountsAsTheReferenceItNamesAndKeepsItsCloneKinds)
{
    KalScene scene;
    const ZyDbObjectId wall = scene.add<ZyDbLine>();
    const ZyDbObjectId blockReference = scene.add<ZyDbLine>();
    const ZyDbObjectId nested = scene.add<ZyDbLine>();

    KalObjReferenceMap map(1);
    EXPECT_TRUE(map.add(std::make_unique<KalObjReferenceInfo>(wall, KalRelation::kSecondHost, 0, 1)));
    EXPECT_FALSE(map.add(std::make_unique<KalObjReferenceInfo>(wall, KalRelation::kPlain, 1, 0))); // repeated
    EXPECT_FALSE(map.add(std::make_unique<KalObjReferenceInfo>(ZyDbObjectId::kNull)));
    EXPECT_FALSE(map.add(std::unique_ptr<KalObjReferenceInfo>()));
    const KalObjectId throughBlock{nested, {blockReference}};
    EXPECT_TRUE(map.add(std::make_unique<KalObjReferenceInfo>(throughBlock, KalRelation::kPlain, 1, 0)));

    // The plain record is a plain reference only; the one through a block reference is an enhanced one.
    EXPECT_EQ(map.entries(), (std::vector<KalObjReference>{{wall, KalRelation::kSecondHost}}));
    EXPECT_EQ(map.enhancedReferences(), (std::vector<KalObjectId>{throughBlock}));
    ASSERT_EQ(map.referenceInfos().size(), 2U);
    const KalObjReferenceInfo& first = map.referenceInfos()[0];
    EXPECT_EQ(first.reference().id, wall);
    EXPECT_FALSE(first.isThroughBlocks());
    EXPECT_EQ(first.relationKind(), KalRelation::kSecondHost);
    EXPECT_EQ(first.firstCloneKind(), 0);
    EXPECT_EQ(first.secondCloneKind(), 1);
    EXPECT_TRUE(map.referenceInfos()[1].isThroughBlocks());
    EXPECT_EQ(map.referenceInfos()[1].firstCloneKind(), 1);
}
