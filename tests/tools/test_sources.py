"""The sources as the compiler meets them."""

import re
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
INCLUDE = re.compile(r'^\s*#\s*include\s+"([^"]+)"', re.MULTILINE)


def includes(file):
    """The project's files that `file` includes, found as the build finds them: from src/, tests/ or beside it."""
    found = []
    for name in INCLUDE.findall(file.read_text(encoding="utf-8")):
        for folder in (ROOT / "src", ROOT / "tests", file.parent):
            if (folder / name).is_file():
                found.append((folder / name).resolve())
                break
    return found


class SourcesTest(unittest.TestCase):
    def test_every_header_is_compiled(self):
        # A header that no unit reaches is never checked by the compiler, so it rots unseen.
        units = [path.resolve() for folder in ("src", "tests", "bench") for path in (ROOT / folder).rglob("*.cpp")]
        reached, waiting = set(), list(units)
        while waiting:
            for header in includes(waiting.pop()):
                if header not in reached:
                    reached.add(header)
                    waiting.append(header)
        headers = {path.resolve() for path in (ROOT / "src").rglob("*.h")}
        self.assertEqual(sorted(str(path.relative_to(ROOT)) for path in headers - reached), [])


if __name__ == "__main__":
    unittest.main()
