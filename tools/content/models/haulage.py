"""Haulage: the trailer a tractor carries hidden until it hitches, the loose trailer that stands in
a level, their round bales, and the traffic car. The looks are meshes built with the ground at
y = 0; the bodies, colliders, wheels and hitch are chassis.py's."""
from ..helpers import comp, mesh, obj
from . import chassis
from .mesh import bar_between, box, cylinder, extrude, lathe, merge
from .wheel import small_wheel

WOOD = "#9a6a3a"
PLANK = "#b07a44"
FRAME = "#3a3f46"
RED = "#b8281c"
STRAW = "#e4c25c"
TWINE = "#c89a3a"

BED_TOP = 0.9  # the trailer's floor above the ground, where the bales stand
TRAILER_LIFT = 0.35  # the attached trailer's body rides this far below the ground, as the tractor's does


TYRE_WIDTH = 0.3  # the trailer's two tyres, where chassis.TRAILER_WHEEL puts its wheels


def trailer_mesh():
    """A two-wheeled bale trailer: a plank bed open at its sides, with front and tail boards, on a
    red chassis, mudguards over its tyres, and an A-frame drawbar with its eye at the front (+Z).
    Open sides, as bale trailers have: the bales are held front and back, and a hard turn throws
    them off. Its tyres are apart (trailer_tyre), so that the towed one's roll with its wheels."""
    L, W = 3.2, 2.2
    parts = [box((W, 0.1, L), WOOD, at=(0, BED_TOP - 0.05, 0)),
             box((0.16, 0.16, L + 0.1), RED, at=(-0.6, BED_TOP - 0.18, 0)),
             box((0.16, 0.16, L + 0.1), RED, at=(0.6, BED_TOP - 0.18, 0)),
             cylinder(0.06, 2.3, FRAME, segments=8, axis="x").moved(0, 0.48, 0)]
    for sx in (-1, 1):
        # the corner stakes of the front and tail boards
        for z in (-L / 2 + 0.05, L / 2 - 0.05):
            parts.append(box((0.07, 0.56, 0.07), RED, at=(sx * (W / 2 + 0.01), BED_TOP + 0.26, z)))
        guard = [(0.62, 0.0), (0.62, 0.06), (-0.62, 0.06), (-0.62, 0.0)]
        parts.append(extrude(guard, 0.36, FRAME, axis="x").moved(sx * chassis.TRAILER_WHEEL["x"], BED_TOP - 0.05, 0))
        parts.append(box((0.12, 0.08, 0.04), "#d01010", at=(sx * (W / 2 - 0.15), BED_TOP - 0.15, -L / 2 - 0.04)))
    for z, colour in ((L / 2 - 0.025, PLANK), (-L / 2 + 0.025, WOOD)):
        parts.append(box((W - 0.1, 0.5, 0.05), colour, at=(0, BED_TOP + 0.26, z)))
    # the drawbar: two arms to the eye, and a jack folded up beside it
    eye = (0, 0.6, L / 2 + 1.0)
    for sx in (-1, 1):
        parts.append(bar_between((sx * 0.6, BED_TOP - 0.2, L / 2 - 0.1), eye, 0.1, 0.12, RED))
    parts.append(cylinder(0.08, 0.05, FRAME, segments=8).moved(eye[0], eye[1], eye[2] + 0.05))
    parts.append(bar_between((0.2, BED_TOP - 0.25, L / 2 + 0.3), (0.2, 0.35, L / 2 + 0.45), 0.06, 0.06, FRAME))
    return merge(*parts)


def bale_mesh():
    """A round bale lying on its side (its axis along X, 0.9 m across, 1 m long), bound with twine."""
    r, h = 0.45, 0.5
    profile = [(0.0, -h), (r - 0.06, -h), (r - 0.01, -h + 0.04), (r, -h + 0.12), (r, h - 0.12), (r - 0.01, h - 0.04),
               (r - 0.06, h), (0.0, h)]
    body = lathe(profile, STRAW, 14)
    # the rolled ends show their turns as rings
    ends = [disc_ring(rr, rr + 0.015, y) for rr in (0.12, 0.24, 0.34) for y in (-h - 0.002, h + 0.002)]
    twine = [cylinder(r + 0.004, 0.02, TWINE, segments=14, caps=False).moved(0, y, 0) for y in (-0.25, 0.0, 0.25)]
    return merge(body, *ends, *twine).turned(z=-90)


def disc_ring(r0, r1, y):
    """A thin flat ring facing out of the bale's end."""
    up = y > 0
    profile = [(r1, y), (r0, y)] if up else [(r0, y), (r1, y)]
    return lathe(profile, TWINE, 14)


def car_mesh():
    """A small hatchback: body and roof from a side outline, dark windows, lamps, bumpers, wheels."""
    body_side = [(-2.0, 0.25), (2.0, 0.25), (2.05, 0.55), (1.95, 0.8), (1.0, 0.9), (-1.9, 0.92), (-2.02, 0.6)]
    cabin_side = [(-1.75, 0.9), (0.9, 0.9), (0.25, 1.4), (-1.55, 1.42)]
    glass_side = [(-1.68, 0.94), (0.8, 0.94), (0.22, 1.36), (-1.5, 1.38)]
    blue, dark = "#2456c8", "#28313c"
    parts = [extrude(body_side, 1.72, blue, axis="x"),
             extrude(cabin_side, 1.5, blue, axis="x"),
             extrude(glass_side, 1.56, dark, axis="x"),
             box((1.8, 0.16, 0.12), "#2a2a2a", at=(0, 0.32, 2.02)),
             box((1.8, 0.16, 0.12), "#2a2a2a", at=(0, 0.32, -2.02))]
    for sx in (-1, 1):
        parts.append(box((0.3, 0.1, 0.04), "#fff6d8", at=(sx * 0.62, 0.66, 2.02)))
        parts.append(box((0.26, 0.12, 0.04), "#d01818", at=(sx * 0.66, 0.7, -2.0)))
        parts.append(box((0.12, 0.1, 0.18), blue, at=(sx * 0.88, 1.0, 0.75)))
        for z in (1.3, -1.3):
            parts.append(small_wheel("#b8b8b8", 10).scaled(0.22, 0.32, 0.32).moved(sx * 0.8, 0.32, z))
    return merge(*parts)


def trailer_tyre():
    return small_wheel("#c0c0c0", 12)


MESHES = {"Trailer": trailer_mesh, "TrailerTyre": trailer_tyre, "Bale": bale_mesh, "Car": car_mesh}


def _tyres(lift, ids=False):
    """The trailer's tyres where its axle holds them, `lift` above its origin."""
    r, w, x = chassis.TRAILER_WHEEL["radius"], TYRE_WIDTH, chassis.TRAILER_WHEEL["x"]
    return [mesh("TrailerTyre", "Painted", "Tyre" + s, (sx * x, lift + r, 0), (w, r, r),
                 **({"id": "trailerTyre" + s} if ids else {})) for s, sx in (("L", -1), ("R", 1))]


def trailer(v):
    """The attached trailer (child 5) as it looks, on chassis.trailer's body, with its bales; its
    wheels turn its tyres."""
    return chassis.trailer(v, [mesh("Trailer", "Painted", "Look", (0, TRAILER_LIFT, 0))] + _tyres(TRAILER_LIFT, True),
                           [mesh("Bale", "Painted", "Look", (0, chassis.BALE_SIZE[1] / 2, 0))],
                           tyres={s: "@trailerTyre" + s for s in "LR"})


def loose_trailer():
    return obj("LooseTrailer", [], [
        obj("Coupling", [comp("BoxCollider", isTrigger=True, size=[2.0, 1.5, 1.2], center=[0, 0.75, 0])],
            tag="AttachTrigger", position=[0, 0, 2.4]),
        mesh("Trailer", "Painted", "Look"),
        mesh("Bale", "Painted", "Bale", (0, BED_TOP + 0.45, 0))] + _tyres(0))


def traffic_car():
    return obj("TrafficCar", [
        comp("BoxCollider", isTrigger=True, size=[3, 2, 7], center=[0, 1, 1])], [
        mesh("Car", "Painted", "Body")])
