#include "app/pens_panel.h"

#include <QCheckBox>
#include <QHeaderView>
#include <QLabel>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <utility>

#include "app/error_guard.h"
#include "platform/qt/qt_color.h"

namespace nyplot {
namespace {

enum TColumn { kPenColumn, kWidthColumn, kObjectsColumn };

QIcon Swatch(TColor color) {
  QPixmap pixmap(14, 14);
  pixmap.fill(Qt::transparent);
  QPainter painter(&pixmap);
  painter.setPen(Qt::black);
  painter.setBrush(ToQColor(color));
  painter.drawRect(0, 0, 13, 13);
  return QIcon(pixmap);
}

}  // namespace

TPensPanel::TPensPanel(QWidget* parent, THandlers handlers)
    : QDockWidget("Pens", parent), handlers_(std::move(handlers)) {
  setObjectName("PensPanel");
  setAllowedAreas(Qt::LeftDockWidgetArea | Qt::RightDockWidgetArea);
  auto* body = new QWidget(this);
  auto* layout = new QVBoxLayout(body);
  layout->setContentsMargins(4, 4, 4, 4);
  list_ = new QTreeWidget(body);
  list_->setObjectName("PenList");
  list_->setRootIsDecorated(false);
  list_->setHeaderLabels({"Pen", "Width", "Objects"});
  list_->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
  list_->setToolTip("Uncheck a pen to hide what it draws");
  layout->addWidget(list_, 1);
  empty_ = new QLabel("No plot is shown.", body);
  empty_->setObjectName("PenListEmpty");
  layout->addWidget(empty_);
  auto* showAll = new QPushButton("Show &all", body);
  showAll->setObjectName("ShowAllPens");
  layout->addWidget(showAll);
  exportShown_ = new QCheckBox("&Export what is shown", body);
  exportShown_->setObjectName("ExportShown");
  exportShown_->setToolTip("Leave the hidden pens out of Save as, Copy, Send Mail and printing too");
  layout->addWidget(exportShown_);
  setWidget(body);
  connect(list_, &QTreeWidget::itemChanged, this,
          [this](QTreeWidgetItem* item) { Guarded([this, item] { ItemChanged(item); }); });
  connect(showAll, &QPushButton::clicked, this, [this] { Guarded([this] { handlers_.ShowAll(); }); });
  connect(exportShown_, &QCheckBox::toggled, this,
          [this](bool on) { Guarded([this, on] { handlers_.ExportShown(on); }); });
}

void TPensPanel::SetPens(const std::vector<TPenUse>& pens, const std::function<bool(int pen)>& hidden) {
  filling_ = true;
  list_->clear();
  for (const TPenUse& use : pens) {
    auto* item = new QTreeWidgetItem(list_);
    item->setData(kPenColumn, Qt::UserRole, use.Pen);
    item->setText(kPenColumn, QString("Pen %1").arg(use.Pen));
    item->setIcon(kPenColumn, Swatch(use.Color));
    item->setText(kWidthColumn, QString("%1 mm").arg(use.Width / 100.0, 0, 'f', 2));
    item->setText(kObjectsColumn, QString::number(use.Objects));
    item->setTextAlignment(kWidthColumn, Qt::AlignRight | Qt::AlignVCenter);
    item->setTextAlignment(kObjectsColumn, Qt::AlignRight | Qt::AlignVCenter);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(kPenColumn, hidden(use.Pen) ? Qt::Unchecked : Qt::Checked);
  }
  empty_->setVisible(pens.empty());
  filling_ = false;
}

void TPensPanel::SetExportShown(bool on) { exportShown_->setChecked(on); }

void TPensPanel::ItemChanged(QTreeWidgetItem* item) {
  if (filling_) return;
  handlers_.ShowPen(item->data(kPenColumn, Qt::UserRole).toInt(), item->checkState(kPenColumn) == Qt::Checked);
}

}  // namespace nyplot
