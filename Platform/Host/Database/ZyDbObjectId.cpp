/*
 * Packs a drawing serial and a handle into one 64-bit value and answers questions about the object
 * it names. Building and splitting the value is plain bit work. Queries about the object go
 * through entryOf, which finds the living drawing by its serial and then the handle in that
 * drawing's id table. When there is no entry, each query turns that into its own answer.
 */
#include "ZyDbObjectId.h"

#include "ZyDbDatabase.h"
#include "ZyDbObjectAccess.h"

const ZyDbObjectId ZyDbObjectId::kNull;

namespace {

constexpr std::uint64_t kStandInBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kReservedMask = std::uint64_t{0x7} << 60;
constexpr std::uint64_t kHandleMask = ZyDbObjectId::kMaxHandle;
// Owner chains are short; a longer one is a cycle in a damaged drawing and ends the walk.
constexpr int kMaxOwnerDepth = 1024;

const ZyDbIdTable::Entry* entryOf(const ZyDbObjectId& id)
{
    ZyDbDatabase* database = id.database();
    if (database == nullptr) {
        return nullptr;
    }
    return ZyDbObjectAccess::table(*database).find(id.handle());
}

} // namespace

ZyDbObjectId ZyDbObjectId::fromParts(std::uint32_t serial, ZyDbHandle handle)
{
    // An oversized handle would spill into the serial bits, so parts out of range give the null
    // id. Serial 3 with handle 0x2A packs to 0x3000000002A.
    if (handle.isNull() || serial == 0 || serial > kMaxSerial || handle.value() > kMaxHandle) {
        return kNull;
    }
    return ZyDbObjectId((static_cast<std::uint64_t>(serial) << kHandleBits) | handle.value());
}

ZyDbObjectId ZyDbObjectId::makeStandIn(std::uint64_t number)
{
    return ZyDbObjectId(kStandInBit | (number & ~kStandInBit));
}

bool ZyDbObjectId::isStandIn() const
{
    return (m_value & kStandInBit) != 0;
}

std::uint32_t ZyDbObjectId::serial() const
{
    if (isStandIn()) {
        return 0;
    }
    return static_cast<std::uint32_t>((m_value >> kHandleBits) & kMaxSerial);
}

ZyDbHandle ZyDbObjectId::handle() const
{
    return isStandIn() ? ZyDbHandle() : ZyDbHandle(m_value & kHandleMask);
}

ZyDbDatabase* ZyDbObjectId::database() const
{
    // serial() masks the reserved bits off, so without this test a raw value with one of them set
    // could still resolve to a drawing.
    if (m_value == 0 || isStandIn() || (m_value & kReservedMask) != 0) {
        return nullptr;
    }
    return ZyDbDatabase::fromSerial(serial());
}

bool ZyDbObjectId::isValid() const
{
    return entryOf(*this) != nullptr;
}

ZyRxClass* ZyDbObjectId::objectClass() const
{
    const ZyDbIdTable::Entry* entry = entryOf(*this);
    return entry != nullptr ? entry->objectClass : nullptr;
}

bool ZyDbObjectId::isErased() const
{
    const ZyDbIdTable::Entry* entry = entryOf(*this);
    return entry != nullptr && entry->object->isErased();
}

bool ZyDbObjectId::isEffectivelyErased() const
{
    ZyDbObjectId current = *this;
    for (int depth = 0; depth < kMaxOwnerDepth && !current.isNull(); ++depth) {
        const ZyDbIdTable::Entry* entry = entryOf(current);
        if (entry == nullptr) {
            // An id in the chain that resolves to no entry counts as erased; a null owner instead
            // ends the walk as its top.
            return true;
        }
        if (entry->object->isErased()) {
            return true;
        }
        current = entry->object->ownerId();
    }
    return false;
}
