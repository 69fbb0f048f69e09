// A framed group of radio buttons in columns with one index, which may
// also be "nothing chosen" (kNoSelection).
#ifndef NYPLOT_APP_SETTINGS_RADIO_GROUP_H
#define NYPLOT_APP_SETTINGS_RADIO_GROUP_H

#include <QButtonGroup>
#include <QGroupBox>
#include <QRadioButton>
#include <QStringList>
#include <functional>
#include <vector>

namespace nyplot {

class TRadioGroup : public QGroupBox {
 public:
  TRadioGroup(const QString& caption, const QStringList& items, int columns, QWidget* parent = nullptr);

  int ItemIndex() const;
  // Runs OnClick, as a click on the button would.
  void SetItemIndex(int index);
  QRadioButton* Button(int index) const { return buttons_.at(static_cast<std::size_t>(index)); }
  int Count() const { return static_cast<int>(buttons_.size()); }

  std::function<void()> OnClick;

 private:
  QButtonGroup* group_;
  std::vector<QRadioButton*> buttons_;
};

}  // namespace nyplot

#endif
