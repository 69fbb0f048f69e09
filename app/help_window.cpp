#include "app/help_window.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/help_pages.h"

namespace nyplot {

THelpWindow::THelpWindow(QWidget* parent) : QDialog(parent) {
  setObjectName("HelpWindow");
  setWindowFlag(Qt::WindowContextHelpButtonHint, false);
  Browser = new QTextBrowser(this);
  Browser->setObjectName("HelpBrowser");
  Browser->setOpenLinks(false);
  connect(Browser, &QTextBrowser::anchorClicked, this, [this](const QUrl& link) {
    if (link.scheme() == "help") ShowContext(link.path().toInt());
  });
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  auto* contents = buttons->addButton("&Contents", QDialogButtonBox::ActionRole);
  connect(contents, &QPushButton::clicked, this, [this] { ShowContext(kHelpContents); });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::hide);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Browser);
  layout->addWidget(buttons);
  // Wide enough for the command line page, whose lines are those of --help.
  resize(700, 460);
}

void THelpWindow::ShowContext(int context) {
  const THelpPage& page = HelpPage(context);
  context_ = page.Context;
  setWindowTitle("NyPlot Help - " + page.Title);
  Browser->setHtml(page.Html);
  // Opened from a modal dialog (the settings' Help), a window of its own
  // would be blocked by that dialog: it could not be closed and would hide
  // the dialog. It is then modal itself, above the dialog, until closed; a
  // link followed inside it keeps it so.
  QWidget* modal = QApplication::activeModalWidget();
  if (modal != this) {
    const Qt::WindowModality wanted = modal ? Qt::ApplicationModal : Qt::NonModal;
    if (windowModality() != wanted) {
      hide();  // modality only changes while hidden
      setWindowModality(wanted);
    }
  }
  show();
  raise();
  activateWindow();
}

}  // namespace nyplot
