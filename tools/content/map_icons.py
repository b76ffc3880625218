"""How things show on the HUD's minimap: MinimapIcon components for the objects of the levels.
Areas are drawn to scale under the roads, and the marks over both; targets stay in the map's frame,
held at its edge, and the next checkpoint (the guidance arrow's marker) is ringed."""
from .helpers import comp

ROAD = "#d8d2c4"
WATER = "#4a90d8"
SOIL = "#a8743e"
ZONE = "#40d070"
TARGET = "#ffe040"


def on(o, *icons):
    """The object (or prefab instance) `o` with these icons among its components."""
    o.setdefault("components", []).extend(icons)
    return o


def area(color, size=(10, 10), order=0):
    """A rectangle on the ground, `size` in the object's own units (a Plane mesh is 10 by 10)."""
    return comp("MinimapIcon", shape=0, color=color, size=list(size), order=order)


def road():
    return area(ROAD, order=1)


def field():
    return area(SOIL)


def pond(size):
    return area(WATER, size)


def zone():
    return area(ZONE)


def target(color=TARGET, radius=5):
    """A place the level sends the player to: held at the map's edge when beyond it."""
    return comp("MinimapIcon", shape=1, color=color, radius=radius, heldAtEdge=True, order=3)


def next_checkpoint():
    return comp("MinimapIcon", shape=2, color=TARGET, radius=9, heldAtEdge=True, order=4)


def traffic():
    return comp("MinimapIcon", shape=1, color="#ff5a40", radius=4, order=2)
