#include "memory_pool.h"

namespace nyplot {
namespace {

// Every request is rounded up so that the nodes' pointers stay aligned.
constexpr std::size_t kAlignment = alignof(void*);

std::size_t rounded(std::size_t bytes) { return (bytes + kAlignment - 1) / kAlignment * kAlignment; }

}  // namespace

void* MemoryPool::allocate(std::size_t bytes) {
  const std::size_t size = rounded(bytes);
  if (blocks_.empty() || blocks_.back().capacity - blocks_.back().used < size) {
    add_block();
    if (blocks_.back().capacity < size) throw PoolExhausted{blocks_.size()};
  }
  Block& block = blocks_.back();
  void* result = block.data.get() + block.used;
  block.used += size;
  return result;
}

void MemoryPool::add_block() {
  if (blocks_.size() >= maxBlocks_) throw PoolExhausted{blocks_.size()};
  // Ask for a full block and settle for less when memory is short.
  for (std::size_t size = kBlockSize; size >= kMinBlockSize; size /= 2) {
    std::unique_ptr<std::byte[]> data(new (std::nothrow) std::byte[size]);
    if (data) {
      blocks_.push_back(Block{std::move(data), size, 0});
      return;
    }
  }
  throw PoolExhausted{blocks_.size()};
}

void MemoryPool::release() {
  blocks_.clear();
  blocks_.shrink_to_fit();
}

}  // namespace nyplot
