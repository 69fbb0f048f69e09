#include "app/pdf_file_name.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <filesystem>

#include "platform/device_file.h"
#include "platform/exceptions.h"
#include "platform/metafile/utf16_text.h"

namespace nyplot {
namespace {

namespace fs = std::filesystem;

// Gives up on a folder where this many names are taken.
constexpr int kNameAttempts = 10000;

// The plot's folder, or the fallback when the plot's cannot be written;
// absolute, as the user is to find the file by it.
fs::path PdfFolderFor(const fs::path& plot, const std::string& fallbackFolder) {
  fs::path folder = plot.parent_path();
  if (folder.empty()) folder = ".";
  if (::access(folder.c_str(), W_OK | X_OK) != 0) folder = fallbackFolder;
  std::error_code error;
  if (const fs::path absolute = fs::absolute(folder, error); !error) folder = absolute.lexically_normal();
  return folder;
}

// The n-th name tried: "plan.pdf", then "plan-2.pdf" ...
fs::path Candidate(const fs::path& folder, const std::string& name, int n) {
  return folder / (n == 1 ? name + ".pdf" : name + "-" + std::to_string(n) + ".pdf");
}

bool IsUtf8(const std::string& text) { return Utf16ToUtf8(Utf8ToUtf16(text)) == text; }

}  // namespace

std::string UnusedPdfNameFor(const std::string& plotFile, const std::string& fallbackFolder) {
  const fs::path plot(plotFile);
  const fs::path folder = PdfFolderFor(plot, fallbackFolder);
  const std::string stem = plot.stem().string();
  std::error_code error;
  // A PDF of the same name may well be the drawing program's own export:
  // it is never overwritten.
  fs::path candidate = Candidate(folder, stem, 1);
  for (int n = 2; fs::exists(candidate, error) || fs::is_symlink(candidate, error); ++n)
    candidate = Candidate(folder, stem, n);
  return candidate.string();
}

TPrintRunPdf::TPrintRunPdf(const std::string& plotFile, int page, const std::string& fallbackFolder) {
  const fs::path plot(plotFile);
  folder_ = PdfFolderFor(plot, fallbackFolder).string();
  name_ = plot.stem().string() + (page > 1 ? "-page" + std::to_string(page) : std::string());
  static std::atomic<unsigned> counter{0};
  const std::string hidden = ".nyview-print-" + std::to_string(::getpid()) + "-" + std::to_string(counter++) + ".pdf";
  part_ = (fs::path(folder_) / hidden).string();
  removedOnSignal_ = std::make_unique<TSignalRemovedFile>(part_);
  const int fd = ::open(part_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
  if (fd < 0) throw EInOutError("Cannot write a PDF file in " + folder_ + ": " + SystemErrorText(errno));
  ::close(fd);
  printerPath_ = part_;
  // Qt takes file names as UTF-8: a folder named otherwise is reached
  // through a handle of its own.
  if (!IsUtf8(folder_)) {
    folderHandle_ = ::open(folder_.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folderHandle_ >= 0) printerPath_ = "/proc/self/fd/" + std::to_string(folderHandle_) + "/" + hidden;
  }
}

TPrintRunPdf::~TPrintRunPdf() {
  if (!claimed_) ::unlink(part_.c_str());
  if (folderHandle_ >= 0) ::close(folderHandle_);
}

std::string TPrintRunPdf::Claim() {
  for (int n = 1; n <= kNameAttempts; ++n) {
    const std::string candidate = Candidate(fs::path(folder_), name_, n).string();
    // Taken for good by whoever makes it first; the file then takes its
    // place in one step.
    const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd < 0) {
      if (errno == EEXIST) continue;
      throw EInOutError("Cannot write the PDF file " + candidate + ": " + SystemErrorText(errno));
    }
    ::close(fd);
    if (::rename(part_.c_str(), candidate.c_str()) != 0) {
      const int error = errno;
      ::unlink(candidate.c_str());
      throw EInOutError("Cannot write the PDF file " + candidate + ": " + SystemErrorText(error));
    }
    claimed_ = true;
    return candidate;
  }
  throw EInOutError("Cannot write a PDF file for " + name_ + " in " + folder_ + ": every name is taken");
}

}  // namespace nyplot
