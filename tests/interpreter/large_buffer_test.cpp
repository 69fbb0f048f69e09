// Large buffers: memory of huge pages starts on a huge page's boundary, is
// zeroed and all of it can be written; a buffer takes at least what it was
// asked for, whichever memory this machine gives it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "large_buffer.h"
#include "nyplot/huge_pages.h"

namespace nyplot {
namespace {

TEST(LargeBuffers, HugePageMemoryIsAlignedZeroedAndWholePages) {
  for (const std::size_t bytes : {std::size_t{1}, kHugePageBytes, kHugePageBytes + 1, 3 * kHugePageBytes - 5}) {
    SCOPED_TRACE(bytes);
    HugePageMapping memory = HugePageMapping::map(bytes);
    ASSERT_NE(memory.data, nullptr);
    EXPECT_EQ(reinterpret_cast<std::uintptr_t>(memory.data) % kHugePageBytes, 0u);
    EXPECT_GE(memory.size, bytes);
    EXPECT_EQ(memory.size % kHugePageBytes, 0u);
    EXPECT_LE(memory.data + memory.size, static_cast<std::byte*>(memory.mapping) + memory.mappingSize);
    EXPECT_TRUE(std::all_of(memory.data, memory.data + memory.size, [](std::byte b) { return b == std::byte{0}; }));
    std::memset(memory.data, 0x5A, memory.size);
    memory.unmap();
    EXPECT_EQ(memory.mapping, nullptr);
    EXPECT_EQ(memory.data, nullptr);
  }
}

TEST(LargeBuffers, HoldAtLeastWhatWasAskedForAndMoveTheirMemory) {
  for (const std::size_t bytes : {std::size_t{100}, LargeBuffer::kHugePage, 2 * LargeBuffer::kHugePage + 7}) {
    SCOPED_TRACE(bytes);
    LargeBuffer buffer(bytes);
    ASSERT_FALSE(buffer.empty());
    EXPECT_GE(buffer.size(), bytes);
    std::memset(buffer.data(), 1, buffer.size());
    std::byte* const data = buffer.data();
    LargeBuffer moved(std::move(buffer));
    EXPECT_EQ(moved.data(), data);
    EXPECT_TRUE(buffer.empty());
  }
  EXPECT_TRUE(LargeBuffer(0).empty());
}

}  // namespace
}  // namespace nyplot
