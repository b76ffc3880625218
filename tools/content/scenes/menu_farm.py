"""The farm behind the menus: the farmyard with the tractor chosen last parked by the barn and the
farmer beside it (the main menu's and mission selection's view), and the garage's turntable in the
yard, which turns the tractor on show (the garage's view)."""
import math

from ..facts import VEHICLES
from ..helpers import comp, mesh, obj, ref
from ..models.farmer import STATE_CLIPS, STATES
from ..models.mesh import cylinder, lathe, merge
from ..models.scenery import TREE_KINDS, farmyard_objects
from .paths import GARAGE

PARKED = (-9.3, 0.0, 1.9, 110.0)    # the chosen tractor: x, y, z and heading, before the barn's door
FARMER = (-6.7, 0.0, 2.6, 140.0)    # beside it, facing the yard's camera
TURNTABLE = (9.0, 0.0, -6.0)
TURN = 0.25                          # degrees a frame the turntable turns
ROAD = [(1.5, -40.0), (1.5, 60.0)]
TREES = [(-26, 8), (-30, -14), (-8, -30), (6, -24), (20, -22), (30, 6), (-22, 22), (14, 26), (-4, 30), (32, -30)]


def _camera(name, at, look_at, fov=50):
    """A camera at `at` turned to look at `look_at`."""
    dx, dy, dz = (look_at[i] - at[i] for i in range(3))
    yaw = math.degrees(math.atan2(dx, dz))
    pitch = -math.degrees(math.atan2(dy, math.hypot(dx, dz)))
    return obj(name, [comp("Camera", fieldOfView=fov, farClip=400)], position=list(at),
               rotation=[round(pitch, 2), round(yaw, 2), 0])


YARD_CAMERA = ((5.5, 2.4, 10.5), (-7.0, 1.6, -5.0))
GARAGE_CAMERA = ((15.0, 3.0, 1.0), (9.0, 1.0, -6.0))


def turntable_mesh():
    """The turntable's base: a low ring of steel round a pit, and the platter that turns, painted in
    sectors so that its turning shows."""
    base = lathe([(3.9, 0.0), (3.9, 0.12), (3.7, 0.14), (3.6, 0.1), (0.0, 0.1)], "#55585e", 24)
    return base


def platter_mesh():
    rings = lambda s, e: "#c8c2b4" if s % 6 < 3 else "#b4ad9e"
    top = lathe([(3.55, 0.08), (3.55, 0.16), (3.45, 0.18), (0.0, 0.18)], rings, 24)
    studs = [cylinder(0.08, 0.03, "#70747a", segments=6).moved(3.1 * math.sin(a), 0.19, 3.1 * math.cos(a))
             for a in (2 * math.pi * k / 8 for k in range(8))]
    return merge(top, *studs)


MESHES = {"Turntable": turntable_mesh, "Platter": platter_mesh}


def farm():
    """The farm behind the menus, with what the main menu and the garage each show of it."""
    px, py, pz, heading = PARKED
    fx, fy, fz, fheading = FARMER
    tx, ty, tz = TURNTABLE
    trees = [{"prefab": TREE_KINDS[i % 3], "name": "Tree%d" % i, "position": [x, 0, z], "rotation": [0, 47 * i % 360, 0]}
             for i, (x, z) in enumerate(TREES)]
    parked = [{"prefab": "TractorModel%d" % v, "name": "Tractor%d" % v, "active": v == 0} for v in range(VEHICLES)]
    farmer = {"prefab": "Farmer", "name": "Farmer", "position": [fx, fy, fz], "rotation": [0, fheading, 0],
              "components": [comp("Animator", clip="FarmerIdle", states=STATES, stateClips=STATE_CLIPS)]}
    scenery = comp("MenuScenery", garage=ref(GARAGE), garageView=[ref("/Farm/GarageCamera")],
                   farmView=[ref("/Farm/YardCamera")], parked=[ref("/Farm/Parked/Tractor%d" % v) for v in range(VEHICLES)])
    fences = [mesh("Fence", "Painted", "Fence%d" % i, (x, 0, z), rotation=(0, yaw, 0))
              for i, (x, z, yaw) in enumerate([(-3.2, -4.0, 90), (-3.2, -10.0, 90), (-3.2, -16.0, 90), (-6.2, -19.0, 0)])]
    return obj("Farm", [scenery], [
        obj("Sun", [comp("Light", color="#fff4e0", intensity=1.0, ambient="#59595a")],
            rotation=[50, -30, 0]),
        mesh("Plane", "Grass", "Ground", (0, 0, 0), (20, 1, 20), shadows=False),
        mesh("MenuRoad", "Tarmac", "Road", shadows=False),
        farmyard_objects(),
        obj("Parked", children=parked, position=[px, py, pz], rotation=[0, heading, 0]),
        farmer,
        mesh("Turntable", "Painted", "Turntable", (tx, ty, tz), shadows=False),
        _camera("YardCamera", *YARD_CAMERA),
        dict(_camera("GarageCamera", *GARAGE_CAMERA), active=False),
    ] + fences + trees)


def showroom():
    """The garage's tractors on the turntable's platter, which turns them; the garage shows one."""
    tx, ty, tz = TURNTABLE
    return obj("Showroom", [comp("rotating", yAngle=TURN, is_self=True)],
               [mesh("Platter", "Painted", "Platter", shadows=False)] +
               [{"prefab": "TractorModel%d" % v, "name": "Tractor%d" % v, "active": False, "position": [0, 0.18, 0]}
                for v in range(VEHICLES)],
               position=[tx, ty, tz], rotation=[0, 200, 0])
