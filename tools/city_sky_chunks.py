#!/usr/bin/env python3
"""Writes the city, sky, merchant and boss chunk templates from compact layouts and checks each one:
the narrowest static safe gap (every saw and mask path taken as always filled, ledges solid), the
narrowest ledge opening, nothing striking in the first 3 units, every zone below the paths it starts,
every path below the chunk's top, boost corridors clear. Run from the repository root; exit 1 on a fault.
"""
import json
import math
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from pattern_hazards import PatternHazards  # noqa: E402

ROOT = "assets/templates/chunks"
HALF_W, HALF_H = 0.38, 0.475          # chicken collider halves
SAW_H, MASK_HW, MASK_HH = 0.45, 0.4, 0.5
ACORN_SIDE, ACORN_DROP = 7, 60   # acorn lines: spawn x off the view, length of their slide down-left
CLIMB = 0.9                           # units a second at the start of a run
SAWS = ["templates/hazards/Saw"] * 5
L, R = -3.75, 3.75                    # ledges that grow from a wall run past the view's edge
FOREST_ART = os.path.exists("assets/art/level/forest_log_long.svg")

# piece: sprite, width, drawn height, collider size, collider offset
PIECES = {
    "girder": [("level/city_girder", 3, 0.5, (3, 0.5), None),
               ("level/city_girder_short", 1.5, 0.5, (1.5, 0.5), None)],
    "awning": [("level/city_awning", 2, 0.5, (2, 0.45), (0, 0.025))],
    "sign": [("level/city_sign", 2.5, 0.75, (2.5, 0.75), None)],
    "ac": [("level/city_ac_unit", 1, 1, (1, 1), None)],
    "cloud": [("level/sky_cloud_long", 3.5, 0.75, (3.4, 0.5), (0, -0.05)),
              ("level/sky_cloud", 2.5, 0.75, (2.4, 0.5), (0, -0.05)),
              ("level/sky_cloud_small", 1.5, 0.75, (1.4, 0.5), (0, -0.05))],
    "stone": [("hazards/stone_block_long", 3, 1, (3, 1), None), ("hazards/stone_block", 1.5, 1, (1.5, 1), None)],
}
if FOREST_ART:
    PIECES["wood"] = [("level/forest_log_long", 3, 0.75, (3, 0.75), None),
                      ("level/forest_branch", 2.5, 0.5, (2.5, 0.36), (0, -0.07)),
                      ("level/forest_log", 2, 0.75, (2, 0.75), None),
                      ("level/forest_branch_short", 1.5, 0.5, (1.5, 0.36), (0, -0.07))]
    PIECES["stump"] = [("level/forest_stump", 1, 1, (1, 1), None)]
else:
    PIECES["wood"] = PIECES["stone"]
    PIECES["stump"] = [("hazards/stone_block", 1.5, 1, (1.5, 1), None)]


def pos(x, y):
    return [x, y, 0]


def compose(width, pieces):
    """Fewest pieces of the given set whose widths add up to width (long pieces first)."""
    best = {0: []}
    steps = int(round(width * 2))
    if abs(width * 2 - steps) > 1e-9:
        raise ValueError(f"width {width} is off the 0.5 grid")
    for s in range(1, steps + 1):
        for p in pieces:
            k = s - int(round(p[1] * 2))
            if k >= 0 and k in best and (s not in best or len(best[k]) + 1 < len(best[s])):
                best[s] = best[k] + [p]
    if steps not in best:
        raise ValueError(f"no {[p[0] for p in pieces]} add up to {width}")
    return sorted(best[steps], key=lambda p: -p[1])


class Chunk(PatternHazards):
    def __init__(self, folder, kind, name, height):
        self.folder, self.kind, self.name, self.h = folder, kind, name, height
        self.kids, self.blocks, self.sweeps, self.hazard_boxes = [], [], [], []
        self.zones, self.paths, self.corridor, self.acorn = [], [], None, None
        self.n = {}
        self.spawner_y = height - 2

    def uid(self, base):
        self.n[base] = self.n.get(base, 0) + 1
        return f"{base}{self.n[base]}"

    # ---- solid pieces ----
    def ledge(self, xl, xr, y, kind="girder", name=None, flip=False):
        """A ledge from xl to xr (x of its edges) centred at y."""
        name = name or self.uid("Ledge")
        parts = compose(xr - xl, PIECES[kind])
        if xl < -3 and len(parts) > 1:
            parts = list(reversed(parts))  # the long piece against the left wall
        cx = (xl + xr) / 2
        children, x = [], xl
        for i, (sprite, w, th, size, off) in enumerate(parts):
            px = x + w / 2
            sr = {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": 3}
            if flip:
                sr["flipX"] = True
            col = {"type": "BoxCollider2D", "size": list(size)}
            if off:
                col["offset"] = list(off)
            oy = off[1] if off else 0
            children.append({"name": f"Piece{i + 1}", "position": pos(px - cx, 0), "components": [sr, col]})
            self.blocks.append((px - size[0] / 2, px + size[0] / 2, y + oy - size[1] / 2, y + oy + size[1] / 2))
            self.top_content = max(getattr(self, "top_content", 0), y + th / 2)
            x += w
        if len(children) == 1:
            node = children[0]
            node["name"], node["position"] = name, pos(xl + parts[0][1] / 2, y)
        else:
            node = {"name": name, "position": pos(cx, y), "children": children}
        self.kids.append(node)
        return node

    def decor(self, sprite, x, y, order=1, name=None):
        """A sprite without a collider (scenery in front of the background)."""
        self.kids.append({"name": name or self.uid("Decor"), "position": pos(x, y),
                          "components": [{"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": order}]})

    def marker(self, name, x, y):
        self.kids.append({"name": name, "position": pos(x, y)})

    # ---- zones ----
    def zone(self, name, y, comp, h=1.0):
        self.kids.append({"name": name, "position": pos(0, y),
                          "components": [{"type": "BoxCollider2D", "size": [6.75, h], "isTrigger": True}, comp]})
        return y - h / 2 - HALF_H  # the chicken's centre when its head meets the zone

    def saw(self, zone_y, spawn, first, second, finisher_y, below=False):
        entry = self.zone("SawZone", zone_y, {"type": "SawSpawner", "SpawnPoint": "SawStart", "Saws": SAWS,
                                              "SawBelow": below})
        self.kids += [{"name": "SawStart", "position": pos(*spawn)},
                      {"name": "FirstSawPosition", "position": pos(*first)},
                      {"name": "SecondSawPosition", "position": pos(*second)}]
        a = self.path(first, second, SAW_H, SAW_H)
        b = self.path(spawn, first, SAW_H, SAW_H, turn_end_only=True)
        self.zones.append(("saw", entry, min(a, b), below))
        self.zone("SawEnd", finisher_y, {"type": "SawFinisher", "LeaveAnim": None})
        self.finisher = finisher_y

    def masks(self, zone_y, paths, green=False):
        names, low = [], 99
        for (p, e) in paths:
            n = self.uid("MaskStart")
            names.append(n)
            self.kids.append({"name": n, "position": pos(*p),
                              "children": [{"name": "MaskEnd", "position": pos(e[0] - p[0], e[1] - p[1])}]})
            low = min(low, self.path(p, e, MASK_HW, MASK_HH, first_from_start=True))
        entry = self.zone(self.uid("MaskZone"), zone_y,
                          {"type": "MaskSpawner", "SpawnPoint": names,
                           "Saws": "templates/hazards/MaskGreen" if green else "templates/hazards/Mask"})
        self.zones.append(("mask", entry, low, False))

    def acorns(self, zone_y, top_y, below_y, stones, kind="stone"):
        xl, xr, y = stones
        sprite, w, th, size, _ = compose(xr - xl, PIECES[kind])[0]
        self.kids.append({"name": "BlockStones", "position": pos((xl + xr) / 2, y),
                          "components": [{"type": "Animator", "controller": "animations/StoneBlock"}],
                          "children": [{"name": "Stones", "components": [
                              {"type": "SpriteRenderer", "sprite": sprite, "sortingOrder": 3},
                              {"type": "BoxCollider2D", "size": list(size)}]}]})
        self.blocks.append((xl, xr, y - size[1] / 2, y + size[1] / 2))
        entry = self.zone("AcornZone", zone_y, {"type": "AcornManager", "BlockStones": "BlockStones",
                                                "SpawnPoint": "AcornSpawn",
                                                "Acorns": [f"templates/hazards/AcornLine{i}" for i in range(1, 5)]})
        # Lines appear off the view's right edge and come down to the left across it, so the height
        # where they appear holds no trap.
        self.kids += [{"name": "AcornSpawn", "position": pos(ACORN_SIDE, top_y)},
                      {"name": "AcornBelow", "position": pos(ACORN_SIDE - ACORN_DROP, top_y - ACORN_DROP)}]
        self.acorn = (entry, top_y)
        self.zones.append(("acorn", entry, top_y - 6, False))  # lines are seen from the view's top

    def boost(self, x, y0, y1):
        self.marker("BoostStart", x, y0)
        self.marker("BoostEnd", x, y1)
        self.corridor = (y0, y1)

    def path(self, a, b, hw, hh, turn_end_only=False, first_from_start=False):
        """A mover's centre runs a..b turning 0.5 short of each end; returns the lowest chicken-centre
        height the path threatens."""
        self.paths.append((a, b, hw, hh))
        d = math.dist(a, b)
        if d == 0:
            return 99
        t0 = 0 if (turn_end_only or first_from_start) else 0.5 / d
        t1 = 1 if turn_end_only else 1 - 0.5 / d
        steps = max(2, int(d / 0.05))
        low = 99
        for i in range(steps + 1):
            t = t0 + (t1 - t0) * i / steps
            x, y = a[0] + (b[0] - a[0]) * t, a[1] + (b[1] - a[1]) * t
            self.hazard_boxes.append((x - hw, x + hw, y - hh, y + hh))
            self.sweeps.append((x - hw - HALF_W, x + hw + HALF_W, y - hh - HALF_H, y + hh + HALF_H))
            if x + hw > -3.375 and x - hw < 3.375:
                low = min(low, y - hh - HALF_H)
        return low

    # ---- fixtures of merchant and boss arenas ----
    def ceiling_pass(self, y, world):
        self.kids.append({"name": "CeilingPass", "position": pos(0, y),
                          "components": [{"type": "BoxCollider2D", "size": [6.75, 1], "isTrigger": True},
                                         {"type": "CeilingPass", "WorldToChange": world}]})

    def finish_chunk(self, y):
        self.kids.append({"name": "FinishChunk", "position": pos(0, y),
                          "components": [{"type": "BoxCollider2D", "size": [6.75, 1], "isTrigger": True},
                                         {"type": "finishChunk", "toDestroy": []}]})

    # ---- output ----
    def write(self):
        root = {"name": self.name, "tag": "Chunk", "children": self.kids + [
            {"name": "SpawnerMarker", "tag": "Spawner", "position": pos(0, self.spawner_y),
             "components": [{"type": "BoxCollider2D", "size": [6.75, 0.5], "isTrigger": True}]},
            {"name": "Bound", "tag": "ChunkBound", "position": pos(0, self.h)}]}
        folder = os.path.join(ROOT, self.folder)
        if os.path.exists(os.path.join(folder, "pickups", f"{self.kind}.json")):  # its coins and power-ups
            root["children"].insert(-2, {"name": "Pickups", "template": f"templates/chunks/{self.folder}/pickups/{self.kind}"})
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, f"{self.kind}.json"), "w") as f:
            json.dump({"root": root}, f, indent=2)
            f.write("\n")
        return self.check()

    def free(self, y, lo=-2.5, hi=2.5, hazards=True):
        cuts = [(xl - HALF_W, xr + HALF_W) for (xl, xr, yb, yt) in self.blocks if yb - HALF_H < y < yt + HALF_H]
        if hazards:
            cuts += [(xl, xr) for (xl, xr, yb, yt) in self.sweeps if yb < y < yt]
        cuts.sort()
        out, x = [], lo
        for a, b in cuts:
            if a > x:
                out.append((x, min(a, hi)))
            x = max(x, b)
            if x >= hi:
                break
        if x < hi:
            out.append((x, hi))
        return out

    def picture(self):
        """Rows of 0.5 units from the top: # ledge, x hazard path, : zone, . free (x -3 .. 3)."""
        rows = []
        zys = [k["position"][1] for k in self.kids if any(c.get("isTrigger") for c in k.get("components", []))]
        for i in range(int(self.h * 2), -1, -1):
            y, row = i / 2, ""
            for j in range(25):
                x = -3 + j * 0.25
                ch = "."
                if any(abs(y - zy) < 0.01 for zy in zys):
                    ch = ":"
                if any(a <= x <= b and c <= y <= d for a, b, c, d in self.hazard_boxes):
                    ch = "x"
                if any(a <= x <= b and c <= y <= d for a, b, c, d in self.blocks):
                    ch = "#"
                row += ch
            rows.append(f"{y:5.1f} {row}")
        return "\n".join(rows)

    def check(self):
        faults = self.pattern_faults()
        # forward: what the chicken can reach from below; backward: what still leads to the top
        reach, y, ledge_narrow, layers = [(-2.5, 2.5)], 0.0, 9.0, []
        while y < self.h:
            f = self.free(y)
            new = [(a, b) for (a, b) in f if any(a <= rb and ra <= b for ra, rb in reach)]
            if not new:
                faults.append(f"blocked at y {y:.2f}")
                break
            layers.append((y, new))
            ledge_narrow = min(ledge_narrow, max(b - a for a, b in self.free(y, hazards=False)))
            reach, y = new, y + 0.05
        narrow, good = 9.0, None
        for y, ivs in reversed(layers):
            if good is not None:
                ivs = [(a, b) for (a, b) in ivs if any(a <= gb and ga <= b for ga, gb in good)]
            good = ivs
            if ivs:
                narrow = min(narrow, max(b - a for a, b in ivs))
            else:
                narrow = -1
        body, opening = narrow + 2 * HALF_W, ledge_narrow + 2 * HALF_W
        if body < 1.2:
            faults.append(f"safe gap {body:.2f} < 1.2")
        if opening < 1.5:
            faults.append(f"ledge opening {opening:.2f} < 1.5")
        for (xl, xr, yb, yt) in self.hazard_boxes:
            if xr > -3.375 and xl < 3.375 and yb < 3:
                faults.append(f"hazard reaches y {yb:.2f} in the first 3 units")
                break
        for (xl, xr, yb, yt) in self.hazard_boxes:
            if yt > self.h - 0.5:
                faults.append(f"hazard reaches y {yt:.2f}, into the next chunk")
                break
        for kind, entry, low, below in self.zones:
            lead = (low - entry) / CLIMB
            if not below and kind != "acorn" and lead < 0.8:
                faults.append(f"{kind} zone warns {lead:.2f} s before the chicken meets its path")
        if self.corridor:
            y0, y1 = self.corridor
            for (xl, xr, yb, yt) in self.sweeps + [(a - HALF_W, b + HALF_W, c - HALF_H, d + HALF_H)
                                                    for a, b, c, d in self.blocks]:
                if yb < y1 + 1 and yt > y0 and xr > -2.5 and xl < 2.5:
                    faults.append(f"boost corridor {y0}..{y1} crossed at y {yb:.2f}..{yt:.2f}")
                    break
        tag = "ok" if not faults else "FAULT " + "; ".join(faults)
        return f"{tag}: safe gap {body:.2f}, ledge opening {opening:.2f}, x 0 {self.straight_up()}", not faults

    def straight_up(self):
        """What a chicken that never steers meets on x 0."""
        for y in [i * 0.05 for i in range(int(self.h * 20))]:
            if any(xl < HALF_W and xr > -HALF_W and yb - HALF_H < y < yt + HALF_H for xl, xr, yb, yt in self.blocks):
                return f"stuck at {y:.1f}"
            if any(xl < 0 < xr and yb < y < yt for xl, xr, yb, yt in self.sweeps):
                return f"swept at {y:.1f}"
        return "clear" + (" (acorns)" if self.acorn else "")


    # ---- the forest boss's arena ----
    def forest_boss_instance(self, name, kind, x, y, mirror=False, rotation=0, **extra):
        node = {"name": name, "template": f"templates/bosses/forest/{kind}", "position": pos(x, y)}
        if mirror:
            node["scale"] = [-1, 1, 1]
        if rotation:
            node["rotation"] = [0, 0, round(rotation, 2)]
        node.update(extra)
        self.kids.append(node)
        return node

    def forest_boss_lever(self, i, at, spike, hit):
        """Lever i on its wall at `at`; its spike at `spike`, tip turned toward the boss's hit point."""
        turn = -math.degrees(math.atan2(hit[0] - spike[0], hit[1] - spike[1]))
        self.forest_boss_instance(f"Spike{i}", "Spike", *spike, rotation=turn)
        self.forest_boss_instance(f"Lever{i}", "Lever", *at, mirror=at[0] > 0,
                                  set={"firstBossLevers": {"spike": f"Spike{i}", "boss": "BossHolder/Boss/HitPoint"}})

def city(kind, h):
    return Chunk("city", kind, kind if kind.startswith("City") else "City" + kind, h)


# ---------------- city: medium to hard, saws and masks, tighter lanes ----------------
def City1():  # a turret on the left wall fires across the way in: climb through between two arrows; then a saw
    # rides the long girder and out over the right lane, and a mask from the right sends you back
    c = city("City1", 15)
    c.turret(-3.0, 4.5, 3.2, 6.5)
    c.ledge(L, 0.75, 6, "girder")
    c.saw(3.0, (-4.5, 7), (-3.5, 7), (1.5, 7), 13.5)
    c.masks(7.5, [((4.5, 12), (-0.5, 12))])
    c.ledge(2.5, 3.5, 13, "ac")
    return c


def City2():  # rubbish from the windows: through the centre gap between two girders, then trash rains down the
    # open alley, each pattern with its gap, while a turret on the left wall fires across the middle
    c = city("City2", 15)
    c.ledge(L, -0.75, 4.5, "girder")
    c.ledge(0.75, R, 4.5, "girder")
    # DestroyPos deep under the chunk: the next trash chunk's one (every spawner checks the one
    # falling pattern) then lies under this chunk's climb, not across it.
    c.trash(6.0, -12.0)
    c.turret(-3.0, 10.0, 7.0, 12.5)
    return c


def City3():  # neon staircase: signs left then right; masks fall down the centre and saws close its right side
    c = city("City3", 16)
    c.ledge(-3.25, -0.75, 5, "sign")
    c.ledge(0.75, 3.25, 8, "sign")
    c.masks(3.0, [((0, 14.5), (0, 10.5))])
    c.saw(7.5, (4.5, 12), (3.5, 12), (1.0, 12), 15)
    return c


def City4():  # the crushers: a wall slider comes out of the left wall, then one out of the right, each showing
    # its skull a second before it moves and slamming into its stop; a green mask closes the left at the top
    c = city("City4", 16)
    c.ledge(L, -1.75, 4.0, "awning")
    c.slider(6.5, -1, 0.5, shake=(5.0, 8.5))
    c.slider(10.0, 1, -0.5, shake=(8.5, 12.0))
    c.masks(8.5, [((-4.5, 13.5), (0.5, 13.5))], green=True)
    return c


def City5():  # a pillar of AC units with both sides open; masks fall down the left lane, saws close the right,
    # and a storm cloud over the rooftop spits down the right edge
    c = city("City5", 15)
    c.masks(3.0, [((-1.75, 13.5), (-1.75, 4.5))])
    c.ledge(0.5, 1.5, 6.5, "ac")
    c.ledge(0.5, 1.5, 7.5, "ac")
    c.saw(7.5, (4.5, 11), (3.5, 11), (0.25, 11), 14.5)
    c.cloud(2.25, 13.6, 9.5, 14.0)
    return c


def City6():  # acorn rain down the alley; the stones close the left edge, a saw band waits on top
    c = city("City6", 16)
    c.ledge(0.75, R, 4, "girder")
    c.acorns(5, 11, -14, (L, -2.25, 8.5), "girder")
    c.saw(10, (4.5, 14), (3.5, 14), (0.5, 14), 15.5)
    return c


def Saws1():  # the saw lift: saws rise up the centre and back; climb left of it, then cross over its top
    c = city("Saws1", 16)
    c.ledge(L, -2.25, 5, "girder")
    c.ledge(0.75, R, 8.5, "girder")
    c.saw(5.5, (0, 3.5), (0, 4.5), (0, 11), 15, below=True)
    c.masks(9.0, [((-4.5, 14), (-0.5, 14))])
    return c


def Saws2():  # the long band: saws sweep the sign and all but the left edge; green masks then close the left lane
    c = city("Saws2", 16)
    c.ledge(0.25, 2.75, 5, "sign")
    c.saw(3.0, (4.5, 8), (3.5, 8), (-1, 8), 15)
    c.masks(6.5, [((-1.75, 14.5), (-1.75, 11))], green=True)
    return c


def Saws3():  # the saw slope: saws run down a diagonal from the top right; slip past its foot and climb above it
    c = city("Saws3", 16)
    c.ledge(L, -0.75, 3.5, "girder")
    c.saw(3.0, (4.5, 13.5), (2.5, 13.5), (-0.5, 6.5), 15.5)
    c.ledge(-3.5, -2.5, 9.5, "ac")
    c.masks(8.5, [((-4.5, 12.5), (-2, 12.5))])
    return c


def Boosts1():  # saws on the left, boost up the right of centre, masks meet at a door after it
    c = city("Boosts1", 19)
    c.ledge(L, -0.75, 3.5, "girder")
    c.saw(2.5, (-4.5, 5), (-3.5, 5), (-0.5, 5), 16.5)
    c.boost(1, 6.5, 14)
    c.masks(13.5, [((-4.5, 16), (-1, 16)), ((4.5, 16), (1.5, 16))])
    return c


def Boosts2():  # squeeze between two AC units into a boost on the left; saws drop down the right lane after it
    c = city("Boosts2", 20)
    c.ledge(-2.0, -1.0, 3.5, "ac")
    c.ledge(0.5, 1.5, 3.5, "ac")
    c.masks(2.0, [((4.5, 5), (1, 5))])
    c.boost(-1.25, 6.5, 13.5)
    c.saw(13.0, (1.75, 18.5), (1.75, 17.5), (1.75, 15.5), 19)
    return c


def Boosts3():  # masks fall beside an awning before a boost up the centre; saws from the right and an awning after
    c = city("Boosts3", 20)
    c.ledge(L, -1.75, 4, "awning")
    c.masks(2.0, [((1.25, 6.0), (1.25, 3.5))])
    c.boost(0, 7.5, 14.5)
    c.saw(14.0, (4.5, 16.5), (3.5, 16.5), (0.5, 16.5), 19.5)
    c.ledge(L, -1.75, 18.5, "awning")
    return c


def sky(kind, h):
    return Chunk("sky", kind, kind, h)


def Sky1():  # crossfire: mask rows from alternate sides, then saws drop down the middle
    c = sky("Sky1", 16)
    c.masks(3.0, [((-4.5, 4.5), (0, 4.5)), ((4.5, 9), (0, 9))])
    c.ledge(1.25, R, 13, "cloud")
    c.saw(8.0, (0, 14.5), (0, 14.5), (0, 11.5), 15.5)
    return c


def Sky2():  # storm lanes: masks fall down both outer lanes, then a saw band closes the centre above them
    c = sky("Sky2", 16)
    c.masks(3.0, [((-1.75, 9), (-1.75, 4.0)), ((1.75, 9), (1.75, 4.0))], green=True)
    c.saw(8.5, (0, 15), (-1.5, 14), (1.5, 14), 15.5)
    c.ledge(-0.75, 0.75, 15, "cloud")
    return c


def Sky3():  # acorn rain between clouds, then saws sweep a slope from the right and a mask crosses above
    c = sky("Sky3", 17)
    c.ledge(L, -1.25, 4, "cloud")
    c.acorns(5, 10.5, -14, (2.25, R, 8), "cloud")
    c.saw(10.0, (4.5, 11.5), (3.5, 11.5), (0, 14), 16)
    c.masks(11.0, [((-4.5, 15), (-1.5, 15))])
    return c


# ---------------- merchants: gentle arenas, an open stall-sized area, no hazards ----------------
def merchant(kind, h=14):
    c = Chunk("merchant", kind, kind, h)
    return c


def MerchantForest():  # a clearing between two low branches; the stall stands in the middle
    c = merchant("MerchantForest")
    c.ledge(L, -2.25, 3.5, "wood")
    c.ledge(2.25, R, 3.5, "wood")
    c.marker("MerchantPlace", 0, 7)
    c.ledge(L, -0.75, 11.5, "wood")
    return c


def MerchantForestRemove():  # the stall on the right of a clearing, a log overhead on the left
    c = merchant("MerchantForestRemove")
    c.ledge(2.25, R, 4, "wood")
    c.marker("MerchantPlace", 0.75, 7.5)
    c.ledge(L, -0.75, 10.5, "wood")
    c.ledge(0.75, R, 12.5, "wood")
    return c


def MerchantCity():  # a street market: awnings over both walls, the stall between them
    c = merchant("MerchantCity")
    c.ledge(L, -1.75, 4, "awning")
    c.ledge(1.75, R, 4, "awning")
    c.marker("MerchantPlace", 0, 7)
    c.ledge(0.75, R, 11, "girder")
    return c


def MerchantCityRemove():  # under the neon sign: AC units on the walls, the stall left of centre
    c = merchant("MerchantCityRemove")
    c.ledge(2.5, 3.5, 4, "ac")
    c.ledge(-3.5, -2.5, 5, "ac")
    c.marker("MerchantPlace", -0.5, 7.5)
    c.ledge(0.75, 3.25, 11.5, "sign")
    return c


def MerchantSky():  # the stall on a long cloud by the left edge, open sky to its right
    c = merchant("MerchantSky")
    c.ledge(L, -1.25, 4.5, "cloud")
    c.marker("MerchantPlace", -1.25, 6.5)
    c.ledge(1.25, R, 11, "cloud")
    return c


# ---------------- boss arenas: empty of their boss, tall, with the level's fixtures ----------------
def boss(kind, h=22):
    return Chunk("boss", kind, kind, h)


def BossForest():  # the forest boss's clearing: two levers up the walls, the boss under its crown, the gate above
    c = boss("BossForest", 18)
    # The intro: the run pauses with the chicken just inside; the camera shows the snakes and the
    # levers low down, then the boss dropping in, and locks on the arena (view y 1.25 .. 13.25).
    c.zone("BossIntro", 2.5, {"type": "firstBoss", "firstPos": "IntroLow", "secondPos": "IntroBoss",
                              "bossPos": "ArenaView", "anim": ["BossHolder", "LeverHints"],
                              "snake": ["Snake1", "Snake2"], "boss": "BossHolder/Boss", "st": "BossHolder/Boss"})
    c.marker("IntroLow", 0, 4.8)
    c.marker("IntroBoss", 0, 9.4)
    c.marker("ArenaView", 0, 7.25)
    c.forest_boss_instance("Snake1", "Snake", -2.9, 2.6)
    c.forest_boss_instance("Snake2", "Snake", 2.9, 3.6, mirror=True)
    # The boss: a solid stump in the middle of the top; spits fan down from its mouth (y 9.6).
    c.forest_boss_instance("BossHolder", "ForestBoss", 0, 10.6)
    c.blocks.append((-1.35, 1.35, 10.7 - 1.3, 10.7 + 1.3))
    # Lever 1 low on the left wall, lever 2 higher on the right: a zig-zag up the arena, the
    # spits' fan leaving a lane beside each. Each lever's spike waits on its wall, aimed at the boss.
    hit = (0, 10.5)
    c.forest_boss_lever(1, (-2.6, 4.4), (-2.9, 5.6), hit)
    c.forest_boss_lever(2, (2.6, 6.0), (2.95, 7.3), hit)
    c.forest_boss_instance("LeverHints", "LeverHints", 0, 0, overrides={
        "Left": {"position": pos(-2.6, 5.1)}, "Right": {"position": pos(2.6, 6.7)}})
    # The boss rests after every eight volleys; meanwhile a spiked log closes one lane past it.
    c.forest_boss_instance("Blocker1", "Blocker", -2.0, 11.4)
    c.forest_boss_instance("Blocker2", "Blocker", 2.0, 11.4, mirror=True)
    c.kids.append({"name": "BossController", "position": pos(0, 0), "components": [
        {"type": "firstBossController", "st": "BossHolder/Boss", "blocker": ["Blocker1", "Blocker2"],
         "boss": "BossHolder/Boss"}]})
    # The finale: explosions round the boss's mouth (the first spot only marks the centre), each
    # swallowing the spits that still leave it, the camera close on FinalSpot with the chicken in
    # view below, then the reward where the boss stood.
    spots = [(0, 10.6), (-0.6, 9.9), (0.7, 9.5), (0, 10.3), (-0.8, 10.3), (0.8, 10.4)]
    for i, (x, y) in enumerate(spots, 1):
        c.marker(f"ExplosionSpot{i}", x, y)
    c.marker("FinalSpot", 0, 8.6)
    coins = [(0, 9.8), (-0.8, 10.3), (0.8, 10.3), (-1.2, 11.1), (0, 11.1), (1.2, 11.1), (-0.8, 11.9), (0.8, 11.9),
             (0, 12.5)]
    for i, (x, y) in enumerate(coins, 1):
        c.marker(f"RewardCoin{i}", x, y)
    c.kids.append({"name": "BossCoins", "position": pos(0, 0), "components": [
        {"type": "coinSpawner", "coin": "templates/pickups/Coin",
         "spots": [f"RewardCoin{i}" for i in range(1, len(coins) + 1)], "TotalCoins": 100}]})
    c.kids.append({"name": "BossPhases", "position": pos(0, 0), "components": [
        {"type": "phaseController", "spike": ["Spike1", "Spike2"], "boss": "BossHolder/Boss/HitPoint",
         "bossHolder": "BossHolder", "bossController": "BossController", "bossRender": "BossHolder/Boss/Body",
         "explosion": "templates/bosses/forest/Explosion",
         "spots": [f"ExplosionSpot{i}" for i in range(1, len(spots) + 1)], "finalSpot": "FinalSpot",
         "cp": "BossCoins"}]})
    # Out of the clearing: the lock ends above the boss, a short look at the gate, then the gate,
    # all in view of FinalSpot (view y 2.6 .. 14.6 once the close-up ends), where the camera stays.
    c.finish_chunk(12.0)
    c.zone("GateView", 12.8, {"type": "cinematicTrigger", "firstPos": "GatePoint", "lockPos": "GateLock"})
    c.marker("GatePoint", 0, 15.0)
    c.marker("GateLock", 0, 12.0)
    c.zone("MusicCity", 13.6, {"type": "UniqueSounds", "FirstOST": 1, "SecondOST": 2})
    c.ceiling_pass(14.0, 1)
    return c


def SemiBossCity():  # a rooftop arena between girders; saws on the right; the gate to the sky at the top
    c = boss("SemiBossCity")
    c.ledge(L, -2.25, 4, "girder")
    c.ledge(2.25, R, 4, "girder")
    c.saw(6.0, (4.5, 10), (3.5, 10), (1.0, 10), 13)
    c.ledge(-3.5, -2.5, 15, "ac")
    c.finish_chunk(17.5)
    c.ceiling_pass(20.5, 2)
    return c


def BossCity():  # an alley arena with awnings and a mask row from the right; the gate to the sky at the top
    c = boss("BossCity", 23)
    c.ledge(L, -1.75, 5, "awning")
    c.ledge(1.75, R, 9, "awning")
    c.masks(6.0, [((4.5, 12), (1.0, 12))])
    c.zone("SawEnd", 15, {"type": "SawFinisher", "LeaveAnim": None})
    c.ledge(-3.25, -0.75, 16, "sign")
    c.finish_chunk(18.5)
    c.ceiling_pass(21.5, 2)
    return c


def build_all():
    return [City1, City2, City3, City4, City5, City6, Saws1, Saws2, Saws3, Boosts1, Boosts2, Boosts3,
            Sky1, Sky2, Sky3, MerchantForest, MerchantForestRemove, MerchantCity, MerchantCityRemove,
            MerchantSky, BossForest, SemiBossCity, BossCity]


if __name__ == "__main__":
    ok = True
    for fn in build_all():
        c = fn()
        line, good = c.write()
        ok &= good
        print(f"{c.folder}/{c.kind}: {line}")
        if os.environ.get("PICTURE") in (c.kind, "all"):
            print(c.picture())
    sys.exit(0 if ok else 1)
