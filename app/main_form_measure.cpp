// Measure mode: two clicks on the plot give their distance, in millimetres
// and plotter units, and the direction from the first to the second; a
// click near a line's end, a corner or a centre takes that point.
#include <QAction>

#include "app/main_form.h"
#include "app/plot_overlay.h"
#include "app/speed_button.h"
#include "platform/services.h"
#include "view/ny_plot.h"

namespace nyplot {

void TMainForm::MeasureClick() { SetMeasuring(!measure_); }

void TMainForm::SetMeasuring(bool on) {
  if (on && !NyPlot1().PlotOpen()) {
    ShowStatus("Measure: open a plot to measure on it.");
    on = false;
  }
  if (on) {
    {
      // Finding the points to snap to takes a moment on a large plot.
      const TBusyCursor busy;
      NyPlot1().PrepareSnapping();
    }
    const bool started = !measure_;
    measure_ = TMeasureState{};
    if (started)
      ShowStatus(
          "Measure: click two points; near a line's end, a corner or a centre the point snaps to it. Esc "
          "ends measuring.");
  } else {
    measure_.reset();
  }
  Action(TCommand::Measure)->setChecked(on);
  Button(TToolButton::Measure)->setChecked(on);
  overlay_->SetSnapMark(std::nullopt);
  ShowMeasureLine();
  UpdatePaintBoxCursor();
}

std::optional<TPlotPoint> TMainForm::MeasurePoint(QPoint at) const {
  const TPoint pixel{at.x(), at.y()};
  if (const std::optional<TSnapPoint> snap = NyPlot1().SnapAt(pixel)) return snap->Point;
  if (const std::optional<TPlotPosition> position = NyPlot1().PlotPositionAt(pixel)) return position->Units;
  return std::nullopt;
}

void TMainForm::MeasureClickAt(QPoint at) {
  const std::optional<TPlotPoint> point = MeasurePoint(at);
  if (!point) return;
  if (!measure_->From || measure_->Fixed) {
    *measure_ = TMeasureState{point, std::nullopt, false};
    ShowStatus("Measure: click the second point.");
  } else {
    measure_->To = point;
    measure_->Fixed = true;
    lastMeasurement_ = Measure(*measure_->From, *point);
    ShowStatus(QString::fromStdString(MeasurementText(*lastMeasurement_)));
  }
  ShowMeasureLine();
}

void TMainForm::MeasureHover(QPoint at) {
  overlay_->SetSnapMark(NyPlot1().SnapAt(TPoint{at.x(), at.y()}));
  if (!measure_->From || measure_->Fixed) return;
  measure_->To = MeasurePoint(at);
  if (measure_->To) ShowStatus(QString::fromStdString(MeasurementText(Measure(*measure_->From, *measure_->To))));
  ShowMeasureLine();
}

void TMainForm::ShowMeasureLine() {
  if (measure_)
    overlay_->SetMeasureLine(measure_->From, measure_->To);
  else
    overlay_->SetMeasureLine(std::nullopt, std::nullopt);
}

}  // namespace nyplot
