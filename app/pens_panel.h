// The Pens panel beside the drawing: the pens the page shown draws with,
// each with its colour, width and number of objects and a check box that
// shows or hides what it draws, and "Export what is shown", which leaves
// the hidden pens out of saves, copies and prints as well.
#ifndef NYPLOT_APP_PENS_PANEL_H
#define NYPLOT_APP_PENS_PANEL_H

#include <QDockWidget>
#include <functional>
#include <vector>

#include "view/pen_layers.h"

class QCheckBox;
class QLabel;
class QTreeWidget;
class QTreeWidgetItem;

namespace nyplot {

class TPensPanel : public QDockWidget {
  Q_OBJECT

 public:
  struct THandlers {
    std::function<void(int pen, bool shown)> ShowPen;
    std::function<void()> ShowAll;
    std::function<void(bool on)> ExportShown;
  };

  TPensPanel(QWidget* parent, THandlers handlers);

  // The pens of the page shown, each checked unless `hidden` says so.
  void SetPens(const std::vector<TPenUse>& pens, const std::function<bool(int pen)>& hidden);
  void SetExportShown(bool on);

 private:
  void ItemChanged(QTreeWidgetItem* item);

  THandlers handlers_;
  QTreeWidget* list_ = nullptr;
  QCheckBox* exportShown_ = nullptr;
  QLabel* empty_ = nullptr;
  // While the list is filled, its check boxes change without the user.
  bool filling_ = false;
};

}  // namespace nyplot

#endif
