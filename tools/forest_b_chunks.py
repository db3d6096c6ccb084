#!/usr/bin/env python3
"""Writes chunks/forest/Medium1..7 and Hard1..7 from compact layouts and prints each one's narrowest
static safe gap (every saw and mask path taken as always filled). Run from the repository root."""
import json, math, os, sys
sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pattern_hazards import PatternHazards

OUT = sys.argv[1] if len(sys.argv) > 1 else "assets/templates/chunks/forest"
FOREST_ART = os.path.exists(os.path.join(os.path.dirname(OUT.rstrip('/')), "../../art/level/forest_log_long.svg")) \
    or os.path.exists("assets/art/level/forest_log_long.svg")
HALF_W, HALF_H = 0.38, 0.475          # chicken collider halves
SAW_H, MASK_HW, MASK_HH = 0.45, 0.4, 0.5
SAWS = ["templates/hazards/Saw"] * 5
ACORN_SIDE, ACORN_DROP = 7, 60   # acorn lines: spawn x off the view, length of their slide down-left

def pos(x, y): return [x, y, 0]

class Chunk(PatternHazards):
    def __init__(self, name, height):
        self.name, self.h, self.kids = name, height, []
        self.blocks = []    # (xl, xr, yb, yt) solid
        self.sweeps = []    # (xl, xr, yb, yt) chicken-centre danger boxes
        self.acorn = None
        self.n = {}

    def uid(self, base):
        self.n[base] = self.n.get(base, 0) + 1
        return f"{base}{self.n[base]}"

    def piece(self, name, x, y, w, kind):
        if kind == "stone":
            sprite, th = ("hazards/stone_block" if w == 1.5 else "hazards/stone_block_long"), 1.0
        elif FOREST_ART:
            sprite, th = {1.5: "level/forest_branch_short", 3: "level/forest_log_long",
                          2: "level/forest_log", 2.5: "level/forest_branch"}[w], (0.36 if w in (1.5, 2.5) else 0.75)
        else:
            sprite, th = ("hazards/stone_block" if w == 1.5 else "hazards/stone_block_long"), 1.0
        col = {"type": "BoxCollider2D", "size": [w, th]}
        if FOREST_ART and kind != "stone" and w in (1.5, 2.5):
            col["offset"] = [0, -0.07]   # bark bar: lower 0.36 of the 0.5 frame
        return {"name": name, "position": pos(x, y),
                "components": [{"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": 2}, col]}, th

    def ledge(self, xl, xr, y, kind="wood", name=None):
        """A ledge from xl to xr (world x of its edges) centred at y, made of 3- and 1.5-wide pieces."""
        name = name or self.uid("Ledge")
        w = xr - xl
        widths = {1.5: [1.5], 3: [3], 4.5: [3, 1.5], 2: [2], 2.5: [2.5], 6: [3, 3]}[w]
        if xl < -3 and len(widths) > 1: widths = list(reversed(widths))  # long piece against the wall
        node = {"name": name, "position": pos((xl + xr) / 2, y), "children": []}
        x, th = xl, 1
        for i, pw in enumerate(widths):
            p, th = self.piece(f"Piece{i+1}", x + pw / 2 - (xl + xr) / 2, 0, pw, kind)
            node["children"].append(p)
            x += pw
        if len(widths) == 1: node = dict(self.piece(name, (xl + xr) / 2, y, w, kind)[0])
        self.kids.append(node)
        off = -0.07 if (FOREST_ART and kind != "stone" and w in (1.5, 2.5)) else 0
        self.blocks.append((xl, xr, y + off - th / 2, y + off + th / 2))
        return node

    def zone(self, name, y, comp, h=1.0):
        self.kids.append({"name": name, "position": pos(0, y),
                          "components": [{"type": "BoxCollider2D", "size": [6.75, h], "isTrigger": True}, comp]})

    def saw(self, zone_y, spawn, first, second, finisher_y, below=False):
        self.zone("SawZone", zone_y, {"type": "SawSpawner", "SpawnPoint": "SawStart", "Saws": SAWS, "SawBelow": below})
        self.kids += [{"name": "SawStart", "position": pos(*spawn)},
                      {"name": "FirstSawPosition", "position": pos(*first)},
                      {"name": "SecondSawPosition", "position": pos(*second)}]
        self.path_sweep(first, second, SAW_H, SAW_H)
        self.path_sweep(spawn, first, SAW_H, SAW_H, turn_end_only=True)
        self.zone("SawEnd", finisher_y, {"type": "SawFinisher", "LeaveAnim": None})

    def masks(self, zone_y, paths, green=False):
        names = []
        for (p, e) in paths:
            n = self.uid("MaskStart")
            names.append(n)
            self.kids.append({"name": n, "position": pos(*p),
                              "children": [{"name": "MaskEnd", "position": pos(e[0] - p[0], e[1] - p[1])}]})
            self.path_sweep(p, e, MASK_HW, MASK_HH)
        self.zone(self.uid("MaskZone"), zone_y, {"type": "MaskSpawner", "SpawnPoint": names,
                                         "Saws": "templates/hazards/MaskGreen" if green else "templates/hazards/Mask"})

    def acorns(self, zone_y, top_y, below_y, stones, side=1):
        xl, xr, y = stones
        stone_node, th = self.piece("Stones", 0, 0, xr - xl, "stone")
        self.kids.append({"name": "BlockStones", "position": pos((xl + xr) / 2, y),
                          "components": [{"type": "Animator", "controller": "animations/StoneBlock"}],
                          "children": [stone_node]})
        self.blocks.append((xl, xr, y - 0.5, y + 0.5))
        self.kids.append({"name": "AcornZone", "position": pos(0, zone_y),
                          "components": [{"type": "BoxCollider2D", "size": [6.75, 1], "isTrigger": True},
                                         {"type": "AcornManager", "BlockStones": "BlockStones",
                                          "SpawnPoint": "AcornSpawn",
                                          "Acorns": [f"templates/hazards/AcornLine{i}" for i in range(1, 5)]}]})
        # Lines appear off one edge of the view (side 1: the right) and come down across it to the
        # other, so the height where they appear holds no trap.
        x0 = side * ACORN_SIDE
        self.kids += [{"name": "AcornSpawn", "position": pos(x0, top_y)},
                      {"name": "AcornBelow", "position": pos(x0 - side * ACORN_DROP, top_y - ACORN_DROP)}]
        self.acorn = (zone_y, top_y)

    def path_sweep(self, a, b, hw, hh, turn_end_only=False):
        # centre travels a..b stopping 0.5 short of b (and of a when shuttling); sample it
        d = math.dist(a, b)
        if d == 0: return
        t0 = 0 if turn_end_only else 0.5 / d
        t1 = 1 - 0.5 / d
        steps = max(2, int(d / 0.1))
        for i in range(steps + 1):
            t = t0 + (t1 - t0) * i / steps
            x, y = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
            self.sweeps.append((x - hw - HALF_W, x + hw + HALF_W, y - hh - HALF_H, y + hh + HALF_H))

    def write(self):
        root = {"name": self.name, "tag": "Chunk", "children": self.kids + [
            {"name": "SpawnerMarker", "tag": "Spawner", "position": pos(0, self.h - 2),
             "components": [{"type": "BoxCollider2D", "size": [6.75, 0.5], "isTrigger": True}]},
            {"name": "Bound", "tag": "ChunkBound", "position": pos(0, self.h)}]}
        kind = self.name[len("Forest"):]
        if os.path.exists(os.path.join(OUT, "pickups", f"{kind}.json")):  # its coins and power-ups
            root["children"].insert(-2, {"name": "Pickups", "template": f"templates/chunks/forest/pickups/{kind}"})
        with open(os.path.join(OUT, f"{kind}.json"), "w") as f:
            json.dump({"root": root}, f, indent=2)
            f.write("\n")
        faults = self.pattern_faults()
        return self.check() + ("; FAULT " + "; ".join(faults) if faults else "")

    def check(self):
        """Static safe line: every sweep treated as always present (acorn shafts aside)."""
        lo, hi, dy = -2.5, 2.5, 0.05
        def free_at(y):
            cuts = []
            for (xl, xr, yb, yt) in self.blocks:
                if yb - HALF_H < y < yt + HALF_H: cuts.append((xl - HALF_W, xr + HALF_W))
            for (xl, xr, yb, yt) in self.sweeps:
                if yb < y < yt: cuts.append((xl, xr))
            cuts.sort()
            out, x = [], lo
            for a, b in cuts:
                if a > x: out.append((x, min(a, hi)))
                x = max(x, b)
                if x >= hi: break
            if x < hi: out.append((x, hi))
            return [(a, b) for a, b in out if b - a >= 0.0]
        reach = [(lo, hi)]
        y, narrow = 0.0, 9.0
        while y < self.h:
            f = free_at(y)
            new = [(a, b) for (a, b) in f if any(a <= rb and ra <= b for ra, rb in reach)]
            if not new: return f"BLOCKED at y={y:.2f}"
            narrow = min(narrow, max(b - a for a, b in new))
            reach, y = new, y + dy
        return f"ok, narrowest safe centre range {narrow:.2f} (body gap {narrow + 2 * HALF_W:.2f})"

L, R = -3.75, 3.75   # ledges that grow from the trunks run past the view's edge

# ---------------- medium ----------------
def Medium1():  # a plant on the right wall spits across the way in: wait under its line for a spit to pass;
    # then the squeeze between two stones under a saw band, and the squeeze again, shifted, under a mask
    c = Chunk("ForestMedium1", 17)
    c.plant(3.0, 4.32, 3.0, 6.5)
    c.ledge(L, -0.75, 6.5, "stone"); c.ledge(0.75, R, 6.5, "stone")
    c.saw(5.0, (-4.5, 11.5), (-3.5, 11.5), (0.5, 11.5), 13.5)
    c.ledge(L, 0.75, 14.5, "stone"); c.ledge(2.25, R, 14.5, "stone")
    c.masks(14, [((-4.5, 16), (0.5, 16))])
    c.firefly(2.8, 8.5)
    return c

def Medium2():  # acorn rain over an open floor; stones close the right edge when it starts; a mask waits on top
    c = Chunk("ForestMedium2", 15)
    c.ledge(L, 0.75, 3.5)
    c.acorns(5.5, 11, -14, (2.25, R, 8.5), side=-1)
    c.masks(10.5, [((-4.5, 13.5), (-0.5, 13.5))], green=True)
    c.firefly(2.8, 12)
    return c

def Medium3():  # masks sweep from the left while a saw crosses above from the right
    c = Chunk("ForestMedium3", 16)
    c.ledge(L, -0.75, 4.5)
    c.masks(4, [((-4.5, 6.5), (0, 6.5)), ((-4.5, 8.5), (1.0, 8.5))])
    c.saw(9, (4.5, 12), (3.5, 12), (-0.5, 12), 14)
    c.ledge(L, 0.75, 14.5)
    c.firefly(2.8, 5)
    return c

def Medium4():  # saws rise from below up the right lane; ledges push the climb left of it, then back over its top
    c = Chunk("ForestMedium4", 16)
    c.saw(3.5, (1.75, -1.5), (1.75, 4.5), (1.75, 10.5), 13.5, below=True)
    c.ledge(L, -0.75, 6.5)
    c.ledge(-0.75, 0.75, 9.5, "stone")
    c.ledge(L, 0.75, 13)
    c.firefly(-2.8, 12)
    return c

def Medium5():  # acorn rain between two edge stones, then a saw band that leaves only the edges
    c = Chunk("ForestMedium5", 16)
    c.ledge(L, 0.75, 3.5)
    c.acorns(5, 11, -14, (2.25, R, 8.5), side=-1)
    c.saw(11, (-4.5, 14), (-1.5, 14), (1.5, 14), 15.5)
    return c

def Medium6():  # a mask slides down a slope from the top left; a second one guards a branch above
    c = Chunk("ForestMedium6", 15)
    c.ledge(-0.75, R, 4.5)
    c.masks(4, [((-4.0, 12.0), (0.0, 8.0)), ((-4.5, 13.5), (1.0, 13.5))])
    c.ledge(2.25, R, 11)
    c.firefly(2.8, 13)
    return c

def Medium7():  # two skull rows bite one half each in turn, announced by their markers: change sides between
    # the strikes; then a saw band sweeps from the left just above a stone that
    # closes the left: cross to the right under it
    c = Chunk("ForestMedium7", 14.5)
    c.skulls(4.0, 7.0)
    c.ledge(L, -0.75, 9.7, "stone")
    c.saw(7.7, (-4.5, 11.2), (-3.5, 11.2), (0.5, 11.2), 13.2)
    c.firefly(2.8, 8)
    return c

# ---------------- hard ----------------
def Hard1():  # two masks and a saw band zigzag the climb between staggered ledges; a stone slides out of the
    # right trunk and back over the first mask: slip past its end while it is out of the way
    c = Chunk("ForestHard1", 16)
    c.ledge(L, -0.75, 4)
    c.moving_stone(7, 3.0, 0.5, 3.0, 12.0)
    c.masks(3.5, [((-4.5, 6), (-1.0, 6)), ((-4.5, 10), (0.5, 10))])
    c.saw(10.5, (4.5, 14), (3.5, 14), (0, 14), 15.5)
    c.firefly(2.8, 9)
    return c

def Hard2():  # acorn rain, then a saw band and a mask that close the left together
    c = Chunk("ForestHard2", 16)
    c.ledge(L, 0.75, 3.5)
    c.acorns(5, 11, -14, (2.25, R, 8.5), side=-1)
    c.saw(9.5, (-4.5, 13.5), (-3.5, 13.5), (0, 13.5), 15.5)
    c.masks(9, [((-4.5, 15), (1.0, 15))])
    return c

def Hard3():  # saws climb a slope from the bottom left while a plant on the right wall flings petals at the
    # climb beside it; masks wait above its top end
    c = Chunk("ForestHard3", 16)
    c.ledge(0.75, R, 4)
    c.saw(3.5, (-4.5, 3.5), (-3.5, 5), (0.5, 11), 15.5)
    c.masks(6, [((-4.5, 12.5), (0, 12.5)), ((-4.5, 14.5), (1.5, 14.5))])
    c.ledge(2.25, R, 12)
    c.plant(3.0, 7.0, 5.0, 12.5, petals=True)
    c.firefly(-2.8, 13)
    return c

def Hard4():  # a comb of three masks from the left, each reaching further, against two staggered ledges; a
    # plant on the right wall spits across the middle of the comb
    c = Chunk("ForestHard4", 15)
    c.masks(3.5, [((-4.5, 5.5), (-1.5, 5.5)), ((-4.5, 9.5), (0.0, 9.5)), ((-4.5, 11.5), (1.5, 11.5))], green=True)
    c.ledge(0.75, R, 6.5)
    c.ledge(-0.75, 0.75, 10, "stone")
    c.saw(9.5, (-1.5, 14.5), (-1.5, 14.0), (-1.5, 11.0), 14.5)
    c.plant(3.0, 8.0, 5.0, 11.0)
    c.firefly(2.8, 3)
    return c

def Hard5():  # a saw band across the centre with both edges open; acorns fall on the way to it
    c = Chunk("ForestHard5", 16)
    c.acorns(5, 10, -14, (L, -2.25, 7.5))
    c.ledge(2.25, R, 8, "stone")
    c.saw(9, (0, 15.0), (-1.5, 12.5), (1.5, 12.5), 14)
    c.masks(11, [((-4.5, 14.5), (-1.0, 14.5))])
    return c

def Hard6():  # saws shuttle down the left lane, masks sweep across the right above a staggered pair of logs
    c = Chunk("ForestHard6", 16)
    c.saw(3.5, (-1.75, 15.0), (-1.75, 12.5), (-1.75, 6.0), 14.5)
    c.ledge(0.75, R, 5)
    c.ledge(-0.75, 0.75, 8.5, "stone")
    c.masks(6.5, [((-4.5, 10.5), (1.5, 10.5))])
    c.ledge(L, 0.75, 14)
    c.firefly(2.8, 12)
    return c

def Hard7():  # the long squeeze: a narrow gap climbs under a saw band and a mask, with acorns to finish
    c = Chunk("ForestHard7", 16)
    c.ledge(L, -0.75, 4, "stone"); c.ledge(0.75, R, 4, "stone")
    c.saw(3.5, (4.5, 7), (3.5, 7), (0.5, 7), 9)
    c.ledge(L, -0.75, 8, "stone")
    c.acorns(9.5, 14.5, -14, (2.25, R, 12))
    return c

if __name__ == "__main__":
    os.makedirs(OUT, exist_ok=True)
    ok = True
    for name in [f"Medium{i}" for i in range(1, 8)] + [f"Hard{i}" for i in range(1, 8)]:
        line = globals()[name]().write()
        ok &= "FAULT" not in line and "BLOCKED" not in line
        print(name, line)
    sys.exit(0 if ok else 1)
