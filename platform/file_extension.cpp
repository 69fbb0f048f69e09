#include "platform/file_extension.h"

#include "platform/text_case.h"

namespace nyplot {

std::string UpperExtension(const std::string& fileName) {
  const std::size_t slash = fileName.find_last_of('/');
  const std::size_t nameStart = slash == std::string::npos ? 0 : slash + 1;
  const std::size_t dot = fileName.rfind('.');
  if (dot == std::string::npos || dot < nameStart) return {};
  return UpperCase(fileName.substr(dot));
}

}  // namespace nyplot
