"""Runs the jobs of the asset build: in parallel, and only those whose inputs changed.

A kind of asset is a module with `jobs(source)`, which yields Jobs, and optionally `check(source, out)`, which runs
after all jobs and yields a message for each broken reference between assets.
"""

import hashlib
import json
import multiprocessing
import runpy
import shutil
import sys
import tempfile
import time
import traceback
from dataclasses import dataclass
from pathlib import Path
from typing import Callable, Iterable

STATE_FILE = ".state.json"
CACHE_LIFE_SECONDS = 7 * 24 * 3600


class AssetError(Exception):
    """A fault in a source file, told in words its author can act on."""

    def __init__(self, file, fault):
        super().__init__(f"{file}: {fault}")


@dataclass
class Job:
    """`action(out, *args)` writes files under the empty folder `out`, in a process of its own.

    It runs again when one of `inputs` (files, or folders taken whole) or the tool code it uses has changed.
    """

    name: str
    inputs: Iterable[Path]
    action: Callable
    args: tuple = ()


def write(path, data):
    """Writes bytes, text or (anything else) compact JSON, making the folders on the way."""
    if not isinstance(data, (bytes, str)):
        data = json.dumps(data, ensure_ascii=False, separators=(",", ":"))
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_bytes(data.encode() if isinstance(data, str) else data)


def read_json(path):
    try:
        return json.loads(path.read_text(encoding="utf-8"))
    except (OSError, ValueError) as fault:
        raise AssetError(path, fault) from None


def scripts_in(folder):
    """The scripts under a folder that make assets. Those starting with "_" are their helpers."""
    return [path for path in sorted(folder.rglob("*.py")) if not path.name.startswith("_")]


def script_inputs(source, script):
    """A script with all that it may import."""
    return [script, *sorted(script.parent.glob("_*.py")), source / "lib"]


def run_script(script):
    """Runs a script that may import its neighbours and assets/lib, and returns its globals."""
    sys.path.insert(0, str(script.parent))
    return runpy.run_path(str(script))


def _files_under(path):
    if not path.is_dir():
        return [path] if path.exists() else []
    return [file for file in sorted(path.rglob("*")) if file.is_file() and "__pycache__" not in file.parts]


def _tool_modules(module, found):
    """The module and, in turn, the modules of this package that it takes anything from."""
    if module and module.__name__.startswith("assets.") and module not in found:
        found.add(module)
        for value in vars(module).values():
            owner = value if isinstance(value, type(sys)) else sys.modules.get(getattr(value, "__module__", None))
            _tool_modules(owner, found)
    return found


def _digest(job, source):
    tools = sorted(Path(module.__file__) for module in _tool_modules(sys.modules[job.action.__module__], set()))
    digest = hashlib.sha256(f"{job.name}{job.args}".replace(str(source), "").encode())
    for file in [file for path in job.inputs for file in _files_under(path)] + tools:
        name = file.relative_to(source) if file.is_relative_to(source) else file.name
        digest.update(f"\0{name}\0".encode() + file.read_bytes())
    return digest.hexdigest()


def _describe(fault, job, source):
    if isinstance(fault, AssetError):
        return str(fault)
    frames = traceback.extract_tb(fault.__traceback__)
    places = [frame for frame in frames if frame.filename.startswith(str(source))] or frames
    trail = " > ".join(f"{frame.filename}:{frame.lineno}" for frame in places[-3:])
    return f"{job.name}: {trail}: {type(fault).__name__}: {fault}"


_pending = []  # Inherited by the workers, so that jobs need not be pickled.


def _run(index):
    job, result, source = _pending[index]
    sys.path.insert(0, str(source / "lib"))
    with tempfile.TemporaryDirectory(dir=result.parent) as scratch:
        made = Path(scratch) / "out"
        made.mkdir()
        try:
            job.action(made, *job.args)
        except Exception as fault:
            return _describe(fault, job, source)
        try:
            made.rename(result)
        except OSError:
            if not result.is_dir():  # Otherwise a build of another folder made the same result meanwhile.
                raise
    return None


def _fill_cache(missing):
    _pending[:] = missing
    if not missing:
        return []
    with multiprocessing.get_context("fork").Pool(maxtasksperchild=1) as pool:
        return [error for error in pool.map(_run, range(len(missing)), chunksize=1) if error]


def _prune(cache):
    for entry in cache.iterdir():
        try:
            if time.time() - entry.stat().st_mtime > CACHE_LIFE_SECONDS:
                shutil.rmtree(entry)
        except OSError:
            pass  # Another build removed it first.


def build(kinds, source, out, cache):
    """Brings `out` up to date and returns the error messages."""
    try:
        jobs = [job for kind in kinds for job in kind.jobs(source)]
    except AssetError as fault:
        return [str(fault)]
    cache.mkdir(parents=True, exist_ok=True)
    try:
        before = read_json(out / STATE_FILE)
    except AssetError:
        before = {}

    state, stale = {}, []
    for job in jobs:
        digest = _digest(job, source)
        if digest in before and all((out / file).exists() for file in before[digest]):
            state[digest] = before[digest]
        else:
            stale.append((job, cache / digest, source))

    errors = _fill_cache([entry for entry in stale if not entry[1].is_dir()])
    for _, result, _ in stale:
        if result.is_dir():
            result.touch()
            shutil.copytree(result, out, dirs_exist_ok=True)
            state[result.name] = [str(file.relative_to(result)) for file in _files_under(result)]

    made = set()
    for file in (file for files in state.values() for file in files):
        if file in made:
            errors.append(f"{file}: made from two sources")
        made.add(file)
    for file in {file for files in before.values() for file in files} - made:
        (out / file).unlink(missing_ok=True)
    write(out / STATE_FILE, state)
    if stale:
        _prune(cache)
    return errors or [message for kind in kinds if hasattr(kind, "check") for message in kind.check(source, out)]
