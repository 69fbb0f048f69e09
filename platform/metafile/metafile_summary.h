// What a structural reader of a metafile found: the first fault, and how
// many records of each type the file holds.
#ifndef NYPLOT_PLATFORM_METAFILE_METAFILE_SUMMARY_H
#define NYPLOT_PLATFORM_METAFILE_METAFILE_SUMMARY_H

#include <map>
#include <string>

namespace nyplot {

template <class RecordType>
struct TMetafileSummary {
  std::string Error;  // empty when the file is sound
  std::map<RecordType, int> Counts;

  int Count(RecordType type) const {
    const auto it = Counts.find(type);
    return it == Counts.end() ? 0 : it->second;
  }
  bool Sound() const { return Error.empty(); }
};

}  // namespace nyplot

#endif
