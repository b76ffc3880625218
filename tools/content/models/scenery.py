"""What stands in a level besides the field: checkpoints and their markers, ponds, trees, fences,
and the farmyard."""
from ..helpers import comp, mesh, obj
import math

from . import farmyard
from .haulage import bale_mesh
from .mesh import bar_between, box, cylinder, extrude, merge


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


def pond():
    return obj("Pond", [comp("BoxCollider", isTrigger=True, size=[8, 2, 8], center=[0, 1, 0])], [
        obj("Surface", [comp("MeshRenderer", mesh="Plane", material="Water", castShadows=False), comp("Water", scrollSpeed=0.05)],
            position=[0, 0.03, 0], scale=[0.8, 1, 0.8])], tag="respawn")


TREE_KINDS = ["Oak", "Pine", "Birch"]


def tree(kind):
    """One tree of a kind (its own prefab, so that each kind is one draw however many stand)."""
    return obj(kind, children=[mesh(kind, "Painted", "Look")])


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


def farmyard_objects():
    """The yard beside the start: barn, silo and house as one mesh, the wind pump across the road,
    its wheel turning in the wind."""
    x, z, _ = farmyard.YARD["pump"]
    hub = farmyard.PUMP_HUB
    return obj("Farmyard", children=[
        mesh("Farmstead", "Painted", "Buildings"),
        obj("WindPump", children=[
            mesh("PumpTower", "Painted", "Tower"),
            obj("Wheel", [comp("MeshRenderer", mesh="PumpWheel", material="Painted"),
                          comp("rotating", zAngle=1.5, is_self=True)], position=list(hub))],
            position=[x, 0, z]),
    ])
