#include "KalWallCleanup/KalSectionPlanFaces.h"

#include "KalWallCleanup/KalCompSolution.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSectionComp.h"
#include "KalWallCleanup/KalWallSystemGraph.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallStyles/KalDictEndcapStyle.h"

#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyGeContext.h"
#include "ZyGePoint3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

// Whether the other wall is the one next to the section at the joint on the side of its baseline, away from its
// layers: seen from the joint, the layers of the walls closing there turn one way about it, and that wall is the
// next one the other way round.
bool isBeyondBaseline(const KalWallSection& section, bool atStart, const KalWallJoint& joint,
                      const KalWallSection& other)
{
    const KalWallConnection* own = atStart ? section.startConnection : section.endConnection;
    if (own == nullptr) {
        return false;
    }
    const bool onRight = (std::fabs(section.rightWidth) > ZyGeContext::gTol.equalPoint()) == own->isStart;
    const auto turn = [](const ZyGeVector2d& from, const ZyGeVector2d& to) {
        const double angle = std::atan2(from.x * to.y - from.y * to.x, from.dotProduct(to));
        return angle <= 0.0 ? angle + 2.0 * std::numbers::pi : angle;
    };
    const KalWallConnection* next = nullptr;
    double nearest = 0.0;
    for (int index = 0; index < joint.connectionCount(); ++index) {
        const KalWallConnection* connection = joint.wallConnection(index);
        if (connection == own) {
            continue;
        }
        const double angle =
            onRight ? turn(own->direction, connection->direction) : turn(connection->direction, own->direction);
        if (next == nullptr || angle < nearest) {
            next = connection;
            nearest = angle;
        }
    }
    return next != nullptr && next->section != nullptr && next->section->isSameWallAs(other);
}

// Where one-sided walls only end at the face's joint at that end and the face was cut against another wall's face
// back along its own body: that end of the body, in graph coordinates. A body that is an arc is taken only where
// the point halfway along it between the cut and that end is asked for, and not where the wall bends away from its
// layers and was cut against the wall beyond its baseline: it curls into that wall's layers as they go on past the
// joint, and the space left between the two, outside both walls, is closed only by the way straight from the cut
// to the joint across the wall's own width.
bool bodyEndPastCut(const KalWallSectionComp& face, bool atStart, double elevation, ZyGePoint2d& end,
                    std::optional<ZyGePoint2d>* midway, bool jointAsked = false)
{
    const KalWallSection* section = face.section();
    const KalWallJoint* joint = section != nullptr ? section->joint(atStart) : nullptr;
    const KalCompSolution* found = face.getCompSolutionAt(atStart, elevation);
    const KalWallSection* partnerSection =
        found != nullptr && found->partner != nullptr ? found->partner->section() : nullptr;
    const KalGePolyline2d* polyline = face.polyline();
    if (joint == nullptr || partnerSection == nullptr || polyline == nullptr || polyline->count() < 3 ||
        found->unmitred || found->segmentIndex != (atStart ? 1 : polyline->count() - 2) ||
        partnerSection->isSameWallAs(*section)) {
        return false;
    }
    const KalGeSegment2d* segment = polyline->segmentAt(found->segmentIndex);
    if (segment == nullptr || (segment->isArc() && midway == nullptr) ||
        (!jointAsked && !joint->closesThroughItself(elevation))) {
        return false;
    }
    end = atStart ? segment->startPoint() : segment->endPoint();
    const ZyGePoint2d cut = face.getPointAtSolution(*found, atStart);
    if (cut.distanceTo(end) <= ZyGeContext::gTol.equalPoint()) {
        return false;
    }
    if (midway != nullptr) {
        midway->reset();
        if (segment->isArc()) {
            // The face runs along the wall, so an arc turning anticlockwise bends towards the wall's left.
            const bool layersOnLeft = std::fabs(section->leftWidth) > ZyGeContext::gTol.equalPoint();
            if ((segment->bulge() > 0.0) != layersOnLeft &&
                isBeyondBaseline(*section, atStart, *joint, *partnerSection)) {
                return false;
            }
            // The part of the body between the cut and its end, on the body's circle.
            const std::unique_ptr<KalGeSegment2d> run = segment->cloneSegment();
            if ((atStart ? run->setEndPoint(cut) : run->setStartPoint(cut)) != Hosk::eOk) {
                return false;
            }
            *midway = run->midPoint();
        }
    }
    return true;
}

// The direction from the face's end at the start (end) back along its straight body; false for an arc.
bool backAlongBody(const KalWallSectionComp& face, bool atStart, ZyGeVector2d& back)
{
    const KalGePolyline2d* polyline = face.polyline();
    const KalGeSegment2d* body = polyline != nullptr && polyline->count() >= 3
                                     ? polyline->segmentAt(atStart ? 1 : polyline->count() - 2)
                                     : nullptr;
    if (body == nullptr || body->isArc()) {
        return false;
    }
    const ZyGeVector2d along = atStart ? body->endPoint() - body->startPoint() : body->startPoint() - body->endPoint();
    const double length = along.length();
    if (length <= ZyGeContext::gTol.equalPoint()) {
        return false;
    }
    back = along / length;
    return true;
}

// How far back along the faces an outline near the joint is taken, in the spans of the cuts and the walls'
// widths about the joint: far enough that only what lies near the joint is asked of it.
constexpr double kReachPerSpan = 10.0;

} // namespace

KalSectionPlanFaces::KalSectionPlanFaces(const KalSectionCompSet& set, const ZyGeMatrix3d& toWall,
                                         double bottomElevation)
    : m_set(set), m_graphToOutline(set.section != nullptr ? set.section->graphToWallMatrix(toWall) : toWall),
      m_bottomElevation(bottomElevation)
{
    collectFaces();
}

KalSectionPlanFaces::KalSectionPlanFaces(const KalSectionCompSet& set, const SeenFrom& viewer)
    : m_set(set), m_graphToOutline(viewer.graphToOutline)
{
    collectFaces();
}

void KalSectionPlanFaces::collectFaces()
{
    const bool mirrored = m_set.section != nullptr && m_set.section->isBlkInsertMatrixMirrored();
    for (int index = 0; index < m_set.componentCount(); ++index) {
        const KalWallSectionComp* component = m_set.component(index);
        if (std::find(m_faces.begin(), m_faces.end(), component) != m_faces.end()) {
            continue;
        }
        const KalWallSectionComp* other = component->twin;
        // The first face of a component is its right part unless the placement mirrors the wall.
        if (other != nullptr && other->isRightPart() == !mirrored && component->isRightPart() == mirrored) {
            std::swap(component, other);
        }
        m_faces.push_back(component);
        if (other != nullptr) {
            m_faces.push_back(other);
        }
    }
}

int KalSectionPlanFaces::componentIndex(int index) const
{
    return face(index).styleComponentIndex;
}

int KalSectionPlanFaces::twin(int index) const
{
    const KalWallSectionComp* other = face(index).twin;
    const auto found = std::find(m_faces.begin(), m_faces.end(), other);
    return other != nullptr && found != m_faces.end() ? static_cast<int>(found - m_faces.begin()) : -1;
}

bool KalSectionPlanFaces::isSingleLine(int index) const
{
    return face(index).isSingleLine();
}

bool KalSectionPlanFaces::hasModifier(int index) const
{
    return face(index).hasModifier();
}

bool KalSectionPlanFaces::hasCompOverride(int index) const
{
    return face(index).hasCompOverride();
}

bool KalSectionPlanFaces::solutionAt(int index, bool atStart, double elevation, Solution& solution) const
{
    const KalCompSolution* found = face(index).getCompSolutionAt(atStart, world(elevation));
    if (found == nullptr) {
        return false;
    }
    solution.endcapRequired = found->endcapRequired();
    solution.cleanedUpToOther = found->partner != nullptr;
    solution.partnerSection = found->partner != nullptr ? found->partner->section() : nullptr;
    solution.revised = found->isRevised();
    solution.rotatedExtendor = found->rotatedExtendor();
    solution.unmitred = found->unmitred;
    solution.closesAlongPartner = found->closesAlongPartner && !found->closingCorners.empty();
    solution.closingCorners.clear();
    std::vector<ZyGePoint2d> corners = found->closingCorners;
    if (corners.empty()) {
        corners = cornersAlongStemsStraightEnd(index, atStart, elevation);
    }
    for (const ZyGePoint2d& corner : corners) {
        ZyGePoint3d lifted(corner.x, corner.y, 0.0);
        lifted.transformBy(m_graphToOutline);
        solution.closingCorners.emplace_back(lifted.x, lifted.y);
    }
    return true;
}

std::vector<ZyGePoint2d> KalSectionPlanFaces::cornersAlongStemsStraightEnd(int index, bool atStart,
                                                                           double elevation) const
{
    const KalWallSectionComp& own = face(index);
    const KalWallSection* section = own.section();
    const KalWallJoint* joint = section != nullptr ? section->joint(atStart) : nullptr;
    const KalCompSolution* found = own.getCompSolutionAt(atStart, world(elevation));
    const KalWallSectionComp* partner = found != nullptr ? found->partner : nullptr;
    const KalWallSectionComp* partnerTwin = partner != nullptr ? partner->twin : nullptr;
    const KalWallSection* stem = partner != nullptr ? partner->section() : nullptr;
    const KalCompSolution* twinFound =
        own.twin != nullptr ? own.twin->getCompSolutionAt(atStart, world(elevation)) : nullptr;
    if (joint == nullptr || partnerTwin == nullptr || stem == nullptr || twinFound == nullptr ||
        twinFound->partner == nullptr || twinFound->partner->section() == stem || !twinFound->closingCorners.empty() ||
        joint->connectionCount() < 3 || section->continuationAt(joint) == nullptr || stem->isSameWallAs(*section) ||
        stem->continuationAt(joint) != nullptr) {
        return {};
    }
    const bool stemAtStart = stem->startConnection != nullptr && stem->startConnection->joint == joint;
    if (!stemAtStart && (stem->endConnection == nullptr || stem->endConnection->joint != joint)) {
        return {};
    }
    // The partner's component is closed straight from its cut to its twin's end where that twin has no partner.
    const KalCompSolution* partnerFound = partner->getCompSolutionAt(stemAtStart, world(elevation));
    const KalCompSolution* partnerTwinFound = partnerTwin->getCompSolutionAt(stemAtStart, world(elevation));
    if (partnerFound == nullptr || partnerTwinFound == nullptr || partnerTwinFound->partner != nullptr ||
        !partnerFound->closingCorners.empty()) {
        return {};
    }
    const KalGePolyline2d* ownLine = own.polyline();
    if (ownLine == nullptr || ownLine->count() < 3) {
        return {};
    }
    // Where that straight end leaves this face on the side away from its twin, the way from this face's cut
    // to the joint's point runs across the component short of the partner's end, and the sliver between the
    // two, beyond the stem's end, is left to neither. The component runs on along its face instead, to where
    // the way from the partner's twin's end to the joint's point crosses it, and on to that point: the part
    // of it inside the stem is cut away by the stem's stronger layers, and it keeps within its own face.
    const ZyGePoint2d cut = own.getPointAtSolution(*found, atStart);
    const ZyGePoint2d twinCut = own.twin->getPointAtSolution(*twinFound, atStart);
    const ZyGePoint2d partnerEnd = partnerTwin->getPointAtSolution(*partnerTwinFound, stemAtStart);
    const KalGeSegment2d* body = ownLine->segmentAt(atStart ? 1 : ownLine->count() - 2);
    if (body == nullptr || body->isArc()) {
        return {};
    }
    const ZyGeVector2d along = body->endPoint() - body->startPoint();
    const auto side = [&](const ZyGePoint2d& at) {
        const ZyGeVector2d offset = at - cut;
        return along.x * offset.y - along.y * offset.x;
    };
    const double tolerance = ZyGeContext::gTol.equalPoint() * along.length();
    const double towardsTwin = side(twinCut);
    const double towardsEnd = side(partnerEnd);
    if (std::fabs(towardsTwin) <= tolerance || std::fabs(towardsEnd) <= tolerance ||
        (towardsTwin > 0.0) == (towardsEnd > 0.0)) {
        return {};
    }
    const ZyGePoint2d point = joint->compJointLocation(&own, world(elevation));
    const double pointSide = side(point);
    if ((pointSide > 0.0) != (towardsTwin > 0.0) || std::fabs(pointSide) <= tolerance) {
        return {};
    }
    const ZyGePoint2d turn = partnerEnd + (point - partnerEnd) * (towardsEnd / (towardsEnd - pointSide));
    return {turn, point};
}

std::unique_ptr<KalGePolyline2d> KalSectionPlanFaces::partnerClippedPolyline(int index, bool atStart,
                                                                             double elevation) const
{
    const KalCompSolution* found = face(index).getCompSolutionAt(atStart, world(elevation));
    if (found == nullptr || found->partner == nullptr) {
        return nullptr;
    }
    std::unique_ptr<KalGePolyline2d> polyline = found->partner->clippedPolyline(world(elevation));
    if (polyline != nullptr) {
        // The partner's outline in this wall's coordinates.
        polyline->transformBy(m_graphToOutline);
    }
    return polyline;
}

bool KalSectionPlanFaces::partnerHasCleanupOverrideEdge(int index, bool atStart, double elevation) const
{
    const KalCompSolution* found = face(index).getCompSolutionAt(atStart, world(elevation));
    return found != nullptr && found->partner != nullptr &&
           found->partner->clippedPolylineHasCleanupOverrideEdge(world(elevation));
}

ZyGePoint2d KalSectionPlanFaces::jointLocation(int index, bool atStart, double elevation) const
{
    const KalWallSection* section = face(index).section();
    const KalWallJoint* joint = section != nullptr ? section->joint(atStart) : nullptr;
    if (joint == nullptr || section->graph() == nullptr) {
        return ZyGePoint2d::kOrigin;
    }
    const ZyGePoint2d point = joint->compJointLocation(&face(index), world(elevation));
    ZyGePoint3d lifted(point.x, point.y, 0.0);
    lifted.transformBy(m_graphToOutline);
    return ZyGePoint2d(lifted.x, lifted.y);
}

std::optional<ZyGePoint2d> KalSectionPlanFaces::wallsMeetAt(bool atStart) const
{
    const KalWallSection* section = faceCount() > 0 ? face(0).section() : nullptr;
    const KalWallJoint* joint = section != nullptr ? section->joint(atStart) : nullptr;
    if (joint == nullptr || section->graph() == nullptr) {
        return std::nullopt;
    }
    ZyGePoint3d lifted(joint->location().x, joint->location().y, 0.0);
    lifted.transformBy(m_graphToOutline);
    return ZyGePoint2d(lifted.x, lifted.y);
}

std::optional<KalSectionPlanFaces::PartnerAtJoint> KalSectionPlanFaces::partnerAtJoint(int index, bool atStart,
                                                                                       double elevation) const
{
    PartnerAtJoint at;
    const KalWallSection* section = face(index).section();
    at.joint = section != nullptr ? section->joint(atStart) : nullptr;
    const KalCompSolution* found = face(index).getCompSolutionAt(atStart, world(elevation));
    at.partner = found != nullptr ? found->partner : nullptr;
    at.partnerTwin = at.partner != nullptr ? at.partner->twin : nullptr;
    at.partnerSection = at.partner != nullptr ? at.partner->section() : nullptr;
    if (at.joint == nullptr || at.partnerTwin == nullptr || at.partnerSection == nullptr) {
        return std::nullopt;
    }
    at.partnerAtStart =
        at.partnerSection->startConnection != nullptr && at.partnerSection->startConnection->joint == at.joint;
    return at;
}

bool KalSectionPlanFaces::partnerClosedStraightTo(int index, bool atStart, double elevation, ZyGePoint2d& point) const
{
    const std::optional<PartnerAtJoint> at = partnerAtJoint(index, atStart, elevation);
    if (!at) {
        return false;
    }
    const KalWallSection* section = face(index).section();
    const auto& [joint, partner, partnerTwin, partnerSection, partnerAtStart] = *at;
    if (!partnerAtStart &&
        (partnerSection->endConnection == nullptr || partnerSection->endConnection->joint != joint)) {
        return false;
    }
    // As the plan closes a component: one with a face that could not be mitred, where its wall ends, is closed
    // straight; this holds only where more than two walls meet at the joint and neither this wall nor the
    // partner's runs on through it.
    const KalCompSolution* own = partner->getCompSolutionAt(partnerAtStart, world(elevation));
    const KalCompSolution* other = partnerTwin->getCompSolutionAt(partnerAtStart, world(elevation));
    if (own == nullptr || other == nullptr || (!own->unmitred && !other->unmitred) || own->partner == nullptr ||
        other->partner == nullptr || own->partner->section() == other->partner->section() ||
        !(partnerAtStart ? partnerSection->startOfMainWall() : partnerSection->endOfMainWall()) ||
        joint->connectionCount() < 3 || partnerSection->isSameWallAs(*section) ||
        section->continuationAt(joint) != nullptr || partnerSection->continuationAt(joint) != nullptr) {
        return false;
    }
    const std::unique_ptr<KalGePolyline2d> outline = partnerTwin->clippedPolyline(world(elevation));
    if (outline == nullptr || outline->isEmpty()) {
        return false;
    }
    ZyGePoint3d lifted = partnerAtStart ? ZyGePoint3d(outline->startPoint().x, outline->startPoint().y, 0.0)
                                        : ZyGePoint3d(outline->endPoint().x, outline->endPoint().y, 0.0);
    lifted.transformBy(m_graphToOutline);
    point = ZyGePoint2d(lifted.x, lifted.y);
    return true;
}

bool KalSectionPlanFaces::partnerClosesThroughJointPoint(int index, bool atStart, double elevation,
                                                         std::optional<ZyGePoint2d>& twinEnd) const
{
    twinEnd.reset();
    const KalWallSection* section = face(index).section();
    const KalWallJoint* joint = section != nullptr ? section->joint(atStart) : nullptr;
    const KalCompSolution* found = face(index).getCompSolutionAt(atStart, world(elevation));
    const KalWallSectionComp* partner = found != nullptr ? found->partner : nullptr;
    const KalWallSection* partnerSection = partner != nullptr ? partner->section() : nullptr;
    if (joint == nullptr || partnerSection == nullptr) {
        return true;
    }
    std::optional<bool>& onlyEnds = m_onlyEndsAt[atStart ? 0 : 1];
    if (!onlyEnds.has_value()) {
        onlyEnds = joint->connectionCount() >= 3;
        for (int connection = 0; *onlyEnds && connection < joint->connectionCount(); ++connection) {
            const KalWallSection* other = joint->wallConnection(connection)->section;
            onlyEnds = other != nullptr && other->continuationAt(joint) == nullptr;
        }
    }
    if (!*onlyEnds) {
        return true;
    }
    const bool partnerAtStart =
        partnerSection->startConnection != nullptr && partnerSection->startConnection->joint == joint;
    if (!partnerAtStart &&
        (partnerSection->endConnection == nullptr || partnerSection->endConnection->joint != joint)) {
        return false;
    }
    // The partner's component closes through its group's point, as this one does, unless, as the plan closes a
    // component, it is closed straight or along corners of its own: a face of it without a partner, both faces
    // against one section, or a face that ends square where its wall ends.
    const KalCompSolution* own = partner->getCompSolutionAt(partnerAtStart, world(elevation));
    const KalCompSolution* other =
        partner->twin != nullptr ? partner->twin->getCompSolutionAt(partnerAtStart, world(elevation)) : nullptr;
    if (own == nullptr || other == nullptr || own->partner == nullptr || other->partner == nullptr ||
        own->partner->section() == other->partner->section() || !own->closingCorners.empty() ||
        !other->closingCorners.empty()) {
        return false;
    }
    const bool endsSquare = own->unmitred || own->endcapRequired() || other->unmitred || other->endcapRequired();
    const bool endsWallHere = partnerAtStart ? partnerSection->startOfMainWall() : partnerSection->endOfMainWall();
    if (endsSquare && endsWallHere) {
        return false;
    }
    // The twin's outline ends where it was cut.
    const ZyGePoint2d cut = partner->twin->getPointAtSolution(*other, partnerAtStart);
    ZyGePoint3d lifted(cut.x, cut.y, 0.0);
    lifted.transformBy(m_graphToOutline);
    twinEnd = ZyGePoint2d(lifted.x, lifted.y);
    return true;
}

bool KalSectionPlanFaces::cutBackAlongBody(int index, bool atStart, double elevation, ZyGePoint2d& bodyEnd,
                                           std::optional<ZyGePoint2d>& midway) const
{
    ZyGePoint2d end;
    if (!bodyEndPastCut(face(index), atStart, world(elevation), end, &midway)) {
        return false;
    }
    const auto toOutline = [&](const ZyGePoint2d& point) {
        ZyGePoint3d lifted(point.x, point.y, 0.0);
        lifted.transformBy(m_graphToOutline);
        return ZyGePoint2d(lifted.x, lifted.y);
    };
    bodyEnd = toOutline(end);
    if (midway.has_value()) {
        midway = toOutline(*midway);
    }
    return true;
}

bool KalSectionPlanFaces::partnerRunsOnAlongArc(int index, bool atStart, double elevation, ZyGePoint2d& bodyEnd,
                                                ZyGePoint2d& midway) const
{
    const std::optional<PartnerAtJoint> at = partnerAtJoint(index, atStart, elevation);
    ZyGePoint2d end;
    std::optional<ZyGePoint2d> halfway;
    if (!at || !bodyEndPastCut(*at->partner, at->partnerAtStart, world(elevation), end, &halfway) ||
        !halfway.has_value()) {
        return false;
    }
    const auto toOutline = [&](const ZyGePoint2d& point) {
        ZyGePoint3d lifted(point.x, point.y, 0.0);
        lifted.transformBy(m_graphToOutline);
        return ZyGePoint2d(lifted.x, lifted.y);
    };
    bodyEnd = toOutline(end);
    midway = toOutline(*halfway);
    return true;
}

bool KalSectionPlanFaces::closesThroughJoint(bool atStart, double elevation) const
{
    const KalWallJoint* joint = m_set.section != nullptr ? m_set.section->joint(atStart) : nullptr;
    return joint != nullptr && joint->closesThroughItself(world(elevation));
}

bool KalSectionPlanFaces::partnerOutlineThroughJointPoint(int index, bool atStart, double elevation,
                                                          std::vector<ZyGePoint2d>& ring) const
{
    ring.clear();
    const std::optional<PartnerAtJoint> at = partnerAtJoint(index, atStart, elevation);
    if (!at) {
        return false;
    }
    const KalWallSection* section = face(index).section();
    const auto& [joint, partner, partnerTwin, partnerSection, partnerAtStart] = *at;
    // Near the joint the outline runs along the faces' bodies: from a point far enough back along each to each
    // one's cut.
    const KalCompSolution* partnerFound = partner->getCompSolutionAt(partnerAtStart, world(elevation));
    const KalCompSolution* twinFound = partnerTwin->getCompSolutionAt(partnerAtStart, world(elevation));
    ZyGeVector2d partnerBack;
    ZyGeVector2d twinBack;
    if (partnerFound == nullptr || twinFound == nullptr || !backAlongBody(*partner, partnerAtStart, partnerBack) ||
        !backAlongBody(*partnerTwin, partnerAtStart, twinBack)) {
        return false;
    }
    const ZyGePoint2d partnerCut = partner->getPointAtSolution(*partnerFound, partnerAtStart);
    const ZyGePoint2d twinCut = partnerTwin->getPointAtSolution(*twinFound, partnerAtStart);
    const ZyGePoint2d point = joint->compJointLocation(partner, world(elevation));
    const double reach =
        kReachPerSpan * (partnerCut.distanceTo(point) + twinCut.distanceTo(point) + partnerSection->leftWidth +
                         partnerSection->rightWidth + section->leftWidth + section->rightWidth);
    ring.push_back(partnerCut + partnerBack * reach);
    ring.push_back(partnerCut);
    const bool runsOn = joint->closesThroughItself(world(elevation));
    ZyGePoint2d end;
    if (runsOn && bodyEndPastCut(*partner, partnerAtStart, world(elevation), end, nullptr, true)) {
        ring.push_back(end);
    }
    ring.push_back(point);
    if (runsOn && bodyEndPastCut(*partnerTwin, partnerAtStart, world(elevation), end, nullptr, true)) {
        ring.push_back(end);
    }
    ring.push_back(twinCut);
    ring.push_back(twinCut + twinBack * reach);
    for (ZyGePoint2d& point : ring) {
        ZyGePoint3d lifted(point.x, point.y, 0.0);
        lifted.transformBy(m_graphToOutline);
        point = ZyGePoint2d(lifted.x, lifted.y);
    }
    return true;
}

std::unique_ptr<KalGePolyline2d> KalSectionPlanFaces::clippedPolyline(int index, double elevation) const
{
    std::unique_ptr<KalGePolyline2d> polyline = face(index).clippedPolyline(world(elevation));
    if (polyline != nullptr) {
        polyline->transformBy(m_graphToOutline);
    }
    return polyline;
}

bool KalSectionPlanFaces::displayOrderPriorities(int index, int& startPriority, int& endPriority) const
{
    startPriority = face(index).startDisplayOrderPriority();
    endPriority = face(index).endingDisplayOrderPriority();
    return true;
}

bool KalSectionPlanFaces::isCleanupToSelf(int index, bool atStart, double elevation) const
{
    return face(index).isCleanupToSelf(atStart, world(elevation));
}

bool KalSectionPlanFaces::yieldToEqualPriorities(bool atStart, double elevation) const
{
    return m_set.yieldsWhereUnmitred(atStart, world(elevation));
}

bool KalSectionPlanFaces::startsWall() const
{
    return m_set.section != nullptr && m_set.section->startOfMainWall();
}

bool KalSectionPlanFaces::endsWall() const
{
    return m_set.section != nullptr && m_set.section->endOfMainWall();
}

ZyDbObjectId KalSectionPlanFaces::cleanupEditEndcapStyleId(bool atStart) const
{
    const KalWallSection* section = m_set.section;
    const KalWallJoint* joint = section != nullptr ? section->joint(atStart) : nullptr;
    if (joint == nullptr || section->graph() == nullptr ||
        !KalWallModifierUtils::isActiveWallJointInCleanupEIP(joint)) {
        return ZyDbObjectId();
    }
    return KalDictEndcapStyle::getStandardEndcapStyle(section->graph()->database());
}

const KalWallSection* KalSectionPlanFaces::cleanupSection() const
{
    return m_set.section;
}
