// Entry point: runs the program on the terminal, with its files in the current directory.
#include "platform/terminal/terminal_platform.h"
#include "shell/program.h"

int main() {
  pylonix::TerminalPlatform platform;
  return pylonix::RunProgram(platform, ".");
}
