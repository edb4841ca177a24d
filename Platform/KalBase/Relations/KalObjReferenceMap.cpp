#include "Relations/KalObjReferenceMap.h"

namespace KalRelation {

Kind listedKind(std::int32_t reportedKind)
{
    switch (reportedKind) {
    case kAnchoredTo:
        return kAnchoredListed;
    case kSecondHost:
        return kSecondHostListed;
    case kMerged:
        return kMerged;
    default:
        return kPlain;
    }
}

bool isTwoWay(std::int32_t reportedKind)
{
    return reportedKind == kAnchoredTo || reportedKind == kSecondHost;
}

} // namespace KalRelation

bool KalObjReferenceMap::add(ZyDbObjectId id, std::int32_t kind)
{
    if (id.isNull() || !m_ids.insert(id).second) {
        return false;
    }
    m_entries.push_back({id, kind});
    return true;
}

bool KalObjReferenceMap::setLastKind(std::int32_t kind)
{
    if (m_entries.empty()) {
        return false;
    }
    m_entries.back().kind = kind;
    return true;
}
