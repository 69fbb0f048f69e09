// Where a print on the PDF printer goes when nobody chose a file: beside
// the plot, named after it, under a name no file has yet.
#ifndef NYPLOT_APP_PDF_FILE_NAME_H
#define NYPLOT_APP_PDF_FILE_NAME_H

#include <string>

namespace nyplot {

// `folder` + the plot's name with ".pdf" for its extension; "-2", "-3" ...
// before the extension while a file of that name exists. The folder is
// the plot's own, or `fallbackFolder` when the plot's cannot be written.
std::string UnusedPdfNameFor(const std::string& plotFile, const std::string& fallbackFolder);

}  // namespace nyplot

#endif
