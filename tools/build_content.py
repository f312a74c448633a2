#!/usr/bin/python3
"""Turns the sources in content/ into the two documents that the content server hands out. See content/README.md."""

import argparse
import json
import sys
import time
from pathlib import Path

from content.schema import Schema
from content.sheets import Report
from content.table_checks import check_tables
from content.tables import load_tables, spec_document
from content.text_checks import check_texts
from content.texts import expand_texts, language_document, read_texts

FILE_NAMES = {"spec": "spec_data_{}.json", "language": "spec_language_{}.json"}

# 2026-01-01. Counted from there, the seconds fit the protocol's 32-bit version numbers.
VERSION_EPOCH = 1767225600


def make_documents(root, report):
    """Each step needs the one before it to be sound, so the build stops at the first that finds faults."""
    schema = Schema(root)
    tables = load_tables(root, schema, report)
    if not report.faults:
        check_tables(tables, schema, report)
    if not report.faults:
        texts = expand_texts(read_texts(root, report), tables, schema, report)
        check_texts(root, texts, tables, schema, report)
    if report.faults:
        return None
    return {"spec": spec_document(tables, schema), "language": language_document(texts)}


def publish(documents, out):
    """Writes the documents that changed, and versions.json, from which the built-in server learns their numbers.

    A device keeps its cached copy unless the number rises. A changed document is therefore numbered by the clock,
    which, unlike a counter in the build folder, also rises across clean builds and fresh clones.
    """
    out.mkdir(parents=True, exist_ok=True)
    index = out / "versions.json"
    known = json.loads(index.read_text()) if index.exists() else {}
    versions = {}
    for name, document in documents.items():
        data = json.dumps(document, ensure_ascii=False, separators=(",", ":")).encode()
        versions[name] = known.get(name, 0)
        old = out / FILE_NAMES[name].format(versions[name])
        if not old.exists() or old.read_bytes() != data:
            versions[name] = max(versions[name] + 1, int(time.time()) - VERSION_EPOCH)
            old.unlink(missing_ok=True)
            (out / FILE_NAMES[name].format(versions[name])).write_bytes(data)
    if versions != known:
        index.write_text(json.dumps(versions) + "\n")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder to fill")
    parser.add_argument("--root", type=Path, default=Path(__file__).resolve().parent.parent, help="the project")
    options = parser.parse_args()

    report = Report()
    documents = make_documents(options.root, report)
    for fault in report.faults:
        print(f"error: {fault}", file=sys.stderr)
    if documents:
        publish(documents, options.out)
    return 0 if documents else 1


if __name__ == "__main__":
    sys.exit(main())
