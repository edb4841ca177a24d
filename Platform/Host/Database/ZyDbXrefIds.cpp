// Ids of referenced drawings as drawing files keep them: a chain of reference blocks and a handle.
#include "ZyDbDatabase.h"
#include "ZyDbOpen.h"
#include "ZyDbXref.h"

#include <map>

namespace {

// Deeper chains than this are taken for damage: references nest a few levels, not thousands.
constexpr std::uint32_t kMaxChainLength = 256;

struct PendingId {
    std::vector<std::uint64_t> blockHandles; // outermost first
    std::uint64_t handle = 0;
    ZyDbHandle objectHandle; // the object whose fields hold the stand-in
};

// Per drawing serial, the stand-ins still waiting, by their raw value.
std::map<std::uint32_t, std::map<std::uint64_t, PendingId>>& pendingIds()
{
    // Entries leave when resolveForeignIds finds their real id, or together when forgetForeignIds
    // drops the drawing.
    static std::map<std::uint32_t, std::map<std::uint64_t, PendingId>> byDrawing;
    return byDrawing;
}

std::uint64_t& standInCounter()
{
    static std::uint64_t counter = 0;
    return counter;
}

void writeChain(ZyDbPmfFiler& out, std::uint8_t kind, const std::vector<std::uint64_t>& blockHandles,
                std::uint64_t handle)
{
    // The flag shares the byte with the kind: kind 0x03 is written as 0x83. The fields that follow
    // must keep the order in which readForeignId takes them.
    out.writeUInt8(static_cast<std::uint8_t>(kind | ZyDbXref::kForeignIdFlag));
    out.writeUInt32(static_cast<std::uint32_t>(blockHandles.size()));
    for (const std::uint64_t blockHandle : blockHandles)
        out.writeUInt64(blockHandle);
    out.writeUInt64(handle);
}

// The real id that a chain leads to, or null while a drawing on the way is not loaded.
ZyDbObjectId resolve(ZyDbDatabase& host, const PendingId& pending)
{
    // Each handle is looked up in the drawing reached so far. With blocks {0x2A, 0x1F} and handle
    // 0x90, 0x2A is found in the host, 0x1F in the drawing of 0x2A, and 0x90 in the drawing of
    // 0x1F. An empty chain looks in the host itself.
    ZyDbDatabase* drawing = &host;
    for (const std::uint64_t blockHandle : pending.blockHandles) {
        ZyDbObjectId blockId;
        if (drawing->getZyDbObjectId(blockId, ZyDbHandle(blockHandle)) != Hosk::eOk)
            return ZyDbObjectId::kNull;
        drawing = ZyDbXref::xrefDatabase(blockId);
        if (drawing == nullptr)
            return ZyDbObjectId::kNull;
    }
    ZyDbObjectId id;
    return drawing->getZyDbObjectId(id, ZyDbHandle(pending.handle)) == Hosk::eOk ? id : ZyDbObjectId::kNull;
}

// Writes and reads the object once more with the resolved stand-ins replaced.
void translateObject(ZyDbDatabase& host, ZyDbHandle objectHandle, const std::map<ZyDbObjectId, ZyDbObjectId>& resolved)
{
    // An object that is not resident is passed over.
    ZyDbObject* object = ZyDbOpenDetail::residentObject(ZyDbObjectId::fromParts(host.serial(), objectHandle));
    if (object == nullptr)
        return;
    ZyDbPmfFiler filer(ZyDb::kIdXlateFiler, &host);
    if (object->pmfOutFields(&filer) != Hosk::eOk)
        return;
    // Ids without an entry in the map stay as they are, so the object reads them back unchanged.
    for (ZyDbPmfFiler::IdItem& item : filer.ids()) {
        const auto found = resolved.find(item.id);
        if (found != resolved.end())
            item.id = found->second;
    }
    // Reading has to start again at the first field that pmfOutFields wrote.
    filer.rewind();
    static_cast<void>(object->pmfInFields(&filer));
}

} // namespace

namespace ZyDbXref {

bool writeForeignId(ZyDbPmfFiler& out, const ZyDbDatabase& host, const ZyDbPmfFiler::IdItem& item)
{
    const ZyDbObjectId id = item.id;
    if (id.isNull())
        return false;
    if (id.isStandIn()) {
        const auto drawing = pendingIds().find(host.serial());
        if (drawing == pendingIds().end())
            return false;
        const auto found = drawing->second.find(id.asRaw());
        if (found == drawing->second.end())
            return false;
        writeChain(out, item.kind, found->second.blockHandles, found->second.handle);
        return true;
    }
    const ZyDbDatabase* drawing = id.database();
    if (drawing == nullptr || drawing == &host)
        return false;
    // Outward from the id's drawing to the host, one reference block per step.
    std::vector<std::uint64_t> chain;
    while (drawing != &host) {
        const ZyDbObjectId blockId = drawing->xrefBlockId();
        // Stops at a drawing that hangs from no block, and also ends a walk that would never reach
        // the host. The limit matches the one in readForeignId, so a chain written here is not
        // refused there for its length.
        if (blockId.isNull() || chain.size() >= kMaxChainLength)
            return false;
        // The walk goes from the inside out, so each block is put in front to leave the outermost
        // first.
        chain.insert(chain.begin(), blockId.handle().value());
        drawing = blockId.database();
        if (drawing == nullptr)
            return false;
    }
    // Nothing is written until the walk has reached the host, so an answer of false leaves the
    // filer untouched.
    writeChain(out, item.kind, chain, id.handle().value());
    return true;
}

ZyDbObjectId readForeignId(ZyDbPmfFiler& in, ZyDbDatabase& host, ZyDbHandle objectHandle)
{
    PendingId pending;
    pending.objectHandle = objectHandle;
    std::uint32_t length = 0;
    in.readCount(&length, sizeof(std::uint64_t));
    // The length is checked before the resize, so a damaged count cannot ask for a huge vector:
    // 256 passes, 257 does not.
    if (in.filerStatus() != Hosk::eOk || length > kMaxChainLength) {
        in.setFilerStatus(Hosk::eEndOfData);
        return ZyDbObjectId::kNull;
    }
    pending.blockHandles.resize(length);
    for (std::uint64_t& blockHandle : pending.blockHandles)
        in.readUInt64(&blockHandle);
    in.readUInt64(&pending.handle);
    if (in.filerStatus() != Hosk::eOk)
        return ZyDbObjectId::kNull;
    // Registered only after all fields were read, so a broken read leaves no half-filled entry
    // behind.
    const ZyDbObjectId standIn = ZyDbObjectId::makeStandIn(++standInCounter());
    pendingIds()[host.serial()][standIn.asRaw()] = std::move(pending);
    return standIn;
}

void resolveForeignIds(ZyDbDatabase& host)
{
    const auto drawing = pendingIds().find(host.serial());
    if (drawing == pendingIds().end())
        return;
    // Grouped by owning object, so an object with three resolved ids is written and read once, not
    // three times.
    std::map<ZyDbHandle, std::map<ZyDbObjectId, ZyDbObjectId>> byObject;
    for (auto entry = drawing->second.begin(); entry != drawing->second.end();) {
        const ZyDbObjectId real = resolve(host, entry->second);
        if (real.isNull()) {
            // Stays pending, so a later call can try it again after more references are loaded.
            ++entry;
            continue;
        }
        byObject[entry->second.objectHandle][ZyDbObjectId::fromRaw(entry->first)] = real;
        // Taking the iterator that erase returns keeps the loop valid while entries are removed.
        entry = drawing->second.erase(entry);
    }
    for (const auto& [objectHandle, resolved] : byObject)
        translateObject(host, objectHandle, resolved);
}

void forgetForeignIds(const ZyDbDatabase& host)
{
    pendingIds().erase(host.serial());
}

} // namespace ZyDbXref
