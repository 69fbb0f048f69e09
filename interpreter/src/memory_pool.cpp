#include "memory_pool.h"

namespace nyplot {
namespace {

// Every request is rounded up so that the nodes' pointers stay aligned.
constexpr std::size_t kAlignment = alignof(void*);

std::size_t rounded(std::size_t bytes) { return (bytes + kAlignment - 1) / kAlignment * kAlignment; }

constexpr std::size_t kBlocksPerSlab = MappedSlab::kSize / MemoryPool::kBlockSize;
static_assert(kBlocksPerSlab * MemoryPool::kBlockSize == MappedSlab::kSize);

}  // namespace

void* MemoryPool::allocate(std::size_t bytes) {
  const std::size_t size = rounded(bytes);
  if (blocks_.empty() || blocks_.back().capacity - blocks_.back().used < size) {
    add_block();
    if (blocks_.back().capacity < size) throw PoolExhausted{blocks_.size()};
  }
  Block& block = blocks_.back();
  void* result = block.data + block.used;
  block.used += size;
  return result;
}

// Small plots take a few blocks of their own, as ordinary allocations;
// a pool that keeps growing takes its blocks from slabs. When the system
// maps no slab, blocks of their own go on as long as there are any.
void MemoryPool::add_block() {
  if (blocks_.size() >= maxBlocks_) throw PoolExhausted{blocks_.size()};
  std::byte* data = blocks_.size() >= kBlocksBeforeSlabs ? block_from_slab() : nullptr;
  std::size_t capacity = kBlockSize;
  if (data == nullptr) data = block_from_heap(capacity);
  if (data == nullptr) throw PoolExhausted{blocks_.size()};
  blocks_.push_back(Block{data, capacity, 0});
}

std::byte* MemoryPool::block_from_slab() {
  if (slabs_.empty() || slabBlocksTaken_ == kBlocksPerSlab) {
    MappedSlab slab = MappedSlab::map();
    if (!slab) return nullptr;
    slabs_.push_back(std::move(slab));
    slabBlocksTaken_ = 0;
  }
  return slabs_.back().data() + kBlockSize * slabBlocksTaken_++;
}

// Asks for a full block and settles for less when memory is short.
std::byte* MemoryPool::block_from_heap(std::size_t& capacity) {
  for (std::size_t size = kBlockSize; size >= kMinBlockSize; size /= 2) {
    std::unique_ptr<std::byte[]> data(new (std::nothrow) std::byte[size]);
    if (data) {
      capacity = size;
      heapBlocks_.push_back(std::move(data));
      return heapBlocks_.back().get();
    }
  }
  return nullptr;
}

void MemoryPool::release() {
  blocks_.clear();
  blocks_.shrink_to_fit();
  heapBlocks_.clear();
  heapBlocks_.shrink_to_fit();
  slabs_.clear();
  slabs_.shrink_to_fit();
  slabBlocksTaken_ = 0;
}

}  // namespace nyplot
