"""Plays a journey: play.py SCRIPT PLAYTEST [OPTION...]. After each `kill` a new process goes on with the same data."""

import pathlib
import subprocess
import sys
import tempfile


def lives(lines):
    """The script of each process, padded in front so that a failure names its line in the file."""
    start = 0
    for end, line in enumerate(lines, 1):
        if line.strip() == "kill" or end == len(lines):
            yield "\n" * start + "\n".join(lines[start:end]) + "\n"
            start = end


def main(script, *playtest):
    with tempfile.TemporaryDirectory() as data:
        for life in lives(pathlib.Path(script).read_text(encoding="utf-8").splitlines()):
            if subprocess.run([*playtest, "--data", data], input=life.encode()).returncode != 0:
                return 1
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
