#include "InPlaceEdit/KalProfileDefEditorParams.h"

#include <algorithm>

ZYRX_DEFINE_MEMBERS(KalProfileDefEditorParams, KalInplaceEditingParams, ZyRxClassSpec::shortForm(0).withConstructor());

void KalProfileDefEditorParams::appendPair(ZyDbObjectId editedId, ZyDbObjectId targetId)
{
    const auto found =
        std::find_if(m_pairs.begin(), m_pairs.end(), [&](const auto& pair) { return pair.first == editedId; });
    if (found != m_pairs.end()) {
        found->second = targetId;
    } else {
        m_pairs.emplace_back(editedId, targetId);
    }
}

ZyDbObjectId KalProfileDefEditorParams::targetOf(ZyDbObjectId editedId) const
{
    const auto found =
        std::find_if(m_pairs.begin(), m_pairs.end(), [&](const auto& pair) { return pair.first == editedId; });
    return found != m_pairs.end() ? found->second : ZyDbObjectId::kNull;
}
