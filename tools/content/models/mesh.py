"""A small mesh builder for the game's models, and the mesh file it writes.

A mesh is a list of vertices (position, normal, colour) and triangles, counter-clockwise seen from
outside: the cross product of a triangle's edges (b - a) x (c - a) points out, as its normals do.
+Y is up, +Z forward, +X right; metres. Parts are built at the origin and moved into place, then
merged, so that a model with all its paints is one mesh and one draw.

The file (content/meshes/*.mesh), little-endian:
    8 bytes "FLMESH1\\0", uint32 vertex count V, uint32 index count I (a multiple of 3),
    V vertices of 28 bytes (float32 position x, y, z; float32 normal x, y, z; uint8 colour r, g, b, a),
    I uint16 indices.
Values are rounded before they are written, so the same model makes the same bytes every run.
"""
import math
import struct

MAGIC = b"FLMESH1\0"
MAX_TRIANGLES = 2000


def rgba(colour):
    """'#rrggbb', '#rrggbbaa' or a tuple of 0..255 values."""
    if isinstance(colour, str):
        h = colour.lstrip("#")
        vals = [int(h[i:i + 2], 16) for i in range(0, len(h), 2)]
        return tuple(vals + [255] * (4 - len(vals)))
    return tuple(colour) + (255,) * (4 - len(colour))


def shade(colour, factor):
    """The colour darker (factor < 1) or lighter (> 1), alpha kept."""
    r, g, b, a = rgba(colour)
    return tuple(max(0, min(255, int(round(c * factor)))) for c in (r, g, b)) + (a,)


def _sub(a, b):
    return (a[0] - b[0], a[1] - b[1], a[2] - b[2])


def _cross(a, b):
    return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])


def _dot(a, b):
    return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]


def _unit(v):
    n = math.sqrt(_dot(v, v))
    return (v[0] / n, v[1] / n, v[2] / n) if n > 1e-12 else (0.0, 1.0, 0.0)


def _rotation(x=0.0, y=0.0, z=0.0):
    """The matrix of Euler degrees as the engine applies them: about Z, then X, then Y."""
    def about(axis, deg):
        c, s = math.cos(math.radians(deg)), math.sin(math.radians(deg))
        if axis == 0:
            return ((1, 0, 0), (0, c, -s), (0, s, c))
        if axis == 1:
            return ((c, 0, s), (0, 1, 0), (-s, 0, c))
        return ((c, -s, 0), (s, c, 0), (0, 0, 1))

    def mul(a, b):
        return tuple(tuple(sum(a[i][k] * b[k][j] for k in range(3)) for j in range(3)) for i in range(3))
    return mul(about(1, y), mul(about(0, x), about(2, z)))


def _apply(m, v):
    return (m[0][0] * v[0] + m[0][1] * v[1] + m[0][2] * v[2],
            m[1][0] * v[0] + m[1][1] * v[1] + m[1][2] * v[2],
            m[2][0] * v[0] + m[2][1] * v[1] + m[2][2] * v[2])


class Mesh:
    def __init__(self, positions=(), normals=(), colours=(), triangles=()):
        self.positions = list(positions)
        self.normals = list(normals)
        self.colours = list(colours)
        self.triangles = list(triangles)

    # ------------------------------------------------------------------ building
    def vertex(self, p, n, colour):
        self.positions.append(tuple(float(c) for c in p))
        self.normals.append(_unit(n))
        self.colours.append(rgba(colour))
        return len(self.positions) - 1

    def face(self, points, colour, normal=None):
        """A flat convex polygon, its corners counter-clockwise seen from outside."""
        n = normal or _unit(_cross(_sub(points[1], points[0]), _sub(points[2], points[0])))
        first = len(self.positions)
        for p in points:
            self.vertex(p, n, colour)
        for i in range(1, len(points) - 1):
            self.triangles.append((first, first + i, first + i + 1))
        return self

    def add(self, *others):
        for o in others:
            base = len(self.positions)
            self.positions += o.positions
            self.normals += o.normals
            self.colours += o.colours
            self.triangles += [(a + base, b + base, c + base) for a, b, c in o.triangles]
        return self

    # ------------------------------------------------------------------ transforms (new meshes)
    def _mapped(self, point, normal):
        return Mesh([point(p) for p in self.positions], [_unit(normal(n)) for n in self.normals], self.colours,
                    self.triangles)

    def moved(self, x=0.0, y=0.0, z=0.0):
        return self._mapped(lambda p: (p[0] + x, p[1] + y, p[2] + z), lambda n: n)

    def turned(self, x=0.0, y=0.0, z=0.0):
        """Turned by Euler degrees, in the engine's order."""
        m = _rotation(x, y, z)
        return self._mapped(lambda p: _apply(m, p), lambda n: _apply(m, n))

    def scaled(self, x=1.0, y=None, z=None):
        y = x if y is None else y
        z = x if z is None else z
        out = self._mapped(lambda p: (p[0] * x, p[1] * y, p[2] * z), lambda n: (n[0] / x, n[1] / y, n[2] / z))
        if x * y * z < 0:  # a mirror turns the winding inside out
            out.triangles = [(a, c, b) for a, b, c in out.triangles]
        return out

    def mirrored_x(self):
        return self.scaled(-1, 1, 1)

    def painted(self, colour):
        return Mesh(self.positions, self.normals, [rgba(colour)] * len(self.positions), self.triangles)

    def bounds(self):
        lo = tuple(min(p[i] for p in self.positions) for i in range(3))
        hi = tuple(max(p[i] for p in self.positions) for i in range(3))
        return lo, hi

    # ------------------------------------------------------------------ output
    def check(self, name):
        """Faults a file must not have: too many triangles or vertices, faces turned inwards."""
        if len(self.triangles) > MAX_TRIANGLES:
            raise ValueError("%s: %d triangles, more than %d" % (name, len(self.triangles), MAX_TRIANGLES))
        if len(self.positions) > 65535:
            raise ValueError("%s: %d vertices do not fit 16-bit indices" % (name, len(self.positions)))
        for t in self.triangles:
            a, b, c = (self.positions[i] for i in t)
            face = _cross(_sub(b, a), _sub(c, a))
            if _dot(face, face) < 1e-14:
                raise ValueError("%s: a degenerate triangle at %s" % (name, a))
            if any(_dot(face, self.normals[i]) <= 0 for i in t):
                raise ValueError("%s: a triangle at %s faces against its normals" % (name, a))

    def to_bytes(self, name="mesh"):
        self.check(name)
        out = bytearray(MAGIC)
        out += struct.pack("<II", len(self.positions), 3 * len(self.triangles))
        q = lambda v, digits: round(v, digits) + 0.0  # + 0.0 makes -0.0 plain 0
        for p, n, c in zip(self.positions, self.normals, self.colours):
            out += struct.pack("<6f4B", *(q(v, 4) for v in p), *(q(v, 4) for v in n), *c)
        for t in self.triangles:
            out += struct.pack("<3H", *t)
        return bytes(out)


def merge(*meshes):
    return Mesh().add(*meshes)


def _drop_degenerate(m):
    keep = []
    for t in m.triangles:
        a, b, c = (m.positions[i] for i in t)
        f = _cross(_sub(b, a), _sub(c, a))
        if _dot(f, f) > 1e-14:
            keep.append(t)
    m.triangles = keep
    return m


# ---------------------------------------------------------------------- shapes
def box(size, colour, at=(0, 0, 0), bevel=0.0, open_bottom=False):
    """A box of `size` (x, y, z) centred at `at`; a bevel cuts its edges and corners flat."""
    sx, sy, sz = (s / 2 for s in size)
    b = min(bevel, sx * 0.9, sy * 0.9, sz * 0.9)
    m = Mesh()
    if b <= 0:
        for axis in range(3):
            for sign in (1, -1):
                if open_bottom and axis == 1 and sign < 0:
                    continue
                m.face(_quad(axis, sign, (sx, sy, sz), (sx, sy, sz)), colour)
        return m.moved(*at)
    # The six faces inset by the bevel, a strip along each edge and a triangle at each corner.
    inner = (sx - b, sy - b, sz - b)
    for axis in range(3):
        for sign in (1, -1):
            if open_bottom and axis == 1 and sign < 0:
                continue
            m.face(_quad(axis, sign, (sx, sy, sz), inner), colour)
    for axis in range(3):  # the edges along `axis`
        u, v = (axis + 1) % 3, (axis + 2) % 3
        for su in (1, -1):
            for sv in (1, -1):
                if open_bottom and ((u == 1 and su < 0) or (v == 1 and sv < 0)):
                    continue
                pts = []
                for along in (-1, 1):
                    for first in (True, False):
                        p = [0.0, 0.0, 0.0]
                        p[axis] = along * inner[axis]
                        p[u] = su * ((sx, sy, sz)[u] if first else inner[u])
                        p[v] = sv * (inner[v] if first else (sx, sy, sz)[v])
                        pts.append(tuple(p))
                quad = [pts[0], pts[2], pts[3], pts[1]]
                _face_out(m, quad, colour, _axis_dir(u, su, v, sv))
    for x in (1, -1):
        for y in (1, -1):
            if open_bottom and y < 0:
                continue
            for z in (1, -1):
                pts = [(x * sx, y * inner[1], z * inner[2]), (x * inner[0], y * sy, z * inner[2]),
                       (x * inner[0], y * inner[1], z * sz)]
                _face_out(m, pts, colour, (x, y, z))
    return m.moved(*at)


def _axis_dir(u, su, v, sv):
    d = [0.0, 0.0, 0.0]
    d[u], d[v] = su, sv
    return tuple(d)


def _face_out(m, pts, colour, outward):
    """A flat polygon turned to face `outward`."""
    n = _cross(_sub(pts[1], pts[0]), _sub(pts[2], pts[0]))
    m.face(pts if _dot(n, outward) > 0 else list(reversed(pts)), colour)


def _quad(axis, sign, half, inner):
    """The face of a box across `axis` on the `sign` side, its corners inset to `inner`."""
    u, v = (axis + 1) % 3, (axis + 2) % 3
    pts = []
    for cu, cv in ((-1, -1), (1, -1), (1, 1), (-1, 1)):
        p = [0.0, 0.0, 0.0]
        p[axis] = sign * half[axis]
        p[u], p[v] = cu * inner[u], cv * inner[v]
        pts.append(tuple(p))
    return pts if sign > 0 else list(reversed(pts))


def lathe(profile, colour, segments=16, smooth=True, arc=360.0, start=0.0):
    """A surface of revolution about +Y: `profile` lists (radius, y) from one end to the other,
    outward to the right of its direction when seen from outside (bottom to top for a vase).
    Each profile edge gets its own rings, so creases stay sharp along it; around the axis it is smooth,
    unless `smooth` is false (then each facet is flat). `colour` may be a function of the segment
    around and the profile edge, for painted sectors (a rim's holes)."""
    m = Mesh()
    paint = colour if callable(colour) else (lambda s, e: colour)
    full = abs(arc - 360.0) < 1e-9
    angles = [math.radians(start + arc * s / segments) for s in range(segments + 1)]
    for e, ((r0, y0), (r1, y1)) in enumerate(zip(profile, profile[1:])):
        dr, dy = r1 - r0, y1 - y0
        # The profile's outward normal in (radial, y): its direction turned clockwise.
        nr, ny = dy, -dr
        for s in range(segments):
            a, b = angles[s], angles[s + 1]
            mid = (a + b) / 2
            def pt(r, y, t):
                return (r * math.sin(t), y, r * math.cos(t))
            def nrm(t):
                t = t if smooth else mid
                return (nr * math.sin(t), ny, nr * math.cos(t))
            quad = [(pt(r0, y0, a), nrm(a)), (pt(r0, y0, b), nrm(b)), (pt(r1, y1, b), nrm(b)), (pt(r1, y1, a), nrm(a))]
            first = len(m.positions)
            for p, n in quad:
                m.vertex(p, n, paint(s, e))
            m.triangles += [(first, first + 1, first + 2), (first, first + 2, first + 3)]
    return _weld(_drop_degenerate(m)) if full else _drop_degenerate(m)


def _weld(m):
    """Shares vertices that agree in position, normal and colour (smooth surfaces built in quads)."""
    out, seen, remap = Mesh(), {}, []
    for p, n, c in zip(m.positions, m.normals, m.colours):
        key = (tuple(round(v, 5) for v in p), tuple(round(v, 4) for v in n), c)
        if key not in seen:
            seen[key] = len(out.positions)
            out.positions.append(p)
            out.normals.append(n)
            out.colours.append(c)
        remap.append(seen[key])
    out.triangles = [(remap[a], remap[b], remap[c]) for a, b, c in m.triangles]
    return out


def disc(radius, colour, segments=16, y=0.0, up=True):
    """A flat round face across Y, facing up or down."""
    m = Mesh()
    pts = [(radius * math.sin(2 * math.pi * s / segments), y, radius * math.cos(2 * math.pi * s / segments))
           for s in range(segments)]
    # Rising angles (sin, cos) run counter-clockwise seen from above.
    m.face(pts if up else list(reversed(pts)), colour)
    return m


def cylinder(radius, length, colour, segments=12, axis="y", caps=True, top=None, cap_colour=None, smooth=True):
    """A cylinder (or a frustum, with a `top` radius) along `axis`, centred at the origin."""
    top = radius if top is None else top
    h = length / 2
    m = lathe([(radius, -h), (top, h)], colour, segments, smooth)
    if caps:
        m.add(disc(radius, cap_colour or colour, segments, -h, up=False))
        if top > 0:
            m.add(disc(top, cap_colour or colour, segments, h, up=True))
    return along(m, axis)


def along(m, axis):
    """A part built along +Y turned to lie along `axis` ('x', 'y' or 'z')."""
    if axis == "x":
        return m.turned(z=-90)
    if axis == "z":
        return m.turned(x=90)
    return m


def sphere(radius, colour, rings=6, segments=10, squash=(1, 1, 1)):
    profile = [(radius * math.sin(math.pi * i / rings), -radius * math.cos(math.pi * i / rings)) for i in range(rings + 1)]
    return lathe(profile, colour, segments).scaled(*squash)


def extrude(outline, depth, colour, axis="z", side_colour=None):
    """A prism swept `depth` along `axis`, centred at 0, from a counter-clockwise polygon `outline`
    drawn in (x, y) for axis "z", in (z, y) for "x" (a side view) and in (x, z) for "y" (a plan).
    Non-convex outlines are cut into triangles by ear clipping."""
    m = Mesh()
    h = depth / 2
    tris = _ear_clip(outline)
    k = len(outline)
    for z, n in ((h, (0, 0, 1)), (-h, (0, 0, -1))):
        first = len(m.positions)
        for x, y in outline:
            m.vertex((x, y, z), n, colour)
        m.triangles += [tuple(first + i for i in (t if z > 0 else reversed(t))) for t in tris]
    for i in range(k):
        (x0, y0), (x1, y1) = outline[i], outline[(i + 1) % k]
        m.face([(x0, y0, -h), (x1, y1, -h), (x1, y1, h), (x0, y0, h)], side_colour or colour)
    m = _drop_degenerate(m)
    if axis == "x":
        return m.turned(y=-90)
    if axis == "y":
        return m.turned(x=90)
    return m


def _ear_clip(poly):
    idx = list(range(len(poly)))
    out = []
    area = sum(poly[i][0] * poly[(i + 1) % len(poly)][1] - poly[(i + 1) % len(poly)][0] * poly[i][1]
               for i in range(len(poly)))
    if area < 0:
        raise ValueError("extrude: the outline must run counter-clockwise")

    def convex(a, b, c):
        return (b[0] - a[0]) * (c[1] - a[1]) - (b[1] - a[1]) * (c[0] - a[0]) > 1e-12

    def inside(p, a, b, c):
        return all(((q[0] - p_[0]) * (p[1] - p_[1]) - (q[1] - p_[1]) * (p[0] - p_[0])) >= -1e-12
                   for p_, q in ((a, b), (b, c), (c, a)))

    guard = 0
    while len(idx) > 3 and guard < 10000:
        guard += 1
        for j in range(len(idx)):
            i0, i1, i2 = idx[j - 1], idx[j], idx[(j + 1) % len(idx)]
            a, b, c = poly[i0], poly[i1], poly[i2]
            if convex(a, b, c) and not any(inside(poly[o], a, b, c) for o in idx if o not in (i0, i1, i2)):
                out.append((i0, i1, i2))
                idx.pop(j)
                break
        else:
            raise ValueError("extrude: the outline crosses itself")
    out.append(tuple(idx))
    return out


def quad(corners, colour, two_sided=False):
    """A flat four-cornered face, counter-clockwise seen from its front."""
    m = Mesh().face(list(corners), colour)
    if two_sided:
        m.face(list(reversed(corners)), colour)
    return m


def tube(points, radius, colour, segments=6):
    """A round bar along a polyline of 3D points (rails, pipes, frames), open at its ends."""
    m = Mesh()
    for p0, p1 in zip(points, points[1:]):
        d = _sub(p1, p0)
        length = math.sqrt(_dot(d, d))
        part = lathe([(radius, 0), (radius, length)], colour, segments)
        m.add(_aim(part, p0, d))
    return m


def bar_between(p0, p1, width, height, colour):
    """A square bar from p0 to p1 (frames, struts, booms)."""
    d = _sub(p1, p0)
    length = math.sqrt(_dot(d, d))
    part = box((width, length, height), colour, at=(0, length / 2, 0))
    return _aim(part, p0, d)


def _aim(part, origin, direction):
    """A part built along +Y from the origin, turned to run along `direction` from `origin`."""
    d = _unit(direction)
    pitch = math.degrees(math.acos(max(-1.0, min(1.0, d[1]))))  # from +Y
    yaw = math.degrees(math.atan2(d[0], d[2]))
    return part.turned(x=pitch, y=yaw).moved(*origin)


def write(path, mesh, name=None):
    data = mesh.to_bytes(name or path)
    with open(path, "wb") as f:
        f.write(data)
    return len(data)
