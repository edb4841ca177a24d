// Snaps, grips, stretch points and explode of the base library's entities: each representation that shows the
// entity in the current viewport offers its own, and the entity joins their lists. Indices stay local to a
// representation, so that one that adds grips never renumbers another's.
#include "Objects/KalDbEntity.h"

#include "Display/KalDbDispRep.h"
#include "Display/KalDispRepMgr.h"
#include "Display/KalStreamExplode.h"
#include "Display/KalStreamOSnap.h"

#include "ZyDbDatabase.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyDbOpen.h"
#include "ZyGiViewport.h"

#include <algorithm>
#include <functional>

namespace {

ZyDbDatabase* drawingOf(const KalDbEntity& entity)
{
    return entity.database() != nullptr ? entity.database() : zydbHostApplicationServices()->workingDatabase();
}

// Lists one representation's points into the whole list; answers the representation's status.
using PointLister = std::function<Hosk::ErrorStatus(const KalDbDispRep&, std::vector<ZyGePoint3d>&)>;
// Moves one representation's points by their indices local to it.
using PointMover = std::function<Hosk::ErrorStatus(const KalDbDispRep&, const std::vector<int>&)>;

// Where each representation's points start in the whole list; the last entry is the total count.
struct PointParts {
    std::vector<ZyDbObjectId> representations;
    std::vector<std::size_t> starts;
};

// Appends the lists of the representations one after the other. A list that fails is taken back, so that
// the parts stay those that a move finds again; the first failure is answered.
Hosk::ErrorStatus listPoints(const std::vector<ZyDbObjectId>& representations, const PointLister& lister,
                             std::vector<ZyGePoint3d>& points, PointParts* parts = nullptr)
{
    Hosk::ErrorStatus firstFailure = Hosk::eOk;
    const std::size_t base = points.size();
    for (const ZyDbObjectId id : representations) {
        const std::size_t start = points.size();
        ZyDbObjectPointer<KalDbDispRep> representation(id, ZyDb::kForRead);
        if (representation.openStatus() == Hosk::eOk) {
            const Hosk::ErrorStatus status = lister(*representation.object(), points);
            if (status != Hosk::eOk) {
                points.resize(start);
                if (firstFailure == Hosk::eOk)
                    firstFailure = status;
            }
        }
        if (parts != nullptr) {
            parts->representations.push_back(id);
            parts->starts.push_back(start - base);
        }
    }
    if (parts != nullptr)
        parts->starts.push_back(points.size() - base);
    return firstFailure;
}

// Hands each representation the indices that fall in its part, made local to it, in the order given; an index
// named twice moves its point once. Nothing moves on an entity that is not open for write, which would keep
// neither an undo step nor the change.
Hosk::ErrorStatus movePoints(const KalDbEntity& entity, const std::vector<ZyDbObjectId>& representations,
                             const PointLister& lister, const PointMover& mover, const std::vector<int>& indices)
{
    std::vector<ZyGePoint3d> points;
    PointParts parts;
    static_cast<void>(listPoints(representations, lister, points, &parts));
    const auto total = static_cast<long long>(parts.starts.back());
    if (std::any_of(indices.begin(), indices.end(), [&](int index) { return index < 0 || index >= total; }))
        return Hosk::eInvalidInput;
    if (!indices.empty() && !entity.isWriteEnabled())
        return Hosk::eNotOpenForWrite;
    std::vector<int> once;
    for (const int index : indices)
        if (std::find(once.begin(), once.end(), index) == once.end())
            once.push_back(index);
    for (std::size_t part = 0; part < parts.representations.size(); ++part) {
        const auto start = static_cast<int>(parts.starts[part]);
        const auto end = static_cast<int>(parts.starts[part + 1]);
        std::vector<int> local;
        for (const int index : once)
            if (index >= start && index < end)
                local.push_back(index - start);
        if (local.empty())
            continue;
        ZyDbObjectPointer<KalDbDispRep> representation(parts.representations[part], ZyDb::kForRead);
        if (representation.openStatus() != Hosk::eOk)
            return representation.openStatus();
        const Hosk::ErrorStatus status = mover(*representation.object(), local);
        if (status != Hosk::eOk)
            return status;
    }
    return Hosk::eOk;
}

} // namespace

std::vector<ZyDbObjectId> KalDbEntity::representationsInCurrentViewport() const
{
    ZyDbDatabase* drawing = drawingOf(*this);
    if (drawing == nullptr)
        return {};
    return KalDispRepMgr::instance().getViewIdsUsedInCurrentVport(drawing, isA());
}

Hosk::ErrorStatus KalDbEntity::getOsnapPoints(ZyDb::OsnapMode mode, std::int64_t gsSelectionMark,
                                              const ZyGePoint3d& pickPoint, const ZyGePoint3d& lastPoint,
                                              const ZyGeMatrix3d& viewTransform,
                                              std::vector<ZyGePoint3d>& snapPoints) const
{
    assertReadEnabled();
    ZyDbDatabase* drawing = drawingOf(*this);
    if (drawing == nullptr)
        return Hosk::eOk;
    KalStreamOSnap curves(drawing, gsSelectionMark);
    curves.setViewDir(drawing->currentViewport().viewDirection());
    curves.stream(this, false);
    std::vector<ZyGePoint3d> drawn;
    switch (mode) {
    case ZyDb::kOsModeEnd:
        drawn = curves.endPoints();
        break;
    case ZyDb::kOsModeMid:
        drawn = curves.midPoints();
        break;
    case ZyDb::kOsModeCen:
        drawn = curves.centers();
        break;
    case ZyDb::kOsModeNode:
        break;
    }
    snapPoints.insert(snapPoints.end(), drawn.begin(), drawn.end());
    const PointLister logical = [&](const KalDbDispRep& representation, std::vector<ZyGePoint3d>& points) {
        return representation.getLogicalOsnapPoints(this, mode, gsSelectionMark, pickPoint, lastPoint, viewTransform,
                                                    points);
    };
    return listPoints(representationsInCurrentViewport(), logical, snapPoints);
}

Hosk::ErrorStatus KalDbEntity::explode(EntityList& parts) const
{
    assertReadEnabled();
    ZyDbDatabase* drawing = drawingOf(*this);
    if (drawing == nullptr)
        return Hosk::eNotApplicable;
    KalStreamObjExplode exploded(drawing);
    exploded.setFilterFrozenLayers(false);
    exploded.setFilterOffLayers(false);
    exploded.setViewDir(drawing->currentViewport().viewDirection());
    exploded.stream(this, true);
    std::vector<std::unique_ptr<ZyDbEntity>> made = exploded.takeEntities();
    if (made.empty())
        return Hosk::eNotApplicable;
    for (std::unique_ptr<ZyDbEntity>& part : made)
        parts.push_back(std::move(part));
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDbEntity::getGripPoints(std::vector<ZyGePoint3d>& gripPoints, std::vector<int>& osnapModes,
                                             std::vector<int>& geometryIds) const
{
    assertReadEnabled();
    // The three lists stay parallel: a representation that leaves the snap modes or the geometry numbers of
    // its grips untouched has them as 0, and one that fails takes back what it added to any of the lists.
    const std::size_t pointsBase = gripPoints.size();
    const std::size_t modesBase = osnapModes.size();
    const std::size_t idsBase = geometryIds.size();
    const PointLister grips = [&](const KalDbDispRep& representation, std::vector<ZyGePoint3d>& points) {
        const std::size_t before = points.size();
        const Hosk::ErrorStatus status = representation.getGripPoints(this, points, osnapModes, geometryIds);
        const std::size_t added = (status == Hosk::eOk ? points.size() : before) - pointsBase;
        osnapModes.resize(modesBase + added, 0);
        geometryIds.resize(idsBase + added, 0);
        return status;
    };
    return listPoints(representationsInCurrentViewport(), grips, gripPoints);
}

Hosk::ErrorStatus KalDbEntity::moveGripPointsAt(const std::vector<int>& indices, const ZyGeVector3d& offset)
{
    assertReadEnabled();
    const PointLister grips = [&](const KalDbDispRep& representation, std::vector<ZyGePoint3d>& points) {
        std::vector<int> osnapModes;
        std::vector<int> geometryIds;
        return representation.getGripPoints(this, points, osnapModes, geometryIds);
    };
    const PointMover move = [&](const KalDbDispRep& representation, const std::vector<int>& local) {
        return representation.moveGripPointsAt(this, local, offset);
    };
    return movePoints(*this, representationsInCurrentViewport(), grips, move, indices);
}

Hosk::ErrorStatus KalDbEntity::getStretchPoints(std::vector<ZyGePoint3d>& stretchPoints) const
{
    assertReadEnabled();
    const PointLister stretch = [&](const KalDbDispRep& representation, std::vector<ZyGePoint3d>& points) {
        return representation.getStretchPoints(this, points);
    };
    return listPoints(representationsInCurrentViewport(), stretch, stretchPoints);
}

Hosk::ErrorStatus KalDbEntity::moveStretchPointsAt(const std::vector<int>& indices, const ZyGeVector3d& offset)
{
    assertReadEnabled();
    const PointLister stretch = [&](const KalDbDispRep& representation, std::vector<ZyGePoint3d>& points) {
        return representation.getStretchPoints(this, points);
    };
    const PointMover move = [&](const KalDbDispRep& representation, const std::vector<int>& local) {
        return representation.moveStretchPointsAt(this, local, offset);
    };
    return movePoints(*this, representationsInCurrentViewport(), stretch, move, indices);
}
