// The wall styles of the house: their layers, how each layer is hatched where the plan cuts it, and the
// plastered reveals that the cavity wall gives its windows and doors.
#include "House.h"

#include "KalOpeningEndcaps/KalDbOpeningEndcapStyle.h"
#include "KalOpeningEndcaps/KalDictOpeningEndcapStyle.h"
#include "KalWallDisplay/KalDbDispPropsWallPlan.h"
#include "KalWallDisplay/KalDbDispRepWallPlan.h"
#include "KalWallStyles/KalDbEndcapStyle.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalDictEndcapStyle.h"
#include "KalWallStyles/KalDictWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"

#include "Display/KalDispCompHatch.h"
#include "Display/KalDispRepMgr.h"
#include "Overrides/KalOverride.h"
#include "Profiles/KalGePolyline2d.h"

#include "ZyDbOpen.h"

#include <numbers>
#include <vector>

namespace {

// How a layer is hatched in plan: no hatch, or lines at an angle (radians) and a spacing in millimetres.
struct Hatch {
    bool shown = false;
    double angle = 0.0;
    double spacing = 0.0;
};

// One layer of a style, from its right-hand edge (an offset from the baseline, positive to the left) across
// its width. A lower priority number wins where layers of two walls meet.
struct Layer {
    const wchar_t* name;
    double edgeOffset;
    double width;
    std::int32_t priority;
    Hatch hatch;
};

// The diagonal pattern lines are an eighth of a drawing unit apart at scale 1.
constexpr double kPatternSpacingAtScaleOne = 0.125;
constexpr double kQuarterTurn = std::numbers::pi / 4.0;

// The cavity wall, 315 thick, has its baseline on the inside face; the outside is on the right, so a wall
// drawn anticlockwise round the house faces outwards.
const std::vector<Layer> kExteriorLayers = {
    {L"Plaster", -12.5, 12.5, 1200, {}},
    {L"Block", -112.5, 100.0, 300, {true, 3.0 * kQuarterTurn, 60.0}},
    {L"Insulation", -212.5, 100.0, 800, {true, kQuarterTurn, 25.0}},
    {L"Brick", -315.0, 102.5, 700, {true, kQuarterTurn, 50.0}},
};

// The stud partition, 100 thick, centred on its baseline.
const std::vector<Layer> kPartitionLayers = {
    {L"Board", 37.5, 12.5, 1200, {}},
    {L"Stud", -37.5, 75.0, 500, {true, kQuarterTurn, 40.0}},
    {L"Board", -50.0, 12.5, 1200, {}},
};

// Round the jambs and head of a window or door the plaster turns into the reveal and covers the end of the block,
// which stops short by the plaster's thickness; the cavity's insulation and the brick run on to the opening.
constexpr double kRevealPlaster = 12.5;
constexpr std::size_t kPlasterLayer = 0;
constexpr std::size_t kBlockLayer = 1;

// A point of a cap outline in the wall's own terms: out of the wall end into the opening, and across the wall
// as an offset from the baseline, positive to the left.
struct CapPoint {
    double out;
    double offset;
};

// The cap of one layer for its endcap style, which measures in the layer's width from its right-hand edge, as
// the style places it, and runs from that edge to the other.
std::unique_ptr<KalGePolyline2d> capOf(const Layer& layer, std::initializer_list<CapPoint> points)
{
    ZyGePoint2dArray vertices;
    for (const CapPoint& point : points)
        vertices.append(ZyGePoint2d(point.out / layer.width, (point.offset - layer.edgeOffset) / layer.width));
    auto cap = std::make_unique<KalGePolyline2d>();
    static_cast<void>(cap->addSegmentsFrom(vertices));
    return cap;
}

// The reveal's endcap style: the plaster's cap runs from its back across the end of the block, out into the
// opening and back to the room; every layer beyond the block is squared off at the opening.
ZyDbObjectId plasteredRevealEndcap(House& house, const std::vector<Layer>& layers)
{
    KalDictEndcapStyle endcaps(&house.database);
    std::unique_ptr<KalDbDictRecord> record = endcaps.newEntry();
    auto* endcap = KalDbEndcapStyle::cast(record.get());
    const Layer& plaster = layers[kPlasterLayer];
    const double plasterBack = plaster.edgeOffset;
    const double roomFace = plaster.edgeOffset + plaster.width;
    const double blockBack = layers[kBlockLayer].edgeOffset;
    std::unique_ptr<KalGePolyline2d> wrap = capOf(plaster, {{0.0, plasterBack},
                                                            {0.0, blockBack},
                                                            {kRevealPlaster, blockBack},
                                                            {kRevealPlaster, roomFace},
                                                            {0.0, roomFace}});
    house.check(endcap->addCap(wrap, static_cast<std::int32_t>(kPlasterLayer)), "wrap the plaster round a reveal");
    for (std::size_t index = kBlockLayer + 1; index < layers.size(); ++index) {
        const Layer& layer = layers[index];
        const double right = layer.edgeOffset;
        const double left = layer.edgeOffset + layer.width;
        std::unique_ptr<KalGePolyline2d> square =
            capOf(layer, {{0.0, right}, {kRevealPlaster, right}, {kRevealPlaster, left}, {0.0, left}});
        house.check(endcap->addCap(square, static_cast<std::int32_t>(index)), "square a layer off at a reveal");
    }
    ZyDbObjectId id;
    house.check(endcaps.addNewRecord(L"Plastered reveal", record, id), "add the reveal's endcap style");
    if (!id.isNull())
        house.check(endcap->close(), "close the reveal's endcap style");
    return id;
}

// Windows are wrapped on all four edges; a door's sill is the floor, which keeps the wall's own end.
void giveOpeningsPlasteredReveals(House& house, KalDbWallStyle& style, const std::vector<Layer>& layers)
{
    const ZyDbObjectId reveal = plasteredRevealEndcap(house, layers);
    const ZyDbObjectId plain = KalDictEndcapStyle::getStandardEndcapStyle(&house.database);
    KalDictOpeningEndcapStyle styles(&house.database);
    const auto add = [&](const wchar_t* name, ZyDbObjectId sill) {
        std::unique_ptr<KalDbDictRecord> record = styles.newEntry();
        auto* wrapped = KalDbOpeningEndcapStyle::cast(record.get());
        ZyDbObjectId id;
        house.check(styles.addNewRecord(name, record, id), "add an opening endcap style");
        if (id.isNull())
            return id;
        house.check(wrapped->setAllEndcaps(reveal, reveal, sill, reveal), "wrap an opening's edges");
        house.check(wrapped->close(), "close an opening endcap style");
        return id;
    };
    house.check(style.setDefaultWindowOpeningEndcapStyle(add(L"Plastered window reveal", reveal)),
                "give windows plastered reveals");
    house.check(style.setDefaultDoorOpeningEndcapStyle(add(L"Plastered door reveal", plain)),
                "give doors plastered reveals");
}

// The plan properties that the style gives its walls: one hatch per layer.
ZyDbObjectId planHatchesFor(House& house, KalDbWallStyle& style, const std::vector<Layer>& layers)
{
    const ZyDbObjectId planRep = KalDispRepMgr::instance().getViewId(&house.database, KalDbDispRepWallPlan::desc());
    std::unique_ptr<KalDbDispProps> made;
    {
        ZyDbObjectPointer<KalDbDispRepWallPlan> rep(planRep, ZyDb::kForRead);
        house.check(rep.openStatus(), "open the wall plan representation");
        if (!rep)
            return {};
        house.check(rep->createNewDispProps(made), "make plan properties");
    }
    if (made == nullptr)
        return {};
    house.check(made->subSetDatabaseDefaults(&house.database), "set up plan properties");
    house.check(made->setToStandard(&house.database), "set up plan properties");
    auto* plan = KalDbDispPropsWallPlan::cast(made.get());
    for (std::size_t index = 0; index < layers.size(); ++index) {
        KalDispCompHatch* hatch = plan->componentHatchPropsAt(static_cast<int>(index));
        const Hatch& wanted = layers[index].hatch;
        house.check(hatch->setIsVisible(wanted.shown), "show a hatch");
        if (!wanted.shown)
            continue;
        house.check(hatch->setPatternName("ANSI31"), "name a hatch pattern");
        house.check(hatch->setPatternAngle(wanted.angle - kQuarterTurn), "turn a hatch");
        house.check(hatch->setPatternScale(wanted.spacing / kPatternSpacingAtScaleOne), "scale a hatch");
    }
    std::unique_ptr<ZyDbObject> properties(made.release());
    ZyDbObjectId propertiesId;
    house.check(KalOverride::addToOverrideExtDictAndClose(&style, properties, propertiesId), "store plan properties");
    auto override = std::make_unique<KalOverrideDispProps>();
    override->setViewId(planRep);
    override->setDisplayPropsId(propertiesId);
    std::unique_ptr<KalOverride> added(override.release());
    house.check(style.appendOverride(added), "give the style its plan properties");
    return propertiesId;
}

ZyDbObjectId makeStyle(House& house, const wchar_t* name, const std::vector<Layer>& layers, double height,
                       bool plasteredReveals)
{
    KalDictWallStyle styles(&house.database);
    std::unique_ptr<KalDbDictRecord> record = styles.newEntry();
    auto* style = KalDbWallStyle::cast(record.get());
    for (const Layer& layer : layers) {
        auto component = std::make_unique<KalWallStyleComp>();
        house.check(component->setName(layer.name), "name a layer");
        house.check(component->setPriority(layer.priority), "set a layer's priority");
        component->position()->setEdgeOffset(layer.edgeOffset);
        component->position()->setWidth(layer.width);
        house.check(style->addComponent(component), "add a layer");
    }
    house.check(style->setDefaultBaseHeight(height), "set a style's height");
    ZyDbObjectId id;
    house.check(styles.addNewRecord(name, record, id), "add a wall style");
    if (id.isNull())
        return id;
    // The record stays open for write once it is in the drawing, where it takes the drawing's standard
    // endcap style and cleanup group.
    house.check(style->subSetDatabaseDefaults(&house.database), "set up a wall style");
    planHatchesFor(house, *style, layers);
    if (plasteredReveals)
        giveOpeningsPlasteredReveals(house, *style, layers);
    house.check(style->close(), "close a wall style");
    return id;
}

} // namespace

HouseStyles makeWallStyles(House& house)
{
    return {makeStyle(house, L"Cavity Wall 315", kExteriorLayers, kStoreyHeight, true),
            makeStyle(house, L"Stud Partition 100", kPartitionLayers, kStoreyHeight, false)};
}
