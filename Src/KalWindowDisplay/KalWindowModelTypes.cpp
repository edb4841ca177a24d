// The window types in 3D: the inside of the frame is cut into panes and each pane is placed, opened by the
// opening percent, as its type moves: hung sashes slide up and down, gliders sideways, casements turn about
// their stiles, awnings, hoppers and transoms about their rails, pivots about their middles.
#include "KalWindowDisplay/KalDbDispRepWindowModel.h"

#include "KalOpeningShapes/KalOpenShape.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindow/KalWindowUtils.h"
#include "KalWindow/KalWindowWallCornerInfo.h"

#include "Display/KalStreamHosk.h"
#include "Profiles/KalGeProfile.h"

#include "ZyGeContext.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kHalf = 0.5;
constexpr double kFullPercent = 100.0;
constexpr double kQuarterTurn = std::numbers::pi / 2.0;
// The segment positions that the edges of a cut take on each piece.
constexpr std::int32_t kCutEdge = 0;
constexpr std::int32_t kAboveCut = 7;
constexpr std::int32_t kBelowCut = 6;
constexpr std::int32_t kLeftOfCut = 5;
constexpr std::int32_t kRightOfCut = 4;

// Turns a pane of profile space upright: (x, y, z) to (x, -z, y).
const ZyGeMatrix3d kUpright = ZyGeMatrix3d::rotation(kQuarterTurn, ZyGeVector3d::kXAxis);

ZyGeMatrix3d move(double x, double y, double z)
{
    return ZyGeMatrix3d::translation(ZyGeVector3d(x, y, z));
}

ZyGeMatrix3d aboutX(double angle, const ZyGePoint3d& through)
{
    return ZyGeMatrix3d::rotation(angle, ZyGeVector3d::kXAxis, through);
}

ZyGeMatrix3d aboutY(double angle, const ZyGePoint3d& through)
{
    return ZyGeMatrix3d::rotation(angle, ZyGeVector3d::kYAxis, through);
}

// The part of the profile on the left of the directed line, its new edges tagged; null when nothing is left.
std::unique_ptr<KalGeProfile> cut(const KalGeProfile& profile, const ZyGePoint2d& point, const ZyGeVector2d& direction,
                                  std::int32_t tag)
{
    std::unique_ptr<KalGeProfile> piece = profile.split(point, direction);
    if (piece == nullptr || piece->isEmpty() || std::fabs(piece->area()) <= ZyGeContext::gTol.equalPoint()) {
        return nullptr;
    }
    piece->modifySegmentPositions(kCutEdge, tag);
    return piece;
}

std::unique_ptr<KalGeProfile> above(const KalGeProfile& profile, double y)
{
    return cut(profile, ZyGePoint2d(0.0, y), ZyGeVector2d(1.0, 0.0), kAboveCut);
}

std::unique_ptr<KalGeProfile> below(const KalGeProfile& profile, double y)
{
    return cut(profile, ZyGePoint2d(0.0, y), ZyGeVector2d(-1.0, 0.0), kBelowCut);
}

std::unique_ptr<KalGeProfile> leftOf(const KalGeProfile& profile, double x)
{
    return cut(profile, ZyGePoint2d(x, 0.0), ZyGeVector2d(0.0, 1.0), kLeftOfCut);
}

std::unique_ptr<KalGeProfile> rightOf(const KalGeProfile& profile, double x)
{
    return cut(profile, ZyGePoint2d(x, 0.0), ZyGeVector2d(0.0, -1.0), kRightOfCut);
}

} // namespace

namespace {

// What every window type works from: the frame's inside as panes are cut from it, and the sizes.
struct PaneFrame {
    KalGeProfile inside;
    double frame = 0.0;    // the frame width where it counts: never negative
    double rawFrame = 0.0; // the frame width as stored
    double depth = 0.0;    // frame depth
    double sashWidth = 0.0;
    double sashDepth = 0.0;
    double percent = 0.0;
    double angle = 0.0; // of hinged and pivoting sashes at the percent
    double width = 0.0;
    double height = 0.0;
    double straightTop = 0.0; // t: the top of the straight part of the frame's inside
    double straightMiddle = 0.0;
    double pseudoRise = 0.0;
    // The centred depth of hinged panes, and the depth of fixed and of sliding hung panes.
    ZyGeMatrix3d centred() const { return move(0.0, (depth + sashDepth) * kHalf, 0.0); }
    ZyGeMatrix3d fixedHung() const { return move(0.0, depth * kHalf, 0.0); }
    ZyGeMatrix3d slidingHung(double up) const { return move(0.0, depth * kHalf + sashDepth, up); }
    bool hasHead() const { return std::fabs(straightTop - height) > ZyGeContext::gTol.equalPoint(); }
};

} // namespace

void KalDbDispRepWindowModel::drawTypePicture(KalDispRepTData& data) const
{
    drawPanes(data, KalArch::kWindowPicture);
}
void KalDbDispRepWindowModel::drawTypeSingleHung(KalDispRepTData& data) const
{
    drawPanes(data, KalArch::kWindowSingleHung);
}
void KalDbDispRepWindowModel::drawTypeDoubleHung(KalDispRepTData& data) const
{
    drawPanes(data, KalArch::kWindowDoubleHung);
}
void KalDbDispRepWindowModel::drawTypeAwning(KalDispRepTData& data) const
{
    drawPanes(data, KalArch::kWindowAwning);
}
void KalDbDispRepWindowModel::drawTypeCasement(KalDispRepTData& data) const
{
    drawPanes(data, KalArch::kWindowCasement);
}
void KalDbDispRepWindowModel::drawTypeGlider(KalDispRepTData& data) const
{
    drawPanes(data, KalArch::kWindowGlider);
}
void KalDbDispRepWindowModel::drawTypeTransom(KalDispRepTData& data) const
{
    drawPanes(data, KalArch::kWindowTransom);
}
void KalDbDispRepWindowModel::drawTypeSingleCasement(KalDispRepTData& data) const
{
    drawPanes(data, KalArch::kWindowSingleCasement);
}
void KalDbDispRepWindowModel::drawTypeSingleHopper(KalDispRepTData& data) const
{
    drawPanes(data, KalArch::kWindowSingleHopper);
}
void KalDbDispRepWindowModel::drawTypeSingleAwning(KalDispRepTData& data) const
{
    drawPanes(data, KalArch::kWindowSingleAwning);
}
void KalDbDispRepWindowModel::drawTypeVerticalPivot(KalDispRepTData& data) const
{
    drawPanes(data, KalArch::kWindowVerticalPivot);
}
void KalDbDispRepWindowModel::drawTypeHorizontalPivot(KalDispRepTData& data) const
{
    drawPanes(data, KalArch::kWindowHorizontalPivot);
}
void KalDbDispRepWindowModel::drawTypeUnevenSingleHung(KalDispRepTData& data) const
{
    drawPanes(data, KalArch::kWindowUnevenSingleHung);
}
void KalDbDispRepWindowModel::drawTypeUnevenDoubleHung(KalDispRepTData& data) const
{
    drawPanes(data, KalArch::kWindowUnevenDoubleHung);
}

void KalDbDispRepWindowModel::drawPanes(KalDispRepTData& data, KalArch::WindowType type) const
{
    auto* window = KalDispRepTDataWindow::cast(&data);
    if (window == nullptr || window->stream == nullptr || window->style == nullptr || window->window == nullptr) {
        return;
    }
    drawFrame(data);
    KalOpenShape* shape = getShapePtr(data, true);
    PaneFrame pane;
    if (shape == nullptr || !shape->getFrameInsideProfile(pane.inside, window->measureToOutsideFrame)) {
        return;
    }
    if (window->cornerInfo != nullptr && !window->onCurrentWall) {
        mirrorProfileAtMidX(pane.inside);
    }
    pane.rawFrame = window->frameWidth;
    pane.frame = std::max(window->frameWidth, 0.0);
    pane.depth = window->frameDepth;
    pane.sashWidth = window->sashWidth;
    pane.sashDepth = window->sashDepth;
    pane.percent = window->openingPercent;
    pane.angle = window->openingPercent / kFullPercent * kQuarterTurn;
    pane.width = window->width;
    pane.height = window->height;
    pane.pseudoRise = pseudoRiseHt(data);
    pane.straightTop = pane.pseudoRise + pane.frame;
    pane.straightMiddle = pane.pseudoRise * kHalf + pane.frame;
    double left = 0.0;
    double middle = 0.0;
    double right = 0.0;
    calculateWindowPositions(data, left, middle, right);

    KalStreamHosk& stream = *window->stream;
    const auto place = [&](std::unique_ptr<KalGeProfile> piece, int number, const ZyGeMatrix3d& transform) {
        if (piece == nullptr) {
            return;
        }
        stream.pushXform(transform);
        drawGenericWindow3D(piece.get(), number, data, false, false, kIndicateLeft, false, 0.0, 0.0);
        stream.popXform();
    };
    const auto head = [&] {
        if (pane.hasHead()) {
            place(above(pane.inside, pane.straightTop), kHeadPane, pane.fixedHung() * kUpright);
        }
    };
    const auto fixedAboveStraightTop = [&] {
        place(above(pane.inside, pane.straightTop), kUpperOrRightPane, pane.centred() * kUpright);
    };
    const double leaf = window->window->leafWidth() + pane.frame;

    switch (type) {
    case KalArch::kWindowCustom:
    case KalArch::kWindowPicture: {
        ZyGeMatrix3d transform = pane.centred();
        double currentExtension = 0.0;
        double connectedExtension = 0.0;
        if (window->cornerInfo != nullptr && !window->onCurrentWall && window->style->getButtGlazingAtCorner() &&
            KalWindowUtils::getExtendedSashWidthForButtGlazing(
                window->cornerInfo->cornerPoint, window->cornerInfo->currentWallDirection,
                window->cornerInfo->connectedWallDirection, window->cornerInfo->currentWallWidth,
                window->cornerInfo->connectedWallWidth, pane.sashDepth, currentExtension, connectedExtension)) {
            // The butt-glazed leg on the connected wall reaches on to the other leg's glass.
            const double shift = pane.sashWidth + connectedExtension;
            transform = transform * move(window->cornerInfo->cornerAtWindowStart ? -shift : shift, 0.0, 0.0);
        }
        place(std::make_unique<KalGeProfile>(pane.inside), kLowerOrLeftPane, transform * kUpright);
        break;
    }
    case KalArch::kWindowSingleHung: {
        const double lowTop = pane.straightMiddle - pane.sashWidth * kHalf;
        const double highBottom = pane.straightMiddle + pane.sashWidth * kHalf;
        place(above(pane.inside, lowTop), kUpperOrRightPane, pane.fixedHung() * kUpright);
        place(below(pane.inside, highBottom), kLowerOrLeftPane,
              pane.slidingHung(pane.percent * lowTop / kFullPercent) * kUpright);
        break;
    }
    case KalArch::kWindowDoubleHung: {
        head();
        const std::unique_ptr<KalGeProfile> straight = below(pane.inside, pane.straightTop);
        if (straight == nullptr) {
            break;
        }
        const double travel = pane.percent * (pane.straightMiddle - 3.0 * pane.sashWidth * kHalf) / kFullPercent;
        place(above(*straight, pane.straightMiddle - pane.sashWidth * kHalf), kUpperOrRightPane,
              move(0.0, pane.depth * kHalf, -travel) * kUpright);
        place(below(*straight, pane.straightMiddle + pane.sashWidth * kHalf), kLowerOrLeftPane,
              pane.slidingHung(travel) * kUpright);
        break;
    }
    case KalArch::kWindowAwning: {
        double hinge = 0.0;
        switch (window->style->windowShape()) {
        case KalOpenShape::kRound:
        case KalOpenShape::kHalfRound:
            hinge = pane.height - pane.width * kHalf;
            break;
        case KalOpenShape::kQuarterRound:
            hinge = pane.height - pane.width;
            break;
        case KalOpenShape::kArched:
        case KalOpenShape::kTrapezoid:
        case KalOpenShape::kGothic:
        case KalOpenShape::kPeakPentagon:
            hinge = pane.height - window->window->rise();
            break;
        case KalOpenShape::kCustom:
            hinge = 0.0;
            break;
        default:
            hinge = pane.height * kHalf;
            break;
        }
        const double cutAt = hinge + pane.frame;
        place(above(pane.inside, cutAt), kUpperOrRightPane, pane.centred() * kUpright);
        place(below(pane.inside, cutAt), kLowerOrLeftPane,
              pane.centred() * kUpright * aboutX(pane.angle, ZyGePoint3d(0.0, cutAt, 0.0)));
        break;
    }
    case KalArch::kWindowCasement:
        place(leftOf(pane.inside, middle), kLowerOrLeftPane,
              pane.centred() * kUpright * aboutY(pane.angle, ZyGePoint3d(left, 0.0, 0.0)));
        place(rightOf(pane.inside, middle), kUpperOrRightPane,
              pane.centred() * kUpright * aboutY(-pane.angle, ZyGePoint3d(right, 0.0, 0.0)));
        break;
    case KalArch::kWindowGlider: {
        head();
        const std::unique_ptr<KalGeProfile> straight = below(pane.inside, pane.straightTop);
        if (straight == nullptr) {
            break;
        }
        const double centre = left + (right - left) * kHalf;
        place(leftOf(*straight, centre + pane.sashWidth * kHalf), kLowerOrLeftPane, pane.fixedHung() * kUpright);
        const double travel = pane.percent * ((right - left) * kHalf - pane.sashWidth * kHalf) / kFullPercent;
        place(rightOf(*straight, centre - pane.sashWidth * kHalf), kUpperOrRightPane,
              move(-travel, pane.depth * kHalf + pane.sashDepth, 0.0) * kUpright);
        break;
    }
    case KalArch::kWindowTransom: {
        double cutAt = pane.pseudoRise * kHalf;
        if (window->window->storingRoughDimensions() && pane.rawFrame > 0.0) {
            cutAt += pane.rawFrame;
        }
        place(above(pane.inside, cutAt), kUpperOrRightPane, pane.centred() * kUpright);
        place(below(pane.inside, cutAt), kLowerOrLeftPane,
              pane.centred() * kUpright * aboutX(-pane.angle, ZyGePoint3d::kOrigin));
        break;
    }
    case KalArch::kWindowSingleCasement:
        place(std::make_unique<KalGeProfile>(pane.inside), kLowerOrLeftPane,
              pane.centred() * kUpright * aboutY(-pane.angle, ZyGePoint3d(right, 0.0, 0.0)));
        break;
    case KalArch::kWindowSingleHopper:
        fixedAboveStraightTop();
        place(below(pane.inside, pane.straightTop), kLowerOrLeftPane,
              pane.centred() * kUpright * aboutX(pane.angle, ZyGePoint3d(0.0, pane.sashDepth, 0.0)));
        break;
    case KalArch::kWindowSingleAwning:
        fixedAboveStraightTop();
        place(below(pane.inside, pane.straightTop), kLowerOrLeftPane,
              pane.centred() * kUpright * aboutX(pane.angle, ZyGePoint3d(0.0, pane.straightTop, 0.0)));
        break;
    case KalArch::kWindowVerticalPivot:
        fixedAboveStraightTop();
        place(below(pane.inside, pane.straightTop), kLowerOrLeftPane,
              pane.centred() * kUpright * aboutY(pane.angle, ZyGePoint3d(middle, 0.0, pane.sashDepth * kHalf)));
        break;
    case KalArch::kWindowHorizontalPivot:
        fixedAboveStraightTop();
        place(below(pane.inside, pane.straightTop), kLowerOrLeftPane,
              pane.centred() * kUpright *
                  aboutX(pane.angle, ZyGePoint3d(0.0, pane.straightTop * kHalf + pane.frame, pane.sashDepth * kHalf)));
        break;
    case KalArch::kWindowUnevenSingleHung: {
        const double travel = pane.percent * (leaf - pane.sashWidth - pane.rawFrame) / kFullPercent;
        place(above(pane.inside, leaf - pane.sashWidth), kUpperOrRightPane, pane.fixedHung() * kUpright);
        place(below(pane.inside, leaf), kLowerOrLeftPane, pane.slidingHung(travel) * kUpright);
        break;
    }
    case KalArch::kWindowUnevenDoubleHung: {
        head();
        const std::unique_ptr<KalGeProfile> straight = below(pane.inside, pane.straightTop);
        if (straight == nullptr) {
            break;
        }
        const double travel = pane.percent * (leaf - pane.sashWidth - pane.rawFrame) / kFullPercent;
        place(above(*straight, leaf - pane.sashWidth), kUpperOrRightPane,
              move(0.0, pane.depth * kHalf, -travel) * kUpright);
        place(below(*straight, leaf), kLowerOrLeftPane, pane.slidingHung(travel) * kUpright);
        break;
    }
    case KalArch::kWindowPassThrough:
        break;
    }
}
