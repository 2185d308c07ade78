#!/usr/bin/env python3
"""Runs lexorn on hostile inputs and faults and prints a table: the input,
the exit status, the first line of standard error, the peak memory and the
time. Every run has a time-out, so a case that hangs shows as such instead
of stopping the table.

Usage: python3 bench/hostile_inputs.py [path/to/lexorn] [--quick]

--quick makes the timing cases small (for a smoke run); without it the
junk-word cases are large enough to give stable per-word times.
"""

import os
import random
import signal
import subprocess
import sys
import tempfile
import time

HERE = os.path.dirname(os.path.abspath(__file__))
TIMEOUT = 600


def run(argv, stdin=None, stdout=subprocess.DEVNULL, preexec=None, pass_fds=()):
    """Runs argv; returns (status, first stderr line, peak RSS in MiB, seconds)."""
    start = time.monotonic()
    with tempfile.TemporaryFile() as err:
        proc = subprocess.Popen(argv, stdin=stdin, stdout=stdout, stderr=err,
                                preexec_fn=preexec, pass_fds=pass_fds)
        deadline = start + TIMEOUT
        while True:
            pid, status, usage = os.wait4(proc.pid, os.WNOHANG)
            if pid != 0:
                break
            if time.monotonic() > deadline:
                proc.kill()
                pid, status, usage = os.wait4(proc.pid, 0)
                break
            time.sleep(0.005)
        proc.returncode = os.waitstatus_to_exitcode(status)
        seconds = time.monotonic() - start
        err.seek(0)
        message = err.read().decode("utf-8", "replace").splitlines()
    timed_out = seconds > TIMEOUT
    code = "time-out" if timed_out else str(proc.returncode)
    return code, (message[0] if message else ""), usage.ru_maxrss / 1024, seconds


def junk_words(rng, count, low, high):
    letters = "abcdefghijklmnopqrstuvwxyzáéíóöőúüű"
    return " ".join("".join(rng.choice(letters) for _ in range(rng.randint(low, high)))
                    for _ in range(count)).encode("utf-8") + b"\n"


def main(argv):
    quick = "--quick" in argv
    args = [a for a in argv[1:] if a != "--quick"]
    lexorn = os.path.abspath(args[0] if args else os.path.join(HERE, "..", "build", "lexorn"))
    rng = random.Random(1)
    rows = []
    with tempfile.TemporaryDirectory() as work:
        def write(name, data):
            path = os.path.join(work, name)
            with open(path, "wb") as f:
                f.write(data)
            return path

        text = write("text.txt", "Ez egy rövid szöveg xyzzy hibával.\n".encode("utf-8") * 2000)

        def case(name, argv, per=None, **kw):
            code, message, rss, seconds = run(argv, **kw)
            timing = f"{seconds:.2f} s"
            if per:
                timing += f" ({seconds * 1000 / per:.2f} ms per word)"
            rows.append((name, code, message, f"{rss:.0f} MiB", timing))

        case("output to /dev/full", [lexorn, text], stdout=open("/dev/full", "wb"))
        case("output closed", [lexorn, text], preexec=lambda: os.close(1))
        reader, writer = os.pipe()
        os.close(reader)
        case("broken pipe, SIGPIPE ignored", [lexorn, text], stdout=writer,
             preexec=lambda: signal.signal(signal.SIGPIPE, signal.SIG_IGN))
        os.close(writer)
        case("standard input closed", [lexorn, "-"], preexec=lambda: os.close(0))
        directory = os.open(work, os.O_RDONLY)
        case("standard input a directory", [lexorn, "-"], stdin=directory)
        os.close(directory)

        paragraph = ("A magyar nyelv az uráli nyelvcsalád tagja, a finnugor nyelvek "
                     "közé tartozik. " * 400).encode("utf-8") + b"\n"
        case("one paragraph a line (100 kB)", [lexorn, write("para.txt", paragraph * 3)])
        case("CR-only line ends", [lexorn, write("mac.txt", paragraph.replace(b". ", b".\r"))])
        bom = "alma körte\r\n".encode("utf-16")
        case("UTF-16 with a byte-order mark", [lexorn, write("bom.txt", bom * 100)])
        case("UTF-16 without a mark", [lexorn, write("nobom.txt", "alma\r\n".encode("utf-16-le") * 100)])
        noise = bytes(rng.randrange(256) for _ in range(1 << 20))
        case("1 MiB of random bytes", [lexorn, write("noise.bin", noise)])
        case("the program itself", [lexorn, lexorn])

        count = 40 if quick else 1000
        case(f"{count} junk words of 5-99 letters", [lexorn, write("junk.txt", junk_words(rng, count, 5, 99))],
             per=count)
        case(f"{count} junk words of 99 letters", [lexorn, write("junk99.txt", junk_words(rng, count, 99, 99))],
             per=count)
        heavy = [("szá" * 33)[:99], ("ki" * 50)[:99], ("almafa" * 17)[:99]]
        words = []
        for i in range(count // 10 or 1):
            for w in heavy:
                # Distinct words, so that the seen-word memory does not skip them.
                words.append(w[:99 - 1 - (i % 20)] + "abcdefghijklmnopqrstuvwxyz"[i % 26])
        case(f"{len(words)} compound-heavy 99-byte words",
             [lexorn, write("heavy.txt", " ".join(words).encode("utf-8") + b"\n")], per=len(words))
        if not quick:
            case("1 MiB of random bytes, --binary", [lexorn, "--binary", os.path.join(work, "noise.bin")])

    widths = [max(len(str(r[i])) for r in rows + [("input", "status", "message", "peak", "time")])
              for i in range(5)]
    header = ("input", "status", "message", "peak", "time")
    for row in [header] + rows:
        print("  ".join(str(v).ljust(w) for v, w in zip(row, widths)).rstrip())
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
