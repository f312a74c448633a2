"""Checks that every picture which the code names, or which a row of the design tables calls for, has been built."""

import re

from content.schema import Schema
from content.sheets import Report
from content.tables import load_tables

from .pictures import built_sprites
from .pipeline import read_json

ATLAS_OF_TABLE = {
    "SpecSkill": "skills",
    "SpecPlayerRuneGrowth": "runes",
    "SpecEquipmentSet": "sets",
    "SpecDungeonType": "dungeons",
}
STAGES_PER_AREA = 10
AREAS = 5

# A whole name: neither an #include nor a piece that is joined to more.
LITERAL = re.compile(r'(?P<call>Sprite::(?:Find|Load)\(|\bIcon\()?"(?P<name>\w[\w/]*[A-Za-z0-9])"(?!\s*\+)')


def jobs(source):
    return []


def _called_for_by_tables(root):
    """Yields (who asks, picture). Faults in the tables themselves are for the content build to tell."""
    schema, report = Schema(root), Report()
    tables = load_tables(root, schema, report)
    if report.faults:
        return
    for table, atlas in ATLAS_OF_TABLE.items():
        yield from ((row.origin, f"{atlas}/{index}") for index, row in enumerate(getattr(tables, table)))
    for kind in {row.equipmentType for row in tables.SpecEquipment}:
        rows = [row for row in tables.SpecEquipment if row.equipmentType == kind]
        yield from ((row.origin, f"{kind.lower()}s/{index}") for index, row in enumerate(rows))
    for row in tables.SpecStage[: STAGES_PER_AREA * AREAS : STAGES_PER_AREA]:
        yield row.origin, f"areas/{row.stageIndex // STAGES_PER_AREA}"
    yield from (("Enum_CurrencyType", f"currencies/{index}") for index in range(len(schema.enums["Enum_CurrencyType"])))


def _named_in_code(root, atlases):
    for path in sorted(path for path in (root / "src").rglob("*") if path.suffix in (".h", ".cpp")):
        code = path.read_text(encoding="utf-8")
        for match in LITERAL.finditer(code):
            atlas, slash, _ = match["name"].partition("/")
            if match["call"] or (slash and atlas in atlases):
                line = code.count("\n", 0, match.start()) + 1
                yield f"{path.relative_to(root)}:{line}", match["name"]


def check(source, out):
    root, sprites = source.parent, built_sprites(out)
    wanted = list(_named_in_code(root, {name.partition("/")[0] for name in sprites}))
    if (root / "content").is_dir():
        wanted += _called_for_by_tables(root)
    for file in sorted(out.glob("presets/backgrounds/*.json")):
        wanted += [(file.relative_to(out), layer["texture"]) for layer in read_json(file)["layers"] if layer]
    for origin, name in wanted:
        if name not in sprites and not (out / f"textures/{name}.json").exists():
            yield f'{origin}: no picture named "{name}"'
