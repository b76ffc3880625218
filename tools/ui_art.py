"""The game's UI art, drawn for tools/make_assets.py: panels, buttons and bars that are nine-sliced
(their corners drawn once at the size they are shown), the icons of the driving buttons, the
minimap's marks, hearts, stars, coins, padlocks, the rating faces and the splash picture.

Shapes are signed distance functions in texels (negative inside), painted in layers with one texel
of soft edge, so every edge is smooth at the size it is drawn. SPRITES says how the game's sprite
list names each texture and which of them are sliced.
"""
import math


# ---------------------------------------------------------------- shapes (distance in texels)

def box(cx, cy, hw, hh, r=0.0):
    """A rectangle centred on (cx, cy), half-sizes hw, hh, corners rounded by r."""
    def d(x, y):
        qx, qy = abs(x - cx) - hw + r, abs(y - cy) - hh + r
        return math.hypot(max(qx, 0), max(qy, 0)) + min(max(qx, qy), 0) - r
    return d


def circle(cx, cy, r):
    return lambda x, y: math.hypot(x - cx, y - cy) - r


def ring(cx, cy, r, width):
    return lambda x, y: abs(math.hypot(x - cx, y - cy) - r) - width / 2


def segment(ax, ay, bx, by, width):
    """A stroke from a to b with round ends."""
    def d(x, y):
        px, py, vx, vy = x - ax, y - ay, bx - ax, by - ay
        t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
        return math.hypot(px - vx * t, py - vy * t) - width / 2
    return d


def polygon(points):
    """A convex or concave polygon (even-odd inside test, exact distance to its edges)."""
    def d(x, y):
        best, inside = 1e9, False
        n = len(points)
        for i in range(n):
            (ax, ay), (bx, by) = points[i], points[(i + 1) % n]
            vx, vy, px, py = bx - ax, by - ay, x - ax, y - ay
            t = max(0.0, min(1.0, (px * vx + py * vy) / (vx * vx + vy * vy)))
            best = min(best, math.hypot(px - vx * t, py - vy * t))
            if (ay > y) != (by > y) and x < ax + (y - ay) * vx / vy:
                inside = not inside
        return -best if inside else best
    return d


def union(*shapes):
    return lambda x, y: min(s(x, y) for s in shapes)


def cut(shape, hole):
    return lambda x, y: max(shape(x, y), -hole(x, y))


def grow(shape, by):
    return lambda x, y: shape(x, y) - by


def arc(cx, cy, r, width, start, end):
    """Part of a ring, from angle `start` to `end` (degrees, 0 right, clockwise as y points down)."""
    a0, a1 = math.radians(start), math.radians(end)
    ends = [(cx + r * math.cos(a), cy + r * math.sin(a)) for a in (a0, a1)]

    def d(x, y):
        a = math.atan2(y - cy, x - cx)
        while a < a0:
            a += 2 * math.pi
        if a <= a1:
            return abs(math.hypot(x - cx, y - cy) - r) - width / 2
        return min(math.hypot(x - ex, y - ey) for ex, ey in ends) - width / 2
    return d


# ---------------------------------------------------------------- painting

def mix(a, b, t):
    return tuple(p + (q - p) * t for p, q in zip(a, b))


def vertical(top, bottom, y0, y1):
    """A colour that runs from `top` at y0 to `bottom` at y1."""
    return lambda x, y: mix(top, bottom, max(0.0, min(1.0, (y - y0) / (y1 - y0))))


def painting(layers, size):
    """pixel(x, y) -> RGBA of `layers`, (shape, colour) pairs painted in order over transparency. A
    colour is an RGB or RGBA tuple or a function of (x, y) giving one."""
    w, h = size if isinstance(size, tuple) else (size, size)

    def pixel(x, y):
        px, py = x + 0.5, y + 0.5
        r = g = b = a = 0.0
        for shape, colour in layers:
            cover = max(0.0, min(1.0, 0.5 - shape(px, py)))
            if cover <= 0:
                continue
            c = colour(px, py) if callable(colour) else colour
            ca = cover * (c[3] / 255.0 if len(c) > 3 else 1.0)
            # Straight alpha "over": the texture is drawn with its alpha as coverage.
            na = ca + a * (1 - ca)
            if na > 0:
                r = (c[0] * ca + r * a * (1 - ca)) / na
                g = (c[1] * ca + g * a * (1 - ca)) / na
                b = (c[2] * ca + b * a * (1 - ca)) / na
            a = na
        return (r, g, b, a * 255)
    pixel.size = (w, h)
    return pixel


# ---------------------------------------------------------------- sliced frames

def frame(size, radius, rim, fill, rim_colour, inner_rim=None):
    """A rounded frame: a rim of `rim` texels round a fill (a colour or a gradient)."""
    c = size / 2
    layers = [(box(c, c, c - 1, c - 1, radius), rim_colour),
              (box(c, c, c - 1 - rim, c - 1 - rim, max(radius - rim, 1)), fill)]
    if inner_rim:
        layers.append((ring_box(c, c, c - 1 - rim - 2, radius - rim - 2, 1.5), inner_rim))
    return painting(layers, size)


def ring_box(cx, cy, half, r, width):
    inner = box(cx, cy, half, half, r)
    return lambda x, y: abs(inner(x, y)) - width / 2


def inner_glow(size, radius, depth, colour):
    """A rounded frame that glows inwards from its edge, fading to nothing `depth` texels in."""
    c = size / 2
    edge = box(c, c, c - 1, c - 1, radius)

    def pixel(x, y):
        d = edge(x + 0.5, y + 0.5)
        if d > 0.5:
            return (0, 0, 0, 0)
        inside = max(0.0, min(1.0, 0.5 - d))
        return colour + (255 * inside * max(0.0, 1 + d / depth) ** 2,)
    pixel.size = (size, size)
    return pixel


def ring_frame(size, radius, width, colour, inner=None):
    """Only the rim of a rounded rectangle, `width` texels wide, its middle clear."""
    c = size / 2
    outer = box(c, c, c - 1, c - 1, radius)
    rim = lambda x, y: max(outer(x, y), -box(c, c, c - 1 - width, c - 1 - width, max(radius - width, 1))(x, y))
    layers = [(rim, colour)]
    if inner:
        layers.append((ring_box(c, c, c - 1 - width, radius - width, 2), inner))
    return painting(layers, size)


BUTTON = 96
PANEL = 128
BAR = 48

# ---------------------------------------------------------------- icons (128 texels, drawn white
# on a dark outline so they read on the yellow buttons and over the field)

ICON = 128
INK = (250, 250, 245)
LINE = (58, 34, 8)


def icon(shape, outline=6):
    return painting([(grow(shape, outline), LINE), (shape, INK)], ICON)


def arrow_left():
    return polygon([(30, 64), (86, 22), (86, 106)])


def arrow_up():
    return polygon([(64, 30), (106, 86), (22, 86)])


def arrow_right():
    return polygon([(98, 64), (42, 22), (42, 106)])


def pedal(width, height, ribs):
    """A pedal seen from the driver's seat: a rounded plate with raised ribs across it."""
    c = ICON / 2
    plate = box(c, c, width / 2, height / 2, 10)
    step = height / (ribs + 1)
    grooves = [box(c, c - height / 2 + step * (i + 1), width / 2 - 9, 2.5, 2) for i in range(ribs)]
    return cut(plate, union(*grooves))


def letter_p(cx, cy, height, stroke):
    """A P: the stem and the bowl on its upper half."""
    top, bottom = cy - height / 2, cy + height / 2
    bowl = height * 0.27
    left = cx - height * 0.22
    return union(segment(left, top, left, bottom, stroke),
                 segment(left, top, left + height * 0.12, top, stroke),
                 segment(left, top + 2 * bowl, left + height * 0.12, top + 2 * bowl, stroke),
                 arc(left + height * 0.12, top + bowl, bowl, stroke, -90, 90))


def handbrake():
    """The parking brake's sign: a P in a ring between two arcs."""
    return union(ring(64, 64, 34, 9), letter_p(66, 64, 40, 9),
                 arc(64, 64, 52, 8, 130, 230), arc(64, 64, 52, 8, -50, 50))


def horn():
    """A horn's bell with two sound waves before it."""
    bell = polygon([(18, 52), (40, 52), (70, 28), (70, 100), (40, 76), (18, 76)])
    return union(bell, arc(70, 64, 22, 8, -45, 45), arc(70, 64, 40, 8, -45, 45))


def pause():
    return union(box(46, 64, 12, 36, 5), box(82, 64, 12, 36, 5))


# ---------------------------------------------------------------- the other sprites

def heart_shape(cx, cy, s):
    """Two lobes and the point below them, `s` texels from the middle to a lobe's outer edge."""
    r = s * 0.5
    lobes = union(circle(cx - r, cy - s * 0.3, r), circle(cx + r, cy - s * 0.3, r))
    k = r / math.sqrt(2)  # where the lobes' outer tangents at 45 degrees leave them
    point = polygon([(cx - r - k, cy - s * 0.3 + k), (cx, cy + s * 0.95), (cx + r + k, cy - s * 0.3 + k),
                     (cx, cy - s * 0.3)])
    return union(lobes, point)


def star_shape(cx, cy, outer, inner):
    pts = []
    for i in range(10):
        a = math.radians(-90 + 36 * i)
        r = outer if i % 2 == 0 else inner
        pts.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return polygon(pts)


def padlock():
    body = box(64, 80, 38, 30, 8)
    shackle = arc(64, 50, 24, 11, 180, 360)
    legs = union(segment(40, 50, 40, 60, 11), segment(88, 50, 88, 60, 11))
    keyhole = union(circle(64, 74, 8), box(64, 86, 3.5, 10, 2))
    metal = union(shackle, legs)
    return painting([(grow(union(body, metal), 5), (30, 30, 36)), (metal, (190, 195, 205)),
                     (body, vertical((235, 190, 60), (200, 140, 30), 50, 110)), (keyhole, (40, 30, 20))], ICON)


def coin():
    return painting([(circle(32, 32, 30), (150, 95, 10)), (circle(32, 32, 27), (250, 200, 40)),
                     (ring(32, 32, 20, 3), (205, 145, 20)),
                     (box(32, 32, 4, 11, 2), (205, 145, 20))], 64)


def face(mood):
    """The rating popup's faces, from a frown (1) to a grin (5)."""
    c = ICON / 2
    layers = [(circle(c, c, 58), (150, 95, 10)), (circle(c, c, 54), vertical((255, 225, 90), (245, 180, 40), 10, 118)),
              (circle(44, 50, 8), LINE), (circle(84, 50, 8), LINE)]
    bend = (mood - 3) * 9  # how far the mouth's middle lies below (a smile) or above its corners
    base = 86 - bend / 2
    pts = [(40 + 6 * i, base + bend * (1 - ((i - 4) / 4) ** 2)) for i in range(9)]
    layers.append((union(*[segment(*pts[i], *pts[i + 1], 7) for i in range(8)]), LINE))
    return painting(layers, ICON)


def glow():
    """A soft halo, brightest at the middle."""
    def pixel(x, y):
        r = math.hypot(x + 0.5 - 32, y + 0.5 - 32) / 32
        return (255, 250, 190, 255 * max(0.0, 1 - r) ** 1.5)
    pixel.size = (64, 64)
    return pixel


def veil_spot():
    return painting([(circle(16, 16, 14), (255, 255, 255))], 32)


def minimap_arrow():
    """The player on the minimap: an arrowhead pointing up, white on dark."""
    head = polygon([(32, 6), (56, 56), (32, 44), (8, 56)])
    return painting([(grow(head, 4), (20, 20, 20)), (head, (255, 255, 255))], 64)


def splash_art():
    """The splash's picture: sky, the sun, rolling hills and a ploughed field in rows."""
    w, h = 480, 270
    sky = vertical((110, 170, 235), (225, 238, 250), 0, 165)

    def hill(base, amp, freq, phase):
        return lambda x, y: (base + amp * math.sin(x / w * freq * math.pi + phase)) - y

    def furrows(x, y):
        stripe = 0.5 + 0.5 * math.sin((x - w / 2) / (y - 135 + 1e-3) * 28)
        return mix((120, 78, 40), (86, 54, 28), stripe)

    layers = [(box(w / 2, h / 2, w / 2, h / 2), sky), (circle(375, 60, 27), (255, 236, 150)),
              (hill(177, 15, 2.2, 0.4), (96, 150, 70)), (hill(192, 9, 3.4, 2.0), (78, 132, 56)),
              (lambda x, y: 201 - y, furrows)]
    return painting(layers, (w, h))


# What make_assets.py writes (name -> pixel function with .size) and how the sprite list names and
# slices each: sprite name -> (texture, border in texels or None, texels per canvas unit).
TEXTURES = {
    "ui_button": frame(BUTTON, 30, 5, vertical((255, 214, 84), (236, 160, 30), 6, 90), (112, 62, 12),
                       inner_rim=(255, 238, 170, 150)),
    "ui_panel": frame(PANEL, 40, 4, (34, 54, 34, 238), (232, 214, 160)),
    "ui_bar": frame(BAR, 14, 3, vertical((150, 225, 90), (80, 170, 40), 4, 44), (40, 90, 25)),
    "ui_track": frame(BAR, 14, 3, (24, 34, 22, 220), (200, 190, 150)),
    "ui_map": frame(BAR, 14, 3, (70, 112, 52, 235), (232, 214, 160)),
    # A level card's marks, the card's shape: chosen, the highest open level, and locked.
    "ui_card_chosen": ring_frame(PANEL, 40, 9, (255, 212, 60), inner=(255, 250, 200)),
    "ui_card_glow": inner_glow(PANEL, 40, 22, (255, 236, 150)),
    "ui_card_veil": painting([(box(64, 64, 63, 63, 40), (10, 14, 10, 175))], PANEL),
    "ui_icon_left": icon(arrow_left()),
    "ui_icon_right": icon(arrow_right()),
    "ui_icon_up": icon(arrow_up()),
    "ui_icon_gas": icon(pedal(46, 96, 5)),
    "ui_icon_brake": icon(pedal(84, 56, 3)),
    "ui_icon_handbrake": icon(handbrake(), 5),
    "ui_icon_horn": icon(horn()),
    "ui_icon_pause": icon(pause()),
    "ui_heart": painting([(grow(heart_shape(32, 32, 27), 3), (120, 20, 30)), (heart_shape(32, 32, 27), (225, 45, 55)),
                          (circle(22, 20, 5), (255, 150, 150))], 64),
    "ui_star": painting([(star_shape(32, 33, 31, 13), (150, 95, 10)), (star_shape(32, 33, 26, 10.5), (255, 210, 50))],
                        64),
    "ui_lock": padlock(),
    "ui_glow": glow(),
    "ui_coin": coin(),
    "ui_arrow": minimap_arrow(),
    "ui_wheel": painting([(ring(64, 64, 52, 14), (235, 235, 235)), (circle(64, 64, 14), (235, 235, 235)),
                          (segment(12, 64, 116, 64, 12), (235, 235, 235)),
                          (segment(64, 64, 64, 116, 12), (235, 235, 235))], ICON),
    "ui_dot": veil_spot(),
    "splash": splash_art(),
}
for mood in range(1, 6):
    TEXTURES["ui_face%d" % mood] = face(mood)

SPRITES = {
    "Button": ("ui_button", [32, 32, 32, 32], 2.0),
    "Panel": ("ui_panel", [44, 44, 44, 44], 2.0),
    "Bar": ("ui_bar", [16, 16, 16, 16], 2.0),
    "Track": ("ui_track", [16, 16, 16, 16], 2.0),
    "Map": ("ui_map", [16, 16, 16, 16], 2.0),
    "CardChosen": ("ui_card_chosen", [44, 44, 44, 44], 2.0),
    "CardGlow": ("ui_card_glow", [44, 44, 44, 44], 2.0),
    "CardVeil": ("ui_card_veil", [44, 44, 44, 44], 2.0),
    "IconLeft": ("ui_icon_left", None, 1),
    "IconRight": ("ui_icon_right", None, 1),
    "IconUp": ("ui_icon_up", None, 1),
    "IconGas": ("ui_icon_gas", None, 1),
    "IconBrake": ("ui_icon_brake", None, 1),
    "IconHandbrake": ("ui_icon_handbrake", None, 1),
    "IconHorn": ("ui_icon_horn", None, 1),
    "IconPause": ("ui_icon_pause", None, 1),
    "Heart": ("ui_heart", None, 1),
    "Star": ("ui_star", None, 1),
    "Lock": ("ui_lock", None, 1),
    "Glow": ("ui_glow", None, 1),
    "Coin": ("ui_coin", None, 1),
    "Arrow": ("ui_arrow", None, 1),
    "Steering": ("ui_wheel", None, 1),
    "Dot": ("ui_dot", None, 1),
    "Splash": ("splash", None, 1),
}
for mood in range(1, 6):
    SPRITES["Face%d" % mood] = ("ui_face%d" % mood, None, 1)
