#include "platform/time/FramePool.h"

#include <array>
#include <new>

namespace {
constexpr std::size_t kGranule = 64;  // size classes are multiples of this
constexpr std::size_t kClasses = 32;  // up to 2 KiB
constexpr std::size_t kKeptPerClass = 256;

struct FreeBlock {
    FreeBlock* next;
};

struct Pool {
    std::array<FreeBlock*, kClasses> heads{};
    std::array<std::size_t, kClasses> counts{};
    ~Pool() {
        for (FreeBlock* head : heads)
            while (head) {
                FreeBlock* next = head->next;
                ::operator delete(head);
                head = next;
            }
    }
};

thread_local Pool pool;

/// The class of a size, or kClasses when it is too big to keep.
std::size_t ClassOf(std::size_t size) { return size == 0 ? 0 : (size - 1) / kGranule; }
}  // namespace

// Under AddressSanitizer every frame goes to the heap, so a frame used after its end is caught.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kPooling = false;
#else
constexpr bool kPooling = true;
#endif

void* FramePool::Allocate(std::size_t size) {
    const std::size_t c = kPooling ? ClassOf(size) : kClasses;
    if (c >= kClasses) return ::operator new(size);
    if (FreeBlock* block = pool.heads[c]) {
        pool.heads[c] = block->next;
        --pool.counts[c];
        return block;
    }
    return ::operator new((c + 1) * kGranule);
}

void FramePool::Free(void* block, std::size_t size) noexcept {
    if (!block) return;
    const std::size_t c = kPooling ? ClassOf(size) : kClasses;
    if (c >= kClasses || pool.counts[c] >= kKeptPerClass) {
        ::operator delete(block);
        return;
    }
    auto* free = static_cast<FreeBlock*>(block);
    free->next = pool.heads[c];
    pool.heads[c] = free;
    ++pool.counts[c];
}

std::size_t FramePool::FreeBlocks() {
    std::size_t n = 0;
    for (std::size_t count : pool.counts) n += count;
    return n;
}
