#include "App/KalBaseServices.h"

#include "App/KalAppEditorServices.h"
#include "App/KalDatabaseData.h"
#include "App/KalDatabaseDataKalBase.h"
#include "App/KalDeprecationManager.h"
#include "App/KalModuleDependenceMgr.h"
#include "App/KalMvkServicesArch.h"
#include "Display/KalDispRepMgr.h"
#include "Notifications/KalListener.h"
#include "Notifications/KalParamChangeListenerMgr.h"

#include "ZyRxDynamicLinker.h"

ZYRX_DEFINE_MEMBERS(KalBaseServices, ZyRxService, ZyRxClassSpec::shortForm(0));

namespace {

// The module's answers while installed; they outlive no module, which takes them back when it unloads.
KalMvkServicesArch* gMvkServices = nullptr;

} // namespace

KalBaseServices* KalBaseServices::service()
{
    if (auto* registered = KalBaseServices::cast(zyrxService(kServiceName))) {
        return registered;
    }
    return KalBaseServices::cast(registerService(kServiceName, std::make_unique<KalBaseServices>()));
}

ZyRxService* KalBaseServices::registerService(std::wstring_view name, std::unique_ptr<ZyRxService> service)
{
    return zyrxDynamicLinker()->registerService(name, std::move(service));
}

KalObjRelGraph* KalBaseServices::objRelGraph(const ZyDbDatabase* database)
{
    return KalDatabaseDataMgrDictionary::instance().graph(database);
}

KalDatabaseData* KalBaseServices::getDatabaseData(const ZyDbDatabase* database, const std::wstring& appName)
{
    return KalDatabaseDataMgrDictionary::instance().getMgr(database, appName);
}

KalDatabaseDataKalBase* KalBaseServices::getDatabaseData(const ZyDbDatabase* database)
{
    return KalDatabaseDataKalBase::forDrawing(database);
}

KalAppEditorServices* KalBaseServices::editorServices()
{
    return &KalAppEditorServices::instance();
}

KalDispRepMgr* KalBaseServices::dispRepMgr(const ZyDbDatabase* database)
{
    // One manager serves every drawing; each of its queries names the drawing.
    return database != nullptr ? &KalDispRepMgr::instance() : nullptr;
}

KalModuleDependenceMgr* KalBaseServices::moduleDependenceMgr()
{
    return &KalModuleDependenceMgr::instance();
}

KalDeprecationManager* KalBaseServices::deprecationManager()
{
    return &KalDeprecationManager::instance();
}

KalParamChangeListenerMgr* KalBaseServices::paramChangeListenerMgr()
{
    return &KalParamChangeListenerMgr::instance();
}

KalListener* KalBaseServices::geometryPropertiesListener()
{
    static KalListener* const listener = [] {
        static KalListener geometryProperties;
        static_cast<void>(KalParamChangeListenerMgr::instance().registerListener(&geometryProperties));
        return &geometryProperties;
    }();
    return listener;
}

void KalBaseServices::setMvkServicesArch(KalMvkServicesArch* services)
{
    gMvkServices = services;
}

KalMvkServicesArch* KalBaseServices::mvkServicesArch()
{
    static KalMvkServicesArch defaults;
    return gMvkServices != nullptr ? gMvkServices : &defaults;
}
