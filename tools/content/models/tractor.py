"""The tractors: their looks (shared by the garage's showroom and the driven tractor) and the
driven tractor with its wheels, implements, hitch and trailer in the child order the game reads.
Its body, wheels and the trailer's physics come from chassis.py."""
from ..facts import SUSPENSION, TRACTOR_BUILD, IMPLEMENTS
from ..helpers import comp, mesh, obj, ref, sound
from ..scenes.controls import IMPLEMENT_SETS
from . import chassis, tractor_look
from .haulage import trailer
from .implements import implement
from .lamps import headlamps


def tractor_model(v):
    """What the tractor looks like: its painted body, its cab glass and its tyres; its own prefab,
    shared by the garage's showroom, the menu's farm and the driven tractor. The ground is at y = 0."""
    rear, front = tractor_look.tyre_sizes(v)
    tyres = []
    for name, x, y, z, r, w, is_front in tractor_look.wheel_places(v):
        kids = []
        if v == 3 and not is_front:
            # Twin rear tyres: the outer one rolls with the inner, a tyre's width and a gap outside it.
            side = 1 if x > 0 else -1
            kids.append(mesh("Tractor%dRearTyre" % v, "Painted", "Twin", (side * (1 + 0.05 / w), 0, 0)))
        tyres.append(obj("Tyre" + name, [comp("MeshRenderer", mesh="Tractor%d%sTyre" % (v, "Front" if is_front else "Rear"),
                                              material="Painted")], kids,
                         position=[x, y, z], scale=list(front if is_front else rear)))
    return obj("TractorModel%d" % v, children=[mesh("Tractor%dBody" % v, "Painted", "Body"),
                                               # see-through: it casts no shadow
                                               mesh("Tractor%dGlass" % v, "Glass", "Glass", shadows=False)] + tyres)


# The body rides this far above its wheels' lowest point: the spring's rest length, less what the
# tractor's weight compresses it (g / 4 k, with k the stiffness per kilogram of each of 4 wheels).
MODEL_LIFT = round(SUSPENSION + 9.81 / (4 * 25), 3)


def tractor_prefab(v):
    L = TRACTOR_BUILD[v]["length"]
    children = [
        # 0: the driver in the cab, shown once the farmer has climbed in
        obj("Driver", [comp("MeshRenderer", mesh="FarmerSeated", material="Painted")],
            position=[0, MODEL_LIFT + tractor_look.seat(v)[1], tractor_look.seat(v)[2]], active=False),
        # 1: the looks
        {"prefab": "TractorModel%d" % v, "name": "Model", "position": [0, MODEL_LIFT, 0],
         "overrides": {"Tyre" + name: {"id": "tyre" + name} for name, *_ in tractor_look.wheel_places(v)}},
        # 2: the wheels the vehicle rides on
        chassis.tractor_wheels(v),
        # 3: the implements, one of which a field level shows, each with its work effects first
        obj("Implements", children=[implement(k, t, v, MODEL_LIFT, ref("%s/%s" % (IMPLEMENT_SETS, k)))
                                    for k, t in IMPLEMENTS]),
        # 4, 5, 6: drawbar, trailer, chains; shown by the hitch
        mesh("Cube", "Steel", "Drawbar", (0, chassis.TRAILER_EYE[1] - 0.1, -L * 0.5 - chassis.DRAWBAR / 2),
             (0.2, 0.15, chassis.DRAWBAR), active=False),
        trailer(v),
        obj("Chains", children=[mesh("Cylinder", "Steel", "Chain%d" % s, (s * 0.3, 0.8, -L * 0.5 - 0.8),
                                     (0.04, 0.6, 0.04), rotation=(90, 0, 0)) for s in (-1, 1)], active=False),
        # 7: the hitch sensor at the front linkage
        obj("HitchSensor", [comp("Rigidbody", isKinematic=True, useGravity=False, mass=10),
                            comp("BoxCollider", isTrigger=True, size=[1.6, 1.2, 0.8], center=[0, 0.8, 0]),
                            comp("TrailerAttachScr")], position=[0, 0, L * 0.5 + 0.3]),
        sound("EngineLoop", "Engine", loop=True),
        headlamps(v, MODEL_LIFT),
    ]
    return obj("Tractor%d" % v, chassis.tractor_body(v) + [
        comp("forReSpawn", resetButton=ref("/HUD/Driving/ResetButton"), empty=ref("/RespawnMarker"),
             lvlFail=ref("/HUD/FailPanel"),
             hearts=[ref("/HUD/Hearts/Heart%d" % i) for i in range(5)],
             redHearts=[ref("/HUD/Hearts/Heart%d/Red" % i) for i in range(5)]),
    ], children, tag="Player")


