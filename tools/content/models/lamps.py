"""Light the tractors carry: two headlamps at the modelled lamps in the grille's upper corners,
lighting the ground ahead at night (they are off by day: the engine lights them only under a night
sky)."""
from ..helpers import comp, obj
from . import tractor_look


def headlamps(v, lift):
    """`lift`: how high the model rides above the tractor's own origin."""
    d = tractor_look.layout(v)
    x, y, z = d["Wb"] / 2 - 0.1, lift + d["yt"] - 0.12, d["z1"] + 0.05
    spot = comp("Light", color="#fff1d6", intensity=3.5, range=28, angle=64, onlyAtNight=True)
    spot["kind"] = "spot"  # not through comp(), whose own first parameter is named kind
    lamps = [obj("Headlamp" + side, [spot], position=[sx * x, y, z], rotation=[14, 0, 0])
             for side, sx in (("L", -1), ("R", 1))]
    return obj("Headlamps", children=lamps)
