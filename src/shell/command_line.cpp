/*
 * Answers the command line from its arguments alone, writing only to the two streams it is handed.
 * An empty list lets the program run, a lone help or version option ends with status 0, and
 * everything else ends with a complaint, the first usage line and status 2.
 */
#include "shell/command_line.h"

namespace pylonix {

namespace {

constexpr std::string_view kUsage =
    "Usage: pylonix [--help | --version]\n"
    "\n"
    "Pylonix keeps up to four NFL seasons of up to 40 teams (schedules, final scores\n"
    "and point spreads), shows the division standings and analyses the games, full\n"
    "screen in a terminal of at least 80 x 25.\n"
    "\n"
    "It reads its statistics file, pyldata.dat (or PYLDATA.DAT), in the folder it is\n"
    "started in. Make one with pylonix-league:\n"
    "  pylonix-league new      a league of your own: the 28 clubs of 1986\n"
    "  pylonix-league demo     the demonstration league of 1983-1986\n"
    "  pylonix-league import   real seasons from a scores CSV file\n"
    "\n"
    "Keys:\n"
    "  F1 .. F8     choose a menu entry, or an action of a screen\n"
    "  F9           leave a screen or a menu; in MAIN MENU it ends Pylonix\n"
    "  F10          blank the screen; F10 again brings it back\n"
    "  ESC + digit  ESC then 1 .. 9 or 0 stands for F1 .. F9 or F10\n"
    "\n"
    "Options:\n"
    "  --help       show this and end\n"
    "  --version    show the version and end\n"
    "\n"
    "More in the manual page: man pylonix\n";

}  // namespace

std::string_view ProgramVersion() {
  return PYLONIX_VERSION;
}

std::optional<int> HandleCommandLine(std::span<const std::string_view> args, std::ostream& out,
                                     std::ostream& err) {
  // Must come before the tests of args[0] below, an element that an empty span does not have.
  if (args.empty()) return std::nullopt;
  if (args.size() == 1 && (args[0] == "--help" || args[0] == "-h")) {
    out << kUsage;
    return 0;
  }
  if (args.size() == 1 && args[0] == "--version") {
    out << "pylonix " << ProgramVersion() << '\n';
    return 0;
  }
  // A known option gets here only with more arguments behind it, so '--help x' is told about the
  // extra argument, not called unknown.
  if (args[0] == "--help" || args[0] == "-h" || args[0] == "--version")
    err << "pylonix: " << args[0] << " takes no further arguments\n\n";
  else
    err << "pylonix: unknown argument '" << args[0] << "'\n\n";
  // Cuts the text just after its first newline, so the first line of kUsage must stay complete by
  // itself.
  err << kUsage.substr(0, kUsage.find('\n') + 1) << "Try 'pylonix --help' for more.\n";
  return 2;
}

}  // namespace pylonix
