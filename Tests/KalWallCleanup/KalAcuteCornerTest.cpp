// Walls that meet at a very acute angle. Two cavity walls whose layers lie on the outer sides of the corner would
// be mitred in a spike far longer than they are wide: at 4.4 degrees the brick's faces meet 8 m behind the
// joint. Faces that meet past both their ends farther from the joint than their extensions reach once
// lengthened the most, fifteen times the wall's width, end square at the joint instead, with an edge of their
// own; the faces nearer the corner still meet, so that the layer is bevelled between them. Each layer's
// outline stays a simple ring, no two overlap, nothing of either wall goes missing, and every edge of the
// walls' outline is drawn.
#include "KalCleanupScene.h"

#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <limits>
#include <map>
#include <numbers>
#include <optional>
#include <utility>
#include <vector>

namespace {

// Plaster, block, insulation and brick on the right of the baseline, 315 in all.
const std::vector<KalCleanupScene::Layer> kCavityLayers = {
    {-12.5, 12.5, 1200}, {-112.5, 100.0, 300}, {-212.5, 100.0, 800}, {-315.0, 102.5, 700}};
constexpr double kCavityWidth = 315.0;
// The same layers on the right of the baseline from the brick's face.
const std::vector<KalCleanupScene::Layer> kCavityOnItsBrickLayers = {
    {-102.5, 102.5, 700}, {-202.5, 100.0, 800}, {-302.5, 100.0, 300}, {-315.0, 12.5, 1200}};
// The cavity wall's layers listed from the brick inwards.
const std::vector<KalCleanupScene::Layer> kCavityBrickFirstLayers = {
    {-315.0, 102.5, 700}, {-212.5, 100.0, 800}, {-112.5, 100.0, 300}, {-12.5, 12.5, 1200}};
// The same layers centred on the baseline.
const std::vector<KalCleanupScene::Layer> kCentredCavityLayers = {
    {145.0, 12.5, 1200}, {45.0, 100.0, 300}, {-55.0, 100.0, 800}, {-157.5, 102.5, 700}};
// Boards on a stud, centred on the baseline, 100 in all.
const std::vector<KalCleanupScene::Layer> kStudLayers = {{37.5, 12.5, 1200}, {-37.5, 75.0, 500}, {-50.0, 12.5, 1200}};
// A block plastered on both faces, centred on the baseline, 225 in all.
const std::vector<KalCleanupScene::Layer> kPlasteredBlockLayers = {
    {100.0, 12.5, 1200}, {-100.0, 200.0, 300}, {-112.5, 12.5, 1200}};

constexpr double kAreaTolerance = 1.0;
constexpr double kPointTolerance = 1e-3;
// A face's extension past its end is three times its wall's width, and the search for a cut lengthens it five
// times.
constexpr double kReachPerWidth = 15.0;

struct Line {
    ZyGePoint3d start;
    ZyGePoint3d end;
};

ZyGePoint3d polar(const ZyGePoint3d& from, double degrees, double length)
{
    const double radians = degrees * std::numbers::pi / 180.0;
    return from + ZyGeVector3d(std::cos(radians), std::sin(radians), 0.0) * length;
}

// Two walls from the joint, the second turned `angle` degrees from the first in either sense, made in either order:
// hands each case to `check`, traced.
template <typename Check>
void sweepTwoWallsFromTheJoint(const ZyGePoint3d& joint, double turn, std::initializer_list<double> angles,
                               const Check& check)
{
    for (const double angle : angles) {
        for (const int sense : {1, -1}) {
            for (const bool lastFirst : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << angle << " degrees, sense " << sense << ", last first " << lastFirst);
                check(Line{joint, polar(joint, turn, 3000)}, Line{joint, polar(joint, turn + sense * angle, 4000)},
                      sense, lastFirst);
            }
        }
    }
}

// How a wall meets a cavity wall running through the joint a few degrees off its line: ending there from either side,
// or running on through it as well, either way round.
enum class Meeting { StemIn, StemOut, Crossing, CrossingReversed };

// The bar, turned by `turn` degrees, and the other wall, turned a further `angle` degrees in `sense`.
std::pair<Line, Line> acuteMeeting(const ZyGePoint3d& joint, double turn, Meeting meeting, double angle, int sense)
{
    Line bar{polar(joint, turn, -2500), polar(joint, turn, 3000)};
    const double direction = turn + sense * angle;
    Line other{polar(joint, direction, 4000), joint};
    if (meeting == Meeting::StemOut) {
        std::swap(other.start, other.end);
    } else if (meeting != Meeting::StemIn) {
        other = {polar(joint, direction, -2000), polar(joint, direction, 4000)};
        if (meeting == Meeting::CrossingReversed) {
            std::swap(bar.start, bar.end);
        }
    }
    return {bar, other};
}

double distanceToSegment(const ZyGePoint2d& point, const KalGeSegment2d& segment)
{
    const ZyGeVector2d along = segment.endPoint() - segment.startPoint();
    const double length = along.length();
    if (length <= kPointTolerance) {
        return point.distanceTo(segment.startPoint());
    }
    const double at = std::clamp((point - segment.startPoint()).dotProduct(along) / (length * length), 0.0, 1.0);
    return point.distanceTo(segment.startPoint() + along * at);
}

// What the walls' plans show, checked: each layer's outline, their overlaps, what of the walls' strips they leave
// out, and how far beyond the strips they reach from the joint.
struct Measured {
    double reach = 0.0;
    double area = 0.0;
    // Area drawn twice, enclosed by the walls' outline, and left out of the strips where each two of the walls
    // alone leave nothing out.
    double overlap = 0.0;
    double enclosed = 0.0;
    double lostBeyondPairs = 0.0;
    // Drawn outside what each two of the walls draw when they meet alone: where every two mitre their strips,
    // outside the walls' mitred outline.
    double outsidePairs = 0.0;
    // The lines drawn between two layers of one priority, in all.
    double onePriorityLines = 0.0;
    // What each wall draws, in the order of the lines.
    std::vector<double> wallAreas;
};

// What a check asks beyond the common ones.
struct Expect {
    // Each wall draws nothing outside its own strip.
    bool withinOwnStrip = false;
    // Each layer draws nothing outside its own band, taken on far beyond both ends of its wall.
    bool layersOnTheirLines = false;
    // Nothing of the walls' strips is left out; a mitre cuts off what of a strip lies past the other wall.
    bool wholeStrips = true;
    // How much the layers may overlap: nothing, unless a sliver is known to be left.
    double overlapTolerance = kAreaTolerance;
    // Every edge of the walls' outline is drawn.
    bool outlineDrawn = true;
    // Every wall draws something.
    bool everyWallDrawn = false;
    // Nothing enclosed by the walls' outline is left undrawn, and nothing of the strips that each two of the walls
    // draw when made alone: a mitre cuts off what it cuts off in an L of the two.
    bool noHoles = false;
    double holeTolerance = kAreaTolerance;
    // How much of what each two walls draw alone may be left out, where it differs from holeTolerance: an L of
    // two of the walls may cover its outer corner where the joint of all of them does not.
    std::optional<double> beyondPairsTolerance;
    // How much may be drawn outside what each two of the walls draw alone, where noHoles is asked: a wall's
    // square end past the mitre of its neighbours stands out of the walls' outline.
    double outsidePairsTolerance = kAreaTolerance;
    // How much of a layer may lie off its own band, where layersOnTheirLines is asked.
    double offLineTolerance = kAreaTolerance;
    // How long the lines drawn between two layers of one priority may be in all: such layers meet unseen, as
    // mitred layers do. Not checked where infinite.
    double onePriorityLines = std::numeric_limits<double>::infinity();
};

// What a wall may cover: its own strip and, where it ends at the joint, the way on past it up to the far face of
// a wall that runs through the joint, as a T's stem reaches into the bar.
KalGeProfile allowedArea(const std::vector<Line>& lines, std::size_t index, const ZyGePoint2d& joint, double low,
                         double high)
{
    const Line& line = lines[index];
    const auto atJoint = [&](const ZyGePoint3d& point) {
        return ZyGePoint2d(point.x, point.y).distanceTo(joint) < kPointTolerance;
    };
    std::unique_ptr<KalGeProfile> allowed;
    KalWallPlanMeasures::unite(allowed, KalWallPlanMeasures::strip(line.start, line.end, low, high));
    const bool startsThere = atJoint(line.start);
    if (!startsThere && !atJoint(line.end)) {
        return *allowed;
    }
    constexpr double kFar = 1.0e5;
    for (std::size_t other = 0; other < lines.size(); ++other) {
        const Line& bar = lines[other];
        if (other == index || atJoint(bar.start) || atJoint(bar.end)) {
            continue;
        }
        const ZyGeVector3d along = (line.end - line.start).normal() * kFar;
        const KalGeProfile onward = startsThere ? KalWallPlanMeasures::strip(line.start - along, line.start, low, high)
                                                : KalWallPlanMeasures::strip(line.end, line.end + along, low, high);
        const ZyGeVector3d barAlong = (bar.end - bar.start).normal();
        const ZyGePoint3d away = startsThere ? line.end : line.start;
        const bool fromLeft = (away - bar.start).dotProduct(ZyGeVector3d(-barAlong.y, barAlong.x, 0.0)) > 0.0;
        const KalGeProfile side = fromLeft ? KalWallPlanMeasures::strip(bar.start, bar.end, low, kFar)
                                           : KalWallPlanMeasures::strip(bar.start, bar.end, -kFar, high);
        if (const std::unique_ptr<KalGeProfile> into =
                onward.intersectWith(side, KalWallPlanMeasures::kUnionTolerance)) {
            KalWallPlanMeasures::unite(allowed, *into);
        }
    }
    return *allowed;
}

// The walls along the lines, each of the style at its line's place, made first to last or last to first; their ids
// in the lines' order.
std::vector<ZyDbObjectId> makeWalls(KalCleanupScene& cleanup, const std::vector<ZyDbObjectId>& styles,
                                    const std::vector<Line>& lines, bool lastFirst)
{
    std::vector<ZyDbObjectId> walls(lines.size());
    for (std::size_t step = 0; step < lines.size(); ++step) {
        const std::size_t index = lastFirst ? lines.size() - 1 - step : step;
        walls[index] = cleanup.wall(styles[index], lines[index].start, lines[index].end);
    }
    return walls;
}

// The walls along the lines, all of one style.
std::vector<ZyDbObjectId> makeWalls(KalCleanupScene& cleanup, ZyDbObjectId style, const std::vector<Line>& lines,
                                    bool lastFirst)
{
    return makeWalls(cleanup, std::vector<ZyDbObjectId>(lines.size(), style), lines, lastFirst);
}

// Where a joint is built: turned about the origin by `turn` radians, then moved by `shift`.
struct Placement {
    double turn;
    ZyGeVector3d shift;
};

ZyGePoint3d placed(const Placement& placement, const ZyGePoint3d& point)
{
    return ZyGePoint3d(point.x * std::cos(placement.turn) - point.y * std::sin(placement.turn) + placement.shift.x,
                       point.x * std::sin(placement.turn) + point.y * std::cos(placement.turn) + placement.shift.y,
                       0.0);
}

// Walls of the given layers, one list a line (walls naming one list share one style), made along the lines first to
// last or last to first, at the origin on the axes and turned and moved far from it: each wall must draw the same
// area wherever the joint lies.
void expectEachWallAlikeWhereverTheJointLies(const std::vector<const std::vector<KalCleanupScene::Layer>*>& layers,
                                             const std::vector<Line>& lines, bool lastFirst)
{
    const Placement placements[] = {{0.0, {0.0, 0.0, 0.0}}, {0.6, {1.0e5, -3.0e4, 0.0}}, {2.2, {-1.0e5, 0.0, 0.0}}};
    std::vector<double> asBuilt;
    for (const Placement& placement : placements) {
        SCOPED_TRACE(testing::Message() << "turned " << placement.turn << ", moved " << placement.shift.x << ", "
                                        << placement.shift.y);
        KalCleanupScene cleanup;
        std::map<const std::vector<KalCleanupScene::Layer>*, ZyDbObjectId> styles;
        for (const std::vector<KalCleanupScene::Layer>* wallLayers : layers) {
            if (styles.find(wallLayers) == styles.end()) {
                styles[wallLayers] = cleanup.layeredStyle(*wallLayers);
            }
        }
        std::vector<ZyDbObjectId> wallStyles;
        std::vector<Line> moved;
        for (std::size_t index = 0; index < lines.size(); ++index) {
            wallStyles.push_back(styles[layers[index]]);
            moved.push_back({placed(placement, lines[index].start), placed(placement, lines[index].end)});
        }
        const std::vector<ZyDbObjectId> walls = makeWalls(cleanup, wallStyles, moved, lastFirst);
        cleanup.cleanup();
        std::vector<double> areas;
        for (const ZyDbObjectId wall : walls) {
            areas.push_back(KalWallPlanMeasures::unitedArea(cleanup.scene(), {wall}));
        }
        if (asBuilt.empty()) {
            asBuilt = areas;
            continue;
        }
        for (std::size_t wall = 0; wall < asBuilt.size(); ++wall) {
            EXPECT_NEAR(areas[wall], asBuilt[wall], kAreaTolerance) << "wall " << wall;
        }
    }
}

// The walls' layers united, as drawn in the scene.
std::unique_ptr<KalGeProfile> unitedLayers(KalCleanupScene& cleanup, const std::vector<ZyDbObjectId>& walls)
{
    std::unique_ptr<KalGeProfile> united;
    for (const ZyDbObjectId wall : walls) {
        const std::unique_ptr<KalWallPlanSection> section = cleanup.plan(wall);
        ZyGeMatrix3d ecs;
        cleanup.scene().read<KalDbWall>(wall)->wallImp()->getEcs(ecs);
        for (int profile = 0; profile < section->componentProfileCount(); ++profile) {
            int component = -1;
            KalGeProfile placed(*section->getProfileAt(profile, component));
            placed.transformBy(ecs);
            KalWallPlanMeasures::unite(united, placed);
        }
    }
    return united;
}

// The walls along the lines alone, their layers united, as drawn.
std::unique_ptr<KalGeProfile> drawnOutline(const std::vector<KalCleanupScene::Layer>& layers,
                                           const std::vector<Line>& lines, bool lastFirst)
{
    KalCleanupScene cleanup;
    const ZyDbObjectId style = cleanup.layeredStyle(layers);
    const std::vector<ZyDbObjectId> walls = makeWalls(cleanup, style, lines, lastFirst);
    cleanup.cleanup();
    return unitedLayers(cleanup, walls);
}

Measured checkCorner(const std::vector<KalCleanupScene::Layer>& layers, const std::vector<Line>& lines, bool lastFirst,
                     const ZyGePoint2d& joint, Expect expect = {})
{
    KalCleanupScene cleanup;
    const ZyDbObjectId style = cleanup.layeredStyle(layers);
    double low = std::numeric_limits<double>::max();
    double high = std::numeric_limits<double>::lowest();
    for (const auto& layer : layers) {
        low = std::min(low, layer.edgeOffset);
        high = std::max(high, layer.edgeOffset + layer.width);
    }
    const std::vector<ZyDbObjectId> walls = makeWalls(cleanup, style, lines, lastFirst);
    cleanup.cleanup();

    std::unique_ptr<KalGeProfile> united;
    std::unique_ptr<KalGeProfile> strips;
    std::vector<const KalGeSegment2d*> drawn;
    std::vector<KalGeProfile> plans;
    std::vector<int> priorities;
    std::vector<double> wallAreas;
    double sum = 0.0;
    for (std::size_t index = 0; index < walls.size(); ++index) {
        SCOPED_TRACE(index);
        const std::unique_ptr<KalWallPlanSection> section = cleanup.plan(walls[index]);
        std::unique_ptr<KalGeProfile> own;
        ZyGeMatrix3d ecs;
        cleanup.scene().read<KalDbWall>(walls[index])->wallImp()->getEcs(ecs);
        if (expect.everyWallDrawn) {
            double drawnArea = 0.0;
            for (int profile = 0; profile < section->componentProfileCount(); ++profile) {
                int component = -1;
                drawnArea += section->getProfileAt(profile, component)->area();
            }
            EXPECT_GT(drawnArea, kAreaTolerance) << "the wall is not drawn";
        }
        for (int profile = 0; profile < section->componentProfileCount(); ++profile) {
            int component = -1;
            KalGeProfile placed(*section->getProfileAt(profile, component));
            placed.transformBy(ecs);
            SCOPED_TRACE(component);
            for (const auto& ring : placed.rings()) {
                // A ring that encloses nothing draws nothing.
                if (KalGeRing::isZeroAreaRing(*ring)) {
                    for (int segment = 0; segment < ring->count(); ++segment) {
                        EXPECT_FALSE(ring->segmentAt(segment)->isVisible() &&
                                     ring->segmentAt(segment)->length() > 0.01);
                    }
                }
            }
            KalGeProfile cleaned(placed);
            cleaned.cleanupVertices();
            for (const auto& ring : cleaned.rings()) {
                EXPECT_TRUE(ring->isValidRing());
            }
            if (expect.layersOnTheirLines && component >= 0 && component < static_cast<int>(layers.size())) {
                constexpr double kFar = 1.0e4;
                const ZyGeVector3d along = (lines[index].end - lines[index].start).normal() * kFar;
                const KalGeProfile band = KalWallPlanMeasures::strip(
                    lines[index].start - along, lines[index].end + along, layers[component].edgeOffset,
                    layers[component].edgeOffset + layers[component].width);
                const std::unique_ptr<KalGeProfile> inside =
                    placed.intersectWith(band, KalWallPlanMeasures::kUnionTolerance);
                EXPECT_LE(placed.area() - (inside != nullptr ? inside->area() : 0.0), expect.offLineTolerance)
                    << "the layer is drawn off its own line";
            }
            sum += placed.area();
            KalWallPlanMeasures::unite(united, placed);
            KalWallPlanMeasures::unite(own, placed);
            plans.push_back(std::move(placed));
            priorities.push_back(
                component >= 0 && component < static_cast<int>(layers.size()) ? layers[component].priority : -1);
        }
        wallAreas.push_back(own != nullptr ? own->area() : 0.0);
        const KalGeProfile wallStrip = KalWallPlanMeasures::strip(lines[index].start, lines[index].end, low, high);
        if (expect.withinOwnStrip && own != nullptr) {
            const std::unique_ptr<KalGeProfile> outside =
                own->subtractProfile(allowedArea(lines, index, joint, low, high), KalWallPlanMeasures::kUnionTolerance);
            EXPECT_LE(outside != nullptr ? outside->area() : 0.0, kAreaTolerance) << "drawn outside its own wall";
        }
        KalWallPlanMeasures::unite(strips, wallStrip);
    }
    for (const KalGeProfile& plan : plans) {
        for (const auto& ring : plan.rings()) {
            for (int segment = 0; segment < ring->count(); ++segment) {
                if (ring->segmentAt(segment)->isVisible()) {
                    drawn.push_back(ring->segmentAt(segment));
                }
            }
        }
    }
    double onePriorityLength = 0.0;
    if (std::isfinite(expect.onePriorityLines)) {
        // The priority of the layer just beside a drawn line on either side.
        const auto priorityAt = [&](const ZyGePoint2d& point) {
            for (std::size_t plan = 0; plan < plans.size(); ++plan) {
                if (plans[plan].pointInProfile(point) == 0) {
                    return priorities[plan];
                }
            }
            return -1;
        };
        constexpr double kBeside = 0.5;
        double length = 0.0;
        for (const KalGeSegment2d* line : drawn) {
            const double span = line->length();
            if (line->isArc() || span <= 2.0 * kBeside) {
                continue;
            }
            const ZyGePoint2d middle = line->startPoint() + (line->endPoint() - line->startPoint()) / 2.0;
            const ZyGeVector2d along = (line->endPoint() - line->startPoint()) / span;
            const ZyGeVector2d across(-along.y, along.x);
            const int left = priorityAt(middle + across * kBeside);
            if (left >= 0 && left == priorityAt(middle - across * kBeside)) {
                length += span;
            }
        }
        EXPECT_LE(length, expect.onePriorityLines) << "lines drawn between layers of one priority";
        onePriorityLength = length;
    }
    Measured measured;
    measured.onePriorityLines = onePriorityLength;
    measured.wallAreas = std::move(wallAreas);
    if (united == nullptr || strips == nullptr) {
        ADD_FAILURE() << "no plan";
        return measured;
    }
    // No two layers overlap.
    EXPECT_NEAR(sum, united->area(), expect.overlapTolerance);
    measured.area = united->area();
    measured.overlap = sum - united->area();
    // Nothing of the walls is left out.
    const std::unique_ptr<KalGeProfile> lost = strips->subtractProfile(*united, KalWallPlanMeasures::kUnionTolerance);
    if (expect.wholeStrips) {
        EXPECT_LE(lost != nullptr ? lost->area() : 0.0, kAreaTolerance);
    }
    if (expect.noHoles) {
        for (const auto& ring : united->rings()) {
            if (!ring->isCounterClockwise()) {
                measured.enclosed -= ring->area();
            }
        }
        EXPECT_LE(measured.enclosed, expect.holeTolerance) << "a hole inside the walls' outline";
        std::unique_ptr<KalGeProfile> beyond =
            lost != nullptr ? std::make_unique<KalGeProfile>(*lost) : std::unique_ptr<KalGeProfile>();
        std::unique_ptr<KalGeProfile> pairsDrawn;
        for (std::size_t first = 0; first < lines.size(); ++first) {
            for (std::size_t second = first + 1; second < lines.size(); ++second) {
                const std::vector<Line> pair = {lines[first], lines[second]};
                std::unique_ptr<KalGeProfile> pairStrips;
                for (const Line& line : pair) {
                    KalWallPlanMeasures::unite(pairStrips, KalWallPlanMeasures::strip(line.start, line.end, low, high));
                }
                const std::unique_ptr<KalGeProfile> pairDrawn = drawnOutline(layers, pair, lastFirst);
                if (pairDrawn != nullptr) {
                    KalWallPlanMeasures::unite(pairsDrawn, *pairDrawn);
                }
                const std::unique_ptr<KalGeProfile> pairLost =
                    pairDrawn != nullptr ? pairStrips->subtractProfile(*pairDrawn, KalWallPlanMeasures::kUnionTolerance)
                                         : std::move(pairStrips);
                if (pairLost != nullptr && beyond != nullptr) {
                    beyond = beyond->subtractProfile(*pairLost, KalWallPlanMeasures::kUnionTolerance);
                }
            }
        }
        measured.lostBeyondPairs = beyond != nullptr ? beyond->area() : 0.0;
        if (pairsDrawn != nullptr) {
            const std::unique_ptr<KalGeProfile> outside =
                united->subtractProfile(*pairsDrawn, KalWallPlanMeasures::kUnionTolerance);
            measured.outsidePairs = outside != nullptr ? outside->area() : 0.0;
        }
        EXPECT_LE(measured.outsidePairs, expect.outsidePairsTolerance) << "drawn outside the walls' mitred outline";
        EXPECT_LE(measured.lostBeyondPairs, expect.beyondPairsTolerance.value_or(expect.holeTolerance))
            << "left out where each two walls alone draw";
    }
    if (const std::unique_ptr<KalGeProfile> beyond =
            united->subtractProfile(*strips, KalWallPlanMeasures::kUnionTolerance)) {
        ZyGePoint2dArray vertices;
        beyond->getVertices(vertices);
        for (int vertex = 0; vertex < vertices.length(); ++vertex) {
            measured.reach = std::max(measured.reach, vertices[vertex].distanceTo(joint));
        }
    }
    // Every edge of the walls' outline is drawn.
    const KalGeProfile unchecked;
    for (const auto& ring : (expect.outlineDrawn ? *united : unchecked).rings()) {
        for (int segment = 0; segment < ring->count(); ++segment) {
            const ZyGePoint2d middle =
                ring->segmentAt(segment)->startPoint() +
                (ring->segmentAt(segment)->endPoint() - ring->segmentAt(segment)->startPoint()) / 2.0;
            const bool covered = std::any_of(drawn.begin(), drawn.end(), [&](const KalGeSegment2d* line) {
                return distanceToSegment(middle, *line) <= kPointTolerance;
            });
            EXPECT_TRUE(covered) << "outline edge at (" << middle.x << ", " << middle.y << ") is not drawn";
        }
    }
    return measured;
}

// How much of its own area each wall draws twice: where a wall runs on through the joint, the outlines of its
// pieces on either side of it.
std::vector<double> ownOverlaps(const std::vector<KalCleanupScene::Layer>& layers, const std::vector<Line>& lines,
                                bool lastFirst)
{
    KalCleanupScene cleanup;
    const ZyDbObjectId style = cleanup.layeredStyle(layers);
    const std::vector<ZyDbObjectId> walls = makeWalls(cleanup, style, lines, lastFirst);
    cleanup.cleanup();
    std::vector<double> overlaps;
    for (const ZyDbObjectId wall : walls) {
        const std::unique_ptr<KalWallPlanSection> section = cleanup.plan(wall);
        std::unique_ptr<KalGeProfile> united;
        double sum = 0.0;
        for (int profile = 0; profile < section->componentProfileCount(); ++profile) {
            int component = -1;
            for (const auto& ring : section->getProfileAt(profile, component)->rings()) {
                KalGeProfile one;
                EXPECT_EQ(one.addRing(ring->cloneRing()), Hosk::eOk);
                sum += one.area();
                KalWallPlanMeasures::unite(united, one);
            }
        }
        overlaps.push_back(united != nullptr ? sum - united->area() : 0.0);
    }
    return overlaps;
}

// Two walls of the layers drawn into and out of a joint at (-2000,3000), the first along -18.43 degrees and the second
// `pair` degrees off it, their layers inside the corner, and a third drawn into the joint `third` degrees off the
// first, made with the last first or last: each wall draws within its own strip, nothing is enclosed, and the third
// is drawn whole.
void expectThirdWholeBesideAPairMitredToItsTips(const std::vector<KalCleanupScene::Layer>& layers, double third,
                                                double pair)
{
    const ZyGePoint3d joint(-2000, 3000, 0);
    constexpr double kTurn = -18.43;
    for (const bool lastFirst : {false, true}) {
        SCOPED_TRACE(testing::Message() << "last first " << lastFirst);
        const std::vector<Line> lines = {{polar(joint, kTurn, 3000), joint},
                                         {polar(joint, kTurn + third, 3000), joint},
                                         {joint, polar(joint, kTurn + pair, 3000)}};
        const Measured measured = checkCorner(layers, lines, lastFirst, {joint.x, joint.y},
                                              {.withinOwnStrip = true, .wholeStrips = false, .noHoles = true});
        EXPECT_NEAR(measured.wallAreas[1], 3000.0 * kCavityWidth, kAreaTolerance) << "the third wall is cut short";
    }
}
} // namespace

TEST(KalAcuteCorner, TwoCavityWallsAtFourDegreesAreBevelledWithinTheJointsReach)
{
    // The editing trial's L: the first wall starts at (-2000, 3000), the second ends there, 4.4 degrees apart,
    // with their layers on the outer sides. The plaster and the block's inner face meet 325 behind the joint and
    // the block's outer face 2930, within fifteen widths; the insulation's outer face 5530 and the brick 8200
    // behind it: those end square at the joint, and the insulation is bevelled from its inner face's mitre to its
    // outer face's end.
    const ZyGePoint3d joint(-2000, 3000, 0);
    const std::vector<Line> lines = {{joint, {1000, 2000, 0}}, {{2000, 2000, 0}, joint}};
    for (const bool lastFirst : {false, true}) {
        SCOPED_TRACE(lastFirst);
        const Measured measured = checkCorner(kCavityLayers, lines, lastFirst, {joint.x, joint.y});
        EXPECT_NEAR(measured.reach, 112.5 / std::sin(std::atan(1.0 / 3.0) / 2.0 - std::atan(1.0 / 4.0) / 2.0), 1.0);
    }
}

TEST(KalAcuteCorner, LayersOnTheOuterSidesAreMitredOnlyWithinTheJointsReach)
{
    // Two cavity walls from one joint, their layers on the outer sides of the corner, either wall turning either
    // way, made in either order. A face at d from its baseline meets its partner d / sin(a/2) behind the joint:
    // the whole wall is mitred down to about 7.6 degrees, where the brick's spike reaches fifteen widths; below,
    // the outer layers end square and the spike is shorter.
    const ZyGePoint3d joint(-2000, 3000, 0);
    constexpr double kTurn = -18.43;
    const double reach = kReachPerWidth * kCavityWidth;
    for (const double angle : {0.5, 1.0, 2.0, 3.0, 4.4, 6.0, 8.0, 12.0, 15.0, 20.0, 30.0, 45.0, 90.0}) {
        for (const int sense : {1, -1}) {
            for (const bool lastFirst : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << angle << " degrees, sense " << sense << ", last first " << lastFirst);
                Line first{joint, polar(joint, kTurn, 3000)};
                Line second{joint, polar(joint, kTurn + sense * angle, 4000)};
                // The wall on the left of the other runs into the joint, so that both have their layers outside.
                std::swap(sense > 0 ? second.start : first.start, sense > 0 ? second.end : first.end);
                const Measured measured = checkCorner(kCavityLayers, {first, second}, lastFirst, {joint.x, joint.y});
                const double spike = kCavityWidth / std::sin(angle * std::numbers::pi / 360.0);
                EXPECT_LE(measured.reach, reach + kPointTolerance);
                if (spike <= reach) {
                    EXPECT_NEAR(measured.reach, spike, kPointTolerance);
                }
            }
        }
    }
}

TEST(KalAcuteCorner, WallsWithLayersInsideTheCornerOrRunningOnKeepTheirMitres)
{
    // Where a component's other faces meet ahead of the joint, inside the walls, its mitre runs through the
    // corner and stays however far behind the joint its outer faces meet: a centred stud partition at 8 degrees
    // is mitred in one spike 717 long, seven widths. Where a wall runs on through the joint, in a T or an X, its
    // faces' extensions lie along its next piece, and the cuts there stay as well.
    const ZyGePoint3d joint(-2000, 3000, 0);
    constexpr double kTurn = -18.43;
    const Line partition{joint, polar(joint, kTurn, 3000)};
    const Line other{polar(joint, kTurn + 8.0, 4000), joint};
    EXPECT_NEAR(checkCorner(kStudLayers, {partition, other}, false, {joint.x, joint.y}).reach,
                50.0 / std::sin(4.0 * std::numbers::pi / 180.0), 0.5);

    struct Crossing {
        double angle;
        bool crosses;
    };
    for (const Crossing crossing : {Crossing{20.0, false}, Crossing{12.0, true}, Crossing{20.0, true}}) {
        SCOPED_TRACE(testing::Message() << crossing.angle << " degrees, crosses " << crossing.crosses);
        Line bar{polar(joint, kTurn, -2500), polar(joint, kTurn, 3000)};
        Line stem{polar(joint, kTurn + crossing.angle, 4000), joint};
        if (crossing.crosses) {
            std::swap(bar.start, bar.end);
            stem = {polar(joint, kTurn + crossing.angle, -2000), polar(joint, kTurn + crossing.angle, 4000)};
        }
        for (const bool lastFirst : {false, true}) {
            static_cast<void>(checkCorner(kCavityLayers, {bar, stem}, lastFirst, {joint.x, joint.y}));
        }
    }
}

TEST(KalAcuteCorner, WallsStandingOffTheirBaselinesAreMitredAsTheirOwnCornerMakesThem)
{
    // A layer 100 wide far off the baseline, on the outer sides of an L: its outer faces meet d / sin(a/2) behind
    // the joint, farther than fifteen widths, but only 100 / sin(a/2) behind the walls' inner corner, where their
    // inner faces meet, and within reach of the lengthened extensions. Mitred, each wall gains
    // (outer^2 - inner^2) / (2 tan(a/2)) beyond the strip between its ends.
    const ZyGePoint3d joint(-2000, 3000, 0);
    constexpr double kTurn = -18.43;
    struct Corner {
        double angle;
        double inner;
    };
    for (const Corner corner : {Corner{60.0, 750.0}, Corner{90.0, 1200.0}, Corner{120.0, 1600.0}}) {
        const double outer = corner.inner + 100.0;
        for (const int sense : {1, -1}) {
            SCOPED_TRACE(testing::Message() << corner.angle << " degrees, sense " << sense);
            Line first{joint, polar(joint, kTurn, 3000)};
            Line second{joint, polar(joint, kTurn + sense * corner.angle, 4000)};
            std::swap(sense > 0 ? second.start : first.start, sense > 0 ? second.end : first.end);
            const Measured measured = checkCorner({{-outer, 100.0, 300}}, {first, second}, false, {joint.x, joint.y});
            const double gained =
                (outer * outer - corner.inner * corner.inner) / std::tan(corner.angle * std::numbers::pi / 360.0);
            EXPECT_NEAR(measured.area, 7000.0 * 100.0 + gained, kAreaTolerance);
        }
    }
}

TEST(KalAcuteCorner, AWallOfOneLayerOnOneSideOfItsBaselineIsMitredAtThirtyDegrees)
{
    // A wall 150 wide on one side of its baseline, the layers outside an L at 30 and 35 degrees: its outer faces
    // meet 150 / sin(a/2) behind the joint, about four widths, and are mitred, each wall gaining
    // 150^2 / (2 tan(a/2)) beyond the strip between its ends. Ended square instead, the two walls touched at the
    // joint alone.
    const ZyGePoint3d joint(-2000, 3000, 0);
    constexpr double kTurn = -18.43;
    const std::vector<KalCleanupScene::Layer> oneSided = {{-150.0, 150.0, 300}};
    for (const double angle : {30.0, 35.0}) {
        for (const int sense : {1, -1}) {
            SCOPED_TRACE(testing::Message() << angle << " degrees, sense " << sense);
            Line first{joint, polar(joint, kTurn, 3000)};
            Line second{joint, polar(joint, kTurn + sense * angle, 4000)};
            std::swap(sense > 0 ? second.start : first.start, sense > 0 ? second.end : first.end);
            const Measured measured = checkCorner(oneSided, {first, second}, false, {joint.x, joint.y});
            const double halfAngle = angle * std::numbers::pi / 360.0;
            EXPECT_NEAR(measured.area, 7000.0 * 150.0 + 150.0 * 150.0 / std::tan(halfAngle), kAreaTolerance);
            EXPECT_NEAR(measured.reach, 150.0 / std::sin(halfAngle), kPointTolerance);
        }
    }
}

TEST(KalAcuteCorner, LayersInsideTheCornerAreEachDrawnOnce)
{
    // Two cavity walls from one joint, their layers inside the corner, either wall turning either way, made in
    // either order. At small angles the walls lie largely on one another, and the faces whose mitres would lie
    // beyond the shorter wall's far end end square at the joint: the earlier wall keeps what both cover, so that
    // each layer is drawn once, each wall within its own strip, and every edge of their outline is drawn.
    const ZyGePoint3d joint(-2000, 3000, 0);
    constexpr double kTurn = -18.43;
    sweepTwoWallsFromTheJoint(joint, kTurn, {0.5, 1.0, 2.0, 3.0, 4.4, 6.0, 8.0, 12.0, 20.0, 45.0},
                              [&](Line first, Line second, int sense, bool lastFirst) {
                                  // The wall on the right of the other runs into the joint, so that both have
                                  // their layers inside.
                                  std::swap(sense > 0 ? first.start : second.start, sense > 0 ? first.end : second.end);
                                  static_cast<void>(checkCorner(kCavityLayers, {first, second}, lastFirst,
                                                                {joint.x, joint.y},
                                                                {.withinOwnStrip = true, .wholeStrips = false}));
                              });
}

TEST(KalAcuteCorner, LayersInsideTheCornerWhoseOuterFacesMeetPastBothFarEndsAreMitredWithTheRest)
{
    // Two cavity walls from one joint, their layers inside the corner. From 10 to 11.95 degrees, 3000 long, every face
    // meets its like within both walls but the bricks' outer faces, whose lines meet past both far ends: 9.5 mm past
    // at 11.95 degrees, 2 mm short of them at 12. Those faces ended square at the joint while the rest were mitred,
    // and each wall's brick was drawn in pieces round the other's. They are mitred with the rest: each brick keeps
    // the tip beyond its mitre line, from where the bricks' inner faces meet towards where their outer faces would,
    // as far as its far end, and each wall is drawn in one piece, no layer over another. Where the walls differ in
    // length, the shorter wall's far end ends the longer wall's mitre line, and past it the longer wall's brick is
    // whole: so where the outer faces meet past both far ends (10 degrees, 3000 and 3300 long), and where they meet
    // past the shorter wall's far end only, on the longer wall's body (3,129 mm out at 11.5 degrees, 3000 and 3200
    // long; 2,565 mm at 14 degrees, 2000 and 3000), where they ended square as before.
    struct Row {
        double angle;
        double firstLength;
        double secondLength;
    };
    const ZyGePoint3d joint(-2000, 3000, 0);
    constexpr double kTurn = -18.43;
    for (const Row row : {Row{11.95, 3000, 3000}, Row{11.8, 3000, 3000}, Row{10.0, 3000, 3000}, Row{12.0, 3000, 3000},
                          Row{10.0, 3000, 3300}, Row{10.0, 3300, 3000}, Row{11.95, 3000, 3005}, Row{11.5, 3000, 3200},
                          Row{14.0, 3000, 2000}, Row{14.0, 2000, 3000}}) {
        for (const int sense : {1, -1}) {
            for (const bool lastFirst : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << row.angle << " degrees, " << row.firstLength << " and " << row.secondLength
                             << " long, sense " << sense << ", last first " << lastFirst);
                Line first{joint, polar(joint, kTurn, row.firstLength)};
                Line second{joint, polar(joint, kTurn + sense * row.angle, row.secondLength)};
                std::swap(sense > 0 ? first.start : second.start, sense > 0 ? first.end : second.end);
                static_cast<void>(
                    checkCorner(kCavityLayers, {first, second}, lastFirst, {joint.x, joint.y}, {.wholeStrips = false}));
                KalCleanupScene cleanup;
                const std::vector<ZyDbObjectId> walls =
                    makeWalls(cleanup, cleanup.layeredStyle(kCavityLayers), {first, second}, lastFirst);
                cleanup.cleanup();
                for (const ZyDbObjectId wall : walls) {
                    std::unique_ptr<KalGeProfile> own;
                    for (const KalGeProfile& layer : KalWallPlanMeasures::layersInWorld(cleanup.scene(), {wall})) {
                        KalWallPlanMeasures::unite(own, layer);
                    }
                    ASSERT_NE(own, nullptr);
                    EXPECT_EQ(own->rings().size(), 1u) << "a wall drawn in pieces";
                }
            }
        }
    }
}

TEST(KalAcuteCorner, WallsTooNearlyOnOneAnotherForTheirMitreToKeepEveryLayerEndSquare)
{
    // Two cavity walls from one joint, their layers inside the corner, at angles where both faces of the bricks meet
    // past a far end (below some 8.1 degrees at 3000 long; at 11 degrees past the 2000 wall's end): a mitre would give
    // the bricks away whole. The bricks ended square while the layers between were mitred, each wall drawn in pieces
    // round the other's with some of both strips drawn by neither (222,776 mm2 at 8 degrees). Every layer ends square
    // instead, the earlier wall drawing what both cover of its own layers' priorities: the strips are drawn whole,
    // each layer once, and every edge of the outline is drawn.
    struct Row {
        double angle;
        double firstLength;
        double secondLength;
    };
    const ZyGePoint3d joint(-2000, 3000, 0);
    constexpr double kTurn = -18.43;
    for (const Row row : {Row{8.0, 3000, 3000}, Row{6.0, 3000, 3000}, Row{4.0, 3000, 3000}, Row{11.0, 3000, 2000},
                          Row{11.0, 2000, 3000}}) {
        for (const int sense : {1, -1}) {
            for (const bool lastFirst : {false, true}) {
                SCOPED_TRACE(testing::Message()
                             << row.angle << " degrees, " << row.firstLength << " and " << row.secondLength
                             << " long, sense " << sense << ", last first " << lastFirst);
                Line first{joint, polar(joint, kTurn, row.firstLength)};
                Line second{joint, polar(joint, kTurn + sense * row.angle, row.secondLength)};
                std::swap(sense > 0 ? first.start : second.start, sense > 0 ? first.end : second.end);
                static_cast<void>(checkCorner(kCavityLayers, {first, second}, lastFirst, {joint.x, joint.y}));
            }
        }
    }
    // Beside a third wall at a right angle to the first, its layers away from the two, the joint closes round no
    // hole and the third wall ends square on the first's baseline (43,715 mm2 of holes at 8 degrees before).
    for (const bool lastFirst : {false, true}) {
        SCOPED_TRACE(testing::Message() << "beside a third wall, last first " << lastFirst);
        const std::vector<Line> lines = {{polar(joint, kTurn, 3000), joint},
                                         {polar(joint, kTurn + 90.0, 3000), joint},
                                         {joint, polar(joint, kTurn + 8.0, 3000)}};
        static_cast<void>(checkCorner(kCavityLayers, lines, lastFirst, {joint.x, joint.y},
                                      {.withinOwnStrip = true, .noHoles = true}));
    }
}

TEST(KalAcuteCorner, AWallWhoseStyleListsOrMirrorsTheLayersOtherwiseMeetsAsAWallOfTheSameStyle)
{
    // The corners above at 8, 10 and 11.5 degrees, the second wall's style listing the cavity wall's layers from the
    // brick inwards, or holding them mirrored about the baseline with the wall drawn into the joint, so that its layers
    // lie where the cavity wall's do. Its faces found no likes in the first wall's, so the pair was neither squared
    // nor mitred to the tips: each wall was drawn in pieces round the other's (at 8 degrees 222,776 mm2 of the strips
    // drawn by neither, 521,199 in pieces). It is drawn as the pair of one style is, wall by wall.
    struct Row {
        const char* name;
        std::vector<KalCleanupScene::Layer> layers;
        bool reversed;
    };
    std::vector<KalCleanupScene::Layer> mirrored;
    for (const KalCleanupScene::Layer& layer : kCavityLayers) {
        mirrored.push_back({-layer.edgeOffset - layer.width, layer.width, layer.priority});
    }
    const Row rows[] = {{"listed from the brick", kCavityBrickFirstLayers, false}, {"mirrored", mirrored, true}};
    const ZyGePoint3d joint(-2000, 3000, 0);
    constexpr double kTurn = -18.43;
    for (const Row& row : rows) {
        for (const double angle : {8.0, 10.0, 11.5}) {
            for (const bool lastFirst : {false, true}) {
                SCOPED_TRACE(testing::Message() << row.name << ", " << angle << " degrees, last first " << lastFirst);
                std::vector<double> areas[2];
                for (const bool sameStyle : {true, false}) {
                    std::vector<Line> lines = {{polar(joint, kTurn, 3000), joint},
                                               {joint, polar(joint, kTurn + angle, 3000)}};
                    if (!sameStyle && row.reversed) {
                        std::swap(lines[1].start, lines[1].end);
                    }
                    KalCleanupScene cleanup;
                    const std::vector<ZyDbObjectId> styles = {
                        cleanup.layeredStyle(kCavityLayers),
                        cleanup.layeredStyle(sameStyle ? kCavityLayers : row.layers)};
                    const std::vector<ZyDbObjectId> walls = makeWalls(cleanup, styles, lines, lastFirst);
                    cleanup.cleanup();
                    for (const ZyDbObjectId wall : walls) {
                        areas[sameStyle ? 0 : 1].push_back(KalWallPlanMeasures::unitedArea(cleanup.scene(), {wall}));
                    }
                }
                for (std::size_t wall = 0; wall < areas[0].size(); ++wall) {
                    EXPECT_NEAR(areas[1][wall], areas[0][wall], kAreaTolerance) << "wall " << wall;
                }
            }
        }
    }
}

TEST(KalAcuteCorner, TheLongerWallOfAMitredTipStopsWhereTheShorterWallsLayerClosesAtItsFarCorner)
{
    // The corner above, 10 degrees, walls 3000 and 3200 or 3300 long, the shorter wall's far end turning a square
    // corner into a third wall that leaves the pair's layers outside. The shorter wall's brick then runs on past its
    // end to the outer corner of that L, and the longer wall's brick, whole from where the shorter wall's brick
    // closed square at its end, was drawn over it there (8,968 mm2 at 3200 long, 11,167 at 3300). The longer wall's
    // brick stops where the shorter wall's brick closes as cut at that corner. At 3300 the longer wall's brick runs on
    // past the L's outer corner, where the edge between the L's bricks is not drawn.
    constexpr double kAngle = 10.0 * std::numbers::pi / 180.0;
    for (const double longer : {3200.0, 3300.0}) {
        for (const int sense : {1, -1}) {
            for (const bool lastFirst : {false, true}) {
                SCOPED_TRACE(testing::Message() << longer << " long, sense " << sense << ", last first " << lastFirst);
                const ZyGePoint3d joint(0, 0, 0);
                const ZyGePoint3d shorterEnd(3000, 0, 0);
                const ZyGePoint3d longerEnd(longer * std::cos(kAngle), sense * longer * std::sin(kAngle), 0);
                const ZyGePoint3d thirdEnd(3000, -sense * 2000.0, 0);
                // The layers lie towards each other: the shorter wall's above it, the longer wall's below.
                const std::vector<Line> lines =
                    sense > 0 ? std::vector<Line>{{shorterEnd, joint}, {joint, longerEnd}, {thirdEnd, shorterEnd}}
                              : std::vector<Line>{{joint, shorterEnd}, {longerEnd, joint}, {shorterEnd, thirdEnd}};
                static_cast<void>(checkCorner(kCavityLayers, lines, lastFirst, {joint.x, joint.y},
                                              {.wholeStrips = false, .outlineDrawn = longer < 3300.0}));
            }
        }
    }
}

TEST(KalAcuteCorner, TheLongerWallOfAMitredTipStopsAlikeWhereverTheCornerLies)
{
    // The corner above, 10 degrees, walls 3000 and 3200 or 3300 long, the third wall drawn 2000 from the far side into
    // the shorter wall's far end, square to it. The shorter wall's brick is cut there on the longer wall's brick face,
    // just where the mitre line ends, and whether the longer wall's brick stopped on that closing hung on rounding:
    // with the joint at the origin on the axes, at 3200, the shorter wall drew 382,654 mm2 and the longer 406,426;
    // turned and moved, 396,297 and 399,907. Each wall draws the same area wherever the corner lies.
    const ZyGePoint3d joint(0, 0, 0);
    const ZyGePoint3d shorterEnd(3000, 0, 0);
    for (const double longer : {3200.0, 3300.0}) {
        for (const bool lastFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << longer << " long, last first " << lastFirst);
            expectEachWallAlikeWhereverTheJointLies(
                {&kCavityLayers, &kCavityLayers, &kCavityLayers},
                {{shorterEnd, joint}, {joint, polar(joint, 10.0, longer)}, {ZyGePoint3d(3000, 2000, 0), shorterEnd}},
                lastFirst);
        }
    }
}

TEST(KalAcuteCorner, AThirdWallEndsItsLayersAgainstTheMitreOfTwoWallsLyingOverOneAnother)
{
    // Two cavity walls 3000 long, one drawn into the joint along 0, one drawn out of it at 10 or 11.5 degrees, their
    // layers inside the corner, the bricks mitred as far as the far ends; and a third drawn into the joint from 222 or
    // 225 degrees, its layers towards the first wall's baseline. The third wall's brick met the first wall's brick
    // where that brick was given away to the mitre, and ran on as a spike some 700 mm into the two walls, partly off
    // its own line. It ends where it meets the bricks' mitre line, within its own line.
    const ZyGePoint3d joint(-2000, 3000, 0);
    constexpr double kTurn = -18.43;
    constexpr int kBrick = 3;
    for (const double pair : {10.0, 11.5}) {
        for (const double third : {225.0, 222.0}) {
            for (const bool lastFirst : {false, true}) {
                SCOPED_TRACE(testing::Message() << pair << " and " << third << " degrees, last first " << lastFirst);
                const std::vector<Line> lines = {{polar(joint, kTurn, 3000), joint},
                                                 {joint, polar(joint, kTurn + pair, 3000)},
                                                 {polar(joint, kTurn + third, 3000), joint}};
                KalCleanupScene cleanup;
                const std::vector<ZyDbObjectId> walls =
                    makeWalls(cleanup, cleanup.layeredStyle(kCavityLayers), lines, lastFirst);
                cleanup.cleanup();
                const std::unique_ptr<KalWallPlanSection> section = cleanup.plan(walls[2]);
                ZyGeMatrix3d ecs;
                cleanup.scene().read<KalDbWall>(walls[2])->wallImp()->getEcs(ecs);
                constexpr double kFar = 1.0e4;
                const ZyGeVector3d along = (lines[2].end - lines[2].start).normal() * kFar;
                for (int profile = 0; profile < section->componentProfileCount(); ++profile) {
                    int component = -1;
                    KalGeProfile placed(*section->getProfileAt(profile, component));
                    if (component != kBrick) {
                        continue;
                    }
                    placed.transformBy(ecs);
                    const KalGeProfile band = KalWallPlanMeasures::strip(
                        lines[2].start - along, lines[2].end + along, kCavityLayers[kBrick].edgeOffset,
                        kCavityLayers[kBrick].edgeOffset + kCavityLayers[kBrick].width);
                    const std::unique_ptr<KalGeProfile> inside =
                        placed.intersectWith(band, KalWallPlanMeasures::kUnionTolerance);
                    EXPECT_LE(placed.area() - (inside != nullptr ? inside->area() : 0.0), kAreaTolerance)
                        << "the third wall's brick is drawn off its own line";
                }
            }
        }
    }
}

TEST(KalAcuteCorner, AThirdWallMeetsTheMitreOfTwoWallsLyingOverOneAnotherAlikeWhereverItLies)
{
    // The pair above at 0 and 10 degrees, its joint at the origin, and a cavity wall on its brick drawn 3000 into the
    // joint from 230 or 270 degrees. The third's brick face, on its line, runs through the joint, which lies on the
    // first wall's baseline face: that brick ended on the pair's mitre line only where rounding put the joint inside
    // the first wall. On the axes, at 230 degrees, the third wall drew 954,110 mm2; turned and moved, 982,455. So too
    // a cavity wall drawn 3000 out of the joint at 220 degrees, just 30 degrees off in line with the second: whether
    // it lay nearly in line with the pair, whose layers then do not keep their tips, hung on rounding. On the axes the
    // third wall drew its whole strip, 945,000 mm2; turned and moved, 850,745, round a hole of 372,328 mm2. A third
    // now counts as nearly in line only within 15 degrees, so one drawn out at 205 degrees, just that far off in line
    // with the second, stands at the line instead: counted by the bare cosine of that angle, on the axes the third drew
    // 778,714 mm2 round a hole of 475,496, and turned and moved its whole strip. Each wall draws the same area wherever
    // the joint lies.
    const ZyGePoint3d joint(0, 0, 0);
    struct Third {
        double angle;
        const std::vector<KalCleanupScene::Layer>* layers;
        bool drawnIn;
    };
    const Third thirds[] = {{230.0, &kCavityOnItsBrickLayers, true},
                            {270.0, &kCavityOnItsBrickLayers, true},
                            {220.0, &kCavityLayers, false},
                            {205.0, &kCavityLayers, false}};
    for (const Third& third : thirds) {
        for (const bool lastFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << "third at " << third.angle << ", last first " << lastFirst);
            const ZyGePoint3d thirdFar = polar(joint, third.angle, 3000);
            expectEachWallAlikeWhereverTheJointLies({&kCavityLayers, &kCavityLayers, third.layers},
                                                    {{polar(joint, 0.0, 3000), joint},
                                                     {joint, polar(joint, 10.0, 3000)},
                                                     third.drawnIn ? Line{thirdFar, joint} : Line{joint, thirdFar}},
                                                    lastFirst);
        }
    }
}

TEST(KalAcuteCorner, AThirdWallBesideTwoWallsMitredToTheirTipsEndsOnTheBaselineOfTheWallBetween)
{
    // Two walls of one layout drawn into and out of the joint along 0 and at 10 to 11.95 degrees, their layers inside
    // the corner, the outer faces mitred as far as the far ends; and a third drawn into the joint at a right angle to
    // the first, from either side. The third wall's faces took the first wall's inner faces for partners, and the
    // first wall's layers ended part on the third's and part on the bent wall's, round a hole (21,330 mm2 for cavity
    // walls on their bricks at 11.95 degrees). At 12 degrees, where no layer keeps a tip, the pair mitre face by face
    // and the third ends whole on the first wall's baseline: it does so here too, beside the tip.
    struct Row {
        const std::vector<KalCleanupScene::Layer>* layers;
        double third;
        double pair;
    };
    const Row rows[] = {{&kCavityOnItsBrickLayers, 270.0, 11.95},
                        {&kCavityOnItsBrickLayers, 90.0, 11.95},
                        {&kCavityLayers, 270.0, 10.0},
                        {&kCavityLayers, 90.0, 11.5}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << (row.layers == &kCavityLayers ? "cavity" : "cavity on its brick")
                                        << ", third at " << row.third << ", pair at " << row.pair << " degrees");
        expectThirdWholeBesideAPairMitredToItsTips(*row.layers, row.third, row.pair);
    }
}

TEST(KalAcuteCorner, TwoWallsLyingOverOneAnotherMitreToTheirTipsBesideAThirdWellOffTheirLine)
{
    // Two cavity walls drawn into and out of the joint along 0 and at 8.5 or 11 degrees, their layers inside the
    // corner, the outer faces mitred as far as the far ends; and a third drawn into the joint from 155 or 164 degrees,
    // 16 to 25 degrees off in line with the first. Taken for one lying over the pair nearly in line, the third left
    // the pair's bricks ending square at the joint while their inner layers were mitred, the bricks running back over
    // each other round a hole (508,258 mm2 at 164 and 8.5 degrees). Only a third within the reach of walls lying over
    // one another keeps the pair from its mitre: here the pair draws as it does alone, and the third whole.
    struct Row {
        double third;
        double pair;
    };
    const Row rows[] = {{164.0, 8.5}, {155.0, 11.0}};
    for (const Row& row : rows) {
        SCOPED_TRACE(testing::Message() << "third at " << row.third << ", pair at " << row.pair << " degrees");
        expectThirdWholeBesideAPairMitredToItsTips(kCavityLayers, row.third, row.pair);
    }
}

TEST(KalAcuteCorner, TwoWallsLyingOverOneAnotherMitreToTheirTipsBesideAThirdOfAnotherLayoutNearlyInLine)
{
    // The pair above at 0 and 9 or 10 degrees, and a cavity wall on its brick drawn 3000 out of the joint at 202.5
    // or 200 degrees, within 15 degrees of in line with the second wall. Only a third of the pair's layout ends
    // square beside them; this one kept the pair from its mitre all the same, their bricks running back over each
    // other round a hole (398,566 mm2 at 202.5 and 9 degrees). The pair draws as the two alone, the third whole.
    struct Row {
        double third;
        double pair;
    };
    const Row rows[] = {{202.5, 9.0}, {200.0, 10.0}};
    const ZyGePoint3d joint(-2000, 3000, 0);
    constexpr double kTurn = -18.43;
    for (const Row& row : rows) {
        const std::vector<Line> pair = {{polar(joint, kTurn, 3000), joint},
                                        {joint, polar(joint, kTurn + row.pair, 3000)}};
        KalCleanupScene alone;
        const std::vector<ZyDbObjectId> aloneWalls = makeWalls(alone, alone.layeredStyle(kCavityLayers), pair, false);
        alone.cleanup();
        for (const bool lastFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << "third at " << row.third << ", pair at " << row.pair
                                            << " degrees, last first " << lastFirst);
            const std::vector<Line> lines = {pair[0], pair[1], {joint, polar(joint, kTurn + row.third, 3000)}};
            KalCleanupScene cleanup;
            const ZyDbObjectId styles[] = {cleanup.layeredStyle(kCavityLayers), cleanup.layeredStyle(kCavityLayers),
                                           cleanup.layeredStyle(kCavityOnItsBrickLayers)};
            std::vector<ZyDbObjectId> walls(lines.size());
            for (std::size_t step = 0; step < lines.size(); ++step) {
                const std::size_t index = lastFirst ? lines.size() - 1 - step : step;
                walls[index] = cleanup.wall(styles[index], lines[index].start, lines[index].end);
            }
            cleanup.cleanup();
            const std::unique_ptr<KalGeProfile> united = unitedLayers(cleanup, walls);
            ASSERT_NE(united, nullptr);
            double holes = 0.0;
            for (const auto& ring : united->rings()) {
                holes += ring->isCounterClockwise() ? 0.0 : std::fabs(ring->area());
            }
            EXPECT_LE(holes, kAreaTolerance) << "a hole at the joint";
            for (std::size_t index = 0; index < pair.size(); ++index) {
                EXPECT_NEAR(KalWallPlanMeasures::area(*cleanup.plan(walls[index])),
                            KalWallPlanMeasures::area(*alone.plan(aloneWalls[index])), kAreaTolerance)
                    << "wall " << index << " draws otherwise than the pair alone";
            }
            EXPECT_NEAR(KalWallPlanMeasures::area(*cleanup.plan(walls[2])), 3000.0 * kCavityWidth, kAreaTolerance)
                << "the third wall is cut short";
        }
    }
}

TEST(KalAcuteCorner, StudPartitionsAtAVeryAcuteAngleAreEachDrawnOnce)
{
    // Two centred stud partitions from one joint, a few degrees apart, either turning either way, made in either
    // order. Their boards' mitres on the sides that face each other lie beyond the shorter wall's far end; they
    // end square at the joint, and where the two walls then lie on one another the earlier one keeps the boards
    // and the stud: each layer is drawn once, and every edge of their outline is drawn.
    const ZyGePoint3d joint(-2000, 3000, 0);
    constexpr double kTurn = -18.43;
    sweepTwoWallsFromTheJoint(joint, kTurn, {0.5, 1.0, 2.0, 3.0, 8.0},
                              [&](const Line& first, const Line& second, int, bool lastFirst) {
                                  static_cast<void>(checkCorner(kStudLayers, {first, second}, lastFirst,
                                                                {joint.x, joint.y}, {.wholeStrips = false}));
                              });
}

TEST(KalAcuteCorner, LongStudPartitionsAtAVeryAcuteAngleLeaveNothingBetweenTheirStuds)
{
    // Two centred stud partitions 6 m long from one joint, 1 to 3 degrees apart, either turning either way, leaving
    // the joint or running into it, made in either order; alone, and with a cavity wall ending there at 240 degrees
    // from the first. The studs' faces that look at each other are mitred some metres along, short of the walls'
    // far ends, and the faces on the outer sides, which would meet only far behind the joint, end square there.
    // Each stud closes from its square end through the joint, where both walls end, on to the mitre: so the two
    // closings run together from the joint, and nothing of either strip is left to neither wall between the
    // studs, nor enclosed along them where the third wall closes the joint.
    const ZyGePoint3d joint(-2000, 3000, 0);
    constexpr double kTurn = -18.43;
    constexpr double kLength = 6000.0;
    // The third wall's block stops short of the first stud's square end right at the joint: that pinhole, within
    // a wall's width of the joint, is not what this case is about.
    constexpr double kNearJoint = 100.0;
    for (const double angle : {1.0, 2.0, 3.0}) {
        for (const int sense : {1, -1}) {
            for (const bool intoJoint : {false, true}) {
                for (const bool lastFirst : {false, true}) {
                    SCOPED_TRACE(testing::Message() << angle << " degrees, sense " << sense << ", into the joint "
                                                    << intoJoint << ", last first " << lastFirst);
                    std::vector<Line> lines = {{joint, polar(joint, kTurn, kLength)},
                                               {joint, polar(joint, kTurn + sense * angle, kLength)}};
                    if (intoJoint) {
                        for (Line& line : lines) {
                            std::swap(line.start, line.end);
                        }
                    }
                    static_cast<void>(checkCorner(kStudLayers, lines, lastFirst, {joint.x, joint.y}));
                    KalCleanupScene cleanup;
                    const ZyDbObjectId stud = cleanup.layeredStyle(kStudLayers);
                    std::vector<ZyDbObjectId> walls = makeWalls(cleanup, stud, lines, lastFirst);
                    walls.push_back(
                        cleanup.wall(cleanup.layeredStyle(kCavityLayers), joint, polar(joint, kTurn + 240.0, 3000)));
                    cleanup.cleanup();
                    const std::unique_ptr<KalGeProfile> united = unitedLayers(cleanup, walls);
                    ASSERT_NE(united, nullptr);
                    for (const auto& ring : united->rings()) {
                        if (ring->isCounterClockwise() || std::fabs(ring->area()) <= kAreaTolerance) {
                            continue;
                        }
                        double reach = 0.0;
                        for (int segment = 0; segment < ring->count(); ++segment) {
                            reach =
                                std::max(reach, ring->segmentAt(segment)->startPoint().distanceTo({joint.x, joint.y}));
                        }
                        EXPECT_LE(reach, kNearJoint) << "a hole of " << std::fabs(ring->area()) << " mm2";
                    }
                }
            }
        }
    }
}

TEST(KalAcuteCorner, WallsLyingOnOneAnotherWithAWallBetweenLeaveNoHoleAtTheJoint)
{
    // Two walls 1.5 m long a few degrees apart, leaving the joint or running into it, made in either order, and a
    // wall of other layers leaving the joint further round. The two pair their layers with one another across the
    // wall between where it has no layer of their priority, and their outer faces, meeting only far behind the
    // joint, end square there. Two centred stud partitions with a cavity wall at 240 degrees from the first: the
    // first stud's square end stands off the cavity's block, whose face crosses the stud's strip at a slant. Two
    // plastered block walls with a stud partition at 150 or 300 degrees: the block's square end stands off the
    // partition's board. Each layer runs on to that face, as its neighbour on the same line does, and nothing is
    // left enclosed between them.
    struct Case {
        const std::vector<KalCleanupScene::Layer>* pair;
        const std::vector<KalCleanupScene::Layer>* between;
        std::vector<double> angles;
        double betweenAt;
    };
    const Case cases[] = {
        {&kStudLayers, &kCavityLayers, {1.0, 1.5, 2.0, 2.5}, 240.0},
        {&kPlasteredBlockLayers, &kStudLayers, {1.0, 3.0}, 150.0},
        {&kPlasteredBlockLayers, &kStudLayers, {1.0, 3.0}, 300.0},
    };
    const ZyGePoint3d joint(-2000, 3000, 0);
    constexpr double kTurn = -18.43;
    constexpr double kLength = 1500.0;
    for (const Case& row : cases) {
        for (const double angle : row.angles) {
            for (const bool intoJoint : {false, true}) {
                for (const bool lastFirst : {false, true}) {
                    SCOPED_TRACE(testing::Message()
                                 << "wall between at " << row.betweenAt << ", " << angle << " degrees, into the joint "
                                 << intoJoint << ", last first " << lastFirst);
                    std::vector<Line> lines = {{joint, polar(joint, kTurn, kLength)},
                                               {joint, polar(joint, kTurn + angle, kLength)}};
                    if (intoJoint) {
                        for (Line& line : lines) {
                            std::swap(line.start, line.end);
                        }
                    }
                    KalCleanupScene cleanup;
                    std::vector<ZyDbObjectId> walls =
                        makeWalls(cleanup, cleanup.layeredStyle(*row.pair), lines, lastFirst);
                    walls.push_back(cleanup.wall(cleanup.layeredStyle(*row.between), joint,
                                                 polar(joint, kTurn + row.betweenAt, 3000)));
                    cleanup.cleanup();
                    const std::unique_ptr<KalGeProfile> united = unitedLayers(cleanup, walls);
                    ASSERT_NE(united, nullptr);
                    for (const auto& ring : united->rings()) {
                        EXPECT_TRUE(ring->isCounterClockwise() || std::fabs(ring->area()) <= kAreaTolerance)
                            << "a hole of " << std::fabs(ring->area()) << " mm2";
                    }
                }
            }
        }
    }
}

TEST(KalAcuteCorner, AWallRunningOnThroughAnAcuteJointDrawsEachOfItsLayersOnce)
{
    // A cavity wall running through the joint and another meeting it a few degrees off: ending there from either
    // side, or running on through it as well, either way round, turning either way, made in either order. A face
    // of one of the running wall's pieces is cut against the other wall far past the joint, over the wall's
    // piece on the other side; that piece keeps the layer, so that the wall draws each of its layers once.
    const ZyGePoint3d joint(-2000, 3000, 0);
    constexpr double kTurn = -18.43;
    for (const double angle : {3.0, 4.4, 6.0, 8.0, 10.0, 12.0, 20.0, 90.0}) {
        for (const Meeting meeting :
             {Meeting::StemIn, Meeting::StemOut, Meeting::Crossing, Meeting::CrossingReversed}) {
            for (const int sense : {1, -1}) {
                for (const bool lastFirst : {false, true}) {
                    SCOPED_TRACE(testing::Message() << angle << " degrees, meeting " << static_cast<int>(meeting)
                                                    << ", sense " << sense << ", last first " << lastFirst);
                    const auto [bar, other] = acuteMeeting(joint, kTurn, meeting, angle, sense);
                    for (const double overlap : ownOverlaps(kCavityLayers, {bar, other}, lastFirst)) {
                        EXPECT_LE(overlap, kAreaTolerance);
                    }
                }
            }
        }
    }
}

TEST(KalAcuteCorner, MixedLayersInAVeryAcuteCornerAreEachDrawnOnce)
{
    // Two cavity walls from one joint, the layers of one inside the corner and of the other outside, either turning
    // either way, made in either order. Below about 2 degrees the faces that lie on the same side of either wall would
    // meet only ahead of the joint, past the shorter wall's far end, and a cut found by turning an extension would
    // leave both walls whole where they lie on one another. They end square instead, and the earlier wall keeps what
    // both cover.
    const ZyGePoint3d joint(-2000, 3000, 0);
    constexpr double kTurn = -18.43;
    sweepTwoWallsFromTheJoint(joint, kTurn, {0.5, 1.0, 2.0, 3.0, 4.4, 8.0, 20.0, 45.0, 90.0},
                              [&](const Line& first, const Line& second, int, bool lastFirst) {
                                  static_cast<void>(checkCorner(kCavityLayers, {first, second}, lastFirst,
                                                                {joint.x, joint.y}, {.wholeStrips = false}));
                              });
}

TEST(KalAcuteCorner, AcuteTeesAndCrossingsDrawEachLayerOnceWithinTheirWalls)
{
    // A cavity wall running through the joint and another meeting it a few degrees off: ending there from either side,
    // or running on through it as well, either way round, turning either way, made in either order. Each layer's
    // outline is a simple ring, every edge of their outline is drawn, each wall keeps within its own strip, a stem
    // reaching on into the bar as far as the bar's far face, and no two layers overlap; nothing of the strips is left
    // out, but for what of a stem coming in across the bar lies beyond the bar. Where a stem's faces cannot be mitred
    // against the bar's, or would be cut beyond the bar's far end, the stem's layers end square at the joint, with
    // edges that are drawn, and give way to the bar's in their priority. Where two walls cross, a piece of one whose
    // faces are matched with the other wall's piece beyond the joint, or could not be mitred against the other wall's
    // piece beside it, lies over that piece, and the later wall gives way there; a piece cut past its end over its
    // wall's other piece gives way to that one where it ends square.
    const ZyGePoint3d joint(-2000, 3000, 0);
    constexpr double kTurn = -18.43;
    for (const Meeting meeting : {Meeting::StemIn, Meeting::StemOut, Meeting::Crossing, Meeting::CrossingReversed}) {
        for (const double angle : {0.5, 1.0, 2.0, 3.0, 4.4, 6.0, 8.0, 10.0, 12.0, 20.0, 90.0}) {
            for (const int sense : {1, -1}) {
                for (const bool lastFirst : {false, true}) {
                    SCOPED_TRACE(testing::Message() << angle << " degrees, meeting " << static_cast<int>(meeting)
                                                    << ", sense " << sense << ", last first " << lastFirst);
                    const auto [bar, other] = acuteMeeting(joint, kTurn, meeting, angle, sense);
                    static_cast<void>(checkCorner(kCavityLayers, {bar, other}, lastFirst, {joint.x, joint.y},
                                                  {.withinOwnStrip = true, .wholeStrips = meeting != Meeting::StemIn}));
                }
            }
        }
    }
}

TEST(KalAcuteCorner, ThreeWallsEndingAtOneJointDrawEachLayerOnce)
{
    // Three cavity walls, with their layers on one side or centred, or three stud partitions, ending at one joint:
    // two a few degrees apart and a third at 150, 180 or 240 degrees from the first, the second turning either
    // way, made in either order. Each face is cleaned up with the next wall on its side, as in an L of the two, a
    // layer whose faces meet two walls closes through its group's point, which is the joint itself where every
    // wall has its layers on one side of its baseline, a face cut back along its body running on to its end there,
    // and where two of the walls lie on one another the later of any two gives way to the earlier. No layer is drawn
    // twice and every wall is drawn; nothing inside the walls' outline is left undrawn, nothing of their strips that
    // each two of them draw when they meet alone, and every edge of their outline is drawn, a closing through the
    // group's point too where the partner's layer does not close along it on its other side, and hidden where it
    // does, as is a face run on along a layer of its own priority. A one-sided layer keeps to its own line: where
    // the way from one face's end to the joint crosses the line of the other face, it ends there, not over the
    // other walls' layers.
    const ZyGePoint3d joint(-2000, 3000, 0);
    constexpr double kTurn = -18.43;
    // Joints allowed a hole, in both orders, with the most it may be: inside the walls' outline or left out of
    // the strips where each two of the walls alone draw.
    struct Known {
        double third;
        double angle;
        int sense;
        double hole;
    };
    // Joints whose outline may have edges that are not drawn, in either order.
    struct Row {
        double third;
        double angle;
        int sense;
    };
    // Joints that may draw lines between layers of one priority, in either order, with the most length allowed.
    struct Lines {
        double third;
        double angle;
        int sense;
        double length;
    };
    struct Layout {
        const char* name;
        std::vector<KalCleanupScene::Layer> layers;
        std::vector<Known> known;
        std::vector<Row> undrawn;
        // Whether each layer is checked to keep to its own line.
        bool onTheirLines = false;
        // Joints that leave out more of what two of the walls draw alone as an L, in both orders: walls ending at
        // the joint with the same one-sided or centred layers have, two by two, the layers of one inside their
        // corner and of the other outside, and such an L runs one wall's layers round its outer corner, where the
        // joint of the three leaves that corner as it is.
        std::vector<Known> beyondPairs = {};
        std::vector<Lines> lines = {};
        // Joints that may be drawn outside what each two of the walls draw alone, in both orders: the most allowed.
        std::vector<Known> outside = {};
        // Joints where a layer may lie off its own band, in both orders, with the most allowed: where the first wall
        // and the one at third lie exactly in line, their layers on either side of the line, each ends square at the
        // joint, and the outer layer of the wall between them fills the corner between the one's square end and the
        // other's face, as it does 0.001 degrees off in line.
        std::vector<Known> offLines = {};
    };
    // Layers of one priority meet unseen but for short pieces at the joint and the lines allowed above.
    constexpr double kShortLines = 50.0;
    const std::vector<Layout> layouts = {
        {"cavity",
         kCavityLayers,
         {{150.0, 1.0, 1, 1480}, {150.0, 1.0, -1, 1600}},
         {},
         true,
         {{180.0, 3.0, 1, 880},
          {180.0, 6.0, 1, 1720},
          {180.0, 10.0, 1, 1840},
          {240.0, 1.0, 1, 3370},
          {240.0, 1.0, -1, 3430}},
         {{150.0, 1.0, 1, 17000},
          {150.0, 1.0, -1, 17500},
          {180.0, 1.0, 1, 15500},
          {180.0, 1.0, -1, 15500},
          {180.0, 3.0, 1, 4400},
          {180.0, 3.0, -1, 6200},
          {180.0, 6.0, 1, 4300},
          {180.0, 10.0, 1, 1400},
          {240.0, 1.0, 1, 14500},
          {240.0, 1.0, -1, 16000},
          {150.0, 6.0, 1, 1480},
          {150.0, 6.0, -1, 1520},
          {150.0, 10.0, 1, 960},
          {150.0, 10.0, -1, 1020},
          {150.0, 20.0, 1, 560}},
         {{150.0, 1.0, 1, 82600},
          {150.0, 1.0, -1, 86000},
          {150.0, 3.0, 1, 76400},
          {150.0, 3.0, -1, 86000},
          {150.0, 20.0, -1, 86000},
          {150.0, 45.0, 1, 13300},
          {240.0, 3.0, 1, 1.1},
          {240.0, 3.0, -1, 1.1}},
         {{180.0, 45.0, 1, 45200}}},
        {"centred cavity",
         kCentredCavityLayers,
         {{240.0, 1.0, 1, 290}, {240.0, 1.0, -1, 270}},
         {{150.0, 3.0, 1},
          {150.0, 3.0, -1},
          {150.0, 6.0, 1},
          {150.0, 6.0, -1},
          {150.0, 10.0, 1},
          {150.0, 10.0, -1},
          {150.0, 20.0, 1},
          {150.0, 20.0, -1},
          {150.0, 45.0, 1},
          {240.0, 6.0, 1},
          {240.0, 10.0, 1},
          {240.0, 10.0, -1},
          {240.0, 20.0, 1},
          {240.0, 20.0, -1},
          {240.0, 45.0, 1},
          {240.0, 45.0, -1}},
         false,
         {{150.0, 1.0, 1, 46600},   {150.0, 1.0, -1, 48400},   {150.0, 3.0, 1, 61900},   {150.0, 3.0, -1, 69400},
          {150.0, 6.0, 1, 61900},   {150.0, 6.0, -1, 78700},   {150.0, 10.0, 1, 62000},  {150.0, 10.0, -1, 95500},
          {150.0, 20.0, 1, 62100},  {150.0, 20.0, -1, 194500}, {150.0, 45.0, 1, 62400},  {240.0, 1.0, 1, 19500},
          {240.0, 1.0, -1, 19000},  {240.0, 3.0, 1, 28800},    {240.0, 3.0, -1, 26700},  {240.0, 6.0, 1, 31000},
          {240.0, 6.0, -1, 26700},  {240.0, 10.0, 1, 34300},   {240.0, 10.0, -1, 26700}, {240.0, 20.0, 1, 45200},
          {240.0, 20.0, -1, 26700}, {240.0, 45.0, 1, 129300},  {240.0, 45.0, -1, 26700}},
         {{150.0, 1.0, 1, 16500},
          {150.0, 1.0, -1, 16000},
          {150.0, 20.0, 1, 400},
          {150.0, 45.0, 1, 450},
          {180.0, 1.0, 1, 16000},
          {180.0, 1.0, -1, 17500},
          {180.0, 3.0, 1, 5000},
          {180.0, 3.0, -1, 8800},
          {240.0, 1.0, 1, 15500},
          {240.0, 1.0, -1, 16000}}},
        {"stud",
         kStudLayers,
         {},
         {},
         false,
         {},
         {{150.0, 1.0, 1, 9300},
          {150.0, 1.0, -1, 9100},
          {180.0, 1.0, 1, 9200},
          {180.0, 1.0, -1, 9100},
          {240.0, 1.0, 1, 9000},
          {240.0, 1.0, -1, 9100}}},
    };
    for (const Layout& layout : layouts) {
        for (const double third : {150.0, 180.0, 240.0}) {
            for (const double angle : {1.0, 3.0, 6.0, 10.0, 20.0, 45.0}) {
                for (const int sense : {1, -1}) {
                    Expect expect{.wholeStrips = false, .everyWallDrawn = true, .noHoles = true};
                    for (const Known& fault : layout.known) {
                        if (fault.third == third && fault.angle == angle && fault.sense == sense) {
                            expect.holeTolerance = fault.hole;
                        }
                    }
                    for (const Known& fault : layout.beyondPairs) {
                        if (fault.third == third && fault.angle == angle && fault.sense == sense) {
                            expect.beyondPairsTolerance = fault.hole;
                        }
                    }
                    for (const Known& fault : layout.outside) {
                        if (fault.third == third && fault.angle == angle && fault.sense == sense) {
                            expect.outsidePairsTolerance = fault.hole;
                        }
                    }
                    for (const Row& row : layout.undrawn) {
                        if (row.third == third && row.angle == angle && row.sense == sense) {
                            expect.outlineDrawn = false;
                        }
                    }
                    expect.layersOnTheirLines = layout.onTheirLines;
                    for (const Known& fault : layout.offLines) {
                        if (fault.third == third && fault.angle == angle && fault.sense == sense) {
                            expect.offLineTolerance = fault.hole;
                        }
                    }
                    expect.onePriorityLines = kShortLines;
                    for (const Lines& known : layout.lines) {
                        if (known.third == third && known.angle == angle && known.sense == sense) {
                            expect.onePriorityLines = known.length;
                        }
                    }
                    for (const bool lastFirst : {false, true}) {
                        SCOPED_TRACE(testing::Message()
                                     << layout.name << ", third at " << third << " degrees, " << angle
                                     << " degrees, sense " << sense << ", last first " << lastFirst);
                        const std::vector<Line> lines = {{polar(joint, kTurn, 3000), joint},
                                                         {polar(joint, kTurn + sense * angle, 4000), joint},
                                                         {polar(joint, kTurn + third, 3000), joint}};
                        static_cast<void>(checkCorner(layout.layers, lines, lastFirst, {joint.x, joint.y}, expect));
                    }
                }
            }
        }
    }
}

TEST(KalAcuteCorner, OneSidedWallsMeetingAtTheJointsPointAloneDrawTheirSquareEnds)
{
    // Cavity walls along 0 degrees and bent 15 to 30 degrees off in line, their layers on either side of the line,
    // end square at the joint and touch at its point alone, a third wall ending on one of them. Each square end is
    // an edge of the walls' outline and is drawn, as at a free end; they were left undrawn, the walls open there.
    const ZyGePoint3d joint(-2000, 3000, 0);
    constexpr double kTurn = -18.43;
    struct Row {
        double second;
        double third;
        bool drawnIn;
    };
    for (const Row& row :
         std::initializer_list<Row>{{195.01, -60.1, true}, {205.0, -70.0, true}, {200.0, 45.0, false}}) {
        for (const bool lastFirst : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "second at " << row.second << ", third at " << row.third
                         << (row.drawnIn ? ", drawn in" : ", drawn out") << ", last first " << lastFirst);
            const auto line = [&](double degrees) {
                const ZyGePoint3d far = polar(joint, kTurn + degrees, 3000);
                return row.drawnIn ? Line{far, joint} : Line{joint, far};
            };
            static_cast<void>(checkCorner(kCavityLayers, {line(0.0), line(row.second), line(row.third)}, lastFirst,
                                          {joint.x, joint.y},
                                          {.wholeStrips = false, .everyWallDrawn = true, .noHoles = true}));
        }
    }
}

TEST(KalAcuteCorner, OneSidedWallsMeetingAtTheJointsPointAloneDrawNoLineAcrossALayerRunningOnIntoItsLike)
{
    // Cavity walls along 0 degrees and nearly in line or bent up to 30 degrees, their layers on either side of the
    // line, end square at the joint, and a third cavity wall ends on them: its layers close along the square end of
    // the wall whose layers lie on its side. Where its block covers that wall's block end whole, the two blocks run
    // on into each other, as its plaster does the wall's plaster, and no line is drawn between them; the other wall's
    // square end is still drawn. A line of 100 was drawn across the blocks there.
    const ZyGePoint3d joint(-2000, 3000, 0);
    struct Row {
        double second;
        double third;
        bool pairIn;
    };
    for (const Row& row : std::initializer_list<Row>{{183.0, -55.0, false},
                                                     {177.0, 50.0, true},
                                                     {190.0, -65.0, false},
                                                     {200.0, -60.1, false},
                                                     {209.9, -75.0, false},
                                                     {195.01, 130.01, false}}) {
        for (const bool lastFirst : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "second at " << row.second << ", third at " << row.third
                         << (row.pairIn ? ", pair drawn in" : ", pair drawn out") << ", last first " << lastFirst);
            const auto line = [&](double degrees, bool in) {
                const ZyGePoint3d far = polar(joint, degrees, 3000);
                return in ? Line{far, joint} : Line{joint, far};
            };
            static_cast<void>(checkCorner(
                kCavityLayers, {line(0.0, row.pairIn), line(row.second, row.pairIn), line(row.third, row.pairIn)},
                lastFirst, {joint.x, joint.y}, {.wholeStrips = false, .onePriorityLines = 1.0}));
        }
    }
}

TEST(KalAcuteCorner, AThirdEndingSquareBesideTwoWallsLyingOverOneAnotherDrawsItsEnd)
{
    // Three cavity walls with their layers on one side, where two neighbours' layers lie towards each other, over one
    // another, and the third's face the baseline of one of the two across nearly or more than half a turn: the two
    // meet as at a corner of the two alone and the third ends square at the joint, meeting them at its point alone.
    // Its square end is an edge of the walls' outline and is drawn, as at a free end; closed against the baseline it
    // never reaches, it would be drawn as no edge and the wall left open there. In the first row the walls at 183 and
    // 45 degrees lie over one another and the wall along 0 ends square, facing the 183 degree wall's baseline across
    // 177 degrees; the next is the same drawn the other way and bent the other way. In the third the wall along 0
    // faces the 135 degree wall's baseline across 225 degrees, and in the last the wall at 180 ends square in line
    // with the wall along 0, facing its baseline across half a turn.
    const ZyGePoint3d joint(-2000, 3000, 0);
    struct Wall {
        double degrees;
        bool in;
    };
    const auto way = [](const Wall& wall) { return wall.in ? " (in)" : " (out)"; };
    for (const std::array<Wall, 3>& row :
         std::initializer_list<std::array<Wall, 3>>{{{{0.0, false}, {183.0, false}, {45.0, true}}},
                                                    {{{0.0, true}, {177.0, true}, {-45.0, false}}},
                                                    {{{0.0, false}, {90.0, true}, {135.0, false}}},
                                                    {{{0.0, true}, {90.0, false}, {180.0, true}}}}) {
        for (const bool lastFirst : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "walls at " << row[0].degrees << way(row[0]) << ", " << row[1].degrees << way(row[1])
                         << " and " << row[2].degrees << way(row[2]) << ", last first " << lastFirst);
            std::vector<Line> lines;
            for (const Wall& wall : row) {
                const ZyGePoint3d far = polar(joint, wall.degrees, 3000);
                lines.push_back(wall.in ? Line{far, joint} : Line{joint, far});
            }
            static_cast<void>(checkCorner(kCavityLayers, lines, lastFirst, {joint.x, joint.y},
                                          {.wholeStrips = false, .everyWallDrawn = true}));
        }
    }
}

TEST(KalAcuteCorner, TwoWallsAboveALowerThirdMeetAsAnLOfTheTwo)
{
    // Three cavity walls ending at one joint, one of them lower than the plan's cut: above it the other two are left,
    // and meet as an L of the two, whose layers cross where one has them inside the corner and the other outside. The
    // rules of such an L apply to the two walls that have layers at the height, and the walls with no layers there take
    // no part in cleaning it, so that the L's outline is drawn whole.
    const ZyGePoint3d joint(-2000, 3000, 0);
    constexpr double kTurn = -18.43;
    constexpr double kLow = 30.0;
    struct Row {
        double third;
        double angle;
        int sense;
        std::size_t low;
    };
    for (const Row& row : std::initializer_list<Row>{{180.0, 10.0, -1, 0},
                                                     {150.0, 45.0, -1, 0},
                                                     {150.0, 45.0, -1, 1},
                                                     {90.0, 10.0, -1, 2},
                                                     {240.0, 20.0, 1, 2}}) {
        for (const bool lastFirst : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "third at " << row.third << " degrees, " << row.angle << " degrees, sense " << row.sense
                         << ", low wall " << row.low << ", last first " << lastFirst);
            const std::vector<Line> lines = {{polar(joint, kTurn, 3000), joint},
                                             {polar(joint, kTurn + row.sense * row.angle, 4000), joint},
                                             {polar(joint, kTurn + row.third, 3000), joint}};
            std::vector<Line> pair;
            for (std::size_t index = 0; index < lines.size(); ++index) {
                if (index != row.low) {
                    pair.push_back(lines[index]);
                }
            }
            KalCleanupScene cleanup;
            const ZyDbObjectId style = cleanup.layeredStyle(kCavityLayers);
            std::vector<ZyDbObjectId> tall;
            for (std::size_t step = 0; step < lines.size(); ++step) {
                const std::size_t index = lastFirst ? lines.size() - 1 - step : step;
                const bool low = index == row.low;
                const ZyDbObjectId wall = cleanup.wall(style, lines[index].start, lines[index].end, 0.0,
                                                       low ? kLow : KalImpWall::kDefaultBaseHeight);
                if (!low) {
                    tall.push_back(wall);
                }
            }
            cleanup.cleanup();
            const std::unique_ptr<KalGeProfile> drawn = unitedLayers(cleanup, tall);
            const std::unique_ptr<KalGeProfile> alone = drawnOutline(kCavityLayers, pair, lastFirst);
            ASSERT_NE(drawn, nullptr);
            ASSERT_NE(alone, nullptr);
            const std::unique_ptr<KalGeProfile> left =
                alone->subtractProfile(*drawn, KalWallPlanMeasures::kUnionTolerance);
            const std::unique_ptr<KalGeProfile> more =
                drawn->subtractProfile(*alone, KalWallPlanMeasures::kUnionTolerance);
            EXPECT_LE(left != nullptr ? left->area() : 0.0, kAreaTolerance) << "left out of the L of the two";
            EXPECT_LE(more != nullptr ? more->area() : 0.0, kAreaTolerance) << "drawn outside the L of the two";
        }
    }
}

TEST(KalAcuteCorner, AWallLayeredOtherwiseBetweenTheWallsOfAYGapDoesNotOpenItsCorner)
{
    // Three one-sided walls ending at one joint with a gap of more than half a turn, one of them with its brick of
    // another priority, weaker or stronger than the others' brick. The wall beside the gap still runs its layers round
    // the gap's corner and each of the others ends on the one before it, on its nearest layer at least as strong,
    // whether or not their layers would cross if matched by priority: so the walls draw the outline the three of one
    // style draw, and the sectors' own matching does not leave the corner open.
    const ZyGePoint3d joint(-2000, 3000, 0);
    constexpr double kTurn = -18.43;
    std::vector<KalCleanupScene::Layer> weakerBrick = kCavityLayers;
    weakerBrick.back().priority = 750;
    std::vector<KalCleanupScene::Layer> strongerBrick = kCavityLayers;
    strongerBrick.back().priority = 650;
    struct Row {
        double third;
        double angle;
        int sense;
        std::size_t other;
        const std::vector<KalCleanupScene::Layer>* layers;
    };
    for (const Row& row : std::initializer_list<Row>{{150.0, 10.0, -1, 0, &weakerBrick},
                                                     {150.0, 20.0, 1, 1, &weakerBrick},
                                                     {150.0, 6.0, 1, 1, &strongerBrick}}) {
        for (const bool lastFirst : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "third at " << row.third << " degrees, " << row.angle << " degrees, sense " << row.sense
                         << ", other wall " << row.other << ", last first " << lastFirst);
            const std::vector<Line> lines = {{polar(joint, kTurn, 3000), joint},
                                             {polar(joint, kTurn + row.sense * row.angle, 4000), joint},
                                             {polar(joint, kTurn + row.third, 3000), joint}};
            KalCleanupScene cleanup;
            const ZyDbObjectId style = cleanup.layeredStyle(kCavityLayers);
            std::vector<ZyDbObjectId> styles(lines.size(), style);
            styles[row.other] = cleanup.layeredStyle(*row.layers);
            const std::vector<ZyDbObjectId> walls = makeWalls(cleanup, styles, lines, lastFirst);
            cleanup.cleanup();
            const std::unique_ptr<KalGeProfile> drawn = unitedLayers(cleanup, walls);
            const std::unique_ptr<KalGeProfile> ofOneStyle = drawnOutline(kCavityLayers, lines, lastFirst);
            ASSERT_NE(drawn, nullptr);
            ASSERT_NE(ofOneStyle, nullptr);
            for (const auto& ring : drawn->rings()) {
                EXPECT_TRUE(ring->isCounterClockwise()) << "a hole of " << -ring->area() << " mm2";
            }
            const std::unique_ptr<KalGeProfile> left =
                ofOneStyle->subtractProfile(*drawn, KalWallPlanMeasures::kUnionTolerance);
            const std::unique_ptr<KalGeProfile> more =
                drawn->subtractProfile(*ofOneStyle, KalWallPlanMeasures::kUnionTolerance);
            EXPECT_LE(left != nullptr ? left->area() : 0.0, kAreaTolerance) << "left out of the walls' outline";
            EXPECT_LE(more != nullptr ? more->area() : 0.0, kAreaTolerance) << "drawn outside the walls' outline";
        }
    }
}

TEST(KalAcuteCorner, ThreeCavityWallsEndingWellApartAtOneJointKeepTheirGroupsPoints)
{
    // Three cavity walls ending at one joint where no two of them lie on one another: their faces meet near the
    // joint, each layer closes through its group's point there and no wall gives way to another, so that the
    // layers are not closed through the joint itself, which would have them overlap the neighbours' layers of
    // their own priority where their faces were mitred back along their bodies. Where two of them meet at a right
    // angle or less, the third between them, and all have their layers on one side seen from the joint, every two
    // neighbours' layers cross as in an L of one-sided walls: the wall beside the open corner with the stronger
    // outermost layer there runs its layers round it, as such an L does, and each of the others ends on its
    // neighbour towards that wall, so that nothing the L of each two draws is left out and no layer is drawn
    // twice, or off its own line. Layers of one priority meet there along the faces they end on, as at the L.
    const ZyGePoint3d joint(-2000, 3000, 0);
    constexpr double kTurn = -18.43;
    struct Row {
        double third;
        double angle;
        int sense;
        // The walls drawn from the joint, with their layers on the other side seen from it.
        bool fromJoint;
        // The most of the lines drawn between layers of one priority.
        double onePriorityLines;
    };
    for (const Row& row : std::initializer_list<Row>{{90.0, 30.0, 1, false, 410.0},
                                                     {270.0, 60.0, -1, false, 410.0},
                                                     {300.0, 30.0, -1, false, 500.0},
                                                     {90.0, 30.0, 1, true, 390.0},
                                                     {40.0, 20.0, 1, false, 730.0}}) {
        for (const bool lastFirst : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << "third at " << row.third << " degrees, " << row.angle << " degrees, sense " << row.sense
                         << ", from the joint " << row.fromJoint << ", last first " << lastFirst);
            std::vector<Line> lines = {{polar(joint, kTurn, 3000), joint},
                                       {polar(joint, kTurn + row.sense * row.angle, 4000), joint},
                                       {polar(joint, kTurn + row.third, 3000), joint}};
            if (row.fromJoint) {
                for (Line& line : lines) {
                    std::swap(line.start, line.end);
                }
            }
            static_cast<void>(checkCorner(kCavityLayers, lines, lastFirst, {joint.x, joint.y},
                                          {.layersOnTheirLines = true,
                                           .wholeStrips = false,
                                           .everyWallDrawn = true,
                                           .noHoles = true,
                                           .onePriorityLines = row.onePriorityLines}));
        }
    }
}

TEST(KalAcuteCorner, ThreeCavityWallsEndingAtOneJointWithTheirLayersOnEitherSideKeepTheirGroupsPoints)
{
    // Three cavity walls ending at one joint, two of them a few degrees apart, the third drawn from the joint, so
    // that its layers lie on the other side of its baseline seen from the joint: the joint lies on an edge of each
    // wall, but their layers turn either way about it, and they close through their groups' points, not through
    // the joint, which would have layers of one priority overlap and leave holes between them.
    const ZyGePoint3d joint(-2000, 3000, 0);
    constexpr double kTurn = -18.43;
    struct Row {
        double third;
        double angle;
        int sense;
        // The most left inside the outline, known.
        double hole;
    };
    // At 60 degrees apart the brick's closing through its group's point is lined by the other brick's only in
    // part, and is drawn over the rest.
    for (const Row& row : std::initializer_list<Row>{{90.0, 3.0, -1, kAreaTolerance},
                                                     {270.0, 1.0, 1, 2320.0},
                                                     {270.0, 1.0, -1, 2380.0},
                                                     {270.0, 60.0, 1, 8300.0}}) {
        for (const bool lastFirst : {false, true}) {
            SCOPED_TRACE(testing::Message() << "third at " << row.third << " degrees, " << row.angle
                                            << " degrees, sense " << row.sense << ", last first " << lastFirst);
            const std::vector<Line> lines = {{polar(joint, kTurn, 3000), joint},
                                             {polar(joint, kTurn + row.sense * row.angle, 4000), joint},
                                             {joint, polar(joint, kTurn + row.third, 3000)}};
            static_cast<void>(checkCorner(
                kCavityLayers, lines, lastFirst, {joint.x, joint.y},
                {.wholeStrips = false, .everyWallDrawn = true, .noHoles = true, .holeTolerance = row.hole}));
        }
    }
}

TEST(KalAcuteCorner, AnAcuteTeeWithASecondTeeAlongTheBarDrawsEachLayerOnce)
{
    // A stem meeting a cavity wall a few degrees off, as above, and a second wall ending square on the bar's far
    // side some way along it, towards the stem's far end. The bar's piece between the two joints ends at the
    // second; where the stem comes in on the bar's layers, it lies across the bar's piece beyond that joint and
    // across the second wall's layers in the bar, with neither of which it shares a joint. It gives way to the
    // bar there too, as at its own joint, and to the second wall as by the rule for walls that cross near one
    // another: each layer is drawn once, every edge of the outline is drawn, and the bar draws the same whichever
    // wall was made first.
    const ZyGePoint3d joint(-2000, 3000, 0);
    constexpr double kTurn = -18.43;
    for (const double along : {600.0, 1200.0, 2000.0}) {
        for (const double angle : {3.0, 6.0, 10.0, 15.0, 20.0}) {
            for (const int sense : {1, -1}) {
                SCOPED_TRACE(testing::Message() << along << " along, " << angle << " degrees, sense " << sense);
                const auto [bar, stem] = acuteMeeting(joint, kTurn, Meeting::StemIn, angle, sense);
                const ZyGePoint3d second = polar(joint, kTurn, along);
                const Line other{polar(second, kTurn - sense * 90.0, 2000), second};
                std::vector<double> barAreas;
                for (const bool lastFirst : {false, true}) {
                    SCOPED_TRACE(lastFirst);
                    barAreas.push_back(checkCorner(kCavityLayers, {bar, stem, other}, lastFirst, {joint.x, joint.y},
                                                   {.wholeStrips = false})
                                           .wallAreas.front());
                }
                EXPECT_NEAR(barAreas.front(), barAreas.back(), kAreaTolerance);
            }
        }
    }
}

TEST(KalAcuteCorner, AYWithTwoWallsAtARightAngleSharesItsLayersOutAlikeWhereverItLies)
{
    // Three cavity walls ending at one joint at 0, 135 and 225 degrees, each drawn either way. Where the two at a
    // right angle both have their layers inside their corner, their bricks' outer faces meet at that corner just
    // one wall's width from their bodies' ends, which is no cut far from the joint, whatever the rounding, so the
    // point the bricks close through stays put. The same Y is moved as far as 1e6 and turned, and each wall must
    // draw the same area wherever it lies.
    const ZyGePoint3d joint(-2000, 3000, 0);
    constexpr double kTurn = -18.43;
    const Placement placements[] = {{0.0, {0.0, 0.0, 0.0}},
                                    {0.0, {1.0e5, 1.0e5, 0.0}},
                                    {0.0, {1.0e6, -1.0e6, 0.0}},
                                    {0.6, {0.0, 0.0, 0.0}},
                                    {2.2, {1.0e5, 0.0, 0.0}}};
    const double directions[] = {0.0, 135.0, 225.0};
    const double lengths[] = {3000.0, 4000.0, 3000.0};
    for (unsigned towards = 0; towards < 8; ++towards) {
        for (const bool lastFirst : {false, true}) {
            std::vector<double> asBuilt;
            for (const Placement& placement : placements) {
                SCOPED_TRACE(testing::Message() << "walls drawn towards the joint " << towards << ", last first "
                                                << lastFirst << ", turned " << placement.turn << ", moved "
                                                << placement.shift.x << ", " << placement.shift.y);
                std::vector<Line> lines;
                for (std::size_t index = 0; index < std::size(directions); ++index) {
                    Line line{joint, polar(joint, kTurn + directions[index], lengths[index])};
                    if ((towards & (1u << index)) != 0) {
                        std::swap(line.start, line.end);
                    }
                    lines.push_back({placed(placement, line.start), placed(placement, line.end)});
                }
                const ZyGePoint3d at = placed(placement, joint);
                const Measured measured = checkCorner(kCavityLayers, lines, lastFirst, {at.x, at.y},
                                                      {.wholeStrips = false, .everyWallDrawn = true, .noHoles = true});
                if (asBuilt.empty()) {
                    asBuilt = measured.wallAreas;
                    continue;
                }
                ASSERT_EQ(measured.wallAreas.size(), asBuilt.size());
                for (std::size_t wall = 0; wall < asBuilt.size(); ++wall) {
                    EXPECT_NEAR(measured.wallAreas[wall], asBuilt[wall], kAreaTolerance) << "wall " << wall;
                }
            }
        }
    }
}
