// Per-drawing data: each drawing gets, when it is constructed and so before its first object is read, its
// relation graph and one packet of every registered packet class, and loses them when it is destroyed, before
// its objects go.
//
// Modules keep their per-drawing state in a packet: a subclass of KalDatabaseData registered under the
// application's name with KalDatabaseDataMgrDictionary::registerPacketType. The base library's own packet,
// KalDatabaseDataKalBase, is made with the graph.
#pragma once

#include "ZyRxRegistration.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class KalObjRelGraph;
class ZyDbDatabase;

class KalDatabaseData : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(KalDatabaseData);

    KalDatabaseData() = default;
    KalDatabaseData(const KalDatabaseData&) = delete;
    KalDatabaseData& operator=(const KalDatabaseData&) = delete;
    ~KalDatabaseData() override;

    // Called once, right after the packet is made for the drawing.
    virtual void init(ZyDbDatabase* database);
};

class KalDatabaseDataMgrDictionary {
public:
    static KalDatabaseDataMgrDictionary& instance();

    // Every drawing made from now on, and every living one, gets a packet of the class under the name. The
    // class must derive from KalDatabaseData and have a pseudo-constructor; false otherwise or when the name
    // is taken.
    bool registerPacketType(const std::wstring& appName, const ZyRxClass* packetClass);
    // Deletes the packets of the name in every drawing.
    bool unregisterPacketType(const std::wstring& appName);

    // The drawing's packet of the name; null when there is none.
    KalDatabaseData* getMgr(const ZyDbDatabase* database, const std::wstring& appName) const;
    // The packets of the name of every living drawing, in the order in which the drawings were made.
    std::vector<KalDatabaseData*> getAllMgrs(const std::wstring& appName) const;
    // The drawing's relation graph; null for a drawing that is not (or no longer) alive.
    KalObjRelGraph* graph(const ZyDbDatabase* database) const;
    // Every graph, for listeners that leave all of them at once.
    std::vector<KalObjRelGraph*> graphs() const;

    // A count of the changes to the drawing's display settings (representations, sets, configurations and
    // display properties), for caches of what entities draw; 0 for a drawing that is not alive.
    std::uint64_t displaySettingsVersion(const ZyDbDatabase* database) const;
    void displaySettingsChanged(const ZyDbDatabase* database);

    // The drawing's start and end; the event reactor of the base library calls them.
    void drawingConstructed(ZyDbDatabase* database);
    void drawingToBeDestroyed(ZyDbDatabase* database);

private:
    KalDatabaseDataMgrDictionary() = default;

    struct Drawing {
        std::unique_ptr<KalObjRelGraph> graph;
        std::map<std::wstring, std::unique_ptr<KalDatabaseData>> packets;
        std::uint64_t displaySettings = 0;
    };
    void addPacket(ZyDbDatabase* database, Drawing& drawing, const std::wstring& appName, const ZyRxClass* cls);

    std::map<std::wstring, const ZyRxClass*> m_packetTypes;
    std::unordered_map<const ZyDbDatabase*, Drawing> m_drawings;
};
