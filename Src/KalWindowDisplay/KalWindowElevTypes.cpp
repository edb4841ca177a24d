// The window types in elevation: the inside of the frame is cut into panes, each pane is placed in its own plane
// and opened by the opening percent, and each operable pane carries its indication: swing lines meeting on the
// hinge side of a casement, awning, hopper or transom, a cross on a pivoting sash, an arrow along the travel of a
// hung or sliding sash. Fixed panes carry none.
#include "KalWindowDisplay/KalDbDispRepWindowElev.h"

#include "KalOpeningShapes/KalOpenShape.h"
#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindowDisplay/KalWindowPanes.h"

#include "Display/KalStreamHosk.h"
#include "Profiles/KalGeProfile.h"

#include <memory>

// The pane cuts and moves are this file's vocabulary.
using namespace KalWindowPanes;

KAL_WINDOW_OPERABLE_TYPE_DRAWS_BY(KalDbDispRepWindowElev, drawElevationPanes)

namespace {

// How a pane shows that it opens: not at all, by an arrow or by swing lines toward a side (the indication
// directions of the model display), clipped to a shaped pane's outline, and shortened at the top and bottom.
struct Indication {
    // Filled by position in arrow() and swing, so a change in the order of these fields would
    // silently swap flags or offsets. The defaults describe a fixed pane.
    bool shown = false;
    bool asArrow = false;
    int direction = KalDbDispRepWindowModel::kIndicateLeft;
    bool clip = false;
    double topOffset = 0.0;
    double bottomOffset = 0.0;
};

// An arrow is neither clipped nor shortened, so only its direction varies.
Indication arrow(int direction)
{
    return {true, true, direction, false, 0.0, 0.0};
}

} // namespace

// Cuts the profile inside the frame by type and hands each piece to place, which sets the
// transform and draws. The cuts are made in the flat profile, where y is the height. The matrix
// products act from right to left: a hinged sash first turns about a point of that profile,
// upright() then stands it up, and the leftmost factor gives it its depth and any slide.
void KalDbDispRepWindowElev::drawElevationPanes(KalDispRepTData& data, KalArch::WindowType type) const
{
    Frame pane;
    // Fills pane and hands back the window's draw data; null ends the draw before any pane is cut.
    KalDispRepTDataWindow* window = drawFrameForPanes(data, pane);
    if (window == nullptr) {
        return;
    }
    const KalOpenShape::ShapeType shape = window->style->windowShape();
    // Swing lines of a shaped sash end at its glass; those of a rectangular one reach its corners.
    const auto swing = [&](int direction) {
        return Indication{true, false, direction, shape != KalOpenShape::kRect, 0.0, 0.0};
    };
    // A casement's lines stop below a curved head, and above the curved foot of a round window.
    const auto casementSwing = [&](int direction) {
        Indication indication = swing(direction);
        indication.topOffset = getTopOffset(getShapePtr(data, true), data);
        // A round window 1000 wide inside the frame gives 500, the height of its curved lower
        // half.
        indication.bottomOffset = shape == KalOpenShape::kRound ? pane.width * kHalf : 0.0;
        return indication;
    };

    KalStreamHosk& stream = *window->stream;
    const auto place = [&](std::unique_ptr<KalGeProfile> piece, int number, const ZyGeMatrix3d& transform,
                           const Indication& indication) {
        // A cut may leave nothing on its side; returning before the push keeps pushes and pops in
        // pairs.
        if (piece == nullptr) {
            return;
        }
        stream.pushXform(transform);
        drawGenericWindow3D(piece.get(), number, data, indication.shown, indication.asArrow, indication.direction,
                            indication.clip, indication.topOffset, indication.bottomOffset);
        stream.popXform();
    };
    const Indication fixed;
    // For types whose sashes slide within the straight part only; what lies above it stays put.
    const auto head = [&] {
        if (pane.hasHead()) {
            place(above(pane.inside, pane.straightTop), kHeadPane, pane.fixedHung() * upright(), fixed);
        }
    };
    const auto fixedAboveStraightTop = [&] {
        place(above(pane.inside, pane.straightTop), kUpperOrRightPane, pane.centred() * upright(), fixed);
    };
    const auto belowStraightTop = [&](const ZyGeMatrix3d& motion, const Indication& indication) {
        place(below(pane.inside, pane.straightTop), kLowerOrLeftPane, pane.centred() * upright() * motion, indication);
    };
    const double insideRight = pane.frame + pane.width;
    // A leaf width of 400 and a frame of 50 put the top of the lower sash at 450.
    const double lowerSashTop = pane.leafWidth + pane.frame;

    // There is no default, so a compiler that checks enumerations can point out a type missing
    // here.
    switch (type) {
    case KalArch::kWindowSingleHung: {
        // The panes overlap by one sash width about the middle: with the middle at 600 and a sash
        // width of 50, the upper pane starts at 575 and the lower one ends at 625.
        const double lowTop = pane.straightMiddle - pane.sashWidth * kHalf;
        const double highBottom = pane.straightMiddle + pane.sashWidth * kHalf;
        place(above(pane.inside, lowTop), kUpperOrRightPane, pane.fixedHung() * upright(), fixed);
        // At half of kFullPercent the lower sash has slid by 287.5, half of 575.
        place(below(pane.inside, highBottom), kLowerOrLeftPane,
              pane.slidingHung(pane.percent * lowTop / kFullPercent) * upright(), arrow(kIndicateTop));
        break;
    }
    case KalArch::kWindowDoubleHung: {
        head();
        const std::unique_ptr<KalGeProfile> straight = below(pane.inside, pane.straightTop);
        // Without a straight part there is nothing to slide; the head has been placed already.
        if (straight == nullptr) {
            break;
        }
        // One travel serves both sashes, the upper going down and the lower up. With the middle at
        // 600 and a sash width of 50 it is at most 600 - 75 = 525.
        const double travel = pane.percent * (pane.straightMiddle - 3.0 * pane.sashWidth * kHalf) / kFullPercent;
        place(above(*straight, pane.straightMiddle - pane.sashWidth * kHalf), kUpperOrRightPane,
              move(0.0, pane.depth * kHalf, -travel) * upright(), arrow(kIndicateBottom));
        place(below(*straight, pane.straightMiddle + pane.sashWidth * kHalf), kLowerOrLeftPane,
              pane.slidingHung(travel) * upright(), arrow(kIndicateTop));
        break;
    }
    case KalArch::kWindowAwning: {
        // The cut height depends on the window's shape and is also the height of the hinge, so the
        // sash turns about its own top edge.
        const double cutAt = pane.awningCut(window->style->windowShape());
        place(above(pane.inside, cutAt), kUpperOrRightPane, pane.centred() * upright(), fixed);
        place(below(pane.inside, cutAt), kLowerOrLeftPane,
              pane.centred() * upright() * aboutX(pane.angle, ZyGePoint3d(0.0, cutAt, 0.0)), swing(kIndicateTop));
        break;
    }
    case KalArch::kWindowCasement: {
        // With a frame of 50 and 1000 inside it, the sashes meet at 550 and hinge at 50 and 1050.
        // Their angles have opposite signs, so both open to the same side of the window.
        const double middle = pane.width * kHalf + pane.frame;
        place(leftOf(pane.inside, middle), kLowerOrLeftPane,
              pane.centred() * upright() * aboutY(pane.angle, ZyGePoint3d(pane.frame, 0.0, 0.0)),
              casementSwing(kIndicateLeft));
        place(rightOf(pane.inside, middle), kUpperOrRightPane,
              pane.centred() * upright() * aboutY(-pane.angle, ZyGePoint3d(insideRight, 0.0, 0.0)),
              casementSwing(kIndicateRight));
        break;
    }
    case KalArch::kWindowGlider: {
        head();
        const std::unique_ptr<KalGeProfile> straight = below(pane.inside, pane.straightTop);
        if (straight == nullptr) {
            break;
        }
        double left = 0.0;
        double middle = 0.0;
        double right = 0.0;
        // The call fills three positions, but the meeting line comes from the outer two alone.
        calculateWindowPositions(data, left, middle, right);
        const double centre = left + (right - left) * kHalf;
        place(leftOf(*straight, centre + pane.sashWidth * kHalf), kLowerOrLeftPane, pane.fixedHung() * upright(),
              fixed);
        // From 0 to 1000 with a sash width of 50 the full travel is 500 - 25 = 475, which brings
        // the sash's left edge from 475 to the left end.
        const double travel = pane.percent * ((right - left) * kHalf - pane.sashWidth * kHalf) / kFullPercent;
        place(rightOf(*straight, centre - pane.sashWidth * kHalf), kUpperOrRightPane,
              move(-travel, pane.depth * kHalf + pane.sashDepth, 0.0) * upright(), arrow(kIndicateLeft));
        break;
    }
    case KalArch::kWindowTransom:
        place(above(pane.inside, pane.straightMiddle), kUpperOrRightPane, pane.centred() * upright(), fixed);
        // The axis runs through the profile's origin, at height 0, and the angle is negative,
        // against the awning's turn.
        place(below(pane.inside, pane.straightMiddle), kLowerOrLeftPane,
              pane.centred() * upright() * aboutX(-pane.angle, ZyGePoint3d::kOrigin), swing(kIndicateBottom));
        break;
    case KalArch::kWindowSingleCasement:
        // The whole inside is one sash. It is copied because place takes ownership of its piece
        // and pane.inside belongs to pane.
        place(std::make_unique<KalGeProfile>(pane.inside), kLowerOrLeftPane,
              pane.centred() * upright() * aboutY(-pane.angle, ZyGePoint3d(insideRight, 0.0, 0.0)),
              casementSwing(kIndicateRight));
        break;
    case KalArch::kWindowSingleHopper:
        fixedAboveStraightTop();
        belowStraightTop(aboutX(pane.angle, ZyGePoint3d(0.0, pane.sashDepth, 0.0)), swing(kIndicateBottom));
        break;
    case KalArch::kWindowSingleAwning:
        fixedAboveStraightTop();
        belowStraightTop(aboutX(pane.angle, ZyGePoint3d(0.0, pane.straightTop, 0.0)), swing(kIndicateTop));
        break;
    case KalArch::kWindowVerticalPivot:
        fixedAboveStraightTop();
        // The axis stands at half the inside width and half the sash depth, so one half of the
        // sash swings out as the other swings in.
        belowStraightTop(aboutY(pane.angle, ZyGePoint3d(pane.frame + pane.width * kHalf, 0.0, pane.sashDepth * kHalf)),
                         swing(kIndicateCentreFromRight));
        break;
    case KalArch::kWindowHorizontalPivot:
        fixedAboveStraightTop();
        // The axis lies level at half the inside height: a frame of 50 and a height of 1200 put it
        // at 650.
        belowStraightTop(aboutX(pane.angle, ZyGePoint3d(0.0, pane.frame + pane.height * kHalf, pane.sashDepth * kHalf)),
                         swing(kIndicateCentreFromRight));
        break;
    case KalArch::kWindowUnevenSingleHung: {
        // With the sash top at 450 and both the sash width and rawFrame at 50, the full travel is
        // 350.
        const double travel = pane.percent * (lowerSashTop - pane.sashWidth - pane.rawFrame) / kFullPercent;
        place(above(pane.inside, lowerSashTop - pane.sashWidth), kUpperOrRightPane, pane.fixedHung() * upright(),
              fixed);
        place(below(pane.inside, lowerSashTop), kLowerOrLeftPane, pane.slidingHung(travel) * upright(),
              arrow(kIndicateTop));
        break;
    }
    case KalArch::kWindowUnevenDoubleHung: {
        head();
        const std::unique_ptr<KalGeProfile> straight = below(pane.inside, pane.straightTop);
        if (straight == nullptr) {
            break;
        }
        // The lower sash sets the travel for both, so the upper one comes down as far as the lower
        // one goes up.
        const double travel = pane.percent * (lowerSashTop - pane.sashWidth - pane.rawFrame) / kFullPercent;
        place(above(*straight, lowerSashTop - pane.sashWidth), kUpperOrRightPane,
              move(0.0, pane.depth * kHalf, -travel) * upright(), arrow(kIndicateBottom));
        place(below(*straight, lowerSashTop), kLowerOrLeftPane, pane.slidingHung(travel) * upright(),
              arrow(kIndicateTop));
        break;
    }
    case KalArch::kWindowCustom:
    case KalArch::kWindowPicture:
    case KalArch::kWindowPassThrough:
        // Drawn by the model display's own operations.
        break;
    }
}
