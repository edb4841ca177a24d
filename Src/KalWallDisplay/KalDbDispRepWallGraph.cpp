/*
 * Draws a wall's part of the cleanup graph in three passes: circles at its joints, the line it
 * cleans up along, and squares at joints with overrides. It replaces the inherited draw
 * completely, so no wall transform is pushed and neither the quick nor the full drawing runs,
 * while the inherited preDraw still supplies the display properties. Joint positions start in the
 * graph's plane, go to world coordinates, and for a wall seen through a reference go on into the
 * wall's own drawing. The passes share the list of sections that the graph gives for the wall.
 */
#include "KalWallDisplay/KalDbDispRepWallGraph.h"

#include "App/QuintorAppDescription.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSystemGraph.h"
#include "KalWallDisplay/KalDbDispPropsWallGraph.h"
#include "KalWallDisplay/KalDispRepTDataWall.h"
#include "KalWallDisplay/KalPushedDisplayComponent.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallUtils/KalWallUtils.h"

#include "App/KalAppMvk.h"
#include "Display/KalStreamHosk.h"
#include "Objects/KalFiling.h"

#include "HoskUtf.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyGeContext.h"
#include "ZyGeCurve3d.h"
#include "ZyGiColorTable.h"

#include <memory>
#include <span>
#include <vector>

namespace {

constexpr std::int16_t kBirthVersion = 1;
constexpr int kDwgVersion = 21;
constexpr int kMaintenanceVersion = 0;
constexpr int kProxyFlags = 129;
constexpr int kNameResource = 14730;

// A diagnostic view that no standard display set shows.
const KalDisplayRepRow graphRow(L"KalDbDispRepWallGraph", {});

} // namespace

// Names KalDbDispRepWall as the base, not KalDbDispRep, because a cast to the wall representation
// has to succeed for this class.
KAL_DEFINE_MEMBERS(KalDbDispRepWallGraph, KalDbDispRepWall,
                   ZyRxClassSpec::longForm(kDwgVersion, kMaintenanceVersion, kProxyFlags, L"KAL_DISP_REP_WALL_GRAPH",
                                           kQuintorAppDescription)
                       .withConstructor()
                       .withVersions(KalVersion::kCurrent, kBirthVersion)
                       .withResources(kNameResource, 0));

KalDbDispRepWallGraph::KalDbDispRepWallGraph()
{
    setDefaultVisibility(false);
}

KalDbDispRepWallGraph::~KalDbDispRepWallGraph() = default;

const ZyRxClass* KalDbDispRepWallGraph::displayPropsClass() const
{
    return KalDbDispPropsWallGraph::desc();
}

// Returns false before anything is pushed when the entity is no wall, has no graph, or has no
// sections in it.
bool KalDbDispRepWallGraph::draw(const ZyDbEntity* entity, KalStreamHosk& stream, KalDispRepTData* rawData) const
{
    const auto* wall = KalDbWall::cast(entity);
    const KalWallSystemGraph* graph = wall != nullptr ? wall->wallSystemGraph() : nullptr;
    if (graph == nullptr)
        return false;
    std::vector<KalWallSection*> sections;
    graph->getWallSections(*wall, sections);
    if (sections.empty())
        return false;
    const auto* data = KalDispRepTDataWall::cast(rawData);
    // Null when preDraw found no properties or did not look for them, as for a wall that awaits
    // its first processing; each pass then hands a null entry to its pushed component.
    const auto* properties = data != nullptr ? KalDbDispPropsWallGraph::cast(data->displayProps) : nullptr;
    const KalImpWall& imp = *wall->wallImp();

    {
        // The braces around each pass end the life of its pushed component before the next one is
        // made, so the three do not nest.
        const KalPushedDisplayComponent radius(stream, properties != nullptr ? properties->radiusProps() : nullptr,
                                               KalDbDispPropsWallGraph::radiusDispCompName());
        if (radius.shown()) {
            for (const KalWallSection* section : sections) {
                // The same wall can be in the graph once for each reference that shows it. Both
                // the id and the reference path have to match, or the joints of another placement
                // would be drawn here.
                if (section->wallId != wall->objectId() || section->referencePath != wall->transientBlockRefPath())
                    continue;
                // A joint between two sections of this wall is visited twice, as the end of one
                // and the start of the other.
                if (const KalWallJoint* start = section->startJoint())
                    drawJoint(*graph, *wall, *start, stream);
                if (const KalWallJoint* end = section->endJoint())
                    drawJoint(*graph, *wall, *end, stream);
            }
        }
    }
    {
        const KalPushedDisplayComponent edge(stream, properties != nullptr ? properties->edgeProps() : nullptr,
                                             KalDbDispPropsWallGraph::edgeDispCompName());
        if (edge.shown()) {
            // Follows the same setting as the cleanup itself, so the line shown is the one the
            // joints are computed on. It is asked for with false because no wall transform is
            // pushed here.
            const std::unique_ptr<ZyGeCurve3d> line =
                imp.useJustificationLineForCleanups() ? wall->baseCurve(false) : wall->centerCurve(nullptr);
            if (line != nullptr)
                stream.stream(*line);
        }
    }
    {
        const KalPushedDisplayComponent marker(stream, properties != nullptr ? properties->wcoProps() : nullptr,
                                               KalDbDispPropsWallGraph::wcoDispCompName());
        if (marker.shown()) {
            // Goes last, after the circles and the line, and picks the sections by the same test
            // as the first pass.
            for (const KalWallSection* section : sections) {
                if (section->wallId != wall->objectId() || section->referencePath != wall->transientBlockRefPath())
                    continue;
                if (const KalWallJoint* start = section->startJoint())
                    drawJointWCO(*graph, *wall, *start, stream);
                if (const KalWallJoint* end = section->endJoint())
                    drawJointWCO(*graph, *wall, *end, stream);
            }
        }
    }
    return true;
}

// Goes through the joint's connections, not the wall's sections, so the circles include those of
// other walls that meet here.
void KalDbDispRepWallGraph::drawJoint(const KalWallSystemGraph& graph, const KalDbWall& wall, const KalWallJoint& joint,
                                      KalStreamHosk& stream) const
{
    const KalImpWall& imp = *wall.wallImp();
    // A wall drawn through a reference: the graph lies in the showing drawing, the circles are drawn in the
    // wall's own drawing's units and place.
    const bool throughReference = !imp.currentBlockRefId().isNull();
    // Stays 1 for a wall drawn directly, so its radii are used as they are.
    const double referenceScale = throughReference ? imp.placementTransform().scale() : 1.0;
    // The graph keeps its points in its plane's coordinates.
    const ZyGeMatrix3d graphToWorld = graph.inverseGraphMatrix();
    stream.pushColor(ZyGiColorTable::color(kJointColor));
    for (int index = 0; index < joint.connectionCount(); ++index) {
        const KalWallConnection* connection = joint.wallConnection(index);
        if (connection == nullptr || connection->section == nullptr)
            continue;
        const KalWallSection& section = *connection->section;
        double radius = section.radiusAt(connection->isStart);
        // The reference will scale the circle up again: a radius of 12 under a scale of 2 is drawn
        // as 6 and shows as 12. A scale within the tolerance is left out to avoid dividing by
        // almost zero.
        if (throughReference && referenceScale > ZyGeContext::gTol.equalPoint())
            radius /= referenceScale;
        // Tested after the division, so that it judges the radius that is really drawn.
        if (radius <= ZyGeContext::gTol.equalPoint())
            continue;
        const ZyGePoint2d& end = section.pointAt(connection->isStart);
        ZyGePoint3d center(end.x, end.y, 0.0);
        // The order matters: the placement's inverse below expects a point in world coordinates.
        center.transformBy(graphToWorld);
        if (throughReference)
            center.transformBy(imp.placementTransform().inverse());
        stream.stream(center, graph.plane().normal(), radius);
    }
    // Takes off the colour pushed before the loop. The loop skips connections with continue and
    // never returns, so the push and the pop stay paired.
    static_cast<void>(stream.popProperties());
}

void KalDbDispRepWallGraph::drawJointWCO(const KalWallSystemGraph& graph, const KalDbWall& wall,
                                         const KalWallJoint& joint, KalStreamHosk& stream) const
{
    // Returns before the colour is pushed, so there is nothing to pop on this path.
    if (!joint.hasWallCleanupOverrides() || KalWallModifierUtils::isActiveWallJointInCleanupEIP(&joint))
        return;
    const KalImpWall& imp = *wall.wallImp();
    const ZyDbHostApplicationServices* host = zydbHostApplicationServices();
    // With a scale factor of 1 the square reaches 24 units to each side of the joint. Without host
    // services the factor is asked for with a null database.
    const double half =
        kOverrideMarkerHalfSide * KalWallUtils::inchScaleFactor(host != nullptr ? host->workingDatabase() : nullptr);
    // The joint's place as the radius circles find their ends.
    ZyGePoint3d center(joint.location().x, joint.location().y, 0.0);
    center.transformBy(graph.inverseGraphMatrix());
    if (!imp.currentBlockRefId().isNull())
        center.transformBy(imp.placementTransform().inverse());
    // Five points for four corners: the last repeats the first, which closes the outline because
    // it is streamed as an open list.
    const std::vector<ZyGePoint3d> square = {ZyGePoint3d(center.x - half, center.y + half, center.z),
                                             ZyGePoint3d(center.x + half, center.y + half, center.z),
                                             ZyGePoint3d(center.x + half, center.y - half, center.z),
                                             ZyGePoint3d(center.x - half, center.y - half, center.z),
                                             ZyGePoint3d(center.x - half, center.y + half, center.z)};
    stream.pushColor(ZyGiColorTable::color(kJointColor));
    stream.stream(std::span<const ZyGePoint3d>(square), false, KalPointListType::kLines, graph.plane().normal());
    static_cast<void>(stream.popProperties());
}

// Reading and writing both go through KalDbDispRepWall; naming another base in one of them would
// put the fields out of step.
Hosk::ErrorStatus KalDbDispRepWallGraph::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbDispRepWall>(this, filer);
}

Hosk::ErrorStatus KalDbDispRepWallGraph::pmfInFields(ZyDbPmfFiler* filer)
{
    return Kal::readFields<KalDbDispRepWall>(this, filer);
}
