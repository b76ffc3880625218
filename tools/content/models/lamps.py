"""Light the tractors carry: two headlamps at the modelled lamps in the grille's upper corners,
lighting the ground ahead at night (they are off by day: the engine lights them only under a night
sky)."""
from ..helpers import comp, obj
from . import tractor_look


def headlamps(v, lift):
    """`lift`: how high the model rides above the tractor's own origin."""
    spot = comp("Light", color="#fff1d6", intensity=3.5, range=28, angle=64, onlyAtNight=True)
    spot["kind"] = "spot"  # not through comp(), whose own first parameter is named kind
    places = tractor_look.headlamp_places(tractor_look.layout(v))
    lamps = [obj("Headlamp" + side, [spot], position=[round(x, 4), round(y + lift, 4), round(z + 0.02, 4)],
                 rotation=[14, 0, 0]) for side, (x, y, z) in zip("LR", places)]
    return obj("Headlamps", children=lamps)
