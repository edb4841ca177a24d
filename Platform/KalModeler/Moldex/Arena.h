// The memory of one body: entities are placed one after another in blocks that only grow, so that a body's
// entities lie together and are freed at once. Their destructors never run, so an entity is trivially
// destructible or owns nothing while it lives in an arena (kArenaSkipsDestructor). An arena is made on the
// first entity, so an empty body allocates nothing.
#pragma once

#include <cstddef>
#include <memory_resource>
#include <new>
#include <type_traits>
#include <utility>

namespace Moldex {

template <class T>
concept ArenaEntity = std::is_trivially_destructible_v<T> || requires
{
    requires T::kArenaSkipsDestructor;
};

class Arena {
public:
    // Sized for an expected number of bytes, so that a copy fills one block.
    explicit Arena(std::size_t expectedBytes) : resource_(expectedBytes < kMinimumBlock ? kMinimumBlock : expectedBytes)
    {
    }
    Arena(const Arena&) = delete;
    Arena& operator=(const Arena&) = delete;

    template <class T, class... Args>
    T* make(Args&&... args)
    {
        static_assert(ArenaEntity<T>, "arena entities are never destroyed one by one");
        void* place = resource_.allocate(sizeof(T), alignof(T));
        return ::new (place) T(std::forward<Args>(args)...);
    }

private:
    static constexpr std::size_t kMinimumBlock = 1024; // bytes; a box's entities fit about twice
    std::pmr::monotonic_buffer_resource resource_;
};

} // namespace Moldex
