// Where along a section an opening may lie without reaching into the walls that meet it at its joints: the
// section's faces are cut back to the faces of the neighbouring walls that turn towards them.
#include "KalWallCleanup/KalWallSection.h"

#include "KalWallCleanup/KalWallConnection.h"
#include "KalWallCleanup/KalWallJoint.h"

#include "Profiles/KalGeIntersect.h"
#include "Profiles/KalGeTol.h"

#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"
#include "ZyGeLine2d.h"
#include "ZyGeLineSeg2d.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

namespace {

// The tolerance of the whole operation.
constexpr double kOpeningPathTolerance = 1e-7;
// Used both to open an arc into a whole circle and to bring an angle back by one turn.
constexpr double kFullTurn = 2.0 * std::numbers::pi;

const ZyGeCircArc2d* asArc(const ZyGeCurve2d* curve)
{
    return curve != nullptr && curve->isKindOf(ZyGe::kCircArc2d) ? static_cast<const ZyGeCircArc2d*>(curve) : nullptr;
}

// Reads the lower bound of the curve's interval, so the curve must be bounded, as a section's base
// curve is and the carriers here are not.
ZyGePoint2d startOf(const ZyGeCurve2d& curve)
{
    return curve.evalPoint(curve.interval().lowerBound());
}

ZyGePoint2d endOf(const ZyGeCurve2d& curve)
{
    return curve.evalPoint(curve.interval().upperBound());
}

// The unit vector to the right of the direction from one point to the other.
ZyGeVector2d rightOf(const ZyGePoint2d& from, const ZyGePoint2d& to)
{
    // From (0, 0) to (10, 0) the direction is (1, 0) and its right (0, -1). The two points must
    // differ, or there is no direction to turn.
    const ZyGeVector2d along = (to - from).normal();
    return ZyGeVector2d(along.y, -along.x);
}

// One face of the section: its unbounded carrier, and its ends as they are cut back.
struct Face {
    std::unique_ptr<ZyGeCurve2d> carrier;
    ZyGePoint2d start;
    ZyGePoint2d end;
};

} // namespace

// Gives one face of the other section as an unbounded curve, so that a face can be cut by it even
// where the drawn wall stops short. The caller owns the result; it is null without a base curve.
std::unique_ptr<ZyGeCurve2d> KalWallSection::getSectionHalf(const KalWallSection& other, bool rightSide) const
{
    const ZyGeCurve2d* base = other.baseCurve();
    if (base == nullptr) {
        return nullptr;
    }
    const double width = rightSide ? other.rightWidth : other.leftWidth;
    if (const ZyGeCircArc2d* arc = asArc(base)) {
        // The right of an anticlockwise arc is its outside.
        const bool outward = rightSide != arc->isClockWise();
        auto half = std::make_unique<ZyGeCircArc2d>(*arc);
        // For an anticlockwise arc of radius 1000 and a right width of 100 the right face has
        // radius 1100; for a clockwise one, 900. If the width uses up the radius, the arc stays as
        // copied.
        const double radius = arc->radius() + (outward ? width : -width);
        if (radius > 0.0) {
            half->setRadius(radius);
            half->setAngles(0.0, kFullTurn);
        }
        return half;
    }
    const ZyGePoint2d start = startOf(*base);
    const ZyGePoint2d end = endOf(*base);
    const ZyGeVector2d shift = rightOf(start, end) * (rightSide ? width : -width);
    return std::make_unique<ZyGeLine2d>(start + shift, end + shift);
}

// Projects first, because a parameter is defined for points on the curve, while the points passed
// in usually lie on a face beside it.
double KalWallSection::nearParam(const ZyGeCurve2d& curve, const ZyGePoint2d& point)
{
    return curve.paramOf(curve.closestPointTo(point));
}

// Builds both faces, lets the neighbours cut them at the two ends, projects what is left of each
// onto the centre curve and returns the stretch common to both. Null means no base curve or no
// usable stretch.
std::unique_ptr<ZyGeCurve2d> KalWallSection::getOpeningPath() const
{
    const ZyGeCurve2d* base = m_baseCurve.get();
    if (base == nullptr) {
        return nullptr;
    }
    const ZyGeCircArc2d* arc = asArc(base);
    const auto makeFace = [&](bool right) {
        Face face;
        const double width = right ? rightWidth : leftWidth;
        if (arc != nullptr) {
            auto copy = std::make_unique<ZyGeCircArc2d>(*arc);
            const double radius = arc->radius() + ((right != arc->isClockWise()) ? width : -width);
            if (radius > 0.0) {
                copy->setRadius(radius);
            }
            // The ends must be read before the arc is opened into a full circle, which loses them.
            face.start = copy->startPoint();
            face.end = copy->endPoint();
            copy->setAngles(0.0, kFullTurn);
            face.carrier = std::move(copy);
        } else {
            const ZyGeVector2d shift = rightOf(m_startPoint, m_endPoint) * (right ? width : -width);
            face.start = m_startPoint + shift;
            face.end = m_endPoint + shift;
            face.carrier = std::make_unique<ZyGeLine2d>(face.start, face.end);
        }
        return face;
    };
    Face rightFace = makeFace(true);
    Face leftFace = makeFace(false);

    // A named local, since a temporary would be gone before the intersections below are computed.
    const KalGeTolOverride tolerance(kOpeningPathTolerance);
    // Each neighbour's face that turns towards the section cuts the facing face back at that end.
    const auto cutBack = [&](const KalWallConnection* own, bool atEnd) {
        const KalWallJoint* joint = own != nullptr ? own->joint : nullptr;
        if (joint == nullptr) {
            return;
        }
        const std::pair<const KalWallConnection*, bool> neighbours[] = {{joint->nextRightConnection(own), true},
                                                                        {joint->nextLeftConnection(own), false}};
        for (const auto& [neighbour, onRight] : neighbours) {
            if (neighbour == nullptr || neighbour == own || neighbour->section == nullptr) {
                continue;
            }
            // The side depends on which way the neighbour runs. Heading east into the joint, a
            // right neighbour that starts there and runs south shows its right side, the west one;
            // if it ends there, running north, it shows its left.
            const std::unique_ptr<ZyGeCurve2d> half =
                getSectionHalf(*neighbour->section, onRight ? neighbour->isStart : !neighbour->isStart);
            // Walking to the end joint the right hand is the right face; walking back to the start, the left.
            Face& face = (onRight == atEnd) ? rightFace : leftFace;
            if (half == nullptr) {
                continue;
            }
            // Arcs with the same centre and radius lie on one circle and have no distinct crossing
            // to cut at, so the face keeps its end.
            const ZyGeCircArc2d* halfArc = asArc(half.get());
            const ZyGeCircArc2d* faceArc = asArc(face.carrier.get());
            if (halfArc != nullptr && faceArc != nullptr && halfArc->center().isEqualTo(faceArc->center()) &&
                std::fabs(halfArc->radius() - faceArc->radius()) <= ZyGeContext::gTol.equalPoint()) {
                continue;
            }
            int count = 0;
            ZyGePoint2d first;
            ZyGePoint2d second;
            // A neighbour whose face never meets this one, such as a parallel line, leaves the end
            // where it was.
            if (!KalGeIntersect::intersectCurves(*face.carrier, *half, count, first, second) || count == 0) {
                continue;
            }
            ZyGePoint2d& moved = atEnd ? face.end : face.start;
            // A circle can be crossed twice; the crossing nearer to the present end is the one at
            // this joint.
            moved = count == 2 && second.distanceTo(moved) < first.distanceTo(moved) ? second : first;
        }
    };
    // The right and left neighbours cut different faces, so an end of a face is moved at most once
    // and the order of the two calls does not matter.
    cutBack(endConnection, true);
    cutBack(startConnection, false);

    std::unique_ptr<ZyGeCurve2d> carrier;
    if (arc != nullptr) {
        auto circle = std::make_unique<ZyGeCircArc2d>(*arc);
        circle->setAngles(0.0, kFullTurn);
        carrier = std::move(circle);
    } else {
        carrier = std::make_unique<ZyGeLine2d>(m_startPoint, m_endPoint);
    }
    // The section's own limits on the centre curve, which stand in below for a face end that lands
    // beyond the opposite limit.
    const double p0 = nearParam(*carrier, m_startPoint);
    const double p1 = nearParam(*carrier, m_endPoint);
    double from = p0;
    double to = p1;
    bool firstFace = true;
    for (const Face* face : {&rightFace, &leftFace}) {
        double start = nearParam(*carrier, face->start);
        double end = nearParam(*carrier, face->end);
        if (start > p1) {
            start = p0;
        }
        if (end < p0) {
            end = p1;
        }
        // An arc that passes the zero angle has its start above its end: 5.5 and 0.5 become about
        // -0.78 and 0.5, so the comparisons below work.
        if (arc != nullptr && start > end) {
            start -= kFullTurn;
        }
        // The first face sets the stretch and the second narrows it: 2 to 9 and 1 to 8 leave 2 to
        // 8.
        from = firstFace ? start : std::max(from, start);
        to = firstFace ? end : std::min(to, end);
        firstFace = false;
    }
    const ZyGePoint2d pathStart = carrier->evalPoint(from);
    const ZyGePoint2d pathEnd = carrier->evalPoint(to);
    // Faces cut back past each other leave no room for an opening.
    if (pathStart.isEqualTo(pathEnd) || from > to) {
        return nullptr;
    }
    if (arc == nullptr) {
        return std::make_unique<ZyGeLineSeg2d>(pathStart, pathEnd);
    }
    // The base arc's middle is the third point that fixes the path's arc and the way round it
    // goes. If it coincides with an end, three distinct points are lacking and no arc can be made.
    const ZyGePoint2d middle = base->evalPoint((base->interval().lowerBound() + base->interval().upperBound()) / 2.0);
    if (pathStart.isEqualTo(middle) || pathEnd.isEqualTo(middle)) {
        return nullptr;
    }
    return std::make_unique<ZyGeCircArc2d>(pathStart, middle, pathEnd);
}
