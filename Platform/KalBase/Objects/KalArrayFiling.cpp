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

Hosk::ErrorStatus Kal::pmfWriteHardPointers(ZyDbPmfFiler* filer, const std::vector<ZyDbObjectId>& ids)
{
    filer->writeUInt32(static_cast<std::uint32_t>(ids.size()));
    for (const ZyDbObjectId id : ids) {
        filer->writeHardPointerId(id);
    }
    return filer->filerStatus();
}

Hosk::ErrorStatus Kal::pmfReadHardPointers(ZyDbPmfFiler* filer, std::vector<ZyDbObjectId>& ids)
{
    std::uint32_t count = 0;
    // Ids take no bytes of the record: the count is held against the ids that remain.
    if (filer->readCount(&count, 0) != Hosk::eOk) {
        return filer->filerStatus();
    }
    if (count > filer->idsRemaining()) {
        filer->setFilerStatus(Hosk::eEndOfData);
        return filer->filerStatus();
    }
    std::vector<ZyDbObjectId> read;
    read.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        ZyDbObjectId id;
        if (filer->readHardPointerId(&id) != Hosk::eOk) {
            return filer->filerStatus();
        }
        read.push_back(id);
    }
    ids = std::move(read);
    return Hosk::eOk;
}

Hosk::ErrorStatus Kal::pmfWriteItem(ZyDbPmfFiler* filer, const std::wstring& value)
{
    filer->writeString(value);
    return filer->filerStatus();
}

Hosk::ErrorStatus Kal::pmfReadItem(ZyDbPmfFiler* filer, std::wstring& value)
{
    std::wstring read;
    if (filer->readString(&read) != Hosk::eOk) {
        return filer->filerStatus();
    }
    value = std::move(read);
    return Hosk::eOk;
}

Hosk::ErrorStatus Kal::pmfWriteItem(ZyDbPmfFiler* filer, bool value)
{
    filer->writeBool(value);
    return filer->filerStatus();
}

Hosk::ErrorStatus Kal::pmfReadItem(ZyDbPmfFiler* filer, bool& value)
{
    bool read = false;
    if (filer->readBool(&read) != Hosk::eOk) {
        return filer->filerStatus();
    }
    value = read;
    return Hosk::eOk;
}

Hosk::ErrorStatus Kal::pmfWriteItem(ZyDbPmfFiler* filer, const std::vector<double>& values)
{
    filer->writeUInt32(static_cast<std::uint32_t>(values.size()));
    for (const double value : values) {
        filer->writeDouble(value);
    }
    return filer->filerStatus();
}

Hosk::ErrorStatus Kal::pmfReadItem(ZyDbPmfFiler* filer, std::vector<double>& values)
{
    std::uint32_t count = 0;
    if (filer->readCount(&count, sizeof(double)) != Hosk::eOk) {
        return filer->filerStatus();
    }
    std::vector<double> read;
    read.reserve(count);
    for (std::uint32_t i = 0; i < count; ++i) {
        double value = 0.0;
        if (filer->readDouble(&value) != Hosk::eOk) {
            return filer->filerStatus();
        }
        read.push_back(value);
    }
    values = std::move(read);
    return Hosk::eOk;
}
