// The library's reports. It has no user interface of its own: with option 1
// every report goes to standard error as "Title: text".
#ifndef NYPLOT_MESSAGES_H
#define NYPLOT_MESSAGES_H

#include <string>

namespace nyplot {

constexpr int kOptionSilent = 0;
constexpr int kOptionReport = 1;
constexpr int kOptionScalingPoints = 2;

void report(int option, const std::string& title, const std::string& text);

// A float with two decimals and a '.' whatever the process locale says.
std::string two_decimals(double value);

}  // namespace nyplot

#endif
