// The run's memory: every object node of a run comes from here and the whole
// run is released at once. Blocks of up to 64 KiB turn the many small node
// allocations into pointer bumps. The pool grows while the system gives
// memory, so that plots of tens of millions of segments open; a block limit
// can be set for a pool that must stay small.
//
// Where huge pages pay (see large_buffer.h), the blocks are cut from arenas
// that double in size up to 32 MiB: a small plot takes a few hundred KiB, a
// large one a few dozen mappings, and the arenas from 2 MiB on lie on huge
// pages, where a plot of ten million segments would otherwise take sixty
// thousand page faults. Elsewhere each block comes from the heap, which
// keeps what one run gives back for the next.
#ifndef NYPLOT_MEMORY_POOL_H
#define NYPLOT_MEMORY_POOL_H

#include <cstddef>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "large_buffer.h"

namespace nyplot {

// Thrown when a request finds the pool at its block limit or the system
// gives no block at any size. Caught by the run, which then fails with a
// message of its own.
struct PoolExhausted {
  std::size_t blocksHeld;
};

class MemoryPool {
 public:
  static constexpr std::size_t kBlockSize = 65536;
  static constexpr std::size_t kMinBlockSize = 2048;
  static constexpr std::size_t kUnlimited = std::numeric_limits<std::size_t>::max();

  explicit MemoryPool(std::size_t maxBlocks = kUnlimited) : maxBlocks_(maxBlocks) {}

  // Memory for the rest of the run, aligned for the nodes (pointers and
  // 32-bit integers).
  void* allocate(std::size_t bytes);

  // A value-initialised T in pool memory. Nodes are plain data: the pool
  // never runs destructors.
  template <class T>
  T* make() {
    static_assert(std::is_trivially_destructible_v<T>);
    return new (allocate(sizeof(T))) T{};
  }

  void release();

  // Takes over every block of `other`, which is left empty: the memory of
  // objects made with another pool, now part of this run. Allocation goes
  // on in this pool's own block.
  void adopt(MemoryPool&& other);

  std::size_t blocks_held() const { return blocksHeld_; }

 private:
  static constexpr std::size_t kFirstArena = 256 << 10;
  static constexpr std::size_t kLargestArena = 32 << 20;

  void add_block();
  // A new arena of at most `wanted` bytes, smaller when memory is short;
  // false when none of a block's size can be had.
  bool add_arena(std::size_t wanted);
  // The last resort when no arena can be mapped: a block from the heap,
  // at less than the full size if need be.
  bool add_heap_block();

  std::size_t maxBlocks_;
  std::size_t blocksHeld_ = 0;
  std::size_t nextArena_ = kFirstArena;
  std::vector<LargeBuffer> arenas_;
  std::vector<std::unique_ptr<std::byte[]>> heapBlocks_;
  std::size_t arenaUsed_ = 0;  // of the last arena, in whole blocks
  // The block being filled.
  std::byte* block_ = nullptr;
  std::size_t capacity_ = 0;
  std::size_t used_ = 0;
};

}  // namespace nyplot

#endif
