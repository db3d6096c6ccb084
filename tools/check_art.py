#!/usr/bin/env python3
"""Checks every SVG under assets/art against what the game's rasteriser (nanosvg) can draw.

Rules: only plain shapes, groups and gradients; no style sheets, text, use, clip paths, filters or
masks; a viewBox whose aspect matches width/height; gradient coordinates either in percent or in user
space (nanosvg misreads bare fractions); every url(#id) defined; background pieces 675 x 1200 and
opaque; the chicken skins and energy gauge complete; every file listed in assets/art/README.md.
Usage: check_art.py [art folder]. Exit status 0 when all files pass.
"""
import re
import sys
import xml.etree.ElementTree as ET
from pathlib import Path

NS = "{http://www.w3.org/2000/svg}"
ART = Path(sys.argv[1]).resolve() if len(sys.argv) > 1 else Path(__file__).resolve().parent.parent / "assets" / "art"
FOLDERS = {"chicken", "eggs", "backgrounds", "hazards", "bosses", "pickups", "merchant", "ui", "fx", "level"}
ALLOWED = {"svg", "g", "defs", "rect", "circle", "ellipse", "polygon", "polyline", "path", "line",
           "linearGradient", "radialGradient", "stop"}
FORBIDDEN_ATTRS = {"style", "class", "href", "{http://www.w3.org/1999/xlink}href", "clip-path", "mask",
                   "filter"}
GRADIENT_COORDS = ("x1", "y1", "x2", "y2", "cx", "cy", "r", "fx", "fy")
SKINS = ("default", "cap", "yellow", "bald", "crow")
POSES = ("idle", "hatch", "death", "revive")
MAX_BYTES = 40000
NAME = re.compile(r"^[a-z0-9]+(_[a-z0-9]+)*\.svg$")


def numbers(text):
    return [float(v) for v in re.split(r"[\s,]+", text.strip()) if v]


def check_root(root, rel, errors):
    box = root.get("viewBox")
    if not box or len(numbers(box)) != 4:
        errors.append(f"{rel}: missing or malformed viewBox")
        return None
    _, _, w, h = numbers(box)
    if w <= 0 or h <= 0:
        errors.append(f"{rel}: viewBox has no area")
        return None
    if root.get("width") and root.get("height"):
        aw, ah = float(root.get("width")), float(root.get("height"))
        if abs(aw / ah - w / h) > 0.01:
            errors.append(f"{rel}: width/height aspect differs from the viewBox")
    return w, h


def check_gradient(el, rel, errors):
    if el.get("gradientUnits") == "userSpaceOnUse":
        return
    for attr in GRADIENT_COORDS:
        value = el.get(attr)
        if value is not None and not value.strip().endswith("%"):
            errors.append(f"{rel}: gradient {el.get('id')} {attr}={value!r} must be a percentage")


def check_elements(root, rel, errors):
    ids, refs = set(), set()
    for el in root.iter():
        tag = el.tag.replace(NS, "")
        if not el.tag.startswith(NS):
            errors.append(f"{rel}: element {el.tag} is outside the SVG namespace")
            continue
        if tag not in ALLOWED:
            errors.append(f"{rel}: element <{tag}> is not allowed")
        for attr in el.attrib:
            if attr in FORBIDDEN_ATTRS:
                errors.append(f"{rel}: attribute {attr} on <{tag}> is not allowed")
        if tag in ("linearGradient", "radialGradient"):
            check_gradient(el, rel, errors)
        if el.get("id"):
            ids.add(el.get("id"))
        for value in el.attrib.values():
            refs.update(re.findall(r"url\(#([^)]+)\)", value))
    for ref in sorted(refs - ids):
        errors.append(f"{rel}: url(#{ref}) refers to nothing")


def check_background(root, size, rel, errors):
    if size != (675.0, 1200.0):
        errors.append(f"{rel}: background pieces must be 675 x 1200 units")
    first = next((el for el in root if el.tag.replace(NS, "") not in ("defs",)), None)
    covers = (first is not None and first.tag == NS + "rect" and float(first.get("x", 0)) <= 0
              and float(first.get("y", 0)) <= 0 and float(first.get("width", 0)) >= size[0]
              and float(first.get("height", 0)) >= size[1])
    if not covers:
        errors.append(f"{rel}: a background piece must start with an opaque full-size rect")


def check_file(path, errors):
    rel = path.relative_to(ART).as_posix()
    if path.parent.name not in FOLDERS or path.parent.parent != ART:
        errors.append(f"{rel}: SVG files belong in one of {sorted(FOLDERS)}")
    if not NAME.match(path.name):
        errors.append(f"{rel}: file names are lower-case words joined by underscores")
    if path.stat().st_size > MAX_BYTES:
        errors.append(f"{rel}: {path.stat().st_size} bytes, keep files under {MAX_BYTES}")
    try:
        root = ET.parse(path).getroot()
    except ET.ParseError as e:
        errors.append(f"{rel}: does not parse: {e}")
        return
    if root.tag != NS + "svg":
        errors.append(f"{rel}: root element is not <svg>")
        return
    size = check_root(root, rel, errors)
    check_elements(root, rel, errors)
    if size and path.parent.name == "backgrounds":
        check_background(root, size, rel, errors)


def check_required(present, errors):
    required = [f"chicken/{s}_{p}.svg" for s in SKINS for p in POSES]
    required += [f"ui/energy_{n}.svg" for n in range(7)]
    for rel in required:
        if rel not in present:
            errors.append(f"{rel}: required file is missing")


def check_catalogue(present, errors):
    readme = ART / "README.md"
    if not readme.exists():
        errors.append("README.md: the catalogue is missing")
        return
    listed = set(re.findall(r"`([a-z]+/[a-z0-9_]+\.svg)`", readme.read_text()))
    for rel in sorted(present - listed):
        errors.append(f"{rel}: not listed in README.md")
    for rel in sorted(listed - present):
        errors.append(f"{rel}: listed in README.md but missing")


def main():
    errors = []
    files = sorted(ART.rglob("*.svg"))
    for path in files:
        check_file(path, errors)
    present = {p.relative_to(ART).as_posix() for p in files}
    check_required(present, errors)
    check_catalogue(present, errors)
    for line in errors:
        print(line, file=sys.stderr)
    print(f"check_art: {len(files)} files, {len(errors)} problems")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
