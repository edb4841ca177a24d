/*
 * Holds the faces of one wall section over one height range and answers, for either end, how those
 * faces are cut where walls meet. Many of the answers come from the cut solutions that the faces
 * themselves keep; the set adds the range, the openings' parameters as a flat list of pairs, and
 * flags for each end. Face priorities at an end can be lowered for a joint and later read back
 * from the wall and its style. While an end is flagged as having an opening in its joint,
 * getComponentPlinesAt may shorten the polylines of faces cleaned up to themselves there.
 */
#include "KalWallCleanup/KalSectionCompSet.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCleanup/KalCompSolution.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallHeightRange.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSectionComp.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeSegment2d.h"

#include "KalWallStyles/KalDbWallStyle.h"

#include "Profiles/KalGePolyline2d.h"

#include "Profiles/KalTol.h"

#include "ZyDbOpen.h"
#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"
#include "ZyGeLineSeg2d.h"

#include <algorithm>
#include <utility>

KalSectionCompSet::KalSectionCompSet() = default;

KalSectionCompSet::~KalSectionCompSet() = default;

// Takes over a face, which must not be null, and puts it before the first one with a greater
// offset. Equal offsets keep their order of arrival: given 0 and 10, a second 0 goes in between.
void KalSectionCompSet::appendComponent(std::unique_ptr<KalWallSectionComp> component)
{
    component->componentSet = this;
    const double offset = component->crossOffset;
    const auto place = std::find_if(m_components.begin(), m_components.end(),
                                    [offset](const auto& existing) { return existing->crossOffset > offset; });
    m_components.insert(place, std::move(component));
}

int KalSectionCompSet::indexOf(const KalWallSectionComp* component) const
{
    for (std::size_t index = 0; index < m_components.size(); ++index) {
        if (m_components[index].get() == component) {
            return static_cast<int>(index);
        }
    }
    return -1;
}

// Scans all faces instead of taking the first and the last, because copyFrom puts a twin right
// after its face: pairs at 0 and 10, 4 and 6 come out as 0, 10, 4, 6. One face alone is returned
// as both; an empty set gives two nulls.
std::pair<const KalWallSectionComp*, const KalWallSectionComp*> KalSectionCompSet::outermostFaces() const
{
    const KalWallSectionComp* lowest = nullptr;
    const KalWallSectionComp* highest = nullptr;
    for (const std::unique_ptr<KalWallSectionComp>& face : m_components) {
        lowest = lowest == nullptr || face->crossOffset < lowest->crossOffset ? face.get() : lowest;
        highest = highest == nullptr || face->crossOffset > highest->crossOffset ? face.get() : highest;
    }
    return {lowest, highest};
}

void KalSectionCompSet::setHeightRange(double bottom, double top)
{
    m_bottom = bottom;
    m_top = top;
}

void KalSectionCompSet::getHeightRange(double& bottom, double& top) const
{
    bottom = m_bottom;
    top = m_top;
}

bool KalSectionCompSet::existsAtElevation(double elevation) const
{
    return KalWallHeightRange::contains(m_bottom, m_top, elevation);
}

// A greater number is a weaker priority, hence the maximum: 200, 500 and 800 give 800. The search
// starts from 0, which is also the answer for an empty set.
int KalSectionCompSet::lowestPriority(bool atStart) const
{
    int lowest = 0;
    for (const auto& component : m_components) {
        lowest = std::max(lowest, component->priorityAt(atStart));
    }
    return lowest;
}

int KalSectionCompSet::lowestDisplayOrderPriority(bool atStart) const
{
    int lowest = 0;
    for (const auto& component : m_components) {
        lowest = std::max(lowest, component->displayOrderPriority(atStart));
    }
    return lowest;
}

// Decides whether this wall gives way to one with which a face could not be mitred. One yielding
// face is enough; a face without an unmitred solution, or whose partner has no section, does not
// count.
bool KalSectionCompSet::yieldsWhereUnmitred(bool atStart, double elevation) const
{
    if (section == nullptr) {
        return false;
    }
    const KalWallJoint* joint = section->joint(atStart);
    const bool throughHere = section->continuationAt(joint) != nullptr;
    return std::any_of(m_components.begin(), m_components.end(), [&](const auto& component) {
        const KalCompSolution* solution = component->getCompSolutionAt(atStart, elevation);
        const KalWallSection* other = solution != nullptr && solution->unmitred && solution->partner != nullptr
                                          ? solution->partner->section()
                                          : nullptr;
        if (other == nullptr) {
            return false;
        }
        // A wall that ends where the other runs on through gives way to it.
        const bool otherThrough = other->continuationAt(joint) != nullptr;
        // If just one of the two walls runs through the joint, that settles it: the ending wall
        // gets true, the through wall false.
        if (throughHere != otherThrough) {
            return otherThrough;
        }
        // Here both run through or both end. With just two connections the order of the walls
        // breaks the tie and the later one yields; with three or more, no face yields by this
        // rule.
        return joint != nullptr && joint->connectionCount() == 2 && other->isEarlierWallThan(*section);
    });
}

bool KalSectionCompSet::yieldsToItsLike(bool atStart, double elevation) const
{
    return yieldsWhereUnmitred(atStart, elevation) ||
           std::any_of(m_components.begin(), m_components.end(),
                       [&](const auto& component) { return component->isCleanupToSelf(atStart, elevation); });
}

bool KalSectionCompSet::isCutFarPastEnd(bool atStart, double elevation) const
{
    return section != nullptr && isCutPastEnd(atStart, elevation, section->rightWidth + section->leftWidth);
}

bool KalSectionCompSet::hasUnmitredFace(bool atStart, double elevation) const
{
    return std::any_of(m_components.begin(), m_components.end(), [&](const auto& component) {
        const KalCompSolution* solution = component->getCompSolutionAt(atStart, elevation);
        return solution != nullptr && solution->unmitred;
    });
}

bool KalSectionCompSet::isCutPastEnd(bool atStart, double elevation, double distance) const
{
    return isCutPastEnd(atStart, elevation, distance, false);
}

bool KalSectionCompSet::isCutPastEndAlongArc(bool atStart, double elevation) const
{
    return isCutPastEnd(atStart, elevation, ZyGeContext::gTol.equalPoint(), true);
}

// A face's polyline is read as a body with one extension segment at each end. A face counts when
// another wall's face cuts it on the extension, further than distance from the body's end. The
// distance is measured straight, even along an arc.
bool KalSectionCompSet::isCutPastEnd(bool atStart, double elevation, double distance, bool alongArc) const
{
    if (section == nullptr) {
        return false;
    }
    return std::any_of(m_components.begin(), m_components.end(), [&](const auto& component) {
        const KalCompSolution* solution = component->getCompSolutionAt(atStart, elevation);
        const KalGePolyline2d* polyline = component->polyline();
        // Fewer than three segments leave no body between the two extensions, and the segment
        // lookups below need one. A partner in the same wall does not count.
        if (solution == nullptr || polyline == nullptr || polyline->count() < 3 || solution->partner == nullptr ||
            solution->partner->section() == nullptr || solution->partner->section()->isSameWallAs(*section)) {
            return false;
        }
        // With five segments the extensions are 0 and 4, and the body ends at the start of segment
        // 1 or the end of segment 3.
        const int extension = atStart ? 0 : polyline->count() - 1;
        if (solution->segmentIndex != extension || (alongArc && !polyline->segmentAt(extension)->isArc())) {
            return false;
        }
        const ZyGePoint2d bodyEnd =
            atStart ? polyline->segmentAt(1)->startPoint() : polyline->segmentAt(polyline->count() - 2)->endPoint();
        return component->getPointAtSolution(*solution, atStart).distanceTo(bodyEnd) > distance;
    });
}

// One invalid face is enough. Otherwise a face has to be revised at both ends at this elevation; a
// revision at one end alone does not count.
bool KalSectionCompSet::hasRevisedComp(double elevation) const
{
    for (const auto& component : m_components) {
        if (component->isCleanupResultInvalid(elevation)) {
            return true;
        }
        const KalCompSolution* start = component->getCompSolutionAt(true, elevation);
        const KalCompSolution* end = component->getCompSolutionAt(false, elevation);
        if (start != nullptr && end != nullptr && start->isRevised() && end->isRevised()) {
            return true;
        }
    }
    return false;
}

// Despite the name, this lowers only faces whose priority at this end is shared by a face of
// another wall: own faces of 200 and 500 that meet 500 and 800 lose just the 500.
// setEveryCompToLowestPriority is the unconditional form.
void KalSectionCompSet::setAllCompToLowestPriority(bool atStart)
{
    const KalWallJoint* joint = section != nullptr ? section->joint(atStart) : nullptr;
    if (joint == nullptr) {
        return;
    }
    // The other walls' sets are looked up at the middle of this range, away from its limits: 0 to
    // 3000 asks at 1500.
    const double elevation = (m_bottom + m_top) / 2.0;
    // The priorities that faces of other walls have at this joint; another placement of a reference wall is
    // another wall.
    std::vector<int> othersPriorities;
    for (int index = 0; index < joint->connectionCount(); ++index) {
        const KalWallConnection* connection = joint->wallConnection(index);
        const KalWallSection* other = connection->section;
        const KalSectionCompSet* set =
            other != nullptr && !other->isSameWallAs(*section) ? other->componentSetAt(elevation) : nullptr;
        for (int face = 0; set != nullptr && face < set->componentCount(); ++face) {
            othersPriorities.push_back(set->component(face)->priorityAt(connection->isStart));
        }
    }
    for (const auto& component : m_components) {
        int& priority = atStart ? component->startPriority : component->endPriority;
        if (std::find(othersPriorities.begin(), othersPriorities.end(), priority) != othersPriorities.end()) {
            priority = KalWallSectionComp::kLowestPriority;
        }
    }
}

void KalSectionCompSet::setEveryCompToLowestPriority(bool atStart)
{
    for (const auto& component : m_components) {
        (atStart ? component->startPriority : component->endPriority) = KalWallSectionComp::kLowestPriority;
    }
}

// Reads the priorities at this end afresh from the wall and its style. The flag is cleared ahead
// of the early returns, so it goes even when the wall or style cannot be read; the priorities then
// stay as they are.
void KalSectionCompSet::revertAllCompPriority(bool atStart)
{
    (atStart ? openingInJointAtStart : openingInJointAtEnd) = false;
    if (section == nullptr) {
        return;
    }
    // The pass that reverts runs while the edit that changed the wall still holds it open for write; an open
    // for read would fail there and leave the faces at the lowest priority for good.
    const KalSectionWallPointer wall(*section, ZyDb::kForNotify);
    if (wall.openStatus() != Hosk::eOk || wall == nullptr) {
        return;
    }
    const ZyDbObjectPointer<KalDbWallStyle> style(wall->wallImp()->styleId(), ZyDb::kForRead);
    if (style.openStatus() != Hosk::eOk) {
        return;
    }
    // Where the section stops short of the main wall's own end, its faces take the middle priority
    // instead of the start or end one.
    const bool atWallEnd = atStart ? section->startOfMainWall() : section->endOfMainWall();
    for (const auto& component : m_components) {
        // A face whose component index is beyond the style's components cannot be looked up and
        // keeps its priority.
        if (component->styleComponentIndex >= style->numComponents()) {
            continue;
        }
        int startPriority = KalWallSectionComp::kDefaultPriority;
        int endPriority = KalWallSectionComp::kDefaultPriority;
        int middlePriority = KalWallSectionComp::kDefaultPriority;
        static_cast<void>(wall->getComponentPriorities(component->styleComponentIndex, startPriority, endPriority,
                                                       middlePriority, style.object()));
        if (atStart) {
            component->startPriority = atWallEnd ? startPriority : middlePriority;
        } else {
            component->endPriority = atWallEnd ? endPriority : middlePriority;
        }
    }
}

bool KalSectionCompSet::hasOpeningsInJoint(bool atStart) const
{
    constexpr int kPair = 2;
    constexpr double kSameParameter = 1e-8;
    const ZyGeCurve2d* base = section != nullptr ? section->baseCurve() : nullptr;
    if (m_openingParams.length() < kPair || base == nullptr) {
        return false;
    }
    const int openings = m_openingParams.length() / kPair;
    const auto opening = [&](int index) {
        return std::pair{m_openingParams[kPair * index], m_openingParams[kPair * index + 1]};
    };
    for (const auto& component : m_components) {
        for (int index = 0; index < component->solutionCount(atStart); ++index) {
            const ZyGePoint2d point =
                component->getPointAtSolution(*component->getCompSolution(atStart, index), atStart);
            // A cut that lies across an opening.
            for (int at = 0; at < openings; ++at) {
                const auto [from, to] = opening(at);
                // The straight chord stands in for the opening, on a curved base too. The call
                // needs param, but its value is not used afterwards.
                const ZyGeLineSeg2d across(base->evalPoint(from), base->evalPoint(to));
                double param = 0.0;
                if (across.getNormalPoint(point, param)) {
                    return true;
                }
            }
            // A cut along the base curve within an opening, walking in from that end.
            const double along = KalWallSection::nearParam(*base, point);
            // The early break relies on the pairs lying in ascending order. With openings 1 to 3
            // and 4 to 8, a cut at 5 passes the first and falls in the second; a cut at 3.5 passes
            // the first and stops at the second, so neither holds it.
            if (atStart) {
                for (int at = 0; at < openings; ++at) {
                    const auto [from, to] = opening(at);
                    if (from > along + kSameParameter) {
                        break;
                    }
                    if (along < to - KalTol::sLoose) {
                        return true;
                    }
                }
            } else {
                for (int at = openings - 1; at >= 0; --at) {
                    const auto [from, to] = opening(at);
                    if (to < along - kSameParameter) {
                        break;
                    }
                    if (along > from + KalTol::sLoose) {
                        return true;
                    }
                }
            }
        }
    }
    return false;
}

// Before means nearer to the chosen end than param, and an opening reached only in part counts.
// For an opening from 2 to 4, a param of 3 gives true from both ends; a param of 1 gives false
// from the start and true from the end.
bool KalSectionCompSet::hasOpeningBefore(bool atStart, double param) const
{
    constexpr int kPair = 2;
    for (int index = 0; index + 1 < m_openingParams.length(); index += kPair) {
        if (atStart ? m_openingParams[index] < param - KalTol::sLoose
                    : m_openingParams[index + 1] > param + KalTol::sLoose) {
            return true;
        }
    }
    return false;
}

double KalSectionCompSet::getOffsetForOpeningInJoint(bool atStart) const
{
    if (!(atStart ? openingInJointAtStart : openingInJointAtEnd) || section == nullptr) {
        return 0.0;
    }
    const KalWallConnection* own = section->connection(atStart);
    const KalWallJoint* joint = own != nullptr ? own->joint : nullptr;
    if (joint == nullptr) {
        return 0.0;
    }
    const KalWallConnection* left = joint->nextLeftConnection(own);
    const KalWallConnection* right = joint->nextRightConnection(own);
    if (left == nullptr || right == nullptr || left->section == nullptr || right->section == nullptr) {
        return 0.0;
    }
    // Each neighbour's centre offset from its base curve, towards the side that faces this section.
    const double leftOffset = (left->section->leftWidth - left->section->rightWidth) / 2.0;
    const double rightOffset = (right->section->rightWidth - right->section->leftWidth) / 2.0;
    // A wall's left and right swap, seen from the joint, when it ends there instead of starting,
    // hence the change of sign. A left neighbour that starts here, 150 wide on its left and 50 on
    // its right, gives 50; with a centred right neighbour the mean is 25. If that left neighbour
    // ended here, it would be -25, which getComponentPlinesAt does not apply.
    return ((left->isStart ? leftOffset : -leftOffset) + (right->isStart ? rightOffset : -rightOffset)) / 2.0;
}

namespace {

// A polyline holding copies of the chain's segments; null for no chain.
std::unique_ptr<KalGePolyline2d> asPolyline(const KalGeCompCurve2d* chain)
{
    if (chain == nullptr) {
        return nullptr;
    }
    auto polyline = std::make_unique<KalGePolyline2d>();
    return polyline->addSegmentsFrom(*chain) == Hosk::eOk ? std::move(polyline) : nullptr;
}

} // namespace

// Appends one entry for each component in the set's order, null entries included, so that entries
// can be matched to faces by index. The caller's list is not cleared first.
void KalSectionCompSet::getComponentPlinesAt(std::vector<std::unique_ptr<KalGePolyline2d>>& polylines,
                                             const ZyGeMatrix3d& toWall, double elevation) const
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const double startOffset = getOffsetForOpeningInJoint(true);
    const double endOffset = getOffsetForOpeningInJoint(false);
    for (const auto& component : m_components) {
        std::unique_ptr<KalGePolyline2d> polyline = component->clippedPolylineInWallEcs(toWall, elevation);
        if (polyline != nullptr && component->isCleanupToSelf(true, elevation) && openingInJointAtStart &&
            startOffset > tolerance) {
            polyline = asPolyline(polyline->getAfter(startOffset).get());
        }
        if (polyline != nullptr && component->isCleanupToSelf(false, elevation) && openingInJointAtEnd &&
            endOffset > tolerance) {
            // The length is what the cut at the start has left: 1000 with offsets of 25 and 30
            // becomes 975, of which the first 945 are kept.
            polyline = asPolyline(polyline->getBefore(polyline->length() - endOffset).get());
        }
        polylines.push_back(std::move(polyline));
    }
}

// An opening no longer than the loose tolerance, or a reversed one, is refused and nothing is
// stored. Both values go in together, which keeps the list in pairs. Openings must be added in
// ascending order, as hasOpeningsInJoint stops its walk early.
bool KalSectionCompSet::addOpeningParams(double start, double end)
{
    if (end - KalTol::sLoose <= start) {
        return false;
    }
    m_openingParams.append(start);
    m_openingParams.append(end);
    return true;
}

// The other set must not be this one, as the own faces are dropped before it is read. A null one
// just empties the faces; the section, range, openings and flags stay.
void KalSectionCompSet::copyFrom(const KalSectionCompSet* other)
{
    m_components.clear();
    if (other == nullptr) {
        return;
    }
    section = other->section;
    m_bottom = other->m_bottom;
    m_top = other->m_top;
    m_openingParams = other->m_openingParams;
    openingInJointAtStart = other->openingInJointAtStart;
    openingInJointAtEnd = other->openingInJointAtEnd;
    trimmedByFloorRoofLineAtStart = other->trimmedByFloorRoofLineAtStart;
    trimmedByFloorRoofLineAtEnd = other->trimmedByFloorRoofLineAtEnd;
    std::vector<const KalWallSectionComp*> copied;
    for (const auto& source : other->m_components) {
        // A twin is copied along with its face, so it is passed over when the loop reaches it.
        if (std::find(copied.begin(), copied.end(), source.get()) != copied.end()) {
            continue;
        }
        auto copy = std::make_unique<KalWallSectionComp>();
        copy->copyFrom(source.get());
        copy->componentSet = this;
        copied.push_back(source.get());
        KalWallSectionComp* first = copy.get();
        m_components.push_back(std::move(copy));
        if (source->twin != nullptr) {
            auto twinCopy = std::make_unique<KalWallSectionComp>();
            twinCopy->copyFrom(source->twin);
            twinCopy->componentSet = this;
            // The two copies are linked to each other, so that neither points back at a face of
            // the source set.
            first->twin = twinCopy.get();
            twinCopy->twin = first;
            copied.push_back(source->twin);
            m_components.push_back(std::move(twinCopy));
        } else {
            first->twin = nullptr;
        }
    }
}

bool KalSectionCompSet::hasWallCompOverrides() const
{
    // One face with an override is enough; an empty set gives false.
    return std::any_of(m_components.begin(), m_components.end(),
                       [](const auto& component) { return component->hasCompOverride(); });
}
