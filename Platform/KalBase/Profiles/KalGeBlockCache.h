// Freed blocks of one size, kept for the thread that freed them and handed out again before the general
// allocator is asked. Segments are made and dropped by the thousand (every piece of every Boolean's result is
// a new segment, and the operand it replaces goes), in bursts far larger than the allocator's own per-thread
// cache, so most of them took its slow path.
//
// At most kMaxBlocks blocks are kept per thread; the rest go back at once, and a thread's blocks go back when
// it ends. Builds with the address sanitizer use the general allocator alone, so that it still sees every
// use after free.
#pragma once

#include <cstddef>
#include <new>

template <std::size_t Size>
class KalGeBlockCache {
public:
    static constexpr std::size_t kMaxBlocks = 4096;

    static void* allocate()
    {
        if constexpr (kEnabled) {
            if (!threadEnded()) {
                List& list = threadList();
                if (Node* node = list.head) {
                    list.head = node->next;
                    --list.count;
                    return node;
                }
            }
        }
        return ::operator new(Size);
    }

    static void release(void* block) noexcept
    {
        if constexpr (kEnabled) {
            if (!threadEnded()) {
                List& list = threadList();
                if (list.count < kMaxBlocks) {
                    list.head = new (block) Node{list.head};
                    ++list.count;
                    return;
                }
            }
        }
        ::operator delete(block, Size);
    }

private:
#if defined(__SANITIZE_ADDRESS__)
    static constexpr bool kEnabled = false;
#else
    static constexpr bool kEnabled = true;
#endif
    static_assert(Size >= sizeof(void*), "a free block holds the link to the next");

    struct Node {
        Node* next;
    };
    struct List {
        Node* head = nullptr;
        std::size_t count = 0;
        List() = default;
        List(const List&) = delete;
        List& operator=(const List&) = delete;
        ~List()
        {
            // Blocks freed later in the thread's end, by objects destroyed after this list, go straight back.
            threadEnded() = true;
            while (head != nullptr) {
                Node* next = head->next;
                ::operator delete(static_cast<void*>(head), Size);
                head = next;
            }
        }
    };

    static List& threadList()
    {
        thread_local List list;
        return list;
    }
    // Trivially destructible, so that it can still be read after the list has gone.
    static bool& threadEnded()
    {
        thread_local bool ended = false;
        return ended;
    }
};
