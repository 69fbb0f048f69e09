#include "view/ny_plot.h"

#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <filesystem>

#include "platform/printer.h"
#include "platform/services.h"
#include "view/dll_errors.h"
#include "view/interpreter_binding.h"

namespace nyplot {
namespace {

constexpr std::size_t kVersionLength = 5;

// The extension from the last dot of the file name part, dot included,
// in lower case.
std::string LowerExtension(const std::string& path) {
  const std::size_t nameStart = path.find_last_of("/:") == std::string::npos ? 0 : path.find_last_of("/:") + 1;
  const std::size_t dot = path.rfind('.');
  if (dot == std::string::npos || dot < nameStart) return {};
  std::string extension = path.substr(dot);
  for (char& c : extension) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return extension;
}

bool IsObjectFile(const std::string& path) {
  const std::string extension = LowerExtension(path);
  return extension == ".tmp" || extension == ".dat";
}

bool FileExists(const std::string& path) {
  std::error_code error;
  return !path.empty() && std::filesystem::exists(path, error) && !std::filesystem::is_directory(path, error);
}

bool SameRevision(const std::string& a, const std::string& b) {
  if (a.size() < kVersionLength || b.size() < kVersionLength) return false;
  for (std::size_t i = 0; i < kVersionLength; ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}

}  // namespace

void TNyPlot::OpenPlot(TObject*) {
  if (PaintBusy() || GraphName().empty() || !FileExists(FullName()) || objectStream_) return;
  TBusyCursor busyCursor;
  SetPaintBusy(true);
  PageIndex = 0;
  if (Options().Contains(goOrigScale)) {
    SetDeviceMapMode(MM_HIMETRIC);
    SetPagedView(!Options().Contains(goScroll));
  } else {
    SetPagedView(false);
  }
  try {
    if (!IsObjectFile(FullName())) {
      RunInterpreter();
      if (!temporaryObjectFile_) return;  // the run failed and was closed
    }
    TakeOverObjectFile();
    StartPrintJob();
    UpdateMapping();
    NextPage();
    SetPlotOpen(true);
    if (OnFileopen) OnFileopen(this);
    SetPaintBusy(false);
  } catch (...) {
    SetPaintBusy(false);
    ClosePlot();
    throw;
  }
}

void TNyPlot::RunInterpreter() {
  if (!EnsureInterpreter()) throw EDLLNotFound("NYPLOT32.DLL not found");
  // A start offset left in the option word asks for a later page.
  if (OptionWord() > 0) SetFullName(FullName() + " -Z" + std::to_string(OptionWord()));
  SetOptionWord(OptimizePlotSize() ? 0 : 2);
  std::string objectFile;
  try {
    objectFile = CallInterpreter(FullName(), OptionWordRef());
  } catch (...) {
    throw EDLLProblem("NYPLOT32.DLL problem or plotfile not found");
  }
  SetFullName(objectFile);
  if (objectFile.empty()) {
    Services().Beep();
    SetPaintBusy(false);
    ClosePlot();
    return;
  }
  temporaryObjectFile_ = true;
  if (!SameRevision(Version(), InterpreterVersion()))
    throw EDLLProblem("NYPLOT32.DLL revision incompatible, see info");
}

void TNyPlot::TakeOverObjectFile() {
  auto stream = std::make_unique<TMemoryStream>();
  stream->LoadFromFile(FullName());
  objectStream_ = std::move(stream);
  ReadHeader();
  LoadPalette();
}

void TNyPlot::StartPrintJob() {
  TPrinter& printer = Printer();
  if (PrinterOutput()) {
    if (!Title.empty() && OwnPrintJob) printer.SetTitle(Title);
    if (OwnPrintJob && !printer.Printing()) printer.BeginDoc();
  } else if (Options().Contains(goPrint)) {
    printer.ResetDeviceSettings();
  }
}

void TNyPlot::ClosePlot() {
  objectStream_.reset();
  if (PaintBusy()) return;
  if (PrinterOutput() && OwnPrintJob) {
    try {
      if (Printer().Printing()) Printer().EndDoc();
    } catch (...) {
      // The plot closes whatever the printer says.
    }
  }
  HookDisplay(false);
  if (temporaryObjectFile_) {
    temporaryObjectFile_ = false;
    if (!FullName().empty()) unlink(FullName().c_str());
    SetFullName(GraphDir() + GraphName());
  }
  SetPlotOpen(false);
}

void TNyPlot::ReadHeader() {
  header_ = ObjectHeader{};
  if (!objectStream_) return;
  objectStream_->Seek(0);
  // A file shorter than its header leaves the rest zero: the counts then
  // end every group at once instead of holding garbage.
  objectStream_->Read(&header_, sizeof header_);
  twoPassDrawing_ = TransparencyPasses && header_.transparencyFlag > 0;
}

bool TNyPlot::ReadInto(void* record, std::size_t size) {
  return !objectStream_ || objectStream_->Read(record, size) < size;
}

bool TNyPlot::ReadRecord(RectRecord& record) { return ReadInto(&record, sizeof record); }
bool TNyPlot::ReadRecord(WedgeRecord& record) { return ReadInto(&record, sizeof record); }
bool TNyPlot::ReadRecord(CircleRecord& record) { return ReadInto(&record, sizeof record); }
bool TNyPlot::ReadRecord(LineRecord& record) { return ReadInto(&record, sizeof record); }

bool TNyPlot::ReadRecord(LabelRecord& record) {
  const bool end = ReadInto(&record, sizeof record);
  // The text is used as a C string: a file without its NUL must not take
  // the reader past the record.
  record.text[sizeof record.text - 1] = '\0';
  return end;
}

}  // namespace nyplot
