// The Standard button: the default values of the current page.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QSpinBox>
#include <QTabWidget>

#include "app/settings/color_panel.h"
#include "app/settings/pen_spin_box.h"
#include "app/settings/radio_group.h"
#include "app/settings/settings_dlg.h"
#include "app/settings/settings_target.h"
#include "view/ny_plot.h"

namespace nyplot {

void TSettingsDlg::StdBtnClick() { ResetPage(Notebook->currentIndex()); }

void TSettingsDlg::ResetPage(int page) {
  switch (page) {
    case spDesktop: ResetDesktopPage(); break;
    case spStartup: ResetStartupPage(); break;
    case spPens: ResetPensPage(); break;
    case spPrint: ResetPrintPage(); break;
    case spPorts: ResetPortsPage(); break;
    default: break;
  }
}

void TSettingsDlg::ResetDesktopPage() {
  if (cbSaveSet->isEnabled()) cbSaveSet->setChecked(false);
  for (QCheckBox* box : {cbSavePal, cbSavePos, cbShowNAV, cbGrid, cbPanOrder, cbignoreIP, cbPageWindows}) box->setChecked(false);
  cbAutoStretch->setChecked(TDesktopSettings{}.AutoStretch);
  cbShowTB->setChecked(true);
  cbHints->setChecked(true);
  seZoom->setValue(10);
  SePan->setValue(10);
}

void TSettingsDlg::ResetStartupPage() {
  cbIsoAnIso->setChecked(true);
  cbAutosize->setChecked(false);
  cboOrient->setCurrentIndex(0);
  cbActive->setChecked(true);
  rgstartstate->SetItemIndex(ssPosition);
}

void TSettingsDlg::ResetPrintPage() {
  cbPagenums->setChecked(false);
  cbBlackPrint->setChecked(true);
  cbTransparency->setChecked(false);
  CBFont->setChecked(true);
  cbStrokeFont->setChecked(TPrintSettings{}.StrokeFont);
  slDither->setValue(TPrintSettings{}.FillDensity);
  slFont->setValue(10);
  cboScale->setCurrentIndex(0);
}

void TSettingsDlg::ResetPortsPage() {
  lbPorts->setCurrentRow(0);
  Destination->clear();
  edPraefix->clear();
  edSuffix->clear();
  rgSendto->SetItemIndex(stPort);
  cboBaud->setCurrentIndex(6);
  cboData->setCurrentIndex(4);
  cboParity->setCurrentIndex(0);
  cboStop->setCurrentIndex(0);
  cboFlow->setCurrentIndex(0);
}

void TSettingsDlg::ResetPensPage() {
  target_.View().SetSystemPalette();
  LoadPaletteFromView();
  PanelBkGnd->SetColor(TPenSettings{}.Background);
  slwidthcorrect->setValue(4);
  edwidthcorrect->setText("4");
  sePencol->setValue(9);
  cbSetPen->setChecked(false);
  cbPenContrast->setChecked(TPenSettings{}.KeepPensVisible);
  cbTrueWidths->setChecked(TPenSettings{}.TrueWidths);
  cbSetPenClick();
  ShowPenPanels();
}

}  // namespace nyplot
