// The settings dialog's controls as settings, and back.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>

#include "app/settings/color_panel.h"
#include "app/settings/radio_group.h"
#include "app/settings/settings_dlg.h"
#include "app/settings/settings_target.h"

namespace nyplot {

TSettings TSettingsDlg::Settings() const {
  TSettings settings;
  TDesktopSettings& desktop = settings.Desktop;
  desktop.SaveOnExit = cbSaveSet->isChecked();
  desktop.SaveOnExitEnabled = cbSaveSet->isEnabled();
  desktop.SavePalette = cbSavePal->isChecked();
  desktop.SavePosition = cbSavePos->isChecked();
  desktop.SaveButtons = cbSaveBtns->isChecked();
  desktop.WindowPos = windowPos_;
  desktop.LastWindow = target_.WindowMemory();
  desktop.ShowToolbar = cbShowTB->isChecked();
  desktop.ShowNavigator = cbShowNAV->isChecked();
  desktop.AutoStretch = cbAutoStretch->isChecked();
  desktop.PageFrames = cbGrid->isChecked();
  desktop.Hints = cbHints->isChecked();
  desktop.PanOrder = cbPanOrder->isChecked();
  desktop.OptimizePlotSize = cbignoreIP->isChecked();
  desktop.ZoomStep = seZoom->value();
  desktop.PanStep = SePan->value();
  settings.Toolbar = target_.Toolbar();
  settings.Startup.Isotropic = cbIsoAnIso->isChecked();
  settings.Startup.Autosize = cbAutosize->isChecked();
  settings.Startup.Active = cbActive->isChecked();
  settings.Startup.StartState = rgstartstate->ItemIndex();
  settings.Startup.Orientation = cboOrient->currentIndex();
  settings.Pen.WidthCorrection = slwidthcorrect->value();
  settings.Pen.IndividualWidths = cbSetPen->isChecked();
  settings.Pen.Background = PanelBkGnd->Color();
  settings.Pen.Palette = palette_;
  settings.Pen.ZoomWidth = cbZoomPen->isChecked();
  settings.Pen.KeepPensVisible = cbPenContrast->isChecked();
  TPrintSettings& print = settings.Print;
  print.FillDensity = slDither->value();
  print.LabelSize = slFont->value();
  print.AlignVertical = cbVertAl->currentIndex();
  print.AlignHorizontal = cbHorizAl->currentIndex();
  print.SizeFont = CBFont->isChecked();
  print.DosCharset = cbAnSI2OEM->isChecked();
  print.PageNumbers = cbPagenums->isChecked();
  print.BlackPrint = cbBlackPrint->isChecked();
  print.Transparency = cbTransparency->isChecked();
  print.ScaleIndex = cboScale->currentIndex();
  settings.Port = PortSettings();
  return settings;
}

void TSettingsDlg::ShowSettings(const TSettings& settings) {
  const TDesktopSettings& desktop = settings.Desktop;
  cbSaveSet->setChecked(desktop.SaveOnExit);
  cbSaveSet->setEnabled(desktop.SaveOnExitEnabled);
  SaveSetBtn->setEnabled(cbSaveSet->isEnabled());
  cbSavePal->setChecked(desktop.SavePalette);
  cbSavePos->setChecked(desktop.SavePosition);
  cbSaveBtns->setChecked(desktop.SaveButtons);
  windowPos_ = desktop.WindowPos;
  lastWindow_ = desktop.LastWindow;
  cbShowTB->setChecked(desktop.ShowToolbar);
  cbShowNAV->setChecked(desktop.ShowNavigator);
  cbAutoStretch->setChecked(desktop.AutoStretch);
  cbGrid->setChecked(desktop.PageFrames);
  cbHints->setChecked(desktop.Hints);
  cbPanOrder->setChecked(desktop.PanOrder);
  cbignoreIP->setChecked(desktop.OptimizePlotSize);
  seZoom->setValue(desktop.ZoomStep);
  SePan->setValue(desktop.PanStep);
  cbIsoAnIso->setChecked(settings.Startup.Isotropic);
  cbAutosize->setChecked(settings.Startup.Autosize);
  cbActive->setChecked(settings.Startup.Active);
  rgstartstate->SetItemIndex(settings.Startup.StartState);
  cboOrient->setCurrentIndex(settings.Startup.Orientation);
  slwidthcorrect->setValue(settings.Pen.WidthCorrection);
  edwidthcorrect->setText(QString::number(settings.Pen.WidthCorrection));
  cbSetPen->setChecked(settings.Pen.IndividualWidths);
  PanelBkGnd->SetColor(settings.Pen.Background);
  palette_ = settings.Pen.Palette;
  cbZoomPen->setChecked(settings.Pen.ZoomWidth);
  cbPenContrast->setChecked(settings.Pen.KeepPensVisible);
  const TPrintSettings& print = settings.Print;
  slDither->setValue(print.FillDensity);
  slFont->setValue(print.LabelSize);
  cbVertAl->setCurrentIndex(print.AlignVertical);
  cbHorizAl->setCurrentIndex(print.AlignHorizontal);
  CBFont->setChecked(print.SizeFont);
  cbAnSI2OEM->setChecked(print.DosCharset);
  cbPagenums->setChecked(print.PageNumbers);
  cbBlackPrint->setChecked(print.BlackPrint);
  cbTransparency->setChecked(print.Transparency);
  cboScale->setCurrentIndex(print.ScaleIndex);
  ShowPortSettings(settings.Port);
}

TPortSettings TSettingsDlg::PortSettings() const {
  TPortSettings port;
  port.Ports.clear();
  for (int i = 0; i < lbPorts->count(); ++i) port.Ports.push_back(lbPorts->item(i)->text().toStdString());
  port.PortIndex = lbPorts->currentRow();
  port.Destination = Destination->text().toStdString();
  port.Prefix = edPraefix->text().toStdString();
  port.Suffix = edSuffix->text().toStdString();
  port.SendTo = rgSendto->ItemIndex();
  port.Baud = cboBaud->currentIndex();
  port.Data = cboData->currentIndex();
  port.Parity = cboParity->currentIndex();
  port.Stop = cboStop->currentIndex();
  port.Flow = cboFlow->currentIndex();
  return port;
}

void TSettingsDlg::ShowPortSettings(const TPortSettings& port) {
  Destination->setText(QString::fromStdString(port.Destination));
  edPraefix->setText(QString::fromStdString(port.Prefix));
  edSuffix->setText(QString::fromStdString(port.Suffix));
  lbPorts->setCurrentRow(port.PortIndex);
  rgSendto->SetItemIndex(port.SendTo);
  cboBaud->setCurrentIndex(port.Baud);
  cboData->setCurrentIndex(port.Data);
  cboParity->setCurrentIndex(port.Parity);
  cboStop->setCurrentIndex(port.Stop);
  cboFlow->setCurrentIndex(port.Flow);
}

}  // namespace nyplot
