"""Every key that the game looks up has a text, the two languages agree, and the fonts can draw both."""

import re
from pathlib import Path

from fontTools.ttLib import TTFont

from .sheets import Origin
from .texts import LANGUAGES

# The body font, from which the title font also borrows the characters it lacks.
FONT = Path("/usr/share/fonts/truetype/nanum/NanumBarunGothicBold.ttf")

# A literal in the code counts as a key when it is handed straight to Localize, or when it is named like one.
LOOKUP = re.compile(r'(?:Localize::GetString(?:Format)?\(|SetLocalizeText\([^,;"]+,)\s*"(\w+)"\s*[,)]')
NAMED_LIKE_A_KEY = re.compile(r'"((?:UI[A-Z_]|PlayerPower|Dialouge_)(?:\w*[A-Za-z0-9])?)"')
# Objects bear the names of their classes, and those are no keys.
CLASS_NAME = re.compile(r"\bclass (UI\w+)")
# The titles, texts and buttons of a dialog speak to the player formally, as the screens do: no sentence of theirs ends
# as talk does ("-요"), which the tutorial's characters keep for themselves.
DIALOG = re.compile(r"UIPopup_\w+|UI_OK|UI_Cancel|\w+_Warning(_Desc)?")
TALK = re.compile(r"요[.!?]*(?:\s|$)")


def check_texts(root, texts, tables, schema, report):
    for origin, key in (*_table_keys(tables, schema), *_literal_keys(root)):
        report.expect(key in texts, origin, f"no text in content/texts/ has the key {key}")
    for key, text in texts.items():
        english, korean = (set(re.findall(r"\{[^{}]*\}", getattr(text, language))) for language in LANGUAGES)
        report.expect(english == korean, text.origin, f"{key}: the placeholders of the two languages differ")
        for placeholder in english | korean:
            report.expect(re.fullmatch(r"\{\d+(:.+)?\}", placeholder), text.origin, f"{key}: unknown {placeholder}")
        if DIALOG.fullmatch(key):
            report.expect(not TALK.search(text.kr), text.origin, f"{key}: a dialog speaks formally, not as talk does")
    _check_glyphs(texts, report)


def _table_keys(tables, schema):
    """The keys that the game builds from rows and enumerations, each with what calls for it."""
    numbered = {
        "SpecMonsterType": ["Monster_{:02}"],
        "SpecSkill": ["Skill_{:02}", "Skill_{:02}_Description"],
        "SpecCostume": ["Costume_{:02}"],
        "SpecEquipment": ["Equipment_{:03}"],
        "SpecDungeonType": ["Dungeon_{}", "Dungeon_Description_{}"],
    }
    for name, patterns in numbered.items():
        yield from ((row.origin, pattern.format(row.fieldID)) for row in getattr(tables, name) for pattern in patterns)
    columns = {
        "SpecDialogue": ["speakerID", "dialougeKey"],
        "SpecEquipmentSet": ["setName", "partOptionDisc", "entireOptionDisc"],
        "SpecDungeonType": ["title", "reward"],
        "SpecADBuff": ["nameKey"],
    }
    for name, keys in columns.items():
        yield from ((row.origin, getattr(row, key)) for row in getattr(tables, name) for key in keys)
    for row in tables.SpecStage[::10]:
        yield row.origin, f"Stage_Difficulty_{row.stageIndex // 50:02}"
        yield row.origin, f"Stage_{row.stageIndex % 50 // 10}"
    named = {
        "Enum_StatType": ["Stat_"],
        "Enum_CurrencyType": ["Currency_", "UIPopup_ItemInfo_Desc_", "UIPopup_ItemInfo_From_"],
    }
    for name, prefixes in named.items():
        yield from ((name, prefix + member) for member in schema.enums[name] for prefix in prefixes)


def _literal_keys(root):
    paths = sorted(path for path in (root / "src").rglob("*") if path.suffix in (".h", ".cpp"))
    sources = {path: path.read_text(encoding="utf-8") for path in paths}
    classes = {name for code in sources.values() for name in CLASS_NAME.findall(code)}
    for path, code in sources.items():
        found = {match[1]: match.start(1) for pattern in (LOOKUP, NAMED_LIKE_A_KEY) for match in pattern.finditer(code)}
        for key, position in found.items():
            if key not in classes:
                yield Origin(str(path.relative_to(root)), str(code.count("\n", 0, position) + 1)), key


def _check_glyphs(texts, report):
    users = {character: text for text in texts.values() for character in text.en + text.kr if character not in " \n"}
    font = TTFont(FONT, lazy=True)
    names, offsets = font.getBestCmap(), font["loca"]
    for character, text in users.items():
        # A font may list a character and still hold no outline for it.
        glyph = font.getGlyphID(names[ord(character)]) if ord(character) in names else None
        drawn = glyph is not None and offsets[glyph + 1] > offsets[glyph]
        report.expect(drawn, text.origin, f"the font cannot draw {character!r}")
