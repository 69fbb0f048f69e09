// Export commands: Save as and Copy, both through SaveOrCopy (mail uses it too).
#include "app/main_form.h"

namespace nyplot {

void TMainForm::FileSave() { ShowNotAvailable("Save as"); }
void TMainForm::CopytoClipBrd(QObject*) { ShowNotAvailable("Copy to clipboard"); }
void TMainForm::SaveOrCopy(bool, const std::string&) { ShowNotAvailable("Save as"); }

}  // namespace nyplot
