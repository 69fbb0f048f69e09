// The Info menu: help, the keyboard list and the about box.
#include <memory>

#include "app/about_box.h"
#include "app/help_pages.h"
#include "app/help_window.h"
#include "app/keybd_dlg.h"
#include "app/main_form.h"

namespace nyplot {

void TMainForm::ShowHelp(int context) {
  if (!helpWindow_) helpWindow_ = new THelpWindow(this);
  helpWindow_->ShowContext(context);
}

void TMainForm::moHelpClick() { ShowHelp(kHelpContents); }

void TMainForm::moAboutClick() {
  const auto box = std::make_unique<TAboutBox>(this);
  box->exec();
}

void TMainForm::moTastaturClick() {
  const auto dialog = std::make_unique<TKeybdDlg>(this);
  dialog->exec();
}

}  // namespace nyplot
