#!/usr/bin/env python3
"""Lays out the game's content: content/scenes/{Splash,Menu,GamePlay}.json, content/prefabs/*.json
and content/assets/*.json. Run it after changing a level, then `furrowline validate`:
    python3 tools/make_assets.py && python3 tools/make_content.py
"""
import json
import os

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
LEVELS = 25
VEHICLES = 4
IMPLEMENTS = [("Plough", "Plougher"), ("Seeder", "Seeder"), ("Sprayer", "Sprayer"), ("Harvester", "Harvester")]
CROPS = [("Wheat", "wheat"), ("Sunflower", "sunflower"), ("Corn", "corn"), ("Rice", "rice"), ("Cotton", "cotton")]
HAULING = {4, 9, 14, 19, 24}
PATCH = 4.0  # metres across a field patch
FIRST_CITY_LEVEL = 15
LEVEL_STEP = 200  # canvas units between level buttons on the mission strip
STRIP_WIDTH = 1200  # canvas units of the mission strip in view


# ---------------------------------------------------------------- building blocks

def ref(path):
    return {"ref": path}


def obj(name, components=(), children=(), **props):
    o = {"name": name}
    o.update(props)
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def comp(kind, **fields):
    c = {"type": kind}
    c.update(fields)
    return c


def bind(target, kind, handler, arg=None):
    b = {"target": ref(target), "type": kind, "handler": handler}
    if arg is not None:
        b["arg"] = arg
    return b


def mesh(shape, material, name="Mesh", position=(0, 0, 0), scale=(1, 1, 1), rotation=None, **props):
    o = obj(name, [comp("MeshRenderer", mesh=shape, material=material)], position=list(position), scale=list(scale), **props)
    if rotation:
        o["rotation"] = list(rotation)
    return o


def rect(anchor=(0.5, 0.5), size=(200, 80), pos=(0, 0), stretch=False):
    if stretch:
        return comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0], anchoredPosition=[0, 0])
    return comp("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor), sizeDelta=list(size),
                anchoredPosition=list(pos))


def label(name, text, anchor=(0.5, 0.5), size=(300, 60), pos=(0, 0), font=32, color="#ffffff", **props):
    return obj(name, [rect(anchor, size, pos), comp("Text", text=text, fontSize=font, color=color, alignment=4)], **props)


def image(name, sprite="Panel", anchor=(0.5, 0.5), size=(200, 200), pos=(0, 0), children=(), extra=(), stretch=False,
          color="#ffffff", **props):
    # No sprite is a flat fill: a stretched sprite's corners would blow up across the screen.
    img = comp("Image", sprite=sprite, color=color) if sprite else comp("Image", color=color)
    return obj(name, [rect(anchor, size, pos, stretch), img] + list(extra), children, **props)


def bar(name, anchor=(0.5, 0.5), size=(300, 30), pos=(0, 0), **props):
    """A filled image (0..1) with no children."""
    return obj(name, [rect(anchor, size, pos), comp("Image", sprite="Bar", imageType=1, fillAmount=0)], **props)


def button(name, text, clicks, anchor=(0.5, 0.5), size=(220, 80), pos=(0, 0), sprite="Button", children=(),
           extra=(), down=None, up=None, **props):
    btn = comp("Button", onClick=clicks)
    if down:
        btn["onPointerDown"] = down
    if up:
        btn["onPointerUp"] = up
    kids = ([label("Label", text, size=size, font=28, color="#3a2208")] if text else []) + list(children)
    return obj(name, [rect(anchor, size, pos), comp("Image", sprite=sprite)] + list(extra) + [btn], kids, **props)


def sound(name, clip, **fields):
    return obj(name, [comp("AudioSource", clip=clip, playOnAwake=False, **fields)])


def write(path, data):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


FADE_CLIP = {"length": 1, "tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}]}


def fade(name="Fade"):
    return image(name, None, stretch=True, color="#000000",
                 extra=[comp("Animator", clip="Fade", enabled=False)])


# ---------------------------------------------------------------- assets

def manifests():
    tex = lambda n: "textures/%s.png" % n
    sprites = {name: {"texture": tex(file)} for name, file in [
        ("Button", "ui_button"), ("Panel", "ui_panel"), ("Bar", "ui_bar"), ("Heart", "ui_heart"), ("Star", "ui_star"),
        ("Lock", "ui_lock"), ("Glow", "ui_glow"), ("Coin", "ui_coin"), ("Arrow", "ui_arrow"), ("Steering", "ui_wheel")]}
    sprites["Face"] = {"texture": tex("ui_coin"), "color": "#ffe080"}
    ui = {"sprites": sprites}
    materials = {
        "DaySky": {"sky": True, "color": "#5a96eb", "horizon": "#dcebfa", "texture": tex("sky_day")},
        # Moonlight: the scene's sun and ambient light, dimmed and cooled under the night sky.
        "NightSky": {"sky": True, "color": "#080c23", "horizon": "#28325a", "light": "#5a6690", "texture": tex("sky_night")},
        "Grass": {"color": "#ffffff", "texture": tex("grass"), "tiling": [40, 40]},
        "Road": {"color": "#ffffff", "texture": tex("road"), "tiling": [1, 10]},
        "Water": {"color": "#ffffff", "texture": tex("water"), "tiling": [3, 3]},
        "Soil": {"color": "#ffffff", "texture": tex("soil"), "tiling": [4, 4]},
        "SoilWorked": {"color": "#ffffff", "texture": tex("soil_worked")},
        "SoilSeeded": {"color": "#ffffff", "texture": tex("soil_seeded")},
        "Sprayed": {"color": "#7ec850"},
        "Stubble": {"color": "#c8a850"},
        "Rubber": {"color": "#1c1c1c"}, "Steel": {"color": "#8a8f96"}, "Glass": {"color": "#9fd0ef"},
        "Skin": {"color": "#e0b090"}, "Denim": {"color": "#3050a0"}, "Shirt": {"color": "#c03030"},
        "Straw": {"color": "#e8c860"}, "Wood": {"color": "#8a5a30"}, "Hazard": {"color": "#ff6020"},
        "Marker": {"color": "#ffe040"}, "Dust": {"color": "#b09070"}, "Spray": {"color": "#c0e8ff"},
        "Bark": {"color": "#5a3a20"}, "Leaves": {"color": "#2f7a30"}, "CarBlue": {"color": "#2050c0"},
        "ParkZone": {"color": "#30c060"},
    }
    for n, file in CROPS:
        materials[n] = {"color": "#ffffff", "texture": tex(file), "tiling": [6, 6]}
    for v, (paint, trim) in enumerate(TRACTOR_PAINT):
        materials["Paint%d" % v] = {"color": paint}
        materials["Trim%d" % v] = {"color": trim}
    world = {
        "materials": materials,
        "meshes": {"Cube": {"primitive": "cube"}, "Sphere": {"primitive": "sphere"},
                   "Cylinder": {"primitive": "cylinder"}, "Plane": {"primitive": "plane"}, "Quad": {"primitive": "quad"}},
        "clips": {"HeartLoss": {"length": 0.5, "tracks": [{"property": "scale", "keys": [
            {"time": 0, "value": [1, 1, 1]}, {"time": 0.5, "value": [0.2, 0.2, 0.2]}]}]}},
    }
    audio = {"audio": {name: {"file": "audio/%s.wav" % file, "length": length} for name, file, length in [
        ("Click", "click", 0.08), ("Tick", "tick", 0.04), ("Door", "door", 0.6), ("Footstep", "footstep", 0.15),
        ("Success", "success", 1.2), ("Failure", "failure", 1.2), ("Engine", "engine", 1.0),
        ("MenuMusic", "menu_music", 6.0), ("LevelMusic", "level_music", 6.0)]}}
    # The advertising ids: with them the house network shows its cards; without them ads are off.
    ads = {"data": {"Ad ids": {
        "AppId": "furrowline-house", "BannerId": "menu-strip", "BigBannerId": "big-card",
        "InterstitialId": "between-levels", "RewardedId": "reward-card", "GameId": "furrowline-second",
        "InterstitialPlacement": "second-between-levels", "RewardedPlacement": "second-reward-card",
        "BannerPlacement": "second-strip", "TestAds": False, "SingleInterstitialRequest": False}}}
    write("assets/ui.json", ui)
    write("assets/world.json", world)
    write("assets/audio.json", audio)
    write("assets/ads.json", ads)


# ---------------------------------------------------------------- prefabs

# Paint and trim, and the build: (body length, body height, rear wheel radius, front wheel radius, cab).
TRACTOR_PAINT = [("#c8281e", "#f0f0f0"), ("#2e8b3a", "#f2d22e"), ("#2a5cb8", "#d8d8d8"), ("#e07a10", "#303030")]
TRACTOR_BUILD = [
    dict(length=3.4, hood=0.9, rear=0.75, front=0.5, cab=1.3, mass=1400, motor=6500, track=1.0),
    dict(length=3.6, hood=1.0, rear=0.8, front=0.55, cab=1.4, mass=1600, motor=7500, track=1.05),
    dict(length=3.8, hood=1.1, rear=0.85, front=0.6, cab=1.5, mass=1800, motor=8500, track=1.1),
    dict(length=4.0, hood=1.2, rear=0.9, front=0.7, cab=1.6, mass=2000, motor=9500, track=1.15),
]
SUSPENSION = 0.25


def tractor_model(v):
    """What the tractor looks like: chassis, hood, cab, exhaust, lamps; its own prefab, shared by the
    garage's showroom and the driven tractor."""
    b = TRACTOR_BUILD[v]
    paint, trim = "Paint%d" % v, "Trim%d" % v
    L = b["length"]
    y0 = b["front"] + 0.35
    parts = [
        mesh("Cube", paint, "Chassis", (0, y0, 0), (1.3, 0.5, L)),
        mesh("Cube", paint, "Hood", (0, y0 + 0.5, L * 0.2), (1.1, b["hood"] * 0.6, L * 0.5)),
        mesh("Cube", trim, "Grille", (0, y0 + 0.45, L * 0.46), (1.0, 0.5, 0.05)),
        mesh("Cube", trim, "CabRoof", (0, y0 + 0.4 + b["cab"] + 0.5, -L * 0.2), (1.5, 0.1, 1.5)),
        mesh("Cube", "Glass", "CabGlass", (0, y0 + 0.9 + b["cab"] * 0.4, -L * 0.2), (1.4, b["cab"], 1.4)),
        mesh("Cube", paint, "Seat", (0, y0 + 0.5, -L * 0.25), (0.6, 0.3, 0.6)),
        mesh("Cylinder", "Steel", "Exhaust", (0.4, y0 + 1.4, L * 0.3), (0.1, 0.8, 0.1)),
        mesh("Sphere", "Marker", "LampL", (-0.4, y0 + 0.7, L * 0.47), (0.18, 0.18, 0.08)),
        mesh("Sphere", "Marker", "LampR", (0.4, y0 + 0.7, L * 0.47), (0.18, 0.18, 0.08)),
    ]
    if v == 3:
        parts.append(mesh("Cube", trim, "Weights", (0, y0 + 0.2, L * 0.55), (1.2, 0.5, 0.4)))
    if v >= 2:
        parts.append(mesh("Cube", "Steel", "Beacon", (0, y0 + b["cab"] + 1.05, -L * 0.2), (0.2, 0.15, 0.2)))
    wheels = []
    for side in (-1, 1):
        for front, r in ((True, b["front"]), (False, b["rear"])):
            z = L * 0.32 if front else -L * 0.3
            wheels.append(mesh("Cylinder", "Rubber", ("Front" if front else "Rear") + ("L" if side < 0 else "R"),
                               (side * (b["track"] + 0.1), r, z), (r * 2, 0.45, r * 2), rotation=(0, 0, 90)))
    return obj("TractorModel%d" % v, children=parts + wheels)


def wheel_prefab():
    return obj("Wheel", [comp("Wheel", radius=0.5, suspensionDistance=SUSPENSION, suspensionStiffness=25, friction=1.2)])


def implement(kind, tag, v):
    """One implement behind the tractor: its tagged trigger sweeps the patches it passes over."""
    b = TRACTOR_BUILD[v]
    z = -b["length"] * 0.5 - 1.4
    look = {"Plough": [mesh("Cube", "Steel", "Frame", (0, 0.5, 0), (3.2, 0.2, 0.4))] +
                      [mesh("Cube", "Steel", "Share%d" % i, (-1.2 + i * 0.8, 0.25, 0.2), (0.15, 0.5, 0.8),
                            rotation=(30, 0, 0)) for i in range(4)],
            "Seeder": [mesh("Cube", "Paint%d" % v, "Hopper", (0, 0.9, 0), (3.0, 0.7, 0.8)),
                       mesh("Cylinder", "Steel", "Roller", (0, 0.3, -0.3), (0.5, 1.5, 0.5), rotation=(0, 0, 90))],
            "Sprayer": [mesh("Cylinder", "Spray", "Tank", (0, 1.0, 0.3), (1.0, 0.6, 1.0)),
                        mesh("Cube", "Steel", "Boom", (0, 0.7, -0.4), (3.6, 0.08, 0.08))],
            "Harvester": [mesh("Cube", "Marker", "Header", (0, 0.6, 0), (3.6, 0.6, 0.9)),
                          mesh("Cylinder", "Steel", "Reel", (0, 0.9, 0.3), (0.5, 1.7, 0.5), rotation=(0, 0, 90))]}
    # A kinematic body of its own carries the trigger along with the tractor, so that it meets the
    # patches' triggers.
    return obj(kind, [comp("Rigidbody", isKinematic=True, useGravity=False, mass=200),
                      comp("BoxCollider", isTrigger=True, size=[3.2, 1.0, 1.4], center=[0, 0.5, 0])],
               look[kind], tag=tag, active=False, position=[0, 0, z])


def work_effects(v):
    """The dust that flies while the implement is lowered (BtnsController's effects, children 0-2)."""
    b = TRACTOR_BUILD[v]
    z = -b["length"] * 0.5 - 2.2
    puffs = [mesh("Sphere", "Dust", "Dust%d" % i, (-1.2 + i * 1.2, 0.5, z), (0.7, 0.5, 0.7), active=False)
             for i in range(3)]
    # The marker trigger sits on the cab roof, out of reach of the patches.
    return obj("WorkEffects", [comp("BoxCollider", isTrigger=True, size=[0.2, 0.2, 0.2], center=[0, 3.5, 0])],
               puffs, tag="Plougher")


def trailer(v):
    """The attached trailer (child 5): a body of its own that rides at the drawbar, with its cargo."""
    b = TRACTOR_BUILD[v]
    z = -b["length"] * 0.5 - 3.0
    bales = [obj("Bale%d" % i, [comp("Rigidbody", isKinematic=True, useGravity=False, mass=50),
                                comp("BoxCollider", size=[1.0, 0.8, 1.0])],
                 [mesh("Cylinder", "Straw", "Look", scale=(0.9, 0.5, 0.9), rotation=(0, 0, 90))],
                 tag="TransportItem", position=[-0.6 + 1.2 * (i % 2), 1.75, -0.7 + 1.4 * (i // 2)])
             for i in range(3)]
    return obj("TrailerBody", [comp("Rigidbody", useGravity=False, mass=400),
                               comp("BoxCollider", size=[2.2, 0.3, 3.2], center=[0, 1.1, 0])],
               [mesh("Cube", "Wood", "Bed", (0, 1.1, 0), (2.2, 0.3, 3.2)),
                mesh("Cube", "Wood", "SideL", (-1.05, 1.5, 0), (0.1, 0.5, 3.2)),
                mesh("Cube", "Wood", "SideR", (1.05, 1.5, 0), (0.1, 0.5, 3.2)),
                mesh("Cylinder", "Rubber", "AxleWheelL", (-1.2, 0.5, 0), (1.0, 0.3, 1.0), rotation=(0, 0, 90)),
                mesh("Cylinder", "Rubber", "AxleWheelR", (1.2, 0.5, 0), (1.0, 0.3, 1.0), rotation=(0, 0, 90)),
                obj("Cargo", [comp("TransportManager")], bales)],
               active=False, position=[0, 0, z])


def tractor_prefab(v):
    b = TRACTOR_BUILD[v]
    L = b["length"]
    wheels = []
    for side in (-1, 1):
        for front, r in ((True, b["front"]), (False, b["rear"])):
            z = L * 0.32 if front else -L * 0.3
            wheels.append({"prefab": "Wheel", "name": ("Front" if front else "Rear") + ("L" if side < 0 else "R"),
                           "position": [side * (b["track"] + 0.1), r + SUSPENSION, z],
                           "overrides": {"": {"Wheel.radius": r}}})
    children = [
        # 0: the driver in the cab, shown once the farmer has climbed in
        obj("Driver", children=[mesh("Cube", "Shirt", "Torso", (0, b["front"] + 1.3, -L * 0.25), (0.5, 0.6, 0.3)),
                                mesh("Sphere", "Skin", "Head", (0, b["front"] + 1.8, -L * 0.25), (0.3, 0.3, 0.3))],
            active=False),
        # 1: the looks
        {"prefab": "TractorModel%d" % v, "name": "Model"},
        # 2: the wheels the vehicle rides on
        obj("Wheels", children=wheels),
        # 3: the implements, one of which a field level shows
        obj("Implements", children=[implement(k, t, v) for k, t in IMPLEMENTS]),
        # 4, 5, 6: drawbar, trailer, chains; shown by the hitch
        mesh("Cube", "Steel", "Drawbar", (0, 0.7, -L * 0.5 - 0.7), (0.2, 0.15, 1.4), active=False),
        trailer(v),
        obj("Chains", children=[mesh("Cylinder", "Steel", "Chain%d" % s, (s * 0.3, 0.8, -L * 0.5 - 0.8),
                                     (0.04, 0.6, 0.04), rotation=(90, 0, 0)) for s in (-1, 1)], active=False),
        # 7: the implement's work effects (BtnsController)
        work_effects(v),
        # 8: the hitch sensor at the front linkage
        obj("HitchSensor", [comp("Rigidbody", isKinematic=True, useGravity=False, mass=10),
                            comp("BoxCollider", isTrigger=True, size=[1.6, 1.2, 0.8], center=[0, 0.8, 0]),
                            comp("TrailerAttachScr")], position=[0, 0, L * 0.5 + 0.3]),
        sound("EngineLoop", "Engine", loop=True),
    ]
    return obj("Tractor%d" % v, [
        comp("Rigidbody", mass=b["mass"]),
        comp("BoxCollider", size=[1.8, 1.0, L], center=[0, b["front"] + 0.6, 0]),
        comp("VehicleController", maxMotorForce=b["motor"], maxBrakeForce=b["motor"] * 2),
        comp("forReSpawn", resetButton=ref("/HUD/Driving/ResetButton"), empty=ref("/RespawnMarker"),
             lvlFail=ref("/HUD/FailPanel"),
             hearts=[ref("/HUD/Hearts/Heart%d" % i) for i in range(5)],
             redHearts=[ref("/HUD/Hearts/Heart%d/Red" % i) for i in range(5)]),
    ], children, tag="Player")


def farmer_prefab():
    return obj("Farmer", [], [
        mesh("Cube", "Denim", "Legs", (0, 0.45, 0), (0.4, 0.9, 0.25)),
        mesh("Cube", "Shirt", "Torso", (0, 1.2, 0), (0.5, 0.6, 0.3)),
        mesh("Sphere", "Skin", "Head", (0, 1.68, 0), (0.3, 0.3, 0.3)),
        mesh("Cylinder", "Straw", "Hat", (0, 1.86, 0), (0.5, 0.05, 0.5)),
    ])


def patch_prefab():
    """One square of a field: unworked until a tagged implement passes; four tufts grow or fall when a
    sprayer or harvester works it."""
    tufts = [obj("Tuft%d" % i, [comp("MeshRenderer", mesh="Sphere", material="Sprayed"),
                                comp("ScaleTween", enabled=False, duration=0.6, **{"from": [0.5, 0.2, 0.5]},
                                     to=[2, 0.6, 2])],
                 position=[-2.5 + 5 * (i % 2), 0.3, -2.5 + 5 * (i // 2)], scale=[0.5, 0.2, 0.5]) for i in range(4)]
    # The plane is 10 m across: the patch is scaled to 4 m, its collider with it.
    return obj("Patch", [comp("BoxCollider", isTrigger=True, size=[10, 1.2, 10], center=[0, 0.6, 0]),
                         comp("MeshRenderer", mesh="Plane", material="SoilWorked", enabled=False),
                         comp("PatchTrigger")],
               tufts, scale=[PATCH / 10, 1, PATCH / 10])


def prefabs():
    write("prefabs/Wheel.json", wheel_prefab())
    for v in range(VEHICLES):
        write("prefabs/TractorModel%d.json" % v, tractor_model(v))
        write("prefabs/Tractor%d.json" % v, tractor_prefab(v))
    write("prefabs/Farmer.json", farmer_prefab())
    write("prefabs/Patch.json", patch_prefab())
    write("prefabs/Checkpoint.json", obj("Checkpoint", [comp("BoxCollider", isTrigger=True, size=[10, 4, 2],
                                                             center=[0, 2, 0])], tag="CheckPoint"))
    write("prefabs/CheckpointMarker.json", obj("CheckpointMarker", [
        comp("BoxCollider", isTrigger=True, size=[6, 4, 1], center=[0, 2, 0])], [
        mesh("Cylinder", "Marker", "PostL", (-3, 1.5, 0), (0.2, 1.5, 0.2)),
        mesh("Cylinder", "Marker", "PostR", (3, 1.5, 0), (0.2, 1.5, 0.2)),
        mesh("Cube", "Marker", "Banner", (0, 3, 0), (6.2, 0.4, 0.1))], tag="yellowicon"))
    write("prefabs/Pond.json", obj("Pond", [comp("BoxCollider", isTrigger=True, size=[8, 2, 8], center=[0, 1, 0])], [
        obj("Surface", [comp("MeshRenderer", mesh="Plane", material="Water"), comp("Water", scrollSpeed=0.05)],
            position=[0, 0.03, 0], scale=[0.8, 1, 0.8])], tag="respawn"))
    write("prefabs/Tree.json", obj("Tree", children=[mesh("Cylinder", "Bark", "Trunk", (0, 1.5, 0), (0.4, 1.5, 0.4)),
                                                      mesh("Sphere", "Leaves", "Crown", (0, 3.6, 0), (2.6, 2.6, 2.6))]))
    write("prefabs/Fence.json", obj("Fence", [comp("BoxCollider", size=[6, 1.2, 0.3], center=[0, 0.6, 0]),
                                              comp("destroy_me")],
                                    [mesh("Cube", "Wood", "Rail", (0, 0.9, 0), (6, 0.15, 0.1)),
                                     mesh("Cube", "Wood", "Rail2", (0, 0.4, 0), (6, 0.15, 0.1)),
                                     mesh("Cube", "Wood", "Post", (-3, 0.6, 0), (0.2, 1.2, 0.2)),
                                     mesh("Cube", "Wood", "Post2", (3, 0.6, 0), (0.2, 1.2, 0.2))]))
    write("prefabs/LooseTrailer.json", obj("LooseTrailer", [], [
        obj("Coupling", [comp("BoxCollider", isTrigger=True, size=[2.0, 1.5, 1.2], center=[0, 0.75, 0])],
            tag="AttachTrigger", position=[0, 0, 2.4]),
        mesh("Cube", "Steel", "Drawbar", (0, 0.7, 1.8), (0.2, 0.15, 1.2)),
        mesh("Cube", "Wood", "Bed", (0, 1.1, 0), (2.2, 0.3, 3.2)),
        mesh("Cylinder", "Straw", "Bale", (0, 1.75, 0), (0.9, 0.5, 0.9), rotation=(0, 0, 90)),
        mesh("Cylinder", "Rubber", "WheelL", (-1.2, 0.5, 0), (1.0, 0.3, 1.0), rotation=(0, 0, 90)),
        mesh("Cylinder", "Rubber", "WheelR", (1.2, 0.5, 0), (1.0, 0.3, 1.0), rotation=(0, 0, 90))]))
    write("prefabs/TrafficCar.json", obj("TrafficCar", [
        comp("BoxCollider", isTrigger=True, size=[3, 2, 7], center=[0, 1, 1])], [
        mesh("Cube", "CarBlue", "Body", (0, 0.7, 0), (1.8, 0.8, 4.0)),
        mesh("Cube", "Glass", "Cabin", (0, 1.35, -0.3), (1.6, 0.6, 2.0)),
        mesh("Cylinder", "Rubber", "WheelFL", (-0.9, 0.35, 1.3), (0.7, 0.2, 0.7), rotation=(0, 0, 90)),
        mesh("Cylinder", "Rubber", "WheelFR", (0.9, 0.35, 1.3), (0.7, 0.2, 0.7), rotation=(0, 0, 90)),
        mesh("Cylinder", "Rubber", "WheelRL", (-0.9, 0.35, -1.3), (0.7, 0.2, 0.7), rotation=(0, 0, 90)),
        mesh("Cylinder", "Rubber", "WheelRR", (0.9, 0.35, -1.3), (0.7, 0.2, 0.7), rotation=(0, 0, 90))]))
    # A heart slot of the HUD: the outline and the filled heart that shrinks when it is lost.
    write("prefabs/HeartSlot.json", image("HeartSlot", "Heart", size=(56, 56), color="#40202080", active=False,
                                          children=[image("Red", "Heart", size=(56, 56),
                                                          extra=[comp("Animator", clip="HeartLoss", enabled=False)])]))
    # A button of the level strip; MissionSelection reads its children by index.
    write("prefabs/LevelButton.json", obj("LevelButton", [rect(size=(160, 160)), comp("Image", sprite="Panel")], [
        image("Chosen", "Glow", size=(170, 170), active=False),
        label("Name", "", pos=(0, 50), size=(160, 40), font=22),
        image("Offer", "Coin", size=(40, 40), pos=(55, 55), active=False),
        obj("Stars", [rect(size=(120, 30), pos=(0, -55))]),
        label("Label", "", size=(160, 80), font=48),
        image("Ring", "Glow", size=(150, 150), active=False, color="#ffffff80"),
        button("Unlock", "Unlock", [bind("/Menu/Missions", "MissionSelection", "reward_btn_pressed")],
               size=(140, 40), pos=(0, -40), active=False),
        label("Reward", "Reward", size=(160, 30), pos=(0, -75), font=20, active=False),
        image("Lock", "Lock", size=(36, 36), pos=(-58, 52)),  # in the corner, clear of the number
        image("Glow", "Glow", size=(180, 180), active=False, color="#fff0a060"),
    ]))


# ---------------------------------------------------------------- splash

def splash_scene():
    return {"objects": [
        sound("ClickSound", "Click"),
        # The advertising layer is made here once and survives every later scene load.
        obj("Ads", [comp("AdsManager"), comp("SecondNetworkAds")]),
        obj("Splash", [comp("Splash", time=2, privacyPanel=ref("/Canvas/Privacy"), loadingAnim=ref("/Canvas/Loading"))]),
        obj("Camera", [comp("Camera")], position=[0, 2, -6]),
        obj("Canvas", [comp("Canvas", referenceResolution=[1280, 720])], [
            image("Backdrop", None, stretch=True, color="#3c6e30"),
            label("Title", "Furrowline", anchor=(0.5, 1), pos=(0, -80), size=(800, 120), font=84, color="#f8e080"),
            image("Privacy", "Panel", size=(760, 380), active=False, extra=[comp("Animator")], children=[
                label("Heading", "Your privacy", pos=(0, 130), size=(700, 60), font=40),
                label("Notice", "Furrowline keeps your progress on this device only. Advertisements may use "
                                "an advertising identifier; see the privacy policy in the menu.",
                      size=(680, 160), font=24),
                button("Accept", "Accept", [bind("/Splash", "Splash", "Close")], pos=(0, -130)),
            ]),
            image("Loading", "Glow", size=(90, 90), pos=(0, -250), active=False,
                  extra=[comp("rotating", zAngle=-4, is_self=True)]),
        ]),
    ]}


# ---------------------------------------------------------------- menu

SPEC = [("Speed 24 km/h", "Power 60 hp"), ("Speed 28 km/h", "Power 85 hp"), ("Speed 32 km/h", "Power 110 hp"),
        ("Speed 36 km/h", "Power 140 hp")]
PRICES = [0, 1500, 3500, 6000]
REWARDS = [300 + 100 * L for L in range(LEVELS)]


def menu_scene():
    mm = "/Menu/MainMenu"
    g = "/Menu/Garage"
    ms = "/Menu/Missions"
    mmb = lambda name, text, handler, pos, **kw: button(name, text, [bind(mm, "Main_Menu", handler)], pos=pos, **kw)
    main_menu = obj("MainMenu", [rect(stretch=True), comp("Main_Menu", SelectionPanel=ref(g), quitPanel=ref("/Menu/Quit"),
                                                          settingsPanel=ref("/Menu/SettingsPanel"),
                                                          TotalEarning=ref(mm + "/TotalEarning"),
                                                          soundB=ref(mm + "/SoundBar"), musicB=ref(mm + "/MusicBar"))], [
        label("TotalEarning", "", anchor=(0, 1), pos=(160, -40), size=(160, 60), font=30),  # in the score box
        bar("SoundBar", anchor=(0, 0), pos=(210, 130), size=(200, 20)),
        bar("MusicBar", anchor=(0, 0), pos=(210, 70), size=(200, 20)),
        mmb("Play", "Play", "Play", (0, 40), size=(300, 110)),
        mmb("More", "More games", "More", (-260, -120)),
        mmb("Privacy", "Privacy", "Privacy", (0, -120)),
        mmb("RateUs", "Rate us", "RateUs", (260, -120)),
        mmb("Exit", "Quit", "Exit", (0, -220)),
        mmb("Settings", "Settings", "Settings", (120, -130), anchor=(0, 1), size=(160, 70)),
        mmb("SoundUp", "+", "IncSound", (350, 130), anchor=(0, 0), size=(50, 50)),
        mmb("SoundDown", "-", "DecSound", (70, 130), anchor=(0, 0), size=(50, 50)),
        mmb("MusicUp", "+", "IncMusic", (350, 70), anchor=(0, 0), size=(50, 50)),
        mmb("MusicDown", "-", "DecMusic", (70, 70), anchor=(0, 0), size=(50, 50)),
        obj("MusicSlider", [rect(size=(200, 20), pos=(0, -300)),
                            comp("Slider", onValueChanged=[bind(mm, "Main_Menu", "Set_Music_Volume")])], active=False),
        obj("SoundSlider", [rect(size=(200, 20), pos=(0, -330)),
                            comp("Slider", onValueChanged=[bind(mm, "Main_Menu", "Set_Sound_Volume")])], active=False),
        button("Share", "Share", [bind(mm + "/Share", "ShareApp", "shareText")], anchor=(1, 1), pos=(-120, -170),
               size=(160, 70),
               extra=[comp("ShareApp")]),
        button("Promo", "", [bind(mm + "/Promo", "IconPromotions", "urls_btn_clicked")], pos=(540, -260),
               size=(120, 120), sprite="Star",
               extra=[comp("IconPromotions", time_to_change=3, icon_sprite=ref(mm + "/Promo"), icons=["Star", "Coin"],
                           urls=["https://furrowline.example/more/harvest", "https://furrowline.example/more/orchard"])]),
        button("FreeCoins", "Free coins", [bind("/Rewards", "CoinManager", "Get_Free_Coins")], pos=(-500, -120)),  # in the row
        label("SoundCaption", "Sound", anchor=(0, 0), pos=(450, 130), size=(120, 40), font=24),
        label("MusicCaption", "Music", anchor=(0, 0), pos=(450, 70), size=(120, 40), font=24),
        # The game's name is the main menu's own: the other panels have their headings there.
        label("Title", "Furrowline", anchor=(0.5, 1), pos=(0, -60), size=(700, 100), font=64, color="#f8e080"),
    ], active=False)
    sp = "/Menu/SettingsPanel"
    settings = image("SettingsPanel", "Panel", size=(700, 420), active=False,
                     extra=[comp("Sensitivity", soundB=ref(sp + "/SoundBar"), musicB=ref(sp + "/MusicBar")),
                            comp("Settings", Slider_Music=ref(sp + "/MusicSlider"), Slider_Sound=ref(sp + "/SoundSlider"))],
                     children=[
                         label("Heading", "Settings", pos=(0, 160), font=40),
                         label("SoundLabel", "Sound", pos=(-220, 60), size=(160, 40), font=26),
                         bar("SoundBar", pos=(20, 60)),
                         label("MusicLabel", "Music", pos=(-220, -20), size=(160, 40), font=26),
                         bar("MusicBar", pos=(20, -20)),
                         button("SoundUp", "+", [bind(sp, "Sensitivity", "IncSound")], pos=(230, 60), size=(60, 60)),
                         button("SoundDown", "-", [bind(sp, "Sensitivity", "DecSound")], pos=(-130, 60), size=(60, 60)),
                         button("MusicUp", "+", [bind(sp, "Sensitivity", "IncMusic")], pos=(230, -20), size=(60, 60)),
                         button("MusicDown", "-", [bind(sp, "Sensitivity", "DecMusic")], pos=(-130, -20), size=(60, 60)),
                         obj("MusicSlider", [rect(size=(300, 20), pos=(20, -80)),
                                             comp("Slider", onValueChanged=[bind(sp, "Settings", "Set_Music_Volume")])]),
                         obj("SoundSlider", [rect(size=(300, 20), pos=(20, -110)),
                                             comp("Slider", onValueChanged=[bind(sp, "Settings", "Set_Sound_Volume")])]),
                         button("Back", "Back", [bind(mm, "Main_Menu", "BackFromSettings")], pos=(0, -170)),
                     ])
    quit_panel = image("Quit", "Panel", size=(600, 300), active=False, children=[
        label("Question", "Leave the farm?", pos=(0, 60), size=(500, 60), font=36),
        button("Yes", "Yes", [bind(mm, "Main_Menu", "Quit_Yes")], pos=(-130, -70)),
        button("No", "No", [bind(mm, "Main_Menu", "Quit_No")], pos=(130, -70)),
    ])
    garage = obj("Garage", [rect(stretch=True), comp(
        "Garrage", fadeScreen=ref("/Menu/Fade"), MissionSelectionPanel=ref(ms), MainMenuPanel=ref(mm),
        tractors=[ref("/Showroom/Tractor%d" % v) for v in range(VEHICLES)],
        specs=[ref(g + "/Specs/Spec%d" % v) for v in range(VEHICLES)], prices=PRICES,
        nextBtn=ref(g + "/Next"), buyBtn=ref(g + "/Buy"), lockPic=ref(g + "/Lock"), price=ref(g + "/Price"),
        TotalEarning=ref(g + "/TotalEarning"), popscreen=ref(g + "/Popup"), alertscreen=ref(g + "/Alert"),
        adsfillbar=ref(g + "/Popup/FillBar"), total_ads=[1, 3, 3, 5], ads_count=ref(g + "/Popup/AdsCount"))], [
        obj("Specs", [rect(anchor=(0, 0.5), size=(320, 300), pos=(180, 0))], [
            image("Spec%d" % v, "Panel", size=(300, 240), active=False, children=[
                label("Speed", SPEC[v][0], pos=(0, 60), size=(280, 50), font=28),
                label("Power", SPEC[v][1], pos=(0, 0), size=(280, 50), font=28),
                label("ForSale", "For sale: %d coins" % PRICES[v], pos=(0, -70), size=(280, 50), font=26,
                      color="#ffd040", active=False)]) for v in range(VEHICLES)]),
        label("Price", "", pos=(0, -200), font=34, color="#ffd040"),
        label("TotalEarning", "", anchor=(0, 1), pos=(160, -40), size=(160, 60), font=30),  # in the score box
        button("Left", "<", [bind(g, "Garrage", "LeftArrow")], pos=(-260, 0), size=(90, 120)),
        button("Right", ">", [bind(g, "Garrage", "RightArrow")], pos=(260, 0), size=(90, 120)),
        obj("Picks", [rect(size=(600, 80), pos=(0, 190))], [
            button("Pick%d" % v, str(v + 1), [bind(g, "Garrage", "Select_Sniper", v)], pos=(-180 + 120 * v, 0),
                   size=(90, 70)) for v in range(VEHICLES)]),
        button("Next", "Next", [bind(g, "Garrage", "Next")], anchor=(1, 0), pos=(-160, 70)),
        button("Buy", "Buy", [bind(g, "Garrage", "buybtnpressed")], anchor=(1, 0), pos=(-160, 70), active=False),
        image("Lock", "Lock", size=(120, 120), pos=(0, 60), active=False),
        button("Back", "Back", [bind(g, "Garrage", "Back")], anchor=(0, 0), pos=(140, 70)),
        image("Popup", "Panel", size=(640, 360), active=False, children=[
            label("Heading", "Unlock this tractor", pos=(0, 130), size=(600, 60), font=36),
            label("AdsCount", "", pos=(0, 60), font=28),
            bar("FillBar", pos=(0, 10)),
            button("Coins", "Buy with coins", [bind(g, "Garrage", "Buy")], pos=(-150, -90), size=(260, 80)),
            button("WatchAd", "Watch an ad", [bind("/Rewards", "IdSetter", "GetId", 1)], pos=(150, -90),
                   size=(260, 80)),
            button("Close", "X", [bind(g, "Garrage", "backbtnpressedpopscreen")], pos=(290, 150), size=(60, 60)),
        ]),
        label("Alert", "Not enough coins", pos=(0, -120), font=30, color="#ff6040", active=False),
        obj("Banner", [rect(anchor=(0.5, 1), size=(500, 80), pos=(0, -100)), comp("PositionTween", to=[0, 40, 0])],
            [label("Title", "Garage", size=(500, 80), font=48)]),
        obj("Badge", [rect(anchor=(0, 1), size=(100, 100), pos=(80, -150)), comp("Image", sprite="Star"),
                      comp("PositionTween", to=[0, 10, 0])]),
    ], active=False)
    content = "/Menu/Missions/Strip/Content"
    over_strip = comp("Canvas", referenceResolution=[1280, 720], sortingOrder=1)
    strip_cover = lambda: image("Cover", "Panel", size=(1220, 440), pos=(0, -15))
    missions = obj("Missions", [rect(stretch=True), comp(
        "MissionSelection", fadeScreen=ref("/Menu/Fade"), SelectionPanel=ref(g), loadingUI=ref("/Menu/Loading"),
        loadingBar=ref("/Menu/Loading/Bar"), TotalEarning=ref(ms + "/Coins"), off_road_btn=ref(ms + "/Modes/OffRoad"),
        Lock_Image=ref(ms + "/Modes/OffRoad/Lock"), ModeSelection=ref(ms + "/Modes"), TimeSelection=ref(ms + "/Times"),
        LevelsPanel=ref(ms + "/Levels"), panels=[ref(ms + "/CareerLevels"), ref(ms + "/OffRoadLevels")],
        Buttons=[ref(content + "/L%d" % L) for L in range(LEVELS)],
        rewardedBtns=[ref(content + "/L%d/Unlock" % L) for L in range(LEVELS)],
        levelrewardtxt=[ref(content + "/L%d/Reward" % L) for L in range(LEVELS)],
        lockImages=[ref(content + "/L%d/Lock" % L) for L in range(LEVELS)],
        glow_imgs=[ref(content + "/L%d/Glow" % L) for L in range(LEVELS)],
        Level_Buttons_Positions=[ref("/Menu/Missions/Strip/Marks/P%d" % L) for L in range(LEVELS)],
        Content_=ref(content), playBtn=ref(ms + "/PlayBtn"), levelsunlockcoinsprice=[100 * L for L in range(LEVELS)],
        levelcoinstxt=ref(ms + "/Popup/Price"), popscreen=ref(ms + "/Popup"), alertscreen=ref(ms + "/Alert"),
        NotEnough_text=ref(ms + "/NotEnough"))], [
        label("Coins", "", anchor=(1, 1), pos=(-120, -40), size=(160, 60), font=30, color="#ffd040"),  # in the coin box
        # The mode and time choices are canvases of their own, drawn over the level strip behind them.
        obj("Modes", [rect(stretch=True), over_strip], [
            strip_cover(),
            label("Heading", "Choose a mode", pos=(0, 250), size=(600, 70), font=44),
            button("OffRoad", "Second farm", [bind(ms, "MissionSelection", "ModeSelected", 1),
                                               bind(ms, "MissionSelection", "freeCareerMode")], pos=(200, 0),
                   size=(320, 200), children=[image("Lock", "Lock", size=(80, 80), pos=(110, 60))],
                   **{}),
            button("Career", "Career", [bind(ms, "MissionSelection", "ModeSelected", 0),
                                        bind(ms, "MissionSelection", "freeCareerMode")], pos=(-200, 0),
                   size=(320, 200)),
            button("Free", "Free the second farm", [bind(ms, "MissionSelection", "freeCareerMode")], pos=(200, -160),
                   size=(380, 70)),
        ], active=False),
        obj("Times", [rect(stretch=True), over_strip], [
            strip_cover(),
            label("Heading", "Day or night?", pos=(0, 250), size=(600, 70), font=44),
            button("Day", "Day", [bind(ms, "MissionSelection", "DayMode")], pos=(-200, 0), size=(320, 200)),
            button("Night", "Night", [bind(ms, "MissionSelection", "NightMode")], pos=(200, 0), size=(320, 200)),
        ], active=False),
        obj("Levels", [rect(stretch=True)], [label("Heading", "Choose a level", pos=(0, 260), size=(600, 70),
                                                   font=44)], active=False),
        obj("CareerLevels", [rect(stretch=True)], [label("Heading", "Career", pos=(0, 200), font=30)], active=False),
        obj("OffRoadLevels", [rect(stretch=True)], [label("Heading", "Second farm", pos=(0, 200), font=30)],
            active=False),
        # The strip is the viewport of its content, which holds the level buttons left to right.
        obj("Strip", [rect(size=(STRIP_WIDTH, 220)), comp("Scrollbar", value=0.5),
                      comp("LevelsScrollbar", sb=ref("/Menu/Missions/Strip")),
                      comp("ScrollView", content=ref(content), scrollbar=ref("/Menu/Missions/Strip"), horizontal=True)], [
            obj("Content", [comp("RectTransform", anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5],
                                 sizeDelta=[LEVEL_STEP * LEVELS, 200], anchoredPosition=[0, 0])], [
                {"prefab": "LevelButton", "name": "L%d" % L} for L in range(LEVELS)]),
            # Where the content goes to show level L in the middle of the strip (the strip keeps it in reach).
            obj("Marks", children=[obj("P%d" % L, position=[STRIP_WIDTH / 2 - LEVEL_STEP * (L + 0.5), 0, 0])
                                   for L in range(LEVELS)]),
        ]),
        button("PlayBtn", "Play", [bind(ms, "MissionSelection", "Play")], anchor=(1, 0), pos=(-160, 70),
               active=False),
        button("Back", "Back", [bind(ms, "MissionSelection", "Back")], anchor=(0, 0), pos=(140, 70)),
        button("PanelBack", "<", [bind(ms, "MissionSelection", "PanelBack")], anchor=(0, 1), pos=(80, -130),
               size=(80, 80)),
        image("Popup", "Panel", size=(600, 340), active=False, children=[
            label("Heading", "Unlock this level", pos=(0, 120), size=(560, 60), font=36),
            label("Price", "", pos=(0, 50), font=30, color="#ffd040"),
            button("Coins", "Pay coins", [bind(ms, "MissionSelection", "coins_btn_pressed")], pos=(-140, -80),
                   size=(240, 80)),
            button("WatchAd", "Watch an ad", [bind("/Rewards", "IdSetter", "GetId", 2)], pos=(140, -80),
                   size=(240, 80)),
            button("Close", "X", [bind(ms, "MissionSelection", "off_all_panels")], pos=(270, 140), size=(60, 60)),
        ]),
        label("Alert", "Not enough coins", pos=(0, -160), font=30, color="#ff6040", active=False),
        label("NotEnough", "Not enough coins", pos=(0, -200), font=30, color="#ff6040", active=False),
    ], active=False)
    # Level buttons: a click picks the level (the prefab's own button is added per instance).
    for L, b in enumerate(missions["children"][6]["children"][0]["children"]):
        b["overrides"] = {"": {"RectTransform.anchorMin": [0, 0.5], "RectTransform.anchorMax": [0, 0.5],
                               "RectTransform.anchoredPosition": [LEVEL_STEP * (L + 0.5), 0]},
                          "Name": {"Text.text": "Level %d" % (L + 1)}, "Label": {"Text.text": str(L + 1)}}
        b["components"] = [comp("Button", onClick=[bind(ms, "MissionSelection", "LevelSelected", L)])]
    shortage = image("Shortage", "Panel", size=(600, 320), active=False,
                     extra=[comp("notenoughcoins", alertscreen=ref("/Menu/Shortage/Alert"))], children=[
                         label("Alert", "You need more coins", pos=(0, 90), size=(560, 60), font=34),
                         button("Back", "Back", [bind("/Menu/Shortage", "notenoughcoins", "back_btn_pressed")],
                                pos=(-140, -80)),
                         button("Watch", "Watch for 200", [bind("/Menu/Shortage", "notenoughcoins",
                                                                "rewardcoinsbtnpressed", 200)], pos=(140, -80),
                                size=(260, 80)),
                     ])
    showroom = obj("Showroom", children=[
        mesh("Plane", "Grass", "Floor", (0, 0, 0), (6, 1, 6)),
        obj("Sun", [comp("Light", color="#fff4e0", intensity=1.0, ambient="#59595a", directional=True)], rotation=[50, -30, 0]),
        obj("ShowCamera", [comp("Camera", fieldOfView=50)], position=[5, 3, -7], rotation=[15, -35, 0]),
    ] + [{"prefab": "TractorModel%d" % v, "name": "Tractor%d" % v, "active": False} for v in range(VEHICLES)])
    return {"sky": "DaySky", "clips": {"Fade": FADE_CLIP}, "objects": [
        obj("Menu", [comp("Canvas", referenceResolution=[1280, 720])], [
            obj("CoinBox", [rect(anchor=(1, 1), size=(220, 60), pos=(-140, -40)), comp("Image", sprite="Panel")], [
                image("Icon", "Coin", size=(40, 40), pos=(-80, 0))]),
            label("Coins", "", anchor=(1, 1), pos=(-120, -40), size=(160, 60), font=30, color="#ffd040"),
            # The score (the panels' own score labels lie over it, showing the same total).
            obj("ScoreBox", [rect(anchor=(0, 1), size=(220, 60), pos=(140, -40)), comp("Image", sprite="Panel")], [
                image("Icon", "Star", size=(40, 40), pos=(-80, 0))]),
            label("FreeCoins", "", anchor=(0, 1), pos=(160, -40), size=(160, 60), font=30),
            main_menu, settings, quit_panel, garage, missions, shortage,
            image("Loading", None, stretch=True, color="#203018", active=False, children=[
                label("Text", "Loading...", pos=(0, 60), font=40),
                bar("Bar", size=(600, 40), pos=(0, -40))]),
            fade(),
        ]),
        sound("ClickSound", "Click"),
        obj("AudioSource", [comp("AudioSource", clip="MenuMusic", loop=True, playOnAwake=True)]),
        obj("Effects", [comp("AudioSource", clip="Click", playOnAwake=False), comp("AudioPause", is_sound=True)]),
        obj("Music", [comp("AudioSource", clip="MenuMusic", playOnAwake=False), comp("AudioPause", is_music=True)],
            active=False),
        obj("Listener", [comp("AudioListener")]),
        obj("Rewards", [comp("RewardManager", coinText=ref("/Menu/Coins")), comp("IdSetter"),
                        comp("CoinManager", Total_Earning=ref("/Menu/FreeCoins"))]),
        showroom,
        obj("Router", [comp("EnableRespectivePanel", fadeScreen=ref("/Menu/Fade"), MenuPanel=ref(mm),
                            GunSelectionPanel=ref(g), MissionSelectionPanel=ref(ms))]),
    ]}




# ---------------------------------------------------------------- the 25 levels

START = (0.0, 0.05, 0.0)        # every level starts the tractor here, facing +Z, beside the door trigger
FARMER_START = (-6.0, 0.0, -5.0)
DOOR = (-2.1, 1.0, 0.0)


def crop_of(L):
    return CROPS[L // 5]


def implement_of(L):
    return IMPLEMENTS[L % 5][0]


def objective(L):
    crop = crop_of(L)[0].lower()
    if L in HAULING:
        return "Hitch the trailer of %s bales, carry it past the traffic and park it in the green zone." % crop
    verb = {"Plough": "Plough", "Seeder": "Sow", "Sprayer": "Spray", "Harvester": "Harvest"}[implement_of(L)]
    return "Follow the checkpoints to the %s field, lower the %s and %s every patch." % (
        crop, implement_of(L).lower(), verb.lower())


def layout(L):
    """Where a level's route, field or parking lie; each level bends its road its own way."""
    bend = [-8, 6, -4, 10, 0][L % 5] * (1 if (L // 5) % 2 == 0 else -1)
    if L in HAULING:
        return dict(route=[(0, 20), (bend * 0.5, 48), (bend, 70)], trailer=(bend * 0.25, 36), park=(bend, 96),
                    traffic_z=83)
    cols = 4 + (L % 2)
    rows = 5 + (L // 5) % 3
    fx = bend * 1.5
    return dict(route=[(0, 20), (bend, 40)], park=(fx, 52), field=(fx, 58), cols=cols, rows=rows)


def checkpoint(i, x, z, heading=0):
    return {"prefab": "Checkpoint", "name": "CP%d" % i, "position": [x, 0, z], "rotation": [0, heading, 0]}


def level_group(L):
    lay = layout(L)
    route = [checkpoint(i, x, z) for i, (x, z) in enumerate(lay["route"])]
    px, pz = lay["park"]
    children = []
    if L in HAULING:
        route.append(obj("ParkingZone", [comp("BoxCollider", isTrigger=True, size=[8, 3, 8], center=[0, 1.5, 0]),
                                         comp("Parking", parkingBar=ref("/HUD/ParkingBar/Fill"), parkTime=3)],
                         [mesh("Plane", "ParkZone", "Paint", (0, 0.04, 0), (0.8, 1, 0.8))],
                         tag="parkingg", position=[px, 0, pz]))
        tx, tz = lay["trailer"]
        children.append({"prefab": "LooseTrailer", "name": "LooseTrailer", "position": [tx, 0, tz + 2.4],
                         "rotation": [0, 180, 0]})
        tzz = lay["traffic_z"]
        children.append(obj("Traffic", children=[
            {"prefab": "TrafficCar", "name": "Car", "position": [-30, 0, tzz], "rotation": [0, 90, 0],
             "components": [comp("PathMover", waypoints=[ref("/Levels/Level%d/Traffic/W0" % L),
                                                          ref("/Levels/Level%d/Traffic/W1" % L)],
                                 speed=5, loopType=2, faceForward=True), comp("Traffic")]},
            obj("W0", position=[-30, 0, tzz]), obj("W1", position=[30, 0, tzz])]))
        for side in (-1, 1):
            for k, z in enumerate((28, 58)):
                children.append({"prefab": "Fence", "name": "Fence%s%d" % ("L" if side < 0 else "R", k),
                                 "position": [px * z / 96 + side * 9, 0, z], "rotation": [0, 90, 0]})
    else:
        route.append(obj("FieldGate", [], [mesh("Cylinder", "Marker", "Post", (0, 1, 0), (0.3, 1, 0.3))],
                         tag="parkingg", position=[px, 0, pz]))
        children.append(field(L, lay))
    children.insert(0, obj("Route", children=route))
    # Hazards: ponds away from the road that send a careless driver back to the last checkpoint.
    # They lie on the side away from the field, clear of the headland turns.
    side = 1 if lay["park"][0] <= 0 else -1
    children.append({"prefab": "Pond", "name": "Pond", "position": [side * 20, 0, 30]})
    children.append({"prefab": "Pond", "name": "Pond2", "position": [side * 30 + lay["park"][0], 0, 66]})
    return obj("Level%d" % L, children=children, active=False)


def field(L, lay):
    fx, fz = lay["field"]
    cols, rows = lay["cols"], lay["rows"]
    crop, _ = crop_of(L)
    kind = implement_of(L)
    worked = {"Plough": "SoilWorked", "Seeder": "SoilWorked", "Sprayer": "Sprayed", "Harvester": "Stubble"}[kind]
    x0 = fx - (cols - 1) * PATCH / 2
    patches = []
    for r in range(rows):
        for c in range(cols):
            p = {"prefab": "Patch", "name": "Patch%d" % len(patches),
                 "position": [x0 + c * PATCH, 0.02, fz + PATCH / 2 + r * PATCH],
                 "overrides": {"": {"MeshRenderer.material": worked}}}
            patches.append(p)
    width, depth = cols * PATCH, rows * PATCH
    return obj("Field", children=[
        obj("Manager", [comp("Manager", pBar=ref("/HUD/FieldBar/Fill"), SeederMat="SoilSeeded")], patches),
        obj(crop + "AREA", [comp("BoxCollider", isTrigger=True, size=[width + 2, 3, depth + 2], center=[0, 1.5, 0]),
                            comp("FieldAreaProgress")], position=[fx, 0, fz + depth / 2]),
        mesh("Plane", crop if kind in ("Sprayer", "Harvester") else "Soil", "Crop",
             (fx, 0.01, fz + depth / 2), (width / 10, 1, depth / 10)),
    ])


def environment(L):
    lay = layout(L)
    pts = [(0, -10)] + lay["route"] + [lay["park"]]
    road = []
    for i in range(len(pts) - 1):
        (ax, az), (bx, bz) = pts[i], pts[i + 1]
        import math
        length = math.hypot(bx - ax, bz - az)
        heading = math.degrees(math.atan2(bx - ax, bz - az))
        road.append(mesh("Plane", "Road", "Road%d" % i, ((ax + bx) / 2, 0.005, (az + bz) / 2), (0.6, 1, length / 10),
                         rotation=(0, heading, 0)))
    trees = [{"prefab": "Tree", "name": "Tree%d" % i, "position": [x, 0, z]}
             for i, (x, z) in enumerate([(-14, 5), (14, 12), (-30, 45), (32, 50), (-18, 100), (22, 110),
                                         (-40, 80), (40, 20), (-12 - L % 4, -14), (16, -18)])]
    return obj("Env%d" % L, children=[
        obj("Ground", [comp("BoxCollider", size=[400, 1, 400], center=[0, -0.5, 0]), comp("LevelFail")],
            [mesh("Plane", "Grass", "Grass", (0, 0, 0), (40, 1, 40))], tag="ground"),
        obj("RoadSurface", [comp("LevelFail")], road, tag="road"),
        obj("Barn", children=[mesh("Cube", "Shirt", "Walls", (-16, 3, -6), (8, 6, 10)),
                              mesh("Cube", "Wood", "Roof", (-16, 6.5, -6), (9, 1, 11))]),
        obj("Windmill", children=[mesh("Cylinder", "Steel", "Mast", (24, 5, -8), (0.5, 5, 0.5)),
                                  obj("Rotor", [comp("rotating", zAngle=1.5, is_self=True)],
                                      [mesh("Cube", "Steel", "Blade", (0, 0, 0), (8, 0.4, 0.1)),
                                       mesh("Cube", "Steel", "Blade2", (0, 0, 0), (0.4, 8, 0.1))],
                                      position=[24, 10, -8.4])]),
    ] + trees, active=False)


def level_props(L):
    """The level's own props: the implement its field needs, shown on each tractor a moment after the
    level opens (Clambtn reveals it), and a hay stack by the road."""
    kids = [mesh("Cylinder", "Straw", "HayStack", (8, 0.8, -4), (1.6, 0.8, 1.6))]
    if L not in HAULING:
        kind = implement_of(L)
        kids.append(obj("Implement", children=[
            obj("ForTractor%d" % v, [comp("Clambtn", Clam=ref("/Vehicles/Tractor%d/Implements/%s" % (v, kind)))])
            for v in range(VEHICLES)]))
    return obj("Props%d" % L, children=kids, active=False)


# ---------------------------------------------------------------- the gameplay HUD

def hud():
    ui = "@ui"
    u = lambda handler, arg=None: [bind(ui, "UIScript", handler, arg)]
    exits = lambda: [button("Restart", "Restart", u("Btn_Restart"), pos=(-240, -120)),
                     button("Home", "Menu", u("Btn_MainMenu"), pos=(0, -120)),
                     button("Levels", "Levels", u("BtnLevels"), pos=(240, -120)),
                     button("Garage", "Garage", u("VehicleSelection"), pos=(0, -220))]
    drive = "/HUD/Driving"
    # Actions of the on-screen driving buttons: 0 throttle, 1 reverse/brake, 2 left, 3 right.
    pedal = lambda action: [comp("DriveButton", action=action)]
    touch = obj("TouchControls", [rect(stretch=True)], [
        button("Left", "<", [], anchor=(0, 0), pos=(110, 110), size=(120, 120), extra=pedal(2)),
        button("Right", ">", [], anchor=(0, 0), pos=(260, 110), size=(120, 120), extra=pedal(3)),
        button("Throttle", "Go", [], anchor=(1, 0), pos=(-110, 130), size=(120, 160),
               down=[bind(drive + "/TouchControls/Throttle", "Sound", "OnPressed")],
               up=[bind(drive + "/TouchControls/Throttle", "Sound", "OnReleased")],
               extra=[comp("Sound", obj=ref("/EngineSound"))] + pedal(0)),
        button("Brake", "Stop", [], anchor=(1, 0), pos=(-260, 110), size=(120, 120), extra=pedal(1)),
    ])
    wheel = obj("WheelControls", [rect(stretch=True)], [
        image("SteeringWheel", "Steering", anchor=(0, 0), pos=(180, 160), size=(240, 240),
              extra=[comp("Dial", maxAngle=270, returnSpeed=540), comp("SteeringWheel")]),
        button("Throttle", "Go", [], anchor=(1, 0), pos=(-110, 130), size=(120, 160), extra=pedal(0)),
        button("Brake", "Stop", [], anchor=(1, 0), pos=(-260, 110), size=(120, 120), extra=pedal(1)),
    ], active=False)
    driving = obj("Driving", [rect(stretch=True),
                              comp("DrivingControls", schemes=[ref(drive + "/TouchControls"), None,
                                                               ref(drive + "/WheelControls"), None]),
                              comp("BtnsController", btnUp=ref(drive + "/ImplementUp"),
                                   btnDown=ref(drive + "/ImplementDown"), machineDownStatus=False,
                                   machines=[ref("/Vehicles/Tractor%d/WorkEffects" % v) for v in range(VEHICLES)])], [
        touch, wheel,
        button("ImplementDown", "Lower", [bind(drive, "BtnsController", "MachineUpDown")], anchor=(1, 0.5),
               pos=(-110, -10), size=(160, 70)),
        button("ImplementUp", "Raise", [bind(drive, "BtnsController", "MachineUpDown")], anchor=(1, 0.5),
               pos=(-110, -10), size=(160, 70), active=False),
        button("Handbrake", "P", [], anchor=(1, 0), pos=(-400, 90), size=(90, 90),
               down=[bind(drive + "/Handbrake", "HANDBREAK", "pointer_down")],
               up=[bind(drive + "/Handbrake", "HANDBREAK", "pointer_up")], extra=[comp("HANDBREAK")]),
        obj("Gear", [rect(anchor=(1, 0), size=(60, 200), pos=(-520, 130)), comp("Image", sprite="Panel"),
                     comp("Scrollbar", value=0, onValueChanged=[bind(drive + "/Gear", "GearSlider", "ValueChanged")]),
                     comp("GearSlider", sb=ref(drive + "/Gear"), D=ref(drive + "/Gear/D"), R=ref(drive + "/Gear/R"),
                          P=ref(drive + "/Gear/P"))], [
            label("D", "D", pos=(0, 70), size=(60, 50), font=30, color="#60ff60"),
            label("R", "R", pos=(0, -70), size=(60, 50), font=30, color="#ff6060", active=False),
            label("P", "P", pos=(0, 0), size=(60, 50), font=30, active=False)]),
        button("ControlSwitch", "", [bind(drive + "/ControlSwitch", "ChangeControls", "ChangeControlsBtn")],
               anchor=(0, 1), pos=(320, -60), size=(80, 80), sprite="Steering",
               extra=[comp("ChangeControls", controlChanger=ref(drive + "/ControlSwitch"), arrows="Arrow",
                           steering="Steering")]),
        button("ResetButton", "Reset", [bind("/Vehicles/Tractor%d" % v, "forReSpawn", "resetPos") for v in
                                        range(VEHICLES)], anchor=(0, 1), pos=(450, -60), size=(120, 70), active=False),
        obj("Horn", [rect(anchor=(1, 0.5), size=(90, 90), pos=(-300, 40)), comp("Clambtn", Clam=ref(drive + "/Horn/Honk"))],
            [button("Honk", "Honk", [], size=(90, 90), active=False)]),
    ], active=False)
    hearts = obj("Hearts", [rect(anchor=(0, 1), size=(320, 60), pos=(200, -140))], [
        {"prefab": "HeartSlot", "name": "Heart%d" % i,
         "overrides": {"": {"RectTransform.anchoredPosition": [-120 + 60 * i, 0]}}} for i in range(5)])
    rate = image("RateUsPopup", "Panel", size=(640, 380), active=False, children=[
        label("Heading", "Enjoying the farm?", pos=(0, 140), size=(600, 60), font=36),
        obj("RateGroup", [rect(size=(500, 80))], [
            button("Star%d" % n, "", u("Stars", n), pos=(-200 + 100 * (n - 1), 0), size=(80, 80), sprite="Star")
            for n in range(1, 6)]),
        obj("StarImages", [rect(size=(500, 80), pos=(0, 0))], [
            image("S%d" % n, "Star", pos=(-200 + 100 * (n - 1), 0), size=(80, 80), active=False, color="#ffe060")
            for n in range(1, 6)]),
        obj("Faces", [rect(size=(120, 120), pos=(0, 80))], [
            image("F%d" % n, "Face", size=(100, 100), active=False) for n in range(1, 6)]),
        label("Response", "", pos=(0, -80), font=30),
        button("NoThanks", "No thanks", u("NoThanks"), pos=(0, -150)),
    ])
    # The fields and roads of every level lie within about 60 m of (0, 45).
    minimap = obj("Minimap", [comp("RectTransform", anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], sizeDelta=[180, 180],
                                   anchoredPosition=[-20, -120]),
                              comp("Image", sprite="Panel", color="#6fa050d0"),
                              comp("Minimap", vehicles=[ref("/Vehicles/Tractor%d" % v) for v in range(VEHICLES)],
                                   worldCentre=[0, 45], worldRadius=60, marker=ref("/HUD/Minimap/Marker"))], [
        image("Marker", "Arrow", size=(28, 28), color="#e02020")])
    return obj("HUD", [comp("Canvas", referenceResolution=[1280, 720]),
                       comp("KeyboardShortcuts", door=[ref("/HUD/DoorButton")],
                            implement=[ref("/HUD/Driving/ImplementDown"), ref("/HUD/Driving/ImplementUp")])], [
        label("WalkHint", "Walk to the tractor's door", anchor=(0.5, 1), pos=(0, -120), size=(600, 50), font=30),
        obj("FootControls", [rect(stretch=True)], [
            button("WalkUp", "^", [], anchor=(0, 0), pos=(180, 220), size=(100, 100)),
            button("WalkLeft", "<", [], anchor=(0, 0), pos=(70, 110), size=(100, 100)),
            button("WalkRight", ">", [], anchor=(0, 0), pos=(290, 110), size=(100, 100))]),
        image("Flash", None, stretch=True, color="#ffffff00"),
        image("FadeScreen", None, stretch=True, color="#000000",
              extra=[comp("Animator", clip="Fade", enabled=False), comp("FadeImage", animator=ref("/HUD/FadeScreen"))]),
        driving,
        hearts,
        button("PauseButton", "II", u("Btn_Paused"), anchor=(1, 1), pos=(-60, -60), size=(80, 80)),
        button("DoorButton", "Get in", [bind("/Farmer", "TractorEntry", "EnterVehicle")], anchor=(1, 0.5),
               pos=(-130, -95), size=(200, 90), active=False),
        image("DimPanel", None, stretch=True, color="#000000c0", active=False,
              extra=[comp("Animator", clip="Dim"), comp("BlackPanel")]),
        # In the top row between the reset button and the pause button.
        image("FieldBar", "Panel", anchor=(0.5, 1), pos=(230, -60), size=(420, 60), active=False, children=[
            label("Caption", "Field", pos=(-150, 0), size=(100, 40), font=22), bar("Fill", pos=(50, 0))]),
        image("ParkingBar", "Panel", anchor=(0.5, 1), pos=(230, -60), size=(420, 60), active=False, children=[
            label("Caption", "Park", pos=(-150, 0), size=(100, 40), font=22), bar("Fill", pos=(50, 0))]),
        image("Objective", "Panel", size=(760, 360), active=False, children=[
            label("Heading", "Objective", pos=(0, 130), size=(700, 60), font=40),
            label("ObjText", "", size=(680, 160), font=28),
            button("BtnOkay", "Okay", u("BtnOk"), pos=(0, -130))]),
        image("PauseDialog", "Panel", size=(760, 520), active=False, children=[
            label("Heading", "Paused", pos=(0, 200), size=(600, 60), font=44),
            button("Resume", "Resume", u("Btn_Resume"), pos=(0, 90)),
            button("Settings", "Settings", u("Btn_Settings"), pos=(0, -10))] + exits()),
        image("SettingsDialog", "Panel", size=(600, 320), active=False, children=[
            label("Heading", "Settings", pos=(0, 110), size=(500, 60), font=40),
            button("Back", "Back", u("Settings_Back"), pos=(0, -100))]),
        # As tall as the pause dialog, clear of the top row's buttons.
        image("SuccessDialog", "Panel", size=(760, 520), active=False,
              extra=[comp("AudioSource", clip="Success", playOnAwake=False)], children=[
                  label("Heading", "Well done!", pos=(0, 200), size=(600, 60), font=48, color="#ffe060"),
                  image("CoinIcon", "Coin", pos=(-90, 120), size=(60, 60)),
                  label("Score", "", pos=(30, 120), size=(200, 60), font=40, color="#ffd040"),
                  button("TwoX", "Double it", [bind("/Rewards", "IdSetter", "GetId", 3)], pos=(-240, 20)),
                  button("Next", "Next level", u("Btn_Next"), pos=(240, 20))] + exits()),
        image("FailPanel", "Panel", size=(760, 520), active=False,
              extra=[comp("AudioSource", clip="Failure", playOnAwake=False), comp("LevelFailedPanel")], children=[
                  label("Heading", "Level failed", pos=(0, 200), size=(600, 60), font=48, color="#ff6040")] + exits()),
        rate,
        image("LoadingScreen", None, stretch=True, color="#203018", active=False, children=[
            label("Text", "Loading...", pos=(0, 60), font=40), bar("Bar", size=(600, 40), pos=(0, -40))]),
        obj("CoinBox", [rect(anchor=(0, 1), size=(220, 60), pos=(140, -60)), comp("Image", sprite="Panel")], [
            image("Icon", "Coin", size=(40, 40), pos=(-80, 0))]),
        label("CoinLabel", "", anchor=(0, 1), pos=(160, -60), size=(160, 60), font=30, color="#ffd040"),
        minimap,
    ])


def gameplay_scene():
    L_ = range(LEVELS)
    ui = comp("UIScript", LevelsParent=ref("/Levels"), posParent=ref("/VehicleStarts"),
              farmerPOSParent=ref("/FarmerStarts"), envLevl=[ref("/Environments/Env%d" % L) for L in L_],
              props=[ref("/LevelProps/Props%d" % L) for L in L_],
              tractorArr=[ref("/Vehicles/Tractor%d" % v) for v in range(VEHICLES)], farmer=ref("/Farmer"),
              walking_object=ref("/HUD/WalkHint"), fade_image=ref("/HUD/Flash"), fadeScreen=ref("/HUD/FadeScreen"),
              loadingScreenBG=ref("/HUD/LoadingScreen"), objText=ref("/HUD/Objective/ObjText"),
              objTextArray=[objective(L) for L in L_], scoreArray=REWARDS, btn_okay=ref("/HUD/Objective/BtnOkay"),
              daySkyBox="DaySky", nightSkyBox="NightSky", objective=ref("/HUD/Objective"), letterPause=0.02,
              dia_pause=ref("/HUD/PauseDialog"), dia_success=ref("/HUD/SuccessDialog"),
              dia_settings=ref("/HUD/SettingsDialog"), scoreText=ref("/HUD/SuccessDialog/Score"),
              two_x=ref("/HUD/SuccessDialog/TwoX"), rateUsPopup=ref("/HUD/RateUsPopup"),
              rateGroup=ref("/HUD/RateUsPopup/RateGroup"),
              stars=[ref("/HUD/RateUsPopup/StarImages/S%d" % n) for n in range(1, 6)],
              emojis=[ref("/HUD/RateUsPopup/Faces/F%d" % n) for n in range(1, 6)],
              rateUsResponse=ref("/HUD/RateUsPopup/Response"), loadingBar=ref("/HUD/LoadingScreen/Bar"),
              lvlFail=ref("/HUD/FailPanel"))
    extras = obj("LevelProps2", children=[obj("Extra%d" % L, children=[
        mesh("Cube", "Wood", "Crate", (6, 0.5, -3), (1, 1, 1))], active=False) for L in L_])
    vehicle_props = obj("VehicleProps", [comp(
        "PropsForLevels", tractorArr=[ref("/VehicleProps/Sign%d" % v) for v in range(VEHICLES)],
        props=[ref("/LevelProps2/Extra%d" % L) for L in L_], t1y=0.53, t2y=0.41)], [
        obj("Sign%d" % v, children=[mesh("Cube", "Paint%d" % v, "Flag", (4, 2.5, -2), (0.1, 0.8, 1.2)),
                                    mesh("Cylinder", "Steel", "Pole", (4, 1.5, -2.6), (0.1, 1.5, 0.1))],
            active=False) for v in range(VEHICLES)])
    return {"sky": "DaySky", "clips": {
        # In real time: the success dialog stops the game's time while its fade is still dark.
        "Fade": dict(FADE_CLIP, unscaled=True),
        # The farmer climbs in while the screen is dark; the panel's end finishes the entry.
        "Dim": {"length": 3, "tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 0.5, "value": 1},
                                                                      {"time": 2.5, "value": 1}, {"time": 3, "value": 0}]}],
                "events": [{"time": 3, "handler": "CallEnterFunction"}]}},
        "objects": [
            obj("Game", [comp("AudioSource", clip="Tick", playOnAwake=False), ui], id="ui"),
            obj("Rewards", [comp("RewardManager", coinText=ref("/HUD/CoinLabel")), comp("IdSetter")]),
            obj("Sun", [comp("Light", color="#fff2dc", intensity=1.0, ambient="#59595a", directional=True)],
                rotation=[50, -30, 0]),
            obj("Levels", children=[level_group(L) for L in L_]),
            obj("Environments", children=[environment(L) for L in L_]),
            obj("LevelProps", children=[level_props(L) for L in L_]),
            extras,
            obj("VehicleStarts", children=[obj("Start%d" % L, position=list(START)) for L in L_]),
            obj("FarmerStarts", children=[obj("FarmerStart%d" % L, position=list(FARMER_START), rotation=[0, 35, 0])
                                          for L in L_]),
            obj("Vehicles", children=[{"prefab": "Tractor%d" % v, "name": "Tractor%d" % v, "active": False,
                                       "position": list(START)} for v in range(VEHICLES)]),
            vehicle_props,
            obj("RespawnMarker", position=list(START)),
            {"prefab": "Farmer", "name": "Farmer", "tag": "Player", "components": [
                comp("Rigidbody", isKinematic=True), comp("CapsuleCollider", radius=0.35, height=1.8, center=[0, 0.9, 0]),
                comp("FarmerController"), comp("Animator"), comp("movingControl"),
                comp("TractorEntry", doorBtn=ref("/HUD/DoorButton"), dimAnim=ref("/HUD/DimPanel"), farmer=ref("/Farmer"),
                     farmerCam=ref("/FarmerCam"), farmerCanvas=ref("/HUD/FootControls"), Kelm_Cam=ref("/Kelm_Cam"),
                     Kelm_Canvas=ref("/HUD/Driving"),
                     tractorArr=[ref("/Vehicles/Tractor%d" % v) for v in range(VEHICLES)],
                     arrow=[ref("/Kelm_Cam/Arrow")],
                     personPoint=[ref("/PersonPoints/Point%d" % v) for v in range(VEHICLES)],
                     foot_step_Sound="Footstep", door_open_sound="Door")]},
            obj("FarmerCam", [comp("Camera", fieldOfView=60), comp("FarmerCamera", target=ref("/Farmer"))],
                position=[-7, 2.5, -9], rotation=[12, 30, 0]),
            obj("Kelm_Cam", [comp("Camera", fieldOfView=60, farClip=600), comp("ChaseCamera")], [
                obj("Arrow", [comp("DirectionArrow", LevelsParent=ref("/Levels"),
                                   finalDest_OffRoad=[ref("/Levels/Level%d/Route" % L) for L in L_],
                                   finalDest_City=[ref("/Levels/Level%d/Route" % L) for L in range(FIRST_CITY_LEVEL, LEVELS)],
                                   arrowIcon=ref("/Templates/CheckpointMarker"))],
                    [mesh("Cube", "Marker", "Shaft", (0, 0, 0), (0.15, 0.1, 0.9)),
                     mesh("Cube", "Marker", "Tip", (0, 0, 0.5), (0.45, 0.1, 0.3), rotation=(0, 45, 0))],
                    position=[0, -0.6, 4])], active=False),
            obj("DoorTrigger", [comp("BoxCollider", isTrigger=True, size=[1.4, 2, 2.4])], tag="DoorTrigger",
                position=list(DOOR)),
            obj("PersonPoints", children=[obj("Point%d" % v, children=[
                mesh("Cylinder", "Marker", "Ring", (DOOR[0] - 0.3, 0.02, DOOR[2]), (1.2, 0.02, 1.2))], active=False)
                for v in range(VEHICLES)]),
            obj("Templates", children=[{"prefab": "CheckpointMarker", "name": "CheckpointMarker"}], active=False),
            sound("ClickSound", "Click"),
            sound("Door_Open", "Door"),
            sound("Foot_Steps", "Footstep"),
            sound("EngineSound", "Engine", loop=True),
            obj("AudioSource", [comp("AudioSource", clip="LevelMusic", loop=True, playOnAwake=True)]),
            obj("Listener", [comp("AudioListener")]),
            hud(),
        ]}


def main():
    manifests()
    prefabs()
    write("scenes/Splash.json", splash_scene())
    write("scenes/Menu.json", menu_scene())
    write("scenes/GamePlay.json", gameplay_scene())


if __name__ == "__main__":
    main()
