// The application object of a module built on the base library: its name, its entry point and the hooks that
// the base library calls, in this order:
//   at load: the module's classes, registerServices, initApp, registerViews;
//   per drawing: initPmf (before reading), promoteDb (after reading), postInitDb (references loaded),
//                buildingModelCompleteNotify, and exitPmf when the drawing goes;
//   after every deep clone, within a drawing or between two: postEndDeepClone;
//   at unload: exitApp, unRegisterViews, unRegisterServices.
// The module's display representations are listed in one table, which each part of the module extends with
// KalDisplayRepRow objects beside its representation classes; getDisplayRepRegistryInfo reads it.
// A per-drawing hook may append ids to its list; the base library then updates those objects (recordForRegen).
#pragma once

#include "ZyDbObjectId.h"
#include "ZyRxAppMessages.h"
#include "ZyRxRegistration.h"

#include "HoskErrorStatus.h"
#include "KalRmCStringArray.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class ZyDbDatabase;
class ZyDbIdMapping;
class ZyRxClass;

// One row of the display-representation table: a representation class, by name, and the names of the standard
// display sets it belongs to. A row is in the table for as long as the object lives, so a module declares its rows
// as objects at namespace scope and they leave with it.
class KalDisplayRepRow {
public:
    KalDisplayRepRow(std::wstring representationClassName, std::vector<std::wstring> setNames);
    ~KalDisplayRepRow();
    KalDisplayRepRow(const KalDisplayRepRow&) = delete;
    KalDisplayRepRow& operator=(const KalDisplayRepRow&) = delete;

    const std::wstring& representationClassName() const { return m_className; }
    const std::vector<std::wstring>& setNames() const { return m_setNames; }

    // The rows in the order they joined the table.
    static const std::vector<const KalDisplayRepRow*>& table();

private:
    std::wstring m_className;
    std::vector<std::wstring> m_setNames;
};

// A runtime class of its own, "KalAppMvk", from which each module's application class derives.
class KalAppMvk : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(KalAppMvk);

    KalAppMvk(std::wstring appName, void* moduleHandle);
    KalAppMvk(const KalAppMvk&) = delete;
    KalAppMvk& operator=(const KalAppMvk&) = delete;
    ~KalAppMvk() override;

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
    // Make the module's display representations known to the display manager, and take them back.
    virtual void registerViews();
    virtual void unRegisterViews();

    // Representation classes with the names of their views, ordered by class name so that the order never
    // depends on where the classes lie in memory.
    struct ClassNameLess {
        bool operator()(const ZyRxClass* left, const ZyRxClass* right) const;
    };
    using DisplayRepRegistry = std::map<const ZyRxClass*, std::unique_ptr<KalRmCStringArray>, ClassNameLess>;
    // Adds to the registry every row of the table whose class is registered, each set name once per class.
    // Rows whose class is unknown to the runtime are passed over.
    void getDisplayRepRegistryInfo(DisplayRepRegistry& registry) const;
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
