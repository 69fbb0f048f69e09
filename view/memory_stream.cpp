#include "view/memory_stream.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iterator>

#include "platform/exceptions.h"

namespace nyplot {

void TMemoryStream::LoadFromFile(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  if (!file) throw EInOutError("Cannot open file \"" + path + "\". " + std::strerror(errno));
  std::vector<char> bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  if (file.bad()) throw EInOutError("Read error on file \"" + path + "\".");
  bytes_ = std::move(bytes);
  position_ = 0;
}

std::size_t TMemoryStream::Read(void* destination, std::size_t count) {
  if (position_ >= bytes_.size()) return 0;
  const std::size_t available = std::min(count, bytes_.size() - position_);
  std::memcpy(destination, bytes_.data() + position_, available);
  position_ += available;
  return available;
}

}  // namespace nyplot
