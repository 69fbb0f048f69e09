// Memory straight from the system for a pool that has grown large: one
// piece the size of a huge page, aligned to one, which the system is asked
// to back with a huge page. A plot of a million lines fills a dozen such
// pieces; taken page by page, as ordinary allocations are, its memory cost
// a thousand page faults per slab, more than the interpretation itself.
#ifndef NYPLOT_MAPPED_SLAB_H
#define NYPLOT_MAPPED_SLAB_H

#include <cstddef>

namespace nyplot {

class MappedSlab {
 public:
  static constexpr std::size_t kSize = std::size_t{2} << 20;

  // A new slab; an empty one when the system maps no memory.
  static MappedSlab map();

  MappedSlab() = default;
  MappedSlab(MappedSlab&& other) noexcept : data_(other.data_) { other.data_ = nullptr; }
  MappedSlab& operator=(MappedSlab&& other) noexcept;
  ~MappedSlab();

  std::byte* data() const { return data_; }
  explicit operator bool() const { return data_ != nullptr; }

 private:
  explicit MappedSlab(std::byte* data) : data_(data) {}
  void unmap();

  std::byte* data_ = nullptr;
};

}  // namespace nyplot

#endif
