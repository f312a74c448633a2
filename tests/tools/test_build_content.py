"""The content build, on a copy of the real sources with one thing broken at a time."""

import json
import re
import shutil
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

ROOT = Path(__file__).resolve().parents[2]
HEADERS = ("src/framework/item_types.h", "src/gamedata/spec/spec_enums.h", "src/gamedata/spec/spec_rows.h")

# The file, the line added to it, and what the build must say.
FAULTS = (
    ("content/tables/SpecQuest.txt", "2|Gacha|1|Skill|29|1", r"SpecQuest.txt:\d+: rewardIndex: there is no Skill 29"),
    ("content/tables/SpecQuest.txt", "2|Gotcha|1|Skill|0|1", r"SpecQuest.txt:\d+: trigger: 'Gotcha' is not one of"),
    ("content/tables/SpecQuest.txt", "2|Gacha|3e9|Skill|0|1", r"SpecQuest.txt:\d+: requireProgress: 3e9 is outside"),
    ("content/tables/SpecContentUnlock.txt", "Rune|Stage|250", r"SpecGuideQuest.txt:\d+: Rune may still be locked"),
    ("content/tables/SpecGuideQuest.txt", "Guide_Gacha_Ring|999|Rune||1|", r"Quest.txt:\d+: earlier rewards leave less"),
    ("content/curves.txt", "tower_stage|linear|0: 0, 1: 999", r"SpecTowerDungeon row 1: bossLevel: SpecMonster has no"),
    ("content/tables/SpecDialogue.txt", "X|Speaker_Hero|Unsaid|", r"SpecDialogue.txt:\d+: no text .* key Unsaid"),
    ("src/screen.cpp", 'Localize::GetString("Unsaid");', r"screen.cpp:1: no text .* key Unsaid"),
    ("src/screen.cpp", 'class UI_A; Find("UI_A"); Title("UI_Unsaid");', r"\A.*screen.cpp:1: no text .* key UI_Unsaid"),
    ("content/texts/z.txt", "A|one|", r"z.txt:1: expected"),
    ("content/texts/z.txt", "Stage_0|a|가", r"z.txt:1: Stage_0 is already at"),
    ("content/texts/z.txt", "A|{0}|{1}", r"z.txt:1: A: the placeholders"),
    ("content/texts/z.txt", "A|🐉|가", r"z.txt:1: the font cannot draw"),
    ("content/texts/z.txt", "UIPopup_Z|Sure?|정말 할까요?", r"z.txt:1: UIPopup_Z: a dialog speaks formally"),
    ("content/texts/z.txt", "UIPopup_Z|Stays.|남아요.\\n됩니다.", r"z.txt:1: UIPopup_Z: a dialog speaks formally"),
)


class BuildContent(unittest.TestCase):
    def setUp(self):
        self.root = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.out = self.root / "out"
        self.restore()

    def restore(self):
        for folder in ("content", "src"):
            shutil.rmtree(self.root / folder, ignore_errors=True)
        shutil.copytree(ROOT / "content", self.root / "content")
        for header in HEADERS:
            self.append(header, (ROOT / header).read_text(encoding="utf-8"))

    def append(self, name, line):
        (self.root / name).parent.mkdir(parents=True, exist_ok=True)
        with open(self.root / name, "a", encoding="utf-8") as file:
            file.write(line + "\n")

    def build(self):
        command = [sys.executable, "-B", ROOT / "tools/build_content.py", "--root", self.root, "--out", self.out]
        return subprocess.run(command, capture_output=True, text=True)

    def versions(self):
        self.assertEqual(self.build().stderr, "")
        return json.loads((self.out / "versions.json").read_text())

    def test_a_fault_fails_the_build_and_is_named_with_its_place(self):
        for name, line, message in FAULTS:
            with self.subTest(line):
                self.restore()
                self.append(name, line)
                result = self.build()
                self.assertEqual(result.returncode, 1)
                self.assertRegex(result.stderr, message)
                self.assertFalse(self.out.exists())

    def test_only_a_changed_document_gets_a_higher_number(self):
        first = self.versions()
        self.append("content/texts/z.txt", "@Guide_Raxen_Auto_99|a|가")
        second = self.versions()
        self.assertEqual(second["spec"], first["spec"])
        self.assertGreater(second["language"], first["language"])

        (document,) = self.out.glob("spec_language_*.json")
        self.assertEqual(document.name, f"spec_language_{second['language']}.json")
        self.assertIn({"key": "Guide_0_99", "en": "a", "kr": "가"}, json.loads(document.read_bytes())["Tutorial"])

    def test_the_game_reads_every_column_that_the_build_writes(self):
        code = (ROOT / "src/gamedata/spec/spec_documents.cpp").read_text(encoding="utf-8")
        bound = {name: set(re.findall(r"\w+", rest)) for name, rest in re.findall(r"MEMBERS\((\w+),([^)]*)\)", code)}
        tables = json.loads((self.out / f"spec_data_{self.versions()['spec']}.json").read_bytes())["spec_data"]
        self.assertEqual(bound["ServerSpecData"], set(tables))
        for name, rows in tables.items():
            self.assertEqual(bound[name], set(rows[0]), name)

    def test_the_first_area_never_shows_the_same_boss_twice_in_a_row(self):
        tables = json.loads((self.out / f"spec_data_{self.versions()['spec']}.json").read_bytes())["spec_data"]
        bosses = [row["bossType"] for row in tables["SpecStage"][:10]]
        self.assertTrue(all(a != b for a, b in zip(bosses, bosses[1:])), bosses)
        self.assertGreaterEqual(len(set(bosses)), 4, bosses)


if __name__ == "__main__":
    unittest.main()
