"""JSON documents: written by hand or yielded by a script's documents(), checked, and copied under the same name."""

from .pictures import built_sprites
from .pipeline import AssetError, Job, read_json, run_script, scripts_in, write

FOLDERS = ("settings", "presets", "effects", "animators")


def _documents_of(file):
    if file.suffix == ".json":
        return [(file.stem, read_json(file))]
    script = run_script(file)
    if "documents" not in script:
        raise AssetError(file, 'no documents() here; the name of a helper starts with "_"')
    return script["documents"]()


def _build_folder(out, source, folder):
    for file in sorted(folder.rglob("*.json")) + scripts_in(folder):
        for name, document in _documents_of(file):
            target = out / file.parent.relative_to(source) / f"{name}.json"
            if target.exists():
                raise AssetError(file, f'a second document named "{name}"')
            write(target, document)


def jobs(source):
    for name in FOLDERS:
        if (source / name).is_dir():
            yield Job(name, [source / name, source / "lib"], _build_folder, (source, source / name))


def check(source, out):
    sprites = built_sprites(out)
    for file in sorted(out.glob("effects/**/*.json")):
        for emitter in read_json(file).get("emitters", []):
            for name in emitter.get("sprites", []):
                if name not in sprites:
                    yield f'{file.relative_to(out)}: no sprite named "{name}"'
