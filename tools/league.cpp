// pylonix-league: writes a statistics file to start from, either a fresh league of the 28
// clubs of 1986 with no season set up, or the demonstration league of 1983-1986.
#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

#include "season/demo_league.h"
#include "season/league_file.h"

namespace {

// The default file name is only text here; main() sets the real one, so the two must be changed
// together.
constexpr std::string_view kUsage =
    "Usage: pylonix-league new  [--force] [FILE]\n"
    "       pylonix-league demo [--force] [FILE]\n"
    "\n"
    "Writes a statistics file for pylonix (FILE, by default pyldata.dat here):\n"
    "  new    the 28 clubs of 1986 and no season yet; start with \"Enter new schedule\"\n"
    "  demo   the seasons 1983-1986 with an invented schedule, invented scores and spreads;\n"
    "         results of 1986 up to week 8, spreads up to week 9\n"
    "  --force  replace FILE when it exists (without it an existing file is never touched)\n";

// Hands back the status it is given, so main() can print and exit in one statement. The copy into
// a string supplies the terminating null that fputs needs.
int Usage(std::FILE* out, int status) {
  std::fputs(std::string(kUsage).c_str(), out);
  return status;
}

}  // namespace

// Exits with 0 for help or a written file, 2 for a bad command line and 1 for any other outcome.
// All arguments are checked before a league is built.
int main(int argc, char** argv) {
  using namespace pylonix;
  // Help is recognised only as the sole argument; "new --help" is rejected below as unexpected.
  if (argc == 2 && (std::string_view(argv[1]) == "--help" || std::string_view(argv[1]) == "-h"))
    return Usage(stdout, 0);
  if (argc < 2) return Usage(stderr, 2);
  const std::string_view command = argv[1];
  if (command != "new" && command != "demo") {
    std::fprintf(stderr, "pylonix-league: unknown command '%s'\n\n", argv[1]);
    return Usage(stderr, 2);
  }
  ExistingFile existing = ExistingFile::kKeep;
  std::string file;
  // The option and the file name may come in either order. A name that begins with "-" has to be
  // given with a path, such as "./-x".
  for (int i = 2; i < argc; ++i) {
    const std::string_view arg = argv[i];
    if (arg == "--force") {
      existing = ExistingFile::kReplace;
    } else if (arg.starts_with("-") || !file.empty()) {
      std::fprintf(stderr, "pylonix-league: unexpected argument '%s'\n\n", argv[i]);
      return Usage(stderr, 2);
    } else {
      file = arg;
    }
  }
  if (file.empty()) file = "pyldata.dat";

  auto db = std::make_unique<SeasonDatabase>();
  if (command == "new")
    BuildFreshLeague(*db);
  else
    BuildDemoLeague(*db);

  const WriteOutcome outcome = WriteLeagueFile(file, *db, existing);
  // The two cases that break share the message after the switch, which adds the reason from the
  // outcome.
  switch (outcome.status) {
    case WriteOutcome::kWritten:
      std::printf("pylonix-league: wrote %s league to %s\n",
                  command == "new" ? "a fresh" : "the demo", file.c_str());
      return 0;
    case WriteOutcome::kExists:
      std::fprintf(
          stderr, "pylonix-league: %s already exists and was left as it is (--force replaces it)\n",
          file.c_str());
      return 1;
    case WriteOutcome::kFailed:
    case WriteOutcome::kChanged:
      break;
  }
  std::fprintf(stderr, "pylonix-league: nothing written to %s: %s\n", file.c_str(),
               outcome.reason.c_str());
  return 1;
}
