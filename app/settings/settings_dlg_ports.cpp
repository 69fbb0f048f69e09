// The Ports and About pages, and the system information of the Startup
// page.
#include <sys/utsname.h>

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <cstdio>
#include <vector>

#include "app/settings/decode_escapes.h"
#include "app/settings/radio_group.h"
#include "app/settings/settings_dlg.h"
#include "app/settings/settings_target.h"
#include "platform/services.h"
#include "port/ny_port.h"
#include "view/interpreter_binding.h"
#include "view/ny_plot.h"

namespace nyplot {

void TSettingsDlg::FindPorts(TPortSettings& settings) {
  TNyPort& port = target_.Port();
  std::vector<std::string> names;
  port.ListPorts(names);
  settings.Ports = {std::string(kNoPort)};
  settings.Ports.insert(settings.Ports.end(), names.begin(), names.end());
  const auto current = std::find(settings.Ports.begin(), settings.Ports.end(), port.PortName());
  settings.PortIndex = current == settings.Ports.end() ? 0 : static_cast<int32_t>(current - settings.Ports.begin());
}

void TSettingsDlg::ScanPorts() {
  TPortSettings found;
  FindPorts(found);
  lbPorts->clear();
  for (const std::string& name : found.Ports) lbPorts->addItem(QString::fromStdString(name));
  lbPorts->setCurrentRow(found.PortIndex);
}

void TSettingsDlg::ScanBtnClick() {
  TBusyCursor busy;
  ScanPorts();
}

void TSettingsDlg::FillScaleCombo() {
  cboScale->clear();
  for (int i = 0; i < kScaleCount; ++i) cboScale->addItem(QString::fromStdString(ScaleText(i)));
  cboScale->setCurrentIndex(0);
}

void TSettingsDlg::rgSendToClick() {
  const int sendTo = rgSendto->ItemIndex();
  Destination->setEnabled(sendTo == stFile);
  BrowseBtn->setEnabled(sendTo == stFile);
  const bool toPort = sendTo == stPort;
  for (QWidget* control :
       std::initializer_list<QWidget*>{ScanBtn, lbPorts, cboBaud, cboData, cboParity, cboStop, cboFlow})
    control->setEnabled(toPort);
  // The reading at program start runs this too, while nothing shows.
  if (!isVisible()) return;
  QWidget* next = toPort ? static_cast<QWidget*>(lbPorts) : sendTo == stFile ? Destination : nullptr;
  if (next && next->isEnabled() && next->isVisibleTo(this) && next->focusPolicy() != Qt::NoFocus) next->setFocus();
}

void TSettingsDlg::PCLBtnClick() {
  edPraefix->setText(QString::fromUtf8(kPclPrefix.data(), static_cast<int>(kPclPrefix.size())));
  edSuffix->setText(QString::fromUtf8(kPclSuffix.data(), static_cast<int>(kPclSuffix.size())));
}

void TSettingsDlg::BrowseBtnClick() {
  // Without a file yet, the dialog starts in the plot's folder.
  const QString start =
      Destination->text().isEmpty() ? QString::fromStdString(target_.View().GraphDir()) : Destination->text();
  if (const auto chosen = hooks_.ChooseDestination(start)) Destination->setText(*chosen);
}

void TSettingsDlg::ShowVersions() {
  Version->setText(QString::fromStdString("Rev." + target_.View().Version()));
  DLLVersion->setText(QString::fromStdString("Rev." + InterpreterVersion()));
}

void TSettingsDlg::KillBtnClick() {
  KillInterpreter();
  EnsureInterpreter();
}

void TSettingsDlg::ShowSystemInfo() {
  utsname system{};
  if (uname(&system) != 0) return;
  int major = 0;
  int minor = 0;
  if (std::sscanf(system.release, "%d.%d", &major, &minor) == 2)
    lWinVer->setText(QString::asprintf("%d.%d", major, minor));
  // The platform label keeps its text: Linux has no platform identifiers.
  edInifile->setText(QString::fromStdString(target_.IniFileName()));
}

}  // namespace nyplot
