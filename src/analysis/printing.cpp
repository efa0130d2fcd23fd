/*
 * Sends report text to the platform's printer byte by byte, taking the block descriptions and
 * report rows from the screen cells, so these must be drawn before they are printed. The failure
 * flag is sticky: once it is set, further sends return at once, so a caller can print several
 * lines and check once. EndJob comes last and hands the job over.
 */
#include "analysis/printing.h"

#include <array>
#include <string>

#include "analysis/block_description.h"

namespace pylonix {

namespace {

constexpr std::string_view kPrintedTitle = "                     P y l o n i x   A n a l y s i s ";
constexpr int kBlockColumns = 18;
constexpr int kPrintWidth = 80;
constexpr int kReportRow = 3;
constexpr int kReportFirstColumn = 19;
constexpr std::uint8_t kDoubleRule = 205;
constexpr std::string_view kWaitingNotice = "Waiting for the print spooler (F9 cancels)";

}  // namespace

ReportPrinter::ReportPrinter(Console& con) : con_(con) {
  // The hook captures this object, so it must be cleared before the object dies; the destructor
  // does that.
  con_.GetPlatform().SetPrinterWaitHook([this](bool waiting) { ShowWaiting(waiting); });
}

ReportPrinter::~ReportPrinter() {
  con_.GetPlatform().SetPrinterWaitHook(nullptr);
}

void ReportPrinter::ShowWaiting(bool waiting) {
  const int length = static_cast<int>(kWaitingNotice.size());
  if (waiting) {
    under_notice_.clear();
    for (int i = 0; i < length; ++i) {
      under_notice_ += static_cast<char>(con_.CharAt(kReportMessageRow, kReportMessageColumn + i));
      con_.SetChar(kReportMessageRow, kReportMessageColumn + i,
                   static_cast<std::uint8_t>(kWaitingNotice[i]));
    }
  } else {
    for (int i = 0; i < static_cast<int>(under_notice_.size()); ++i)
      con_.SetChar(kReportMessageRow, kReportMessageColumn + i,
                   static_cast<std::uint8_t>(under_notice_[i]));
  }
  con_.Present();
}

void ReportPrinter::PrintCharacter(std::uint8_t character) {
  if (printer_failed_) return;
  // Set before the outcome is known, so EndJob also closes a job whose first character failed.
  anything_sent_ = true;
  if (!con_.GetPlatform().PrintCharacter(character)) printer_failed_ = true;
}

void ReportPrinter::PrintNewLine() {
  PrintCharacter('\r');
  PrintCharacter('\n');
}

void ReportPrinter::PrintLine(std::string_view text) {
  if (printer_failed_) return;
  for (char c : text) {
    PrintCharacter(c == '\0' ? ' ' : static_cast<std::uint8_t>(c));
    if (printer_failed_) return;
  }
  PrintNewLine();
}

void ReportPrinter::PrintHeader() {
  // Nothing returns early here: with the flag set, the calls below send nothing.
  if (!con_.GetPlatform().PrinterPresent()) printer_failed_ = true;
  PrintNewLine();
  PrintLine(kPrintedTitle);
  PrintNewLine();
  for (int r = 1; r <= 5; ++r) {
    std::string line(kPrintWidth, ' ');
    for (int k = 0; k < 4; ++k) {
      for (int column = 1; column <= kBlockColumns; ++column) {
        const std::uint8_t c = con_.CharAt(kBlockTitleRows[k + 1] + r - 1, column);
        // Block k starts at index 20 * k, so the last cell of the fourth block lands at 60 + 17 =
        // 77. Double-rule cells stay blank.
        if (c != kDoubleRule) line[20 * k + column - 1] = static_cast<char>(c);
      }
    }
    // An empty cell (code 0) is no blank here; PrintLine sends it as one.
    if (line.find_first_not_of(' ') != std::string::npos) PrintLine(line);
  }
  PrintLine(std::string(77, '-') + "   ");
}

void ReportPrinter::PrintReportRow() {
  std::string line(kPrintWidth, ' ');
  for (int column = kReportFirstColumn; column <= kScreenColumns; ++column) {
    line[column - kReportFirstColumn] = static_cast<char>(con_.CharAt(kReportRow, column));
    // Blanked so that a shorter next line on this row shows no remains.
    con_.SetChar(kReportRow, column, ' ');
  }
  PrintLine(line);
}

bool ReportPrinter::EndJob() {
  if (anything_sent_ && !con_.GetPlatform().EndPrintJob()) printer_failed_ = true;
  return !printer_failed_;
}

}  // namespace pylonix
