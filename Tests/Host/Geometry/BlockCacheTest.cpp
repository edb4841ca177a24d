#include <algorithm>
#include <cstdint>
#include <cstring>
#include <map>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <gtest/gtest.h>

#include "ZyGeBlockCache.h"

namespace {

struct Block {
    unsigned char* bytes;
    std::size_t size;
};

// Fills each block whole with a byte of its own, so that a block handed out smaller than asked spoils a
// neighbour's bytes.
void fill(const std::vector<Block>& blocks)
{
    for (std::size_t i = 0; i < blocks.size(); ++i)
        std::memset(blocks[i].bytes, static_cast<int>(i % 251), blocks[i].size);
}

void expectFilled(const std::vector<Block>& blocks)
{
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const auto expected = static_cast<unsigned char>(i % 251);
        EXPECT_TRUE(std::all_of(blocks[i].bytes, blocks[i].bytes + blocks[i].size,
                                [&](unsigned char byte) { return byte == expected; }))
            << "block of " << blocks[i].size << " bytes";
    }
}

// Sizes across every step of the cache and past its largest, in an order that mixes them: every seventh size
// through the small steps, and either side of each power of two above them.
std::vector<std::size_t> mixedSizes(bool reversed)
{
    std::vector<std::size_t> sizes;
    for (std::size_t size = 1; size <= ZyGeBlockCache::kLargestSmall + 3 * ZyGeBlockCache::kGranule; size += 7)
        for (int copy = 0; copy < 3; ++copy)
            sizes.push_back(size);
    for (std::size_t power = ZyGeBlockCache::kLargestSmall; power <= ZyGeBlockCache::kLargest; power *= 2)
        for (std::size_t size : {power - 1, power, power + 1, power + power / 2})
            for (int copy = 0; copy < 3; ++copy)
                sizes.push_back(size);
    if (reversed)
        std::reverse(sizes.begin(), sizes.end());
    return sizes;
}

} // namespace

TEST(ZyGeBlockCache, RecycledBlocksAreWholeAlignedAndApart)
{
    for (const bool reversed : {false, true}) {
        std::vector<Block> blocks;
        for (std::size_t size : mixedSizes(reversed))
            blocks.push_back({static_cast<unsigned char*>(ZyGeBlockCache::allocate(size)), size});
        fill(blocks);
        expectFilled(blocks);
        for (const Block& block : blocks) {
            EXPECT_EQ(reinterpret_cast<std::uintptr_t>(block.bytes) % ZyGeBlockCache::kGranule, 0u);
            ZyGeBlockCache::release(block.bytes, block.size);
        }
    }
}

#if !defined(QUINTOR_PLAIN_ALLOCATION)
TEST(ZyGeBlockCache, AFreedBlockServesTheNextRequestOfItsStep)
{
    // 40 and 48 bytes share a step of 16, 1100 and 2048 bytes the step of 2048, and a block of 2048 filled
    // whole must not spoil one of 1100 from the step below; sizes past the largest are not kept.
    struct Case {
        std::size_t freed, asked;
    };
    for (const Case& c :
         {Case{40, 48}, Case{1100, 2048}, Case{ZyGeBlockCache::kLargest - 1, ZyGeBlockCache::kLargest}}) {
        void* first = ZyGeBlockCache::allocate(c.freed);
        ZyGeBlockCache::release(first, c.freed);
        void* second = ZyGeBlockCache::allocate(c.asked);
        EXPECT_EQ(second, first) << c.freed << " then " << c.asked;
        std::memset(second, 1, c.asked);
        ZyGeBlockCache::release(second, c.asked);
    }
    void* large = ZyGeBlockCache::allocate(ZyGeBlockCache::kLargest + 1);
    ASSERT_NE(large, nullptr);
    ZyGeBlockCache::release(large, ZyGeBlockCache::kLargest + 1);
}

#if defined(__GLIBC__)
TEST(ZyGeBlockCache, ABlockAskedForAsAThreadEndsServesItsWholeStepOnAnother)
{
    // A thread's own thread-local objects may still make and drop blocks after its kept ones went back. One made
    // then and freed on another thread is kept there for its step and handed out for the step's largest size.
    constexpr std::size_t asked = ZyGeBlockCache::kGranule + 4;
    constexpr std::size_t largest = 2 * ZyGeBlockCache::kGranule;
    static void* late = nullptr;
    struct AtThreadEnd {
        ~AtThreadEnd() { late = ZyGeBlockCache::allocate(asked); }
    };
    std::thread([] {
        // Made before the cache's own end, which the first freed block sets up, and so undone after it.
        thread_local AtThreadEnd atEnd;
        (void)atEnd;
        ZyGeBlockCache::release(ZyGeBlockCache::allocate(asked), asked);
    }).join();
    ASSERT_NE(late, nullptr);
    ZyGeBlockCache::release(late, asked);
    void* again = ZyGeBlockCache::allocate(largest);
    EXPECT_EQ(again, late);
    EXPECT_GE(malloc_usable_size(again), largest);
    ZyGeBlockCache::release(again, largest);
}
#endif
#endif

#if defined(__SANITIZE_ADDRESS__) && !defined(QUINTOR_PLAIN_ALLOCATION)
// A kept block is closed to the address sanitizer, so touching it after it was freed, on its own thread or on
// another, stops the program as touching freed memory does; a block handed out is open only for the size asked.
TEST(ZyGeBlockCacheDeathTest, TouchingAKeptBlockOrPastTheSizeAskedIsCaught)
{
    enum class Freed { no, here, fromAnotherThread, byAThreadThatEnded };
    struct Case {
        std::size_t size;
        std::size_t touched; // byte written
        Freed freed;
        const char* report;
    };
    const Case cases[] = {
        {40, 0, Freed::here, "use-after-poison"},
        {40, 8, Freed::here, "use-after-poison"}, // beside the link to the next block
        {1, 0, Freed::here, "use-after-poison"},
        {1100, 1099, Freed::here, "use-after-poison"},
        {ZyGeBlockCache::kLargest, 0, Freed::here, "use-after-poison"},
        {40, 20, Freed::fromAnotherThread, "use-after-poison"},
        {40, 20, Freed::byAThreadThatEnded, "heap-use-after-free"},
        {40, 40, Freed::no, "use-after-poison"}, // past the size, within the step of 48
        {1100, 1100, Freed::no, "use-after-poison"},
    };
    for (const Case& c : cases) {
        EXPECT_DEATH(
            {
                unsigned char* block = nullptr;
                switch (c.freed) {
                case Freed::no:
                    block = static_cast<unsigned char*>(ZyGeBlockCache::allocate(c.size));
                    break;
                case Freed::here:
                    block = static_cast<unsigned char*>(ZyGeBlockCache::allocate(c.size));
                    ZyGeBlockCache::release(block, c.size);
                    break;
                case Freed::fromAnotherThread:
                    // Made on a thread that has ended, freed and kept here.
                    std::thread([&] { block = static_cast<unsigned char*>(ZyGeBlockCache::allocate(c.size)); }).join();
                    ZyGeBlockCache::release(block, c.size);
                    break;
                case Freed::byAThreadThatEnded:
                    // Kept by the thread that freed it, and handed back to the general allocator as it ended.
                    block = static_cast<unsigned char*>(ZyGeBlockCache::allocate(c.size));
                    std::thread([&] { ZyGeBlockCache::release(block, c.size); }).join();
                    break;
                }
                static_cast<volatile unsigned char*>(block)[c.touched] = 1;
            },
            c.report)
            << c.size << " bytes, byte " << c.touched;
    }
}
#endif

#if defined(__SANITIZE_ADDRESS__) && defined(QUINTOR_PLAIN_ALLOCATION)
// Allocating plainly, every block goes back to the general allocator, where the address sanitizer holds it back
// from reuse and knows it is free: touching it after its size was asked for again, or releasing it twice, stops
// the program, for sizes the cache would keep and for larger ones.
TEST(ZyGeBlockCacheDeathTest, PlainBlocksAreHeldBackAndReleasedOnce)
{
    for (const std::size_t size : {std::size_t{40}, std::size_t{1100}, ZyGeBlockCache::kLargest + 1}) {
        EXPECT_DEATH(
            {
                // Held where the compiler cannot follow it, which would refuse the use after the release.
                unsigned char* volatile block = static_cast<unsigned char*>(ZyGeBlockCache::allocate(size));
                ZyGeBlockCache::release(block, size);
                void* again = ZyGeBlockCache::allocate(size);
                static_cast<volatile unsigned char*>(block)[0] = 1;
                ZyGeBlockCache::release(again, size);
            },
            "heap-use-after-free")
            << size << " bytes";
        EXPECT_DEATH(
            {
                void* volatile block = ZyGeBlockCache::allocate(size);
                ZyGeBlockCache::release(block, size);
                ZyGeBlockCache::release(block, size);
            },
            "double-free")
            << size << " bytes";
    }
}
#endif

TEST(ZyGeCachedAllocator, ContainersMayBeFreedOnAnotherThreadAndOutliveTheirs)
{
    using Values = std::vector<int, ZyGeCachedAllocator<int>>;
    using ById = std::map<int, Values, std::less<int>, ZyGeCachedAllocator<std::pair<const int, Values>>>;
    ById made;
    // The worker allocates, keeps some of its own frees and ends; its blocks must survive it and go back here.
    std::thread worker([&] {
        ById scratch;
        for (int i = 0; i < 200; ++i) {
            scratch[i].assign(static_cast<std::size_t>(i % 37 + 1), i);
            made[i] = scratch[i];
        }
    });
    worker.join();
    ASSERT_EQ(made.size(), 200u);
    for (const auto& [id, values] : made)
        EXPECT_EQ(values, Values(static_cast<std::size_t>(id % 37 + 1), id));
    made.clear();
}
