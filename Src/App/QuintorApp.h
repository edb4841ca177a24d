// The module's one application object. The base library's dispatcher calls its hooks as the module is loaded
// and unloaded; it exists from the module's attach to its detach (see QuintorEntry.cpp) and is found through
// getApp. Every resource text of the module is loaded under its application name.
#pragma once

#include "App/KalAppMvk.h"

#include "KalRmCString.h"

#include <cstdint>
#include <string>
#include <vector>

class KalDatabaseDataMgrDictionary;
class ZyDbIdMapping;

class QuintorApp : public KalAppMvk {
public:
    ZYRX_DECLARE_MEMBERS(QuintorApp);

    static constexpr const wchar_t* kAppName = L"KalQuintor70";

    explicit QuintorApp(void* moduleHandle);
    ~QuintorApp() override;

    // The attached application object; null before attach and after detach.
    static QuintorApp* getApp();
    static const std::wstring& getModuleName();

    // The module's text of that number; a number without a text gives the resource library's missing text.
    static KalRmCString sStringFromResource(int number, std::int8_t flag);
    static void sStringFromResource(int number, std::wstring& text, std::int8_t flag);
    // Throws std::runtime_error with the message in 8-bit form.
    [[noreturn]] static void throwRuntimeException(const std::wstring& message);

    KalRmCString getComponentName() const;
    // The manager of the drawings' packets; null while the module's services are not registered.
    KalDatabaseDataMgrDictionary* databaseDataManager() const;
    // Appends, keeping what the list holds, the modules that must be loaded before this one.
    void getRequiredModules(std::vector<std::wstring>& modules) const;
    void getRequiredNonKalDelayLoadModules(std::vector<std::wstring>& modules) const;

    [[nodiscard]] Hosk::ErrorStatus registerServices() override;
    [[nodiscard]] Hosk::ErrorStatus initApp() override;
    void exitApp() override;
    void unRegisterServices() override;
    // Registers every representation class of the module's table with the names of its standard display sets,
    // and takes them back.
    void registerViews() override;
    void unRegisterViews() override;
    const DisplayRepRegistry& displayRepRegistry() const { return m_displayRepRegistry; }

    // After a drawing has been read: the repairs of what older releases stored (QuintorAppDrawingHooks.cpp).
    void promoteDb(ZyDbDatabase* database, std::vector<ZyDbObjectId>& promoted) override;
    // Once its references are loaded: the walls that deprecation made wait for their first cleanup.
    void postInitDb(ZyDbDatabase* database, std::vector<ZyDbObjectId>& promoted) override;
    // Once its building model is complete (QuintorEventReactorModelComplete.cpp).
    void buildingModelCompleteNotify(ZyDbDatabase* database, std::vector<ZyDbObjectId>& toUpdate) override;

    // The end of an undo (event 1) or of in-place reference editing (event 2) in the drawing: the wall system
    // rebuilds the placements that the recorded reference messages changed (QuintorAppXrefHooks.cpp).
    static void updateOnXrefEvents(ZyDbDatabase* database, int event);

    // After an insert into a drawing (QuintorAppCloneHooks.cpp).
    void postEndDeepClone(ZyDbIdMapping& mapping, std::vector<ZyDbObjectId>& toUpdate) override;

    // Lets every interference of the drawing's walls compare geometry versions, and takes its body again.
    static void promoteGeometryVersionForKalEntity(ZyDbDatabase* database);
    // The repairs of promoteDb, for a drawing at any time.
    static void patch(ZyDbDatabase* database);
    // Removes the dictionary in which older releases kept the overrides of dimension display properties.
    static void patchLegacyKalDimensionDispPropOverrides(ZyDbDatabase* database);
    // Lets the standard display set "Live Section" of older releases be changed like any other set.
    static void patchLiveSection(ZyDbDatabase* database);

private:
    DisplayRepRegistry m_displayRepRegistry;
};

// The same as QuintorApp::getApp, and the application name as text.
QuintorApp* GetQuintorApp();
const wchar_t* GetQuintorAppName();
