// A control of the settings dialog bound to the setting it edits: shown
// from a settings value and taken back into one. A setting shown by a
// check box, spin box, slider, list, text box or radio group is one line
// of TSettingsDlg::BindControls.
#ifndef NYPLOT_APP_SETTINGS_SETTINGS_BINDINGS_H
#define NYPLOT_APP_SETTINGS_SETTINGS_BINDINGS_H

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QSlider>
#include <QSpinBox>
#include <functional>
#include <string>
#include <utility>

#include "app/settings/color_panel.h"
#include "app/settings/radio_group.h"
#include "app/settings/settings.h"

namespace nyplot {

struct TControlBinding {
  std::function<void(const TSettings&)> Show;
  std::function<void(TSettings&)> Take;
};

// The setting `field` of the part `part` of the settings, for instance
// &TSettings::Desktop and &TDesktopSettings::Hints.
template <class Part, class Value>
struct TSettingField {
  Part TSettings::*PartOf;
  Value Part::*Field;
  const Value& In(const TSettings& settings) const { return settings.*PartOf.*Field; }
  Value& In(TSettings& settings) const { return settings.*PartOf.*Field; }
};

// How each kind of control shows a value and gives it back: its setter
// and its getter. A list shows an index (kNoSelection selects nothing); a
// radio group's setter runs its click handler, as a click would; a colour
// panel keeps system colours as they are.
inline auto Access(QCheckBox*) { return std::pair(&QCheckBox::setChecked, &QCheckBox::isChecked); }
inline auto Access(QSpinBox*) { return std::pair(&QSpinBox::setValue, &QSpinBox::value); }
inline auto Access(QSlider*) { return std::pair(&QSlider::setValue, &QSlider::value); }
inline auto Access(QComboBox*) { return std::pair(&QComboBox::setCurrentIndex, &QComboBox::currentIndex); }
inline auto Access(TRadioGroup*) { return std::pair(&TRadioGroup::SetItemIndex, &TRadioGroup::ItemIndex); }
inline auto Access(QLineEdit*) { return std::pair(&QLineEdit::setText, &QLineEdit::text); }
inline auto Access(TColorPanel*) { return std::pair(&TColorPanel::SetColor, &TColorPanel::Color); }

// Texts go between the settings and the controls as they are typed.
template <class Value>
const Value& ToControl(const Value& value) {
  return value;
}
inline QString ToControl(const std::string& text) { return QString::fromStdString(text); }
template <class Value>
Value FromControl(const Value& value) {
  return value;
}
inline std::string FromControl(const QString& text) { return text.toStdString(); }

template <class Control, class Part, class Value>
TControlBinding Bind(Control* control, Part TSettings::*part, Value Part::*field) {
  const TSettingField<Part, Value> setting{part, field};
  const auto [set, get] = Access(control);
  return {[control, setting, set](const TSettings& s) { (control->*set)(ToControl(setting.In(s))); },
          [control, setting, get](TSettings& s) { setting.In(s) = FromControl((control->*get)()); }};
}

}  // namespace nyplot

#endif
