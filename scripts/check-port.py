#!/usr/bin/env python3
"""Checks a PortMaster port folder against PortMaster's packaging rules.

    scripts/check-port.py PORT_FOLDER

PORT_FOLDER is the port as it is submitted (grovetide/ in the handheld zip).
The rules, from PortMaster's packaging guide and its pull-request checklist:

- the folder's name is the portname: a lowercase letter or a digit, then
  lowercase letters, digits, periods or underscores;
- it holds port.json, README.md, screenshot.png or .jpg (gameplay, at least
  640x480), gameinfo.xml, one launch script and the port directory, named as
  the folder, with the licence files in licenses/;
- the launch script's name has a capital letter and ends in .sh;
- port.json: its format version, "name" the portname's zip, "items" the
  script and the port directory, and "attr" with the title, porters,
  description, instructions, PortMaster's genres, "rtr", the architectures,
  the oldest glibc and the requirements;
- gameinfo.xml: one game, started by the launch script, with an image that
  the port ships;
- the launch script sources control.txt from the control folder, calls
  get_controls, starts $GPTOKEYB with a mapping the port ships, calls
  pm_platform_helper and pm_finish; every architecture port.json names has
  the game and its libs.<arch> folder.

Prints each rule with "ok" or what is wrong; ends with status 1 when one fails.
"""
import json
import re
import struct
import sys
import xml.etree.ElementTree as ElementTree
from pathlib import Path

PORT_JSON_VERSION = 4
GENRES = {"action", "adventure", "arcade", "casino/card", "fps", "platformer", "puzzle", "racing",
          "rhythm", "rpg", "simulation", "sports", "strategy", "visual novel", "other"}
ARCHES = {"aarch64", "armhf", "x86_64"}
ATTR_FIELDS = ("title", "porter", "desc", "inst", "genres", "rtr", "arch", "min_glibc", "reqs")


class Checks:
    def __init__(self):
        self.failed = 0

    def rule(self, name, problem):
        """problem: None or "" when the rule holds, else what is wrong."""
        if problem:
            self.failed += 1
            print(f"FAIL {name}: {problem}")
        else:
            print(f"ok   {name}")


def image_size(path):
    data = path.read_bytes()
    if data[:8] == b"\x89PNG\r\n\x1a\n" and data[12:16] == b"IHDR":
        return struct.unpack(">II", data[16:24])
    if data[:2] == b"\xff\xd8":
        at = 2
        while at + 9 < len(data):
            marker, length = data[at + 1], struct.unpack(">H", data[at + 2:at + 4])[0]
            if marker in (0xC0, 0xC1, 0xC2):
                height, width = struct.unpack(">HH", data[at + 5:at + 9])
                return width, height
            at += 2 + length
    return None


def check_port_json(checks, folder, portname, script):
    path = folder / "port.json"
    try:
        info = json.loads(path.read_text())
    except (OSError, ValueError) as error:
        checks.rule("port.json reads", str(error))
        return []
    checks.rule("port.json version", None if info.get("version") == PORT_JSON_VERSION
                else f"version {info.get('version')!r}, expected {PORT_JSON_VERSION}")
    checks.rule("port.json name", None if info.get("name") == f"{portname}.zip"
                else f"{info.get('name')!r}, expected '{portname}.zip'")
    items = info.get("items")
    expected = {script.name if script else None, portname}
    checks.rule("port.json items", None if isinstance(items, list) and set(items) == expected
                else f"{items!r}, expected the launch script and '{portname}'")
    attr = info.get("attr")
    if not isinstance(attr, dict):
        checks.rule("port.json attr", "missing")
        return []
    missing = [field for field in ATTR_FIELDS if field not in attr]
    checks.rule("port.json attr fields", f"missing {', '.join(missing)}" if missing else None)
    for field in ("title", "desc", "inst"):
        value = attr.get(field)
        checks.rule(f"attr.{field}", None if isinstance(value, str) and value.strip() else "empty")
    porter = attr.get("porter")
    checks.rule("attr.porter", None if isinstance(porter, list) and porter and all(porter) else "no porter")
    genres = attr.get("genres")
    checks.rule("attr.genres", None if isinstance(genres, list) and genres and set(genres) <= GENRES
                else f"{genres!r}: not among PortMaster's genres")
    checks.rule("attr.rtr", None if isinstance(attr.get("rtr"), bool) else "not true or false")
    arch = attr.get("arch")
    checks.rule("attr.arch", None if isinstance(arch, list) and arch and set(arch) <= ARCHES
                else f"{arch!r}")
    glibc = attr.get("min_glibc")
    checks.rule("attr.min_glibc", None if isinstance(glibc, str) and re.fullmatch(r"\d+\.\d+", glibc)
                else f"{glibc!r}, expected a version such as 2.36")
    checks.rule("attr.reqs", None if isinstance(attr.get("reqs"), list) else "not a list")
    return arch if isinstance(arch, list) else []


def check_gameinfo(checks, folder, script):
    try:
        games = ElementTree.parse(folder / "gameinfo.xml").getroot().findall("game")
    except (OSError, ElementTree.ParseError) as error:
        checks.rule("gameinfo.xml reads", str(error))
        return
    checks.rule("gameinfo.xml one game", None if len(games) == 1 else f"{len(games)} games")
    if len(games) != 1:
        return
    game = games[0]
    path = game.findtext("path")
    checks.rule("gameinfo.xml path", None if script and path == f"./{script.name}"
                else f"{path!r}, expected './{script.name if script else '?'}'")
    checks.rule("gameinfo.xml name", None if (game.findtext("name") or "").strip() else "empty")
    image = game.findtext("image")
    checks.rule("gameinfo.xml image", None if image and (folder / image).is_file()
                else f"{image!r} is not in the port")


def check_script(checks, folder, portname, script, arches):
    text = script.read_text()
    for needle, rule in (("control.txt", "sources control.txt"), ("get_controls", "calls get_controls"),
                         ("$GPTOKEYB", "starts gptokeyb"), ("pm_platform_helper", "calls pm_platform_helper"),
                         ("pm_finish", "calls pm_finish"), ("${DEVICE_ARCH}", "runs the game of the device's kind")):
        checks.rule(f"launch script {rule}", None if needle in text else f"no {needle}")
    mappings = re.findall(r"-c\s+\"?(?:\$GAMEDIR/|\./)?([\w.]+\.gptk)", text)
    checks.rule("gptokeyb mapping ships", None if mappings and all((folder / portname / m).is_file() for m in mappings)
                else f"{mappings or 'none'} not in {portname}/")
    executables = set(re.findall(r"([\w.-]+)\.\$\{DEVICE_ARCH\}", text)) - {"libs"}
    for arch in arches:
        missing = [f"{name}.{arch}" for name in executables if not (folder / portname / f"{name}.{arch}").is_file()]
        if not (folder / portname / f"libs.{arch}").is_dir():
            missing.append(f"libs.{arch}/")
        checks.rule(f"{arch} files", f"missing {', '.join(missing)}" if missing else None)


def main():
    if len(sys.argv) != 2:
        print("usage: check-port.py PORT_FOLDER", file=sys.stderr)
        return 2
    folder = Path(sys.argv[1])
    if not folder.is_dir():
        print(f"check-port.py: no folder {folder}", file=sys.stderr)
        return 2
    checks = Checks()
    portname = folder.resolve().name
    checks.rule(f"portname '{portname}'", None if re.fullmatch(r"[a-z0-9][a-z0-9._]*", portname)
                else "must be a lowercase letter or digit, then lowercase letters, digits, '.' or '_'")

    for name in ("port.json", "README.md", "gameinfo.xml"):
        checks.rule(f"has {name}", None if (folder / name).is_file() else "missing")
    shots = [folder / name for name in ("screenshot.png", "screenshot.jpg") if (folder / name).is_file()]
    size = image_size(shots[0]) if shots else None
    checks.rule("screenshot at least 640x480",
                "no screenshot.png or screenshot.jpg" if not shots
                else "not a PNG or JPEG picture" if not size
                else f"{size[0]}x{size[1]}" if size[0] < 640 or size[1] < 480 else None)
    scripts = sorted(folder.glob("*.sh"))
    script = scripts[0] if len(scripts) == 1 else None
    checks.rule("one launch script", None if script else f"{len(scripts)} .sh files")
    if script:
        checks.rule(f"script name '{script.name}'", None if re.search(r"[A-Z]", script.stem)
                    else "must have capital letters, like 'Port Name.sh'")
    checks.rule(f"port directory '{portname}/'", None if (folder / portname).is_dir() else "missing")
    licenses = folder / portname / "licenses"
    checks.rule("licence files", None if licenses.is_dir() and any(licenses.iterdir())
                else f"none in {portname}/licenses/")

    arches = check_port_json(checks, folder, portname, script) if (folder / "port.json").is_file() else []
    if (folder / "gameinfo.xml").is_file():
        check_gameinfo(checks, folder, script)
    if script:
        check_script(checks, folder, portname, script, arches)

    print(f"{folder}: {'passes' if not checks.failed else f'{checks.failed} rule(s) broken'}")
    return 1 if checks.failed else 0


if __name__ == "__main__":
    sys.exit(main())
