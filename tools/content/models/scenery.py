"""What stands in a level besides the field: checkpoints and their markers, ponds, trees, fences,
the farmyard, and the hedges round the world."""
from ..helpers import comp, mesh, obj
from . import farmyard
from .mesh import bar_between, box, merge
from .solids import trunk


def checkpoint():
    return obj("Checkpoint", [comp("BoxCollider", isTrigger=True, size=[10, 4, 2], center=[0, 2, 0])], tag="CheckPoint")


def checkpoint_marker():
    return obj("CheckpointMarker", [
        comp("BoxCollider", isTrigger=True, size=[6, 4, 1], center=[0, 2, 0])], [
        mesh("Cylinder", "Marker", "PostL", (-3, 1.5, 0), (0.2, 1.5, 0.2)),
        mesh("Cylinder", "Marker", "PostR", (3, 1.5, 0), (0.2, 1.5, 0.2)),
        mesh("Cube", "Marker", "Banner", (0, 3, 0), (6.2, 0.4, 0.1))], tag="yellowicon")


def pond():
    return obj("Pond", [comp("BoxCollider", isTrigger=True, size=[8, 2, 8], center=[0, 1, 0])], [
        obj("Surface", [comp("MeshRenderer", mesh="Plane", material="Water", castShadows=False), comp("Water", scrollSpeed=0.05)],
            position=[0, 0.03, 0], scale=[0.8, 1, 0.8])], tag="respawn")


TREE_KINDS = ["Oak", "Pine", "Birch"]


def tree(kind):
    """One tree of a kind (its own prefab, so that each kind is one draw however many stand); its
    trunk is solid."""
    return obj(kind, [trunk()], [mesh(kind, "Painted", "Look")])


HEDGE_HEIGHT = 2.5


def hedge(name, centre, size):
    """A stretch of hedge `size` (x, z) metres across at `centre` (x, z), too thick to drive through."""
    (x, z), (w, d) = centre, size
    return obj(name, [comp("BoxCollider", size=[w, HEDGE_HEIGHT, d], center=[0, HEDGE_HEIGHT / 2, 0])],
               [mesh("Cube", "Leaves", "Leaves", (0, HEDGE_HEIGHT / 2, 0), (w, HEDGE_HEIGHT, d))],
               position=[x, 0, z])


def boundary(west, east, south, north):
    """The hedges round a level's world, inside its ground."""
    t = 1.5
    width, depth = east - west, north - south
    mid_x, mid_z = (west + east) / 2, (south + north) / 2
    return obj("Boundary", children=[
        hedge("North", (mid_x, north), (width + t, t)), hedge("South", (mid_x, south), (width + t, t)),
        hedge("West", (west, mid_z), (t, depth + t)), hedge("East", (east, mid_z), (t, depth + t))])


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
