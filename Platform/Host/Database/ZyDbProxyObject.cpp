#include "ZyDbProxyObject.h"

ZYRX_DEFINE_MEMBERS(ZyDbProxyObject, ZyDbObject,
                    ZyRxClassSpec::longForm(0, 0, 0, L"PROXY_OBJECT", L"ZyDb").withConstructor());

namespace {

constexpr std::size_t kBytesPerIdEntry = 1; // the kind byte; the id itself lies in the side list

} // namespace

ZyDbProxyObject::ZyDbProxyObject(std::wstring className, std::vector<std::uint8_t> bytes,
                                 std::vector<ZyDbPmfFiler::IdItem> ids)
    : m_className(std::move(className)), m_bytes(std::move(bytes)), m_ids(std::move(ids))
{
}

Hosk::ErrorStatus ZyDbProxyObject::pmfOutFields(ZyDbPmfFiler* filer) const
{
    if (filer->filerType() == ZyDb::kFileFiler) {
        // The record as it was read: the base fields of its class are among the kept bytes.
        filer->writeBytes(m_bytes.data(), m_bytes.size());
        for (const ZyDbPmfFiler::IdItem& item : m_ids) {
            filer->writeId(item.id, item.kind);
        }
        return filer->filerStatus();
    }
    const Hosk::ErrorStatus base = ZyDbObject::pmfOutFields(filer);
    if (base != Hosk::eOk) {
        return base;
    }
    filer->writeString(m_className);
    filer->writeUInt32(static_cast<std::uint32_t>(m_bytes.size()));
    filer->writeBytes(m_bytes.data(), m_bytes.size());
    filer->writeUInt32(static_cast<std::uint32_t>(m_ids.size()));
    for (const ZyDbPmfFiler::IdItem& item : m_ids) {
        filer->writeUInt8(item.kind);
        filer->writeId(item.id, item.kind);
    }
    return filer->filerStatus();
}

Hosk::ErrorStatus ZyDbProxyObject::pmfInFields(ZyDbPmfFiler* filer)
{
    if (filer->filerType() == ZyDb::kFileFiler) {
        // Everything that remains of the record is kept.
        std::vector<std::uint8_t> bytes(filer->bytesRemaining());
        filer->readBytes(bytes.data(), bytes.size());
        std::vector<ZyDbPmfFiler::IdItem> ids;
        while (filer->idsRemaining() > 0 && filer->filerStatus() == Hosk::eOk) {
            ZyDbPmfFiler::IdItem item;
            filer->readId(&item.id, &item.kind);
            ids.push_back(item);
        }
        if (filer->filerStatus() == Hosk::eOk) {
            m_bytes = std::move(bytes);
            m_ids = std::move(ids);
        }
        return filer->filerStatus();
    }
    const Hosk::ErrorStatus base = ZyDbObject::pmfInFields(filer);
    if (base != Hosk::eOk) {
        return base;
    }
    std::wstring className;
    std::uint32_t byteCount = 0;
    std::uint32_t idCount = 0;
    filer->readString(&className);
    filer->readCount(&byteCount, 1);
    std::vector<std::uint8_t> bytes(filer->filerStatus() == Hosk::eOk ? byteCount : 0);
    filer->readBytes(bytes.data(), bytes.size());
    filer->readCount(&idCount, kBytesPerIdEntry);
    std::vector<ZyDbPmfFiler::IdItem> ids;
    for (std::uint32_t i = 0; i < idCount && filer->filerStatus() == Hosk::eOk; ++i) {
        std::uint8_t kind = 0;
        ZyDbPmfFiler::IdItem item;
        filer->readUInt8(&kind);
        filer->readId(&item.id);
        item.kind = static_cast<ZyDb::ReferenceKind>(kind);
        ids.push_back(item);
    }
    if (filer->filerStatus() == Hosk::eOk) {
        m_className = std::move(className);
        m_bytes = std::move(bytes);
        m_ids = std::move(ids);
    }
    return filer->filerStatus();
}
