"""The asset build on a tiny source tree."""

import json
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

from PIL import Image

TOOL = Path(__file__).resolve().parents[2] / "tools/build_assets.py"

# Four bars of two seconds each. It starts with a rest and ends on a held note.
TUNE = """X:1
T:Test
M:4/4
L:1/4
Q:1/4=120
P:AA
K:C
V:1
%%mix level=0 pan=0 hall=1
V:2
%%mix level=0 pan=0 hall=1
P:A
V:1
z2 E2 | G4 |
V:2
z2 C2 | C4 |
"""


def square(colour, attributes=""):
    return (
        f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 20 10" {attributes}>'
        f'<rect width="20" height="10" fill="{colour}"/></svg>'
    )


class BuildAssets(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"

    def put(self, name, text):
        path = self.root / "source" / name
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text)
        return path

    def build(self):
        folders = [f"--{name}={self.root / name}" for name in ("source", "out", "cache")]
        return subprocess.run([sys.executable, TOOL, *folders], capture_output=True, text=True)

    def test_packs_files_and_families_with_their_metrics_and_padding(self):
        self.put("sprites/a/red.svg", square("red", 'data-pivot="5 10" data-border="2" data-scale="2"'))
        self.put("sprites/a/more/family.py", f"def pictures():\n    yield 'blue', {square('blue')!r}\n")
        self.put("sprites/a/alone.svg", square("green", 'data-page="other"'))
        self.assertEqual(self.build().stderr, "")
        sprites = json.loads((self.out / "sprites/a.json").read_text())["sprites"]
        red = sprites["red"]
        self.assertEqual((red["rect"][2:], red["size"], red["pivot"]), ([40, 20], [20, 10], [0.25, 0]))
        pages = {name: sprite["page"] for name, sprite in sprites.items()}
        self.assertEqual(pages, {"red": 0, "more/blue": 0, "alone": 1})
        with Image.open(self.out / "sprites/a.0.png") as page:
            for name, colour in (("red", (255, 0, 0, 255)), ("more/blue", (0, 0, 255, 255))):
                x, y, width, height = sprites[name]["rect"]
                self.assertEqual(page.crop((x - 4, y - 4, x + width + 4, y + height + 4)).getcolors()[0][1:], (colour,))

    def test_remakes_only_what_changed_and_removes_what_is_gone(self):
        for name in ("kept", "changed"):
            self.put(f"textures/{name}.svg", square("red"))
        gone = self.put("textures/gone.svg", square("red"))
        self.build()
        (self.out / "textures/kept.png").write_text("untouched")
        self.put("textures/changed.svg", square("blue"))
        gone.unlink()
        self.assertEqual(self.build().returncode, 0)
        self.assertEqual((self.out / "textures/kept.png").read_text(), "untouched")
        self.assertFalse((self.out / "textures/gone.png").exists())
        with Image.open(self.out / "textures/changed.png") as changed:
            self.assertEqual(changed.getpixel((0, 0)), (0, 0, 255, 255))

    def test_errors_name_the_file_and_the_fault(self):
        for name, text, fault in (
            ("sprites/a/torn.svg", "<svg", "malformed SVG"),
            ("sprites/a/pivot.svg", square("red", 'data-pivot="1"'), "data-pivot"),
            ("textures/family.py", "def pictures():\n    return 1 / 0\n", "ZeroDivisionError"),
            ("settings/torn.json", "{", "line 1"),
            ("effects/lost.json", '{"emitters": [{"sprites": ["a/b"]}]}', 'no sprite named "a/b"'),
            ("presets/backgrounds/lost.json", '{"layers": [{"texture": "hills"}]}', 'no picture named "hills"'),
            ("presets/mute.json", '{"SoundName": "raxen_sfx_lost"}', 'no sound named "raxen_sfx_lost"'),
            ("../src/mute.cpp", 'Play("raxen_bgm_lost");', 'no sound named "raxen_bgm_lost"'),
            ("sounds/music/limping.abc", TUNE.replace("G4 |", "G3 |"), "Bar"),
            ("sounds/music/uneven.abc", TUNE.replace("G4 |", "G4 | G4 |"), "part A differ"),
        ):
            with self.subTest(name):
                path = self.put(name, text)
                result = self.build()
                path.unlink()
                self.assertEqual(result.returncode, 1)
                self.assertIn(name.removeprefix("../"), result.stderr)
                self.assertIn(fault, result.stderr)

    def test_a_tune_is_as_long_as_its_bars_and_its_end_rings_on_into_its_start(self):
        self.put("sounds/music/tune.abc", TUNE)
        self.assertEqual(self.build().stderr, "")
        decode = ["sox", self.out / "sounds/music/tune.ogg", "-t", "f32", "-c", "1", "-"]
        samples = memoryview(subprocess.run(decode, capture_output=True).stdout).cast("f")
        self.assertEqual(len(samples), 8 * 44100)
        self.assertGreater(max(samples[:1000]), max(samples[-1000:]) / 2)

    def test_a_picture_that_the_code_or_a_table_row_needs_must_exist(self):
        self.put("sprites/skills/0.svg", square("red"))
        for folder in ("content", "src/gamedata/spec", "src/framework"):
            shutil.copytree(TOOL.parents[1] / folder, self.root / folder)
        self.put("../src/a.cpp", '#include "skills/a.h"\nF("skills/0", "skills/lost", "a/b");\nSprite::Load("gone");')
        errors = self.build().stderr
        for named in ('a.cpp:2: no picture named "skills/lost"', '"gone"', '"skills/1"', '"gauntlets/27"'):
            self.assertIn(named, errors)
        for unnamed in ('"skills/0"', '"a/b"', "a.h"):
            self.assertNotIn(unnamed, errors)


if __name__ == "__main__":
    unittest.main()
