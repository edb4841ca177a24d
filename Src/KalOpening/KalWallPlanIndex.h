// The walls of one drawing indexed by the plan box of their base-plane centre curve, so that the search for the
// wall nearest to a point visits walls nearest first and stops early, instead of opening every wall.
//
// The index is made on the first search of a drawing and kept current by watching the drawing: a wall that is
// appended, modified, erased or un-erased is taken up again at the next search. It goes with its drawing.
#pragma once

#include "ZyDbDatabaseReactor.h"
#include "ZyDbObjectId.h"
#include "ZyGePoint2d.h"

#include <functional>
#include <memory>
#include <set>

class ZyDbDatabase;

class KalWallPlanIndex : public ZyDbDatabaseReactor {
public:
    ZYRX_DECLARE_MEMBERS(KalWallPlanIndex);

    KalWallPlanIndex();
    ~KalWallPlanIndex() override;

    // The index of the drawing, made and attached on first use; null for no drawing.
    static KalWallPlanIndex* forDatabase(ZyDbDatabase* database);

    // Calls the visitor with each indexed wall and the plan distance from the point to its box, in order of
    // that distance (walls at the same distance in handle order), until the visitor answers false. The box
    // distance is never more than the wall's distance in space from the point at elevation 0.
    using Visitor = std::function<bool(ZyDbObjectId wallId, double boxDistance)>;
    void visitNearest(const ZyGePoint2d& point, const Visitor& visit);

    // The number of walls indexed after bringing the index up to date.
    std::size_t wallCount();

    void objectAppended(const ZyDbDatabase* database, const ZyDbObject* object) override;
    void objectModified(const ZyDbDatabase* database, const ZyDbObject* object) override;
    void objectErased(const ZyDbDatabase* database, const ZyDbObject* object, bool erasing) override;
    void goodbye(const ZyDbDatabase* database) override;

private:
    struct Tree;

    void attach(ZyDbDatabase* database);
    void markStale(const ZyDbObject* object);
    void refresh();
    void reindex(ZyDbObjectId wallId);

    ZyDbDatabase* m_database = nullptr;
    std::unique_ptr<Tree> m_tree;
    bool m_built = false;
    std::set<ZyDbObjectId> m_stale;
};
