// How the settings dialog hands its settings to the main window, the view
// and the port component, and reads them back from there.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QSlider>
#include <QSpinBox>
#include <cmath>

#include "app/settings/color_panel.h"
#include "app/settings/decode_escapes.h"
#include "app/settings/qt_system_colors.h"
#include "app/settings/radio_group.h"
#include "app/settings/settings_dlg.h"
#include "app/settings/settings_target.h"
#include "platform/regular_file.h"
#include "port/ny_port.h"
#include "view/ny_plot.h"

namespace nyplot {

namespace {

TGraphOptions WithOption(TGraphOptions options, TGraphOption option, bool on) {
  return on ? options + option : options - option;
}

}  // namespace

void TSettingsDlg::ApplyStartup() {
  // The window comes up whatever the start-up actions did.
  try {
    ApplyStartupActions();
  } catch (...) {
    try {
      target_.ShowWindow();
    } catch (const std::exception&) {
      // The failure of the start-up actions is the one reported.
    }
    throw;
  }
  target_.ShowWindow();
}

void TSettingsDlg::ApplyStartupActions() {
  const int orientation = cboOrient->currentIndex();
  if (orientation >= 0) target_.Rotate(orientation);
  PlaceWindow();
  if (!cbIsoAnIso->isChecked()) target_.StartAnisotropic();
  TMainWindowFlags flags = target_.Flags();
  flags.Autosize = cbAutosize->isChecked();
  target_.SetFlags(flags);
  if (cbActive->isChecked()) {
    target_.Activate();
    const std::string& file = target_.View().FullName();
    // File names are bytes: one that is no UTF-8 would not survive a QString.
    if (!IsRegularFile(file)) target_.FileOpen();
  }
}

void TSettingsDlg::PlaceWindow() {
  const int state = rgstartstate->ItemIndex();
  if (state == kNoSelection) return;
  // The position the user asked to keep is kept; otherwise the window
  // takes the size it was left in, centred as on a first start.
  const bool keepPosition = state == ssPosition && (cbSavePos->isChecked() || lastWindow_.Width <= 0);
  if (keepPosition) {
    target_.SetWindowPos(windowPos_);
  } else if (lastWindow_.Width > 0) {
    TWindowPos place = target_.WindowPos();
    place.Width = lastWindow_.Width;
    place.Height = lastWindow_.Height;
    target_.SetWindowPos(place);
    target_.CenterOnScreen();
  }
  switch (state) {
    case ssPosition:
    case ssCentered:
      if (state == ssCentered) target_.CenterOnScreen();
      if (lastWindow_.Maximized) target_.Maximize();
      break;
    case ssMaximized: target_.Maximize(); break;
    case ssMinimized: target_.Minimize(); break;
    default: break;
  }
}

void TSettingsDlg::ApplyPortSettings() {
  TNyPort& port = target_.Port();
  // "None" chosen is no port at all, not the one named before.
  if (QListWidgetItem* item = lbPorts->currentItem()) {
    if (item->text().toStdString() == kNoPort)
      port.SetPort(0);
    else
      port.SetPortName(item->text().toStdString());
  }
  int sendTo = rgSendto->ItemIndex();
  // "File" without a file is nothing set up: it would reach the printer.
  if (sendTo == stFile && Destination->text().trimmed().isEmpty()) {
    sendTo = kNoSelection;
    port.SetPort(0);
  }
  port.SetDirecttoPort(sendTo == stFile || sendTo == stPrinter);
  if (sendTo == stFile) port.SetDestination(Destination->text().toStdString());
  if (sendTo == stPrinter) port.SetDestination("");
  port.SetPrefix(DecodeEscapes(edPraefix->text().toStdString()));
  port.SetSuffix(DecodeEscapes(edSuffix->text().toStdString()));
  // The serial lists would do nothing otherwise.
  if (cboBaud->currentIndex() >= 0) port.SetBaudRate(static_cast<TBaudRate>(cboBaud->currentIndex()));
  if (cboData->currentIndex() >= 0) port.SetDataBits(static_cast<TDataBits>(cboData->currentIndex()));
  if (cboParity->currentIndex() >= 0) port.SetParityBits(static_cast<TParityBits>(cboParity->currentIndex()));
  if (cboStop->currentIndex() >= 0) port.SetStopBits(static_cast<TStopBits>(cboStop->currentIndex()));
  if (cboFlow->currentIndex() >= 0) port.SetFlowControl(static_cast<TFlowControl>(cboFlow->currentIndex()));
}

void TSettingsDlg::ApplyPenSettings() {
  TNyPlot& view = target_.View();
  StorePenPanels();
  TPenPalette resolved = palette_;
  for (TColor& color : resolved.Colors) color = ResolveColor(color);
  target_.SetPenPalette(resolved);
  const TColor background = ResolveColor(PanelBkGnd->Color());
  target_.SetColor(background);
  view.SetBackgroundColor(background);
  edwidthcorrectExit();
  view.SetWidthCorrection(slwidthcorrect->value());
  view.SetZoomWidth(cbZoomPen->isChecked());
  view.SetKeepPensVisible(cbPenContrast->isChecked());
  view.SetIndividualWidths(cbSetPen->isChecked());
  view.SetBlackPrint(cbBlackPrint->isChecked());
  view.SetTransparencyPasses(cbTransparency->isChecked());
}

void TSettingsDlg::ApplyPrintSettings() {
  TNyPlot& view = target_.View();
  view.SetFillOffset(slDither->value() - 100);
  view.SetFontFactor(slFont->value() * 0.1);
  view.SetFixedLabelSize(!CBFont->isChecked());
  view.SetDosCharset(cbAnSI2OEM->isChecked());
  target_.SetLabelFont(printFont_);
  view.SetOptions(WithOption(view.Options(), goPageNums, cbPagenums->isChecked()));
  view.SetBlackPrint(cbBlackPrint->isChecked());
  view.SetTransparencyPasses(cbTransparency->isChecked());
  const int scale = cboScale->currentIndex();
  if (scale >= 0) {
    view.SetPrintScale(ScaleFactor(scale));
    target_.SetPrintItemCaption("&Print 1:" + GeneralFloatText(ScaleFactor(scale)) + "…");
  }
  const int vertical = cbVertAl->currentIndex();
  if (vertical >= 0) view.SetVerticalAlignment(static_cast<TVertAlignment>(vertical));
  const int horizontal = cbHorizAl->currentIndex();
  if (horizontal >= 0) view.SetHorizontalAlignment(static_cast<THorizAlignment>(horizontal));
}

void TSettingsDlg::ApplyDesktopSettings() {
  TMainWindowFlags flags = target_.Flags();
  if (cbShowNAV->isChecked() != flags.PanPadVisible) target_.MovePanPadHome();
  target_.ShowEnableButtonItem();
  flags.PanPadVisible = cbShowNAV->isChecked();
  flags.ToolbarVisible = cbShowTB->isChecked();
  flags.Stretch = cbAutoStretch->isChecked();
  flags.Autosize = cbAutosize->isChecked();
  flags.Hints = cbHints->isChecked();
  flags.PanDirection = !cbPanOrder->isChecked();
  flags.ZoomStep = seZoom->value();
  flags.PanStep = SePan->value();
  target_.SetFlags(flags);
  TNyPlot& view = target_.View();
  view.SetOptions(WithOption(view.Options(), goGrid, cbGrid->isChecked()));
  view.SetOptimizePlotSize(cbignoreIP->isChecked());
}

void TSettingsDlg::LoadDesktopControls() {
  const TMainWindowFlags flags = target_.Flags();
  cbShowNAV->setChecked(flags.PanPadVisible);
  cbShowTB->setChecked(flags.ToolbarVisible);
  cbAutoStretch->setChecked(flags.Stretch);
  cbGrid->setChecked(target_.View().Options().Contains(goGrid));
  cbHints->setChecked(flags.Hints);
  cbPanOrder->setChecked(!flags.PanDirection);
  seZoom->setValue(flags.ZoomStep);
  SePan->setValue(flags.PanStep);
}

void TSettingsDlg::LoadPrintControls() {
  const TNyPlot& view = target_.View();
  const int scale = static_cast<int>(std::trunc((view.PrintScale() - 1) * 2));
  cboScale->setCurrentIndex(scale >= 0 && scale < kScaleCount ? scale : kNoSelection);
  cbPagenums->setChecked(view.Options().Contains(goPageNums));
  CBFont->setChecked(!view.FixedLabelSize());
  printFont_ = target_.LabelFont();
  cbBlackPrint->setChecked(view.BlackPrint());
  cbTransparency->setChecked(view.TransparencyPasses());
  slDither->setValue(view.FillOffset() + 100);
  slFont->setValue(static_cast<int>(std::lround(view.FontFactor() * 10)));
  const int vertical = view.Align().Vertical;
  cbVertAl->setCurrentIndex(vertical < cbVertAl->count() ? vertical : kNoSelection);
  const int horizontal = view.Align().Horizontal;
  cbHorizAl->setCurrentIndex(horizontal < cbHorizAl->count() ? horizontal : kNoSelection);
}

}  // namespace nyplot
