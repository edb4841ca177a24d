// The two edges of a style component in the wall's own frame, the edge nearest a point, and whether the wall's
// style reads the same from either end.
#include "KalWall/KalDbWall.h"
#include "KalWallModifier/KalWallModifier.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"
#include "KalWallUtils/KalWallUtils.h"

#include "ZyDbOpen.h"
#include "ZyGeCircArc2d.h"
#include "ZyGeCircArc3d.h"
#include "ZyGeContext.h"
#include "ZyGeLineSeg2d.h"

#include <cmath>

namespace {

double pointTolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

bool near(double first, double second)
{
    return std::fabs(first - second) <= pointTolerance();
}

// The middle line of the wall's style in the wall's frame: from the origin along +X for a straight wall, an
// arc from the origin about (0, R) for a curved one.
std::unique_ptr<ZyGeCurve2d> localCenterCurve(const KalDbWall& wall, const KalDbWallStyle& style)
{
    // Half the sum of the two face offsets is the distance of the style's middle from the
    // baseline, which itself runs through the origin.
    double right = 0.0;
    double left = 0.0;
    wall.calculateRightAndLeftOffsets(style, right, left);
    const double centre = (right + left) / 2.0;
    if (!wall.isArcWall()) {
        return std::make_unique<ZyGeLineSeg2d>(ZyGePoint2d(0.0, centre), ZyGePoint2d(wall.length(), centre));
    }
    // The arc below points into this curve, so the curve has to stay alive as long as the arc is
    // read.
    const std::unique_ptr<ZyGeCurve3d> base = wall.baseCurve(false);
    const auto* arc = dynamic_cast<const ZyGeCircArc3d*>(base.get());
    if (arc == nullptr) {
        return nullptr;
    }
    const double radius = arc->radius();
    // Angles count from -Y, so angle 0 is the origin and the arc sets out along +X. A radius of 10
    // and a sweep of 90 degrees end at (10, 10). Only the difference of the base arc's angles is
    // used, which frees the result from the wall's position in the drawing.
    auto curve = std::make_unique<ZyGeCircArc2d>(ZyGePoint2d(0.0, radius), radius, 0.0, arc->endAng() - arc->startAng(),
                                                 -ZyGeVector2d::kYAxis, false);
    if (KalWallUtils::isReversedArcWall(&wall)) {
        curve->reverseParam();
    }
    curve->setRadius(radius + centre);
    return curve;
}

} // namespace

// The answer holds for this wall and not for the style alone, because widths, edges and heights
// are worked out from the wall's own width and heights. A style with fewer than two components
// counts as symmetric; one that does not open does not.
bool KalWallModifierUtils::hasSymmetricWallStyle(KalDbWall* wall)
{
    if (wall == nullptr) {
        return false;
    }
    ZyDbObjectPointer<KalDbWallStyle> opened(wall->wallImp()->styleId(), ZyDb::kForRead);
    if (opened.openStatus() != Hosk::eOk) {
        return false;
    }
    const KalDbWallStyle* style = opened.object();
    const double instanceWidth = wall->instanceWidth();
    const KalWallHeights heights = wall->wallImp()->heights();
    const int count = style->numComponents();
    const auto edge = [&](const KalWallStyleComp& component) {
        return component.position()->edgeOffset(instanceWidth);
    };
    const auto width = [&](const KalWallStyleComp& component) { return component.position()->width(instanceWidth); };
    bool symmetric = true;
    if (count >= 2) {
        const KalWallStyleComp* first = style->getComponentAt(0);
        const KalWallStyleComp* last = style->getComponentAt(count - 1);
        // Midway between the near edge of the first component and the far edge of the last. Edges
        // 0, 10 and 30 with widths 10, 20 and 10 give (0 + 30 + 10) / 2 = 20.
        const double centre = (edge(*first) + edge(*last) + width(*last)) / 2.0;
        // Pairs go from the outside in by position in the style's list, not by place across the
        // wall. The first mismatch ends the loop.
        for (int index = 0; symmetric && index < count / 2; ++index) {
            const KalWallStyleComp& component = *style->getComponentAt(index);
            const KalWallStyleComp& partner = *style->getComponentAt(count - 1 - index);
            const KalWallStyleCompPos& position = *component.position();
            const KalWallStyleCompPos& partnerPosition = *partner.position();
            // Resolved heights are compared, so two components whose elevations are defined
            // differently still match when they come to the same height on this wall.
            symmetric = component.priority() == partner.priority() && component.name() == partner.name() &&
                        near(position.bottomElevation().actualHeight(heights),
                             partnerPosition.bottomElevation().actualHeight(heights)) &&
                        near(position.topElevation().actualHeight(heights),
                             partnerPosition.topElevation().actualHeight(heights)) &&
                        near(width(component), width(partner)) &&
                        near((edge(component) + edge(partner) + width(partner)) / 2.0, centre);
        }
        // With an odd count the middle component has no partner and must be centred by itself:
        // edge 10 and width 20 give 20, which matches the centre above.
        if (symmetric && count % 2 == 1) {
            const KalWallStyleComp& middle = *style->getComponentAt(count / 2);
            symmetric = near(edge(middle) + width(middle) / 2.0, centre);
        }
    }
    return symmetric;
}

// Adds either two curves or none, and leaves what the vector already holds. The curve at the lower
// offset always comes first, and getClosestComponentCurve reads the face from that order.
void KalWallModifierUtils::appendComponentCurves(const KalDbWall* wall, const KalWallStyleComp* component,
                                                 const KalDbWallStyle* style,
                                                 std::vector<std::unique_ptr<ZyGeCurve2d>>& curves)
{
    if (wall == nullptr || component == nullptr || style == nullptr) {
        return;
    }
    const double instanceWidth = wall->instanceWidth();
    const double edge = component->position()->edgeOffset(instanceWidth);
    const double width = component->position()->width(instanceWidth);
    // Turns the edge into an offset from the style's middle line. With the right face at 0, a
    // style width of 300 and a component edge of 50, it is 50 - 0 - 150 = -100; a component width
    // of 100 then puts the other edge at 0.
    const double base = edge - style->rightFaceOffset(instanceWidth) - style->width(instanceWidth) / 2.0;
    double low = std::min(base, base + width);
    double high = std::max(base, base + width);
    const std::unique_ptr<ZyGeCurve2d> centre = localCenterCurve(*wall, *style);
    if (centre == nullptr) {
        return;
    }
    if (!wall->isArcWall()) {
        for (const double offset : {low, high}) {
            // Each edge needs its own copy, since the translation changes the curve in place.
            std::unique_ptr<ZyGeCurve2d> curve = centre->copyCurve();
            curve->translateBy(ZyGeVector2d(0.0, offset));
            curves.push_back(std::move(curve));
        }
        return;
    }
    const auto* arc = dynamic_cast<const ZyGeCircArc2d*>(centre.get());
    if (arc == nullptr) {
        return;
    }
    // A curved wall that runs with its arc has its left towards the centre: offsets shrink the radius.
    if (!KalWallUtils::isReversedArcWall(wall)) {
        // Only the signs change; the two are not sorted again, as that would swap the faces.
        // Offsets of -100 and 0 on a radius of 5000 give radii of 5100 and then 5000.
        low = -low;
        high = -high;
    }
    for (const double offset : {low, high}) {
        auto curve = std::make_unique<ZyGeCircArc2d>(*arc);
        curve->setRadius(arc->radius() + offset);
        curves.push_back(std::move(curve));
    }
}

// The point must be given in the wall's own frame, like the curves it is measured against. When
// null is returned, the face is left as the caller passed it.
std::unique_ptr<ZyGeCurve2d> KalWallModifierUtils::getClosestComponentCurve(KalDbWall* wall, std::uint16_t componentId,
                                                                            const ZyGePoint2d& point,
                                                                            KalWallModifier::FaceType& face)
{
    if (wall == nullptr) {
        return nullptr;
    }
    std::vector<std::unique_ptr<ZyGeCurve2d>> curves;
    {
        // The style stays open only for this block; the curves do not need it once they are built.
        ZyDbObjectPointer<KalDbWallStyle> style(wall->wallImp()->styleId(), ZyDb::kForRead);
        if (style.openStatus() != Hosk::eOk) {
            return nullptr;
        }
        appendComponentCurves(wall, style->getComponent(componentId), style.object(), curves);
    }
    int best = -1;
    double bestDistance = 0.0;
    for (int index = 0; index < static_cast<int>(curves.size()); ++index) {
        const double distance = point.distanceTo(curves[static_cast<std::size_t>(index)]->closestPointTo(point));
        // The strict comparison lets the first curve win a tie, so a point midway between the
        // edges goes to the right face.
        if (best < 0 || distance < bestDistance) {
            best = index;
            bestDistance = distance;
        }
        // A point already on the first edge settles the search, and the second is not measured.
        if (bestDistance <= pointTolerance()) {
            break;
        }
    }
    if (best < 0) {
        return nullptr;
    }
    // The first curve is the component's edge on face 1, the second its edge on face 0.
    face = (best & 1) == 0 ? KalWallModifier::kRightFace : KalWallModifier::kLeftFace;
    // Ownership of the chosen curve passes to the caller; the other is destroyed with the vector.
    return std::move(curves[static_cast<std::size_t>(best)]);
}
