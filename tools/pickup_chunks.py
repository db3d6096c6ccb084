#!/usr/bin/env python3
"""Writes the pickups of every chunk (coins, peppers, shields, potions, boost zones, the merchant) as one
template per chunk, assets/templates/chunks/<world>/pickups/<Kind>.json, from compact layouts below, and
checks each against the chunk's own geometry as it stands: nothing inside a ledge, every pickup touchable,
every coin meant for the safe line touchable from outside every saw and mask path and acorn shaft (the
risky ones are marked so), boost zones on the chunk's "BoostStart"/"BoostEnd" marks, the merchant on its
"MerchantPlace". A chunk's template holds one child instance of its pickups: the generators append it
when the file exists; in the hand-written chunks it is one child entry, which --link adds. Run from the
repository root after changing a layout or a chunk (the hazards of a chunk may move under its coins);
exit 1 on a fault. PICTURE=Kind|all prints the chunk with its pickups.
"""
import json
import math
import os
import sys

ROOT = "assets/templates/chunks"
HALF_W, BELOW, ABOVE = 0.38, 0.5, 0.45   # the chicken's collider around its centre
SAW_H, MASK_HW, MASK_HH = 0.45, 0.4, 0.5
REACH_X, REACH_LO, REACH_HI = 0.63, 0.7, 0.75   # chicken centres that touch a pickup at (0, 0)
PLAY = 2.5                                # the chicken's centre stays within x ±2.5
GENERATED = ("tools/forest_b_chunks.py", "tools/city_sky_chunks.py")


# ---------------- the chunk as it stands ----------------
class Geometry:
    def __init__(self, folder, kind):
        self.folder, self.kind = folder, kind
        self.path = os.path.join(ROOT, folder, kind + ".json")
        self.doc = json.load(open(self.path))
        self.solids, self.sweeps, self.shafts, self.marks, self.zones = [], [], [], {}, []
        self.points, self.unknown = {}, set()
        self.arrows = []  # an arrow breaks on the first trigger it meets: no pickup on its line
        self.bound = None
        self._walk(self.doc["root"], 0.0, 0.0, None)
        self._hazards(self.doc["root"])
        if folder in ("forest", "city", "sky", "merchant", "boss"):
            self._generated(folder, kind)

    def _walk(self, node, ox, oy, parent):
        p = node.get("position", [0, 0, 0])
        x, y = ox + p[0], oy + p[1]
        name = node.get("name", "")
        if node.get("template", "").startswith("templates/chunks/"):
            return  # the chunk's own pickups
        self.points.setdefault(name, (x, y))
        node["_at"] = (x, y)
        if node.get("tag") == "ChunkBound":
            self.bound = y
        if name in ("BoostStart", "BoostEnd", "MerchantPlace"):
            self.marks[name] = (x, y)
        for c in node.get("components", []):
            t = c["type"]
            if t == "BoxCollider2D":
                w, h = c.get("size", [1, 1])
                off = c.get("offset", [0, 0])
                box = (x + off[0] - w / 2, x + off[0] + w / 2, y + off[1] - h / 2, y + off[1] + h / 2)
                if c.get("isTrigger"):
                    self.zones.append(box)
                elif node.get("tag") != "Spawner":
                    self.solids.append(box)
            elif t not in ("SpriteRenderer", "Animator", "SawSpawner", "MaskSpawner", "AcornManager",
                           "SawFinisher", "CeilingPass", "finishChunk", "chunkResizer", "boundSpawner", "Cheat"):
                self.unknown.add(t)
            if node.get("tag") == "Hazard":
                self.unknown.add("a \"Hazard\" object " + name)
        for k in node.get("children", []):
            self._walk(k, x, y, node)

    def _sweep(self, a, b, hw, hh, t0, t1):
        d = math.dist(a, b)
        if d == 0:
            return
        t0, t1 = t0 / d if t0 else 0, 1 - t1 / d if t1 else 1
        for i in range(max(2, int(d / 0.05)) + 1):
            t = t0 + (t1 - t0) * i / max(2, int(d / 0.05))
            x, y = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
            self.sweeps.append((x - hw - HALF_W, x + hw + HALF_W, y - hh - ABOVE, y + hh + BELOW))

    def _hazards(self, root):
        def each(node):
            yield node
            for k in node.get("children", []):
                yield from each(k)
        nodes = list(each(root))
        by_name = {n.get("name"): n for n in nodes}
        for n in nodes:
            for c in n.get("components", []):
                if c["type"] == "SawSpawner":
                    s, a, b = (self.points.get(k) for k in ("SawStart", "FirstSawPosition", "SecondSawPosition"))
                    if a and b:
                        self._sweep(a, b, SAW_H, SAW_H, 0.5, 0.5)
                    if s and a:
                        self._sweep(s, a, SAW_H, SAW_H, 0, 0)
                elif c["type"] == "MaskSpawner":
                    for point in c.get("SpawnPoint", []):
                        start = by_name.get(point)
                        if start and start.get("children"):
                            end = start["children"][0]["_at"]
                            self._sweep(start["_at"], end, MASK_HW, MASK_HH, 0, 0.5)
                elif c["type"] == "AcornManager":
                    top = self.points.get("AcornSpawn")
                    if top:
                        self.shafts.append((n["_at"][1], top[1] + 0.8))

    def _generated(self, folder, kind):
        """A generated chunk: its generator's own view of the hazards it places (shooters' lines, skull
        rows, trash drops, wall sliders, moving stones, a cloud's column) joins the chunk's."""
        layout = generator_layout(folder, kind)
        if layout is None:
            return
        self.unknown.clear()
        self.sweeps += list(layout.sweeps)
        self.solids += list(layout.blocks)
        pattern = layout._p() if hasattr(layout, "_p") else {}
        for sh in pattern.get("shooters", []):
            if not sh["line"]:
                continue
            mx, my = sh["muzzle"]
            x0, x1 = (mx, 3.75) if sh["facing"] > 0 else (-3.75, mx)
            self.sweeps.append((x0 - HALF_W, x1 + HALF_W, my - sh["half"] - ABOVE, my + sh["half"] + BELOW))
            if sh["shot"] == "Arrow":
                self.arrows.append((x0, x1, my - sh["half"], my + sh["half"]))
        for y in pattern.get("skulls", []):  # either half may strike
            self.sweeps.append((-9, 9, y - 0.45 - ABOVE, y + 0.45 + BELOW))
        for entry, _ in pattern.get("trash", []):  # patterns fall through the stretch, gaps moving
            self.shafts.append((entry - BELOW, entry + 11))

    def on_arrow_line(self, x, y, r=0.3):
        return any(a - r < x < b + r and c - r < y < d + r for a, b, c, d in self.arrows)

    # chicken centres that meet a solid / a hazard
    def blocked(self, x, y):
        return any(a - HALF_W < x < b + HALF_W and c - ABOVE < y < d + BELOW for a, b, c, d in self.solids)

    def struck(self, x, y):
        return (any(a < x < b and c < y < d for a, b, c, d in self.sweeps) or
                any(lo < y < hi for lo, hi in self.shafts))

    def touch(self, x, y):
        """(touchable, touchable from outside every hazard) for a pickup at (x, y)."""
        reach = safe = False
        for i in range(-12, 13):
            for j in range(-14, 16):
                cx, cy = x + REACH_X * i / 12, y + j * 0.05
                if abs(cx) > PLAY or self.blocked(cx, cy):
                    continue
                reach = True
                if not self.struck(cx, cy):
                    return True, True
        return reach, safe

    def inside_solid(self, x, y, r=0.22):
        return any(a - r < x < b + r and c - r < y < d + r for a, b, c, d in self.solids)


# ---------------- a chunk's pickups ----------------
_GENERATORS = {}


def generator_layout(folder, kind):
    """The chunk object the generator builds for this chunk, without writing it; None when the
    chunk is hand-written."""
    module = "forest_b_chunks" if folder == "forest" else "city_sky_chunks"
    if module not in _GENERATORS:
        import importlib
        argv, sys.argv = sys.argv, sys.argv[:1]  # the forest script reads its output folder from argv
        sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
        try:
            _GENERATORS[module] = importlib.import_module(module)
        finally:
            sys.argv = argv
    fn = getattr(_GENERATORS[module], kind, None)
    if fn is None or (folder == "forest" and not kind.startswith(("Medium", "Hard"))):
        return None
    return fn()


class Pickups:
    def __init__(self, folder, kind):
        self.g = Geometry(folder, kind)
        self.items = []   # (kind, x, y, extra)
        self.nodes = []

    def coin(self, x, y, risky=False, pepper=False):
        self.items.append(("coin", x, y, {"risky": risky, "pepper": pepper}))
        node = {"template": "templates/pickups/Coin", "position": [round(x, 3), round(y, 3), 0]}
        if pepper:
            node["set"] = {"Collectables": {"canPepper": True}}
        self.nodes.append(node)
        return self

    def trail(self, a, b, n, risky=False, pepper_at=None):
        """n coins evenly from a to b (both ends included); pepper_at: index of a coin that may turn."""
        for i in range(n):
            t = i / (n - 1) if n > 1 else 0
            self.coin(a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t, risky, i == pepper_at)
        return self

    def path(self, points, step=0.8, pepper=None, risky=False):
        """Coins every `step` along a polyline, from its first point on; pepper: the index of a coin that
        may turn into a pepper."""
        at, left, k = points[0], 0.0, 0
        for a, b in zip(points, points[1:]):
            d = math.dist(a, b)
            t = left
            while t <= d + 1e-6:
                x, y = a[0] + (b[0] - a[0]) * t / d, a[1] + (b[1] - a[1]) * t / d
                self.coin(x, y, risky, k == pepper)
                k += 1
                t += step
            left = t - d
        return self

    def power(self, kind, x, y):
        self.items.append((kind, x, y, {}))
        self.nodes.append({"template": f"templates/pickups/{kind.capitalize()}", "position": [x, y, 0]})
        return self

    def boost(self):
        s, e = self.g.marks["BoostStart"], self.g.marks["BoostEnd"]
        self.nodes += [{"template": "templates/pickups/BoostStart", "position": [s[0], s[1], 0]},
                       {"template": "templates/pickups/BoostEnd", "position": [e[0], e[1], 0],
                        "set": {"BoostFinisher": {"BM": "BoostStart"}}}]
        self.boosted = (s, e)
        return self

    def merchant(self, shield, potion):
        x, y = self.g.marks["MerchantPlace"]
        self.nodes.append({"template": "templates/pickups/Merchant", "position": [x, y, 0], "overrides": {
            "ShieldOffer": {"set": {"merchantButton": {"shieldValue": shield}}},
            "PotionOffer": {"set": {"merchantButton": {"pepperValue": potion}}}}})
        self.stall = (x, y, shield, potion)
        return self

    # ---- output ----
    def file(self):
        return os.path.join(ROOT, self.g.folder, "pickups", self.g.kind + ".json")

    def template_id(self):
        return f"templates/chunks/{self.g.folder}/pickups/{self.g.kind}"

    def write(self):
        os.makedirs(os.path.dirname(self.file()), exist_ok=True)
        root = {"name": "Pickups", "children": self.nodes}
        with open(self.file(), "w") as f:
            json.dump({"root": root}, f, indent=2)
            f.write("\n")

    def check(self):
        faults, coins, risky, peppers = [], 0, 0, 0
        top = self.g.bound or 99
        for i, (kind, x, y, extra) in enumerate(self.items):
            where = f"{kind} at ({x:.2f}, {y:.2f})"
            if not (0.5 <= y <= top - 0.5):
                faults.append(f"{where} lies outside the chunk (0.5 .. {top - 0.5})")
            if self.g.inside_solid(x, y):
                faults.append(f"{where} is inside a ledge")
            if self.g.on_arrow_line(x, y):
                faults.append(f"{where} lies on a turret's arrow line (the arrows would break on it)")
            reach, safe = self.g.touch(x, y)
            if not reach:
                faults.append(f"{where} cannot be touched")
            elif kind == "coin" and not extra["risky"] and not safe:
                faults.append(f"{where} is meant for the safe line but only a hazard's path reaches it")
            elif kind != "coin" and not safe:
                faults.append(f"{where}: a power-up must be reachable from the safe line")
            for (k2, x2, y2, _) in self.items[:i]:
                if math.dist((x, y), (x2, y2)) < 0.45:
                    faults.append(f"{where} overlaps the {k2} at ({x2:.2f}, {y2:.2f})")
            if kind == "coin":
                coins += 1
                risky += extra["risky"]
                peppers += extra["pepper"]
        if self.g.unknown:
            faults.append("hazards this script does not know: " + ", ".join(sorted(self.g.unknown)) +
                          " (check the coins by eye)")
        for name in ("BoostStart", "BoostEnd"):
            if name in self.g.marks and not hasattr(self, "boosted"):
                faults.append(f"the chunk marks {name} but has no boost zones")
        if "MerchantPlace" in self.g.marks and not hasattr(self, "stall"):
            faults.append("the chunk marks MerchantPlace but has no merchant")
        powers = [k for k, *_ in self.items if k != "coin"]
        line = f"{coins} coins ({risky} risky, {peppers} may turn into peppers)"
        if powers:
            line += ", " + ", ".join(powers)
        if hasattr(self, "boosted"):
            line += ", boost"
        if hasattr(self, "stall"):
            line += f", merchant (shield {self.stall[2]}, potion {self.stall[3]})"
        return line, faults

    def picture(self):
        rows = []
        marks = {(round(x * 4), round(y * 2)): {"coin": "o", "pepper": "p", "shield": "S", "potion": "P"}[k]
                 for k, x, y, e in self.items}
        for (k, x, y, e) in self.items:
            if k == "coin" and e["pepper"]:
                marks[(round(x * 4), round(y * 2))] = "c"
        for i in range(int((self.g.bound or 16) * 2), -1, -1):
            y, row = i / 2, ""
            for j in range(25):
                x = -3 + j * 0.25
                ch = "."
                if any(abs(y - (b[2] + b[3]) / 2) < 0.26 for b in self.g.zones if b[1] - b[0] > 5):
                    ch = ":"
                if self.g.struck(x, y):
                    ch = "x" if not any(lo < y < hi for lo, hi in self.g.shafts) else "a"
                if any(a <= x <= b and c <= y <= d for a, b, c, d in self.g.solids):
                    ch = "#"
                ch = marks.get((round(x * 4), round(y * 2)), ch)
                row += ch
            rows.append(f"{y:5.1f} {row}")
        return "\n".join(rows)


def link(p):
    """The hand-written chunks: one child instance of the pickups file."""
    doc = p.g.doc
    kids = doc["root"].setdefault("children", [])
    if any(k.get("template") == p.template_id() for k in kids):
        return False
    text = open(p.g.path).read()
    entry = {"name": "Pickups", "template": p.template_id()}
    # Before the spawner marker and the bound, which the chunks keep last.
    at = next((i for i, k in enumerate(kids) if k.get("tag") in ("Spawner", "ChunkBound")), len(kids))
    kids.insert(at, entry)
    for k in kids:
        k.pop("_at", None)
    def clean(n):
        n.pop("_at", None)
        for c in n.get("children", []):
            clean(c)
    clean(doc["root"])
    with open(p.g.path, "w") as f:
        json.dump(doc, f, indent=2, ensure_ascii=False)
        f.write("\n")
    return True


# ---------------- the layouts ----------------
# Coins lead along the safe line (about one every 0.8 of climb), a few marked risky sit in a hazard's
# path to tempt, one coin in most hazard chunks may turn into a pepper, and boost corridors carry a
# column of coins. Shields and potions are rare: a shield where a hard stretch begins, a potion before
# acorn rain or the longest squeeze. Merchants sit on their chunk's mark with the world's prices.
PRICES = {"forest": (30, 45), "city": (50, 70), "sky": (70, 100)}


def starters(p):
    k = p.g.kind
    if k == "Starter1":
        p.path([(0, 1.5), (0, 7.2)]).trail((1.4, 9.8), (2.2, 9.8), 2)
    elif k == "Starter2":
        p.path([(0, 1.5), (0, 2.9), (1.2, 4.1), (1.2, 5.4), (0, 6.6), (0, 9.6)])
    else:
        p.path([(0, 1.5), (-0.6, 3.0), (-0.6, 4.6), (0.3, 5.8), (0.3, 8.0), (-0.8, 9.3), (-0.8, 11.6)])


FOREST = {
    "Novice1": lambda p: p.path([(0, 1.5), (0.7, 3.1), (0.7, 3.9), (0, 5.5), (-0.7, 7.1), (0, 8.7), (0, 10.8)]),
    "Novice2": lambda p: p.path([(0.3, 1.5), (0.3, 11.5)], 1.0).coin(-1.75, 8.0, risky=True),
    "Novice3": lambda p: p.path([(0, 1.5), (0, 4.7), (0.8, 6.3), (0.8, 7.1), (-0.6, 10.3), (-0.3, 11.9)]),
    "Easy1": lambda p: p.path([(0, 1.5), (0, 6.0), (0.3, 9.0), (0, 12.5)], 0.9, pepper=8)
        .coin(-1.6, 7.9, risky=True).coin(-2.3, 7.9, risky=True),
    "Easy2": lambda p: p.path([(0, 1.5), (0.5, 3.5), (1.4, 4.5), (1.4, 6.6), (0.2, 7.6), (-1.4, 8.6),
                               (-1.4, 11.0), (-0.5, 12.5)], 0.9, pepper=9).coin(-0.2, 5.5, risky=True),
    "Easy3": lambda p: p.path([(0, 1.5), (0, 6.5), (-0.5, 8.5), (0, 10.0), (0.2, 13.0)], 0.9, pepper=7)
        .coin(1.75, 9.0, risky=True),
    "Saws1": lambda p: p.path([(0, 1.5), (-1.5, 4.0), (-1.6, 9.4), (-0.6, 10.4), (1.2, 11.2), (1.4, 13.6)], 0.9,
                              pepper=6).coin(1.0, 6.3, risky=True),
    "Saws2": lambda p: p.path([(0, 1.5), (-1.0, 3.5), (-1.0, 8.0), (0, 9.5), (0.8, 12.0), (0.5, 15.0)], 0.9,
                              pepper=10).coin(1.5, 7.0, risky=True),
    "Saws3": lambda p: p.path([(1.0, 1.5), (0.9, 12.5), (0, 14.8)], 1.0, pepper=6)
        .trail((-1.9, 5.0), (-1.9, 7.0), 3),
    "Boosts1": lambda p: p.path([(0.2, 1.5), (0.2, 5.5)], 1.0).boost().trail((0.5, 7.2), (0.5, 14.4), 10)
        .path([(0, 16.0), (-0.5, 17.0), (-0.5, 18.6)]).power("pepper", -0.5, 19.3),
    "Boosts2": lambda p: p.path([(-0.5, 1.5), (-1.25, 4.5)], 1.0).boost().trail((-1.25, 6.7), (-1.25, 12.9), 9)
        .path([(0, 14.3), (0.2, 16.2)]).power("pepper", 0.2, 17.1),
    "Boosts3": lambda p: p.trail((0.25, 1.5), (0.25, 5.0), 5).boost().trail((0.25, 6.7), (0.25, 13.3), 9)
        .trail((0.25, 15.0), (0.25, 17.4), 4).power("pepper", 0.25, 18.2),
    "Medium1": lambda p: p.path([(0, 1.5), (0, 3.3)], 0.9).path([(0, 5.9), (0, 7.3), (1.3, 8.5), (1.5, 13.0),
                                                                 (1.5, 16.5)], 0.9, pepper=6)
        .coin(0.2, 11.5, risky=True),
    "Medium2": lambda p: p.path([(1.5, 1.5), (1.2, 4.2)], 0.9, pepper=3).coin(0, 7.0, risky=True)
        .coin(0, 9.5, risky=True).trail((0.8, 12.6), (0.8, 14.2), 3),
    "Medium3": lambda p: p.path([(0, 1.5), (0.3, 3.5), (1.0, 5.5), (1.9, 7.5), (1.9, 9.5), (0.3, 10.8),
                                 (-1.6, 11.6), (-1.6, 13.0)], 0.9, pepper=7).coin(-0.3, 13.6).coin(0.6, 13.6).path([(1.5, 14.4), (1.5, 15.2)]),
    "Medium4": lambda p: p.path([(0, 1.5), (0, 7.4), (-1.5, 8.2), (-1.5, 10.5), (0, 11.6), (1.5, 12.4),
                                 (1.5, 14.5)], 0.9).coin(1.75, 6.0, risky=True).power("shield", -1.5, 11.3),
    "Medium5": lambda p: p.path([(1.5, 1.5), (1.5, 4.2)], 0.9, pepper=1).coin(0, 6.0, risky=True)
        .coin(0, 8.5, risky=True).path([(1.2, 12.3), (2.2, 13.2), (2.2, 15.1)], 0.9),
    "Medium6": lambda p: p.path([(-1.6, 1.5), (-1.6, 5.0), (-0.5, 6.0), (0.8, 7.0), (1.0, 10.0), (1.5, 11.8),
                                 (2.0, 13.5), (2.0, 14.5)], 0.9, pepper=9).coin(-1.0, 9.0, risky=True),
    "Medium7": lambda p: p.path([(0, 1.5), (0, 2.7)], 0.9).coin(-1.6, 4.0, risky=True).coin(1.6, 7.0, risky=True)
        .path([(1.5, 8.1), (1.5, 12.9), (0.5, 13.9)], 0.9, pepper=3).coin(0.3, 11.2, risky=True),
    "Hard1": lambda p: p.power("shield", 0, 2.6).path([(0, 3.4), (-0.3, 6.8), (-0.3, 7.8), (1.5, 8.4), (1.6, 10.8), (-1.0, 12.0),
                                                       (-1.0, 15.0)], 0.9, pepper=8),
    "Hard2": lambda p: p.coin(1.5, 1.5).power("potion", 1.5, 2.4).coin(1.5, 3.3).coin(0, 7.0, risky=True)
        .path([(1.2, 12.2), (1.2, 13.1), (1.9, 14.2), (1.9, 15.1)], 0.9),
    "Hard3": lambda p: p.path([(0, 1.5), (0, 4.2), (1.2, 5.5), (1.6, 9.0), (1.4, 11.5), (2.2, 13.0), (2.2, 15.3)],
                              0.9, pepper=8).coin(-1.0, 7.0, risky=True),
    "Hard4": lambda p: p.power("shield", 0, 2.6).path([(0, 3.4), (0, 4.0), (-0.2, 6.5), (0.3, 7.7), (1.6, 8.6),
                                                       (1.8, 10.5), (2.2, 11.6), (2.2, 12.6), (1.0, 13.8),
                                                       (0.5, 14.5)], 0.9),
    "Hard5": lambda p: p.path([(0, 1.5), (0, 2.5)], 1.0, pepper=1).coin(0, 6.5, risky=True)
        .path([(2.2, 11.2), (2.2, 13.9), (1.5, 15.2)], 0.9),
    "Hard6": lambda p: p.power("shield", 0, 2.6).path([(0, 3.4), (-0.1, 4.6), (0, 5.9), (1.5, 6.0), (1.6, 8.5), (2.2, 9.8),
                                                       (2.2, 11.5), (1.6, 12.8), (1.6, 15.0)], 0.9),
    "Hard7": lambda p: p.coin(0, 1.5).power("potion", 0, 2.5).path([(0, 3.4), (0, 4.5), (-0.25, 6.0),
                                                                   (-0.25, 8.8)], 0.9)
        .coin(0, 12.0, risky=True).coin(0, 15.5),
}

CITY = {
    "City1": lambda p: p.path([(0.5, 1.5), (1.8, 3.9)], 0.9).path([(2.2, 5.6), (2.2, 8.6), (0.5, 10.0), (-1.6, 11.0),
                                                              (-1.6, 13.2), (-0.5, 14.3)], 0.9, pepper=9)
        .coin(1.2, 7.8, risky=True),
    "City2": lambda p: p.coin(0, 1.5).power("shield", 0, 2.5).path([(0, 3.4), (0, 5.2)], 0.9)
        .coin(0.2, 7.5, risky=True).coin(-1.5, 9.0, risky=True).coin(1.4, 11.8, risky=True)
        .coin(0.2, 13.6, risky=True),
    "City3": lambda p: p.path([(0, 1.5), (0, 7.5), (-0.5, 9.0), (-1.6, 10.0), (-1.6, 15.0)], 0.9, pepper=12)
        .coin(0, 9.9, risky=True),
    "City4": lambda p: p.path([(0, 1.5), (0.8, 4.0), (1.4, 5.4), (1.4, 7.8), (-1.6, 9.0), (-1.6, 11.6),
                               (1.6, 12.6), (1.6, 15.0)], 0.9, pepper=9),
    "City5": lambda p: p.path([(0, 1.5), (-0.4, 5.0), (-0.4, 12.0), (0.5, 14.3)], 0.9, pepper=8)
        .trail((2.2, 6.4), (2.2, 7.6), 2, risky=True),
    "City6": lambda p: p.coin(-0.3, 1.6).coin(-0.3, 2.6).power("potion", -0.3, 3.6).coin(-0.3, 4.5)
        .coin(0, 8.0, risky=True).trail((-0.8, 12.4), (-0.8, 15.1), 4),
    "Saws1": lambda p: p.path([(-1.5, 1.5), (-1.5, 11.0), (0, 12.3), (0.8, 13.3), (0.8, 15.3)], 0.9, pepper=6)
        .coin(0, 9.0, risky=True),
    "Saws2": lambda p: p.path([(-0.5, 1.5), (-0.8, 4.5), (-2.0, 6.5), (-2.0, 9.4), (-0.5, 10.5), (0.5, 12.0),
                               (0.5, 15.0)], 0.9, pepper=10).coin(0, 8.0, risky=True),
    "Saws3": lambda p: p.path([(0, 1.5), (0, 3.0), (-1.6, 5.5), (-1.6, 11.0), (-1.0, 13.2), (0, 15.3)], 0.9,
                              pepper=9),
    "Boosts1": lambda p: p.path([(0.5, 1.5), (0.8, 3.0), (1.0, 4.5), (1.0, 5.6)], 1.0).boost()
        .trail((1.0, 7.2), (1.0, 13.6), 9).trail((0.3, 15.0), (0.3, 17.4), 4).power("pepper", 0.3, 18.2),
    "Boosts2": lambda p: p.trail((-0.3, 1.5), (-0.3, 3.5), 3).coin(-0.8, 4.8).coin(-1.25, 5.8).boost()
        .trail((-1.25, 7.2), (-1.25, 12.8), 8).trail((-0.3, 14.6), (-0.3, 18.2), 4).power("pepper", -0.3, 19.0),
    "Boosts3": lambda p: p.path([(-0.5, 1.5), (-0.5, 4.5), (0, 6.8)], 1.0).boost().trail((0, 8.2), (0, 13.8), 8)
        .trail((-0.8, 15.2), (-0.8, 17.6), 3).power("pepper", -0.8, 18.6),
}

SKY = {
    "Sky1": lambda p: p.coin(0, 1.5).power("shield", 0, 2.4).path([(0.2, 3.2), (1.2, 3.4), (1.2, 5.8), (0, 7.0),
                                                                   (-1.4, 8.2), (-1.6, 10.0), (-1.6, 15.0)],
                                                                  0.9, pepper=9),
    "Sky2": lambda p: p.path([(0, 1.5), (0, 9.6), (1.8, 10.6), (2.2, 12.8), (2.2, 15.4)], 0.9, pepper=5),
    "Sky3": lambda p: p.coin(0.5, 1.5).power("potion", 0.5, 2.5).coin(0.5, 3.5).coin(0, 4.4)
        .coin(0, 8.0, risky=True).path([(-1.0, 12.0), (-1.0, 13.0), (-0.8, 14.0), (0, 15.3), (0, 16.2)], 0.9),
}


def merchant(p):
    x, y = p.g.marks["MerchantPlace"]
    world = "forest" if "Forest" in p.g.kind else "city" if "City" in p.g.kind else "sky"
    lane = x if p.g.kind != "MerchantSky" else 1.0  # the lane between the offers, or past them
    p.path([(lane, 1.5), (lane, y - 1.8)], 0.8).merchant(*PRICES[world])
    p.path([(lane if p.g.kind != "MerchantForestRemove" else 0.4, y + 3.7), (0, 13.2)], 0.8)


BOSSES = {
    # Coins lead in and point the way to the first lever; the boss lays the rest out when it falls.
    "BossForest": lambda p: p.path([(0, 0.5), (0, 1.5), (-1.7, 3.6)], 0.9),
    # the line that pops the rat's balloons: left past the AC units, right under the right spikes, the middle
    # under the sign, then round the sign's left end
    "SemiBossCity": lambda p: p.path([(0, 1.5), (-1.2, 3.5), (-1.2, 9.0), (1.2, 12.0), (1.3, 16.5), (0, 19.0),
                                      (0, 21.5), (-1.9, 24.5), (-2.0, 29.0), (0, 33.0)], 1.5),
    "BossCity": lambda p: p.path([(0, 1.5), (0, 10.5), (-0.5, 12.0), (0, 15.0), (0.5, 16.2), (0.5, 20.5)], 1.0),
}

LAYOUTS = ([("start", k, starters) for k in ("Starter1", "Starter2", "Starter3")] +
           [("forest", k, f) for k, f in FOREST.items()] + [("city", k, f) for k, f in CITY.items()] +
           [("sky", k, f) for k, f in SKY.items()] +
           [("merchant", k, merchant) for k in ("MerchantForest", "MerchantForestRemove", "MerchantCity",
                                                 "MerchantCityRemove", "MerchantSky")] +
           [("boss", k, f) for k, f in BOSSES.items()])


def generated(folder, kind):
    return folder in ("city", "sky", "merchant", "boss") or (folder == "forest" and kind[:4] in ("Medi", "Hard"))


if __name__ == "__main__":
    ok, linked = True, False
    picture = os.environ.get("PICTURE")
    for folder, kind, layout in LAYOUTS:
        p = Pickups(folder, kind)
        layout(p)
        p.write()
        line, faults = p.check()
        if not generated(folder, kind) and "--link" in sys.argv:
            linked |= link(p)
        has = any(k.get("template") == p.template_id() for k in json.load(open(p.g.path))["root"]["children"])
        if not has:
            faults.append("the chunk holds no instance of its pickups (" +
                          ("rerun its generator" if generated(folder, kind) else "run with --link") + ")")
        ok &= not faults
        print(f"{folder}/{kind}: {'ok' if not faults else 'FAULT ' + '; '.join(faults)}: {line}")
        if picture in (kind, "all"):
            print(p.picture())
    sys.exit(0 if ok else 1)
