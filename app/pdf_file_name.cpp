#include "app/pdf_file_name.h"

#include <unistd.h>

#include <filesystem>

namespace nyplot {

std::string UnusedPdfNameFor(const std::string& plotFile, const std::string& fallbackFolder) {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path plot(plotFile);
  fs::path folder = plot.parent_path();
  if (folder.empty()) folder = ".";
  if (::access(folder.c_str(), W_OK | X_OK) != 0) folder = fallbackFolder;
  // The name is shown to the user, who is to find the file by it.
  if (const fs::path absolute = fs::absolute(folder, error); !error) folder = absolute.lexically_normal();
  const std::string stem = plot.stem().string();
  fs::path candidate = folder / (stem + ".pdf");
  // A PDF of the same name may well be the drawing program's own export:
  // it is never overwritten.
  for (int n = 2; fs::exists(candidate, error) || fs::is_symlink(candidate, error); ++n)
    candidate = folder / (stem + "-" + std::to_string(n) + ".pdf");
  return candidate.string();
}

}  // namespace nyplot
