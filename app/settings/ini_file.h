// The configuration file: sections of key=value lines. Sections and keys
// are matched without regard to case, a value read is at most 1023
// characters long, and a write replaces an existing key in place or adds
// the missing section and key, leaving every other line as it was.
#ifndef NYPLOT_APP_SETTINGS_INI_FILE_H
#define NYPLOT_APP_SETTINGS_INI_FILE_H

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace nyplot {

// The longest value a read hands back; longer values are cut.
constexpr std::size_t kMaxIniValueLength = 1023;

// The values of a configuration file, strings, integers and booleans, as
// its keys hold them.
class TIniValues {
 public:
  virtual ~TIniValues() = default;

  // The value of the key, or nothing when the section or the key is absent.
  virtual std::optional<std::string> ReadValue(std::string_view section, std::string_view key) const = 0;
  std::string ReadString(std::string_view section, std::string_view key, const std::string& fallback) const;
  // Decimal, "$" hexadecimal or "0x" hexadecimal; anything else gives the
  // fallback.
  int32_t ReadInteger(std::string_view section, std::string_view key, int32_t fallback) const;
  // An integer, true when not 0.
  bool ReadBool(std::string_view section, std::string_view key, bool fallback) const;

  virtual void WriteString(std::string_view section, std::string_view key, std::string_view value) = 0;
  void WriteInteger(std::string_view section, std::string_view key, int32_t value);
  void WriteBool(std::string_view section, std::string_view key, bool value);
};

// The lines of one configuration file in memory, for an operation that
// reads or writes many keys at once.
class TIniDocument : public TIniValues {
 public:
  // A file that does not exist or cannot be read gives an empty document.
  static TIniDocument Load(const std::string& fileName);
  // EInOutError naming the file when it cannot be written.
  void Save(const std::string& fileName) const;

  std::optional<std::string> ReadValue(std::string_view section, std::string_view key) const override;
  void WriteString(std::string_view section, std::string_view key, std::string_view value) override;

 private:
  std::vector<std::string> lines_;
  std::string lineEnd_ = "\n";
};

// The same operations on a file that is not kept open: every call opens,
// reads or rewrites and closes it, so two instances of the program sharing
// one file see each other's saves.
class TIniFile : public TIniValues {
 public:
  explicit TIniFile(std::string fileName) : fileName_(std::move(fileName)) {}

  const std::string& FileName() const { return fileName_; }

  std::optional<std::string> ReadValue(std::string_view section, std::string_view key) const override;
  // EInOutError naming the file when it cannot be written.
  void WriteString(std::string_view section, std::string_view key, std::string_view value) override;

 private:
  std::string fileName_;
};

}  // namespace nyplot

#endif
