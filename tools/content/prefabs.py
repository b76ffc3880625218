"""Writes every prefab of content/prefabs/."""
from .facts import VEHICLES
from .helpers import write
from .models import chassis, farmer, field, haulage, scenery, solids, tractor
from .scenes import hud, missions


def prefabs():
    write("prefabs/Wheel.json", chassis.wheel_prefab())
    for v in range(VEHICLES):
        write("prefabs/TractorModel%d.json" % v, tractor.tractor_model(v))
        write("prefabs/Tractor%d.json" % v, tractor.tractor_prefab(v))
    write("prefabs/Farmer.json", farmer.farmer_prefab())
    for name, patch in field.patch_prefabs().items():
        write("prefabs/%s.json" % name, patch)
    write("prefabs/Checkpoint.json", scenery.checkpoint())
    write("prefabs/CheckpointMarker.json", scenery.checkpoint_marker())
    write("prefabs/Pond.json", scenery.pond())
    for kind in scenery.TREE_KINDS:
        write("prefabs/%s.json" % kind, scenery.tree(kind))
    write("prefabs/Fence.json", scenery.fence())
    write("prefabs/LevelSolids.json", solids.level_solids())
    write("prefabs/LooseTrailer.json", haulage.loose_trailer())
    write("prefabs/TrafficCar.json", haulage.traffic_car())
    write("prefabs/HeartSlot.json", hud.heart_slot())
    write("prefabs/LevelButton.json", missions.level_button())
