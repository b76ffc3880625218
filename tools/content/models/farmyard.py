"""The farm's buildings: a red barn with a gambrel roof, a silo, the farmhouse and a wind pump,
built with the ground at y = 0. The buildings that stand together are one mesh (the farmstead:
one draw for the yard); the pump's tower stands across the road and its wheel turns."""
import math

from .mesh import bar_between, box, cylinder, extrude, lathe, merge, shade, Mesh

BARN_RED = "#a8321e"
TRIM = "#efe8dc"
ROOF = "#4a4a50"
STONE = "#8a8478"
SILO = "#c8ccd0"
HOUSE = "#e8dcc0"
HOUSE_ROOF = "#8a3a28"
WINDOW = "#34485a"
DOOR = "#6a4428"
STEEL = "#8a9098"


def barn(w=10.0, d=14.0, h=4.2):
    """Walls from a gambrel outline across X, the roof's two pitches each side, big doors on the
    gable end facing +Z with their white frame and cross, a hay loft door above."""
    hw = w / 2
    knee, ridge = h + 2.0, h + 3.6
    outline = [(-hw, 0), (hw, 0), (hw, h), (hw * 0.55, knee), (0, ridge), (-hw * 0.55, knee), (-hw, h)]
    parts = [extrude(outline, d, BARN_RED, axis="z")]
    # The roof: four plates a little over the walls on each side of the ridge.
    over = 0.25
    for sx in (-1, 1):
        lower = [(sx * (hw + over), h - 0.15), (sx * hw * 0.55, knee), (sx * hw * 0.55, knee + 0.15), (sx * (hw + over), h)]
        upper = [(sx * hw * 0.55, knee), (0, ridge), (0, ridge + 0.15), (sx * hw * 0.55, knee + 0.15)]
        for plate in (lower, upper):
            pts = plate if sx < 0 else list(reversed(plate))
            parts.append(extrude(pts, d + 2 * over, ROOF, axis="z"))
    # The gable ends: doors, their frames and crosses, the loft door, a stone footing all round.
    for sz in (-1, 1):
        z = sz * (d / 2 + 0.03)
        parts.append(box((4.2, 3.6, 0.06), shade(BARN_RED, 0.8), at=(0, 1.8, z)))
        for x in (-2.1, 0, 2.1):
            parts.append(box((0.2, 3.6, 0.1), TRIM, at=(x, 1.8, z + sz * 0.02)))
        parts.append(box((4.4, 0.2, 0.1), TRIM, at=(0, 3.6, z + sz * 0.02)))
        for cx in (-1.05, 1.05):
            for sgn in (-1, 1):
                parts.append(bar_between((cx - 0.95 * sgn, 0.15, z + sz * 0.04), (cx + 0.95 * sgn, 3.45, z + sz * 0.04),
                                         0.16, 0.04, TRIM))
        parts.append(box((1.6, 1.4, 0.1), TRIM, at=(0, h + 1.6, z + sz * 0.02)))
        parts.append(box((1.3, 1.1, 0.06), shade(BARN_RED, 0.7), at=(0, h + 1.6, z + sz * 0.06)))
    parts.append(box((w + 0.1, 0.4, d + 0.1), STONE, at=(0, 0.2, 0)))
    for sx in (-1, 1):
        for z in (-d / 4, d / 4):
            parts.append(box((0.06, 1.0, 1.4), TRIM, at=(sx * (hw + 0.03), 2.6, z)))
            parts.append(box((0.08, 0.8, 1.2), WINDOW, at=(sx * (hw + 0.04), 2.6, z)))
    return merge(*parts)


def silo(r=2.0, h=10.0):
    """A tall round silo with a domed cap, steel hoops and a ladder up its side."""
    body = lathe([(r, 0), (r, h)], SILO, 16)
    dome = lathe([(r + 0.1, h), (r * 0.9, h + 0.6), (r * 0.5, h + 1.1), (0.3, h + 1.3), (0.0, h + 1.35)], "#a8b0b8", 16)
    parts = [body, dome]
    for y in (2.5, 5.5, 8.5):
        parts.append(cylinder(r + 0.03, 0.1, STEEL, segments=16, caps=False).moved(0, y, 0))
    for x in (-0.25, 0.25):
        parts.append(box((0.05, h + 0.8, 0.05), STEEL, at=(x, (h + 0.8) / 2, r + 0.3)))
    for i in range(8):
        parts.append(box((0.5, 0.04, 0.04), STEEL, at=(0, 0.8 + i * 1.2, r + 0.3)))
    return merge(*parts)


def farmhouse(w=9.0, d=7.0, h=5.2):
    """Two storeys under a pitched roof, a chimney, windows with white frames, a porch at the door."""
    hw, hd = w / 2, d / 2
    parts = [box((w, h, d), HOUSE, at=(0, h / 2, 0)),
             extrude([(-hd, 0), (hd, 0), (0, 2.6)], w - 0.02, HOUSE, axis="x").moved(0, h, 0)]
    for sz in (-1, 1):
        pts = [(sz * (hd + 0.4), -0.1), (0, 2.75), (0, 2.95), (sz * (hd + 0.4), 0.1)]
        parts.append(extrude(pts if sz < 0 else list(reversed(pts)), w + 0.6, HOUSE_ROOF, axis="x").moved(0, h, 0))
    parts.append(box((0.8, 2.2, 0.8), "#8a5040", at=(hw * 0.55, h + 2.3, -hd * 0.3)))
    # windows on the front (+Z) and the back, two rows, and the door with its porch in the middle
    for sz in (-1, 1):
        z = sz * (hd + 0.02)
        for x in (-3.2, -1.6, 1.6, 3.2):
            for y in (1.6, 3.9):
                if sz > 0 and abs(x) < 2 and y < 2:
                    continue
                parts.append(box((1.0, 1.2, 0.06), TRIM, at=(x, y, z)))
                parts.append(box((0.8, 1.0, 0.08), WINDOW, at=(x, y, z)))
    parts.append(box((1.1, 2.2, 0.1), DOOR, at=(0, 1.1, hd + 0.03)))
    parts.append(box((2.6, 0.15, 1.6), HOUSE_ROOF, at=(0, 2.7, hd + 0.8)))
    for x in (-1.2, 1.2):
        parts.append(box((0.12, 2.6, 0.12), TRIM, at=(x, 1.3, hd + 1.5)))
    parts.append(box((2.6, 0.2, 1.6), STONE, at=(0, 0.1, hd + 0.8)))
    return merge(*parts)


PUMP_HUB = (0.0, 9.2, 0.35)  # where the wind pump's wheel turns, its face towards +Z


def pump_tower(h=9.0):
    """The wind pump's lattice tower: four splayed legs braced across, the head, its tail vane."""
    parts = []
    base, top = 1.4, 0.35
    corners = [(-1, -1), (1, -1), (1, 1), (-1, 1)]
    leg = lambda c, t: (c[0] * (base + (top - base) * t), h * t, c[1] * (base + (top - base) * t))
    for i, c in enumerate(corners):
        parts.append(bar_between(leg(c, 0), leg(c, 1), 0.08, 0.08, STEEL))
        n = corners[(i + 1) % 4]
        for t0, t1 in ((0.0, 0.33), (0.33, 0.66), (0.66, 1.0)):
            parts.append(bar_between(leg(c, t0), leg(n, t1), 0.04, 0.04, STEEL))
        for t in (0.33, 0.66):
            parts.append(bar_between(leg(c, t), leg(n, t), 0.05, 0.05, STEEL))
    parts.append(box((0.5, 0.4, 0.9), "#5a6068", at=(0, h + 0.2, 0)))
    parts.append(bar_between((0, h + 0.2, 0), (0, h + 0.3, -2.2), 0.08, 0.08, STEEL))
    parts.append(box((0.04, 1.0, 1.2), "#c83020", at=(0, h + 0.4, -2.6)))
    parts.append(cylinder(0.05, h, "#6a6a6a", segments=6).moved(0, h / 2, 0))   # the pump rod
    return merge(*parts)


def pump_wheel(r=1.6, blades=12):
    """The wind pump's wheel: a ring of blades round a hub, facing +Z; it turns about Z."""
    parts = [cylinder(0.18, 0.2, "#5a6068", segments=8, axis="z")]
    for k in range(blades):
        a = 360.0 * k / blades
        blade = extrude([(0.35, -0.09), (r, -0.2), (r, 0.2), (0.35, 0.09)], 0.02, "#e8e8e8", axis="z")
        parts.append(blade.turned(z=a))
        parts.append(bar_between((0, 0, 0), (r * math.cos(math.radians(a)), r * math.sin(math.radians(a)), 0), 0.03, 0.03, STEEL))
    parts.append(lathe([(r + 0.02, -0.03), (r + 0.02, 0.03)], STEEL, blades).turned(x=90))
    return merge(*parts)


# Where each building stands in the yard (x, z, heading), the yard's origin at the road's start.
YARD = dict(barn=(-17.0, -8.0, 90.0), silo=(-17.0, 2.5, 0.0), house=(-16.0, -24.0, 90.0), pump=(24.0, -8.0, 0.0))


def _placed(m, key):
    x, z, yaw = YARD[key]
    return m.turned(y=yaw).moved(x, 0, z)


def farmstead():
    """The barn, the silo and the house, which stand together and never move, as one mesh."""
    return merge(_placed(barn(), "barn"), _placed(silo(), "silo"), _placed(farmhouse(), "house"))


MESHES = {"Farmstead": farmstead, "PumpTower": pump_tower, "PumpWheel": pump_wheel}
