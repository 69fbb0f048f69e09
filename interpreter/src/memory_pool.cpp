#include "memory_pool.h"

#include <algorithm>
#include <utility>

namespace nyplot {
namespace {

// Every request is rounded up so that the nodes' pointers stay aligned.
constexpr std::size_t kAlignment = alignof(void*);

std::size_t rounded(std::size_t bytes) { return (bytes + kAlignment - 1) / kAlignment * kAlignment; }

}  // namespace

void* MemoryPool::allocate(std::size_t bytes) {
  const std::size_t size = rounded(bytes);
  if (block_ == nullptr || capacity_ - used_ < size) {
    add_block();
    if (capacity_ < size) throw PoolExhausted{blocksHeld_};
  }
  void* result = block_ + used_;
  used_ += size;
  return result;
}

void MemoryPool::add_block() {
  if (blocksHeld_ >= maxBlocks_) throw PoolExhausted{blocksHeld_};
  const bool arenaHasRoom = !arenas_.empty() && arenaUsed_ + kBlockSize <= arenas_.back().size();
  const std::size_t arena = LargeBuffer::huge_pages() ? nextArena_ : kBlockSize;
  if (arenaHasRoom || add_arena(arena)) {
    if (!arenaHasRoom) nextArena_ = std::min(nextArena_ * 2, kLargestArena);
    block_ = arenas_.back().data() + arenaUsed_;
    capacity_ = kBlockSize;
    used_ = 0;
    arenaUsed_ += kBlockSize;
  } else if (!add_heap_block()) {
    throw PoolExhausted{blocksHeld_};
  }
  ++blocksHeld_;
}

bool MemoryPool::add_arena(std::size_t wanted) {
  for (std::size_t size = wanted; size >= kBlockSize; size /= 2) {
    LargeBuffer arena(size);
    if (!arena.empty()) {
      arenas_.push_back(std::move(arena));
      arenaUsed_ = 0;
      return true;
    }
  }
  return false;
}

bool MemoryPool::add_heap_block() {
  // Ask for a full block and settle for less when memory is short.
  for (std::size_t size = kBlockSize; size >= kMinBlockSize; size /= 2) {
    std::unique_ptr<std::byte[]> data(new (std::nothrow) std::byte[size]);
    if (data) {
      block_ = data.get();
      capacity_ = size;
      used_ = 0;
      heapBlocks_.push_back(std::move(data));
      return true;
    }
  }
  return false;
}

void MemoryPool::release() {
  arenas_.clear();
  arenas_.shrink_to_fit();
  heapBlocks_.clear();
  heapBlocks_.shrink_to_fit();
  blocksHeld_ = 0;
  nextArena_ = kFirstArena;
  arenaUsed_ = 0;
  block_ = nullptr;
  capacity_ = used_ = 0;
}

void MemoryPool::adopt(MemoryPool&& other) {
  // This pool's own arena stays the last one, the one blocks are cut from.
  const bool ownArena = !arenas_.empty();
  for (LargeBuffer& arena : other.arenas_) arenas_.insert(arenas_.end() - (ownArena ? 1 : 0), std::move(arena));
  if (!ownArena && !arenas_.empty()) arenaUsed_ = arenas_.back().size();
  for (auto& block : other.heapBlocks_) heapBlocks_.push_back(std::move(block));
  blocksHeld_ += other.blocksHeld_;
  other.arenas_.clear();
  other.heapBlocks_.clear();
  other.release();
}

}  // namespace nyplot
