"""The mesh files of content/meshes/: each model's asset name and what builds it. A model with all
its paints is one mesh, drawn with the white "Painted" material (glass with "Glass")."""
from .facts import VEHICLES
from .helpers import write_bytes
from .models import farmer, tractor_look, wheel


def _models():
    out = dict(farmer.MESHES, FarmerSeated=farmer.seated_mesh)
    for v in range(VEHICLES):
        rims = tractor_look.LOOKS[v]["rims"]
        out["Tractor%dBody" % v] = lambda v=v: tractor_look.body_mesh(v)
        out["Tractor%dGlass" % v] = lambda v=v: tractor_look.glass_mesh(v)
        out["Tractor%dRearTyre" % v] = lambda rims=rims: wheel.rear_tyre(rims)
        out["Tractor%dFrontTyre" % v] = lambda rims=rims: wheel.front_tyre(rims)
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
