// The base of every object stored in a drawing.
//
// Residency: once in a drawing, an object keeps its address until the drawing is destroyed, through close,
// erase and undo, so callers may keep pointers after closing. Erasing only sets a mark. An object in no
// drawing (a clone, a sample, a preview) counts as new and writable: every assertion, open and close on it
// succeeds and does nothing.
//
// Opening is enforced exactly, because callers steer by the status (see zydbOpenZyDbObject):
//   state of the object                   read  write  notify  upgradeOpen
//   closed                                  0     0      0        44
//   open for read or notify                 0    82      0         0
//   open for write (commit steps 1, 2)     83    83      0        83
//   notifying (commit step 3)               0    87      0        87
//   being undone                           84    84     84        83
//   being read from a file                 85    85     85        83
//   entity on a locked layer                0    94      0        94
// Read and notify opens are counted and nest; there is one write open. An upgrade turns one read open into
// the write open, however many read opens exist; the downgrade gives it back. A surplus close is harmless.
//
// Commit: closing a write open and downgradeOpen run the same commit, at once and re-entrantly:
//   1. subClose runs with the object writable, isReallyClosing true and its marks still set;
//   2. if it was modified or its erase mark toggled, the database reactors get objectModified or
//      objectErased; a reactor may erase it, and then steps 1 and 2 run again;
//   3. it drops to read and is notifying: it answers isModified, opens for read and refuses writing with 87.
//      Its transient and persistent reactors are told, then the database reactors get objectCommitted;
//   4. the marks are cleared and subClose runs once more, as for a read close.
// Every read or notify close runs subClose too, with isReallyClosing false.
//
// Transactions: an object that a transaction holds for write commits when the outermost transaction ends. A
// downgrade in between changes only the mode, to read; its changes wait, and commit once at that end.
#pragma once

#include "ZyDb.h"
#include "ZyDbObjectId.h"
#include "ZyDbReactorList.h"
#include "ZyDbResbuf.h"
#include "ZyRxRegistration.h"

#include "HoskErrorStatus.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class ZyDbAuditInfo;
class ZyDbDatabase;
class ZyDbIdMapping;
class ZyDbObjectReactor;
class ZyDbPmfFiler;
class ZyDbTqfFiler;
struct ZyDbObjectAccess;

class ZyDbObject : public ZyRxObject {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbObject);

    ZyDbObject();
    ~ZyDbObject() override;
    ZyDbObject(const ZyDbObject&) = delete;
    ZyDbObject& operator=(const ZyDbObject&) = delete;

    // Identity. An object in no drawing has the null id and no drawing.
    ZyDbObjectId objectId() const { return m_id; }
    ZyDbObjectId ownerId() const { return m_ownerId; }
    [[nodiscard]] Hosk::ErrorStatus setOwnerId(ZyDbObjectId ownerId);
    ZyDbDatabase* database() const { return m_database; }
    ZyDbHandle handle() const { return m_id.handle(); }
    // The drawing-format version the object was born in; kept through saving, opening, undo and proxies. A
    // copy or clone is a new object, born in the current version.
    ZyDb::DwgVersion objectBirthVersion() const { return m_birthVersion; }

    // Opening and closing; see the table above.
    [[nodiscard]] Hosk::ErrorStatus close();
    [[nodiscard]] Hosk::ErrorStatus upgradeOpen();
    [[nodiscard]] Hosk::ErrorStatus downgradeOpen();

    // Assertions. assertWriteEnabled on an object open for write takes the undo snapshot (autoUndo) and marks
    // it modified (recordModified), even if no field then changes: that is how changes are passed on. On an
    // object not open for write it does nothing, since queries rebuild transient parts under a read open.
    void assertReadEnabled() const;
    void assertWriteEnabled(bool autoUndo = true, bool recordModified = true);
    void assertNotifyEnabled() const;

    // States.
    bool isReadEnabled() const;
    bool isWriteEnabled() const;
    bool isNotifyEnabled() const;
    bool isNewObject() const;
    bool isModified() const;
    bool isModifiedGraphics() const { return m_graphicsModified; }
    bool isUndoing() const { return m_phase == Phase::kUndoing; }
    bool isReadingFromFile() const { return m_phase == Phase::kReading; }
    bool isErased() const { return m_erased; }
    bool isEraseStatusToggled() const { return m_eraseToggled; }
    bool isNotifying() const { return m_phase == Phase::kNotifying || m_notifyingStep; }
    bool isOpenForNotify() const { return m_notifyOpens > 0; }
    bool isReallyClosing() const { return m_reallyClosing; }
    bool isTransactionResident() const { return m_transactionResident; }
    bool isProxy() const;

    // Erasing (false un-erases). Asserts write, calls subErase, sets the mark; the commit reports it.
    [[nodiscard]] Hosk::ErrorStatus erase(bool erasing = true);

    // Replaces this object in its drawing by `replacement`, an object in no drawing; this one must be open for
    // write, and for nothing else, and not erased. subHandOverTo runs first, with this object still in place,
    // and may refuse. The replacement then takes the id, the owner, the extension dictionary, the extended data,
    // the persistent reactors and the write open, and is marked modified: closing it commits it in this
    // object's place. This object leaves the table, in no drawing, but lives on at its address until the
    // drawing goes, so that pointers to it stay safe and undo can put it back. On success the drawing owns the
    // replacement and `replacement` is empty; on failure nothing has changed.
    [[nodiscard]] Hosk::ErrorStatus handOverTo(std::unique_ptr<ZyDbObject>& replacement);

    // Records that the object's graphics changed; includes the write assertion.
    virtual void recordGraphicsModified(bool setModified = true);

    // The extension dictionary: a dictionary owned by this object, made on request.
    ZyDbObjectId extensionDictionary() const { return m_extensionDictionary; }
    [[nodiscard]] Hosk::ErrorStatus createExtensionDictionary();
    [[nodiscard]] Hosk::ErrorStatus releaseExtensionDictionary();

    // Extended data: one chain per application, each starting with its 1001 name item. xData gives a copy
    // for the caller to free: the chain of one application, or of all when appName is null. setXData replaces
    // the chain of each application it names; a name with nothing after it removes that application's data.
    resbuf* xData(const wchar_t* appName = nullptr) const;
    [[nodiscard]] Hosk::ErrorStatus setXData(const resbuf* chain);

    // Transient reactors: not filed, not undone, not owned.
    void addReactor(ZyDbObjectReactor* reactor);
    void removeReactor(ZyDbObjectReactor* reactor);
    // Persistent reactors: objects told of changes through their modified and erased operations; filed.
    virtual void addPersistentReactor(ZyDbObjectId reactorId);
    [[nodiscard]] virtual Hosk::ErrorStatus removePersistentReactor(ZyDbObjectId reactorId);
    const std::vector<ZyDbObjectId>& persistentReactors() const { return m_persistentReactors; }

    // Filing. A class writes its parent's fields first. Filers differ (file, copy, undo, ...), and a class
    // may write different fields for each; the base fields are written for every filer except files, whose
    // records carry them in their frame.
    [[nodiscard]] virtual Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer);
    [[nodiscard]] virtual Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const;
    [[nodiscard]] virtual Hosk::ErrorStatus tqfInFields(ZyDbTqfFiler* filer);
    [[nodiscard]] virtual Hosk::ErrorStatus tqfOutFields(ZyDbTqfFiler* filer) const;

    // A new object of the same class, in no drawing, filled through the copy filer while this one is alive.
    std::unique_ptr<ZyRxObject> clone() const override;
    // Copies through the copy filer; the source must be of this class (else eWrongClass).
    [[nodiscard]] Hosk::ErrorStatus copyFrom(const ZyRxObject* source) override;

    // What a persistent reactor is told about the objects it watches.
    virtual void modified(const ZyDbObject* source);
    virtual void erased(const ZyDbObject* source, bool erasing);

    [[nodiscard]] virtual Hosk::ErrorStatus audit(ZyDbAuditInfo* info);

    // Deep clone of this object under `owner`, within its drawing or into another (ZyDbDeepClone). The default
    // copies it through the clone filer, enters the pair in the mapping and clones what it owns; `clone` is
    // the new object, left open for write, or null when the mapping holds this object already.
    [[nodiscard]] virtual Hosk::ErrorStatus subDeepClone(ZyDbObject* owner, ZyDbObject*& clone, ZyDbIdMapping& mapping,
                                                         bool isPrimary) const;
    [[nodiscard]] virtual Hosk::ErrorStatus subWblockClone(ZyDbObject* owner, ZyDbObject*& clone,
                                                           ZyDbIdMapping& mapping, bool isPrimary) const;

protected:
    // The one setter pattern: an unchanged value does nothing; otherwise assert write, assign, and the
    // assertion has recorded the change. False when the value was unchanged.
    template <class Value>
    bool setField(Value& field, const Value& value)
    {
        if (field == value) {
            return false;
        }
        assertWriteEnabled();
        field = value;
        return true;
    }

    // Runs on every close; see the commit above.
    virtual void subClose();
    // Runs once the object has joined a drawing by an append (ZyDbDatabase::addZyDbObject), open for write and
    // after the database reactors heard of it: a class that kept parts of itself in memory while it was in no
    // drawing adds them to the drawing here.
    virtual void subAppend();
    // Runs before the erase mark changes; a failure keeps the object as it is.
    [[nodiscard]] virtual Hosk::ErrorStatus subErase(bool erasing);
    // Runs before this object hands its identity over to `newObject`; a failure refuses the hand-over. It runs
    // again whenever undo or redo exchanges the two, for the one that leaves then, which cannot refuse.
    [[nodiscard]] virtual Hosk::ErrorStatus subHandOverTo(ZyDbObject* newObject);
    // Runs before an open succeeds; a failure refuses the open with that status.
    [[nodiscard]] virtual Hosk::ErrorStatus subOpen(ZyDb::OpenMode mode);
    // True for an entity on a locked layer: a write open then gives 94. Undo ignores it.
    virtual bool isWriteLocked() const;
    // Undo of a membership change (see ZyDbMembershipRecord): a container puts `member` under `key` again, or
    // removes the key for a null id, without recording anything.
    virtual void restoreMember(const std::wstring& key, ZyDbObjectId member);

private:
    friend struct ZyDbObjectAccess;
    friend struct ZyDbDatabaseAccess;

    enum class Phase : std::uint8_t { kIdle, kCommitting, kNotifying, kUndoing, kReading };

    struct XDataGroup {
        std::wstring appName;
        ZyDbResbuf::ChainPtr chain; // the items after the name
    };

    [[nodiscard]] Hosk::ErrorStatus commit(bool downgrading);
    // Steps 1 and 2; true when the object changed.
    bool runCommitSteps();
    // Steps 3 and 4.
    void finishCommit(bool changed);
    void notifyDependants();
    void subCloseForRead();
    [[nodiscard]] Hosk::ErrorStatus filerWriteBase(ZyDbPmfFiler* filer) const;
    [[nodiscard]] Hosk::ErrorStatus filerReadBase(ZyDbPmfFiler* filer);

    ZyDbObjectId m_id;
    ZyDbDatabase* m_database = nullptr;
    ZyDbObjectId m_ownerId;
    ZyDbObjectId m_extensionDictionary;
    std::vector<ZyDbObjectId> m_persistentReactors;
    std::vector<XDataGroup> m_xdata;
    ZyDb::DwgVersion m_birthVersion = ZyDb::kDwgVersionCurrent;
    ZyDbReactorList<ZyDbObjectReactor> m_reactors;

    int m_readOpens = 0;
    int m_notifyOpens = 0;
    bool m_writeOpen = false;
    Phase m_phase = Phase::kIdle;
    bool m_newObject = false;
    bool m_modified = false;
    bool m_erased = false;
    bool m_eraseToggled = false;
    bool m_graphicsModified = false;
    bool m_reallyClosing = false;
    bool m_transactionResident = false;
    bool m_toldOpenedForModify = false;
    bool m_eraseToggledInCommit = false;
    bool m_undoingCommit = false;
    bool m_downgradedInCommit = false;
    bool m_commitPending = false; // downgraded while a transaction held it: the transaction's end commits it
    bool m_notifyingStep = false;
};
