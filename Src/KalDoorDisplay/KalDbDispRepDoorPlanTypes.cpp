// The plan symbols of the door types: which frame and stop sections appear, how many leaves there are, where
// they are hinged or how far they slide, the swings and the direction arrows.
//
// Notation of the comments: W width, D frame depth, F frame width, T door thickness, P opening percent,
// hx = max(F, 0) and H = (hx, 0) the hinge at the left jamb, theta = P / 100 x 180 degrees. A leaf is built
// lying on y from -T to 0 from its start x, and placed by a transform: at the frame face (y = D), in the middle
// of the frame, or half a frame and one leaf in for the double-acting types.
#include "KalDoorDisplay/KalDbDispRepDoorPlan.h"

#include "KalDoor/KalDbDoor.h"
#include "KalDoor/KalDbDoorStyle.h"
#include "KalDoorDisplay/KalDbDispPropsDoor.h"

#include "Display/KalStreamHosk.h"

#include "ZyGeContext.h"
#include "ZyGePlane.h"

#include <cmath>
#include <numbers>

namespace {

constexpr double kPercent = 100.0;
constexpr double kHalf = 0.5;
constexpr double kThreeQuarters = 0.75;
constexpr double kQuarter = 0.25;
// The revolving door's arrow: a radius of 0.4 W from 1.125 to 1.8125 right angles.
constexpr double kRevolvingArrowRadius = 0.4;
// In degrees the arrow runs from 101.25 to 163.125, a sweep of 61.875. At 0 percent it therefore
// lies between the wings that stand at 90 and 180 degrees.
constexpr double kRevolvingArrowStart = 1.125;
constexpr double kRevolvingArrowEnd = 1.8125;
// Tied to the step of one right angle in drawTypeRevolving: four steps of 90 degrees close the
// circle, so another count needs another step.
constexpr int kRevolvingWings = 4;

// Lengths up to this size count as zero, and widths this close count as equal, in the tests below.
// It is read from the global tolerance at each call, not cached.
double tolerance()
{
    return ZyGeContext::gTol.equalPoint();
}

// A negative frame width counts as no frame, so the leaf then starts at x = 0.
double hingeX(const KalDispRepTDataDoor& data)
{
    return std::max(data.frameWidth, 0.0);
}

// The opening angle of a hinged leaf, in radians.
double openingAngle(const KalDispRepTDataDoor& data)
{
    // 50 percent gives 90 degrees, a leaf square to the wall. The percentage is not clamped here,
    // so a value above 100 turns the leaf past 180 degrees.
    return data.openPercent / kPercent * std::numbers::pi;
}

// The angle is in radians. For a leaf that runs from its hinge towards +x, a positive angle swings
// the free end towards +y; for a leaf hinged at its right end it takes a negative angle to do the
// same.
ZyGeMatrix3d rotation(double angle, const ZyGePoint3d& centre)
{
    return ZyGeMatrix3d::rotation(angle, ZyGeVector3d::kZAxis, centre);
}

ZyGeMatrix3d shift(double x, double y)
{
    return ZyGeMatrix3d::translation(ZyGeVector3d(x, y, 0));
}

// The translation across the wall, or none within the tolerance.
ZyGeMatrix3d shiftAcross(double y)
{
    return std::fabs(y) > tolerance() ? shift(0, y) : ZyGeMatrix3d::kIdentity;
}

// The plane stands upright along the wall's y direction, so a point at p goes to 2x - p and its y
// is kept.
ZyGeMatrix3d mirrorAtX(double x)
{
    return ZyGeMatrix3d::mirroring(ZyGePlane(ZyGePoint3d(x, 0, 0), ZyGeVector3d::kYAxis, ZyGeVector3d::kZAxis));
}

// The plane stands upright along x, so a point at q goes to 2y - q across the wall and its x is
// kept.
ZyGeMatrix3d mirrorAtY(double y)
{
    return ZyGeMatrix3d::mirroring(ZyGePlane(ZyGePoint3d(0, y, 0), ZyGeVector3d::kXAxis, ZyGeVector3d::kZAxis));
}

// The far corner of a leaf (its end at y = -T, or its end point for a leaf without thickness).
ZyGePoint3d farCorner(const KalDispRepTDataDoor& data, double x0, double length, const ZyGeMatrix3d& transform)
{
    // The test takes the absolute value, so a negative thickness is not thin and puts the corner
    // on the +y side of the leaf.
    const bool thin = std::fabs(data.doorThickness) <= tolerance();
    ZyGePoint3d corner(x0 + length, thin ? 0.0 : -data.doorThickness, 0);
    return corner.transformBy(transform);
}

// The corner of a leaf at its start, at y = -T (or its start point for a leaf without thickness).
ZyGePoint3d nearCorner(const KalDispRepTDataDoor& data, double x0, const ZyGeMatrix3d& transform)
{
    const bool thin = std::fabs(data.doorThickness) <= tolerance();
    ZyGePoint3d corner(x0, thin ? 0.0 : -data.doorThickness, 0);
    return corner.transformBy(transform);
}

} // namespace

// The pattern the hinged types share: frame and stop first, then the swing, then the leaf. The
// swing is drawn outside the panel's push, so it does not depend on whether the panel can be
// drawn.
void KalDbDispRepDoorPlan::drawTypeSingle(KalDispRepTDataDoor& data) const
{
    drawFrame(data);
    drawStop(data);
    ZyGeMatrix3d face = ZyGeMatrix3d::kIdentity;
    getDoorTransMatrix(face, true, data);
    drawSwings(&face, nullptr, nullptr, false, data.width, data);
    // The pop stands inside the branch because it must match a push that succeeded; after a failed
    // push the leaf is left out.
    if (pushDoorPanelDisplayProperties(data)) {
        const double hinge = hingeX(data);
        // The right-hand matrix acts first: the leaf turns about H where it was built and is then
        // moved to the frame face. In the other order it would turn about a point that is off its
        // own end by the frame depth.
        streamLeaf(data, hinge, data.width, face * rotation(openingAngle(data), ZyGePoint3d(hinge, 0, 0)), true);
        popDoorPanelDisplayProperties(data);
    }
}

void KalDbDispRepDoorPlan::drawTypeDouble(KalDispRepTDataDoor& data) const
{
    drawFrame(data);
    drawStop(data);
    // Each leaf takes half the opening; the same half is handed to getMirrorXMatrix, so the second
    // leaf is the first one reflected to the right jamb.
    const double half = data.width * kHalf;
    ZyGeMatrix3d face = ZyGeMatrix3d::kIdentity;
    getDoorTransMatrix(face, true, data);
    ZyGeMatrix3d mirror;
    getMirrorXMatrix(mirror, half, data);
    drawSwings(&face, &mirror, nullptr, false, half, data);
    if (pushDoorPanelDisplayProperties(data)) {
        const double hinge = hingeX(data);
        const ZyGeMatrix3d leaf = face * rotation(openingAngle(data), ZyGePoint3d(hinge, 0, 0));
        streamLeaf(data, hinge, half, leaf);
        // The mirror acts last, on the leaf already opened and placed, so both leaves open to the
        // same side by the same angle.
        streamLeaf(data, hinge, half, mirror * leaf);
        popDoorPanelDisplayProperties(data);
    }
}

// The leaf can swing to both sides, so the swing is drawn with a mirror across the wall and no
// stop section is drawn. The leaf itself is shown once, opened towards +y.
void KalDbDispRepDoorPlan::drawTypeSingleDhung(KalDispRepTDataDoor& data) const
{
    drawFrame(data);
    // With D = 100 and T = 40 the shift is 90, so the closed leaf fills y = 50 to 90 and its hinge
    // point lies at y = 90.
    const ZyGeMatrix3d doubleActing = shiftAcross(data.frameDepth * kHalf + data.doorThickness);
    // The plane passes through the shifted hinge point, y = D / 2 + T. The mirrored swing thus
    // starts from the same pivot; another y would split the two swings apart.
    const ZyGeMatrix3d mirror = mirrorAtY(data.frameDepth * kHalf + data.doorThickness);
    drawSwings(&doubleActing, nullptr, &mirror, false, data.width, data);
    if (pushDoorPanelDisplayProperties(data)) {
        const double hinge = hingeX(data);
        streamLeaf(data, hinge, data.width, doubleActing * rotation(openingAngle(data), ZyGePoint3d(hinge, 0, 0)));
        popDoorPanelDisplayProperties(data);
    }
}

// Combines the two mirrors: one along the wall for the second leaf, one across it for the swings
// to the other side. Neither leaf is drawn on the far side, only its swing.
void KalDbDispRepDoorPlan::drawTypeDoubleDhung(KalDispRepTDataDoor& data) const
{
    drawFrame(data);
    const double half = data.width * kHalf;
    const ZyGeMatrix3d doubleActing = shiftAcross(data.frameDepth * kHalf + data.doorThickness);
    const ZyGeMatrix3d mirrorAcross = mirrorAtY(data.frameDepth * kHalf + data.doorThickness);
    ZyGeMatrix3d mirror;
    getMirrorXMatrix(mirror, half, data);
    drawSwings(&doubleActing, &mirror, &mirrorAcross, false, half, data);
    if (pushDoorPanelDisplayProperties(data)) {
        const double hinge = hingeX(data);
        const ZyGeMatrix3d leaf = doubleActing * rotation(openingAngle(data), ZyGePoint3d(hinge, 0, 0));
        streamLeaf(data, hinge, half, leaf);
        streamLeaf(data, hinge, half, mirror * leaf);
        popDoorPanelDisplayProperties(data);
    }
}

// The leaves hang in the middle of the frame and open to opposite sides, and no stop is drawn.
void KalDbDispRepDoorPlan::drawTypeDoubleOpposing(KalDispRepTDataDoor& data) const
{
    drawFrame(data);
    const double half = data.width * kHalf;
    ZyGeMatrix3d middle = ZyGeMatrix3d::kIdentity;
    getDoorTransMatrix(middle, false, data);
    ZyGeMatrix3d mirror;
    getMirrorXMatrix(mirror, half, data);
    ZyGeMatrix3d mirrorAcross;
    getMirrorYMatrix(mirrorAcross, data);
    drawSwings(&middle, &mirror, &mirrorAcross, true, half, data);
    if (pushDoorPanelDisplayProperties(data)) {
        const double hinge = hingeX(data);
        const ZyGeMatrix3d leaf = middle * rotation(openingAngle(data), ZyGePoint3d(hinge, 0, 0));
        streamLeaf(data, hinge, half, leaf);
        // Read from the right: open and place the leaf, reflect it to the right jamb, then reflect
        // it across the wall. Without the last mirror this would be the symbol of an ordinary
        // double door.
        streamLeaf(data, hinge, half, mirrorAcross * mirror * leaf);
        popDoorPanelDisplayProperties(data);
    }
}

namespace {

// An uneven door whose second leaf has no width, or takes all of it, is drawn as a door of one leaf.
bool unevenIsSingle(const KalDispRepTDataDoor& data)
{
    // The width is read from the door itself, so data.door must be set for the uneven types. With
    // W = 900, a leaf width of 0 or of 900 gives true and one of 300 gives false.
    const double leaf = data.door->leafWidth();
    return std::fabs(leaf) <= tolerance() || std::fabs(data.width - leaf) <= tolerance();
}

} // namespace

void KalDbDispRepDoorPlan::drawTypeUneven(KalDispRepTDataDoor& data) const
{
    if (unevenIsSingle(data)) {
        drawTypeSingle(data);
        return;
    }
    drawFrame(data);
    drawStop(data);
    const double leafWidth = data.door->leafWidth();
    // With W = 1200 and a second leaf of 300 the main leaf is 900: it spans hx to hx + 900, and
    // the second one hx + 900 to hx + 1200.
    const double mainWidth = data.width - leafWidth;
    const double hinge = hingeX(data);
    const double angle = openingAngle(data);
    ZyGeMatrix3d face = ZyGeMatrix3d::kIdentity;
    getDoorTransMatrix(face, true, data);
    ZyGeMatrix3d mirror;
    getMirrorXMatrix(mirror, data.width * kHalf, data);
    // One call of drawSwings takes one leaf width, so the two unequal leaves need a call each
    // instead of one call with a mirror.
    drawSwings(&face, nullptr, nullptr, false, mainWidth, data);
    const ZyGeMatrix3d mirroredFace = face * mirror;
    drawSwings(&mirroredFace, nullptr, nullptr, false, leafWidth, data);
    if (pushDoorPanelDisplayProperties(data)) {
        streamLeaf(data, hinge, mainWidth, face * rotation(angle, ZyGePoint3d(hinge, 0, 0)));
        // The second leaf is built in its closed place and hinged at its right end, hx + W. The
        // negative angle swings its free left end to the same side as the main leaf.
        streamLeaf(data, hinge + mainWidth, leafWidth, face * rotation(-angle, ZyGePoint3d(hinge + data.width, 0, 0)));
        popDoorPanelDisplayProperties(data);
    }
}

void KalDbDispRepDoorPlan::drawTypeUnevenDhung(KalDispRepTDataDoor& data) const
{
    if (unevenIsSingle(data)) {
        // The fallback has to be the double-acting symbol, so that the one remaining leaf keeps
        // its swings to both sides.
        drawTypeSingleDhung(data);
        return;
    }
    drawFrame(data);
    const double leafWidth = data.door->leafWidth();
    const double mainWidth = data.width - leafWidth;
    const double hinge = hingeX(data);
    const double angle = openingAngle(data);
    const ZyGeMatrix3d doubleActing = shiftAcross(data.frameDepth * kHalf + data.doorThickness);
    const ZyGeMatrix3d mirrorAcross = mirrorAtY(data.frameDepth * kHalf + data.doorThickness);
    ZyGeMatrix3d mirror;
    getMirrorXMatrix(mirror, data.width * kHalf, data);
    // Each leaf gets its own call with its own width, and each call also takes the mirror through
    // the hinge line y = D / 2 + T for the swing to the other side.
    drawSwings(&doubleActing, &mirrorAcross, nullptr, false, mainWidth, data);
    const ZyGeMatrix3d mirroredLeaf = mirror * doubleActing;
    drawSwings(&mirroredLeaf, &mirrorAcross, nullptr, false, leafWidth, data);
    if (pushDoorPanelDisplayProperties(data)) {
        streamLeaf(data, hinge, mainWidth, doubleActing * rotation(angle, ZyGePoint3d(hinge, 0, 0)));
        streamLeaf(data, hinge + mainWidth, leafWidth,
                   doubleActing * rotation(-angle, ZyGePoint3d(hinge + data.width, 0, 0)));
        popDoorPanelDisplayProperties(data);
    }
}

void KalDbDispRepDoorPlan::drawTypeUnevenOpposing(KalDispRepTDataDoor& data) const
{
    if (unevenIsSingle(data)) {
        // With one leaf there is nothing to oppose, so the plain single door is drawn, with its
        // stop and with the leaf at the frame face, not in the middle as below.
        drawTypeSingle(data);
        return;
    }
    drawFrame(data);
    const double leafWidth = data.door->leafWidth();
    const double mainWidth = data.width - leafWidth;
    const double hinge = hingeX(data);
    const double angle = openingAngle(data);
    ZyGeMatrix3d middle = ZyGeMatrix3d::kIdentity;
    getDoorTransMatrix(middle, false, data);
    ZyGeMatrix3d mirror;
    getMirrorXMatrix(mirror, data.width * kHalf, data);
    ZyGeMatrix3d mirrorAcross;
    getMirrorYMatrix(mirrorAcross, data);
    drawSwings(&middle, nullptr, nullptr, false, mainWidth, data);
    // Puts the second leaf's swing at the right jamb and on the other side of the wall, to match
    // the leaf streamed below.
    const ZyGeMatrix3d opposite = mirror * mirrorAcross * middle;
    drawSwings(&opposite, nullptr, nullptr, false, leafWidth, data);
    if (pushDoorPanelDisplayProperties(data)) {
        streamLeaf(data, hinge, mainWidth, middle * rotation(angle, ZyGePoint3d(hinge, 0, 0)));
        // This leaf is built at the right, so it needs no mirror along the wall: the negative
        // angle opens it about hx + W, and the mirror across then sends it to the side opposite
        // the main leaf.
        streamLeaf(data, hinge + mainWidth, leafWidth,
                   mirrorAcross * middle * rotation(-angle, ZyGePoint3d(hinge + data.width, 0, 0)));
        popDoorPanelDisplayProperties(data);
    }
}

// Draws two hinged leaves as a V and returns the x where the second one ends, so that a further
// pair can be joined there. The caller must have pushed the panel properties. The matrix moved is
// applied last and carries the whole pair.
double KalDbDispRepDoorPlan::drawFoldingPair(KalDispRepTDataDoor& data, double length, const ZyGeMatrix3d& moved) const
{
    const double hinge = hingeX(data);
    ZyGeMatrix3d face = ZyGeMatrix3d::kIdentity;
    getDoorTransMatrix(face, true, data);
    // Half the opening angle, so that 100 percent brings the leaves to 90 degrees, folded
    // together. With T = 40 the first leaf then fills hx to hx + 40 and the second hx + 40 to hx +
    // 80.
    const ZyGeMatrix3d first = face * rotation(openingAngle(data) * kHalf, ZyGePoint3d(hinge, 0, 0));
    // The second leaf folds back from the first one's far corner.
    const double fold = farCorner(data, hinge, length, first).x;
    // Reflecting at the far corner's x makes the leaves meet there without overlapping, whatever
    // the thickness and the angle.
    const ZyGeMatrix3d second = mirrorAtX(fold) * first;
    streamLeaf(data, hinge, length, moved * first);
    streamLeaf(data, hinge, length, moved * second);
    ZyGePoint3d secondStart(hinge, 0, 0);
    // The mirror turns the second leaf round, so its start is the free end of the pair. Closed,
    // with a leaf length of 250 and no extra move, the result is hx + 500.
    return secondStart.transformBy(moved * second).x;
}

void KalDbDispRepDoorPlan::drawTypeBifold(KalDispRepTDataDoor& data) const
{
    drawFrame(data);
    drawStop(data);
    if (pushDoorPanelDisplayProperties(data)) {
        // There is no further pair to attach, so the returned end is dropped.
        static_cast<void>(drawFoldingPair(data, data.width * kHalf, ZyGeMatrix3d::kIdentity));
        popDoorPanelDisplayProperties(data);
    }
    // Drawn outside the panel block, so the arrow does not depend on the panel's display
    // properties.
    drawArrowLinear(data, kThreeQuarters * data.width, shift(data.frameWidth, data.frameDepth * kHalf));
}

void KalDbDispRepDoorPlan::drawTypeBifoldDouble(KalDispRepTDataDoor& data) const
{
    drawFrame(data);
    drawStop(data);
    // Two pairs of two leaves share the opening, so each leaf is a quarter of it.
    const double quarter = data.width * kQuarter;
    if (pushDoorPanelDisplayProperties(data)) {
        static_cast<void>(drawFoldingPair(data, quarter, ZyGeMatrix3d::kIdentity));
        ZyGeMatrix3d mirror;
        getMirrorXMatrix(mirror, data.width * kHalf, data);
        // The mirror is passed as the last move, so the whole left pair is reflected as drawn and
        // folds towards the right jamb.
        static_cast<void>(drawFoldingPair(data, quarter, mirror));
        popDoorPanelDisplayProperties(data);
    }
    // The cast is unchecked: the data passed in must really be a KalDispRepTDataDoorPlan, which
    // holds the arrow offset.
    const auto& plan = static_cast<const KalDispRepTDataDoorPlan&>(data);
    const double arrowY = data.frameDepth + plan.arrowOffset;
    drawArrowLinear(data, quarter, shift(kThreeQuarters * data.width + data.frameWidth, arrowY));
    // Half a turn about the arrow's own origin, then the shift to a quarter of the opening: this
    // arrow points opposite to the one at three quarters.
    drawArrowLinear(data, quarter,
                    shift(kQuarter * data.width + data.frameWidth, arrowY) *
                        rotation(std::numbers::pi, ZyGePoint3d::kOrigin));
}

void KalDbDispRepDoorPlan::drawTypePocket(KalDispRepTDataDoor& data) const
{
    drawFrame(data);
    ZyGeMatrix3d middle = ZyGeMatrix3d::kIdentity;
    getDoorTransMatrix(middle, false, data);
    if (pushDoorPanelDisplayProperties(data)) {
        // The leaf slides towards -x, past the left jamb. With W = 900 and 50 percent it moves by
        // 450, so half of it still covers the opening.
        streamLeaf(data, hingeX(data), data.width, middle * shift(-data.openPercent / kPercent * data.width, 0));
        popDoorPanelDisplayProperties(data);
    }
    const auto& plan = static_cast<const KalDispRepTDataDoorPlan&>(data);
    drawArrowLinear(data, kThreeQuarters * data.width, shift(data.frameWidth, data.frameDepth + plan.arrowOffset));
}

void KalDbDispRepDoorPlan::drawTypeDoublePocket(KalDispRepTDataDoor& data) const
{
    drawFrame(data);
    const double half = data.width * kHalf;
    ZyGeMatrix3d middle = ZyGeMatrix3d::kIdentity;
    getDoorTransMatrix(middle, false, data);
    if (pushDoorPanelDisplayProperties(data)) {
        // Each leaf travels its own width, half the opening, at 100 percent. The mirror below then
        // makes the second leaf slide the other way.
        const ZyGeMatrix3d leaf = middle * shift(-data.openPercent / kPercent * half, 0);
        ZyGeMatrix3d mirror;
        getMirrorXMatrix(mirror, half, data);
        streamLeaf(data, hingeX(data), half, leaf);
        streamLeaf(data, hingeX(data), half, mirror * leaf);
        popDoorPanelDisplayProperties(data);
    }
    const auto& plan = static_cast<const KalDispRepTDataDoorPlan&>(data);
    const double quarter = data.width * kQuarter;
    const double arrowY = data.frameDepth + plan.arrowOffset;
    drawArrowLinear(data, quarter, shift(kThreeQuarters * data.width + data.frameWidth, arrowY));
    drawArrowLinear(data, quarter,
                    shift(kQuarter * data.width + data.frameWidth, arrowY) *
                        rotation(std::numbers::pi, ZyGePoint3d::kOrigin));
}

namespace {

// How far apart across the wall sliding leaves run: the leaf thickness, or half the style's for thin leaves.
double slidingGap(const KalDispRepTDataDoor& data)
{
    // A leaf without thickness would give a gap of zero and the leaves would be drawn on one line;
    // the style's thickness keeps them apart.
    if (std::fabs(data.doorThickness) > tolerance()) {
        return data.doorThickness;
    }
    return data.doorStyle->doorThickness() * kHalf;
}

} // namespace

void KalDbDispRepDoorPlan::drawTypeSlidingDouble(KalDispRepTDataDoor& data) const
{
    drawFrame(data);
    if (!pushDoorPanelDisplayProperties(data)) {
        return;
    }
    const double half = data.width * kHalf;
    const ZyGeMatrix3d first = shift(0, data.frameDepth * kHalf);
    streamLeaf(data, hingeX(data), half, first);
    // The first leaf stays and the second slides over it. With W = 1800 it starts 900 along at 0
    // percent, 450 at 50 percent, and lies beside the first at 100 percent.
    streamLeaf(data, hingeX(data), half,
               shift((kPercent - data.openPercent) / kPercent * half, slidingGap(data)) * first);
    popDoorPanelDisplayProperties(data);
}

void KalDbDispRepDoorPlan::drawTypeSlidingTriple(KalDispRepTDataDoor& data) const
{
    drawFrame(data);
    if (!pushDoorPanelDisplayProperties(data)) {
        return;
    }
    const double third = data.width / 3.0;
    const double gap = slidingGap(data);
    ZyGeMatrix3d middle = ZyGeMatrix3d::kIdentity;
    getDoorTransMatrix(middle, false, data);
    // The offset from one leaf to the next. With W = 900 it is 300 along the wall when closed, 150
    // at 50 percent and 0 when fully open, where the three leaves are stacked.
    const ZyGeMatrix3d step = shift(third - data.openPercent / kPercent * third, -gap);
    // Starts one gap to the +y side, so that the three leaves lie at +gap, 0 and -gap about the
    // middle placement.
    ZyGeMatrix3d leaf = shift(0, gap) * middle;
    constexpr int kLeaves = 3;
    for (int index = 0; index < kLeaves; ++index) {
        streamLeaf(data, hingeX(data), third, leaf);
        leaf = step * leaf;
    }
    popDoorPanelDisplayProperties(data);
}

// The panel is drawn closed in the frame at any percentage; the opening shows only in the outline
// and the crossed lines of the raised door, which are left out at exactly 0 percent.
void KalDbDispRepDoorPlan::drawTypeOverhead(KalDispRepTDataDoor& data) const
{
    drawFrame(data);
    KalStreamHosk& stream = *data.stream;
    // Kept in a variable because the push here and the pop further down must agree; a pop without
    // its push would upset the stream's transform stack.
    const bool atFace = std::fabs(data.frameDepth) > tolerance();
    if (atFace) {
        stream.pushXform(shift(0, data.frameDepth));
    }
    if (data.openPercent != 0.0) {
        // The raised door seen from above: turned about its head by the opening angle, laid flat.
        const double roughWidth = data.door->roughWidth();
        const double doorHeight = data.height;
        // The axis runs along the head, so the head edge stays in place and the foot swings
        // towards +y. With a height of 2100 and 50 percent, the foot corner (0, 0, 0) goes to (0,
        // 2100, 2100).
        const ZyGeMatrix3d raise =
            ZyGeMatrix3d::rotation(openingAngle(data), ZyGeVector3d::kXAxis, ZyGePoint3d(0, 0, doorHeight));
        // Takes the point by value, so the corner passed in is unchanged. Dropping z after the
        // turn is what gives the view from above.
        const auto flat = [&](ZyGePoint3d point) {
            point.transformBy(raise);
            point.z = 0.0;
            return point;
        };
        std::wstring name;
        const KalDispCompEnt* swing = swingComponentFor(data, name);
        if (swing != nullptr && pushSharableDisplayProps(stream, &data, swing, std::string(name.begin(), name.end()))) {
            // The corners go round the rectangle: head right, foot right, foot left, head left.
            // Another order would make the edges cross.
            const std::array<ZyGePoint3d, 4> outline = {flat(ZyGePoint3d(roughWidth, 0, doorHeight)),
                                                        flat(ZyGePoint3d(roughWidth, 0, 0)), flat(ZyGePoint3d(0, 0, 0)),
                                                        flat(ZyGePoint3d(0, 0, doorHeight))};
            stream.stream(outline, false);
            popSharableDisplayProps(stream);
        }
        const auto& plan = static_cast<const KalDispRepTDataDoorPlan&>(data);
        const std::wstring direction = KalDbDispPropsDoor::directionDispCompName();
        if (plan.arrowComp != nullptr &&
            stream.pushDisplayProps(plan.arrowComp, std::string(direction.begin(), direction.end()))) {
            // The two lines are the diagonals of that outline, each from a foot corner to the
            // opposite head corner.
            stream.stream(flat(ZyGePoint3d(roughWidth, 0, 0)), flat(ZyGePoint3d(0, 0, doorHeight)));
            stream.stream(flat(ZyGePoint3d(0, 0, 0)), flat(ZyGePoint3d(roughWidth, 0, doorHeight)));
            stream.popDisplayProps();
        }
    }
    if (atFace) {
        stream.popXform();
    }
    // The leaf comes after popXform because middle holds its own placement across the wall; under
    // the pushed transform it would be moved twice.
    ZyGeMatrix3d middle = ZyGeMatrix3d::kIdentity;
    getDoorTransMatrix(middle, false, data);
    if (pushDoorPanelDisplayProperties(data)) {
        streamLeaf(data, hingeX(data), data.width, middle);
        popDoorPanelDisplayProperties(data);
    }
}

void KalDbDispRepDoorPlan::drawTypeRevolving(KalDispRepTDataDoor& data) const
{
    drawFrame(data);
    const double hinge = hingeX(data);
    // The arrow and the wings share this centre, the middle of the opening along the wall and of
    // the frame across it.
    const ZyGePoint3d centre(hinge + data.width * kHalf, data.frameDepth * kHalf, 0);
    ZyGiArc arrow;
    arrow.center = centre;
    arrow.radius = kRevolvingArrowRadius * data.width;
    const double rightAngle = std::numbers::pi * kHalf;
    arrow.startVector =
        ZyGeVector3d(std::cos(kRevolvingArrowStart * rightAngle), std::sin(kRevolvingArrowStart * rightAngle), 0);
    arrow.sweep = (kRevolvingArrowEnd - kRevolvingArrowStart) * rightAngle;
    drawArrowArc(data, arrow);
    if (!pushDoorPanelDisplayProperties(data)) {
        return;
    }
    const double thickness = data.doorThickness;
    // One full turn at 100 percent.
    ZyGeMatrix3d wing =
        rotation(2.0 * openingAngle(data), centre) * shift(0, data.frameDepth * kHalf + thickness * kHalf);
    for (int index = 0; index < kRevolvingWings; ++index) {
        // Each wing stops half a thickness short of the centre, so that it does not overlap its
        // neighbours. With W = 2000 and T = 40 a wing is 980 long.
        streamLeaf(data, hinge, data.width * kHalf - thickness * kHalf, wing);
        wing = rotation(rightAngle, centre) * wing;
    }
    popDoorPanelDisplayProperties(data);
}

void KalDbDispRepDoorPlan::drawTypePassThrough(KalDispRepTDataDoor& data) const
{
    drawFrame(data);
    // No leaf is drawn: the arrow, turned by 90 degrees to point through the wall, starts at the
    // middle of the opening.
    drawArrowLinear(data, data.width * kQuarter,
                    shift(data.width * kHalf + data.frameWidth, 0) *
                        rotation(std::numbers::pi * kHalf, ZyGePoint3d::kOrigin));
}

void KalDbDispRepDoorPlan::drawTypeAccordion(KalDispRepTDataDoor& data) const
{
    drawFrame(data);
    drawStop(data);
    if (pushDoorPanelDisplayProperties(data)) {
        const double hinge = hingeX(data);
        // Half the opening angle, as for the folding pairs: at 100 percent the leaves stand square
        // to the wall.
        const double fold = openingAngle(data) * kHalf;
        // The four leaves measure a sixth, a third, a third and a sixth, which add up to W. With W
        // = 900 they are 150, 300, 300 and 150.
        const double sixth = data.width / 6.0;
        const double third = data.width / 3.0;
        ZyGeMatrix3d face = ZyGeMatrix3d::kIdentity;
        getDoorTransMatrix(face, true, data);
        // Each leaf after the first hangs from the previous one's far corner, turned the other way.
        const ZyGeMatrix3d first = face * rotation(fold, ZyGePoint3d(hinge, 0, 0));
        streamLeaf(data, hinge, sixth, first);
        const ZyGePoint3d firstCorner = farCorner(data, hinge, sixth, first);
        // Turns a leaf first, then moves it so that its anchor point lands on the target. The
        // anchor is a copy, since transformBy changes it in place.
        const auto placed = [](const ZyGeMatrix3d& turn, ZyGePoint3d anchor, const ZyGePoint3d& target) {
            anchor.transformBy(turn);
            return shift(target.x - anchor.x, target.y - anchor.y) * turn;
        };
        // A leaf turned by 180 degrees less the fold slopes back towards the wall, and its
        // thickness lies on the other side of its base line. That lets a closed leaf starting from
        // a corner at y = D - T fill D - T to D like the first.
        const ZyGeMatrix3d back = rotation(std::numbers::pi - fold, ZyGePoint3d::kOrigin);
        const ZyGeMatrix3d on = rotation(fold, ZyGePoint3d::kOrigin);
        // Because of that turn the leaf's end, x = third, hangs on the first corner and its start
        // becomes the free end; hence nearCorner, not farCorner, gives the next joint.
        const ZyGeMatrix3d second = placed(back, ZyGePoint3d(third, 0, 0), firstCorner);
        streamLeaf(data, 0.0, third, second);
        const ZyGePoint3d secondCorner = nearCorner(data, 0.0, second);
        const ZyGeMatrix3d thirdLeaf = placed(on, ZyGePoint3d::kOrigin, secondCorner);
        streamLeaf(data, 0.0, third, thirdLeaf);
        const ZyGePoint3d thirdCorner = farCorner(data, 0.0, third, thirdLeaf);
        // The short last leaf is turned back like the second one, so it too hangs by its end, here
        // x = sixth.
        streamLeaf(data, 0.0, sixth, placed(back, ZyGePoint3d(sixth, 0, 0), thirdCorner));
        popDoorPanelDisplayProperties(data);
    }
    drawArrowLinear(data, kThreeQuarters * data.width, shift(data.frameWidth, data.frameDepth * kHalf));
}

void KalDbDispRepDoorPlan::drawTypePanel(KalDispRepTDataDoor& data) const
{
    drawFrame(data);
    drawStop(data);
    if (pushDoorPanelDisplayProperties(data)) {
        const double quarter = data.width * kQuarter;
        const double secondStart = drawFoldingPair(data, quarter, ZyGeMatrix3d::kIdentity);
        // The second pair begins where the first one ends. Closed, that is W / 2 from the hinge;
        // as the leaves fold the distance shrinks, so the pairs stay joined at every opening.
        static_cast<void>(drawFoldingPair(data, quarter, shift(secondStart - hingeX(data), 0)));
        popDoorPanelDisplayProperties(data);
    }
    drawArrowLinear(data, kThreeQuarters * data.width, shift(data.frameWidth, data.frameDepth * kHalf));
}

void KalDbDispRepDoorPlan::drawTypeCommunicating(KalDispRepTDataDoor& data) const
{
    drawFrame(data);
    // The two leaves close against the two frame faces; the stop lies between them.
    const double stopDepth = data.stopDepth;
    if (stopDepth > 0.0) {
        // With D = 120 and T = 40 the stop is 40 deep. A stop depth of zero or less is left alone,
        // so a door without a stop does not gain one here.
        data.stopDepth = data.frameDepth - 2.0 * data.doorThickness;
    }
    drawStop(data);
    // The data is the caller's object, so the style's own depth is put back before anything else
    // reads it.
    data.stopDepth = stopDepth;
    ZyGeMatrix3d face = ZyGeMatrix3d::kIdentity;
    getDoorTransMatrix(face, true, data);
    ZyGeMatrix3d mirrorAcross;
    getMirrorYMatrix(mirrorAcross, data);
    drawSwings(&face, nullptr, &mirrorAcross, false, data.width, data);
    if (pushDoorPanelDisplayProperties(data)) {
        const double hinge = hingeX(data);
        const double angle = openingAngle(data);
        streamLeaf(data, hinge, data.width, face * rotation(angle, ZyGePoint3d(hinge, 0, 0)), true);
        // The second leaf lies on the +y side of the face at y = 0 and opens the other way.
        const ZyGeMatrix3d second = rotation(-angle, ZyGePoint3d(hinge, 0, 0)) * mirrorAtY(0.0);
        streamLeaf(data, hinge, data.width, second, true);
        popDoorPanelDisplayProperties(data);
    }
}
