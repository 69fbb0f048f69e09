#include "app/settings/ini_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include <filesystem>
#include <fstream>

#include "app/settings/ini_integer.h"
#include "platform/device_file.h"
#include "platform/exceptions.h"
#include "platform/file_replacement.h"
#include "platform/regular_file.h"
#include "platform/text_case.h"

namespace nyplot {

namespace {

constexpr std::string_view kBlanks = " \t";

std::string_view Trim(std::string_view text) {
  const auto first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  const auto last = text.find_last_not_of(kBlanks);
  return text.substr(first, last - first + 1);
}

// The section name of a "[name]" line.
std::optional<std::string_view> SectionName(std::string_view line) {
  line = Trim(line);
  if (line.empty() || line.front() != '[') return std::nullopt;
  const auto close = line.find(']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(line.substr(1, close - 1));
}

struct TKeyLine {
  std::string_view Key;
  std::string_view Value;
};

std::optional<TKeyLine> KeyLine(std::string_view line) {
  const std::string_view trimmed = Trim(line);
  if (trimmed.empty() || trimmed.front() == ';') return std::nullopt;
  const auto equals = trimmed.find('=');
  if (equals == std::string_view::npos) return std::nullopt;
  TKeyLine result{Trim(trimmed.substr(0, equals)), Trim(trimmed.substr(equals + 1))};
  if (result.Key.empty()) return std::nullopt;
  return result;
}

// Where a section starts (its header line) and ends (one past its last line).
struct TSectionSpan {
  std::size_t Header = 0;
  std::size_t End = 0;
};

std::optional<TSectionSpan> FindSection(const std::vector<std::string>& lines, std::string_view section) {
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const auto name = SectionName(lines[i]);
    if (!name || !SameText(*name, section)) continue;
    std::size_t end = i + 1;
    while (end < lines.size() && !SectionName(lines[end])) ++end;
    return TSectionSpan{i, end};
  }
  return std::nullopt;
}

std::optional<std::size_t> FindKey(const std::vector<std::string>& lines, TSectionSpan span, std::string_view key) {
  for (std::size_t i = span.Header + 1; i < span.End; ++i) {
    const auto entry = KeyLine(lines[i]);
    if (entry && SameText(entry->Key, key)) return i;
  }
  return std::nullopt;
}

// A value with blanks at either end, or one that is quoted itself, is
// written in quotes, which a read takes off again: the value comes back
// exactly as it was written.
bool NeedsQuotes(std::string_view value) {
  if (value.empty()) return false;
  if (kBlanks.find(value.front()) != std::string_view::npos) return true;
  if (kBlanks.find(value.back()) != std::string_view::npos) return true;
  return value.size() >= 2 && value.front() == '"' && value.back() == '"';
}

std::string EncodeValue(std::string_view value) {
  // A line break would start a line of its own, which could pose as any
  // other key; a single-line value never holds one.
  std::string text;
  text.reserve(value.size() + 2);
  for (char c : value)
    if (c != '\n' && c != '\r') text += c;
  return NeedsQuotes(text) ? '"' + text + '"' : text;
}

std::string DecodeValue(std::string_view value) {
  if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
  return std::string(value.substr(0, kMaxIniValueLength));
}

// The line after the section's last non-blank line.
std::size_t InsertionPoint(const std::vector<std::string>& lines, TSectionSpan span) {
  std::size_t at = span.End;
  while (at > span.Header + 1 && Trim(lines[at - 1]).empty()) --at;
  return at;
}

// On a fresh account the user's configuration folder does not exist yet.
// Missing folders are made private to the user, as configuration folders
// are; the write that follows reports any failure with the file's name.
void MakeMissingFolders(const std::string& fileName) {
  std::filesystem::path folder = std::filesystem::path(fileName).parent_path();
  std::vector<std::filesystem::path> missing;
  std::error_code error;
  while (!folder.empty() && !std::filesystem::exists(folder, error)) {
    missing.push_back(folder);
    if (folder == folder.parent_path()) break;
    folder = folder.parent_path();
  }
  for (auto it = missing.rbegin(); it != missing.rend(); ++it) mkdir(it->c_str(), 0700);
}

// Writes `content` into `path` whole or not at all. Where no new file can
// be made beside the configuration file, it is written in place; a full
// disk must not cut it short there, so the room the content needs is
// taken first, and what the file held stays when it cannot be had.
void WriteWholeOrNothing(const std::string& path, std::string_view content) {
  // A named pipe nobody reads would hold the save for ever: it is refused
  // at once instead.
  const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | O_NONBLOCK, 0600);
  if (fd < 0) throw EWriteFailed(path, SystemErrorText(errno));
  struct TCloseAtEnd {
    int Fd;
    ~TCloseAtEnd() {
      if (Fd >= 0) ::close(Fd);
    }
  } closeAtEnd{fd};
  const int flags = ::fcntl(fd, F_GETFL);
  if (flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) throw EWriteFailed(path, SystemErrorText(errno));
  struct stat info {};
  const bool plain = ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
  const auto size = static_cast<off_t>(content.size());
  if (plain && size > 0) {
    if (const int error = ::posix_fallocate(fd, 0, size)) {
      // Where the file system has no reservation of its own, the C library
      // writes the room out past the end; that goes again. The file's own
      // bytes are untouched either way.
      [[maybe_unused]] const int cutBack = ::ftruncate(fd, info.st_size);
      throw EWriteFailed(path, SystemErrorText(error));
    }
  }
  for (std::size_t done = 0; done < content.size();) {
    const ssize_t written = ::write(fd, content.data() + done, content.size() - done);
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) throw EWriteFailed(path, SystemErrorText(written < 0 ? errno : ENOSPC));
    done += static_cast<std::size_t>(written);
  }
  if (plain && ::ftruncate(fd, size) != 0) throw EWriteFailed(path, SystemErrorText(errno));
  if (plain && ::fsync(fd) != 0) throw EWriteFailed(path, SystemErrorText(errno));
  closeAtEnd.Fd = -1;
  if (::close(fd) != 0) throw EWriteFailed(path, SystemErrorText(errno));
}

}  // namespace

TIniDocument TIniDocument::Load(const std::string& fileName) {
  TIniDocument document;
  // Only a plain file holds settings; a pipe would keep the start waiting
  // for a writer that never comes.
  if (!IsRegularFile(fileName)) return document;
  std::ifstream in(fileName, std::ios::binary);
  std::string line;
  bool first = true;
  while (in && std::getline(in, line)) {
    if (!line.empty() && line.back() == '\r') {
      line.pop_back();
      // A file that came with CR LF line ends keeps them.
      if (first) document.lineEnd_ = "\r\n";
    }
    first = false;
    document.lines_.push_back(std::move(line));
  }
  return document;
}

void TIniDocument::Save(const std::string& fileName) const {
  std::string content;
  for (const std::string& line : lines_) content += line + lineEnd_;
  MakeMissingFolders(fileName);
  // A write that fails half way must not cost the user the settings the
  // file held.
  try {
    WriteReplacing(fileName, [&content](const std::string& path) { WriteWholeOrNothing(path, content); },
                   kSettingsReplacement);
  } catch (const EWriteFailed& error) {
    throw EInOutError("Cannot write the configuration file \"" + fileName + "\". " + error.Reason());
  }
}

std::optional<std::string> TIniDocument::ReadValue(std::string_view section, std::string_view key) const {
  const auto span = FindSection(lines_, section);
  if (!span) return std::nullopt;
  const auto index = FindKey(lines_, *span, key);
  if (!index) return std::nullopt;
  return DecodeValue(KeyLine(lines_[*index])->Value);
}

void TIniDocument::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  const std::string encoded = EncodeValue(value);
  const auto span = FindSection(lines_, section);
  if (!span) {
    if (!lines_.empty() && !Trim(lines_.back()).empty()) lines_.emplace_back();
    lines_.push_back("[" + std::string(section) + "]");
    lines_.push_back(std::string(key) + "=" + encoded);
  } else if (const auto index = FindKey(lines_, *span, key)) {
    // The key keeps the spelling the file gave it.
    const std::string existingKey(KeyLine(lines_[*index])->Key);
    lines_[*index] = existingKey + "=" + encoded;
  } else {
    const auto at = InsertionPoint(lines_, *span);
    lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(at), std::string(key) + "=" + encoded);
  }
}

std::optional<std::string> TIniFile::ReadValue(std::string_view section, std::string_view key) const {
  return TIniDocument::Load(fileName_).ReadValue(section, key);
}

void TIniFile::WriteString(std::string_view section, std::string_view key, std::string_view value) {
  TIniDocument document = TIniDocument::Load(fileName_);
  document.WriteString(section, key, value);
  document.Save(fileName_);
}

std::string TIniValues::ReadString(std::string_view section, std::string_view key,
                                   const std::string& fallback) const {
  return ReadValue(section, key).value_or(fallback);
}

int32_t TIniValues::ReadInteger(std::string_view section, std::string_view key, int32_t fallback) const {
  const auto value = ReadValue(section, key);
  if (!value) return fallback;
  return ParseIniInteger(*value).value_or(fallback);
}

bool TIniValues::ReadBool(std::string_view section, std::string_view key, bool fallback) const {
  return ReadInteger(section, key, fallback ? 1 : 0) != 0;
}

void TIniValues::WriteInteger(std::string_view section, std::string_view key, int32_t value) {
  WriteString(section, key, std::to_string(value));
}

void TIniValues::WriteBool(std::string_view section, std::string_view key, bool value) {
  WriteString(section, key, value ? "1" : "0");
}

}  // namespace nyplot
