"""What stands in a level besides the field: checkpoints and their markers, ponds, trees, fences,
and the farmyard."""
from ..helpers import comp, mesh, obj
import math

from . import farmyard
from .haulage import bale_mesh
from .plants import hedge_segments
from .mesh import Mesh, bar_between, box, cylinder, extrude, lathe, merge
from .solids import trunk


def checkpoint():
    return obj("Checkpoint", [comp("BoxCollider", isTrigger=True, size=[10, 4, 2], center=[0, 2, 0])], tag="CheckPoint")


def arch_mesh():
    """The checkpoint's arch over the road: posts banded yellow and black, a banner across with
    chevrons pointing on, on both its faces."""
    yellow, black = "#f2c81e", "#242424"
    parts = []
    for sx in (-1, 1):
        for k in range(6):
            parts.append(cylinder(0.12, 0.5, yellow if k % 2 == 0 else black, segments=8, caps=k == 5)
                         .moved(sx * 3.0, 0.25 + 0.5 * k, 0))
        parts.append(cylinder(0.2, 0.12, black, segments=8).moved(sx * 3.0, 0.06, 0))
    parts.append(box((6.4, 0.6, 0.12), yellow, at=(0, 3.15, 0), bevel=0.03))
    for k in range(-2, 3):
        chevron = [(-0.2, -0.12), (0.0, 0.08), (0.2, -0.12), (0.2, 0.0), (0.0, 0.2), (-0.2, 0.0)]
        for z in (0.07, -0.07):
            parts.append(extrude(chevron, 0.02, black).moved(k * 1.1, 3.1, z))
    return merge(*parts)


def checkpoint_marker():
    return obj("CheckpointMarker", [
        comp("BoxCollider", isTrigger=True, size=[6, 4, 1], center=[0, 2, 0])], [
        mesh("CheckpointArch", "Painted", "Arch")], tag="yellowicon")


def gate_mesh():
    """A field gate: two posts, the five-barred gate swung open against the hedge side."""
    wood, dark = "#9a7048", "#6a4a2c"
    parts = [box((0.2, 1.6, 0.2), dark, at=(x, 0.8, 0)) for x in (-2.2, 2.2)]
    gate = [box((2.4, 0.08, 0.05), wood, at=(1.2, 0.3 + 0.22 * k, 0)) for k in range(5)]
    gate += [box((0.08, 1.1, 0.06), wood, at=(x, 0.75, 0)) for x in (0.05, 2.35)]
    gate.append(bar_between((0.1, 0.3, 0.0), (2.3, 1.18, 0.0), 0.06, 0.05, wood))
    parts.append(merge(*gate).turned(y=-100).moved(2.2, 0, 0))
    return merge(*parts)


def bale_stack():
    """Round bales stacked by the road: two below, one lying across them."""
    b = bale_mesh()
    parts = [b.moved(0, 0.45, z) for z in (-0.47, 0.47)]
    parts.append(b.turned(y=90).moved(0, 1.3, 0))
    return merge(*parts)


def flag_mesh(colour):
    """A flag in the chosen tractor's paint on a pole."""
    parts = [cylinder(0.05, 3.0, "#8a8f96", segments=6).moved(0, 1.5, 0),
             lathe([(0.09, 0.0), (0.0, 0.1)], "#d8d8d8", 6).moved(0, 3.0, 0)]
    cloth = [(0.0, -0.4), (0.35, -0.45), (0.75, -0.38), (1.2, -0.42), (1.2, 0.42), (0.75, 0.38), (0.35, 0.45), (0.0, 0.4)]
    parts.append(extrude(cloth, 0.04, colour, axis="x").moved(0, 2.5, 0.05))
    return merge(*parts)


def crate_mesh():
    """A wooden crate: planked sides on a frame."""
    wood, dark = "#a8783e", "#74502a"
    parts = [box((1.0, 1.0, 1.0), wood)]
    for axis in range(3):
        for s in (-1, 1):
            for e in (-1, 1):
                size, at = [1.04] * 3, [0.0] * 3
                u, v = (axis + 1) % 3, (axis + 2) % 3
                size[u], size[v] = 0.1, 0.1
                at[u], at[v] = s * 0.48, e * 0.48
                parts.append(box(tuple(size), dark, at=tuple(at)))
    return merge(*parts).moved(0, 0.5, 0)


POND_RADIUS = 4.2


def pond_water():
    """A round pond's surface, its edge a little ragged."""
    pts = [(POND_RADIUS * (1 + 0.06 * math.sin(5 * a) + 0.04 * math.cos(3 * a)) * math.sin(a), 0.0,
            POND_RADIUS * (1 + 0.06 * math.sin(5 * a) + 0.04 * math.cos(3 * a)) * math.cos(a))
           for a in (2 * math.pi * k / 20 for k in range(20))]
    m = Mesh()
    for a, b in zip(pts, pts[1:] + pts[:1]):
        m.face([(0.0, 0.0, 0.0), a, b], "#ffffff", normal=(0, 1, 0))
    return m


def pond_bank():
    """The muddy bank round the pond and tufts of reeds at its edge."""
    from .crops import blade
    r = POND_RADIUS
    bank = lathe([(r + 1.2, 0.0), (r + 0.5, 0.1), (r - 0.2, 0.02)], lambda s, e: "#6a5434" if e else "#5e8c3c", 20)
    reeds = []
    for k in range(9):
        a = 2 * math.pi * (k * 0.37 % 1.0)
        x, z = (r + 0.1) * math.sin(a), (r + 0.1) * math.cos(a)
        for j in range(4):
            reeds.append(blade((x + 0.1 * j - 0.15, 0.05, z), 70 * j + 40 * k, 0.15, 1.0 + 0.1 * (j % 2), 0.07, "#5a7a2a"))
    return merge(bank, *reeds)


def pond():
    return obj("Pond", [comp("BoxCollider", isTrigger=True, size=[8, 2, 8], center=[0, 1, 0])], [
        obj("Surface", [comp("MeshRenderer", mesh="PondWater", material="Water", castShadows=False),
                        comp("Water", scrollSpeed=0.05)], position=[0, 0.03, 0]),
        mesh("PondBank", "Painted", "Bank", shadows=False)], tag="respawn")


TREE_KINDS = ["Oak", "Pine", "Birch"]


def tree(kind):
    """One tree of a kind (its own prefab, so that each kind is one draw however many stand); its
    trunk is solid."""
    return obj(kind, [trunk()], [mesh(kind, "Painted", "Look")])


def fence_mesh():
    """Six metres of post and rail fence along X: three posts, two rails, a brace."""
    wood, dark = "#8a6038", "#6a4828"
    parts = [box((0.16, 1.25, 0.16), dark, at=(x, 0.62, 0)) for x in (-2.9, 0, 2.9)]
    parts += [box((6.0, 0.14, 0.06), wood, at=(0, y, 0.1)) for y in (0.45, 0.95)]
    parts.append(bar_between((-2.8, 0.45, 0.14), (-0.1, 0.95, 0.14), 0.1, 0.05, wood))
    return merge(*parts)


def fence():
    return obj("Fence", [comp("BoxCollider", size=[6, 1.2, 0.3], center=[0, 0.6, 0]), comp("destroy_me")],
               [mesh("Fence", "Painted", "Look")])


def hedgerow_line(name, start, end):
    """A hedge from `start` to `end` (x, z)."""
    (ax, az), (bx, bz) = start, end
    return obj(name, children=hedge_segments(math.hypot(bx - ax, bz - az), math.degrees(math.atan2(bx - ax, bz - az)),
                                             ((ax + bx) / 2, (az + bz) / 2)))


def farmyard_objects():
    """The yard beside the start: barn, silo and house as one mesh, the wind pump across the road,
    its wheel turning in the wind."""
    x, z, _ = farmyard.YARD["pump"]
    hub = farmyard.PUMP_HUB
    return obj("Farmyard", children=[
        mesh("Farmstead", "Painted", "Buildings"),
        obj("WindPump", children=[
            mesh("PumpTower", "Painted", "Tower"),
            # high up and open: the wheel's shadow would be a flicker of spokes, not worth its draw
            obj("Wheel", [comp("MeshRenderer", mesh="PumpWheel", material="Painted", castShadows=False),
                          comp("rotating", zAngle=1.5, is_self=True)], position=list(hub))],
            position=[x, 0, z]),
    ])
