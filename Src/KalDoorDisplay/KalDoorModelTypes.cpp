// The 21 door types of the model and elevation views: each type's layout drawn leaf by leaf.
#include "KalDoorDisplay/KalDbDispRepDoorModel.h"

#include "KalDoor/KalDbDoor.h"
#include "KalDoor/KalDbDoorStyle.h"
#include "KalDoorDisplay/KalDbDispPropsDoor.h"
#include "KalOpeningShapes/KalOpenShape.h"

#include "Display/KalStreamHosk.h"
#include "Profiles/KalGeProfile.h"

#include "Moldex/Body.h"
#include "Moldex/ErrorCode.h"
#include "Moldex/Plane.h"
#include "ZyGeContext.h"

namespace {

// Turns the door's sizes into a layout for its type and streams the pieces from it. Each drawType
// method only passes its type to drawLayout, which collects the quantities, asks
// KalDoorModelLayout for the layout and draws the frame, the stop, the swings and then the leaves.
// An overhead door goes through drawOverhead, the other types through drawLeaves. Both have the
// shape build a body, an outline and the glass, and hand these to drawDoorGlassAndBlocks as a
// LeafDrawing.
constexpr signed char kIsDoor = 1;
constexpr double kNoTrim = 0.0;

// Data of another class counts as the model view, so its swings are drawn.
bool isElevation(const KalDispRepTDataDoor& data)
{
    const auto* model = KalDispRepTDataDoorModel::cast(&data);
    return model != nullptr && model->isElevation;
}

// Takes a snapshot of the sizes, so later changes to the draw data, such as the temporary stop
// depth, do not reach the layout.
KalDoorModelLayout::Quantities quantitiesOf(const KalDispRepTDataDoor& data)
{
    KalDoorModelLayout::Quantities quantities;
    quantities.width = data.width;
    quantities.height = data.height;
    quantities.thickness = data.doorThickness;
    quantities.frameWidth = data.frameWidth;
    quantities.frameDepth = data.frameDepth;
    quantities.stopDepth = data.stopDepth;
    quantities.openPercent = data.openPercent;
    // Without a door the leaf width is 0, as in the values reported for sharing.
    quantities.leafWidth = data.door != nullptr ? data.door->leafWidth() : 0.0;
    quantities.tolerance = ZyGeContext::gTol.equalPoint();
    return quantities;
}

// Restores a value of the draw data at the end of a scope.
class Restore {
public:
    // The old value is stored by the initialiser, before the body overwrites it. The object refers
    // to the caller's double, which must outlive it.
    Restore(double& value, double temporary) : m_value(value), m_kept(value) { m_value = temporary; }
    // Runs on an exception too, so the draw data never keeps the temporary value past the scope.
    ~Restore() { m_value = m_kept; }
    // A copy would write the kept value back a second time, possibly over a newer one.
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    double& m_value;
    double m_kept;
};

} // namespace

void KalDbDispRepDoorModel::drawTypeSingle(KalDispRepTDataDoor& data) const
{
    drawLayout(KalArch::kDoorSingle, data);
}

void KalDbDispRepDoorModel::drawTypeDouble(KalDispRepTDataDoor& data) const
{
    drawLayout(KalArch::kDoorDouble, data);
}

void KalDbDispRepDoorModel::drawTypeSingleDhung(KalDispRepTDataDoor& data) const
{
    drawLayout(KalArch::kDoorSingleDhung, data);
}

void KalDbDispRepDoorModel::drawTypeDoubleDhung(KalDispRepTDataDoor& data) const
{
    drawLayout(KalArch::kDoorDoubleDhung, data);
}

void KalDbDispRepDoorModel::drawTypeDoubleOpposing(KalDispRepTDataDoor& data) const
{
    drawLayout(KalArch::kDoorDoubleOpposing, data);
}

void KalDbDispRepDoorModel::drawTypeUneven(KalDispRepTDataDoor& data) const
{
    drawLayout(KalArch::kDoorUneven, data);
}

void KalDbDispRepDoorModel::drawTypeUnevenDhung(KalDispRepTDataDoor& data) const
{
    drawLayout(KalArch::kDoorUnevenDhung, data);
}

void KalDbDispRepDoorModel::drawTypeUnevenOpposing(KalDispRepTDataDoor& data) const
{
    drawLayout(KalArch::kDoorUnevenOpposing, data);
}

void KalDbDispRepDoorModel::drawTypeBifold(KalDispRepTDataDoor& data) const
{
    drawLayout(KalArch::kDoorBifold, data);
}

void KalDbDispRepDoorModel::drawTypeBifoldDouble(KalDispRepTDataDoor& data) const
{
    drawLayout(KalArch::kDoorBifoldDouble, data);
}

void KalDbDispRepDoorModel::drawTypePocket(KalDispRepTDataDoor& data) const
{
    drawLayout(KalArch::kDoorPocket, data);
}

void KalDbDispRepDoorModel::drawTypeDoublePocket(KalDispRepTDataDoor& data) const
{
    drawLayout(KalArch::kDoorDoublePocket, data);
}

void KalDbDispRepDoorModel::drawTypeSlidingDouble(KalDispRepTDataDoor& data) const
{
    drawLayout(KalArch::kDoorSlidingDouble, data);
}

void KalDbDispRepDoorModel::drawTypeSlidingTriple(KalDispRepTDataDoor& data) const
{
    drawLayout(KalArch::kDoorSlidingTriple, data);
}

void KalDbDispRepDoorModel::drawTypeOverhead(KalDispRepTDataDoor& data) const
{
    drawLayout(KalArch::kDoorOverhead, data);
}

void KalDbDispRepDoorModel::drawTypeRevolving(KalDispRepTDataDoor& data) const
{
    drawLayout(KalArch::kDoorRevolving, data);
}

void KalDbDispRepDoorModel::drawTypeAccordion(KalDispRepTDataDoor& data) const
{
    drawLayout(KalArch::kDoorAccordion, data);
}

void KalDbDispRepDoorModel::drawTypePanel(KalDispRepTDataDoor& data) const
{
    drawLayout(KalArch::kDoorPanel, data);
}

void KalDbDispRepDoorModel::drawTypeCommunicating(KalDispRepTDataDoor& data) const
{
    drawLayout(KalArch::kDoorCommunicating, data);
}

void KalDbDispRepDoorModel::drawLayout(KalArch::DoorType type, KalDispRepTDataDoor& data) const
{
    // The methods called below use the stream and the style without testing them again, so this
    // check has to stay ahead of them.
    if (data.stream == nullptr || data.doorStyle == nullptr) {
        return;
    }
    const KalDoorModelLayout::Quantities quantities = quantitiesOf(data);
    // Computed once, before anything is drawn, so frame, stop, swings and leaves all follow the
    // same layout.
    const KalDoorModelLayout::Door layout = KalDoorModelLayout::layout(type, quantities);
    if (layout.frame) {
        drawFrame(data);
    }
    if (layout.stop) {
        if (layout.stopDepth.has_value()) {
            // The replaced depth lasts for this one drawStop call; the swings and leaves that
            // follow see the door's own depth again.
            const Restore stopDepth(data.stopDepth, *layout.stopDepth);
            drawStop(data);
        } else {
            drawStop(data);
        }
    }
    // In elevation the opening is shown by the symbol on each leaf instead, drawn together with
    // the leaf.
    if (!isElevation(data)) {
        for (const KalDoorModelLayout::Swing& swing : layout.swings) {
            // An absent mirror is passed as a null pointer. The other pointers lead into the
            // layout, which lives until the end of this method.
            drawSwings(&swing.leafTransform, swing.mirrorX ? &*swing.mirrorX : nullptr,
                       swing.mirrorY ? &*swing.mirrorY : nullptr, swing.combinedMirrorOnly, swing.radius, data);
        }
    }
    if (layout.overhead) {
        drawOverhead(layout, quantities, data);
        // The overhead panel is cut at the height it was lifted to, so it must not go through
        // drawLeaves as well, which would draw it uncut.
        return;
    }
    drawLeaves(layout, data);
}

void KalDbDispRepDoorModel::drawLeaves(const KalDoorModelLayout::Door& layout, KalDispRepTDataDoor& data) const
{
    KalOpenShape* shape = getShapePtr(data);
    if (shape == nullptr) {
        return;
    }
    // Pocket leaves of any shape but a custom one are cut from a plain rectangle; a single pocket leaf has no
    // glass then.
    std::unique_ptr<KalOpenShape> rectangle;
    const bool fromRectangle = layout.pocketLeaves && data.doorStyle->doorShape() != KalOpenShape::kCustom;
    if (fromRectangle) {
        rectangle = KalOpenShape::createShapeObject(KalOpenShape::kRect, data.width, data.height, data.door->rise(),
                                                    data.frameWidth, data.frameDepth, kIsDoor, kNoTrim);
    }
    // Only a reference is kept, which is why the rectangle is declared at method level: it has to
    // live until the last leaf is drawn.
    const KalOpenShape& source = fromRectangle ? *rectangle : *shape;
    // Shared by all leaves, so the openings are numbered from 1 in the order of the layout's
    // leaves. Resetting it for each leaf would put blocks with an index on the wrong panes.
    int glassIndex = 1;
    for (const KalDoorModelLayout::Leaf& leaf : layout.leaves) {
        Moldex::Body body;
        KalGeProfile face;
        GlassBodies glass;
        // Only a leaf that takes up the whole plain rectangle goes without glass. Leaves cut as
        // sections from the same rectangle still ask for it.
        const bool withGlass = !(fromRectangle && leaf.wholeShape);
        if (leaf.wholeShape) {
            source.getBodyObject(body, data.doorThickness, data.glassThickness, &face, withGlass ? &glass : nullptr);
        } else {
            // A leaf that is only part of the shape is cut out between its two fractions, with its
            // own outline and panes.
            source.getBodyObjectSection(body, data.doorThickness, data.glassThickness, leaf.startFraction,
                                        leaf.endFraction, &face, withGlass ? &glass : nullptr);
        }
        // The values are matched by position, so their order must follow the members of
        // LeafDrawing. The door thickness is passed as the panel thickness, which makes the offset
        // between the two zero when muntins are placed.
        const LeafDrawing drawing{face,
                                  body,
                                  leaf.transform,
                                  glass,
                                  leaf.leafX,
                                  leaf.leafWidth,
                                  data.doorThickness,
                                  data.height,
                                  leaf.index,
                                  leaf.symbol != KalDoorModelLayout::Symbol::kNone,
                                  leaf.hinge,
                                  leaf.symbol == KalDoorModelLayout::Symbol::kArrow,
                                  leaf.arrowFraction};
        drawDoorGlassAndBlocks(drawing, glassIndex, data);
    }
}

void KalDbDispRepDoorModel::drawOverhead(const KalDoorModelLayout::Door& layout,
                                         const KalDoorModelLayout::Quantities& quantities,
                                         KalDispRepTDataDoor& data) const
{
    // Relies on drawLayout having tested the stream.
    KalStreamHosk& stream = *data.stream;
    const ZyGeMatrix3d& placement = layout.placement;
    // A negative frame width counts as 0. With a frame width of 2 and a door width of 36 the
    // joints run from 2 to 38.
    const double left = std::max(0.0, data.frameWidth);
    const double right = left + data.width;
    // The joints of the lifted panel's sections, on its front and its back face, in model and elevation alike.
    std::string previousName;
    if (pushSwingDisplayProps(data, data.swingComp, KalDbDispPropsDoor::swingDispCompName(), previousName)) {
        for (const double z : KalDoorModelLayout::overheadJointHeights(quantities)) {
            ZyGePoint3d start(left, 0.0, z);
            ZyGePoint3d end(right, 0.0, z);
            start.transformBy(placement);
            end.transformBy(placement);
            stream.stream(start, end);
            const ZyGeVector3d back(0.0, -data.doorThickness, 0.0);
            stream.stream(start + back, end + back);
        }
        popSwingDisplayProps(data, previousName);
    }
    // Without a shape or a leaf the drawing ends here, with the joints already streamed.
    KalOpenShape* shape = getShapePtr(data);
    if (shape == nullptr || layout.leaves.empty()) {
        return;
    }
    const KalDoorModelLayout::Leaf& leaf = layout.leaves.front();
    // What still stands in the opening: the panel below the head, less the height it was lifted by.
    const double cut = data.height - KalDoorModelLayout::overheadLift(quantities);
    Moldex::Body body;
    KalGeProfile face;
    GlassBodies glass;
    // The shape builds the panel at its full height; body, glass and outline are then each cut
    // down to what is left.
    shape->getBodyObject(body, data.doorThickness, data.glassThickness, &face, &glass);
    // The plane satisfies z - cut = 0. For a height of 80 and a lift of 50, cut is 30 and the
    // plane lies at z = 30.
    const Moldex::Plane cutPlane(Moldex::Vector3d(0.0, 0.0, 1.0), -cut);
    const auto keepBelow = [&](Moldex::Body& part) {
        try {
            part.section(cutPlane);
        } catch (const Moldex::ErrorCode&) {
            // A part that cannot be cut is drawn whole, as the shape built it.
        }
    };
    keepBelow(body);
    for (std::unique_ptr<Moldex::Body>& pane : glass) {
        keepBelow(*pane);
    }
    // The flat outline is split along the same height as the bodies, since the openings and the
    // sizes of their blocks are taken from it. Cutting only the bodies would leave blocks in the
    // part that was lifted away.
    std::unique_ptr<KalGeProfile> below = face.split(ZyGePoint2d(0.0, cut), ZyGeVector2d(-1.0, 0.0));
    // Nothing of the outline is left below the cut, so there is no standing panel to draw.
    if (below == nullptr || below->isEmpty()) {
        return;
    }
    // An overhead door has a single panel here, so the count need not outlast this call.
    int glassIndex = 1;
    // No symbol and no arrow are asked for: the joint lines were already drawn above with the
    // swing properties.
    const LeafDrawing drawing{
        *below,     body,  leaf.transform, glass, leaf.leafX, leaf.leafWidth, data.doorThickness, data.height,
        leaf.index, false, leaf.hinge,     false, 0.0};
    drawDoorGlassAndBlocks(drawing, glassIndex, data);
}
