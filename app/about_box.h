// TAboutBox: the program's name, maker and version.
#ifndef NYPLOT_APP_ABOUT_BOX_H
#define NYPLOT_APP_ABOUT_BOX_H

#include <QDialog>

namespace nyplot {

class TAboutBox : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBox(QWidget* parent);
};

}  // namespace nyplot

#endif
