#include "app/settings/snapshot_ini_file.h"

#include <cstdio>

#include "platform/temp_files.h"

namespace nyplot {

const std::string& TSnapshotIniFile::Create() {
  Delete();
  fileName_ = CreateTempFile("INI");
  return fileName_;
}

void TSnapshotIniFile::Delete() {
  if (fileName_.empty()) return;
  std::remove(fileName_.c_str());
  fileName_.clear();
}

}  // namespace nyplot
