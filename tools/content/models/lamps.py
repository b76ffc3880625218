"""Light the tractors carry: two headlamps in the bonnet's front that light the ground ahead at
night (they are off by day: the engine lights them only under a night sky)."""
from ..facts import TRACTOR_BUILD
from ..helpers import comp, obj


def headlamps(v):
    b = TRACTOR_BUILD[v]
    y, z = b["front"] + 1.05, b["length"] * 0.5
    spot = comp("Light", color="#fff1d6", intensity=3.5, range=28, angle=64, onlyAtNight=True)
    spot["kind"] = "spot"  # not through comp(), whose own first parameter is named kind
    lamps = [obj("Headlamp" + side, [spot],
                 position=[x, y, z], rotation=[14, 0, 0]) for side, x in (("L", -0.42), ("R", 0.42))]
    return obj("Headlamps", children=lamps)
