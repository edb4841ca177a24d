// The result buffer: a plain linked list of (group code, value) items, used by extended data, xrecords and the
// exchange filer. It is a C-style structure because callers build, walk and free chains by hand.
//
// What a value holds follows from its group code (valueKind). Strings are owned by their item and freed with
// the chain. An object id is kept as its 64-bit value in rlname[0]. zyutBuildList takes, after each code, an
// int for 16- and 32-bit integers, a double, a const double* of three coordinates for points, a const wchar_t*
// for strings and a const ZyDbObjectId* for ids, and ends at a code 0.
#pragma once

#include "HoskErrorStatus.h"

#include <cstdint>
#include <memory>

class ZyDbObjectId;
class ZyDbPmfFiler;

union ZyResval {
    double rreal;
    double rpoint[3];
    std::int16_t rint;
    std::int32_t rlong;
    wchar_t* rstring;
    std::int64_t rlname[2];
};

struct resbuf {
    resbuf* rbnext;
    std::int16_t restype;
    ZyResval resval;
};

namespace ZyDbResbuf {

// Result type codes that stand for a kind rather than a group code.
enum ResultType : std::int16_t {
    kRtNone = 5000,
    kRtReal = 5001,
    kRtPoint = 5002,
    kRtShort = 5003,
    kRtString = 5005,
    kRtEntityName = 5006,
    kRt3dPoint = 5009,
    kRtLong = 5010,
};

// Group codes of extended data with a meaning of their own.
enum XDataCode : std::int16_t {
    kXdString = 1000,
    kXdAppName = 1001,
    kXdControlString = 1002,
    kXdLayerName = 1003,
    kXdHandle = 1005,
    kXdPoint = 1010,
    kXdReal = 1040,
    kXdInteger16 = 1070,
    kXdInteger32 = 1071,
};

enum class ValueKind { kNone, kString, kPoint, kReal, kInt16, kInt32, kObjectId };

// The kind of value an item of this code holds, and for ids the kind of reference.
ValueKind valueKind(int code);
std::uint8_t referenceKindOf(int code);

// Deletes a chain (through zyutRelRb) when it goes out of scope.
struct ChainDeleter {
    void operator()(resbuf* chain) const;
};
using ChainPtr = std::unique_ptr<resbuf, ChainDeleter>;

// A deep copy of a chain; null for null.
resbuf* duplicate(const resbuf* chain);
// True when both chains hold the same codes and values.
bool equal(const resbuf* a, const resbuf* b);

// Filing of a chain: a count, then each item's code and value; ids go through the filer's side list.
// A chain of an unknown code, or a count beyond the bytes left, fails the filer.
Hosk::ErrorStatus writeChain(ZyDbPmfFiler& filer, const resbuf* chain);
Hosk::ErrorStatus readChain(ZyDbPmfFiler& filer, ChainPtr& chain);

} // namespace ZyDbResbuf

resbuf* zyutNewRb(int code);
resbuf* zyutBuildList(int code, ...);
// Frees a whole chain with the strings it owns.
void zyutRelRb(resbuf* chain);
// A fresh copy of a string for the caller to free with zyutDelBuffer.
[[nodiscard]] Hosk::ErrorStatus zyutNewString(const wchar_t* input, wchar_t*& output);
void zyutDelBuffer(wchar_t*& buffer);
