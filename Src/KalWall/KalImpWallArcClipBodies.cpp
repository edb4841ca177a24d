// The clip bodies of a curved wall: the solid above its roof line and the solid below its floor line, skinned
// along the baseline arc, that the component bodies lose so that they follow the two lines. Each reaches
// across the wall's width and a margin for modifiers and sweeps that stand out of the faces, and beyond both
// ends of the wall, so that nothing of the wall escapes it where the line runs out.
#include "KalWall/KalImpWallArc.h"

#include "KalWall/KalWallCutLine.h"
#include "KalWallCustomGeometry/KalWallCustomGeometrySweep.h"
#include "KalWallModifier/KalWallModifier.h"
#include "KalWallStyles/KalDbWallModStyle.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

#include "Modeler/KalModelerUtils.h"
#include "Profiles/KalDbProfileDef.h"
#include "Profiles/KalGeFacets.h"
#include "Profiles/KalGePolyline2d.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalTol.h"

#include "Moldex/Body.h"
#include "Moldex/ErrorCode.h"

#include "ZyDbOpen.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeContext.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

// The clip sections stand this many facet sags outside the faces, so that no facet of a component body
// pokes out of them.
constexpr double kSagsOutsideFaces = 4.0;
// Margins for what stands out of the faces are widened by a tenth.
constexpr double kMarginFactor = 1.1;
// A sloped clip body reaches this many times the line's rise above the roof line or below the floor line.
constexpr double kTallInRises = 10.0;
// A flat line's box reaches this many times the wall's height beyond the line.
constexpr double kFlatBoxHeightFactor = 1000.0;
// And the flat floor box this much further, so that it has a height even for a floor at the roof's height.
constexpr double kFlatFloorBoxExtra = 1000.0;
// The flat boxes reach twice the distance of the outer clip face from the centre to each side of the origin.
constexpr double kFlatBoxHalfSizeFactor = 2.0;
// The end blocks reach twice the clip width beyond the wall's ends.
constexpr double kEndBlockReachInWidths = 2.0;
// Two parameters nearer than this give no segment of the clip body.
constexpr double kSegmentParamTolerance = 1e-8;

// Adds a part to a clip body; a modeler error is reported and leaves the part out.
void addPart(Moldex::Body& body, const Moldex::Body& part)
{
    try {
        body += part;
    } catch (const Moldex::ErrorCode& error) {
        KalModelerUtils::displayFailedBodyMsg(error);
    }
}

// The left normal of the path's direction at a parameter, with the point there.
ZyGeVector2d leftNormalAt(const ZyGeCircArc2d& path, double param, ZyGePoint2d& point)
{
    ZyGeVector2dArray derivatives;
    point = path.evalPoint(param, 1, derivatives);
    ZyGeVector2d normal(-derivatives[0].y, derivatives[0].x);
    normal.normalize();
    return normal;
}

// The greatest depth by which the wall's modifiers stand out of its left and of its right faces.
void modifierMargins(const KalImpWall& wall, double& leftMargin, double& rightMargin)
{
    for (int index = 0; index < wall.wallModifierCount(); ++index) {
        const KalWallModifier* modifier = wall.getWallModifierAt(index);
        if (modifier == nullptr) {
            continue;
        }
        double depth = modifier->depth();
        if (modifier->useActualSize()) {
            const ZyDbObjectPointer<KalDbWallModStyle> style(modifier->modifierStyleId(), ZyDb::kForRead);
            if (style.openStatus() == Hosk::eOk && style->componentModDef() != nullptr) {
                ZyGePoint2d minimum;
                ZyGePoint2d maximum;
                style->componentModDef()->extent(minimum, maximum);
                depth = std::fabs(maximum.y - minimum.y);
            }
        }
        const bool onLeft = modifier->appliesToFaces() == KalWallModifier::kBothFaces ||
                            ((modifier->appliesToFaces() == KalWallModifier::kLeftFace) != modifier->isMirroredY());
        const bool onRight = modifier->appliesToFaces() == KalWallModifier::kBothFaces || !onLeft;
        if (onLeft) {
            leftMargin = std::max(leftMargin, depth);
        }
        if (onRight) {
            rightMargin = std::max(rightMargin, depth);
        }
    }
}

// How far the profiles of the sweeps that follow the cut lines stand out of their components' left and right
// edges.
void sweepMargins(const KalImpWall& wall, const KalDbWallStyle& style, double& leftMargin, double& rightMargin)
{
    for (int index = 0; index < wall.customGeometryCount(); ++index) {
        const auto* sweep = KalWallCustomGeometrySweep::cast(wall.getCustomGeometryComponent(index));
        if (sweep == nullptr || !sweep->applyWallCutLine()) {
            continue;
        }
        const KalWallStyleComp* component = style.getComponent(sweep->componentId());
        if (component == nullptr || component->position() == nullptr) {
            continue;
        }
        const double componentWidth = component->position()->width(wall.instanceWidth());
        const ZyDbObjectPointer<KalDbProfileDef> definition(sweep->profileId(), ZyDb::kForRead);
        if (definition.openStatus() != Hosk::eOk) {
            continue;
        }
        ZyGePoint2d upperLeft;
        ZyGePoint2d lowerRight;
        definition->profile().extent(upperLeft, lowerRight);
        const double insertionX = definition->insertionPoint().x;
        leftMargin = std::max(leftMargin, insertionX - upperLeft.x);
        rightMargin = std::max(rightMargin, lowerRight.x - insertionX - componentWidth);
    }
}

// The parameters along the path and the elevations of a cut line's anchors, in order along the wall; an
// anchor that lies before the last one taken is left out. The lowest and highest elevation of all anchors.
void anchorStations(KalWallCutLine& line, const ZyGeCircArc2d& path, double baseHeight, double wallLength,
                    ZyGeDoubleArray& params, ZyGeDoubleArray& heights, double& lowest, double& highest)
{
    line.setWallParams(baseHeight, wallLength);
    lowest = Moldex::kMaxReal;
    highest = Moldex::kMinReal;
    for (int index = 0; index < line.numAnchors(); ++index) {
        double distance = 0.0;
        double elevation = 0.0;
        line.calculateAnchorPositionAt(index, distance, elevation, KalWallCutLine::kDistanceAndHeight);
        const double param = path.paramAtLength(0.0, distance, true, ZyGeContext::gTol.equalPoint());
        if (index == 0 || !(param < params[params.length() - 1])) {
            params.append(param);
            heights.append(elevation);
        }
        lowest = std::min(lowest, elevation);
        highest = std::max(highest, elevation);
    }
}

} // namespace

Hosk::ErrorStatus KalImpWallArc::generateBodyFromPath(Moldex::Body& body, const ZyGeCircArc2d& path,
                                                      ZyGeDoubleArray& params, ZyGeDoubleArray& heights, double step,
                                                      double leftOffset, double rightOffset, double height)
{
    // Densify from the last interval to the first, so that the insertions leave the earlier indices alone.
    for (int index = params.length() - 2; index >= 0 && step > 0.0; --index) {
        const double from = params[index];
        const double to = params[index + 1];
        const double fromHeight = heights[index];
        const double toHeight = heights[index + 1];
        int at = index + 1;
        for (int count = 1;; ++count) {
            const double param = from + count * step;
            // A station within the parameter tolerance of the interval's end would only repeat it.
            if (param > to || !(param < to - KalTol::sLooseParam)) {
                break;
            }
            params.insertAt(at, param);
            heights.insertAt(at, fromHeight + (toHeight - fromHeight) * (param - from) / (to - from));
            ++at;
        }
    }
    std::vector<Moldex::Body> sections;
    sections.reserve(static_cast<std::size_t>(params.length()));
    for (int index = 0; index < params.length(); ++index) {
        ZyGePoint2d point;
        const ZyGeVector2d normal = leftNormalAt(path, params[index], point);
        const double low = std::min(heights[index], heights[index] + height);
        const double high = std::max(heights[index], heights[index] + height);
        const ZyGePoint2d right = point + normal * rightOffset;
        const ZyGePoint2d left = point + normal * leftOffset;
        const Moldex::Point3d corners[] = {
            {right.x, right.y, low}, {left.x, left.y, low}, {left.x, left.y, high}, {right.x, right.y, high}};
        sections.push_back(Moldex::Body::face(corners, static_cast<int>(std::size(corners))));
    }
    try {
        body.skin(sections.data(), static_cast<int>(sections.size()), true, false);
    } catch (const Moldex::ErrorCode& error) {
        KalModelerUtils::displayFailedBodyMsg(error);
        return Hosk::eInvalidInput;
    }
    return Hosk::eOk;
}

void KalImpWallArc::getUpperAndLowerClipBodies(Moldex::Body& upper, Moldex::Body& lower, const KalDbWallStyle& style,
                                               double facetDeviation, int maxFacets) const
{
    const int facetsPerCircle = Kal::getFacetCircleRes(facetDeviation, m_radius, maxFacets);
    const double step = KalAngle::kTwoPi / facetsPerCircle;
    // How far a facet of the arc lies inside it: the deviation, or the sag of one step when the facet count is
    // capped.
    const double sag = facetsPerCircle == maxFacets ? (1.0 - std::cos(step / 2.0)) * m_radius : facetDeviation;

    // The face offsets, positive to the left of the wall's direction.
    double right = 0.0;
    double left = 0.0;
    KalImpWall::calculateRightAndLeftOffsets(style, right, left);
    if (std::fabs(right - left) <= ZyGeContext::gTol.equalPoint()) {
        return;
    }
    const ZyGeCircArc2d path = localArc(m_radius);

    double leftMargin = 0.0;
    double rightMargin = 0.0;
    modifierMargins(*this, leftMargin, rightMargin);
    sweepMargins(*this, style, leftMargin, rightMargin);
    const double sags = kSagsOutsideFaces * sag;
    double clipLeft = left + sags + kMarginFactor * leftMargin;
    if (clipLeft > m_radius) {
        // Never across the centre of the arc.
        clipLeft = m_radius - KalTol::sLoose;
    }
    const double clipRight = right - sags - kMarginFactor * rightMargin;
    const double clipWidth = clipLeft - clipRight;
    const double flatHalfSize = kFlatBoxHalfSizeFactor * std::fabs(clipRight - m_radius);

    // One of the two bodies: its segments between the anchors, and the blocks beyond the wall's ends. False
    // when the line gives fewer than two stations.
    const auto clipBody = [&](KalWallCutLine& line, Moldex::Body& body, bool above, double roofMaximum,
                              double& highest) {
        ZyGeDoubleArray params;
        ZyGeDoubleArray heights;
        double lowest = 0.0;
        anchorStations(line, path, baseHeight(), length(), params, heights, lowest, highest);
        if (params.length() < 2) {
            return false;
        }
        if (std::fabs(highest - lowest) <= ZyGeContext::gTol.equalPoint()) {
            const double reach = above ? kFlatBoxHeightFactor * std::fabs(lowest + baseHeight())
                                       : -(kFlatBoxHeightFactor * std::fabs(roofMaximum - lowest) + kFlatFloorBoxExtra);
            try {
                body = Moldex::Body::box(Moldex::Point3d(-flatHalfSize, -flatHalfSize, heights[0]),
                                         Moldex::Vector3d(2.0 * flatHalfSize, 2.0 * flatHalfSize, reach));
            } catch (const Moldex::ErrorCode& error) {
                KalModelerUtils::displayFailedBodyMsg(error);
            }
            return true;
        }
        const double tall = (above ? kTallInRises : -kTallInRises) * (highest - lowest);
        const int last = params.length() - 1;
        for (int first = 0; first < last;) {
            int next = first + 1;
            while (next < last && std::fabs(params[next] - params[first]) < KalTol::sLooseUnitValue) {
                ++next;
            }
            if (next == last && std::fabs(params[next] - params[first]) <= kSegmentParamTolerance) {
                break;
            }
            // A vertical step of the line starts the next segment at the later anchor's height.
            ZyGeDoubleArray segmentParams;
            ZyGeDoubleArray segmentHeights;
            segmentParams.append(params[first]);
            segmentParams.append(params[next]);
            segmentHeights.append(heights[next - 1]);
            segmentHeights.append(heights[next]);
            Moldex::Body segment;
            if (generateBodyFromPath(segment, path, segmentParams, segmentHeights, step, clipLeft, clipRight, tall) ==
                Hosk::eOk) {
                addPart(body, segment);
            }
            first = next;
        }
        // Beyond the wall's origin: the whole clip width, reaching back along -X.
        const double originHeight = m_reversed ? heights[last] : heights[0];
        const double originLow = m_reversed ? -clipLeft : clipRight;
        try {
            addPart(body, Moldex::Body::box(Moldex::Point3d(0.0, originLow, originHeight),
                                            Moldex::Vector3d(-kEndBlockReachInWidths * clipWidth, clipWidth, tall)));
        } catch (const Moldex::ErrorCode& error) {
            KalModelerUtils::displayFailedBodyMsg(error);
        }
        // Beyond the stored arc's far end: the clip width across the end, reaching on along its tangent.
        const ZyGePoint2d farEnd(m_radius * std::sin(m_sweepAngle), m_radius - m_radius * std::cos(m_sweepAngle));
        const ZyGeVector2d onward(std::cos(m_sweepAngle), std::sin(m_sweepAngle));
        // Towards the centre, the way the left face of a wall along the stored arc lies.
        const ZyGeVector2d inward(-onward.y, onward.x);
        const double farHeight = m_reversed ? heights[0] : heights[last];
        const double inner = m_reversed ? -clipRight : clipLeft;
        const double outer = m_reversed ? -clipLeft : clipRight;
        const ZyGePoint2d base = farEnd + inward * outer;
        const ZyGePoint2d across = farEnd + inward * inner;
        const ZyGeVector2d reach = onward * (kEndBlockReachInWidths * clipWidth);
        const ZyGePoint2d corners2d[] = {base, base + reach, across + reach, across};
        std::vector<Moldex::Point3d> corners;
        for (const ZyGePoint2d& corner : corners2d) {
            corners.emplace_back(corner.x, corner.y, farHeight);
        }
        try {
            addPart(body, Moldex::Body::extrusion(corners.data(), static_cast<int>(corners.size()),
                                                  Moldex::Vector3d(0.0, 0.0, tall)));
        } catch (const Moldex::ErrorCode& error) {
            KalModelerUtils::displayFailedBodyMsg(error);
        }
        return true;
    };

    // The floor's flat box reaches down from the highest point of the roof line, or of the wall without one.
    double roofMaximum = baseHeight();
    if (KalWallCutLine* roof = roofLine()) {
        // A roof line that gives no stretch leaves the floor line unbuilt as well.
        if (!clipBody(*roof, upper, true, baseHeight(), roofMaximum)) {
            return;
        }
    }
    if (KalWallCutLine* floor = floorLine()) {
        double floorHighest = 0.0;
        static_cast<void>(clipBody(*floor, lower, false, roofMaximum, floorHighest));
    }
}
