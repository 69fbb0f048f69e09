// The temporary copy of the settings that the settings dialog makes when
// it is shown, so that Cancel can put its controls back.
#ifndef NYPLOT_APP_SETTINGS_SNAPSHOT_INI_FILE_H
#define NYPLOT_APP_SETTINGS_SNAPSHOT_INI_FILE_H

#include <string>

namespace nyplot {

class TSnapshotIniFile {
 public:
  TSnapshotIniFile() = default;
  ~TSnapshotIniFile() { Delete(); }
  TSnapshotIniFile(const TSnapshotIniFile&) = delete;
  TSnapshotIniFile& operator=(const TSnapshotIniFile&) = delete;

  // A new empty file in the temporary folder, named "INI" and a unique
  // part; an earlier one is deleted first. EInOutError when none can be
  // made.
  const std::string& Create();
  // Deletes the file, if there is one.
  void Delete();
  // Empty while there is none.
  const std::string& FileName() const { return fileName_; }

 private:
  std::string fileName_;
};

}  // namespace nyplot

#endif
