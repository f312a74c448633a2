"""What the fault runs share: the game as a real process, and a command line that runs a list of cases."""

import argparse
import concurrent.futures
import json
import os
import pathlib
import signal
import subprocess
import sys
import tempfile
import threading
import traceback

START_TIME = 1735732800
GAME_SCENE = "2_Main"
PROMOTION_STONES, STAT_POINTS = 3, 4  # Their places in the list of currencies.
POINTS_PER_LEVEL = 3

# Only a game that hangs runs into this.
PATIENCE_SECONDS = 900

# What the runs write into a data folder is the player's alone, as the game's own files are, so the game finds nothing
# there to narrow.
os.umask(0o077)


def require(holds, complaint):
    if not holds:
        raise AssertionError(complaint)


class Game:
    """One process of raxen-playtest on a data folder. Leaving the `with` block kills it."""

    def __init__(self, build, data, now=START_TIME, seed=1):
        self._log = tempfile.TemporaryFile()
        # Where the built-in server puts the folder of its socket, removed even after a kill.
        self._temp = tempfile.TemporaryDirectory(prefix="raxen-game-")
        command = [build / "raxen-playtest", "--data", data, "--now", str(now), "--seed", str(seed)]
        self._process = subprocess.Popen(command, stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=self._log,
                                         env={**os.environ, "TMPDIR": self._temp.name, "XDG_RUNTIME_DIR": ""})
        self._watchdog = threading.Timer(PATIENCE_SECONDS, self._process.terminate)
        self._watchdog.daemon = True
        self._watchdog.start()

    def __enter__(self):
        return self

    def __exit__(self, kind, error, trace):
        self._watchdog.cancel()
        with self._process, self._log, self._temp:
            self._process.kill()
            if error:
                error.add_note(self.log()[-2000:])

    def log(self):
        with open(f"/proc/self/fd/{self._log.fileno()}", errors="replace") as reopened:
            return reopened.read()

    def send(self, *lines):
        self._process.stdin.write("".join(line + "\n" for line in lines).encode())
        self._process.stdin.flush()

    def next_state(self):
        line = self._process.stdout.readline()
        require(line.endswith(b"\n"), "the game has ended or hangs")
        return json.loads(line)

    def play(self, *lines):
        """Plays the lines, and gives the state after them."""
        self.send(*lines, "state")
        return self.next_state()

    def boot(self):
        """Gives the state once the game scene has come, or once a boot must have used up its tries."""
        for _ in range(30):
            state = self.play("wait 3")
            if state["scene"] == GAME_SCENE or "The boot stopped" in self.log():
                break
        return state

    def quit(self):
        self._process.stdin.close()
        require(self._process.wait() == 0, "the game did not quit cleanly")

    def kill(self):
        """Sends SIGKILL, and gives the states that were printed whole but not yet read."""
        self._process.kill()
        lines = self._process.stdout.readlines()
        require(self._process.wait() == -signal.SIGKILL, "the game had ended by itself")
        return [json.loads(line) for line in lines if line.endswith(b"\n")]


# Progress that only a save keeps, and that nothing but a new player undoes.
ADVANCE = ("debug LevelUp", "debug Promo 1", "debug AddPromotionStone")
SAVE = ("pause", "resume")


def progress(state):
    """How often the player has been given ADVANCE. Fails unless he is in the game, with parts that belong together."""
    require(state["scene"] == GAME_SCENE, "the game scene was not reached")
    amounts = [currency["_amount"] for currency in state["saves"]["currency"]["_currencyList"]]
    level = state["saves"]["user"]["level"]
    points = amounts[STAT_POINTS]
    require(points == POINTS_PER_LEVEL * (level - 1), f"level {level} came with {points} points: half a save")
    return int(amounts[PROMOTION_STONES])


def arguments(description, jobs=4):
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("--build", type=lambda text: pathlib.Path(text).resolve(), default="build")
    parser.add_argument("--short", action="store_true", help="a few cases only, as ./test runs")
    parser.add_argument("--seed", type=int, default=1)
    parser.add_argument("--jobs", type=int, default=jobs)
    parser.add_argument("--only", default="", help="run the cases whose name holds this text")
    return parser.parse_args()


def run_cases(cases, options):
    """Runs each (name, function) with a data folder of its own. Gives the results, or exits if any case failed."""

    def run(case):
        name, function = case
        with tempfile.TemporaryDirectory(prefix="raxen-faults-") as folder:
            try:
                return function(pathlib.Path(folder))
            except Exception as error:
                print(f"FAILED {name}\n{''.join(traceback.format_exception(error, limit=-3))}", flush=True)
                return error

    with concurrent.futures.ThreadPoolExecutor(options.jobs) as pool:
        results = list(pool.map(run, [case for case in cases if options.only in case[0]]))
    failed = sum(isinstance(result, Exception) for result in results)
    print(f"{len(results) - failed} cases held, {failed} did not")
    if failed or not results:
        sys.exit(1)
    return results
