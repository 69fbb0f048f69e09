// The main window's status bar: a short note that needs no box (what a key
// just did, a problem of the settings), where the menus' and buttons'
// hints show too; and beside it the fields that stay: where the cursor is
// on the plot, the zoom, the page and the plot's size.
#ifndef NYPLOT_APP_MAIN_STATUS_BAR_H
#define NYPLOT_APP_MAIN_STATUS_BAR_H

#include <QStatusBar>
#include <optional>

#include "app/status_texts.h"

class QLabel;

namespace nyplot {

class TMainStatusBar : public QStatusBar {
  Q_OBJECT

 public:
  explicit TMainStatusBar(QWidget* parent);

  // Stays until the next note; a hint shown meanwhile hides it for as long.
  void ShowNote(const QString& text);
  QString Note() const;

  // Each field is hidden while it has nothing to say.
  void ShowPosition(const std::optional<TPlotPosition>& position);
  void ShowZoom(std::optional<double> percent);
  void ShowPages(const std::optional<TPageState>& pages);
  void ShowPlotSize(const std::optional<TPlotPoint>& millimetres);

 private:
  QLabel* AddField(const char* name, const char* hint);
  static void Show(QLabel* field, const std::optional<std::string>& text);

  QLabel* position_ = nullptr;
  QLabel* zoom_ = nullptr;
  QLabel* pages_ = nullptr;
  QLabel* size_ = nullptr;
};

}  // namespace nyplot

#endif
