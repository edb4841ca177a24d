#include "GraphicsFixtures.h"

#include "ZyGiColorTable.h"
#include "ZyGiSvgText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

using namespace GraphicsFixtures;

namespace {

constexpr double kPi = std::numbers::pi;

std::size_t countOf(const std::string& text, char c)
{
    return static_cast<std::size_t>(std::count(text.begin(), text.end(), c));
}

} // namespace

// SVG's y axis points down, so an arc that turns counter-clockwise in the drawing turns in SVG's negative
// sense (sweep flag 0) and a clockwise one in its positive sense (1).
TEST(SvgWriter, ArcsAreTrueArcsWithTheirSweepDirection)
{
    struct Case {
        const char* name;
        ZyGiArc arc;
        const char* pathData;
    };
    ZyGiArc clockwise = planArc({0.0, 0.0, 0.0}, 1.0, 0.0, kPi / 2.0);
    clockwise.normal = ZyGeVector3d(0.0, 0.0, -1.0);
    const Case cases[] = {
        {"counter-clockwise quarter", planArc({0.0, 0.0, 0.0}, 1.0, 0.0, kPi / 2.0), "M1 0 A1 1 0 0 0 0 -1"},
        {"clockwise quarter", clockwise, "M1 0 A1 1 0 0 1 0 1"},
        {"three quarters", planArc({0.0, 0.0, 0.0}, 1.0, 0.0, 1.5 * kPi), "M1 0 A1 1 0 1 0 0 1"},
        {"full circle in two halves", planArc({0.0, 0.0, 0.0}, 1.0, 0.0, 2.0 * kPi),
         "M1 0 A1 1 0 0 0 -1 0 A1 1 0 0 0 1 0"},
        // SVG would leave out an arc that ends where it starts.
        {"a rounding short of a full circle", planArc({0.0, 0.0, 0.0}, 1.0, 0.0, 2.0 * kPi - 1e-12),
         "M1 0 A1 1 0 0 0 -1 0 A1 1 0 0 0 1 0"},
    };
    for (const Case& c : cases) {
        ZyGiRecordingSink recording;
        recording.arc(c.arc, entity(1));
        EXPECT_EQ(attributes(svgOf(recording), "path", "d"), std::vector<std::string>{c.pathData}) << c.name;
    }
}

TEST(SvgWriter, ACircleSeenAtASlantIsAnEllipseAndEdgeOnALine)
{
    ZyGiRecordingSink recording;
    recording.arc(planArc({0.0, 0.0, 0.0}, 1.0, 0.0, 2.0 * kPi), entity(1));
    // Looking down at 45° from the front, the circle's depth shrinks by cos 45°.
    EXPECT_EQ(attributes(svgOf(recording, {0.0, -1.0, 1.0}), "path", "d"),
              std::vector<std::string>{"M1 0 A1 0.707107 0 0 0 -1 0 A1 0.707107 0 0 0 1 0"});

    const std::vector<std::string> edgeOn = attributes(svgOf(recording, {0.0, -1.0, 0.0}), "path", "d");
    ASSERT_EQ(edgeOn.size(), 1u);
    EXPECT_EQ(edgeOn[0].find('A'), std::string::npos);
    EXPECT_NE(edgeOn[0].find("L-1 0"), std::string::npos);
}

TEST(SvgWriter, ViewBoxFitsTheDrawingWithAMargin)
{
    struct Case {
        const char* name;
        ZyGiShape shape;
        const char* viewBox;
    };
    const Case cases[] = {
        // 100 by 50, page y down, with 4 % of the longer side around it.
        {"line", ZyGiLine{{0.0, 0.0, 0.0}, {100.0, 50.0, 0.0}}, "-4 -54 108 58"},
        // The upper half circle reaches y = 1 at its top but never below its ends.
        {"half circle", planArc({0.0, 0.0, 0.0}, 1.0, 0.0, kPi), "-1.08 -1.08 2.16 1.16"},
        // From 10° to 80° the arc passes no extreme, so its ends bound it.
        {"small arc", planArc({0.0, 0.0, 0.0}, 10.0, kPi / 18.0, 7.0 * kPi / 18.0),
         "1.412018 -10.172541 8.760523 8.760523"},
    };
    for (const Case& c : cases) {
        ZyGiRecordingSink recording;
        if (const auto* line = std::get_if<ZyGiLine>(&c.shape))
            recording.line(line->start, line->end, entity(1));
        else
            recording.arc(std::get<ZyGiArc>(c.shape), entity(1));
        EXPECT_EQ(attributes(svgOf(recording), "svg", "viewBox"), std::vector<std::string>{c.viewBox}) << c.name;
    }
    EXPECT_EQ(attributes(svgOf(ZyGiRecordingSink{}), "svg", "viewBox"),
              std::vector<std::string>{"-0.04 -0.04 1.08 1.08"});
}

TEST(SvgWriter, PaperSizeSetsLineWeightsAndTheBackgroundIsWhite)
{
    ZyGiRecordingSink recording;
    ZyGiProperties heavy = entity(1);
    heavy.lineWeight = 50;
    heavy.color = {255, 255, 255};
    ZyGiProperties hairline = entity(2);
    hairline.lineWeight = 0;
    hairline.color = {255, 0, 0};
    recording.line({0.0, 0.0, 0.0}, {100.0, 50.0, 0.0}, heavy);
    recording.line({0.0, 0.0, 0.0}, {100.0, 0.0, 0.0}, hairline);
    const std::string svg = svgOf(recording);
    // The view box is 108 wide on 400 mm of paper: 0.27 drawing units per millimetre.
    EXPECT_EQ(attributes(svg, "svg", "width"), std::vector<std::string>{"400mm"});
    EXPECT_EQ(attributes(svg, "svg", "height"), std::vector<std::string>{"214.815mm"});
    EXPECT_EQ(attributes(svg, "path", "stroke-width"), (std::vector<std::string>{"0.135", "0.0135"}));
    // White would vanish on the paper.
    EXPECT_EQ(attributes(svg, "path", "stroke"), (std::vector<std::string>{"#000000", "#ff0000"}));
    EXPECT_EQ(attributes(svg, "rect", "fill"), std::vector<std::string>{"#ffffff"});
}

TEST(SvgWriter, LineTypesBecomeDashArrays)
{
    struct Case {
        const char* name;
        std::vector<double> dashes;
        double scale;
        const char* dashArray;
        const char* offset;
        const char* lineCap;
    };
    const Case cases[] = {
        // Dots are dashes of no length and keep the picture's round caps; other dashes end square.
        {"dash dot, scaled", {0.5, -0.25, 0.0, -0.25}, 2.0, "1 0.5 0 0.5", "", ""},
        // Starting with a gap: SVG must start with a dash, so the pattern is entered at the gap.
        {"leading gap", {-1.0, 2.0}, 1.0, "2 1", "2", "butt"},
        // Ending with a dash: it joins the first dash, which then begins three units in.
        {"trailing dash", {2.0, -1.0, 3.0}, 1.0, "5 1", "3", "butt"},
        {"only dashes is continuous", {2.0, 3.0}, 1.0, "", "", ""},
    };
    for (const Case& c : cases) {
        ZyGiRecordingSink recording;
        ZyGiProperties properties = entity(1);
        properties.lineType.dashes = c.dashes;
        properties.lineTypeScale = c.scale;
        recording.line({0.0, 0.0, 0.0}, {100.0, 0.0, 0.0}, properties);
        const std::string svg = svgOf(recording);
        const auto single = [](const char* value) {
            return *value ? std::vector<std::string>{value} : std::vector<std::string>{};
        };
        EXPECT_EQ(attributes(svg, "path", "stroke-dasharray"), single(c.dashArray)) << c.name;
        EXPECT_EQ(attributes(svg, "path", "stroke-dashoffset"), single(c.offset)) << c.name;
        EXPECT_EQ(attributes(svg, "path", "stroke-linecap"), single(c.lineCap)) << c.name;
    }
}

TEST(SvgWriter, TextAndClassNamesAreEscaped)
{
    ZyGiRecordingSink recording;
    ZyGiText text;
    text.position = ZyGePoint3d(0.0, 0.0, 0.0);
    text.height = 7.0;
    text.text = "a<b & \"c\" 'd'> \x01 \xFF \xC3\x98";
    recording.text(text, entity(1, "Kal<Odd>&\"Class\""));
    const std::string svg = svgOf(recording);
    EXPECT_NE(svg.find(">a&lt;b &amp; &quot;c&quot; &apos;d&apos;&gt; \xEF\xBF\xBD \xEF\xBF\xBD \xC3\x98</text>"),
              std::string::npos)
        << svg;
    EXPECT_EQ(attributes(svg, "g", "class"), std::vector<std::string>{"Kal&lt;Odd&gt;&amp;&quot;Class&quot;"});
    // A cap height of 7 is a font size of 10; upright text in a plan needs no turn.
    EXPECT_EQ(attributes(svg, "text", "font-size"), std::vector<std::string>{"10"});
    EXPECT_EQ(attributes(svg, "text", "transform"), std::vector<std::string>{"matrix(1 0 0 1 0 0)"});
}

TEST(SvgWriter, TurnedAndMirroredTextKeepsItsFrame)
{
    ZyGiRecordingSink recording;
    ZyGiText text;
    text.position = ZyGePoint3d(10.0, 20.0, 0.0);
    text.direction = ZyGeVector3d(0.0, 1.0, 0.0);
    text.text = "up";
    recording.text(text, entity(1));
    // Read from behind, the letters' up axis still points along -X but the text runs down the page.
    text.normal = ZyGeVector3d(0.0, 0.0, -1.0);
    recording.text(text, entity(2));
    EXPECT_EQ(attributes(svgOf(recording), "text", "transform"),
              (std::vector<std::string>{"matrix(0 -1 1 0 10 -20)", "matrix(0 -1 -1 0 10 -20)"}));
}

TEST(SvgWriter, HatchPatternsAreClippedToTheirRegion)
{
    ZyGiHatch hatch;
    hatch.loops = {square(0.0, 0.0, 10.0), square(4.0, 4.0, 2.0)};
    hatch.pattern = ZyGiHatchPattern::lines(0.0, 1.0, false);
    ZyGiRecordingSink recording;
    recording.hatch(hatch, entity(1));
    const std::string svg = svgOf(recording);

    const std::string region = "M0 0 L10 0 L10 -10 L0 -10 Z M4 -4 L6 -4 L6 -6 L4 -6 Z";
    EXPECT_EQ(attributes(svg, "clipPath", "id"), std::vector<std::string>{"hatch1"});
    EXPECT_NE(svg.find("<clipPath id=\"hatch1\"><path d=\"" + region + "\" clip-rule=\"evenodd\"/>"),
              std::string::npos);
    EXPECT_EQ(attributes(svg, "g", "clip-path"), std::vector<std::string>{"url(#hatch1)"});
    // Lines at y = 0, 1, ... 10 cover the square; the clip path keeps them out of the hole.
    const std::vector<std::string> paths = attributes(svg, "path", "d");
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(countOf(paths[1], 'M'), 11u);
    EXPECT_EQ(paths[1].substr(0, 22), "M0 0 L10 0 M0 -1 L10 -");
}

// Far from the origin a row number plus one equals itself, so rows must be counted, not stepped: a hatch
// there lays out its few lines instead of adding the same one without end.
TEST(SvgWriter, AHatchFarFromTheOriginLaysOutItsRowsOnce)
{
    constexpr double kFar = 1e290;
    ZyGiHatch hatch;
    hatch.loops = {square(kFar, kFar, 0.0)};
    hatch.pattern = ZyGiHatchPattern::lines(0.0, 50.0, false);
    ZyGiRecordingSink recording;
    recording.hatch(hatch, entity(1));
    const std::string svg = svgOf(recording);
    EXPECT_LT(svg.size(), 65536u);
}

TEST(SvgWriter, SolidAndTooDenseHatchesAreFilled)
{
    struct Case {
        const char* name;
        ZyGiHatchPattern pattern;
        std::vector<std::string> opacity;
    };
    const Case cases[] = {
        {"solid", ZyGiHatchPattern::solid(), {}},
        {"named solid", ZyGiHatchPattern::named("SOLID", 0.0, 1.0), {}},
        // Ten thousand lines across ten units cannot be read: a tone stands for them.
        {"too dense", ZyGiHatchPattern::lines(0.0, 0.001, false), {"0.35"}},
    };
    for (const Case& c : cases) {
        ZyGiHatch hatch;
        hatch.loops = {square(0.0, 0.0, 10.0)};
        hatch.pattern = c.pattern;
        ZyGiRecordingSink recording;
        ZyGiProperties properties = entity(1);
        properties.color = {0, 0, 255};
        recording.hatch(hatch, properties);
        const std::string svg = svgOf(recording);
        EXPECT_EQ(attributes(svg, "path", "fill"), std::vector<std::string>{"#0000ff"}) << c.name;
        EXPECT_EQ(attributes(svg, "path", "fill-rule"), std::vector<std::string>{"evenodd"}) << c.name;
        EXPECT_EQ(attributes(svg, "path", "fill-opacity"), c.opacity) << c.name;
        EXPECT_TRUE(attributes(svg, "clipPath", "id").empty()) << c.name;
    }
}

TEST(SvgWriter, HatchBoundariesKeepTheirArcs)
{
    // A disc of radius 1 from two half-turn edges (bulge 1), counter-clockwise: below, then above.
    ZyGiHatch hatch;
    hatch.loops = {{{{-1.0, 0.0, 0.0}, {1.0, 0.0, 0.0}}, {1.0, 1.0}}};
    hatch.pattern = ZyGiHatchPattern::solid();
    ZyGiRecordingSink recording;
    recording.hatch(hatch, entity(1));
    EXPECT_EQ(attributes(svgOf(recording), "path", "d"),
              std::vector<std::string>{"M-1 0 A1 1 0 0 0 1 0 A1 1 0 0 0 -1 0 Z"});
}

TEST(SvgWriter, ShellEdgesFollowTheirVisibility)
{
    // A roof of two slopes meeting at a ridge along Y; the ridge is a silhouette and one eave is hidden.
    ZyGiShell roof;
    roof.vertices = {{-1, 0, 0}, {0, 0, 1}, {1, 0, 0}, {-1, 1, 0}, {0, 1, 1}, {1, 1, 0}};
    roof.faceSizes = {4, 4};
    roof.faceVertices = {0, 1, 4, 3, 1, 2, 5, 4};
    roof.edgeVisibility = {kZyGiVisible, kZyGiSilhouette, kZyGiVisible, kZyGiInvisible,
                           kZyGiVisible, kZyGiVisible,    kZyGiVisible, kZyGiSilhouette};
    ZyGiRecordingSink recording;
    recording.shell(roof, entity(1));

    // From above both slopes face the viewer, so the ridge is no silhouette: one path of five edges.
    const std::vector<std::string> plan = attributes(svgOf(recording), "path", "d");
    ASSERT_EQ(plan.size(), 1u);
    EXPECT_EQ(countOf(plan[0], 'M'), 5u);

    // From the side one slope turns away, behind the other, and the ridge shows: the near slope's four edges,
    // while the far slope's edges lie on its outline, behind it. Nothing is painted over.
    const std::string side = svgOf(recording, {1.0, 0.0, 0.0});
    const std::vector<std::string> paths = attributes(side, "path", "d");
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_EQ(countOf(paths[0], 'M'), 4u);
    EXPECT_EQ(attributes(side, "path", "fill"), std::vector<std::string>{"none"});
}

TEST(SvgWriter, OutsideAPlanEachEntityDrawsWhatOfItIsSeenInItsOwnGroup)
{
    // From the front the near box hides the lower left of the far one, drawn first; each keeps one group, in
    // the order drawn, with its seen edges, face by face. A line of a third entity behind both, above the near
    // box, shows only beside the far one.
    ZyGiRecordingSink recording;
    recording.shell(box({1, 5, 1}, {3, 6, 3}), entity(2, "Far"));
    recording.shell(box({0, 0, 0}, {2, 1, 2}), entity(1, "Near"));
    recording.line({0, 8, 2.5}, {6, 8, 2.5}, entity(3, "Behind"));
    const std::string front = svgOf(recording, {0.0, -1.0, 0.0});
    EXPECT_EQ(attributes(front, "g", "class"), (std::vector<std::string>{"Far", "Near", "Behind"}));
    // Page x is world x and page y is -z.
    EXPECT_EQ(
        attributes(front, "path", "d"),
        (std::vector<std::string>{"M3 -1 L2 -1 M1 -3 L3 -3 M3 -1 L3 -3 M1 -3 L1 -2",
                                  "M2 0 L0 0 M0 -2 L2 -2 M2 0 L2 -2 M0 -2 L0 0", "M0 -2.5 L1 -2.5 M3 -2.5 L6 -2.5"}));
    EXPECT_EQ(attributes(front, "path", "fill"), (std::vector<std::string>(3, "none")));
}

TEST(SvgWriter, AnArcHalfBehindAFaceKeepsItsSeenHalfAsArcs)
{
    // From the front, a circle of radius 2 about (10, 5, 5) in the plane y = 5 behind a face that ends at
    // x = 10: its right half shows, as true arcs from the top and bottom of the circle.
    ZyGiShell face;
    face.vertices = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    face.faceSizes = {4};
    face.faceVertices = {0, 1, 2, 3};
    ZyGiArc circle;
    circle.center = ZyGePoint3d(10, 5, 5);
    circle.normal = ZyGeVector3d(0, -1, 0);
    circle.startVector = ZyGeVector3d(1, 0, 0);
    circle.radius = 2.0;
    circle.sweep = 2.0 * kPi;
    ZyGiRecordingSink recording;
    recording.shell(face, entity(1, "Face"));
    recording.arc(circle, entity(2, "Circle"));
    const std::vector<std::string> paths = attributes(svgOf(recording, {0.0, -1.0, 0.0}), "path", "d");
    ASSERT_EQ(paths.size(), 2u);
    EXPECT_EQ(paths[1], "M12 -5 A2 2 0 0 0 10 -7 M10 -3 A2 2 0 0 0 12 -5");
}

TEST(SvgWriter, AnArcOnAFacetedSurfaceIsNotLostBehindTheFacets)
{
    // The back half of a tube of radius 10 about the Z axis, in eight facets joined by silhouette edges, seen
    // from the front into its hollow; the true circle on it at half height lies behind the facets' chords by up
    // to 10 (1 - cos 11.25°), about 0.19, and must show whole all the same.
    constexpr int kFacets = 8;
    constexpr double kRadius = 10.0;
    ZyGiShell tube;
    for (int k = 0; k <= kFacets; ++k) {
        const double angle = kPi * k / kFacets;
        tube.vertices.emplace_back(kRadius * std::cos(angle), kRadius * std::sin(angle), 0.0);
        tube.vertices.emplace_back(kRadius * std::cos(angle), kRadius * std::sin(angle), 10.0);
    }
    for (std::uint32_t k = 0; k < kFacets; ++k) {
        tube.faceSizes.push_back(4);
        tube.faceVertices.insert(tube.faceVertices.end(), {2 * k, 2 * k + 2, 2 * k + 3, 2 * k + 1});
        const ZyGiVisibility start = k == 0 ? kZyGiVisible : kZyGiSilhouette;
        const ZyGiVisibility end = k + 1 == kFacets ? kZyGiVisible : kZyGiSilhouette;
        tube.edgeVisibility.insert(tube.edgeVisibility.end(), {kZyGiVisible, end, kZyGiVisible, start});
    }
    ZyGiArc circle;
    circle.center = ZyGePoint3d(0, 0, 5);
    circle.radius = kRadius;
    circle.sweep = kPi;
    ZyGiRecordingSink alone;
    alone.arc(circle, entity(2, "Circle"));
    ZyGiRecordingSink onTube;
    onTube.shell(tube, entity(1, "Tube"));
    onTube.arc(circle, entity(2, "Circle"));
    const ZyGeVector3d front(0.0, -1.0, 0.0);
    const std::vector<std::string> drawn = attributes(svgOf(onTube, front), "path", "d");
    ASSERT_EQ(drawn.size(), 2u);
    EXPECT_EQ(drawn[1], attributes(svgOf(alone, front), "path", "d").at(0));
}

TEST(SvgWriter, FillsAndTextAreMaskedWhereFacesInFrontHideThem)
{
    // From the front, a face 10 by 10 in the plane y = 0. A hatch or text behind it is masked by it; one
    // on it or in front of it is not, nor one beside it on the page.
    ZyGiShell face;
    face.vertices = {{0, 0, 0}, {10, 0, 0}, {10, 0, 10}, {0, 0, 10}};
    face.faceSizes = {4};
    face.faceVertices = {0, 1, 2, 3};
    const auto hatchAt = [](double x, double y) {
        ZyGiHatch hatch;
        hatch.normal = ZyGeVector3d(0, 1, 0);
        hatch.loops = {{{{x, y, 1}, {x + 4, y, 1}, {x + 4, y, 5}, {x, y, 5}}, {}}};
        hatch.pattern = ZyGiHatchPattern::solid();
        return hatch;
    };
    const auto textAt = [](double x, double y) {
        ZyGiText text;
        text.position = ZyGePoint3d(x, y, 2);
        text.direction = ZyGeVector3d(1, 0, 0);
        text.normal = ZyGeVector3d(0, -1, 0);
        text.text = "Room";
        return text;
    };
    struct Case {
        const char* what;
        double x;
        double y;
        bool masked;
    };
    const Case cases[] = {
        {"behind", 8, 3, true},
        {"on the face", 2, 0, false},
        {"in front", 2, -3, false},
        {"beside on the page", 20, 3, false},
    };
    for (const Case& c : cases) {
        for (const bool isText : {false, true}) {
            ZyGiRecordingSink recording;
            recording.shell(face, entity(1, "Face"));
            if (isText)
                recording.text(textAt(c.x, c.y), entity(2, "Mark"));
            else
                recording.hatch(hatchAt(c.x, c.y), entity(2, "Mark"));
            const std::string svg = svgOf(recording, {0.0, -1.0, 0.0});
            EXPECT_EQ(attributes(svg, "g", "mask").size(), c.masked ? 1u : 0u) << c.what << (isText ? ", text" : "");
            if (c.masked) {
                EXPECT_EQ(attributes(svg, "mask", "id"), std::vector<std::string>{"cover1"}) << c.what;
            }
        }
    }
}

TEST(SvgWriter, OneGroupPerEntityAndBlockPath)
{
    ZyGiRecordingSink recording;
    ZyGiProperties inBlock = entity(1, "ZyDbLine", 0x1F);
    inBlock.blockPath = {0xA, 0x2B};
    recording.line({0, 0, 0}, {1, 0, 0}, entity(1, "ZyDbLine", 0x1F));
    recording.arc(planArc({0, 0, 0}, 1.0, 0.0, kPi), entity(2, "ZyDbArc", 0x20));
    recording.line({0, 1, 0}, {1, 1, 0}, entity(1, "ZyDbLine", 0x1F));
    recording.line({0, 2, 0}, {1, 2, 0}, inBlock);
    const std::string svg = svgOf(recording);
    EXPECT_EQ(attributes(svg, "g", "class"), (std::vector<std::string>{"ZyDbLine", "ZyDbArc", "ZyDbLine"}));
    EXPECT_EQ(attributes(svg, "g", "data-handle"), (std::vector<std::string>{"1F", "20", "1F"}));
    EXPECT_EQ(attributes(svg, "g", "data-path"), std::vector<std::string>{"A/2B"});
    // The entity's two lines share its group, in the order drawn.
    const std::string firstGroup = svg.substr(0, svg.find("<g class=\"ZyDbArc\""));
    EXPECT_EQ(attributes(firstGroup, "path", "d").size(), 2u);
}

TEST(SvgText, NumbersHaveNoTrailingZerosOrNegativeZero)
{
    const ZyGiSvgNumber number(4);
    EXPECT_EQ(number(1.5), "1.5");
    EXPECT_EQ(number(-0.00001), "0");
    EXPECT_EQ(number(2.0), "2");
    EXPECT_EQ(number(-12.34567), "-12.3457");
    EXPECT_EQ(ZyGiSvgNumber::forExtent(100.0).decimals(), 4);
    EXPECT_EQ(ZyGiSvgNumber::forExtent(1e7).decimals(), 0);
}

TEST(ColorTable, IndicesResolveToTheirColours)
{
    struct Case {
        std::int16_t index;
        ZyGiColor color;
    };
    const Case cases[] = {
        {1, {255, 0, 0}},    {5, {0, 0, 255}},       {7, {255, 255, 255}}, {8, {128, 128, 128}},
        {10, {255, 0, 0}},   {50, {255, 255, 0}},    {90, {0, 255, 0}},    {130, {0, 255, 255}},
        {250, {51, 51, 51}}, {255, {255, 255, 255}}, {0, {255, 255, 255}}, {256, {255, 255, 255}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ZyGiColorTable::color(c.index), c.color) << c.index;
}

TEST(SvgWriter, PrimitivesWithCoordinatesThatAreNoNumbersAreLeftOut)
{
    const double notANumber = std::numeric_limits<double>::quiet_NaN();
    ZyGiRecordingSink recording;
    recording.line({0.0, 0.0, 0.0}, {100.0, 50.0, 0.0}, entity(1));
    recording.line({0.0, notANumber, 0.0}, {1.0, 0.0, 0.0}, entity(2));
    recording.arc(planArc({std::numeric_limits<double>::infinity(), 0.0, 0.0}, 1.0, 0.0, kPi), entity(3));
    const std::string svg = svgOf(recording);
    EXPECT_EQ(svg.find("nan"), std::string::npos);
    EXPECT_EQ(svg.find("inf"), std::string::npos);
    EXPECT_EQ(attributes(svg, "svg", "viewBox"), std::vector<std::string>{"-4 -54 108 58"});
    EXPECT_EQ(attributes(svg, "g", "data-handle"), std::vector<std::string>{"1"});
}

TEST(SvgWriter, ReportsProgressUpToTheWhole)
{
    ZyGiRecordingSink recording;
    recording.line({0, 0, 0}, {1, 0, 0}, entity(1));
    recording.shell(box({0, 0, 0}, {1, 1, 1}), entity(2));
    struct Case {
        ZyGeVector3d viewDirection;
        std::size_t total;
    };
    // Each primitive counts once, in a plan and outside it.
    for (const Case& c : {Case{{0, 0, 1}, 2}, Case{{-1, -1, 1}, 2}}) {
        std::vector<std::size_t> reported;
        ZyGiSvgOptions options;
        options.viewDirection = c.viewDirection;
        options.progress = [&](std::size_t done, std::size_t total) {
            EXPECT_EQ(total, c.total);
            reported.push_back(done);
        };
        static_cast<void>(ZyGiSvgWriter::write(recording.records(), options));
        ASSERT_FALSE(reported.empty());
        EXPECT_EQ(reported.back(), c.total);
        EXPECT_TRUE(std::is_sorted(reported.begin(), reported.end()));
    }
}

TEST(SvgWriter, CentredTextIsAnchoredInItsMiddle)
{
    ZyGiRecordingSink recording;
    ZyGiText text;
    text.alignment = kZyGiTextCenter;
    text.height = 7.0;
    text.text = "abcd";
    recording.text(text, entity(1));
    const std::string svg = svgOf(recording);
    EXPECT_EQ(attributes(svg, "text", "text-anchor"), std::vector<std::string>{"middle"});
    // Four letters of font size 10 are taken as 24 wide, half on each side; 7 above the base line and 2.5
    // below it.
    EXPECT_EQ(attributes(svg, "svg", "viewBox"), std::vector<std::string>{"-12.96 -7.96 25.92 11.42"});
}
