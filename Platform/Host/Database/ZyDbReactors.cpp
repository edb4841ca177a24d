// Default reactions of the reactor bases, and their safe removal when deleted.
#include "ZyDbDatabase.h"
#include "ZyDbDatabaseReactor.h"
#include "ZyDbObject.h"
#include "ZyDbObjectReactor.h"
#include "ZyRxEventReactor.h"

#include "ZyRxDictionary.h"
#include "ZyRxSystemRegistry.h"

ZYRX_DEFINE_MEMBERS(ZyDbObjectReactor, ZyRxObject, ZyRxClassSpec::shortForm());
ZYRX_DEFINE_MEMBERS(ZyDbDatabaseReactor, ZyRxObject, ZyRxClassSpec::shortForm());
ZYRX_DEFINE_MEMBERS(ZyRxEventReactor, ZyRxObject, ZyRxClassSpec::shortForm());
ZYRX_DEFINE_MEMBERS(ZyRxEvent, ZyRxObject, ZyRxClassSpec::shortForm());

ZyDbObjectReactor::~ZyDbObjectReactor()
{
    const std::vector<ZyDbObject*> watched = m_watched;
    for (ZyDbObject* object : watched) {
        object->removeReactor(this);
    }
}

void ZyDbObjectReactor::openedForModify(const ZyDbObject*) {}
void ZyDbObjectReactor::modified(const ZyDbObject*) {}
void ZyDbObjectReactor::erased(const ZyDbObject*, bool) {}
void ZyDbObjectReactor::goodbye(const ZyDbObject*) {}

ZyDbDatabaseReactor::~ZyDbDatabaseReactor()
{
    const std::vector<ZyDbDatabase*> databases = m_databases;
    for (ZyDbDatabase* database : databases) {
        database->removeReactor(this);
    }
}

void ZyDbDatabaseReactor::objectAppended(const ZyDbDatabase*, const ZyDbObject*) {}
void ZyDbDatabaseReactor::objectOpenedForModify(const ZyDbDatabase*, const ZyDbObject*) {}
void ZyDbDatabaseReactor::objectModified(const ZyDbDatabase*, const ZyDbObject*) {}
void ZyDbDatabaseReactor::objectErased(const ZyDbDatabase*, const ZyDbObject*, bool) {}
void ZyDbDatabaseReactor::objectCommitted(const ZyDbDatabase*, const ZyDbObject*) {}
void ZyDbDatabaseReactor::goodbye(const ZyDbDatabase*) {}

ZyRxEventReactor::~ZyRxEventReactor()
{
    zyrxEvent()->removeReactor(this);
}

void ZyRxEventReactor::databaseConstructed(ZyDbDatabase*) {}
void ZyRxEventReactor::initialPmfFileOpenComplete(ZyDbDatabase*) {}
void ZyRxEventReactor::databaseOpened(ZyDbDatabase*, const std::wstring&) {}
void ZyRxEventReactor::buildingModelComplete(ZyDbDatabase*) {}
void ZyRxEventReactor::databaseToBeDestroyed(ZyDbDatabase*) {}
void ZyRxEventReactor::beginSave(ZyDbDatabase*, const std::wstring&) {}
void ZyRxEventReactor::saveComplete(ZyDbDatabase*, const std::wstring&) {}
void ZyRxEventReactor::abortSave(ZyDbDatabase*) {}
void ZyRxEventReactor::beginInsert(ZyDbDatabase*, const std::wstring&, ZyDbDatabase*) {}
void ZyRxEventReactor::endInsert(ZyDbDatabase*) {}
void ZyRxEventReactor::abortInsert(ZyDbDatabase*) {}
void ZyRxEventReactor::beginDeepClone(ZyDbDatabase*, ZyDbIdMapping&) {}
void ZyRxEventReactor::beginDeepCloneXlation(ZyDbIdMapping&) {}
void ZyRxEventReactor::endDeepClone(ZyDbIdMapping&) {}
void ZyRxEventReactor::abortDeepClone(ZyDbIdMapping&) {}
void ZyRxEventReactor::postEndDeepClone(ZyDbIdMapping&) {}
void ZyRxEventReactor::xrefSubcommandAttachItem(ZyDbDatabase*, int, const std::wstring&,
                                                const std::vector<ZyDbDatabase*>&)
{
}
void ZyRxEventReactor::xrefSubcommandOverlayItem(ZyDbDatabase*, int, const std::wstring&,
                                                 const std::vector<ZyDbDatabase*>&)
{
}
void ZyRxEventReactor::xrefSubcommandReloadItem(ZyDbDatabase*, int, ZyDbObjectId, const std::vector<ZyDbDatabase*>&) {}
void ZyRxEventReactor::xrefSubcommandPathItem(int, ZyDbObjectId, const std::wstring&, const std::vector<ZyDbDatabase*>&)
{
}
void ZyRxEventReactor::xrefSubcommandUnloadItem(ZyDbDatabase*, int, ZyDbObjectId) {}
void ZyRxEventReactor::xrefSubcommandBindItem(ZyDbDatabase*, int, ZyDbObjectId) {}
void ZyRxEventReactor::xrefSubcommandDetachItem(ZyDbDatabase*, int, ZyDbObjectId) {}

ZyRxEvent* zyrxEvent()
{
    // Entered in the system registry on first use; the registry owns it and outlives every drawing.
    static ZyRxEvent* const event = [] {
        if (auto* existing = ZyRxEvent::cast(zyrxSysRegistryAt(ZyRx::kEventObject))) {
            return existing;
        }
        auto created = std::make_unique<ZyRxEvent>();
        ZyRxEvent* raw = created.get();
        static_cast<void>(zyrxSysRegistry()->atPut(ZyRx::kEventObject, std::move(created)));
        return raw;
    }();
    return event;
}
