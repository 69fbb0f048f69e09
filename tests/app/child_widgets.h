// The widgets and actions of a window, found by their object names as a
// user finds them by their captions: tests reach a window's controls only
// this way.
#ifndef NYPLOT_TESTS_APP_CHILD_WIDGETS_H
#define NYPLOT_TESTS_APP_CHILD_WIDGETS_H

#include <QObject>
#include <stdexcept>
#include <string>

namespace nyplot::testing {

// The child `name` of `parent`; the test fails (by the exception) when
// there is none.
template <class Child>
Child* Find(const QObject& parent, const char* name) {
  auto* child = parent.findChild<Child*>(name);
  if (!child) throw std::runtime_error(std::string("no child named ") + name);
  return child;
}

}  // namespace nyplot::testing

#endif
