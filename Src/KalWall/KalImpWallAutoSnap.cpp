// Snapping a wall's ends onto the baselines of the walls of its cleanup graph that lie within a distance, so
// that it joins them: onto a baseline that its own baseline crosses, else along its own line or circle.
#include "KalServices/QuintorServices.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSystemGraph.h"
#include "KalWallSystem/KalWsm.h"

#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeIntersect.h"

#include "ZyDbOpen.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeCurve2d.h"
#include "ZyGeCurve3d.h"
#include "ZyGeLineSeg3d.h"
#include "ZyGeRay3d.h"

#include <algorithm>
#include <utility>

namespace {

// A baseline of another wall of the graph, lifted to that wall's elevation in graph coordinates, with its
// distance from the end being snapped.
struct Candidate {
    const ZyGeCurve3d* curve = nullptr;
    double distance = 0.0;
};

// The candidates within the tolerance of the point, nearest first; of equal distances the one met first.
std::vector<Candidate> nearTo(const std::vector<std::unique_ptr<ZyGeCurve3d>>& baselines, const ZyGePoint3d& point,
                              double tolerance)
{
    std::vector<Candidate> near;
    for (const std::unique_ptr<ZyGeCurve3d>& baseline : baselines) {
        const double distance = baseline->distanceTo(point);
        if (distance <= tolerance) {
            near.push_back({baseline.get(), distance});
        }
    }
    std::stable_sort(near.begin(), near.end(),
                     [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
    return near;
}

// Of the one or two points where two curves meet, the one nearer the reference.
ZyGePoint3d nearerOf(int count, const ZyGePoint3d& first, const ZyGePoint3d& second, const ZyGePoint3d& reference)
{
    return count > 1 && second.distanceTo(reference) < first.distanceTo(reference) ? second : first;
}

} // namespace

bool KalImpWall::extendedIntersect(const ZyGeCurve3d& baseCurve, bool atStart, const ZyGeCurve3d& other,
                                   ZyGePoint3d& firstPoint, ZyGePoint3d& secondPoint, int& count)
{
    count = 0;
    ZyGePoint3d start;
    ZyGePoint3d end;
    if (!baseCurve.hasStartPoint(start) || !baseCurve.hasEndPoint(end)) {
        return false;
    }
    if (baseCurve.isKindOf(ZyGe::kCircArc3d)) {
        const auto& arc = static_cast<const ZyGeCircArc3d&>(baseCurve);
        const ZyGeCircArc3d circle(arc.center(), arc.normal(), arc.radius());
        return KalGeIntersect::intersectCurves(circle, other, count, firstPoint, secondPoint) && count > 0;
    }
    const ZyGeRay3d ray = atStart ? ZyGeRay3d(end, start) : ZyGeRay3d(start, end);
    return KalGeIntersect::intersectCurves(ray, other, count, firstPoint, secondPoint) && count > 0;
}

Hosk::ErrorStatus KalImpWall::autoSnapBaseline(double tolerance)
{
    KalDbWall* wall = dbWall();
    if (wall == nullptr) {
        return Hosk::eNoDatabaseOrParent;
    }
    assertParentWriteEnabled();
    KalWsm* manager = wallSystemManager() != nullptr ? wallSystemManager() : QuintorServices::wsm(wall->database());
    bool separateByReference = false;
    const KalWallSystemGraph* graph = manager != nullptr ? manager->findGraph(wall, separateByReference) : nullptr;
    if (graph == nullptr) {
        return Hosk::eInvalidInput;
    }
    const ZyGeMatrix3d& toGraph = graph->graphMatrix();
    ZyGePoint3d start = startPoint();
    ZyGePoint3d end = endPoint();
    start.transformBy(toGraph);
    end.transformBy(toGraph);

    // The other walls' baselines near either end, found through the graph's index in the order the graph made
    // them, each lifted to its wall's elevation as the graph sees it.
    const auto near = [&](const ZyGePoint3d& point, std::vector<KalWallSection*>& found) {
        graph->sectionsNear(ZyGePoint2d(point.x - tolerance, point.y - tolerance),
                            ZyGePoint2d(point.x + tolerance, point.y + tolerance), found);
    };
    std::vector<KalWallSection*> sections;
    near(start, sections);
    std::vector<KalWallSection*> atEnd;
    near(end, atEnd);
    for (KalWallSection* section : atEnd) {
        if (std::find(sections.begin(), sections.end(), section) == sections.end()) {
            sections.push_back(section);
        }
    }
    std::stable_sort(sections.begin(), sections.end(),
                     [](const KalWallSection* a, const KalWallSection* b) { return a->sequence < b->sequence; });
    bool othersExist = false;
    for (int index = 0; index < graph->sectionCount() && !othersExist; ++index) {
        othersExist = graph->section(index)->wallId != wall->objectId();
    }
    if (!othersExist) {
        return Hosk::eInvalidInput;
    }
    std::vector<std::unique_ptr<ZyGeCurve3d>> baselines;
    for (const KalWallSection* section : sections) {
        if (section->wallId == wall->objectId() || section->baseCurve() == nullptr) {
            continue;
        }
        const ZyDbObjectPointer<KalDbWall> other(section->wallId, ZyDb::kForRead);
        if (!other) {
            continue;
        }
        ZyGePoint3d location = other->wallImp()->location();
        if (section->isInsert()) {
            location.transformBy(section->blockTransform);
        }
        location.transformBy(toGraph);
        std::unique_ptr<ZyGeCurve3d> lifted = Kal::get3dCurveFrom2d(*section->baseCurve());
        if (lifted == nullptr) {
            continue;
        }
        ZyGeMatrix3d lift;
        lift.setToTranslation(ZyGeVector3d(0.0, 0.0, location.z));
        lifted->transformBy(lift);
        baselines.push_back(std::move(lifted));
    }
    const std::vector<Candidate> nearStart = nearTo(baselines, start, tolerance);
    const std::vector<Candidate> nearEnd = nearTo(baselines, end, tolerance);

    std::unique_ptr<ZyGeCurve3d> base = baseCurve(false);
    if (base == nullptr) {
        return Hosk::eInvalidInput;
    }
    // Both ends are worked out on the baseline as it was before either moved.
    base->transformBy(toGraph);
    const ZyGeMatrix3d& toWorld = graph->inverseGraphMatrix();
    const auto moveTo = [&](bool atStart, ZyGePoint3d point) {
        point.transformBy(toWorld);
        return wall->extend(atStart, point) == Hosk::eOk;
    };
    // Onto the farthest baseline within reach that the wall's own baseline crosses.
    const auto crossing = [&](const std::vector<Candidate>& candidates, bool atStart, const ZyGePoint3d& from) {
        for (auto candidate = candidates.rbegin(); candidate != candidates.rend(); ++candidate) {
            int count = 0;
            ZyGePoint3d first;
            ZyGePoint3d second;
            if (KalGeIntersect::intersectCurves(*base, *candidate->curve, count, first, second) && count > 0) {
                return moveTo(atStart, nearerOf(count, first, second, from));
            }
        }
        return false;
    };
    // Along the wall's own line or circle, onto the nearest baseline that this reaches within the tolerance.
    const auto extension = [&](const std::vector<Candidate>& candidates, bool atStart, const ZyGePoint3d& from) {
        for (const Candidate& candidate : candidates) {
            int count = 0;
            ZyGePoint3d first;
            ZyGePoint3d second;
            if (!extendedIntersect(*base, atStart, *candidate.curve, first, second, count)) {
                continue;
            }
            const ZyGePoint3d point = nearerOf(count, first, second, from);
            if (point.distanceTo(from) <= tolerance) {
                static_cast<void>(moveTo(atStart, point));
                return;
            }
        }
    };
    const bool endMoved = crossing(nearEnd, false, end);
    const bool startMoved = crossing(nearStart, true, start);
    if (!endMoved) {
        extension(nearEnd, false, end);
    }
    if (!startMoved) {
        extension(nearStart, true, start);
    }
    return Hosk::eOk;
}
