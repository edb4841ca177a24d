/*
 * Gathers what an object reports into two lists, plain ids and full references with their paths,
 * each free of repeats. The forms of add lead into one list or both, and clone information is kept
 * only if its reference was new.
 */
#include "Relations/KalObjReferenceMap.h"

#include <algorithm>

namespace KalRelation {

// A reference reported as 5 is listed by its target as 4, and 3 as 2; kPlainAlias ends up as
// kPlain.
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

bool KalObjReferenceMap::add(const KalDbObjectId& reference, std::int32_t kind)
{
    if (reference.isNull()) {
        return false;
    }
    return addReference(reference.reference(), kind);
}

bool KalObjReferenceMap::add(std::unique_ptr<KalObjReferenceInfo> info)
{
    if (info == nullptr || info->reference().id.isNull()) {
        return false;
    }
    const bool added = info->isThroughBlocks() ? addReference(info->reference(), info->relationKind())
                                               : add(info->reference().id, info->relationKind());
    if (!added) {
        return false;
    }
    m_infos.push_back(std::move(*info));
    return true;
}

bool KalObjReferenceMap::addReference(KalObjectId full, std::int32_t kind)
{
    // With an empty path the reference can enter both lists, and the answer is true if either took
    // it. An id already held as a plain entry still gives true when the full reference is new.
    const bool plain = full.path.empty() && add(full.id, kind);
    if (std::find(m_enhanced.begin(), m_enhanced.end(), full) != m_enhanced.end()) {
        return plain;
    }
    m_enhanced.push_back(std::move(full));
    return true;
}
