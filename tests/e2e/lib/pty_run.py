#!/usr/bin/env python3
"""Runs a program in a pseudo-terminal of its own, as a terminal emulator would, and keeps every
byte it writes to the terminal apart from what it writes on standard error.

Usage: pty_run.py --out DIR [--size COLUMNSxROWS] [--grow] [--until TEXT] [--timeout SECONDS]
                  [--stdin FILE | --input-ends-after TEXT] -- PROGRAM ARGS...

  --size     the window when the program starts (80x25 unless told)
  --grow     honour the program's request to resize the window (ESC [ 8 ; rows ; columns t),
             once, as most terminal emulators do
  --until    once TEXT has been written (after the window grew, with --grow), end the program
             with SIGTERM; without it the program is left to end by itself
  --timeout  how long the program may run (10 seconds unless told)
  --stdin    standard input from FILE instead of the terminal
  --input-ends-after
             standard input from a terminal of its own (not the controlling one, so no hang-up
             signal comes with its end), which goes away once TEXT has been written

The environment is passed on as it is. In DIR it writes: `output` (the bytes written to the
terminal), `errors` (standard error), `status` (the exit status; 128 + N for signal N;
"timeout" when it was killed), `modes` ("kept" when the terminal's modes after the program are
those before it, else "changed") and `size` (the window at the end, COLUMNSxROWS).
"""

import argparse
import fcntl
import os
import re
import select
import signal
import struct
import sys
import termios
import time

REQUEST = re.compile(rb"\x1b\[8;(\d+);(\d+)t")


def set_size(fd, columns, rows):
    fcntl.ioctl(fd, termios.TIOCSWINSZ, struct.pack("HHHH", rows, columns, 0, 0))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--size", default="80x25")
    parser.add_argument("--grow", action="store_true")
    parser.add_argument("--until")
    parser.add_argument("--timeout", type=float, default=10)
    parser.add_argument("--stdin")
    parser.add_argument("--input-ends-after")
    parser.add_argument("command", nargs=argparse.REMAINDER)
    args = parser.parse_args()
    command = args.command[1:] if args.command[:1] == ["--"] else args.command
    columns, rows = (int(n) for n in args.size.split("x"))

    master, slave = os.openpty()
    set_size(slave, columns, rows)
    modes_before = termios.tcgetattr(slave)
    errors_read, errors_write = os.pipe()
    input_master = input_slave = None
    if args.input_ends_after:
        input_master, input_slave = os.openpty()
    pid = os.fork()
    if pid == 0:
        os.setsid()
        fcntl.ioctl(slave, termios.TIOCSCTTY, 0)
        if args.stdin:
            os.dup2(os.open(args.stdin, os.O_RDONLY), 0)
        else:
            os.dup2(input_slave if input_slave is not None else slave, 0)
        os.dup2(slave, 1)
        os.dup2(errors_write, 2)
        for fd in (master, slave, errors_read, errors_write, input_master, input_slave):
            if fd is not None:
                os.close(fd)
        try:
            os.execvp(command[0], command)
        finally:
            os._exit(127)
    os.close(errors_write)
    if input_slave is not None:
        os.close(input_slave)

    output = bytearray()
    errors = bytearray()
    grown_at = None  # where the output stood when the window grew
    ended = False
    status = None
    deadline = time.monotonic() + args.timeout
    while status is None:
        readable, _, _ = select.select([master, errors_read], [], [], 0.05)
        for fd in readable:
            try:
                data = os.read(fd, 65536)
            except OSError:
                data = b""
            (output if fd == master else errors).extend(data)
        if args.grow and grown_at is None:
            request = REQUEST.search(output)
            if request:
                set_size(slave, int(request.group(2)), int(request.group(1)))
                grown_at = len(output)
        if input_master is not None and args.input_ends_after.encode() in output:
            os.close(input_master)
            input_master = None
        if args.until and not ended:
            since = grown_at if args.grow else 0
            if since is not None and args.until.encode() in output[since:]:
                os.kill(pid, signal.SIGTERM)
                ended = True
        done, wait_status = os.waitpid(pid, os.WNOHANG)
        if done:
            status = (128 + os.WTERMSIG(wait_status) if os.WIFSIGNALED(wait_status)
                      else os.WEXITSTATUS(wait_status))
        elif time.monotonic() > deadline:
            os.kill(pid, signal.SIGKILL)
            os.waitpid(pid, 0)
            status = "timeout"
    # What was written just before the end.
    for fd, into in ((master, output), (errors_read, errors)):
        while select.select([fd], [], [], 0.05)[0]:
            try:
                data = os.read(fd, 65536)
            except OSError:
                break
            if not data:
                break
            into.extend(data)

    rows_now, columns_now = struct.unpack(
        "HHHH", fcntl.ioctl(slave, termios.TIOCGWINSZ, b"\0" * 8))[:2]
    files = {
        "output": bytes(output),
        "errors": bytes(errors),
        "status": f"{status}\n".encode(),
        "modes": b"kept\n" if termios.tcgetattr(slave) == modes_before else b"changed\n",
        "size": f"{columns_now}x{rows_now}\n".encode(),
    }
    for name, data in files.items():
        with open(os.path.join(args.out, name), "wb") as f:
            f.write(data)
    return 0


if __name__ == "__main__":
    sys.exit(main())
