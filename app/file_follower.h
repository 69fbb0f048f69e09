// Follows one file on disk for the window: once it has been written and
// then left alone for a while (a program writing a plot writes it in many
// pieces), the window hears that it changed; when it is gone, that it
// went. A file put back in its place (as editors and converters save, by
// renaming a new file over the old one) is followed again.
#ifndef NYPLOT_APP_FILE_FOLLOWER_H
#define NYPLOT_APP_FILE_FOLLOWER_H

#include <QDateTime>
#include <QFileSystemWatcher>
#include <QObject>
#include <QString>
#include <QTimer>
#include <functional>

namespace nyplot {

class TFileFollower : public QObject {
  Q_OBJECT

 public:
  // How long a file must stay as it is before it counts as written.
  static constexpr int kSettleMilliseconds = 500;

  TFileFollower(QObject* parent, std::function<void()> changed, std::function<void()> vanished);

  // Follows `path` from now on; an empty path follows nothing.
  void Follow(const QString& path);
  const QString& Path() const { return path_; }

 private:
  struct TFileMark {
    bool Exists = false;
    qint64 Size = -1;
    QDateTime Modified;
    friend bool operator==(const TFileMark&, const TFileMark&) = default;
  };
  TFileMark MarkNow() const;
  void Watch();
  // Something happened to the file, or in its folder.
  void SomethingChanged(bool fileItself);
  void CheckSettled();

  QFileSystemWatcher watcher_;
  QTimer settle_;
  QString path_;
  // The file as it was when last looked at, and as it was last reported.
  TFileMark seen_;
  TFileMark reported_;
  std::function<void()> changed_;
  std::function<void()> vanished_;
};

}  // namespace nyplot

#endif
