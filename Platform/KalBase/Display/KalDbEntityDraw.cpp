// How the base library's entities draw in the host's graphics: in the viewport draw, through a stream that
// feeds the viewport's draw context, with the viewport's configuration pushed (the drawing's standard one when
// the viewport names none).
#include "Objects/KalDbEntity.h"

#include "Display/KalDispRepMgr.h"
#include "Display/KalStreamZyGi.h"

#include "ZyGiDrawContext.h"
#include "ZyGiViewport.h"

bool KalDbEntity::subWorldDraw(ZyGiDrawContext&) const
{
    return false;
}

void KalDbEntity::subViewportDraw(ZyGiDrawContext& context) const
{
    KalStreamZyGi stream(context, database());
    ZyDbObjectId configuration = ZyDbObjectId::fromRaw(context.viewport().displayConfiguration());
    if (configuration.isNull())
        configuration = KalDispRepMgr::instance().defaultViewConfigId(database());
    stream.pushViewConfig(configuration);
    // The host has pushed the entity's properties already.
    stream.stream(this, false);
}
