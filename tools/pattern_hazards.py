"""Layout helpers for the shooters, skull rows, trash drops, wall sliders, moving stones and fireflies
of the chunk generators (tools/forest_b_chunks.py, tools/city_sky_chunks.py), with their checks.

A chunk class mixes PatternHazards in; it must offer `kids` (the root's children), `uid(base)`,
`sweeps` (chicken-centre boxes a hazard may cover: x0, x1, y0, y1), `blocks` (solid boxes) and `h`.
`pattern_faults()` lists what breaks the rules below, one text each:

- a shooter is in view when it first fires after its zone lets it (it fires 1.95 s after the chicken
  enters the zone: 1 s of the zone's delay, 0.5 s to the trigger, 0.45 s of the swelling tell), and
  its zone comes early enough that the first shot flies before the chicken reaches the shot's line;
- it stops (its exit zone) once the chicken is above its line and before it leaves the view below;
- an arrow breaks on any trigger it meets, so no zone may lie on an arrow's line;
- skull rows, shot lines and a trash drop's stretch share their heights with no other hazard path:
  the player must be free to pick a side, wait below a line or reach a gap;
- nothing that strikes or comes into view in the first 3 units (the seam);
- the zones that anything switches (moving stones, shakes) lie away from mover paths and from under a
  trash drop, which falls through everything below it.
Moving stones and wall sliders count as always present along their whole path in the static safe-line
check of the generators (they are added to `blocks` and `sweeps`), and a cloud's falling spits as a
column below it.
"""
import math

HALF_W, HALF_H = 0.38, 0.475       # chicken collider halves
SAFETY = 0.08                      # margin the autoplay player keeps
FIRST_SHOT = 1.95                  # seconds from entering a shooter zone to its first shot
CLIMB = 0.9                        # units a second at the start of a run
FAST_CLIMB = 1.8                   # with peppers
VIEW_HALF = 6                      # the view shows 6 units above and below the chicken
SHOTS = {  # template: (what it fires, half height of the shot's box, travels along a line)
    "ShooterPlant": ("Spit", 0.15, True),
    "ShooterTurret": ("Arrow", 0.05, True),
    "ShooterCloud": ("Spit", 0.15, True),
    "PetalPlant": ("Petal", 0.15, False),
}
MUZZLES = {"ShooterPlant": (0.55, 0.18), "ShooterTurret": (0.62, 0.24), "ShooterCloud": (0.0, -0.45),
           "PetalPlant": (0.05, 0.5)}
ROW_XS = (-2.675, -1.475, -0.275)  # skull centres of the left row's template; the right row mirrors them
ROW_SHIFT = 0.3                    # rows stand this far out from the middle
TRASH_RISE = 11                    # a trash pattern appears this far above the chicken's entry
TRASH_GAPS = [(-0.17, 0.6), (-2.05, -1.0), (0.75, 2.0)]  # chicken-centre x inside the gaps of A, B, C
SLIDER_HALF = (1.15, 0.5)          # half size of a wall slider's hit box


def pos(x, y):
    return [x, y, 0]


def zone_node(name, y, comp, h=1.0, offset=0.0):
    box = {"type": "BoxCollider2D", "size": [6.75, h], "isTrigger": True}
    if offset:
        box["offset"] = [0, offset]
    return {"name": name, "position": pos(0, y), "components": [box, comp]}


class PatternHazards:
    def _p(self):
        if not hasattr(self, "_pattern"):
            self._pattern = {"shooters": [], "skulls": [], "trash": [], "switches": [], "movers": []}
        return self._pattern

    # ---- shooters ----
    def shooter(self, kind, x, y, zone_y, exit_y):
        """A shooter on the wall x is nearest to (facing the middle; a cloud fires down), switched on by
        a zone at zone_y (a second after the chicken enters it) and off by one at exit_y."""
        name = self.uid("Shooter")
        node = {"name": name, "template": f"templates/hazards/{kind}", "position": pos(x, y)}
        mx, my = MUZZLES[kind]
        facing = 1
        if kind != "ShooterCloud" and x > 0:
            facing = -1
            node["scale"] = [-1, 1, 1]
            if SHOTS[kind][2]:
                node["overrides"] = {"Muzzle": {"rotation": [0, 0, 180]}}
        self.kids.append(node)
        self.kids.append(zone_node(self.uid("ShootersOn"), zone_y,
                                   {"type": "enemiesActivators", "st": [name], "isExit": False}))
        self.kids.append(zone_node(self.uid("ShootersOff"), exit_y,
                                   {"type": "enemiesActivators", "st": [name], "isExit": True}))
        muzzle = (x + mx * facing, y + my)
        shot, half, line = SHOTS[kind]
        if shot == "Spit" and kind != "ShooterCloud":
            self.kids.append({"name": self.uid("SpitStop"), "template": "templates/hazards/SpitBarrier",
                              "position": pos(3.7 * -facing, muzzle[1])})
        if kind == "ShooterCloud":
            # The spits fall down a column under the cloud: a path that is always taken.
            self.sweeps.append((muzzle[0] - half - HALF_W - SAFETY, muzzle[0] + half + HALF_W + SAFETY,
                                -99, muzzle[1] + half + HALF_H))
        self._p()["shooters"].append({"kind": kind, "at": (x, y), "muzzle": muzzle, "zone": zone_y,
                                      "exit": exit_y, "shot": shot, "half": half, "line": line and kind != "ShooterCloud",
                                      "facing": facing})
        return name

    def plant(self, x, y, zone_y, exit_y, petals=False):
        return self.shooter("PetalPlant" if petals else "ShooterPlant", x, y, zone_y, exit_y)

    def turret(self, x, y, zone_y, exit_y):
        return self.shooter("ShooterTurret", x, y, zone_y, exit_y)

    def cloud(self, x, y, zone_y, exit_y):
        return self.shooter("ShooterCloud", x, y, zone_y, exit_y)

    # ---- skulls ----
    def skulls(self, low_y, high_y):
        """Two skull rows: the lower one strikes its right half with the upper one's left half, five
        seconds later its left half with the upper one's right half, and so on, each two seconds
        after its markers show."""
        rows = {"LowLeft": ("Left", low_y), "LowRight": ("Right", low_y), "HighRight": ("Right", high_y),
                "HighLeft": ("Left", high_y)}
        # Each row stands ROW_SHIFT out from the middle, so the inner skulls of the halves do not overlap.
        for name, (side, y) in rows.items():
            self.kids.append({"name": "Skulls" + name, "template": f"templates/hazards/SkullRow{side}",
                              "position": pos(ROW_SHIFT * (-1 if side == "Left" else 1), y)})
        marks = []
        for i, (side, y) in enumerate([rows["LowLeft"], rows["HighRight"], rows["LowRight"], rows["HighLeft"]]):
            marks.append(f"SkullMark{i + 1}")
            self.kids.append({"name": marks[-1],
                              "position": pos((ROW_XS[1] - ROW_SHIFT) * (1 if side == "Left" else -1), y)})
        self.kids.append({"name": "Skulls", "components": [{
            "type": "SkullsManager", "FirstLayout": ["SkullsLowLeft"], "SecondLayout": ["SkullsLowRight"],
            "ThirdLayout": ["SkullsHighRight"], "ForthLayout": ["SkullsHighLeft"],
            "Warning": "templates/hazards/SkullWarning", "WarningPositions": marks}]})
        self._p()["skulls"] += [low_y, high_y]

    # ---- trash ----
    def trash(self, entry_y, destroy_y, shaker=True):
        """A trash drop: the chicken entering the zone at entry_y starts the warning; a pattern appears
        TRASH_RISE above it 2.5 s later, falls, and goes at destroy_y; 2.5 s later it warns again.
        The zone object sits 22 units below where patterns appear (its collider is lifted to entry_y).
        With `shaker`, the patterns land on a shaking dump at destroy_y."""
        base = entry_y + TRASH_RISE - 22
        self.kids.append(zone_node("TrashZone", base, {"type": "trashWarning", "trashPattern": [
            f"templates/hazards/TrashPattern{k}" for k in "ABC"]}, offset=entry_y - base))
        self.kids.append({"name": "TrashBottom", "components": [
            {"type": "trashSpawning", "ts": "TrashZone", "DestroyPos": "TrashBottom/DestroyPos"}],
            "children": [{"name": "DestroyPos", "position": pos(0, destroy_y)}]})
        if shaker:
            self.kids.append({"name": "TrashDump", "position": pos(0, destroy_y),
                              "components": [{"type": "BoxCollider2D", "size": [6.75, 0.5], "isTrigger": True},
                                             {"type": "hazardShaker", "canShake": True}]})
        self._p()["trash"].append((entry_y, destroy_y))

    # ---- wall slider ----
    def slider(self, y, side, reach_x, reach=2.5, speed=3.0, shake=None):
        """A wall slider coming out of the wall on `side` (-1 left, 1 right) until its inner end is at
        reach_x, waiting `reach` seconds at each end with its skull shown for the last one. It stops
        0.5 short of each waypoint. With `shake` (y0, y1), its hits shake the camera between zones at
        those heights."""
        name = self.uid("Slider")
        rest = side * 3.9                         # retracted: its inner 0.7 still shows at the edge
        out = reach_x + side * SLIDER_HALF[0]     # extended centre
        a = (rest + side * 0.5, y)
        b = (out - side * 0.5, y)
        self.kids += [{"name": name + "Rest", "position": pos(*a)}, {"name": name + "Out", "position": pos(*b)}]
        node = {"name": name, "template": "templates/hazards/WallSlider", "position": pos(rest, y),
                "set": {"wallSlider": {"waypoints": [name + "Rest", name + "Out"], "reachTimer": reach,
                                       "speed": speed}},
                "overrides": {"Skull": {"position": [-side * 0.7, 0.95, 0]}}}
        self.kids.append(node)
        lo, hi = sorted((rest, out))
        self.sweeps.append((lo - SLIDER_HALF[0] - HALF_W - SAFETY, hi + SLIDER_HALF[0] + HALF_W + SAFETY,
                            y - SLIDER_HALF[1] - HALF_H - SAFETY, y + SLIDER_HALF[1] + HALF_H + SAFETY))
        if shake:
            self.kids.append({"name": name + "Stop", "position": pos(out - side * (SLIDER_HALF[0] - 0.1), y),
                              "components": [{"type": "BoxCollider2D", "size": [0.3, 0.6], "isTrigger": True},
                                             {"type": "hazardShaker"}]})
            for zy, leave in ((shake[0], False), (shake[1], True)):
                self.kids.append(zone_node(self.uid("ShakeOff" if leave else "ShakeOn"), zy,
                                           {"type": "shakeDesactivator", "hs": [name + "Stop"], "isExit": leave}))
                self._p()["switches"].append(zy)
        self._p()["movers"].append((lo - SLIDER_HALF[0], hi + SLIDER_HALF[0], y - 0.5, y + 0.5))
        return name

    # ---- moving stones ----
    def moving_stone(self, y, x_a, x_b, zone_y, exit_y, long=False, speed=1.2):
        """A stone block that shuttles between x_a and x_b (turning 0.5 short of each) once the zone
        at zone_y is entered, and stops where it is at exit_y. Anything entering the zones counts."""
        name = self.uid("MovingStone")
        w = 3 if long else 1.5
        self.kids += [{"name": name + "A", "position": pos(x_a, y)}, {"name": name + "B", "position": pos(x_b, y)}]
        self.kids.append({"name": name, "template": "templates/hazards/" + ("MovingStoneLong" if long else "MovingStone"),
                          "position": pos(x_a + (0.5 if x_b > x_a else -0.5), y),
                          "set": {"platformPatrol": {"waypoints": [name + "B", name + "A"], "speed": speed}}})
        for zy, leave in ((zone_y, False), (exit_y, True)):
            self.kids.append(zone_node(self.uid("StonesOff" if leave else "StonesOn"), zy,
                                       {"type": "stonesActivators", "ms": [name], "isExit": leave}))
            self._p()["switches"].append(zy)
        lo, hi = sorted((x_a, x_b))
        self.blocks.append((lo + 0.5 - w / 2, hi - 0.5 + w / 2, y - 0.5, y + 0.5))
        self._p()["movers"].append((lo - w / 2, hi + w / 2, y - 0.5, y + 0.5))
        return name

    # ---- fireflies ----
    def firefly(self, x, y):
        self.kids.append({"name": self.uid("Firefly"), "template": "templates/hazards/Firefly", "position": pos(x, y)})

    # ---- checks ----
    def _trigger_bands(self):
        bands = [(self.h - 2 - 0.25, self.h - 2 + 0.25)]  # the chunk's spawner marker
        for k in self.kids:
            for c in k.get("components", []):
                if c.get("type") == "BoxCollider2D" and c.get("isTrigger") and c["size"][0] > 3:
                    y = k["position"][1] + c.get("offset", [0, 0])[1]
                    bands.append((y - c["size"][1] / 2, y + c["size"][1] / 2))
        return bands

    def _free(self, y, lo=-2.5, hi=2.5):
        """Chicken-centre x ranges at height y that no ledge and no always-present path covers."""
        cuts = [(x0 - HALF_W, x1 + HALF_W) for (x0, x1, y0, y1) in self.blocks if y0 - HALF_H < y < y1 + HALF_H]
        cuts += [(x0, x1) for (x0, x1, y0, y1) in self.sweeps if y0 < y < y1]
        out, x = [], lo
        for a, b in sorted(cuts):
            if a > x:
                out.append((x, min(a, hi)))
            x = max(x, b)
            if x >= hi:
                break
        if x < hi:
            out.append((x, hi))
        return out

    def _heights(self, y0, y1, step=0.05):
        return [y0 + i * step for i in range(int((y1 - y0) / step) + 1)]

    def pattern_faults(self):
        p, faults = self._p(), []
        for s in p["shooters"]:
            sy, zone, exit_y, my = s["at"][1], s["zone"], s["exit"], s["muzzle"][1]
            entry = zone - 0.5 - HALF_H
            tag = f"{s['kind']} at y {sy}"
            if sy - entry > VIEW_HALF - 0.5 or sy < entry + FIRST_SHOT * FAST_CLIMB - VIEW_HALF + 0.5:
                faults.append(f"{tag}: out of view at its first shot (zone {zone})")
            if zone < 3:
                faults.append(f"{tag}: zone {zone} in the first 3 units")
            if exit_y > sy + VIEW_HALF or exit_y > self.h - 0.5:
                faults.append(f"{tag}: exit zone {exit_y} too high")
            if s["line"]:
                band = (my - s["half"] - HALF_H - SAFETY, my + s["half"] + HALF_H + SAFETY)
                if band[0] - entry < FIRST_SHOT * CLIMB:
                    faults.append(f"{tag}: the chicken meets the line before the first shot")
                if exit_y - 0.5 - HALF_H < band[1]:
                    faults.append(f"{tag}: exit zone {exit_y} below the top of its line")
                if s["shot"] == "Arrow":
                    for b0, b1 in self._trigger_bands():
                        if b0 < my + s["half"] and b1 > my - s["half"]:
                            faults.append(f"{tag}: a trigger zone lies on the arrows' line ({b0:.2f}..{b1:.2f})")
                if my - s["half"] < 3:
                    faults.append(f"{tag}: its line is in the first 3 units")
        for y in p["skulls"]:
            if y - 0.5 < 3 or y + 0.5 > self.h - 0.5:
                faults.append(f"skull row at y {y} reaches the seam or the next chunk")
            # Either half may strike: both sides must stay open at the row's heights.
            for h in self._heights(y - 0.45 - HALF_H - SAFETY, y + 0.45 + HALF_H + SAFETY):
                free = self._free(h)
                if not any(a < -1.0 for a, b in free) or not any(b > 1.0 for a, b in free):
                    faults.append(f"skull row at y {y}: a side is closed at y {h:.2f}")
                    break
        for entry_y, destroy_y in p["trash"]:
            if entry_y < 3:
                faults.append(f"trash zone {entry_y} in the first 3 units")
            if destroy_y >= entry_y:
                faults.append("trash: DestroyPos is not below the zone")
            top = entry_y + TRASH_RISE
            for zy in p["switches"]:
                if zy < top:
                    faults.append(f"trash falls through the switch zone at y {zy}")
            # Every pattern's gap must be open at every height the drop passes the chicken.
            for h in self._heights(entry_y - HALF_H, top):
                free = self._free(h)
                if not all(any(min(b, g1) - max(a, g0) >= 0.3 for a, b in free) for g0, g1 in TRASH_GAPS):
                    faults.append(f"trash: a gap is closed at y {h:.2f}")
                    break
        for zy in p["switches"]:
            # Anything switches these zones: no mover's box may pass through one.
            hazards = [(x0 + HALF_W, x1 - HALF_W, y0 + HALF_H, y1 - HALF_H) for (x0, x1, y0, y1) in self.sweeps]
            for (x0, x1, y0, y1) in hazards + p["movers"]:
                if y0 < zy + 0.5 and y1 > zy - 0.5 and x1 > -3.375 and x0 < 3.375:
                    faults.append(f"a moving part crosses the switch zone at y {zy}")
                    break
            for s in p["shooters"]:
                if s["line"] and abs(s["muzzle"][1] - zy) < 0.5 + s["half"]:
                    faults.append(f"the shots at y {s['muzzle'][1]} cross the switch zone at y {zy}")
        return faults
