"""A level's road as one mesh: tarmac with white edge lines and a dashed centre line, on gravel
verges, along the level's route; the bends are rounded off. Flat on the ground; drawn with a fine
grain laid over it from above, its colours in its corners."""
import math

from .mesh import Mesh

WIDTH = 6.0        # tarmac, edge to edge
VERGE = 1.4        # gravel either side
LINE = 0.14        # the painted lines' width
EDGE_IN = 0.3      # the edge lines stand this far in from the tarmac's edge
DASH, GAP = 3.0, 3.0
TARMAC = "#5c5c62"
PAINT = "#f2f0e6"
GRAVEL = "#9a8e70"
Y_VERGE, Y_TARMAC, Y_PAINT = 0.004, 0.008, 0.011


def _strip(m, a, b, left, right, y, colour):
    """A flat band from a to b (x, z), between `left` and `right` metres across (left negative)."""
    (ax, az), (bx, bz) = a, b
    length = math.hypot(bx - ax, bz - az)
    dx, dz = (bx - ax) / length, (bz - az) / length
    nx, nz = dz, -dx  # to the right, looking along the road
    pts = [(ax + nx * left, y, az + nz * left), (ax + nx * right, y, az + nz * right),
           (bx + nx * right, y, bz + nz * right), (bx + nx * left, y, bz + nz * left)]
    m.face(pts if _up(pts) else list(reversed(pts)), colour, normal=(0, 1, 0))


def _up(pts):
    (ax, _, az), (bx, _, bz), (cx, _, cz) = pts[:3]
    return (bz - az) * (cx - ax) - (bx - ax) * (cz - az) > 0


def _round(m, centre, r, y, colour, n=12):
    x, z = centre
    pts = [(x + r * math.sin(2 * math.pi * k / n), y, z + r * math.cos(2 * math.pi * k / n)) for k in range(n)]
    m.face(pts, colour, normal=(0, 1, 0))


def road_mesh(points):
    """The road along a polyline of (x, z) points."""
    m = Mesh()
    half = WIDTH / 2
    for a, b in zip(points, points[1:]):
        _strip(m, a, b, -half - VERGE, half + VERGE, Y_VERGE, GRAVEL)
        _strip(m, a, b, -half, half, Y_TARMAC, TARMAC)
        for side in (-1, 1):
            edge = side * (half - EDGE_IN)
            _strip(m, a, b, edge - LINE / 2, edge + LINE / 2, Y_PAINT, PAINT)
        _dashes(m, a, b)
    for p in points[1:-1]:
        _round(m, p, half + VERGE, Y_VERGE, GRAVEL)
        _round(m, p, half, Y_TARMAC, TARMAC)
    return m


def _dashes(m, a, b):
    (ax, az), (bx, bz) = a, b
    length = math.hypot(bx - ax, bz - az)
    t = GAP / 2
    while t + DASH <= length - GAP / 2:
        p = (ax + (bx - ax) * t / length, az + (bz - az) * t / length)
        q = (ax + (bx - ax) * (t + DASH) / length, az + (bz - az) * (t + DASH) / length)
        _strip(m, p, q, -LINE / 2, LINE / 2, Y_PAINT, PAINT)
        t += DASH + GAP
