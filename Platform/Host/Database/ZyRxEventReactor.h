// Process-wide events of drawings: the stages of creating and opening one, saving, inserting, deep cloning,
// the activities on external references and the end of a drawing. Reactors join the one event list,
// zyrxEvent(), which is also entered in the system registry as "ZyRxEvent". The base library's application
// class runs its per-drawing hooks from these calls. Every operation does nothing by default.
#pragma once

#include "ZyDbObjectId.h"
#include "ZyDbReactorList.h"
#include "ZyRxRegistration.h"

#include <string>
#include <vector>

class ZyDbDatabase;
class ZyDbIdMapping;

class ZyRxEventReactor : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(ZyRxEventReactor);

    ZyRxEventReactor() = default;
    ZyRxEventReactor(const ZyRxEventReactor&) = delete;
    ZyRxEventReactor& operator=(const ZyRxEventReactor&) = delete;
    // Takes the reactor off the event list.
    ~ZyRxEventReactor() override;

    // Creating and opening, in this order.
    virtual void databaseConstructed(ZyDbDatabase* database);
    virtual void initialPmfFileOpenComplete(ZyDbDatabase* database);
    virtual void databaseOpened(ZyDbDatabase* database, const std::wstring& fileName);
    virtual void buildingModelComplete(ZyDbDatabase* database);
    // Before any object of the drawing goes.
    virtual void databaseToBeDestroyed(ZyDbDatabase* database);

    // Saving: changes made in beginSave go into that save.
    virtual void beginSave(ZyDbDatabase* database, const std::wstring& fileName);
    virtual void saveComplete(ZyDbDatabase* database, const std::wstring& fileName);
    virtual void abortSave(ZyDbDatabase* database);

    // Inserting one drawing into another.
    virtual void beginInsert(ZyDbDatabase* target, const std::wstring& blockName, ZyDbDatabase* source);
    virtual void endInsert(ZyDbDatabase* target);
    virtual void abortInsert(ZyDbDatabase* target);

    // Deep clone stages; the mapping may be extended by the reactor.
    virtual void beginDeepClone(ZyDbDatabase* target, ZyDbIdMapping& mapping);
    virtual void beginDeepCloneXlation(ZyDbIdMapping& mapping);
    virtual void endDeepClone(ZyDbIdMapping& mapping);
    virtual void abortDeepClone(ZyDbIdMapping& mapping);
    virtual void postEndDeepClone(ZyDbIdMapping& mapping);

    // External references: the activity code rises 0 begin, 2 prepare, 3 before the old drawing goes, 4 done,
    // 6 aborted.
    virtual void xrefSubcommandAttachItem(ZyDbDatabase* host, int activity, const std::wstring& path,
                                          const std::vector<ZyDbDatabase*>& references);
    virtual void xrefSubcommandOverlayItem(ZyDbDatabase* host, int activity, const std::wstring& path,
                                           const std::vector<ZyDbDatabase*>& references);
    virtual void xrefSubcommandReloadItem(ZyDbDatabase* host, int activity, ZyDbObjectId blockId,
                                          const std::vector<ZyDbDatabase*>& references);
    virtual void xrefSubcommandPathItem(int activity, ZyDbObjectId blockId, const std::wstring& path,
                                        const std::vector<ZyDbDatabase*>& references);
    virtual void xrefSubcommandUnloadItem(ZyDbDatabase* host, int activity, ZyDbObjectId blockId);
    virtual void xrefSubcommandBindItem(ZyDbDatabase* host, int activity, ZyDbObjectId blockId);
    virtual void xrefSubcommandDetachItem(ZyDbDatabase* host, int activity, ZyDbObjectId blockId);
};

// The event list. Reactors are not owned.
class ZyRxEvent : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(ZyRxEvent);

    void addReactor(ZyRxEventReactor* reactor) { m_reactors.add(reactor); }
    void removeReactor(ZyRxEventReactor* reactor) { m_reactors.remove(reactor); }

    // Calls the operation on every reactor, tolerating changes of the list meanwhile.
    template <class Call>
    void notify(Call&& call) const
    {
        m_reactors.notify(call);
    }

private:
    ZyDbReactorList<ZyRxEventReactor> m_reactors;
};

ZyRxEvent* zyrxEvent();
