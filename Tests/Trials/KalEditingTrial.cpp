// Editing: random commands on a small building of walls that meet in L, T and X joints, with openings anchored
// in them. Each command is one undo step: add, move, turn, mirror, copy, restyle or erase a wall, add or erase
// an opening, undo or redo. After each, every wall's plan and bodies must be sound; undoing every command must
// give back the first drawing's plan; and a saved and reopened copy must be as sound and draw the same plan.

#include "House.h"
#include "KalEveryClass.h"
#include "KalTrialLength.h"

#include "KalOpening/KalDbAnchorOpeningBaseToWall.h"
#include "KalOpening/KalDbOpening.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallPlan/KalWallPlanSection.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

#include "Moldex/Body.h"
#include "Moldex/BooleanFaults.h"
#include "Moldex/ErrorCode.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbIdMapping.h"
#include "ZyDbOpen.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeMatrix3d.h"
#include "ZyGePlane.h"
#include "ZyGePoint2d.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>
#include <numbers>
#include <ostream>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The building stands on a grid of this pitch (mm), so that moved, turned and copied walls meet again in joints.
constexpr double kGrid = 1000.0;
constexpr int kGridCells = 4;
// The plan is cut at this height, below the openings' heads and above their sills.
constexpr double kCutElevation = 1000.0;
// More walls than this and an add becomes an erase, which keeps every check quick.
constexpr std::size_t kMostWalls = 9;
// The openings: a door's width and height, and the clearance they keep from a wall's ends.
constexpr double kOpeningWidth = 800.0;
constexpr double kOpeningHeight = 2000.0;
constexpr double kOpeningClearance = 100.0;
// Plans are compared to this share of their area, which covers the rounding of a Boolean.
constexpr double kAreaTolerance = 1e-6;
// How often a long run saves and reopens its drawing on the way.
constexpr int kReopenEvery = 500;
// A long run tells how far it got this often, so that one stopped early still tells it.
constexpr int kCommandsPerCount = 1000;

// Plans are compared to this distance (mm) between the centres of their areas.
constexpr double kCentreTolerance = 1e-3;
// What a wall's own strip may keep outside its neighbours' plans (mm2) and still count as lying wholly inside
// them: the slivers that the rounding of the Booleans leaves along shared edges.
constexpr double kUncoveredArea = 1.0;

// A wall's plan at the cut: its area, and the centre of that area in the world, which tells a plan that is
// in the wrong place or of another shape from one of the same size where it should be.
struct WallPlan {
    double area = 0.0;
    double centreX = 0.0;
    double centreY = 0.0;
};

// Per wall handle, its plan at the cut.
using Plan = std::map<std::uint64_t, WallPlan>;

// What is wrong with the walls of a drawing: one line per fault, empty when every plan and body is sound.
// A wall that lies along another (a copy onto itself, a move onto a neighbour) may come out empty or without
// bodies where the other takes its place, but it must break nothing else, and its plan and its neighbours'
// must be the same once the drawing is read again.
struct Soundness {
    std::vector<std::string> faults;
    Plan plan;
};

struct Baseline {
    std::uint64_t handle;
    ZyGePoint3d start;
    ZyGePoint3d end;
};

double cross(const ZyGeVector3d& first, const ZyGeVector3d& second)
{
    return first.x * second.y - first.y * second.x;
}

// Whether two straight baselines lie on one line and share a stretch of it.
bool runAlong(const Baseline& first, const Baseline& second)
{
    constexpr double kTolerance = 1e-6;
    const ZyGeVector3d along = first.end - first.start;
    const double length = along.length();
    if (std::abs(cross(along, second.start - first.start)) > kTolerance * length ||
        std::abs(cross(along, second.end - first.start)) > kTolerance * length)
        return false;
    const double from = along.dotProduct(second.start - first.start) / length;
    const double to = along.dotProduct(second.end - first.start) / length;
    return std::min(std::max(from, to), length) - std::max(std::min(from, to), 0.0) > kTolerance;
}

std::string named(ZyDbObjectId id)
{
    return "wall " + std::to_string(id.handle().value());
}

// The walls and openings in model space that are not erased.
std::vector<ZyDbObjectId> liveOf(ZyDbDatabase& database, const ZyRxClass* kind)
{
    std::vector<ZyDbObjectId> live;
    ZyDbObjectPointer<ZyDbBlockTableRecord> space(database.modelSpaceId(), ZyDb::kForRead);
    if (!space)
        return live;
    for (const ZyDbObjectId id : space->entityIds()) {
        ZyDbObjectPointer<ZyDbObject> object(id, ZyDb::kForRead);
        if (object && object->isKindOf(kind))
            live.push_back(id);
    }
    return live;
}

// The walls that run along another wall.
std::set<std::uint64_t> alongOthers(const std::vector<Baseline>& baselines)
{
    std::set<std::uint64_t> along;
    for (const Baseline& first : baselines)
        for (const Baseline& second : baselines)
            if (first.handle != second.handle && runAlong(first, second))
                along.insert(first.handle);
    return along;
}

// A ring of a component's plan must be a simple ring once the spikes along its own edges are taken off, and a
// ring that encloses nothing must draw nothing: a ring that crosses itself fills a piece outside its layer and
// draws its edges across its neighbours.
void ringFaults(ZyDbObjectId id, int component, const KalGeProfile& profile, std::vector<std::string>& faults)
{
    constexpr double kLongestUnseenLine = 0.01;
    for (const auto& ring : profile.rings()) {
        if (!KalGeRing::isZeroAreaRing(*ring)) {
            continue;
        }
        for (int segment = 0; segment < ring->count(); ++segment) {
            if (ring->segmentAt(segment)->isVisible() && ring->segmentAt(segment)->length() > kLongestUnseenLine) {
                faults.push_back(named(id) + ": component " + std::to_string(component) +
                                 " draws a ring that encloses nothing");
                break;
            }
        }
    }
    KalGeProfile cleaned(profile);
    cleaned.cleanupVertices();
    for (const auto& ring : cleaned.rings()) {
        if (!ring->isValidRing()) {
            faults.push_back(named(id) + ": component " + std::to_string(component) +
                             " has a ring that crosses itself");
        }
    }
}

// A wall's strip at the cut as it would lie with no neighbours: each of its components from end to end between
// its two edges, united; null where a component's edges cannot be had or the Booleans fail.
std::unique_ptr<KalGeProfile> ownStrip(const KalDbWall& wall)
{
    const ZyDbObjectPointer<KalDbWallStyle> style(wall.wallImp()->styleId(), ZyDb::kForRead);
    if (!style)
        return nullptr;
    std::unique_ptr<KalGeProfile> strip;
    for (int index = 0; index < style->numComponents(); ++index) {
        const KalWallStyleComp* component = style->getComponentAt(index);
        if (component == nullptr || !component->position()->existsAtHeight(kCutElevation, &wall))
            continue;
        std::unique_ptr<ZyGeCurve2d> left = wall.getWallCompCurveInECS(component->id(), true);
        std::unique_ptr<ZyGeCurve2d> right = wall.getWallCompCurveInECS(component->id(), false);
        ZyGePoint2d leftStart;
        ZyGePoint2d leftEnd;
        ZyGePoint2d rightStart;
        ZyGePoint2d rightEnd;
        if (left == nullptr || right == nullptr || !left->hasStartPoint(leftStart) || !left->hasEndPoint(leftEnd) ||
            !right->hasStartPoint(rightStart) || !right->hasEndPoint(rightEnd))
            return nullptr;
        if (leftStart.isEqualTo(rightStart) && leftEnd.isEqualTo(rightEnd))
            continue; // a component of no width covers nothing
        std::vector<std::unique_ptr<ZyGeCurve2d>> curves;
        curves.push_back(std::move(left));
        curves.push_back(std::move(right));
        curves.push_back(std::make_unique<ZyGeLineSeg2d>(leftStart, rightStart));
        curves.push_back(std::make_unique<ZyGeLineSeg2d>(leftEnd, rightEnd));
        std::unique_ptr<KalGeProfile> band = KalGeProfile::createFromCurves(curves);
        if (band == nullptr)
            return nullptr;
        if (strip == nullptr) {
            strip = std::move(band);
            continue;
        }
        Hosk::ErrorStatus status = Hosk::eOk;
        std::unique_ptr<KalGeProfile> united = strip->unionWith(*band, -1.0, &status);
        if (status != Hosk::eOk || united == nullptr)
            return nullptr;
        strip = std::move(united);
    }
    return strip;
}

// Whether a wall lies wholly inside its neighbours at the cut, so that it may give way to them there until it
// draws nothing: its own strip has an area, and that strip less every neighbour's plan keeps none above
// kUncoveredArea. A wall of no strip, or one whose strip or neighbours cannot be had, does not.
bool liesWithinItsNeighbours(const KalDbWall& wall)
{
    std::unique_ptr<KalGeProfile> uncovered = ownStrip(wall);
    if (uncovered == nullptr || !(uncovered->area() > kUncoveredArea))
        return false;
    std::vector<ZyDbObjectId> neighbours;
    std::vector<KalWallSection*> sections;
    if (wall.getWallSections(sections) != Hosk::eOk)
        return false;
    for (const KalWallSection* section : sections)
        wall.wallImp()->getNeighboringWalls(*section, neighbours);
    const ZyGeMatrix3d toOwn = wall.wallImp()->getEcsInverse();
    for (const ZyDbObjectId id : neighbours) {
        ZyDbObjectPointer<KalDbWall> neighbour(id, ZyDb::kForRead);
        KalWallPlanSection section;
        KalWallPlanSwitches planSwitches;
        planSwitches.displayEndcaps = true;
        planSwitches.joinColinearSegments = true;
        if (!neighbour ||
            neighbour->getWallPlanView(section, kCutElevation, kCutElevation, planSwitches, nullptr) != Hosk::eOk)
            return false;
        for (int index = 0; index < section.componentProfileCount(); ++index) {
            int component = -1;
            const KalGeProfile* profile = section.getProfileAt(index, component);
            if (profile == nullptr)
                continue;
            KalGeProfile placed(*profile);
            placed.transformBy(toOwn * neighbour->wallImp()->ecs());
            Hosk::ErrorStatus status = Hosk::eOk;
            std::unique_ptr<KalGeProfile> left = uncovered->subtractProfile(placed, -1.0, &status);
            if (status != Hosk::eOk)
                return false;
            if (left == nullptr)
                return true; // nothing is left outside the neighbours
            uncovered = std::move(left);
        }
    }
    return !(uncovered->area() > kUncoveredArea);
}

// What is wrong with one wall's plan, as the plan display asks for it, and with its bodies, as the model
// display asks for them; adds the plan's area. Only a wall that lies wholly inside its neighbours at the cut
// may draw nothing there, having given way to them at both ends.
std::vector<std::string> wallFaults(ZyDbObjectId id, KalDbWall& wall, Plan& plan)
{
    std::vector<std::string> faults;
    KalWallPlanSection section;
    KalWallPlanSwitches planSwitches;
    planSwitches.displayEndcaps = true;
    planSwitches.joinColinearSegments = true;
    if (wall.getWallPlanView(section, kCutElevation, kCutElevation, planSwitches, nullptr) != Hosk::eOk) {
        faults.push_back(named(id) + ": no plan");
        return faults;
    }
    WallPlan& drawn = plan[id.handle().value()];
    for (int index = 0; index < section.componentProfileCount(); ++index) {
        int component = -1;
        const KalGeProfile* profile = section.getProfileAt(index, component);
        if (profile == nullptr) {
            faults.push_back(named(id) + ": plan " + std::to_string(index) + " is missing");
            continue;
        }
        ringFaults(id, component, *profile, faults);
        const double area = profile->area();
        const ZyGePoint2d centre = profile->centroid();
        drawn.area += area;
        drawn.centreX += centre.x * area;
        drawn.centreY += centre.y * area;
    }
    if (!(drawn.area > 0.0)) {
        if (!liesWithinItsNeighbours(wall))
            faults.push_back(named(id) + ": plan area " + std::to_string(drawn.area));
    } else {
        // The plan lies in the wall's own coordinates: x along the wall from its start, y to its left.
        const ZyGeVector3d along = (wall.endPoint() - wall.startPoint()).normal();
        const ZyGeVector3d left = wall.normal().crossProduct(along);
        const ZyGePoint3d centre =
            wall.startPoint() + along * (drawn.centreX / drawn.area) + left * (drawn.centreY / drawn.area);
        drawn.centreX = centre.x;
        drawn.centreY = centre.y;
    }

    KalWallBodySwitches bodySwitches;
    bodySwitches.subtractMerges = true;
    bodySwitches.cutOpenings = true;
    bodySwitches.subtractInterference = true;
    bodySwitches.applyBodyModifiers = true;
    std::vector<std::unique_ptr<Moldex::Body>> bodies;
    if (wall.getComponentBodies(bodies, bodySwitches) != Hosk::eOk || bodies.empty()) {
        faults.push_back(named(id) + ": no bodies");
        return faults;
    }
    std::size_t built = 0;
    for (std::size_t index = 0; index < bodies.size(); ++index) {
        if (bodies[index] == nullptr)
            continue; // a component that the wall does not build, as a zero-width one
        ++built;
        if (!bodies[index]->isValid(-1))
            faults.push_back(named(id) + ": body " + std::to_string(index) + " is not valid");
        if (!(bodies[index]->volume() > 0.0))
            faults.push_back(named(id) + ": body " + std::to_string(index) + " has volume " +
                             std::to_string(bodies[index]->volume()));
    }
    if (built == 0)
        faults.push_back(named(id) + ": no component has a body");
    return faults;
}

// The rings of every wall's plan that are not simple, as ringFaults tells them.
std::vector<std::string> ringFaultsOf(ZyDbDatabase& database)
{
    std::vector<std::string> faults;
    for (const ZyDbObjectId id : liveOf(database, KalDbWall::desc())) {
        ZyDbObjectPointer<KalDbWall> wall(id, ZyDb::kForRead);
        KalWallPlanSection section;
        KalWallPlanSwitches planSwitches;
        planSwitches.displayEndcaps = true;
        planSwitches.joinColinearSegments = true;
        if (!wall || wall->getWallPlanView(section, kCutElevation, kCutElevation, planSwitches, nullptr) != Hosk::eOk) {
            faults.push_back(named(id) + ": no plan");
            continue;
        }
        for (int index = 0; index < section.componentProfileCount(); ++index) {
            int component = -1;
            if (const KalGeProfile* profile = section.getProfileAt(index, component)) {
                ringFaults(id, component, *profile, faults);
            }
        }
    }
    return faults;
}

// How many operations the modeler has failed so far in this process: Booleans and slices that found no
// consistent result, and Booleans given an operand that is not closed. A wall that only builds from nothing
// asks the modeler for neither.
long modelerFailures()
{
    return Moldex::ErrorCode::raisedCount(Moldex::ErrorCode::kBooleanFailed) +
           Moldex::ErrorCode::raisedCount(Moldex::ErrorCode::kOpenBody);
}

// Every wall of the drawing. A wall along another is asked all the same, so that it cannot crash, but its
// faults are counted only where the modeler failed while it was asked: one that another covers may build
// from nothing, but not from a failed Boolean.
Soundness soundnessOf(ZyDbDatabase& database)
{
    Soundness sound;
    const std::vector<ZyDbObjectId> walls = liveOf(database, KalDbWall::desc());
    std::vector<Baseline> baselines;
    for (const ZyDbObjectId id : walls) {
        ZyDbObjectPointer<KalDbWall> wall(id, ZyDb::kForRead);
        if (wall)
            baselines.push_back({id.handle().value(), wall->startPoint(), wall->endPoint()});
    }
    const std::set<std::uint64_t> along = alongOthers(baselines);
    for (const ZyDbObjectId id : walls) {
        ZyDbObjectPointer<KalDbWall> wall(id, ZyDb::kForRead);
        if (!wall) {
            sound.faults.push_back(named(id) + " does not open");
            continue;
        }
        const long failedBefore = modelerFailures();
        std::vector<std::string> faults = wallFaults(id, *wall.object(), sound.plan);
        const long failed = modelerFailures() - failedBefore;
        if (failed > 0)
            sound.faults.push_back(named(id) + ": the modeler failed " + std::to_string(failed) + " times");
        if (failed > 0 || !along.contains(id.handle().value()))
            sound.faults.insert(sound.faults.end(), faults.begin(), faults.end());
    }
    return sound;
}

// The walls whose plans differ between two drawings, or that only one of them has.
std::vector<std::string> planDifferences(const Plan& plan, const Plan& expected)
{
    std::vector<std::string> lines;
    for (const auto& [handle, wanted] : expected) {
        const auto found = plan.find(handle);
        if (found == plan.end()) {
            lines.push_back("wall " + std::to_string(handle) + " is missing");
            continue;
        }
        const WallPlan& drawn = found->second;
        if (std::abs(drawn.area - wanted.area) > kAreaTolerance * wanted.area)
            lines.push_back("wall " + std::to_string(handle) + ": area " + std::to_string(drawn.area) + " instead of " +
                            std::to_string(wanted.area));
        else if (std::hypot(drawn.centreX - wanted.centreX, drawn.centreY - wanted.centreY) > kCentreTolerance)
            lines.push_back("wall " + std::to_string(handle) + ": centred at (" + std::to_string(drawn.centreX) + ", " +
                            std::to_string(drawn.centreY) + ") instead of (" + std::to_string(wanted.centreX) + ", " +
                            std::to_string(wanted.centreY) + ")");
    }
    for (const auto& [handle, drawn] : plan)
        if (!expected.contains(handle))
            lines.push_back("wall " + std::to_string(handle) + " is extra");
    return lines;
}

class EditingTrial {
public:
    // A drawing with the wall styles and nothing else, for replaying a few commands.
    struct Empty {};
    explicit EditingTrial(Empty) : m_random(0) { m_styles = makeWallStyles(m_house); }

    explicit EditingTrial(std::uint64_t seed) : m_random(seed)
    {
        m_styles = makeWallStyles(m_house);
        // An L at the south-west, a T where the middle wall meets the south one, an X in the middle, and an
        // opening in the long south wall.
        const ZyDbObjectId south = addWall(point(0, 0), point(4, 0), m_styles.exterior);
        addWall(point(0, 0), point(0, 3), m_styles.exterior);
        addWall(point(2, 0), point(2, 3), m_styles.partition);
        addWall(point(1, 2), point(4, 2), m_styles.partition);
        addOpening(south, 3.0 * kGrid);
    }

    ZyDbDatabase& database() { return m_house.database; }
    const HouseStyles& styles() const { return m_styles; }
    bool failed() const { return m_module != Hosk::eOk || m_house.failed; }

    // One random command, as one undo step; its name, for the trace.
    std::string command()
    {
        const std::vector<ZyDbObjectId> walls = liveOf(database(), KalDbWall::desc());
        const std::vector<ZyDbObjectId> openings = liveOf(database(), KalDbOpening::desc());
        enum Kind { kAdd, kOpening, kMove, kTurn, kMirror, kCopy, kRestyle, kErase, kEraseOpening, kUndo, kRedo };
        std::uniform_int_distribution<int> pick(kAdd, kRedo);
        Kind kind = static_cast<Kind>(pick(m_random));
        if ((kind == kAdd || kind == kCopy) && walls.size() >= kMostWalls)
            kind = kErase;
        if (walls.empty() && kind != kUndo && kind != kRedo)
            kind = kAdd;
        if (kind == kEraseOpening && openings.empty())
            kind = kOpening;
        if (kind == kUndo && m_undoable == 0)
            kind = kAdd;
        if (kind == kRedo && m_redoable == 0)
            kind = kAdd;
        if (kind == kAdd && walls.size() >= kMostWalls)
            kind = kErase;

        if (kind == kUndo) {
            m_house.check(database().undo(), "undo");
            --m_undoable;
            ++m_redoable;
            return "undo";
        }
        if (kind == kRedo) {
            m_house.check(database().redo(), "redo");
            ++m_undoable;
            --m_redoable;
            return "redo";
        }
        ++m_undoable;
        m_redoable = 0;
        const ZyDbObjectId wall = kind == kAdd ? ZyDbObjectId() : any(walls);
        switch (kind) {
        case kAdd: {
            const ZyGePoint3d start = randomPoint();
            ZyGePoint3d end = randomPoint();
            while (end.isEqualTo(start))
                end = randomPoint();
            addWall(start, end, randomStyle());
            return "add a wall from " + text(start) + " to " + text(end);
        }
        case kOpening: {
            const double length = lengthOf(wall);
            const double room = length - kOpeningWidth - 2.0 * kOpeningClearance;
            if (room < 0.0) {
                restyle(wall);
                return "restyle " + named(wall) + " (too short for an opening)";
            }
            std::uniform_real_distribution<double> along(kOpeningClearance, kOpeningClearance + room);
            const double at = std::round(along(m_random));
            addOpening(wall, at);
            return "add an opening at " + std::to_string(at) + " in " + named(wall);
        }
        case kMove: {
            const ZyGeVector3d by = (randomPoint() - point(2, 2)) / 2.0;
            transform(wall, ZyGeMatrix3d::translation(by));
            return "move " + named(wall) + " by " + text(ZyGePoint3d::kOrigin + by);
        }
        case kTurn: {
            std::uniform_int_distribution<int> quarters(1, 3);
            const int turns = quarters(m_random);
            const ZyGePoint3d about = randomPoint();
            transform(wall, ZyGeMatrix3d::rotation(turns * std::numbers::pi / 2.0, ZyGeVector3d::kZAxis, about));
            return "turn " + named(wall) + " " + std::to_string(turns) + " quarters about " + text(about);
        }
        case kMirror: {
            const ZyGePoint3d through = randomPoint();
            const bool acrossX = std::uniform_int_distribution<int>(0, 1)(m_random) == 0;
            // In the upright plane through the line, as a mirror in plan: the wall stays standing on the floor
            // and in the cleanup of the walls it meets.
            ZyGeMatrix3d mirror;
            mirror.setToMirroring(ZyGePlane(through, acrossX ? ZyGeVector3d::kYAxis : ZyGeVector3d::kXAxis));
            transform(wall, mirror);
            return "mirror " + named(wall) + (acrossX ? " across the x line through " : " across the y line through ") +
                   text(through);
        }
        case kCopy: {
            const ZyGeVector3d by = randomPoint() - point(2, 2);
            copy(wall, by);
            return "copy " + named(wall) + " by " + text(ZyGePoint3d::kOrigin + by);
        }
        case kRestyle:
            restyle(wall);
            return "restyle " + named(wall);
        case kErase:
            erase(wall);
            return "erase " + named(wall);
        case kEraseOpening: {
            const ZyDbObjectId opening = any(openings);
            erase(opening);
            return "erase opening " + std::to_string(opening.handle().value());
        }
        case kUndo:
        case kRedo:
            break;
        }
        return "nothing";
    }

    // Commands that undo can take back now.
    int undoable() const { return m_undoable; }

    // Takes back every command that is still done.
    void undoAll()
    {
        while (m_undoable > 0) {
            m_house.check(database().undo(), "undo");
            --m_undoable;
            ++m_redoable;
        }
    }

private:
    static ZyGePoint3d point(int x, int y) { return {x * kGrid, y * kGrid, 0.0}; }
    static std::string text(const ZyGePoint3d& p)
    {
        std::string made = "(";
        made += std::to_string(std::lround(p.x));
        made += ", ";
        made += std::to_string(std::lround(p.y));
        made += ")";
        return made;
    }
    ZyGePoint3d randomPoint()
    {
        std::uniform_int_distribution<int> cell(0, kGridCells);
        const int x = cell(m_random);
        return point(x, cell(m_random));
    }
    ZyDbObjectId any(const std::vector<ZyDbObjectId>& ids)
    {
        return ids[std::uniform_int_distribution<std::size_t>(0, ids.size() - 1)(m_random)];
    }
    ZyDbObjectId randomStyle()
    {
        return std::uniform_int_distribution<int>(0, 1)(m_random) == 0 ? m_styles.exterior : m_styles.partition;
    }

    template <class Place>
    ZyDbObjectId addPlaced(const Place& place, ZyDbObjectId style)
    {
        database().beginUndoStep();
        auto made = std::make_unique<KalDbWall>();
        KalDbWall* wall = made.get();
        m_house.check(place(*made), "place a wall");
        m_house.check(made->wallImp()->setStyleId(style), "give a wall its style");
        m_house.check(made->setBaseHeight(kStoreyHeight), "set a wall's height");
        ZyDbObjectId id;
        {
            ZyDbObjectPointer<ZyDbBlockTableRecord> space(database().modelSpaceId(), ZyDb::kForWrite);
            m_house.check(space.openStatus(), "open model space");
            if (space)
                m_house.check(space->appendObject(id, made), "add a wall");
        }
        // The drawing leaves a new object open for write; the wall joins the wall system as it closes.
        if (made == nullptr)
            m_house.check(wall->close(), "close a new wall");
        database().endUndoStep();
        return id;
    }

public:
    // Single commands, each one undo step, for replaying a few of them by hand.
    ZyDbObjectId addWall(const ZyGePoint3d& start, const ZyGePoint3d& end, ZyDbObjectId style)
    {
        return addPlaced([&](KalDbWall& wall) { return wall.set(start, end, ZyGeVector3d::kZAxis); }, style);
    }

    ZyDbObjectId addWall(const ZyGeCircArc3d& arc, ZyDbObjectId style)
    {
        return addPlaced([&](KalDbWall& wall) { return wall.set(arc, ZyGeVector3d::kZAxis); }, style);
    }

    void addOpening(ZyDbObjectId wall, double along)
    {
        database().beginUndoStep();
        auto made = std::make_unique<KalDbOpening>();
        KalDbOpening* opening = made.get();
        m_house.check(made->setWidth(kOpeningWidth), "size an opening");
        m_house.check(made->setHeight(kOpeningHeight), "size an opening");
        ZyDbObjectId id;
        {
            ZyDbObjectPointer<ZyDbBlockTableRecord> space(database().modelSpaceId(), ZyDb::kForWrite);
            m_house.check(space.openStatus(), "open model space");
            if (space)
                m_house.check(space->appendObject(id, made), "add an opening");
        }
        if (made == nullptr) {
            KalDbOpening* placed = opening;
            std::unique_ptr<KalDbAnchor> anchor = std::make_unique<KalDbAnchorOpeningBaseToWall>();
            auto* inWall = KalDbAnchorOpeningBaseToWall::cast(anchor.get());
            inWall->setCurveId(wall);
            inWall->anchorX().setDistance(along);
            m_house.check(placed->setAnchor(anchor), "anchor an opening in its wall");
            m_house.check(placed->updateFromAnchor(), "place an opening in its wall");
            m_house.check(placed->close(), "close a new opening");
        }
        database().endUndoStep();
    }

    double lengthOf(ZyDbObjectId wall)
    {
        ZyDbObjectPointer<KalDbWall> opened(wall, ZyDb::kForRead);
        return opened ? opened->length() : 0.0;
    }

    void transform(ZyDbObjectId wall, const ZyGeMatrix3d& by)
    {
        database().beginUndoStep();
        {
            ZyDbObjectPointer<KalDbWall> opened(wall, ZyDb::kForWrite);
            m_house.check(opened.openStatus(), "open a wall");
            if (opened)
                m_house.check(opened->transformBy(by), "transform a wall");
        }
        database().endUndoStep();
    }

private:
    void copy(ZyDbObjectId wall, const ZyGeVector3d& by)
    {
        database().beginUndoStep();
        ZyDbIdMapping mapping;
        m_house.check(database().deepCloneObjects({wall}, database().modelSpaceId(), mapping), "copy a wall");
        ZyDbIdPair pair(wall, ZyDbObjectId(), false);
        if (mapping.compute(pair) && !pair.value.isNull()) {
            ZyDbObjectPointer<KalDbWall> copied(pair.value, ZyDb::kForWrite);
            m_house.check(copied.openStatus(), "open a copied wall");
            if (copied)
                m_house.check(copied->transformBy(ZyGeMatrix3d::translation(by)), "move a copied wall");
        } else {
            m_house.check(Hosk::eNotApplicable, "find a copied wall");
        }
        database().endUndoStep();
    }

public:
    void restyle(ZyDbObjectId wall)
    {
        database().beginUndoStep();
        {
            ZyDbObjectPointer<KalDbWall> opened(wall, ZyDb::kForWrite);
            m_house.check(opened.openStatus(), "open a wall");
            if (opened) {
                const ZyDbObjectId other =
                    opened->wallImp()->styleId() == m_styles.exterior ? m_styles.partition : m_styles.exterior;
                m_house.check(opened->wallImp()->setStyleId(other), "restyle a wall");
            }
        }
        database().endUndoStep();
    }

    void erase(ZyDbObjectId entity)
    {
        database().beginUndoStep();
        {
            ZyDbObjectPointer<ZyDbObject> opened(entity, ZyDb::kForWrite);
            m_house.check(opened.openStatus(), "open an entity");
            if (opened)
                m_house.check(opened->erase(), "erase an entity");
        }
        database().endUndoStep();
    }

    // The module is loaded before the drawing is made: a drawing made earlier never gets the module's display
    // records, so its walls draw no plan and its handles differ from those of the same seed run as it should.
    Hosk::ErrorStatus m_module = KalEveryClass::moduleStatus();
    House m_house;
    HouseStyles m_styles;
    std::mt19937_64 m_random;
    // Commands that undo can take back, and undone ones that redo can bring back.
    int m_undoable = 0;
    int m_redoable = 0;
};

// Saves the drawing to bytes, reads them into a new drawing and checks that; the faults, if any, and its plan.
Soundness reopened(ZyDbDatabase& database)
{
    std::vector<std::uint8_t> bytes;
    if (database.writeToBytes(bytes) != Hosk::eOk)
        return {{"the drawing does not save"}, {}};
    ZyDbDatabase copy(false);
    if (copy.readFromBytes(bytes, L"editing.pmf") != Hosk::eOk)
        return {{"the saved drawing does not open"}, {}};
    return soundnessOf(copy);
}

TEST(EditingTrial, AnOpeningAcrossATeeCleansUpAsInTheReopenedDrawing)
{
    // A partition meets a cavity wall in a T, and an opening in the cavity wall spans the joint. Both pieces of
    // the cavity wall then reach the joint with an opening, so only the partition is left there without one:
    // nothing gives way, and the plans stay as they were before the opening came. The opening is added while
    // the wall is open for write, and so is the cleanup that follows; it must not leave the plaster of the
    // cavity wall at the lowest priority, as a drawing read afresh would not.
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    EditingTrial trial(EditingTrial::Empty{});
    const ZyDbObjectId bar = trial.addWall({3000, 7000, 0}, {5000, 5000, 0}, trial.styles().exterior);
    const ZyDbObjectId stem = trial.addWall({3000, 6000, 0}, {4000, 6000, 0}, trial.styles().partition);
    const Soundness before = soundnessOf(trial.database());
    // 750 along the cavity wall's 2828, 800 wide: across the stem's end at 1414.
    trial.addOpening(bar, 750.0);
    ASSERT_FALSE(trial.failed());
    const Soundness now = soundnessOf(trial.database());
    ASSERT_EQ(now.faults, std::vector<std::string>());
    const std::uint64_t stemHandle = stem.handle().value();
    EXPECT_NEAR(now.plan.at(stemHandle).area, before.plan.at(stemHandle).area,
                kAreaTolerance * before.plan.at(stemHandle).area);
    const Soundness copy = reopened(trial.database());
    EXPECT_EQ(copy.faults, std::vector<std::string>());
    EXPECT_EQ(planDifferences(copy.plan, now.plan), std::vector<std::string>());
}

TEST(EditingTrial, AWallTurnedOntoAnotherIsNotSplitWhereItCrossedIt)
{
    // Two partitions cross in an X at (2000, 2000); the second is turned about that point onto the first, so
    // that the two lie on one another. The joint where they crossed then splits only the first partition; it
    // must go before the turned wall comes back, or it splits that wall too, where a drawing read afresh has
    // neither the joint nor the split.
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    EditingTrial trial(EditingTrial::Empty{});
    trial.addWall({0, 0, 0}, {4000, 0, 0}, trial.styles().exterior);
    const ZyDbObjectId first = trial.addWall({2000, 0, 0}, {2000, 3000, 0}, trial.styles().partition);
    const ZyDbObjectId turned = trial.addWall({1000, 2000, 0}, {4000, 2000, 0}, trial.styles().partition);
    constexpr double kThreeQuarters = 1.5 * std::numbers::pi;
    trial.transform(turned, ZyGeMatrix3d::rotation(kThreeQuarters, ZyGeVector3d::kZAxis, {2000, 2000, 0}));
    ASSERT_FALSE(trial.failed());
    const Soundness now = soundnessOf(trial.database());
    // Now from (2000, 3000) to (2000, 0): the same stretch as the first partition, so the same plan.
    EXPECT_NEAR(now.plan.at(turned.handle().value()).area, now.plan.at(first.handle().value()).area,
                kAreaTolerance * now.plan.at(first.handle().value()).area);
    const Soundness copy = reopened(trial.database());
    EXPECT_EQ(planDifferences(copy.plan, now.plan), std::vector<std::string>());
}

TEST(EditingTrial, AMovedWallCleansUpAsOneMadeInPlace)
{
    // Three cavity walls: the second and third meet in an acute L, and both cross the first just short of it.
    // Where the layers of the crossing walls cannot be mitred, each ends on its own, and the joint's point for
    // the layer is the mean of those ends. Moving the second wall into place meets the walls at the crossing
    // in another order than making it there; the points, and so the plans, must not follow that order.
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    const ZyGePoint3d firstStart{500, 4500, 0};
    const ZyGePoint3d firstEnd{3500, 3500, 0};
    const ZyGePoint3d thirdStart{3000, 2000, 0};
    const ZyGePoint3d thirdEnd{3000, 4000, 0};
    const ZyGeVector3d by{1000, -500, 0};
    EditingTrial moved(EditingTrial::Empty{});
    moved.addWall(firstStart, firstEnd, moved.styles().exterior);
    const ZyDbObjectId second = moved.addWall({1000, 2500, 0}, {2000, 4500, 0}, moved.styles().exterior);
    moved.addWall(thirdStart, thirdEnd, moved.styles().exterior);
    moved.transform(second, ZyGeMatrix3d::translation(by));
    EditingTrial inPlace(EditingTrial::Empty{});
    inPlace.addWall(firstStart, firstEnd, inPlace.styles().exterior);
    inPlace.addWall(ZyGePoint3d(1000, 2500, 0) + by, ZyGePoint3d(2000, 4500, 0) + by, inPlace.styles().exterior);
    inPlace.addWall(thirdStart, thirdEnd, inPlace.styles().exterior);
    ASSERT_FALSE(moved.failed());
    ASSERT_FALSE(inPlace.failed());

    const Soundness now = soundnessOf(moved.database());
    ASSERT_EQ(now.faults, std::vector<std::string>());
    // Both drawings number their walls alike, so their plans compare wall by wall.
    EXPECT_EQ(planDifferences(soundnessOf(inPlace.database()).plan, now.plan), std::vector<std::string>());
    EXPECT_EQ(planDifferences(reopened(moved.database()).plan, now.plan), std::vector<std::string>());
}

TEST(EditingTrial, AWallKeepsItsBodiesWhereOnlyANeighbourEndsLower)
{
    // A cavity wall with a T of a lower partition, a T of a cavity wall and a cavity wall crossing it near its
    // end. The partition's top breaks the cavity wall's sections there into two bands; its plan is the same
    // in both, and its layers must still come out as bodies.
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    constexpr double kPartitionHeight = 2000.0;
    EditingTrial trial(EditingTrial::Empty{});
    const ZyDbObjectId partition = trial.addWall({3000, 1000, 0}, {4000, 1000, 0}, trial.styles().partition);
    {
        ZyDbObjectPointer<KalDbWall> lower(partition, ZyDb::kForWrite);
        ASSERT_EQ(lower.openStatus(), Hosk::eOk);
        ASSERT_EQ(lower->setBaseHeight(kPartitionHeight), Hosk::eOk);
    }
    trial.addWall({3000, 2000, 0}, {3000, 0, 0}, trial.styles().exterior);
    trial.addWall({3000, 500, 0}, {4000, 500, 0}, trial.styles().exterior);
    trial.addWall({4500, -500, 0}, {500, 1500, 0}, trial.styles().exterior);
    ASSERT_FALSE(trial.failed());
    EXPECT_EQ(soundnessOf(trial.database()).faults, std::vector<std::string>());
}

// The trial's commands all went through, every wall is sound, and a copy read back from the saved drawing has
// the same plan.
void expectSoundAndAsReopened(EditingTrial& trial)
{
    ASSERT_FALSE(trial.failed());
    const Soundness now = soundnessOf(trial.database());
    ASSERT_EQ(now.faults, std::vector<std::string>());
    EXPECT_EQ(planDifferences(reopened(trial.database()).plan, now.plan), std::vector<std::string>());
}

TEST(EditingTrial, AStudRunsOnToTheSameFaceWhicheverJointWasCleanedFirst)
{
    // A partition ends in a T on a cavity wall just beside the place where another cavity wall crosses it, so
    // the piece of the cavity wall between the two joints is short. The partition's stud has no layer of its
    // priority there and runs on to the cavity wall's stronger face. Adding an opening to the partition cleans
    // the T again before the crossing; where the stud stops must not depend on that, and the reopened drawing,
    // which cleans them in another order, must draw the same plans.
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    EditingTrial trial(EditingTrial::Empty{});
    trial.addWall({4000, 2500, 0}, {3000, -500, 0}, trial.styles().exterior);
    const ZyDbObjectId partition = trial.addWall({0, 3000, 0}, {3000, 0, 0}, trial.styles().partition);
    trial.addWall({1000, 0, 0}, {4000, 0, 0}, trial.styles().exterior);
    trial.addOpening(partition, 1569.0);
    expectSoundAndAsReopened(trial);
}

TEST(EditingTrial, AWallKeepsItsBodiesWhereTwoCrossingWallsTakeAPieceOfItWhole)
{
    // Three partitions cross one another near (1550,3050). The first is crossed by the other two 53.5 apart
    // along it, less than their width, so their layers take the piece of it between the crossings whole and
    // its section there has no material left: that piece gives no slab, and the wall still has its bodies.
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    EditingTrial trial(EditingTrial::Empty{});
    trial.addWall({5000, 500, 0}, {1000, 3500, 0}, trial.styles().partition);
    trial.addWall({2000, 4000, 0}, {1000, 2000, 0}, trial.styles().partition);
    trial.addWall({0, 2000, 0}, {3000, 4000, 0}, trial.styles().partition);
    ASSERT_FALSE(trial.failed());
    EXPECT_EQ(soundnessOf(trial.database()).faults, std::vector<std::string>());
}

TEST(EditingTrial, ARestyledWallAtTwoCloseCrossingsCleansUpAsInTheReopenedDrawing)
{
    // A cavity wall stands in a T on another and is crossed twice, 195 apart, by a partition that becomes a
    // cavity wall and by a third cavity wall that the partition ends on. The restyle cleans the partition's
    // joints again, and their ends come back in another order than a drawing read afresh meets them; the
    // layers between the two crossings must clean up all the same.
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    EditingTrial trial(EditingTrial::Empty{});
    trial.addWall({1000, 0, 0}, {4000, 0, 0}, trial.styles().exterior);
    trial.addWall({2000, 0, 0}, {3000, 4000, 0}, trial.styles().exterior);
    const ZyDbObjectId restyled = trial.addWall({1000, 2000, 0}, {3000, 3000, 0}, trial.styles().partition);
    trial.addWall({0, 0, 0}, {3000, 3000, 0}, trial.styles().exterior);
    trial.restyle(restyled);
    expectSoundAndAsReopened(trial);
}

TEST(EditingTrial, WallsThatComeBackAtTwoCloseCrossingsCleanUpAsInTheReopenedDrawing)
{
    // The walls of the restyle case above, all cavity walls. An opening added near the start of the last and
    // erased again makes that wall's joints anew, after the others'; the pieces between the close crossings
    // are consumed at both ends and give way in a later pass over every joint cleaned, which must not follow
    // the order in which the joints were made.
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    EditingTrial trial(EditingTrial::Empty{});
    trial.addWall({1000, 0, 0}, {4000, 0, 0}, trial.styles().exterior);
    trial.addWall({2000, 0, 0}, {3000, 4000, 0}, trial.styles().exterior);
    trial.addWall({1000, 2000, 0}, {3000, 3000, 0}, trial.styles().exterior);
    const ZyDbObjectId last = trial.addWall({0, 0, 0}, {3000, 3000, 0}, trial.styles().exterior);
    trial.addOpening(last, 300.0);
    const std::vector<ZyDbObjectId> openings = liveOf(trial.database(), KalDbOpening::desc());
    ASSERT_EQ(openings.size(), 1U);
    trial.erase(openings.front());
    expectSoundAndAsReopened(trial);
}

TEST(EditingTrial, ErasingAWallAtAShortEndCleansUpTheFarJointAsInTheReopenedDrawing)
{
    // A partition meets another in an L just past the place where it crosses a cavity wall, so its piece
    // between the crossing and the L is shorter than the cavity wall is wide. Erasing the other partition
    // leaves that piece with a free end; the crossing at its far end must be cleaned again, as in a drawing
    // read afresh, and not keep the cuts it had while the L stood.
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    EditingTrial trial(EditingTrial::Empty{});
    trial.addWall({2000, 2000, 0}, {3000, 2000, 0}, trial.styles().partition);
    const ZyDbObjectId erased = trial.addWall({3000, 2000, 0}, {5000, 0, 0}, trial.styles().partition);
    trial.addWall({0, 0, 0}, {4000, 3000, 0}, trial.styles().exterior);
    trial.erase(erased);
    expectSoundAndAsReopened(trial);
}

TEST(EditingTrial, AWallAddedAtAShortWallsFreeEndCleansUpItsOtherJointAsInTheReopenedDrawing)
{
    // Three cavity walls meet in a Y, one of them shorter than the reach of another's layers along it, whose
    // faces end across that short wall's free end. A wall added later at that end, square to it, takes that end
    // from being free: the Y must be cleaned again, as in a drawing read afresh, and not keep the cuts it had
    // while the end was free.
    struct Stem {
        double degrees;
        double length;
        bool drawnIn;
    };
    const std::vector<std::vector<Stem>> ys = {{{0.0, 3000.0, true}, {22.0, 250.0, true}, {158.0, 3000.0, false}},
                                               {{0.0, 5000.0, true}, {127.0, 3000.0, false}, {22.0, 400.0, true}}};
    const auto at = [](double degrees, double length) {
        const double radians = degrees * std::numbers::pi / 180.0;
        return ZyGePoint3d(length * std::cos(radians), length * std::sin(radians), 0.0);
    };
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    for (const std::vector<Stem>& y : ys) {
        SCOPED_TRACE(testing::Message() << "walls at " << y[0].degrees << ", " << y[1].degrees << " and "
                                        << y[2].degrees << " degrees");
        EditingTrial trial(EditingTrial::Empty{});
        const Stem* shortest = &y.front();
        for (const Stem& stem : y) {
            const ZyGePoint3d far = at(stem.degrees, stem.length);
            trial.addWall(stem.drawnIn ? far : ZyGePoint3d::kOrigin, stem.drawnIn ? ZyGePoint3d::kOrigin : far,
                          trial.styles().exterior);
            shortest = stem.length < shortest->length ? &stem : shortest;
        }
        const ZyGePoint3d freeEnd = at(shortest->degrees, shortest->length);
        trial.addWall(freeEnd, freeEnd + (at(shortest->degrees + 90.0, 1000.0) - ZyGePoint3d::kOrigin),
                      trial.styles().exterior);
        expectSoundAndAsReopened(trial);
    }
}

TEST(EditingTrial, ErasingAWallBesideATriangleOfCrossingsCleansUpAsInTheReopenedDrawing)
{
    // Three cavity walls cross one another in a small triangle, so that the layers of each are consumed between
    // two of the crossings and those of one wall give way to the other two. A partition ends where the second
    // wall starts; erasing it cleans only one corner of the triangle again, and the layers that gave way at the
    // other corners must be cut afresh with it, as in a drawing read afresh or one that never had the partition.
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    const auto addTriangle = [](EditingTrial& trial) {
        trial.addWall({2000, 0, 0}, {4000, 3000, 0}, trial.styles().exterior);
        trial.addWall({4000, 1000, 0}, {0, 1000, 0}, trial.styles().exterior);
        trial.addWall({1000, 4000, 0}, {4000, 0, 0}, trial.styles().exterior);
    };
    EditingTrial trial(EditingTrial::Empty{});
    addTriangle(trial);
    trial.erase(trial.addWall({6000, 3000, 0}, {4000, 1000, 0}, trial.styles().partition));
    expectSoundAndAsReopened(trial);
    EditingTrial without(EditingTrial::Empty{});
    addTriangle(without);
    EXPECT_EQ(planDifferences(soundnessOf(trial.database()).plan, soundnessOf(without.database()).plan),
              std::vector<std::string>());
}

TEST(EditingTrial, AWallAlongAnotherKeepsItsCutsAtOneEndWhenAWallComesToItsOtherEnd)
{
    // A cavity wall lies along the end of another, between the same two joints, so each of its layers is cut
    // against the same layer of the other at both of its ends. A partition that comes to one of those joints
    // cleans only that one again; the cuts at the other joint must stay, as in a drawing read afresh.
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    EditingTrial trial(EditingTrial::Empty{});
    trial.addWall({4000, 1000, 0}, {0, 1000, 0}, trial.styles().exterior);
    trial.addWall({0, 1000, 0}, {1000, 1000, 0}, trial.styles().exterior);
    trial.addWall({1000, 1000, 0}, {1000, 3000, 0}, trial.styles().partition);
    expectSoundAndAsReopened(trial);
}

TEST(EditingTrial, ASecondTeeBesideAnAcuteStemCleansUpAsInTheReopenedDrawingAfterEachEdit)
{
    // A cavity wall ends on another at 10 degrees, on its layers. A second cavity wall is moved from afar to end
    // on the bar's far side 1,200 along it, where the stem now lies across the bar's piece beyond that joint and
    // across the second wall's layers; then the move is undone and redone, the second wall restyled and moved on
    // along the bar. The stem keeps its pieces through every edit, and what was worked out from its neighbours
    // in the draw before an edit must not be drawn after it: each edit's plan is that of the drawing read afresh.
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    constexpr double kRadians = 10.0 * std::numbers::pi / 180.0;
    EditingTrial trial(EditingTrial::Empty{});
    trial.addWall({-2500, 0, 0}, {3000, 0, 0}, trial.styles().exterior);
    trial.addWall({4000 * std::cos(kRadians), -4000 * std::sin(kRadians), 0}, {0, 0, 0}, trial.styles().exterior);
    const ZyDbObjectId second = trial.addWall({1200, 7000, 0}, {1200, 5000, 0}, trial.styles().exterior);
    const std::vector<std::pair<std::string, std::function<void()>>> edits = {
        {"move in",
         [&] {
             trial.transform(second, ZyGeMatrix3d::translation({0, -5000, 0}));
         }},
        {"undo", [&] { EXPECT_EQ(trial.database().undo(), Hosk::eOk); }},
        {"redo", [&] { EXPECT_EQ(trial.database().redo(), Hosk::eOk); }},
        {"restyle", [&] { trial.restyle(second); }},
        {"move along", [&] {
             trial.transform(second, ZyGeMatrix3d::translation({800, 0, 0}));
         }}};
    for (const auto& [name, edit] : edits) {
        SCOPED_TRACE(name);
        static_cast<void>(soundnessOf(trial.database()));
        edit();
        expectSoundAndAsReopened(trial);
    }
}

TEST(EditingTrial, WallsLyingAlongOneAnotherCleanUpAsInTheReopenedDrawing)
{
    // Two partitions lie on one another from (2000, 0) to (2000, 3000), the second turned there from across,
    // and a cavity wall runs on from (2000, 2000) along both. The cavity wall's start must split both
    // partitions, whichever way each runs and whichever came first, as it does in a drawing read afresh.
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    EditingTrial trial(EditingTrial::Empty{});
    trial.addWall({0, 0, 0}, {4000, 0, 0}, trial.styles().exterior);
    trial.addWall({2000, 0, 0}, {2000, 3000, 0}, trial.styles().partition);
    const ZyDbObjectId turned = trial.addWall({1000, 2000, 0}, {4000, 2000, 0}, trial.styles().partition);
    trial.addWall({2000, 2000, 0}, {2000, 5000, 0}, trial.styles().exterior);
    constexpr double kThreeQuarters = 1.5 * std::numbers::pi;
    trial.transform(turned, ZyGeMatrix3d::rotation(kThreeQuarters, ZyGeVector3d::kZAxis, {2000, 2000, 0}));
    expectSoundAndAsReopened(trial);
}

TEST(EditingTrial, AJointThatAWallLeavesOnTwoWallsLyingAlongOneAnotherGoes)
{
    // Two partitions lie on one another from (1000, 3000) to (3000, 3000), running opposite ways, and a third
    // ends on both at (2000, 3000), so that both are split there. Turned away, the third leaves a joint that
    // both partitions only run on through; it must go, as a drawing read afresh never has it, and the pieces
    // of each partition become one again.
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    EditingTrial trial(EditingTrial::Empty{});
    const ZyDbObjectId turned = trial.addWall({2000, 3000, 0}, {0, 2000, 0}, trial.styles().partition);
    trial.addWall({3000, 3000, 0}, {1000, 3000, 0}, trial.styles().partition);
    trial.addWall({3000, 0, 0}, {3000, 4000, 0}, trial.styles().exterior);
    trial.addWall({1000, 3000, 0}, {3000, 3000, 0}, trial.styles().partition);
    trial.transform(turned, ZyGeMatrix3d::rotation(std::numbers::pi / 2.0, ZyGeVector3d::kZAxis, {0, 4000, 0}));
    expectSoundAndAsReopened(trial);
}

// Walls that lie on one another along y = 3000, and a wall that meets all of them at (2000, 3000) and then
// goes: erased, turned a quarter about its far end away from the line, or turned about (2000, 3000) onto it.
struct StackedWalls {
    enum Departure { kErased, kTurnedAway, kTurnedOnto };
    const char* name;
    struct Along {
        double from;
        double to;
        bool cavity;
    };
    std::vector<Along> along;
    ZyGePoint3d metStart;
    ZyGePoint3d metEnd;
    Departure departure;
};

void PrintTo(const StackedWalls& stack, std::ostream* out)
{
    *out << stack.name;
}

class EditingTrialStack : public testing::TestWithParam<StackedWalls> {};

TEST_P(EditingTrialStack, AJointThatTheDepartedWallLeavesCleansUpAsInTheReopenedDrawing)
{
    // Where every wall left at the joint runs on through it, a drawing read afresh has no joint there; where one
    // of them ends there, it has. Either way the pieces must clean up as they do in the reopened drawing.
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    constexpr double kLine = 3000.0;
    const StackedWalls& stack = GetParam();
    EditingTrial trial(EditingTrial::Empty{});
    const ZyDbObjectId met = trial.addWall(stack.metStart, stack.metEnd, trial.styles().exterior);
    for (const StackedWalls::Along& wall : stack.along)
        trial.addWall({wall.from, kLine, 0}, {wall.to, kLine, 0},
                      wall.cavity ? trial.styles().exterior : trial.styles().partition);
    const double quarter = std::numbers::pi / 2.0;
    if (stack.departure == StackedWalls::kErased)
        trial.erase(met);
    else if (stack.departure == StackedWalls::kTurnedAway)
        trial.transform(met, ZyGeMatrix3d::rotation(quarter, ZyGeVector3d::kZAxis, stack.metEnd));
    else
        trial.transform(met, ZyGeMatrix3d::rotation(quarter, ZyGeVector3d::kZAxis, {2000, kLine, 0}));
    expectSoundAndAsReopened(trial);
}

const StackedWalls kStacks[] = {
    {"ThreeAcrossOneAnotherACrossingErased",
     {{1000, 3000, false}, {3000, 1000, false}, {500, 3500, false}},
     {2000, 2000, 0},
     {2000, 4000, 0},
     StackedWalls::kErased},
    {"ThreeOfTwoStylesAnEndingWallTurnedAway",
     {{3000, 1000, false}, {1000, 3000, true}, {3500, 1500, false}},
     {2000, 3000, 0},
     {2000, 5000, 0},
     StackedWalls::kTurnedAway},
    {"FourAcrossOneAnotherAnEndingWallErased",
     {{1000, 3000, false}, {3000, 1000, false}, {1500, 4000, false}, {3500, 500, false}},
     {2000, 3000, 0},
     {2000, 1000, 0},
     StackedWalls::kErased},
    {"FourOfTwoStylesACrossingTurnedAway",
     {{3500, 500, true}, {1000, 3000, false}, {3000, 1000, false}, {1500, 2500, false}},
     {2000, 1000, 0},
     {2000, 5000, 0},
     StackedWalls::kTurnedAway},
    // Here one of the walls ends where the departed wall met them, and the joint stays.
    {"ThreeOneEndingThereACrossingErased",
     {{1000, 3000, false}, {3000, 1000, false}, {2000, 3500, false}},
     {2000, 2000, 0},
     {2000, 4000, 0},
     StackedWalls::kErased},
    {"TwoACrossingTurnedOntoThem",
     {{1000, 3000, false}, {3500, 1500, false}},
     {2000, 2000, 0},
     {2000, 4000, 0},
     StackedWalls::kTurnedOnto},
    {"ThreeOfTwoStylesACrossingTurnedOntoThem",
     {{1000, 3000, false}, {3000, 1000, true}, {3500, 1500, false}},
     {2000, 1500, 0},
     {2000, 4500, 0},
     StackedWalls::kTurnedOnto},
};

INSTANTIATE_TEST_SUITE_P(EditingTrial, EditingTrialStack, testing::ValuesIn(kStacks),
                         [](const testing::TestParamInfo<StackedWalls>& info) { return std::string(info.param.name); });

TEST(EditingTrial, AJointThatAWallLeavesOnArcsLyingOnOneArcGoes)
{
    // Three curved walls lie on one circle of radius 3000 about the origin: two partitions running one way and
    // a cavity wall running the other. A cavity wall crosses all of them at 45 degrees; erased, it
    // leaves a joint that the arcs only run on through, which a drawing read afresh does not have. The arcs'
    // ends elsewhere meet in joints where they point the same way, and must be ordered there as the reopened
    // drawing orders them, though their directions differ in the last bits.
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    constexpr double kRadius = 3000.0;
    const auto at = [](double degrees, double radius) {
        const double angle = degrees * std::numbers::pi / 180.0;
        return ZyGePoint3d(radius * std::cos(angle), radius * std::sin(angle), 0.0);
    };
    EditingTrial trial(EditingTrial::Empty{});
    const ZyDbObjectId crossing = trial.addWall(at(45, 2000), at(45, 4000), trial.styles().exterior);
    trial.addWall(ZyGeCircArc3d(at(20, kRadius), at(40, kRadius), at(70, kRadius)), trial.styles().partition);
    trial.addWall(ZyGeCircArc3d(at(80, kRadius), at(50, kRadius), at(30, kRadius)), trial.styles().exterior);
    trial.addWall(ZyGeCircArc3d(at(10, kRadius), at(30, kRadius), at(60, kRadius)), trial.styles().partition);
    trial.erase(crossing);
    expectSoundAndAsReopened(trial);
}

TEST(EditingTrial, TwoCavityWallsInAVeryAcuteLHaveSimpleLayers)
{
    // Two cavity walls meet in an L at 4.4 degrees with their layers on the outer sides. Mitred in full, the
    // brick's spike would run 8 m behind the joint, and turning the block's outer face instead, across its inner
    // face, would make the block's outline cross itself over the other wall's plaster: every layer's ring is simple.
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    EditingTrial trial(EditingTrial::Empty{});
    trial.addWall({-2000, 3000, 0}, {1000, 2000, 0}, trial.styles().exterior);
    trial.addWall({2000, 2000, 0}, {-2000, 3000, 0}, trial.styles().exterior);
    expectSoundAndAsReopened(trial);
    EXPECT_EQ(ringFaultsOf(trial.database()), std::vector<std::string>());
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(trial.database().writeToBytes(bytes), Hosk::eOk);
    ZyDbDatabase copy(false);
    ASSERT_EQ(copy.readFromBytes(bytes, L"editing.pmf"), Hosk::eOk);
    EXPECT_EQ(ringFaultsOf(copy), std::vector<std::string>()) << "in the reopened copy";
}

TEST(EditingTrial, AFaceTurnedAcrossItsLayersEndStopsAtTheOtherFace)
{
    // Three cavity walls meet at (3000, 2000): two run on in one line with their layers on opposite sides, the
    // third comes in between them. Where a face of its block finds the other walls' block only by turning its
    // extension across the wall's end, that cut must not lie past the block's other face, or the block's outline
    // runs back across itself.
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    EditingTrial trial(EditingTrial::Empty{});
    trial.addWall({3000, 2000, 0}, {2000, 0, 0}, trial.styles().exterior);
    trial.addWall({2000, 3000, 0}, {3000, 2000, 0}, trial.styles().exterior);
    trial.addWall({3000, 2000, 0}, {4000, 4000, 0}, trial.styles().exterior);
    expectSoundAndAsReopened(trial);
    EXPECT_EQ(ringFaultsOf(trial.database()), std::vector<std::string>());
}

// The area of a wall's plan cut at the given height, and whether any of its components builds a body.
struct WallAbove {
    double planArea = 0.0;
    bool anyBody = false;
};

WallAbove wallAt(ZyDbDatabase& database, std::uint64_t handle, double cut)
{
    WallAbove found;
    for (const ZyDbObjectId id : liveOf(database, KalDbWall::desc())) {
        if (id.handle().value() != handle)
            continue;
        ZyDbObjectPointer<KalDbWall> wall(id, ZyDb::kForRead);
        KalWallPlanSection section;
        KalWallPlanSwitches planSwitches;
        planSwitches.displayEndcaps = true;
        if (wall->getWallPlanView(section, cut, cut, planSwitches, nullptr) == Hosk::eOk) {
            for (int index = 0; index < section.componentProfileCount(); ++index) {
                int component = -1;
                if (const KalGeProfile* profile = section.getProfileAt(index, component))
                    found.planArea += profile->area();
            }
        }
        KalWallBodySwitches bodySwitches;
        bodySwitches.cutOpenings = true;
        std::vector<std::unique_ptr<Moldex::Body>> bodies;
        if (wall->getComponentBodies(bodies, bodySwitches) == Hosk::eOk)
            for (const auto& body : bodies)
                found.anyBody = found.anyBody || body != nullptr;
    }
    return found;
}

TEST(EditingTrial, AWallThatGivesWayForItsDoorAtBothEndsKeepsTheWallOverTheDoorAsInTheReopenedDrawing)
{
    // A cavity wall 1000 long has a door from 100 to 900 along it, and two slanted cavity walls run through its
    // ends, so that the door reaches into both joints: below the door's head the wall gives way at both and
    // lies wholly inside its neighbours. Above the head it meets them as any wall does and stays, whether the
    // door came before the second neighbour or after it, and after the drawing is read again.
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    constexpr double kAboveTheHead = 2500.0;
    std::vector<double> areas;
    for (const bool doorFirst : {true, false}) {
        SCOPED_TRACE(doorFirst ? "the door before the second neighbour" : "the door after both neighbours");
        EditingTrial trial(EditingTrial::Empty{});
        trial.addWall({2000, 0, 0}, {-2000, -1000, 0}, trial.styles().exterior);
        if (!doorFirst)
            trial.addWall({3000, 0, 0}, {-1000, -1000, 0}, trial.styles().exterior);
        const ZyDbObjectId wall = trial.addWall({1000, -500, 0}, {0, -500, 0}, trial.styles().exterior);
        trial.addOpening(wall, 100.0);
        if (doorFirst)
            trial.addWall({3000, 0, 0}, {-1000, -1000, 0}, trial.styles().exterior);
        ASSERT_FALSE(trial.failed());
        const WallAbove now = wallAt(trial.database(), wall.handle().value(), kAboveTheHead);
        EXPECT_GT(now.planArea, 0.0);
        EXPECT_TRUE(now.anyBody);
        std::vector<std::uint8_t> bytes;
        ASSERT_EQ(trial.database().writeToBytes(bytes), Hosk::eOk);
        ZyDbDatabase copy(false);
        ASSERT_EQ(copy.readFromBytes(bytes, L"editing.pmf"), Hosk::eOk);
        const WallAbove read = wallAt(copy, wall.handle().value(), kAboveTheHead);
        EXPECT_NEAR(read.planArea, now.planArea, kAreaTolerance * now.planArea);
        EXPECT_TRUE(read.anyBody);
        EXPECT_EQ(planDifferences(soundnessOf(copy).plan, soundnessOf(trial.database()).plan),
                  std::vector<std::string>());
        areas.push_back(now.planArea);
    }
    EXPECT_NEAR(areas.front(), areas.back(), kAreaTolerance * areas.front());
}

TEST(EditingTrial, AWallThatDrawsNothingAtTheCutIsSoundOnlyWhereItsNeighboursCoverIt)
{
    // The same three cavity walls and door, the second neighbour a copy of the first: below the door's head the
    // wall gives way at both ends and draws nothing at the cut, which its neighbours' plans cover wholly. With
    // the first neighbour alone, the wall keeps its far end and is not covered; a wall that emptied so would
    // still be a fault.
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    const auto liesWithin = [](ZyDbObjectId id) {
        ZyDbObjectPointer<KalDbWall> wall(id, ZyDb::kForRead);
        return wall && liesWithinItsNeighbours(*wall.object());
    };
    EditingTrial trial(EditingTrial::Empty{});
    const ZyDbObjectId first = trial.addWall({2000, 0, 0}, {-2000, -1000, 0}, trial.styles().exterior);
    const ZyDbObjectId wall = trial.addWall({1000, -500, 0}, {0, -500, 0}, trial.styles().exterior);
    trial.addOpening(wall, 100.0);
    ASSERT_FALSE(trial.failed());
    EXPECT_GT(wallAt(trial.database(), wall.handle().value(), kCutElevation).planArea, 0.0);
    EXPECT_FALSE(liesWithin(wall)) << "with one neighbour";

    trial.addWall({3000, 0, 0}, {-1000, -1000, 0}, trial.styles().exterior);
    ASSERT_FALSE(trial.failed());
    EXPECT_EQ(wallAt(trial.database(), wall.handle().value(), kCutElevation).planArea, 0.0);
    EXPECT_TRUE(liesWithin(wall));
    EXPECT_FALSE(liesWithin(first)) << "a neighbour that reaches past the others";
    expectSoundAndAsReopened(trial);
    EXPECT_EQ(reopened(trial.database()).faults, std::vector<std::string>()) << "in the reopened copy";
}

TEST(EditingTrial, UndoingTheEraseOfADoorLeavesItsWallAsBefore)
{
    // A cavity wall lies along the far half of another, and the other's door reaches across its start, where
    // the two meet. Undoing the door's erase restores the wall and closes it under undo, which cleans its
    // joints up again: they must come out as they were with the door, and as in the drawing read afresh, not
    // with the wall's layers notched there by the other's as if the wall had none of its own data.
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    EditingTrial trial(EditingTrial::Empty{});
    trial.addWall({2000, 2000, 0}, {1000, 3000, 0}, trial.styles().exterior);
    const ZyDbObjectId wall = trial.addWall({3000, 1000, 0}, {1000, 3000, 0}, trial.styles().exterior);
    trial.addOpening(wall, 764.0);
    ASSERT_FALSE(trial.failed());
    const Soundness before = soundnessOf(trial.database());
    ASSERT_EQ(before.faults, std::vector<std::string>());

    trial.erase(liveOf(trial.database(), KalDbOpening::desc()).front());
    ASSERT_EQ(trial.database().undo(), Hosk::eOk);
    ASSERT_FALSE(trial.failed());
    const Soundness undone = soundnessOf(trial.database());
    EXPECT_EQ(undone.faults, std::vector<std::string>());
    EXPECT_EQ(planDifferences(undone.plan, before.plan), std::vector<std::string>());
    EXPECT_EQ(planDifferences(reopened(trial.database()).plan, undone.plan), std::vector<std::string>());
}

TEST(EditingTrial, AWallAlongAnotherIsAFaultWhereTheModelerFailsToBuildIt)
{
    // Two cavity walls lie on one another, the second a copy of the first with a door. Either may give way to
    // the other, so a wall without bodies is no fault of either, but a Boolean that fails while one is built
    // is: the wall then lacks what the modeler left out, and the trial must say so.
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    EditingTrial trial(EditingTrial::Empty{});
    trial.addWall({0, 0, 0}, {3000, 0, 0}, trial.styles().exterior);
    const ZyDbObjectId copy = trial.addWall({0, 0, 0}, {3000, 0, 0}, trial.styles().exterior);
    trial.addOpening(copy, 1000.0);
    ASSERT_FALSE(trial.failed());
    EXPECT_EQ(reopened(trial.database()).faults, std::vector<std::string>()) << "without a failure";

    // Read afresh, so that no body is cached yet and every wall is built as it is asked.
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(trial.database().writeToBytes(bytes), Hosk::eOk);
    ZyDbDatabase read(false);
    ASSERT_EQ(read.readFromBytes(bytes, L"editing.pmf"), Hosk::eOk);
    Moldex::armBooleanFault(1);
    const Soundness failing = soundnessOf(read);
    const long booleans = Moldex::booleansSinceArmed();
    Moldex::armBooleanFault(0);
    ASSERT_GT(booleans, 0) << "the walls were built without a Boolean";
    ASSERT_FALSE(failing.faults.empty());
    EXPECT_NE(failing.faults.front().find("the modeler failed 1 times"), std::string::npos) << failing.faults.front();
}

TEST(EditingTrial, RandomCommandsKeepPlansAndBodiesSoundAndUndoToTheFirstDrawing)
{
    ASSERT_EQ(KalEveryClass::moduleStatus(), Hosk::eOk);
    const std::uint64_t seed = trialSeed(20261229);
    const int commands = trialLength(80);
    const auto started = std::chrono::steady_clock::now();

    EditingTrial trial(seed);
    ASSERT_FALSE(trial.failed());
    const Soundness first = soundnessOf(trial.database());
    ASSERT_EQ(first.faults, std::vector<std::string>());
    // Each command is one step of undo, and undo and redo move by one: otherwise undoing every command would
    // take back too much or too little.
    const std::size_t firstSteps = trial.database().numUndoSteps();

    // The run stops at the first command that leaves a fault, so that the trace names it.
    int faults = 0;
    int run = 0;
    for (int n = 0; n < commands && faults == 0; ++n, ++run) {
        const std::string done = trial.command();
        SCOPED_TRACE("command " + std::to_string(n) + " of seed " + std::to_string(seed) + ": " + done);
        ASSERT_FALSE(trial.failed());
        ASSERT_EQ(trial.database().numUndoSteps(), firstSteps + static_cast<std::size_t>(trial.undoable()));
        const Soundness now = soundnessOf(trial.database());
        EXPECT_EQ(now.faults, std::vector<std::string>());
        faults += static_cast<int>(now.faults.size());
        if ((n + 1) % kReopenEvery == 0 || n + 1 == commands) {
            const Soundness copy = reopened(trial.database());
            EXPECT_EQ(copy.faults, std::vector<std::string>()) << "in the reopened copy";
            const std::vector<std::string> differences = planDifferences(copy.plan, now.plan);
            EXPECT_EQ(differences, std::vector<std::string>()) << "in the reopened copy";
            faults += static_cast<int>(copy.faults.size() + differences.size());
        }
        if ((n + 1) % kCommandsPerCount == 0) {
            const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
            std::printf("%d of %d editing commands of seed %llu in %.1f s\n", n + 1, commands,
                        static_cast<unsigned long long>(seed), seconds);
            std::fflush(stdout);
        }
    }

    trial.undoAll();
    ASSERT_FALSE(trial.failed());
    EXPECT_EQ(trial.database().numUndoSteps(), firstSteps) << "after undoing every command";
    const Soundness undone = soundnessOf(trial.database());
    EXPECT_EQ(undone.faults, std::vector<std::string>()) << "after undoing every command";
    EXPECT_EQ(planDifferences(undone.plan, first.plan), std::vector<std::string>()) << "after undoing every command";

    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("%d of %d editing commands of seed %llu in %.1f s\n", run, commands,
                static_cast<unsigned long long>(seed), seconds);
}

} // namespace
