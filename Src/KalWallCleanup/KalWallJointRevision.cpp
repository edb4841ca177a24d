// What the cleanup pass asks of a joint once every dirty joint is cleaned: which sections at it came out
// broken and are left out of the plan over a height range, and which faces the cleanups at both of their ends
// consumed, so that the faces on either side are cut against each other directly.
#include "KalWallCleanup/KalWallJoint.h"

#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"

#include "KalWallCleanup/KalCompSolution.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSectionComp.h"
#include "KalWallCleanup/KalWallSystemGraph.h"
#include "KalWallPlan/KalWallPlanProfiles.h"

#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalTol.h"

#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"
#include "ZyGeMatrix3d.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

// The tolerance of a bad height range's interval.
constexpr double kBadRangeTolerance = 1e-12;
// A section shorter than this many times the widest wall at the joint may hide inside the other walls.
constexpr double kEmbeddedLengthFactor = 2.0;
// pointInProfile's answer for a point outside.
constexpr int kOutside = 1;

// Whether one of the section's joints has exactly one valid connection at this elevation, which is
// then the section's own end. The count is taken per elevation, so a section may be free at one
// level and joined at another. A null joint does not count as a free end.
bool hasFreeEndAt(const KalWallSection& section, double elevation)
{
    constexpr int kAlone = 1;
    for (const bool atStart : {true, false}) {
        const KalWallJoint* end = section.joint(atStart);
        if (end != nullptr && end->validConnectionCount(elevation) == kAlone) {
            return true;
        }
    }
    return false;
}

// Unlike hasFreeEndAt, this counts the connections at all heights and asks it of both ends; a null
// joint makes the answer false. reviseConsumedComp uses it to accept a partner whose own cleanup
// result is invalid.
bool bothJointsShared(const KalWallSection& section)
{
    for (const bool atStart : {true, false}) {
        const KalWallJoint* end = section.joint(atStart);
        if (end == nullptr || end->connectionCount() <= 1) {
            return false;
        }
    }
    return true;
}

// Whether the ring is thinner than the loose tolerance: what is left of a boolean between coinciding edges.
bool isSliver(const KalGeRing& ring)
{
    double perimeter = 0.0;
    for (int index = 0; index < ring.count(); ++index) {
        perimeter += ring.segmentAt(index)->length();
    }
    // For a long strip, twice the area over the perimeter is about its width: 1000 by 0.5 has area
    // 500 and perimeter 2001, and 1000 / 2001 is just under 0.5. Multiplying the tolerance by the
    // perimeter avoids a division, so a ring with no segments and no area counts as a sliver
    // instead of dividing by zero. The area is signed by the ring's direction, hence the absolute
    // value.
    return 2.0 * std::fabs(ring.area()) <= KalTol::sLoose * perimeter;
}

// Whether the profile holds some ground: a ring that is no hole and no sliver.
bool holdsGround(const KalGeProfile& profile)
{
    for (const KalGeRing* ring : profile.rings()) {
        if (ring != nullptr && ring->isCounterClockwise() && !isSliver(*ring)) {
            return true;
        }
    }
    return false;
}

// Keeps the order in which sections were first found; the search is linear.
void appendOnce(std::vector<KalWallSection*>& sections, KalWallSection* section)
{
    if (std::find(sections.begin(), sections.end(), section) == sections.end()) {
        sections.push_back(section);
    }
}

// The section's walls at both joints and its own wall, reported as cleaned.
void reportRevised(const KalWallSection& section, std::vector<ZyDbObjectId>& ids)
{
    section.getConnectedWallIds(ids);
    // The wall's own id is added without a test for duplicates, so ids may hold it several times
    // when more than one face or level of the section is reported.
    ids.push_back(section.wallId);
}

// The solution of the face at the elevation that was made against the partner, and which end it is at.
KalCompSolution* backSolution(const KalWallSectionComp& face, const KalWallSectionComp* partner, double elevation,
                              bool& atStart)
{
    for (const bool end : {true, false}) {
        KalCompSolution* solution = face.getCompSolutionAt(end, elevation);
        // The start is tried first, so a face cut against the same partner at both ends answers
        // with its start. atStart is written only on a match; when null is returned it keeps the
        // caller's value.
        if (solution != nullptr && solution->partner == partner) {
            atStart = end;
            return solution;
        }
    }
    return nullptr;
}

// Looks through all solutions stored at both ends, not those of one elevation, so a revision at
// any height makes the face count as revised.
bool hasRevisedSolution(const KalWallSectionComp& face)
{
    for (const bool atStart : {true, false}) {
        for (int index = 0; index < face.solutionCount(atStart); ++index) {
            if (face.getCompSolution(atStart, index)->isRevised()) {
                return true;
            }
        }
    }
    return false;
}

// Accepts a null face, because the partner of a capped cut is null. Joints are recorded by
// sequence number in a set, so reaching one several times does no harm.
void addJointsOf(const KalWallSectionComp* face, std::set<std::uint64_t>& sequences)
{
    const KalWallSection* section = face != nullptr ? face->section() : nullptr;
    if (section == nullptr) {
        return;
    }
    for (const bool atStart : {true, false}) {
        if (const KalWallJoint* end = section->joint(atStart)) {
            sequences.insert(end->sequence);
        }
    }
}

// A revision marks the consumed face's cuts, moves its partners' cuts where the face met them and puts each
// partner's two cuts back in order, which may move the partner's cut at its far joint too.
void addReachOfRevision(const KalWallSectionComp& revised, std::set<std::uint64_t>& sequences)
{
    addJointsOf(&revised, sequences);
    for (const bool atStart : {true, false}) {
        for (int index = 0; index < revised.solutionCount(atStart); ++index) {
            const KalCompSolution* solution = revised.getCompSolution(atStart, index);
            // The same face may hold cuts at other heights that no revision touched; the partners
            // of those were not moved and are left out.
            if (solution->isRevised()) {
                addJointsOf(solution->partner, sequences);
            }
        }
    }
}

} // namespace

// Finds revisions from both sides: a face at this joint may itself have been consumed, or its cut
// may name a consumed face as partner although that face belongs to a section that does not end
// here. Either way the joints at both ends of the consumed face and of its revised partners are
// added. The set is added to, not cleared, so results of several joints can be gathered in one.
void KalWallJoint::collectJointsReachedByRevisions(std::set<std::uint64_t>& sequences) const
{
    for (const auto& connection : m_connections) {
        const KalWallSection* section = connection->section;
        if (section == nullptr) {
            continue;
        }
        for (int setIndex = 0; setIndex < section->componentSetCount(); ++setIndex) {
            const KalSectionCompSet& set = *section->componentSet(setIndex);
            for (int face = 0; face < set.componentCount(); ++face) {
                const KalWallSectionComp& component = *set.component(face);
                if (hasRevisedSolution(component)) {
                    addReachOfRevision(component, sequences);
                }
                // A face that a revision cut against another keeps that revised face as the partner of its cut.
                for (const bool atStart : {true, false}) {
                    for (int index = 0; index < component.solutionCount(atStart); ++index) {
                        const KalWallSectionComp* partner = component.getCompSolution(atStart, index)->partner;
                        // A face that is its own partner was already tested above, so it is passed
                        // over here.
                        if (partner != nullptr && partner != &component && hasRevisedSolution(*partner)) {
                            addReachOfRevision(*partner, sequences);
                        }
                    }
                }
            }
        }
    }
}

// Has each section at the joint judged over its own height variations, then lists those with a bad
// range and sets the joints at both of their ends dirty, since the other walls there were cut
// against a section that is now to be left out. Although the method is const, it changes the
// sections and joints it reaches through pointers.
void KalWallJoint::markBadSectionCompSets(std::vector<KalWallSection*>& sections) const
{
    const double widest = getMaxWallWidth();
    for (std::size_t index = 0; index < m_connections.size(); ++index) {
        KalWallSection* section = m_connections[index]->section;
        if (section == nullptr) {
            continue;
        }
        ZyGeDoubleArray heights;
        section->getAllHeightVariations(heights);
        const bool wasBad = !section->badHeightRanges.empty();
        static_cast<void>(markSectionContainsBadComponent(widest, static_cast<int>(index), heights));
        if (wasBad || !section->badHeightRanges.empty()) {
            appendOnce(sections, section);
            for (const bool atStart : {true, false}) {
                if (KalWallJoint* end = section->joint(atStart)) {
                    end->setDirty();
                }
            }
        }
    }
}

// Judges the section between neighbouring heights, so n heights give n - 1 ranges and fewer than
// two give none. Levels without a free end are passed over here; reviseIncorrectlyCleanedupComps
// handles consumed faces there. The connection's section must not be null, which the caller
// checks. Returns whether this call marked a range.
bool KalWallJoint::markSectionContainsBadComponent(double maxWallWidth, int connectionIndex,
                                                   const ZyGeDoubleArray& heights) const
{
    KalWallSection& section = *m_connections[static_cast<std::size_t>(connectionIndex)]->section;
    // Without a base curve the length is 0, so the section counts as short and goes on to the
    // embedding test below.
    const double length = section.baseCurve() != nullptr ? section.baseCurve()->length() : 0.0;
    bool marked = false;
    for (int level = 0; level + 1 < heights.length(); ++level) {
        const double bottom = heights[level];
        const double top = heights[level + 1];
        const KalSectionCompSet* set = section.componentSetAt(bottom);
        if (set == nullptr || !hasFreeEndAt(section, bottom)) {
            continue;
        }
        bool broken = false;
        for (int face = 0; face < set->componentCount() && !broken; ++face) {
            const KalWallSectionComp& component = *set->component(face);
            // One bad face condemns the whole range. A face with an override is exempt, and the
            // result is examined only once both ends are known to have a solution.
            broken = !component.hasCompOverride() && (component.getCompSolutionAt(true, bottom) == nullptr ||
                                                      component.getCompSolutionAt(false, bottom) == nullptr ||
                                                      component.isCleanupResultInvalid(bottom));
        }
        // A short section with a free end may lie wholly inside the walls it meets. Its corners and sides' middles
        // may all lie within them while some ground between does not, as a wedge that two walls leave open over
        // it: whether they draw that ground once the section is left out is known only once they are cleaned again
        // without it, so such a range is noted apart.
        bool open = false;
        // With a widest wall of 300, a section 500 long is tested and one 600 long is not. Once
        // this call has marked a lower range, the higher ones are judged by their faces alone.
        if (!broken && !marked && length < kEmbeddedLengthFactor * maxWallWidth) {
            // The middle of the range is used, 1500 for a range from 0 to 3000, so that the
            // outlines are taken inside it and not at a height where the components change.
            broken = SectionIsEmbedded(section, (bottom + top) / 2.0);
            open = broken && leavesGroundOpen(section, (bottom + top) / 2.0);
        }
        if (broken) {
            section.badHeightRanges.emplace_back(bottom, top, kBadRangeTolerance);
            marked = true;
            if (open) {
                // The range is copied from the entry just added, so one with open ground stands in
                // both lists and must be added to badHeightRanges first.
                section.groundOpenRanges.push_back(section.badHeightRanges.back());
            }
        }
    }
    return marked;
}

// Samples the start, middle and end of each segment of the section's first ring against the united
// outlines of the other walls at this joint; a single point outside refuses. It proves nothing
// about the ground between the samples, which is why the caller also asks leavesGroundOpen.
bool KalWallJoint::SectionIsEmbedded(const KalWallSection& section, double elevation) const
{
    constexpr int kAlone = 1;
    const KalWallJoint* start = section.startJoint();
    const KalWallJoint* end = section.endJoint();
    // Here an end is free only when its joint has one connection at all heights, a stricter test
    // than hasFreeEndAt makes: a section alone at this elevation but joined at another is not
    // taken as embedded.
    if ((start == nullptr || start->connectionCount() != kAlone) &&
        (end == nullptr || end->connectionCount() != kAlone)) {
        return false;
    }
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const std::unique_ptr<KalGeProfile> united = unitedOutlinesBeside(section, elevation);
    const std::unique_ptr<KalGeProfile> own = section.getSectionOutProfile(elevation);
    if (united == nullptr || own == nullptr || own->rings().empty()) {
        return false;
    }
    const KalGeRing& ring = *own->rings().front();
    for (int index = 0; index < ring.count(); ++index) {
        const KalGeSegment2d& segment = *ring.segmentAt(index);
        for (const ZyGePoint2d& point : {segment.startPoint(), Kal::midpoint(segment), segment.endPoint()}) {
            if (united->pointInProfile(point, tolerance) == kOutside) {
                return false;
            }
        }
    }
    return true;
}

// Returns null when no other section at the joint has an outline at the elevation, which both
// callers take as nothing to compare with.
std::unique_ptr<KalGeProfile> KalWallJoint::unitedOutlinesBeside(const KalWallSection& section, double elevation) const
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    std::unique_ptr<KalGeProfile> united;
    for (const auto& connection : m_connections) {
        if (connection->section == nullptr || connection->section == &section) {
            continue;
        }
        std::unique_ptr<KalGeProfile> outline = connection->section->getSectionOutProfile(elevation);
        if (outline == nullptr) {
            continue;
        }
        if (united == nullptr) {
            united = std::move(outline);
            continue;
        }
        Hosk::ErrorStatus status = Hosk::eOk;
        std::unique_ptr<KalGeProfile> next = united->unionWith(*outline, tolerance, &status);
        // An outline that cannot be united is dropped and the union so far is kept. The result may
        // then cover less than the walls do, which makes SectionIsEmbedded more likely to find a
        // point outside.
        if (status == Hosk::eOk && next != nullptr) {
            united = std::move(next);
        }
    }
    return united;
}

// Subtracts the other walls' union from the section's own outline and asks whether more than
// slivers remain. Missing outlines and a failed subtraction answer false, so the range is still
// marked bad by the caller but not noted as open.
bool KalWallJoint::leavesGroundOpen(const KalWallSection& section, double elevation) const
{
    const std::unique_ptr<KalGeProfile> united = unitedOutlinesBeside(section, elevation);
    const std::unique_ptr<KalGeProfile> own = section.getSectionOutProfile(elevation);
    if (united == nullptr || own == nullptr) {
        return false;
    }
    Hosk::ErrorStatus status = Hosk::eOk;
    const std::unique_ptr<KalGeProfile> open = own->subtractProfile(*united, ZyGeContext::gTol.equalPoint(), &status);
    return status == Hosk::eOk && open != nullptr && holdsGround(*open);
}

// Compares what the walls draw at the joint with the strips along their base curves. If the strips
// cover 10, the walls draw 9 and 8 of that lies on the strips, outside is 1 and undrawn is 2.
// False means the measures must not be used: a boolean failed, or only one of the two sides had
// any outline.
bool KalWallJoint::measurePlansAt(double elevation, PlanMeasures& measures) const
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    // A null profile adds nothing and counts as success. A failed union is reported, unlike in
    // unitedOutlinesBeside, because areas measured on a partial union would be wrong.
    const auto unite = [&](std::unique_ptr<KalGeProfile>& into, std::unique_ptr<KalGeProfile> profile) {
        if (profile == nullptr) {
            return true;
        }
        if (into == nullptr) {
            into = std::move(profile);
            return true;
        }
        Hosk::ErrorStatus status = Hosk::eOk;
        std::unique_ptr<KalGeProfile> next = into->unionWith(*profile, tolerance, &status);
        if (status != Hosk::eOk || next == nullptr) {
            return false;
        }
        into = std::move(next);
        return true;
    };
    std::unique_ptr<KalGeProfile> drawn;
    std::unique_ptr<KalGeProfile> strips;
    for (const auto& connection : m_connections) {
        const KalWallSection* section = connection->section;
        if (section == nullptr) {
            continue;
        }
        // A section left out at the elevation draws nothing there, but its ground is still to be drawn.
        bool standing = false;
        for (int index = 0; index < section->componentSetCount(); ++index) {
            standing = standing || section->componentSet(index)->existsAtElevation(elevation);
        }
        if (standing && !unite(strips, section->outlineAlongBaseCurve())) {
            return false;
        }
        const KalSectionCompSet* set = section->componentSetAt(elevation);
        // The strip is already in the union by now, so a section left out at this height still
        // counts towards the undrawn ground.
        if (set == nullptr) {
            continue;
        }
        KalPlanProfileList outlines;
        int revisedCount = 0;
        set->getCutProfilesAt(outlines, connection->isStart, std::numeric_limits<int>::max(), elevation,
                              ZyGeMatrix3d::kIdentity, revisedCount);
        // A wall draws nothing on the ground beyond the far face of a wall it ends on.
        KalPlanProfileList beyond;
        KalPlanProfileList beyondEnd;
        const KalSectionWallPointer wall(*section, ZyDb::kForNotify);
        if (wall.openStatus() == Hosk::eOk && wall != nullptr) {
            wall->wallImp()->getBeyondFarFaceProfiles(beyond, beyondEnd, *section, elevation, ZyGeMatrix3d::kIdentity);
        }
        for (std::unique_ptr<KalGeProfile>& profile : beyondEnd.profiles) {
            beyond.append(std::move(profile), 0);
        }
        for (std::unique_ptr<KalGeProfile>& outline : outlines.profiles) {
            for (const std::unique_ptr<KalGeProfile>& ground : beyond.profiles) {
                // A subtraction may take the whole outline and leave null, so the outline is
                // tested again before the next ground is taken from it; unite then accepts the
                // null as nothing drawn.
                if (outline == nullptr || ground == nullptr) {
                    continue;
                }
                Hosk::ErrorStatus status = Hosk::eOk;
                std::unique_ptr<KalGeProfile> rest = outline->subtractProfile(*ground, tolerance, &status);
                if (status != Hosk::eOk) {
                    return false;
                }
                outline = std::move(rest);
            }
            if (!unite(drawn, std::move(outline))) {
                return false;
            }
        }
    }
    measures = PlanMeasures{};
    // With neither drawing nor strips there is nothing to compare, and the zero measures are
    // valid. With only one of them the comparison fails, as where all sections standing here are
    // left out.
    if (drawn == nullptr || strips == nullptr) {
        return drawn == nullptr && strips == nullptr;
    }
    for (const KalGeRing* ring : drawn->rings()) {
        if (ring != nullptr && !ring->isCounterClockwise()) {
            // A hole runs clockwise and its signed area is negative, so subtracting it adds its
            // size: a ring of area -4 raises holes by 4.
            measures.holes -= ring->area();
        }
    }
    Hosk::ErrorStatus beyond = Hosk::eOk;
    Hosk::ErrorStatus within = Hosk::eOk;
    const std::unique_ptr<KalGeProfile> outside = drawn->subtractProfile(*strips, tolerance, &beyond);
    const std::unique_ptr<KalGeProfile> undrawn = strips->subtractProfile(*drawn, tolerance, &within);
    if (beyond != Hosk::eOk || within != Hosk::eOk) {
        return false;
    }
    measures.outside = outside != nullptr ? outside->area() : 0.0;
    measures.undrawn = undrawn != nullptr ? undrawn->area() : 0.0;
    return true;
}

// Counts the sections without a bad range at any height; one bad range is enough to leave a
// section out of the count.
int KalWallJoint::getGoodSectionCount() const
{
    return static_cast<int>(std::count_if(m_connections.begin(), m_connections.end(), [](const auto& connection) {
        return connection->section != nullptr && connection->section->badHeightRanges.empty();
    }));
}

// Goes through the levels of the joint and looks at each section at the bottom of the range.
// Sections with a free end are not revised, only reported if a face already carries a revised cut.
// On the others, a face with an invalid result is handed to reviseConsumedComp. ids takes the
// walls to report as cleaned, the neighbours' included, while revisedWalls takes only the
// section's own wall.
void KalWallJoint::reviseIncorrectlyCleanedupComps(std::vector<ZyDbObjectId>& ids,
                                                   std::vector<ZyDbObjectId>& revisedWalls)
{
    ZyGeDoubleArray elevations;
    getElevationVariations(elevations);
    for (int level = 0; level + 1 < elevations.length(); ++level) {
        const double elevation = elevations[level];
        for (const auto& connection : m_connections) {
            KalWallSection* section = connection->section;
            const KalSectionCompSet* set = section != nullptr ? section->componentSetAt(elevation) : nullptr;
            if (set == nullptr) {
                continue;
            }
            const auto revisedFace = [&](const KalWallSectionComp& component) {
                const KalCompSolution* start = component.getCompSolutionAt(true, elevation);
                const KalCompSolution* end = component.getCompSolutionAt(false, elevation);
                return start != nullptr && end != nullptr && (start->isRevised() || end->isRevised());
            };
            if (hasFreeEndAt(*section, elevation)) {
                for (int face = 0; face < set->componentCount(); ++face) {
                    if (revisedFace(*set->component(face))) {
                        reportRevised(*section, ids);
                        KalWallSystemGraph::appendOnce(revisedWalls, section->wallId);
                        // One revised face is enough to report the whole section at this level.
                        break;
                    }
                }
                continue;
            }
            for (int face = 0; face < set->componentCount(); ++face) {
                KalWallSectionComp& component = *set->component(face);
                // reviseConsumedComp uses both solutions without testing them, so a face lacking
                // either must be skipped here.
                if (component.getCompSolutionAt(true, elevation) == nullptr ||
                    component.getCompSolutionAt(false, elevation) == nullptr) {
                    continue;
                }
                if (!component.isCleanupResultInvalid(elevation)) {
                    if (revisedFace(component)) {
                        reportRevised(*section, ids);
                        KalWallSystemGraph::appendOnce(revisedWalls, section->wallId);
                    }
                    continue;
                }
                // Only ids grows here; revisedWalls is filled by the two branches above that find
                // a revised solution already in place.
                if (reviseConsumedComp(component, elevation)) {
                    reportRevised(*section, ids);
                }
            }
        }
    }
}

// Takes a consumed face out from between its two partners. The partners' lines are intersected,
// the cut that each made against this face is moved to the common point, and the face's own two
// solutions are flagged as revised. With partners along y = 0 and x = 0, both cuts move to (0, 0).
// The solutions are written only after the last test that can return false, so a refusal leaves
// the cuts in place.
bool KalWallJoint::reviseConsumedComp(KalWallSectionComp& component, double elevation) const
{
    KalCompSolution* startSolution = component.getCompSolutionAt(true, elevation);
    KalCompSolution* endSolution = component.getCompSolutionAt(false, elevation);
    KalWallSectionComp* startPartner = startSolution->partner;
    KalWallSectionComp* endPartner = endSolution->partner;
    // A partner serves when its own cleanup holds, or when it is held at both of its ends.
    const auto usable = [&](const KalWallSectionComp* partner) {
        return partner != nullptr && partner->polyline() != nullptr && partner->section() != nullptr &&
               (!partner->isCleanupResultInvalid(elevation) || bothJointsShared(*partner->section()));
    };
    if (!usable(startPartner) || !usable(endPartner)) {
        return false;
    }
    bool startBackIsStart = false;
    bool endBackIsStart = false;
    // The partner's end that met this face need not be the same end as the face's own: a face's
    // start may be cut against a partner's end. The flags filled here tell the clipping below
    // which end of each partner to shorten. Without a solution pointing back at this face there is
    // no cut to move.
    KalCompSolution* startBack = backSolution(*startPartner, &component, elevation, startBackIsStart);
    KalCompSolution* endBack = backSolution(*endPartner, &component, elevation, endBackIsStart);
    if (startBack == nullptr || endBack == nullptr) {
        return false;
    }
    const KalGePolyline2d& startLine = *startPartner->polyline();
    const KalGePolyline2d& endLine = *endPartner->polyline();
    ZyGePoint2dArray points;
    std::vector<KalGeCompCurve2d::Position> startPositions;
    std::vector<KalGeCompCurve2d::Position> endPositions;
    if (!startLine.intersectWith(endLine, points, &startPositions, &endPositions)) {
        return false;
    }
    constexpr int kPlainFaceSegments = 3;
    if (points.length() > 2 && startLine.count() == kPlainFaceSegments && endLine.count() == kPlainFaceSegments) {
        // Plain faces that cross more than twice: where the consumed face meets the start partner decides.
        points.setLogicalLength(0);
        // The points and their positions on the start line are read in parallel, so both are
        // emptied before the second intersection. The positions on the end line need no refresh,
        // as that partner's cut is located from the chosen point further down.
        startPositions.clear();
        std::vector<KalGeCompCurve2d::Position> ownPositions;
        if (component.polyline() == nullptr ||
            !startLine.intersectWith(*component.polyline(), points, &startPositions, &ownPositions)) {
            return false;
        }
    }
    if (startPartner->hasCompOverride() || endPartner->hasCompOverride()) {
        // Along the user's outlines the two partners meet where their overrides say.
        ZyGePoint2dArray overridePoints;
        std::vector<KalGeCompCurve2d::Position> overrideStart;
        std::vector<KalGeCompCurve2d::Position> overrideEnd;
        if (startPartner->compPlinesIntersect(*endPartner, startBackIsStart, endBackIsStart, startLine, endLine,
                                              overridePoints, overrideStart, overrideEnd)) {
            startPartner->keepIntersectPointsForModifierAndOverrides(*endPartner, startBackIsStart, endBackIsStart,
                                                                     startLine, endLine, overridePoints, overrideStart,
                                                                     overrideEnd);
            // The override points replace the plain crossings only when the partners meet along
            // their overrides; otherwise the points found before stay in use. The positions must
            // be replaced together with them.
            points = overridePoints;
            startPositions = std::move(overrideStart);
        }
    }
    if (points.isEmpty()) {
        return false;
    }
    int index = -1;
    double parameter = 0.0;
    // Several crossings may remain; this chooses the segment and parameter at which the start
    // partner is clipped at the end that met the consumed face.
    if (!KalWallSectionComp::getPolylineClipParams(startLine, startBackIsStart, points, startPositions, index,
                                                   parameter)) {
        return false;
    }
    startBack->segmentIndex = index;
    startBack->parameter = parameter;
    startPartner->reviseSolutionPoints(elevation);
    // The point is computed from the local index and parameter, not read back from the solution,
    // so whatever reviseSolutionPoints did to the start partner's cuts does not shift it.
    const ZyGePoint2d cut = index < startLine.count() ? startLine.pointAtParam(index, parameter) : ZyGePoint2d::kOrigin;
    // The same point has a different segment and parameter on the end partner's line. Locating it
    // there, instead of clipping that line separately, makes both partners end at one point.
    const KalGeCompCurve2d::Position onEnd = KalWallSectionComp::locateOnPolyline(endLine, cut, endBackIsStart);
    endBack->segmentIndex = onEnd.index;
    endBack->parameter = onEnd.param;
    endPartner->reviseSolutionPoints(elevation);
    // The consumed face keeps its old cut positions; the flags alone record the revision.
    // collectJointsReachedByRevisions and later calls of reviseIncorrectlyCleanedupComps recognise
    // the face by them.
    startSolution->setRevised(true);
    endSolution->setRevised(true);
    return true;
}
