// Export from the view: the object file, metafiles (to a file and to the
// clipboard), copies of the plot file and the label texts, each into the
// file the name's extension says, with nothing half-written left behind.
#include <sys/stat.h>
#include <unistd.h>
#include <utime.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "drawing_test_support.h"
#include "platform/background_task.h"
#include "platform/exceptions.h"
#include "platform/metafile/emf_reader.h"
#include "platform/metafile/emf_records.h"
#include "platform/metafile/wmf_reader.h"
#include "platform/metafile/wmf_records.h"
#include "platform/temp_files.h"
#include "platform/testing/recording_clipboard.h"
#include "platform/testing/recording_services.h"
#include "view/dll_errors.h"
#include "view/export_copy_file.h"
#include "view/interpreter_binding.h"

namespace nyplot {
namespace {

using testing::Circle;
using testing::FileExists;
using testing::Label;
using testing::Line;
using testing::Prefix;
using testing::ReadFile;
using testing::Rect;
using testing::TFormWithPaintBox;
using testing::TObjectFileBuilder;
using testing::TScopedTmpDir;
using testing::TTempDir;
using testing::Wedge;
using testing::WriteFile;

std::string MessageOf(const std::function<void()>& work) {
  try {
    work();
  } catch (const Exception& error) {
    return error.Message();
  }
  return "(no error)";
}

// A view on the window the main form has: 504 x 267, default alignment.
class ExportTest : public ::testing::Test {
 protected:
  TTempDir dir;
  TScopedRecordingServices services;
  TRecordingClipboard clipboard;
  TFormWithPaintBox window{504, 267};
  TObjectFileBuilder plot;
  std::unique_ptr<TNyPlot> view;

  void SetUp() override {
    plot.Extents(0, 0, 4000, 2000);
    plot.rects.push_back(Rect(Prefix(1, 0, 1), 100, 1900, 900, 1100));
    plot.wedges.push_back(Wedge(Prefix(2, 0, 1), 2000, 1000, 500, 0, 90));
    plot.circles.push_back(Circle(Prefix(3, 0), 3000, 1000, 400));
    plot.lines.push_back(Line(Prefix(1, 0), 0, 0, 4000, 2000));
    plot.labels.push_back(Label(Prefix(1, 0), 100, 500, "Export"));
    view = std::make_unique<TNyPlot>();
    view->SetDisplay(window.PaintBox.get());
    // The label goes out as text, which the pictures' text records show;
    // in the plotter font it would be lines like the others.
    view->SetStrokeFont(false);
  }

  // The plot as an object file, opened and drawn once.
  std::string Open(const std::string& name = "plot.dat") {
    const std::string path = dir.Path() + name;
    plot.Write(path);
    view->SetFileName(path);
    view->PaintPlot();
    return path;
  }
};

TEST_F(ExportTest, ObjectFileIsTheHeaderAndTheRecords) {
  Open();
  for (const std::string name : {"x.dat", "y.DAT", "z.Tmp"}) {
    view->SaveDrawing(dir.Path() + name);
    EXPECT_EQ(ReadFile(dir.Path() + name), plot.Bytes()) << name;
  }
  EXPECT_EQ(std::filesystem::file_size(dir.Path() + "x.dat"), 1340u + 24 + 28 + 20 + 24 + 288);
  // Drawing goes on from where it was.
  window.PaintBox->Canvas().Calls.clear();
  view->PaintPlot();
  EXPECT_FALSE(window.PaintBox->Canvas().CallsNamed("TextOut").empty());
}

TEST_F(ExportTest, ObjectFileWithoutAPlotSaysSoAndWritesNothing) {
  view->SetFileName(dir.Path() + "never.plt");
  EXPECT_EQ(MessageOf([&] { view->SaveDrawing(dir.Path() + "x.dat"); }), "No plot is open");
  EXPECT_EQ(MessageOf([&] { view->SaveDrawing(dir.Path() + "x.emf"); }), "No plot is open");
  EXPECT_TRUE(dir.Files().empty());
  // A request that drew nothing is not left to catch the next paint.
  EXPECT_FALSE(view->RecordMetafile());
  EXPECT_FALSE(view->ClipboardCopy());
}

TEST_F(ExportTest, EnhancedMetafileOfTheDisplay) {
  Open("house.dat");
  view->SaveDrawing(dir.Path() + "x.EMF");
  const TEmfSummary emf = ReadEmf(ReadFile(dir.Path() + "x.EMF"));
  ASSERT_TRUE(emf.Sound()) << emf.Error;
  EXPECT_EQ(emf.Bounds, (TRect{0, 0, 503, 266}));
  EXPECT_EQ(emf.Frame, (TRect{0, 0, 13335, 7064}));
  EXPECT_EQ(emf.Creator, "NyPlot Export");
  EXPECT_EQ(emf.Description, "house.dat");
  EXPECT_GT(emf.Count(nyplot::emf::EMR_EXTTEXTOUTW), 0);
  EXPECT_GT(emf.Count(nyplot::emf::EMR_PIE), 0);
  EXPECT_EQ(clipboard.Puts, 0);
  EXPECT_FALSE(view->RecordMetafile());

  view->SaveDrawing(dir.Path() + "x.wmf");
  const TWmfSummary wmf = ReadPlaceableWmf(ReadFile(dir.Path() + "x.wmf"));
  ASSERT_TRUE(wmf.Sound()) << wmf.Error;
  EXPECT_EQ(wmf.BoundingBox, (TRect{0, 0, 504, 267}));
  EXPECT_GT(wmf.Count(nyplot::wmf::META_TEXTOUT), 0);
  // The display shows the plot again afterwards, not the metafile.
  window.PaintBox->Canvas().Calls.clear();
  view->PaintPlot();
  EXPECT_FALSE(window.PaintBox->Canvas().CallsNamed("TextOut").empty());
}

TEST_F(ExportTest, CopyPutsTheMetafileOnTheClipboardAndInTheFile) {
  Open();
  view->SetClipboardCopy(true);
  view->SaveDrawing(dir.Path() + "PLT1.WMF");
  EXPECT_EQ(clipboard.Puts, 1);
  EXPECT_EQ(clipboard.Kind, "wmf");
  EXPECT_EQ(clipboard.Bytes, ReadFile(dir.Path() + "PLT1.WMF"));
  EXPECT_FALSE(view->ClipboardCopy());
  view->SaveDrawing(dir.Path() + "later.emf");
  EXPECT_EQ(clipboard.Puts, 1);
}

TEST_F(ExportTest, BitmapExportLeavesTheDisplayItsPaints) {
  Open();
  // Without a graphics backend bitmaps cannot be saved: the message says
  // so and no file is left; the display draws on afterwards.
  EXPECT_NE(MessageOf([&] { view->SaveDrawing(dir.Path() + "x.bmp"); }).find("Cannot save"), std::string::npos);
  EXPECT_FALSE(view->BitmapTarget());
  EXPECT_EQ(dir.Files(), std::vector<std::string>{"plot.dat"});
  window.PaintBox->Canvas().Calls.clear();
  view->PaintPlot();
  EXPECT_FALSE(window.PaintBox->Canvas().CallsNamed("TextOut").empty());
}

TEST_F(ExportTest, OtherExtensionsCopyThePlotFile) {
  const std::string source = dir.Path() + "B.PLT";
  WriteFile(source, std::string(1000, 'p'));
  struct utimbuf times {1000000000, 1000000000};
  utime(source.c_str(), &times);
  view->SetFileName(source);
  WriteFile(dir.Path() + "X.PLT", std::string(5000, 'o'));
  for (const std::string name : {"X.PLT", "labels.TXT", "copy.tmp"}) {
    view->SaveDrawing(dir.Path() + name);
    EXPECT_EQ(ReadFile(dir.Path() + name), std::string(1000, 'p')) << name;
    struct stat info {};
    ASSERT_EQ(stat((dir.Path() + name).c_str(), &info), 0);
    EXPECT_EQ(info.st_mtime, 1000000000) << name;
  }
  EXPECT_EQ(dir.Files(), (std::vector<std::string>{"B.PLT", "X.PLT", "copy.tmp", "labels.TXT"}));
}

TEST_F(ExportTest, CopyFailuresNameTheCause) {
  const std::string source = dir.Path() + "B.PLT";
  WriteFile(source, "plot");
  std::filesystem::create_directory(dir.Path() + "sub");
  const std::vector<std::pair<std::pair<std::string, std::string>, std::string>> cases = {
      {{source, source}, "File cannot be copied onto itself"},
      {{source, dir.Path() + "sub/../B.PLT"}, "File cannot be copied onto itself"},
      {{dir.Path() + "gone.plt", dir.Path() + "X.PLT"},
       "Cannot read " + dir.Path() + "gone.plt: No such file or directory"},
      {{dir.Path() + "sub", dir.Path() + "X.PLT"}, "Cannot read " + dir.Path() + "sub: it is not a plain file"},
      {{source, dir.Path() + "none/X.PLT"}, "Cannot write " + dir.Path() + "none/X.PLT: No such file or directory"},
  };
  for (const auto& [names, message] : cases) EXPECT_EQ(MessageOf([&] { CopyFileTo(names.first, names.second); }), message);
  EXPECT_EQ(ReadFile(source), "plot");
  EXPECT_FALSE(FileExists(dir.Path() + "X.PLT"));
}

// The label run of the library this project builds.
class LabelExportTest : public ::testing::Test {
 protected:
  TTempDir target;
  TScopedTmpDir tmp;  // where the library leaves its label file
  TScopedRecordingServices services;
  std::unique_ptr<TNyPlot> view = std::make_unique<TNyPlot>();

  void SetUp() override {
#ifndef NYPLOT_INTERPRETER_DIR
    GTEST_SKIP() << "the interpreter library is not part of this build";
#endif
    KillInterpreter();
    WriteFile(tmp.Path() + "p.plt",
              "IN;SP1;PU0,0;PD100,100;LBfirst\x03;PU0,500;LB\x03;LBthird\x03;PG;PU0,0;PD9,9;LBnext\x03;");
    view->SetFileName(tmp.Path() + "p.plt");
  }
  void TearDown() override {
    view.reset();
    KillInterpreter();
  }
};

TEST_F(LabelExportTest, LabelsGoToTheTextFileAndTheLibrarysFileGoes) {
  view->SaveLabels(target.Path() + "Y.TXT");
  EXPECT_EQ(ReadFile(target.Path() + "Y.TXT"), "first\r\n\r\nthird\r\n");
  EXPECT_EQ(tmp.Files(), std::vector<std::string>{"p.plt"});
  // The next page's offset stays with the label run.
  EXPECT_EQ(view->OptionWord(), 0);
  // Other extensions are not labels.
  view->SaveLabels(target.Path() + "Y.LBL");
  EXPECT_EQ(target.Files(), std::vector<std::string>{"Y.TXT"});
}

TEST_F(LabelExportTest, AFailedCopyLeavesNoLabelFileEither) {
  const std::string message = MessageOf([&] { view->SaveLabels(target.Path() + "none/Y.TXT"); });
  EXPECT_EQ(message, "Cannot write " + target.Path() + "none/Y.TXT: No such file or directory");
  EXPECT_EQ(tmp.Files(), std::vector<std::string>{"p.plt"});
}

// A label run that fails says why, as the library found it; the usual
// text stays for a plot that just holds nothing.
TEST_F(LabelExportTest, AFailedLabelRunNamesItsCause) {
  WriteFile(tmp.Path() + "text.plt", "just a line of text\n");
  const struct {
    const char* what;
    std::string plot;
    std::string tmpdir;  // where the label file would go
    std::vector<std::string> said;
  } cases[] = {
      {"missing plot", tmp.Path() + "missing.plt", tmp.Path(), {"missing.plt", "No such file or directory"}},
      {"temporary folder missing", tmp.Path() + "p.plt", tmp.Path() + "gone/",
       {"label", tmp.Path() + "gone", "No such file or directory"}},
      {"no plotter data", tmp.Path() + "text.plt", tmp.Path(), {"NYPLOT32.DLL problem or plotfile not found"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::TScopedEnvironment environment;
    environment.Set("TMPDIR", c.tmpdir);
    view->SetFileName(c.plot);
    const std::string message = MessageOf([&] { view->SaveLabels(target.Path() + "Y.TXT"); });
    for (const std::string& part : c.said) EXPECT_NE(message.find(part), std::string::npos) << message;
    EXPECT_TRUE(target.Files().empty());
  }
  EXPECT_EQ(tmp.Files(), (std::vector<std::string>{"p.plt", "text.plt"}));
}

// Stands for the window's Cancel: the user stops the run before it ends.
class TCancellingWait final : public TBackgroundWait {
 public:
  bool Run(TBackgroundTask& task, std::function<void()>) override {
    task.RunHere();
    task.Cancel();
    return true;
  }
};

// Sees what the temporary folder holds once the work is done.
class TLookingWait final : public TBackgroundWait {
 public:
  explicit TLookingWait(const TTempDir& folder) : folder_(folder) {}
  bool Run(TBackgroundTask& task, std::function<void()>) override {
    task.RunHere();
    Seen = folder_.Files();
    return true;
  }
  std::vector<std::string> Seen;

 private:
  const TTempDir& folder_;
};

TEST_F(LabelExportTest, TheLabelFileCarriesTheProgramsMarkUntilItGoes) {
  TLookingWait looking(tmp);
  const TScopedBackgroundWait installed(looking);
  {
    const testing::TScopedMark mark("nyview");
    view->SaveLabels(target.Path() + "Y.TXT");
  }
  ASSERT_EQ(looking.Seen.size(), 2u);
  EXPECT_EQ(looking.Seen[0].rfind("nyview-" + std::to_string(getpid()) + "-", 0), 0u) << looking.Seen[0];
  EXPECT_EQ(tmp.Files(), std::vector<std::string>{"p.plt"});
}

TEST_F(LabelExportTest, AStoppedLabelRunSaysNothingAndWritesNothing) {
  WriteFile(target.Path() + "Y.TXT", "kept");
  TCancellingWait cancelling;
  const TScopedBackgroundWait installed(cancelling);
  EXPECT_EQ(MessageOf([&] { view->SaveLabels(target.Path() + "Y.TXT"); }), "(no error)");
  EXPECT_EQ(ReadFile(target.Path() + "Y.TXT"), "kept");
  EXPECT_EQ(tmp.Files(), std::vector<std::string>{"p.plt"});
}

}  // namespace
}  // namespace nyplot
