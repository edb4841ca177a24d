// Read-only queries on the cleanup graphs: how a wall's sections and joints are found, ordered and walked,
// which wall meets it where, and the cleaned-up edges of its components in world coordinates.
#include "KalWallUtils/KalWallUtils.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallHeightRange.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSectionComp.h"
#include "KalWallCleanup/KalWallSystemGraph.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallSystem/KalWsm.h"

#include "Objects/KalScaleInfo.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGePolyline2d.h"
#include "Vars/KalDbVarsPmfSetup.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbOpen.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"
#include "ZyGeCurve3d.h"
#include "ZyGeInterval.h"
#include "ZyGeLineSeg2d.h"
#include "ZyGeMatrix3d.h"

#include <algorithm>

namespace {

// Parameter intervals of a trimmed edge are set with this tolerance.
constexpr double kIntervalTolerance = 1e-12;

bool contains(const std::vector<ZyDbObjectId>& ids, ZyDbObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// The first connection at the joint, in its order, of another section of the same wall seen through the same
// placement; null when there is none.
KalWallSection* neighbourAt(const KalWallSection& section, const KalWallJoint* joint)
{
    if (joint == nullptr) {
        return nullptr;
    }
    for (int index = 0; index < joint->connectionCount(); ++index) {
        KalWallSection* other = joint->wallConnection(index)->section;
        // Walls in no drawing have a null id, so two unrelated ones would compare as equal; a null
        // id is therefore passed over before the ids are compared.
        if (other == nullptr || other == &section || other->wallId.isNull() || other->wallId != section.wallId) {
            continue;
        }
        // The same wall can be seen through several placements of one block, and the path tells
        // them apart. A section that isn't an insert skips this test and takes the first match by
        // wall id.
        if (section.isInsert() && other->referencePath != section.referencePath) {
            continue;
        }
        return other;
    }
    return nullptr;
}

// The first connection at the joint whose section is another section of the same wall, whatever its placement.
KalWallSection* otherSectionOfWallAt(const KalWallSection& section, const KalWallJoint* joint)
{
    if (joint == nullptr) {
        return nullptr;
    }
    for (int index = 0; index < joint->connectionCount(); ++index) {
        KalWallSection* other = joint->wallConnection(index)->section;
        if (other != nullptr && other != &section && other->wallId == section.wallId) {
            return other;
        }
    }
    return nullptr;
}

// A section's previous neighbour, else its next one.
KalWallSection* getConnectedSectionForStartOrEndSection(KalWallSection* section)
{
    KalWallSection* previous = nullptr;
    KalWallSection* next = nullptr;
    // At the start of an open wall there is no previous section, so the next one comes out; at the
    // end the previous one does. A wall made of a single section gives null.
    KalWallUtils::getConnectedWallSections(section, previous, next);
    return previous != nullptr ? previous : next;
}

// The distinct walls of the joint's connections, in connection order.
void getWallsInJoint(const KalWallJoint* joint, std::vector<ZyDbObjectId>& ids)
{
    if (joint == nullptr) {
        return;
    }
    for (int index = 0; index < joint->connectionCount(); ++index) {
        const KalWallSection* section = joint->wallConnection(index)->section;
        // Callers pass the same list for several joints, so the duplicate test covers all walls
        // gathered so far and not just this joint.
        if (section != nullptr && !contains(ids, section->wallId)) {
            ids.push_back(section->wallId);
        }
    }
}

// Whether the connection's section belongs to the wall: by id, or for a wall in no drawing by its pointer.
bool belongsTo(const KalWallConnection& connection, const KalDbWall& wall)
{
    const KalWallSection* section = connection.section;
    if (section == nullptr) {
        return false;
    }
    // A null id would match the sections of every other wall that has no id, so ids decide only
    // when this wall has one.
    if (!wall.objectId().isNull()) {
        return section->wallId == wall.objectId();
    }
    return section->transientWall == &wall;
}

// The direction is lifted with a zero z and turned by the inverse graph matrix; being a vector, it
// isn't affected by the matrix's translation. A joint without a parent graph keeps its direction
// as stored.
ZyGeVector3d toWorld(const ZyGeVector2d& direction, const KalWallJoint& joint)
{
    ZyGeVector3d lifted(direction.x, direction.y, 0.0);
    if (const KalWallSystemGraph* graph = joint.parentGraph()) {
        lifted.transformBy(graph->inverseGraphMatrix());
    }
    return lifted;
}

// The cleaned-up polyline of the component on the side in world coordinates: the first face of the component
// (right part when the side is the right) found at the wall's height variations in order. Null when none is.
std::unique_ptr<KalGePolyline2d> getCleanedUpPolylineInWcsForComp(const KalDbWall& wall, const KalWallSection* section,
                                                                  int componentId, bool leftSide)
{
    if (section == nullptr) {
        return nullptr;
    }
    ZyGeDoubleArray heights;
    wall.getActualHeightVariations(heights);
    // The variations count from the wall's location; the component sets hold world elevations.
    const double bottom = wall.bottomElevation();
    const ZyGeMatrix3d ecs = wall.ecs();
    const ZyGeMatrix3d toWall = ecs.inverse();
    for (int index = 0; index < heights.length(); ++index) {
        // With a bottom elevation of 100 and variations 0 and 30, the sets are looked up at 100
        // and then 130. A height without a set is passed over.
        const KalSectionCompSet* set = section->componentSetAt(heights[index] + bottom);
        if (set == nullptr) {
            continue;
        }
        for (int face = 0; face < set->componentCount(); ++face) {
            const KalWallSectionComp* component = set->component(face);
            // A left-side request needs isRightPart() to be false and a right-side request needs
            // it to be true; the negation on the right turns the side into that expected value.
            if (component->styleComponentId != componentId || component->isRightPart() != !leftSide) {
                continue;
            }
            std::unique_ptr<KalGePolyline2d> polyline =
                component->clippedPolylineInWallEcs(toWall, heights[index] + bottom);
            if (polyline != nullptr) {
                polyline->transformBy(ecs);
            }
            // The first matching face settles the result: if its clipped polyline is null, null is
            // returned and no later face or height is tried.
            return polyline;
        }
    }
    return nullptr;
}

// The curve parameters of the projections of the polyline's first and last point.
bool getMinMaxParamPlineOnRefCurve(const KalGePolyline2d* polyline, const ZyGeCurve2d* curve, double& lower,
                                   double& upper)
{
    if (polyline == nullptr || curve == nullptr) {
        return false;
    }
    // An empty polyline has no segments to ask for, so the origin stands in for both points and
    // the two parameters come out equal.
    const ZyGePoint2d first = polyline->isEmpty() ? ZyGePoint2d::kOrigin : polyline->firstSegment()->startPoint();
    const ZyGePoint2d last = polyline->isEmpty() ? ZyGePoint2d::kOrigin : polyline->lastSegment()->endPoint();
    // The points are projected first because they need not lie on the curve. The results follow
    // the polyline's own direction and aren't sorted, so lower belongs to its first point even if
    // that parameter is the larger one.
    lower = curve->paramOf(curve->closestPointTo(first));
    upper = curve->paramOf(curve->closestPointTo(last));
    return true;
}

} // namespace

// The joint stores a flat location in its graph's plane. It is lifted with z = 0 and moved by the
// inverse graph matrix, translation included. Without a parent graph the flat coordinates are
// returned unchanged.
ZyGePoint3d KalWallUtils::jointLocationInWorld(const KalWallJoint& joint)
{
    ZyGePoint3d location(joint.location().x, joint.location().y, 0.0);
    if (const KalWallSystemGraph* graph = joint.parentGraph()) {
        location.transformBy(graph->inverseGraphMatrix());
    }
    return location;
}

// Both outputs are reset before the null test, so callers can read them whatever was passed in.
// Each neighbour is looked up on its own, and either may be null, as at the ends of an open wall.
void KalWallUtils::getConnectedWallSections(KalWallSection* section, KalWallSection*& previous, KalWallSection*& next)
{
    previous = nullptr;
    next = nullptr;
    if (section == nullptr) {
        return;
    }
    previous = neighbourAt(*section, section->startJoint());
    next = neighbourAt(*section, section->endJoint());
}

// Lists the given section first, then those walked towards the start, then those walked towards
// the end. For a chain A-B-C-D entered at C the order is C, B, A, D, so the result isn't sorted
// along the wall. The list isn't cleared, and a section already in it stops the walk, so callers
// should pass an empty one.
bool KalWallUtils::getWallAllSectionsBySection(KalWallSection* section, std::vector<KalWallSection*>& sections)
{
    if (section == nullptr) {
        return false;
    }
    sections.push_back(section);
    for (const bool towardsStart : {true, false}) {
        KalWallSection* current = section;
        for (;;) {
            KalWallSection* previous = nullptr;
            KalWallSection* next = nullptr;
            getConnectedWallSections(current, previous, next);
            // One lookup gives both neighbours, and the direction of the walk picks which to
            // follow. The second walk begins again from the given section, not from where the
            // first one stopped.
            KalWallSection* step = towardsStart ? previous : next;
            // A closed wall brings the walk back to where it began; a section met twice ends it as well.
            if (step == nullptr || step == section ||
                std::find(sections.begin(), sections.end(), step) != sections.end()) {
                break;
            }
            sections.push_back(step);
            current = step;
        }
    }
    return true;
}

// Collects the joints in the section order of getWallAllSectionsBySection, start joint before end
// joint, and enters a joint shared by two sections once. A null section adds nothing. The result
// tells whether the list holds any joint, counting those it held before the call.
bool KalWallUtils::getWallAllJointsBySection(KalWallSection* section, std::vector<KalWallJoint*>& joints)
{
    std::vector<KalWallSection*> sections;
    getWallAllSectionsBySection(section, sections);
    for (const KalWallSection* each : sections) {
        for (KalWallJoint* joint : {each->startJoint(), each->endJoint()}) {
            if (joint != nullptr && std::find(joints.begin(), joints.end(), joint) == joints.end()) {
                joints.push_back(joint);
            }
        }
    }
    return !joints.empty();
}

// Finds the sections flagged as the wall's start and end, then replaces one that has bad height
// ranges by its neighbour. False means that at least one is missing, yet the other may still be
// set; getWallStartAndEndJoint and getWallCleanedupCompCurveInWCS make use of such partial
// results.
bool KalWallUtils::getWallStartAndEndSection(const KalDbWall* wall, KalWallSection*& start, KalWallSection*& end)
{
    start = nullptr;
    end = nullptr;
    if (wall == nullptr || wall->wallSystemGraph() == nullptr) {
        return false;
    }
    std::vector<KalWallSection*> sections;
    wall->wallSystemGraph()->getWallSections(*wall, sections);
    for (KalWallSection* section : sections) {
        if (section->startOfMainWall() && start == nullptr) {
            start = section;
        }
        if (section->endOfMainWall() && end == nullptr) {
            end = section;
        }
        if (start != nullptr && end != nullptr) {
            break;
        }
    }
    // This runs after the loop so that the search for the flags sees the sections as flagged; the
    // neighbour used instead need not carry the flag itself. Without a neighbour the output
    // becomes null and the method returns false.
    if (start != nullptr && !start->badHeightRanges.empty()) {
        start = getConnectedSectionForStartOrEndSection(start);
    }
    if (end != nullptr && !end->badHeightRanges.empty()) {
        end = getConnectedSectionForStartOrEndSection(end);
    }
    return start != nullptr && end != nullptr;
}

bool KalWallUtils::getWallStartAndEndJoint(const KalDbWall* wall, KalWallJoint*& start, KalWallJoint*& end)
{
    start = nullptr;
    end = nullptr;
    KalWallSection* startSection = nullptr;
    KalWallSection* endSection = nullptr;
    // The result is ignored on purpose, since one section may have been found without the other;
    // each pointer is tested below.
    getWallStartAndEndSection(wall, startSection, endSection);
    if (startSection != nullptr) {
        start = startSection->startJoint();
    }
    if (endSection != nullptr) {
        end = endSection->endJoint();
    }
    return start != nullptr && end != nullptr;
}

// Clears the list and enters the start and end parameter of each section. Where two sections
// adjoin, the shared parameter is offered twice, and the insertion is given the point tolerance
// for comparing. A wall without sections still returns true, with an empty list.
bool KalWallUtils::getWallSectionParams(KalDbWall* wall, ZyGeDoubleArray& params)
{
    params.removeAll();
    if (wall == nullptr || wall->wallSystemGraph() == nullptr) {
        return false;
    }
    std::vector<KalWallSection*> sections;
    wall->wallSystemGraph()->getWallSections(*wall, sections);
    const double tolerance = ZyGeContext::gTol.equalPoint();
    for (const KalWallSection* section : sections) {
        Kal::insertParamInOrder(params, section->startParameter, tolerance);
        Kal::insertParamInOrder(params, section->endParameter, tolerance);
    }
    return true;
}

// Sorts by start parameter, so sections 5-9, 0-2 and 2-5 come out as 0-2, 2-5, 5-9. True means
// that the wall has a graph, not that any section was found.
bool KalWallUtils::getWallSectionsByOrder(KalDbWall* wall, std::vector<KalWallSection*>& sections)
{
    sections.clear();
    if (wall == nullptr || wall->wallSystemGraph() == nullptr) {
        return false;
    }
    wall->wallSystemGraph()->getWallSections(*wall, sections);
    // Equal start parameters keep their order in the graph.
    std::stable_sort(sections.begin(), sections.end(), [](const KalWallSection* first, const KalWallSection* second) {
        return first->startParameter < second->startParameter;
    });
    return true;
}

// Takes the first section's start joint and then each section's end joint, so three sections give
// four entries. This relies on the sorted order, in which one section ends where the next begins.
// Nothing is filtered: an entry is null where a section has no joint, and a joint met twice is
// listed twice.
bool KalWallUtils::getWallJointsByOrder(KalDbWall* wall, std::vector<KalWallJoint*>& joints)
{
    joints.clear();
    std::vector<KalWallSection*> sections;
    if (!getWallSectionsByOrder(wall, sections)) {
        return false;
    }
    if (!sections.empty()) {
        joints.push_back(sections.front()->startJoint());
        for (const KalWallSection* section : sections) {
            joints.push_back(section->endJoint());
        }
    }
    return true;
}

// Tells whether the section is the first usable one of its wall. If A is flagged as the start but
// has bad height ranges, and B meets it at B's start joint, then B gives true and A gives false.
bool KalWallUtils::isStartOfMainWallGoodSection(const KalWallSection* section)
{
    if (section == nullptr || !section->badHeightRanges.empty()) {
        return false;
    }
    if (section->startOfMainWall()) {
        return true;
    }
    // A bad section that starts the wall is stood in for by its good neighbour.
    const KalWallSection* other = otherSectionOfWallAt(*section, section->startJoint());
    return other != nullptr && other->startOfMainWall() && !other->badHeightRanges.empty();
}

// Mirrors isStartOfMainWallGoodSection at the other end: a good section also counts when the
// section it meets at its end joint ends the wall and has bad height ranges.
bool KalWallUtils::isEndOfMainWallGoodSection(const KalWallSection* section)
{
    if (section == nullptr || !section->badHeightRanges.empty()) {
        return false;
    }
    if (section->endOfMainWall()) {
        return true;
    }
    const KalWallSection* other = otherSectionOfWallAt(*section, section->endJoint());
    return other != nullptr && other->endOfMainWall() && !other->badHeightRanges.empty();
}

// Appends to the list without clearing it, and leaves it as it was when the wall can't be opened.
// The wall itself isn't filtered out, so its own id appears through its own connections.
void KalWallUtils::getConnectedWalls(ZyDbObjectId wallId, std::vector<ZyDbObjectId>& ids)
{
    const ZyDbObjectPointer<KalDbWall> wall(wallId, ZyDb::kForRead);
    if (wall.openStatus() != Hosk::eOk) {
        return;
    }
    std::vector<KalWallSection*> sections;
    static_cast<void>(wall->getWallSections(sections));
    for (const KalWallSection* section : sections) {
        if (section != nullptr) {
            getWallsInJoint(section->startJoint(), ids);
            getWallsInJoint(section->endJoint(), ids);
        }
    }
}

// Succeeds only when exactly two good connections meet at the chosen end, one of them this wall's.
// The id, path and flags are reset at the start, but the two directions are written only on
// success. Both ends of the wall must have a joint, even though just one is examined.
bool KalWallUtils::getSingleConnectedWall(KalDbWall* wall, bool atStart, KalObjectId& other,
                                          ZyGeVector3d& thisDirection, ZyGeVector3d& otherDirection, bool& thisIsStart,
                                          bool& otherIsStart)
{
    other = KalObjectId();
    thisIsStart = false;
    otherIsStart = false;
    KalWallJoint* startJoint = nullptr;
    KalWallJoint* endJoint = nullptr;
    if (wall == nullptr || !getWallStartAndEndJoint(wall, startJoint, endJoint)) {
        return false;
    }
    // The joint can be used without a null test because getWallStartAndEndJoint returns true only
    // when both joints were found.
    const KalWallJoint* joint = atStart ? startJoint : endJoint;
    if (joint->connectionCount() == 0) {
        return false;
    }
    std::vector<const KalWallConnection*> good;
    for (int index = 0; index < joint->connectionCount(); ++index) {
        const KalWallConnection* connection = joint->wallConnection(index);
        // Connections of sections with bad height ranges don't count: a joint with three
        // connections, one of them bad, still passes as a single meeting.
        if (connection->section != nullptr && connection->section->badHeightRanges.empty()) {
            good.push_back(connection);
        }
    }
    if (good.size() != 2) {
        return false;
    }
    const KalWallConnection* own = nullptr;
    const KalWallConnection* theirs = nullptr;
    if (belongsTo(*good[0], *wall)) {
        own = good[0];
        theirs = good[1];
    } else if (belongsTo(*good[1], *wall)) {
        own = good[1];
        theirs = good[0];
    } else {
        return false;
    }
    thisIsStart = own->isStart;
    otherIsStart = theirs->isStart;
    other.id = theirs->section->wallId;
    other.path = theirs->section->referencePath;
    // The connection directions are in the graph's plane, so both are converted through the same
    // joint to be comparable in world coordinates.
    thisDirection = toWorld(own->direction, *joint);
    otherDirection = toWorld(theirs->direction, *joint);
    return true;
}

bool KalWallUtils::getSingleConnectedWall(KalDbWall* wall, bool atStart, ZyDbObjectId& other)
{
    KalObjectId found;
    ZyGeVector3d thisDirection;
    ZyGeVector3d otherDirection;
    bool thisIsStart = false;
    bool otherIsStart = false;
    const bool single =
        getSingleConnectedWall(wall, atStart, found, thisDirection, otherDirection, thisIsStart, otherIsStart);
    // Written on failure too, when it takes the id of the object that the longer overload has
    // reset.
    other = found.id;
    return single;
}

// Returns the nearest joint however far away it is, so callers who need the point to be at the
// joint must check the distance themselves. The distance is measured in 3D, so a difference in
// height counts as well.
KalWallJoint* KalWallUtils::getClosestJointOfWall(KalDbWall* wall, const ZyGePoint3d& point)
{
    if (wall == nullptr || wall->wallSystemGraph() == nullptr) {
        return nullptr;
    }
    std::vector<KalWallJoint*> joints;
    wall->wallSystemGraph()->getWallJoints(*wall, joints);
    KalWallJoint* closest = nullptr;
    double nearest = 0.0;
    for (KalWallJoint* joint : joints) {
        const double distance = jointLocationInWorld(*joint).distanceTo(point);
        // The null test admits the first joint, so the initial zero is never compared. With equal
        // distances the earlier joint is kept.
        if (closest == nullptr || distance < nearest) {
            closest = joint;
            nearest = distance;
        }
    }
    return closest;
}

// Judges the joint nearest to the point: a corner is one where exactly two connections meet and
// neither wall is an arc. The angle between them isn't tested, so two straight walls in line with
// each other count too.
bool KalWallUtils::isWallCornerAtLocation(KalDbWall* wall, const ZyGePoint3d& point)
{
    const KalWallJoint* joint = getClosestJointOfWall(wall, point);
    // A joint is found only for a non-null wall, so testing the joint first is what allows the
    // wall to be used in the next condition.
    if (joint == nullptr || wall->isArcWall() || joint->connectionCount() != 2) {
        return false;
    }
    const KalWallSection* first = joint->wallConnection(0)->section;
    const KalWallSection* second = joint->wallConnection(1)->section;
    // The first connection is taken if it belongs to a different wall; otherwise the second is
    // taken without a further test.
    const KalWallSection* other = first != nullptr && first->wallId != wall->objectId() ? first : second;
    if (other == nullptr) {
        return true;
    }
    // A neighbour that cannot be read is taken for a straight wall.
    const KalSectionWallPointer otherWall(*other);
    if (otherWall.openStatus() != Hosk::eOk || static_cast<KalDbWall*>(otherWall) == nullptr) {
        return true;
    }
    return !otherWall->isArcWall();
}

// Needs joints at both ends of the wall, even for a single location. On failure the point keeps
// the value the caller gave it.
bool KalWallUtils::getWallStartEndLocation(ZyDbObjectId wallId, bool atStart, ZyGePoint3d& point)
{
    const ZyDbObjectPointer<KalDbWall> wall(wallId, ZyDb::kForRead);
    if (wall.openStatus() != Hosk::eOk) {
        return false;
    }
    KalWallJoint* startJoint = nullptr;
    KalWallJoint* endJoint = nullptr;
    if (!getWallStartAndEndJoint(wall.object(), startJoint, endJoint)) {
        return false;
    }
    point = jointLocationInWorld(atStart ? *startJoint : *endJoint);
    return true;
}

// Connections of sections with bad height ranges are passed over, so null can also mean that the
// wall is at the joint only through such sections. The first match in the joint's order is
// returned.
KalWallConnection* KalWallUtils::findWallConnectionFromJoint(const KalWallJoint* joint, ZyDbObjectId wallId)
{
    if (joint == nullptr) {
        return nullptr;
    }
    for (int index = 0; index < joint->connectionCount(); ++index) {
        KalWallConnection* connection = joint->wallConnection(index);
        const KalWallSection* section = connection->section;
        if (section != nullptr && section->badHeightRanges.empty() && section->wallId == wallId) {
            return connection;
        }
    }
    return nullptr;
}

bool KalWallUtils::wallSectionCompExistsAt(double low, double high, double height, double tolerance)
{
    return KalWallHeightRange::contains(low, high, height, tolerance);
}

// Starts from the component's own edge, projects the cleaned-up polylines of the start and end
// sections on its extended curve, and trims to the parameters found. Null is returned when there
// is no edge, no end section or no polyline at the start section. The caller owns the curve.
std::unique_ptr<ZyGeCurve2d> KalWallUtils::getWallCleanedupCompCurveInWCS(KalDbWall* wall, int componentId,
                                                                          bool leftSide)
{
    if (wall == nullptr) {
        return nullptr;
    }
    std::unique_ptr<ZyGeCurve2d> edge = wall->getWallCompCurveInECS(static_cast<std::uint16_t>(componentId), leftSide);
    if (edge == nullptr) {
        return nullptr;
    }
    // This must come before the extended curve is made and before the projections, because the
    // cleaned-up polylines are in world coordinates.
    transformBy(edge.get(), wall->ecs());
    std::unique_ptr<ZyGeCurve2d> extended =
        KalWallModifierUtils::getExtendCenterCurve(edge.get(), isReversedArcWall(wall));
    KalWallSection* startSection = nullptr;
    KalWallSection* endSection = nullptr;
    getWallStartAndEndSection(wall, startSection, endSection);
    if (startSection == nullptr && endSection == nullptr) {
        return nullptr;
    }
    double lower = 0.0;
    double upper = 0.0;
    // The start section supplies both limits at first. For a wall made of one section these are
    // final; without this polyline there is no lower limit, and the method gives up.
    const std::unique_ptr<KalGePolyline2d> startPolyline =
        getCleanedUpPolylineInWcsForComp(*wall, startSection, componentId, leftSide);
    if (!getMinMaxParamPlineOnRefCurve(startPolyline.get(), extended.get(), lower, upper)) {
        return nullptr;
    }
    if (endSection != nullptr && endSection != startSection) {
        const std::unique_ptr<KalGePolyline2d> endPolyline =
            getCleanedUpPolylineInWcsForComp(*wall, endSection, componentId, leftSide);
        double endLower = 0.0;
        double endUpper = 0.0;
        // Only the upper limit can grow. If the start section covers 0 to 4 and the end section 4
        // to 9, the interval becomes 0 to 9; an end polyline that reaches only 3 leaves it at 0 to
        // 4. A missing end polyline leaves the start section's limits standing.
        if (getMinMaxParamPlineOnRefCurve(endPolyline.get(), extended.get(), endLower, endUpper) && endUpper > upper) {
            upper = endUpper;
        }
    }
    if (lower == 0.0 && upper == 0.0) {
        return nullptr;
    }
    const ZyGeInterval interval(lower, upper, kIntervalTolerance);
    // An arc wall hands back the extended curve, a straight wall the edge itself. The limits were
    // measured on the extended curve, so for a straight wall the edge has to share its
    // parameterization.
    if (wall->isArcWall()) {
        extended->setInterval(interval);
        return extended;
    }
    edge->setInterval(interval);
    return edge;
}

// An arc wall is reversed when its base arc turns about the opposite of the wall's normal. A null
// wall, a straight wall or a base curve that isn't a circular arc gives false.
bool KalWallUtils::isReversedArcWall(const KalDbWall* wall)
{
    if (wall == nullptr || !wall->isArcWall()) {
        return false;
    }
    const std::unique_ptr<ZyGeCurve3d> curve = wall->baseCurve(false);
    const auto* arc = dynamic_cast<const ZyGeCircArc3d*>(curve.get());
    if (arc == nullptr) {
        return false;
    }
    // Both vectors are brought to unit length so that only direction is compared. With an arc
    // normal of (0, 0, -1) and a wall normal of (0, 0, 1), the negated arc normal equals the
    // wall's and the result is true.
    return (-arc->normal().normal()).isEqualTo(wall->normal().normal(), ZyGeContext::gTol);
}

bool KalWallUtils::isWallRequiresInitialProcessing(const KalDbWall* wall)
{
    return wall != nullptr && wall->wallImp()->requiresInitialProcessing();
}

// Moves a flat curve with a 3D matrix by lifting it, transforming it and flattening it again, so a
// change of elevation is lost. The result is written into the caller's object, which keeps its
// identity. Failure isn't reported: the curve just stays as it was.
void KalWallUtils::transformBy(ZyGeCurve2d* curve, const ZyGeMatrix3d& matrix)
{
    if (curve == nullptr) {
        return;
    }
    std::unique_ptr<ZyGeCurve3d> lifted = Kal::get3dCurveFrom2d(*curve);
    if (lifted == nullptr) {
        return;
    }
    lifted->transformBy(matrix);
    std::unique_ptr<ZyGeCurve2d> flat = Kal::get2dCurveFrom3d(*lifted);
    if (flat == nullptr) {
        return;
    }
    // Values are copied only between curves of the same kind, so the object never changes type.
    // Curves other than arcs and line segments are left untouched.
    if (auto* arc = dynamic_cast<ZyGeCircArc2d*>(curve)) {
        if (const auto* flatArc = dynamic_cast<const ZyGeCircArc2d*>(flat.get())) {
            *arc = *flatArc;
        }
        return;
    }
    if (auto* line = dynamic_cast<ZyGeLineSeg2d*>(curve)) {
        if (const auto* flatLine = dynamic_cast<const ZyGeLineSeg2d*>(flat.get())) {
            *line = *flatLine;
        }
    }
}

// Falls back to inches when the drawing has no setup record or it can't be opened, which makes the
// conversion inches to inches. Without a database the factor is 1.
double KalWallUtils::inchScaleFactor(ZyDbDatabase* database)
{
    if (database == nullptr) {
        return 1.0;
    }
    std::int32_t unit = KalUnit::kInches;
    const ZyDbObjectId setupId = KalDbVarsPmfSetup::find(database);
    if (!setupId.isNull()) {
        const ZyDbObjectPointer<KalDbVarsPmfSetup> setup(setupId, ZyDb::kForRead);
        if (setup.openStatus() == Hosk::eOk) {
            unit = setup->linearUnit();
        }
    }
    return Kal::getUnitConversionFactor(KalUnit::kInches, unit);
}

void KalWallUtils::findAllWallsInBlockRec(const ZyDbBlockTableRecord* block, std::vector<ZyDbObjectId>& ids)
{
    KalWsm::findAllWallsInBlockRec(block, ids);
}

// Lists the walls in the model space of the working database, in the reverse of the order in which
// the block record gives its entities.
void KalWallUtils::getAllWallsInHostDrawing(std::vector<ZyDbObjectId>& ids)
{
    ZyDbDatabase* drawing = zydbHostApplicationServices()->workingDatabase();
    if (drawing == nullptr) {
        return;
    }
    const ZyDbObjectPointer<ZyDbBlockTableRecord> modelSpace(drawing->modelSpaceId(), ZyDb::kForRead);
    if (modelSpace.openStatus() != Hosk::eOk) {
        return;
    }
    // Cleared only once model space is open, so with no working database or a failed open the
    // caller's list keeps its old contents.
    ids.clear();
    const std::vector<ZyDbObjectId>& entities = modelSpace->entityIds();
    for (auto entity = entities.rbegin(); entity != entities.rend(); ++entity) {
        // Exactly walls: classes derived from the wall do not count.
        ZyDbObject* object = nullptr;
        // An entity that can't be opened is skipped and the rest are still listed.
        if (zydbOpenZyDbObject(object, *entity, ZyDb::kForRead) != Hosk::eOk) {
            continue;
        }
        if (object->isA() == KalDbWall::desc()) {
            ids.push_back(*entity);
        }
        // The object was opened through a plain pointer, so nothing closes it automatically. This
        // runs for walls and other entities alike; otherwise each would stay open for read after
        // the call.
        static_cast<void>(object->close());
    }
}
