"""Tyres: a carcass with a painted rim and hub and a lugged tread, 1 m across the radius and 1 m
wide, its axle along X. A wheel object scales one to its size; each tyre is the same from either
side, so the left and right wheels share it unmirrored."""
import math

from .mesh import box, lathe, merge, Mesh

RUBBER = "#262422"
TREAD = "#1d1b1a"
HUB = "#3a3a3a"


def _half_profile(rim_edge, rim_depth, hub):
    """The carcass and rim from the tread's middle (y = 0) out to the hub's centre on the +Y side."""
    return [(0.965, 0.0), (0.965, 0.40), (0.92, 0.48), (0.82, 0.5), rim_edge,
            (rim_edge[0] - 0.02, rim_depth), (hub + 0.05, rim_depth - 0.04), (hub, rim_depth + 0.04),
            (hub * 0.7, rim_depth + 0.1), (0.0, rim_depth + 0.1)]


def _carcass(rim, segments, rim_edge, rim_depth, hub, holes):
    profile = _half_profile(rim_edge, rim_depth, hub)
    rim_from = profile.index(rim_edge)
    hub_from = rim_from + 2

    def paint(s, e):
        if e < rim_from:
            return RUBBER
        if e >= hub_from:
            return HUB
        # The rim's dish: dark holes between spokes, so the wheel is seen to turn.
        return "#202020" if e == rim_from + 1 and holes and s % (segments // holes) == 0 else rim
    top = lathe(profile, paint, segments)
    return merge(top, top.scaled(1, -1, 1)).turned(z=-90)  # built about +Y; the axle is X


def _lugs(count, length, width, height, angle, offset):
    """Chevron lugs: two rows, one on each half of the tread, leaning the same way round."""
    m = Mesh()
    for side in (-1, 1):
        lug = box((length, height, width), TREAD, open_bottom=True)
        lug = lug.turned(y=side * angle).moved(side * offset, 0.965 + height / 2 - 0.01, 0)
        for i in range(count):
            m.add(lug.turned(x=360.0 * (i + (0.5 if side > 0 else 0)) / count))
    return m


def rear_tyre(rim):
    """A tall drive tyre: deep chevron lugs and a dished rim with holes."""
    return merge(_carcass(rim, 20, (0.6, 0.42), 0.3, 0.26, 5), _lugs(20, 0.5, 0.09, 0.08, 38, 0.22))


def front_tyre(rim):
    """A steering tyre: shallower, closer lugs."""
    return merge(_carcass(rim, 16, (0.62, 0.44), 0.34, 0.3, 4), _lugs(16, 0.42, 0.08, 0.05, 30, 0.2))


def small_wheel(rim="#d0d0d0", segments=12):
    """An implement's land wheel: a plain tyre and a flat hub, light enough to have many of."""
    def paint(s, e):
        return RUBBER if e < 2 else rim
    top = lathe([(0.96, 0.0), (0.96, 0.4), (0.82, 0.5), (0.55, 0.45), (0.5, 0.3), (0.0, 0.32)], paint, segments)
    return merge(top, top.scaled(1, -1, 1)).turned(z=-90)


def road_tyre(rim="#b0b0b0"):
    """A car's or trailer's tyre: smooth, with a plain wheel."""
    return _carcass(rim, 16, (0.7, 0.44), 0.38, 0.3, 0)
