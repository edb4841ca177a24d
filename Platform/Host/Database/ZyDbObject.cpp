#include "ZyDbObject.h"

#include "ZyDbDatabase.h"
#include "ZyDbDatabaseReactor.h"
#include "ZyDbDictionary.h"
#include "ZyDbObjectAccess.h"
#include "ZyDbObjectReactor.h"
#include "ZyDbOpen.h"
#include "ZyDbPmfFiler.h"
#include "ZyDbProxyObject.h"
#include "ZyDbUndoController.h"

#include <algorithm>
#include <cassert>

ZYRX_DEFINE_MEMBERS(ZyDbObject, ZyRxObject, ZyRxClassSpec::longForm(0, 0, 0, L"OBJECT", L"ZyDb"));

ZyDbObject::ZyDbObject() = default;

ZyDbObject::~ZyDbObject()
{
    const std::vector<ZyDbObjectReactor*> reactors = m_reactors.items();
    for (ZyDbObjectReactor* reactor : reactors) {
        reactor->goodbye(this);
        std::erase(reactor->m_watched, this);
    }
}

Hosk::ErrorStatus ZyDbObject::setOwnerId(ZyDbObjectId ownerId)
{
    if (m_ownerId == ownerId) {
        return Hosk::eOk;
    }
    if (m_database != nullptr && !isWriteEnabled()) {
        return Hosk::eNotOpenForWrite;
    }
    assertWriteEnabled();
    m_ownerId = ownerId;
    return Hosk::eOk;
}

// ---- States

bool ZyDbObject::isReadEnabled() const
{
    return m_database == nullptr || m_readOpens > 0 || m_notifyOpens > 0 || m_writeOpen || m_phase != Phase::kIdle;
}

bool ZyDbObject::isWriteEnabled() const
{
    return m_database == nullptr || m_writeOpen || m_phase == Phase::kUndoing || m_phase == Phase::kReading;
}

bool ZyDbObject::isNotifyEnabled() const
{
    return m_database == nullptr || m_notifyOpens > 0 || m_phase == Phase::kNotifying;
}

bool ZyDbObject::isNewObject() const
{
    return m_database == nullptr || m_newObject;
}

bool ZyDbObject::isModified() const
{
    return m_database == nullptr || m_modified;
}

bool ZyDbObject::isProxy() const
{
    return ZyDbProxyObject::cast(this) != nullptr;
}

// ---- Assertions

void ZyDbObject::assertReadEnabled() const
{
    assert(isReadEnabled() && "object not open for read");
}

void ZyDbObject::assertNotifyEnabled() const
{
    assert(isNotifyEnabled() || isReadEnabled());
}

void ZyDbObject::assertWriteEnabled(bool autoUndo, bool recordModified)
{
    // Loading and undo restore the object themselves and record nothing; an object that is not open for write
    // (a query rebuilding transient parts under a read open) is left alone.
    if (m_database == nullptr || !m_writeOpen || m_phase == Phase::kReading || m_phase == Phase::kUndoing) {
        return;
    }
    if (autoUndo) {
        ZyDbObjectAccess::undo(*m_database).recordSnapshot(*this);
    }
    if (recordModified) {
        m_modified = true;
    }
    if (!m_toldOpenedForModify) {
        m_toldOpenedForModify = true;
        ZyDbObjectAccess::reactors(*m_database).notify([this](ZyDbDatabaseReactor* reactor) {
            reactor->objectOpenedForModify(m_database, this);
        });
        m_reactors.notify([this](ZyDbObjectReactor* reactor) { reactor->openedForModify(this); });
    }
}

void ZyDbObject::recordGraphicsModified(bool setModified)
{
    assertWriteEnabled();
    if (setModified && isWriteEnabled()) {
        m_graphicsModified = true;
    }
}

// ---- Opening, closing, committing

Hosk::ErrorStatus zydbOpenZyDbObject(ZyDbObject*& object, ZyDbObjectId id, ZyDb::OpenMode mode, bool openErased)
{
    object = nullptr;
    if (id.isNull()) {
        return Hosk::eNullObjectId;
    }
    ZyDbDatabase* database = id.database();
    if (database == nullptr) {
        return Hosk::eInvalidObject;
    }
    ZyDbObject* found = nullptr;
    const Hosk::ErrorStatus resolved = ZyDbDatabaseAccess::resolve(*database, id.handle(), found);
    if (resolved != Hosk::eOk) {
        return resolved;
    }
    if (found->isErased() && !openErased) {
        return Hosk::eWasErased;
    }
    const Hosk::ErrorStatus opened = ZyDbDatabaseAccess::openObject(*found, mode);
    if (opened == Hosk::eOk) {
        object = found;
    }
    return opened;
}

Hosk::ErrorStatus ZyDbDatabaseAccess::openObject(ZyDbObject& object, ZyDb::OpenMode mode)
{
    using Phase = ZyDbObject::Phase;
    switch (object.m_phase) {
    case Phase::kUndoing:
        return Hosk::eWasOpenForUndo;
    case Phase::kReading:
        return Hosk::eWasBeingRead;
    case Phase::kNotifying:
        if (mode == ZyDb::kForWrite) {
            return Hosk::eWasNotifying;
        }
        break;
    case Phase::kCommitting:
    case Phase::kIdle:
        if (object.m_writeOpen && mode != ZyDb::kForNotify) {
            return Hosk::eWasOpenForWrite;
        }
        break;
    }
    if (mode == ZyDb::kForWrite) {
        if (object.m_readOpens > 0 || object.m_notifyOpens > 0) {
            return Hosk::eWasOpenForRead;
        }
        if (object.isWriteLocked()) {
            return Hosk::eOnLockedLayer;
        }
    }
    const Hosk::ErrorStatus allowed = object.subOpen(mode);
    if (allowed != Hosk::eOk) {
        return allowed;
    }
    switch (mode) {
    case ZyDb::kForWrite:
        object.m_writeOpen = true;
        object.m_toldOpenedForModify = false;
        break;
    case ZyDb::kForNotify:
        ++object.m_notifyOpens;
        break;
    case ZyDb::kForRead:
    default:
        ++object.m_readOpens;
        break;
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbObject::close()
{
    if (m_database == nullptr || m_phase == Phase::kUndoing || m_phase == Phase::kReading) {
        return Hosk::eOk; // undo and loading close the object themselves; a pointer handed out meanwhile is inert
    }
    if (m_commitPending && !m_transactionResident && !m_writeOpen) {
        // The transaction that held it has ended: the changes made before its downgrade commit now, once. Its
        // read open is the one that ends.
        if (m_readOpens > 0) {
            --m_readOpens;
        }
        m_writeOpen = true;
        return commit(false);
    }
    if (m_writeOpen && m_notifyOpens > 0) {
        // A notify open nested in the write open ends first.
        --m_notifyOpens;
        subCloseForRead();
        return Hosk::eOk;
    }
    if (m_writeOpen) {
        if (m_phase == Phase::kCommitting) {
            return Hosk::eOk; // a close inside the object's own commit: the commit ends the open
        }
        if (m_transactionResident) {
            // The transaction holds the write open and commits it at its outermost end; a plain close ends
            // only a read open that was held before the transaction upgraded it.
            if (m_readOpens > 0) {
                --m_readOpens;
                subCloseForRead();
            }
            return Hosk::eOk;
        }
        return commit(false);
    }
    if (m_readOpens > 0) {
        --m_readOpens;
    } else if (m_notifyOpens > 0) {
        --m_notifyOpens;
    } else {
        return Hosk::eOk; // a surplus close is harmless
    }
    subCloseForRead();
    return Hosk::eOk;
}

void ZyDbObject::subCloseForRead()
{
    // A read close nested in the object's own commit is no real close.
    const bool reallyClosing = m_reallyClosing;
    m_reallyClosing = false;
    subClose();
    m_reallyClosing = reallyClosing;
}

Hosk::ErrorStatus ZyDbObject::upgradeOpen()
{
    if (m_database == nullptr) {
        return Hosk::eOk;
    }
    if (m_phase == Phase::kUndoing || m_phase == Phase::kReading || m_writeOpen) {
        return Hosk::eWasOpenForWrite;
    }
    if (m_phase == Phase::kNotifying) {
        return Hosk::eWasNotifying;
    }
    if (m_readOpens == 0 && m_notifyOpens == 0) {
        return Hosk::eNotOpenForRead;
    }
    if (isWriteLocked()) {
        return Hosk::eOnLockedLayer;
    }
    if (m_readOpens > 0) {
        --m_readOpens;
    } else {
        --m_notifyOpens;
    }
    m_writeOpen = true;
    if (!m_commitPending) {
        m_toldOpenedForModify = false; // a change waiting for its transaction's end was told already
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbObject::downgradeOpen()
{
    if (m_database == nullptr || m_phase == Phase::kUndoing || m_phase == Phase::kReading) {
        return Hosk::eOk;
    }
    if (!m_writeOpen) {
        return isReadEnabled() ? Hosk::eOk : Hosk::eNotOpenForWrite;
    }
    if (m_phase == Phase::kCommitting) {
        m_downgradedInCommit = true; // only the mode changes: the running commit leaves it open for read
        return Hosk::eOk;
    }
    if (m_transactionResident) {
        // The transaction keeps it to its outermost end, which commits it.
        m_writeOpen = false;
        ++m_readOpens;
        m_commitPending = true;
        return Hosk::eOk;
    }
    return commit(true);
}

Hosk::ErrorStatus ZyDbObject::commit(bool downgrading)
{
    m_commitPending = false;
    m_phase = Phase::kCommitting;
    m_downgradedInCommit = downgrading;
    const bool changed = runCommitSteps();
    m_writeOpen = false;
    if (m_downgradedInCommit) {
        ++m_readOpens; // held through step 3, so that the object reads while it notifies
    }
    finishCommit(changed);
    return Hosk::eOk;
}

bool ZyDbObject::runCommitSteps()
{
    bool changed = false;
    do {
        m_reallyClosing = true;
        subClose();
        // An erase made by subClose itself is told below with the rest; only a reactor's erase runs both again.
        m_eraseToggledInCommit = false;
        const bool eraseToggled = m_eraseToggled;
        changed = changed || m_modified || eraseToggled;
        if (m_database != nullptr && (m_modified || eraseToggled)) {
            ZyDbObjectAccess::reactors(*m_database).notify([this, eraseToggled](ZyDbDatabaseReactor* reactor) {
                if (eraseToggled) {
                    reactor->objectErased(m_database, this, m_erased);
                } else {
                    reactor->objectModified(m_database, this);
                }
            });
        }
    } while (m_eraseToggledInCommit);
    return changed;
}

void ZyDbObject::finishCommit(bool changed)
{
    const bool undoing = m_undoingCommit;
    if (!undoing) {
        m_phase = Phase::kNotifying;
    }
    m_reallyClosing = false;
    m_notifyingStep = true;
    if (changed) {
        notifyDependants();
    }
    m_notifyingStep = false;
    m_modified = false;
    m_newObject = false;
    m_eraseToggled = false;
    m_graphicsModified = false;
    if (!undoing) {
        m_phase = Phase::kIdle;
    }
    subClose();
}

void ZyDbObject::notifyDependants()
{
    const bool eraseToggled = m_eraseToggled;
    m_reactors.notify([this, eraseToggled](ZyDbObjectReactor* reactor) {
        if (eraseToggled) {
            reactor->erased(this, m_erased);
        } else {
            reactor->modified(this);
        }
    });
    const std::vector<ZyDbObjectId> persistent = m_persistentReactors;
    for (ZyDbObjectId reactorId : persistent) {
        ZyDbObject* receiver = nullptr;
        if (zydbOpenZyDbObject(receiver, reactorId, ZyDb::kForNotify) != Hosk::eOk) {
            continue; // an erased or missing receiver is no longer told
        }
        if (eraseToggled) {
            receiver->erased(this, m_erased);
        } else {
            receiver->modified(this);
        }
        static_cast<void>(receiver->close());
    }
    if (m_database != nullptr) {
        ZyDbObjectAccess::reactors(*m_database).notify([this](ZyDbDatabaseReactor* reactor) {
            reactor->objectCommitted(m_database, this);
        });
    }
}

void ZyDbObjectAccess::commitUndone(ZyDbObject& object)
{
    object.m_phase = ZyDbObject::Phase::kUndoing;
    object.m_undoingCommit = true;
    object.m_modified = true;
    const bool wasWriteOpen = object.m_writeOpen;
    object.m_writeOpen = true;
    const bool changed = object.runCommitSteps();
    object.m_writeOpen = wasWriteOpen;
    object.finishCommit(changed);
    object.m_undoingCommit = false;
    object.m_phase = ZyDbObject::Phase::kIdle;
}

// ---- Erasing

Hosk::ErrorStatus ZyDbObject::erase(bool erasing)
{
    if (m_erased == erasing) {
        return Hosk::eOk;
    }
    if (!isWriteEnabled()) {
        return Hosk::eNotOpenForWrite;
    }
    const Hosk::ErrorStatus allowed = subErase(erasing);
    if (allowed != Hosk::eOk) {
        return allowed;
    }
    assertWriteEnabled();
    m_erased = erasing;
    m_eraseToggled = !m_eraseToggled;
    if (m_phase == Phase::kCommitting) {
        m_eraseToggledInCommit = true;
    }
    if (m_database != nullptr && m_phase != Phase::kReading && m_phase != Phase::kUndoing) {
        ZyDbObjectAccess::undo(*m_database).recordErase(*this, erasing);
    }
    return Hosk::eOk;
}

// ---- Reactors

void ZyDbObject::addReactor(ZyDbObjectReactor* reactor)
{
    if (m_reactors.add(reactor)) {
        reactor->m_watched.push_back(this);
    }
}

void ZyDbObject::removeReactor(ZyDbObjectReactor* reactor)
{
    if (m_reactors.remove(reactor)) {
        std::erase(reactor->m_watched, this);
    }
}

void ZyDbObject::addPersistentReactor(ZyDbObjectId reactorId)
{
    if (reactorId.isNull() ||
        std::find(m_persistentReactors.begin(), m_persistentReactors.end(), reactorId) != m_persistentReactors.end()) {
        return;
    }
    assertWriteEnabled();
    m_persistentReactors.push_back(reactorId);
}

Hosk::ErrorStatus ZyDbObject::removePersistentReactor(ZyDbObjectId reactorId)
{
    const auto found = std::find(m_persistentReactors.begin(), m_persistentReactors.end(), reactorId);
    if (found == m_persistentReactors.end()) {
        return Hosk::eKeyNotFound;
    }
    assertWriteEnabled();
    m_persistentReactors.erase(found);
    return Hosk::eOk;
}

void ZyDbObject::modified(const ZyDbObject*) {}

void ZyDbObject::erased(const ZyDbObject*, bool) {}

// ---- Extension dictionary

Hosk::ErrorStatus ZyDbObject::createExtensionDictionary()
{
    if (m_database == nullptr) {
        return Hosk::eNoDatabaseOrParent;
    }
    if (!m_extensionDictionary.isNull()) {
        return Hosk::eAlreadyExists;
    }
    if (!isWriteEnabled()) {
        return Hosk::eNotOpenForWrite;
    }
    auto dictionary = std::make_unique<ZyDbDictionary>();
    ZyDbDictionary* raw = dictionary.get();
    ZyDbObjectAccess::setOwnerRaw(*raw, m_id);
    ZyDbObjectId dictionaryId;
    const Hosk::ErrorStatus added = m_database->addZyDbObject(dictionaryId, dictionary);
    if (added != Hosk::eOk) {
        return added;
    }
    assertWriteEnabled();
    m_extensionDictionary = dictionaryId;
    return raw->close();
}

Hosk::ErrorStatus ZyDbObject::releaseExtensionDictionary()
{
    if (m_extensionDictionary.isNull()) {
        return Hosk::eOk;
    }
    if (!isWriteEnabled()) {
        return Hosk::eNotOpenForWrite;
    }
    ZyDbDictionary* dictionary = nullptr;
    Hosk::ErrorStatus status = zydbOpenObject(dictionary, m_extensionDictionary, ZyDb::kForWrite);
    if (status != Hosk::eOk) {
        return status;
    }
    if (dictionary->numEntries() != 0) {
        static_cast<void>(dictionary->close());
        return Hosk::eInvalidInput; // only an empty extension dictionary goes
    }
    status = dictionary->erase();
    static_cast<void>(dictionary->close());
    if (status != Hosk::eOk) {
        return status;
    }
    assertWriteEnabled();
    m_extensionDictionary = ZyDbObjectId::kNull;
    return Hosk::eOk;
}

// ---- Hooks and defaults

void ZyDbObject::subClose() {}

void ZyDbObject::subAppend() {}

Hosk::ErrorStatus ZyDbObject::subErase(bool)
{
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbObject::subOpen(ZyDb::OpenMode)
{
    return Hosk::eOk;
}

bool ZyDbObject::isWriteLocked() const
{
    return false;
}

void ZyDbObject::restoreMember(const std::wstring&, ZyDbObjectId) {}

Hosk::ErrorStatus ZyDbObject::audit(ZyDbAuditInfo*)
{
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbObject::tqfInFields(ZyDbTqfFiler*)
{
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbObject::tqfOutFields(ZyDbTqfFiler*) const
{
    return Hosk::eOk;
}
