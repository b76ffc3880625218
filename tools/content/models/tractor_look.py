"""What a tractor looks like: its body as one painted mesh (bonnet, grille, lamps, cab frame,
seat and steering wheel, mudguards, exhaust, steps, hitch, mirrors), its glass as another, and
where its tyres sit. Built with the ground at y = 0 and the tractor facing +Z; the door and its
steps are on the left (-X), where the farmer climbs in."""
import math

from ..facts import TRACTOR_BUILD, TRACTOR_PAINT
from .mesh import bar_between, box, cylinder, extrude, lathe, merge, shade, sphere, tube, Mesh

CHASSIS = "#2f2f2f"
STEEL = "#7c8187"
DARK = "#1e1e1e"
SEAT = "#3b3230"
LENS = "#fff4c8"
TAIL = "#c81818"
AMBER = "#ff9a10"
GLASS = "#a8d4ee"

# Per tractor: the colour of its wheel rims, whether its front wheels have mudguards, a beacon and
# roof lamps, and the stripe along its bonnet.
LOOKS = [
    dict(rims="#d8d8d8", front_guards=False, beacon=False, roof_lamps=False, stripe=False),
    dict(rims="#f2d22e", front_guards=False, beacon=False, roof_lamps=True, stripe=True),
    dict(rims="#c8c8cc", front_guards=True, beacon=True, roof_lamps=True, stripe=True),
    dict(rims="#303030", front_guards=True, beacon=True, roof_lamps=True, stripe=False),
]


def layout(v):
    """Where the parts of tractor v lie, from its build."""
    b = TRACTOR_BUILD[v]
    L, R, Rf = b["length"], b["rear"], b["front"]
    d = dict(L=L, R=R, Rf=Rf, H=b["hood"], C=b["cab"])
    d["zr"], d["zf"] = -0.3 * L, 0.32 * L           # rear and front axles
    d["xw"] = b["track"] + 0.1                        # tyre centres left and right
    d["wr"], d["wf"] = 0.42 + 0.04 * v, 0.28 + 0.03 * v  # tyre widths
    d["yb"] = Rf + 0.2                                # bonnet bottom
    d["yt"] = d["yb"] + 0.6 * d["H"]                  # bonnet top
    d["Wb"] = 0.82 + 0.05 * v                         # bonnet width
    d["Wc"] = 1.36 + 0.04 * v                         # cab width
    d["zc0"], d["zc1"] = d["zr"] - 0.6, d["zr"] + 0.75  # cab back and front
    d["yc0"] = R + 0.12                               # cab floor
    d["yc1"] = d["yc0"] + d["C"]                      # cab roof
    d["z0"], d["z1"] = d["zc1"] - 0.05, d["zf"] + 0.6  # bonnet back and front
    return d


def wheel_places(v):
    """Each tyre's centre and size: (name, x, y, z, radius, width, front)."""
    d = layout(v)
    out = []
    for front, r, z, w in ((True, d["Rf"], d["zf"], d["wf"]), (False, d["R"], d["zr"], d["wr"])):
        for side, name in ((-1, "L"), (1, "R")):
            out.append((("Front" if front else "Rear") + name, side * d["xw"], r, z, r, w, front))
    return out


def _arc(cz, cy, r_in, r_out, a0, a1, steps):
    """A curved band in (z, y), counter-clockwise: a mudguard's side outline."""
    outer = [(cz + r_out * math.cos(math.radians(a0 + (a1 - a0) * i / steps)),
              cy + r_out * math.sin(math.radians(a0 + (a1 - a0) * i / steps))) for i in range(steps + 1)]
    inner = [(cz + r_in * math.cos(math.radians(a1 - (a1 - a0) * i / steps)),
              cy + r_in * math.sin(math.radians(a1 - (a1 - a0) * i / steps))) for i in range(steps + 1)]
    return outer + inner


def _mudguard(x, cz, cy, radius, width, colour, a0, a1, steps=8):
    return extrude(_arc(cz, cy, radius, radius + 0.05, a0, a1, steps), width, colour, axis="x").moved(x=x)


def headlamp_places(d):
    """The centres of the headlamps' lenses, left and right, from a tractor's layout."""
    return [(sx * (d["Wb"] / 2 - 0.17), d["yt"] - 0.22, d["z1"] + 0.085) for sx in (-1, 1)]


def _bonnet(d, paint, trim, look):
    z0, z1, yb, yt, Wb = d["z0"], d["z1"], d["yb"], d["yt"], d["Wb"]
    side = [(z0, yb), (z1, yb), (z1, yt - 0.14), (z1 - 0.2, yt), (z0, yt + 0.04)]
    parts = [extrude(side, Wb, paint, axis="x")]
    # Grille: a trim plate with dark slats, and the lamps either side of it.
    gh = yt - yb - 0.22
    parts.append(box((Wb - 0.16, gh, 0.04), trim, at=(0, yb + 0.06 + gh / 2, z1 + 0.015)))
    for i in range(4):
        parts.append(box((Wb - 0.26, 0.035, 0.03), DARK, at=(0, yb + 0.14 + i * (gh - 0.16) / 3, z1 + 0.04)))
    for x, y, z in headlamp_places(d):
        # headlamps in the grille's upper corners, standing out of it in their bezels
        parts.append(cylinder(0.095, 0.06, DARK, segments=10, axis="z").moved(x, y, z - 0.035))
        parts.append(cylinder(0.075, 0.02, LENS, segments=10, axis="z").moved(x, y, z))
    if look["stripe"]:
        for sx in (-1, 1):
            parts.append(box((0.012, 0.08, z1 - z0 - 0.3), trim, at=(sx * (Wb / 2 + 0.004), yt - 0.16, (z0 + z1) / 2 - 0.1)))
    # Engine and frame below it, and the front axle across.
    low = d["Rf"] - 0.12
    parts.append(box((0.62, yb - low, z1 - d["zr"]), CHASSIS, at=(0, (yb + low) / 2, (z1 + d["zr"]) / 2)))
    parts.append(box((2 * d["xw"] - d["wf"], 0.14, 0.16), CHASSIS, at=(0, d["Rf"], d["zf"])))
    return parts


def _cab(d, paint, trim, look):
    Wc, zc0, zc1, yc0, yc1 = d["Wc"], d["zc0"], d["zc1"], d["yc0"], d["yc1"]
    hw = Wc / 2
    parts = [box((Wc, 0.14, zc1 - zc0), paint, at=(0, yc0 - 0.07, (zc0 + zc1) / 2)),
             # the body under the cab, over the rear axle, and the axle's housing
             box((0.86, yc0 - d["R"] + 0.45, 1.1), CHASSIS, at=(0, (yc0 + d["R"] - 0.45) / 2, d["zr"] + 0.05)),
             cylinder(0.13, 2 * d["xw"] - d["wr"], CHASSIS, segments=10, axis="x").moved(0, d["R"], d["zr"])]
    post = 0.07
    for sx in (-1, 1):
        for z in (zc0 + post / 2, zc1 - post / 2):
            parts.append(box((post, yc1 - yc0, post), paint if z > zc0 + 0.1 else DARK,
                             at=(sx * (hw - post / 2), (yc0 + yc1) / 2, z), open_bottom=True))
        # the door's rear frame and the rail under the side window
        parts.append(box((post * 0.8, yc1 - yc0, post * 0.8), DARK, at=(sx * (hw - post / 2), (yc0 + yc1) / 2, zc0 + 0.55),
                         open_bottom=True))
        parts.append(box((0.05, 0.05, zc1 - zc0), DARK, at=(sx * (hw - 0.03), yc0 + 0.42, (zc0 + zc1) / 2)))
    parts.append(box((Wc, 0.05, 0.05), DARK, at=(0, yc0 + 0.42, zc0 + 0.03)))
    # Roof: a bevelled lid a little wider than the cab.
    parts.append(box((Wc + 0.14, 0.14, zc1 - zc0 + 0.22), trim, at=(0, yc1 + 0.07, (zc0 + zc1) / 2 + 0.04), bevel=0.04))
    if look["roof_lamps"]:
        for sx in (-0.3, 0.3):
            parts.append(box((0.14, 0.08, 0.06), DARK, at=(sx * Wc, yc1 + 0.08, zc1 + 0.16)))
            parts.append(box((0.11, 0.05, 0.01), LENS, at=(sx * Wc, yc1 + 0.08, zc1 + 0.19)))
    if look["beacon"]:
        parts.append(cylinder(0.07, 0.03, DARK, segments=8).moved(-hw + 0.2, yc1 + 0.155, zc0 + 0.25))
        parts.append(cylinder(0.06, 0.12, AMBER, segments=8, top=0.045).moved(-hw + 0.2, yc1 + 0.23, zc0 + 0.25))
    # Inside: seat, steering wheel on its column, dashboard.
    zs = d["zr"] - 0.1
    parts += [box((0.5, 0.12, 0.46), SEAT, at=(0, yc0 + 0.42, zs)),
              box((0.48, 0.52, 0.1), SEAT, at=(0, yc0 + 0.72, zs - 0.26)),
              box((0.12, 0.36, 0.12), CHASSIS, at=(0, yc0 + 0.18, zs)),
              box((Wc - 0.2, 0.3, 0.2), CHASSIS, at=(0, yc0 + 0.5, zc1 - 0.16))]
    ring = lathe([(0.19, -0.015), (0.19, 0.015), (0.16, 0.015), (0.16, -0.015), (0.19, -0.015)], DARK, 12)
    ring.add(box((0.32, 0.02, 0.03), DARK))
    col_top = (0, yc0 + 0.85, zc1 - 0.34)
    parts.append(ring.turned(x=-55).moved(*col_top))
    parts.append(bar_between((0, yc0 + 0.5, zc1 - 0.2), col_top, 0.05, 0.05, DARK))
    # Mirrors on arms from the front posts.
    for sx in (-1, 1):
        arm0 = (sx * hw, yc1 - 0.15, zc1 - 0.04)
        arm1 = (sx * (hw + 0.32), yc1 - 0.2, zc1 + 0.02)
        parts.append(bar_between(arm0, arm1, 0.025, 0.025, DARK))
        parts.append(box((0.04, 0.26, 0.16), DARK, at=(arm1[0] + sx * 0.02, arm1[1] - 0.08, arm1[2])))
    return parts


def _running_gear(d, paint, trim, look, v):
    R, Rf, zr, zf, xw, wr, wf = d["R"], d["Rf"], d["zr"], d["zf"], d["xw"], d["wr"], d["wf"]
    parts = []
    twin = v == 3
    for sx in (-1, 1):
        # Rear mudguards over the tyres (over the twins too), with a tail lamp at the back.
        width = wr + 0.1 + (wr + 0.04 if twin else 0)
        x = sx * (xw + (wr / 2 + 0.02 if twin else 0))
        parts.append(_mudguard(x, zr, R, R + 0.05, width, paint, 5, 175))
        parts.append(box((0.12, 0.07, 0.04), TAIL, at=(x, R + 0.2, zr - R - 0.12)))
        parts.append(box((0.1, 0.06, 0.04), AMBER, at=(x, R + 0.35, zr - R - 0.08)))
        if look["front_guards"]:
            parts.append(_mudguard(sx * xw, zf, Rf, Rf + 0.06, wf + 0.1, paint, 35, 150, 6))
            parts.append(bar_between((sx * (xw - wf / 2 - 0.06), Rf + 0.06, zf), (sx * 0.3, Rf, zf), 0.05, 0.05, CHASSIS))
    # Steps up to the door on the left, in front of the rear wheel, with a hand rail.
    zs = zr + R + 0.14
    xs = -(xw - wr / 2 - 0.05)
    for i, y in enumerate((0.42, 0.42 + (d["yc0"] - 0.42) / 2)):
        parts.append(box((0.34, 0.04, 0.24), DARK, at=(xs + 0.05, y, zs)))
    parts.append(box((0.04, d["yc0"] - 0.36, 0.2), DARK, at=(xs - 0.11, (d["yc0"] + 0.36) / 2, zs)))
    parts.append(tube([(-d["Wc"] / 2 - 0.03, d["yc0"] + 0.2, d["zc1"] - 0.02), (-d["Wc"] / 2 - 0.06, d["yc0"] + 0.3, d["zc1"] + 0.02),
                       (-d["Wc"] / 2 - 0.06, d["yc1"] - 0.25, d["zc1"] + 0.02), (-d["Wc"] / 2 - 0.03, d["yc1"] - 0.15, d["zc1"] - 0.02)],
                      0.018, STEEL, 5))
    # Fuel tank on the right, ahead of the rear wheel.
    parts.append(cylinder(0.2, min(0.8, d["z0"] + 0.9 - zs), paint, segments=10, axis="z").moved(0.46, Rf + 0.12, zs + 0.35))
    # Exhaust up beside the bonnet, and an air intake on the other side.
    ex, ez = d["Wb"] / 2 - 0.14, d["z0"] + 0.3
    top = d["yt"] + 0.75 + 0.1 * v
    parts.append(cylinder(0.085, 0.5, STEEL, segments=8).moved(ex, d["yt"] + 0.25, ez))
    parts.append(cylinder(0.045, top - d["yt"] - 0.5, DARK, segments=8).moved(ex, (d["yt"] + 0.5 + top) / 2, ez))
    parts.append(cylinder(0.06, 0.08, DARK, segments=8, top=0.03).moved(ex, top + 0.03, ez))
    if v >= 1:
        parts.append(cylinder(0.06, 0.35, DARK, segments=8).moved(-ex, d["yt"] + 0.17, ez))
        parts.append(cylinder(0.1, 0.14, shade(paint, 0.8), segments=8).moved(-ex, d["yt"] + 0.4, ez))
    # The hitch at the back: three-point linkage and a drawbar.
    back = zr - 0.5
    for sx in (-1, 1):
        parts.append(bar_between((sx * 0.32, R - 0.2, zr - 0.2), (sx * 0.4, 0.45, back - 0.45), 0.06, 0.08, CHASSIS))
    parts.append(bar_between((0, R + 0.35, zr - 0.45), (0, R * 0.9, back - 0.4), 0.07, 0.07, STEEL))
    parts.append(box((0.26, 0.08, 0.6), STEEL, at=(0, 0.48, back - 0.1)))
    parts.append(cylinder(0.05, 0.2, STEEL, segments=8, axis="z").moved(0, R - 0.1, zr - 0.65))
    if v == 3:
        # Front weights: a stack of plates on a carrier.
        for i in range(3):
            parts.append(box((d["Wb"] - 0.1, 0.36, 0.11), CHASSIS, at=(0, Rf + 0.18, d["z1"] + 0.12 + i * 0.125)))
        parts.append(box((d["Wb"] - 0.05, 0.08, 0.42), DARK, at=(0, Rf + 0.4, d["z1"] + 0.24)))
    else:
        parts.append(box((0.5, 0.18, 0.12), CHASSIS, at=(0, Rf + 0.1, d["z1"] + 0.05)))
    return parts


def body_mesh(v):
    paint, trim = TRACTOR_PAINT[v]
    look = LOOKS[v]
    d = layout(v)
    return merge(*(_bonnet(d, paint, trim, look) + _cab(d, paint, trim, look) + _running_gear(d, paint, trim, look, v)))


def glass_mesh(v):
    """The cab's panes, apart from the body so that they can be drawn see-through."""
    d = layout(v)
    Wc, zc0, zc1, yc0, yc1 = d["Wc"], d["zc0"], d["zc1"], d["yc0"], d["yc1"]
    t = 0.02
    h = yc1 - yc0
    panes = [box((Wc - 0.1, h - 0.02, t), GLASS, at=(0, (yc0 + yc1) / 2, zc1 - 0.035)),
             box((Wc - 0.1, h - 0.02, t), GLASS, at=(0, (yc0 + yc1) / 2, zc0 + 0.035))]
    for sx in (-1, 1):
        panes.append(box((t, h - 0.02, zc1 - zc0 - 0.1), GLASS, at=(sx * (Wc / 2 - 0.035), (yc0 + yc1) / 2, (zc0 + zc1) / 2)))
    return merge(*panes)


def seat(v):
    """The top of the driver's seat, where he sits."""
    d = layout(v)
    return (0, d["yc0"] + 0.48, d["zr"] - 0.1)


def tyre_sizes(v):
    """The tyre meshes' scales: rear and front (width, radius, radius)."""
    d = layout(v)
    return (d["wr"], d["R"], d["R"]), (d["wf"], d["Rf"], d["Rf"])
