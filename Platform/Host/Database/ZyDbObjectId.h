// The identifier of a database object: a 64-bit value (drawing serial, handle).
//
// An id is resolved in constant time through the drawing's id table, whose entry holds the object and its
// class, so class, drawing and handle are known without opening the object, for erased objects too. Drawing
// serials are never reused within a process: an id of a destroyed drawing names no drawing, is safe to query
// and fails to open. Ids compare and hash by value, never by address, so their order is stable from run to
// run. Layout of the value, from the lowest bit:
//   bits  0..39  handle within the drawing
//   bits 40..59  serial of the drawing (1 and up; 0 only in the null id)
//   bits 60..62  reserved, always 0 in an id handed out by a drawing
//   bit  63      stand-in mark: an id made by makeStandIn names no object; it is only compared
#pragma once

#include "ZyDbHandle.h"

#include <compare>
#include <cstdint>
#include <functional>

class ZyDbDatabase;
class ZyDbObject;
class ZyRxClass;

class ZyDbObjectId {
public:
    static const ZyDbObjectId kNull;

    static constexpr int kHandleBits = 40;
    static constexpr int kSerialBits = 20;
    static constexpr std::uint64_t kMaxHandle = (std::uint64_t{1} << kHandleBits) - 1;
    static constexpr std::uint32_t kMaxSerial = (std::uint32_t{1} << kSerialBits) - 1;

    constexpr ZyDbObjectId() = default;

    // The id of the object with this handle in the drawing of this serial; a null handle gives the null id.
    static ZyDbObjectId fromParts(std::uint32_t serial, ZyDbHandle handle);
    // An id that differs from every real id and from every other stand-in of another number. It never opens.
    static ZyDbObjectId makeStandIn(std::uint64_t number);
    // The stored 64-bit value and back; a value that no drawing handed out simply names nothing.
    constexpr std::uint64_t asRaw() const { return m_value; }
    static constexpr ZyDbObjectId fromRaw(std::uint64_t value) { return ZyDbObjectId(value); }

    constexpr bool isNull() const { return m_value == 0; }
    // True when the id names an entry of a living drawing's table, erased or not.
    bool isValid() const;
    bool isErased() const;
    // True when the object or one of its owners is erased, or the id names nothing.
    bool isEffectivelyErased() const;
    // The class of the object, known without opening it; null when the id names nothing.
    ZyRxClass* objectClass() const;
    // The drawing, or null when the id is null, a stand-in, or of a destroyed drawing.
    ZyDbDatabase* database() const;
    // The handle part; an id of a destroyed drawing still gives its handle.
    ZyDbHandle handle() const;
    std::uint32_t serial() const;
    bool isStandIn() const;

    constexpr auto operator<=>(const ZyDbObjectId&) const = default;

private:
    constexpr explicit ZyDbObjectId(std::uint64_t value) : m_value(value) {}

    std::uint64_t m_value = 0;
};

template <>
struct std::hash<ZyDbObjectId> {
    std::size_t operator()(const ZyDbObjectId& id) const noexcept { return std::hash<std::uint64_t>{}(id.asRaw()); }
};
