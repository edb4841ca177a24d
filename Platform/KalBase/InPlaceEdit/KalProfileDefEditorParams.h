// A save request of a profile definition edit: pairs of definitions, each an edited definition and the one
// that takes the edited shape in its place. A save that finds the definition it edits here writes into the
// partner and leaves the edited definition as it was; a save-as finds the definition to save into.
#pragma once

#include "InPlaceEdit/KalInplaceEditingParams.h"

#include "ZyDbObjectId.h"

#include <utility>
#include <vector>

class KalProfileDefEditorParams : public KalInplaceEditingParams {
public:
    ZYRX_DECLARE_MEMBERS(KalProfileDefEditorParams);

    KalProfileDefEditorParams() = default;
    KalProfileDefEditorParams(ZyDbObjectId editedId, ZyDbObjectId targetId) { appendPair(editedId, targetId); }

    // A later pair for the same edited definition replaces the earlier one.
    void appendPair(ZyDbObjectId editedId, ZyDbObjectId targetId);
    // The partner of the edited definition; null when the request names none.
    ZyDbObjectId targetOf(ZyDbObjectId editedId) const;
    const std::vector<std::pair<ZyDbObjectId, ZyDbObjectId>>& pairs() const { return m_pairs; }

private:
    std::vector<std::pair<ZyDbObjectId, ZyDbObjectId>> m_pairs;
};
