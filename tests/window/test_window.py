"""The real game in a real window, on an X server of its own. Its argument is the build folder."""

import json
import os
import signal
import subprocess
import sys
import tempfile
import time
import unittest
from pathlib import Path

from PIL import ImageGrab

BUILD = Path(sys.argv.pop(1))
PATIENCE_SECONDS = 120
WINDOW_SIZE = (1000, 700)


def quit_button(data):
    """Where the quit question's OK button is in a window of that size. Leaves a player past the intro in `data`."""
    script = 'await 30 /scene == "2_Main"\ndebug CompleteGuide\nwait 1\nback\nuntil m_OKButton 2\nwait 1\nscreen\n'
    command = [BUILD / "raxen-playtest", "--lang", "en", "--size", "{}x{}".format(*WINDOW_SIZE)]
    command += ["--data", data, "--now", str(int(time.time()))]
    widgets = json.loads(subprocess.run(command, input=script, stdout=subprocess.PIPE, text=True, check=True).stdout)
    x, y, width, height = next(w["rect"] for w in widgets if "UI_Popup_OK" in w["path"] and w["text"] == "OK")
    return x + width // 2, y + height // 2


class RealWindow(unittest.TestCase):
    def setUp(self):
        data = self.enterContext(tempfile.TemporaryDirectory())
        inherited = {key: value for key, value in os.environ.items() if "DISPLAY" not in key and "SDL_" not in key}
        self.environment = {**inherited, "XDG_DATA_HOME": data, "SDL_AUDIODRIVER": "dummy", "LC_ALL": "C.UTF-8"}

    def start(self, *command, **streams):
        process = self.enterContext(subprocess.Popen(command, env=self.environment, text=True, **streams))
        self.addCleanup(process.terminate)
        return process

    def start_game(self):
        return self.start(BUILD / "raxen", stderr=subprocess.PIPE)

    def open_window(self):
        if "DISPLAY" not in self.environment:
            command = "Xvfb -displayfd 1 -noreset -screen 0 1600x900x24".split()
            server = self.start(*command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
            self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()
        game = self.start_game()
        return game, self.game_window(game)

    def game_window(self, game):
        """The game's own window, once it shows. While a game starts, its graphics driver opens and closes a window of
        its own, and a search that meets that one as it goes fails with BadWindow. So ask again until the window that
        the game's process owns and names shows, and is still there when asked once more."""
        deadline = time.monotonic() + PATIENCE_SECONDS
        search = ["xdotool", "search", "--onlyvisible", "--pid", game.pid, "--name", "^Raxen$"]
        found = None
        while time.monotonic() < deadline:
            self.assertIsNone(game.poll(), "the game ended before its window showed")
            answer = subprocess.run(list(map(str, search)), env=self.environment, capture_output=True, text=True)
            windows = answer.stdout.split() if answer.returncode == 0 else []
            if len(windows) == 1 and windows[0] == found:
                return found
            found = windows[0] if len(windows) == 1 else None
            time.sleep(0.1)
        self.fail("the game's window never showed")

    def xdotool(self, *words):
        command = ["xdotool", *map(str, words)]
        return subprocess.check_output(command, env=self.environment, text=True, timeout=PATIENCE_SECONDS)

    def assert_ends(self, game, code, complaint=""):
        errors = game.communicate(timeout=PATIENCE_SECONDS)[1]
        self.assertEqual((game.returncode, len(errors.splitlines())), (code, 1 if complaint else 0), errors)
        self.assertIn(complaint, errors)

    def test_the_back_key_and_a_click_quit_a_resized_game(self):
        button = quit_button(Path(self.environment["XDG_DATA_HOME"], "Emberfox", "Raxen"))
        game, window = self.open_window()
        self.assertIn("1280x720", self.xdotool("getwindowgeometry", window))
        # Nothing outside tells when the boot is over, so ask until the game answers, ever more slowly for a slow one.
        deadline = time.monotonic() + PATIENCE_SECONDS
        pause = 0.5
        while game.poll() is None and time.monotonic() < deadline:
            # A window that is still being set up goes back to its first size. One that has just closed gives an error.
            place = ("windowmove", window, 0, 0, "windowsize", window, *WINDOW_SIZE, "windowfocus", window)
            subprocess.run(["xdotool", *map(str, place)], env=self.environment, stderr=subprocess.DEVNULL)
            self.xdotool("mousemove", 1, 1, "sleep", 0.1, "mousemove", *button)
            self.xdotool("key", "Escape", "sleep", pause, "click", 1, "sleep", pause, "click", 1, "sleep", pause)
            pause *= 1.3
        self.assertIsNotNone(game.poll(), "the game never quit")
        self.assert_ends(game, 0)

    def test_the_window_opens_on_its_whole_first_picture(self):
        """A window that showed before its pictures had come would flash: black, then a text over black into which
        they fade. So from the launch on, nothing on a white screen may be mostly black, and the picture must come."""
        command = "Xvfb -displayfd 1 -noreset -wr -screen 0 1600x900x24".split()
        server = self.start(*command, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
        display = self.environment["DISPLAY"] = ":" + server.stdout.readline().strip()
        game = self.start_game()
        deadline = time.monotonic() + PATIENCE_SECONDS
        seen = 0
        while seen < 20 and time.monotonic() < deadline:
            self.assertIsNone(game.poll(), "the game ended before its window showed")
            histogram = ImageGrab.grab(xdisplay=display).convert("L").histogram()
            dark, white = sum(histogram[:16]) / sum(histogram), histogram[255] / sum(histogram)
            # The window takes two thirds of the screen.
            self.assertLess(dark, 0.4, "the window shows black")
            seen += white < 0.5
        self.assertEqual(seen, 20, "the window never showed")

    def test_signals_end_it_cleanly_and_a_second_copy_is_turned_away(self):
        for number in (signal.SIGTERM, signal.SIGINT):
            with self.subTest(number):
                game, _ = self.open_window()
                self.assert_ends(self.start_game(), 1, "already running")
                game.send_signal(number)
                self.assert_ends(game, 0)

    def test_no_display_gives_one_line(self):
        self.assert_ends(self.start_game(), 1, "no display")


if __name__ == "__main__":
    unittest.main()
