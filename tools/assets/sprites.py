"""assets/sprites/<atlas>/ becomes one atlas; each picture under assets/textures/ becomes a texture of its own."""

from .pictures import documents_of, rasterise_all, write_atlas, write_texture
from .pipeline import Job, script_inputs, scripts_in


def _sources(folder):
    return sorted(folder.rglob("*.svg")) + scripts_in(folder)


def _build_atlas(out, folder):
    documents = [document for file in _sources(folder) for document in documents_of(file, folder)]
    write_atlas(out, folder.name, rasterise_all(documents))


def _build_textures(out, file, root):
    for name, picture in rasterise_all(documents_of(file, root)).items():
        write_texture(out, name, picture)


def jobs(source):
    for folder in sorted(source.glob("sprites/*")):
        if folder.is_dir() and _sources(folder):
            yield Job(f"sprites/{folder.name}", [folder, source / "lib"], _build_atlas, (folder,))
    root = source / "textures"
    for file in _sources(root):
        inputs = script_inputs(source, file) if file.suffix == ".py" else [file]
        yield Job(str(file.relative_to(source)), inputs, _build_textures, (file, root))
