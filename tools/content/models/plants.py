"""Trees of three kinds (oak, pine, birch) and the hedgerows, built with the ground at y = 0.
Crowns are lumpy clusters: spheres nudged by a fixed noise of their own positions, so that a shape
is the same every run and its shared corners stay joined."""
import math

from ..helpers import mesh as mesh_object
from .mesh import box, cylinder, lathe, merge, shade, sphere, Mesh

BARK = "#5a3e26"
OAK_LEAVES = ["#3f7a2c", "#356c26", "#4a8632", "#3a7429"]
PINE = ["#24502e", "#2a5a34", "#1f4829"]
BIRCH_LEAVES = ["#7fae4a", "#8cba52", "#74a244"]


def _noise(p, seed):
    """A repeatable value in -1..1 for a point (and a seed)."""
    x, y, z = (round(c, 3) for c in p)
    h = math.sin(x * 12.9898 + y * 78.233 + z * 37.719 + seed * 4.1414) * 43758.5453
    return (h - math.floor(h)) * 2 - 1


def lumpy(m, amount, seed):
    """The mesh with each corner pushed along its normal by the noise: a rough, leafy surface."""
    out = Mesh(m.positions, m.normals, m.colours, m.triangles)
    out.positions = [tuple(p[i] + n[i] * amount * _noise(p, seed) for i in range(3)) for p, n in zip(m.positions, m.normals)]
    return out


def _blob(r, colour, at, seed, squash=(1, 1, 1), rings=4, segments=7):
    return lumpy(sphere(r, colour, rings=rings, segments=segments, squash=squash), r * 0.12, seed).moved(*at)


def oak():
    """A broad old tree: a thick trunk flaring at its roots, two limbs, a wide round crown."""
    trunk = lathe([(0.5, 0.0), (0.34, 0.3), (0.28, 1.2), (0.24, 2.8), (0.0, 3.2)], BARK, 8)
    limbs = [cylinder(0.12, 1.6, BARK, segments=5, caps=False).turned(z=40).moved(-0.5, 3.1, 0),
             cylinder(0.1, 1.4, BARK, segments=5, caps=False).turned(x=35, z=-30).moved(0.45, 3.2, 0.3)]
    crown = [_blob(2.0, OAK_LEAVES[0], (0, 4.6, 0), 1, (1.1, 0.85, 1.1)),
             _blob(1.5, OAK_LEAVES[1], (-1.4, 4.0, 0.6), 2),
             _blob(1.5, OAK_LEAVES[2], (1.3, 4.2, -0.5), 3),
             _blob(1.3, OAK_LEAVES[3], (0.3, 5.5, 0.9), 4),
             _blob(1.2, OAK_LEAVES[1], (0.2, 4.1, -1.4), 5)]
    return merge(trunk, *limbs, *crown)


def pine():
    """A tall conifer: a straight trunk and dark tiers narrowing to the top."""
    parts = [cylinder(0.2, 2.2, BARK, segments=6, top=0.14).moved(0, 1.1, 0)]
    tiers = [(1.6, 1.5, 2.6), (1.3, 2.9, 2.4), (1.0, 4.2, 2.2), (0.7, 5.4, 2.0)]
    for i, (r, y, h) in enumerate(tiers):
        cone = lathe([(0.0, y), (r, y + 0.1), (r * 0.85, y + 0.35), (0.0, y + h)], PINE[i % 3], 9)
        parts.append(lumpy(cone, 0.08, 10 + i))
    return merge(*parts)


def birch():
    """A slender tree: a white trunk marked with black, a light, narrow crown."""
    marks = lambda s, e: "#2a2a2a" if (s + 2 * e) % 5 == 0 else "#e8e6dc"
    trunk = lathe([(0.17, 0.0)] + [(0.15 - 0.012 * k, 0.6 * k) for k in range(1, 9)] + [(0.0, 5.2)], marks, 7)
    crown = [_blob(1.1, BIRCH_LEAVES[0], (0, 5.0, 0), 21, (1, 1.5, 1)),
             _blob(0.9, BIRCH_LEAVES[1], (-0.6, 4.2, 0.3), 22, (1, 1.4, 1)),
             _blob(0.85, BIRCH_LEAVES[2], (0.55, 4.4, -0.3), 23, (1, 1.4, 1)),
             _blob(0.7, BIRCH_LEAVES[0], (0.1, 6.2, 0.2), 24, (1, 1.3, 1))]
    return merge(trunk, *crown)


def hedgerow(length, height=2.5, thick=1.6, spacing=4.0):
    """A hedge along X, `length` metres long and centred on 0: a row of leafy lumps on a dark
    bank, each a little different."""
    n = max(1, int(round(length / spacing)))
    step = length / n
    parts = [box((length, 0.5, thick * 0.9), "#3a4a22", at=(0, 0.25, 0))]
    for i in range(n + 1):
        x = -length / 2 + i * step
        colour = OAK_LEAVES[i % 4]
        r = step * 0.62
        parts.append(_blob(r, shade(colour, 0.9), (x, height * 0.55, 0), 100 + i,
                           (1.0, height / (2 * r) * 1.05, thick / (2 * r) * 1.1), rings=3, segments=6))
    return merge(*parts)


HEDGE_LENGTH = 20.0  # metres of one hedgerow segment: a line of hedge is so many of them


def hedge_segments(length, heading=0.0, centre=(0.0, 0.0)):
    """A line of hedge `length` metres long through `centre` (x, z), running `heading` degrees from
    +Z: hedgerow segments end to end, stretched a little to fit (one mesh, so one draw for all)."""
    n = max(1, round(length / HEDGE_LENGTH))
    stretch = length / (n * HEDGE_LENGTH)
    a = math.radians(heading)
    dx, dz = math.sin(a), math.cos(a)
    cx, cz = centre
    return [mesh_object("Hedgerow", "Painted", "Hedge%d" % i, (cx + dx * length * ((i + 0.5) / n - 0.5), 0,
                                                   cz + dz * length * ((i + 0.5) / n - 0.5)),
                        (stretch, 1, 1), (0, round(heading - 90, 3), 0)) for i in range(n)]


MESHES = {"Oak": oak, "Pine": pine, "Birch": birch, "Hedgerow": lambda: hedgerow(HEDGE_LENGTH)}
