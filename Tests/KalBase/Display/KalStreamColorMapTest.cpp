// Bodies whose faces carry colours: each colour the map names is drawn under its component, hidden with it,
// and streams that keep bodies whole take the body as it is.
#include "Display/KalDispComp.h"
#include "Display/KalStreamCollectBodies.h"
#include "Display/KalStreamColorToPropsMap.h"
#include "Display/KalStreamZyGi.h"

#include "ZyDbDatabase.h"
#include "ZyGiDrawContext.h"
#include "ZyGiRecordingSink.h"

#include "Moldex/Body.h"
#include "Moldex/Face.h"

#include <gtest/gtest.h>

#include <variant>
#include <vector>

namespace {

constexpr std::int16_t kTopColor = 5;
constexpr std::size_t kCubeEdges = 12;

// A unit cube whose top face carries kTopColor, or every face when `allFaces`.
Moldex::Body coloredCube(bool allFaces)
{
    Moldex::Body cube = Moldex::Body::box({0, 0, 0}, {1, 1, 1});
    // Of the cube's axis-aligned normals only +Z has a z above 0.5, so without allFaces one face
    // is coloured and five stay plain.
    for (Moldex::Face* face = cube.faceList(); face != nullptr; face = face->next())
        if (allFaces || face->plane().normal.z > 0.5)
            face->setColor(kTopColor);
    return cube;
}

// Keeps the colour each line is drawn in.
class LineColors : public KalStreamHosk {
public:
    // The properties are read as each line arrives, because the stream may have pushed a component
    // for that line and pops it again later.
    void streamWcs(const ZyGePoint3d&, const ZyGePoint3d&) override { colors.push_back(properties().color); }
    std::vector<ZyGiColor> colors;
};

KalDispCompEnt component(std::int16_t colorIndex, bool visible = true)
{
    KalDispCompEnt result;
    EXPECT_EQ(result.setColorIndex(colorIndex), Hosk::eOk);
    EXPECT_EQ(result.setIsVisible(visible), Hosk::eOk);
    return result;
}

TEST(KalStreamColorMap, LinesTakeTheirFacesColourComponentAndAHiddenOneDropsThem)
{
    // Both components share one colour index, so the hidden case differs from the mapped one by
    // visibility alone.
    const KalDispCompEnt red = component(1);
    const KalDispCompEnt hidden = component(1, false);
    // The expected colours are asked of a stream, once with the component pushed and once bare. If
    // the two were equal, the cases below could not tell mapped lines from unmapped ones.
    LineColors reference;
    reference.pushDisplayProps(&red);
    const ZyGiColor redColor = reference.properties().color;
    const ZyGiColor plainColor = LineColors().properties().color;
    ASSERT_NE(redColor, plainColor);

    struct Case {
        const char* name;
        const KalDispCompEnt* component;
        std::int16_t mappedColor;
        std::size_t lines;
        ZyGiColor color;
    };
    // All six faces carry colour 5. Mapping 5 gives 12 red lines, or none when the component is
    // hidden; mapping 6 names a colour no face has, so all 12 stay plain. With no lines drawn, the
    // hidden case's colour is not compared.
    const Case cases[] = {
        {"mapped", &red, kTopColor, kCubeEdges, redColor},
        {"hidden", &hidden, kTopColor, 0, plainColor},
        {"another colour mapped", &red, kTopColor + 1, kCubeEdges, plainColor},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        KalStreamColorToPropsMap map;
        map.set(test.mappedColor, test.component);
        LineColors stream;
        stream.stream(coloredCube(true), &map);
        ASSERT_EQ(stream.colors.size(), test.lines);
        for (const ZyGiColor& color : stream.colors)
            EXPECT_EQ(color, test.color);
        // Whatever the map pushed must be popped again, also when the component was hidden and
        // nothing was drawn.
        EXPECT_EQ(stream.depths().properties, 1u);
    }
}

TEST(KalStreamColorMap, APictureDrawsOneShellPerColourAndACollectionTheWholeBody)
{
    const KalDispCompEnt red = component(1);
    KalStreamColorToPropsMap map;
    map.set(kTopColor, &red, "Top");

    ZyDbDatabase drawing;
    ZyGiRecordingSink sink;
    ZyGiDrawContext context(sink, drawing.currentViewport());
    KalStreamZyGi picture(context, &drawing);
    picture.stream(coloredCube(false), &map);
    // The five faces without a mapped colour come first as one shell, then the top face in a shell
    // of its own under the mapped component and its name.
    ASSERT_EQ(sink.size(), 2u);
    EXPECT_EQ(std::get<ZyGiShell>(sink.records()[0].shape).faceSizes.size(), 5u);
    EXPECT_EQ(std::get<ZyGiShell>(sink.records()[1].shape).faceSizes.size(), 1u);
    EXPECT_NE(sink.records()[0].properties.color, sink.records()[1].properties.color);
    EXPECT_EQ(sink.records()[1].properties.componentName, "Top");

    KalStreamCollectBodies collection;
    collection.stream(coloredCube(false), &map);
    Moldex::Body collected;
    ASSERT_TRUE(collection.getBody(collected));
    EXPECT_NEAR(collected.volume(), 1.0, 1e-9);
}

} // namespace
