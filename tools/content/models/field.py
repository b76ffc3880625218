"""A field: its patches (the squares an implement works) and the ground they lie on, as each
implement finds it and leaves it.

    plough     stubble, turned into furrows
    seeder     ploughed soil, sown in rows with shoots
    sprayer    the young crop, pale on dry soil; sprayed, the ground is wet and the crop grown green
    harvester  the ripe crop; cut, it is gone, and stubble and swaths are left

Rice grows in flooded paddies inside earth banks, whatever works it."""
from ..facts import CROPS, IMPLEMENTS, PATCH
from ..helpers import comp, mesh, obj
from .crops import PADDY_CROP, ground
from .mesh import extrude, merge

# The ground of the field before the implement passes.
FIELD_GROUND = {"Plough": "StubbleField", "Seeder": "SoilWorked", "Sprayer": "Soil", "Harvester": "Soil"}
CLUMPS = [(-1, -1, 0), (1, -1, 90), (1, 1, 180), (-1, 1, 270)]  # (x, z, heading) of a patch's four clumps
GROW_FROM = 0.05  # a sprayed crop's clumps wait this small, under the thirsty ones
PATCH_DEPTH = 0.3  # metres of a patch's trigger, from the ground up


def patch_name(kind, crop):
    """Patches differ by crop where the crop shows (a sprayer's or harvester's field, a paddy)."""
    shows = kind in ("Sprayer", "Harvester") or (kind == "Seeder" and crop == PADDY_CROP)
    return "Patch" + kind + (crop if shows else "")


def patch_prefab(kind, crop):
    """One square of a field: unworked until a tagged implement passes. Its own mesh (hidden until
    then) is the worked ground; a sprayer's or a harvester's patch has the crop's four clumps first,
    which the work grows green or cuts away."""
    clumps = []
    if kind == "Sprayer":
        clumps = [obj("Grown%d" % i, [comp("MeshRenderer", mesh=crop + "Green", material="Painted", castShadows=False),
                                      comp("ScaleTween", enabled=False, duration=1.2, **{"from": [GROW_FROM] * 3},
                                           to=[1, 1, 1])],
                      position=[x, 0, z], rotation=[0, yaw, 0], scale=[GROW_FROM] * 3)
                  for i, (x, z, yaw) in enumerate(CLUMPS)]
        clumps += [mesh(crop + "Thirsty", "Painted", "Thirsty%d" % i, (x, 0, z), rotation=(0, yaw, 0), shadows=False)
                   for i, (x, z, yaw) in enumerate(CLUMPS)]
    elif kind == "Harvester":
        clumps = [obj("Crop%d" % i, [comp("MeshRenderer", mesh=crop + "Ripe", material="Painted", castShadows=False),
                                     comp("ScaleTween", enabled=False, duration=0.5, **{"from": [1, 1, 1]},
                                          to=[0, 0, 0])],
                      position=[x, 0, z], rotation=[0, yaw, 0])
                  for i, (x, z, yaw) in enumerate(CLUMPS)]
    # The trigger is a slab of the ground: a lowered implement's reaches into it, a raised one's
    # passes over it (implements.py).
    return obj(patch_name(kind, crop), [comp("BoxCollider", isTrigger=True, size=[PATCH, PATCH_DEPTH, PATCH],
                                             center=[0, PATCH_DEPTH / 2, 0]),
                                        comp("MeshRenderer", mesh=ground(kind, crop)[0], material="Clod", enabled=False,
                                             castShadows=False),
                                        comp("PatchTrigger")], clumps)


def patch_prefabs():
    """Every kind of patch, by its prefab name."""
    return {patch_name(kind, crop): patch_prefab(kind, crop) for kind, _ in IMPLEMENTS for crop, _ in CROPS}


def paddy_banks(width, depth):
    """Earth banks round a flooded paddy `width` x `depth` metres, and one across its middle."""
    ridge = [(-0.5, 0.0), (0.5, 0.0), (0.2, 0.3), (-0.2, 0.3)]
    bank = lambda length: extrude(ridge, length, "#6a5030", axis="z")
    w, d = width + 1.0, depth + 1.0
    parts = [bank(d).moved(-w / 2, 0, 0), bank(d).moved(w / 2, 0, 0),
             bank(w).turned(y=90).moved(0, 0, -d / 2), bank(w).turned(y=90).moved(0, 0, d / 2),
             extrude([(-0.3, 0.0), (0.3, 0.0), (0.12, 0.16), (-0.12, 0.16)], width, "#6e5434", axis="z").turned(y=90)]
    return merge(*parts)


def paddy_name(cols, rows):
    return "Paddy%dx%d" % (cols, rows)


def field_ground(crop, kind, centre, width, depth):
    """What the field's patches lie on: its ground as the implement finds it; a paddy of water
    within banks for rice."""
    fx, fz = centre
    ground = mesh("Plane", FIELD_GROUND[kind], "Ground", (fx, 0.01, fz), (width / 10, 1, depth / 10), shadows=False)
    ground["components"].append(comp("SoftGround", size=[width, depth]))  # the wheels leave tracks on it
    if crop != "Rice":
        return [ground]
    cols, rows = round(width / PATCH), round(depth / PATCH)
    return [ground,
            obj("Water", [comp("MeshRenderer", mesh="Plane", material="Paddy", castShadows=False),
                          comp("Water", scrollSpeed=0.02)],
                position=[fx, 0.016, fz], scale=[width / 10, 1, depth / 10]),
            mesh(paddy_name(cols, rows), "Painted", "Banks", (fx, 0, fz), shadows=False)]
