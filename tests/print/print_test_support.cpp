#include "print_test_support.h"

#include <QDir>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <algorithm>
#include <stdexcept>

#include "scratch_files.h"

namespace nyplot::testing {
namespace {

QString Run(const QString& program, const QStringList& arguments) {
  QProcess process;
  process.start(program, arguments);
  if (!process.waitForFinished(60000) || process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
    throw std::runtime_error((program + " failed: " + process.readAllStandardError()).toStdString());
  return QString::fromUtf8(process.readAllStandardOutput());
}

}  // namespace

bool HavePoppler() {
  return !QStandardPaths::findExecutable("pdfinfo").isEmpty() && !QStandardPaths::findExecutable("pdftoppm").isEmpty() &&
         !QStandardPaths::findExecutable("pdftotext").isEmpty();
}

TPdfInfo ReadPdfInfo(const std::string& pdf) {
  const QString text = Run("pdfinfo", {QString::fromStdString(pdf)});
  TPdfInfo info;
  const QRegularExpressionMatch pages = QRegularExpression(R"(Pages:\s+(\d+))").match(text);
  if (pages.hasMatch()) info.Pages = pages.captured(1).toInt();
  const QRegularExpressionMatch size = QRegularExpression(R"(Page size:\s+([\d.]+) x ([\d.]+) pts)").match(text);
  if (size.hasMatch()) info.PageSizePoints = QSizeF(size.captured(1).toDouble(), size.captured(2).toDouble());
  return info;
}

std::string PdfText(const std::string& pdf) { return Run("pdftotext", {QString::fromStdString(pdf), "-"}).toStdString(); }

std::vector<QImage> RenderPdf(const std::string& pdf, int dpi) {
  QTemporaryDir dir;
  Run("pdftoppm", {"-r", QString::number(dpi), "-png", QString::fromStdString(pdf), dir.filePath("page")});
  QStringList files = QDir(dir.path()).entryList({"page*.png"}, QDir::Files, QDir::Name);
  std::vector<QImage> pages;
  for (const QString& file : files) pages.emplace_back(dir.filePath(file));
  return pages;
}

bool HasInk(const QImage& page, int left, int top, int right, int bottom) {
  left = std::max(left, 0);
  top = std::max(top, 0);
  right = std::min(right, page.width() - 1);
  bottom = std::min(bottom, page.height() - 1);
  for (int y = top; y <= bottom; ++y)
    for (int x = left; x <= right; ++x)
      if (qGray(page.pixel(x, y)) < 128) return true;
  return false;
}

std::string FramePlot(int widthMm, int heightMm) {
  const std::string w = std::to_string(widthMm * 40), h = std::to_string(heightMm * 40);
  return "IN;SP1;PU0,0;PD" + w + ",0," + w + "," + h + ",0," + h + ",0,0;";
}

std::string WriteFramePlot(const std::string& path, int widthMm, int heightMm) {
  WriteFile(path, FramePlot(widthMm, heightMm));
  return path;
}

TPrintSpec ToScaleSpec(const std::string& plot) {
  TPrintSpec spec;
  spec.FileName = plot;
  spec.Options = {goPrint, goOrigScale};
  return spec;
}

}  // namespace nyplot::testing
