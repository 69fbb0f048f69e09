// nyconvert: its command line, and plots converted through the real
// interpreter into every format.
#include <gtest/gtest.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "batch_jobs.h"
#include "batch_progress.h"
#include "convert_options.h"
#include "corpus.h"
#include "nyplot/object_file.h"
#include "platform/metafile/emf_reader.h"
#include "platform/metafile/wmf_reader.h"
#include "plot_converter.h"
#include "scratch_files.h"
#include "worker_pool.h"

namespace nyplot {
namespace {

namespace fs = std::filesystem;

const std::string kHouse = std::string(NYPLOT_SOURCE_DIR) + "/samples/house.plt";

class ConvertTest : public ::testing::Test {
 protected:
  std::string File(const std::string& name) const { return dir_.File(name); }

  TConvertOptions Options(const std::string& plot, const std::string& out, std::vector<std::string> extra = {}) {
    std::vector<std::string> args = {plot, File(out)};
    args.insert(args.end(), extra.begin(), extra.end());
    const TParsedOptions parsed = ParseConvertOptions(args);
    EXPECT_TRUE(parsed.Options) << parsed.Error;
    return parsed.Options.value_or(TConvertOptions{});
  }

  static int InkPixels(const QImage& image, QRgb background = qRgb(255, 255, 255)) {
    int ink = 0;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != background;
    return ink;
  }

 private:
  testing::TTempDir dir_;
};

TEST(ConvertOptionsTest, ReadsTheCommandLine) {
  const TParsedOptions parsed = ParseConvertOptions(
      {"a.plt", "b.SVG", "--size", "300x200", "--aniso", "--rotate", "270", "--background", "#102030"});
  ASSERT_TRUE(parsed.Options) << parsed.Error;
  EXPECT_EQ(parsed.Options->Format, TOutputFormat::Svg);
  EXPECT_EQ(parsed.Options->Width, 300);
  EXPECT_EQ(parsed.Options->Height, 200);
  EXPECT_TRUE(parsed.Options->Anisotropic);
  EXPECT_EQ(parsed.Options->Rotation, 270);
  EXPECT_EQ(parsed.Options->Background, RGB(0x10, 0x20, 0x30));
  EXPECT_FALSE(parsed.Options->ExactColors);
  EXPECT_TRUE(ParseConvertOptions({"a.plt", "b.png", "--exact-colors"}).Options->ExactColors);
  EXPECT_FALSE(parsed.Options->OutlineFont);
  EXPECT_FALSE(parsed.Options->Hairlines);
  const TParsedOptions plain = ParseConvertOptions({"a.plt", "b.png", "--outline-font", "--hairlines"});
  ASSERT_TRUE(plain.Options) << plain.Error;
  EXPECT_TRUE(plain.Options->OutlineFont);
  EXPECT_TRUE(plain.Options->Hairlines);

  const TParsedOptions defaults = ParseConvertOptions({"a.plt", "b.png"});
  ASSERT_TRUE(defaults.Options);
  EXPECT_EQ(defaults.Options->Width, 1024);
  EXPECT_EQ(defaults.Options->Height, 768);
  EXPECT_FALSE(defaults.Options->Anisotropic);
  EXPECT_EQ(defaults.Options->Background, clWhite);
  EXPECT_TRUE(ParseConvertOptions({"--help"}).Options->Help);
}

TEST(ConvertOptionsTest, RefusesWhatItCannotDo) {
  const std::vector<std::vector<std::string>> wrong = {
      {"a.plt"},
      {"a.plt", "b.png", "c.png"},
      {"a.plt", "b.gif"},
      {"a.plt", "b"},
      {"a.plt", "b.png", "--size", "0x10"},
      {"a.plt", "b.png", "--size", "100"},
      {"a.plt", "b.png", "--size"},
      {"a.plt", "b.png", "--rotate", "45"},
      {"a.plt", "b.png", "--background", "nocolour"},
      {"a.plt", "b.png", "--frobnicate"},
      // What only a conversion into a folder takes, or what that needs.
      {"a.plt", "b.png", "--format", "svg"},
      {"a.plt", "b.png", "-j", "4"},
      {"a.plt", "b.png", "--timeout", "10"},
      {"--output-dir", "out"},
      {"a.plt", "--output-dir"},
      {"a.plt", "--output-dir", "out", "--format", "gif"},
      {"a.plt", "--output-dir", "out", "-j", "0"},
      {"a.plt", "--output-dir", "out", "-jx"},
      {"a.plt", "--output-dir", "out", "-0"},
      {"a.plt", "--output-dir", "out", "--timeout", "-1"},
  };
  for (const auto& args : wrong) {
    const TParsedOptions parsed = ParseConvertOptions(args);
    EXPECT_FALSE(parsed.Options) << args.back();
    EXPECT_FALSE(parsed.Error.empty()) << args.back();
  }
}

// --background has always taken what Qt takes for a colour; the converter
// reads it without Qt now, and must read it the same.
TEST(ConvertOptionsTest, ColoursAreReadAsQtReadsThem) {
  std::vector<std::string> texts = {"", "#", "#ab", "#abcd", "#fff ", " #fff", "aabbcc", "#GGHHII", "#12345g",
                                    "nocolour", "r e d", "Light Blue", "\tred", "red\n", "TRANSPARENT", "whitesmokes"};
  for (const QString& name : QColor::colorNames()) {
    texts.push_back(name.toStdString());
    texts.push_back(name.toUpper().toStdString());
    texts.push_back(" " + name.left(3).toStdString() + " " + name.mid(3).toStdString());
  }
  // Digits of each form, now and then one that is none.
  const char digits[] = "0123456789abcdefABCDEFx";
  uint32_t seed = 7;
  for (const int length : {3, 6, 8, 9, 12}) {
    for (int sample = 0; sample < 60; ++sample) {
      std::string hex = "#";
      for (int i = 0; i < length; ++i) {
        seed = seed * 1103515245 + 12345;
        hex += digits[(seed >> 8) % 23 == 22 && sample % 4 != 0 ? 0 : (seed >> 8) % 23];
      }
      texts.push_back(hex);
    }
  }
  for (const std::string& text : texts) {
    const QColor qt = QColor::fromString(QString::fromStdString(text));
    const std::optional<TColor> ours = ParseColor(text);
    ASSERT_EQ(ours.has_value(), qt.isValid()) << "[" << text << "]";
    if (ours) {
      EXPECT_EQ(*ours, RGB(qt.red(), qt.green(), qt.blue())) << "[" << text << "]";
    }
  }
}

TEST(ConvertOptionsTest, ReadsTheFormOfManyPlots) {
  const TParsedOptions parsed =
      ParseConvertOptions({"a.plt", "b.hpgl", "--output-dir", "out", "--format", "SVG", "-j", "3", "--from-list", "-",
                           "-0", "--timeout", "0", "--size", "300x200", "--exact-colors"});
  ASSERT_TRUE(parsed.Options) << parsed.Error;
  ASSERT_TRUE(parsed.Options->Batch);
  const TBatchOptions& batch = *parsed.Options->Batch;
  EXPECT_EQ(batch.Plots, (std::vector<std::string>{"a.plt", "b.hpgl"}));
  EXPECT_EQ(batch.OutputFolder, "out");
  EXPECT_EQ(parsed.Options->Format, TOutputFormat::Svg);
  EXPECT_EQ(batch.Workers, 3);
  EXPECT_EQ(batch.ListFile, "-");
  EXPECT_TRUE(batch.NulSeparatedList);
  EXPECT_EQ(batch.TimeoutSeconds, 0);
  // The options of a single conversion hold for each.
  EXPECT_EQ(parsed.Options->Width, 300);
  EXPECT_TRUE(parsed.Options->ExactColors);

  const TParsedOptions defaults = ParseConvertOptions({"--from-list", "names", "--output-dir", "out", "-j8"});
  ASSERT_TRUE(defaults.Options) << defaults.Error;
  EXPECT_TRUE(defaults.Options->Batch->Plots.empty());
  EXPECT_EQ(defaults.Options->Format, TOutputFormat::Png);
  EXPECT_EQ(defaults.Options->Batch->Workers, 8);
  EXPECT_FALSE(defaults.Options->Batch->NulSeparatedList);
  EXPECT_EQ(defaults.Options->Batch->TimeoutSeconds, 300);
  EXPECT_FALSE(ParseConvertOptions({"a.plt", "b.png"}).Options->Batch);
}

TEST(BatchPlanTest, ListsAreReadAsFindWritesThem) {
  const struct {
    std::string list;
    bool nul;
    std::vector<std::string> names;
  } cases[] = {
      {"a.plt\nsub dir/b.plt\n", false, {"a.plt", "sub dir/b.plt"}},
      {"a.plt\r\n\nb.plt", false, {"a.plt", "b.plt"}},
      {"", false, {}},
      {std::string("odd\nname.plt\0b.plt\0\0", 20), true, {"odd\nname.plt", "b.plt"}},
      {std::string("last.plt\r", 9), true, {"last.plt\r"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.list);
    EXPECT_EQ(SplitPlotList(c.list, c.nul), c.names);
  }
}

TEST(BatchPlanTest, ListsComeFromStandardInputOrAFile) {
  testing::TTempDir dir;
  testing::WriteFile(dir.File("list"), "a.plt\nb.plt\n");
  EXPECT_EQ(ReadPlotList(dir.File("list"), false), (std::vector<std::string>{"a.plt", "b.plt"}));
  try {
    ReadPlotList(dir.File("absent"), false);
    ADD_FAILURE() << "read a list that is not there";
  } catch (const EInOutError& error) {
    EXPECT_NE(error.Message().find(dir.File("absent")), std::string::npos) << error.Message();
  }
  // "-" is standard input, here a pipe.
  int ends[2];
  ASSERT_EQ(pipe(ends), 0);
  ASSERT_EQ(write(ends[1], "c.plt\0d.plt\0", 12), 12);
  close(ends[1]);
  const int savedInput = dup(STDIN_FILENO);
  dup2(ends[0], STDIN_FILENO);
  close(ends[0]);
  const std::vector<std::string> names = ReadPlotList("-", true);
  dup2(savedInput, STDIN_FILENO);
  close(savedInput);
  EXPECT_EQ(names, (std::vector<std::string>{"c.plt", "d.plt"}));
}

// No two plots share an output, no plot loses its own name to a renamed
// one, and no output is one of the plots.
TEST(BatchPlanTest, OutputsNeverShareANameNorReplaceAPlot) {
  testing::TTempDir dir;
  std::filesystem::create_directories(dir.File("a"));
  std::filesystem::create_directories(dir.File("b"));
  for (const char* plot : {"a/plot.plt", "b/plot.plt", "plot.hpgl", "plot-2.plt", "x.dat", "y.plt", "y.dat"})
    testing::WriteFile(dir.File(plot), "IN;");
  const std::string out = dir.File("");  // the plots' own folder
  const TBatchPlan plan = PlanOutputs({dir.File("a/plot.plt"), dir.File("b/plot.plt"), dir.File("plot.hpgl"),
                                       dir.File("plot-2.plt"), dir.File("x.dat"), dir.File("y.plt"), dir.File("y.dat")},
                                      out, TOutputFormat::Dat);
  std::vector<std::string> outputs;
  for (const TBatchJob& job : plan.Jobs) outputs.push_back(job.Output.substr(out.size()));
  EXPECT_EQ(outputs, (std::vector<std::string>{"plot.dat", "plot-3.dat", "plot-4.dat", "plot-2.dat", "x-2.dat",
                                               "y-2.dat", "y-3.dat"}));
  EXPECT_EQ(plan.Jobs[1].Plot, dir.File("b/plot.plt"));
  ASSERT_EQ(plan.Notes.size(), 5u);
  EXPECT_EQ(plan.Notes[0], dir.File("b/plot.plt") + " becomes " + out + "plot-3.dat: " + out +
                               "plot.dat is the output of " + dir.File("a/plot.plt"));
  EXPECT_EQ(plan.Notes[2], dir.File("x.dat") + " becomes " + out + "x-2.dat: " + out + "x.dat is one of the plots");
}

TEST(BatchProgressTest, TheLineFitsTheTerminalAndTellsWhatIsLeft) {
  using std::chrono::seconds;
  const std::string start = ProgressLine({0, 0, 1000}, seconds(0), 80);
  EXPECT_EQ(start, "[" + std::string(50, '-') + "]  0/1000");
  const std::string half = ProgressLine({500, 3, 1000}, seconds(75), 80);
  EXPECT_EQ(half, "[" + std::string(23, '#') + std::string(23, '-') + "]  500/1000  3 failed  1:15 left");
  EXPECT_EQ(half.size(), 79u) << "the last column stays free, or the terminal would wrap";
  // Too narrow for a bar: the numbers alone.
  EXPECT_EQ(ProgressLine({500, 3, 1000}, seconds(75), 40), "500/1000  3 failed  1:15 left");
  EXPECT_EQ(ProgressLine({5, 0, 10}, seconds(4000), 20), "5/10  1:06:40 left");
  EXPECT_EQ(ProgressLine({10, 0, 10}, seconds(9), 80).find("left"), std::string::npos);
}

// The jobs of the tests below write these files; each says which process
// did it and what its temporary folder was.
std::string JobFile(const std::string& folder, std::size_t job) { return folder + "job" + std::to_string(job); }

void WriteJob(const std::string& folder, std::size_t job) {
  const char* temp = std::getenv("TMPDIR");
  testing::WriteFile(JobFile(folder, job), std::to_string(getpid()) + " " + (temp ? temp : ""));
}

// A crash without a core file left in the test's folder.
[[noreturn]] void Crash() {
  const rlimit noCore{0, 0};
  setrlimit(RLIMIT_CORE, &noCore);
  raise(SIGSEGV);
  std::_Exit(99);
}

class WorkerPoolTest : public ::testing::Test {
 protected:
  testing::TTempDir scratch;
  testing::TTempDir temp{"nyplot-pool"};
  std::vector<std::size_t> cleanedUp;

  TPoolSettings Settings(int workers, std::chrono::milliseconds timeout = {}) const {
    return {workers, timeout, temp.Path()};
  }
  std::function<void(std::size_t, pid_t)> CleanUp() {
    return [this](std::size_t job, pid_t) { cleanedUp.push_back(job); };
  }
};

// A job that fails, crashes or hangs costs itself and no other job.
TEST_F(WorkerPoolTest, EveryJobHasItsOutcomeWhateverBecameOfTheOthers) {
  const std::string folder = scratch.Path();
  TWorkerProgram program;
  program.Convert = [&folder](std::size_t job) {
    if (job == 2) Crash();
    if (job == 3) throw EInOutError("job three cannot be done");
    if (job == 5)
      for (;;) pause();
    WriteJob(folder, job);
  };
  program.CleanUpAfter = CleanUp();
  TWorkerPool pool(9, Settings(2, std::chrono::milliseconds(300)), program);
  ASSERT_TRUE(pool.Run(-1, {}));
  EXPECT_EQ(pool.DoneCount(), 9u);
  EXPECT_EQ(pool.FailedCount(), 3u);
  const std::vector<TJobOutcome>& outcomes = pool.Outcomes();
  EXPECT_EQ(outcomes[2].Reason, "the conversion's process ended by SIGSEGV (Segmentation fault)");
  EXPECT_EQ(outcomes[3].Reason, "job three cannot be done");
  EXPECT_EQ(outcomes[5].Reason, "took longer than 0.3 s and was stopped");
  EXPECT_EQ(cleanedUp, (std::vector<std::size_t>{2, 5})) << "only after a worker died in the middle of its job";
  for (std::size_t job : {0, 1, 4, 6, 7, 8}) {
    SCOPED_TRACE(job);
    EXPECT_TRUE(outcomes[job].Done);
    EXPECT_FALSE(outcomes[job].Failed);
    const std::string written = testing::ReadFile(JobFile(folder, job));
    EXPECT_NE(written.substr(0, written.find(' ')), std::to_string(getpid())) << "done in a worker";
    EXPECT_NE(written.find(" " + temp.Path() + "worker-"), std::string::npos) << "with a temporary folder of its own";
  }
  EXPECT_TRUE(temp.Files().empty()) << "each worker's folder goes with it";
}

TEST_F(WorkerPoolTest, WorkersThatCannotStartFailEveryJobWithTheirReason) {
  TWorkerProgram program;
  program.Start = [] { throw EInOutError("no display"); };
  program.Convert = [](std::size_t) {};
  TWorkerPool pool(4, Settings(2), program);
  ASSERT_TRUE(pool.Run(-1, {}));
  EXPECT_EQ(pool.FailedCount(), 4u);
  for (const TJobOutcome& outcome : pool.Outcomes()) EXPECT_EQ(outcome.Reason, "no conversion could start: no display");
  EXPECT_TRUE(temp.Files().empty());
}

// Asked to stop, the pool kills its workers and cleans up after the jobs
// they were doing; what was done stays done.
TEST_F(WorkerPoolTest, StopsWhenToldAndCleansUpAfterTheJobsUnderWay) {
  const std::string folder = scratch.Path();
  TWorkerProgram program;
  program.Convert = [&folder](std::size_t job) {
    WriteJob(folder, job);
    if (job > 0)
      for (;;) pause();
  };
  program.CleanUpAfter = CleanUp();
  int stop[2];
  ASSERT_EQ(pipe(stop), 0);
  TWorkerPool pool(6, Settings(3, std::chrono::seconds(20)), program);
  const bool finished = pool.Run(stop[0], [&] {
    if (pool.DoneCount() == 1 && testing::FileExists(JobFile(folder, 1)) && testing::FileExists(JobFile(folder, 2))) {
      EXPECT_EQ(write(stop[1], "x", 1), 1);
    }
  });
  close(stop[0]);
  close(stop[1]);
  EXPECT_FALSE(finished);
  EXPECT_TRUE(pool.Outcomes()[0].Done);
  EXPECT_EQ(pool.DoneCount(), 1u);
  std::sort(cleanedUp.begin(), cleanedUp.end());
  ASSERT_GE(cleanedUp.size(), 2u);
  EXPECT_EQ(cleanedUp[0], 1u);
  EXPECT_EQ(cleanedUp[1], 2u);
  for (std::size_t job : cleanedUp) {
    const std::string written = testing::ReadFile(JobFile(folder, job));
    if (!written.empty()) {
      EXPECT_NE(kill(std::stoi(written), 0), 0) << "worker of job " << job << " still runs";
    }
  }
  EXPECT_TRUE(temp.Files().empty());
}

// nyconvert as a user runs it, from the folder this test program was
// built into; its $TMPDIR is the test's, `environment` adds to its own.
class TConverterProcess {
 public:
  TConverterProcess(const std::vector<std::string>& arguments, const std::string& errorFile,
                    std::vector<std::string> environment = {}) {
    const std::string program = (fs::read_symlink("/proc/self/exe").parent_path() / "nyconvert").string();
    std::vector<std::string> words{program};
    words.insert(words.end(), arguments.begin(), arguments.end());
    std::vector<char*> argv;
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (char** entry = environ; *entry; ++entry) envp.push_back(*entry);
    for (std::string& entry : environment) envp.push_back(entry.data());
    envp.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, errorFile.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    const int failed = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    if (failed != 0) pid_ = -1;
  }
  ~TConverterProcess() {
    if (pid_ <= 0 || ended_) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  TConverterProcess(const TConverterProcess&) = delete;
  TConverterProcess& operator=(const TConverterProcess&) = delete;

  bool Started() const { return pid_ > 0; }
  void Signal(int signal) { kill(pid_, signal); }
  // False when it still runs after `timeout`.
  bool Wait(int& status, std::chrono::seconds timeout = std::chrono::seconds(60)) {
    for (const auto deadline = std::chrono::steady_clock::now() + timeout; std::chrono::steady_clock::now() < deadline;
         std::this_thread::sleep_for(std::chrono::milliseconds(5)))
      if (waitpid(pid_, &status, WNOHANG) == pid_) return ended_ = true;
    return false;
  }

 private:
  pid_t pid_ = -1;
  bool ended_ = false;
};

class BatchConversionTest : public ::testing::Test {
 protected:
  testing::TTempDir dir;
  testing::TScopedTmpDir temp;  // what the conversions leave there
  std::string File(const std::string& name) const { return dir.File(name); }
};

TEST_F(BatchConversionTest, ConvertsEveryPlotAndListsTheFailuresWithTheirReasons) {
  std::filesystem::copy_file(kHouse, File("house.plt"));
  testing::WriteFile(File("white.plt"), "IN;PC1,255,255,255;SP1;PU0,0;PD4000,0,4000,4000,0,4000,0,0;");
  testing::WriteFile(File("garbage.plt"), "this is no plot at all");
  const std::string listed = File("garbage.plt") + '\0' + File("missing.plt") + '\0' + File("white.plt") + '\0';
  testing::WriteFile(File("list"), listed);
  TConverterProcess convert({File("house.plt"), "--from-list", File("list"), "-0", "--output-dir", File("out"), "--size",
                             "200x150", "-j", "2"},
                            File("errors"));
  ASSERT_TRUE(convert.Started());
  int status = 0;
  ASSERT_TRUE(convert.Wait(status)) << "it hangs";
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 1) << status;
  const std::string errors = testing::ReadFile(File("errors"));
  EXPECT_EQ(errors.rfind("nyconvert: 2 of 4 plots failed:\n  " + File("garbage.plt") + ": No drawing in ", 0), 0u)
      << errors;
  EXPECT_NE(errors.find("\n  " + File("missing.plt") + ": "), std::string::npos) << errors;
  EXPECT_EQ(errors.find('\r'), std::string::npos) << "a progress bar, though standard error is no terminal";
  EXPECT_EQ(testing::FilesIn(File("out")), (std::vector<std::string>{"house.png", "white.png"}));
  // Each output is what the single conversion makes.
  TConvertOptions single;
  single.Plot = File("house.plt");
  single.Output = File("single.png");
  single.Width = 200;
  single.Height = 150;
  ConvertPlot(single);
  EXPECT_EQ(testing::ReadFile(File("out/house.png")), testing::ReadFile(File("single.png")));
  EXPECT_TRUE(temp.Files().empty()) << ::testing::PrintToString(temp.Files());
}

// Long strokes criss-crossing the whole plot: a drawing that takes a while
// in every format.
std::string CrissCross(int points) {
  std::string plot = "IN;SP1;PU0,0;PD";
  for (int64_t i = 0; i < points; ++i)
    plot += std::to_string(i * 7919 % 40000) + "," + std::to_string(i * 104729 % 30000) + (i + 1 < points ? "," : ";");
  return plot + "PU;";
}

// Stopped while its pictures are drawn, the batch ends by the signal: the
// outputs under way are as they were before, without a part of the new
// ones beside them, and nothing is left in the temporary folder.
TEST_F(BatchConversionTest, ASignalEndsTheBatchAndLeavesNoPartNorTemporaryFile) {
  const std::string plot = CrissCross(400000);
  std::filesystem::create_directory(File("out"));
  std::vector<std::string> arguments;
  for (int i = 0; i < 6; ++i) {
    const std::string name = "plot" + std::to_string(i);
    testing::WriteFile(File(name + ".plt"), plot);
    testing::WriteFile(File("out/" + name + ".pdf"), "the picture of yesterday");
    arguments.push_back(File(name + ".plt"));
  }
  arguments.insert(arguments.end(), {"--output-dir", File("out"), "--format", "pdf", "--size", "4000x3000", "-j", "2"});
  // Told the moment the first new picture's part is made.
  const int watch = inotify_init1(IN_CLOEXEC);
  ASSERT_GE(watch, 0);
  ASSERT_GE(inotify_add_watch(watch, File("out").c_str(), IN_CREATE), 0);
  TConverterProcess convert(arguments, File("errors"));
  ASSERT_TRUE(convert.Started());
  pollfd created{watch, POLLIN, 0};
  const bool drawing = poll(&created, 1, 30000) == 1;
  close(watch);
  ASSERT_TRUE(drawing) << "no picture was started";
  convert.Signal(SIGTERM);
  int status = 0;
  ASSERT_TRUE(convert.Wait(status)) << "it hangs";
  EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGTERM) << status;
  EXPECT_NE(testing::ReadFile(File("errors")).find("nyconvert: stopped"), std::string::npos);
  const std::vector<std::string> outputs = testing::FilesIn(File("out"));
  EXPECT_EQ(outputs.size(), 6u) << ::testing::PrintToString(outputs);
  int untouched = 0;
  for (const std::string& name : outputs) {
    const std::string content = testing::ReadFile(File("out/" + name));
    if (content == "the picture of yesterday")
      ++untouched;
    else
      EXPECT_NE(content.find("%%EOF"), std::string::npos) << name << " is no whole PDF";
  }
  EXPECT_GT(untouched, 0);
  EXPECT_TRUE(temp.Files().empty()) << ::testing::PrintToString(temp.Files());
}

// A plot of thin lines becomes a picture without Qt's libraries, which
// would take most of a small conversion's time: the converter loads its
// Qt drawing only for a plot that needs it (a fill), which then draws as
// before.
class ConverterProcessTest : public BatchConversionTest {};

TEST_F(ConverterProcessTest, QtIsLoadedOnlyForAPlotThatNeedsIt) {
  testing::WriteFile(File("lines.plt"), "IN;SP1;PA0,0;PD4000,3000,0,3000,4000,0;");
  testing::WriteFile(File("fill.plt"), "IN;SP1;PA100,100;RA2000,2000;PA0,0;PD4000,3000;");
  struct TCase {
    const char* Plot;
    bool LoadsQt;
  };
  for (const TCase& c : {TCase{"lines", false}, TCase{"fill", true}}) {
    SCOPED_TRACE(c.Plot);
    const std::string plot = File(std::string(c.Plot) + ".plt");
    TConverterProcess convert({plot, File("picture.png"), "--size", "200x150"}, File("loaded"), {"LD_DEBUG=files"});
    ASSERT_TRUE(convert.Started());
    int status = 0;
    ASSERT_TRUE(convert.Wait(status)) << "it hangs";
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << testing::ReadFile(File("loaded"));
    const std::string loaded = testing::ReadFile(File("loaded"));
    EXPECT_EQ(loaded.find("libQt6") != std::string::npos, c.LoadsQt);
    EXPECT_EQ(loaded.find("libnyconvert_qt.so") != std::string::npos, c.LoadsQt);
    TConvertOptions single;
    single.Plot = plot;
    single.Output = File("single.png");
    single.Width = 200;
    single.Height = 150;
    ConvertPlot(single);
    EXPECT_EQ(testing::ReadFile(File("picture.png")), testing::ReadFile(File("single.png")));
  }
}

TEST_F(ConvertTest, SampleBecomesEveryFormat) {
  ConvertPlot(Options(kHouse, "house.png"));
  const QImage png(QString::fromStdString(File("house.png")));
  ASSERT_FALSE(png.isNull());
  EXPECT_EQ(png.size(), QSize(1024, 768));
  EXPECT_GT(InkPixels(png), 2000);

  ConvertPlot(Options(kHouse, "house.bmp", {"--size", "300x200", "--background", "#000080"}));
  const QImage bmp(QString::fromStdString(File("house.bmp")));
  ASSERT_EQ(bmp.size(), QSize(300, 200));
  EXPECT_EQ(bmp.pixel(0, 0), qRgb(0, 0, 128));
  EXPECT_GT(InkPixels(bmp, qRgb(0, 0, 128)), 500);

  ConvertPlot(Options(kHouse, "house.svg"));
  QFile svg(QString::fromStdString(File("house.svg")));
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  EXPECT_TRUE(svg.readAll().contains("<svg"));

  ConvertPlot(Options(kHouse, "house.pdf"));
  QFile pdf(QString::fromStdString(File("house.pdf")));
  ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
  EXPECT_EQ(pdf.read(5), QByteArray("%PDF-"));
}

TEST_F(ConvertTest, MetafilesObjectFileAndLabels) {
  ConvertPlot(Options(kHouse, "house.emf", {"--size", "300x200"}));
  const TEmfSummary emf = ReadEmf(testing::ReadFile(File("house.emf")));
  ASSERT_TRUE(emf.Sound()) << emf.Error;
  EXPECT_EQ(emf.Bounds, (TRect{0, 0, 299, 199}));
  EXPECT_EQ(emf.Description, "house.plt");

  ConvertPlot(Options(kHouse, "house.wmf", {"--size", "300x200"}));
  const TWmfSummary wmf = ReadPlaceableWmf(testing::ReadFile(File("house.wmf")));
  ASSERT_TRUE(wmf.Sound()) << wmf.Error;
  EXPECT_EQ(wmf.BoundingBox, (TRect{0, 0, 300, 200}));

  ConvertPlot(Options(kHouse, "house.dat"));
  const std::string object = testing::ReadFile(File("house.dat"));
  ASSERT_GE(object.size(), sizeof(ObjectHeader));
  ObjectHeader header{};
  std::memcpy(&header, object.data(), sizeof header);
  EXPECT_EQ(object.size(), sizeof header + header.rectCount * sizeof(RectRecord) +
                               header.wedgeCount * sizeof(WedgeRecord) + header.circleCount * sizeof(CircleRecord) +
                               header.lineCount * sizeof(LineRecord) + header.labelCount * sizeof(LabelRecord));
  // An object file converts like the plot it came from.
  ConvertPlot(Options(File("house.dat"), "again.emf", {"--size", "300x200"}));
  EXPECT_TRUE(ReadEmf(testing::ReadFile(File("again.emf"))).Sound());

  ConvertPlot(Options(kHouse, "house.txt"));
  EXPECT_EQ(testing::ReadFile(File("house.txt")), "NyPlot sample house\r\n");
  // Labels come from plot files only.
  EXPECT_THROW(ConvertPlot(Options(File("house.dat"), "labels.txt")), EInOutError);
  EXPECT_FALSE(fs::exists(File("labels.txt")));
}

TEST_F(ConvertTest, RotationAndStretchChangeTheDrawing) {
  ConvertPlot(Options(kHouse, "upright.png", {"--size", "400x200"}));
  ConvertPlot(Options(kHouse, "turned.png", {"--size", "400x200", "--rotate", "90"}));
  ConvertPlot(Options(kHouse, "stretched.png", {"--size", "400x200", "--aniso"}));
  const QImage upright(QString::fromStdString(File("upright.png")));
  const QImage turned(QString::fromStdString(File("turned.png")));
  const QImage stretched(QString::fromStdString(File("stretched.png")));
  auto inkWidth = [](const QImage& image) {
    int left = image.width(), right = -1;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (image.pixel(x, y) != qRgb(255, 255, 255)) left = std::min(left, x), right = std::max(right, x);
    return right - left;
  };
  EXPECT_GT(inkWidth(stretched), 350);
  EXPECT_LT(inkWidth(upright), 250);
  EXPECT_NE(upright, turned);
}

// A plot made for a black CAD screen draws in white: it shows black on the
// white picture unless the plot's own colours are asked for.
TEST_F(ConvertTest, WhitePensShowUnlessExactColoursAreAskedFor) {
  testing::WriteFile(File("white.plt"), "IN;PC1,255,255,255;SP1;PU0,0;PD4000,0,4000,4000,0,4000,0,0;");
  ConvertPlot(Options(File("white.plt"), "shown.png", {"--size", "200x200"}));
  ConvertPlot(Options(File("white.plt"), "exact.png", {"--size", "200x200", "--exact-colors"}));
  EXPECT_GT(InkPixels(QImage(QString::fromStdString(File("shown.png")))), 400);
  EXPECT_EQ(InkPixels(QImage(QString::fromStdString(File("exact.png")))), 0);
}

TEST_F(ConvertTest, MissingAndUnreadablePlotsFail) {
  EXPECT_THROW(ConvertPlot(Options(File("absent.plt"), "out.png")), EInOutError);
  testing::WriteFile(File("garbage.plt"), "this is no plot at all");
  EXPECT_THROW(ConvertPlot(Options(File("garbage.plt"), "out.png")), ENoDrawing);
  EXPECT_FALSE(fs::exists(File("out.png")));
  EXPECT_THROW(ConvertPlot(Options(kHouse, "no/such/folder/out.png")), EInOutError);
}

TEST_F(ConvertTest, EveryCorpusPlotConvertsToPngAndSvg) {
  const fs::path corpus = testing::CorpusFolder();
  if (!fs::is_directory(corpus)) GTEST_SKIP() << "no sample plots at " << corpus;
  int converted = 0;
  for (const fs::directory_entry& entry : fs::directory_iterator(corpus)) {
    if (!entry.is_regular_file() || entry.path().extension() == ".md") continue;
    const std::string name = entry.path().filename().string();
    SCOPED_TRACE(name);
    try {
      ConvertPlot(Options(entry.path().string(), name + ".png"));
    } catch (const ENoDrawing& error) {
      // The interpreter's answer, not the converter's: said, not hidden.
      std::cout << "[ NOTE     ] " << error.what() << "\n";
      continue;
    }
    ConvertPlot(Options(entry.path().string(), name + ".svg"));
    EXPECT_FALSE(QImage(QString::fromStdString(File(name + ".png"))).isNull());
    EXPECT_GT(fs::file_size(File(name + ".svg")), 100u);
    ++converted;
  }
  EXPECT_GT(converted, 0);
}

}  // namespace
}  // namespace nyplot
