// The program's own help pages, by help context.
#ifndef NYPLOT_APP_HELP_PAGES_H
#define NYPLOT_APP_HELP_PAGES_H

#include <QString>
#include <vector>

namespace nyplot {

// Help contexts of the program: the contents, the main window, and the
// settings dialog's notebook and pages.
constexpr int kHelpContents = 0;
constexpr int kHelpMainWindow = 1400;
constexpr int kHelpSettings = 140;  // 140 .. 190, one per settings page

struct THelpPage {
  int Context;
  QString Title;
  QString Html;
};

const std::vector<THelpPage>& HelpPages();
// The page of a context; the contents for an unknown one.
const THelpPage& HelpPage(int context);

}  // namespace nyplot

#endif
