// Marker scopes: what is drawn inside nested scopes carries their tags, outermost first, and each scope takes
// its tag away when it ends, also when a scope inside it was left open.
#include "Display/KalGsMarkerScopes.h"
#include "Display/KalDbDispRep.h"
#include "Display/KalDispMaterialInfo.h"
#include "Display/KalStreamZyGi.h"

#include "ZyDbDatabase.h"
#include "ZyGiDrawContext.h"
#include "ZyGiRecordingSink.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

constexpr std::int32_t kBrickComponent = 3;

std::int32_t kindOf(KalGsMarkerTagKind kind)
{
    return static_cast<std::int32_t>(kind);
}

TEST(KalGsMarkerScopes, WhatIsDrawnInsideCarriesTheTagsOfEveryOpenScopeOutermostFirst)
{
    ZyDbDatabase drawing;
    ZyGiRecordingSink sink;
    ZyGiDrawContext context(sink, drawing.currentViewport());
    KalStreamZyGi stream(context, &drawing);
    const auto drawLine = [&] {
        stream.stream(ZyGePoint3d(0, 0, 0), ZyGePoint3d(1, 0, 0));
        return sink.records().back().properties.markerTags;
    };
    const ZyDbObjectId styleId = ZyDbObjectId::fromRaw(77);
    const KalDispMaterialInfo brick(KalDispMaterialInfo::kStyleLocation, styleId, kBrickComponent, true);
    const KalDbDispRep representation;
    {
        const KalGsMarkerPushPopBranchInfoNode branch(stream, true);
        {
            const KalGsMarkerPushPopCustomOverrideInfoNode custom(stream);
            const KalGsMarkerMaterialCompDispInfo material(stream, &representation, &brick);
            const std::vector<ZyGiMarkerTag> tags = drawLine();
            ASSERT_EQ(tags.size(), 3u);
            EXPECT_EQ(tags[0].kind, kindOf(KalGsMarkerTagKind::kBranch));
            EXPECT_TRUE(tags[0].flag);
            EXPECT_EQ(tags[1].kind, kindOf(KalGsMarkerTagKind::kCustomOverride));
            EXPECT_EQ(tags[2].kind, kindOf(KalGsMarkerTagKind::kMaterialComponent));
            EXPECT_EQ(tags[2].style, styleId.asRaw());
            EXPECT_EQ(tags[2].component, kBrickComponent);
            EXPECT_EQ(tags[2].location, KalDispMaterialInfo::kStyleLocation);
            EXPECT_TRUE(tags[2].flag);
        }
    }
    EXPECT_TRUE(drawLine().empty());
    // A scope that ends before one opened inside it takes that one's tag too; the inner one then takes nothing.
    auto outer = std::make_unique<KalGsMarkerPushPopBranchInfoNode>(stream, false);
    auto inner = std::make_unique<KalGsMarkerPushPopCustomBlockInfo>(stream, false);
    EXPECT_EQ(drawLine().size(), 2u);
    outer.reset();
    EXPECT_TRUE(drawLine().empty());
    inner.reset();
    EXPECT_TRUE(drawLine().empty());
}

} // namespace
