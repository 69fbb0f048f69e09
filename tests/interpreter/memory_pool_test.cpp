// The run's memory pool: blocks cut from arenas, and the memory of another
// pool taken over whole.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <vector>

#include "memory_pool.h"

namespace nyplot {
namespace {

struct Filled {
  unsigned char* at;
  std::size_t size;
  unsigned char value;
};

// Requests of mixed sizes, each filled with its own byte.
std::vector<Filled> fill(MemoryPool& pool, int count, unsigned char first) {
  std::vector<Filled> filled;
  for (int i = 0; i < count; ++i) {
    const std::size_t size = 24 + static_cast<std::size_t>(i % 7) * 4000;
    auto* at = static_cast<unsigned char*>(pool.allocate(size));
    const auto value = static_cast<unsigned char>(first + i);
    std::memset(at, value, size);
    filled.push_back({at, size, value});
  }
  return filled;
}

bool intact(const std::vector<Filled>& filled) {
  for (const Filled& f : filled)
    for (std::size_t i = 0; i < f.size; ++i)
      if (f.at[i] != f.value) return false;
  return true;
}

TEST(MemoryPool, AdoptedMemoryStaysWhileBothGoOnAllocating) {
  // Thousands of requests reach past the first arenas, so that blocks come
  // from several of them in each pool.
  for (const int ownRequests : {0, 3, 3000}) {
    MemoryPool run;
    MemoryPool piece;
    const std::vector<Filled> own = fill(run, ownRequests, 1);
    const std::vector<Filled> adopted = fill(piece, 3000, 101);
    const std::size_t blocks = run.blocks_held() + piece.blocks_held();
    run.adopt(std::move(piece));
    EXPECT_EQ(run.blocks_held(), blocks);
    EXPECT_EQ(piece.blocks_held(), 0u);
    const std::vector<Filled> later = fill(run, 3000, 201);
    EXPECT_TRUE(intact(own)) << ownRequests;
    EXPECT_TRUE(intact(adopted)) << ownRequests;
    EXPECT_TRUE(intact(later)) << ownRequests;
  }
}

TEST(MemoryPool, BlockLimitCountsBlocksWhateverTheArenas) {
  MemoryPool pool(40);
  for (int i = 0; i < 40 * 4; ++i) pool.allocate(MemoryPool::kBlockSize / 4 - 8);
  EXPECT_EQ(pool.blocks_held(), 40u);
  try {
    pool.allocate(MemoryPool::kBlockSize / 2);
    FAIL() << "the pool gave a 41st block";
  } catch (const PoolExhausted& exhausted) {
    EXPECT_EQ(exhausted.blocksHeld, 40u);
  }
}

}  // namespace
}  // namespace nyplot
