"""assets/sprites/<atlas>/ becomes one atlas; each picture under assets/textures/ becomes a texture of its own."""

from .pictures import documents_of, rasterise_all, write_atlas, write_texture
from .pipeline import Job, script_inputs, scripts_in
from .stills import with_stills


def _sources(folder):
    return sorted(folder.rglob("*.svg")) + scripts_in(folder)


def _pictures(files, root, cast):
    documents = [document for file in files for document in documents_of(file, root)]
    return rasterise_all((name, with_stills(svg, cast, origin), origin) for name, svg, origin in documents)


def _build_atlas(out, folder, cast):
    write_atlas(out, folder.name, _pictures(_sources(folder), folder, cast))


def _build_textures(out, file, root, cast):
    for name, picture in _pictures([file], root, cast).items():
        write_texture(out, name, picture)


def jobs(source):
    cast = source / "skeletons"
    for folder in sorted(source.glob("sprites/*")):
        if folder.is_dir() and _sources(folder):
            yield Job(f"sprites/{folder.name}", [folder, source / "lib", cast], _build_atlas, (folder, cast))
    root = source / "textures"
    for file in _sources(root):
        inputs = script_inputs(source, file) if file.suffix == ".py" else [file]
        yield Job(str(file.relative_to(source)), [*inputs, cast], _build_textures, (file, root, cast))
