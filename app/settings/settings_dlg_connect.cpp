// Which control runs which handler of the settings dialog.
#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include "app/guarded_connection.h"
#include "app/settings/color_panel.h"
#include "app/settings/pen_spin_box.h"
#include "app/settings/radio_group.h"
#include "app/settings/settings_dlg.h"

namespace nyplot {

void TSettingsDlg::ConnectButton(QPushButton* control, void (TSettingsDlg::*handler)()) {
  ConnectGuarded(control, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
}

void TSettingsDlg::ConnectHandlers() {
  connect(OKBtn, &QPushButton::clicked, this, [this] {
    bool applied = false;
    Guarded([this, &applied] {
      OKBtnClick();
      applied = true;
    });
    if (applied) accept();
  });
  connect(CancelBtn, &QPushButton::clicked, this, [this] { reject(); });
  ConnectButton(StdBtn, &TSettingsDlg::StdBtnClick);
  ConnectButton(HelpBtn, &TSettingsDlg::HelpBtnClick);
  ConnectButton(SaveSetBtn, &TSettingsDlg::SaveSetBtnClick);
  ConnectButton(FontBtn, &TSettingsDlg::FontBtnClick);
  ConnectButton(KillBtn, &TSettingsDlg::KillBtnClick);
  ConnectPensHandlers();
  ConnectPortsHandlers();
}

void TSettingsDlg::ConnectPensHandlers() {
  for (TColorPanel* panel : Panels) {
    panel->OnClick = [this](TColorPanel* p) { PanelClick(p); };
    panel->OnDblClick = [this](TColorPanel* p) { Guarded([this, p] { PanelDblClick(p); }); };
    panel->OnEnter = [this](TColorPanel* p) { PanelEnter(p); };
    panel->OnExit = [this](TColorPanel* p) { PanelExit(p); };
  }
  PanelBkGnd->OnClick = Panels[0]->OnClick;
  PanelBkGnd->OnDblClick = Panels[0]->OnDblClick;
  PanelBkGnd->OnEnter = Panels[0]->OnEnter;
  PanelBkGnd->OnExit = Panels[0]->OnExit;
  connect(sePencol, &QSpinBox::valueChanged, this, [this] { sePencolChange(); });
  connect(sePencol, &QSpinBox::editingFinished, this, [this] { sePencolExit(); });
  connect(slwidth, &QSlider::valueChanged, this, [this] { slwidthValueChange(); });
  connect(edwidth, &QLineEdit::textChanged, this, [this] { edwidthChange(); });
  connect(edwidth, &QLineEdit::editingFinished, this, [this] { edwidthExit(); });
  connect(slwidthcorrect, &QSlider::valueChanged, this, [this] { slwidthcorrectValueChange(); });
  connect(edwidthcorrect, &QLineEdit::textChanged, this, [this] { edwidthcorrectChange(); });
  connect(edwidthcorrect, &QLineEdit::editingFinished, this, [this] { edwidthcorrectExit(); });
  connect(cbSetPen, &QCheckBox::toggled, this, [this] { cbSetPenClick(); });
  ConnectButton(PlotPalBtn, &TSettingsDlg::PlotPalBtnClick);
  ConnectButton(IniPalBtn, &TSettingsDlg::iniPalBtnClick);
  ConnectButton(AcadPalBtn, &TSettingsDlg::AcadPalBtnClick);
  ConnectButton(Hpgl2PalBtn, &TSettingsDlg::Hpgl2PalBtnClick);
}

void TSettingsDlg::ConnectPortsHandlers() {
  rgSendto->OnClick = [this] { rgSendToClick(); };
  ConnectButton(ScanBtn, &TSettingsDlg::ScanBtnClick);
  ConnectButton(PCLBtn, &TSettingsDlg::PCLBtnClick);
  ConnectButton(BrowseBtn, &TSettingsDlg::BrowseBtnClick);
}

void TSettingsDlg::reject() {
  Guarded([this] { CancelBtnClick(); });
  QDialog::reject();
}

}  // namespace nyplot
