// Openings that reach into a joint: a section whose opening reaches the cut of one of its faces there, or the
// near face of another wall it meets, gives way, every face pushed to the lowest priority, so that the walls it
// meets run on whole through the joint and the opening is not closed by a cleanup.
#include "KalWallCleanup/KalWallJoint.h"

#include "KalWallCleanup/KalCompSolution.h"
#include "KalWallCleanup/KalSectionCompSet.h"
#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallSection.h"
#include "KalWallCleanup/KalWallSectionComp.h"
#include "KalWallCleanup/KalWallSystemGraph.h"

#include "Profiles/KalGeCompCurve2d.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeSegment2d.h"
#include "Profiles/KalTol.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"
#include "ZyGeLineSeg2d.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>

namespace {

// Parameters closer than this are one.
constexpr double kSameParameter = 1e-8;

bool mergedEitherWay(const KalWallSection& first, const KalWallSection& second)
{
    return first.isMergedWith(second);
}

} // namespace

// Builds the path as one or two segments: segment 0 is the section's own centre line, turned to
// run towards the joint, and segment 1, when present, is the stretch beyond it. Callers rely on
// that order, reading segment 0 as the section itself. The result is null when the connection has
// no section, the section has no base curve or the first segment can't be added.
std::unique_ptr<KalGeCompCurve2d> KalWallJoint::getSectionExtendedPolyline(int connectionIndex) const
{
    const KalWallConnection& connection = *m_connections[static_cast<std::size_t>(connectionIndex)];
    const KalWallSection* section = connection.section;
    if (section == nullptr || section->baseCurve() == nullptr) {
        return nullptr;
    }
    // Along the section towards the joint.
    std::unique_ptr<ZyGeCurve2d> along = section->baseCurve()->copyCurve();
    // Reversing a section that starts here puts the joint at the upper bound in both cases, so the
    // code below extends from the upper end only.
    if (connection.isStart) {
        along->reverseParam();
    }
    const ZyGeInterval interval = along->interval();
    const ZyGePoint2d end = along->evalPoint(interval.upperBound());
    auto polyline = std::make_unique<KalGePolyline2d>();
    // The segment gets a copy because the curve itself is still read below to shape the extension.
    std::unique_ptr<KalGeSegment2d> segment = std::make_unique<KalGeSegment2d>(along->copyCurve());
    if (polyline->addSegment(segment) != Hosk::eOk) {
        return nullptr;
    }
    if (m_radius <= 0.0) {
        return polyline;
    }
    // And on beyond the joint by twice its radius.
    const double reach = 2.0 * m_radius;
    std::unique_ptr<ZyGeCurve2d> beyond;
    if (along->isKindOf(ZyGe::kCircArc2d)) {
        const auto& arc = static_cast<const ZyGeCircArc2d&>(*along);
        // The extension ends just short of the point opposite the arc's middle, so it can't run
        // round onto the arc again. For an arc from 0 to pi/2 the limit is about 3.93. With a
        // reach of 10, an arc radius of 10 ends at 1.57 + 1 = 2.57, while a radius of 2 would give
        // 6.57 and is cut to 3.93.
        const double limit = (arc.startAng() + arc.endAng()) / 2.0 + std::numbers::pi - KalTol::sLooseAngle;
        const double to = std::min(arc.endAng() + reach / arc.radius(), limit);
        // An arc that is already nearly a full circle has its limit below its end angle and gets
        // no extension.
        if (to > arc.endAng()) {
            auto extension = std::make_unique<ZyGeCircArc2d>(arc);
            extension->setAngles(arc.endAng(), to);
            beyond = std::move(extension);
        }
    } else {
        // Any curve other than an arc is carried on along its chord from start to end, which for a
        // line is its own direction.
        const ZyGePoint2d start = along->evalPoint(interval.lowerBound());
        const ZyGeVector2d direction = (end - start).normal();
        beyond = std::make_unique<ZyGeLineSeg2d>(end, end + direction * reach);
    }
    if (beyond != nullptr) {
        std::unique_ptr<KalGeSegment2d> extension = std::make_unique<KalGeSegment2d>(std::move(beyond));
        // A failure here is ignored: the path then holds only the section's own centre line, which
        // callers accept as well.
        static_cast<void>(polyline->addSegment(extension));
    }
    return polyline;
}

// Finds, for each other section, the crossing nearest to this section's end, then judges the
// nearest of them all. The answer is yes if that point lies on the other section's own centre line
// short of its joint end, or if at least two sections cross there. Nothing is changed.
bool KalWallJoint::needToCheckPrioritiesForOpeningsAt(int connectionIndex) const
{
    const KalWallConnection& connection = *m_connections[static_cast<std::size_t>(connectionIndex)];
    const KalWallSection* section = connection.section;
    if (section == nullptr || !section->hasOpenings()) {
        return false;
    }
    const std::unique_ptr<KalGeCompCurve2d> extended = getSectionExtendedPolyline(connectionIndex);
    if (extended == nullptr) {
        return false;
    }
    const ZyGePoint2d& endPoint = section->pointAt(connection.isStart);
    // The whole extended length is the outer limit for a crossing's distance from the section's
    // end.
    const double reach = extended->length();
    const double tolerance = ZyGeContext::gTol.equalPoint();
    bool found = false;
    ZyGePoint2d best;
    double bestDistance = std::numeric_limits<double>::max();
    int bestConnection = -1;
    ZyGePoint2dArray crossings;
    for (int other = 0; other < connectionCount(); ++other) {
        const KalWallSection* otherSection = m_connections[static_cast<std::size_t>(other)]->section;
        if (other == connectionIndex || otherSection == nullptr || !otherSection->badHeightRanges.empty() ||
            mergedEitherWay(*section, *otherSection)) {
            continue;
        }
        const std::unique_ptr<KalGeCompCurve2d> otherExtended = getSectionExtendedPolyline(other);
        if (otherExtended == nullptr) {
            continue;
        }
        ZyGePoint2dArray points;
        if (!extended->intersectWith(*otherExtended, points)) {
            // Where the other centre line only ends on this one.
            const ZyGePoint2d otherEnd = otherExtended->firstSegment()->endPoint();
            double length = 0.0;
            // The call serves as a test of whether the point lies on this path; the length it
            // yields is not used.
            if (!extended->lengthToPoint(otherEnd, length)) {
                continue;
            }
            points.append(otherEnd);
        }
        bool crossed = false;
        ZyGePoint2d crossing;
        double crossingDistance = reach;
        for (int index = 0; index < points.length(); ++index) {
            const double distance = points[index].distanceTo(endPoint);
            // Only points inside the joint count. The first one may lie exactly at the limit, and
            // later ones must be strictly nearer, so of two equally near points the first is kept.
            if (containsPoint(points[index]) && distance <= crossingDistance &&
                (!crossed || distance < crossingDistance)) {
                crossing = points[index];
                crossingDistance = distance;
                crossed = true;
            }
        }
        if (!crossed) {
            continue;
        }
        // Each other section adds at most one crossing, so the count at the end is a count of
        // sections.
        crossings.append(crossing);
        if (!found || crossingDistance < bestDistance) {
            found = true;
            best = crossing;
            bestDistance = crossingDistance;
            bestConnection = other;
        }
    }
    if (!found) {
        return false;
    }
    // Crossing the other section itself, short of the joint, the opening reaches into the joint.
    const std::unique_ptr<KalGeCompCurve2d> bestExtended = getSectionExtendedPolyline(bestConnection);
    int index = -1;
    double param = 0.0;
    // Index 0 means the point is on the section itself and not on its extension. If the upper
    // bound is 1, a crossing at 0.97 answers yes, while one at 1 is the section's very end and is
    // left to the count below.
    if (bestExtended != nullptr && bestExtended->getParamAtPoint(best, index, param) && index == 0 &&
        param < bestExtended->firstSegment()->curvePtr()->interval().upperBound() - kSameParameter) {
        return true;
    }
    // The best crossing is in the list and counts itself, so two means one more section through
    // the same point. A plain corner of two walls gives one and answers no.
    constexpr int kCrossingsAtOnePoint = 2;
    int coinciding = 0;
    for (int crossing = 0; crossing < crossings.length(); ++crossing) {
        if (crossings[crossing].distanceTo(best) <= tolerance) {
            ++coinciding;
        }
    }
    return coinciding >= kCrossingsAtOnePoint;
}

// A wall runs through when another connection of this joint belongs to the same wall. A connection
// without a section answers no.
bool KalWallJoint::runsThroughAt(int connectionIndex) const
{
    const KalWallSection* section = m_connections[static_cast<std::size_t>(connectionIndex)]->section;
    for (int other = 0; section != nullptr && other < connectionCount(); ++other) {
        const KalWallSection* otherSection = m_connections[static_cast<std::size_t>(other)]->section;
        if (other != connectionIndex && otherSection != nullptr && section->isSameWallAs(*otherSection)) {
            return true;
        }
    }
    return false;
}

// Starts at the section's joint end and moves inwards to the farthest crossing with a face of a
// wall that runs through. For a section starting here at 0, with faces crossed at 40 and 60, the
// result is 60; for one ending here at 1000, with crossings at 940 and 960, it is 940. With no
// such crossing it stays at the end, and without a base curve it is NaN.
double KalWallJoint::paramLeavingOtherWallsAt(int connectionIndex) const
{
    const KalWallConnection& connection = *m_connections[static_cast<std::size_t>(connectionIndex)];
    const KalWallSection* section = connection.section;
    const ZyGeCurve2d* base = section != nullptr ? section->baseCurve() : nullptr;
    if (base == nullptr) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    const ZyGeInterval interval = base->interval();
    double leaving = connection.isStart ? interval.lowerBound() : interval.upperBound();
    for (int other = 0; other < connectionCount(); ++other) {
        const KalWallSection* otherSection = m_connections[static_cast<std::size_t>(other)]->section;
        // Walls that merely end at the joint don't move the parameter, nor do sections merged with
        // this one.
        if (other == connectionIndex || otherSection == nullptr || otherSection->baseCurve() == nullptr ||
            mergedEitherWay(*section, *otherSection) || !runsThroughAt(other)) {
            continue;
        }
        // The two faces are offsets of the centre line to opposite sides, hence the sign. One
        // offset may come back as several curves, and all of them are tried.
        for (const double offset : {otherSection->leftWidth, -otherSection->rightWidth}) {
            ZyGeCurve2d::CurveList faces;
            otherSection->baseCurve()->getTrimmedOffset(offset, faces);
            for (const auto& face : faces) {
                ZyGePoint2dArray points;
                ZyGeDoubleArray params;
                ZyGeDoubleArray faceParams;
                if (face == nullptr || !base->intersectWith(*face, points, params, faceParams)) {
                    continue;
                }
                for (int index = 0; index < params.length(); ++index) {
                    leaving = connection.isStart ? std::max(leaving, params[index]) : std::min(leaving, params[index]);
                }
            }
        }
    }
    return leaving;
}

// Lowers and flags only those component sets whose opening reaches the joint, and tells whether
// there was one.
bool KalWallJoint::updatePrioritiesForOpeningsAt(int connectionIndex)
{
    // A yes here also means that the section and its base curve exist, which the code below relies
    // on without testing again.
    if (!needToCheckPrioritiesForOpeningsAt(connectionIndex)) {
        return false;
    }
    const KalWallConnection& connection = *m_connections[static_cast<std::size_t>(connectionIndex)];
    KalWallSection* section = connection.section;
    // Where the section's centre line comes out of the walls it meets.
    const double leaving = paramLeavingOtherWallsAt(connectionIndex);
    bool lowered = false;
    for (int index = 0; index < section->componentSetCount(); ++index) {
        KalSectionCompSet* set = section->componentSet(index);
        if (set->hasOpeningsInJoint(connection.isStart) || set->hasOpeningBefore(connection.isStart, leaving)) {
            (connection.isStart ? set->openingInJointAtStart : set->openingInJointAtEnd) = true;
            // The flag set with this is read again by updatePrioritiesForOpenings to find the sets
            // that gave way.
            set->setAllCompToLowestPriority(connection.isStart);
            lowered = true;
        }
    }
    return lowered;
}

// Lowers the sections one by one first and then decides whether the result may stand. It returns
// true only if it does. Wall ids are appended during the first pass, so the list can have grown
// even when the answer is false.
bool KalWallJoint::updatePrioritiesForOpenings(std::vector<ZyDbObjectId>& ids)
{
    const int count = connectionCount();
    if (count == 0) {
        revertPrioritiesForOpenings();
        return false;
    }
    int bad = 0;
    std::vector<int> updated;
    for (int index = 0; index < count; ++index) {
        const KalWallSection* section = m_connections[static_cast<std::size_t>(index)]->section;
        if (section == nullptr) {
            continue;
        }
        if (!section->badHeightRanges.empty()) {
            // Sections with bad height ranges are counted but never lowered.
            ++bad;
        } else if (updatePrioritiesForOpeningsAt(index)) {
            updated.push_back(index);
            KalWallSystemGraph::appendOnce(ids, section->wallId);
        }
    }
    // Only while at least two good sections without such openings remain do the others give way to them.
    if (count - static_cast<int>(updated.size()) - bad > 1) {
        if (updated.empty()) {
            return false;
        }
        // Giving way, a wall ending here takes no piece of the walls that run on: every face of it goes below
        // theirs.
        for (const int index : updated) {
            const KalWallConnection& connection = *m_connections[static_cast<std::size_t>(index)];
            // A wall that continues across the joint keeps just the lowering it got in the first
            // pass.
            if (runsThroughAt(index)) {
                continue;
            }
            for (int set = 0; set < connection.section->componentSetCount(); ++set) {
                KalSectionCompSet* compSet = connection.section->componentSet(set);
                // Only sets flagged at this end are lowered further; others of the same section
                // are left as they are.
                if (connection.isStart ? compSet->openingInJointAtStart : compSet->openingInJointAtEnd) {
                    compSet->setEveryCompToLowestPriority(connection.isStart);
                }
            }
        }
        setDirty();
        return true;
    }
    // The first pass may already have lowered priorities by now, so leaving without this call
    // would keep them with too few sections to run through.
    revertPrioritiesForOpenings();
    return false;
}
