#include "app/keybd_dlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "app/keyboard_keys.h"

namespace nyplot {
namespace {

constexpr int kColumnWidth = 110;
// The heading, then a row a key.
int RowCount() { return static_cast<int>(KeyboardKeys().size()) + 1; }

}  // namespace

TKeybdDlg::TKeybdDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("KeybdDlg");
  setWindowTitle("Shortcuts");
  const int rows = RowCount();
  Grid = new QTableWidget(rows, 2, this);
  Grid->setObjectName("Grid");
  Grid->horizontalHeader()->hide();
  Grid->verticalHeader()->hide();
  Grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  Grid->setSelectionBehavior(QAbstractItemView::SelectRows);
  Grid->setColumnWidth(0, kColumnWidth);
  Grid->setColumnWidth(1, kColumnWidth);
  // The grid is only a list to read: disabled, so that nothing in it is
  // selected or edited, but in the colours of an enabled one, since
  // disabled text is too pale to read.
  Grid->setEnabled(false);
  QPalette readable = Grid->palette();
  for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::Base, QPalette::Window})
    readable.setColor(QPalette::Disabled, role, readable.color(QPalette::Active, role));
  Grid->setPalette(readable);
  // Rows as high as their text: the list of every key fits on a screen.
  const int rowHeight = Grid->fontMetrics().height() + 6;
  Grid->verticalHeader()->setMinimumSectionSize(rowHeight);
  Grid->verticalHeader()->setDefaultSectionSize(rowHeight);
  Grid->setFixedSize(2 * kColumnWidth + 2 * Grid->frameWidth(), rows * rowHeight + 2 * Grid->frameWidth());

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
  buttons->button(QDialogButtonBox::Ok)->setObjectName("OKBtn");
  connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(Grid);
  layout->addWidget(buttons);
  // A fixed border: the dialog keeps the size of its grid.
  layout->setSizeConstraint(QLayout::SetFixedSize);
  FormCreate();
}

void TKeybdDlg::FormCreate() {
  Grid->setItem(0, 0, new QTableWidgetItem("Key"));
  Grid->setItem(0, 1, new QTableWidgetItem("Function"));
  int row = 1;
  for (const TKeyRow& key : KeyboardKeys()) {
    Grid->setItem(row, 0, new QTableWidgetItem(key.Keys));
    Grid->setItem(row, 1, new QTableWidgetItem(key.Function));
    ++row;
  }
}

}  // namespace nyplot
