"""Fonts: each fonts/<name>.json lists the files of its faces, which are copied from those installed on the system."""

from pathlib import Path

from .pipeline import AssetError, Job, read_json, write

INSTALLED = Path("/usr/share/fonts")
FACES = ("body", "title", "unit")


def _build(out, folder):
    for file in sorted(folder.glob("*.json")):
        font = read_json(file)
        for face in FACES:
            if not font.get(face):
                raise AssetError(file, f'no files for the face "{face}"')
            for name in (entry["file"] for entry in font[face]):
                installed = next(INSTALLED.rglob(name), None)
                if installed is None:
                    raise AssetError(file, f'"{name}" is not installed; see tools/packages.txt')
                write(out / "Font" / name, installed.read_bytes())
        write(out / "Font" / file.name, font)


def jobs(source):
    if (source / "fonts").is_dir():
        yield Job("fonts", [source / "fonts"], _build, (source / "fonts",))
