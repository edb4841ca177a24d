// Drawing a drawing's entities as the host's graphics system does. Each entity's properties are resolved
// from the entity, its layer and the block reference it is drawn through, then pushed on the draw context,
// and the entity draws itself through its virtual subWorldDraw (and subViewportDraw when that asks for it).
//
// Inside a block the properties on top of the context are those of the reference being drawn: an entity
// with colour, line type or line weight by block takes them, and one on layer 0 takes the reference's layer.
// A line type by layer is the layer's. Entities
// that are invisible or lie on a layer that is off or frozen are left out, and so is everything in a
// reference that is left out.
#pragma once

#include "ZyDbObjectId.h"
#include "ZyGiTypes.h"

#include <cstddef>
#include <functional>

class ZyDbEntity;
class ZyGiDrawContext;

// Fills the properties that the entity is drawn with; false when the entity is not to be seen. The entity's
// drawing (else the working one) supplies layer 0 and the layers.
bool zydbResolveDrawProperties(const ZyDbEntity& entity, const ZyGiDrawContext& context, ZyGiProperties& properties);

// Which layers hide their entities.
struct ZyDbLayerFilter {
    bool frozen = true;
    bool off = true;
};

// The same for a caller that keeps its own stacks: byBlock is the reference's properties inside a block and
// null outside one.
bool zydbResolveDrawProperties(const ZyDbEntity& entity, const ZyGiProperties* byBlock, const ZyDbLayerFilter& filter,
                               ZyGiProperties& properties);

// The line type of a record as the graphics take it: its name and dashes; continuous when the id opens no line
// type record.
ZyGiLineType zydbLineType(ZyDbObjectId linetypeId);

// Resolves, pushes the properties, lets the entity draw itself and restores the context's stacks.
void zydbDrawEntity(const ZyDbEntity& entity, ZyGiDrawContext& context);

// Draws the entities of a block in their order. The optional progress hears the count of entities done;
// an abort flag on the context stops the draw between entities.
void zydbDrawBlockContents(ZyDbObjectId blockId, ZyGiDrawContext& context,
                           const std::function<void(std::size_t done)>& progress = {});
