// Entry point: runs the program on the terminal, with its files in the current directory.
#include "platform/terminal/startup_check.h"
#include "platform/terminal/terminal_platform.h"
#include "shell/program.h"

int main() {
  if (!pylonix::terminal::CheckTerminal()) return pylonix::terminal::kUnusableTerminalStatus;
  pylonix::TerminalPlatform platform;
  return pylonix::RunProgram(platform, ".");
}
