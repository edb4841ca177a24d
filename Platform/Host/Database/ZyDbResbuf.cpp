#include "ZyDbResbuf.h"

#include "ZyDbObjectId.h"
#include "ZyDbPmfFiler.h"

#include <cstdarg>
#include <cstring>
#include <cwchar>

namespace ZyDbResbuf {

namespace {

struct CodeRange {
    int first;
    int last;
    ValueKind kind;
    std::uint8_t referenceKind;
};

// Group codes by the kind of value they hold; the reference kind matters for ids only.
constexpr CodeRange kCodeRanges[] = {
    {0, 9, ValueKind::kString, 0},
    {10, 19, ValueKind::kPoint, 0},
    {38, 59, ValueKind::kReal, 0},
    {60, 79, ValueKind::kInt16, 0},
    {90, 99, ValueKind::kInt32, 0},
    {100, 109, ValueKind::kString, 0},
    {110, 119, ValueKind::kPoint, 0},
    {140, 149, ValueKind::kReal, 0},
    {170, 179, ValueKind::kInt16, 0},
    {210, 239, ValueKind::kReal, 0},
    {270, 299, ValueKind::kInt16, 0},
    {300, 319, ValueKind::kString, 0},
    {320, 329, ValueKind::kObjectId, ZyDb::kSoftPointerRef},
    {330, 339, ValueKind::kObjectId, ZyDb::kSoftPointerRef},
    {340, 349, ValueKind::kObjectId, ZyDb::kHardPointerRef},
    {350, 359, ValueKind::kObjectId, ZyDb::kSoftOwnershipRef},
    {360, 369, ValueKind::kObjectId, ZyDb::kHardOwnershipRef},
    {370, 389, ValueKind::kInt16, 0},
    {390, 399, ValueKind::kObjectId, ZyDb::kHardPointerRef},
    {400, 409, ValueKind::kInt16, 0},
    {410, 419, ValueKind::kString, 0},
    {420, 429, ValueKind::kInt32, 0},
    {430, 439, ValueKind::kString, 0},
    {440, 459, ValueKind::kInt32, 0},
    {460, 469, ValueKind::kReal, 0},
    {470, 479, ValueKind::kString, 0},
    {999, 1009, ValueKind::kString, 0},
    {1010, 1019, ValueKind::kPoint, 0},
    {1040, 1042, ValueKind::kReal, 0},
    {1060, 1070, ValueKind::kInt16, 0},
    {1071, 1071, ValueKind::kInt32, 0},
    {kRtReal, kRtReal, ValueKind::kReal, 0},
    {kRtPoint, kRtPoint, ValueKind::kPoint, 0},
    {kRtShort, kRtShort, ValueKind::kInt16, 0},
    {kRtString, kRtString, ValueKind::kString, 0},
    {kRtEntityName, kRtEntityName, ValueKind::kObjectId, ZyDb::kSoftPointerRef},
    {kRt3dPoint, kRt3dPoint, ValueKind::kPoint, 0},
    {kRtLong, kRtLong, ValueKind::kInt32, 0},
};

const CodeRange* rangeOf(int code)
{
    for (const CodeRange& range : kCodeRanges) {
        if (code >= range.first && code <= range.last) {
            return &range;
        }
    }
    return nullptr;
}

wchar_t* copyString(const wchar_t* text)
{
    if (text == nullptr) {
        return nullptr;
    }
    const std::size_t length = std::wcslen(text);
    wchar_t* copy = new wchar_t[length + 1];
    std::wmemcpy(copy, text, length + 1);
    return copy;
}

// The smallest bytes an item can take in a filer: its code and a 32-bit value.
constexpr std::size_t kMinBytesPerItem = 2 + 4;

} // namespace

ValueKind valueKind(int code)
{
    const CodeRange* range = rangeOf(code);
    return range != nullptr ? range->kind : ValueKind::kNone;
}

std::uint8_t referenceKindOf(int code)
{
    const CodeRange* range = rangeOf(code);
    return range != nullptr ? range->referenceKind : 0;
}

void ChainDeleter::operator()(resbuf* chain) const
{
    zyutRelRb(chain);
}

resbuf* duplicate(const resbuf* chain)
{
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (const resbuf* item = chain; item != nullptr; item = item->rbnext) {
        resbuf* copy = zyutNewRb(item->restype);
        if (valueKind(item->restype) == ValueKind::kString) {
            copy->resval.rstring = copyString(item->resval.rstring);
        } else {
            copy->resval = item->resval;
        }
        *tail = copy;
        tail = &copy->rbnext;
    }
    return head;
}

bool equal(const resbuf* a, const resbuf* b)
{
    for (; a != nullptr && b != nullptr; a = a->rbnext, b = b->rbnext) {
        if (a->restype != b->restype) {
            return false;
        }
        switch (valueKind(a->restype)) {
        case ValueKind::kString: {
            const wchar_t* left = a->resval.rstring != nullptr ? a->resval.rstring : L"";
            const wchar_t* right = b->resval.rstring != nullptr ? b->resval.rstring : L"";
            if (std::wcscmp(left, right) != 0) {
                return false;
            }
            break;
        }
        case ValueKind::kPoint:
            if (std::memcmp(a->resval.rpoint, b->resval.rpoint, sizeof a->resval.rpoint) != 0) {
                return false;
            }
            break;
        case ValueKind::kReal:
            if (std::memcmp(&a->resval.rreal, &b->resval.rreal, sizeof(double)) != 0) {
                return false;
            }
            break;
        case ValueKind::kInt16:
            if (a->resval.rint != b->resval.rint) {
                return false;
            }
            break;
        case ValueKind::kInt32:
            if (a->resval.rlong != b->resval.rlong) {
                return false;
            }
            break;
        case ValueKind::kObjectId:
            if (a->resval.rlname[0] != b->resval.rlname[0]) {
                return false;
            }
            break;
        case ValueKind::kNone:
            break;
        }
    }
    return a == nullptr && b == nullptr;
}

Hosk::ErrorStatus writeChain(ZyDbPmfFiler& filer, const resbuf* chain)
{
    std::uint32_t count = 0;
    for (const resbuf* item = chain; item != nullptr; item = item->rbnext) {
        ++count;
    }
    filer.writeUInt32(count);
    for (const resbuf* item = chain; item != nullptr; item = item->rbnext) {
        filer.writeInt16(item->restype);
        switch (valueKind(item->restype)) {
        case ValueKind::kString:
            filer.writeString(item->resval.rstring != nullptr ? item->resval.rstring : L"");
            break;
        case ValueKind::kPoint:
            for (double coordinate : item->resval.rpoint) {
                filer.writeDouble(coordinate);
            }
            break;
        case ValueKind::kReal:
            filer.writeDouble(item->resval.rreal);
            break;
        case ValueKind::kInt16:
            filer.writeInt16(item->resval.rint);
            break;
        case ValueKind::kInt32:
            filer.writeInt32(item->resval.rlong);
            break;
        case ValueKind::kObjectId:
            filer.writeId(ZyDbObjectId::fromRaw(static_cast<std::uint64_t>(item->resval.rlname[0])),
                          static_cast<ZyDb::ReferenceKind>(referenceKindOf(item->restype)));
            break;
        case ValueKind::kNone:
            filer.setFilerStatus(Hosk::eBadExchangeItem);
            break;
        }
    }
    return filer.filerStatus();
}

Hosk::ErrorStatus readChain(ZyDbPmfFiler& filer, ChainPtr& chain)
{
    chain.reset();
    std::uint32_t count = 0;
    if (filer.readCount(&count, kMinBytesPerItem) != Hosk::eOk) {
        return filer.filerStatus();
    }
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (std::uint32_t i = 0; i < count && filer.filerStatus() == Hosk::eOk; ++i) {
        std::int16_t code = 0;
        filer.readInt16(&code);
        resbuf* item = zyutNewRb(code);
        *tail = item;
        tail = &item->rbnext;
        switch (valueKind(code)) {
        case ValueKind::kString:
            filer.readString(&item->resval.rstring);
            break;
        case ValueKind::kPoint:
            for (double& coordinate : item->resval.rpoint) {
                filer.readDouble(&coordinate);
            }
            break;
        case ValueKind::kReal:
            filer.readDouble(&item->resval.rreal);
            break;
        case ValueKind::kInt16:
            filer.readInt16(&item->resval.rint);
            break;
        case ValueKind::kInt32:
            filer.readInt32(&item->resval.rlong);
            break;
        case ValueKind::kObjectId: {
            ZyDbObjectId id;
            filer.readId(&id);
            item->resval.rlname[0] = static_cast<std::int64_t>(id.asRaw());
            break;
        }
        case ValueKind::kNone:
            filer.setFilerStatus(Hosk::eBadExchangeItem);
            break;
        }
    }
    if (filer.filerStatus() != Hosk::eOk) {
        zyutRelRb(head);
        return filer.filerStatus();
    }
    chain.reset(head);
    return Hosk::eOk;
}

} // namespace ZyDbResbuf

resbuf* zyutNewRb(int code)
{
    resbuf* item = new resbuf{};
    item->rbnext = nullptr;
    item->restype = static_cast<std::int16_t>(code);
    return item;
}

void zyutRelRb(resbuf* chain)
{
    while (chain != nullptr) {
        resbuf* next = chain->rbnext;
        if (ZyDbResbuf::valueKind(chain->restype) == ZyDbResbuf::ValueKind::kString) {
            delete[] chain->resval.rstring;
        }
        delete chain;
        chain = next;
    }
}

resbuf* zyutBuildList(int code, ...)
{
    using ZyDbResbuf::ValueKind;
    std::va_list arguments;
    va_start(arguments, code);
    resbuf* head = nullptr;
    resbuf** tail = &head;
    for (; code != 0; code = va_arg(arguments, int)) {
        resbuf* item = zyutNewRb(code);
        switch (ZyDbResbuf::valueKind(code)) {
        case ValueKind::kString:
            static_cast<void>(zyutNewString(va_arg(arguments, const wchar_t*), item->resval.rstring));
            break;
        case ValueKind::kPoint: {
            const double* point = va_arg(arguments, const double*);
            for (int axis = 0; axis < 3; ++axis) {
                item->resval.rpoint[axis] = point != nullptr ? point[axis] : 0.0;
            }
            break;
        }
        case ValueKind::kReal:
            item->resval.rreal = va_arg(arguments, double);
            break;
        case ValueKind::kInt16:
            item->resval.rint = static_cast<std::int16_t>(va_arg(arguments, int));
            break;
        case ValueKind::kInt32:
            item->resval.rlong = static_cast<std::int32_t>(va_arg(arguments, int));
            break;
        case ValueKind::kObjectId: {
            const ZyDbObjectId* id = va_arg(arguments, const ZyDbObjectId*);
            item->resval.rlname[0] = id != nullptr ? static_cast<std::int64_t>(id->asRaw()) : 0;
            break;
        }
        case ValueKind::kNone:
            zyutRelRb(item);
            zyutRelRb(head);
            va_end(arguments);
            return nullptr; // an unknown code: the rest of the list cannot be parsed
        }
        *tail = item;
        tail = &item->rbnext;
    }
    va_end(arguments);
    return head;
}

Hosk::ErrorStatus zyutNewString(const wchar_t* input, wchar_t*& output)
{
    if (input == nullptr) {
        output = nullptr;
        return Hosk::eNullPointer;
    }
    const std::size_t length = std::wcslen(input);
    output = new wchar_t[length + 1];
    std::wmemcpy(output, input, length + 1);
    return Hosk::eOk;
}

void zyutDelBuffer(wchar_t*& buffer)
{
    delete[] buffer;
    buffer = nullptr;
}
