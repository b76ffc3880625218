"""What stands in a level besides the field: checkpoints and their markers, ponds, trees, fences and
the hedges round the world."""
from ..helpers import comp, mesh, obj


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
        obj("Surface", [comp("MeshRenderer", mesh="Plane", material="Water"), comp("Water", scrollSpeed=0.05)],
            position=[0, 0.03, 0], scale=[0.8, 1, 0.8])], tag="respawn")


def tree():
    # The trunk stops a tractor; the crown is out of its reach.
    return obj("Tree", [comp("BoxCollider", size=[0.5, 3, 0.5], center=[0, 1.5, 0])],
               [mesh("Cylinder", "Bark", "Trunk", (0, 1.5, 0), (0.4, 1.5, 0.4)),
                mesh("Sphere", "Leaves", "Crown", (0, 3.6, 0), (2.6, 2.6, 2.6))])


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


def fence():
    return obj("Fence", [comp("BoxCollider", size=[6, 1.2, 0.3], center=[0, 0.6, 0]), comp("destroy_me")],
               [mesh("Cube", "Wood", "Rail", (0, 0.9, 0), (6, 0.15, 0.1)),
                mesh("Cube", "Wood", "Rail2", (0, 0.4, 0), (6, 0.15, 0.1)),
                mesh("Cube", "Wood", "Post", (-3, 0.6, 0), (0.2, 1.2, 0.2)),
                mesh("Cube", "Wood", "Post2", (3, 0.6, 0), (0.2, 1.2, 0.2))])
