#include "app/about_box.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

#include "app/toolbar_glyphs.h"
#include "view/graph.h"

namespace nyplot {

TAboutBox::TAboutBox(QWidget* parent) : QDialog(parent) {
  setObjectName("AboutBox");
  setWindowTitle("About");

  auto* icon = new QLabel(this);
  icon->setObjectName("ProgramIcon");
  icon->setPixmap(ApplicationIcon().pixmap(48, 48));
  auto* product = new QLabel("NYPLOT-HPGL/2-Viewer", this);
  product->setObjectName("ProductName");
  QFont productFont = product->font();
  productFont.setBold(true);
  productFont.setPointSizeF(productFont.pointSizeF() * 1.3);
  product->setFont(productFont);
  auto* version = new QLabel(QString("Version ") + kGraphVersion, this);
  version->setObjectName("Version");
  // The label shows the ampersand itself; no mnemonic here.
  auto* heading = new QLabel("Sales & Technical Information", this);
  heading->setObjectName("Heading");
  heading->setTextFormat(Qt::PlainText);
  auto* notice = new QLabel(
      "NyPlot for Linux views, prints and converts HP-GL and HP-GL/2 plot files.\n"
      "Made by the NyPlot project and given away with its source code.\n"
      "Questions, problems and wishes: the project's issue tracker.",
      this);
  notice->setObjectName("Comments");
  notice->setTextFormat(Qt::PlainText);
  notice->setFrameShape(QFrame::StyledPanel);
  notice->setMargin(6);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName("OKButton");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

  auto* layout = new QGridLayout(this);
  layout->addWidget(icon, 0, 0, 2, 1, Qt::AlignTop);
  layout->addWidget(product, 0, 1);
  layout->addWidget(version, 1, 1);
  layout->addWidget(heading, 2, 0, 1, 2);
  layout->addWidget(notice, 3, 0, 1, 2);
  layout->addWidget(buttons, 4, 0, 1, 2);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

}  // namespace nyplot
