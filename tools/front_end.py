#!/usr/bin/env python3
"""Writes the front end's assets: the screen templates (main menu, skin shop, shop, credits,
settings, first-run note, HUD, pause, energy icon, save notice, splash, tutorial), their animation
controllers and clips, and the playable chicken skins with their controllers. Run from the
repository root; edit the layouts here and run it again rather than editing the JSON it writes.

Layout units are those of the 1080 x 1920 reference canvas, y counting from the bottom."""
import json
import os
import sys

ROOT = sys.argv[1] if len(sys.argv) > 1 else "assets"
SCREENS = "templates/screens"
ANIM = "animations"

DARK = "#2a1d1a"
CREAM = "#fff6e4"
BROWN = "#7a4a22"
WHITE = "#ffffff"


# ---------------------------------------------------------------- writing

def _inline(value):
    return isinstance(value, list) and all(not isinstance(v, (list, dict)) for v in value)


def dump(value, indent=0):
    """JSON with two-space indents and short lists of numbers or texts on one line."""
    pad = "  " * indent
    if isinstance(value, dict):
        if not value:
            return "{}"
        items = [f'{pad}  {json.dumps(k, ensure_ascii=False)}: {dump(v, indent + 1)}' for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + pad + "}"
    if isinstance(value, list):
        if not value:
            return "[]"
        if _inline(value) or all(_inline(v) for v in value) and len(value) <= 4 and \
                all(all(isinstance(x, (int, float)) for x in v) for v in value):
            return json.dumps(value, ensure_ascii=False)
        items = [pad + "  " + dump(v, indent + 1) for v in value]
        return "[\n" + ",\n".join(items) + "\n" + pad + "]"
    return json.dumps(value, ensure_ascii=False)


def write(rel, data):
    path = os.path.join(ROOT, rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8") as f:
        f.write(dump(data) + "\n")


# ---------------------------------------------------------------- building blocks

def rect(pos=(0, 0), size=(100, 100), anchor=(0.5, 0.5), anchor_max=None, pivot=(0.5, 0.5)):
    amax = anchor_max if anchor_max is not None else anchor
    return {"type": "RectTransform", "anchorMin": list(anchor), "anchorMax": list(amax), "pivot": list(pivot),
            "anchoredPosition": list(pos), "sizeDelta": list(size)}


def full():
    return rect((0, 0), (0, 0), (0, 0), (1, 1))


def node(name, *components, children=(), active=True, scale=None):
    n = {"name": name}
    if not active:
        n["active"] = False
    if scale is not None:
        n["scale"] = list(scale)
    n["components"] = list(components)
    if children:
        n["children"] = list(children)
    return n


def image(sprite=None, color=None, raycast=False, aspect=False):
    c = {"type": "Image"}
    if sprite:
        c["sprite"] = sprite
    if color:
        c["color"] = color
    c["raycastTarget"] = raycast
    if aspect:
        c["preserveAspect"] = True
    return c


def text(t, size=56, color=WHITE, align="MiddleCenter"):
    return {"type": "Text", "text": t, "fontSize": size, "color": color, "alignment": align,
            "raycastTarget": False}


def call(target, method, arg=None):
    c = {"target": target, "method": method}
    if arg is not None:
        c["arg"] = arg
    return c


def button(*calls):
    return {"type": "Button", "onClick": list(calls)}


def animator(controller, unscaled=False):
    c = {"type": "Animator", "controller": controller}
    if unscaled:
        c["unscaledTime"] = True
    return c


def sound(name, clip, volume=0.8):
    return node(name, {"type": "AudioSource", "clip": clip, "volume": volume})


def label(name, t, pos, size, font=56, color=WHITE, anchor=(0.5, 0.5), align="MiddleCenter"):
    return node(name, rect(pos, size, anchor), text(t, font, color, align))


def icon(name, sprite, pos, size, anchor=(0.5, 0.5), active=True):
    return node(name, rect(pos, size, anchor), image(sprite), active=active)


def wide_button(name, sprite, caption, pos, calls, icon_sprite=None, size=(620, 150), anchor=(0.5, 0.5),
                font=54):
    kids = []
    if icon_sprite:
        kids.append(icon("Icon", icon_sprite, (100, 4), (90, 90), (0, 0.5)))
    kids.append(label("Label", caption, (45 if icon_sprite else 0, 4), (440, 120), font))
    return node(name, rect(pos, size, anchor), image(sprite, raycast=True), button(*calls), children=kids)


def round_button(name, sprite, pos, size, calls, anchor=(0.5, 0.5), extra=(), children=()):
    return node(name, rect(pos, size, anchor), image(sprite, raycast=True), button(*calls), *extra,
                children=children)


def shade(alpha="b0"):
    return node("Shade", full(), image(color="#1a1010" + alpha, raycast=True))


def template(root):
    return {"root": root}


# ---------------------------------------------------------------- clips and controllers

def clip(name, length, curves=(), events=(), loop=False):
    c = {"name": name, "length": length}
    if loop:
        c["loop"] = True
    if events:
        c["events"] = list(events)
    c["curves"] = list(curves)
    return c


def curve(prop, keys, path=None, step=False):
    c = {}
    if path:
        c["path"] = path
    c["property"] = prop
    if step:
        c["interpolation"] = "step"
    c["keys"] = [list(k) for k in keys]
    return c


def scale_curves(keys, path=None):
    return [curve("localScale.x", keys, path), curve("localScale.y", keys, path)]


def event(time, method, target=None):
    e = {"time": time, "method": method}
    if target is not None:
        e["target"] = target
    return e


def state(name, clip_file=None, transitions=(), behaviours=(), speed=None):
    s = {"name": name}
    if clip_file:
        s["clip"] = clip_file
    if speed is not None:
        s["speed"] = speed
    if behaviours:
        s["behaviours"] = list(behaviours)
    s["transitions"] = list(transitions)
    return s


def on(trigger, to):
    return {"to": to, "conditions": [{"trigger": trigger}]}


def after(to, exit_time=1.0):
    return {"to": to, "exitTime": exit_time}


def controller(name, triggers, states, default=None, layers=None):
    params = [{"name": t, "type": "trigger"} for t in triggers]
    if layers is None:
        layers = [{"name": "Base", "defaultState": default or states[0]["name"], "states": states}]
    return {"name": name, "parameters": params, "layers": layers}


POP_IN, POP_OUT, HIDDEN, PULSE = ("screen_pop_in.clip.json", "screen_pop_out.clip.json", "screen_hidden.clip.json",
                                  "screen_pulse.clip.json")


def write_animations():
    write(f"{ANIM}/screen_shown.clip.json", clip("screen_shown", 0, scale_curves([[0, 1.0]])))
    write(f"{ANIM}/screen_shake.clip.json", clip("screen_shake", 0.3, [
        curve("localEulerAngles.z", [[0, 0], [0.06, 6], [0.12, -6], [0.18, 4], [0.24, -2], [0.3, 0]])]))
    # The menu's groups: away on "Start" (for the run) and "Credits" (a panel over them), back on "Back".
    # Every state consumes every trigger, so none is left waiting to fire later.
    write(f"{ANIM}/MenuGroup.json", controller("MenuGroup", ["Start", "Credits", "Back"], [
        state("Shown", "screen_shown.clip.json",
              [on("Start", "Leaving"), on("Credits", "Leaving"), on("Back", "Shown")]),
        state("Leaving", POP_OUT, [on("Back", "Entering"), on("Start", "Leaving"), on("Credits", "Leaving"),
                                   after("Gone")]),
        state("Gone", HIDDEN, [on("Back", "Entering"), on("Start", "Gone"), on("Credits", "Gone")]),
        state("Entering", POP_IN, [on("Start", "Leaving"), on("Credits", "Leaving"), after("Shown")]),
    ]))
    # Shown when its panel is switched on (the animator starts over), away on "Back".
    write(f"{ANIM}/BackMenuIcons.json", controller("BackMenuIcons", ["Back"], [
        state("Entering", POP_IN, [on("Back", "Leaving"), after("Shown")]),
        state("Shown", "screen_shown.clip.json", [on("Back", "Leaving")]),
        state("Leaving", POP_OUT, [after("Gone")]),
        state("Gone", HIDDEN, [on("Back", "Gone")]),
    ]))
    # A panel that pops in when switched on and out on "Back" or "Close".
    write(f"{ANIM}/Panel.json", controller("Panel", ["Back", "Close"], [
        state("Opening", POP_IN, [on("Back", "Closing"), on("Close", "Closing"), after("Shown")]),
        state("Shown", "screen_shown.clip.json", [on("Back", "Closing"), on("Close", "Closing")]),
        state("Closing", POP_OUT, [after("Hidden")]),
        state("Hidden", HIDDEN, [on("Back", "Hidden"), on("Close", "Hidden")]),
    ]))
    write(f"{ANIM}/Note.json", controller("Note", ["Leave"], [
        state("Opening", POP_IN, [on("Leave", "Leaving"), after("Shown")]),
        state("Shown", "screen_shown.clip.json", [on("Leave", "Leaving")]),
        state("Leaving", POP_OUT, [after("Gone")]),
        state("Gone", HIDDEN),
    ]))
    # The pause panel; the panel's contents are switched on by the opening's first frame.
    write(f"{ANIM}/pause_open.clip.json", clip("pause_open", 0.3, scale_curves([[0, 0.0], [0.2, 1.08], [0.3, 1.0]]),
                                               [event(0, "timer")]))
    write(f"{ANIM}/mute_pulse.clip.json", clip("mute_pulse", 0.3, scale_curves(
        [[0, 1.0], [0.12, 1.25], [0.3, 1.0]], "Panel/Mute")))
    write(f"{ANIM}/PausePanel.json", {
        "name": "PausePanel",
        "parameters": [{"name": t, "type": "trigger"} for t in ["Pause", "Click", "Mute", "Unmute"]],
        "layers": [
            {"name": "Base", "defaultState": "Hidden", "states": [
                state("Hidden", HIDDEN, [on("Pause", "Open"), on("Click", "Hidden")]),
                state("Open", "pause_open.clip.json", [on("Click", "Closing"), on("Pause", "Open")]),
                state("Closing", POP_OUT, [on("Pause", "Open"), after("Hidden")]),
            ]},
            {"name": "Sound", "defaultState": "Idle", "states": [
                state("Idle", None, [on("Mute", "Muting"), on("Unmute", "Unmuting")]),
                state("Muting", "mute_pulse.clip.json", [on("Mute", "Muting"), on("Unmute", "Unmuting"),
                                                         after("Idle")]),
                state("Unmuting", "mute_pulse.clip.json", [on("Mute", "Muting"), on("Unmute", "Unmuting"),
                                                           after("Idle")]),
            ]},
        ]})
    write(f"{ANIM}/PauseButton.json", controller("PauseButton", ["Click"], [
        state("Idle", None, [on("Click", "Clicked")]),
        state("Clicked", PULSE, [on("Click", "Clicked"), after("Idle")]),
    ]))
    write(f"{ANIM}/music_on.clip.json", clip("music_on", 0.3, [
        curve("sprite", [[0, "ui/button_music_on"]])] + scale_curves([[0, 0.8], [0.15, 1.1], [0.3, 1.0]])))
    write(f"{ANIM}/music_off.clip.json", clip("music_off", 0.3, [
        curve("sprite", [[0, "ui/button_music_off"]])] + scale_curves([[0, 0.8], [0.15, 1.1], [0.3, 1.0]])))
    write(f"{ANIM}/MusicIcon.json", controller("MusicIcon", ["Music", "MusicU"], [
        state("On", "music_on.clip.json", [on("Music", "Off"), on("MusicU", "On")]),
        state("Off", "music_off.clip.json", [on("MusicU", "On"), on("Music", "Off")]),
    ]))
    write(f"{ANIM}/SkinBanner.json", controller("SkinBanner", ["Block"], [
        state("Idle", None, [on("Block", "Blocked")]),
        state("Blocked", "screen_shake.clip.json", [on("Block", "Blocked"), after("Idle")]),
    ]))
    write_credits_animation()
    write_splash_animation()
    write_tutorial_animation()


CREDIT_LINES = [
    ("制作人员", 0.2),
    ("游戏设计  eggclimb 小组", 0.8),
    ("美术  eggclimb 小组", 1.6),
    ("程序  eggclimb 小组", 2.4),
    ("音效与音乐  sfxgen", 3.2),
    ("特别感谢  每一位玩家", 4.0),
    ("感谢游玩！", 5.0),
]
CREDITS_EGG_AT = 6.2


def write_credits_animation():
    curves = []
    for i, (_, t) in enumerate(CREDIT_LINES):
        curves.append(curve("color.a", [[0, 0.0], [t, 0.0], [t + 0.5, 1.0]], f"Panel/Line{i + 1}"))
        curves.append(curve("localPosition.y", [[0, 40 * 0], [t, -40.0], [t + 0.5, 0.0]], f"Panel/Line{i + 1}/Nudge"))
    curves += scale_curves([[0, 0.0], [CREDITS_EGG_AT, 0.0], [CREDITS_EGG_AT + 0.2, 1.3],
                            [CREDITS_EGG_AT + 0.4, 1.0]], "Panel/Egg")
    write(f"{ANIM}/credits_roll.clip.json", clip("credits_roll", CREDITS_EGG_AT + 0.4, curves,
                                                 [event(CREDITS_EGG_AT, "JumpEgg")]))
    write(f"{ANIM}/credits_out.clip.json", clip("credits_out", 0.2, [
        curve("color.a", [[0, 1.0], [0.2, 0.0]], "Panel")]))
    write(f"{ANIM}/Credits.json", controller("Credits", ["Next"], [
        state("Roll", "credits_roll.clip.json", [on("Next", "Out")]),
        state("Out", "credits_out.clip.json", [on("Next", "Out")]),
    ]))


SPLASH_LENGTH = 2.6


def write_splash_animation():
    curves = scale_curves([[0, 0.0], [0.2, 0.0], [0.6, 1.12], [0.8, 1.0]], "Screen/Logo")
    curves.append(curve("color.a", [[0, 0.0], [0.7, 0.0], [1.1, 1.0]], "Screen/Title"))
    curves.append(curve("color.a", [[0, 0.0], [1.0, 0.0], [1.4, 1.0]], "Screen/Tagline"))
    curves.append(curve("color.a", [[0, 0.0], [SPLASH_LENGTH - 0.35, 0.0], [SPLASH_LENGTH, 1.0]], "Screen/Fade"))
    write(f"{ANIM}/splash_play.clip.json", clip("splash_play", SPLASH_LENGTH, curves, [
        event(0.05, "EnableSplashAnimation"), event(SPLASH_LENGTH, "FinishSplashAnimation")]))
    write(f"{ANIM}/Splash.json", controller("Splash", [], [state("Play", "splash_play.clip.json")]))


def write_tutorial_animation():
    hand = "Hand"
    write(f"{ANIM}/hint_hidden.clip.json", clip("hint_hidden", 0, [curve("color.a", [[0, 0.0]], hand)]))
    write(f"{ANIM}/hint_intro.clip.json", clip("hint_intro", 0.3, [
        curve("color.a", [[0, 0.0], [0.3, 1.0]], hand),
        curve("localPosition.x", [[0, 0.0]], hand), curve("localPosition.y", [[0, 0.9]], hand)]))
    write(f"{ANIM}/hint_swipe.clip.json", clip("hint_swipe", 1.6, [
        curve("color.a", [[0, 1.0]], hand),
        curve("localPosition.x", [[0, 0.0], [0.4, 1.2], [1.2, -1.2], [1.6, 0.0]], hand),
        curve("localPosition.y", [[0, 0.9]], hand)], loop=True))
    write(f"{ANIM}/hint_swiped.clip.json", clip("hint_swiped", 0.3, [
        curve("color.a", [[0, 1.0], [0.3, 0.0]], hand)]))
    write(f"{ANIM}/hint_tap_intro.clip.json", clip("hint_tap_intro", 0.3, [
        curve("color.a", [[0, 0.0], [0.3, 1.0]], hand),
        curve("localPosition.x", [[0, 0.55]], hand), curve("localPosition.y", [[0, -4.7]], hand)]))
    write(f"{ANIM}/hint_tapping.clip.json", clip("hint_tapping", 0.6, [
        curve("color.a", [[0, 1.0]], hand),
        curve("localPosition.x", [[0, 0.55]], hand),
        curve("localPosition.y", [[0, -4.7], [0.25, -4.5], [0.3, -4.7]], hand)] +
        scale_curves([[0, 1.0], [0.25, 0.85], [0.3, 1.0]], hand), loop=True))
    write(f"{ANIM}/hint_done.clip.json", clip("hint_done", 0.4, [curve("color.a", [[0, 1.0], [0.4, 0.0]], hand)]))
    # "Start" is set every frame from the first second on: only the hidden state takes it.
    write(f"{ANIM}/TutorialHint.json", controller("TutorialHint", ["Start", "Swiped", "Tap", "Finished"], [
        state("Hidden", "hint_hidden.clip.json", [on("Start", "Intro")]),
        state("Intro", "hint_intro.clip.json", [after("Swipe")], behaviours=["Tap_Behaviour"]),
        state("Swipe", "hint_swipe.clip.json", [on("Swiped", "Swiped")]),
        state("Swiped", "hint_swiped.clip.json", [on("Tap", "TapIntro")]),
        state("TapIntro", "hint_tap_intro.clip.json", [after("Tapping")], behaviours=["Tapping_Behaviour"]),
        state("Tapping", "hint_tapping.clip.json", [on("Finished", "Done")]),
        state("Done", "hint_done.clip.json"),
    ]))
    write(f"{ANIM}/arrow_shown.clip.json", clip("arrow_shown", 0.8, [
        curve("color.a", [[0, 0.5], [0.4, 1.0], [0.8, 0.5]])], loop=True))
    write(f"{ANIM}/arrow_done.clip.json", clip("arrow_done", 0.3, [curve("color.a", [[0, 1.0], [0.3, 0.0]])]))
    write(f"{ANIM}/TutorialArrow.json", controller("TutorialArrow", ["Swiped", "Finished"], [
        state("Shown", "arrow_shown.clip.json", [on("Swiped", "Done"), on("Finished", "Done")]),
        state("Done", "arrow_done.clip.json", [on("Swiped", "Done"), on("Finished", "Done")]),
    ]))


# ---------------------------------------------------------------- chicken skins

SKINS = [
    # index, template id, object name, art prefix, controller
    (0, "templates/Chicken", "Chicken", "default", "animations/Chicken"),
    (1, "templates/chickens/CapChicken", "CapChicken", "cap", "animations/chickens/Cap"),
    (2, "templates/chickens/YellowChicken", "YellowChicken", "yellow", "animations/chickens/Yellow"),
    (3, "templates/chickens/PenguinChicken", "PenguinChicken", "bald", "animations/chickens/Penguin"),
    (4, "templates/chickens/CrowChicken", "CrowChicken", "crow", "animations/chickens/Crow"),
]
SKIN_NAMES = ["小白鸡", "棒球帽鸡", "小黄鸡", "企鹅鸡", "乌鸦"]
SKIN_PRICES = [0, 250, 500, 1000, 2000]


def write_skins():
    base = json.load(open(os.path.join(ROOT, "animations/Chicken.json"), encoding="utf-8"))
    for index, tid, name, art, ctrl in SKINS[1:]:
        folder = os.path.dirname(ctrl)
        stem = os.path.basename(ctrl).lower()
        c = json.loads(json.dumps(base))
        c["name"] = os.path.basename(ctrl)
        for layer in c["layers"]:
            for s in layer["states"]:
                if "clip" in s:
                    source = s["clip"]
                    target = source.replace("chicken_", f"{stem}_")
                    clip_data = json.load(open(os.path.join(ROOT, "animations", source), encoding="utf-8"))
                    clip_data["name"] = target.replace(".clip.json", "")
                    for cv in clip_data.get("curves", []):
                        if cv["property"] == "sprite":
                            cv["keys"] = [[k[0], k[1].replace("chicken/default_", f"chicken/{art}_")]
                                          for k in cv["keys"]]
                    write(f"{folder}/{target}", clip_data)
                    s["clip"] = target
        write(f"{ctrl}.json", c)
        write(f"{tid}.json", template({
            "template": "templates/Chicken", "name": name,
            "set": {"Animator": {"controller": ctrl}},
            "overrides": {"Body": {"set": {"SpriteRenderer": {"sprite": f"chicken/{art}_idle"}}}}}))


# ---------------------------------------------------------------- screens

def safe_area(*children, name="SafeArea"):
    return node(name, full(), {"type": "UIAdaptScreenSafeArea"}, children=children)


# Where the chicken stands on the menu, as fractions of the view (world y -2, camera size 6):
# feet at 0.29, top at 0.375 of the view's height.
CHICKEN_MID = 0.335
BANNER_AT = 0.215


def skin_banner(i):
    # The card's art has a coin at its left end: the price sits beside it, the buy button right.
    kids = [label("Name", SKIN_NAMES[i], (-30, 52), (300, 80), 54, WHITE)]
    if i == 0:
        kids.append(label("Price", "免费", (-60, -42), (200, 70), 46, "#ffe9a8", align="MiddleLeft"))
    else:
        kids.append(label("Price", str(SKIN_PRICES[i]), (-60, -42), (200, 70), 50, "#ffe9a8", align="MiddleLeft"))
    kids.append(icon("Owned", "ui/icon_check", (190, 0), (96, 96)))
    if i > 0:
        kids.append(round_button("Buy", "ui/button_buy", (185, 0), (170, 130),
                                 [call("SkinShop", "purchaseManager", i)]))
    return node(f"Banner{i}", rect((0, 0), (560, 220), (0.5, BANNER_AT)), image("ui/skin_card"),
                animator(f"{ANIM}/SkinBanner"), children=kids, active=(i == 0))


def main_menu():
    shop = node("SkinShop", full(),
                {"type": "Purchases",
                 "anim": [f"SkinShop/Banner{i}" for i in range(5)],
                 "chicken": [s[1] for s in SKINS],
                 "banners": [f"SkinShop/Banner{i}" for i in range(5)],
                 "sfx": "SkinShop/ArrowSound",
                 "resultSFX": ["SkinShop/BoughtSound", "SkinShop/RefusedSound"]},
                {"type": "purchaseController",
                 "buttons": [f"SkinShop/Banner{i}/Buy" for i in range(1, 5)],
                 "events": [f"SkinShop/Banner{i}/Buy" for i in range(1, 5)]},
                children=[
                    round_button("Left", "ui/button_left", (-330, 0), (170, 170), [call("SkinShop", "left")],
                                 (0.5, CHICKEN_MID)),
                    round_button("Right", "ui/button_right", (330, 0), (170, 170), [call("SkinShop", "right")],
                                 (0.5, CHICKEN_MID)),
                    *[skin_banner(i) for i in range(5)],
                    sound("ArrowSound", "click", 0.7),
                    sound("BoughtSound", "purchase_ok", 0.8),
                    sound("RefusedSound", "purchase_fail", 0.8),
                ])
    safe = safe_area(
        # From the top: the logo, its ribbon, then play, clear of the chicken on a notched phone too.
        node("Logo", rect((0, -440), (420, 327), (0.5, 1)), image("ui/title_logo", aspect=True)),
        node("Ribbon", rect((0, -650), (640, 156), (0.5, 1)), image("ui/ribbon"),
             children=[label("Title", "EGG CLIMB", (0, 10), (560, 110), 74)]),
        node("PlayButton", rect((0, -960), (270, 270), (0.5, 1)), image("ui/button_play", raycast=True),
             button(call("", "PlayAnim")),
             children=[node("Cost", rect((-20, 20), (120, 70), (1, 0)), image(color="#2a1d1acc"),
                            children=[icon("Icon", "ui/icon_energy", (-28, 0), (56, 56)),
                                      label("Amount", "-1", (24, 2), (60, 60), 44)])]),
        name="Safe")
    return template(node(
        "MainMenu", full(), animator(f"{ANIM}/MenuGroup"),
        {"type": "Menu", "anim": "", "buttonSfx": "ButtonSound", "whoosIn": "WhooshSound", "gugu": "CluckSound"},
        children=[
            node("ClickAnywhere", full(), image(color="#00000000", raycast=True), button()),
            shop, safe,
            sound("ButtonSound", "click", 0.7), sound("WhooshSound", "whoosh", 0.6), sound("CluckSound", "cluck", 0.8),
        ]))


def menu_score():
    return template(node(
        "MenuScore", full(), animator(f"{ANIM}/MenuGroup"),
        children=[node("Best", rect((0, -215), (400, 96), (0.5, 1)), image("ui/hud_plate"), children=[
            icon("Trophy", "ui/icon_trophy", (-140, 2), (72, 72)),
            label("Caption", "最高分", (-30, 2), (150, 70), 38, "#ffe9a8"),
            label("Value", "0", (110, 2), (160, 80), 54, align="MiddleLeft")])]))


def energy_display():
    tip = node("Tip", rect((60, -170), (520, 260), (0.5, 0)), image("ui/tip_bubble_up"), active=False,
               children=[label("Text", "每局消耗 1 点体力\n每 10 分钟恢复 1 点\n看视频立即恢复 1 点", (0, -18), (460, 190), 38,
                               DARK)])
    root = node("Root", full(), image(color="#00000000", raycast=True), button(), children=[
        node("Gauge", rect((0, 0), (400, 100)), image("ui/energy_6", raycast=True), button())])
    return node("Energy", rect((250, -90), (420, 110), (0, 1)),
                {"type": "EnergysUi", "energyTemplate": f"{SCREENS}/EnergyIcon",
                 "parentTransform": "TopBar/Energy/Root", "tipInfo": "TopBar/Energy/Tip",
                 "adButton": "TopBar/Energy/Ad", "energyShowButton": "TopBar/Energy/Root/Gauge",
                 "energyShow": "TopBar/Energy/Root/Gauge", "energyEmpty": "ui/energy_0",
                 **{f"energy{i}": f"ui/energy_{i}" for i in range(1, 7)}},
                children=[root, round_button("Ad", "ui/button_ad", (255, 0), (110, 110), []), tip])


def menu_icons():
    top = node("TopBar", full(), children=[
        energy_display(),
        node("Coins", rect((-210, -90), (330, 100), (1, 1)), image("ui/hud_plate"), children=[
            icon("Icon", "ui/icon_coin", (-125, 2), (72, 72)),
            label("Value", "0", (15, 2), (190, 80), 52, align="MiddleLeft"),
            round_button("Add", "ui/button_add", (150, 0), (90, 90), [call("TopBar/Coins/Add", "Show")],
                         extra=[{"type": "PanelSwitch", "showTrigger": "Credits"}])]),
    ])
    bottom = node("BottomRow", rect((0, 120), (1000, 170), (0.5, 0)), children=[
        round_button("Shop", "ui/button_shop", (-345, 0), (160, 160), [call("BottomRow/Shop", "Show")],
                     extra=[{"type": "PanelSwitch", "showTrigger": "Credits"}]),
        round_button("Credits", "ui/button_credits", (-115, 0), (150, 150), []),
        round_button("Settings", "ui/button_settings", (115, 0), (150, 150),
                     [call("BottomRow/Settings", "Show")], extra=[{"type": "PanelSwitch"}]),
        round_button("Music", "ui/button_music_on", (345, 0), (150, 150),
                     [call("", "MusicMute"), call("ClickSound", "Play")],
                     extra=[animator(f"{ANIM}/MusicIcon")]),
    ])
    return template(node("MenuIcons", full(), animator(f"{ANIM}/MenuGroup"),
                         {"type": "MenuIcons", "anim": ["BottomRow/Music"]},
                         children=[top, bottom, sound("ClickSound", "click", 0.7)]))


def energy_icon():
    # Starts over the gauge's bolt, at the left end of the gauge.
    return template(node("EnergyIcon", rect((-150, 0), (96, 96)), image("ui/icon_energy")))


def credits_panel():
    lines = []
    for i, (t, _) in enumerate(CREDIT_LINES):
        big = i in (0, len(CREDIT_LINES) - 1)
        lines.append(node(f"Line{i + 1}", rect((0, 565 if i == 0 else 420 - (i - 1) * 115), (820, 100)),
                          text(t, 64 if big else 48, "#ffffff" if i == 0 else BROWN, "MiddleCenter"),
                          children=[node("Nudge", rect((0, 0), (10, 10)))]))
    panel = node("Panel", rect((0, 0), (900, 1300)), image("ui/panel_large"), children=lines + [
        node("Egg", rect((0, -440), (180, 180)), {**image("ui/icon_egg"), "enabled": False}, scale=[0, 0, 1]),
    ])
    back = node("Back", rect((110, 110), (160, 160), (0, 0)), animator(f"{ANIM}/BackMenuIcons"), children=[
        round_button("Button", "ui/button_back", (0, 0), (160, 160), [])])
    return template(node("Credits", full(), animator(f"{ANIM}/Credits"),
                         {"type": "CreditsTimer", "anim": "", "EggSound": "EggSound", "Egg": "Panel/Egg"},
                         children=[shade("c0"), panel, back, sound("EggSound", "egg_laid", 0.9)], active=False))


def shop_panel():
    rows = [
        ("AdCoins", "ui/button_wide_green", "看视频 +50", "ui/icon_video", "ShopAnim"),
        ("Coins1k", "ui/button_wide_orange", "1000 金币", "ui/icon_coin", "Coins1kPurchase"),
        ("Coins3k", "ui/button_wide_orange", "3000 金币", "ui/icon_coin", "Coins3kPurchase"),
        ("TenDollar", "ui/button_wide_blue", "10000金币+乌鸦", "ui/icon_chicken", "BlockAdAnd10000Coins"),
        ("ThreeDollar", "ui/button_wide_red", "去除广告", "ui/icon_cross", "BlockAd"),
    ]
    kids = [label("Title", "商店", (0, 560), (800, 120), 72),
            node("Total", rect((0, 410), (420, 100)), image("ui/hud_plate"), children=[
                icon("Icon", "ui/icon_coin", (-140, 2), (72, 72)),
                label("Value", "0", (20, 2), (250, 80), 52, align="MiddleLeft")])]
    for i, (name, sprite, caption, ico, method) in enumerate(rows):
        kids.append(wide_button(name, sprite, caption, (0, 240 - i * 165), [call("ClickSound", "Play")], ico,
                                (640, 140), font=48))
    panel = node("Panel", rect((0, 40), (900, 1300)), image("ui/panel_large"), children=kids)
    back = round_button("Back", "ui/button_back", (110, 110), (160, 160), [], (0, 0))
    return template(node("ShopPanel", full(), animator(f"{ANIM}/Panel"),
                         children=[shade(), panel, back, sound("ClickSound", "click", 0.7)], active=False))


SPEED_LEVELS = [  # left to right: the button's method, its art, its caption
    ("veryLowSpeed", "ui/sensitivity_1", "很慢"),
    ("lowSpeed", "ui/sensitivity_2", "慢"),
    ("mediumSpeed", "ui/sensitivity_3", "中"),
    ("highSpeed", "ui/sensitivity_4", "快"),
]
# rootMenu's indicator entries: 0 medium, 1 low, 2 high, 3 very low.
SPEED_ENTRY_ORDER = ["mediumSpeed", "lowSpeed", "highSpeed", "veryLowSpeed"]


def sensitivity_row(owner_path, click_path, y, width=720, captions=True):
    buttons = []
    step = width / 4
    for i, (method, art, caption) in enumerate(SPEED_LEVELS):
        kids = [label("Caption", caption, (0, -105), (170, 60), 40, BROWN)] if captions else []
        buttons.append(round_button(f"Level{i + 1}", art, (-width / 2 + step * (i + 0.5), 0), (150, 150),
                                    [call(owner_path, method), call(click_path, "Play")], children=kids))
    level_of = {m: i + 1 for i, (m, _, _) in enumerate(SPEED_LEVELS)}
    comp = {"type": "rootMenu", "uiControl": [f"{owner_path}/Level{level_of[m]}" for m in SPEED_ENTRY_ORDER]}
    return node("Sensitivity", rect((0, y), (width, 160)), comp, children=buttons)


def settings_panel():
    panel = node("Panel", rect((0, 0), (880, 700)), image("ui/panel_medium"), children=[
        label("Title", "设置", (0, 262), (700, 110), 68),
        label("Caption", "拖动灵敏度", (0, 130), (700, 80), 48, BROWN),
        sensitivity_row("Panel/Sensitivity", "ClickSound", -40),
        round_button("Close", "ui/button_close", (385, 300), (130, 130),
                     [call("Panel/Close", "Hide")],
                     extra=[{"type": "PanelSwitch", "target": ""}]),
    ])
    return template(node("SettingsPanel", full(), animator(f"{ANIM}/Panel"),
                         children=[shade(), panel, sound("ClickSound", "click", 0.7)], active=False))


NOTE_CAPTIONS = [
    "点击下蛋按钮，小鸡下一个蛋\n站上去，越爬越高",
    "在屏幕上左右拖动\n小鸡跟着移动",
    "躲开锯片、面具和橡果\n收集金币、护盾和药水",
]


def note():
    pages = []
    for i in range(3):
        pages.append(node(f"Page{i + 1}", rect((0, 90), (810, 1080)), image(f"ui/note_{i + 1}"), active=(i == 0),
                          children=[label("Caption", NOTE_CAPTIONS[i], (0, -400), (700, 170), 44, DARK),
                                    label("Number", f"{i + 1} / 3", (0, 470), (300, 70), 40, BROWN)]))
    gotcha = wide_button("Gotcha", "ui/button_wide_green", "知道了", (0, -560), [call("ClickSound", "Play")],
                         "ui/icon_check", (560, 150))
    return template(node("Note", full(), animator(f"{ANIM}/Note", unscaled=True),
                         children=[shade("c8"), *pages, gotcha, sound("ClickSound", "click", 0.7)], active=False))


def hud():
    score_plate = node("Score", rect((220, -85), (380, 110), (0, 1)), image("ui/hud_plate"), children=[
        icon("Icon", "ui/icon_star", (-135, 2), (76, 76)),
        label("Value", "0", (30, 2), (250, 90), 64, align="MiddleLeft")])
    best = node("Best", rect((190, -185), (300, 76), (0, 1)), image(color="#2a1d1a99"), children=[
        icon("Icon", "ui/icon_trophy", (-105, 0), (56, 56)),
        label("Value", "0", (20, 0), (200, 64), 42, "#ffe9a8", align="MiddleLeft")])
    coins = node("Coins", rect((-330, -85), (300, 110), (1, 1)), image("ui/hud_plate"), children=[
        icon("Icon", "ui/icon_coin", (-100, 2), (76, 76)),
        label("Value", "0", (35, 2), (190, 90), 60, align="MiddleLeft")])
    total = node("Total", rect((-330, -185), (260, 76), (1, 1)), image(color="#2a1d1a99"), children=[
        icon("Icon", "ui/icon_coin", (-85, 0), (48, 48)),
        label("Value", "0", (25, 0), (180, 64), 40, "#ffe9a8", align="MiddleLeft")])
    pause = node("PauseButton", rect((-95, -85), (130, 130), (1, 1)), image("ui/button_pause", raycast=True),
                 button(), animator(f"{ANIM}/PauseButton"))
    mute = node("MuteButton", rect((-95, -220), (110, 110), (1, 1)),
                {"type": "pauseTimer", "mute": "MuteButton/Mute", "unmute": "MuteButton/Unmute"},
                image(color="#00000000", raycast=True), button(call("MuteButton", "Mute"), call("ClickSound", "Play")),
                children=[
                    icon("Mute", "ui/button_sound_on", (0, 0), (110, 110)),
                    icon("Unmute", "ui/button_sound_off", (0, 0), (110, 110), active=False)])
    notice = node("SaveProblem", rect((0, -300), (980, 110), (0.5, 1)), text("", 36, "#ffd0c0"),
                  {"type": "SaveProblemText", "label": "SaveProblem"})
    return template(node("Hud", full(),
                         {"type": "ScoreChanger", "score": "Score/Value", "bestScore": "Best/Value",
                          "coin": "Coins/Value", "allCoins": ["Total/Value"]},
                         children=[score_plate, best, coins, total, pause, mute, notice,
                                   sound("ClickSound", "click", 0.7)]))


def pause_screen():
    mute = node("Mute", rect((-250, 60), (150, 150)),
                {"type": "pauseTimer", "mute": "Panel/Mute/On", "unmute": "Panel/Mute/Off"},
                image(color="#00000000", raycast=True),
                button(call("", "muteClick"), call("Panel/Mute", "Mute"), call("ClickSound", "Play")), children=[
                    icon("On", "ui/button_sound_on", (0, 0), (150, 150)),
                    icon("Off", "ui/button_sound_off", (0, 0), (150, 150), active=False)])
    panel = node("Panel", rect((0, 0), (880, 760)), image("ui/panel_medium"), active=False, children=[
        label("Title", "暂停", (0, 290), (700, 110), 68),
        mute,
        round_button("Resume", "ui/button_resume", (0, 60), (190, 190), [call("", "backClick")]),
        label("Caption", "拖动灵敏度", (0, -100), (700, 70), 44, BROWN),
        sensitivity_row("Panel/Sensitivity", "ClickSound", -230, 640, captions=False),
    ])
    return template(node("PauseScreen", full(), animator(f"{ANIM}/PausePanel", unscaled=True),
                         {"type": "PauseMenu", "pauseUI": "", "pause": "Panel", "sfx": "ClickSound"},
                         children=[shade("a0"), panel, sound("ClickSound", "click", 0.7)]))


def set_aside_notice():
    return template(node("SetAsideNotice", full(),
                         {"type": "SetAsideNotice", "panel": "", "label": "Panel/Text"},
                         active=True, children=[shade("c0"), sound("ClickSound", "click", 0.7), node("Panel", rect((0, 0), (900, 640)),
                                                                  image("ui/panel_medium"), children=[
            label("Title", "存档", (0, 240), (700, 100), 64),
            label("Text", "", (0, 30), (780, 300), 38, DARK),
            wide_button("Ok", "ui/button_wide_green", "好的", (0, -220), [call("", "Close"), call("ClickSound", "Play")],
                        size=(420, 140))])]))


def splash():
    screen = node("Screen", full(), active=False, children=[
        node("Background", full(), image(color="#ffd37a")),
        node("Logo", rect((0, 160), (760, 591)), image("ui/title_logo", aspect=True), scale=[0, 0, 1]),
        node("Title", rect((0, -260), (900, 140)), text("EGG CLIMB", 110, DARK)),
        node("Tagline", rect((0, -380), (900, 90)), text("一只靠下蛋往上爬的小鸡", 48, BROWN)),
        node("Fade", full(), image(color="#ffd37a00")),
        node("Cluck", {"type": "AudioSource", "clip": "cluck", "volume": 0.8, "playOnAwake": True}),
    ])
    skip = node("Skip", full(), image(color="#00000000", raycast=True), button(call("", "SkipSplash")))
    return template(node("Splash", full(), {"type": "SplashScreenManager", "SplashScreen": "Screen"},
                         animator(f"{ANIM}/Splash"), children=[screen, skip]))


def tutorial():
    # A child of the camera: positions are relative to the view's centre (world units).
    hand = node("Hand", {"type": "SpriteRenderer", "sprite": "ui/icon_hand", "sortingOrder": 62, "enabled": False,
                         "color": "#ffffff00"})
    hand["position"] = [0, 0.9, 0]
    swipe = node("SwipeArrow", {"type": "SpriteRenderer", "sprite": "ui/swipe_hint", "sortingOrder": 61},
                 animator(f"{ANIM}/TutorialArrow"), active=False, scale=[0.6, 0.6, 1])
    swipe["position"] = [0, 0.9, 0]
    rings = node("TapRings", {"type": "SpriteRenderer", "sprite": "ui/tap_hint", "sortingOrder": 61},
                 animator(f"{ANIM}/TutorialArrow"), active=False, scale=[1.25, 1.25, 1])
    rings["position"] = [0, -4.375, 0]
    return template(node("Tutorial",
                         {"type": "Tutorial", "tutorialAnim": "Hand", "tutorialA": "", "arrow": ["SwipeArrow", "TapRings"],
                          "arrows": ["SwipeArrow", "TapRings"], "tutorial": ""},
                         animator(f"{ANIM}/TutorialHint"), children=[hand, swipe, rings]))


def write_screens():
    write(f"{SCREENS}/MainMenu.json", main_menu())
    write(f"{SCREENS}/MenuScore.json", menu_score())
    write(f"{SCREENS}/MenuIcons.json", menu_icons())
    write(f"{SCREENS}/EnergyIcon.json", energy_icon())
    write(f"{SCREENS}/Credits.json", credits_panel())
    write(f"{SCREENS}/ShopPanel.json", shop_panel())
    write(f"{SCREENS}/SettingsPanel.json", settings_panel())
    write(f"{SCREENS}/Note.json", note())
    write(f"{SCREENS}/Hud.json", hud())
    write(f"{SCREENS}/PauseScreen.json", pause_screen())
    write(f"{SCREENS}/SetAsideNotice.json", set_aside_notice())
    write(f"{SCREENS}/Splash.json", splash())
    write(f"{SCREENS}/SafeArea.json", template(node("SafeArea", full(), {"type": "UIAdaptScreenSafeArea"})))
    write("templates/fixtures/Tutorial.json", tutorial())


if __name__ == "__main__":
    write_animations()
    write_skins()
    write_screens()
    print("front end assets written under", ROOT)
