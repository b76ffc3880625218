"""The physical set-up of what drives and what is towed, apart from the looks: bodies, masses,
colliders, wheels, the driving model's figures, the hitch joint and the cargo. The looks
(tractor.py, haulage.py) hang their meshes on what these build.

A body's origin is the foot of its wheels' springs: at rest it rides about 0.35 m below the ground,
so bodies carry their weight low."""
from ..facts import SUSPENSION, TRACTOR_BUILD
from ..helpers import comp, obj, ref
from . import tractor_look

TRACTOR_MASS = [1400, 1600, 1800, 2000]  # kg
WHEEL = dict(suspensionDistance=SUSPENSION, suspensionStiffness=25, friction=1.2)

TRAILER_MASS = 400  # kg, empty
# Metres, in the trailer body's frame (its origin rides about 0.35 m below the ground, as the
# tractor's does): the bed's top, the boards front and back, the wheels and the drawbar's eye, where
# the looks (haulage.py) have them.
TRAILER_BED = dict(width=2.2, length=3.2, top=1.25, boards=0.5)
TRAILER_WHEEL = dict(radius=0.48, x=1.24)
TRAILER_EYE = (0, 0.95, 2.6)
# Springs are per kilogram of the body they carry, and the trailer's carry its load besides.
TRAILER_SPRINGS = dict(WHEEL, suspensionStiffness=70)
# The trailer turns on the end of the tractor's drawbar: far enough to jack-knife, a little pitch
# over bumps, a little roll; damped so that it runs straight at speed.
HITCH = dict(yawLimit=75, pitchLimit=20, rollLimit=10, angularDamping=300)
DRAWBAR = 0.4  # metres behind the tractor's tail, to the pin the trailer's eye drops over

BALE_MASS = 60  # kg
BALE_SIZE = [1.0, 0.9, 0.9]
# Bales grip the bed with 0.7 × 0.5: they stay on through the road's bends and the pedals, and slide
# off in a full-lock turn at speed; the bed is boarded front and back but open at its sides.
BALE_FRICTION = 0.7


def figures_name(v):
    return "Tractor%d figures" % v


def tractor_body(v):
    """The tractor's own components: its body, its hull and the driving model with its figures."""
    b = TRACTOR_BUILD[v]
    return [comp("Rigidbody", mass=TRACTOR_MASS[v]),
            comp("BoxCollider", size=[1.8, 1.0, b["length"]], center=[0, b["front"] + 0.6, 0]),
            comp("VehicleController", figures=figures_name(v))]


def wheel_prefab():
    """A tractor's wheel, with the tracks its tyre leaves (a look the wheel carries)."""
    return obj("Wheel", [comp("Wheel", radius=0.5, **WHEEL), comp("TyreTracks", width=0.45)])


def tractor_wheels(v):
    """Child 2: the four wheels the tractor rides on, where its looks put the tyres (front ones
    steer); each turns its tyre in the model (the looks' "tyre" ids)."""
    wheels = []
    for name, x, y, z, r, w, front in tractor_look.wheel_places(v):
        wheels.append({"prefab": "Wheel", "name": name, "position": [x, r + SUSPENSION, z],
                       "overrides": {"": {"Wheel.radius": r, "Wheel.model": ref("@tyre" + name)}}})
    return obj("Wheels", children=wheels)


def trailer_offset(v):
    """Where the towed trailer's origin sits behind the tractor's, along its axis: its eye on the pin."""
    return -TRACTOR_BUILD[v]["length"] * 0.5 - DRAWBAR - TRAILER_EYE[2]


def bale(i, looks):
    """A round bale lying on the bed: a body of its own that rough driving can drop."""
    return obj("Bale%d" % i, [comp("Rigidbody", mass=BALE_MASS, friction=BALE_FRICTION),
                              comp("BoxCollider", size=BALE_SIZE, center=[0, BALE_SIZE[1] / 2, 0])],
               looks, tag="TransportItem",
               position=[-0.6 + 1.2 * (i % 2), TRAILER_BED["top"] + 0.02, -0.7 + 1.4 * (i // 2)])


def trailer(v, looks, bale_looks, tyres=None):
    """Child 5: the towed trailer, hidden until the hitch shows it. A body on two wheels, on a joint
    at the eye of its drawbar over the tractor's pin, with its bales on the bed."""
    w, l, top, h = TRAILER_BED["width"], TRAILER_BED["length"], TRAILER_BED["top"], TRAILER_BED["boards"]
    board = lambda name, z: obj(name, [comp("BoxCollider", size=[w, h, 0.05], center=[0, top + h / 2, 0])],
                                position=[0, 0, z])
    r, x = TRAILER_WHEEL["radius"], TRAILER_WHEEL["x"]
    # each wheel turns its tyre in the looks, if they name one (tyres: "L"/"R" to a reference)
    model = lambda s: {"model": ref(tyres[s])} if tyres else {}
    wheels = [obj("Wheel" + s, [comp("Wheel", radius=r, **TRAILER_SPRINGS, **model(s))], position=[sx * x, r + SUSPENSION, 0])
              for s, sx in (("L", -1), ("R", 1))]
    cargo = obj("Cargo", [comp("TransportManager")], [bale(i, bale_looks) for i in range(3)])
    return obj("TrailerBody", [
        comp("Rigidbody", mass=TRAILER_MASS),
        comp("BoxCollider", size=[w, 0.3, l], center=[0, top - 0.15, 0]),
        comp("Joint", anchor=list(TRAILER_EYE), **HITCH),
    ], [board("HeadBoard", l / 2 - 0.025), board("TailBoard", -l / 2 + 0.025)] + wheels + looks + [cargo],
        active=False, position=[0, 0, trailer_offset(v)])
