#include "Objects/KalArrayFiling.h"

#include "ZyDbPmfFiler.h"

Hosk::ErrorStatus Kal::pmfWriteInt16Array(ZyDbPmfFiler* filer, const ZyArray<std::int16_t>& values)
{
    filer->writeUInt32(static_cast<std::uint32_t>(values.length()));
    for (int i = 0; i < values.length(); ++i) {
        filer->writeInt16(values[i]);
    }
    return filer->filerStatus();
}

Hosk::ErrorStatus Kal::pmfReadInt16Array(ZyDbPmfFiler* filer, ZyArray<std::int16_t>& values)
{
    std::uint32_t count = 0;
    if (filer->readCount(&count, sizeof(std::int16_t)) != Hosk::eOk) {
        return filer->filerStatus();
    }
    ZyArray<std::int16_t> read;
    for (std::uint32_t i = 0; i < count; ++i) {
        std::int16_t value = 0;
        if (filer->readInt16(&value) != Hosk::eOk) {
            return filer->filerStatus();
        }
        read.append(value);
    }
    values = std::move(read);
    return Hosk::eOk;
}
