// The plot file over time: F5 reads it again, Follow file changes does so
// once a program has finished writing it, and File > Recent opens the
// plots opened last.
#include <QAction>
#include <QFileInfo>
#include <QMenu>
#include <QTimer>

#include "app/error_guard.h"
#include "app/file_follower.h"
#include "app/main_form.h"
#include "app/recent_files.h"
#include "app/settings/ini_file.h"
#include "platform/exceptions.h"
#include "platform/regular_file.h"
#include "view/ny_plot.h"

namespace nyplot {
namespace {

// Where the window keeps what is its own, beside the settings.
constexpr const char* kViewerSection = "Viewer";
constexpr const char* kFollowKey = "FollowFileChanges";
// A reload the view could not take while it was busy is tried again.
constexpr int kRetryMilliseconds = 500;

QString FileNameOf(const std::string& path) { return QFileInfo(QString::fromStdString(path)).fileName(); }

void ShowNotKept(TMainForm& form, const Exception& error) {
  form.ShowStatus(QString::fromStdString("The list of recent files is not kept: " + error.Message()));
}

}  // namespace

void TMainForm::ConnectFiles() {
  follower_ = new TFileFollower(
      this, [this] { ReloadPlot(TReloadCause::FileChanged); }, [this] { PlotFileVanished(); });
  bool follow = true;
  if (ConfigurationKept()) follow = TIniFile(iniFileName_).ReadBool(kViewerSection, kFollowKey, true);
  if (ConfigurationKept()) recent_ = TRecentFiles::Read(TIniDocument::Load(iniFileName_));
  Action(TCommand::FollowChanges)->setChecked(follow);
}

void TMainForm::ReloadClick() {
  if (NyPlot1().GraphName().empty()) {
    ShowStatus("Reload: no plot is open.");
    return;
  }
  ReloadPlot(TReloadCause::Asked);
}

void TMainForm::ReloadPlot(TReloadCause cause) {
  using TOutcome = TReloadResult::TOutcome;
  const QString name = QString::fromStdString(NyPlot1().GraphName());
  const TReloadResult result = NyPlot1().Reload();
  switch (result.Outcome) {
    case TOutcome::NothingOpen: return;
    case TOutcome::FileMissing: PlotFileVanished(); return;
    case TOutcome::Stopped:
      // A change the view could not take now is taken when it can.
      if (cause == TReloadCause::FileChanged)
        QTimer::singleShot(kRetryMilliseconds, this,
                           [this] { Guarded([this] { ReloadPlot(TReloadCause::FileChanged); }); });
      else
        ShowStatus("Reload stopped: the last picture stays.");
      return;
    case TOutcome::Reloaded: break;
  }
  RefreshView();
  UpdateCaption();
  UpdateControls();
  const QString what = cause == TReloadCause::FileChanged ? name + " changed: reloaded." : QString("Reloaded.");
  if (result.PageKept)
    ShowStatus(what);
  else
    ShowStatus(what + QString(" The page shown is gone; page %1 is the last.").arg(result.Page));
}

void TMainForm::PlotFileVanished() {
  ShowStatus(QString("%1 is gone; the last picture stays.").arg(QString::fromStdString(NyPlot1().GraphName())));
}

void TMainForm::FollowChangesClick() {
  const bool follow = Action(TCommand::FollowChanges)->isChecked();
  FollowPlotFile();
  ShowStatus(follow ? "Following file changes: a plot rewritten on disk is shown anew."
                    : "No longer following file changes: F5 reloads.");
  if (!ConfigurationKept()) return;
  try {
    TIniFile(iniFileName_).WriteBool(kViewerSection, kFollowKey, follow);
  } catch (const Exception& error) {
    ShowStatus(QString::fromStdString("Follow file changes not kept: " + error.Message()));
  }
}

void TMainForm::FollowPlotFile() {
  const bool follow = Action(TCommand::FollowChanges)->isChecked() && !NyPlot1().GraphName().empty();
  follower_->Follow(follow ? QString::fromStdString(NyPlot1().GraphPath()) : QString());
}

bool TMainForm::ConfigurationKept() const { return !iniFileName_.empty() && IsRegularFile(iniFileName_); }

void TMainForm::RememberRecentFile() {
  if (NyPlot1().GraphName().empty()) return;
  const std::string path = NyPlot1().GraphPath();
  if (!ConfigurationKept()) {
    recent_.Add(path);
    return;
  }
  try {
    // The file's list, which another window may have added to.
    TIniDocument ini = TIniDocument::Load(iniFileName_);
    recent_ = TRecentFiles::Read(ini);
    if (!recent_.Files().empty() && recent_.Files().front() == path) return;
    recent_.Add(path);
    recent_.Write(ini);
    ini.Save(iniFileName_);
  } catch (const Exception& error) {
    ShowNotKept(*this, error);
  }
}

void TMainForm::FillRecentMenu() {
  moRecent->clear();
  std::optional<TIniDocument> ini;
  if (ConfigurationKept()) {
    ini = TIniDocument::Load(iniFileName_);
    recent_ = TRecentFiles::Read(*ini);
  }
  const std::vector<std::string> missing = recent_.DropMissing();
  if (!missing.empty() && ini) {
    recent_.Write(*ini);
    try {
      ini->Save(iniFileName_);
    } catch (const Exception& error) {
      ShowNotKept(*this, error);
    }
  }
  if (!missing.empty())
    ShowStatus(missing.size() == 1
                   ? QString("%1 is no longer there: taken off the recent files.").arg(FileNameOf(missing.front()))
                   : QString("%1 recent files are no longer there: taken off the list.").arg(missing.size()));
  int number = 0;
  for (const std::string& file : recent_.Files()) {
    ++number;
    const QString path = QString::fromStdString(file);
    // The first nine have a digit to press.
    const QString caption = number < 10 ? QString("&%1 %2").arg(number).arg(QFileInfo(path).fileName())
                                        : QString("%1 %2").arg(number).arg(QFileInfo(path).fileName());
    QAction* item = moRecent->addAction(caption);
    item->setObjectName(QString("moRecent%1").arg(number));
    item->setStatusTip(path);
    item->setToolTip(path);
    connect(item, &QAction::triggered, this, [this, path] { Guarded([this, path] { OpenRecentFile(path); }); });
  }
  if (recent_.Files().empty()) moRecent->addAction("(none)")->setEnabled(false);
}

void TMainForm::OpenRecentFile(const QString& path) {
  if (!QFileInfo(path).isFile()) {
    // Gone since the menu opened: the next look at the menu drops it.
    ShowStatus(QString("%1 is no longer there.").arg(QFileInfo(path).fileName()));
    return;
  }
  OpenPlotFile(path);
}

}  // namespace nyplot
