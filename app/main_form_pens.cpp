// Pens as layers: the Pens panel shows or hides what each pen draws.
#include <QAction>

#include "app/main_form.h"
#include "app/pens_panel.h"
#include "view/ny_plot.h"
#include "view/strokes/pen_colour_contrast.h"

namespace nyplot {

void TMainForm::CreatePensPanel() {
  pensPanel_ = new TPensPanel(this, {[this](int pen, bool shown) { ShowPen(pen, shown); },
                                     [this] {
                                       NyPlot1().ShowAllPens();
                                       UpdatePensPanel();
                                       RefreshView();
                                       ShowStatus("Every pen is shown.");
                                     },
                                     [this](bool on) {
                                       NyPlot1().SetExportShown(on);
                                       ShowStatus(on ? "Saves, copies and prints leave the hidden pens out."
                                                     : "Saves, copies and prints take every pen.");
                                     }});
  addDockWidget(Qt::RightDockWidgetArea, pensPanel_);
  pensPanel_->hide();
  QAction* toggle = pensPanel_->toggleViewAction();
  toggle->setObjectName("moPens");
  toggle->setText("&Pens");
  toggle->setStatusTip("Show the panel of the pens the plot draws with");
  connect(pensPanel_, &QDockWidget::visibilityChanged, this, [this](bool visible) {
    if (visible) UpdatePensPanel();
  });
}

void TMainForm::ShowPen(int pen, bool shown) {
  NyPlot1().SetPenHidden(pen, !shown);
  RefreshView();
  ShowStatus(QString(shown ? "Pen %1 is shown." : "Pen %1 is hidden.").arg(pen));
}

void TMainForm::UpdatePensPanel() {
  if (pensPanel_->isHidden()) return;
  const TNyPlot& view = NyPlot1();
  std::vector<TPenUse> pens = view.PlotOpen() ? view.PensInUse() : std::vector<TPenUse>{};
  // Each pen in the colour it is drawn in: one that would vanish into the
  // background is moved in lightness, as the drawing moves it.
  TVisiblePenColors shown;
  for (TPenUse& use : pens) use.Color = shown.Of(use.Color, view.BackgroundColor());
  pensPanel_->SetPens(pens, [&view](int pen) { return view.PenHidden(pen); });
  pensPanel_->SetExportShown(view.ExportShown());
}

}  // namespace nyplot
