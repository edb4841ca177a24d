#include "KalOpening/KalWallPlanIndex.h"

#include "KalWall/KalDbWall.h"

#include "Relations/KalObjRelGraph.h"

#include "ZyDbDatabase.h"
#include "ZyDbOpen.h"
#include "ZyGeBoundBlock3d.h"
#include "ZyGePlane.h"

#include <boost/geometry.hpp>
#include <boost/geometry/index/rtree.hpp>

#include <algorithm>
#include <limits>
#include <map>
#include <unordered_map>
#include <vector>

ZYRX_DEFINE_MEMBERS(KalWallPlanIndex, ZyDbDatabaseReactor, ZyRxClassSpec::shortForm());

namespace {

namespace bg = boost::geometry;
namespace bgi = boost::geometry::index;
using PlanPoint = bg::model::point<double, 2, bg::cs::cartesian>;
using PlanBox = bg::model::box<PlanPoint>;
using Entry = std::pair<PlanBox, ZyDbObjectId>;
// A balance of query and update speed for some hundreds to some ten thousands of walls.
constexpr std::size_t kNodeCapacity = 16;
// The walls asked for first; most searches end within them.
constexpr std::size_t kFirstBatch = 8;

// One index per drawing, for as long as the drawing lives.
std::unordered_map<const ZyDbDatabase*, std::unique_ptr<KalWallPlanIndex>>& indexes()
{
    static std::unordered_map<const ZyDbDatabase*, std::unique_ptr<KalWallPlanIndex>> perDrawing;
    return perDrawing;
}

} // namespace

struct KalWallPlanIndex::Tree {
    bgi::rtree<Entry, bgi::quadratic<kNodeCapacity>> tree;
    // The box under which each wall is entered, so that it can be taken out again.
    std::map<ZyDbObjectId, PlanBox> boxes;

    void remove(ZyDbObjectId wallId)
    {
        const auto found = boxes.find(wallId);
        if (found != boxes.end()) {
            tree.remove(Entry{found->second, wallId});
            boxes.erase(found);
        }
    }
};

KalWallPlanIndex::KalWallPlanIndex() : m_tree(std::make_unique<Tree>()) {}

KalWallPlanIndex::~KalWallPlanIndex() = default;

KalWallPlanIndex* KalWallPlanIndex::forDatabase(ZyDbDatabase* database)
{
    if (database == nullptr) {
        return nullptr;
    }
    std::unique_ptr<KalWallPlanIndex>& index = indexes()[database];
    if (index == nullptr) {
        index = std::make_unique<KalWallPlanIndex>();
        index->attach(database);
    }
    return index.get();
}

void KalWallPlanIndex::attach(ZyDbDatabase* database)
{
    m_database = database;
    database->addReactor(this);
}

void KalWallPlanIndex::markStale(const ZyDbObject* object)
{
    if (m_built && KalDbWall::cast(object) != nullptr) {
        m_stale.insert(object->objectId());
    }
}

void KalWallPlanIndex::objectAppended(const ZyDbDatabase*, const ZyDbObject* object)
{
    markStale(object);
}

void KalWallPlanIndex::objectModified(const ZyDbDatabase*, const ZyDbObject* object)
{
    markStale(object);
}

void KalWallPlanIndex::objectErased(const ZyDbDatabase*, const ZyDbObject* object, bool)
{
    markStale(object);
}

void KalWallPlanIndex::goodbye(const ZyDbDatabase* database)
{
    // Deletes this reactor, which the drawing allows inside its callbacks.
    indexes().erase(database);
}

void KalWallPlanIndex::reindex(ZyDbObjectId wallId)
{
    m_tree->remove(wallId);
    ZyDbObjectPointer<KalDbWall> wall(wallId, ZyDb::kForRead);
    if (!wall) {
        // Erased, or open elsewhere for write: an erased wall stays out, another is taken up at the next search.
        if (wall.openStatus() != Hosk::eWasErased) {
            m_stale.insert(wallId);
        }
        return;
    }
    const std::unique_ptr<ZyGeCurve3d> centre = wall->centerCurve(nullptr);
    ZyGePoint3d start;
    if (centre == nullptr || wall->getStartPoint(start) != Hosk::eOk) {
        return;
    }
    // The box of the centre curve as it lies in the wall's base plane, which is where the search measures.
    const ZyGeVector3d normal = wall->normal();
    const std::unique_ptr<ZyGeEntity3d> projected = centre->project(ZyGePlane(start, normal), normal);
    const auto* baseCurve = dynamic_cast<const ZyGeCurve3d*>(projected.get());
    if (baseCurve == nullptr) {
        return;
    }
    ZyGePoint3d low;
    ZyGePoint3d high;
    baseCurve->boundBlock().getMinMaxPoints(low, high);
    const PlanBox box(PlanPoint(low.x, low.y), PlanPoint(high.x, high.y));
    m_tree->tree.insert({box, wallId});
    m_tree->boxes.emplace(wallId, box);
}

void KalWallPlanIndex::refresh()
{
    if (!m_built) {
        m_built = true;
        KalObjRelGraph* graph = KalObjRelGraph::forDatabase(m_database);
        if (graph != nullptr) {
            for (const ZyDbObjectId wallId : graph->getObjectsOfType(KalDbWall::desc(), false, true)) {
                reindex(wallId);
            }
        }
        return;
    }
    std::set<ZyDbObjectId> stale;
    stale.swap(m_stale);
    for (const ZyDbObjectId wallId : stale) {
        reindex(wallId);
    }
}

std::size_t KalWallPlanIndex::wallCount()
{
    refresh();
    return m_tree->boxes.size();
}

void KalWallPlanIndex::visitNearest(const ZyGePoint2d& point, const Visitor& visit)
{
    refresh();
    const PlanPoint origin(point.x, point.y);
    const std::size_t size = m_tree->tree.size();
    // Asks the tree for ever more of the nearest walls, doubling each time, so that a search that stops early
    // costs only what it visits. Within a batch the walls come by distance, then in handle order, so that the
    // answer never depends on how the tree happens to be laid out; walls at the batch's farthest distance wait
    // for the next batch, which may hold more at that distance.
    std::set<ZyDbObjectId> visited;
    std::vector<std::pair<double, ZyDbObjectId>> batch;
    for (std::size_t wanted = kFirstBatch;; wanted *= 2) {
        const bool complete = wanted >= size;
        batch.clear();
        for (auto entry = m_tree->tree.qbegin(bgi::nearest(origin, static_cast<unsigned>(std::min(wanted, size))));
             entry != m_tree->tree.qend(); ++entry) {
            batch.emplace_back(bg::distance(origin, entry->first), entry->second);
        }
        std::sort(batch.begin(), batch.end());
        const double limit = complete || batch.empty() ? std::numeric_limits<double>::infinity() : batch.back().first;
        for (const auto& [distance, wallId] : batch) {
            if (distance >= limit) {
                break;
            }
            if (visited.insert(wallId).second && !visit(wallId, distance)) {
                return;
            }
        }
        if (complete) {
            return;
        }
    }
}
