// Draws a drawing's entities into a draw context, as the host's graphics system does: it resolves each
// entity's properties from the entity, its layer and the block reference it is drawn through (an entity on
// layer 0 in a block takes the reference's layer), leaves out
// entities that are invisible or lie on layers that are off or frozen, and follows block references into
// their blocks with the reference's placement and path pushed. A block that contains itself, directly or
// through others, is drawn once along each path and then no deeper.
#pragma once

#include "ZyGiTypes.h"

#include "ZyDbObjectId.h"

#include <cstdint>
#include <vector>

class HoskProgress;
class ZyDbBlockReference;
class ZyDbDatabase;
class ZyDbEntity;
class ZyGiDrawContext;

class HoskModelDrawer {
public:
    HoskModelDrawer(ZyDbDatabase& database, ZyGiDrawContext& context);

    // Draws model space; the progress counts its entities.
    void drawModelSpace(HoskProgress& progress);

private:
    // What a block reference hands to the entities of its block: the colour and line weight for those that
    // take them by block, and its layer for those on layer 0, which in a block stands for the reference's.
    // Model space hands no layer.
    struct ByBlock {
        std::int16_t colorIndex;
        std::int32_t lineWeight;
        ZyDbObjectId layer;
    };

    void drawBlockContents(ZyDbObjectId blockId, const ByBlock& byBlock, HoskProgress* progress);
    void drawEntity(const ZyDbEntity& entity, const ByBlock& byBlock);
    void drawReference(const ZyDbBlockReference& reference, const ByBlock& byBlock);
    // False when the entity is not to be seen.
    bool resolve(const ZyDbEntity& entity, const ByBlock& byBlock, ZyGiProperties& properties,
                 std::int16_t& colorIndex) const;
    void drawGeometry(const ZyDbEntity& entity);

    ZyDbDatabase& m_database;
    ZyGiDrawContext& m_context;
    std::vector<ZyDbObjectId> m_openBlocks;
};
