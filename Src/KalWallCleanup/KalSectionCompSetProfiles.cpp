// The outlines that a component set hands to the plan of a neighbouring wall: its components of higher
// priority, each closed between its cleanups as the plan of its own wall would close it.
#include "KalWallCleanup/KalSectionCompSet.h"

#include "KalUtilities/KalOutermostScope.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCleanup/KalCompSolution.h"
#include "KalWallCleanup/KalSectionPlanFaces.h"
#include "KalWallCleanup/KalWallCompJoint.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSectionComp.h"
#include "KalWallCleanup/KalWallSystemGraph.h"
#include "KalWallPlan/KalClippedWallSection.h"
#include "KalWallPlan/KalWallPlanProfiles.h"
#include "KalWallStyles/KalDbWallStyle.h"

#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyDbOpen.h"
#include "ZyGeContext.h"

#include <algorithm>
#include <unordered_map>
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

namespace {

// The outlines of a set's end: each component's, in the order of its first face, with what it adds to the count
// of revised components; the faces' own count comes first. Only the components that a request asked for are
// made; a later request that asks for more makes them all again.
struct CutOutlines {
    struct Component {
        std::unique_ptr<KalGeRing> ring; // null where the outline could not be closed
        int priority = 0;
        bool made = false;
        bool revised = false;
    };
    int facesRevised = 0;
    std::vector<Component> components;
};

// The outlines kept while a scope lives, with what decides whether they answer a later request.
struct KeptCutOutlines {
    bool atStart = false;
    ZyGeMatrix3d graphToWall;
    double pointTolerance = 0.0;
    double vectorTolerance = 0.0;
    std::uint64_t graphChanges = 0;
    double elevation = 0.0;
    CutOutlines outlines;
};

// Whether every outline above the priority has been made.
bool holdsOutlinesAbove(const CutOutlines& outlines, int priority)
{
    return std::all_of(
        outlines.components.begin(), outlines.components.end(),
        [&](const CutOutlines::Component& component) { return component.made || component.priority >= priority; });
}

// Hands the outlines above the priority to the list, as a fresh request would.
void handOut(const CutOutlines& outlines, int priority, KalPlanProfileList& profiles, int& revisedCount)
{
    revisedCount = outlines.facesRevised;
    for (const CutOutlines::Component& component : outlines.components) {
        if (component.priority >= priority) {
            continue;
        }
        if (component.revised) {
            ++revisedCount;
        }
        if (component.ring == nullptr) {
            ++revisedCount;
            continue;
        }
        auto outline = std::make_unique<KalGeProfile>();
        static_cast<void>(outline->addRing(component.ring->cloneRing()));
        profiles.append(std::move(outline), component.priority);
    }
}

// Equal to the last bit: nearly the same coordinates would give nearly the same outlines.
bool sameMatrix(const ZyGeMatrix3d& first, const ZyGeMatrix3d& second)
{
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            if (first(row, column) != second(row, column)) {
                return false;
            }
        }
    }
    return true;
}

const KalWallSystemGraph* graphOf(const KalWallSection* section)
{
    return section != nullptr ? section->graph() : nullptr;
}

} // namespace

struct KalSectionCompSet::CutProfilesScope::Memo {
    std::unordered_map<const KalSectionCompSet*, std::vector<KeptCutOutlines>> kept;
};

namespace {

// The memo of the outermost living scope; none outside every scope.
thread_local KalSectionCompSet::CutProfilesScope::Memo* activeCutOutlines = nullptr;

} // namespace

KalSectionCompSet::CutProfilesScope::CutProfilesScope()
{
    openOutermostScope(m_memo, activeCutOutlines);
}

KalSectionCompSet::CutProfilesScope::~CutProfilesScope()
{
    closeOutermostScope(m_memo, activeCutOutlines);
}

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
    const KalWallSystemGraph* graph = graphOf(section);
    // Kept outlines need the graph, which tells whether they still hold.
    const bool keep = activeCutOutlines != nullptr && graph != nullptr;
    if (keep) {
        const auto found = activeCutOutlines->kept.find(this);
        if (found != activeCutOutlines->kept.end()) {
            for (const KeptCutOutlines& entry : found->second) {
                if (entry.atStart == atStart && sameMatrix(entry.graphToWall, graphToWall) &&
                    entry.pointTolerance == ZyGeContext::gTol.equalPoint() &&
                    entry.vectorTolerance == ZyGeContext::gTol.equalVector() &&
                    entry.graphChanges == graph->changeCount() && holdsOutlinesAbove(entry.outlines, priority) &&
                    (entry.elevation == elevation || graph->sameHeightRangesAt(entry.elevation, elevation))) {
                    handOut(entry.outlines, priority, profiles, revisedCount);
                    return;
                }
            }
        }
    }
    // Reached also while it is open for write: a wall that asks for its own plan holds itself open so, and the
    // outlines of its other pieces at the joint must cut it all the same.
    const KalSectionWallPointer wall(*section, ZyDb::kForNotify);
    if (wall.openStatus() != Hosk::eOk || wall == nullptr) {
        return;
    }
    const ZyDbObjectPointer<KalDbWallStyle> style(wall->wallImp()->styleId(), ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk) {
        return;
    }
    CutOutlines outlines;

    // The faces in the coordinates of the wall that subtracts them; elevations stay world elevations.
    const KalSectionPlanFaces faces(*this, KalSectionPlanFaces::SeenFrom{graphToWall});
    KalClippedWallSection clipped;
    clipped.setComponentSetPtr(&faces);
    clipped.setElevation(elevation);
    clipped.setLength(wall->length());
    clipped.setStartAtJoint(true);
    clipped.setEndAtJoint(true);
    clipped.setMirrored(section->isInsert() && section->isBlkInsertMatrixMirrored());
    ZyDbObjectId capStyle;
    if (atStart && section->startOfMainWall() && endcapWanted(*this, true, elevation)) {
        capStyle = wall->startingEndcapStyleId(style.object());
        clipped.setStartEndcapStyle(capStyle);
    } else if (!atStart && section->endOfMainWall() && endcapWanted(*this, false, elevation)) {
        capStyle = wall->endingEndcapStyleId(style.object());
        clipped.setEndingEndcapStyle(capStyle);
    }
    // Caps are fitted across all the components together; without one, a component's outline reads only its
    // own two faces, and the faces of the components not asked for are not clipped.
    std::vector<bool> wanted(static_cast<std::size_t>(faces.faceCount()), !capStyle.isNull());
    if (capStyle.isNull()) {
        std::vector<int> seen;
        for (int face = 0; face < faces.faceCount(); ++face) {
            const KalWallSectionComp& component = faces.face(face);
            if (component.isSingleLine() ||
                std::find(seen.begin(), seen.end(), component.styleComponentIndex) != seen.end()) {
                continue;
            }
            seen.push_back(component.styleComponentIndex);
            if (component.displayOrderPriority(atStart) < priority) {
                wanted[static_cast<std::size_t>(face)] = true;
                if (const int twin = faces.twin(face); twin >= 0) {
                    wanted[static_cast<std::size_t>(twin)] = true;
                }
            }
        }
    }
    for (int face = 0; face < faces.faceCount(); ++face) {
        if (wanted[static_cast<std::size_t>(face)]) {
            clipped.setComponentPline(face, faces.clippedPolyline(face, elevation));
        }
        if (bothSolutionsRevised(faces.face(face), elevation)) {
            ++outlines.facesRevised;
        }
    }
    clipped.evaluateEndcaps();

    std::vector<int> handled;
    const bool closeCrossings = section->sectionsAmongCloseCrossings();
    for (int face = 0; face < faces.faceCount(); ++face) {
        const KalWallSectionComp& component = faces.face(face);
        if (component.isSingleLine() ||
            std::find(handled.begin(), handled.end(), component.styleComponentIndex) != handled.end()) {
            continue;
        }
        handled.push_back(component.styleComponentIndex);
        CutOutlines::Component& made = outlines.components.emplace_back();
        made.priority = component.displayOrderPriority(atStart);
        if (made.priority >= priority) {
            continue;
        }
        made.made = true;
        const int twin = faces.twin(face);
        bool startCrossed = false;
        bool endCrossed = false;
        const std::unique_ptr<KalGePolyline2d> startCap = clipped.startingEndcapPline(face, twin, true, startCrossed);
        const std::unique_ptr<KalGePolyline2d> endCap = clipped.endingEndcapPline(face, twin, true, endCrossed);
        const KalGePolyline2d* faceA = clipped.componentPline(face);
        const KalGePolyline2d* faceB = twin >= 0 ? clipped.componentPline(twin) : nullptr;
        made.revised = bothSolutionsRevised(component, elevation);
        std::unique_ptr<KalGeRing> ring = KalWallPlanProfiles::combineIntoRing(startCap.get(), endCap.get(), faceA,
                                                                               faceB, false, ZyGeMatrix3d(), nullptr);
        if (ring != nullptr && isSingleArc(faceA) && isSingleArc(faceB) && ring->isSelfIntersecting()) {
            if (std::unique_ptr<KalGeRing> repaired = KalWallPlanProfiles::reviseSelfIntersectRingInArcWall(
                    ZyGeMatrix3d(), *startCap, *endCap, *faceA, *faceB)) {
                ring = std::move(repaired);
            }
        }
        // As the section's own plan keeps it (KalImpWallPlanView.cpp).
        if (ring != nullptr && closeCrossings && ring->isSelfIntersecting()) {
            static_cast<void>(ring->removeSelfIntersectSegments());
        }
        if (ring != nullptr) {
            markAsPartnerEdges(*ring);
        }
        made.ring = std::move(ring);
    }
    handOut(outlines, priority, profiles, revisedCount);
    if (keep) {
        KeptCutOutlines& entry = activeCutOutlines->kept[this].emplace_back();
        entry.atStart = atStart;
        entry.graphToWall = graphToWall;
        entry.pointTolerance = ZyGeContext::gTol.equalPoint();
        entry.vectorTolerance = ZyGeContext::gTol.equalVector();
        entry.graphChanges = graph->changeCount();
        entry.elevation = elevation;
        entry.outlines = std::move(outlines);
    }
}
