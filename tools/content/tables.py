"""Loads the design tables: the hand-written sheets of content/tables/ and those that content/long_tables.py makes."""

import runpy
from collections import Counter
from types import SimpleNamespace

from .sheets import Origin, read_curves, read_sheet

LONG_TABLES = "content/long_tables.py"

# Rows are numbered by position, except where a column is the key.
KEY_COLUMNS = {"SpecGachaType": "gachaType", "SpecContentUnlock": "content"}


def load_tables(root, schema, report):
    """Every table as an attribute: a list of rows, whose attributes are their columns and their `origin`."""
    tables = SimpleNamespace()

    def add(name, origin, sources):
        if report.expect(name in schema.tables, origin, f"the game has no table {name}"):
            report.expect(not hasattr(tables, name), origin, f"{name} has two sources")
            setattr(tables, name, list(_make_rows(name, sources, schema, report)))

    for path in sorted((root / "content/tables").glob("*.txt")):
        add(path.stem, path.relative_to(root), _hand_written(path, root, report))
    curves = SimpleNamespace(**read_curves(root / "content/curves.txt", root, report))
    if not report.faults:
        for name, rows in runpy.run_path(str(root / LONG_TABLES))["tables"](curves, tables).items():
            add(name, LONG_TABLES, [(Origin(LONG_TABLES, f"{name} row {i}"), row) for i, row in enumerate(rows)])
        for name in schema.tables:
            report.expect(getattr(tables, name, None), f"content/tables/{name}.txt", "the table has no rows")
    return tables


def spec_document(tables, schema):
    def member(name, columns):
        rows = getattr(tables, name)
        return [{column: schema.write(kind, getattr(row, column)) for column, kind in columns.items()} for row in rows]

    return {"spec_data": {name: member(name, columns) for name, columns in schema.tables.items()}}


def _hand_written(path, root, report):
    """The first line names the columns. An empty cell and a column left out keep their defaults."""
    header = None
    for origin, cells in read_sheet(path, root):
        if header is None:
            header = cells
        elif report.expect(len(cells) == len(header), origin, f"{len(cells)} cells under {len(header)} columns"):
            yield origin, {column: cell for column, cell in zip(header, cells) if cell}


def _make_rows(name, sources, schema, report):
    columns = schema.tables[name]
    positions = Counter()
    for origin, cells in sources:
        # Each kind of quest is numbered on its own.
        group = cells.get("questType")
        cells["fieldID"] = cells.get(KEY_COLUMNS[name]) if name in KEY_COLUMNS else positions[group]
        positions[group] += 1
        if cells.get("rewardType") == "Currency":
            index = cells.get("rewardIndex")
            cells["rewardIndex"] = schema.enums["Enum_CurrencyType"].get(index, index)

        row = SimpleNamespace(origin=origin)
        for column in cells.keys() - columns.keys():
            report.fault(origin, f"{name} has no column {column}")
        for column, kind in columns.items():
            try:
                setattr(row, column, schema.read(kind, cells.get(column)))
            except ValueError as error:
                report.fault(origin, f"{column}: {error}")
        yield row
