"""The 25 levels: each level's route, field or parking zone, hazards, environment and props.
`layout` says where things lie; `level_group`, `environment` and `level_props` build the objects
the gameplay scene holds per level."""
import math

from .facts import CROPS, HAULING, IMPLEMENTS, PATCH, VEHICLES
from . import map_icons as icon
from .helpers import comp, image, label, mesh, obj, ref
from .models import solids
from .models.field import field_ground, patch_name
from .models.scenery import TREE_KINDS, farmyard_objects, hedgerow_line

GROUND = 600  # metres across, a square centred on the start


def crop_of(L):
    return CROPS[L // 5]


def implement_of(L):
    return IMPLEMENTS[L % 5][0]


def objective(L):
    crop = crop_of(L)[0].lower()
    if L in HAULING:
        return "Hitch the trailer of %s bales, carry it past the traffic and park it in the green zone." % crop
    verb = {"Plough": "Plough", "Seeder": "Sow", "Sprayer": "Spray", "Harvester": "Harvest"}[implement_of(L)]
    return "Follow the checkpoints to the %s field, lower the %s and %s every patch." % (
        crop, implement_of(L).lower(), verb.lower())


def task(L):
    """The level's task in a few words, for its title card and the HUD's objective line."""
    crop = crop_of(L)[0].lower()
    if L in HAULING:
        return "Haul the %s bales" % crop
    verb = {"Plough": "Plough", "Seeder": "Sow", "Sprayer": "Spray", "Harvester": "Harvest"}[implement_of(L)]
    return "%s the %s field" % (verb, crop)


def title_card(L):
    """The level's number and task over the screen as it opens; it hides itself after three seconds."""
    return obj("TitleCard", [comp("Canvas", referenceResolution=[1280, 720], sortingOrder=1),
                             comp("auto_disable", time=3)], [
        image("Card", "Panel", size=(640, 140), pos=(0, 150), children=[
            label("Title", "Level %d" % (L + 1), pos=(0, 25), size=(600, 60), font=44, color="#f8e080"),
            label("Task", task(L), pos=(0, -30), size=(600, 40), font=28)])])


def layout(L):
    """Where a level's route, field or parking lie; each level bends its road its own way."""
    bend = [-8, 6, -4, 10, 0][L % 5] * (1 if (L // 5) % 2 == 0 else -1)
    if L in HAULING:
        return dict(route=[(0, 20), (bend * 0.5, 48), (bend, 70)], trailer=(bend * 0.25, 36), park=(bend, 96),
                    traffic_z=83)
    cols = 4 + (L % 2)
    rows = 5 + (L // 5) % 3
    fx = bend * 1.5
    return dict(route=[(0, 20), (bend, 40)], park=(fx, 52), field=(fx, 58), cols=cols, rows=rows)


def checkpoint(i, x, z, heading=0):
    return {"prefab": "Checkpoint", "name": "CP%d" % i, "position": [x, 0, z], "rotation": [0, heading, 0]}


def start_arrow():
    """An arrow painted on the road ahead of the start, gone once the tractor has driven over it."""
    return obj("StartArrow", [comp("BoxCollider", isTrigger=True, size=[3, 2, 2], center=[0, 1, 0]), comp("forRemoveArrow")],
               [mesh("Cube", "Marker", "Shaft", (0, 0.02, -0.3), (0.3, 0.02, 1.4)),
                mesh("Cube", "Marker", "Tip", (0, 0.02, 0.5), (0.8, 0.02, 0.8), rotation=(0, 45, 0))],
               position=[0, 0, 8])


def waypoint_marker():
    """Drawn by the window's debug overlay (F3) only."""
    return comp("DrawGimzo", size=0.6, colors="#3080ff")


def level_group(L):
    lay = layout(L)
    route = [checkpoint(i, x, z) for i, (x, z) in enumerate(lay["route"])]
    px, pz = lay["park"]
    children = []
    if L in HAULING:
        route.append(obj("ParkingZone", [comp("BoxCollider", isTrigger=True, size=[8, 3, 8], center=[0, 1.5, 0]),
                                         comp("Parking", parkingBar=ref("/HUD/ParkingBar/Fill"), parkTime=3)],
                         [icon.on(mesh("Plane", "ParkZone", "Paint", (0, 0.04, 0), (0.8, 1, 0.8), shadows=False),
                                  icon.zone())],
                         tag="parkingg", position=[px, 0, pz]))
        icon.on(route[-1], icon.target(icon.ZONE))
        tx, tz = lay["trailer"]
        children.append(icon.on({"prefab": "LooseTrailer", "name": "LooseTrailer", "position": [tx, 0, tz + 2.4],
                                 "rotation": [0, 180, 0]}, icon.target("#e0a060", 4)))
        tzz = lay["traffic_z"]
        children.append(obj("Traffic", children=[
            {"prefab": "TrafficCar", "name": "Car", "position": [-30, 0, tzz], "rotation": [0, 90, 0],
             "components": [comp("PathMover", waypoints=[ref("/Levels/Level%d/Traffic/W0" % L),
                                                          ref("/Levels/Level%d/Traffic/W1" % L)],
                                 speed=5, loopType=2, faceForward=True), comp("Traffic"), icon.traffic()]},
            obj("W0", [waypoint_marker()], position=[-30, 0, tzz]), obj("W1", [waypoint_marker()], position=[30, 0, tzz])]))
        for side in (-1, 1):
            for k, z in enumerate((28, 58)):
                children.append({"prefab": "Fence", "name": "Fence%s%d" % ("L" if side < 0 else "R", k),
                                 "position": [px * z / 96 + side * 9, 0, z], "rotation": [0, 90, 0]})
    else:
        route.append(obj("FieldGate", [icon.target()], [mesh("FieldGate", "Painted", "Gate")], tag="parkingg",
                         position=[px, 0, pz]))
        children.append(field(L, lay))
    checks = [ref("/Levels/Level%d/Route/CP%d" % (L, i)) for i in range(len(lay["route"]))]
    children.insert(0, obj("Route", [comp("checkpointsForArror", checks=checks)], route))
    children.append(start_arrow())
    # Hazards: ponds away from the road that send a careless driver back to the last checkpoint.
    # They lie on the side away from the field, clear of the headland turns.
    side = 1 if lay["park"][0] <= 0 else -1
    children.append(icon.on({"prefab": "Pond", "name": "Pond", "position": [side * 20, 0, 30]}, icon.pond((8, 8))))
    children.append(icon.on({"prefab": "Pond", "name": "Pond2", "position": [side * 30 + lay["park"][0], 0, 66]},
                            icon.pond((8, 8))))
    return obj("Level%d" % L, children=children, active=False)


def field(L, lay):
    fx, fz = lay["field"]
    cols, rows = lay["cols"], lay["rows"]
    crop, _ = crop_of(L)
    kind = implement_of(L)
    x0 = fx - (cols - 1) * PATCH / 2
    patches = []
    for r in range(rows):
        for c in range(cols):
            patches.append({"prefab": patch_name(kind, crop), "name": "Patch%d" % len(patches),
                            "position": [x0 + c * PATCH, 0.02, fz + PATCH / 2 + r * PATCH]})
    width, depth = cols * PATCH, rows * PATCH
    field = obj("Field", children=[
        obj("Manager", [comp("Manager", pBar=ref("/HUD/FieldBar/Fill"), SeederMat="Seedbed")], patches),
        # The area takes in the headlands, where the tractor turns with the implement behind it, so
        # that the bar stays on through the turns.
        obj(crop + "AREA", [comp("BoxCollider", isTrigger=True, size=[width + 2 * HEADLAND_SIDE, 3, depth + 2 * HEADLAND_END],
                                 center=[0, 1.5, 0]),
                            comp("FieldAreaProgress")], position=[fx, 0, fz + depth / 2]),
    ] + field_ground(crop, kind, (fx, fz + depth / 2), width, depth))
    icon.on(field["children"][2], icon.field())  # the ground the patches lie on
    return field


HEADLAND_SIDE = 12  # metres of the field area beside the patches
HEADLAND_END = 16   # and beyond each end of their rows


def road_points(L):
    """The road's line: from behind the start along the route to the parking or the field gate."""
    lay = layout(L)
    return [(0, -10)] + lay["route"] + [lay["park"]]


TREES = [(-14, 5), (14, 12), (-30, 45), (32, 50), (-18, 100), (22, 110), (-40, 80), (40, 20), (-12, -14), (16, -18)]


def environment(L):
    # Each level's trees are a mix of the three kinds, in its own order.
    trees = [{"prefab": TREE_KINDS[(i + L) % 3], "name": "Tree%d" % i, "position": [x - (L % 4 if i == 8 else 0), 0, z],
              "rotation": [0, (37 * i + 11 * L) % 360, 0]}
             for i, (x, z) in enumerate(TREES)]
    return obj("Env%d" % L, children=[
        # A flat height field: rays meet it exactly however far out they are cast, as they do not a
        # box this large.
        obj("Ground", [comp("TerrainCollider", size=[GROUND, 1, GROUND]), comp("LevelFail")],
            [mesh("Plane", "Grass", "Grass", (GROUND / 2, 0, GROUND / 2), (GROUND / 10, 1, GROUND / 10), shadows=False)],
            tag="ground", position=[-GROUND / 2, 0, -GROUND / 2]),
        # A kinematic body carries the road's solid top, so that falls on it reach its LevelFail. Only
        # hauling levels carry cargo to fall; elsewhere the road ends in the field's area, whose bar
        # any collider there would show from the start.
        obj("RoadSurface", [comp("Rigidbody", isKinematic=True, useGravity=False), comp("LevelFail")],
            [mesh("Road%d" % L, "Tarmac", "Paint", shadows=False)] +
            (solids.road_segments(road_points(L)) if L in HAULING else []), tag="road"),
        map_road(L),
        farmyard_objects(),
        # hedgerows between this farm's land and the neighbours'
        hedgerow_line("HedgeWest", (-48, -20), (-48, 120)), hedgerow_line("HedgeEast", (48, -20), (48, 120)),
        # the hedges round the world, the yard's buildings and the hedgerows, solid
        {"prefab": "LevelSolids", "name": "Solids"},
    ] + trees, active=False)


def map_road(L):
    """The road on the minimap: a stretch of its width along each leg of its line."""
    pts = road_points(L)
    legs = []
    for i in range(len(pts) - 1):
        (ax, az), (bx, bz) = pts[i], pts[i + 1]
        legs.append(obj("Leg%d" % i, [icon.area(icon.ROAD, (ROAD_WIDTH, math.hypot(bx - ax, bz - az)), order=1)],
                        position=[(ax + bx) / 2, 0, (az + bz) / 2],
                        rotation=[0, math.degrees(math.atan2(bx - ax, bz - az)), 0]))
    return obj("MapRoad", children=legs)


ROAD_WIDTH = 6  # metres of tarmac


def level_props(L):
    """The level's own props: the implement its field needs, shown on each tractor a moment after the
    level opens (Clambtn reveals it) with its buttons on the HUD, and a hay stack by the road."""
    kids = [mesh("BaleStack", "Painted", "HayStack", (8, 0, -4), rotation=(0, 20 + 13 * L, 0)), title_card(L)]
    if L not in HAULING:
        kind = implement_of(L)
        kids.append(obj("Implement", children=[
            obj("ForTractor%d" % v, [comp("Clambtn", Clam=ref("/Vehicles/Tractor%d/Implements/%s" % (v, kind)))])
            for v in range(VEHICLES)] + [obj("Buttons", [comp("Clambtn", Clam=ref("/HUD/Driving/Implements/" + kind))])]))
    return obj("Props%d" % L, children=kids, active=False)

