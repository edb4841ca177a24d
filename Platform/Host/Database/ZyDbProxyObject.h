// An object whose class this program does not know, or knows only in an older version: the record's fields
// and ids are kept as they were read and written back unchanged on saving. Its frame (owner, extension
// dictionary, extended data) is live like any object's. A typed open of it gives 46.
#pragma once

#include "ZyDbObject.h"
#include "ZyDbPmfFiler.h"

#include <cstdint>
#include <string>
#include <vector>

class ZyDbProxyObject : public ZyDbObject {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbProxyObject);

    ZyDbProxyObject() = default;
    ZyDbProxyObject(std::wstring className, std::vector<std::uint8_t> bytes, std::vector<ZyDbPmfFiler::IdItem> ids);

    // The name of the class whose record this is.
    const std::wstring& originalClassName() const { return m_className; }
    const std::vector<std::uint8_t>& fieldBytes() const { return m_bytes; }
    const std::vector<ZyDbPmfFiler::IdItem>& fieldIds() const { return m_ids; }

    // Writes the kept fields for a file; keeps the kept fields for every other filer too, so that a copy or
    // an undo snapshot restores them.
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    std::wstring m_className;
    std::vector<std::uint8_t> m_bytes;
    std::vector<ZyDbPmfFiler::IdItem> m_ids;
};
