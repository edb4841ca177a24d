/*
 * Keeps the wall sections and joints of one plane as walls enter, change and leave it. A wall
 * enters as a plan curve: the curve is cut at the joints and sections already there, the sections
 * it meets are cut at the same points, and the stretches between its cuts become its own sections.
 * Cutting a section and joining two go through one rebuild step, which takes the old sections out
 * and makes new ones from the wall's base curve. Sections and joints draw their numbers from one
 * rising counter; the sorted owning lists and plan indexes go by these numbers, so code that
 * changes the graph can hold a number and look it up again rather than keep a pointer that may
 * have died.
 */
#include "KalWallCleanup/KalWallSystemGraph.h"

#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalServices/QuintorServices.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCleanup/KalCompSolution.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallCompJoint.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallHeightRange.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSectionComp.h"
#include "KalWallCustomGeometry/KalWallCustomGeometry.h"
#include "KalWallCustomGeometry/KalWallMergeInfo.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallSystem/KalWsm.h"

#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeIntersect.h"
#include "Profiles/KalTol.h"

#include "ZyDbOpen.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"
#include "ZyGeCurve3d.h"
#include "ZyGeLineSeg2d.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <set>

namespace {

// Parameter intervals of new cleanup curves are made with this tolerance.
constexpr double kIntervalTolerance = 1e-12;

// Compares in three dimensions, so walls that cross in plan but stand at clearly different heights
// do not overlap. The plan indexes know nothing of height, which is why their hits are passed
// through here.
bool overlap(const KalGeBoundBox3d& first, const KalGeBoundBox3d& second)
{
    return !first.isDisjoint(second, ZyGeContext::gTol.equalPoint());
}

// The plan extent of a 3D box, grown so that a look-up holds every box that overlaps it within the point
// tolerance.
void planQueryBox(const KalGeBoundBox3d& box, ZyGePoint2d& low, ZyGePoint2d& high)
{
    constexpr double kToleranceFactor = 4.0;
    constexpr double kLeastMargin = 1e-6;
    // The margin is four times the point tolerance but at least 1e-6: a tolerance of 0.001 gives
    // 0.004, while one of 1e-10 would give 4e-10 and is raised to 1e-6. Too wide a box costs a few
    // extra candidates; too narrow a one would lose a wall that just touches.
    const double margin = std::max(kLeastMargin, kToleranceFactor * ZyGeContext::gTol.equalPoint());
    low.set(box.minPoint().x - margin, box.minPoint().y - margin);
    high.set(box.maxPoint().x + margin, box.maxPoint().y + margin);
}

bool contains(const std::vector<ZyDbObjectId>& ids, ZyDbObjectId id)
{
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

// Puts a section's placement into its wall for the while of a rebuild, and the wall's own back at the end.
class PlacementScope {
public:
    // The wall's own placement is copied before anything is changed, so the destructor can put it
    // back on every way out of the scope, early returns included.
    PlacementScope(KalImpWall& wall, const KalWallSection& section)
        : m_wall(wall), m_blockRefId(wall.currentBlockRefId()), m_transform(wall.placementTransform()),
          m_path(wall.blockRefPath())
    {
        // A wall with no current block reference keeps its placement untouched. Otherwise all
        // three values change together, since cleanupCurve reads the reference id to decide
        // whether to apply the transform.
        if (!m_blockRefId.isNull()) {
            wall.setCurrentBlockRefId(section.blockReferenceId);
            wall.setPlacementTransform(section.blockTransform);
            wall.setBlockRefPath(section.referencePath);
        }
    }
    // Writes back without asking whether the constructor changed anything; if it did not, the same
    // values are stored again.
    ~PlacementScope()
    {
        m_wall.setCurrentBlockRefId(m_blockRefId);
        m_wall.setPlacementTransform(m_transform);
        m_wall.setBlockRefPath(m_path);
    }
    // A copy would put the placement back a second time, perhaps after someone else had set a new
    // one.
    PlacementScope(const PlacementScope&) = delete;
    PlacementScope& operator=(const PlacementScope&) = delete;

private:
    // Held by reference, so the wall must stay open and alive until the scope ends.
    KalImpWall& m_wall;
    ZyDbObjectId m_blockRefId;
    ZyGeMatrix3d m_transform;
    std::vector<ZyDbObjectId> m_path;
};

} // namespace

// Prepares the matrix that lays the given plane onto the world XY plane, so that plan work can be
// done in two dimensions. The plane's origin goes to (0, 0, 0) and its normal to the Z axis.
KalWallSystemGraph::KalWallSystemGraph(const ZyGePlane& plane, ZyDbDatabase* database, ZyDbObjectId ownerBlockId,
                                       ZyDbObjectId cleanupGroupDefId, ZyDbObjectId topLevelReferenceId)
    : m_ownerBlockId(ownerBlockId), m_cleanupGroupDefId(cleanupGroupDefId), m_plane(plane), m_database(database),
      m_topLevelReferenceId(topLevelReferenceId)
{
    ZyGePoint3d origin;
    ZyGeVector3d xAxis;
    ZyGeVector3d yAxis;
    plane.getCoordSystem(origin, xAxis, yAxis);
    m_graphMatrix = ZyGeMatrix3d::alignCoordSys(origin, xAxis, yAxis, plane.normal(), ZyGePoint3d::kOrigin,
                                                ZyGeVector3d::kXAxis, ZyGeVector3d::kYAxis, ZyGeVector3d::kZAxis);
    m_inverseGraphMatrix = m_graphMatrix.inverse();
}

KalWallSystemGraph::~KalWallSystemGraph()
{
    // Sections first, each taking itself out of its wall, then the joints that own the connections.
    m_destroying = true;
    // The slots are emptied while the list keeps its length, so for a time it holds null entries.
    // A search by sequence would read through them; that is why m_destroying is set beforehand and
    // why jointChanged and sectionBoxChanged test it before they search.
    for (auto& section : m_sections) {
        section.reset();
    }
    m_sections.clear();
    m_joints.clear();
}

Hosk::ErrorStatus KalWallSystemGraph::setNotifyForRedraw(bool notify)
{
    m_notifyForRedraw = notify;
    return Hosk::eOk;
}

// The counter is shared by all graphs of the process, so stamps taken from different graphs differ
// as well. The first stamp handed out is 1.
std::uint64_t KalWallSystemGraph::nextChangeStamp()
{
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

// Tells whether two elevations lie in the same ranges, that is, whether no section, solution or
// joint exists at one and not at the other. With the ranges 0 to 10 and 0 to 8, elevations 3 and 7
// agree, while 7 and 9 do not, because the second range holds 7 alone.
bool KalWallSystemGraph::sameHeightRangesAt(double first, double second) const
{
    // The range lists are a cache, rebuilt when the change count has moved on since they were
    // filled. Whatever alters a height of a section, solution or joint must therefore raise the
    // count, or the answer comes from old ranges.
    if (m_heightRangesChangeCount != m_changeCount) {
        m_heightRanges.clear();
        m_compJointRanges.clear();
        for (const auto& section : m_sections) {
            for (int set = 0; set < section->componentSetCount(); ++set) {
                const KalSectionCompSet* components = section->componentSet(set);
                m_heightRanges.emplace_back(components->bottom(), components->top());
                for (int face = 0; face < components->componentCount(); ++face) {
                    const KalWallSectionComp& component = *components->component(face);
                    // Solutions at either end of a component have a bottom and top of their own,
                    // so a boundary may fall inside the range of the component set and has to be
                    // collected separately.
                    for (const bool atStart : {true, false}) {
                        for (int index = 0; index < component.solutionCount(atStart); ++index) {
                            const KalCompSolution& solution = *component.getCompSolution(atStart, index);
                            m_heightRanges.emplace_back(solution.bottom, solution.top());
                        }
                    }
                }
            }
        }
        for (const auto& joint : m_joints) {
            for (int index = 0; index < joint->compJointCount(); ++index) {
                m_compJointRanges.emplace_back(joint->compJoint(index)->bottom(), joint->compJoint(index)->top());
            }
        }
        // Sorting brings equal pairs side by side, which std::unique needs. Pairs are compared
        // exactly; two that differ by rounding both stay, which costs one more test and does not
        // change the answer.
        for (auto* ranges : {&m_heightRanges, &m_compJointRanges}) {
            std::sort(ranges->begin(), ranges->end());
            ranges->erase(std::unique(ranges->begin(), ranges->end()), ranges->end());
        }
        m_heightRangesChangeCount = m_changeCount;
    }
    for (const auto& [bottom, top] : m_heightRanges) {
        if (KalWallHeightRange::contains(bottom, top, first) != KalWallHeightRange::contains(bottom, top, second)) {
            return false;
        }
    }
    // Joint ranges are kept apart because they are tested by the joint's own rule,
    // existsAtElevation, and not by KalWallHeightRange. One ownerless probe is reused for all of
    // them, so no joint of the graph is touched.
    KalWallCompJoint probe(nullptr);
    for (const auto& [bottom, top] : m_compJointRanges) {
        probe.setHeightRange(bottom, top);
        if (probe.existsAtElevation(first) != probe.existsAtElevation(second)) {
            return false;
        }
    }
    return true;
}

void KalWallSystemGraph::appendOnce(std::vector<ZyDbObjectId>& ids, ZyDbObjectId id)
{
    if (!contains(ids, id)) {
        ids.push_back(id);
    }
}

// Null entries are skipped, so the result can be shorter than mergedWallCount and its positions do
// not match the wall's merge indexes.
std::vector<ZyDbObjectId> KalWallSystemGraph::mergedWallIdsOf(const KalDbWall& wall)
{
    std::vector<ZyDbObjectId> ids;
    for (int index = 0; index < wall.mergedWallCount(); ++index) {
        if (const KalWallMergeInfo* merge = wall.getMergedWallAt(index)) {
            ids.push_back(merge->wallId());
        }
    }
    return ids;
}

// Picks out custom geometry that replaces a component; geometry with another operation leaves the
// component in place and is passed over.
std::vector<std::uint16_t> KalWallSystemGraph::replacedComponentIdsOf(const KalDbWall& wall)
{
    std::vector<std::uint16_t> ids;
    for (int index = 0; index < wall.customGeometryCount(); ++index) {
        const KalWallCustomGeometry* geometry = wall.getCustomGeometryComponent(index);
        if (geometry != nullptr && geometry->operationType() == KalWallCustomGeometry::kReplace) {
            ids.push_back(geometry->componentId());
        }
    }
    return ids;
}

// Takes ownership. The section's wallId must be set beforehand, as it is filed under that id here.
void KalWallSystemGraph::appendSection(std::unique_ptr<KalWallSection> section)
{
    noteChange();
    // Numbers rise with each append, so push_back keeps the list sorted by sequence, which the
    // binary searches rely on. A section must not be given another number while it is in the list.
    section->sequence = m_nextSequence++;
    KalWallSection* appended = section.get();
    m_sections.push_back(std::move(section));
    m_sectionsByWall[appended->wallId].push_back(appended);
    // Comes last because sectionBoxChanged ignores a section that it cannot find in m_sections.
    sectionBoxChanged(*appended);
}

// Takes ownership. The joint's location, radius and box should be set first, since jointChanged
// puts its reach box into the plan index. A joint that has no connections yet goes straight onto
// the visit list.
void KalWallSystemGraph::appendJoint(std::unique_ptr<KalWallJoint> joint)
{
    noteChange();
    joint->sequence = m_nextSequence++;
    KalWallJoint* appended = joint.get();
    m_joints.push_back(std::move(joint));
    appended->setOwnerGraph(this);
    jointChanged(*appended);
}

// Binary search by sequence, followed by a comparison of pointers: a section that has not been
// appended, or has been released, may carry a number that belongs to another or to none. The
// argument is read and so must still be alive.
std::vector<std::unique_ptr<KalWallSection>>::iterator KalWallSystemGraph::findSection(const KalWallSection* section)
{
    const auto found =
        std::lower_bound(m_sections.begin(), m_sections.end(), section->sequence,
                         [](const auto& entry, std::uint64_t sequence) { return entry->sequence < sequence; });
    return found != m_sections.end() && found->get() == section ? found : m_sections.end();
}

std::vector<std::unique_ptr<KalWallJoint>>::iterator KalWallSystemGraph::findJoint(const KalWallJoint* joint)
{
    const auto found =
        std::lower_bound(m_joints.begin(), m_joints.end(), joint->sequence,
                         [](const auto& entry, std::uint64_t sequence) { return entry->sequence < sequence; });
    return found != m_joints.end() && found->get() == joint ? found : m_joints.end();
}

// Gives null for a number that is no longer there, which is how loops notice that a section has
// gone. Joints use up numbers too, so gaps are normal: with sections 1, 4 and 6, a search for 5
// stops at 6, sees the numbers differ and returns null.
KalWallSection* KalWallSystemGraph::sectionBySequence(std::uint64_t sequence) const
{
    const auto found =
        std::lower_bound(m_sections.begin(), m_sections.end(), sequence,
                         [](const auto& entry, std::uint64_t wanted) { return entry->sequence < wanted; });
    return found != m_sections.end() && (*found)->sequence == sequence ? found->get() : nullptr;
}

KalWallJoint* KalWallSystemGraph::jointBySequence(std::uint64_t sequence) const
{
    const auto found =
        std::lower_bound(m_joints.begin(), m_joints.end(), sequence,
                         [](const auto& entry, std::uint64_t wanted) { return entry->sequence < wanted; });
    return found != m_joints.end() && (*found)->sequence == sequence ? found->get() : nullptr;
}

// Reads the joint's sequence before looking it up, so it answers for living joints that may belong
// elsewhere; it cannot be asked about a joint that has been destroyed.
bool KalWallSystemGraph::hasJoint(const KalWallJoint* joint) const
{
    return joint != nullptr && jointBySequence(joint->sequence) == joint;
}

// Has to be called after a joint's place, reach, dirty state or connections change, as it brings
// both the plan index and the visit list up to date.
void KalWallSystemGraph::jointChanged(KalWallJoint& joint)
{
    noteChange();
    // The order of the two tests matters: during destruction the lists must not be searched. A
    // joint that is not in the graph is left out of the index and the visit list.
    if (m_destroying || findJoint(&joint) == m_joints.end()) {
        return;
    }
    ZyGePoint2d low;
    ZyGePoint2d high;
    joint.reachBox(low, high);
    m_jointIndex.update(joint.sequence, low, high);
    // A joint without connections is listed even when it is not dirty. The list therefore holds
    // more than dirty joints, and nextDirtyJoint has to look at each one's state.
    if (joint.isDirty() || joint.connectionCount() == 0) {
        m_jointsToVisit[joint.sequence] = &joint;
    } else {
        m_jointsToVisit.erase(joint.sequence);
    }
}

// Refreshes the section's entry in the plan index from its box. Heights are dropped here, so
// anyone who queries the index must compare them separately.
void KalWallSystemGraph::sectionBoxChanged(const KalWallSection& section)
{
    noteChange();
    if (m_destroying || findSection(&section) == m_sections.end()) {
        return;
    }
    const KalGeBoundBox3d& box = section.boundingBox3d();
    m_sectionIndex.update(section.sequence, ZyGePoint2d(box.minPoint().x, box.minPoint().y),
                          ZyGePoint2d(box.maxPoint().x, box.maxPoint().y));
}

// Replaces the contents of joints with the candidates whose indexed reach boxes answer the query.
// They are candidates in plan; whether a joint truly holds a point or shares a height is for the
// caller to test.
void KalWallSystemGraph::jointsNear(const ZyGePoint2d& minimum, const ZyGePoint2d& maximum,
                                    std::vector<KalWallJoint*>& joints) const
{
    std::vector<std::uint64_t> found;
    m_jointIndex.query(minimum, maximum, found);
    joints.clear();
    for (const std::uint64_t sequence : found) {
        if (KalWallJoint* joint = jointBySequence(sequence)) {
            joints.push_back(joint);
        }
    }
}

// Replaces the contents of sections. Passing the last handled sequence as after lets a caller
// query again while the graph changes and carry on from where it was, as
// intersectSectionsWithNewJoint does.
void KalWallSystemGraph::sectionsNear(const ZyGePoint2d& minimum, const ZyGePoint2d& maximum,
                                      std::vector<KalWallSection*>& sections, std::uint64_t after) const
{
    std::vector<std::uint64_t> found;
    m_sectionIndex.query(minimum, maximum, found, after);
    sections.clear();
    for (const std::uint64_t sequence : found) {
        if (KalWallSection* section = sectionBySequence(sequence)) {
            sections.push_back(section);
        }
    }
}

// Goes by number and not by position, so a caller can pass the last joint's sequence even if that
// joint has been removed since. Joints made during the walk have higher numbers and come up later
// in the same walk.
KalWallJoint* KalWallSystemGraph::nextJointToVisit(std::uint64_t after) const
{
    const auto found = m_jointsToVisit.upper_bound(after);
    return found != m_jointsToVisit.end() ? found->second : nullptr;
}

// The same walk as nextJointToVisit, but it steps over listed joints that merely have no
// connections.
KalWallJoint* KalWallSystemGraph::nextDirtyJoint(std::uint64_t after) const
{
    for (auto found = m_jointsToVisit.upper_bound(after); found != m_jointsToVisit.end(); ++found) {
        if (found->second->isDirty()) {
            return found->second;
        }
    }
    return nullptr;
}

// Moves a section from one wall id to another and keeps m_sectionsByWall in step. Setting wallId
// directly on a section in the graph would leave it filed under the old id.
void KalWallSystemGraph::setSectionWallId(KalWallSection& section, ZyDbObjectId wallId)
{
    noteChange();
    if (section.wallId == wallId) {
        return;
    }
    // A section outside the graph is not filed by wall, so only its id is changed.
    const bool indexed = findSection(&section) != m_sections.end();
    if (indexed) {
        const auto byWall = m_sectionsByWall.find(section.wallId);
        if (byWall != m_sectionsByWall.end()) {
            std::vector<KalWallSection*>& list = byWall->second;
            // Must happen before the id is overwritten, since the old id is the key under which
            // the section is found.
            list.erase(std::remove(list.begin(), list.end(), &section), list.end());
            if (list.empty()) {
                m_sectionsByWall.erase(byWall);
            }
        }
    }
    section.wallId = wallId;
    if (indexed) {
        std::vector<KalWallSection*>& list = m_sectionsByWall[wallId];
        // Inserted by sequence and not at the end, so the list stays in the order the sections
        // were made; removing a wall walks that list from its last section to its first.
        const auto place = std::lower_bound(
            list.begin(), list.end(), section.sequence,
            [](const KalWallSection* entry, std::uint64_t sequence) { return entry->sequence < sequence; });
        list.insert(place, &section);
    }
}

// Hands ownership to the caller and clears the section out of the plan index and the list by wall.
// Its joint connections and the entry in the wall's own section list are left alone and are the
// caller's business. A section that is not in the graph gives null.
std::unique_ptr<KalWallSection> KalWallSystemGraph::releaseSection(KalWallSection* section)
{
    noteChange();
    const auto found = findSection(section);
    if (found == m_sections.end()) {
        return nullptr;
    }
    m_sectionIndex.remove(section->sequence);
    const auto byWall = m_sectionsByWall.find(section->wallId);
    if (byWall != m_sectionsByWall.end()) {
        std::vector<KalWallSection*>& list = byWall->second;
        list.erase(std::remove(list.begin(), list.end(), section), list.end());
        if (list.empty()) {
            m_sectionsByWall.erase(byWall);
        }
    }
    // Moved out before the erase, which would otherwise destroy the section along with its slot.
    std::unique_ptr<KalWallSection> released = std::move(*found);
    m_sections.erase(found);
    return released;
}

// Carries the wall's base curve through up to two transforms into the graph's plane and flattens
// it. The caller has to allow for null, for instance when the wall has no base curve.
std::unique_ptr<ZyGeCurve2d> KalWallSystemGraph::cleanupCurve(const KalDbWall& wall) const
{
    std::unique_ptr<ZyGeCurve3d> curve = wall.baseCurve(false);
    if (curve == nullptr) {
        return nullptr;
    }
    const KalImpWall* implementation = wall.wallImp();
    // The placement goes first, taking the curve from its own drawing into this one, and the graph
    // matrix after it; swapped, the curve would end up elsewhere. A wall seen through a block
    // reference must have its placement set before the call, which rebuildSections does with
    // PlacementScope.
    if (!implementation->currentBlockRefId().isNull()) {
        curve->transformBy(implementation->placementTransform());
    }
    curve->transformBy(m_graphMatrix);
    return Kal::get2dCurveFrom3d(*curve);
}

// The entry for a wall of either kind. It turns away walls recorded as made from deprecation, then
// sends the others on by the drawing they belong to.
void KalWallSystemGraph::addWallToGraph(KalDbWall& wall, const KalDbWallStyle& style)
{
    noteChange();
    if (const QuintorServices* services = QuintorServices::service()) {
        if (const KalDatabaseDataQuintor* data = services->getDatabaseData(m_database)) {
            if (data->containsInWallsCreatedFromDeprecation(wall.objectId())) {
                return;
            }
        }
    }
    KalImpWall* implementation = wall.wallImp();
    // A wall that is just being placed through a block reference keeps its list, because that may
    // hold the sections of its other placements.
    if (implementation->currentBlockRefId().isNull()) {
        implementation->sectionList().clear();
    }
    // A wall of another drawing enters once for every placement through which this drawing shows it.
    const KalWsm* manager = implementation->wallSystemManager();
    // Both databases must be known and differ before a wall counts as belonging to another
    // drawing; if one is missing, it is treated as one of this drawing.
    if (manager != nullptr && manager->database() != nullptr && wall.database() != nullptr &&
        manager->database() != wall.database()) {
        KalWsm::addWallFromBlockRefToGraph(&wall, &style);
        return;
    }
    addWallFromHostDbToGraph(wall, style);
}

// Gathers in params the sorted curve parameters at which the wall is to be cut, thins them out,
// and makes a section between each neighbouring pair. A wall running from 0 to 10 that crosses
// another at 4 has 0, 4 and 10 and becomes two sections, 0 to 4 and 4 to 10.
void KalWallSystemGraph::addWallFromHostDbToGraph(KalDbWall& wall, const KalDbWallStyle& style)
{
    noteChange();
    // A wall whose every component custom geometry replaces has nothing to clean up.
    int replaced = 0;
    // A replaced component counts if the style still has it; an id the style does not know must
    // not help to reach the total.
    for (const std::uint16_t componentId : replacedComponentIdsOf(wall)) {
        int index = -1;
        if (style.findComponent(componentId, index)) {
            ++replaced;
        }
    }
    // The first condition keeps a style without components from matching as 0 == 0. With two of
    // three components replaced the wall still goes in.
    if (replaced > 0 && replaced == style.numComponents()) {
        return;
    }
    const std::vector<ZyDbObjectId> mergedIds = mergedWallIdsOf(wall);
    std::unique_ptr<ZyGeCurve2d> curve = cleanupCurve(wall);
    if (curve == nullptr) {
        return;
    }
    const double pointTolerance = ZyGeContext::gTol.equalPoint();
    const double paramTolerance = ZyGeContext::gTol.equalVector();
    ZyGeInterval interval(kIntervalTolerance);
    curve->getInterval(interval);
    ZyGeDoubleArray params;
    static_cast<void>(Kal::insertParamInOrder(params, interval.lowerBound(), paramTolerance));
    static_cast<void>(Kal::insertParamInOrder(params, interval.upperBound(), paramTolerance));
    // A closed curve starts and ends at one point, so it gets a cut halfway and becomes two
    // sections with distinct ends. A full circle from 0 to 2π is cut at π.
    if (curve->isClosed()) {
        static_cast<void>(
            Kal::insertParamInOrder(params, (interval.lowerBound() + interval.upperBound()) / 2.0, paramTolerance));
    }

    // The wall's box, widened by its width, between its lowest and highest elevation.
    ZyGePoint2d low;
    ZyGePoint2d high;
    // An arc bulges past its ends: a half circle of radius 5 from (-5, 0) to (5, 0) would get a
    // box of no depth from its ends alone. Other curves are boxed by their two ends, which is
    // exact for a straight one.
    if (curve->isKindOf(ZyGe::kCircArc2d)) {
        const auto block = curve->orthoBoundBlock();
        low = block.getMinPoint();
        high = block.getMaxPoint();
    } else {
        const ZyGePoint2d start = curve->evalPoint(interval.lowerBound());
        const ZyGePoint2d end = curve->evalPoint(interval.upperBound());
        low = ZyGePoint2d(std::min(start.x, end.x), std::min(start.y, end.y));
        high = ZyGePoint2d(std::max(start.x, end.x), std::max(start.y, end.y));
    }
    const double width = wall.width();
    double lowest = 0.0;
    double highest = 0.0;
    wall.getMinAndMaxHeight(lowest, highest);
    const double bottom = wall.bottomElevation();
    // The heights from the wall are relative to its bottom elevation, so that is added. Top and
    // bottom are drawn in by sLoose, so a wall standing exactly on another's top starts slightly
    // above it here.
    const KalGeBoundBox3d box(ZyGePoint3d(low.x - width, low.y - width, lowest + bottom + KalTol::sLoose),
                              ZyGePoint3d(high.x + width, high.y + width, highest + bottom - KalTol::sLoose));

    std::vector<KalWallJoint*> touched;
    // Joints come before sections, because the second step uses the joints touched by the first to
    // leave out crossings that already belong to a joint.
    intersectNewWallWithCurrentJoints(*curve, box, params, touched, mergedIds, wall.objectId());
    intersectNewWallWithCurrentSections(*curve, box, params, touched, mergedIds, wall);

    // Two split points inside one joint give one section boundary.
    if (params.length() > 2) {
        for (int index = 0; index + 1 < params.length();) {
            const ZyGePoint2d here = curve->evalPoint(params[index]);
            const ZyGePoint2d next = curve->evalPoint(params[index + 1]);
            const KalWallJoint* joint = jointAtLocation(here, box.minPoint().z, box.maxPoint().z);
            if (joint != nullptr && joint->containsPoint(next)) {
                // Removes the inner one of the two points, so the wall's end stays. With 0, 9.9
                // and 10 and a joint around 10 that holds the last two, 9.9 goes. The index stays
                // put, because the pair to compare next has moved into its place.
                params.removeAt(index + 1 == params.length() - 1 ? index : index + 1);
                continue;
            }
            ++index;
        }
    }
    // No short section next to a wall end that a cleanup radius covers.
    const double startRadius = wall.startCleanupRadius();
    const double endRadius = wall.endCleanupRadius();
    if (params.length() >= 3 && startRadius + endRadius > KalTol::sTight) {
        // Runs over the inner points and leaves both ends alone. Distances are measured along the
        // curve: with a length of 10, a start radius of 1, no end radius and cuts at 0.5 and 4,
        // the cut at 0.5 goes and the one at 4 stays.
        for (int index = 1; index + 1 < params.length();) {
            const double fromStart = curve->length(interval.lowerBound(), params[index], pointTolerance);
            const double toEnd = curve->length(params[index], interval.upperBound(), pointTolerance);
            if (fromStart < startRadius || toEnd < endRadius) {
                params.removeAt(index);
                continue;
            }
            ++index;
        }
    }
    // One section fewer than there are points. The first is marked as the start of the whole wall
    // and the last as its end; a wall without cuts has one section with both marks.
    const int last = params.length() - 2;
    for (int index = 0; index <= last; ++index) {
        static_cast<void>(addWallSection(wall, style, *curve, params[index], params[index + 1], true, nullptr, nullptr,
                                         index == 0, index == last));
    }
}

// Takes the wall out and puts it back as it now is. The joints have to be gathered first, because
// they are found through the sections that the removal destroys.
void KalWallSystemGraph::updateWallInGraph(KalDbWall& wall, const KalDbWallStyle& style)
{
    noteChange();
    std::vector<KalWallJoint*> joints;
    getWallJoints(wall, joints);
    std::set<std::uint64_t> left;
    for (const KalWallJoint* joint : joints) {
        // Numbers are kept instead of pointers, since the removal may delete some of these joints.
        left.insert(joint->sequence);
    }
    static_cast<void>(removeWallFromGraph(wall, true));
    joinJointsThatTheWallRunsAlong(wall, left);
    addWallToGraph(wall, style);
    cleanupDirtyJoints(true, true);
}

void KalWallSystemGraph::joinJointsThatTheWallRunsAlong(const KalDbWall& wall, const std::set<std::uint64_t>& sequences)
{
    // A joint where the wall met another now splits only that other wall. Where the wall comes back lying
    // along that other wall through the joint, the joint would split the wall again, as a drawing read afresh
    // would not: such joints are joined first. Any other joint stays, since the wall meets the other there again
    // or the pass joins it.
    const std::unique_ptr<ZyGeCurve2d> curve = cleanupCurve(wall);
    if (curve == nullptr) {
        return;
    }
    for (const std::uint64_t sequence : sequences) {
        const auto found = std::find_if(m_joints.begin(), m_joints.end(),
                                        [&](const auto& joint) { return joint->sequence == sequence; });
        // Joints that went with the wall are skipped here, as are those where something other than
        // one split wall still meets.
        if (found == m_joints.end() || !(*found)->onlySplitsOneWall()) {
            continue;
        }
        KalWallJoint* joint = found->get();
        double param = 0.0;
        if (!curve->isOn(joint->location(), param)) {
            continue;
        }
        // The first derivative gives the curve's direction at the joint itself, which on an arc
        // changes from point to point. For a joint at (5, 0) in a wall along X, a curve through it
        // along X is parallel and the joint is joined; one along Y is not, and the joint stays.
        ZyGeVector2dArray derivatives;
        static_cast<void>(curve->evalPoint(param, 1, derivatives));
        if (derivatives.isEmpty() || !derivatives[0].isParallelTo(joint->wallConnection(0)->direction)) {
            continue;
        }
        static_cast<void>(removeExtraJointFromGraph(joint));
    }
}

// Notes in touched the joints that the new curve meets and adds to params where it is to be cut at
// them. The graph itself is not changed here, so the pointers from one query stay good for the
// whole loop.
void KalWallSystemGraph::intersectNewWallWithCurrentJoints(const ZyGeCurve2d& curve, const KalGeBoundBox3d& box,
                                                           ZyGeDoubleArray& params, std::vector<KalWallJoint*>& touched,
                                                           const std::vector<ZyDbObjectId>& mergedIds,
                                                           ZyDbObjectId wallId)
{
    const double pointTolerance = ZyGeContext::gTol.equalPoint();
    const double paramTolerance = ZyGeContext::gTol.equalVector();
    const ZyGeInterval interval = curve.interval();
    const ZyGePoint2d start = curve.evalPoint(interval.lowerBound());
    const ZyGePoint2d end = curve.evalPoint(interval.upperBound());
    ZyGePoint2d low;
    ZyGePoint2d high;
    planQueryBox(box, low, high);
    std::vector<KalWallJoint*> near;
    jointsNear(low, high, near);
    for (KalWallJoint* joint : near) {
        if (!overlap(joint->boundingBox3d(), box)) {
            continue;
        }
        // A joint is passed over when each of its sections belongs to a wall merged with the new
        // one, whichever of the two names the other. One section of an unrelated wall is enough to
        // keep it, and a joint without connections is kept as well.
        bool allMerged = joint->connectionCount() > 0;
        for (int index = 0; index < joint->connectionCount() && allMerged; ++index) {
            const KalWallSection* section = joint->wallConnection(index)->section;
            allMerged = contains(mergedIds, section->wallId) || contains(section->mergedWallIds, wallId);
        }
        if (allMerged) {
            continue;
        }
        // A joint with practically no radius is a point, which the curve either passes through or
        // misses; there is no rim to intersect.
        if (joint->radius() < KalTol::sLoose) {
            double param = 0.0;
            if (curve.isOn(joint->location(), param)) {
                touched.push_back(joint);
                // Where the curve ends at the joint, no cut is added, because the end is in params
                // already. The joint still counts as touched, so the section step will not split
                // there again.
                if (joint->location().distanceTo(start) > pointTolerance &&
                    joint->location().distanceTo(end) > pointTolerance) {
                    static_cast<void>(
                        Kal::insertParamInOrder(params, curve.paramOf(joint->location()), paramTolerance));
                }
            }
            continue;
        }
        ZyGePoint2dArray points;
        if (joint->intersectWithWallSectionBaseCurve(curve, points)) {
            touched.push_back(joint);
            // Two points are where the curve enters and leaves the joint, and it is cut halfway
            // between: 4 and 6 give 5. With any other number of points the joint is touched but
            // adds no cut.
            if (points.length() == 2) {
                const double middle = (curve.paramOf(points[0]) + curve.paramOf(points[1])) / 2.0;
                static_cast<void>(Kal::insertParamInOrder(params, middle, paramTolerance));
            }
        }
    }
}

void KalWallSystemGraph::intersectNewWallWithCurrentSections(const ZyGeCurve2d& curve, const KalGeBoundBox3d& box,
                                                             ZyGeDoubleArray& params,
                                                             std::vector<KalWallJoint*>& touched,
                                                             const std::vector<ZyDbObjectId>& mergedIds,
                                                             const KalDbWall& wall)
{
    // Only the sections there when the step starts, in the order they were made; the pieces of a split one
    // come after them all and are not examined.
    const std::uint64_t firstNew = m_nextSequence;
    ZyGePoint2d low;
    ZyGePoint2d high;
    planQueryBox(box, low, high);
    std::vector<KalWallSection*> near;
    sectionsNear(low, high, near);
    std::vector<std::uint64_t> candidates;
    // Numbers are kept because splitting a section destroys it. Each one is looked up again when
    // its turn comes, and skipped if it has gone by then.
    for (const KalWallSection* section : near) {
        if (section->sequence < firstNew) {
            candidates.push_back(section->sequence);
        }
    }
    for (const std::uint64_t sequence : candidates) {
        KalWallSection* section = sectionBySequence(sequence);
        if (section == nullptr) {
            continue;
        }
        // Merging may be recorded on either wall, so both are asked. Merged walls do not cut one
        // another.
        const bool examined = overlap(section->boundingBox3d(), box) && !contains(mergedIds, section->wallId) &&
                              !contains(section->mergedWallIds, wall.objectId());
        if (examined) {
            static_cast<void>(intersectSectionWithCurve(section, curve, params, touched));
        }
    }
}

namespace {

// Two straight walls that lie along one another meet along a stretch; the intersection names only the stretch's
// first point along the section, which is one end or the other by the section's direction. The section is
// split at both ends of the stretch, so that how it is cut does not depend on which way either wall runs.
// Returns whether the walls lie along one another.
bool overlapEnds(const ZyGeCurve2d& base, const ZyGeCurve2d& curve, int& count, ZyGePoint2d& first, ZyGePoint2d& second)
{
    // Other kinds of curve give false and leave count and both points as the intersection set
    // them.
    if (!base.isKindOf(ZyGe::kLineSeg2d) || !curve.isKindOf(ZyGe::kLineSeg2d)) {
        return false;
    }
    ZyGePoint2d from;
    ZyGePoint2d to;
    // For a base from (0, 0) to (10, 0) and a curve from (4, 0) to (15, 0) the stretch runs from
    // (4, 0) to (10, 0). The length test keeps out two walls in one line that merely touch end to
    // end; they share a point and no stretch.
    if (Kal::getOverlapOfTwoLineSeg2d(static_cast<const ZyGeLineSeg2d&>(base), static_cast<const ZyGeLineSeg2d&>(curve),
                                      from, to) &&
        from.distanceTo(to) > ZyGeContext::gTol.equalPoint()) {
        count = 2;
        first = from;
        second = to;
        return true;
    }
    return false;
}

} // namespace

bool KalWallSystemGraph::intersectSectionWithCurve(KalWallSection* section, const ZyGeCurve2d& curve,
                                                   ZyGeDoubleArray& params, const std::vector<KalWallJoint*>& touched)
{
    // Works in four steps: find up to two meeting points, draw them onto the new wall's own ends
    // where they belong there, drop those that a touched joint already covers, then cut the new
    // wall and the section at what is left. The result tells whether the graph changed.
    if (section->baseCurve() == nullptr) {
        return false;
    }
    const ZyGeCurve2d& base = *section->baseCurve();
    ZyGePoint2d start;
    ZyGePoint2d end;
    const bool hasStart = curve.hasStartPoint(start);
    const bool hasEnd = curve.hasEndPoint(end);
    int count = 0;
    ZyGePoint2d first;
    ZyGePoint2d second;
    if (!KalGeIntersect::intersectCurves(base, curve, count, first, second) || count == 0) {
        // A new wall ending on the section at a very shallow angle may be found to cross the section's line
        // just beyond its own end, and so not at all: it ends on the section, which is split there.
        if (hasStart && base.isOn(start)) {
            first = start;
        } else if (hasEnd && base.isOn(end)) {
            first = end;
        } else {
            return false;
        }
        count = 1;
    }
    // Done after the search for crossings, as it overwrites their count and points with the two
    // ends of the stretch.
    const bool alongOneAnother = overlapEnds(base, curve, count, first, second);
    // Where two curves cross at a shallow angle their intersection is ill-conditioned: it may stray from the
    // point where they truly meet by the point tolerance over the sine of that angle, so that whether two
    // walls share a joint there would hang on rounding. A point that both curves pass through, and from which
    // both reach the crossing without parting (the middle of the way lies on both), is where they cross. The
    // ends of a stretch along which two walls lie are no crossing: they stand where they are.
    const auto crossesAt = [&](const ZyGePoint2d& at, const ZyGePoint2d& point) {
        if (alongOneAnother) {
            return false;
        }
        // To give the drift a size: with a point tolerance of 0.001 and an angle whose sine is
        // 0.01, the crossing found may lie 0.1 away from the true one. Comparing distance with the
        // plain tolerance would miss that, so the way between the points is tested instead.
        const ZyGePoint2d middle = at + (point - at) / 2.0;
        return base.isOn(at) && curve.isOn(at) && base.isOn(middle) && curve.isOn(middle);
    };
    // A new wall ending on the section crosses it at its end, so that the section is split where the wall's
    // end joint is found.
    const auto ontoOwnEnd = [&](ZyGePoint2d& point) {
        if (hasStart && crossesAt(start, point)) {
            point = start;
        } else if (hasEnd && crossesAt(end, point)) {
            point = end;
        }
    };
    ontoOwnEnd(first);
    if (count == 2) {
        ontoOwnEnd(second);
    } else {
        // A curved wall meets the section twice where it ends on it and crosses it again, or ends on it twice.
        // At a shallow angle the crossing at its end may be found just beyond that end, and so not at all,
        // while the other is found: it meets the section at that end too.
        if (hasStart && base.isOn(start) && !first.isEqualTo(start)) {
            second = start;
            count = 2;
        } else if (hasEnd && base.isOn(end) && !first.isEqualTo(end)) {
            second = end;
            count = 2;
        }
    }
    // Two crossings taken for one end of the wall are one.
    if (count == 2 && first.isEqualTo(second)) {
        count = 1;
    }
    // A crossing in a joint that the new wall touches is the joint's.
    const auto inside = [&](const ZyGePoint2d& point) {
        return std::any_of(touched.begin(), touched.end(), [&](const KalWallJoint* joint) {
            return joint->containsPoint(point) || crossesAt(joint->location(), point);
        });
    };
    const bool firstInside = inside(first);
    // A missing second point counts as covered, so a single crossing is handled by the middle
    // branch below.
    const bool secondInside = count < 2 || inside(second);
    const double paramTolerance = ZyGeContext::gTol.equalVector();
    // Joints already there account for every meeting point, and the joint step has dealt with the
    // new wall at them.
    if (firstInside && secondInside) {
        return false;
    }
    const std::uint64_t before = m_nextSequence;
    // The split may destroy the section, so its number is copied now; afterwards the old pointer
    // serves for comparison and must not be read through.
    const std::uint64_t sequence = section->sequence;
    if (firstInside) {
        static_cast<void>(Kal::insertParamInOrder(params, curve.paramOf(second), paramTolerance));
        splitSection(section, second, nullptr);
    } else if (secondInside) {
        // The same point goes into the new wall's params and into the section's split, so both
        // walls have an end there and can share a joint.
        static_cast<void>(Kal::insertParamInOrder(params, curve.paramOf(first), paramTolerance));
        splitSection(section, first, nullptr);
    } else {
        static_cast<void>(Kal::insertParamInOrder(params, curve.paramOf(first), paramTolerance));
        static_cast<void>(Kal::insertParamInOrder(params, curve.paramOf(second), paramTolerance));
        splitSection(section, first, second);
    }
    // A split that changed nothing (the point lay in a joint of the section) leaves the section in place.
    return sectionBySequence(sequence) != section || m_nextSequence != before;
}

// Gives the first joint found that holds the point and shares height with the given range, or
// null.
KalWallJoint* KalWallSystemGraph::jointAtLocation(const ZyGePoint2d& point, double low, double high) const
{
    std::vector<KalWallJoint*> near;
    // A query box without size is enough, since the index stores how far each joint reaches and
    // not just its centre.
    jointsNear(point, point, near);
    for (KalWallJoint* joint : near) {
        const KalGeBoundBox3d& box = joint->boundingBox3d();
        // The heights must overlap by at least sLoose. For a joint from 0 to 3 and a wall starting
        // at 3, the test 3 <= 3 - sLoose fails, so the wall standing on top does not pick up the
        // joint below.
        if (low <= box.maxPoint().z - KalTol::sLoose && box.minPoint().z + KalTol::sLoose <= high &&
            joint->containsPoint(point)) {
            return joint;
        }
    }
    return nullptr;
}

// Applies the same test as the shorter form but goes on after the first hit. The first joint is
// returned and the rest are left in others, which is emptied at the start and so holds nothing old
// when there is no hit.
KalWallJoint* KalWallSystemGraph::jointAtLocation(const ZyGePoint2d& point, double low, double high,
                                                  std::vector<KalWallJoint*>& others) const
{
    others.clear();
    std::vector<KalWallJoint*> near;
    jointsNear(point, point, near);
    for (KalWallJoint* joint : near) {
        const KalGeBoundBox3d& box = joint->boundingBox3d();
        if (low <= box.maxPoint().z - KalTol::sLoose && box.minPoint().z + KalTol::sLoose <= high &&
            joint->containsPoint(point)) {
            others.push_back(joint);
        }
    }
    if (others.empty()) {
        return nullptr;
    }
    KalWallJoint* first = others.front();
    others.erase(others.begin());
    return first;
}

// Makes a joint with the height range of the given section. With merge set, sections of other
// walls that pass within the radius are split at the new joint as well.
KalWallJoint* KalWallSystemGraph::insertJoint(const ZyGePoint2d& point, const KalWallSection* section, double radius,
                                              bool merge)
{
    noteChange();
    auto made = std::make_unique<KalWallJoint>();
    KalWallJoint* joint = made.get();
    joint->setLocation(point);
    joint->setRadius(radius);
    joint->updateBoundingBox(section->bottomElevation, section->topElevation);
    // Follows the setting of location, radius and box, because appending enters the joint's reach
    // into the plan index. The raw pointer stays good afterwards, since the list owns the joint
    // through a unique_ptr.
    appendJoint(std::move(made));
    if (merge && radius > KalTol::sLoose) {
        intersectSectionsWithNewJoint(joint, section);
    }
    // The radius was needed for the search just made; the joint goes on as a point.
    joint->setRadius(0.0);
    return joint;
}

void KalWallSystemGraph::intersectSectionsWithNewJoint(KalWallJoint* joint, const KalWallSection* section)
{
    noteChange();
    if (joint->radius() < KalTol::sLoose) {
        return;
    }
    // Slightly larger than the joint, so a curve that just grazes the rim crosses the circle at
    // two points and not at one.
    const ZyGeCircArc2d circle(joint->location(), joint->radius() + KalTol::sLooseUnitValue);
    ZyGePoint2d low;
    ZyGePoint2d high;
    planQueryBox(joint->boundingBox3d(), low, high);
    // Every section whose box meets the joint's, in the order they were made, also those made on the way. Another
    // placement of a reference wall is another wall.
    std::uint64_t visited = 0;
    std::vector<KalWallSection*> near;
    // Asked anew after every section, because a split takes sections out and puts others in, which
    // would leave an older list with dead pointers. The pieces of a split have higher numbers and
    // so come round later.
    for (sectionsNear(low, high, near, visited); !near.empty(); sectionsNear(low, high, near, visited)) {
        KalWallSection* other = near.front();
        visited = other->sequence;
        if (other->isSameWallAs(*section) || !overlap(other->boundingBox3d(), joint->boundingBox3d()) ||
            other->isMergedWith(*section) || other->baseCurve() == nullptr) {
            continue;
        }
        int count = 0;
        ZyGePoint2d first;
        ZyGePoint2d second;
        // A section that passes right through the circle crosses it twice. One that ends inside
        // crosses it once and is not split.
        if (!KalGeIntersect::intersectCurves(*other->baseCurve(), circle, count, first, second) || count != 2) {
            continue;
        }
        const ZyGeCurve2d& base = *other->baseCurve();
        // The split goes halfway between entry and exit. A section along the X axis and a circle
        // of radius 2 around (5, 1) meet at 5 - √3 and 5 + √3, which gives (5, 0).
        const ZyGePoint2d middle = base.evalPoint((base.paramOf(first) + base.paramOf(second)) / 2.0);
        const KalWallJoint* startJoint = other->startJoint();
        const KalWallJoint* endJoint = other->endJoint();
        // If one of its end joints already holds that point, splitting would cut off a piece lying
        // wholly within that joint.
        if ((startJoint != nullptr && startJoint->containsPoint(middle)) ||
            (endJoint != nullptr && endJoint->containsPoint(middle))) {
            continue;
        }
        splitSection(other, middle, joint);
    }
}

// Replaces one section, or two of the same wall, by the pieces that makePieces names. The old
// sections are destroyed, so callers must not use them afterwards. The flag rebuilt says that wall
// and style could be opened; it does not promise that anything was built.
std::vector<KalWallSection*> KalWallSystemGraph::rebuildSections(KalWallSection* first, KalWallSection* second,
                                                                 const PieceMaker& makePieces, bool& rebuilt)
{
    rebuilt = false;
    std::vector<KalWallSection*> built;
    const KalSectionWallPointer wall(*first);
    if (wall.openStatus() != Hosk::eOk || static_cast<KalDbWall*>(wall) == nullptr) {
        return built;
    }
    const ZyDbObjectPointer<KalDbWallStyle> style(wall->wallImp()->styleId(), ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk) {
        return built;
    }
    rebuilt = true;
    KalImpWall* implementation = wall->wallImp();
    std::vector<KalWallSection*>& list = implementation->sectionList();
    // The wall keeps plain pointers to its sections, which would dangle once the sections are
    // destroyed. A null second matches nothing.
    for (KalWallSection* taken : {first, second}) {
        list.erase(std::remove(list.begin(), list.end(), taken), list.end());
    }
    // Copied now because the new sections need both values after the first section has been
    // destroyed.
    KalDbWall* transient = first->transientWall;
    const ZyDbObjectId wallId = first->wallId;
    {
        // Must stand before cleanupCurve, which reads the placement from the wall, and must last
        // until the pieces are made.
        const PlacementScope placement(*implementation, *first);
        std::unique_ptr<ZyGeCurve2d> curve = cleanupCurve(*wall);
        if (curve == nullptr) {
            return built;
        }
        const std::vector<Piece> pieces = makePieces(*curve);
        // Empty joints are kept for now, because the pieces still point at them and are about to
        // be connected to them again.
        removeSectionFromGraph(first, false, false);
        // The same section given twice must not be removed twice; after the first removal it no
        // longer exists.
        if (second != nullptr && second != first) {
            removeSectionFromGraph(second, false, false);
        }
        for (const Piece& piece : pieces) {
            // A piece that leaves a joint and returns to it is dropped when nothing is connected
            // there. If another wall still meets at that joint, the piece is made.
            if (piece.startJoint != nullptr && piece.startJoint->connectionCount() == 0 &&
                piece.startJoint == piece.endJoint) {
                continue;
            }
            // A piece for which no section comes back is left out, so the result can be shorter
            // than the list of pieces.
            if (KalWallSection* section =
                    addWallSection(*wall, *style.object(), *curve, piece.from, piece.to, false, piece.startJoint,
                                   piece.endJoint, piece.startOfMain, piece.endOfMain)) {
                setSectionWallId(*section, wallId);
                section->transientWall = transient;
                built.push_back(section);
            }
        }
    }
    implementation->setOneTimeNoWsmUpdate(true);
    return built;
}

void KalWallSystemGraph::splitSection(KalWallSection* section, const ZyGePoint2d& point, KalWallJoint* joint)
{
    noteChange();
    const double tolerance = ZyGeContext::gTol.equalPoint();
    // Nothing happens when the point lies in an end joint or within the point tolerance of an end,
    // as the cut would leave a sliver. In a section from 0 to 10 with a tolerance of 0.001, a cut
    // at 9.9995 is refused.
    for (const bool atStart : {true, false}) {
        const KalWallJoint* end = section->joint(atStart);
        if ((end != nullptr && end->containsPoint(point)) || section->pointAt(atStart).distanceTo(point) <= tolerance) {
            return;
        }
    }
    cutSection(section, {{point, joint}});
}

void KalWallSystemGraph::splitSection(KalWallSection* section, const ZyGePoint2d& first, const ZyGePoint2d& second)
{
    noteChange();
    // When the first point already lies in an end joint, the second alone is tried, under the end
    // checks of the one-point form.
    for (const bool atStart : {true, false}) {
        const KalWallJoint* end = section->joint(atStart);
        if (end != nullptr && end->containsPoint(first)) {
            splitSection(section, second, nullptr);
            return;
        }
    }
    cutSection(section, {{first, nullptr}, {second, nullptr}});
}

void KalWallSystemGraph::cutSection(KalWallSection* section, std::vector<Cut> cuts)
{
    noteChange();
    KalWallJoint* startJoint = section->startJoint();
    KalWallJoint* endJoint = section->endJoint();
    const bool startOfMain = section->startOfMainWall();
    const bool endOfMain = section->endOfMainWall();
    const ZyGePoint2d startPoint = section->startPoint();
    const ZyGePoint2d endPoint = section->endPoint();
    bool rebuilt = false;
    static_cast<void>(rebuildSections(
        section, nullptr,
        [&](const ZyGeCurve2d& curve) {
            // Cut points are turned into parameters of the freshly made curve, which is that of
            // the whole wall; parameters taken from the section's own curve need not fit it.
            std::vector<std::pair<double, KalWallJoint*>> params;
            for (const Cut& cut : cuts) {
                params.emplace_back(curve.paramOf(cut.point), cut.joint);
            }
            // Cuts may arrive in either order, depending on which way the other wall runs, while
            // the pieces have to follow the curve.
            std::stable_sort(params.begin(), params.end(),
                             [](const auto& left, const auto& right) { return left.first < right.first; });
            std::vector<Piece> pieces;
            // Each cut closes one piece and opens the next with the same parameter and joint. A
            // section from 2 to 10 with cuts at 7 and 4 gives 2 to 4, 4 to 7 and 7 to 10. The
            // marks for the wall's start and end pass to the first and last piece.
            Piece piece{curve.paramOf(startPoint), 0.0, startJoint, nullptr, startOfMain, false};
            for (const auto& [param, joint] : params) {
                piece.to = param;
                piece.endJoint = joint;
                pieces.push_back(piece);
                piece = Piece{param, 0.0, joint, nullptr, false, false};
            }
            piece.to = curve.paramOf(endPoint);
            piece.endJoint = endJoint;
            piece.endOfMain = endOfMain;
            pieces.push_back(piece);
            return pieces;
        },
        rebuilt));
}

// Both sections must belong to one wall, and the first must end where the second starts: 0 to 4
// and 4 to 10 become 0 to 10. The joint between them stays in the graph and loses these two
// connections. Null means that no section was built.
KalWallSection* KalWallSystemGraph::combineWallSections(KalWallSection* first, KalWallSection* second)
{
    noteChange();
    KalWallJoint* startJoint = first->startJoint();
    KalWallJoint* middleJoint = first->endJoint();
    KalWallJoint* endJoint = second->endJoint();
    const bool startOfMain = first->startOfMainWall();
    const bool endOfMain = second->endOfMainWall();
    const ZyGePoint2d startPoint = first->startPoint();
    const ZyGePoint2d endPoint = second->endPoint();
    bool rebuilt = false;
    const std::vector<KalWallSection*> built = rebuildSections(
        first, second,
        [&](const ZyGeCurve2d& curve) {
            return std::vector<Piece>{
                {curve.paramOf(startPoint), curve.paramOf(endPoint), startJoint, endJoint, startOfMain, endOfMain}};
        },
        rebuilt);
    static_cast<void>(middleJoint);
    return built.empty() ? nullptr : built.front();
}

bool KalWallSystemGraph::joinWallsRunningAlongThrough(KalWallJoint* joint)
{
    // Per wall, its piece that ends at the joint and the one that starts there; the earlier wall first, as a
    // drawing read afresh makes its sections first.
    std::vector<std::pair<KalWallSection*, KalWallSection*>> pieces;
    // Pairs each section ending here with the one of the same wall starting here. Each wall is
    // thereby joined with itself, however many walls run through the joint.
    for (int index = 0; index < joint->connectionCount(); ++index) {
        const KalWallConnection* ending = joint->wallConnection(index);
        if (ending->isStart) {
            continue;
        }
        for (int other = 0; other < joint->connectionCount(); ++other) {
            const KalWallConnection* starting = joint->wallConnection(other);
            if (starting->isStart && starting->section->isSameWallAs(*ending->section)) {
                pieces.emplace_back(ending->section, starting->section);
            }
        }
    }
    std::sort(pieces.begin(), pieces.end(),
              [](const auto& first, const auto& second) { return first.first->sequence < second.first->sequence; });
    // A joint where no wall runs through counts as not joined.
    bool joined = !pieces.empty();
    for (const auto& [first, second] : pieces) {
        // The previous result stands last in the condition, so a failure with one wall does not
        // keep the walls after it from being joined.
        joined = !first->wallId.isErased() && combineWallSections(first, second) != nullptr && joined;
    }
    return joined;
}

// Removes a needless joint by joining the sections on both sides of it. It answers false, with
// nothing changed, for a joint of another shape or a wall that has been erased.
bool KalWallSystemGraph::removeExtraJointFromGraph(KalWallJoint* joint)
{
    noteChange();
    if (joint->onlyPassesWallsLyingAlongOneAnother()) {
        return joinWallsRunningAlongThrough(joint);
    }
    constexpr int kTwoConnections = 2;
    if (joint->connectionCount() != kTwoConnections) {
        return false;
    }
    const KalWallConnection* firstConnection = joint->wallConnection(0);
    const KalWallConnection* secondConnection = joint->wallConnection(1);
    // Connections come in either order, while combineWallSections wants the section that ends here
    // first. If connection 0 starts at the joint, the section of connection 1 is taken as the
    // first.
    KalWallSection* first = firstConnection->isStart ? secondConnection->section : firstConnection->section;
    KalWallSection* second = firstConnection->isStart ? firstConnection->section : secondConnection->section;
    if (first->wallId.isErased()) {
        return false;
    }
    return combineWallSections(first, second) != nullptr;
}

void KalWallSystemGraph::removeSectionFromGraph(KalWallSection* section, bool removeEmptyJoints,
                                                bool recordWallsToReAdd)
{
    noteChange();
    // Holds the section alive to the end of the method, where it is destroyed. For a section that
    // is not in the graph nothing is held, and just its connections are undone.
    std::unique_ptr<KalWallSection> owned = releaseSection(section);
    // The joints are read before anything is disconnected, since they are reached through the
    // connections.
    KalWallJoint* startJoint = section->startConnection != nullptr ? section->startConnection->joint : nullptr;
    KalWallJoint* endJoint = section->endConnection != nullptr ? section->endConnection->joint : nullptr;
    if (startJoint != nullptr) {
        startJoint->removeWallConnection(section, recordWallsToReAdd);
    }
    // A section that starts and ends at one joint is taken out of it in a single call.
    if (endJoint != nullptr && endJoint != startJoint) {
        endJoint->removeWallConnection(section, recordWallsToReAdd);
    }
    // The joints own the connections, so the section must not keep pointers to those just removed.
    section->startConnection = nullptr;
    section->endConnection = nullptr;
    // The rebuild passes false here because it will use the joints again; removing a wall passes
    // true.
    if (removeEmptyJoints) {
        if (startJoint != nullptr && startJoint->connectionCount() == 0) {
            removeJointFromGraph(startJoint);
        }
        if (endJoint != nullptr && endJoint != startJoint && endJoint->connectionCount() == 0) {
            removeJointFromGraph(endJoint);
        }
    }
}

void KalWallSystemGraph::removeJointFromGraph(KalWallJoint* joint)
{
    noteChange();
    const auto found = findJoint(joint);
    if (found != m_joints.end()) {
        // The index knows the joint by its number and the visit list keeps a plain pointer to it,
        // so both entries have to go before the joint does.
        m_jointIndex.remove(joint->sequence);
        m_jointsToVisit.erase(joint->sequence);
        // Out of the list first, so that nothing the joint does on its way reaches a list in the middle of a change.
        const std::unique_ptr<KalWallJoint> owned = std::move(*found);
        m_joints.erase(found);
        // Cut off from the graph before it is destroyed, so that its last steps do not report back
        // to it.
        owned->setOwnerGraph(nullptr);
    }
}

// Takes out every section filed under the wall's id. With reAdd set, the walls noted on the way
// are taken out and added afresh, so that they are no longer cut where this wall used to meet
// them.
bool KalWallSystemGraph::removeWallFromGraph(KalDbWall& wall, bool reAdd)
{
    noteChange();
    bool removed = false;
    const ZyDbObjectId wallId = wall.objectId();
    const auto byWall = m_sectionsByWall.find(wallId);
    // Copied as numbers because removing a section alters, and in the end deletes, the very list
    // being read.
    std::vector<std::uint64_t> sequences;
    if (byWall != m_sectionsByWall.end()) {
        for (const KalWallSection* section : byWall->second) {
            sequences.push_back(section->sequence);
        }
    }
    // From the last made to the first, each only while it is still in the graph.
    for (auto sequence = sequences.rbegin(); sequence != sequences.rend(); ++sequence) {
        if (KalWallSection* section = sectionBySequence(*sequence)) {
            removeSectionFromGraph(section, true, reAdd);
            removed = true;
        }
    }
    wall.wallImp()->sectionList().clear();
    if (reAdd) {
        // Taken out of the member before the loop, because the loop itself removes and adds walls
        // in this graph.
        const std::vector<ZyDbObjectId> toReAdd = std::move(m_wallsToReAdd);
        m_wallsToReAdd.clear();
        for (const ZyDbObjectId id : toReAdd) {
            ZyDbObjectPointer<KalDbWall> other(id, ZyDb::kForRead);
            if (other.openStatus() != Hosk::eOk) {
                continue;
            }
            other->wallImp()->setOneTimeNoWsmUpdate(true);
            // Passing false stops the spread: a neighbour is put back without its own neighbours
            // being taken out in turn.
            static_cast<void>(removeWallFromGraph(*other.object(), false));
            const ZyDbObjectPointer<KalDbWallStyle> style(other->wallImp()->styleId(), ZyDb::kForRead);
            if (style.openStatus() != Hosk::eOk) {
                continue;
            }
            addWallToGraph(*other.object(), *style.object());
            other->recordForRegen();
            // The wall has just been recorded for regeneration, so it need not wait in this list
            // as well.
            m_wallsToRegenerate.erase(std::remove(m_wallsToRegenerate.begin(), m_wallsToRegenerate.end(), id),
                                      m_wallsToRegenerate.end());
        }
    }
    return removed;
}

// Works from the id alone and does not open the wall. Each call takes out the section made last
// and gives false once none is left; nothing is added again, since the notes for that are thrown
// away.
bool KalWallSystemGraph::removeWallFromGraph(ZyDbObjectId wallId, bool reAdd)
{
    noteChange();
    const auto byWall = m_sectionsByWall.find(wallId);
    if (byWall == m_sectionsByWall.end() || byWall->second.empty()) {
        return false;
    }
    removeSectionFromGraph(byWall->second.back(), true, reAdd);
    m_wallsToReAdd.clear();
    return true;
}

void KalWallSystemGraph::removeAllReferencesToXrefBlockId(ZyDbObjectId xrefBlockId)
{
    noteChange();
    // Runs from the end, so a removal does not move the entries still to be looked at.
    for (int index = sectionCount() - 1; index >= 0; --index) {
        if (index >= sectionCount() || section(index)->xrefBlockId != xrefBlockId) {
            continue;
        }
        KalWallSection* found = section(index);
        {
            // The inner braces close the wall before its section is destroyed. The wall's own list
            // and its links to this graph are cleared first; if the wall cannot be opened, the
            // section is removed all the same.
            ZyDbObjectPointer<KalDbWall> wall(found->wallId, ZyDb::kForRead);
            if (wall.openStatus() == Hosk::eOk) {
                std::vector<KalWallSection*>& list = wall->wallImp()->sectionList();
                list.erase(std::remove(list.begin(), list.end(), found), list.end());
                wall->setWallSystemGraph(nullptr);
                wall->setWallSystemManager(nullptr);
            }
        }
        removeSectionFromGraph(found, true, false);
    }
}

void KalWallSystemGraph::removeAllReferencesForTopLevelReference(ZyDbObjectId, ZyDbObjectId blockReferenceId)
{
    noteChange();
    for (int index = sectionCount() - 1; index >= 0; --index) {
        if (index >= sectionCount()) {
            continue;
        }
        KalWallSection* found = section(index);
        // The path runs from the outermost reference inwards, so its front tells through which one
        // the section is shown. A section without a path gets a null id and does not match a real
        // reference.
        const ZyDbObjectId outermost = found->referencePath.empty() ? ZyDbObjectId() : found->referencePath.front();
        if (outermost != blockReferenceId) {
            continue;
        }
        ZyDbObjectPointer<KalDbWall> wall(found->wallId, ZyDb::kForRead);
        if (wall.openStatus() == Hosk::eOk) {
            std::vector<KalWallSection*>& list = wall->wallImp()->sectionList();
            list.erase(std::remove(list.begin(), list.end(), found), list.end());
            wall->setWallSystemGraph(nullptr);
            // Closed by hand before the section goes, as the pointer would otherwise keep the wall
            // open to the end of the loop body.
            static_cast<void>(wall.close());
            removeSectionFromGraph(found, true, false);
        } else if (wall.openStatus() == Hosk::eWasErased) {
            // An erased wall has no list left to tidy, so its section simply goes. After any other
            // failure to open, the section stays.
            removeSectionFromGraph(found, true, false);
        }
    }
}

void KalWallSystemGraph::removeAllWallsFromGraph()
{
    noteChange();
    m_notifyForRedraw = false;
    // Each call releases the last section, so the list shrinks until the loop ends, and erasing at
    // the back moves no other entries.
    while (!m_sections.empty()) {
        removeSectionFromGraph(m_sections.back().get(), true, false);
    }
    m_notifyForRedraw = true;
}

std::vector<KalWallSection*> KalWallSystemGraph::sectionsFor(const KalDbWall& wall) const
{
    std::vector<KalWallSection*> found;
    wall.wallImp()->getWallSectionsFromWsm(*this, found);
    return found;
}

void KalWallSystemGraph::getWallSections(const KalDbWall& wall, std::vector<KalWallSection*>& sections) const
{
    // The wall may also list sections of other graphs, which are filtered out here. Hits are
    // appended, so whatever the caller had in sections stays.
    for (KalWallSection* section : sectionsFor(wall)) {
        if (section->graph() == this) {
            sections.push_back(section);
        }
    }
}

void KalWallSystemGraph::getWallJoints(const KalDbWall& wall, std::vector<KalWallJoint*>& joints) const
{
    std::vector<KalWallSection*> sections;
    getWallSections(wall, sections);
    for (const KalWallSection* section : sections) {
        // Neighbouring sections share a joint, which is listed once: an open wall in three
        // sections gives four joints, not six. Missing joints are skipped, and the result is
        // appended to what the caller passed in.
        for (KalWallJoint* joint : {section->startJoint(), section->endJoint()}) {
            if (joint != nullptr && std::find(joints.begin(), joints.end(), joint) == joints.end()) {
                joints.push_back(joint);
            }
        }
    }
}
