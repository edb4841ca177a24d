// The application object of a module built on the base library: its name, its entry point and the hooks that
// the base library calls, in this order:
//   at load: the module's classes, registerServices, initApp;
//   per drawing: initPmf (before reading), promoteDb (after reading), postInitDb (references loaded),
//                buildingModelCompleteNotify, and exitPmf when the drawing goes;
//   after every deep clone, within a drawing or between two: postEndDeepClone;
//   at unload: exitApp, unRegisterServices.
// A per-drawing hook may append ids to its list; the base library then updates those objects (recordForRegen).
#pragma once

#include "ZyDbObjectId.h"
#include "ZyRxAppMessages.h"

#include "HoskErrorStatus.h"

#include <memory>
#include <string>
#include <vector>

class ZyDbDatabase;
class ZyDbIdMapping;

class KalAppMvk {
public:
    KalAppMvk(std::wstring appName, void* moduleHandle);
    KalAppMvk(const KalAppMvk&) = delete;
    KalAppMvk& operator=(const KalAppMvk&) = delete;
    virtual ~KalAppMvk();

    const std::wstring& appName() const { return m_appName; }
    void* moduleHandle() const { return m_moduleHandle; }
    // The registry keys of the application's machine values ("Preferences" below it) and of its user values.
    virtual std::wstring appRegistryInfo() const;
    virtual std::wstring userRegistryInfo() const;

    // The module's entry function forwards here. kAppInit and kAppUnload run the load and unload hooks.
    ZyRx::AppResult entryPoint(ZyRx::AppMessage message, void* packet);

    // The drawings that the application follows get these; overridden by the module.
    [[nodiscard]] virtual Hosk::ErrorStatus registerServices();
    [[nodiscard]] virtual Hosk::ErrorStatus initApp();
    virtual void exitApp();
    virtual void unRegisterServices();
    virtual void initPmf(ZyDbDatabase* database, std::vector<ZyDbObjectId>& toUpdate);
    virtual void promoteDb(ZyDbDatabase* database, std::vector<ZyDbObjectId>& toUpdate);
    virtual void postInitDb(ZyDbDatabase* database, std::vector<ZyDbObjectId>& toUpdate);
    virtual void buildingModelCompleteNotify(ZyDbDatabase* database, std::vector<ZyDbObjectId>& toUpdate);
    virtual void exitPmf(ZyDbDatabase* database);
    // Once a deep clone has ended, its mapping complete and its clones closed.
    virtual void postEndDeepClone(ZyDbIdMapping& mapping, std::vector<ZyDbObjectId>& toUpdate);

    // The stage hooks of one drawing, called by the base library's event reactor.
    enum class Stage { kInit, kPromote, kPostInit, kModelComplete };
    void runStage(Stage stage, ZyDbDatabase* database);

private:
    class DrawingEvents;

    std::wstring m_appName;
    void* m_moduleHandle;
    std::unique_ptr<DrawingEvents> m_events;
};
