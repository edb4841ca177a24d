// The module's service: one instance while the module is loaded, entered in the service dictionary as
// "QuintorServices" and found by every part of the module through service(). It registers the drawings'
// packet type and owns the module-wide objects: the event reactor and the default editor services. Once it has been
// deleted it is gone for the rest of the process.
#pragma once

#include "ZyRxService.h"

#include "HoskErrorStatus.h"

#include <memory>
#include <vector>

class KalAppEditorServicesArch;
class KalAppMvk;
class KalDatabaseDataMgrDictionary;
class KalDatabaseDataQuintor;
class KalMvkServicesQuintor;
class KalWsm;
class QuintorEventReactor;
class ZyDbDatabase;

class QuintorServices : public ZyRxService {
public:
    ZYRX_DECLARE_MEMBERS(QuintorServices);

    static constexpr const wchar_t* kServiceName = L"QuintorServices";

    QuintorServices();
    ~QuintorServices() override;

    // Makes and enters the service on the first call and adds a dependency on every call. eServiceShutDown once
    // the service has been deleted; eNullPointer when the host has no service dictionary; eDuplicateKey when
    // the dictionary refuses it.
    [[nodiscard]] static Hosk::ErrorStatus registerService(KalAppMvk* application);
    // Removes one dependency and deletes the service with the last one.
    static void unRegisterService(KalAppMvk* application);
    // Null before registration and once deleted.
    static QuintorServices* service();

    KalDatabaseDataMgrDictionary* databaseDataManager() const { return m_databaseDataManager; }
    // The drawing's packet; null for a null drawing or when the drawing has none.
    KalDatabaseDataQuintor* getDatabaseData(const ZyDbDatabase* database) const;
    // Fills the list with the packets of every living drawing, in the order the drawings were made; empty
    // without the manager.
    void getAllDatabaseData(std::vector<KalDatabaseDataQuintor*>& packets) const;
    // The drawing's wall system manager; null without the service or the drawing's packet.
    static KalWsm* wsm(const ZyDbDatabase* database);

    // The editor services in force: a user-interface module's when it installed its own, else the default.
    KalAppEditorServicesArch* editorServicesArch() const { return m_editorServices; }
    // Installs editor services that the caller keeps alive while installed; null brings back the default.
    [[nodiscard]] Hosk::ErrorStatus setEditorServicesArch(KalAppEditorServicesArch* editorServices);

private:
    // Registers the packet type of the drawings.
    void init();
    // Takes the module's answers back from the base services, when they are there.
    void uninstallMvkServices();

    KalDatabaseDataMgrDictionary* m_databaseDataManager = nullptr;
    std::unique_ptr<QuintorEventReactor> m_eventReactor;
    // The module's answers to the base library, installed there while the service is registered.
    std::unique_ptr<KalMvkServicesQuintor> m_mvkServices;
    bool m_mvkServicesInstalled = false;
    std::unique_ptr<KalAppEditorServicesArch> m_defaultEditorServices;
    KalAppEditorServicesArch* m_editorServices = nullptr;
};
