/*
 * Finds, creates and opens the settings records that a drawing keeps in one dictionary. Lookup by
 * find only reads, while get may add a missing record, fill in its standard values and then open
 * it like any stored one. On a modified close, subClose calls the two hooks that derived records
 * override.
 */
#include "Vars/KalDbVars.h"

#include "Dictionaries/KalDict.h"
#include "Objects/KalFiling.h"

#include "ZyDbDatabase.h"
#include "ZyDbDictionary.h"

KAL_DEFINE_MEMBERS(KalDbVars, KalDbObject,
                   ZyRxClassSpec::longForm(0, 0, 0, L"KAL_VARS", L"").withVersions(KalVersion::kCurrent, 1));

namespace {

// The dictionary of the drawing's settings records; with create it is made when missing, otherwise a missing
// one is null.
ZyDbObjectId varsDictionary(ZyDbDatabase* database, bool create)
{
    KalDict dictionary(KalDbVars::kDictionaryName, KalDbVars::desc(), nullptr, create, database);
    return dictionary.dictionaryId();
}

} // namespace

ZyDbObjectId KalDbVars::find(ZyDbDatabase* database, const std::wstring& key)
{
    ZyDbObjectId id;
    // Looking a record up writes nothing: a drawing without the dictionary has no record.
    ZyDbObjectPointer<ZyDbDictionary> dictionary(varsDictionary(database, false), ZyDb::kForRead);
    if (!dictionary || dictionary->getAt(key, id) != Hosk::eOk) {
        return ZyDbObjectId::kNull;
    }
    return id;
}

KalDbVars* KalDbVars::get(ZyDbDatabase* database, const std::wstring& key, const ZyRxClass* cls, ZyDb::OpenMode mode)
{
    ZyDbObjectId id = find(database, key);
    if (id.isNull()) {
        // Only a class derived from KalDbVars can be made; without a class, get opens existing
        // records only.
        if (cls == nullptr || !cls->isDerivedFrom(desc())) {
            return nullptr;
        }
        std::unique_ptr<ZyRxObject> created = cls->create();
        // Checks the object actually made, which the static_cast below depends on. On failure the
        // unique_ptr still owns the object and deletes it.
        if (KalDbVars::cast(created.get()) == nullptr) {
            return nullptr;
        }
        std::unique_ptr<KalDbVars> record(static_cast<KalDbVars*>(created.release()));
        // Kept because setAt takes the record over when it succeeds, and the new object is still
        // needed to set its standard values and close it.
        KalDbVars* raw = record.get();
        {
            ZyDbObjectPointer<ZyDbDictionary> dictionary(varsDictionary(database, true), ZyDb::kForWrite);
            if (!dictionary || dictionary->setAt(key, record, id) != Hosk::eOk) {
                return nullptr;
            }
        }
        // The dictionary is closed again before the standard values, which may fetch other records.
        static_cast<void>(raw->setToStandard(database));
        // Ends the new record's first open, so that the open below can use the caller's mode, just
        // as for a record that was found.
        static_cast<void>(raw->close());
    }
    KalDbVars* record = nullptr;
    if (open(record, id, mode) != Hosk::eOk) {
        return nullptr;
    }
    // A record of another kind may lie under the key. It is closed here because the caller gets
    // null and could not close it.
    if (cls != nullptr && !record->isKindOf(cls)) {
        static_cast<void>(record->close());
        return nullptr;
    }
    return record;
}

void KalDbVars::onModified() {}

void KalDbVars::initStateFlags() {}

void KalDbVars::subClose()
{
    // The hooks run before the base class's subClose, and onModified comes first, so it still sees
    // the state from before initStateFlags recomputes it.
    if (isReallyClosing() && isModified()) {
        onModified();
        initStateFlags();
    }
    KalDbObject::subClose();
}

Hosk::ErrorStatus KalDbVars::pmfInFields(ZyDbPmfFiler* filer)
{
    // Reads no fields of its own; derived records name this class as the base in their own
    // readFields call.
    return Kal::readFields<KalDbObject>(this, filer);
}

Hosk::ErrorStatus KalDbVars::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return Kal::writeFields<KalDbObject>(this, filer);
}
