#include "App/KalDatabaseData.h"

#include "App/KalDatabaseDataKalBase.h"

#include "Relations/KalObjRelGraph.h"

#include "ZyDbDatabase.h"
#include "ZyDbHostApplicationServices.h"
#include "ZyRxClass.h"
#include "ZyRxEventReactor.h"

ZYRX_DEFINE_MEMBERS(KalDatabaseData, ZyRxObject, ZyRxClassSpec::shortForm(0));

KalDatabaseData::~KalDatabaseData() = default;

void KalDatabaseData::init(ZyDbDatabase*) {}

namespace {

// Tells the dictionary of each drawing's start and end; it joins the event list when the library loads.
class DrawingLifetime : public ZyRxEventReactor {
public:
    DrawingLifetime()
    {
        zyrxEvent()->addReactor(this);
        zydbHostApplicationServices()->setSavingRelease(KalDatabaseDataKalBase::kCurrentRelease);
    }
    void databaseConstructed(ZyDbDatabase* database) override
    {
        KalDatabaseDataMgrDictionary::instance().drawingConstructed(database);
    }
    // After the applications' postInitDb, so that listeners that subscribe there hear of the read objects.
    void buildingModelComplete(ZyDbDatabase* database) override
    {
        if (KalDatabaseDataKalBase* data = KalDatabaseDataKalBase::forDrawing(database)) {
            data->drawingOpened();
        }
        if (KalObjRelGraph* graph = KalDatabaseDataMgrDictionary::instance().graph(database)) {
            graph->drawingOpened();
        }
    }
    void databaseToBeDestroyed(ZyDbDatabase* database) override
    {
        KalDatabaseDataMgrDictionary::instance().drawingToBeDestroyed(database);
    }
};

} // namespace

KalDatabaseDataMgrDictionary& KalDatabaseDataMgrDictionary::instance()
{
    static KalDatabaseDataMgrDictionary dictionary;
    static DrawingLifetime lifetime;
    return dictionary;
}

// The dictionary and its reactor exist before any drawing of a program that links the library.
[[maybe_unused]] const KalDatabaseDataMgrDictionary& kDictionaryAtLoad = KalDatabaseDataMgrDictionary::instance();

bool KalDatabaseDataMgrDictionary::registerPacketType(const std::wstring& appName, const ZyRxClass* packetClass)
{
    if (packetClass == nullptr || packetClass->constructor() == nullptr ||
        !packetClass->isDerivedFrom(KalDatabaseData::desc()) || m_packetTypes.contains(appName) ||
        appName == KalDatabaseDataKalBase::kAppName) {
        return false;
    }
    m_packetTypes.emplace(appName, packetClass);
    for (auto& [database, drawing] : m_drawings) {
        addPacket(const_cast<ZyDbDatabase*>(database), drawing, appName, packetClass);
    }
    return true;
}

bool KalDatabaseDataMgrDictionary::unregisterPacketType(const std::wstring& appName)
{
    if (m_packetTypes.erase(appName) == 0) {
        return false;
    }
    for (auto& entry : m_drawings) {
        entry.second.packets.erase(appName);
    }
    return true;
}

void KalDatabaseDataMgrDictionary::addPacket(ZyDbDatabase* database, Drawing& drawing, const std::wstring& appName,
                                             const ZyRxClass* cls)
{
    std::unique_ptr<ZyRxObject> created = cls->create();
    if (KalDatabaseData::cast(created.get()) == nullptr) {
        return;
    }
    auto packet = std::unique_ptr<KalDatabaseData>(static_cast<KalDatabaseData*>(created.release()));
    KalDatabaseData* raw = packet.get();
    drawing.packets[appName] = std::move(packet);
    raw->init(database);
}

KalDatabaseData* KalDatabaseDataMgrDictionary::getMgr(const ZyDbDatabase* database, const std::wstring& appName) const
{
    const auto drawing = m_drawings.find(database);
    if (drawing == m_drawings.end()) {
        return nullptr;
    }
    const auto packet = drawing->second.packets.find(appName);
    return packet != drawing->second.packets.end() ? packet->second.get() : nullptr;
}

std::vector<KalDatabaseData*> KalDatabaseDataMgrDictionary::getAllMgrs(const std::wstring& appName) const
{
    // Drawings are kept by address; their serials give an order that is the same on every run.
    std::map<std::uint32_t, KalDatabaseData*> bySerial;
    for (const auto& [database, drawing] : m_drawings) {
        const auto packet = drawing.packets.find(appName);
        if (packet != drawing.packets.end()) {
            bySerial.emplace(database->serial(), packet->second.get());
        }
    }
    std::vector<KalDatabaseData*> packets;
    packets.reserve(bySerial.size());
    for (const auto& entry : bySerial) {
        packets.push_back(entry.second);
    }
    return packets;
}

KalObjRelGraph* KalDatabaseDataMgrDictionary::graph(const ZyDbDatabase* database) const
{
    const auto drawing = m_drawings.find(database);
    return drawing != m_drawings.end() ? drawing->second.graph.get() : nullptr;
}

std::uint64_t KalDatabaseDataMgrDictionary::displaySettingsVersion(const ZyDbDatabase* database) const
{
    const auto drawing = m_drawings.find(database);
    return drawing != m_drawings.end() ? drawing->second.displaySettings : 0;
}

void KalDatabaseDataMgrDictionary::displaySettingsChanged(const ZyDbDatabase* database)
{
    const auto drawing = m_drawings.find(database);
    if (drawing != m_drawings.end())
        ++drawing->second.displaySettings;
}

std::vector<KalObjRelGraph*> KalDatabaseDataMgrDictionary::graphs() const
{
    std::vector<KalObjRelGraph*> all;
    for (const auto& entry : m_drawings) {
        all.push_back(entry.second.graph.get());
    }
    return all;
}

void KalDatabaseDataMgrDictionary::drawingConstructed(ZyDbDatabase* database)
{
    if (database == nullptr || m_drawings.contains(database)) {
        return;
    }
    Drawing& drawing = m_drawings[database];
    drawing.graph = std::make_unique<KalObjRelGraph>(database);
    auto own = std::make_unique<KalDatabaseDataKalBase>();
    KalDatabaseDataKalBase* ownData = own.get();
    drawing.packets[KalDatabaseDataKalBase::kAppName] = std::move(own);
    ownData->init(database);
    for (const auto& [appName, cls] : m_packetTypes) {
        addPacket(database, drawing, appName, cls);
    }
}

void KalDatabaseDataMgrDictionary::drawingToBeDestroyed(ZyDbDatabase* database)
{
    // Taken out of the table first, so that nothing finds a half-destroyed drawing's data.
    const auto found = m_drawings.find(database);
    if (found == m_drawings.end()) {
        return;
    }
    Drawing ending = std::move(found->second);
    m_drawings.erase(found);
}
