// The printed analysis report: one job per run, sent a character at a time through the
// platform's printer. Once the printer has failed (no printer, a time-out) nothing more is sent.
#pragma once

#include <string>
#include <string_view>

#include "console/console.h"

namespace pylonix {

// Where the report's messages stand in the report area: row 3 of the screen, from column 25.
inline constexpr int kReportMessageRow = 3;
inline constexpr int kReportMessageColumn = 25;

class ReportPrinter {
 public:
  // While the printer keeps the program waiting (the print spooler, for more than two seconds),
  // the report's message row says so and how to stop it; the row is put back when the wait ends.
  explicit ReportPrinter(Console& con);
  ~ReportPrinter();
  ReportPrinter(const ReportPrinter&) = delete;
  ReportPrinter& operator=(const ReportPrinter&) = delete;

  bool PrinterFailed() const { return printer_failed_; }

  // Carriage return and line feed.
  void PrintNewLine();
  // The text as it stands (a NUL as a blank, trailing blanks kept), then a new line.
  void PrintLine(std::string_view text);
  // The letter-spaced title, the four selection blocks' titles and descriptions side by side as
  // they stand on screen rows 3..23, columns 1..18, and a rule. Marks the printer failed when
  // there is no printer.
  void PrintHeader();
  // Prints screen row 3, columns 19..80, as an 80-character line and blanks those cells.
  void PrintReportRow();
  // Hands everything sent to the printer as one job. False when the printer failed during the
  // run or when the job could not be handed over; the printer then counts as failed.
  bool EndJob();

 private:
  void PrintCharacter(std::uint8_t character);
  void ShowWaiting(bool waiting);

  Console& con_;
  std::string under_notice_;  // what the waiting notice covers
  bool printer_failed_ = false;
  bool anything_sent_ = false;
};

}  // namespace pylonix
