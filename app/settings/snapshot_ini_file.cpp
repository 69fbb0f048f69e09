#include "app/settings/snapshot_ini_file.h"

#include "platform/temp_files.h"

namespace nyplot {

const std::string& TSnapshotIniFile::Create() {
  Delete();
  fileName_ = CreateTempFile("INI");
  return fileName_;
}

void TSnapshotIniFile::Delete() { RemoveTempFile(fileName_); }

}  // namespace nyplot
