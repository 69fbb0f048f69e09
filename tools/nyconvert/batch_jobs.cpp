#include "batch_jobs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <set>
#include <unordered_map>
#include <unordered_set>
#include <utility>

#include "platform/device_file.h"
#include "platform/exceptions.h"
#include "platform/regular_file.h"

namespace nyplot {
namespace {

namespace fs = std::filesystem;

// The plot's file name without its extension; a name given with a slash at
// the end ("plots/a/") is its last folder's.
std::string StemOf(std::string plot) {
  while (plot.size() > 1 && plot.back() == '/') plot.pop_back();
  return fs::path(plot).stem().string();
}

// The files the plots are, by device and inode: an output must never be
// one of them under whatever name.
class TPlotFiles {
 public:
  explicit TPlotFiles(const std::vector<std::string>& plots) {
    for (const std::string& plot : plots) {
      const TPlotFileLookup found = FindPlotFile(plot);
      struct stat status {};
      if (found.Found() && ::stat(found.Path.c_str(), &status) == 0) files_.insert({status.st_dev, status.st_ino});
    }
  }
  bool Holds(const std::string& path) const {
    struct stat status {};
    return ::stat(path.c_str(), &status) == 0 && files_.count({status.st_dev, status.st_ino}) > 0;
  }

 private:
  std::set<std::pair<dev_t, ino_t>> files_;
};

}  // namespace

std::vector<std::string> SplitPlotList(std::string_view list, bool nulSeparated) {
  const char end = nulSeparated ? '\0' : '\n';
  std::vector<std::string> names;
  while (!list.empty()) {
    const std::size_t at = list.find(end);
    std::string_view name = list.substr(0, at);
    list.remove_prefix(at == std::string_view::npos ? list.size() : at + 1);
    if (!nulSeparated && name.ends_with('\r')) name.remove_suffix(1);
    if (!name.empty()) names.emplace_back(name);
  }
  return names;
}

std::vector<std::string> ReadPlotList(const std::string& listFile, bool nulSeparated) {
  const bool standardInput = listFile == "-";
  const std::string shownName = standardInput ? std::string("standard input") : listFile;
  // A pipe is a list too: --from-list <(find ...).
  const int fd = standardInput ? STDIN_FILENO : ::open(listFile.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) throw EInOutError("Cannot read the list " + shownName + ": " + SystemErrorText(errno));
  std::string list;
  char buffer[65536];
  int error = 0;
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got > 0) {
      list.append(buffer, static_cast<std::size_t>(got));
    } else if (got < 0 && errno == EINTR) {
      continue;
    } else {
      if (got < 0) error = errno;
      break;
    }
  }
  if (!standardInput) ::close(fd);
  if (error != 0) throw EInOutError("Cannot read the list " + shownName + ": " + SystemErrorText(error));
  return SplitPlotList(list, nulSeparated);
}

TBatchPlan PlanOutputs(const std::vector<std::string>& plots, const std::string& folder, TOutputFormat format) {
  const std::string extension = FormatExtension(format);
  const TPlotFiles plotFiles(plots);
  auto outputPath = [&folder](const std::string& name) { return (fs::path(folder) / name).string(); };

  std::vector<std::string> stems;
  std::unordered_map<std::string, std::size_t> firstWithName;
  std::unordered_set<std::string> taken;  // every plot's own name, and the numbered ones given out
  for (std::size_t i = 0; i < plots.size(); ++i) {
    stems.push_back(StemOf(plots[i]));
    const std::string name = stems.back() + extension;
    firstWithName.emplace(name, i);
    taken.insert(name);
  }
  TBatchPlan plan;
  plan.Jobs.resize(plots.size());
  for (std::size_t i = 0; i < plots.size(); ++i) {
    const std::string name = stems[i] + extension;
    const std::size_t first = firstWithName.at(name);
    const bool isAPlot = plotFiles.Holds(outputPath(name));
    plan.Jobs[i].Plot = plots[i];
    if (first == i && !isAPlot) {
      plan.Jobs[i].Output = outputPath(name);
      continue;
    }
    std::string numbered;
    for (int n = 2;; ++n) {
      numbered = stems[i] + "-" + std::to_string(n) + extension;
      if (!taken.count(numbered) && !plotFiles.Holds(outputPath(numbered))) break;
    }
    taken.insert(numbered);
    plan.Jobs[i].Output = outputPath(numbered);
    const std::string why = isAPlot ? outputPath(name) + " is one of the plots"
                                    : outputPath(name) + " is the output of " + plots[first];
    plan.Notes.push_back(plots[i] + " becomes " + plan.Jobs[i].Output + ": " + why);
  }
  return plan;
}

}  // namespace nyplot
