#!/usr/bin/env python3
"""The port checker (scripts/check-port.py) on port folders this test makes:
the port as scripts/package-handheld.sh lays it out, from the project's own
packaging files with stand-ins for the programs, libraries and media, must
pass; each way of breaking one of PortMaster's rules must fail, naming it.

    port_check_test.py SOURCE_DIR
"""
import json
import shutil
import struct
import subprocess
import sys
import tempfile
import zlib
from pathlib import Path

source = Path(sys.argv[1])
packaging = source / "packaging/handheld"
checker = source / "scripts/check-port.py"


def png(width, height):
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    rows = b"".join(b"\0" + b"\x40\x80\x40" * width for _ in range(height))
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 2, 0, 0, 0))
            + chunk(b"IDAT", zlib.compress(rows)) + chunk(b"IEND", b""))


def make_port(root):
    """The port folder as the package script makes it."""
    port = root / "grovetide"
    game = port / "grovetide"
    (game / "licenses").mkdir(parents=True)
    (port / "port.json").write_text((packaging / "port.json.in").read_text().replace("@MIN_GLIBC@", "2.36"))
    (port / "README.md").write_text((packaging / "README.md").read_text().replace("@MIN_GLIBC@", "2.36"))
    for name in ("gameinfo.xml", "Grovetide.sh"):
        shutil.copy(packaging / name, port / name)
    shutil.copy(packaging / "grovetide.gptk", game / "grovetide.gptk")
    (port / "screenshot.png").write_bytes(png(640, 480))
    (game / "cover.png").write_bytes(png(640, 480))
    (game / "licenses/grovetide.copyright").write_text("Expat\n")
    for arch in ("aarch64", "armhf"):
        (game / f"grovetide.{arch}").write_bytes(b"\x7fELF")
        (game / f"libs.{arch}").mkdir()
        (game / f"libs.{arch}/libSDL-1.2.so.0").write_bytes(b"\x7fELF")
    return port


def edit_json(port, change):
    info = json.loads((port / "port.json").read_text())
    change(info)
    (port / "port.json").write_text(json.dumps(info))


def rename(port, old, new):
    (port / old).rename(port / new)


# Each way of breaking a rule, and the words the checker must say.
BREAKS = [
    ("a capital in the portname", lambda p: p.rename(p.parent / "Grovetide"),
     "FAIL portname 'Grovetide'"),
    ("no README.md", lambda p: (p / "README.md").unlink(), "FAIL has README.md"),
    ("no gameinfo.xml", lambda p: (p / "gameinfo.xml").unlink(), "FAIL has gameinfo.xml"),
    ("a screenshot smaller than 640x480", lambda p: (p / "screenshot.png").write_bytes(png(320, 240)),
     "FAIL screenshot at least 640x480: 320x240"),
    ("no screenshot", lambda p: (p / "screenshot.png").unlink(), "FAIL screenshot at least 640x480"),
    ("a launch script without capitals", lambda p: rename(p, "Grovetide.sh", "grovetide.sh"),
     "FAIL script name 'grovetide.sh'"),
    ("two launch scripts", lambda p: shutil.copy(p / "Grovetide.sh", p / "Other.sh"), "FAIL one launch script"),
    ("no licences", lambda p: shutil.rmtree(p / "grovetide/licenses"), "FAIL licence files"),
    ("an old port.json version", lambda p: edit_json(p, lambda i: i.update(version=2)), "FAIL port.json version"),
    ("a zip named otherwise", lambda p: edit_json(p, lambda i: i.update(name="Grovetide.zip")),
     "FAIL port.json name"),
    ("items without the port directory", lambda p: edit_json(p, lambda i: i.update(items=["Grovetide.sh"])),
     "FAIL port.json items"),
    ("no min_glibc", lambda p: edit_json(p, lambda i: i["attr"].pop("min_glibc")), "FAIL port.json attr fields"),
    ("a genre PortMaster does not have", lambda p: edit_json(p, lambda i: i["attr"].update(genres=["maze"])),
     "FAIL attr.genres"),
    ("no porter", lambda p: edit_json(p, lambda i: i["attr"].update(porter=[])), "FAIL attr.porter"),
    ("an architecture PortMaster does not know", lambda p: edit_json(p, lambda i: i["attr"].update(arch=["arm64"])),
     "FAIL attr.arch"),
    ("gameinfo.xml's image not shipped", lambda p: (p / "grovetide/cover.png").unlink(), "FAIL gameinfo.xml image"),
    ("no gptokeyb mapping", lambda p: (p / "grovetide/grovetide.gptk").unlink(), "FAIL gptokeyb mapping ships"),
    ("no armhf game", lambda p: (p / "grovetide/grovetide.armhf").unlink(), "FAIL armhf files: missing grovetide.armhf"),
    ("no aarch64 libraries", lambda p: shutil.rmtree(p / "grovetide/libs.aarch64"),
     "FAIL aarch64 files: missing libs.aarch64/"),
]


def check(port):
    run = subprocess.run([sys.executable, str(checker), str(port)], capture_output=True, text=True)
    return run.returncode, run.stdout + run.stderr


failures = 0
with tempfile.TemporaryDirectory() as scratch:
    status, said = check(make_port(Path(scratch) / "whole"))
    if status != 0:
        failures += 1
        print(f"the port as packaged fails:\n{said}")
    for index, (what, breaking, words) in enumerate(BREAKS):
        port = make_port(Path(scratch) / str(index))
        moved = breaking(port)  # a break that renames the folder gives the new one
        port = moved if isinstance(moved, Path) and moved.is_dir() else port
        status, said = check(port)
        if status != 1 or words not in said:
            failures += 1
            print(f"{what}: expected status 1 and '{words}', got status {status}:\n{said}")
print(f"{len(BREAKS) + 1 - failures} of {len(BREAKS) + 1} cases as expected")
sys.exit(1 if failures else 0)
