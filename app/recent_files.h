// The plots opened last, newest first, as File > Recent lists them. They
// are kept in a section of the configuration file of their own, one key a
// file, so that the settings dialog's saves leave them alone.
#ifndef NYPLOT_APP_RECENT_FILES_H
#define NYPLOT_APP_RECENT_FILES_H

#include <string>
#include <vector>

namespace nyplot {

class TIniValues;

class TRecentFiles {
 public:
  static constexpr std::size_t kMaxFiles = 10;
  static constexpr const char* kSection = "Recent Files";

  // The list as `ini` holds it; empty keys and repeats are passed over.
  static TRecentFiles Read(const TIniValues& ini);
  // Writes every key, the unused ones empty, so that a shorter list leaves
  // no file of a longer one behind.
  void Write(TIniValues& ini) const;

  // `path` at the top, once; the oldest goes beyond kMaxFiles.
  void Add(const std::string& path);
  // Takes out the files that are no longer there; returns them.
  std::vector<std::string> DropMissing();
  const std::vector<std::string>& Files() const { return files_; }

 private:
  std::vector<std::string> files_;
};

}  // namespace nyplot

#endif
