"""What a tractor (or a falling bale) meets in a level, apart from how it looks: the hedges round the
world's edge, the colliders of the road's surface, the farmyard's buildings, the hedgerows and the
trees' trunks. The looks (road.py, farmyard.py, plants.py) may change shape; these say where things
are solid."""
import math

from ..helpers import comp, obj
from . import farmyard, road
from .plants import hedge_segments

# The hedges round every level's world (x west to east, z south to north), well inside its ground.
# North of the start it runs long enough for the fastest tractor to hold its top speed for 20 s.
WORLD = dict(west=-90, east=90, south=-60, north=240)

ROAD_TOP = 0.01  # metres above the ground: the road's solid top, just under its paint


def road_segments(points):
    """A thin box under each stretch of the road, tarmac and verges, so that cargo falling on the road
    meets the road (its LevelFail) and not the ground beneath. Each is named "Cube", the name traffic
    does not stop for: cars cross the road."""
    width = road.WIDTH + 2 * road.VERGE
    segments = []
    for (ax, az), (bx, bz) in zip(points, points[1:]):
        length = math.hypot(bx - ax, bz - az)
        heading = math.degrees(math.atan2(bx - ax, bz - az))
        segments.append(obj("Cube", [comp("BoxCollider", size=[width, 0.04, length], center=[0, ROAD_TOP - 0.02, 0])],
                            position=[(ax + bx) / 2, 0, (az + bz) / 2], rotation=[0, heading, 0]))
    return segments


def hedgerow(name, start, end, height=2.5, thick=1.6):
    """A hedgerow's solid body from `start` to `end` (x, z), as plants.hedgerow lays its leaves."""
    (ax, az), (bx, bz) = start, end
    length = math.hypot(bx - ax, bz - az)
    return obj(name, [comp("BoxCollider", size=[thick, height, length], center=[0, height / 2, 0])],
               position=[(ax + bx) / 2, 0, (az + bz) / 2], rotation=[0, math.degrees(math.atan2(bx - ax, bz - az)), 0])


def trunk():
    """A tree's trunk, which stops a tractor; the crown is out of its reach."""
    return comp("BoxCollider", size=[0.6, 3, 0.6], center=[0, 1.5, 0])


def farmyard_solids():
    """The barn, the silo, the house and the wind pump's legs, where farmyard.py places them."""
    def placed(name, key, size, height):
        x, z, yaw = farmyard.YARD[key]
        w, d = size
        if yaw % 180 == 90:
            w, d = d, w
        return obj(name, [comp("BoxCollider", size=[w, height, d], center=[0, height / 2, 0])], position=[x, 0, z])
    return obj("Solids", children=[
        placed("Barn", "barn", (10.4, 14.4), 7.6),
        placed("Silo", "silo", (4.0, 4.0), 11),
        placed("House", "house", (9.0, 7.0), 7.8),
        placed("PumpFoot", "pump", (2.8, 2.8), 3),
    ])


HEDGE_HEIGHT = 2.5


def hedge(name, centre, size):
    """A stretch of hedge `size` (x, z) metres across at `centre` (x, z), too thick to drive through;
    its leaves are hedgerow's, along its length."""
    (x, z), (w, d) = centre, size
    return obj(name, [comp("BoxCollider", size=[w, HEDGE_HEIGHT, d], center=[0, HEDGE_HEIGHT / 2, 0])],
               hedge_segments(max(w, d), 90 if w > d else 0), position=[x, 0, z])


def boundary(west, east, south, north):
    """The hedges round a level's world, inside its ground."""
    t = 1.5
    width, depth = east - west, north - south
    mid_x, mid_z = (west + east) / 2, (south + north) / 2
    return obj("Boundary", children=[
        hedge("North", (mid_x, north), (width + t, t)), hedge("South", (mid_x, south), (width + t, t)),
        hedge("West", (west, mid_z), (t, depth + t)), hedge("East", (east, mid_z), (t, depth + t))])


def level_solids():
    """What is solid alike in every level, one prefab: the world's edge, the farmyard, the hedgerows."""
    return obj("LevelSolids", children=[
        boundary(**WORLD), farmyard_solids(),
        hedgerow("HedgeWest", (-48, -20), (-48, 120)), hedgerow("HedgeEast", (48, -20), (48, 120))])
