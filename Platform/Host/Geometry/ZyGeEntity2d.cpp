/*
 * Routes heap allocation of 2D entities through ZyGeBlockCache.
 */
#include "ZyGeEntity2d.h"

#include "ZyGeBlockCache.h"

void* ZyGeEntity2d::operator new(std::size_t size)
{
    return ZyGeBlockCache::allocate(size);
}

void ZyGeEntity2d::operator delete(void* block, std::size_t size) noexcept
{
    // The virtual destructor makes size that of the object's real class, matching the allocation.
    ZyGeBlockCache::release(block, size);
}
