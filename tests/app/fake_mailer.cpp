#include "fake_mailer.h"

#include <sys/stat.h>

#include <cstdlib>
#include <filesystem>

namespace nyplot::testing {
namespace {

std::string PercentDecoded(const std::string& text) {
  std::string decoded;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '%' && i + 2 < text.size()) {
      decoded.push_back(static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16)));
      i += 2;
    } else {
      decoded.push_back(text[i]);
    }
  }
  return decoded;
}

}  // namespace

TFakeMailer::TFakeMailer(TFakeMailerBehaviour behaviour) {
  const std::string home = home_.Path();
  const std::string script = home + "mailer";
  WriteFile(script, "#!/bin/sh\nprintf '%s' \"$1\" > '" + home + "uri'\nsleep " +
                        std::to_string(behaviour.secondsBeforeExit) + "\nexit " +
                        std::to_string(behaviour.exitCode) + "\n");
  ::chmod(script.c_str(), 0700);
  std::filesystem::create_directories(home + "data/applications");
  std::filesystem::create_directories(home + "config");
  WriteFile(home + "data/applications/nyplot-test-mailer.desktop",
            "[Desktop Entry]\nType=Application\nName=Test mailer\nExec=" + script +
                " %u\nMimeType=x-scheme-handler/mailto;\n");
  WriteFile(home + "config/mimeapps.list", "[Default Applications]\nx-scheme-handler/mailto=nyplot-test-mailer.desktop\n");

  environment_.Set("XDG_CONFIG_HOME", home + "config");
  environment_.Set("XDG_DATA_HOME", home + "data");
  // xdg-open looks for scheme handlers only in a graphical session.
  if (!std::getenv("DISPLAY")) environment_.Set("DISPLAY", ":0");
  // Whatever desktop the tests run in, xdg-email takes the generic road,
  // which asks the mailto handler, and no mail program of the user's.
  environment_.Set("XDG_CURRENT_DESKTOP", "X-Generic");
  environment_.Remove("MAILER");
  environment_.Set("BROWSER", "false");
}

bool TFakeMailer::WasCalled() const { return FileExists(home_.Path() + "uri"); }

std::string TFakeMailer::Uri() const { return WasCalled() ? ReadFile(home_.Path() + "uri") : std::string(); }

std::string TFakeMailer::Field(const std::string& name) const {
  const std::string uri = Uri();
  const std::size_t query = uri.find('?');
  if (query == std::string::npos) return {};
  std::size_t at = query + 1;
  while (at < uri.size()) {
    std::size_t end = uri.find('&', at);
    if (end == std::string::npos) end = uri.size();
    const std::string field = uri.substr(at, end - at);
    if (field.rfind(name + "=", 0) == 0) return PercentDecoded(field.substr(name.size() + 1));
    at = end + 1;
  }
  return {};
}

}  // namespace nyplot::testing
