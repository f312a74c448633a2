"""The figure build on one real figure, whole and with faults put into its sources."""

import json
import shutil
import sys
import tempfile
import unittest
from pathlib import Path

REPOSITORY = Path(__file__).resolve().parents[2]
sys.path.insert(0, str(REPOSITORY / "tools"))

from assets import pipeline, skeletons
from assets.figures import geometry, posing


class BuildSkeletons(unittest.TestCase):
    def build(self, file=None, old=None, new=None):
        """Builds the goblin alone, after one replacement in one of its sources. Returns the errors and the folder."""
        root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        folder = shutil.copytree(REPOSITORY / "assets/skeletons", root / "source/skeletons")
        cast = json.loads((folder / "cast.json").read_text())
        cast.update(lists={"monsters": ["goblin"]}, figures={"goblin": cast["figures"]["goblin_bruiser"]})
        (folder / "cast.json").write_text(json.dumps(cast))
        if file:
            self.assertIn(old, (folder / file).read_text())
            (folder / file).write_text((folder / file).read_text().replace(old, new))
        return pipeline.build([skeletons], root / "source", root / "out", root / "cache"), root / "out"

    def test_legs_end_on_their_feet_throughout_every_animation(self):
        errors, out = self.build()
        self.assertEqual(errors, [])
        skeleton = pipeline.read_json(out / "skeletons/goblin.json")
        rest = posing.pose(skeleton["bones"], {"bones": []}, 0)
        ankle = geometry.apply(geometry.invert(rest["shin_near"]), rest["foot_near"][4:])
        for animation in skeleton["animations"]:
            for step in range(10):
                world = posing.pose(skeleton["bones"], animation, animation["duration"] * step / 10)
                gap = complex(*geometry.apply(world["shin_near"], ankle)) - complex(*world["foot_near"][4:])
                self.assertLess(abs(gap), 4, animation["name"])

    def test_a_fault_fails_the_build_and_is_named(self):
        cases = [
            ("rigs/monster.rig", "animation growl 1.4", "clip growl 1.4", "lacks the animation 'growl'"),
            ("rigs/monster.rig", "event 0.44 death 1", "", "lacks the event 'death: death'"),
            ("rigs/monster.rig", "bones root FX_death", "", "lacks the bone 'FX_death'"),
            ("cast.json", '"bones": ["center", "FX_death"]', '"skins": ["blue"]', "lacks the skin 'blue'"),
            ("rigs/biped.rig", "torso r10 ", "trunk r10 ", "the missing bone 'trunk'"),
            ("rigs/biped.rig", "0.05 out", "0.05 wobble", "there is no ease 'wobble'"),
            ("cast.json", '"club"', '"spoon"', "there is no piece 'spoon'"),
            ("cast.json", '"weapon": "club"', '"wepon": "club"', "there is no socket 'wepon'"),
            ("cast.json", '["goblin"]', '["troll"]', "there is no figure 'troll'"),
            ("outfits/goblin.svg", 'class="gold"', 'class="mauve"', "there is no colour 'mauve'"),
            ("outfits/goblin.svg", "</svg>", "", "goblin.svg"),
        ]
        for file, old, new, complaint in cases:
            with self.subTest(complaint):
                self.assertIn(complaint, "\n".join(self.build(file, old, new)[0]))


if __name__ == "__main__":
    unittest.main()
