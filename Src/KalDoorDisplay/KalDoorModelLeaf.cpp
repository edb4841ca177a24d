// One leaf of a door in the model and elevation views: its panel, its elevation symbol, its glass, the custom
// blocks fitted to it or to its glass openings, and the muntins of each glass opening.
#include "KalDoorDisplay/KalDbDispRepDoorModel.h"

#include "KalDoor/KalDbDoor.h"
#include "KalDoor/KalDbDoorStyle.h"
#include "KalDoor/KalDoorStrings.h"
#include "KalDoorDisplay/KalDbDispPropsDoor.h"
#include "KalDoorDisplay/KalDoorDisplayStrings.h"
#include "KalMuntins/KalMuntinsUtils.h"
#include "KalOpening/KalOpeningStrings.h"
#include "KalOpeningDisplay/KalCustomOpeningBlock.h"
#include "KalOpeningShapes/KalOpenShape.h"

#include "App/QuintorApp.h"
#include "Display/KalDispCompPushPopData.h"
#include "Display/KalGsMarkerScopes.h"
#include "Display/KalStreamHosk.h"
#include "Profiles/KalGeFunctions.h"
#include "Profiles/KalGeProfile.h"
#include "Profiles/KalGeRing.h"
#include "Profiles/KalGeSegment2d.h"

#include "KalRmCString.h"
#include "Moldex/Body.h"
#include "Moldex/HostConversions.h"
#include "ZyGeArrays.h"
#include "ZyGeContext.h"

#include <cmath>
#include <numbers>
#include <optional>

namespace {

// Draws one leaf into the stream, starting from drawDoorGlassAndBlocks, which streams the panel,
// then the elevation symbol through drawArrow or drawElevationSwing, then the glass, and last the
// fitted blocks and muntins. Shapes are laid out in the closed leaf's own coordinates: x across
// the leaf, y through its thickness with the front face at 0 and the back face at minus the
// thickness, z upwards. The leaf's transform is applied as the last step and brings them to the
// opened position. Openings are found as rings of the face outline, and a running glass number
// ties them to the blocks meant for one pane.
constexpr double kHalf = 0.5;
// The barbs of an arrow are a third of its length.
constexpr double kBarbShare = 1.0 / 3.0;
constexpr int kMuntinLevels = 4;

std::string narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

std::string moduleText(int number)
{
    return narrow(KalRmCString(GetQuintorAppName(), number).str());
}

// Draw data of any other class gives a null cast and counts as not elevation, so no symbol is
// drawn for it.
bool isElevation(const KalDispRepTDataDoor& data)
{
    const auto* model = KalDispRepTDataDoorModel::cast(&data);
    return model != nullptr && model->isElevation;
}

ZyGeMatrix3d translation(double x, double y, double z)
{
    return ZyGeMatrix3d::translation(ZyGeVector3d(x, y, z));
}

// The corners of a profile's box.
struct Extents {
    double minX;
    double maxX;
    // The y of a flat outline is a height: it becomes z when the outline is placed on the leaf.
    double minY;
    double maxY;
};

// The profile reports its upper left and lower right corners, so the smallest y comes from the
// second point. Corners (0, 80) and (36, 0) give x from 0 to 36 and y from 0 to 80.
Extents extentsOf(const KalGeProfile& profile)
{
    ZyGePoint2d upperLeft;
    ZyGePoint2d lowerRight;
    profile.extent(upperLeft, lowerRight);
    return Extents{upperLeft.x, lowerRight.x, lowerRight.y, upperLeft.y};
}

// A ring reports its smallest and largest corner instead, so the fields are filled in another
// order than for a profile.
Extents extentsOf(const KalGeRing& ring)
{
    ZyGePoint2d minimum;
    ZyGePoint2d maximum;
    ring.extent(minimum, maximum);
    return Extents{minimum.x, maximum.x, minimum.y, maximum.y};
}

void streamTransformed(KalStreamHosk& stream, const Moldex::Body& source, const ZyGeMatrix3d& transform)
{
    // The transform works in place, so it is applied to a local body and the const source stays in
    // leaf coordinates.
    Moldex::Body placed = source;
    placed.transform(Moldex::toMoldex(transform));
    stream.stream(placed);
}

// The position of the point along the line from its start (0) to its end (1).
double parameterAlong(const ZyGePoint2d& start, const ZyGePoint2d& end, const ZyGePoint2d& point)
{
    const ZyGeVector2d along = end - start;
    // This is the squared length. Dividing the dot product by it gives the parameter without a
    // square root: for a line from (0, 0) to (4, 0) and the point (1, 0) that is 4 / 16 = 0.25.
    const double length = along.dotProduct(along);
    // A line without length yields 0 instead of a division by zero. A point beside the line gets
    // the parameter of its foot on the line.
    return length > 0.0 ? (point - start).dotProduct(along) / length : 0.0;
}

// Reverses parameterAlong for points on the line: 0.25 on the line from (0, 0) to (4, 0) is (1, 0)
// again.
ZyGePoint2d pointAlong(const ZyGePoint2d& start, const ZyGePoint2d& end, double parameter)
{
    return start + (end - start) * parameter;
}

} // namespace

// The glass number is read and advanced here, so a caller drawing several leaves must pass the
// same variable for each of them. The glass bodies are used up: the list is empty on return,
// whether or not anything was drawn.
void KalDbDispRepDoorModel::drawDoorGlassAndBlocks(const LeafDrawing& leaf, int& glassIndex,
                                                   KalDispRepTDataDoor& data) const
{
    if (data.stream == nullptr) {
        leaf.glassBodies.clear();
        return;
    }
    KalStreamHosk& stream = *data.stream;
    // The marker is declared in the condition so that it exists before the properties are pushed
    // and ends only after they are popped. A refused push skips both the panel and the pop.
    if (const KalGsMarkerMaterialCompDispInfo marker(stream, this, &data.panelMaterialInfo); pushSharableDisplayProps(
            stream, &data,
            KalDispCompPushPopData(data.panelComp, narrow(KalDbDispPropsDoor::panelDispCompName()),
                                   data.panelMaterialId, KalByMaterial::kBody, &data.panelMaterialInfo))) {
        if (stream.streamAcceptsComponentAndStyleInfo()) {
            // The text is looked up on the first use and kept for the rest of the run.
            static const std::string name = moduleText(kPanelName);
            stream.setComponentName(name);
        }
        streamTransformed(stream, leaf.body, leaf.leafTransform);
        popSharableDisplayProps(stream);
    }

    std::string previousName;
    // The push comes last in the condition, so it happens only when a symbol is due, and the pop
    // below runs only after a push that succeeded. The name saved by the push is handed back to
    // the pop.
    if (isElevation(data) && leaf.drawSymbol &&
        pushSwingDisplayProps(data, data.swingComp, KalDbDispPropsDoor::swingDispCompName(), previousName)) {
        if (leaf.arrow) {
            drawArrow(leaf.faceProfile, leaf.hinge, leaf.arrowFraction, leaf.leafTransform, data);
        } else {
            drawElevationSwing(&leaf.faceProfile, leaf.hinge, getTopOffset(data), leaf.leafTransform, data);
        }
        popSwingDisplayProps(data, previousName);
    }

    // The test for an empty list stands before the push; the other way round, a leaf without glass
    // would push properties that nothing pops.
    if (const KalGsMarkerMaterialCompDispInfo marker(stream, this, &data.glassMaterialInfo);
        !leaf.glassBodies.empty() && stream.pushDisplayProps(KalDispCompPushPopData(
                                         data.glassComp, narrow(KalDbDispPropsDoor::glassDispCompName()),
                                         data.glassMaterialId, KalByMaterial::kBody, &data.glassMaterialInfo))) {
        if (stream.streamAcceptsComponentAndStyleInfo()) {
            static const std::string name = moduleText(kGlassComponentName);
            stream.setComponentName(name);
        }
        for (const std::unique_ptr<Moldex::Body>& glass : leaf.glassBodies) {
            if (glass != nullptr) {
                streamTransformed(stream, *glass, leaf.leafTransform);
            }
        }
        stream.popDisplayProps();
    }
    // Done outside the condition, so the panes are also released when the push was refused.
    leaf.glassBodies.clear();

    // The closed leaf's lower-left back corner, where the blocks fitted to the leaf start.
    const ZyGeMatrix3d leafCorner = leaf.leafTransform * translation(leaf.leafX, -leaf.panelThickness, 0.0);
    for (const KalCustomOpeningBlock* block : data.leafBlocks) {
        const auto* doorBlock = KalCustomDoorBlock::cast(block);
        // Only a door block scaled to the full leaf is bound to one leaf. With component index 2
        // it is passed over on leaf 1 and drawn on leaf 2, while other blocks are drawn on each
        // leaf.
        if (doorBlock != nullptr && doorBlock->scaleToOption() == KalCustomDoorBlock::kScaleToLeafFull &&
            doorBlock->componentIndex() != leaf.leafIndex) {
            continue;
        }
        const KalGsMarkerPushPopCustomBlockInfo customBlock(stream, false);
        drawCustomBlockGraphics(stream, *block, leaf.leafWidth, leaf.panelThickness, leaf.leafHeight, &leafCorner);
    }

    // Leaving here does not advance the glass number. That has no effect, as the number is
    // compared only with the indices of blocks in these two lists, and both are empty.
    if (data.glassBlocks.empty() && data.muntinsBlocks.empty()) {
        return;
    }
    static const std::string muntinsName = moduleText(kMuntinsComponentName);
    for (const KalGeRing* ring : leaf.faceProfile.rings()) {
        // Openings are the rings with a negative area; the outer outline has a positive one.
        // Written as a negation, the test also passes over a ring whose area is zero or not a
        // number. Skipped rings get no glass number.
        if (ring == nullptr || !(ring->area() < 0.0)) {
            continue;
        }
        const Extents box = extentsOf(*ring);
        // Held in an optional so that the scope opens only when there are glass blocks and can be
        // closed by the reset below, before the muntins are drawn outside it.
        std::optional<KalGsMarkerPushPopCustomBlockInfo> customBlocks;
        if (!data.glassBlocks.empty())
            customBlocks.emplace(stream, false);
        for (const KalCustomOpeningBlock* block : data.glassBlocks) {
            const auto* doorBlock = KalCustomDoorBlock::cast(block);
            // The number runs on across leaves. If the first leaf has two openings and the second
            // has one, they are 1, 2 and 3, and a block with index 3 lands on the second leaf.
            if (doorBlock != nullptr && doorBlock->scaleToOption() == KalCustomDoorBlock::kScaleToGlassFull &&
                doorBlock->componentIndex() != glassIndex) {
                continue;
            }
            // With a door 2 thick and a block 0.5 deep, the shift from the back face is (2 - 0.5)
            // / 2 = 0.75, which leaves 0.75 on either side. A block as deep as the panel gets a
            // shift of 0. The leaf's x is subtracted from the opening's because leafCorner already
            // contains it.
            const double depth = doorBlock != nullptr && doorBlock->scaleDepthToPanelThickness() ? leaf.panelThickness
                                                                                                 : data.glassThickness;
            // The block fills the opening's box, centred in the panel's thickness.
            const ZyGeMatrix3d place =
                leafCorner * translation(box.minX - leaf.leafX, (data.doorThickness - depth) * kHalf, box.minY);
            drawCustomBlockGraphics(stream, *block, box.maxX - box.minX, depth, box.maxY - box.minY, &place);
        }
        customBlocks.reset();
        for (const KalMuntinsBlock* block : data.muntinsBlocks) {
            // A block attached to an indexed component is drawn only in the opening with its
            // number, any other block in each opening.
            if (block->attachToComponent() == KalMuntinsBlock::kIndexedComponent &&
                block->componentIndex() != glassIndex) {
                continue;
            }
            if (stream.streamAcceptsComponentAndStyleInfo()) {
                stream.setComponentName(muntinsName);
            }
            // The ring belongs to the face outline and still has to serve as an opening there, so
            // a clone is turned round. As the only ring of its own profile it needs a positive
            // area.
            std::unique_ptr<KalGeRing> pane = ring->cloneRing();
            if (pane->area() < 0.0) {
                pane->reverse();
            }
            KalGeProfile glassProfile;
            static_cast<void>(glassProfile.addRing(std::move(pane)));
            // The outline's plane onto the leaf's x-z plane, the muntins' depth levels towards -y.
            stream.pushXform(leaf.leafTransform * translation(0.0, data.doorThickness - leaf.panelThickness, 0.0) *
                             ZyGeMatrix3d::rotation(std::numbers::pi / 2.0, ZyGeVector3d::kXAxis));
            // A quarter turn about x takes (x, y, z) to (x, -z, y). The outline's y becomes the
            // height, and a level of 0.75 lies 0.75 behind the front face when door and panel are
            // equally thick. The transform must be popped before the next block.
            drawMuntinsBlock(data, &glassProfile, block);
            stream.popXform();
        }
        // Counted once for each opening, even if no block matched it, since the indices of the
        // blocks refer to openings.
        ++glassIndex;
    }
}

void KalDbDispRepDoorModel::drawMuntinsBlock(KalDispRepTDataDoor& data, const KalGeProfile* glassProfile,
                                             const KalMuntinsBlock* block) const
{
    // Pass-through doors get no muntins.
    if (data.stream == nullptr || block == nullptr || data.doorStyle == nullptr ||
        data.doorStyle->doorType() == KalArch::kDoorPassThrough) {
        return;
    }
    // One layer from the glass's front face outwards and one from its back face, for a pane in the middle of
    // the panel.
    const double halfGlass = data.glassThickness * kHalf;
    const double halfPanel = data.doorThickness * kHalf;
    // For a door 2 thick, glass 0.5 thick and muntins 0.25 deep, the front is 1 - 0.25 = 0.75 and
    // the levels are 0.5, 0.75, 1.25 and 1.5. The first two bound the layer before the glass, the
    // last two the one behind it.
    const double front = halfPanel - halfGlass;
    const double depth = block->muntinDepth();
    const std::array<double, kMuntinLevels> levels = {front - depth, front, halfPanel + halfGlass,
                                                      halfPanel + halfGlass + depth};
    if (!data.stream->pushDisplayProps(KalDispCompPushPopData(block, narrow(block->blockName().str()),
                                                              data.muntinsMaterialId, KalByMaterial::kBody,
                                                              &data.muntinsMaterialInfo))) {
        return;
    }
    const KalMuntinsUtils muntins(block, glassProfile, database());
    KalMuntinsUtils::Profiles profiles;
    // No case may return: the properties pushed above are popped only at the end of the method.
    switch (block->litesPattern()) {
    case KalMuntinsBlock::kDiamond:
        muntins.getDiamondPatternMuntinProfiles(profiles);
        break;
    case KalMuntinsBlock::kPrairie12Lites:
        muntins.getPrairieMuntinsProfilesFor12Lites(profiles);
        break;
    case KalMuntinsBlock::kPrairie9Lites:
        muntins.getPrairieMuntinsProfilesFor9Lites(profiles);
        break;
    // Both radial patterns share one call. Its flags say that the door shape is custom, that the
    // pattern has no hub and that the component is not a quarter round.
    case KalMuntinsBlock::kRadial:
    case KalMuntinsBlock::kRadialWithHub:
        muntins.getRadialPatternMuntinProfsWithExRectPattern(
            data.doorStyle->doorShape() == KalOpenShape::kCustom, block->litesPattern() == KalMuntinsBlock::kRadial,
            block->componentShape() != KalMuntinsBlock::kQuarterRoundShape, block->hubCenter(), profiles);
        break;
    // Patterns not named above are laid out as a rectangular grid.
    default:
        muntins.getRectangularPatternMuntinProfiles(true, profiles);
        break;
    }
    if (!profiles.empty()) {
        muntins.drawMuntinBlockFull(data.stream, block->cleanUpJoints(), block->convertToBody(), profiles, levels);
    }
    data.stream->popDisplayProps();
}

void KalDbDispRepDoorModel::drawElevationSwing(const KalGeProfile* faceProfile, HingeLoc hinge, double topOffset,
                                               const ZyGeMatrix3d& leafTransform, KalDispRepTDataDoor& data) const
{
    if (faceProfile == nullptr || faceProfile->isEmpty() || data.stream == nullptr) {
        return;
    }
    ZyGePoint2d top;
    ZyGePoint2d bottom;
    ZyGePoint2d apex;
    // The result carries no information, as both ways out of the method return true.
    static_cast<void>(getElevationSwingPoints(faceProfile, hinge, top, bottom, apex, topOffset, data));
    const ZyGeMatrix3d backFace = leafTransform * translation(0.0, -data.doorThickness, 0.0);
    if (data.reverseChevrons) {
        // The corners move to the hinge edge and the apex to the middle of the opposite edge.
        const ZyGePoint2d middle(kHalf * (top.x + bottom.x), kHalf * (top.y + bottom.y));
        // With corners (36, 80) and (36, 0) and the apex (0, 40), the middle is (36, 40) and the
        // shift (-36, 0). The corners become (0, 80) and (0, 0), the apex (36, 40).
        const ZyGeVector2d shift = apex - middle;
        top += shift;
        bottom += shift;
        apex = middle;
    }
    // Each line keeps its own apex, because clipping can end the two at different points.
    ZyGePoint2d topApex = apex;
    ZyGePoint2d bottomApex = apex;
    // Only custom outlines are clipped. For other shapes the top offset alone lowers the upper
    // corner.
    if (data.doorStyle != nullptr && data.doorStyle->doorShape() == KalOpenShape::kCustom) {
        ZyGeLineSeg2d upper(top, apex);
        clipSwingLine(upper, faceProfile, data);
        top = upper.startPoint();
        topApex = upper.endPoint();
        ZyGeLineSeg2d lower(bottom, apex);
        clipSwingLine(lower, faceProfile, data);
        bottom = lower.startPoint();
        bottomApex = lower.endPoint();
    }
    // Distances count from the back face, so 0 is the back and the full thickness is the front.
    for (const double across : {0.0, data.doorThickness}) {
        const auto place = [&](const ZyGePoint2d& point) {
            ZyGePoint3d placed(point.x, across, point.y);
            placed.transformBy(backFace);
            return placed;
        };
        data.stream->stream(place(bottom), place(bottomApex));
        data.stream->stream(place(topApex), place(top));
    }
}

// Works from the outline's box, not its curve. For a box 36 by 80 and an offset of 6 the top
// corner is at 74 and the apex at 37, halfway between the corners. Without a profile the points
// stay as the caller set them.
bool KalDbDispRepDoorModel::getElevationSwingPoints(const KalGeProfile* faceProfile, HingeLoc hinge,
                                                    ZyGePoint2d& topCorner, ZyGePoint2d& bottomCorner,
                                                    ZyGePoint2d& apex, double topOffset, KalDispRepTDataDoor&) const
{
    if (faceProfile == nullptr) {
        return true;
    }
    const Extents box = extentsOf(*faceProfile);
    // The corners lie on the edge opposite the hinge, the apex on the hinge edge.
    switch (hinge) {
    case KalDoorModelLayout::kHingeLeft:
        topCorner = ZyGePoint2d(box.maxX, box.maxY - topOffset);
        bottomCorner = ZyGePoint2d(box.maxX, box.minY);
        apex = ZyGePoint2d(box.minX, kHalf * (topCorner.y + bottomCorner.y));
        break;
    case KalDoorModelLayout::kHingeRight:
        topCorner = ZyGePoint2d(box.minX, box.maxY - topOffset);
        bottomCorner = ZyGePoint2d(box.minX, box.minY);
        apex = ZyGePoint2d(box.maxX, kHalf * (topCorner.y + bottomCorner.y));
        break;
    }
    return true;
}

double KalDbDispRepDoorModel::getTopOffset(KalDispRepTDataDoor& data) const
{
    const KalOpenShape* shape = getShapePtr(data);
    // A shape with a rise takes precedence over the fixed shapes below; without a door its offset
    // is 0.
    if (shape != nullptr && shape->hasRise()) {
        return data.door != nullptr ? data.door->rise() : 0.0;
    }
    if (data.doorStyle == nullptr) {
        return 0.0;
    }
    // Measured from the whole door's width, also for one leaf of several.
    switch (data.doorStyle->doorShape()) {
    // A half circle over a width of 36 is 18 high and a quarter circle 36, hence half the width
    // here and the full width below.
    case KalOpenShape::kRound:
    case KalOpenShape::kHalfRound:
        return data.width * kHalf;
    case KalOpenShape::kQuarterRound:
        return data.width;
    default:
        return 0.0;
    }
}

// Cuts the line at its crossings with the outline, then tests the middle of each piece. The line
// is changed in place and stays as it was if nothing crosses it or no piece lies inside.
void KalDbDispRepDoorModel::clipSwingLine(ZyGeLineSeg2d& line, const KalGeProfile* faceProfile,
                                          KalDispRepTDataDoor&) const
{
    if (faceProfile == nullptr || faceProfile->isEmpty()) {
        return;
    }
    // Only the first ring is crossed with the line. The test for an empty profile has to come
    // first, since begin() is dereferenced.
    const KalGeRing* ring = *faceProfile->rings().begin();
    if (ring == nullptr) {
        return;
    }
    // The end points are kept apart because the parameters refer to the original line, which the
    // last loop overwrites.
    const ZyGePoint2d start = line.startPoint();
    const ZyGePoint2d end = line.endPoint();
    const double tolerance = ZyGeContext::gTol.equalPoint();
    ZyGeDoubleArray parameters;
    // The line's own ends enter the list so that the pieces before the first and after the last
    // crossing are tested too.
    parameters.append(0.0);
    parameters.append(1.0);
    for (int index = 0; index < ring->count(); ++index) {
        const KalGeSegment2d* segment = ring->segmentAt(index);
        if (segment == nullptr || !(segment->isLine() || segment->isArc())) {
            continue;
        }
        int count = 0;
        ZyGePoint2d first;
        ZyGePoint2d second;
        if (!segment->intersectWith(line, count, first, second)) {
            continue;
        }
        // One segment can yield two crossings, as an arc does. The list has to stay in ascending
        // order, since neighbouring entries bound the pieces below.
        if (count >= 1) {
            static_cast<void>(Kal::insertParamInOrder(parameters, parameterAlong(start, end, first), tolerance));
        }
        if (count >= 2) {
            static_cast<void>(Kal::insertParamInOrder(parameters, parameterAlong(start, end, second), tolerance));
        }
    }
    // Nothing beyond the two ends was added, so the line stays whole.
    if (parameters.length() <= 2) {
        return;
    }
    // The last piece inside the outline wins.
    for (int index = 0; index + 1 < parameters.length(); ++index) {
        const double from = parameters[index];
        const double to = parameters[index + 1];
        // Zero means inside. For a line from (0, 0) to (10, 0) crossed at 0.2 and 0.8, the middles
        // are 0.1, 0.5 and 0.9; if only 0.5 is inside, the line becomes (2, 0) to (8, 0).
        if (faceProfile->pointInProfile(pointAlong(start, end, kHalf * (from + to))) == 0) {
            line.set(pointAlong(start, end, from), pointAlong(start, end, to));
        }
    }
}

void KalDbDispRepDoorModel::drawArrow(const KalGeProfile& faceProfile, HingeLoc hinge, double arrowFraction,
                                      const ZyGeMatrix3d& leafTransform, KalDispRepTDataDoor& data) const
{
    if (faceProfile.isEmpty() || data.stream == nullptr) {
        return;
    }
    const Extents box = extentsOf(faceProfile);
    const double middle = kHalf * (box.minY + box.maxY);
    // Any hinge other than the left one starts the arrow at the right edge.
    const bool fromLeft = hinge == KalDoorModelLayout::kHingeLeft;
    const ZyGePoint3d shaftStart(fromLeft ? box.minX : box.maxX, 0.0, middle);
    const ZyGeVector3d along = fromLeft ? ZyGeVector3d::kXAxis : -ZyGeVector3d::kXAxis;
    // On a leaf 36 wide a fraction of 0.5 gives an arrow 18 long with barbs of 6. From the left
    // edge at 0 the tip is at 18, and the barbs end at 12, 6 above and 6 below the shaft.
    const double length = (box.maxX - box.minX) * arrowFraction;
    const ZyGePoint3d tip = shaftStart + along * length;
    // Points up for one direction and down for the other, which makes no difference because a barb
    // is drawn on each side.
    const ZyGeVector3d across = along.crossProduct(ZyGeVector3d::kYAxis).normal();
    const double barb = length * kBarbShare;
    const ZyGePoint3d firstBarb = tip + across * barb - along * barb;
    const ZyGePoint3d secondBarb = tip - across * barb - along * barb;
    // The points come in by value, so shifting them leaves the originals alone. The shift precedes
    // the transform and so follows the leaf's thickness even when the leaf is turned.
    const auto line = [&](ZyGePoint3d from, ZyGePoint3d to, double shift) {
        from.y += shift;
        to.y += shift;
        from.transformBy(leafTransform);
        to.transformBy(leafTransform);
        data.stream->stream(from, to);
    };
    line(shaftStart, tip, 0.0);
    line(tip, firstBarb, 0.0);
    line(tip, secondBarb, 0.0);
    // The same arrow on the leaf's back face.
    if (data.doorThickness != 0.0) {
        // At zero thickness both faces coincide and the arrow would be drawn twice, hence the
        // condition.
        line(tip, shaftStart, -data.doorThickness);
        line(tip, firstBarb, -data.doorThickness);
        line(tip, secondBarb, -data.doorThickness);
    }
}
