// Opening and closing plots through a stand-in interpreter library, and
// reading object files back.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <stdexcept>
#include <memory>
#include <string>
#include <vector>

#include "nyplot32.h"
#include "platform/library_loader.h"
#include "platform/temp_files.h"
#include "platform/testing/fake_display.h"
#include "platform/testing/fake_library_loader.h"
#include "platform/testing/fake_printer.h"
#include "platform/testing/recording_services.h"
#include "view/dll_errors.h"
#include "view/interpreter_binding.h"
#include "view/ny_plot.h"
#include "view/open_failures.h"
#include "view/palettes.h"
#include "view/plot_document.h"
#include "view/print_job.h"
#include "view/view_registry.h"
#include "view_test_support.h"

namespace nyplot {
namespace {

using testing::FileExists;
using testing::TFormWithPaintBox;
using testing::TObjectFileBuilder;
using testing::TScopedTmpDir;

// What the stand-in library saw and does. Its entries are plain functions,
// so they reach their test through this one record.
struct TFakeRun {
  int Calls = 0;
  int LabelCalls = 0;
  std::string Argument;
  int32_t WordIn = -1;
  int32_t WordOut = 0;
  bool Fail = false;
  std::string Reason;   // left behind the emptied name of a failed run
  bool Throw = false;
  bool ThrowBadAlloc = false;
  std::string ObjectFile;  // bytes written for each run
  std::string Version = "32.07e";
  std::vector<std::string> Written;
};
TFakeRun* fakeRun = nullptr;

char* FakeNyplot(char* name, int32_t* word) {
  TFakeRun& run = *fakeRun;
  ++run.Calls;
  run.Argument = name;
  run.WordIn = *word;
  if (run.Throw) throw std::runtime_error("interpreter crashed");
  if (run.ThrowBadAlloc) throw std::bad_alloc();
  *word = run.WordOut;
  if (run.Fail) {
    // As the library leaves it: only the first byte goes, unless it says
    // why after it.
    name[0] = '\0';
    if (!run.Reason.empty()) std::strcpy(name + 1, run.Reason.c_str());
    return name;
  }
  const std::string path = TempDirectory() + "NYP" + std::to_string(run.Calls) + ".tmp";
  testing::WriteFile(path, run.ObjectFile);
  run.Written.push_back(path);
  std::strcpy(name, path.c_str());
  return name;
}

char* FakeNylabels(char* name, int32_t* word) {
  ++fakeRun->LabelCalls;
  return FakeNyplot(name, word);
}

const char* FakeVersion() { return fakeRun->Version.c_str(); }

class PlotLoadingTest : public ::testing::Test {
 protected:
  TScopedTmpDir tmp;
  TScopedRecordingServices services;
  TScopedFakeLibraryLoader loader;
  TScopedFakePrinter printer;
  TFormWithPaintBox window;
  TFakeRun run;
  std::unique_ptr<TNyPlot> view;
  std::string plotFile;

  void SetUp() override {
    fakeRun = &run;
    auto& library = loader.Libraries[kInterpreterLibrary];
    library.Entries["NYPLOT"] = reinterpret_cast<void*>(&FakeNyplot);
    library.Entries["NYLABELS"] = reinterpret_cast<void*>(&FakeNylabels);
    library.Entries["VERSION"] = reinterpret_cast<void*>(&FakeVersion);
    TObjectFileBuilder builder;
    builder.Extents(0, 0, 4000, 1000);
    run.ObjectFile = builder.Bytes();

    plotFile = tmp.Path() + "house.plt";
    testing::WriteFile(plotFile, "IN;SP1;PA0,0;PD4000,1000;");
    view = std::make_unique<TNyPlot>();
    view->SetDisplay(window.PaintBox.get());
    view->SetFileName(plotFile);
    view->SetActive(true);
  }

  void TearDown() override {
    view.reset();
    KillInterpreter();
    fakeRun = nullptr;
  }

  TFakeLibrary& Library() { return loader.Libraries[kInterpreterLibrary]; }

  // What opening the plot raised as `Error`; empty when it raised nothing.
  template <class Error>
  std::string OpenFailure() {
    try {
      view->OpenPlot();
    } catch (const Error& error) {
      return error.what();
    }
    return {};
  }
};

TEST_F(PlotLoadingTest, ThePlotOpensOnTheFirstPaintOnly) {
  int opened = 0;
  view->SetOnFileopen([this, &opened]() {
    ++opened;
    EXPECT_TRUE(view->PaintBusy());
    // A paint that arrives while the host handles the event is dropped.
    window.PaintBox->Repaint();
  });
  window.PaintBox->Repaint();
  window.PaintBox->Repaint();
  EXPECT_EQ(run.Calls, 1);
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(view->PlotOpen());
  EXPECT_TRUE(view->TemporaryObjectFile());
  EXPECT_EQ(view->FullName(), run.Written.at(0));
  EXPECT_EQ(view->Header().xMax, 4000);
  EXPECT_FALSE(view->PaintBusy());
  EXPECT_EQ(services.busyDepth, 0);
  EXPECT_GE(services.busyRequests, 1);
}

TEST_F(PlotLoadingTest, LibraryIsLookedForBesideTheProgramFirst) {
  loader.Libraries.clear();
  EXPECT_THROW(view->OpenPlot(), EDLLNotFound);
  EXPECT_EQ(loader.Requests,
            (std::vector<std::string>{ExecutableDirectory() + kInterpreterLibrary, kInterpreterLibrary}));
}

TEST_F(PlotLoadingTest, OptionWordBecomesTheStartOffsetSuffixAndTheMode) {
  struct TCase {
    int32_t word;
    bool optimize;
    std::string suffix;
    int32_t wordIn;
  };
  for (const TCase& c : {TCase{0, true, "", 0}, TCase{12345, true, " -Z12345", 0}, TCase{-7, true, "", 0},
                         TCase{0, false, "", 2}, TCase{99, false, " -Z99", 2}}) {
    view->SetOptimizePlotSize(c.optimize);
    view->SetFileName(plotFile);  // closes the plot of the previous case
    view->SetOptionWord(c.word);
    run.WordOut = 777;
    view->OpenPlot();
    EXPECT_EQ(run.Argument, plotFile + c.suffix) << c.word;
    EXPECT_EQ(run.WordIn, c.wordIn) << c.word;
    EXPECT_EQ(view->OptionWord(), 777) << "the library's answer stays for the host";
  }
}

TEST_F(PlotLoadingTest, RevisionCheckIgnoresTheSixthCharacter) {
  struct TCase {
    std::string version;
    bool accepted;
  };
  for (const TCase& c : {TCase{"32.07e", true}, TCase{"32.07z", true}, TCase{"32.07", true},
                         TCase{"32.08e", false}, TCase{"33.07e", false}, TCase{"32.0", false}}) {
    view->SetFileName(plotFile);
    run.Version = c.version;
    if (c.accepted) {
      EXPECT_NO_THROW(view->OpenPlot()) << c.version;
      EXPECT_TRUE(view->PlotOpen()) << c.version;
      continue;
    }
    try {
      view->OpenPlot();
      ADD_FAILURE() << c.version << " accepted";
    } catch (const EDLLProblem& error) {
      EXPECT_STREQ(error.what(), "NYPLOT32.DLL revision incompatible, see info");
    }
    EXPECT_FALSE(view->PlotOpen());
    EXPECT_FALSE(FileExists(run.Written.back())) << "the refused object file is deleted";
    EXPECT_EQ(view->FullName(), plotFile);
    EXPECT_FALSE(view->DisplayHooked());
  }
}

TEST_F(PlotLoadingTest, LibraryWithoutVersionIsRefused) {
  Library().Entries.erase("VERSION");
  EXPECT_THROW(view->OpenPlot(), EDLLProblem);
  EXPECT_EQ(InterpreterVersion(), "--.--");
}

TEST_F(PlotLoadingTest, FailedRunBeepsUnhooksAndIsNotRetried) {
  run.Fail = true;
  try {
    window.PaintBox->Repaint();
    ADD_FAILURE() << "a failed run said nothing";
  } catch (const ENoDrawing& error) {
    EXPECT_EQ(error.Message(), NoDrawingText(plotFile));
  }
  EXPECT_EQ(run.Calls, 1);
  EXPECT_EQ(services.beeps, 1);
  EXPECT_FALSE(view->PlotOpen());
  EXPECT_FALSE(view->DisplayHooked());
  EXPECT_EQ(view->FullName(), "");
  EXPECT_FALSE(view->PaintBusy());

  window.PaintBox->Repaint();
  view->SetActive(false);
  view->SetActive(true);
  window.PaintBox->Repaint();
  EXPECT_EQ(run.Calls, 1);

  // Naming the file again makes it openable.
  run.Fail = false;
  view->SetFileName(plotFile);
  view->SetActive(false);
  view->SetActive(true);
  window.PaintBox->Repaint();
  EXPECT_EQ(run.Calls, 2);
  EXPECT_TRUE(view->PlotOpen());
}

TEST_F(PlotLoadingTest, FailedRunTellsTheLibrarysReasonElseThatThePlotDrawsNothing) {
  struct TCase {
    const char* what;
    std::string reason;  // what the library leaves behind the name
    std::string message;  // what the user reads; empty: nothing
  };
  const std::string full = "Cannot read the plot file " + plotFile + ": Permission denied";
  for (const TCase& c : {TCase{"reason", full, full},
                         TCase{"no reason", "", NoDrawingText(plotFile)},
                         TCase{"stopped by RESET", kCancelledReason, ""}}) {
    SCOPED_TRACE(c.what);
    view->SetFileName(plotFile);
    run.Fail = true;
    run.Reason = c.reason;
    EXPECT_EQ(OpenFailure<ENoDrawing>(), c.message);
    EXPECT_FALSE(view->PlotOpen());
    EXPECT_FALSE(view->PaintBusy());
  }
}

TEST_F(PlotLoadingTest, WhatOurArgumentLeftInTheBufferIsNoReason) {
  // A library that only empties the first byte leaves the rest of the name.
  run.Fail = true;
  EXPECT_EQ(OpenFailure<ENoDrawing>(), NoDrawingText(plotFile));
}

TEST_F(PlotLoadingTest, PlotNameWithoutExtensionFindsThePltFile) {
  const std::string stem = plotFile.substr(0, plotFile.size() - 4);
  view->SetFileName(stem);
  view->OpenPlot();
  EXPECT_EQ(run.Calls, 1) << "the library finds " << plotFile << " as it always did";
  EXPECT_EQ(run.Argument, stem);
  EXPECT_TRUE(view->PlotOpen());
}

TEST_F(PlotLoadingTest, NameTooLongForTheLibraryIsSaidAsSuch) {
  // A folder chain that makes the path longer than the library's buffer.
  std::string folder = tmp.Path();
  while (folder.size() < 260) folder += std::string(60, 'd') + "/";
  std::filesystem::create_directories(folder);
  const std::string plot = folder + "house.plt";
  testing::WriteFile(plot, "IN;");
  view->SetFileName(plot);
  EXPECT_EQ(OpenFailure<EInOutError>().rfind("File name too long", 0), 0u);
  EXPECT_EQ(run.Calls, 0);
}

TEST_F(PlotLoadingTest, MissingLibraryOrEntryIsNotFound) {
  for (bool withLibrary : {true, false}) {
    if (withLibrary)
      Library().Entries.erase("NYPLOT");
    else
      loader.Libraries.clear();
    view->SetActive(false);
    view->SetActive(true);
    try {
      window.PaintBox->Repaint();
      ADD_FAILURE() << "opened without an interpreter";
    } catch (const EDLLNotFound& error) {
      EXPECT_STREQ(error.what(), "NYPLOT32.DLL not found");
    }
    EXPECT_FALSE(view->DisplayHooked());
    EXPECT_FALSE(view->PaintBusy());
    EXPECT_EQ(services.busyDepth, 0) << "the cursor comes back after an error too";
    EXPECT_FALSE(InterpreterLoaded());
    // A library without its entry is not kept loaded.
    if (withLibrary) {
      EXPECT_EQ(Library().References, 0);
    }
  }
}

TEST_F(PlotLoadingTest, ErrorInsideTheRunIsALibraryProblem) {
  run.Throw = true;
  view->SetOptionWord(5);
  try {
    view->OpenPlot();
    ADD_FAILURE() << "no error";
  } catch (const EDLLProblem& error) {
    EXPECT_STREQ(error.what(), "NYPLOT32.DLL problem or plotfile not found");
  }
  EXPECT_FALSE(view->PlotOpen());
  EXPECT_EQ(view->FullName(), plotFile + " -Z5");
}

TEST_F(PlotLoadingTest, MemoryRunningOutNamesThePlot) {
  run.ThrowBadAlloc = true;
  EXPECT_EQ(OpenFailure<EInOutError>(), OutOfMemoryText(plotFile));
  EXPECT_FALSE(view->PlotOpen());
  EXPECT_FALSE(view->PaintBusy());
}

TEST_F(PlotLoadingTest, NothingToOpenIsSilent) {
  view->SetFileName(tmp.Path() + "missing.plt");
  view->OpenPlot();
  view->SetFileName(tmp.Path());
  view->OpenPlot();
  EXPECT_EQ(run.Calls, 0);
  EXPECT_TRUE(loader.Requests.empty());
  EXPECT_FALSE(view->PlotOpen());
}

TEST_F(PlotLoadingTest, OpenCloseOpenRunsTwiceAndLeavesNoObjectFile) {
  view->OpenPlot();
  view->ClosePlot();
  view->OpenPlot();
  EXPECT_EQ(run.Calls, 2);
  view->ClosePlot();
  for (const std::string& written : run.Written) EXPECT_FALSE(FileExists(written)) << written;
  EXPECT_EQ(view->FullName(), plotFile);
}

TEST_F(PlotLoadingTest, SettingTheSameNameAgainClosesThePlot) {
  view->OpenPlot();
  view->SetGraphName(view->GraphName());
  EXPECT_FALSE(view->PlotOpen());
  EXPECT_FALSE(FileExists(run.Written.at(0)));
}

TEST_F(PlotLoadingTest, KillingTheLibraryKeepsTheOpenPlot) {
  view->OpenPlot();
  Library().References += 2;  // others took it too
  KillInterpreter();
  EXPECT_FALSE(InterpreterLoaded());
  EXPECT_EQ(Library().References, 0);
  EXPECT_TRUE(view->PlotOpen());
  EXPECT_EQ(view->Header().xMax, 4000);

  view->ClosePlot();
  view->OpenPlot();
  EXPECT_EQ(Library().Loads, 2);
  EXPECT_TRUE(view->PlotOpen());
}

TEST_F(PlotLoadingTest, FreeingAtExitReportsAFailure) {
  ASSERT_TRUE(EnsureInterpreter());
  Library().References = 0;  // someone freed it behind our back
  try {
    UnloadInterpreter();
    ADD_FAILURE() << "no error";
  } catch (const EDLLProblem& error) {
    EXPECT_STREQ(error.what(), "Exit failed !");
  }
  EXPECT_FALSE(InterpreterLoaded());
}

TEST_F(PlotLoadingTest, LabelRunUsesItsOwnEntry) {
  ASSERT_TRUE(EnsureInterpreter());
  int32_t word = 1;
  const std::string labels = CallLabelsReply(plotFile, word).Name;
  EXPECT_EQ(run.LabelCalls, 1);
  EXPECT_EQ(run.Argument, plotFile);
  EXPECT_FALSE(labels.empty());
  std::remove(labels.c_str());
}

TEST_F(PlotLoadingTest, NameTooLongForTheLibraryIsNotCut) {
  ASSERT_TRUE(EnsureInterpreter());
  int32_t word = 0;
  EXPECT_THROW(CallInterpreterReply(std::string(256, 'a'), word), EInOutError);
  EXPECT_EQ(run.Calls, 0);
}

// A print opens the plot file for itself, in the interpreter's mode 0 and
// from its first page, and leaves no object file behind.
TEST_F(PlotLoadingTest, PrintingRunsTheInterpreterForItselfAndLeavesNothing) {
  view->SetOptionWord(12345);
  TPrintSpec spec;
  spec.FileName = plotFile;
  EXPECT_EQ(PrintPlotFile("house", spec), TPrintResult::Printed);
  EXPECT_EQ(run.Calls, 1);
  EXPECT_EQ(run.Argument, plotFile);
  EXPECT_EQ(run.WordIn, 0);
  EXPECT_EQ(printer.JobsBegun, 1);
  EXPECT_EQ(printer.JobTitle, "house");
  EXPECT_EQ(printer.JobsEnded, 1);
  ASSERT_EQ(run.Written.size(), 1u);
  EXPECT_FALSE(FileExists(run.Written[0]));
  EXPECT_FALSE(view->PlotOpen()) << "the display's view is not involved";
  // A plot without a drawing is said so, and no sheet is begun.
  run.Fail = true;
  EXPECT_THROW(PrintPlotFile("house", spec), ENoDrawing);
  EXPECT_EQ(printer.JobsBegun, 1);
}

// Object files opened directly, without the library.
class ObjectFileTest : public PlotLoadingTest {
 protected:
  std::string Write(const std::string& name, const std::string& bytes) {
    const std::string path = tmp.Path() + name;
    testing::WriteFile(path, bytes);
    view->SetFileName(path);
    return path;
  }
};

TEST_F(ObjectFileTest, OpenedByExtensionInAnyCaseAndKept) {
  for (const char* name : {"a.dat", "b.TMP", "c.Dat", "d.tmp"}) {
    const std::string path = Write(name, run.ObjectFile);
    view->OpenPlot();
    EXPECT_TRUE(view->PlotOpen()) << name;
    EXPECT_FALSE(view->TemporaryObjectFile()) << name;
    view->ClosePlot();
    EXPECT_TRUE(FileExists(path)) << name;
    EXPECT_EQ(view->FullName(), path);
  }
  EXPECT_TRUE(loader.Requests.empty());
}

TEST_F(ObjectFileTest, ExtensionOfAFolderDoesNotCount) {
  const std::string folder = tmp.Path() + "plots.dat/";
  std::filesystem::create_directory(folder);
  testing::WriteFile(folder + "house", "IN;");
  view->SetFileName(folder + "house");
  view->OpenPlot();
  EXPECT_EQ(run.Calls, 1);
}

TEST_F(ObjectFileTest, HeaderColoursReplaceThePalette) {
  TObjectFileBuilder builder;
  builder.header.penRed[0] = 1;
  builder.header.penGreen[0] = 2;  // two pens got colours
  builder.header.penRed[1] = 10, builder.header.penGreen[1] = 20, builder.header.penBlue[1] = 30;
  builder.header.penRed[2] = 40, builder.header.penGreen[2] = 50, builder.header.penBlue[2] = 60;
  builder.header.penWidths[3] = 70;
  Write("colours.dat", builder.Bytes());
  view->SetPenColor(2, clNavy);
  view->OpenPlot();
  EXPECT_EQ(view->PenColor(1), RGB(10, 20, 30));
  EXPECT_EQ(view->PenColor(2), RGB(40, 50, 60));
  // Beyond the coloured pens those an HP-GL/2 device starts with, not the
  // viewer's fixed palette (cyan, white and grey there).
  EXPECT_EQ(view->PenColor(4), clYellow);
  EXPECT_EQ(view->PenColor(7), clAqua);
  EXPECT_EQ(view->PenColor(9), clBlack);
  EXPECT_EQ(view->PenWidth(3), 70);
  EXPECT_EQ(view->PenWidth(4), 0);
}

TEST_F(ObjectFileTest, WithoutHeaderColoursTheFixedPalettesApply) {
  Write("plain.dat", run.ObjectFile);
  view->SetPenColor(1, clNavy);
  view->OpenPlot();
  EXPECT_FALSE(view->LoadPalette());
  EXPECT_EQ(view->PenColor(1), RGB(255, 0, 0));
  EXPECT_EQ(view->PenWidth(1), 25);
}

// Pen 0's colour comes from the header's last field; without one, what pen
// 0 drew is drawn as pen 1, as it always was.
TEST(PlotPens, PenZeroTakesItsColourFromTheHeaderElsePenOnes) {
  TObjectFileBuilder builder;
  TPenTable pens = FixedPalettes();
  EXPECT_FALSE(TPlotDocument::FromBytes(builder.Bytes()).ApplyPlotPens(pens));
  EXPECT_EQ(pens.Colors[0], pens.Colors[1]);
  builder.header.penZeroColour = kPenZeroColoured | 0x102030;
  EXPECT_FALSE(TPlotDocument::FromBytes(builder.Bytes()).ApplyPlotPens(pens));
  EXPECT_EQ(pens.Colors[0], RGB(0x10, 0x20, 0x30));
  EXPECT_EQ(pens.Colors[1], FixedPalettes().Colors[1]);  // the other pens keep the viewer's colours
}

TEST_F(ObjectFileTest, FileWhoseSizeDoesNotMatchItsHeaderIsRefusedBeforeItIsRead) {
  TObjectFileBuilder builder;
  builder.rects.resize(2);
  const std::string whole = builder.Bytes();
  TObjectFileBuilder negative;
  negative.header.lineCount = -1;
  struct TCase {
    const char* what;
    std::string bytes;
  };
  for (const TCase& c : {TCase{"shorter than a header", whole.substr(0, 40)},
                         TCase{"a record cut short", whole.substr(0, whole.size() - 4)},
                         TCase{"bytes after the last record", whole + "junk"},
                         TCase{"a negative count", negative.Bytes()}}) {
    SCOPED_TRACE(c.what);
    const std::string path = Write("damaged.dat", c.bytes);
    const std::string failure = OpenFailure<EInOutError>();
    EXPECT_EQ(failure.rfind(path + " is not an object file", 0), 0u) << failure;
    EXPECT_FALSE(view->PlotOpen());
    EXPECT_TRUE(FileExists(path)) << "a file the user opened stays";
  }
}

TEST_F(ObjectFileTest, DevicesAndPipesAreRefusedWithoutWaiting) {
  const std::string device = tmp.Path() + "zero.dat";
  std::filesystem::create_symlink("/dev/zero", device);
  const std::string pipe = tmp.Path() + "pipe.plt";
  ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
  struct TCase {
    std::string path;
    std::string why;
  };
  for (const TCase& c : {TCase{device, "it is a device"}, TCase{pipe, "it is a named pipe"}}) {
    view->SetFileName(c.path);
    const std::string failure = OpenFailure<EInOutError>();
    EXPECT_NE(failure.find(c.path), std::string::npos) << failure;
    EXPECT_NE(failure.find(c.why), std::string::npos) << failure;
  }
  EXPECT_EQ(run.Calls, 0) << "the library never saw the pipe";
}

TEST_F(ObjectFileTest, DamagedOutputOfTheLibraryIsRefusedAndRemoved) {
  run.ObjectFile = run.ObjectFile.substr(0, 100);
  EXPECT_THROW(view->OpenPlot(), EInOutError);
  EXPECT_FALSE(view->PlotOpen());
  EXPECT_FALSE(FileExists(run.Written.at(0)));
}

TEST_F(ObjectFileTest, LabelTextEndsInsideItsRecord) {
  TObjectFileBuilder builder;
  builder.labels.resize(1);
  std::memset(builder.labels[0].text, 'A', sizeof builder.labels[0].text);
  Write("label.dat", builder.Bytes());
  view->OpenPlot();
  ASSERT_TRUE(view->Document());
  ASSERT_EQ(view->Document()->Labels().size(), 1u);
  EXPECT_EQ(std::strlen(view->Document()->Labels()[0].text), 255u);
}

}  // namespace
}  // namespace nyplot
