#include "KalServices/KalDatabaseDataQuintor.h"

#include "App/QuintorApp.h"
#include "App/QuintorDatabaseReactor.h"
#include "KalDbVars/QuintorPreferences.h"
#include "KalServices/QuintorServices.h"
#include "KalWallSystem/KalMsgWallSystem.h"
#include "KalWallSystem/KalWsm.h"

#include "App/KalBaseServices.h"
#include "Registry/KalRegistryInfo.h"
#include "Relations/KalObjRelGraph.h"

#include "ZyDbBlockReference.h"
#include "ZyDbHostApplicationServices.h"

#include <algorithm>

namespace {

// The packet is made by the base library through its class, as a sub-object of the drawing's data.
constexpr int kPacketClassFlags = 70;
// The machine's switch that keeps drawings from getting a wall system message object.
constexpr const wchar_t* kDisableWallMessageObject = L"DisableWallMessageObject";

} // namespace

ZYRX_DEFINE_MEMBERS(KalDatabaseDataQuintor, KalDatabaseData,
                    ZyRxClassSpec::shortForm(kPacketClassFlags).withConstructor());

KalDatabaseDataQuintor::KalDatabaseDataQuintor() = default;

KalDatabaseDataQuintor::~KalDatabaseDataQuintor()
{
    if (m_wallSystemMsgObject != nullptr) {
        if (KalObjRelGraph* relations = KalBaseServices::objRelGraph(m_database)) {
            relations->removeNewObjectOfTypeNotification(m_wallSystemMsgObject.get(), ZyDbBlockReference::desc());
        }
    }
    m_databaseReactor.reset();
    m_wsm.reset();
    m_wallSystemMsgObject.reset();
}

void KalDatabaseDataQuintor::initAndNotifyWallSystemMsgObject()
{
    if (const QuintorApp* application = QuintorApp::getApp()) {
        const KalRegistryInfo machine = KalRegistryInfo::forApplication(application, KalRegistryInfo::Root::kMachine);
        if (machine.isValid() &&
            machine.getRegistryInt(QuintorPreferences::strPreferences(), kDisableWallMessageObject, 0) != 0) {
            return;
        }
    }
    if (m_database == nullptr) {
        return;
    }
    m_wallSystemMsgObject = std::make_unique<KalMsgWallSystem>();
    if (KalObjRelGraph* relations = KalBaseServices::objRelGraph(m_database)) {
        relations->notifyOnNewObjectOfType(m_wallSystemMsgObject.get(), ZyDbBlockReference::desc());
    }
}

KalDatabaseDataQuintor* KalDatabaseDataQuintor::instance(const ZyDbDatabase* database)
{
    QuintorServices* services = QuintorServices::service();
    if (services == nullptr) {
        return nullptr;
    }
    if (database == nullptr) {
        database = zydbHostApplicationServices()->workingDatabase();
    }
    return database == nullptr ? nullptr : services->getDatabaseData(database);
}

void KalDatabaseDataQuintor::allPackets(const KalDatabaseDataMgrDictionary* manager,
                                        std::vector<KalDatabaseDataQuintor*>& packets)
{
    packets.clear();
    if (manager == nullptr) {
        return;
    }
    for (KalDatabaseData* packet : manager->getAllMgrs(QuintorApp::getModuleName())) {
        if (auto* ours = KalDatabaseDataQuintor::cast(packet)) {
            packets.push_back(ours);
        }
    }
}

void KalDatabaseDataQuintor::init(ZyDbDatabase* database)
{
    m_database = database;
    m_wsm = std::make_unique<KalWsm>(database);
    m_databaseReactor = std::make_unique<QuintorDatabaseReactor>(database);
}

bool KalDatabaseDataQuintor::belongsHere(ZyDbObjectId id) const
{
    return id.isNull() || id.database() == m_database;
}

Hosk::ErrorStatus KalDatabaseDataQuintor::setCachedQuintorVarsId(ZyDbObjectId id)
{
    if (!belongsHere(id)) {
        return Hosk::eOtherDatabase;
    }
    m_quintorVarsId = id;
    return Hosk::eOk;
}

Hosk::ErrorStatus KalDatabaseDataQuintor::setCachedBorvikBaseVarsId(ZyDbObjectId id)
{
    if (!belongsHere(id)) {
        return Hosk::eOtherDatabase;
    }
    m_borvikVarsId = id;
    return Hosk::eOk;
}

void KalDatabaseDataQuintor::transferWallsCreatedFromDeprecationToReadInWalls()
{
    for (const ZyDbObjectId id : m_wallsFromDeprecation.ids()) {
        m_readInWalls.append(id);
    }
    m_wallsFromDeprecation.clear();
}

void KalDatabaseDataQuintor::cleanupObjectsCreatedFromDeprecation(const ZyDbDatabase* database,
                                                                  const std::vector<ZyDbDatabase*>& references,
                                                                  bool transfer)
{
    QuintorServices* services = QuintorServices::service();
    if (!transfer || services == nullptr) {
        return;
    }
    auto transferIn = [services](const ZyDbDatabase* drawing) {
        if (KalDatabaseDataQuintor* packet = services->getDatabaseData(drawing)) {
            packet->transferWallsCreatedFromDeprecationToReadInWalls();
        }
    };
    transferIn(database);
    for (const ZyDbDatabase* reference : references) {
        transferIn(reference);
    }
}

void KalDatabaseDataQuintor::recordXrefBlockForWallCleanupUpdate(ZyDbObjectId block)
{
    m_xrefBlocks.removeIf([](ZyDbObjectId id) { return !id.isValid(); });
    if (block.isValid()) {
        m_xrefBlocks.appendUnique(block);
    }
}

void KalDatabaseDataQuintor::getXrefBlocksForWallCleanupUpdate(std::vector<ZyDbObjectId>& blocks)
{
    m_xrefBlocks.removeIf([](ZyDbObjectId id) { return !id.isValid(); });
    blocks = m_xrefBlocks.ids();
}

void KalDatabaseDataQuintor::recordCleanedUpWallIds(const std::vector<ZyDbObjectId>& walls)
{
    m_cleanedUpWalls.insert(m_cleanedUpWalls.end(), walls.begin(), walls.end());
    for (const ZyDbObjectId wall : walls) {
        static_cast<void>(m_distinctCleanedUpWalls.appendUnique(wall));
    }
}

void KalDatabaseDataQuintor::getInvalidCornerWindowForCleanupUpdate(std::vector<ZyDbObjectId>& windows) const
{
    windows = m_invalidCornerWindows.ids();
}

bool KalDatabaseDataQuintor::dynPropEnableValue(std::int32_t key) const
{
    const auto found = m_dynPropEnabled.find(key);
    return found == m_dynPropEnabled.end() || found->second;
}

void KalDatabaseDataQuintor::insertWindowCopyPair(ZyDbObjectId source, ZyDbObjectId copy)
{
    if (source.isValid() && copy.isValid()) {
        m_windowCopies[copy] = source;
    }
}

ZyDbObjectId KalDatabaseDataQuintor::getWindowCopySourceId(ZyDbObjectId copy) const
{
    const auto found = m_windowCopies.find(copy);
    return found == m_windowCopies.end() ? ZyDbObjectId() : found->second;
}
