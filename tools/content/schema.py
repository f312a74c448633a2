"""The tables' columns and enumerations, read from the game's own headers so that the two cannot drift apart."""

import math
import re

ENUM_HEADERS = ("src/framework/item_types.h", "src/gamedata/spec/spec_enums.h")
ROW_HEADER = "src/gamedata/spec/spec_rows.h"

# Nothing in a table is negative. The real limits are those of the C++ types.
WHOLE_LIMITS = {"int": 2**31 - 1, "std::uint64_t": 2**64 - 1}
REAL_LIMITS = {"float": 3.4e38, "double": 1.7e308}


class Schema:
    """`enums` maps an enumeration to its values by name, `tables` a table to its C++ column types by name."""

    def __init__(self, root):
        def source(name):
            return re.sub(r"//.*", "", (root / name).read_text(encoding="utf-8"))

        self.enums = {}
        for name, body in re.findall(r"enum class (\w+)[^{;]*\{(.*?)\}", "".join(map(source, ENUM_HEADERS)), re.S):
            values, value = {}, -1
            for member, number in re.findall(r"(\w+)(?:\s*=\s*(\d+))?", body):
                value = int(number) if number else value + 1
                if member != "Count":
                    values[member] = value
            self.enums[name] = values

        self.tables = {}
        rows = re.findall(r"struct (\w+) : DataFieldBase<(\w+)> \{(.*?)\n\};", source(ROW_HEADER), re.S)
        for name, key, body in rows:
            columns = re.findall(r"^\s*(\S+) (\w+)[^;\n]*;", body, re.M)
            self.tables[name] = {"fieldID": key} | {column: kind for kind, column in columns}

    def read(self, kind, cell):
        """A cell, or a computed value, checked against its column. An enumeration stays a name; None is the default."""
        if kind in self.enums:
            if cell is not None and cell not in self.enums[kind]:
                raise ValueError(f"{cell!r} is not one of {', '.join(self.enums[kind])}")
            return cell or next(iter(self.enums[kind]))
        if kind == "std::string":
            return cell or ""
        if kind == "bool":
            if cell not in (None, "yes", "no"):
                raise ValueError(f"{cell!r} is neither yes nor no")
            return cell == "yes"
        if element := re.fullmatch(r"std::vector<(\w+)>", kind):
            if not cell:
                raise ValueError("the list is empty")
            return [self.read(element[1], piece) for piece in (cell.split(",") if isinstance(cell, str) else cell)]
        number = float(cell or 0)
        if not (math.isfinite(number) and 0 <= number <= (WHOLE_LIMITS | REAL_LIMITS)[kind]):
            raise ValueError(f"{cell} is outside the range of {kind}")
        if kind in WHOLE_LIMITS and not number.is_integer():
            raise ValueError(f"{cell} is no whole number")
        return int(number) if kind in WHOLE_LIMITS else float(f"{number:.6g}" if kind == "float" else number)

    def write(self, kind, value):
        """A value as the document carries it."""
        if kind in self.enums:
            return self.enums[kind][value]
        if isinstance(value, list):
            return ",".join(str(self.write("", element)) for element in value)
        return int(value) if isinstance(value, float) and value.is_integer() and value < 2**53 else value
