"""The comma-separated tables of assets/tables/, copied as they are."""

from .pipeline import Job, write


def _copy(out, folder):
    for file in sorted(folder.glob("*.csv")):
        write(out / folder.name / file.name, file.read_bytes())


def jobs(source):
    folder = source / "tables"
    if folder.is_dir():
        yield Job("tables", [folder], _copy, (folder,))
