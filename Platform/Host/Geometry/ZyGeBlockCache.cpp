/*
 * Holds the per-thread state of the block cache and the hook that empties it. The first block a
 * thread keeps arms the hook, whose destructor then frees the kept lists.
 */
#include "ZyGeBlockCache.h"

thread_local ZyGeBlockCache::ThreadBlocks ZyGeBlockCache::sThread;

// Gives the thread's kept blocks back when the thread ends; later frees in the thread's end go straight back.
struct ZyGeBlockCacheThreadEnd {
    ZyGeBlockCacheThreadEnd() = default;
    ZyGeBlockCacheThreadEnd(const ZyGeBlockCacheThreadEnd&) = delete;
    ZyGeBlockCacheThreadEnd& operator=(const ZyGeBlockCacheThreadEnd&) = delete;
    ~ZyGeBlockCacheThreadEnd()
    {
        ZyGeBlockCache::ThreadBlocks& blocks = ZyGeBlockCache::sThread;
        blocks.ended = true;
        for (std::size_t step = 0; step < ZyGeBlockCache::kSteps; ++step) {
            while (ZyGeBlockCache::Node* node = blocks.heads[step]) {
                // The link lies inside the block, so the head must move on before the block is
                // freed.
                blocks.heads[step] = ZyGeBlockCache::nextOf(node);
                ZyGeBlockCache::giveBack(node, step);
            }
            blocks.counts[step] = 0;
        }
    }
};

void ZyGeBlockCache::armThreadEnd() noexcept
{
    static_assert(bytesOf(stepOf(kLargestSmall)) == kLargestSmall &&
                      bytesOf(stepOf(kLargestSmall + 1)) == 2 * kLargestSmall &&
                      bytesOf(stepOf(kLargest)) == kLargest && stepOf(kLargest) == kSteps - 1,
                  "every kept size has a step whose blocks hold it");
    // Constructed when a thread first gets here, which registers its destructor for that thread's
    // end; later calls construct nothing.
    thread_local ZyGeBlockCacheThreadEnd end;
    (void)end;
    sThread.armed = true;
}
