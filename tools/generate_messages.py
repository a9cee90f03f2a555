#!/usr/bin/env python3
"""Turns a Thrift description into C++ message types, field tables, constants and client calls.

Thrift's own C++ backend makes heavier classes than we want and cannot read JSON by name, so the
Thrift compiler only parses here. src/messages/README.md describes the output.
"""

import argparse
import sys
from pathlib import Path

sys.dont_write_bytecode = True  # Builds leave the source tree alone.

from messagegen import cpp, description


def write_if_changed(path: Path, text: str) -> None:
    """Keeps the time stamp of an unchanged file, so that its users are not compiled again."""
    if not path.exists() or path.read_text(encoding="utf-8") != text:
        path.parent.mkdir(parents=True, exist_ok=True)
        path.write_text(text, encoding="utf-8")


def main() -> None:
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("description", type=Path, help="the .thrift file")
    parser.add_argument("--root", type=Path, required=True, help="include root to write below")
    parser.add_argument("--folder", required=True, help="folder of the files, as #include names it")
    parser.add_argument("--thrift", default="thrift", help="the Thrift compiler")
    args = parser.parse_args()

    try:
        api = description.load(args.description, args.thrift)
    except description.DescriptionError as error:
        sys.exit(f"{args.description}: {error}")
    for name, text in cpp.Generator(api, args.folder).files():
        write_if_changed(args.root / args.folder / name, text)


if __name__ == "__main__":
    main()
