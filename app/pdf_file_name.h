// Where a print on the PDF printer goes when nobody chose a file: beside
// the plot, named after it, under a name no file has yet.
#ifndef NYPLOT_APP_PDF_FILE_NAME_H
#define NYPLOT_APP_PDF_FILE_NAME_H

#include <memory>
#include <string>

#include "platform/termination_signals.h"

namespace nyplot {

// `folder` + the plot's name with ".pdf" for its extension; "-2", "-3" ...
// before the extension while a file of that name exists. The folder is
// the plot's own, or `fallbackFolder` when the plot's cannot be written.
std::string UnusedPdfNameFor(const std::string& plotFile, const std::string& fallbackFolder);

// The PDF file of a print run. The printer writes it under a hidden name
// in the folder it goes to; once it is whole it takes the first name of
// the plot's that no file has, claimed on the spot (created only if it
// does not exist), so that runs at the same time, of plots of the same
// name, never write into one file. Until then a signal that ends the
// program takes the hidden file with it.
class TPrintRunPdf {
 public:
  // For the plot's page `page`: the plot's name for the first, "-page2"
  // and so on after it for later ones. EInOutError naming the folder when
  // the file cannot be made.
  TPrintRunPdf(const std::string& plotFile, int page, const std::string& fallbackFolder);
  // The hidden file goes unless it was claimed.
  ~TPrintRunPdf();
  TPrintRunPdf(const TPrintRunPdf&) = delete;
  TPrintRunPdf& operator=(const TPrintRunPdf&) = delete;

  // The name for the printer to write under; a name Qt can carry even in
  // a folder whose name is no UTF-8.
  const std::string& PrinterPath() const { return printerPath_; }
  // Gives the finished file its name and returns that name. EInOutError
  // when no free name could be had; the file is removed then.
  std::string Claim();

 private:
  std::string folder_;
  std::string name_;  // the plot's name with the page, without ".pdf"
  std::string part_;
  std::string printerPath_;
  int folderHandle_ = -1;
  std::unique_ptr<TSignalRemovedFile> removedOnSignal_;
  bool claimed_ = false;
};

}  // namespace nyplot

#endif
