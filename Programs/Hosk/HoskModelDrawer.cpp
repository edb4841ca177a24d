/*
 * Walks the entities of model space and sends their geometry to a ZyGiDrawContext. For each
 * entity, resolve() settles visibility, layer, colour and line weight, and the result is pushed as
 * properties around the drawing of that entity. A block reference leads back into
 * drawBlockContents() with its own resolved values as the new ByBlock, so inheritance passes down
 * through nested blocks. What is pushed on the context is taken off again before the next entity,
 * and m_openBlocks holds the chain of blocks being drawn.
 */
#include "HoskModelDrawer.h"

#include "HoskBodyShell.h"
#include "HoskProgress.h"

#include "ZyGiColorTable.h"
#include "ZyGiDrawContext.h"

#include "HoskUtf.h"
#include "ZyDb3dSolid.h"
#include "ZyDbArc.h"
#include "ZyDbBlockReference.h"
#include "ZyDbBlockTableRecord.h"
#include "ZyDbCircle.h"
#include "ZyDbDatabase.h"
#include "ZyDbEntity.h"
#include "ZyDbLayerTableRecord.h"
#include "ZyDbLine.h"
#include "ZyDbMText.h"
#include "ZyDbOpen.h"
#include "ZyDbPoint.h"
#include "ZyDbPolyline.h"
#include "ZyDbSymbolTableRecord.h"
#include "ZyRxClass.h"

#include "ZyGeCircArc3d.h"
#include "ZyGeLineSeg3d.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace {

constexpr double kFullTurn = 2.0 * std::numbers::pi;
// A point entity is shown as a small cross of this many drawing units each way.
constexpr double kPointMarkSize = 1.0;

ZyGeVector3d unit(const ZyGeVector3d& v)
{
    // A zero vector has no direction, so the Z axis stands in for it and the division by zero is
    // avoided.
    const double length = std::sqrt(v.lengthSqrd());
    return length > 0.0 ? v / length : ZyGeVector3d(0.0, 0.0, 1.0);
}

// The in-plane axes of a planar entity's normal, as the host geometry defines them.
void planeAxes(const ZyGeVector3d& normal, ZyGeVector3d& uAxis, ZyGeVector3d& vAxis)
{
    // The axes and the normal form a right-handed frame, in which angles run from uAxis towards
    // vAxis.
    uAxis = normal.perpVector();
    vAxis = normal.crossProduct(uAxis);
}

// The sweep of an arc from its start to its end angle, raised by whole turns so that it is positive.
double sweepOf(double startAngle, double endAngle)
{
    // fmod keeps the sign of the difference, so an arc from 3π/2 to π/2 gives -π, raised to π.
    // Equal angles give 0, which becomes a full turn.
    double sweep = std::fmod(endAngle - startAngle, kFullTurn);
    if (sweep <= 0.0)
        sweep += kFullTurn;
    return sweep;
}

// Angles are measured from the reference vector towards normal × reference, so the reference must
// be perpendicular to the normal for the start vector to have unit length. The sweep is passed on
// as given; a caller that needs it positive uses sweepOf().
void drawArc(ZyGiDrawContext& context, const ZyGePoint3d& center, const ZyGeVector3d& normal,
             const ZyGeVector3d& referenceVector, double radius, double startAngle, double sweep)
{
    const ZyGeVector3d n = unit(normal);
    const ZyGeVector3d reference = unit(referenceVector);
    const ZyGeVector3d side = n.crossProduct(reference);
    ZyGiArc arc;
    arc.center = center;
    arc.normal = n;
    arc.startVector = reference * std::cos(startAngle) + side * std::sin(startAngle);
    arc.radius = radius;
    arc.sweep = sweep;
    context.arc(arc);
}

} // namespace

HoskModelDrawer::HoskModelDrawer(ZyDbDatabase& database, ZyGiDrawContext& context)
    : m_database(database), m_context(context)
{
}

void HoskModelDrawer::drawModelSpace(HoskProgress& progress)
{
    // These values serve entities that ask for by-block properties outside any block. The null
    // layer keeps layer 0 entities of model space on layer 0.
    drawBlockContents(m_database.modelSpaceId(), {ZyGiColorTable::kForeground, kZyGiDefaultLineWeight, {}}, &progress);
}

void HoskModelDrawer::drawBlockContents(ZyDbObjectId blockId, const ByBlock& byBlock, HoskProgress* progress)
{
    // A block that contains itself, directly or through others, would recurse without end. Only
    // blocks still being drawn are listed, so the same block may be inserted many times side by
    // side.
    if (std::find(m_openBlocks.begin(), m_openBlocks.end(), blockId) != m_openBlocks.end())
        return;
    ZyDbObjectPointer<ZyDbBlockTableRecord> block(blockId, ZyDb::kForRead);
    if (block.openStatus() != Hosk::eOk)
        return;
    m_openBlocks.push_back(blockId);
    const std::vector<ZyDbObjectId> entityIds = block->entityIds();
    std::size_t done = 0;
    for (const ZyDbObjectId entityId : entityIds) {
        // Nested blocks get a null progress, so the count covers the entities directly in model
        // space.
        if (progress != nullptr)
            progress->update(++done);
        // This leaves the loop but not the method, so that the block is still taken off
        // m_openBlocks.
        if (m_context.regenAbort())
            break;
        ZyDbObjectPointer<ZyDbEntity> entity(entityId, ZyDb::kForRead);
        if (entity.openStatus() == Hosk::eOk)
            drawEntity(*entity.object(), byBlock);
    }
    m_openBlocks.pop_back();
}

// Fills the properties and the colour index with by-layer and by-block values replaced, or returns
// false for an entity that is not to be drawn. The properties may be partly filled in that case
// and must not be used.
bool HoskModelDrawer::resolve(const ZyDbEntity& entity, const ByBlock& byBlock, ZyGiProperties& properties,
                              std::int16_t& colorIndex) const
{
    if (entity.visibility() == ZyDb::kInvisible)
        return false;
    std::int16_t layerColor = ZyGiColorTable::kForeground;
    // An entity that names no layer lies on layer 0.
    const ZyDbObjectId ownLayer = entity.layerId().isNull() ? m_database.layerZero() : entity.layerId();
    // Inside a block, contents on layer 0 take the layer of the reference, including its colour
    // and its off or frozen state. A reference on layer 0 within a reference on layer A thus
    // resolves to A and hands A on to its own contents.
    const bool takesReferenceLayer = !byBlock.layer.isNull() && ownLayer == m_database.layerZero();
    const ZyDbObjectId layerId = takesReferenceLayer ? byBlock.layer : ownLayer;
    ZyDbObjectPointer<ZyDbLayerTableRecord> layer(layerId, ZyDb::kForRead);
    if (layer.openStatus() == Hosk::eOk) {
        if (layer->isOff() || layer->isFrozen())
            return false;
        // Only the magnitude counts as the colour: -3 gives 3. A layer that does not open leaves
        // the foreground colour.
        layerColor = static_cast<std::int16_t>(std::abs(layer->colorIndex()));
        properties.layerName = Hosk::toUtf8(layer->getName());
    }
    properties.layer = layerId.asRaw();

    // With a layer of colour 3 in a reference of colour 1, a by-layer entity gets 3, a by-block
    // one gets 1, and one with its own index 5 keeps 5.
    colorIndex = entity.colorIndex();
    if (colorIndex == ZyDb::kColorByLayer)
        colorIndex = layerColor;
    else if (colorIndex == ZyDb::kColorByBlock)
        colorIndex = byBlock.colorIndex;
    properties.color = ZyGiColorTable::color(colorIndex);

    switch (entity.lineWeight()) {
    case ZyDb::kLnWtByBlock:
        properties.lineWeight = byBlock.lineWeight;
        break;
    case ZyDb::kLnWtByLayer:
    case ZyDb::kLnWtByLwDefault:
        properties.lineWeight = kZyGiDefaultLineWeight;
        break;
    default:
        properties.lineWeight = entity.lineWeight();
    }
    properties.lineTypeScale = entity.linetypeScale();
    ZyDbObjectPointer<ZyDbSymbolTableRecord> linetype(entity.linetypeId(), ZyDb::kForRead);
    if (linetype.openStatus() == Hosk::eOk)
        properties.lineType.name = Hosk::toUtf8(linetype->getName());

    properties.entity.id = entity.objectId().asRaw();
    properties.entity.className = Hosk::toUtf8(entity.isA()->name());
    properties.entity.handle = entity.objectId().handle().value();
    return true;
}

void HoskModelDrawer::drawEntity(const ZyDbEntity& entity, const ByBlock& byBlock)
{
    ZyGiProperties properties;
    std::int16_t colorIndex = ZyGiColorTable::kForeground;
    if (!resolve(entity, byBlock, properties, colorIndex))
        return;
    m_context.pushProperties(properties);
    // The contents inherit the values resolved for the reference, not its raw ones, so a by-block
    // reference passes on what it received from outside.
    if (const auto* reference = ZyDbBlockReference::cast(&entity))
        drawReference(*reference, {colorIndex, properties.lineWeight, ZyDbObjectId::fromRaw(properties.layer)});
    else
        drawGeometry(entity);
    static_cast<void>(m_context.popProperties());
}

void HoskModelDrawer::drawReference(const ZyDbBlockReference& reference, const ByBlock& byBlock)
{
    // The block's origin is subtracted here, since the reference's transform leaves it out.
    ZyGePoint3d origin;
    {
        // The inner scope closes the block before drawBlockContents() opens it again. Returning
        // here is harmless to the context, since nothing has been pushed yet.
        ZyDbObjectPointer<ZyDbBlockTableRecord> block(reference.blockTableRecord(), ZyDb::kForRead);
        if (block.openStatus() != Hosk::eOk)
            return;
        origin = block->origin();
    }
    // The depths are taken before both pushes, so restoring them removes the reference and the
    // transform together.
    const ZyGiDrawContext::Depths before = m_context.depths();
    m_context.pushBlockReference(reference.objectId().asRaw());
    // The translation acts first: with the block's origin at (10, 0, 0), a point at (12, 0, 0)
    // becomes (2, 0, 0), and the reference's transform then places it.
    m_context.pushModelTransform(reference.blockTransform() * ZyGeMatrix3d::translation(ZyGePoint3d::kOrigin - origin));
    drawBlockContents(reference.blockTableRecord(), byBlock, nullptr);
    m_context.restoreDepths(before);
}

// Tries the known entity types in turn and draws in the entity's own coordinates, which the pushed
// transforms place. An entity of another type draws nothing.
void HoskModelDrawer::drawGeometry(const ZyDbEntity& entity)
{
    if (const auto* line = ZyDbLine::cast(&entity)) {
        m_context.line(line->startPoint(), line->endPoint());
    } else if (const auto* arc = ZyDbArc::cast(&entity)) {
        ZyGeVector3d uAxis;
        ZyGeVector3d vAxis;
        planeAxes(unit(arc->normal()), uAxis, vAxis);
        drawArc(m_context, arc->center(), arc->normal(), uAxis, arc->radius(), arc->startAngle(),
                sweepOf(arc->startAngle(), arc->endAngle()));
    } else if (const auto* circle = ZyDbCircle::cast(&entity)) {
        m_context.circle(circle->center(), unit(circle->normal()), circle->radius());
    } else if (const auto* polyline = ZyDbPolyline::cast(&entity)) {
        const int vertexCount = polyline->numVerts();
        // Four vertices make four segments when closed and three when open. An open polyline
        // without vertices gives -1, and the loop does not run.
        const int segmentCount = polyline->isClosed() ? vertexCount : vertexCount - 1;
        for (int segment = 0; segment < segmentCount; ++segment) {
            ZyGeCircArc3d arcSegment;
            ZyGeLineSeg3d lineSegment;
            // Each segment is asked for as an arc first, then as a line; one that is neither is
            // skipped. The arc's angles are simply subtracted, without sweepOf().
            if (polyline->getArcSegAt(segment, arcSegment) == Hosk::eOk)
                drawArc(m_context, arcSegment.center(), arcSegment.normal(), arcSegment.refVec(), arcSegment.radius(),
                        arcSegment.startAng(), arcSegment.endAng() - arcSegment.startAng());
            else if (polyline->getLineSegAt(segment, lineSegment) == Hosk::eOk)
                m_context.line(lineSegment.startPoint(), lineSegment.endPoint());
        }
    } else if (const auto* solid = ZyDb3dSolid::cast(&entity)) {
        if (!solid->isNull())
            m_context.shell(hoskBodyShell(solid->body()));
    } else if (const auto* point = ZyDbPoint::cast(&entity)) {
        const ZyGePoint3d at = point->position();
        // A point at (5, 5, 0) gets one line from x = 4 to 6 and one from y = 4 to 6.
        m_context.line(at - ZyGeVector3d(kPointMarkSize, 0.0, 0.0), at + ZyGeVector3d(kPointMarkSize, 0.0, 0.0));
        m_context.line(at - ZyGeVector3d(0.0, kPointMarkSize, 0.0), at + ZyGeVector3d(0.0, kPointMarkSize, 0.0));
    } else if (const auto* text = ZyDbMText::cast(&entity)) {
        ZyGeVector3d uAxis;
        ZyGeVector3d vAxis;
        const ZyGeVector3d normal = unit(text->normal());
        planeAxes(normal, uAxis, vAxis);
        ZyGiText line;
        // The text hangs from its location by its attachment: top, middle or bottom row, and left, centre or
        // right column, which the picture's renderer aligns, since it knows the letters' widths.
        const ZyDb::AttachmentPoint attachment = text->attachment();
        // The up direction is perpendicular to the rotated writing direction, so the drop below
        // follows the text's rotation.
        const ZyGeVector3d up =
            normal.crossProduct(uAxis * std::cos(text->rotation()) + vAxis * std::sin(text->rotation()));
        double drop = 0.0;
        // The comparisons rely on the attachments being numbered row by row, top first. For a
        // height of 2 the position moves down by 2 for the top row, 1 for the middle and 0 for the
        // bottom.
        if (attachment <= ZyDb::kTopRight)
            drop = text->textHeight();
        else if (attachment <= ZyDb::kMiddleRight)
            drop = text->textHeight() / 2.0;
        line.position = text->location() - up * drop;
        constexpr int kAttachmentColumns = 3;
        // Three columns to a row make the remainder the column: the fifth attachment has offset 4,
        // and 4 % 3 = 1 means centre.
        switch ((attachment - ZyDb::kTopLeft) % kAttachmentColumns) {
        case 1:
            line.alignment = kZyGiTextCenter;
            break;
        case 2:
            line.alignment = kZyGiTextRight;
            break;
        default:
            line.alignment = kZyGiTextLeft;
        }
        line.normal = normal;
        line.direction = uAxis * std::cos(text->rotation()) + vAxis * std::sin(text->rotation());
        line.height = text->textHeight();
        line.text = Hosk::toUtf8(text->contents());
        m_context.text(line);
    }
}
