#include "KalServices/KalStructureBaseServices.h"

#include "App/QuintorApp.h"
#include "KalServices/KalDatabaseDataQuintor.h"

#include "App/KalDatabaseData.h"
#include "ZyRxDictionary.h"
#include "ZyRxDynamicLinker.h"
#include "ZyRxSystemRegistry.h"

#include <memory>

ZYRX_DEFINE_MEMBERS(KalStructureBaseServices, ZyRxService, ZyRxClassSpec::shortForm(0));

namespace {

// The one instance, owned by the service dictionary while it is entered.
KalStructureBaseServices* s_instance = nullptr;
// Set when the instance is deleted; the service is not made again in this process.
bool s_shutDown = false;

} // namespace

KalStructureBaseServices::KalStructureBaseServices() : m_databaseDataManager(&KalDatabaseDataMgrDictionary::instance())
{
}

KalStructureBaseServices::~KalStructureBaseServices()
{
    if (s_instance == this) {
        s_instance = nullptr;
    }
    s_shutDown = true;
}

Hosk::ErrorStatus KalStructureBaseServices::registerService(KalAppMvk* /*application*/)
{
    if (s_shutDown) {
        return Hosk::eServiceShutDown;
    }
    ZyRxDictionary* services = zyrxServiceDictionary();
    if (services == nullptr) {
        return Hosk::eNullPointer;
    }
    if (auto* existing = KalStructureBaseServices::cast(services->at(kServiceName))) {
        existing->addDependency();
        return Hosk::eOk;
    }
    auto created = std::make_unique<KalStructureBaseServices>();
    KalStructureBaseServices* instance = created.get();
    if (zyrxDynamicLinker()->registerService(kServiceName, std::move(created)) == nullptr) {
        // The refused instance never served; its destructor's mark does not count.
        s_shutDown = false;
        return Hosk::eDuplicateKey;
    }
    s_instance = instance;
    instance->addDependency();
    return Hosk::eOk;
}

void KalStructureBaseServices::unRegisterService(KalAppMvk* /*application*/)
{
    if (s_shutDown || s_instance == nullptr) {
        return;
    }
    static_cast<void>(s_instance->removeDependency());
    if (s_instance->unloadable()) {
        const std::unique_ptr<ZyRxService> removed = zyrxDynamicLinker()->unregisterService(kServiceName);
    }
}

KalStructureBaseServices* KalStructureBaseServices::service()
{
    return s_instance;
}

KalDatabaseDataQuintor* KalStructureBaseServices::getDatabaseData(const ZyDbDatabase* database) const
{
    if (database == nullptr) {
        return nullptr;
    }
    return KalDatabaseDataQuintor::cast(m_databaseDataManager->getMgr(database, QuintorApp::getModuleName()));
}

void KalStructureBaseServices::getAllDatabaseData(std::vector<KalDatabaseDataQuintor*>& packets) const
{
    KalDatabaseDataQuintor::allPackets(m_databaseDataManager, packets);
}
