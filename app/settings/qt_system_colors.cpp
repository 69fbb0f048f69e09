#include "app/settings/qt_system_colors.h"

#include <QApplication>
#include <QPalette>

#include "platform/qt/qt_color.h"

namespace nyplot {

namespace {

struct TRole {
  QPalette::ColorGroup Group;
  QPalette::ColorRole Role;
};

// The palette entry closest to each system colour, in index order.
constexpr std::array<TRole, kSystemColorCount> kRoles = {{
    {QPalette::Active, QPalette::Button},           // scroll bar
    {QPalette::Active, QPalette::Dark},             // desktop
    {QPalette::Active, QPalette::Highlight},        // active caption
    {QPalette::Inactive, QPalette::Mid},            // inactive caption
    {QPalette::Active, QPalette::Window},           // menu
    {QPalette::Active, QPalette::Base},             // window
    {QPalette::Active, QPalette::Shadow},           // window frame
    {QPalette::Active, QPalette::WindowText},       // menu text
    {QPalette::Active, QPalette::Text},             // window text
    {QPalette::Active, QPalette::HighlightedText},  // caption text
    {QPalette::Active, QPalette::Window},           // active border
    {QPalette::Inactive, QPalette::Window},         // inactive border
    {QPalette::Active, QPalette::Dark},             // application work space
    {QPalette::Active, QPalette::Highlight},        // highlight
    {QPalette::Active, QPalette::HighlightedText},  // highlight text
    {QPalette::Active, QPalette::Button},           // button face
    {QPalette::Active, QPalette::Dark},             // button shadow
    {QPalette::Disabled, QPalette::Text},           // grey text
    {QPalette::Active, QPalette::ButtonText},       // button text
    {QPalette::Inactive, QPalette::HighlightedText},// inactive caption text
    {QPalette::Active, QPalette::Light},            // button highlight
    {QPalette::Active, QPalette::Shadow},           // 3D dark shadow
    {QPalette::Active, QPalette::Midlight},         // 3D light
    {QPalette::Active, QPalette::ToolTipText},      // tooltip text
    {QPalette::Active, QPalette::ToolTipBase},      // tooltip background
}};

}  // namespace

TSystemColorTable ApplicationSystemColors() {
  if (!qApp) return ClassicSystemColors();
  const QPalette palette = QApplication::palette();
  TSystemColorTable table{};
  for (std::size_t i = 0; i < kRoles.size(); ++i) table[i] = FromQColor(palette.color(kRoles[i].Group, kRoles[i].Role));
  return table;
}

TColor ResolveColor(TColor color) {
  if (!SystemColorIndex(color)) return color;
  return ColorToRGB(color, ApplicationSystemColors());
}

}  // namespace nyplot
