"""The mesh files of content/meshes/: each model's asset name and what builds it. A model with all
its paints is one mesh, drawn with the white "Painted" material (glass with "Glass")."""
from .facts import CROPS, IMPLEMENTS, LEVELS, PATCH, TRACTOR_PAINT, VEHICLES
from .helpers import write_bytes
from .levels import layout, road_points
from .models import crops, farmer, farmyard, field, haulage, implements, plants, road, scenery, tractor_look, wheel
from .scenes import menu_farm


def _models():
    out = dict(farmer.MESHES, FarmerSeated=farmer.seated_mesh, **implements.MESHES, **haulage.MESHES,
               **farmyard.MESHES, **plants.MESHES, **menu_farm.MESHES, Fence=scenery.fence_mesh,
               CheckpointArch=scenery.arch_mesh, FieldGate=scenery.gate_mesh, BaleStack=scenery.bale_stack,
               Crate=scenery.crate_mesh, PondWater=scenery.pond_water, PondBank=scenery.pond_bank,
               MenuRoad=lambda: road.road_mesh(menu_farm.ROAD))
    for v in range(VEHICLES):
        rims = tractor_look.LOOKS[v]["rims"]
        out["Tractor%dBody" % v] = lambda v=v: tractor_look.body_mesh(v)
        out["Tractor%dGlass" % v] = lambda v=v: tractor_look.glass_mesh(v)
        out["Tractor%dRearTyre" % v] = lambda rims=rims: wheel.rear_tyre(rims)
        out["Tractor%dFrontTyre" % v] = lambda rims=rims: wheel.front_tyre(rims)
        out["Flag%d" % v] = lambda v=v: scenery.flag_mesh(TRACTOR_PAINT[v][0])
    for L in range(LEVELS):
        out["Road%d" % L] = lambda L=L: road.road_mesh(road_points(L))
    for crop, grow in crops.PLANTS.items():
        for stage, look in crops.STAGES.items():
            out[crop + stage] = lambda grow=grow, look=look: grow(look)
    for kind, _ in IMPLEMENTS:
        for crop, _ in CROPS:
            name, build = crops.ground(kind, crop)
            out[name] = build
    for L in range(LEVELS):
        lay = layout(L)
        if "field" in lay and L // 5 == [c for c, _ in CROPS].index("Rice"):
            name = field.paddy_name(lay["cols"], lay["rows"])
            out[name] = lambda lay=lay: field.paddy_banks(lay["cols"] * PATCH, lay["rows"] * PATCH)
    return out


MODELS = _models()


def file_of(name):
    return "meshes/%s.mesh" % "".join("_" + c.lower() if c.isupper() else c for c in name).lstrip("_")


def manifest():
    """The "meshes" entries of the world's asset list."""
    return {name: {"file": file_of(name)} for name in MODELS}


def write_meshes():
    for name, build in MODELS.items():
        write_bytes(file_of(name), build().to_bytes(name))
