// Send Mail: the drawing or the plot as an attachment for the desktop mail program.
#include "app/main_form.h"

namespace nyplot {

void TMainForm::SendMail(QObject*) { ShowNotAvailable("Sending mail"); }

}  // namespace nyplot
