/*
 * Builds the face outlines of a wall once, in the constructor, and answers the later queries from
 * that stored list. The outlines cover the centre curve's whole interval at the constructor's
 * elevation, and the elevation passed to a query is ignored. The two faces of a component sit side
 * by side and refer to each other by index. Queries do not check the face index, which must be
 * from 0 to faceCount() - 1. Without a centre curve the list stays empty.
 */
#include "KalWallPlan/KalWallFreeFaces.h"

#include "KalWall/KalImpWall.h"
#include "KalWallPlan/KalWallModifierUtils.h"
#include "KalWallStyles/KalDbWallStyle.h"
#include "KalWallStyles/KalWallStyleComp.h"
#include "KalWallStyles/KalWallStyleCompPos.h"

#include "Profiles/KalGePolyline2d.h"

#include "ZyGeContext.h"
#include "ZyGeCurve2d.h"

#include <cmath>

namespace {

// A face outline of more than one segment has been reshaped by a plan modifier.
constexpr int kPlainFaceSegments = 1;

} // namespace

KalWallFreeFaces::KalWallFreeFaces(const KalImpWall& wall, const KalDbWallStyle& style, double elevation)
{
    const std::unique_ptr<ZyGeCurve2d> centre = wall.ecsCenterCurve(style);
    if (centre == nullptr) {
        return;
    }
    const ZyGeInterval interval = centre->interval();
    const KalWallHeights heights = wall.heights();
    const double tolerance = ZyGeContext::gTol.equalPoint();
    for (int component = 0; component < style.numComponents(); ++component) {
        const KalWallStyleComp* styleComponent = style.getComponentAt(component);
        if (styleComponent == nullptr || !styleComponent->position()->existsAtHeight(elevation, heights)) {
            continue;
        }
        // The sign of the width is dropped, so only a width within the point tolerance of zero
        // makes a single-line component.
        const bool hasWidth = std::fabs(styleComponent->position()->width(wall.instanceWidth())) > tolerance;
        const int first = faceCount();
        Face right;
        right.component = component;
        // Set before the left face exists: with 2 faces stored, the right face becomes 2 with twin
        // 3, so the left must be pushed next.
        right.twin = hasWidth ? first + 1 : -1;
        right.outline = wall.getComponentPline(component, !hasWidth, style, interval.lowerBound(),
                                               interval.upperBound(), elevation);
        m_faces.push_back(std::move(right));
        if (hasWidth) {
            Face left;
            left.component = component;
            left.twin = first;
            left.outline =
                wall.getComponentPline(component, true, style, interval.lowerBound(), interval.upperBound(), elevation);
            m_faces.push_back(std::move(left));
        }
    }
}

// Defaulted here, where KalGePolyline2d is complete, as deleting the outlines requires.
KalWallFreeFaces::~KalWallFreeFaces() = default;

bool KalWallFreeFaces::hasModifier(int face) const
{
    const KalGePolyline2d* outline = m_faces[static_cast<std::size_t>(face)].outline.get();
    return outline != nullptr && outline->count() > kPlainFaceSegments;
}

bool KalWallFreeFaces::hasCompOverride(int face) const
{
    return KalWallModifierUtils::isCompCurveHasWcoSegment(m_faces[static_cast<std::size_t>(face)].outline.get());
}

bool KalWallFreeFaces::solutionAt(int, bool, double, Solution&) const
{
    // Neither end has a solution, and the output argument stays untouched.
    return false;
}

std::unique_ptr<KalGePolyline2d> KalWallFreeFaces::partnerClippedPolyline(int, bool, double) const
{
    return nullptr;
}

ZyGePoint2d KalWallFreeFaces::jointLocation(int face, bool atStart, double) const
{
    const KalGePolyline2d* outline = m_faces[static_cast<std::size_t>(face)].outline.get();
    if (outline == nullptr || outline->isEmpty()) {
        return ZyGePoint2d::kOrigin;
    }
    return atStart ? outline->startPoint() : outline->endPoint();
}

std::unique_ptr<KalGePolyline2d> KalWallFreeFaces::clippedPolyline(int face, double) const
{
    const KalGePolyline2d* outline = m_faces[static_cast<std::size_t>(face)].outline.get();
    // A deep copy of the unclipped outline, so the caller can change it without altering the
    // stored face.
    return outline != nullptr ? std::make_unique<KalGePolyline2d>(*outline) : nullptr;
}
