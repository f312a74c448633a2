#!/usr/bin/env python3
"""Boots and plays against servers that refuse, hang, hang up, fail and talk nonsense, on each of their routes."""

import collections
import contextlib
import copy
import functools
import json
import math
import pathlib
import shutil
import tempfile

from faulty_server import FAULTS, MALFORMED, TOKEN, FaultyServer
from harness import ADVANCE, GAME_SCENE, SAVE, START_TIME, Game, arguments, progress, require, run_cases

# The boot cannot go past these steps without an answer.
BOOT_STEPS = {"version": 1, "tables": 2, "texts": 3, "login": 5}

SHORT_CASES = [("returning", "version", "500", 2), ("returning", "tables", "dropped", math.inf),
               ("returning", "login", "oversized", 1), ("lost device", "load", "refused", math.inf),
               ("playing", "save", "hanging", 1), ("playing", "save", "bottomless", math.inf)]


class Origin:
    """A player with some progress, on the device and on the server."""

    def __init__(self, build, data):
        self.build, self.data = build, data
        with contextlib.closing(FaultyServer(build)) as server:
            server.now = START_TIME
            server.write_settings(data, time_out=600)
            with Game(build, data) as game:
                game.boot()
                self.progress = progress(game.play("debug CompleteGuide", *ADVANCE))
                save_until_uploaded(game, server)
                game.quit()
            self.parts = server.parts


def save_until_uploaded(game, server):
    # A save is tried once, and a busy machine can make a sound one miss its time-out.
    for _ in range(20):
        state = game.play(*SAVE)
        if "currency" in server.parts and json.loads(server.parts["currency"]["data"]) == state["saves"]["currency"]:
            return
        game.play("wait 0.1")
    require(False, "the server never got the progress")


def run(origin, who, route, fault, times, data):
    with contextlib.closing(FaultyServer(origin.build)) as server:
        server.now, server.document_number = START_TIME + 60, 2
        if who in ("returning", "playing"):
            shutil.copytree(origin.data, data, dirs_exist_ok=True)
        if who != "new":
            server.parts = copy.deepcopy(origin.parts)
        server.write_settings(data, time_out=2 if fault == "hanging" else 600)
        expected = 0 if who == "new" else origin.progress

        # What is malformed arrives as a success, and the boot's clients do not ask again after one.
        is_final = times == math.inf or (fault in MALFORMED and route in BOOT_STEPS)
        stop = {**BOOT_STEPS, "load": 8 if who == "lost device" else None}.get(route) if is_final else None

        if who != "playing":
            server.fail(route, fault, times)
        with Game(origin.build, data, server.now) as game:
            state = game.boot()
            if stop:
                require(state["scene"] != GAME_SCENE, "the boot went on without its answer")
                require(game.log().count(f"The boot stopped at step {stop} ") == 1, "the log does not name the step")
            else:
                require(progress(state) == expected, "the player is not the one who was saved")
                if who == "playing":
                    server.fail(route, fault, times, is_next=True)
                game.play("debug CompleteGuide", *ADVANCE, "debug AddGem", *SAVE, "wait 6", *ADVANCE, *SAVE)
                expected += 2
            require(server.strikes > 0, "the fault never struck")
            require(len(game.log().splitlines()) == bool(stop), "the log holds more than a stopped boot")
            require(TOKEN not in game.log(), "the log shows a token")

        server.heal()
        server.now += 200
        server.write_settings(data, time_out=600)
        with Game(origin.build, data, server.now) as game:
            require(progress(game.boot()) == expected, "the start after the fault lost progress")
            save_until_uploaded(game, server)
            game.quit()
    return "boot stopped" if stop else "played on"


def every_case():
    routes = {"new": [*BOOT_STEPS, "save"], "returning": [*BOOT_STEPS, "auth", "load", "event"],
              "lost device": ["load"], "playing": ["save", "event"]}
    for fault in sorted(FAULTS, key="hanging".__ne__):  # The slow ones first.
        for who, route in ((who, route) for who in routes for route in routes[who]):
            if fault != "refused":
                yield who, route, fault, 1
            # A hanging event is given up after a minute, and the playtest's frames wait for each one.
            if (fault, route) != ("hanging", "event"):
                yield who, route, fault, math.inf


def main():
    options = arguments(__doc__)
    with tempfile.TemporaryDirectory() as folder:
        origin = Origin(options.build, pathlib.Path(folder))
        cases = [("{} player, {}: {}, times: {}".format(*case), functools.partial(run, origin, *case))
                 for case in (SHORT_CASES if options.short else every_case())]
        print(dict(collections.Counter(run_cases(cases, options))))


if __name__ == "__main__":
    main()
