// The run's memory: every object node of a run comes from here and the whole
// run is released at once. Blocks of up to 64 KiB turn the many small node
// allocations into pointer bumps. The pool grows while the system gives
// memory, so that plots of tens of millions of segments open; a block limit
// can be set for a pool that must stay small.
#ifndef NYPLOT_MEMORY_POOL_H
#define NYPLOT_MEMORY_POOL_H

#include <cstddef>
#include <limits>
#include <memory>
#include <new>
#include <type_traits>
#include <vector>

#include "mapped_slab.h"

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
  // A pool that has taken this many blocks one by one takes the next ones
  // from slabs (see below).
  static constexpr std::size_t kBlocksBeforeSlabs = 32;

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
  std::size_t block_count() const { return blocks_.size(); }

 private:
  struct Block {
    std::byte* data;
    std::size_t capacity;
    std::size_t used;
  };

  void add_block();
  std::byte* block_from_slab();
  std::byte* block_from_heap(std::size_t& capacity);

  std::size_t maxBlocks_;
  std::vector<Block> blocks_;
  // Who owns the blocks' memory: the first blocks each their own, the rest
  // their slab, which hands them out in order.
  std::vector<std::unique_ptr<std::byte[]>> heapBlocks_;
  std::vector<MappedSlab> slabs_;
  std::size_t slabBlocksTaken_ = 0;
};

}  // namespace nyplot

#endif
