// Send to Plotter: the plot file itself, framed, to the configured port.
#include <QAction>
#include <QFrame>
#include <QLocale>

#include "app/error_guard.h"
#include "app/main_form.h"
#include "app/progress_dlg.h"
#include "app/user_input.h"
#include "platform/services.h"
#include "port/ny_port.h"
#include "view/ny_plot.h"

namespace nyplot {
namespace {

// Where SendFile sends to, in the words of the settings dialog.
QString TargetOf(const TNyPort& port) {
  if (!port.DirecttoPort()) return QString::fromStdString(port.PortName());
  if (!port.Destination().empty()) return QString::fromStdString(port.Destination());
  return QStringLiteral("the printer");
}

QString ProgressText(const QString& plot, const QString& target, uint64_t sent, uint64_t total, bool stopping) {
  const QLocale locale;
  QString text = QStringLiteral("Sending %1 to %2\n").arg(plot, target);
  if (stopping) return text + QStringLiteral("Cancelled, finishing with the suffix...");
  if (total == 0) return text + QStringLiteral("%1 bytes sent").arg(locale.toString(qulonglong(sent)));
  return text + QStringLiteral("%1 of %2 bytes sent")
                    .arg(locale.toString(qulonglong(sent)), locale.toString(qulonglong(total)));
}

}  // namespace

void TMainForm::moPlotClick() {
  const TNyPlot& view = NyPlot1();
  if (view.GraphName().empty()) {
    Services().MessageBox("There is no plot file to send: open one first.", kApplicationTitle,
                          TMessageIcon::Information);
    return;
  }
  TNyPort& port = NyPort1();
  if (!port.DirecttoPort() && port.PortName().empty()) {
    // Nothing to send to yet: the place to say where is the Ports page.
    ShowStatus("Send to Plotter: no port or file is set up yet. Choose one on the Ports page of the settings.");
    if (hooks_.ShowPortSettings)
      hooks_.ShowPortSettings();
    else
      Services().MessageBox("No plotter port or file is set up to send to.", kApplicationTitle,
                            TMessageIcon::Information);
    return;
  }
  // The plot file itself, whether the view has it open or not.
  const std::string file = view.GraphPath();

  TProgressDlg progress(this, "Send to Plotter", "Cancel");
  progress.setObjectName("SendProgress");
  // Nothing else may start while the plot goes out, and everything is
  // back however the sending ends.
  Action(TCommand::SendToPlotter)->setEnabled(false);
  SpeedBar->setEnabled(false);
  struct TAfterSending {
    TMainForm& form;
    TNyPort& port;
    ~TAfterSending() {
      port.SetOnProgress(nullptr);
      form.SpeedBar->setEnabled(true);
      form.UpdateControls();
    }
  } afterSending{*this, port};
  // Gone before the controls come back: a second click on Plot while the
  // plot went out does not send it again.
  const TQueuedInputDrop dropClicksWhileSending;

  const QString plot = QString::fromStdString(view.GraphName());
  const QString target = TargetOf(port);
  port.SetOnProgress([&](uint64_t sent, uint64_t total, bool& cancel) {
    const QString text = ProgressText(plot, target, sent, total, progress.Stopped());
    cancel = !progress.Step(text, sent, total);
  });
  port.SendFile(file);
  if (progress.Stopped())
    ShowStatus(QStringLiteral("Sending %1 to %2 was cancelled.").arg(plot, target));
  else
    ShowStatus(QStringLiteral("Sent %1 to %2.").arg(plot, target));
}

}  // namespace nyplot
