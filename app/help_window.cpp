#include "app/help_window.h"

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
  resize(520, 420);
}

void THelpWindow::ShowContext(int context) {
  const THelpPage& page = HelpPage(context);
  context_ = page.Context;
  setWindowTitle("NyPlot Help - " + page.Title);
  Browser->setHtml(page.Html);
  show();
  raise();
  activateWindow();
}

}  // namespace nyplot
