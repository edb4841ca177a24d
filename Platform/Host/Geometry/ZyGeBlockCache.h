#pragma once

// Freed memory blocks, kept for the thread that freed them and handed out again before the general allocator is
// asked. Geometry algorithms make and drop small objects by the thousand in bursts (the working containers of a
// Boolean, the segments of its result), far more than the general allocator keeps in its own per-thread cache,
// so without this most of them take its slow path.
//
// Blocks are sorted by size into steps of kGranule bytes up to kLargestSmall, and above it into powers of two up
// to kLargest, so that the growing arrays of a large Boolean are recycled too; larger blocks go to the general
// allocator. At most kBytesPerSize bytes are kept per size and thread; the rest go back at once, and a thread's
// blocks go back when it ends. Under the address sanitizer a kept block is poisoned whole, but for the moment its
// link is read or written, and a block handed out is open only as far as the size asked, so that the sanitizer
// still sees every use of a block after it was freed and every write past its end. Built with
// QUINTOR_PLAIN_ALLOCATION (the build option QUINTOR_BLOCK_CACHE off), it keeps nothing: every block comes from
// the general allocator and goes back to it, where the sanitizer also holds freed blocks back from reuse and
// catches a block released twice.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <new>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#endif

class ZyGeBlockCache {
public:
#if defined(QUINTOR_PLAIN_ALLOCATION)
    static constexpr bool kKeepsBlocks = false;
#else
    static constexpr bool kKeepsBlocks = true;
#endif
    // Bytes: the general allocator's own alignment, so every block of a size is aligned as it would be.
    static constexpr std::size_t kGranule = __STDCPP_DEFAULT_NEW_ALIGNMENT__;
    static constexpr std::size_t kLargestSmall = 1024;        // bytes: the largest size of a kGranule step
    static constexpr std::size_t kLargest = 64 * 1024;        // bytes: the largest size kept at all
    static constexpr std::size_t kBytesPerSize = 1024 * 1024; // bytes kept per size and thread

    // A block of at least `size` bytes, aligned for any type of the general allocator's alignment.
    static void* allocate(std::size_t size)
    {
        if (kKeepsBlocks && size <= kLargest) {
            const std::size_t step = stepOf(size);
            if (Node* node = sThread.heads[step]) {
                sThread.heads[step] = nextOf(node);
                --sThread.counts[step];
                return handOut(node, size, step);
            }
            // Whole for its step, also once the thread's blocks went back and none are kept for it: another
            // thread that frees the block keeps it for that step, and hands it out for any size of the step.
            return handOut(::operator new(bytesOf(step)), size, step);
        }
        return ::operator new(size);
    }

    // Gives back a block that allocate handed out for the same `size`, possibly on another thread.
    static void release(void* block, std::size_t size) noexcept
    {
        if (kKeepsBlocks && size <= kLargest) {
            const std::size_t step = stepOf(size);
            if (!sThread.ended && sThread.counts[step] < kBytesPerSize / bytesOf(step)) {
                if (!sThread.armed)
                    armThreadEnd();
                sThread.heads[step] = keep(block, sThread.heads[step], step);
                ++sThread.counts[step];
                return;
            }
            giveBack(block, step);
            return;
        }
        ::operator delete(block, size);
    }

private:
    static constexpr std::size_t kSmallSteps = kLargestSmall / kGranule;
    static constexpr std::size_t kSteps =
        kSmallSteps + static_cast<std::size_t>(std::bit_width(kLargest) - std::bit_width(kLargestSmall));
    static_assert(kLargestSmall % kGranule == 0 && kGranule >= sizeof(void*),
                  "a free block holds the link to the next");
    static_assert(std::has_single_bit(kLargestSmall) && std::has_single_bit(kLargest) && kLargest > kLargestSmall,
                  "the large steps are powers of two");
    static_assert(kBytesPerSize / kGranule <= std::numeric_limits<std::uint32_t>::max(), "counts fit their type");

    // Sizes 1 to kGranule share the first step; a request of nothing takes the first step too. Above
    // kLargestSmall, a size takes the step of the next power of two.
    static constexpr std::size_t stepOf(std::size_t size)
    {
        if (size <= kLargestSmall)
            return size == 0 ? 0 : (size - 1) / kGranule;
        return kSmallSteps + static_cast<std::size_t>(std::bit_width(size - 1) - std::bit_width(kLargestSmall));
    }
    static constexpr std::size_t bytesOf(std::size_t step)
    {
        return step < kSmallSteps ? (step + 1) * kGranule : kLargestSmall << (step - kSmallSteps + 1);
    }

    struct Node {
        Node* next;
    };

    // A kept block is closed to the sanitizer whole, but for its link while the link is written or read.
    static Node* keep(void* block, Node* next, std::size_t step) noexcept
    {
        open(block, sizeof(Node));
        Node* node = new (block) Node{next};
        close(block, bytesOf(step));
        return node;
    }
    static Node* nextOf(Node* node) noexcept
    {
        open(node, sizeof(Node));
        return node->next;
    }
    // A block handed out is open only for the bytes asked; the rest of its step stays closed.
    static void* handOut(void* block, std::size_t size, std::size_t step) noexcept
    {
        close(block, bytesOf(step));
        open(block, size);
        return block;
    }
    // The general allocator takes a block back open whole, as it handed it out.
    static void giveBack(void* block, std::size_t step) noexcept
    {
        open(block, bytesOf(step));
        ::operator delete(block, bytesOf(step));
    }
#if defined(__SANITIZE_ADDRESS__)
    static void open(void* bytes, std::size_t size) noexcept
    {
        ASAN_UNPOISON_MEMORY_REGION(bytes, size);
    }
    static void close(void* bytes, std::size_t size) noexcept
    {
        ASAN_POISON_MEMORY_REGION(bytes, size);
    }
#else
    static void open(void*, std::size_t) noexcept {}
    static void close(void*, std::size_t) noexcept {}
#endif
    // Plain data, zero at the start of every thread, so that reaching it costs no check of its construction;
    // it stays readable until the thread has gone, after its blocks went back.
    struct ThreadBlocks {
        Node* heads[kSteps];
        std::uint32_t counts[kSteps];
        bool armed; // the thread's end will give its blocks back
        bool ended; // they went back: the general allocator serves the thread from now on
    };
    // The platform's libraries are loaded with the program, never opened later, so their thread data lies in
    // the block the program starts with and is reached directly.
    [[gnu::tls_model("initial-exec")]] static thread_local ThreadBlocks sThread;

    // Makes the thread's end give back the blocks kept for it.
    static void armThreadEnd() noexcept;
    friend struct ZyGeBlockCacheThreadEnd;
};

// A standard allocator over the block cache, for containers that are filled and dropped in bursts. Any instance
// frees what any other allocated.
template <class T>
class ZyGeCachedAllocator {
public:
    using value_type = T;

    ZyGeCachedAllocator() noexcept = default;
    template <class U>
    ZyGeCachedAllocator(const ZyGeCachedAllocator<U>&) noexcept
    {
    }

    T* allocate(std::size_t count)
    {
        if (count > std::numeric_limits<std::size_t>::max() / sizeof(T))
            throw std::bad_array_new_length();
        if constexpr (alignof(T) > ZyGeBlockCache::kGranule)
            return static_cast<T*>(::operator new(count * sizeof(T), std::align_val_t(alignof(T))));
        else
            return static_cast<T*>(ZyGeBlockCache::allocate(count * sizeof(T)));
    }

    void deallocate(T* block, std::size_t count) noexcept
    {
        if constexpr (alignof(T) > ZyGeBlockCache::kGranule)
            ::operator delete(block, count * sizeof(T), std::align_val_t(alignof(T)));
        else
            ZyGeBlockCache::release(block, count * sizeof(T));
    }

    template <class U>
    bool operator==(const ZyGeCachedAllocator<U>&) const noexcept
    {
        return true;
    }
};
