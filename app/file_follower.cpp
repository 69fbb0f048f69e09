#include "app/file_follower.h"

#include <QFileInfo>
#include <utility>

#include "app/error_guard.h"

namespace nyplot {

TFileFollower::TFileFollower(QObject* parent, std::function<void()> changed, std::function<void()> vanished)
    : QObject(parent), changed_(std::move(changed)), vanished_(std::move(vanished)) {
  settle_.setSingleShot(true);
  settle_.setInterval(kSettleMilliseconds);
  connect(&settle_, &QTimer::timeout, this, [this] { Guarded([this] { CheckSettled(); }); });
  connect(&watcher_, &QFileSystemWatcher::fileChanged, this, [this] { Guarded([this] { SomethingChanged(true); }); });
  // The folder tells when a file comes back under the name, which the
  // file's own watch cannot.
  connect(&watcher_, &QFileSystemWatcher::directoryChanged, this,
          [this] { Guarded([this] { SomethingChanged(false); }); });
}

void TFileFollower::Follow(const QString& path) {
  settle_.stop();
  if (!watcher_.files().isEmpty()) watcher_.removePaths(watcher_.files());
  if (!watcher_.directories().isEmpty()) watcher_.removePaths(watcher_.directories());
  path_ = path.isEmpty() ? QString() : QFileInfo(path).absoluteFilePath();
  seen_ = reported_ = MarkNow();
  if (path_.isEmpty()) return;
  watcher_.addPath(QFileInfo(path_).absolutePath());
  Watch();
}

TFileFollower::TFileMark TFileFollower::MarkNow() const {
  if (path_.isEmpty()) return {};
  const QFileInfo info(path_);
  if (!info.isFile()) return {};
  return {true, info.size(), info.lastModified()};
}

void TFileFollower::Watch() {
  if (!watcher_.files().contains(path_) && QFileInfo(path_).isFile()) watcher_.addPath(path_);
}

void TFileFollower::SomethingChanged(bool fileItself) {
  if (path_.isEmpty()) return;
  // A replaced file is a new one to the watch.
  Watch();
  const TFileMark now = MarkNow();
  // The other files of a busy folder (/tmp) would otherwise hold the
  // settling off for ever.
  if (!fileItself && now == seen_) return;
  seen_ = now;
  settle_.start();
}

void TFileFollower::CheckSettled() {
  const TFileMark now = MarkNow();
  if (now != seen_) {
    // Still being written.
    seen_ = now;
    settle_.start();
    return;
  }
  if (now == reported_) return;
  reported_ = now;
  if (now.Exists)
    changed_();
  else
    vanished_();
}

}  // namespace nyplot
