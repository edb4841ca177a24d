// An xrecord: a database object that holds a chain of (group code, value) items. Chains are copied in and
// out, so the caller keeps ownership of what it passes and frees what it gets.
#pragma once

#include "ZyDbObject.h"
#include "ZyDbResbuf.h"

class ZyDbXrecord : public ZyDbObject {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbXrecord);

    ZyDbXrecord() = default;

    // A copy of the items for the caller to free with zyutRelRb; null when empty.
    [[nodiscard]] Hosk::ErrorStatus rbChain(resbuf** chain) const;
    // Replaces the items with a copy of the chain; an item of an unknown code gives 51 and changes nothing.
    [[nodiscard]] Hosk::ErrorStatus setFromRbChain(const resbuf* chain);

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    ZyDbResbuf::ChainPtr m_items;
};
