// Filing of string and id vectors in the drawing format: a 32-bit unsigned count, then the items. Readers stop
// at the first filer error and size nothing from the stored count, so a damaged count costs at most the items
// that are really there; the result is then the filer's status.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"

#include <cstdint>
#include <string>
#include <vector>

class KalRmCString;
class ZyDbPmfFiler;
class ZyDbTqfFiler;

class ZyDbFilerSupport {
public:
    ZyDbFilerSupport() = delete;

    [[nodiscard]] static Hosk::ErrorStatus pmfWriteVector(ZyDbPmfFiler* filer,
                                                          const std::vector<std::wstring>& strings);
    [[nodiscard]] static Hosk::ErrorStatus pmfWriteVector(ZyDbPmfFiler* filer,
                                                          const std::vector<KalRmCString>& strings);
    // Empties the vector, then appends the strings read.
    [[nodiscard]] static Hosk::ErrorStatus pmfReadVector(ZyDbPmfFiler* filer, std::vector<std::wstring>& strings);
    [[nodiscard]] static Hosk::ErrorStatus pmfReadVector(ZyDbPmfFiler* filer, std::vector<KalRmCString>& strings);

    [[nodiscard]] static Hosk::ErrorStatus pmfWriteStdString(ZyDbPmfFiler* filer, const std::wstring& text);
    // Does nothing for a null filer.
    [[nodiscard]] static Hosk::ErrorStatus pmfReadStdString(ZyDbPmfFiler* filer, std::wstring& text);

    // An erased id is written as the null id by the filers that collect references or clone into another
    // drawing, so that neither follows it; every other filer keeps it.
    [[nodiscard]] static Hosk::ErrorStatus pmfWriteHardPointerVector(ZyDbPmfFiler* filer,
                                                                     const std::vector<ZyDbObjectId>& ids);
    [[nodiscard]] static Hosk::ErrorStatus pmfWriteSoftPointerVector(ZyDbPmfFiler* filer,
                                                                     const std::vector<ZyDbObjectId>& ids);
    // Empties the vector, then appends the ids read, leaving out null ones when skipNull is set.
    [[nodiscard]] static Hosk::ErrorStatus pmfReadHardPointerVector(ZyDbPmfFiler* filer, std::vector<ZyDbObjectId>& ids,
                                                                    bool skipNull);
    [[nodiscard]] static Hosk::ErrorStatus pmfReadSoftPointerVector(ZyDbPmfFiler* filer, std::vector<ZyDbObjectId>& ids,
                                                                    bool skipNull);

    // The exchange form: one item of the group code per string; the first failing write ends it with its status.
    [[nodiscard]] static Hosk::ErrorStatus tqfWriteVector(ZyDbTqfFiler* filer, const std::vector<std::wstring>& strings,
                                                          std::int16_t groupCode);
    [[nodiscard]] static Hosk::ErrorStatus tqfWriteVector(ZyDbTqfFiler* filer, const std::vector<KalRmCString>& strings,
                                                          std::int16_t groupCode);
    // Strings are not read back from the exchange form; the vector is left as it is.
    [[nodiscard]] static Hosk::ErrorStatus tqfReadVector(ZyDbTqfFiler* filer, std::vector<std::wstring>& strings);
    [[nodiscard]] static Hosk::ErrorStatus tqfReadVector(ZyDbTqfFiler* filer, std::vector<KalRmCString>& strings);
    // One object-id item per id that is neither null nor erased.
    [[nodiscard]] static Hosk::ErrorStatus tqfWriteVector(ZyDbTqfFiler* filer, const std::vector<ZyDbObjectId>& ids,
                                                          std::int16_t groupCode);
    // Empties the vector and reads items while they have the group code; the first item of another code is put
    // back for the next reader. An item of the code that holds no id gives eInvalidInput.
    [[nodiscard]] static Hosk::ErrorStatus tqfReadVector(ZyDbTqfFiler* filer, std::vector<ZyDbObjectId>& ids,
                                                         std::int16_t groupCode, bool skipNull);
};
