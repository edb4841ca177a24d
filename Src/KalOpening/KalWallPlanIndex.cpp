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
    // Walls come nearest first; those at one distance are gathered and handed on in handle order, so that
    // the answer never depends on how the tree happens to be laid out.
    std::vector<ZyDbObjectId> level;
    double levelDistance = 0.0;
    const auto flush = [&]() {
        std::sort(level.begin(), level.end());
        for (const ZyDbObjectId wallId : level) {
            if (!visit(wallId, levelDistance)) {
                return false;
            }
        }
        level.clear();
        return true;
    };
    for (auto entry = m_tree->tree.qbegin(bgi::nearest(origin, static_cast<unsigned>(m_tree->tree.size())));
         entry != m_tree->tree.qend(); ++entry) {
        const double distance = bg::distance(origin, entry->first);
        if (!level.empty() && distance != levelDistance && !flush()) {
            return;
        }
        levelDistance = distance;
        level.push_back(entry->second);
    }
    flush();
}
