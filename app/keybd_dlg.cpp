#include "app/keybd_dlg.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QPalette>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

namespace nyplot {
namespace {

constexpr int kColumnWidth = 110;
constexpr const char* kShortcuts[][2] = {
    {"Key", "Function"},      {"Cursor", "Pan"},       {"Alt+Cursor", "Rotate"}, {"Insert", "Zoom In"},
    {"Delete", "Zoom Out"},   {"Home", "Zoom All"},    {"Enter", "Activate/Refresh"},
    {"Esc", "Deactivate"},
};
constexpr int kRows = static_cast<int>(std::size(kShortcuts));

}  // namespace

TKeybdDlg::TKeybdDlg(QWidget* parent) : QDialog(parent) {
  setObjectName("KeybdDlg");
  setWindowTitle("Shortcuts");
  Grid = new QTableWidget(kRows, 2, this);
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
  const int rowHeight = Grid->verticalHeader()->defaultSectionSize();
  Grid->setFixedSize(2 * kColumnWidth + 2 * Grid->frameWidth(), kRows * rowHeight + 2 * Grid->frameWidth());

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
  for (int row = 0; row < kRows; ++row)
    for (int column = 0; column < 2; ++column)
      Grid->setItem(row, column, new QTableWidgetItem(kShortcuts[row][column]));
}

}  // namespace nyplot
