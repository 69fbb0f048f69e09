#ifndef NYPLOT_PORT_PORT_ERROR_TEXT_H
#define NYPLOT_PORT_PORT_ERROR_TEXT_H

#include <string>

namespace nyplot {

// The text for a port open error code (negative, as the port functions
// return them). The texts are German, as the plotter users know them.
std::string PortErrorText(int code);

}  // namespace nyplot

#endif
