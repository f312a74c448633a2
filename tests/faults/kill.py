#!/usr/bin/env python3
"""Kills the game 1,000 times, in its boot, its play and its saves, and checks what each next start finds."""

import collections
import functools
import random
import tempfile
import time

from harness import ADVANCE, SAVE, START_TIME, Game, arguments, progress, require, run_cases

AUTO_SAVE_SECONDS = 30
LONGEST_LIFE_SECONDS = 200

LONG_HISTORY = ["first boot", "save", "play", "save", "play", "boot", "save", "play", "save", "save"]
SHORT_HISTORY = ["first boot", "save", "play"]


def play_time(state):
    return state["saves"]["user"]["totalPlayTime"]


class Player:
    """One data folder through a history of kills, with the least that its next start must find."""

    def __init__(self, build, seed, data):
        self._build, self._data, self._random = build, data, random.Random(seed)
        self._now = START_TIME
        self._saved_progress = 0
        self._seen_play_time = 0
        self._is_checked = True
        self.longest_loss = 0

    def _start(self):
        self._now += LONGEST_LIFE_SECONDS + self._random.choice([0, 0, 600])
        return Game(self._build, self._data, self._now, self._random.randrange(1 << 30))

    def _check(self, game):
        state = game.play('await 10 /scene == "2_Main"')
        require(progress(state) >= self._saved_progress, "a finished save is gone")
        require(state["errors"] == [], "the start logged an error")
        loss = self._seen_play_time - play_time(state)
        require(loss <= AUTO_SAVE_SECONDS, f"{loss} seconds of play are gone")
        self.longest_loss = max(self.longest_loss, loss)
        self._saved_progress, self._seen_play_time, self._is_checked = progress(state), play_time(state), True

    def check_next_start(self):
        if not self._is_checked:
            with self._start() as game:
                self._check(game)
                game.quit()

    def kill_in_boot(self, boot_seconds):
        self.check_next_start()
        with self._start() as game:
            game.send("wait 3")
            time.sleep(self._random.uniform(0, boot_seconds))
            game.kill()
        self._is_checked = False

    def kill_in_rounds(self, lines, most_rounds, does_save):
        """Lets some rounds of `lines` pass, and kills at a random moment of those that follow."""
        with self._start() as game:
            self._check(game)
            game.play("debug CompleteGuide", *SAVE)
            game.send(*[*lines, "state"] * (most_rounds + 10))
            for _ in range(self._random.randint(1, most_rounds)):
                began = time.monotonic()
                state = game.next_state()
            time.sleep(self._random.uniform(0, time.monotonic() - began))
            state = [state, *game.kill()][-1]
        self._seen_play_time, self._is_checked = play_time(state), False
        if does_save:
            self._saved_progress = progress(state)


def live(options, boot_seconds, history, seed, data):
    player = Player(options.build, seed, data)
    for moment in history:
        if moment == "save":
            player.kill_in_rounds([*ADVANCE, *SAVE] * 4, most_rounds=2, does_save=True)
        elif moment == "play":
            player.kill_in_rounds([*ADVANCE, "wait 3"], most_rounds=25, does_save=False)
        else:
            player.kill_in_boot(boot_seconds)
    player.check_next_start()
    return player.longest_loss


def time_first_boot(build):
    began = time.monotonic()
    with tempfile.TemporaryDirectory() as data, Game(build, data) as game:
        progress(game.boot())
    return time.monotonic() - began


def main():
    options = arguments(__doc__)
    history, players = (SHORT_HISTORY, 1) if options.short else (LONG_HISTORY, 100)
    boot_seconds = time_first_boot(options.build)
    seeds = range(options.seed * 1000, options.seed * 1000 + players)
    cases = [(f"player {seed}", functools.partial(live, options, boot_seconds, history, seed)) for seed in seeds]
    losses = run_cases(cases, options)
    print(f"kills: {dict(collections.Counter(history * len(losses)))}; at most {max(losses)} s of play were lost")


if __name__ == "__main__":
    main()
