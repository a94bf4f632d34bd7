#!/usr/bin/env python3
"""Puts the title picture's pages, as the media test TitleLogo saves them, on one sheet:

    GROVETIDE_TITLE_SHOTS=1 build/tests/media_tests --gtest_filter='TitleLogo.*'
    scripts/title-layouts-sheet.py build/test-screenshots docs/title-layouts.png

One row per screen (320 x 240, 480 x 272, 480 x 320, and 960 x 544 at half size), one
column per page (title, skill, start level, rules, game over)."""
import struct
import sys
import zlib

SCREENS = [("320x240", 1), ("480x272", 1), ("480x320", 1), ("960x544", 2)]
PAGES = ["title", "skill", "start-level", "rules", "game-over"]
CELL_WIDTH, GAP, BACKGROUND = 480, 5, (32, 32, 32)


def read_bmp(path):
    """Rows of (r, g, b) from the 24-bit bottom-up BMP the tests save."""
    data = open(path, "rb").read()
    offset = struct.unpack_from("<I", data, 10)[0]
    width, height, _, bits = struct.unpack_from("<iiHH", data, 18)
    if bits != 24 or height <= 0:
        sys.exit(f"{path}: not a 24-bit bottom-up BMP")
    stride = (width * 3 + 3) & ~3
    rows = []
    for y in range(height):
        row = data[offset + (height - 1 - y) * stride:][:width * 3]
        rows.append([(row[x + 2], row[x + 1], row[x]) for x in range(0, width * 3, 3)])
    return rows


def halved(rows):
    return [row[::2] for row in rows[::2]]


def write_png(path, rows):
    width, height = len(rows[0]), len(rows)
    raw = b"".join(b"\0" + bytes(c for pixel in row for c in pixel) for row in rows)

    def chunk(kind, body):
        return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body))

    with open(path, "wb") as out:
        out.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0)) +
                  chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    shots, sheet_path = sys.argv[1:]
    sheet = []
    for index, (screen, shrink) in enumerate(SCREENS):
        cells = []
        for page in PAGES:
            rows = read_bmp(f"{shots}/title-logo-{screen}-{page}.bmp")
            cells.append(halved(rows) if shrink == 2 else rows)
        for y in range(len(cells[0])):
            line = []
            for column, cell in enumerate(cells):
                if column:
                    line += [BACKGROUND] * GAP
                line += cell[y] + [BACKGROUND] * (CELL_WIDTH - len(cell[y]))
            sheet.append(line)
        if index + 1 < len(SCREENS):
            sheet += [[BACKGROUND] * len(sheet[-1]) for _ in range(GAP)]
    write_png(sheet_path, sheet)


main()
