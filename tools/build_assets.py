#!/usr/bin/python3
"""Turns the sources in assets/ into the files the game loads. See docs/assets.md."""

import argparse
import importlib
import os
import pkgutil
import sys
from pathlib import Path

import assets
from assets import pipeline


def asset_kinds():
    """Every module of tools/assets/ that offers jobs()."""
    modules = (importlib.import_module(f"assets.{found.name}") for found in pkgutil.iter_modules(assets.__path__))
    return [module for module in modules if hasattr(module, "jobs")]


def main():
    cache_home = Path(os.environ.get("XDG_CACHE_HOME") or Path.home() / ".cache")
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder to fill")
    parser.add_argument("--source", type=Path, default=Path(__file__).resolve().parent.parent / "assets")
    parser.add_argument("--cache", type=Path, default=cache_home / "raxen-assets", help="shared by build folders")
    options = parser.parse_args()

    errors = pipeline.build(asset_kinds(), options.source.resolve(), options.out.resolve(), options.cache.resolve())
    for error in errors:
        print(f"error: {error}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
