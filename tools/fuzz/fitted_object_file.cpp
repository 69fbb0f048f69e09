#include "fitted_object_file.h"

#include <algorithm>
#include <cstring>

#include "nyplot/object_file.h"

namespace nyplot::fuzz {

std::string fitted_to_its_records(const uint8_t* data, std::size_t size) {
  std::string bytes(reinterpret_cast<const char*>(data), size);
  if (bytes.size() < sizeof(ObjectHeader)) bytes.resize(sizeof(ObjectHeader), '\0');
  ObjectHeader header;
  std::memcpy(&header, bytes.data(), sizeof header);
  std::size_t left = bytes.size() - sizeof header;
  const auto fit = [&left](int32_t& count, std::size_t record) {
    const std::size_t wanted = count < 0 ? 0 : static_cast<std::size_t>(count);
    const std::size_t taken = std::min(wanted, left / record);
    count = static_cast<int32_t>(taken);
    left -= taken * record;
  };
  fit(header.rectCount, sizeof(RectRecord));
  fit(header.wedgeCount, sizeof(WedgeRecord));
  fit(header.circleCount, sizeof(CircleRecord));
  fit(header.lineCount, sizeof(LineRecord));
  fit(header.labelCount, sizeof(LabelRecord));
  std::memcpy(bytes.data(), &header, sizeof header);
  bytes.resize(bytes.size() - left);
  return bytes;
}

}  // namespace nyplot::fuzz
