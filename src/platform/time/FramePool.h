#pragma once
// Memory for coroutine frames. A routine's frame is allocated when it starts and freed when it
// ends; routines that start every few seconds (a blink, a delayed call) would otherwise cost a heap
// allocation each. Freed blocks are kept in free lists by size class and handed out again, so once
// the game has warmed up starting a routine allocates nothing. Frames above the largest class go to
// the heap as usual. One pool per thread: frames are made and freed on the thread that runs them.

#include <cstddef>

namespace FramePool {
void* Allocate(std::size_t size);
void Free(void* block, std::size_t size) noexcept;
/// Blocks waiting in the free lists (for tests).
std::size_t FreeBlocks();
}  // namespace FramePool
