#include "platform/qt/qt_messages.h"

namespace nyplot {
namespace {

QtMessageHandler previousHandler = nullptr;

void FilterMessage(QtMsgType type, const QMessageLogContext& context, const QString& message) {
  if (IsRoutineQtNote(type, message)) return;
  if (previousHandler) previousHandler(type, context, message);
}

}  // namespace

bool IsRoutineQtNote(QtMsgType type, const QString& message) {
  return type == QtWarningMsg && message.startsWith("QStandardPaths: XDG_RUNTIME_DIR not set");
}

void SilenceRoutineQtNotes() {
  // Once per process: a second call would make the filter its own
  // previous handler.
  static const bool installed = [] {
    previousHandler = qInstallMessageHandler(FilterMessage);
    return true;
  }();
  (void)installed;
}

}  // namespace nyplot
