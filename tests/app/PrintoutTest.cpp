// The printout as a PDF file, where there is no printer: its text, read back
// with pdftotext, holds the hands and the tricks, page by page.
#include <gtest/gtest.h>

#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <sstream>

#include "flow/GameInProgress.h"
#include "flow/Printout.h"
#include "platform/qt/TextPrinter.h"

namespace fh::test {
namespace {

// The text of a PDF file, its pages separated by form feeds.
std::string PdfText(const std::string& pdf) {
  const QString reader = QStandardPaths::findExecutable("pdftotext");
  if (reader.isEmpty()) {
    ADD_FAILURE() << "pdftotext is missing: scripts/deps.sh installs it (poppler-utils)";
    return "";
  }
  QProcess process;
  process.start(reader, {"-layout", QString::fromStdString(pdf), "-"});
  process.waitForFinished();
  return process.readAllStandardOutput().toStdString();
}

// Blanks and their number do not count.
std::string Squeezed(const std::string& text) {
  std::istringstream words(text);
  std::string word, squeezed;
  while (words >> word) squeezed += (squeezed.empty() ? "" : " ") + word;
  return squeezed;
}

std::vector<std::string> PagesOfPdf(const std::string& pdf) {
  std::vector<std::string> pages;
  std::istringstream text(PdfText(pdf));
  for (std::string page; std::getline(text, page, '\f');) pages.push_back(Squeezed(page));
  // pdftotext ends the last page with a form feed as well.
  if (!pages.empty() && pages.back().empty()) pages.pop_back();
  return pages;
}

std::string PrintToPdf(const std::vector<PrintedPage>& pages, const std::string& file) {
  QPrinter printer(QPrinter::HighResolution);
  printer.setOutputFormat(QPrinter::PdfFormat);
  printer.setOutputFileName(QString::fromStdString(file));
  EXPECT_TRUE(PrintTextPages(pages, printer));
  return file;
}

class Printout : public GameInProgress {};

TEST_F(Printout, ThePdfHoldsTheHandsAndTheTricks) {
  ActInThirdTrick([&] { PrintHands(core); });
  ASSERT_EQ(host.printJobs.size(), 1u);
  const PrintJob& job = host.printJobs[0];
  const std::vector<std::string> pages = PagesOfPdf(PrintToPdf(job.pages, job.pdfFile));
  ASSERT_FALSE(pages.empty());
  std::string all;
  for (const std::string& page : pages) all += page + " ";
  std::string printed;
  for (const PrintedPage& page : job.pages)
    for (const std::string& line : page) printed += line + " ";
  EXPECT_EQ(Squeezed(all), Squeezed(printed));
  // The saved game's hands and tricks are among them.
  EXPECT_NE(all.find("Kitty: "), std::string::npos);
  EXPECT_NE(all.find("S) "), std::string::npos);
}

TEST_F(Printout, PagesEndAtTheMarkAndGoOnOverFullSheets) {
  const std::string folder = FreshFolder("pdf").string();
  EXPECT_EQ(PagesOfPdf(PrintToPdf(PagesOfText("first\r\npage^second\r\n"), folder + "/marked.pdf")),
            (std::vector<std::string>{"first page=", "second"}));

  PrintedPage longPage;
  std::string every;
  for (int i = 1; i <= 200; ++i) {
    longPage.push_back("line " + std::to_string(i));
    every += (i > 1 ? " " : "") + longPage.back();
  }
  const std::vector<std::string> sheets = PagesOfPdf(PrintToPdf({longPage}, folder + "/long.pdf"));
  EXPECT_GT(sheets.size(), 1u);
  std::string joined;
  for (const std::string& sheet : sheets) joined += (joined.empty() ? "" : " ") + sheet;
  EXPECT_EQ(joined, every);
}

}  // namespace
}  // namespace fh::test
