#!/usr/bin/env python3
"""Runs the real game beside a crowd of connections to its built-in server from another process, then sends SIGTERM,
and tells how long the quit took and how many of the game's saves its server missed.

The game is `raxen` itself, in a window on SDL's offscreen display, on a data folder of its own. The crowd comes from
crowd.py, only to the game's socket, at a steady rate and for a bounded time.
"""

import contextlib
import errno
import json
import os
import pathlib
import shutil
import signal
import socket
import sqlite3
import subprocess
import sys
import tempfile
import time

from harness import arguments, require, run_cases

HERE = pathlib.Path(__file__).parent
PARTS = ["goldgrowth", "statgrowth", "user", "promotion", "equipment", "runegrowth", "costume", "currency", "skill",
         "guide", "stage", "gacha", "dungeon", "quest"]
AUTO_SAVE_SECONDS = 30
# How far from its time an auto-save may land: the boot's own saves and the frame clock shift it a little.
AUTO_SAVE_SLACK = 10
QUIT_SECONDS = 1
# Only a game that hangs runs into these, or one built with the sanitizers on a busy machine.
BOOT_PATIENCE_SECONDS = 180
QUIT_PATIENCE_SECONDS = 60
NOBODY = 65534

# (kind of crowd, connections a second, seconds of play between the boot and the SIGTERM)
SHORT_CASES = [("empty", 5000, 3)]
CASES = [(kind, rate, AUTO_SAVE_SECONDS * 2 + AUTO_SAVE_SECONDS // 2)
         for kind, rate in [("empty", 1500), ("empty", 5000), ("slow", 5000), ("strangers", 5000), ("empty", 20000)]]


def server_copies(data):
    """The server's copy of each part, read from a copy of its database, so that the read can never disturb the game's
    own setting up or writing of it. Empty until the first save, and now and then when the copy meets a write."""
    with tempfile.TemporaryDirectory() as scratch:
        try:
            for name in ("server.db", "server.db-wal"):
                if (data / name).exists():
                    shutil.copyfile(data / name, pathlib.Path(scratch) / name)
            with contextlib.closing(sqlite3.connect(pathlib.Path(scratch) / "server.db")) as db:
                return dict(db.execute("SELECT category, data FROM parts"))
        except (OSError, sqlite3.Error):
            return {}


def local_copies(data):
    with contextlib.closing(sqlite3.connect(f"file:{data / 'player.db'}?mode=ro", uri=True)) as database:
        rows = database.execute("SELECT name, value FROM records").fetchall()
    return {bytes(name).decode().split("\n", 1)[1]: bytes(value).decode() for name, value in rows
            if bytes(name).startswith(b"preferences\n")}


def inet_sockets(pid):
    """The internet sockets of a process, from the tables of this machine that name their inodes."""
    inodes = set()
    for fd in pathlib.Path(f"/proc/{pid}/fd").iterdir():
        try:
            target = os.readlink(fd)
        except OSError:
            continue
        if target.startswith("socket:["):
            inodes.add(target[8:-1])
    found = []
    for table in ("tcp", "tcp6", "udp", "udp6", "raw", "raw6"):
        with open(f"/proc/{pid}/net/{table}") as lines:
            found += [f"{table} {line.split()[1]}" for line in list(lines)[1:] if line.split()[9] in inodes]
    return found


def as_nobody_connects(path):
    """What another user meets at the socket: 0 when it opens, else the error number."""
    child = os.fork()
    if child == 0:
        code = 255
        try:
            os.setgroups([])
            os.setgid(NOBODY)
            os.setuid(NOBODY)
            socket.socket(socket.AF_UNIX).connect(str(path))
            code = 0
        except OSError as error:
            code = error.errno
        finally:
            os._exit(code)
    return os.waitstatus_to_exitcode(os.waitpid(child, 0)[1])


def modes(data):
    """The files and folders of the data folder that are not the player's alone."""
    wide = []
    for path in [data, *data.rglob("*")]:
        mode = path.lstat().st_mode & 0o7777
        if mode != (0o700 if path.is_dir() else 0o600):
            wide.append(f"{path.relative_to(data.parent)} {mode:o}")
    return wide


def run(build, kind, rate, play_seconds, is_strict, folder):
    data = folder / "Emberfox" / "Raxen"
    # As a folder made by hand or by an older build may be.
    data.mkdir(parents=True, mode=0o755)
    data.chmod(0o755)
    (data / "device-id").write_text("")
    (data / "device-id").chmod(0o644)

    environment = {key: value for key, value in os.environ.items() if "DISPLAY" not in key and "SDL_" not in key}
    environment.update(XDG_DATA_HOME=str(folder), SDL_VIDEODRIVER="offscreen", SDL_AUDIODRIVER="dummy",
                       LC_ALL="C.UTF-8")
    # The user's runtime folder, where the server makes the folder of its socket.
    runtime = folder / "runtime"
    runtime.mkdir(mode=0o700)
    environment.update(XDG_RUNTIME_DIR=str(runtime))
    sockets = runtime / "raxen-server-*" / "server.socket"
    limit = BOOT_PATIENCE_SECONDS + play_seconds + QUIT_PATIENCE_SECONDS
    crowd = subprocess.Popen([sys.executable, HERE / "crowd.py", sockets, kind, str(rate), str(limit)],
                             stdout=subprocess.PIPE, text=True)
    log = tempfile.TemporaryFile()
    game = subprocess.Popen([build / "raxen"], env=environment, stderr=log)
    try:
        deadline = time.monotonic() + BOOT_PATIENCE_SECONDS
        while not server_copies(data):
            require(game.poll() is None, "the game ended in its boot")
            require(time.monotonic() < deadline, "the boot did not finish beside the crowd")
            time.sleep(0.05)
        booted = time.monotonic()

        require(inet_sockets(game.pid) == [], f"the game has internet sockets: {inet_sockets(game.pid)}")
        if os.geteuid() == 0:
            require(as_nobody_connects(next(runtime.glob("*/server.socket"))) == errno.EACCES,
                    "another user reaches the server")

        # The times at which the server's copy changed.
        changes, seen = [], server_copies(data)
        while time.monotonic() < booted + play_seconds:
            copies = server_copies(data)
            if copies and copies != seen:
                changes.append(time.monotonic() - booted)
                seen = copies
            time.sleep(0.25)

        game.send_signal(signal.SIGTERM)
        stopped = time.monotonic()
        code = game.wait(QUIT_PATIENCE_SECONDS)
        quit_seconds = time.monotonic() - stopped
    except AssertionError as error:
        log.seek(0)
        error.add_note(log.read().decode(errors="replace")[-3000:])
        raise
    finally:
        game.kill()
        game.wait()
        crowd.terminate()
        crowd_said = json.loads(crowd.communicate()[0] or "{}")

    log.seek(0)
    lines = log.read().decode(errors="replace").splitlines()
    require(code == 0, f"the game ended with {code}")
    require(len(lines) == 1 and "open to other users" in lines[0], f"the log is not the narrowing alone: {lines}")

    due = range(AUTO_SAVE_SECONDS, int(play_seconds) - AUTO_SAVE_SLACK + 1, AUTO_SAVE_SECONDS)
    missed = [time for time in due if not any(abs(change - time) <= AUTO_SAVE_SLACK for change in changes)]
    server, local = server_copies(data), local_copies(data)
    last_lost = [part for part in PARTS if server.get(part) != local.get(part)]
    saves_lost = len(missed) + bool(last_lost)

    require(modes(data) == [], f"open to other users: {modes(data)}")
    require(not list(runtime.iterdir()), f"left behind: {list(runtime.iterdir())}")
    require(crowd_said.get("made", 0) > 0, "the crowd never reached the server")
    require(not missed, f"the auto-saves due at {missed} s did not reach the server")
    require(not last_lost, f"the last save did not reach the server: {last_lost}")
    if is_strict:
        require(quit_seconds < QUIT_SECONDS, f"the quit took {quit_seconds:.2f} s")
    achieved = crowd_said["made"] / crowd_said["seconds"]
    refused = ", ".join(f"{count} {name}" for name, count in crowd_said["refused"].items()) or "none"
    return (f"{kind} connections at {rate}/s ({achieved:.0f}/s made; refused: {refused}): "
            f"quit in {quit_seconds:.2f} s, {saves_lost} of {len(due) + 1} saves lost")


def main():
    # One game at a time: with no graphics card a game draws on every core, and its quit waits for its last frame.
    options = arguments(__doc__, jobs=1)
    # The short run is CI's, on a busy machine and with the sanitizers too: it holds the quit to its outcome alone.
    is_strict = not options.short
    cases = [(f"{kind} connections at {rate}/s", lambda folder, case=(kind, rate, play): run(
        options.build, *case, is_strict, folder)) for kind, rate, play in (SHORT_CASES if options.short else CASES)]
    for result in run_cases(cases, options):
        print(result)


if __name__ == "__main__":
    main()
