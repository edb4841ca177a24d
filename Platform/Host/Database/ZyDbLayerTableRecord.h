// A layer: colour index, line type, and the off, frozen and locked states. Entities on a locked layer refuse
// to open for write with 94 (undo passes the lock by); the test lives in the entity's isWriteLocked.
#pragma once

#include "ZyDbSymbolTableRecord.h"

class ZyDbLayerTableRecord : public ZyDbSymbolTableRecord {
public:
    ZYRX_DECLARE_MEMBERS(ZyDbLayerTableRecord);

    std::int16_t colorIndex() const { return m_colorIndex; }
    void setColorIndex(std::int16_t index) { setField(m_colorIndex, index); }
    ZyDbObjectId linetypeObjectId() const { return m_linetype; }
    void setLinetypeObjectId(ZyDbObjectId id) { setField(m_linetype, id); }
    bool isOff() const { return m_off; }
    void setIsOff(bool off) { setField(m_off, off); }
    bool isFrozen() const { return m_frozen; }
    void setIsFrozen(bool frozen) { setField(m_frozen, frozen); }
    bool isLocked() const { return m_locked; }
    void setIsLocked(bool locked) { setField(m_locked, locked); }

    [[nodiscard]] Hosk::ErrorStatus pmfInFields(ZyDbPmfFiler* filer) override;
    [[nodiscard]] Hosk::ErrorStatus pmfOutFields(ZyDbPmfFiler* filer) const override;

private:
    std::int16_t m_colorIndex = ZyDb::kColorWhite;
    ZyDbObjectId m_linetype;
    bool m_off = false;
    bool m_frozen = false;
    bool m_locked = false;
};
