#include "Display/KalDbDisplayTabNotification.h"

#include "KalRmCString.h"

#include <algorithm>

ZYRX_DEFINE_MEMBERS(KalDbDisplayTabNotificationReactor, ZyRxObject, ZyRxClassSpec::shortForm());

KalDbDisplayTabNotificationReactor::~KalDbDisplayTabNotificationReactor() = default;

bool KalDbDisplayTabNotificationReactor::convertDisplayComponentNameFromDrawingDefaultToOverride(const ZyDbEntity*,
                                                                                                 ZyDbObjectId,
                                                                                                 ZyDbObjectId,
                                                                                                 KalRmCString&) const
{
    return false;
}

bool KalDbDisplayTabNotificationReactor::convertDisplayComponentNameFromOverrideToDrawingDefault(const ZyDbEntity*,
                                                                                                 ZyDbObjectId,
                                                                                                 ZyDbObjectId,
                                                                                                 KalRmCString&) const
{
    return false;
}

bool KalDbDisplayTabNotificationReactor::getOutlineDispCompForHatchComp(const ZyDbEntity*, ZyDbObjectId, ZyDbObjectId,
                                                                        const KalRmCString&, KalRmCString&) const
{
    return false;
}

KalDbDisplayTabNotificationManager& KalDbDisplayTabNotificationManager::instance()
{
    static KalDbDisplayTabNotificationManager manager;
    return manager;
}

void KalDbDisplayTabNotificationManager::addReactor(KalDbDisplayTabNotificationReactor* reactor)
{
    if (reactor != nullptr && std::find(m_reactors.begin(), m_reactors.end(), reactor) == m_reactors.end())
        m_reactors.push_back(reactor);
}

void KalDbDisplayTabNotificationManager::removeReactor(const KalDbDisplayTabNotificationReactor* reactor)
{
    std::erase(m_reactors, reactor);
}

bool KalDbDisplayTabNotificationManager::convertDisplayComponentNameFromDrawingDefaultToOverride(
    const ZyDbEntity* entity, ZyDbObjectId representation, ZyDbObjectId properties, KalRmCString& name) const
{
    return std::any_of(m_reactors.begin(), m_reactors.end(), [&](const KalDbDisplayTabNotificationReactor* reactor) {
        return reactor->convertDisplayComponentNameFromDrawingDefaultToOverride(entity, representation, properties,
                                                                                name);
    });
}

bool KalDbDisplayTabNotificationManager::convertDisplayComponentNameFromOverrideToDrawingDefault(
    const ZyDbEntity* entity, ZyDbObjectId representation, ZyDbObjectId properties, KalRmCString& name) const
{
    return std::any_of(m_reactors.begin(), m_reactors.end(), [&](const KalDbDisplayTabNotificationReactor* reactor) {
        return reactor->convertDisplayComponentNameFromOverrideToDrawingDefault(entity, representation, properties,
                                                                                name);
    });
}

bool KalDbDisplayTabNotificationManager::getOutlineDispCompForHatchComp(const ZyDbEntity* entity,
                                                                        ZyDbObjectId representation,
                                                                        ZyDbObjectId properties,
                                                                        const KalRmCString& hatchName,
                                                                        KalRmCString& outlineName) const
{
    return std::any_of(m_reactors.begin(), m_reactors.end(), [&](const KalDbDisplayTabNotificationReactor* reactor) {
        return reactor->getOutlineDispCompForHatchComp(entity, representation, properties, hatchName, outlineName);
    });
}
