"""The implements a tractor works a field with, each as what it is: a four-furrow plough with its
shares and mouldboards, a seed drill with its hopper and coulters, a sprayer with its tank, truss
booms and nozzles, and a harvester header with its turning reel. Built with the ground at y = 0,
the hitch towards +Z; and the dust they raise."""
import math

from ..facts import TRACTOR_BUILD
from ..helpers import comp, mesh, obj
from .mesh import bar_between, box, cylinder, extrude, lathe, merge, Mesh
from .wheel import small_wheel

BLUE = "#2d5fa8"
STEEL = "#9aa0a6"
BRIGHT = "#c8ccd0"
DARK = "#2a2a2a"
GREEN = "#4a9e42"
YELLOW = "#e8c020"
RED = "#c0301c"
WHITE = "#e8e8e4"


def _wheel(x, y, z, r, w):
    return small_wheel().scaled(w, r, r).moved(x, y, z)


def _mouldboard(rows=3, cols=4):
    """A twisted plate rising from the share and leaning out to the right as it runs back, so that
    the furrow slice climbs it and turns over; its working face looks forwards and to the left."""
    def at(u, v):
        return (0.02 + 0.22 * u + 0.22 * v * u, 0.05 + 0.42 * v, 0.05 - 0.55 * u + 0.08 * v)
    m = Mesh()
    for i in range(cols):
        for j in range(rows):
            u0, u1, v0, v1 = i / cols, (i + 1) / cols, j / rows, (j + 1) / rows
            quad = [at(u0, v0), at(u1, v0), at(u1, v1), at(u0, v1)]
            _facing(m, quad, BRIGHT, (-1, 0.2, 0.6))
            _facing(m, list(reversed(quad)), STEEL, (1, -0.2, -0.6))
    return m


def _facing(m, pts, colour, towards):
    """A flat face turned to look towards `towards`."""
    a, b, c = pts[0], pts[1], pts[2]
    n = ((b[1] - a[1]) * (c[2] - a[2]) - (b[2] - a[2]) * (c[1] - a[1]),
         (b[2] - a[2]) * (c[0] - a[0]) - (b[0] - a[0]) * (c[2] - a[2]),
         (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]))
    if sum(n[i] * towards[i] for i in range(3)) < 0:
        pts = list(reversed(pts))
    m.face(pts, colour)


def plough_mesh():
    """Four bodies along a diagonal beam, each a pointed share and a curved mouldboard that turns
    the furrow to the right; a headstock at the front and a depth wheel at the back."""
    parts = [bar_between((-1.1, 0.62, 0.55), (1.2, 0.62, -0.75), 0.14, 0.14, BLUE),
             # the headstock and the A-frame that the tractor's linkage carries
             box((0.9, 0.5, 0.12), BLUE, at=(-0.9, 0.75, 0.75)),
             bar_between((-1.3, 0.5, 0.75), (-0.9, 1.05, 0.75), 0.08, 0.08, BLUE),
             bar_between((-0.5, 0.5, 0.75), (-0.9, 1.05, 0.75), 0.08, 0.08, BLUE),
             bar_between((-0.9, 0.75, 0.72), (-1.0, 0.62, 0.45), 0.1, 0.1, BLUE)]
    for i in range(4):
        t = i / 3
        x, z = -0.85 + 1.9 * t, 0.4 - 1.0 * t
        # the leg down from the beam
        parts.append(bar_between((x, 0.62, z), (x + 0.05, 0.14, z - 0.05), 0.07, 0.1, BLUE))
        # the share: a flat pointed blade near the ground
        share = [(0.0, 0.0), (0.1, 0.0), (0.24, 0.5), (0.0, 0.46)]
        parts.append(extrude(share, 0.02, BRIGHT, axis="y").turned(y=-35).moved(x - 0.05, 0.06, z - 0.35))
        parts.append(_mouldboard().moved(x, 0, z))
    parts.append(_wheel(1.35, 0.3, -0.95, 0.3, 0.16))
    parts.append(bar_between((1.2, 0.62, -0.75), (1.35, 0.32, -0.95), 0.06, 0.06, BLUE))
    # The headstock hangs on the tractor's linkage in the middle; the bodies run back to the right.
    return merge(*parts).moved(x=0.8)


def seeder_mesh():
    """A seed drill: a hopper with its lid, a row of coulter discs, press wheels behind them, two
    land wheels and a drawbar up to the linkage."""
    parts = [box((3.0, 0.55, 0.8), GREEN, at=(0, 1.1, 0), bevel=0.04),
             box((3.06, 0.06, 0.86), "#2c6a2a", at=(0, 1.4, -0.02)),            # lid
             extrude([(-0.4, 0.0), (0.4, 0.0), (0.25, 0.3), (-0.25, 0.3)], 2.9, GREEN, axis="x").moved(0, 0.55, 0),
             box((3.1, 0.1, 0.12), DARK, at=(0, 0.45, 0.35)),                    # tool bar
             box((3.1, 0.08, 0.08), DARK, at=(0, 0.35, -0.45))]
    for i in range(12):
        x = -1.375 + i * 0.25
        disc = cylinder(0.16, 0.02, STEEL, segments=8, axis="x")
        parts.append(disc.turned(y=6).moved(x, 0.16, 0.2))
        parts.append(bar_between((x, 0.45, 0.32), (x, 0.2, 0.2), 0.03, 0.03, DARK))
        parts.append(cylinder(0.1, 0.05, DARK, segments=8, axis="x").moved(x, 0.1, -0.45))
        # seed tubes from the hopper to the coulters
        parts.append(bar_between((x, 0.58, 0.05), (x, 0.25, 0.12), 0.025, 0.025, "#202020"))
    for sx in (-1, 1):
        parts.append(_wheel(sx * 1.65, 0.34, -0.05, 0.34, 0.16))
        parts.append(bar_between((sx * 1.5, 0.9, 0), (sx * 1.65, 0.34, -0.05), 0.06, 0.06, DARK))
        parts.append(bar_between((sx * 0.5, 0.5, 0.38), (0, 0.55, 0.85), 0.08, 0.08, GREEN))
    return merge(*parts)


def _truss(x0, x1, y, z, colour):
    """A boom: top and bottom rails with diagonals between, and nozzles hanging from it."""
    parts = [bar_between((x0, y, z), (x1, y, z), 0.05, 0.05, colour),
             bar_between((x0, y - 0.25, z), (x1, y - 0.25, z), 0.05, 0.05, colour)]
    n = max(1, int(abs(x1 - x0) / 0.5))
    for i in range(n):
        a = x0 + (x1 - x0) * i / n
        b = x0 + (x1 - x0) * (i + 1) / n
        parts.append(bar_between((a, y - 0.25, z), (b, y, z), 0.03, 0.03, colour))
        parts.append(cylinder(0.025, 0.12, DARK, segments=6).moved(b, y - 0.33, z))
    return parts


def sprayer_mesh():
    """A mounted sprayer: a round tank on a frame, and booms out to either side."""
    tank = lathe([(0.0, 0.0), (0.5, 0.04), (0.58, 0.2), (0.58, 0.75), (0.5, 0.9), (0.2, 0.95), (0.2, 1.02),
                  (0.0, 1.02)], WHITE, 14)
    parts = [tank.scaled(1.6, 1, 1).moved(0, 0.5, 0.1),
             box((1.1, 0.12, 1.2), YELLOW, at=(0, 0.46, 0.1)),
             bar_between((-0.4, 0.4, 0.7), (0, 1.0, 0.75), 0.08, 0.08, YELLOW),
             bar_between((0.4, 0.4, 0.7), (0, 1.0, 0.75), 0.08, 0.08, YELLOW),
             box((0.3, 0.7, 0.12), YELLOW, at=(0, 0.75, -0.55)),                # the boom's mast
             cylinder(0.08, 0.25, "#303030", segments=8).moved(0.55, 1.3, 0.2)]  # the filler cap
    for sx in (-1, 1):
        parts += _truss(sx * 0.2, sx * 3.2, 0.95, -0.62, YELLOW)
        parts.append(bar_between((sx * 0.2, 1.05, -0.58), (sx * 1.8, 0.98, -0.62), 0.03, 0.03, DARK))  # the pipe
    return merge(*parts)


def header_mesh():
    """A pull-type header: a wide trough with side walls, a cutter bar along its lip, an auger
    inside, on two wheels, drawn by a tongue from the tractor's hitch; the reel turns above it (a
    mesh of its own). Its mouth faces +Z, the way it works."""
    w = 3.4
    trough = [(-0.55, 0.05), (0.35, 0.05), (0.45, 0.15), (0.0, 0.18), (-0.5, 0.35), (-0.6, 1.0), (-0.7, 1.0), (-0.7, 0.1)]
    parts = [extrude(trough, w, RED, axis="x"),
             box((w + 0.02, 0.06, 0.1), BRIGHT, at=(0, 0.1, 0.42)),              # cutter bar
             cylinder(0.18, w - 0.2, YELLOW, segments=10, axis="x").moved(0, 0.36, -0.25),  # auger
             box((0.9, 0.6, 0.5), RED, at=(0, 0.7, -0.9))]                        # the windrow's chute
    # the tongue over the reel to the tractor's hitch, and the wheels behind
    parts.append(bar_between((-1.2, 1.05, -0.55), (-0.2, 1.75, 1.0), 0.1, 0.12, DARK))
    parts.append(bar_between((-0.2, 1.75, 1.0), (0.0, 0.55, 1.75), 0.1, 0.12, DARK))
    for sx in (-1, 1):
        parts.append(_wheel(sx * 1.2, 0.3, -0.95, 0.3, 0.15))
    for sx in (-1, 1):
        side = [(-0.7, 0.05), (0.45, 0.05), (0.5, 0.2), (-0.1, 1.1), (-0.7, 1.1)]
        parts.append(extrude(side, 0.06, RED, axis="x").moved(sx * (w / 2 + 0.03), 0, 0))
        parts.append(extrude([(0.45, 0.05), (0.7, 0.1), (0.5, 0.2)], 0.06, YELLOW, axis="x").moved(sx * (w / 2 + 0.03), 0, 0))
        # the reel's arms, up from the side walls to its axle
        parts.append(bar_between((sx * (w / 2 - 0.05), 1.0, -0.3), (sx * (w / 2 - 0.05), 1.0, 0.15), 0.06, 0.06, DARK))
    for i in range(14):
        parts.append(bar_between((-w / 2 + 0.2 + i * 0.232, 0.1, 0.45), (-w / 2 + 0.2 + i * 0.232, 0.11, 0.58),
                                 0.03, 0.02, BRIGHT))                          # guard fingers
    return merge(*parts)


REEL_AXLE = (0, 1.0, 0.15)  # where the reel turns, in the header's frame
REEL_RADIUS = 0.55


def reel_mesh():
    """Six bats on spokes round an axle along X; it turns about its own origin."""
    w = 3.2
    parts = [cylinder(0.06, w, DARK, segments=8, axis="x")]
    for k in range(6):
        a = 2 * math.pi * k / 6
        y, z = REEL_RADIUS * math.sin(a), REEL_RADIUS * math.cos(a)
        parts.append(box((w, 0.05, 0.09), YELLOW, at=(0, y, z)))
        for x in (-w / 2 + 0.1, 0, w / 2 - 0.1):
            parts.append(bar_between((x, 0, 0), (x, y, z), 0.03, 0.03, DARK))
        # the tines hanging from each bat
        for j in range(8):
            parts.append(bar_between((-w / 2 + 0.2 + j * 0.4, y, z), (-w / 2 + 0.2 + j * 0.4, y * 1.35, z * 1.35),
                                     0.015, 0.015, BRIGHT))
    return merge(*parts)


MESHES = {"Plough": plough_mesh, "Seeder": seeder_mesh, "Sprayer": sprayer_mesh, "Header": header_mesh,
          "HeaderReel": reel_mesh}


# What each kind of work throws up: soil behind a plough's bodies, chaff behind a header, both only
# as the implement is drawn through the crop (in full from a walking pace), and a fine mist falling
# from a sprayer's nozzles.
EFFECTS = {
    "Plough": dict(rate=16, lifetime=1.6, size=0.45, growth=3.0, color="#8a6a48b0", velocity=[0, 0.9, -0.7],
                   spread=[0.5, 0.3, 0.4], area=[0.9, 0, 0.3], fullRateSpeed=1.5),
    "Harvester": dict(rate=16, lifetime=1.0, size=0.22, growth=2.5, color="#d2b874a0", velocity=[0, 1.2, -1.4],
                      spread=[0.7, 0.4, 0.4], area=[1.0, 0, 0.2], fullRateSpeed=1.5),
    "Sprayer": dict(rate=16, lifetime=0.9, size=0.35, growth=3.0, color="#f4faffc0", velocity=[0, -0.6, -0.3],
                    spread=[0.2, 0.15, 0.2]),
}


def work_effects(kind, lift):
    """What flies while the implement is lowered, its first children (BtnsController switches them):
    dust behind a plough's bodies, chaff behind a header, mist under each of a sprayer's eight
    nozzles, falling from the boom; a seed drill shows none."""
    def emitter(name, position):
        return obj(name, [comp("ParticleEmitter", **EFFECTS[kind])], position=list(position), active=False)
    if kind == "Sprayer":
        return [emitter("Mist%d" % i, (-2.8 + i * 0.8, lift + 0.9, -0.52)) for i in range(8)]
    if kind in ("Plough", "Harvester"):
        stuff = "Dust" if kind == "Plough" else "Straw"
        return [emitter("%s%d" % (stuff, i), (-1.2 + i * 1.2, lift + 0.3, -0.9)) for i in range(3)]
    return []


# How the tractor's linkage carries an implement raised: high enough that its trigger clears the
# patches' (field.py) while the tractor pitches and rolls over the field, quick enough to watch.
LINKAGE = dict(height=0.8, seconds=0.5)
# The tagged trigger's reach, from the ground: a little below it, where the implement works, to
# above the patches' tops.
TRIGGER_BELOW, TRIGGER_ABOVE = 0.1, 0.6


def implement(kind, tag, v, lift, controls):
    """One implement behind the tractor, on its linkage: lowered, its tagged trigger sweeps the
    patches it passes over; raised by its kind's Lower and Raise buttons (`controls`), it reaches
    none. `lift` raises the looks from the tractor's body origin to the ground."""
    b = TRACTOR_BUILD[v]
    z = -b["length"] * 0.5 - 1.4
    if kind == "Harvester":
        # Towed on its tongue a little further back; its reel turns as it goes.
        look = [obj("Look", [comp("MeshRenderer", mesh="Header", material="Painted")], [
            obj("Reel", [comp("MeshRenderer", mesh="HeaderReel", material="Painted"),
                         comp("rotating", xAngle=4, is_self=True)], position=list(REEL_AXLE))],
            position=[0, lift, -0.5])]
    else:
        # Carried behind, the look turned so that its hitch faces the tractor.
        look = [obj("Look", [comp("MeshRenderer", mesh=kind, material="Painted")], position=[0, lift, 0.1])]
    # A kinematic body of its own carries the trigger along with the tractor, so that it meets the
    # patches' triggers.
    reach = TRIGGER_BELOW + TRIGGER_ABOVE
    return obj(kind, [comp("Rigidbody", isKinematic=True, useGravity=False, mass=200),
                      comp("BoxCollider", isTrigger=True, size=[3.2, reach, 1.4],
                           center=[0, lift - TRIGGER_BELOW + reach / 2, 0]),
                      comp("ImplementLift", controls=controls, **LINKAGE)],
               work_effects(kind, lift) + look, tag=tag, active=False, position=[0, 0, z])
