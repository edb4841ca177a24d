// A save request of the plan modifier editor: the style that takes the shape (a save-as target), the temporary
// style that was edited, and the modifier of the wall it concerns.
#pragma once

#include "InPlaceEdit/KalInplaceEditingParams.h"

#include "ZyDbObjectId.h"

#include <cstdint>

class KalWallModifierEditorParams : public KalInplaceEditingParams {
public:
    ZYRX_DECLARE_MEMBERS(KalWallModifierEditorParams);

    // The request names no modifier of the wall.
    static constexpr std::int32_t kNoModifier = -1;

    ZyDbObjectId targetStyleId() const { return m_targetStyleId; }
    void setTargetStyleId(ZyDbObjectId id) { m_targetStyleId = id; }
    ZyDbObjectId editedStyleId() const { return m_editedStyleId; }
    void setEditedStyleId(ZyDbObjectId id) { m_editedStyleId = id; }
    // The index of the modifier in the wall's list.
    std::int32_t wallModifierIndex() const { return m_wallModifierIndex; }
    void setWallModifierIndex(std::int32_t index) { m_wallModifierIndex = index; }

private:
    ZyDbObjectId m_targetStyleId;
    ZyDbObjectId m_editedStyleId;
    std::int32_t m_wallModifierIndex = kNoModifier;
};
