// An entity's extents are what it draws, measured by a stream: under the drawing's Model set, so that a plan
// viewport does not flatten them, or under the current viewport's set for an entity that the Model set does not
// draw. They are kept in the entity, keyed by what else decides them.
#include "Objects/KalDbEntity.h"

#include "Display/KalDictDispRepSet.h"
#include "Display/KalDisplaySettings.h"
#include "Display/KalStreamExtent.h"

#include "ZyDbDatabase.h"
#include "ZyGiViewport.h"

Hosk::ErrorStatus KalDbEntity::getGeomExtents(ZyDbExtents& extents) const
{
    if (m_measuringExtents)
        return Hosk::eNoExtents;
    const ExtentsKey key = extentsKey();
    if (!m_extents || !(m_extents->key == key)) {
        m_measuringExtents = true;
        ZyDbExtents measured = measureExtents();
        m_measuringExtents = false;
        m_extents = KeptExtents{key, measured};
    }
    if (m_extents->extents.isEmpty())
        return Hosk::eNoExtents;
    extents = m_extents->extents;
    return Hosk::eOk;
}

KalDbEntity::ExtentsKey KalDbEntity::extentsKey() const
{
    ExtentsKey key;
    if (const ZyDbDatabase* drawing = database()) {
        key.displaySettings = KalDisplaySettings::version(drawing);
        key.viewportConfiguration = drawing->currentViewport().displayConfiguration();
        key.viewDirection = drawing->currentViewport().viewDirection();
    }
    return key;
}

ZyDbExtents KalDbEntity::measureExtents() const
{
    // Extents are geometry, whatever layer the entity lies on.
    KalStreamExtent stream(database());
    stream.setFilterFrozenLayers(false);
    stream.setFilterOffLayers(false);
    if (database() != nullptr) {
        const ZyDbObjectId model =
            KalDictDispRepSet(database()).getStandardViewSet(KalDictDispRepSet::standardModelName());
        if (!model.isNull()) {
            stream.pushViewSet(model);
            if (stream.representationsFor(*this).empty())
                static_cast<void>(stream.popViewSet());
        }
        // Without the Model set the viewport's configuration decides, for the direction it is seen from.
        if (!stream.hasViewSet())
            stream.setViewDir(database()->currentViewport().viewDirection());
    }
    stream.stream(this, false);
    ZyDbExtents extents;
    if (!stream.isEmpty())
        extents.set(stream.minPoint(), stream.maxPoint());
    return extents;
}
