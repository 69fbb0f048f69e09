// The main window's status bar: a short note that needs no box (what a key
// just did, a problem of the settings), where the menus' and buttons'
// hints show too. Fields that stay, such as a position or a page, go
// beside the note as widgets of their own.
#ifndef NYPLOT_APP_MAIN_STATUS_BAR_H
#define NYPLOT_APP_MAIN_STATUS_BAR_H

#include <QStatusBar>

namespace nyplot {

class TMainStatusBar : public QStatusBar {
  Q_OBJECT

 public:
  explicit TMainStatusBar(QWidget* parent);

  // Stays until the next note; a hint shown meanwhile hides it for as long.
  void ShowNote(const QString& text);
  QString Note() const;
};

}  // namespace nyplot

#endif
