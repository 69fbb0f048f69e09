// The settings dialog's controls as settings, and back: which control
// edits which setting.
#include <QCheckBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>

#include "app/settings/color_panel.h"
#include "app/settings/pen_spin_box.h"
#include "app/settings/radio_group.h"
#include "app/settings/settings_bindings.h"
#include "app/settings/settings_dlg.h"
#include "app/settings/settings_target.h"

namespace nyplot {

void TSettingsDlg::BindControls() {
  using D = TDesktopSettings;
  using S = TStartupSettings;
  using P = TPenSettings;
  using R = TPrintSettings;
  using O = TPortSettings;
  constexpr auto desktop = &TSettings::Desktop;
  constexpr auto startup = &TSettings::Startup;
  constexpr auto pen = &TSettings::Pen;
  constexpr auto print = &TSettings::Print;
  constexpr auto port = &TSettings::Port;
  bindings_ = {
      Bind(cbSaveSet, desktop, &D::SaveOnExit),
      Bind(cbSavePal, desktop, &D::SavePalette),
      Bind(cbSavePos, desktop, &D::SavePosition),
      Bind(cbSaveBtns, desktop, &D::SaveButtons),
      Bind(cbShowTB, desktop, &D::ShowToolbar),
      Bind(cbShowNAV, desktop, &D::ShowNavigator),
      Bind(cbAutoStretch, desktop, &D::AutoStretch),
      Bind(cbGrid, desktop, &D::PageFrames),
      Bind(cbHints, desktop, &D::Hints),
      Bind(cbPanOrder, desktop, &D::PanOrder),
      Bind(cbignoreIP, desktop, &D::OptimizePlotSize),
      Bind(cbPageWindows, desktop, &D::PagesInNewWindows),
      Bind(seZoom, desktop, &D::ZoomStep),
      Bind(SePan, desktop, &D::PanStep),
      Bind(cbIsoAnIso, startup, &S::Isotropic),
      Bind(cbAutosize, startup, &S::Autosize),
      Bind(cbActive, startup, &S::Active),
      Bind(rgstartstate, startup, &S::StartState),
      Bind(cboOrient, startup, &S::Orientation),
      Bind(slwidthcorrect, pen, &P::WidthCorrection),
      Bind(cbSetPen, pen, &P::IndividualWidths),
      Bind(PanelBkGnd, pen, &P::Background),
      Bind(cbZoomPen, pen, &P::ZoomWidth),
      Bind(cbPenContrast, pen, &P::KeepPensVisible),
      Bind(cbTrueWidths, pen, &P::TrueWidths),
      Bind(slDither, print, &R::FillDensity),
      Bind(slFont, print, &R::LabelSize),
      Bind(cbVertAl, print, &R::AlignVertical),
      Bind(cbHorizAl, print, &R::AlignHorizontal),
      Bind(CBFont, print, &R::SizeFont),
      Bind(cbStrokeFont, print, &R::StrokeFont),
      Bind(cbAnSI2OEM, print, &R::DosCharset),
      Bind(cbPagenums, print, &R::PageNumbers),
      Bind(cbBlackPrint, print, &R::BlackPrint),
      Bind(cbTransparency, print, &R::Transparency),
      Bind(cboScale, print, &R::ScaleIndex),
      Bind(Destination, port, &O::Destination),
      Bind(edPraefix, port, &O::Prefix),
      Bind(edSuffix, port, &O::Suffix),
      // After the file: choosing where to send enables what goes with it.
      Bind(rgSendto, port, &O::SendTo),
      Bind(cboBaud, port, &O::Baud),
      Bind(cboData, port, &O::Data),
      Bind(cboParity, port, &O::Parity),
      Bind(cboStop, port, &O::Stop),
      Bind(cboFlow, port, &O::Flow),
  };
}

TSettings TSettingsDlg::EditedSettings() const {
  TSettings settings = settings_;
  for (const TControlBinding& binding : bindings_) binding.Take(settings);
  // Kept by the window, not by the controls.
  settings.Desktop.LastWindow = target_.WindowMemory();
  settings.Toolbar = target_.Toolbar();
  settings.Pen.Palette = palette_;
  settings.Print.LabelFont = printFont_.toString().toStdString();
  TPortSettings& port = settings.Port;
  port.Ports.clear();
  for (int i = 0; i < lbPorts->count(); ++i) port.Ports.push_back(lbPorts->item(i)->text().toStdString());
  port.PortIndex = lbPorts->currentRow();
  return settings;
}

void TSettingsDlg::ShowSettings(const TSettings& settings) {
  const TPortSettings& port = settings.Port;
  lbPorts->clear();
  for (const std::string& name : port.Ports) lbPorts->addItem(QString::fromStdString(name));
  lbPorts->setCurrentRow(port.PortIndex);
  for (const TControlBinding& binding : bindings_) binding.Show(settings);
  // A file that denies writing locks saving on exit.
  cbSaveSet->setEnabled(settings.Desktop.SaveOnExitEnabled);
  SaveSetBtn->setEnabled(cbSaveSet->isEnabled());
  edwidthcorrect->setText(QString::number(settings.Pen.WidthCorrection));
  palette_ = settings.Pen.Palette;
  ShowPenPanels();
  ShowPenWidth();
  if (settings.Print.LabelFont) printFont_.fromString(QString::fromStdString(*settings.Print.LabelFont));
}

}  // namespace nyplot
