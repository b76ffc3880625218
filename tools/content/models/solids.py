"""What a tractor (or a falling bale) meets in a level, apart from how it looks: the colliders of the
road's surface, the farmyard's buildings and the trees' trunks. The looks (road.py, farmyard.py,
plants.py) may change shape; these say where things are solid."""
import math

from ..helpers import comp, obj
from . import farmyard, road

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
