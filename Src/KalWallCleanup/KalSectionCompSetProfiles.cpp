// The outlines that a component set hands to the plan of a neighbouring wall: its components of higher
// priority, each closed between its cleanups as the plan of its own wall would close it.
#include "KalWallCleanup/KalSectionCompSet.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCleanup/KalCompSolution.h"
#include "KalWallCleanup/KalSectionPlanFaces.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSectionComp.h"
#include "KalWallPlan/KalClippedWallSection.h"
#include "KalWallPlan/KalWallPlanProfiles.h"
#include "KalWallStyles/KalDbWallStyle.h"

#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyDbOpen.h"

#include <algorithm>
#include <vector>

namespace {

bool bothSolutionsRevised(const KalWallSectionComp& component, double elevation)
{
    const KalCompSolution* start = component.getCompSolutionAt(true, elevation);
    const KalCompSolution* end = component.getCompSolutionAt(false, elevation);
    return start != nullptr && end != nullptr && start->isRevised() && end->isRevised();
}

// Whether the end of the set wants the wall's endcap: some face is not cleaned up there, or asks for a cap.
bool endcapWanted(const KalSectionCompSet& set, bool atStart, double elevation)
{
    for (int index = 0; index < set.componentCount(); ++index) {
        const KalCompSolution* solution = set.component(index)->getCompSolutionAt(atStart, elevation);
        if (solution == nullptr || solution->endcapRequired()) {
            return true;
        }
    }
    return false;
}

bool isSingleArc(const KalGePolyline2d* polyline)
{
    return polyline != nullptr && polyline->count() == 1 && polyline->firstSegment()->isArc();
}

void markAsPartnerEdges(KalGeRing& ring)
{
    for (int index = 0; index < ring.count(); ++index) {
        if (auto* segment = KalGeCompSegment::cast(ring.segmentAt(index))) {
            segment->setGsMarker(KalWallPlanProfiles::kFirstPartnerMarker);
        }
    }
}

} // namespace

void KalSectionCompSet::getCutProfilesAt(KalPlanProfileList& profiles, bool atStart, int priority, double elevation,
                                         const ZyGeMatrix3d& graphToWall, int& revisedCount) const
{
    revisedCount = 0;
    const bool anyAbove = std::any_of(m_components.begin(), m_components.end(), [&](const auto& component) {
        return component->displayOrderPriority(atStart) < priority;
    });
    if (!anyAbove || section == nullptr) {
        return;
    }
    const KalSectionWallPointer wall(*section);
    if (wall.openStatus() != Hosk::eOk || wall == nullptr) {
        return;
    }
    const ZyDbObjectPointer<KalDbWallStyle> style(wall->wallImp()->styleId(), ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk) {
        return;
    }

    // The faces in the coordinates of the wall that subtracts them; elevations stay world elevations.
    const KalSectionPlanFaces faces(*this, KalSectionPlanFaces::SeenFrom{graphToWall});
    KalClippedWallSection clipped;
    clipped.setComponentSetPtr(&faces);
    clipped.setElevation(elevation);
    clipped.setLength(wall->length());
    clipped.setStartAtJoint(true);
    clipped.setEndAtJoint(true);
    clipped.setMirrored(section->isInsert() && section->isBlkInsertMatrixMirrored());
    if (atStart && section->startOfMainWall() && endcapWanted(*this, true, elevation)) {
        clipped.setStartEndcapStyle(wall->startingEndcapStyleId(style.object()));
    } else if (!atStart && section->endOfMainWall() && endcapWanted(*this, false, elevation)) {
        clipped.setEndingEndcapStyle(wall->endingEndcapStyleId(style.object()));
    }
    for (int face = 0; face < faces.faceCount(); ++face) {
        clipped.setComponentPline(face, faces.clippedPolyline(face, elevation));
        if (bothSolutionsRevised(faces.face(face), elevation)) {
            ++revisedCount;
        }
    }
    clipped.evaluateEndcaps();

    std::vector<int> handled;
    for (int face = 0; face < faces.faceCount(); ++face) {
        const KalWallSectionComp& component = faces.face(face);
        if (component.isSingleLine() ||
            std::find(handled.begin(), handled.end(), component.styleComponentIndex) != handled.end()) {
            continue;
        }
        handled.push_back(component.styleComponentIndex);
        const int componentPriority = component.displayOrderPriority(atStart);
        if (componentPriority >= priority) {
            continue;
        }
        const int twin = faces.twin(face);
        bool startCrossed = false;
        bool endCrossed = false;
        const std::unique_ptr<KalGePolyline2d> startCap = clipped.startingEndcapPline(face, twin, true, startCrossed);
        const std::unique_ptr<KalGePolyline2d> endCap = clipped.endingEndcapPline(face, twin, true, endCrossed);
        const KalGePolyline2d* faceA = clipped.componentPline(face);
        const KalGePolyline2d* faceB = twin >= 0 ? clipped.componentPline(twin) : nullptr;
        if (bothSolutionsRevised(component, elevation)) {
            ++revisedCount;
        }
        std::unique_ptr<KalGeRing> ring = KalWallPlanProfiles::combineIntoRing(startCap.get(), endCap.get(), faceA,
                                                                               faceB, false, ZyGeMatrix3d(), nullptr);
        if (ring != nullptr && isSingleArc(faceA) && isSingleArc(faceB) && ring->isSelfIntersecting()) {
            if (std::unique_ptr<KalGeRing> repaired = KalWallPlanProfiles::reviseSelfIntersectRingInArcWall(
                    ZyGeMatrix3d(), *startCap, *endCap, *faceA, *faceB)) {
                ring = std::move(repaired);
            }
        }
        if (ring == nullptr) {
            ++revisedCount;
            continue;
        }
        markAsPartnerEdges(*ring);
        auto outline = std::make_unique<KalGeProfile>();
        static_cast<void>(outline->addRing(std::move(ring)));
        profiles.append(std::move(outline), componentPriority);
    }
}
