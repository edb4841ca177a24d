// Filing of string and id vectors in the drawing format: a 32-bit unsigned count, then the items. Readers stop
// at the first filer error and size nothing from the stored count, so a damaged count costs at most the items
// that are really there; the result is then the filer's status.
#pragma once

#include "HoskErrorStatus.h"
#include "ZyDbObjectId.h"

#include <string>
#include <vector>

class KalRmCString;
class ZyDbPmfFiler;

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
};
