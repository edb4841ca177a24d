// The window types in 3D: the inside of the frame is cut into panes and each pane is placed, opened by the
// opening percent, as its type moves: hung sashes slide up and down, gliders sideways, casements turn about
// their stiles, awnings, hoppers and transoms about their rails, pivots about their middles.
#include "KalWindowDisplay/KalDbDispRepWindowModel.h"

#include "KalOpeningShapes/KalOpenShape.h"
#include "KalWindow/KalDbWindow.h"
#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindow/KalWindowUtils.h"
#include "KalWindow/KalWindowWallCornerInfo.h"
#include "KalWindowDisplay/KalWindowPanes.h"

#include "Display/KalStreamHosk.h"
#include "Profiles/KalGeProfile.h"

#include "ZyGeContext.h"

#include <cmath>
#include <numbers>

// The pane cuts and moves are this file's vocabulary.
using namespace KalWindowPanes;

KAL_WINDOW_TYPE_DRAWS_BY(KalDbDispRepWindowModel, drawPanes)

bool KalDbDispRepWindowModel::framePanes(KalDispRepTData& data, KalWindowPanes::Frame& panes) const
{
    // The cast yields null for draw data of another kind. A false return may leave `panes` partly
    // filled, so a caller must not cut from it.
    auto* window = KalDispRepTDataWindow::cast(&data);
    if (window == nullptr || window->window == nullptr) {
        return false;
    }
    KalOpenShape* shape = getShapePtr(data, true);
    if (shape == nullptr || !shape->getFrameInsideProfile(panes.inside, window->measureToOutsideFrame)) {
        return false;
    }
    // The leg on the connected wall is drawn mirrored by the stream, so its panes are cut mirrored too.
    if (window->cornerInfo != nullptr && !window->onCurrentWall) {
        mirrorProfileAtMidX(panes.inside);
    }
    // The stored frame width may be negative. `rawFrame` keeps it as it is for the transom cut and
    // the uneven hung travel, while `frame` is held at zero or above for the cut heights below.
    panes.rawFrame = window->frameWidth;
    panes.frame = std::max(window->frameWidth, 0.0);
    panes.depth = window->frameDepth;
    panes.sashWidth = window->sashWidth;
    panes.sashDepth = window->sashDepth;
    panes.percent = window->openingPercent;
    // The percent scales a quarter turn linearly: 50 percent gives pi / 4, which is 45 degrees,
    // and 100 percent gives pi / 2.
    panes.angle = window->openingPercent / kFullPercent * (std::numbers::pi / 2.0);
    panes.width = window->width;
    panes.height = window->height;
    panes.pseudoRise = pseudoRiseHt(data);
    // Both heights are in profile space, where the inside starts at `frame`, so the frame is added
    // once after the rise is taken or halved. A pseudo rise of 40 with a frame of 2 puts the
    // straight top at 42 and the middle at 22.
    panes.straightTop = panes.pseudoRise + panes.frame;
    panes.straightMiddle = panes.pseudoRise * kHalf + panes.frame;
    panes.rise = window->window->rise();
    panes.leafWidth = window->window->leafWidth();
    return true;
}

KalDispRepTDataWindow* KalDbDispRepWindowModel::drawFrameForPanes(KalDispRepTData& data, Frame& panes) const
{
    // `drawPanes` uses the stream, the style and the window without testing them again, so this
    // check must cover all three.
    auto* window = KalDispRepTDataWindow::cast(&data);
    if (window == nullptr || window->stream == nullptr || window->style == nullptr || window->window == nullptr) {
        return nullptr;
    }
    // The frame is drawn before the panes are measured, so a window whose inside profile cannot be
    // had still shows its frame.
    drawFrame(data);
    return framePanes(data, panes) ? window : nullptr;
}

// Each type cuts the inside into pieces and hands them to `place` with a transform. The products
// apply from right to left: a hinge turn acts first, in profile space, then `upright` stands the
// piece up, and the last move sets its depth and any slide. Hinge points are therefore given in
// profile coordinates, and slides in those of the upright window.
void KalDbDispRepWindowModel::drawPanes(KalDispRepTData& data, KalArch::WindowType type) const
{
    Frame pane;
    KalDispRepTDataWindow* window = drawFrameForPanes(data, pane);
    if (window == nullptr) {
        return;
    }
    double left = 0.0;
    double middle = 0.0;
    double right = 0.0;
    calculateWindowPositions(data, left, middle, right);

    KalStreamHosk& stream = *window->stream;
    // `place` owns the piece until it is drawn. A null piece, from a cut that left nothing, is
    // skipped, so the cases pass cut results on unchecked. The push and the pop must stay paired,
    // or later panes would inherit this transform.
    const auto place = [&](std::unique_ptr<KalGeProfile> piece, int number, const ZyGeMatrix3d& transform) {
        if (piece == nullptr) {
            return;
        }
        stream.pushXform(transform);
        drawGenericWindow3D(piece.get(), number, data, false, false, kIndicateLeft, false, 0.0, 0.0);
        stream.popXform();
    };
    // The head of a hung or gliding window shares the depth of the fixed sash.
    const auto head = [&] {
        if (pane.hasHead()) {
            place(above(pane.inside, pane.straightTop), kHeadPane, pane.fixedHung() * upright());
        }
    };
    // There is no `hasHead` test here: with nothing above the straight top, the cut is null and
    // `place` skips it.
    const auto fixedAboveStraightTop = [&] {
        place(above(pane.inside, pane.straightTop), kUpperOrRightPane, pane.centred() * upright());
    };
    // The leaf width is measured from the frame, so adding the frame gives the height of the lower
    // sash's top in profile space: a leaf of 24 and a frame of 2 give 26.
    const double leaf = pane.leafWidth + pane.frame;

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
            // The corner at the window's start lies towards smaller x, hence the minus sign. The
            // move acts on the upright piece and so runs along the window: a sash width of 2 and
            // an extension of 3 shift the pane by 5.
            transform = transform * move(window->cornerInfo->cornerAtWindowStart ? -shift : shift, 0.0, 0.0);
        }
        place(std::make_unique<KalGeProfile>(pane.inside), kLowerOrLeftPane, transform * upright());
        break;
    }
    case KalArch::kWindowSingleHung: {
        // The two sashes overlap by one sash width about the middle. With the middle at 22 and a
        // sash width of 2, the upper sash starts at 21 and the lower one ends at 23.
        const double lowTop = pane.straightMiddle - pane.sashWidth * kHalf;
        const double highBottom = pane.straightMiddle + pane.sashWidth * kHalf;
        place(above(pane.inside, lowTop), kUpperOrRightPane, pane.fixedHung() * upright());
        place(below(pane.inside, highBottom), kLowerOrLeftPane,
              pane.slidingHung(pane.percent * lowTop / kFullPercent) * upright());
        break;
    }
    case KalArch::kWindowDoubleHung: {
        head();
        // The head is cut off first, so that neither moving sash carries it along. The two sashes
        // are then cut from this straight part.
        const std::unique_ptr<KalGeProfile> straight = below(pane.inside, pane.straightTop);
        if (straight == nullptr) {
            break;
        }
        // One travel serves both sashes: the upper goes down by it and the lower goes up by it, at
        // different depths so that they pass each other.
        const double travel = pane.percent * (pane.straightMiddle - 3.0 * pane.sashWidth * kHalf) / kFullPercent;
        place(above(*straight, pane.straightMiddle - pane.sashWidth * kHalf), kUpperOrRightPane,
              move(0.0, pane.depth * kHalf, -travel) * upright());
        place(below(*straight, pane.straightMiddle + pane.sashWidth * kHalf), kLowerOrLeftPane,
              pane.slidingHung(travel) * upright());
        break;
    }
    case KalArch::kWindowAwning: {
        const double cutAt = pane.awningCut(window->style->windowShape());
        place(above(pane.inside, cutAt), kUpperOrRightPane, pane.centred() * upright());
        // The turn is about the cut line, the pane's top rail. Fully open, a point 10 below the
        // cut ends up at the height of the cut and 10 further along +y.
        place(below(pane.inside, cutAt), kLowerOrLeftPane,
              pane.centred() * upright() * aboutX(pane.angle, ZyGePoint3d(0.0, cutAt, 0.0)));
        break;
    }
    case KalArch::kWindowCasement:
        // The leaves meet at `middle` without overlap and turn about their outer edges. The angles
        // have opposite signs so that both free edges swing to the same side, towards +y.
        place(leftOf(pane.inside, middle), kLowerOrLeftPane,
              pane.centred() * upright() * aboutY(pane.angle, ZyGePoint3d(left, 0.0, 0.0)));
        place(rightOf(pane.inside, middle), kUpperOrRightPane,
              pane.centred() * upright() * aboutY(-pane.angle, ZyGePoint3d(right, 0.0, 0.0)));
        break;
    case KalArch::kWindowGlider: {
        head();
        const std::unique_ptr<KalGeProfile> straight = below(pane.inside, pane.straightTop);
        if (straight == nullptr) {
            break;
        }
        const double centre = left + (right - left) * kHalf;
        place(leftOf(*straight, centre + pane.sashWidth * kHalf), kLowerOrLeftPane, pane.fixedHung() * upright());
        // At full travel the right pane's cut edge meets the left side. With left 2, right 42 and
        // a sash width of 2, the centre is 22, the right pane is cut at 21 and the travel is 20 -
        // 1 = 19, which takes that edge to 2.
        const double travel = pane.percent * ((right - left) * kHalf - pane.sashWidth * kHalf) / kFullPercent;
        // This is the depth of `slidingHung`, but the slide runs along x, so the pane passes
        // behind the fixed one.
        place(rightOf(*straight, centre - pane.sashWidth * kHalf), kUpperOrRightPane,
              move(-travel, pane.depth * kHalf + pane.sashDepth, 0.0) * upright());
        break;
    }
    case KalArch::kWindowTransom: {
        // The frame is added just for windows that store rough dimensions and have a positive
        // frame width. A pseudo rise of 40 and a frame of 2 cut at 22 there, and at 20 otherwise.
        double cutAt = pane.pseudoRise * kHalf;
        if (window->window->storingRoughDimensions() && pane.rawFrame > 0.0) {
            cutAt += pane.rawFrame;
        }
        place(above(pane.inside, cutAt), kUpperOrRightPane, pane.centred() * upright());
        // The pane is hinged at the bottom and turns the opposite way from an awning, so its top
        // swings towards +y.
        place(below(pane.inside, cutAt), kLowerOrLeftPane,
              pane.centred() * upright() * aboutX(-pane.angle, ZyGePoint3d::kOrigin));
        break;
    }
    case KalArch::kWindowSingleCasement:
        place(std::make_unique<KalGeProfile>(pane.inside), kLowerOrLeftPane,
              pane.centred() * upright() * aboutY(-pane.angle, ZyGePoint3d(right, 0.0, 0.0)));
        break;
    case KalArch::kWindowSingleHopper:
        fixedAboveStraightTop();
        // Also turned about a low axis, but with the opposite sign from the transom, so the top
        // swings towards -y.
        place(below(pane.inside, pane.straightTop), kLowerOrLeftPane,
              pane.centred() * upright() * aboutX(pane.angle, ZyGePoint3d(0.0, pane.sashDepth, 0.0)));
        break;
    case KalArch::kWindowSingleAwning:
        fixedAboveStraightTop();
        place(below(pane.inside, pane.straightTop), kLowerOrLeftPane,
              pane.centred() * upright() * aboutX(pane.angle, ZyGePoint3d(0.0, pane.straightTop, 0.0)));
        break;
    case KalArch::kWindowVerticalPivot:
        fixedAboveStraightTop();
        // The axis runs through the middle of the sash depth as well as `middle`, so the two
        // halves swing to opposite sides.
        place(below(pane.inside, pane.straightTop), kLowerOrLeftPane,
              pane.centred() * upright() * aboutY(pane.angle, ZyGePoint3d(middle, 0.0, pane.sashDepth * kHalf)));
        break;
    case KalArch::kWindowHorizontalPivot:
        fixedAboveStraightTop();
        place(below(pane.inside, pane.straightTop), kLowerOrLeftPane,
              pane.centred() * upright() *
                  aboutX(pane.angle, ZyGePoint3d(0.0, pane.straightTop * kHalf + pane.frame, pane.sashDepth * kHalf)));
        break;
    case KalArch::kWindowUnevenSingleHung: {
        // The travel brings the bottom of the lower sash to that of the upper one. With a leaf of
        // 26, a sash width of 2 and a frame of 2, the upper sash starts at 24 and the full travel
        // is 22, taking the lower sash's bottom from 2 to 24.
        const double travel = pane.percent * (leaf - pane.sashWidth - pane.rawFrame) / kFullPercent;
        place(above(pane.inside, leaf - pane.sashWidth), kUpperOrRightPane, pane.fixedHung() * upright());
        place(below(pane.inside, leaf), kLowerOrLeftPane, pane.slidingHung(travel) * upright());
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
              move(0.0, pane.depth * kHalf, -travel) * upright());
        place(below(*straight, leaf), kLowerOrLeftPane, pane.slidingHung(travel) * upright());
        break;
    }
    // A pass-through has no panes; its frame has been drawn by `drawFrameForPanes`.
    case KalArch::kWindowPassThrough:
        break;
    }
}
