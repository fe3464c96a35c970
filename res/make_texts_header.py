#!/usr/bin/env python3
"""Turns the program's texts (res/texts.txt, UTF-8) into a header of code page 936 literals.

The program speaks the ANSI ("A") Windows API in code page 936, while every source is UTF-8: so
each text becomes a macro holding the exact bytes, with the UTF-8 text above it as a comment. A
macro rather than an array, so that a text is the very literal it stands for: it joins with the
literals beside it, and the exe's data keeps its layout. A text that code page 936 can't hold
fails the build.

Table lines are "NAME = text"; blank lines and lines starting with "#" are skipped. A text is
the inside of a C string: escapes such as \\r\\n are copied as they are.

Usage: make_texts_header.py TABLE HEADER
"""

import re
import sys

LINE = re.compile(r"^([A-Z][A-Z0-9_]*)\s*=\s*(.*?)\s*$")


def literal(text):
    """The C literal of text: ASCII as it is, anything else as code page 936 byte escapes."""
    pieces = []
    escaped = False  # the last piece ended in a \x escape, which a hex digit would extend
    for char in text:
        if ord(char) < 0x80:
            pieces.append(('" "' if escaped and char in "0123456789abcdefABCDEF" else "") + char)
            escaped = False
        else:
            pieces.append("".join(f"\\x{byte:02x}" for byte in char.encode("cp936")))
            escaped = True
    return '"' + "".join(pieces) + '"'


def main(table_path, header_path):
    lines = ["// Made by res/make_texts_header.py from res/texts.txt: edit the table, not this file.",
             "// The program's texts in code page 936, the bytes it hands to the ANSI Windows API.",
             "#pragma once", ""]
    names = set()
    with open(table_path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            where = f"{table_path}:{number}"
            match = LINE.match(line)
            if not match:
                sys.exit(f"{where}: not a line of the form NAME = text")
            name, text = match.groups()
            if name in names:
                sys.exit(f"{where}: {name} is already in the table")
            if '"' in text:
                sys.exit(f"{where}: a text may not hold a double quote")
            names.add(name)
            try:
                value = literal(text)
            except UnicodeEncodeError as error:
                sys.exit(f"{where}: code page 936 has no {text[error.start:error.end]!r} (in {name})")
            lines += [f"// {text}", f"#define TEXT_{name} {value}"]
    with open(header_path, "w", encoding="utf-8", newline="\n") as header:
        header.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    main(sys.argv[1], sys.argv[2])
