/*
 * Works out how an entity is to look and draws it with those properties. zydbDrawBlockContents
 * hands each living entity of a block to zydbDrawEntity, which resolves its properties, pushes
 * them on the context, lets it draw and puts the stacks back. Both resolving overloads end in the
 * one that takes a pointer to the reference's properties, where null means outside a block. Since
 * the values pushed are already resolved, by-block values and layer 0 carry through nested
 * references one level at a time.
 */
#include "ZyDbDrawEntity.h"

#include "ZyDbBlockTableRecord.h"
#include "ZyDbDatabase.h"
#include "ZyDbEntity.h"
#include "ZyDbLayerTableRecord.h"
#include "ZyDbOpen.h"
#include "ZyDbSymbolTableRecord.h"
#include "ZyRxClass.h"

#include "ZyGiColorTable.h"
#include "ZyGiDrawContext.h"

#include "HoskUtf.h"

#include <cstdlib>

namespace {

// The colour that an entity with colour by layer takes, from the layer's index (negative when the layer is off).
ZyGiColor layerColor(const ZyDbLayerTableRecord& layer)
{
    // A layer that is off can still be drawn when the filter lets it through, so the sign is
    // dropped: index -3 gives colour 3.
    return ZyGiColorTable::color(static_cast<std::int16_t>(std::abs(layer.colorIndex())));
}

} // namespace

ZyGiLineType zydbLineType(ZyDbObjectId linetypeId)
{
    ZyGiLineType lineType;
    ZyDbObjectPointer<ZyDbLinetypeTableRecord> record(linetypeId, ZyDb::kForRead);
    if (record.openStatus() == Hosk::eOk) {
        lineType.name = Hosk::toUtf8(record->getName());
        lineType.dashes = record->dashes();
    }
    return lineType;
}

bool zydbResolveDrawProperties(const ZyDbEntity& entity, const ZyGiDrawContext& context, ZyGiProperties& properties)
{
    // Inside a block the top of the context holds the reference's properties.
    if (context.blockPath().empty())
        return zydbResolveDrawProperties(entity, nullptr, ZyDbLayerFilter{}, properties);
    // The default filter used in both calls hides layers that are off as well as frozen ones.
    const ZyGiProperties byBlock = context.properties();
    return zydbResolveDrawProperties(entity, &byBlock, ZyDbLayerFilter{}, properties);
}

bool zydbResolveDrawProperties(const ZyDbEntity& entity, const ZyGiProperties* byBlockProperties,
                               const ZyDbLayerFilter& filter, ZyGiProperties& properties)
{
    // Both returns of false come before the first write to properties, so a hidden entity leaves
    // them untouched.
    if (entity.visibility() == ZyDb::kInvisible)
        return false;
    // Outside a block nothing is handed down but the foreground colour and the default weight.
    const bool insideBlock = byBlockProperties != nullptr;
    const ZyGiProperties byBlock = insideBlock ? *byBlockProperties : ZyGiProperties{};
    const ZyDbDatabase* database = entity.database();

    // These stand when no layer can be opened: the entity is not hidden, and by layer it takes the
    // foreground colour and a null line type.
    ZyGiColor colorOfLayer = ZyGiColorTable::color(ZyGiColorTable::kForeground);
    ZyDbObjectId linetypeOfLayer;
    ZyDbObjectId layerId = entity.layerId();
    if (database != nullptr) {
        // An entity that names no layer lies on layer 0, and layer 0 in a block stands for the reference's.
        if (layerId.isNull())
            layerId = database->layerZero();
        // The swap comes before the layer is opened, so hiding, colour and line type all follow
        // the reference's layer. An entity on layer 0 in a reference on layer WALLS takes the
        // colour of WALLS and vanishes when WALLS is frozen. A reference without a layer leaves
        // the entity on layer 0.
        if (insideBlock && layerId == database->layerZero() && byBlock.layer != kZyGiNullId)
            layerId = ZyDbObjectId::fromRaw(byBlock.layer);
        ZyDbObjectPointer<ZyDbLayerTableRecord> layer(layerId, ZyDb::kForRead);
        if (layer.openStatus() == Hosk::eOk) {
            if ((filter.off && layer->isOff()) || (filter.frozen && layer->isFrozen()))
                return false;
            colorOfLayer = layerColor(*layer.object());
            linetypeOfLayer = layer->linetypeObjectId();
            properties.layerName = Hosk::toUtf8(layer->getName());
        }
    }
    properties.layer = layerId.asRaw();

    const std::int16_t colorIndex = entity.colorIndex();
    if (colorIndex == ZyDb::kColorByLayer)
        properties.color = colorOfLayer;
    else if (colorIndex == ZyDb::kColorByBlock)
        properties.color = insideBlock ? byBlock.color : ZyGiColorTable::color(ZyGiColorTable::kForeground);
    else
        properties.color = ZyGiColorTable::color(colorIndex);

    switch (entity.lineWeight()) {
    case ZyDb::kLnWtByBlock:
        properties.lineWeight = insideBlock ? byBlock.lineWeight : kZyGiDefaultLineWeight;
        break;
    case ZyDb::kLnWtByLayer:
    case ZyDb::kLnWtByLwDefault:
        properties.lineWeight = kZyGiDefaultLineWeight;
        break;
    default:
        properties.lineWeight = entity.lineWeight();
    }
    // The scale is the entity's own, even inside a block; the reference's scale is not multiplied
    // in.
    properties.lineTypeScale = entity.linetypeScale();
    // Without a drawing the by-layer and by-block records cannot be told apart from others, so an
    // id that is not null is then opened as a line type of its own.
    const ZyDbObjectId linetypeId = entity.linetypeId();
    // An entity that names no line type draws with its layer's, as one by layer does.
    if (linetypeId.isNull() || (database != nullptr && linetypeId == database->byLayerLinetype()))
        properties.lineType = zydbLineType(linetypeOfLayer);
    else if (database != nullptr && linetypeId == database->byBlockLinetype())
        properties.lineType = insideBlock ? byBlock.lineType : ZyGiLineType{};
    else
        properties.lineType = zydbLineType(linetypeId);

    properties.entity.id = entity.objectId().asRaw();
    properties.entity.className = Hosk::toUtf8(entity.isA()->name());
    properties.entity.handle = entity.objectId().handle().value();
    return true;
}

void zydbDrawEntity(const ZyDbEntity& entity, ZyGiDrawContext& context)
{
    ZyGiProperties properties;
    if (!zydbResolveDrawProperties(entity, context, properties))
        return;
    // Taken before the push, so that restoring removes the entity's properties and anything its
    // draw left on the stacks, whether it returns or throws.
    const ZyGiDrawContext::Depths depths = context.depths();
    context.pushProperties(properties);
    try {
        entity.draw(context);
    } catch (...) {
        context.restoreDepths(depths);
        throw;
    }
    context.restoreDepths(depths);
}

void zydbDrawBlockContents(ZyDbObjectId blockId, ZyGiDrawContext& context,
                           const std::function<void(std::size_t done)>& progress)
{
    std::vector<ZyDbObjectId> entityIds;
    {
        // The block is open only while its ids are copied. It is closed again before any entity
        // draws, and the loop walks a list of its own.
        ZyDbObjectPointer<ZyDbBlockTableRecord> block(blockId, ZyDb::kForRead);
        if (block.openStatus() != Hosk::eOk)
            return;
        entityIds = block->entityIds();
    }
    std::size_t done = 0;
    for (const ZyDbObjectId entityId : entityIds) {
        // The count rises before the entity is looked at, so erased ones count too: a block of
        // five with one erased reports 1 to 5. Because the abort flag is read after this call, a
        // flag set by the progress function stops the draw before this entity.
        if (progress)
            progress(++done);
        if (context.regenAbort())
            break;
        // Tested at each entity's turn, so one erased while earlier ones were drawing is skipped
        // as well.
        if (entityId.isErased())
            continue;
        ZyDbObjectPointer<ZyDbEntity> entity(entityId, ZyDb::kForRead);
        if (entity.openStatus() == Hosk::eOk)
            zydbDrawEntity(*entity.object(), context);
    }
}
