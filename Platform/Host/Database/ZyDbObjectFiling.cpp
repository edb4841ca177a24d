// The base object's own fields, extended data, and copying through the copy filer.
#include "ZyDbObject.h"

#include "ZyDbDatabase.h"
#include "ZyDbObjectAccess.h"
#include "ZyDbPmfFiler.h"

#include "ZyRxClass.h"

#include <algorithm>

namespace {

// Bytes that a filed id takes in the side list rather than the bytes; a count of ids is checked against
// the ids that remain instead.
constexpr std::size_t kMinBytesPerXDataGroup = 8; // the name's count and the chain's count

// Covers only the owner, extension dictionary and extended data. The persistent reactors are
// written and read outside this test, so file records hold them among the object's fields too.
bool filesBaseFields(ZyDb::FilerType type)
{
    return type != ZyDb::kFileFiler;
}

// Copies keep owner and extension dictionary of their own: a clone in no drawing must not claim either.
bool takesOwnership(ZyDb::FilerType type)
{
    return type != ZyDb::kCopyFiler;
}

} // namespace

Hosk::ErrorStatus ZyDbObject::pmfOutFields(ZyDbPmfFiler* filer) const
{
    return filerWriteBase(filer);
}

Hosk::ErrorStatus ZyDbObject::pmfInFields(ZyDbPmfFiler* filer)
{
    return filerReadBase(filer);
}

// Nothing written here names its field, so filerReadBase has to read in this same order: owner,
// extension dictionary, extended data, then the reactor count and its ids.
Hosk::ErrorStatus ZyDbObject::filerWriteBase(ZyDbPmfFiler* filer) const
{
    if (filesBaseFields(filer->filerType())) {
        filer->writeSoftOwnershipId(m_ownerId);
        filer->writeHardOwnershipId(m_extensionDictionary);
        ZyDbObjectAccess::writeXData(*this, *filer);
    }
    filer->writeUInt32(static_cast<std::uint32_t>(m_persistentReactors.size()));
    for (ZyDbObjectId reactorId : m_persistentReactors) {
        filer->writeSoftPointerId(reactorId);
    }
    return filer->filerStatus();
}

Hosk::ErrorStatus ZyDbObject::filerReadBase(ZyDbPmfFiler* filer)
{
    if (filesBaseFields(filer->filerType())) {
        ZyDbObjectId owner;
        ZyDbObjectId extensionDictionary;
        filer->readSoftOwnershipId(&owner);
        filer->readHardOwnershipId(&extensionDictionary);
        // Both ids are read even when they are dropped, because the items after them are found by
        // position. An object filled through the copy filer thus keeps the owner and dictionary it
        // had.
        if (takesOwnership(filer->filerType())) {
            m_ownerId = owner;
            m_extensionDictionary = extensionDictionary;
        }
        ZyDbObjectAccess::readXData(*this, *filer);
    }
    std::uint32_t reactorCount = 0;
    // The count is tested before the list is touched: a count of 5 with 3 ids left sets eEndOfData
    // and the present reactors stay as they are.
    if (filer->readUInt32(&reactorCount) == Hosk::eOk && reactorCount > filer->idsRemaining()) {
        filer->setFilerStatus(Hosk::eEndOfData);
    }
    if (filer->filerStatus() != Hosk::eOk) {
        return filer->filerStatus();
    }
    // The filed list replaces the present one. This runs for the copy filer as well, so a clone
    // carries the reactor ids of its source.
    m_persistentReactors.clear();
    for (std::uint32_t i = 0; i < reactorCount; ++i) {
        ZyDbObjectId reactorId;
        filer->readSoftPointerId(&reactorId);
        m_persistentReactors.push_back(reactorId);
    }
    return filer->filerStatus();
}

Hosk::ErrorStatus ZyDbObjectAccess::writeXData(const ZyDbObject& object, ZyDbPmfFiler& filer)
{
    filer.writeUInt32(static_cast<std::uint32_t>(object.m_xdata.size()));
    for (const ZyDbObject::XDataGroup& group : object.m_xdata) {
        filer.writeString(group.appName);
        ZyDbResbuf::writeChain(filer, group.chain.get());
    }
    return filer.filerStatus();
}

// Groups gather in a local list that is moved in only if the filer is still eOk at the end. A
// failure partway, including a half-read last group, leaves the object's extended data unchanged.
Hosk::ErrorStatus ZyDbObjectAccess::readXData(ZyDbObject& object, ZyDbPmfFiler& filer)
{
    std::uint32_t groupCount = 0;
    if (filer.readCount(&groupCount, kMinBytesPerXDataGroup) != Hosk::eOk) {
        return filer.filerStatus();
    }
    std::vector<ZyDbObject::XDataGroup> groups;
    for (std::uint32_t i = 0; i < groupCount && filer.filerStatus() == Hosk::eOk; ++i) {
        ZyDbObject::XDataGroup group;
        filer.readString(&group.appName);
        ZyDbResbuf::readChain(filer, group.chain);
        groups.push_back(std::move(group));
    }
    if (filer.filerStatus() == Hosk::eOk) {
        object.m_xdata = std::move(groups);
    }
    return filer.filerStatus();
}

// The phase is set around the read so that overrides of pmfInFields see isUndoing or
// isReadingFromFile. Afterwards the earlier phase returns, not simply idle, so a caller that has
// already begun one keeps it. The filer's status is checked last, to catch a failure that an
// override did not pass on.
Hosk::ErrorStatus ZyDbObjectAccess::readFields(ZyDbObject& object, ZyDbPmfFiler& filer, bool undoing)
{
    const ZyDbObject::Phase before = object.m_phase;
    object.m_phase = undoing ? ZyDbObject::Phase::kUndoing : ZyDbObject::Phase::kReading;
    const Hosk::ErrorStatus status = object.pmfInFields(&filer);
    object.m_phase = before;
    return status != Hosk::eOk ? status : filer.filerStatus();
}

// ---- Extended data

resbuf* ZyDbObject::xData(const wchar_t* appName) const
{
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (const XDataGroup& group : m_xdata) {
        if (appName != nullptr && group.appName != appName) {
            continue;
        }
        // The name is kept apart from the items, so the 1001 item is rebuilt for each group.
        resbuf* name = zyutNewRb(ZyDbResbuf::kXdAppName);
        static_cast<void>(zyutNewString(group.appName.c_str(), name->resval.rstring));
        name->rbnext = ZyDbResbuf::duplicate(group.chain.get());
        *tail = name;
        // Walks to the end of the copied items so that the next group is linked after them: A with
        // two items and B with one give A, a1, a2, B, b1. When no group matches, the result is
        // null.
        for (tail = &name->rbnext; *tail != nullptr; tail = &(*tail)->rbnext) {
        }
    }
    return head;
}

Hosk::ErrorStatus ZyDbObject::setXData(const resbuf* chain)
{
    if (chain == nullptr || chain->restype != ZyDbResbuf::kXdAppName || chain->resval.rstring == nullptr) {
        return Hosk::eInvalidInput;
    }
    // Tested here because assertWriteEnabled silently does nothing on an object that is not open
    // for write.
    if (!isWriteEnabled()) {
        return Hosk::eNotOpenForWrite;
    }
    // The whole chain is checked before the write assertion, so refused input changes no group and
    // marks nothing modified.
    for (const resbuf* item = chain; item != nullptr; item = item->rbnext) {
        if (item->restype < ZyDbResbuf::kXdString) {
            return Hosk::eInvalidInput; // extended data uses the codes from 1000 up
        }
    }
    assertWriteEnabled();
    for (const resbuf* group = chain; group != nullptr;) {
        // The check on entry covers only the first name; a later name item without a string counts
        // as an empty name.
        const std::wstring appName = group->resval.rstring != nullptr ? group->resval.rstring : L"";
        const resbuf* next = group->rbnext;
        while (next != nullptr && next->restype != ZyDbResbuf::kXdAppName) {
            next = next->rbnext;
        }
        // Copy the items between this name and the next.
        resbuf* items = nullptr;
        resbuf** tail = &items;
        for (const resbuf* item = group->rbnext; item != next; item = item->rbnext) {
            // The link is cut in a local copy because duplicate follows rbnext and would otherwise
            // take the rest of the chain, later groups included.
            resbuf single = *item;
            single.rbnext = nullptr;
            *tail = ZyDbResbuf::duplicate(&single);
            tail = &(*tail)->rbnext;
        }
        const auto existing = std::find_if(m_xdata.begin(), m_xdata.end(),
                                           [&appName](const XDataGroup& g) { return g.appName == appName; });
        // For the chain 1001 A, 1000 x, 1001 B, group A ends up holding just x and group B is
        // removed if present. Applications not named keep their data, and if a name occurs twice
        // the later group wins.
        if (items == nullptr) {
            if (existing != m_xdata.end()) {
                m_xdata.erase(existing);
            }
        } else if (existing != m_xdata.end()) {
            existing->chain.reset(items);
        } else {
            m_xdata.push_back(XDataGroup{appName, ZyDbResbuf::ChainPtr(items)});
        }
        group = next;
    }
    return Hosk::eOk;
}

// ---- Copying

std::unique_ptr<ZyRxObject> ZyDbObject::clone() const
{
    // isA gives the class of the actual object, so a derived object is cloned as its own class,
    // not as the base.
    const ZyRxClass* cls = isA();
    if (cls == nullptr) {
        return nullptr;
    }
    std::unique_ptr<ZyRxObject> created = cls->create();
    ZyDbObject* copy = ZyDbObject::cast(created.get());
    if (copy == nullptr || copy->copyFrom(this) != Hosk::eOk) {
        return nullptr;
    }
    return created;
}

Hosk::ErrorStatus ZyDbObject::copyFrom(const ZyRxObject* source)
{
    const ZyDbObject* other = ZyDbObject::cast(source);
    // The classes must match exactly; a source of a derived class is refused too, since both sides
    // must file the same fields in the same order.
    if (other == nullptr || other->isA() != isA()) {
        return Hosk::eWrongClass;
    }
    if (!isWriteEnabled()) {
        return Hosk::eNotOpenForWrite;
    }
    assertWriteEnabled();
    ZyDbPmfFiler filer(ZyDb::kCopyFiler, other->database());
    const Hosk::ErrorStatus written = other->pmfOutFields(&filer);
    if (written != Hosk::eOk) {
        return written;
    }
    // The filer serves as a buffer in memory: the source's fields were just written to it and are
    // now read back from the start. Both filing calls are virtual, so fields of derived classes
    // are copied as well.
    filer.rewind();
    const Hosk::ErrorStatus read = pmfInFields(&filer);
    return read != Hosk::eOk ? read : filer.filerStatus();
}
