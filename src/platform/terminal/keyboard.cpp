#include "platform/terminal/keyboard.h"

#include <ncursesw/curses.h>

#include <optional>

#include "platform/key_codes.h"

namespace pylonix::terminal {

namespace {

// ncurses waits this long after ESC for the rest of a sequence (its default is a second).
constexpr int kEscapeDelayMilliseconds = 25;

// The keys ncurses names, as the PC keyboard delivers them.
std::optional<KeyPress> PcKey(wint_t key) {
  for (int n = 1; n <= 10; ++n)
    if (key == static_cast<wint_t>(KEY_F(n))) return KeyPress{0, key::F(n)};
  switch (key) {
    case KEY_UP:
      return KeyPress{0, key::kUp};
    case KEY_DOWN:
      return KeyPress{0, key::kDown};
    case KEY_LEFT:
      return KeyPress{0, key::kLeft};
    case KEY_RIGHT:
      return KeyPress{0, key::kRight};
    case KEY_BACKSPACE:
      return KeyPress{key::kBackspace, 0};
    case KEY_ENTER:
      return KeyPress{key::kEnter, 0};
    default:
      return std::nullopt;
  }
}

}  // namespace

void Keyboard::Start() {
  raw();  // Ctrl-C, Ctrl-Z and Ctrl-\ arrive as keys, which the program ignores
  noecho();
  nonl();
  keypad(stdscr, TRUE);
  meta(stdscr, TRUE);
  intrflush(stdscr, FALSE);
  set_escdelay(kEscapeDelayMilliseconds);
  wtimeout(stdscr, 0);  // reads never block here; waiting is done in poll
}

bool Keyboard::Drain(long long now_milliseconds) {
  bool resized = false;
  for (;;) {
    wint_t key = 0;
    const int kind = wget_wch(stdscr, &key);
    if (kind == ERR) break;
    if (kind == KEY_CODE_YES) {
      if (key == static_cast<wint_t>(KEY_RESIZE))
        resized = true;
      else if (const auto pc = PcKey(key))
        decoder_.FeedKey(*pc);
      continue;
    }
    decoder_.FeedCharacter(static_cast<char32_t>(key), now_milliseconds);
  }
  decoder_.Tick(now_milliseconds);
  return resized;
}

}  // namespace pylonix::terminal
