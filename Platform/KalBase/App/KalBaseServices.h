// The base library's services, found by every module through the service dictionary under kServiceName.
#pragma once

#include "ZyRxService.h"

#include <memory>
#include <string>
#include <string_view>

class KalAppEditorServices;
class KalDatabaseData;
class KalDatabaseDataKalBase;
class KalDeprecationManager;
class KalListener;
class KalParamChangeListenerMgr;
class KalDispRepMgr;
class KalModuleDependenceMgr;
class KalMvkServicesArch;
class KalObjRelGraph;
class ZyDbDatabase;

class KalBaseServices : public ZyRxService {
public:
    ZYRX_DECLARE_MEMBERS(KalBaseServices);

    static constexpr const wchar_t* kServiceName = L"KalBaseServices";

    // The registered service, entered on first use.
    static KalBaseServices* service();
    // Enters another service under its name; null when the name is taken.
    static ZyRxService* registerService(std::wstring_view name, std::unique_ptr<ZyRxService> service);

    // The drawing's relation graph; null when there is none.
    static KalObjRelGraph* objRelGraph(const ZyDbDatabase* database);
    // The drawing's packet of the application; null when there is none.
    static KalDatabaseData* getDatabaseData(const ZyDbDatabase* database, const std::wstring& appName);
    // The base library's own data of the drawing; null for no drawing or one that is no longer alive.
    static KalDatabaseDataKalBase* getDatabaseData(const ZyDbDatabase* database);
    // The editor services; they always exist.
    static KalAppEditorServices* editorServices();
    // The display-representation manager that serves the drawing; null for no drawing.
    static KalDispRepMgr* dispRepMgr(const ZyDbDatabase* database);
    // The services through which modules call one another by name; they always exist.
    static KalModuleDependenceMgr* moduleDependenceMgr();
    // The registry of the modules' deprecators; it always exists.
    static KalDeprecationManager* deprecationManager();
    // The registry of listeners to parameter changes; it always exists.
    static KalParamChangeListenerMgr* paramChangeListenerMgr();
    // The listener to changes of objects' geometry properties, to which modules add the classes it watches;
    // it always exists and is registered with the listener manager.
    static KalListener* geometryPropertiesListener();

    // The building-object module's answers, which it installs while loaded and takes back with null; not
    // owned. Without them the base answers of KalMvkServicesArch hold, so this never answers null.
    static void setMvkServicesArch(KalMvkServicesArch* services);
    static KalMvkServicesArch* mvkServicesArch();
};
