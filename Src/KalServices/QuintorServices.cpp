#include "KalServices/QuintorServices.h"

#include "App/QuintorApp.h"
#include "App/QuintorEventReactor.h"
#include "KalServices/KalAppEditorServicesArch.h"
#include "KalServices/KalDatabaseDataQuintor.h"
#include "KalServices/KalMvkServicesQuintor.h"

#include "App/KalBaseServices.h"
#include "App/KalDatabaseData.h"
#include "Utils/KalStatusReport.h"
#include "ZyRxDictionary.h"
#include "ZyRxDynamicLinker.h"
#include "ZyRxSystemRegistry.h"

ZYRX_DEFINE_MEMBERS(QuintorServices, ZyRxService, ZyRxClassSpec::shortForm(0));

namespace {

// The one instance, owned by the service dictionary while it is entered.
QuintorServices* s_instance = nullptr;
// Set when the instance is deleted; the service is not made again in this process.
bool s_shutDown = false;

const std::wstring& packetName()
{
    return QuintorApp::getModuleName();
}

} // namespace

QuintorServices::QuintorServices()
    : m_eventReactor(std::make_unique<QuintorEventReactor>()), m_mvkServices(std::make_unique<KalMvkServicesQuintor>()),
      m_defaultEditorServices(std::make_unique<KalAppEditorServicesArch>()),
      m_editorServices(m_defaultEditorServices.get())
{
}

QuintorServices::~QuintorServices()
{
    m_eventReactor.reset();
    uninstallMvkServices();
    // The packets are objects of this module's class and must not outlive it.
    if (m_databaseDataManager != nullptr) {
        static_cast<void>(m_databaseDataManager->unregisterPacketType(packetName()));
    }
    if (s_instance == this) {
        s_instance = nullptr;
    }
    s_shutDown = true;
    m_editorServices = nullptr;
}

Hosk::ErrorStatus QuintorServices::registerService(KalAppMvk* /*application*/)
{
    if (s_shutDown) {
        return Hosk::eServiceShutDown;
    }
    ZyRxDictionary* services = zyrxServiceDictionary();
    if (services == nullptr) {
        return Hosk::eNullPointer;
    }
    if (auto* existing = QuintorServices::cast(services->at(kServiceName))) {
        existing->addDependency();
        return Hosk::eOk;
    }
    auto created = std::make_unique<QuintorServices>();
    QuintorServices* instance = created.get();
    s_instance = instance;
    instance->init();
    if (zyrxDynamicLinker()->registerService(kServiceName, std::move(created)) == nullptr) {
        // The dictionary destroyed the refused instance, which marked the service shut down; it never served.
        s_instance = nullptr;
        s_shutDown = false;
        return Hosk::eDuplicateKey;
    }
    instance->addDependency();
    if (!instance->m_mvkServicesInstalled && KalBaseServices::service() != nullptr) {
        KalBaseServices::setMvkServicesArch(instance->m_mvkServices.get());
        instance->m_mvkServicesInstalled = true;
    }
    return Hosk::eOk;
}

void QuintorServices::unRegisterService(KalAppMvk* /*application*/)
{
    if (s_shutDown || s_instance == nullptr) {
        return;
    }
    static_cast<void>(s_instance->removeDependency());
    if (s_instance->unloadable()) {
        // Only with the last dependency: a registration that leaves the service alive keeps its answers in force.
        s_instance->uninstallMvkServices();
        const std::unique_ptr<ZyRxService> removed = zyrxDynamicLinker()->unregisterService(kServiceName);
    }
}

QuintorServices* QuintorServices::service()
{
    return s_instance;
}

void QuintorServices::init()
{
    KalDatabaseDataMgrDictionary& manager = KalDatabaseDataMgrDictionary::instance();
    if (!manager.registerPacketType(packetName(), KalDatabaseDataQuintor::desc())) {
        // The name is taken: the service stays without packets, so every drawing answers none.
        Kal::rxErrorMsg(Hosk::eDuplicateKey);
        return;
    }
    m_databaseDataManager = &manager;
}

void QuintorServices::uninstallMvkServices()
{
    if (m_mvkServicesInstalled) {
        KalBaseServices::setMvkServicesArch(nullptr);
        m_mvkServicesInstalled = false;
    }
}

KalDatabaseDataQuintor* QuintorServices::getDatabaseData(const ZyDbDatabase* database) const
{
    if (database == nullptr || m_databaseDataManager == nullptr) {
        return nullptr;
    }
    return KalDatabaseDataQuintor::cast(m_databaseDataManager->getMgr(database, packetName()));
}

void QuintorServices::getAllDatabaseData(std::vector<KalDatabaseDataQuintor*>& packets) const
{
    KalDatabaseDataQuintor::allPackets(m_databaseDataManager, packets);
}

KalWsm* QuintorServices::wsm(const ZyDbDatabase* database)
{
    const QuintorServices* services = service();
    const KalDatabaseDataQuintor* data = services != nullptr ? services->getDatabaseData(database) : nullptr;
    return data != nullptr ? data->wsm() : nullptr;
}

Hosk::ErrorStatus QuintorServices::setEditorServicesArch(KalAppEditorServicesArch* editorServices)
{
    m_editorServices = editorServices != nullptr ? editorServices : m_defaultEditorServices.get();
    return Hosk::eOk;
}
