// Component overrides describe how a wall end meets other walls. When a cleanup leaves an end free, the
// overrides edited there have nothing left to describe: they are cut back to what runs along their face, or
// removed when nothing of them would stay.
#include "KalWallPlan/KalWallModifierUtils.h"

#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalServices/QuintorServices.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSectionComp.h"
#include "KalWallCleanup/KalWallSystemGraph.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallCompOverride.h"

#include "Objects/KalDbObjectPointer.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace {

// The overrides to remove from one wall: indices in its array with what to take of each, entry by entry.
struct RemovalList {
    ZyDbObjectId wallId;
    // The two vectors run parallel: entry n of one belongs to entry n of the other, so whatever
    // adds or erases must do it to both.
    std::vector<int> indices;
    std::vector<int> kinds;
};

// The index of the point that lies farthest along the curve (or nearest its start); 0 without points.
int maxLengthPointIndex(const KalGeCompCurve2d* curve, const ZyGePoint2dArray& points)
{
    int found = 0;
    if (curve == nullptr) {
        return found;
    }
    double best = 0.0;
    for (int index = 0; index < points.length(); ++index) {
        double length = 0.0;
        // A point the curve cannot measure is skipped. The strict comparison keeps the first of
        // equally distant points, and when no point beats the starting value the result stays 0.
        if (curve->lengthToPoint(points[index], length) && length > best) {
            best = length;
            found = index;
        }
    }
    return found;
}

int minLengthPointIndex(const KalGeCompCurve2d* curve, const ZyGePoint2dArray& points)
{
    int found = 0;
    if (curve == nullptr) {
        return found;
    }
    double best = curve->length();
    for (int index = 0; index < points.length(); ++index) {
        double length = 0.0;
        if (curve->lengthToPoint(points[index], length) && length < best) {
            best = length;
            found = index;
        }
    }
    return found;
}

double lengthAlong(const KalGeCompCurve2d& curve, const ZyGePoint2d& point)
{
    double length = 0.0;
    static_cast<void>(curve.lengthToPoint(point, length));
    return length;
}

// Keeps the first of each repeated (index, kind) pair.
void removeDuplicateWCOIndexAndRemoveTypes(std::vector<int>& indices, std::vector<int>& kinds)
{
    // Walking backwards, an erase moves only entries already checked. With indices 3, 1, 3 and the
    // same kind for both 3s, entry 2 matches entry 0 and goes, leaving 3, 1. Entry 0 has nothing
    // before it, so the loop ends at 1.
    for (std::size_t entry = indices.size(); entry-- > 1;) {
        for (std::size_t earlier = 0; earlier < entry; ++earlier) {
            if (indices[earlier] == indices[entry] && kinds[earlier] == kinds[entry]) {
                indices.erase(indices.begin() + static_cast<std::ptrdiff_t>(entry));
                kinds.erase(kinds.begin() + static_cast<std::ptrdiff_t>(entry));
                break;
            }
        }
    }
}

// The position of the first greatest value; -1 for none.
int findMaxValue(const std::vector<int>& values)
{
    if (values.empty()) {
        return -1;
    }
    return static_cast<int>(std::max_element(values.begin(), values.end()) - values.begin());
}

// Works through one wall's list on copies of its two vectors, which the loop uses up. For the
// entries 1 start, 3 start, 3 end the order is 3 start, 3 end, 1 start; if the first takes
// override 3 whole, the 3 end entry is dropped and 1 start comes next.
void removeWCOsInWall(const RemovalList& list)
{
    KalDbSmartObjectPointer<KalDbWall> wall(list.wallId, ZyDb::kForWrite);
    if (wall.openStatus() != Hosk::eOk) {
        return;
    }
    KalDbSmartObjectPointer<KalDbWallStyle> style(wall->styleId(), ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk) {
        return;
    }
    std::vector<int> indices = list.indices;
    std::vector<int> kinds = list.kinds;
    removeDuplicateWCOIndexAndRemoveTypes(indices, kinds);
    // From the highest index down, so that the indices still to come keep naming the same overrides.
    while (!indices.empty()) {
        const int entry = findMaxValue(indices);
        const int index = indices[static_cast<std::size_t>(entry)];
        const int kind = kinds[static_cast<std::size_t>(entry)];
        indices.erase(indices.begin() + entry);
        kinds.erase(kinds.begin() + entry);
        KalWallCompOverride* wco = wall->getWallCompOverrideAt(index);
        if (wco == nullptr) {
            continue;
        }
        bool removedWhole = false;
        if (kind == KalWallModifierUtils::kRemoveWhole) {
            removedWhole = KalWallModifierUtils::removeWallCompOverride(wall.object(), wco) == Hosk::eOk;
        } else {
            removedWhole = KalWallModifierUtils::removeWallCompOverride(wall.object(), style.object(), wco,
                                                                        kind == KalWallModifierUtils::kRemoveStartPart);
        }
        // An override removed whole takes its other entries with it: they would name the next one down.
        if (removedWhole) {
            for (std::size_t other = indices.size(); other-- > 0;) {
                if (indices[other] == index) {
                    indices.erase(indices.begin() + static_cast<std::ptrdiff_t>(other));
                    kinds.erase(kinds.begin() + static_cast<std::ptrdiff_t>(other));
                }
            }
        }
    }
}

// The indices in the wall's array of the overrides edited at the section's end, face by face.
void overrideIndicesAt(const KalWallSection& section, bool atStart, std::vector<int>& indices)
{
    for (int set = 0; set < section.componentSetCount(); ++set) {
        const KalSectionCompSet* components = section.componentSet(set);
        for (int face = 0; face < components->componentCount(); ++face) {
            const KalWallSectionComp* component = components->component(face);
            std::vector<int> cached;
            component->getCompOverridesAt(atStart, cached);
            for (const int cacheIndex : cached) {
                // The component numbers its overrides in a cache of its own, so each number is
                // translated into the wall's array. Repeats are kept here; removeWCOsInWall
                // filters them.
                indices.push_back(component->cachedOverrideWallIndex(cacheIndex));
            }
        }
    }
}

} // namespace

// Finds the override by address, not by content, so the pointer must come from this wall's array;
// an equal copy gives eKeyNotFound.
Hosk::ErrorStatus KalWallModifierUtils::removeWallCompOverride(KalDbWall* wall, const KalWallCompOverride* wcoOverride)
{
    if (wall == nullptr || wcoOverride == nullptr) {
        return Hosk::eInvalidInput;
    }
    for (int index = 0; index < wall->wallCompOverrideCount(); ++index) {
        if (wall->getWallCompOverrideAt(index) == wcoOverride) {
            return wall->removeWallCompOverrideAt(index);
        }
    }
    return Hosk::eKeyNotFound;
}

// Takes away the part edited at one end. True tells the caller that the override was given up as a
// whole, so its other entries must be dropped; false means that it was cut back or, when its
// polyline or the face curve is missing, left unchanged. An override edited at its start only goes
// whole when its start part is to be removed.
bool KalWallModifierUtils::removeWallCompOverride(KalDbWall* wall, const KalDbWallStyle* /*style*/,
                                                  KalWallCompOverride* wcoOverride, bool startPart)
{
    if (wall == nullptr || wcoOverride == nullptr) {
        return false;
    }
    const auto removeWhole = [&] {
        static_cast<void>(removeWallCompOverride(wall, wcoOverride));
        return true;
    };
    // What stays must have been edited at its own end; otherwise nothing of the override is wanted.
    if (startPart ? !wcoOverride->isEditedAtEnd() : !wcoOverride->isEditedAtStart()) {
        return removeWhole();
    }
    const bool leftFace = wcoOverride->appliesToFaces() == KalWallCompOverride::kLeftFace;
    const std::unique_ptr<ZyGeCurve2d> edge =
        wall->wallImp()->getWallCompCurveInECS(wcoOverride->componentId(), leftFace);
    std::unique_ptr<KalGePolyline2d> polyline = wcoOverride->getPline(wall, 0);
    if (polyline == nullptr || edge == nullptr) {
        return false;
    }
    ZyGePoint2d edgeStart;
    ZyGePoint2d edgeEnd;
    // Splitting at both ends of the face curve separates what lies on the face from what runs
    // beyond it. A segment from -2 to 5 along a face that starts at 0 becomes -2 to 0 and 0 to 5,
    // so the second piece can be matched to the face on its own.
    if (edge->hasStartPoint(edgeStart)) {
        static_cast<void>(splitSegmentOnCompCurve(polyline.get(), edgeStart));
    }
    if (edge->hasEndPoint(edgeEnd)) {
        static_cast<void>(splitSegmentOnCompCurve(polyline.get(), edgeEnd));
    }
    // One point per piece that runs along the face: where it starts when the start part goes, where it ends
    // otherwise.
    const double tolerance = ZyGeContext::gTol.equalPoint();
    ZyGePoint2dArray points;
    for (const KalGeSegment2d* segment : polyline->segments()) {
        if (segment == nullptr || !isKalGeSegment2dInZyGeCurve2d(segment, edge.get())) {
            continue;
        }
        const ZyGePoint2d point = startPart ? segment->startPoint() : segment->endPoint();
        const bool known = std::any_of(points.begin(), points.end(),
                                       [&](const ZyGePoint2d& other) { return other.distanceTo(point) <= tolerance; });
        if (!known) {
            points.append(point);
        }
    }
    std::unique_ptr<KalGeCompCurve2d> kept;
    if (!points.isEmpty()) {
        if (startPart) {
            // With face pieces starting at 3 and 7 on a polyline 10 long, the farthest start is 7;
            // it is not at the polyline's end, so the choice falls to 3 and the stretch from 3 to
            // 10 is kept.
            int index = maxLengthPointIndex(polyline.get(), points);
            if (std::fabs(lengthAlong(*polyline, points[index]) - polyline->length()) > tolerance) {
                index = minLengthPointIndex(polyline.get(), points);
            }
            kept = polyline->getAfter(points[index]);
        } else {
            // The same from the other side: with pieces ending at 3 and 7, the nearest end is 3;
            // it is not at the polyline's start, so 7 is chosen and the stretch from 0 to 7 is
            // kept.
            int index = minLengthPointIndex(polyline.get(), points);
            if (lengthAlong(*polyline, points[index]) > tolerance) {
                index = maxLengthPointIndex(polyline.get(), points);
            }
            kept = polyline->getBefore(points[index]);
        }
    }
    auto* keptPolyline = KalGePolyline2d::cast(kept.get());
    if (keptPolyline == nullptr) {
        return removeWhole();
    }
    // Ownership passes from the curve pointer to a polyline pointer. Releasing only after the cast
    // has succeeded leaves the curve to be freed by its first owner on the path above.
    static_cast<void>(kept.release());
    wcoOverride->setPline(wall, std::unique_ptr<KalGePolyline2d>(keptPolyline));
    // With the flag of the removed end cleared, a later request to remove the other end finds
    // nothing edited here and removes the override whole.
    if (startPart) {
        wcoOverride->setEditedAtStart(false);
    } else {
        wcoOverride->setEditedAtEnd(false);
    }
    return false;
}

void KalWallModifierUtils::removeWallCompOverrideAtJoint(const KalWallJoint* joint)
{
    if (joint == nullptr) {
        return;
    }
    // All indices are gathered before the first removal, because a removal shifts those behind it.
    // One list per wall matters when a wall meets the joint more than once: with two lists, the
    // second would start from indices that the first had already moved.
    std::vector<RemovalList> lists;
    for (int index = 0; index < joint->connectionCount(); ++index) {
        const KalWallConnection* connection = joint->wallConnection(index);
        const KalWallSection* section = connection != nullptr ? connection->section : nullptr;
        if (section == nullptr) {
            continue;
        }
        KalDbSmartObjectPointer<KalDbWall> wall(section->wallId, ZyDb::kForRead);
        if (wall.openStatus() != Hosk::eOk) {
            continue;
        }
        // The section meets the joint with its start when its start connection is this very
        // object; otherwise the end is taken.
        const bool atStart = section->connection(true) == connection;
        std::vector<int> indices;
        overrideIndicesAt(*section, atStart, indices);
        auto list = std::find_if(lists.begin(), lists.end(),
                                 [&](const RemovalList& entry) { return entry.wallId == section->wallId; });
        if (list == lists.end()) {
            lists.push_back(RemovalList{section->wallId, {}, {}});
            // Adding an entry can move the vector's storage, so the iterator is taken anew.
            list = lists.end() - 1;
        }
        for (const int overrideIndex : indices) {
            list->indices.push_back(overrideIndex);
            list->kinds.push_back(atStart ? kRemoveStartPart : kRemoveEndPart);
        }
    }
    for (const RemovalList& list : lists) {
        removeWCOsInWall(list);
    }
}

void KalWallModifierUtils::removeWcosWithoutWallJointConditionAfterCommandEnded(ZyDbDatabase* database)
{
    const QuintorServices* services = QuintorServices::service();
    const KalDatabaseDataQuintor* data = services != nullptr ? services->getDatabaseData(database) : nullptr;
    if (data == nullptr) {
        return;
    }
    // Each wall once, in the order it was first cleaned up: the record keeps every notification.
    const std::vector<ZyDbObjectId> walls = data->getDistinctCleanedUpWallIds();
    for (const ZyDbObjectId id : walls) {
        {
            // Walls without overrides are passed over on read access alone. That access ends with
            // this block, before the wall is opened for write.
            ZyDbObjectPointer<KalDbWall> reading(id, ZyDb::kForRead);
            if (reading.openStatus() != Hosk::eOk || reading->wallCompOverrideCount() == 0) {
                continue;
            }
        }
        KalDbSmartObjectPointer<KalDbWall> wall(id, ZyDb::kForWrite);
        if (wall.openStatus() != Hosk::eOk) {
            continue;
        }
        const KalWallSystemGraph* graph = wall->wallSystemGraph();
        // Without a graph there are no joints to judge the ends by, so all overrides go.
        if (graph == nullptr) {
            static_cast<void>(wall->removeAllWallCompOverrides());
            continue;
        }
        std::vector<KalWallJoint*> joints;
        graph->getWallJoints(*wall.object(), joints);
        // A single connection means that no other wall end meets this one at the joint.
        const auto isFree = [](const KalWallJoint* joint) { return joint != nullptr && joint->connectionCount() == 1; };
        // Two free joints mean that the wall meets no other at either end, so its overrides go all
        // at once. In other cases only the free joints are visited, and what was edited at a
        // connected end can stay.
        if (joints.size() == 2 && isFree(joints[0]) && isFree(joints[1])) {
            static_cast<void>(wall->removeAllWallCompOverrides());
            continue;
        }
        for (const KalWallJoint* joint : joints) {
            if (isFree(joint)) {
                removeWallCompOverrideAtJoint(joint);
            }
        }
    }
}
