"""Lists the failed tests of a ctest run, and says whether LeakSanitizer's own tracer crashed in each of them.

    tracer_crashes.py REPORT FAILED

REPORT is the run's JUnit report (ctest --output-junit) and FAILED its list of failed tests
(Testing/Temporary/LastTestsFailed.log). Exits 0 only when tests failed and every one of them says in its own output
that the tracer crashed, so that running them once more is fair.
"""

import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

TRACER_CRASH = "LeakSanitizer has encountered a fatal error"


def failed_tests(failed):
    """The names in ctest's list, whose lines read NUMBER:NAME."""
    if not failed.is_file():
        return []
    return [line.partition(":")[2] for line in failed.read_text(encoding="utf-8").splitlines() if ":" in line]


def main(report, failed):
    names = failed_tests(Path(failed))
    if not names or not Path(report).is_file():
        print("The tests failed, and no test says why")
        return 1
    cases = ElementTree.parse(report).iter("testcase")
    outputs = {case.get("name"): case.findtext("system-out") or "" for case in cases}
    others = [name for name in names if TRACER_CRASH not in outputs.get(name, "")]
    for name in names:
        print(f"{name}: {'failed by itself' if name in others else 'the tracer crashed'}")
    return 1 if others else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
