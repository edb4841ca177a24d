// A stored object whose count must not be negative, so that an audit has something to find and mend. The test
// module registers it in hosk, the tests in their own process to write drawings that hold it.
#pragma once

#include "ZyDbObject.h"

#include <cstdint>

class HoskFaultyObject : public ZyDbObject {
public:
    ZYRX_DECLARE_MEMBERS(HoskFaultyObject);

    std::int32_t count() const { return m_count; }
    void setCount(std::int32_t count) { setField(m_count, count); }

    // One error for a negative count; with fixErrors the count becomes 0 and the error is fixed.
    [[nodiscard]] Hosk::ErrorStatus audit(ZyDbAuditInfo* info) override;
    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    std::int32_t m_count = 0;
};
