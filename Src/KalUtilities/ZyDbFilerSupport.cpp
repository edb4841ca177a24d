/*
 * Moves string and object-id vectors between memory and two kinds of filer. For the ZyDbPmfFiler
 * the public overloads hand over to shared helpers, which put a count in front of the items and
 * answer with the filer's own status. For the ZyDbTqfFiler there is no count: items follow one
 * another under one group code, and a change of code ends the list. No state is kept between
 * calls, so a reader must be called at the point in the sequence where its matching writer was.
 */
#include "KalUtilities/ZyDbFilerSupport.h"

#include "KalRmCString.h"
#include "ZyDbPmfFiler.h"
#include "ZyDbTqfFiler.h"

#include <cstdint>

namespace {

// A stored string is at least its 32-bit length, which bounds how many strings the remaining bytes can hold.
constexpr std::size_t kMinimumBytesPerString = 4;

// Results of the single writes are not looked at; the filer's status after the last one answers
// for the whole vector. The view conversion lets one body serve both std::wstring and
// KalRmCString.
template <class Text>
Hosk::ErrorStatus writeStrings(ZyDbPmfFiler* filer, const std::vector<Text>& strings)
{
    filer->writeUInt32(static_cast<std::uint32_t>(strings.size()));
    for (const Text& text : strings) {
        filer->writeString(std::wstring(std::wstring_view(text)));
    }
    return filer->filerStatus();
}

template <class Text>
Hosk::ErrorStatus readStrings(ZyDbPmfFiler* filer, std::vector<Text>& strings)
{
    std::uint32_t count = 0;
    // The minimum size ties the count to the data left: with 40 bytes remaining, no more than 10
    // strings can follow. A refused count still empties the vector, so old entries never pass for
    // data read.
    if (filer->readCount(&count, kMinimumBytesPerString) != Hosk::eOk) {
        strings.clear();
        return filer->filerStatus();
    }
    strings.clear();
    for (std::uint32_t index = 0; index < count; ++index) {
        std::wstring text;
        // Each string is read into a local first, so a failed read adds no entry. If the third of
        // five strings fails, the vector keeps the first two and the filer's error is returned.
        if (filer->readString(&text) != Hosk::eOk) {
            break;
        }
        strings.emplace_back(std::move(text));
    }
    return filer->filerStatus();
}

// An empty vector writes nothing and gives eOk. After a failure the items already written stay in
// the output.
template <class Text>
Hosk::ErrorStatus writeStringItems(ZyDbTqfFiler* filer, const std::vector<Text>& strings, std::int16_t groupCode)
{
    for (const Text& text : strings) {
        if (const Hosk::ErrorStatus status = filer->writeItem(groupCode, std::wstring(std::wstring_view(text)));
            status != Hosk::eOk) {
            return status;
        }
    }
    return Hosk::eOk;
}

bool dropsErasedIds(const ZyDbPmfFiler* filer)
{
    return filer->filerType() == ZyDb::kIdFiler || filer->filerType() == ZyDb::kWblockCloneFiler;
}

Hosk::ErrorStatus writeIds(ZyDbPmfFiler* filer, const std::vector<ZyDbObjectId>& ids, ZyDb::ReferenceKind kind)
{
    const bool dropErased = dropsErasedIds(filer);
    // The count covers erased ids too, because each still takes up one entry as a null id. With
    // the second of three ids erased, an id filer gets 3, id, null, id; leaving the entry out
    // would make the reader run past the list.
    filer->writeUInt32(static_cast<std::uint32_t>(ids.size()));
    for (const ZyDbObjectId id : ids) {
        filer->writeId(dropErased && id.isErased() ? ZyDbObjectId() : id, kind);
    }
    return filer->filerStatus();
}

Hosk::ErrorStatus readIds(ZyDbPmfFiler* filer, std::vector<ZyDbObjectId>& ids, bool skipNull, bool hard)
{
    ids.clear();
    std::uint32_t count = 0;
    if (filer->readUInt32(&count) != Hosk::eOk) {
        return filer->filerStatus();
    }
    for (std::uint32_t index = 0; index < count; ++index) {
        ZyDbObjectId id;
        // The kind of read has to match the reference kind given to writeIds: hard reads for
        // kHardPointerRef, soft reads for kSoftPointerRef.
        const Hosk::ErrorStatus status = hard ? filer->readHardPointerId(&id) : filer->readSoftPointerId(&id);
        if (status != Hosk::eOk) {
            break;
        }
        // Skipped nulls still use up one of the counted entries, so the vector can end up shorter
        // than the count, and positions then no longer match those written.
        if (!(skipNull && id.isNull())) {
            ids.push_back(id);
        }
    }
    return filer->filerStatus();
}

} // namespace

Hosk::ErrorStatus ZyDbFilerSupport::pmfWriteVector(ZyDbPmfFiler* filer, const std::vector<std::wstring>& strings)
{
    return writeStrings(filer, strings);
}

Hosk::ErrorStatus ZyDbFilerSupport::pmfWriteVector(ZyDbPmfFiler* filer, const std::vector<KalRmCString>& strings)
{
    return writeStrings(filer, strings);
}

Hosk::ErrorStatus ZyDbFilerSupport::pmfReadVector(ZyDbPmfFiler* filer, std::vector<std::wstring>& strings)
{
    return readStrings(filer, strings);
}

Hosk::ErrorStatus ZyDbFilerSupport::pmfReadVector(ZyDbPmfFiler* filer, std::vector<KalRmCString>& strings)
{
    return readStrings(filer, strings);
}

// Writes the bare string with no count before it, so it is not interchangeable with a vector of
// one string.
Hosk::ErrorStatus ZyDbFilerSupport::pmfWriteStdString(ZyDbPmfFiler* filer, const std::wstring& text)
{
    return filer->writeString(text);
}

Hosk::ErrorStatus ZyDbFilerSupport::pmfReadStdString(ZyDbPmfFiler* filer, std::wstring& text)
{
    return filer == nullptr ? Hosk::eOk : filer->readString(&text);
}

Hosk::ErrorStatus ZyDbFilerSupport::pmfWriteHardPointerVector(ZyDbPmfFiler* filer, const std::vector<ZyDbObjectId>& ids)
{
    return writeIds(filer, ids, ZyDb::kHardPointerRef);
}

Hosk::ErrorStatus ZyDbFilerSupport::pmfWriteSoftPointerVector(ZyDbPmfFiler* filer, const std::vector<ZyDbObjectId>& ids)
{
    return writeIds(filer, ids, ZyDb::kSoftPointerRef);
}

Hosk::ErrorStatus ZyDbFilerSupport::pmfReadHardPointerVector(ZyDbPmfFiler* filer, std::vector<ZyDbObjectId>& ids,
                                                             bool skipNull)
{
    return readIds(filer, ids, skipNull, true);
}

Hosk::ErrorStatus ZyDbFilerSupport::pmfReadSoftPointerVector(ZyDbPmfFiler* filer, std::vector<ZyDbObjectId>& ids,
                                                             bool skipNull)
{
    return readIds(filer, ids, skipNull, false);
}

Hosk::ErrorStatus ZyDbFilerSupport::tqfWriteVector(ZyDbTqfFiler* filer, const std::vector<std::wstring>& strings,
                                                   std::int16_t groupCode)
{
    return writeStringItems(filer, strings, groupCode);
}

Hosk::ErrorStatus ZyDbFilerSupport::tqfWriteVector(ZyDbTqfFiler* filer, const std::vector<KalRmCString>& strings,
                                                   std::int16_t groupCode)
{
    return writeStringItems(filer, strings, groupCode);
}

// Takes no item from the filer, so the filer's position is unchanged for whatever reads next.
Hosk::ErrorStatus ZyDbFilerSupport::tqfReadVector(ZyDbTqfFiler* /*filer*/, std::vector<std::wstring>& /*strings*/)
{
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbFilerSupport::tqfReadVector(ZyDbTqfFiler* /*filer*/, std::vector<KalRmCString>& /*strings*/)
{
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbFilerSupport::tqfWriteVector(ZyDbTqfFiler* filer, const std::vector<ZyDbObjectId>& ids,
                                                   std::int16_t groupCode)
{
    for (const ZyDbObjectId id : ids) {
        // With no count to keep true, unusable ids can simply be left out instead of being
        // replaced by null. Four ids of which one is null and one erased give two items.
        if (id.isNull() || id.isErased()) {
            continue;
        }
        if (const Hosk::ErrorStatus status = filer->writeItem(groupCode, id); status != Hosk::eOk) {
            return status;
        }
    }
    return Hosk::eOk;
}

Hosk::ErrorStatus ZyDbFilerSupport::tqfReadVector(ZyDbTqfFiler* filer, std::vector<ZyDbObjectId>& ids,
                                                  std::int16_t groupCode, bool skipNull)
{
    ids.clear();
    for (;;) {
        ZyDbTqfFiler::Item item;
        // A failed read ends the call with its status, even when ids were gathered before it;
        // those stay in the vector.
        if (const Hosk::ErrorStatus status = filer->readItem(item); status != Hosk::eOk) {
            return status;
        }
        // This is the one way to a successful end: an item of another code closes the list. It
        // belongs to the next reader, so it goes back, and the result of putting it back is the
        // result of the call.
        if (item.code != groupCode) {
            return filer->pushBackItem();
        }
        const ZyDbObjectId* id = std::get_if<ZyDbObjectId>(&item.value);
        // The code matched but the value is of another type. This item has been consumed and is
        // not put back.
        if (id == nullptr) {
            return Hosk::eInvalidInput;
        }
        if (!(skipNull && id->isNull())) {
            ids.push_back(*id);
        }
    }
}
