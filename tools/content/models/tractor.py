"""The tractors: their looks (shared by the garage's showroom and the driven tractor) and the
driven tractor with its wheels, implements, hitch and trailer in the child order the game reads.
Its body, wheels and trailer's physics come from chassis.py."""
from ..facts import TRACTOR_BUILD, IMPLEMENTS
from ..helpers import comp, mesh, obj, ref, sound
from . import chassis
from .haulage import trailer
from .implements import implement, work_effects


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


def tractor_prefab(v):
    b = TRACTOR_BUILD[v]
    L = b["length"]
    children = [
        # 0: the driver in the cab, shown once the farmer has climbed in
        obj("Driver", children=[mesh("Cube", "Shirt", "Torso", (0, b["front"] + 1.3, -L * 0.25), (0.5, 0.6, 0.3)),
                                mesh("Sphere", "Skin", "Head", (0, b["front"] + 1.8, -L * 0.25), (0.3, 0.3, 0.3))],
            active=False),
        # 1: the looks
        {"prefab": "TractorModel%d" % v, "name": "Model"},
        # 2: the wheels the vehicle rides on
        chassis.tractor_wheels(v),
        # 3: the implements, one of which a field level shows
        obj("Implements", children=[implement(k, t, v) for k, t in IMPLEMENTS]),
        # 4, 5, 6: drawbar, trailer, chains; shown by the hitch
        mesh("Cube", "Steel", "Drawbar", (0, 0.7, -L * 0.5 - chassis.DRAWBAR / 2), (0.2, 0.15, chassis.DRAWBAR),
             active=False),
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
    return obj("Tractor%d" % v, chassis.tractor_body(v) + [
        comp("forReSpawn", resetButton=ref("/HUD/Driving/ResetButton"), empty=ref("/RespawnMarker"),
             lvlFail=ref("/HUD/FailPanel"),
             hearts=[ref("/HUD/Hearts/Heart%d" % i) for i in range(5)],
             redHearts=[ref("/HUD/Hearts/Heart%d/Red" % i) for i in range(5)]),
    ], children, tag="Player")


