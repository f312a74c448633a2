#!/usr/bin/env python3
"""Plays on a disk that is full or read-only, and starts on stores that are cut off or scrambled.

The disks are small real ones, mounted in a namespace of this run's own; where the system allows none, those cases are
left out and the run says so.
"""

import collections
import contextlib
import functools
import os
import pathlib
import random
import shutil
import subprocess
import sys
import tempfile

from harness import ADVANCE, GAME_SCENE, SAVE, START_TIME, Game, arguments, progress, require, run_cases

LATER = START_TIME + 60
SAVED = 3  # The progress of the player that every case starts from.


class Origin:
    """A data folder as a quit or a kill leaves it: after a kill the latest saves are still in the write-ahead log."""

    def __init__(self, build, folder, ending):
        self.build, self.folder, self.ending = build, folder / ending, ending
        with Game(build, self.folder) as game:
            game.boot()
            game.play("debug CompleteGuide", *[*ADVANCE, "wait 1", *SAVE] * SAVED, "wait 0.1")
            getattr(game, ending)()

    def copy_to(self, data):
        shutil.copytree(self.folder, data, dirs_exist_ok=True)

    @functools.cached_property
    def saves(self):
        """What a start with no fault finds."""
        with tempfile.TemporaryDirectory() as data:
            self.copy_to(data)
            with Game(self.build, data, LATER) as game:
                return game.boot()["saves"]


@contextlib.contextmanager
def small_disk(folder):
    subprocess.run(["mount", "-t", "tmpfs", "-o", "size=16m", "tmpfs", folder], check=True)
    try:
        yield
    finally:
        subprocess.run(["umount", folder], check=True)


def set_full(disk, is_full):
    if not is_full:
        return (disk / "ballast").unlink()
    with contextlib.suppress(OSError), open(disk / "ballast", "wb", buffering=0) as ballast:
        ballast.write(bytes(32 << 20))


def set_read_only(disk, is_read_only):
    subprocess.run(["mount", "-o", "remount," + ("ro" if is_read_only else "rw"), disk], check=True)


def unwritable_disk(build, origin, set_fault, strikes_in_play, is_mended, disk):
    """The game says so and plays on. Its saves count only once the disk takes them, and then none is missing."""
    data = disk / "data"
    with small_disk(disk):
        if origin:
            origin.copy_to(data)
        saved = SAVED if origin else 0
        if not strikes_in_play:
            set_fault(disk, True)
        with Game(build, data, LATER) as game:
            require(progress(game.boot()) == saved, "the player is not the one who was saved")
            if strikes_in_play:
                set_fault(disk, True)
            require(progress(game.play(*ADVANCE, *SAVE, "wait 1")) == saved + 1, "the game does not play on")
            require("player.db failed" in game.log(), "the failed save is not in the log")
            require("Built-in server" in game.log(), "the server does not say that it cannot save")
            if is_mended:
                set_fault(disk, False)
                saved = progress(game.play(*ADVANCE, *SAVE))
        if not is_mended:
            set_fault(disk, False)
        with Game(build, data, LATER + 60) as game:
            require(progress(game.boot()) == saved, "the last save that the disk took is not what came back")
            require(game.log() == "", "the start on the mended disk logged an error")
    return "played on"


def cut(content, dice):
    return content[: dice.choice([0, dice.randrange(200), dice.randrange(len(content)), len(content) // 8192 * 4096])]


def scramble(content, dice):
    content = bytearray(content)
    for _ in range(dice.choice([1, 3, 30])):
        start = dice.choice([dice.randrange(100), *dice.choices(range(len(content)), k=9)])
        length = min(dice.choice([1, 16, 4096]), len(content) - start)
        content[start : start + length] = dice.choice([bytes(length), dice.randbytes(length)])
    return content


def damaged_store(origin, name, damage, has_server_copy, seed, data):
    """The player comes back whole while either side holds him; otherwise the log tells of the damage."""
    origin.copy_to(data)
    (data / name).write_bytes(damage((data / name).read_bytes(), random.Random(seed)))
    if not has_server_copy:
        for file in data.glob("server.db*"):
            file.unlink()

    with Game(origin.build, data, LATER) as game:
        state = game.boot()
        is_told = "is damaged" in game.log() or "cannot be used" in game.log()
        if state["saves"] != origin.saves:
            require(not has_server_copy, "the sound copy was not used")
            require(is_told, "progress is gone, and the log does not say so")
            require(any(data.glob("player.db.damaged*")), "the damaged file was not kept")
            return "lost and told, " + ("started over" if state["scene"] == GAME_SCENE else "boot stopped")
        game.play(*ADVANCE, *SAVE)
    with Game(origin.build, data, LATER + 60) as game:
        require(progress(game.boot()) == SAVED + 1, "the recovered store does not keep a save")
        require(game.log() == "", "the recovered store is still damaged")
    return "whole, " + ("damage told" if is_told else "nothing to tell")


def disk_cases(build, after_quit, after_kill, short):
    faults = [(set_full, False), (set_full, True), (set_read_only, False)]
    every = [(o, f, p, m) for o in (None, after_quit, after_kill) for f, p in faults for m in (False, True)]
    few = [(after_quit, set_full, True, False), (after_kill, set_read_only, False, True)]
    for origin, set_fault, strikes_in_play, is_mended in few if short else every:
        name = f"{set_fault.__name__} after {origin and origin.ending}, in play: {strikes_in_play}, mended: {is_mended}"
        yield name, functools.partial(unwritable_disk, build, origin, set_fault, strikes_in_play, is_mended)


def damage_cases(after_quit, after_kill, seeds, short):
    files = [(after_quit, "player.db", True), (after_quit, "player.db", False), (after_quit, "server.db", True),
             (after_kill, "player.db", True), (after_kill, "player.db-wal", True), (after_kill, "player.db-wal", False),
             (after_kill, "server.db-wal", True)]
    every = [(*file, damage) for file in files for damage in (cut, scramble)]
    few = [(after_quit, "player.db", True, cut), (after_kill, "player.db-wal", False, scramble)]
    for origin, name, has_server_copy, damage in few if short else every:
        for seed in seeds:
            title = f"{damage.__name__} {name} after {origin.ending}, server copy: {has_server_copy}, seed {seed}"
            yield title, functools.partial(damaged_store, origin, name, damage, has_server_copy, seed)


def enter_own_namespace():
    """Starts this program again where it may mount disks, and says whether it is there."""
    if os.environ.get("RAXEN_MAY_MOUNT"):
        return True
    for unshare in (["unshare", "--mount"], ["unshare", "--mount", "--map-root-user"]):
        trial = subprocess.run([*unshare, "mount", "-t", "tmpfs", "tmpfs", tempfile.gettempdir()], capture_output=True)
        if trial.returncode == 0:
            os.execvpe("unshare", [*unshare, sys.executable, "-B", *sys.argv], {**os.environ, "RAXEN_MAY_MOUNT": "1"})
    return False


def main():
    options = arguments(__doc__)
    may_mount = enter_own_namespace()
    with tempfile.TemporaryDirectory() as folder:
        origins = [Origin(options.build, pathlib.Path(folder), ending) for ending in ("quit", "kill")]
        seeds = range(options.seed * 1000, options.seed * 1000 + (1 if options.short else 20))
        cases = list(damage_cases(*origins, seeds, options.short))
        if may_mount:
            cases += disk_cases(options.build, *origins, options.short)
        else:
            print("No disk can be mounted here: the full and read-only cases are left out.")
        print(dict(collections.Counter(run_cases(cases, options))))


if __name__ == "__main__":
    main()
