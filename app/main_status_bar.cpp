#include "app/main_status_bar.h"

#include <QLabel>

namespace nyplot {

TMainStatusBar::TMainStatusBar(QWidget* parent) : QStatusBar(parent) {
  setObjectName("StatusBar");
  setSizeGripEnabled(true);
  position_ = AddField("PositionField", "Where the mouse pointer is on the plot");
  zoom_ = AddField("ZoomField", "The zoom: 100% shows the plot at its true size");
  pages_ = AddField("PageField", "The page shown: Page Up and Page Down go to the others");
  size_ = AddField("PlotSizeField", "The size of the plot");
}

QLabel* TMainStatusBar::AddField(const char* name, const char* hint) {
  auto* field = new QLabel(this);
  field->setObjectName(name);
  field->setToolTip(hint);
  // A narrow window cuts the fields short rather than growing for them.
  field->setMinimumWidth(24);
  field->hide();
  addPermanentWidget(field);
  return field;
}

void TMainStatusBar::Show(QLabel* field, const std::optional<std::string>& text) {
  if (text) field->setText(QString::fromStdString(*text));
  field->setVisible(text.has_value());
}

void TMainStatusBar::ShowNote(const QString& text) { showMessage(text); }

QString TMainStatusBar::Note() const { return currentMessage(); }

void TMainStatusBar::ShowPosition(const std::optional<TPlotPosition>& position) {
  Show(position_, position ? std::optional(PositionText(*position)) : std::nullopt);
}

void TMainStatusBar::ShowZoom(std::optional<double> percent) {
  Show(zoom_, percent ? std::optional(ZoomText(*percent)) : std::nullopt);
}

void TMainStatusBar::ShowPages(const std::optional<TPageState>& pages) {
  Show(pages_, pages ? std::optional(PageText(*pages)) : std::nullopt);
}

void TMainStatusBar::ShowPlotSize(const std::optional<TPlotPoint>& millimetres) {
  Show(size_, millimetres ? std::optional(PlotSizeText(*millimetres)) : std::nullopt);
}

}  // namespace nyplot
