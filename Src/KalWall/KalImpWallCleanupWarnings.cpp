// Why the plan could not close a component's outline although both of its faces were cut at both ends: the
// crossings of the outline are found and told by where they lie, next to a joint where two walls continue in a
// line, at a free end, or against a wall that overlaps this one.
#include "App/QuintorApp.h"
#include "KalWall/KalDbWall.h"
#include "KalWall/KalImpWall.h"
#include "KalWallCleanup/KalCompSolution.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallJoint.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSectionComp.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallPlan/KalWallPlanStrings.h"
#include "KalWallStyles/KalDbWallStyle.h"

#include "Profiles/KalGeIntersect.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeRing.h"

#include "ZyDbOpen.h"
#include "ZyGeContext.h"
#include "ZyGePoint3d.h"

#include <string>
#include <vector>

namespace {

// The solution of a face that lies on the segment after the start extension is an ordinary cut.
constexpr int kFirstBodySegment = 1;

std::wstring resourceText(int number)
{
    std::wstring text;
    QuintorApp::sStringFromResource(number, text, 0);
    return text;
}

bool isOverrideSegment(const KalGeSegment2d* segment)
{
    return KalWallModifierUtils::isWallCleanupOverrideSegment(segment);
}

// Where the ring's segments cross one another. Neighbouring segments share an end, so a crossing of two
// neighbours counts only away from the ends of one of them.
std::vector<ZyGePoint2d> crossingsOf(const KalGeRing& ring)
{
    std::vector<ZyGePoint2d> points;
    const double tolerance = ZyGeContext::gTol.equalPoint();
    const int count = ring.count();
    const auto awayFromEnds = [&](const KalGeSegment2d& segment, const ZyGePoint2d& point) {
        return point.distanceTo(segment.startPoint()) >= tolerance && point.distanceTo(segment.endPoint()) >= tolerance;
    };
    for (int first = 0; first < count; ++first) {
        const KalGeSegment2d* one = ring.segmentAt(first);
        if (one == nullptr || one->curvePtr() == nullptr || isOverrideSegment(one)) {
            continue;
        }
        for (int second = first + 1; second < count; ++second) {
            const KalGeSegment2d* other = ring.segmentAt(second);
            if (other == nullptr || other->curvePtr() == nullptr || isOverrideSegment(other) ||
                one->isColinearTo(*other)) {
                continue;
            }
            int found = 0;
            ZyGePoint2d points2[2];
            if (!KalGeIntersect::intersectCurves(*one->curvePtr(), *other->curvePtr(), found, points2[0], points2[1])) {
                continue;
            }
            const bool neighbours = second == first + 1 || (first == 0 && second == count - 1);
            for (int index = 0; index < found && index < 2; ++index) {
                const ZyGePoint2d& point = points2[index];
                if (!neighbours || awayFromEnds(*one, point) || awayFromEnds(*other, point)) {
                    points.push_back(point);
                }
            }
        }
    }
    return points;
}

// Where two walls meet at a joint and run on in one line.
bool isInLineJoint(const KalWallSection& section, bool atStart)
{
    constexpr int kTwoWalls = 2;
    const KalWallJoint* joint = section.joint(atStart);
    const KalWallConnection* own = section.connection(atStart);
    if (joint == nullptr || own == nullptr || joint->connectionCount() != kTwoWalls) {
        return false;
    }
    const KalWallConnection* other = joint->nextLeftConnection(own);
    if (other == nullptr) {
        return false;
    }
    const ZyGeVector2d ownDirection = own->direction.normal();
    const ZyGeVector2d otherDirection = other->direction.normal();
    return ownDirection.isParallelTo(otherDirection) && !ownDirection.isEqualTo(otherDirection);
}

ZyGePoint2d jointPoint(const KalWallSection& section, bool atStart, const ZyGeMatrix3d& graphToWall)
{
    const KalWallJoint* joint = section.joint(atStart);
    const ZyGePoint2d location =
        joint != nullptr ? joint->location() : (atStart ? section.startPoint() : section.endPoint());
    ZyGePoint3d lifted(location.x, location.y, 0.0);
    lifted.transformBy(graphToWall);
    return ZyGePoint2d(lifted.x, lifted.y);
}

// The first (at the start) or last segment of a face's clipped outline, when its cut there was not an
// ordinary one: made on a turned extension or on another segment than the first of the body.
const KalGeSegment2d* unusualEndSegment(const KalGePolyline2d& outline, const KalCompSolution* solution, bool atStart)
{
    if (solution == nullptr || outline.isEmpty() ||
        (!solution->rotatedExtendor() && solution->segmentIndex == kFirstBodySegment)) {
        return nullptr;
    }
    return atStart ? outline.firstSegment() : outline.lastSegment();
}

bool liesAt(const ZyGePoint2d& point, const KalGePolyline2d* cap, const KalGeSegment2d* ownEnd,
            const KalGeSegment2d* twinEnd)
{
    const double tolerance = ZyGeContext::gTol.equalPoint();
    return (cap != nullptr && !cap->isEmpty() && cap->getMinimumDistanceTo(point) <= tolerance) ||
           (ownEnd != nullptr && ownEnd->isOn(point)) || (twinEnd != nullptr && twinEnd->isOn(point));
}

} // namespace

void KalImpWall::addWarningDataForCompNotIntersect(const CompNotIntersect& broken) const
{
    const KalDbWall* wall = dbWall();
    if (wall == nullptr || broken.section == nullptr || broken.twinPline == nullptr || broken.compPline == nullptr ||
        broken.comp == nullptr || broken.twin == nullptr) {
        return;
    }
    const KalWallSection& section = *broken.section;
    std::vector<ZyGePoint2d> points;
    if (broken.ring != nullptr) {
        points = crossingsOf(*broken.ring);
    }

    // Crossings next to a joint where the wall runs on into another in a line.
    const bool startInLine = isInLineJoint(section, true);
    const bool endInLine = isInLineJoint(section, false);
    const ZyGePoint2d startJoint = jointPoint(section, true, broken.graphToWall);
    const ZyGePoint2d endJoint = jointPoint(section, false, broken.graphToWall);
    for (auto point = points.size(); point-- > 0;) {
        const double toStart = points[point].distanceTo(startJoint);
        const double toEnd = points[point].distanceTo(endJoint);
        if ((startInLine && toStart < toEnd) || (endInLine && toEnd < toStart)) {
            addWallWarning({resourceText(kCrossingAtStraightJointTitle), resourceText(kCrossingAtStraightJointText),
                            kWallCleanupWarningHelpId});
            points.erase(points.begin() + static_cast<std::ptrdiff_t>(point));
        }
    }
    if (points.empty()) {
        return;
    }

    // Which ends the crossings lie at.
    const double elevation = broken.elevation + bottomElevation();
    const KalCompSolution* ownStart = broken.comp->getCompSolutionAt(true, elevation);
    const KalCompSolution* ownEnd = broken.comp->getCompSolutionAt(false, elevation);
    const KalCompSolution* twinStart = broken.twin->getCompSolutionAt(true, elevation);
    const KalCompSolution* twinEnd = broken.twin->getCompSolutionAt(false, elevation);
    const KalGeSegment2d* ownStartSegment = unusualEndSegment(*broken.compPline, ownStart, true);
    const KalGeSegment2d* twinStartSegment = unusualEndSegment(*broken.twinPline, twinStart, true);
    const KalGeSegment2d* ownEndSegment = unusualEndSegment(*broken.compPline, ownEnd, false);
    const KalGeSegment2d* twinEndSegment = unusualEndSegment(*broken.twinPline, twinEnd, false);
    bool atStart = false;
    bool atEnd = false;
    for (const ZyGePoint2d& point : points) {
        if (liesAt(point, broken.startCap, ownStartSegment, twinStartSegment)) {
            atStart = true;
        } else if (liesAt(point, broken.endCap, ownEndSegment, twinEndSegment)) {
            atEnd = true;
        }
    }

    // The faces the component was cut against; the twin's when the component's own partner at the end in
    // question is a face of this wall. Another placement of a reference wall is another wall.
    const auto partnerOf = [](const KalCompSolution* solution) {
        return solution != nullptr ? solution->partner : nullptr;
    };
    const auto inThisWall = [&](const KalWallSectionComp* partner) {
        return partner != nullptr && partner->section() != nullptr && partner->section()->isSameWallAs(section);
    };
    const KalWallSectionComp* startPartner = partnerOf(ownStart);
    const KalWallSectionComp* endPartner = partnerOf(ownEnd);
    const KalWallSectionComp* secondStartPartner = nullptr;
    const KalWallSectionComp* secondEndPartner = nullptr;
    if ((atStart && inThisWall(startPartner)) || (atEnd && inThisWall(endPartner))) {
        secondStartPartner = startPartner;
        secondEndPartner = endPartner;
        startPartner = partnerOf(twinStart);
        endPartner = partnerOf(twinEnd);
    }

    // The wall of the partner at the end in question.
    const KalWallSectionComp* examined = atStart ? startPartner : (atEnd ? endPartner : nullptr);
    int partnerComponents = -1;
    bool partlyOverlapping = false;
    if (examined != nullptr && !inThisWall(examined) && examined->section() != nullptr) {
        const KalWallSection& partnerSection = *examined->section();
        std::int32_t relationship = kOverlapNotApplicable;
        if (partnerSection.wallId == wall->objectId()) {
            // Another placement of this wall: of this wall's style, and lying where its insert puts it.
            partnerComponents = broken.style != nullptr ? broken.style->numComponents() : -1;
            relationship = getOverlapRelationshipWithPlacement(partnerSection.blockTransform);
        } else {
            ZyDbObjectPointer<KalDbWall> partnerWall(partnerSection.wallId, ZyDb::kForRead);
            if (partnerWall.openStatus() != Hosk::eOk) {
                return;
            }
            ZyDbObjectPointer<KalDbWallStyle> partnerStyle(partnerWall->wallImp()->styleId(), ZyDb::kForRead);
            if (partnerStyle.openStatus() == Hosk::eOk) {
                partnerComponents = partnerStyle->numComponents();
            }
            relationship = getOverlapRelationship(partnerWall.object());
        }
        if (relationship == kLargeOverlap) {
            addWallWarning({resourceText(kComponentsDoNotMeetTitle), resourceText(kComponentsDoNotMeetText)});
            return;
        }
        partlyOverlapping = relationship == kPartialOverlap;
    }

    if ((atStart && startPartner == nullptr && secondStartPartner == nullptr) ||
        (!atStart && atEnd && endPartner == nullptr && secondEndPartner == nullptr)) {
        addWallWarning({resourceText(kCrossingAtFreeEndTitle), resourceText(kCrossingAtFreeEndText)});
        return;
    }
    const bool shaped = broken.comp->hasModifier() || broken.comp->hasCompOverride() || broken.twin->hasModifier() ||
                        broken.twin->hasCompOverride();
    if (((startPartner == nullptr && endPartner == nullptr) || (!atStart && !atEnd)) && shaped) {
        return;
    }
    const bool singleComponents =
        partnerComponents == 1 && broken.style != nullptr && broken.style->numComponents() == 1 && !partlyOverlapping;
    if ((atStart || atEnd) && singleComponents) {
        addWallWarning({resourceText(kSingleComponentWallsCrossTitle), resourceText(kSingleComponentWallsCrossText),
                        kWallCleanupWarningHelpId});
        return;
    }
    addWallWarning(
        {resourceText(kComponentNotClosedTitle), resourceText(kComponentNotClosedText), kWallCleanupWarningHelpId});
}
