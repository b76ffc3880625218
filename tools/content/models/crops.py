"""The five crops, each its own plant, and the ground the implements leave. A plant mesh is a clump
covering 2 x 2 m (four to a patch, every clump of a field one instanced draw); a ground mesh
covers a whole 4 x 4 m patch. All are built on the ground at y = 0, centred at the origin.

Each crop grows in three looks: young and thirsty (a sprayer's field before it passes), young and
green (after it), and ripe (a harvester's field)."""
import math

from .mesh import Mesh, _cross, _sub, _unit, box, extrude, lathe, merge, shade, sphere
from .plants import lumpy


def _rng(seed):
    """A small repeatable sequence of values in 0..1."""
    state = [seed * 2654435761 % 4294967296 or 1]

    def next_value():
        state[0] = (1103515245 * state[0] + 12345) % 2147483648
        return state[0] / 2147483648
    return next_value


def _spots(n, seed, spread=0.85):
    """n places spread over the clump, evenly with a little wander."""
    rnd = _rng(seed)
    side = int(math.ceil(math.sqrt(n)))
    out = []
    for i in range(n):
        gx, gz = i % side, i // side
        x = (-1 + (gx + 0.5) * 2 / side + (rnd() - 0.5) * 0.5 / side) * spread
        z = (-1 + (gz + 0.5) * 2 / side + (rnd() - 0.5) * 0.5 / side) * spread
        out.append((x, z, rnd()))
    return out


def stalk(h, r, colour, sides=3):
    return lathe([(r, 0.0), (r * 0.6, h), (0.0, h + 0.01)], colour, sides, smooth=False)


def leaf(at, yaw, length, width, droop, colour):
    """A bent, two-sided leaf from `at`, pointing out along `yaw` degrees and falling by `droop`."""
    m = Mesh()
    a = math.radians(yaw)
    dx, dz = math.sin(a), math.cos(a)
    px, pz = dz, -dx
    x, y, z = at
    mid = (x + dx * length * 0.5, y + length * 0.15, z + dz * length * 0.5)
    tip = (x + dx * length, y - droop, z + dz * length)
    w = width / 2
    left = (mid[0] + px * w, mid[1], mid[2] + pz * w)
    right = (mid[0] - px * w, mid[1], mid[2] - pz * w)
    for tri in ((at, left, mid), (at, mid, right), (mid, left, tip), (mid, tip, right)):
        _two_sided(m, tri, colour)
    return m


def _two_sided(m, tri, colour):
    """A thin leaf seen from both sides. Its normals lean up towards the sky, as a crop's lit
    canopy does, so that a leaf turned from the sun is not black."""
    for pts, c in ((list(tri), colour), (list(reversed(tri)), shade(colour, 0.9))):
        a, b, d = pts
        f = _unit(_cross(_sub(b, a), _sub(d, a)))
        n = f if f[1] < -0.5 else (f[0] * 0.6, f[1] * 0.6 + 1.0, f[2] * 0.6)
        m.face(pts, c, normal=n)


def blade(at, yaw, lean, h, w, colour):
    """A narrow leaf standing from the ground: a thin two-sided triangle."""
    m = Mesh()
    a = math.radians(yaw)
    x, y, z = at
    tip = (x + math.sin(a) * lean, y + h, z + math.cos(a) * lean)
    px, pz = math.cos(a) * w / 2, -math.sin(a) * w / 2
    _two_sided(m, ((x - px, y, z - pz), (x + px, y, z + pz), tip), colour)
    return m


def canopy(h, colour, tops, seed, cells=3, size=2.0):
    """A dense stand seen as one lumpy mass: its top a rough grid at height h, ears and heads
    varying its colour, and its sides down to the ground."""
    rnd = _rng(seed)
    m = Mesh()
    n = cells
    half = size / 2
    height = [[h * (0.88 + 0.24 * rnd()) for _ in range(n + 1)] for _ in range(n + 1)]
    pt = lambda i, j: (-half + size * i / n, height[i][j], -half + size * j / n)
    for i in range(n):
        for j in range(n):
            a, b, c, d = pt(i, j), pt(i + 1, j), pt(i + 1, j + 1), pt(i, j + 1)
            top = tops[(i + 2 * j) % len(tops)]
            m.face([a, d, c], top)
            m.face([a, c, b], shade(top, 0.94))
    side = shade(colour, 0.8)
    for k in range(n):
        for (i0, j0), (i1, j1) in (((k, 0), (k + 1, 0)), ((n, k), (n, k + 1)), ((k + 1, n), (k, n)), ((0, k + 1), (0, k))):
            p, q = pt(i0, j0), pt(i1, j1)
            m.face([(p[0], 0, p[2]), (q[0], 0, q[2]), q, p], side)
    return m


# ---------------------------------------------------------------------- the five crops
def wheat(stage):
    if stage == "ripe":
        ears = ["#e2b850", "#d8ac44", "#eac460", "#d2a23c"]
        parts = [canopy(0.85, "#c89a3a", ears, 1)]
        for x, z, r in _spots(6, 2, 0.9):
            parts.append(box((0.05, 0.14, 0.05), "#e8c35a", at=(x, 0.95 + 0.08 * r, z)))
        return merge(*parts)
    green = stage == "green"
    colour = "#5f9a34" if green else "#a8a860"
    tops = ["#6aa83a", "#5a9430", "#74b040"] if green else ["#b4b06a", "#a49c58", "#bcb874"]
    return canopy(0.5 if green else 0.32, colour, tops, 3 if green else 4)


def sunflower(stage):
    parts = []
    for x, z, r in _spots(2 if stage == "ripe" else 3, 5):
        yaw = r * 360
        if stage == "ripe":
            h = 1.6 + 0.3 * r
            plant = [stalk(h, 0.035, "#5c7a2a")]
            for k, y in enumerate((0.6, 1.0)):
                plant.append(leaf((0, y, 0), yaw + 140 * k, 0.35, 0.22, 0.12, "#4f7a26"))
            # the head: green behind, a ring of yellow petals, the brown seeds in the middle
            head = lathe([(0.0, -0.06), (0.14, -0.04), (0.22, 0.0), (0.38, 0.03), (0.2, 0.06), (0.0, 0.07)],
                         lambda s, e: "#5a3412" if e in (3, 4) else "#ffd21e" if e == 2 else "#6a7a2a", 10)
            # heads nod towards the sun, high and ahead, so they are seen from the road
            plant.append(head.turned(x=-35, y=yaw * 0.2).moved(0, h, 0))
            parts.append(merge(*plant).moved(x, 0, z))
        else:
            green = stage == "green"
            h = 0.45 if green else 0.3
            colour = "#4f8a2a" if green else "#9aa050"
            plant = [stalk(h, 0.025, colour)]
            for k in range(3):
                plant.append(leaf((0, h * 0.7, 0), yaw + 120 * k, 0.3 if green else 0.2, 0.2, 0.08, colour))
            parts.append(merge(*plant).moved(x, 0, z))
    return merge(*parts)


def corn(stage):
    parts = []
    ripe = stage == "ripe"
    for x, z, r in _spots(3 if ripe else 4, 7, 0.8):
        yaw = r * 360
        if ripe:
            h, colour = 2.0 + 0.3 * r, "#8a9a3a"
        elif stage == "green":
            h, colour = 0.8, "#4e9a30"
        else:
            h, colour = 0.55, "#a8a458"
        plant = [stalk(h, 0.06, colour, sides=4)]
        for k in range(3 if not ripe else 2):
            plant.append(leaf((0, h * (0.3 + 0.22 * k), 0), yaw + 130 * k, h * 0.48, 0.26, h * 0.16,
                              "#b0a050" if ripe and k == 0 else colour))
        if ripe:
            plant.append(lathe([(0.0, 0.0), (0.05, 0.05), (0.045, 0.25), (0.0, 0.3)], "#e0c050", 5)
                         .turned(x=25, y=yaw).moved(0, h * 0.55, 0))
            plant.append(stalk(0.25, 0.02, "#c8a848").moved(0, h, 0))
        parts.append(merge(*plant).moved(x, 0, z))
    return merge(*parts)


def rice(stage):
    """Hills of rice: fans of thin blades; ripe ones bowed with golden panicles."""
    parts = []
    for x, z, r in _spots(9, 9, 0.8):
        if stage == "ripe":
            h, colour = 0.8, "#c8b050"
        elif stage == "green":
            h, colour = 0.6, "#5aa83a"
        else:
            h, colour = 0.42, "#aab462"
        for k in range(5):
            yaw = r * 360 + 72 * k
            parts.append(blade((x, 0, z), yaw, h * 0.35, h, 0.09, colour))
            if stage == "ripe" and k % 3 == 0:
                # the heavy panicle bowing from the top of the stem
                a = math.radians(yaw)
                top = (x + math.sin(a) * h * 0.35, h * 0.95, z + math.cos(a) * h * 0.35)
                parts.append(blade(top, yaw, 0.25, -0.22, 0.1, "#e6c85c"))
    return merge(*parts)


def cotton(stage):
    """Cotton bushes: leafy lumps, open bolls of white cotton on the ripe ones."""
    parts = []
    for x, z, r in _spots(3, 11, 0.75):
        ripe = stage == "ripe"
        if ripe:
            s, colour = 0.42, "#5e7a34"
        elif stage == "green":
            s, colour = 0.34, "#4a9432"
        else:
            s, colour = 0.24, "#a0a052"
        bush = lumpy(sphere(s, colour, rings=3, segments=5, squash=(1, 1.2, 1)), s * 0.2, 30 + int(r * 50))
        parts.append(bush.moved(x, s * 1.1, z))
        parts.append(stalk(s * 0.6, 0.03, "#5a4a2a").moved(x, 0, z))
        if ripe:
            for k in range(6):
                a = r * 6 + k * 1.05
                parts.append(box((0.13, 0.12, 0.13), "#f6f6f2", at=(x + math.sin(a) * s * 0.85, s * (0.75 + 0.3 * (k % 3)),
                                                                    z + math.cos(a) * s * 0.85)))
    return merge(*parts)


PLANTS = {"Wheat": wheat, "Sunflower": sunflower, "Corn": corn, "Rice": rice, "Cotton": cotton}
STAGES = {"Thirsty": "thirsty", "Green": "green", "Ripe": "ripe"}


# ---------------------------------------------------------------------- worked ground (4 x 4 m)
def furrows(colour="#5e3e22", lift=0.0):
    """Ploughed ground: ridges turned over along Z, their sunny and shaded faces."""
    m = Mesh()
    n, half, h = 8, 2.0, 0.1
    for i in range(n):
        x0 = -half + 4.0 * i / n
        x1 = x0 + 4.0 / n
        mid = x0 + (x1 - x0) * 0.4
        y = lift
        m.face([(x0, y, -half), (x0, y, half), (mid, y + h, half), (mid, y + h, -half)], shade(colour, 1.12))
        m.face([(mid, y + h, -half), (mid, y + h, half), (x1, y, half), (x1, y, -half)], shade(colour, 0.82))
    for z, flip in ((half, False), (-half, True)):
        for i in range(n):
            x0 = -half + 4.0 * i / n
            x1 = x0 + 4.0 / n
            mid = x0 + (x1 - x0) * 0.4
            tri = [(x0, lift, z), (x1, lift, z), (mid, lift + h, z)]
            m.face(list(reversed(tri)) if flip else tri, shade(colour, 0.7))
    return m


def _floor(colour):
    m = Mesh()
    m.face([(-2, 0.01, 2), (2, 0.01, 2), (2, 0.01, -2), (-2, 0.01, -2)], colour, normal=(0, 1, 0))
    return m


def sown(paddy=False):
    """Sown ground: the soil smoothed, rows drawn along X (the patch turns them along its run) and
    a shoot every hand's width along each row. In a paddy the seedlings stand in the water."""
    parts = [] if paddy else [_floor("#6e4c2c")]
    for i in range(6):
        z = -1.66 + i * 0.667
        if not paddy:
            parts.append(box((4.0, 0.03, 0.16), "#553820", at=(0, 0.02, z), open_bottom=True))
        for k in range(10):
            x = -1.8 + k * 0.4 + (0.1 if i % 2 else 0)
            parts.append(blade((x, 0.03, z), 30 * k + 15 * i, 0.03, 0.16 if paddy else 0.1, 0.06, "#6cc040"))
    return merge(*parts)


def wet(paddy=False):
    """Ground just sprayed: dark damp soil with a sheen in its hollows; on a paddy, only the
    drops' sheen on the water."""
    rnd = _rng(13)
    m = Mesh()
    n = 4
    for i in range(n):
        for j in range(n):
            x0, z0 = -2 + i, -2 + j
            sheen = rnd() >= 0.7
            if paddy and not sheen:
                continue
            c = "#4a4a52" if sheen else "#3e2a1a"
            if paddy:
                c = "#d8ecf4"
                x0, z0 = x0 + 0.3, z0 + 0.3
                m.face([(x0, 0.012, z0 + 0.4), (x0 + 0.4, 0.012, z0 + 0.4), (x0 + 0.4, 0.012, z0), (x0, 0.012, z0)], c,
                       normal=(0, 1, 0))
                continue
            m.face([(x0, 0.012, z0 + 1), (x0 + 1, 0.012, z0 + 1), (x0 + 1, 0.012, z0), (x0, 0.012, z0)], c, normal=(0, 1, 0))
    return m


def stubble_swath(colour, paddy=False):
    """A cut field: short stubble in rows over the whole patch and a swath of cut straw along Z
    (in a paddy, on the water)."""
    rnd = _rng(17)
    parts = [] if paddy else [_floor(shade(colour, 0.62))]
    for i in range(8):
        x = -1.75 + i * 0.5
        if abs(x) < 0.5:
            continue
        for k in range(6):
            z = -1.7 + k * 0.68 + 0.2 * rnd()
            parts.append(blade((x, 0.01, z), 90 * k, 0.02, 0.12, 0.12, shade(colour, 0.9 + 0.2 * rnd())))
    # the swath: a windrow of cut straw along the patch's middle, a little rough along its top
    profile = [(-0.42, 0.0), (0.42, 0.0), (0.32, 0.13), (0.12, 0.21), (-0.12, 0.21), (-0.32, 0.13)]
    for k in range(4):
        part = extrude(profile, 1.0, shade(SWATH, 0.94 + 0.06 * (k % 2)), axis="z", side_colour=SWATH)
        parts.append(part.scaled(1, 0.9 + 0.2 * rnd(), 1).moved(0, 0, -1.5 + k))
    return merge(*parts)


SWATH = "#d8bc72"
# What each crop leaves when cut: its stubble's colour.
STUBBLE = {"Wheat": "#d4b462", "Sunflower": "#8a7048", "Corn": "#c0a468", "Rice": "#d0b866", "Cotton": "#8a7a5a"}
PADDY_CROP = "Rice"


def ground(kind, crop):
    """The name of the mesh a patch of `crop` shows once `kind` has worked it, and its maker."""
    paddy = crop == PADDY_CROP
    if kind == "Plough":
        return "Furrows", furrows
    if kind == "Seeder":
        return ("SownPaddy", lambda: sown(True)) if paddy else ("Sown", sown)
    if kind == "Sprayer":
        return ("WetPaddy", lambda: wet(True)) if paddy else ("WetGround", wet)
    return crop + "Stubble", lambda: stubble_swath(STUBBLE[crop], paddy)
