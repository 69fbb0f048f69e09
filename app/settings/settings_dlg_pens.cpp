// The Pens page: colour panels, the pen selector and the width controls,
// and the palette buttons.
#include <QCheckBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <cmath>

#include "app/settings/color_panel.h"
#include "app/settings/pen_spin_box.h"
#include "app/settings/settings_dlg.h"
#include "app/settings/settings_target.h"
#include "view/ny_plot.h"

namespace nyplot {

namespace {

// A width in 1/100 mm as the width box shows it: 25 is "0.25".
QString WidthText(int position) { return QString::fromStdString(GeneralFloatText(position * 0.01, 4)); }

}  // namespace

void TSettingsDlg::PanelClick(TColorPanel* panel) { panel->setFocus(); }

void TSettingsDlg::PanelEnter(TColorPanel* panel) {
  currentPanel_ = panel;
  panel->SetBorder(true);
}

void TSettingsDlg::PanelExit(TColorPanel*) {
  if (currentPanel_) currentPanel_->SetBorder(false);
}

void TSettingsDlg::PanelDblClick(TColorPanel* panel) {
  panel->setFocus();
  const auto color = hooks_.ChooseColor(panel->Color());
  if (!color) return;
  panel->SetColor(*color);
  // The pen panels show the palette being edited; the background panel
  // is a setting of its own.
  for (std::size_t i = 0; i < 8; ++i)
    if (panel == Panels[i]) palette_.Colors[i + 1] = *color;
  if (panel == Panels[8]) palette_.Colors[SelectedPen()] = *color;
  // Panel9 may stand for one of the pens 1 to 8.
  ShowPenPanels();
}

std::size_t TSettingsDlg::SelectedPen() const { return static_cast<std::size_t>(sePencol->value()); }

void TSettingsDlg::ShowPenPanels() {
  for (std::size_t i = 0; i < 8; ++i) Panels[i]->SetColor(palette_.Colors[i + 1]);
  Panels[8]->SetColor(palette_.Colors[SelectedPen()]);
}

void TSettingsDlg::LoadPaletteFromView() {
  const TNyPlot& view = target_.View();
  for (int n = 1; n <= kPenCount; ++n) {
    palette_.Colors[static_cast<std::size_t>(n)] = view.PenColor(n);
    palette_.Widths[static_cast<std::size_t>(n)] = view.PenWidth(n);
  }
  ShowPenPanels();
  ShowPenWidth();
}

void TSettingsDlg::ShowPenWidth() {
  {
    // A width below the slider's range (a plot's pen of width 0) must not
    // come back from the slider as 1.
    const QSignalBlocker quiet(slwidth);
    slwidth->setValue(palette_.Widths[SelectedPen()]);
  }
  edwidth->setText(WidthText(slwidth->value()));
  cbSetPenClick();
}

void TSettingsDlg::sePencolChange() {
  const int pen = sePencol->value();
  if (pen < 1 || pen > kPenCount) return;
  Panels[8]->SetColor(palette_.Colors[SelectedPen()]);
  if (cbSetPen->isChecked()) {
    slwidth->setValue(palette_.Widths[SelectedPen()]);
    slwidthValueChange();
  }
}

void TSettingsDlg::sePencolExit() {
  // The box brings typed values into 1..255 itself when it is left.
  sePencol->interpretText();
  Panels[8]->SetColor(palette_.Colors[SelectedPen()]);
}

void TSettingsDlg::slwidthValueChange() {
  const QString text = WidthText(slwidth->value());
  if (edwidth->text() != text) edwidth->setText(text);
  palette_.Widths[SelectedPen()] = static_cast<uint8_t>(slwidth->value());
}

void TSettingsDlg::edwidthChange() {
  bool number = false;
  const double width = edwidth->text().toDouble(&number);
  if (!number || !std::isfinite(width)) {
    edwidth->setText(WidthText(slwidth->value()));
    return;
  }
  edwidthExit();
}

void TSettingsDlg::edwidthExit() {
  bool number = false;
  const double width = edwidth->text().toDouble(&number);
  if (!number || !std::isfinite(width)) return;
  const int position = static_cast<int>(std::clamp(std::round(width * 100), 1.0, 255.0));
  if (position != slwidth->value()) slwidth->setValue(position);
}

void TSettingsDlg::slwidthcorrectValueChange() {
  const QString text = QString::number(slwidthcorrect->value());
  if (edwidthcorrect->text() != text) edwidthcorrect->setText(text);
}

void TSettingsDlg::edwidthcorrectChange() {
  bool number = false;
  edwidthcorrect->text().toLongLong(&number);
  if (!number) {
    edwidthcorrect->setText(QString::number(slwidthcorrect->value()));
    return;
  }
  edwidthcorrectExit();
}

void TSettingsDlg::edwidthcorrectExit() {
  bool number = false;
  const long long value = edwidthcorrect->text().toLongLong(&number);
  if (!number) return;
  const int position = static_cast<int>(std::clamp(value, 0LL, 30LL));
  if (position != slwidthcorrect->value()) slwidthcorrect->setValue(position);
}

void TSettingsDlg::cbSetPenClick() {
  edwidth->setEnabled(cbSetPen->isChecked());
  slwidth->setEnabled(cbSetPen->isChecked());
}

void TSettingsDlg::AcadPalBtnClick() {
  TNyPlot& view = target_.View();
  view.SetAcadPalette();
  for (int n = 1; n <= 9; ++n) palette_.Colors[static_cast<std::size_t>(n)] = view.PenColor(n);
  sePencol->setValue(9);
  ShowPenPanels();
}

void TSettingsDlg::Hpgl2PalBtnClick() {
  target_.View().SetHpgl2Palette();
  LoadPaletteFromView();
}

void TSettingsDlg::iniPalBtnClick() {
  ReportUnreadable(target_.IniFileName(), ReadPalette(target_.IniFileName()));
  sePencol->setValue(9);
  ShowPenPanels();
}

void TSettingsDlg::PlotPalBtnClick() {
  // Always the view's palette afterwards, so that a plot's own colours show
  // at once and OK keeps them.
  target_.View().LoadPalette();
  LoadPaletteFromView();
}

}  // namespace nyplot
