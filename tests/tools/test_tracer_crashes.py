"""The sanitized run's second chance, on a small project of tests that fail as told."""

import subprocess
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]

# Prints what a test printed and ends as it did, on its first run and on the next ones. Every run is noted.
FAKE_TEST = """#!/bin/sh
echo "$1" >> "$(dirname "$0")/runs"
if [ "$(grep -cx "$1" "$(dirname "$0")/runs")" = 1 ]; then shift; else shift 3; fi
echo "$1"
exit "$2"
"""
CRASH = "==42==LeakSanitizer has encountered a fatal error."
PASSES = ("[  PASSED  ] 1 test.", 0)
FAILS = ("Expected: 1, actual: 2", 1)
CRASHES = (CRASH, 1)


class TracerCrashes(unittest.TestCase):
    def run_tests(self, tests):
        """Runs `tests`, each a name with what it prints and returns first and later, as CI runs the sanitized tests.
        Returns the exit code and how often each test ran."""
        folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        script = folder / "fake_test"
        script.write_text(FAKE_TEST)
        script.chmod(0o755)
        lines = ["cmake_minimum_required(VERSION 3.20)", "project(fake NONE)", "enable_testing()"]
        for name, (first, first_code), (later, later_code) in tests:
            lines.append(f'add_test(NAME {name} COMMAND {script} {name} "{first}" {first_code} "{later}" {later_code})')
        (folder / "CMakeLists.txt").write_text("\n".join(lines) + "\n")
        subprocess.run(["cmake", "-S", folder, "-B", folder / "build"], check=True, capture_output=True)
        command = 'source tools/setup.sh; run_tests_past_tracer_crashes "$0"'
        done = subprocess.run(["bash", "-c", command, folder / "build"], cwd=ROOT, capture_output=True, text=True)
        runs = (folder / "runs").read_text().split()
        return done.returncode, {name: runs.count(name) for name, _, _ in tests}

    def test_only_the_tests_whose_own_output_tells_of_the_crash_run_again(self):
        cases = (
            # The tracer alone: its test runs again, and passes.
            ([("good", PASSES, PASSES), ("Suite.Crash/1", CRASHES, PASSES)], True, {"good": 1, "Suite.Crash/1": 2}),
            # Another failure beside it stands, even one that would pass a second time.
            ([("crash", CRASHES, PASSES), ("flaky", FAILS, PASSES)], False, {"crash": 1, "flaky": 1}),
            # The message in a test that passed says nothing of the one that failed.
            ([("talker", (CRASH, 0), PASSES), ("flaky", FAILS, PASSES)], False, {"talker": 1, "flaky": 1}),
            # A test that fails again fails the run.
            ([("crash", CRASHES, CRASHES)], False, {"crash": 2}),
        )
        for tests, passes, runs in cases:
            with self.subTest([name for name, _, _ in tests]):
                code, got_runs = self.run_tests(tests)
                self.assertEqual(code == 0, passes)
                self.assertEqual(got_runs, runs)


if __name__ == "__main__":
    unittest.main()
