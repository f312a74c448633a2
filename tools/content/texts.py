"""Loads the texts of content/texts/ and fills in what they quote from the tables."""

import re
from dataclasses import dataclass

from .sheets import Origin, read_sheet

LANGUAGES = ("en", "kr")
QUEST_KINDS = ("Daily", "Weekly", "Loop")


@dataclass
class Text:
    origin: Origin
    en: str
    kr: str
    is_tutorial: bool = False

    def filled(self, values):
        """A copy with each {name} replaced. A value is a number, a word, or a Text for one that differs by language."""

        def fill(language):
            def value(match):
                found = values.get(match[1], match[0])
                if isinstance(found, Text):
                    return getattr(found, language)
                return found if isinstance(found, str) else f"{found:,g}"

            return re.sub(r"\{([A-Za-z]\w*)\}", value, getattr(self, language))

        return Text(self.origin, *map(fill, LANGUAGES))


def read_texts(root, report):
    """Every line `key | English | Korean`, by key."""
    texts = {}
    for path in sorted((root / "content/texts").glob("*.txt")):
        for origin, cells in read_sheet(path, root):
            if not report.expect(len(cells) == 3 and all(cells), origin, "expected: key | English | Korean"):
                continue
            key, *words = cells
            if key in texts:
                report.fault(origin, f"{key} is already at {texts[key].origin}")
            texts.setdefault(key, Text(origin, *(text.replace("\\n", "\n") for text in words)))
    return texts


def expand_texts(sources, tables, schema, report):
    """The texts as shipped. A key that starts with "@" is a pattern, from which texts are made for the tables' rows."""
    texts = {key: text for key, text in sources.items() if not key.startswith("@")}
    grades = list(schema.enums["Enum_ItemGrade"])

    def add_title(key, pattern, row):
        count = row.requireProgress
        values = {"count": count, "minutes": count // 60, "grade": grades[min(count, len(grades) - 1)]}
        difficulty, stage = divmod(count - 1, 50)
        values["difficulty"] = sources.get(f"Stage_Difficulty_{difficulty:02}", "")
        values["stage"] = f"{stage // 10 + 1}-{stage % 10 + 1}"
        if report.expect(pattern in sources, row.origin, f"no text has the key {pattern}"):
            texts[key] = sources[pattern].filled(values)

    for row in tables.SpecQuest:
        add_title(f"Quest_{QUEST_KINDS[row.questType]}_{row.fieldID:02}", f"@Quest_{row.trigger}", row)
    for row in tables.SpecGuideQuest:
        row.nameKey = f"Quest_Guide_{row.fieldID:02}"
        add_title(row.nameKey, f"@{row.type}", row)
        for key, text in sources.items():
            if row.isForce and (step := re.fullmatch(rf"@{row.type}_(\d+)", key)):
                texts[f"Guide_{row.fieldID}_{step[1]}"] = Text(text.origin, text.en, text.kr, is_tutorial=True)
    for row in tables.SpecSkill:
        key = f"Skill_{row.fieldID:02}_Description"
        if key in texts:
            texts[key] = texts[key].filled(vars(row))
    return texts


def language_document(texts):
    def rows(is_tutorial):
        chosen = sorted(key for key, text in texts.items() if text.is_tutorial == is_tutorial)
        return [{"key": key, "kr": texts[key].kr, "en": texts[key].en} for key in chosen]

    return {"Localize": rows(False), "Tutorial": rows(True)}
