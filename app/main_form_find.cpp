// Find: the labels of the page shown that hold a text, outlined, each in
// turn brought into view, with "n of m" in the status bar.
#include <QAction>
#include <QBoxLayout>

#include "app/find_bar.h"
#include "app/main_form.h"
#include "app/plot_overlay.h"
#include "view/ny_plot.h"

namespace nyplot {

void TMainForm::CreateFindBar(QWidget* client) {
  findBar_ = new TFindBar(client, {[this](const QString& text) { FindText(text); },
                                   [this](int step) { FindStep(step); }, [this] { CloseFindBar(); }});
  auto* layout = static_cast<QBoxLayout*>(client->layout());
  layout->insertWidget(layout->indexOf(drawingRow_) + 1, findBar_);
}

void TMainForm::FindClick() { findBar_->Open(); }

void TMainForm::FindText(const QString& text) {
  find_ = TFindState{text, {}, -1};
  SearchPage();
  if (text.isEmpty()) {
    ShowStatus("");
    return;
  }
  FindStep(1);
}

void TMainForm::SearchPage() {
  find_.Current = -1;
  find_.Hits.clear();
  if (!find_.Query.isEmpty() && NyPlot1().PlotOpen()) find_.Hits = NyPlot1().FindLabels(find_.Query.toStdString());
  ShowHits();
}

void TMainForm::FindStep(int step) {
  // F3 with nothing to look for asks what to look for.
  if (find_.Query.isEmpty()) {
    findBar_->Open();
    if (findBar_->Text().isEmpty()) return;
    find_.Query = findBar_->Text();
    SearchPage();
  }
  if (!NyPlot1().PlotOpen()) {
    ShowStatus("Find: open a plot to search its labels.");
    return;
  }
  const int count = static_cast<int>(find_.Hits.size());
  if (count == 0) {
    ShowStatus(QString("Find: no label on this page holds \"%1\".").arg(find_.Query));
    return;
  }
  if (find_.Current < 0)
    find_.Current = step > 0 ? 0 : count - 1;
  else
    find_.Current = ((find_.Current + step) % count + count) % count;
  if (NyPlot1().BringIntoView(find_.Hits[static_cast<std::size_t>(find_.Current)].Box)) RefreshView();
  ShowHits();
  ShowStatus(QString("Found \"%1\": %2 of %3").arg(find_.Query).arg(find_.Current + 1).arg(count));
}

void TMainForm::ShowHits() {
  std::vector<TPlotBox> boxes;
  boxes.reserve(find_.Hits.size());
  for (const TLabelHit& hit : find_.Hits) boxes.push_back(hit.Box);
  overlay_->SetHits(std::move(boxes), find_.Current);
}

void TMainForm::CloseFindBar() {
  findBar_->hide();
  // The text stays in the bar for F3; the marks go.
  find_ = TFindState{};
  ShowHits();
  PaintBox1->setFocus();
}

}  // namespace nyplot
