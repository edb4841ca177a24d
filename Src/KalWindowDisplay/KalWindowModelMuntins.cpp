// The muntins of a pane in 3D: which pane a block goes on, where in depth its bars lie (a layer against each
// face of the glass), and which pattern the pane's glass outline gets.
#include "KalWindowDisplay/KalDbDispRepWindowModel.h"

#include "KalMuntins/KalMuntinsUtils.h"
#include "KalOpeningShapes/KalOpenShape.h"
#include "KalWindow/KalDbWindowStyle.h"
#include "KalWindowDisplay/KalDispRepTDataWindow.h"
#include "KalWindowDisplay/KalWindowModelStrings.h"
#include "KalWindowDisplay/KalWindowMuntinsBlock.h"

#include "App/QuintorApp.h"
#include "Display/KalDbDispRep.h"
#include "Display/KalStreamHosk.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "ZyDbPrintSink.h"

#include <array>
#include <cmath>

namespace {

constexpr double kHalf = 0.5;
// The length of the depths array in drawMuntinsBlock, two depths for each of two layers. It
// travels beside a bare pointer, so the two must change together.
constexpr int kDepthCount = 4;
// What getRise answers for a pane without a vertical edge.
constexpr double kNoRise = -9999999.0;
// Compared with the y of a unit vector, so it bounds the tilt and not a length: an edge up to
// about 0.00014 radians off the vertical still counts.
constexpr double kVerticalTolerance = 1e-8;

// In isTopWindowPane these shapes move the top pane of a double-hung or glider window to
// kHeadPane, and that of a hopper, single awning or pivot window to kUpperOrRightPane. No shape
// may stand both here and in isFlatTopped, because this list is asked first and would win.
bool isArchedShape(KalOpenShape::ShapeType shape)
{
    switch (shape) {
    case KalOpenShape::kRound:
    case KalOpenShape::kHalfRound:
    case KalOpenShape::kQuarterRound:
    case KalOpenShape::kArched:
    case KalOpenShape::kTrapezoid:
    case KalOpenShape::kGothic:
    case KalOpenShape::kPeakPentagon:
        return true;
    default:
        return false;
    }
}

// The counterpart of isArchedShape, for shapes without a separate head. A shape in neither list
// has no top pane in the window types that ask both, so a block for the top pane only is not drawn
// there.
bool isFlatTopped(KalOpenShape::ShapeType shape)
{
    switch (shape) {
    case KalOpenShape::kRect:
    case KalOpenShape::kOval:
    case KalOpenShape::kIsocTriangle:
    case KalOpenShape::kRightTriangle:
    case KalOpenShape::kOctagon:
    case KalOpenShape::kHexagon:
        return true;
    default:
        return false;
    }
}

// The types whose top pane is the whole pane or a light above the operable part.
bool hasFixedTopLight(KalArch::WindowType type)
{
    // A type that answers false here gets a rise of 0 in the gothic pattern and takes the
    // round-top route in the radial one.
    switch (type) {
    case KalArch::kWindowPicture:
    case KalArch::kWindowSingleHung:
    case KalArch::kWindowTransom:
    case KalArch::kWindowSingleCasement:
    case KalArch::kWindowUnevenSingleHung:
        return true;
    default:
        return false;
    }
}

void printText(int number)
{
    zyutPrintText(QuintorApp::sStringFromResource(number, 0).str());
}

} // namespace

// Decides from window type, shape and pane number alone; the block has no say. Without a window or
// a style no pane is the top one, and drawMuntinsBlock then drops a block meant for the top pane
// only.
bool KalDbDispRepWindowModel::isTopWindowPane(KalDispRepTData& data, int paneNumber, const KalMuntinsBlock&) const
{
    auto* window = KalDispRepTDataWindow::cast(&data);
    if (window == nullptr || window->style == nullptr) {
        return false;
    }
    const KalOpenShape::ShapeType shape = window->style->windowShape();
    switch (window->style->windowType()) {
    case KalArch::kWindowPicture:
    case KalArch::kWindowSingleCasement:
        // For these types the top pane carries the lowest pane number, kLowerOrLeftPane, whatever
        // the shape.
        return paneNumber == kLowerOrLeftPane;
    case KalArch::kWindowSingleHung:
    case KalArch::kWindowAwning:
    case KalArch::kWindowTransom:
    case KalArch::kWindowUnevenSingleHung:
        return paneNumber == kUpperOrRightPane;
    case KalArch::kWindowDoubleHung:
    case KalArch::kWindowUnevenDoubleHung:
        // An arched double-hung window answers true for kHeadPane only, so its upper sash is not a
        // top pane; a rectangular one has no head and answers true for kUpperOrRightPane.
        return isArchedShape(shape) ? paneNumber == kHeadPane : isFlatTopped(shape) && paneNumber == kUpperOrRightPane;
    case KalArch::kWindowGlider:
        // A glider has a top pane only under an arched shape. With a rectangular one every pane
        // answers false.
        return isArchedShape(shape) && paneNumber == kHeadPane;
    case KalArch::kWindowSingleHopper:
    case KalArch::kWindowSingleAwning:
    case KalArch::kWindowVerticalPivot:
    case KalArch::kWindowHorizontalPivot:
        // An arched shape puts a light above the operable part, so the top pane is the upper one;
        // a flat-topped shape leaves the lower pane as the top one.
        return isArchedShape(shape) ? paneNumber == kUpperOrRightPane
                                    : isFlatTopped(shape) && paneNumber == kLowerOrLeftPane;
    default:
        return false;
    }
}

// Takes the longest vertical edge of the pane's first ring, then corrects it by the pane's width
// for two shapes. Missing input gives 0.0, which differs from kNoRise, the start value for a pane
// that has no vertical edge.
double KalDbDispRepWindowModel::getRise(KalDispRepTData& data, const KalGeProfile* pane) const
{
    auto* window = KalDispRepTDataWindow::cast(&data);
    if (pane == nullptr || window == nullptr || window->style == nullptr) {
        return 0.0;
    }
    double rise = kNoRise;
    if (const KalGeRing* ring = pane->ringAt(0)) {
        for (const KalGeSegment2d* segment : ring->segments()) {
            if (segment == nullptr || !segment->isLine()) {
                continue;
            }
            // The unit vector makes the test independent of the edge's length, and the inner fabs
            // below accepts edges that run up as well as down.
            const ZyGeVector2d along = (segment->endPoint() - segment->startPoint()).normal();
            if (std::fabs(std::fabs(along.y) - 1.0) <= kVerticalTolerance) {
                // The longest edge wins, so the order of the segments does not matter and a short
                // vertical edge beside a long one is ignored.
                rise = std::max(rise, segment->length());
            }
        }
    }
    ZyGePoint2d upperLeft;
    ZyGePoint2d lowerRight;
    pane->extent(upperLeft, lowerRight);
    const double width = lowerRight.x - upperLeft.x;
    const KalOpenShape::ShapeType shape = window->style->windowShape();
    const KalArch::WindowType type = window->style->windowType();
    // The vertical side of a quarter round includes the height of the curve, which equals the
    // width. A side of 50 on a pane 30 wide leaves a rise of 20.
    if (shape == KalOpenShape::kQuarterRound) {
        return rise - width;
    }
    // Here half the width, the radius of the round, is added to the edge. The gothic pattern sets
    // its arch flag under the same condition, so the two tests must stay alike.
    if (shape == KalOpenShape::kRound && (type == KalArch::kWindowPicture || type == KalArch::kWindowSingleCasement)) {
        return rise + width * kHalf;
    }
    return rise;
}

// Settles the depths and whether the block belongs on this pane, then draws between a push and a
// pop of the display properties. All tests that can reject the block come before the push, so a
// rejected block leaves the stream's properties untouched.
void KalDbDispRepWindowModel::drawMuntinsBlock(KalDispRepTData& data, int paneNumber, const KalGeProfile& pane,
                                               const KalMuntinsBlock& block) const
{
    auto* window = KalDispRepTDataWindow::cast(&data);
    if (window == nullptr || window->stream == nullptr || window->style == nullptr ||
        window->style->windowType() == KalArch::kWindowPassThrough) {
        return;
    }
    const double glass = window->glassThickness;
    const double muntin = block.muntinDepth();
    // The glass is centred in the sash depth. With a sash 4 deep, glass 1 thick and bars 0.5 deep,
    // the middle is 2 and the depths become 1, 1.5, 2.5 and 3: one layer from 1 to 1.5, the other
    // from 2.5 to 3.
    const double middle = window->sashDepth * kHalf;
    // A layer of bars against each face of the glass: near face, far face.
    const std::array<double, kDepthCount> depths = {middle - glass * kHalf - muntin, middle - glass * kHalf,
                                                    middle + glass * kHalf, middle + glass * kHalf + muntin};
    const bool topPane = isTopWindowPane(data, paneNumber, block);
    const KalMuntinsBlock::AttachToComponent attach = block.attachToComponent();
    if (attach == KalMuntinsBlock::kTopPaneOnly && !topPane) {
        return;
    }
    // Any other way of attaching draws nothing. An indexed block is let through without comparing
    // its index with paneNumber, so this method does not choose the pane for it.
    if (attach != KalMuntinsBlock::kTopPaneOnly && attach != KalMuntinsBlock::kAllComponents &&
        attach != KalMuntinsBlock::kIndexedComponent) {
        return;
    }
    const std::wstring name = block.blockName().str();
    // When the push answers false the method leaves without a pop; the pop below belongs to a
    // successful push only.
    if (!window->stream->pushDisplayProps(window->modelPushData(KalDispRepTDataWindow::kMuntinsMaterialIndex, &block,
                                                                std::string(name.begin(), name.end())))) {
        return;
    }
    // Only a block for the top pane alone can use the top pane's own pattern. A block for all
    // components gets its general pattern even on the pane that is the top one.
    if (attach == KalMuntinsBlock::kTopPaneOnly) {
        drawWindowTopPaneMuntinsBlock(data, pane, block, kDepthCount, depths.data());
    } else {
        drawWindowSinglePaneMuntinsBlock(data, pane, block, kDepthCount, depths.data());
    }
    // Both drawing methods come back here from their own early returns as well, so the pop follows
    // whether or not bars were drawn.
    window->stream->popDisplayProps();
}

namespace {

// What the pattern operations of one block work with: the muntins utility over the pane's glass outline, the
// depths of the bars, and the window's shape and type.
struct MuntinsDrawing {
    // Reads data.style without a test, so callers check it first. The utility is given the
    // addresses of the block and pane, and the block member is a reference, so a drawing must not
    // outlive the call that builds it. Depths must hold depthCount values.
    MuntinsDrawing(const KalDispRepTDataWindow& data, const KalGeProfile& pane, const KalMuntinsBlock& block,
                   ZyDbDatabase* database, int depthCount, const double* depths)
        : utility(&block, &pane, database), levels(depths, static_cast<std::size_t>(depthCount)),
          shape(data.style->windowShape()), type(data.style->windowType()), stream(data.stream), block(block)
    {
    }
    // True only when both options are off; either one alone needs the bars as full profiles.
    bool quick() const { return !block.cleanUpJoints() && !block.convertToBody(); }
    // Draws the profiles, when any, in full.
    void draw(const KalMuntinsUtils::Profiles& profiles) const
    {
        if (!profiles.empty()) {
            utility.drawMuntinBlockFull(stream, block.cleanUpJoints(), block.convertToBody(), profiles, levels);
        }
    }
    // Rows and columns; drawn as lines when the block neither cleans up its joints nor makes bodies.
    void rectangular() const
    {
        if (quick()) {
            // Mind the flag: this call gets true for a rectangular window, while the profile call
            // below gets true for every other shape.
            utility.drawRectangularPatternMuntinsQuick(stream, shape == KalOpenShape::kRect, levels);
            return;
        }
        KalMuntinsUtils::Profiles profiles;
        utility.getRectangularPatternMuntinProfiles(shape != KalOpenShape::kRect, profiles);
        draw(profiles);
    }
    // The patterns that a single pane and a top pane both know; false for any other.
    bool common(int pattern) const
    {
        KalMuntinsUtils::Profiles profiles;
        // The pattern is a plain int because a window block's top pane pattern and a block's
        // general pattern both arrive here, each cast by the caller.
        switch (pattern) {
        case KalMuntinsBlock::kDiamond:
            utility.getDiamondPatternMuntinProfiles(profiles);
            break;
        case KalMuntinsBlock::kPrairie9Lites:
            utility.getPrairieMuntinsProfilesFor9Lites(profiles);
            break;
        case KalMuntinsBlock::kPrairie12Lites:
            utility.getPrairieMuntinsProfilesFor12Lites(profiles);
            break;
        default:
            return false;
        }
        // These patterns have no quick form here; they go through full profiles even when quick()
        // is true.
        draw(profiles);
        // True means that the pattern was recognised, not that bars were drawn. With no profiles
        // it still keeps the caller from drawing rows and columns instead.
        return true;
    }

    const KalMuntinsUtils utility;
    const KalMuntinsUtils::Levels levels;
    const KalOpenShape::ShapeType shape;
    const KalArch::WindowType type;
    KalStreamHosk* stream;
    const KalMuntinsBlock& block;
};

} // namespace

// Draws diamond and prairie patterns as such and falls back to rows and columns for any other, so
// a gothic or radial pattern on an ordinary pane comes out rectangular.
void KalDbDispRepWindowModel::drawWindowSinglePaneMuntinsBlock(KalDispRepTData& data, const KalGeProfile& pane,
                                                               const KalMuntinsBlock& block, int depthCount,
                                                               const double* depths) const
{
    const auto* window = KalDispRepTDataWindow::cast(&data);
    if (window == nullptr || window->style == nullptr) {
        return;
    }
    const MuntinsDrawing drawing(*window, pane, block, database(), depthCount, depths);
    if (!drawing.common(static_cast<int>(block.litesPattern()))) {
        drawing.rectangular();
    }
}

void KalDbDispRepWindowModel::drawWindowTopPaneMuntinsBlock(KalDispRepTData& data, const KalGeProfile& pane,
                                                            const KalMuntinsBlock& block, int depthCount,
                                                            const double* depths) const
{
    const auto* window = KalDispRepTDataWindow::cast(&data);
    if (window == nullptr || window->style == nullptr) {
        return;
    }
    const auto* windowBlock = KalWindowMuntinsBlock::cast(&block);
    // A window block carries a separate pattern for the top pane, which takes precedence; any
    // other kind of block uses its general one.
    const int pattern = windowBlock != nullptr ? static_cast<int>(windowBlock->windowTopPaneLitesPattern())
                                               : static_cast<int>(block.litesPattern());
    // Gothic and radial patterns depend on the window's shape. Their methods print a message and
    // draw nothing when the shape does not fit, and the return keeps the rectangular fallback from
    // stepping in.
    switch (pattern) {
    case KalMuntinsBlock::kGothic:
        drawWindowTopPaneMuntinsWithGothicPattern(data, pane, block, depthCount, depths);
        return;
    case KalMuntinsBlock::kRadial:
    case KalMuntinsBlock::kRadialWithHub:
        drawWindowTopPaneMuntinsWithRadialPattern(data, pane, block, depthCount, depths);
        return;
    default:
        break;
    }
    const MuntinsDrawing drawing(*window, pane, block, database(), depthCount, depths);
    if (!drawing.common(pattern)) {
        drawing.rectangular();
    }
}

// Accepts five shapes. The window type then decides whether the utility is told of a fixed top
// light and gets a measured rise.
void KalDbDispRepWindowModel::drawWindowTopPaneMuntinsWithGothicPattern(KalDispRepTData& data, const KalGeProfile& pane,
                                                                        const KalMuntinsBlock& block, int depthCount,
                                                                        const double* depths) const
{
    const auto* window = KalDispRepTDataWindow::cast(&data);
    if (window == nullptr || window->style == nullptr) {
        return;
    }
    const MuntinsDrawing drawing(*window, pane, block, database(), depthCount, depths);
    const KalOpenShape::ShapeType shape = drawing.shape;
    if (shape != KalOpenShape::kRound && shape != KalOpenShape::kHalfRound && shape != KalOpenShape::kArched &&
        shape != KalOpenShape::kGothic && shape != KalOpenShape::kPeakPentagon) {
        printText(kGothicMuntinsNotApplicable);
        return;
    }
    const bool fixedTop = hasFixedTopLight(drawing.type);
    const bool arch = shape == KalOpenShape::kRound &&
                      (drawing.type == KalArch::kWindowPicture || drawing.type == KalArch::kWindowSingleCasement);
    KalMuntinsUtils::Profiles profiles;
    // The rise is measured only for a fixed top light. A round single-hung window passes false,
    // true, true and its longest vertical edge; a round double-hung one passes false, false, false
    // and 0.
    drawing.utility.getGothicPatternMuntinProfiles(arch, fixedTop, fixedTop && shape == KalOpenShape::kRound,
                                                   fixedTop ? getRise(data, &pane) : 0.0, profiles);
    drawing.draw(profiles);
}

// Has three routes: profiles for a fixed top light, quick lines for another window type, and
// round-top profiles when joints are cleaned up or bodies made. The first and last share the draw
// at the end.
void KalDbDispRepWindowModel::drawWindowTopPaneMuntinsWithRadialPattern(KalDispRepTData& data, const KalGeProfile& pane,
                                                                        const KalMuntinsBlock& block, int depthCount,
                                                                        const double* depths) const
{
    const auto* window = KalDispRepTDataWindow::cast(&data);
    if (window == nullptr || window->style == nullptr) {
        return;
    }
    const MuntinsDrawing drawing(*window, pane, block, database(), depthCount, depths);
    const auto* windowBlock = KalWindowMuntinsBlock::cast(&block);
    // The pattern is worked out again because the caller does not pass it on. The choice must
    // match drawWindowTopPaneMuntinsBlock, or the hub could appear or vanish.
    const int pattern = windowBlock != nullptr ? static_cast<int>(windowBlock->windowTopPaneLitesPattern())
                                               : static_cast<int>(block.litesPattern());
    const bool plain = pattern == KalMuntinsBlock::kRadial;
    const KalOpenShape::ShapeType shape = drawing.shape;
    if (shape != KalOpenShape::kRound && shape != KalOpenShape::kHalfRound && shape != KalOpenShape::kQuarterRound) {
        printText(plain ? kRadialMuntinsNotApplicable : kRadialHubMuntinsNotApplicable);
        return;
    }
    // Round and half-round panes fan out from the bottom centre, a quarter round from its bottom
    // left corner.
    const bool half = shape != KalOpenShape::kQuarterRound;
    KalMuntinsUtils::Profiles profiles;
    // This test comes before quick(), so a fixed top light is drawn from profiles even when the
    // block asks for neither clean joints nor bodies.
    if (hasFixedTopLight(drawing.type)) {
        ZyGePoint2d upperLeft;
        ZyGePoint2d lowerRight;
        pane.extent(upperLeft, lowerRight);
        const double width = lowerRight.x - upperLeft.x;
        const double height = upperLeft.y - lowerRight.y;
        const bool extended = shape == KalOpenShape::kRound ||
                              (shape == KalOpenShape::kHalfRound ? height < width * kHalf : height < width);
        drawing.utility.getRadialPatternMuntinProfsWithExRectPattern(
            extended, plain, half, half ? KalMuntinsBlock::kBottomCenter : KalMuntinsBlock::kBottomLeft, profiles);
    } else if (drawing.quick()) {
        // The quick route draws straight to the stream and fills no profiles, so it returns before
        // the shared draw.
        drawing.utility.drawWindowTopPaneRadialPatternMuntinsQuick(drawing.stream, plain, shape, drawing.type,
                                                                   drawing.levels);
        return;
    } else {
        drawing.utility.getRadialPatternMuntinProfilesForRoundTop(plain, half, drawing.type, profiles);
    }
    drawing.draw(profiles);
}
