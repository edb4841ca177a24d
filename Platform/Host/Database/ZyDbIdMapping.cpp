#include "ZyDbIdMapping.h"

#include "ZyDbDeepCloneScope.h"

ZyDbIdMapping::ZyDbIdMapping(ZyDb::DeepCloneType context, ZyDbDatabase* origin, ZyDbDatabase* destination)
    : mContext(context), mOrigin(origin), mDestination(destination)
{
}

bool ZyDbIdMapping::compute(ZyDbIdPair& pair) const
{
    const auto found = mIndex.find(pair.key);
    if (found == mIndex.end())
        return false;
    pair = mPairs[found->second];
    return true;
}

void ZyDbIdMapping::assign(const ZyDbIdPair& pair)
{
    const auto found = mIndex.find(pair.key);
    if (found != mIndex.end()) {
        mPairs[found->second] = pair;
        return;
    }
    mIndex.emplace(pair.key, mPairs.size());
    mPairs.push_back(pair);
}

bool ZyDbIdMapping::del(ZyDbObjectId key)
{
    const auto found = mIndex.find(key);
    if (found == mIndex.end())
        return false;
    const std::size_t position = found->second;
    mPairs.erase(mPairs.begin() + static_cast<std::ptrdiff_t>(position));
    mIndex.erase(found);
    for (auto& [id, index] : mIndex) {
        if (index > position)
            --index;
    }
    return true;
}

ZyDbIdMapping* ZyDbIdMapping::current()
{
    return ZyDbDeepCloneScope::runningMapping();
}

bool ZyDbIdMappingIter::getMap(ZyDbIdPair& pair) const
{
    if (done())
        return false;
    pair = mMapping.pairs()[mPosition];
    return true;
}
