"""The farmer: a body with arms and legs on joints (hips and knees, shoulders and elbows), his
motions (idle, walk, run and the climb into the cab), and the same man seated as the driver.

Each limb is built hanging from its joint at the origin, down -Y; the joints sit in a rig that the
motions turn. Left and right limbs share their meshes, so the whole man is five meshes."""
import math

from ..helpers import comp, mesh, obj
from .mesh import box, cylinder, lathe, merge, sphere

SKIN = "#e2b48c"
SHIRT = "#c23a2a"
DENIM = "#3456a0"
BOOT = "#4a3020"
STRAW = "#e6c66a"
BAND = "#7a3a20"
HAIR = "#5a3a22"

HIP_Y, HIP_X = 0.95, 0.1
THIGH, SHIN = 0.45, 0.45
SHOULDER_Y, SHOULDER_X = 1.45, 0.235
UPPER_ARM, FOREARM = 0.29, 0.27


def torso_mesh():
    parts = [
        box((0.34, 0.2, 0.22), DENIM, at=(0, 0.98, 0), bevel=0.04),             # seat of the trousers
        box((0.38, 0.5, 0.24), SHIRT, at=(0, 1.24, 0), bevel=0.06),             # chest and back
        box((0.28, 0.3, 0.03), DENIM, at=(0, 1.2, 0.115)),                      # the overalls' bib
        box((0.04, 0.3, 0.02), DENIM, at=(-0.1, 1.35, -0.122)),                 # straps over the back
        box((0.04, 0.3, 0.02), DENIM, at=(0.1, 1.35, -0.122)),
        cylinder(0.06, 0.08, SKIN, segments=8).moved(0, 1.52, 0),               # neck
        sphere(0.115, SKIN, rings=6, segments=10, squash=(0.95, 1.1, 1.0)).moved(0, 1.65, 0.005),
        box((0.03, 0.05, 0.04), SKIN, at=(0, 1.64, 0.115)),                     # nose
        box((0.025, 0.02, 0.01), "#2a1a10", at=(-0.045, 1.68, 0.105)),           # eyes
        box((0.025, 0.02, 0.01), "#2a1a10", at=(0.045, 1.68, 0.105)),
        box((0.2, 0.06, 0.1), HAIR, at=(0, 1.66, -0.08)),                       # hair under the hat
        # The straw hat: a wide brim and a crown with a band.
        lathe([(0.0, 1.74), (0.26, 1.74), (0.26, 1.755), (0.13, 1.765), (0.12, 1.86), (0.0, 1.87)], STRAW, 14),
        cylinder(0.125, 0.03, BAND, segments=14, caps=False).moved(0, 1.785, 0),
    ]
    return merge(*parts)


def thigh_mesh():
    return box((0.155, THIGH + 0.04, 0.17), DENIM, at=(0, -THIGH / 2 + 0.02, 0), bevel=0.03)


def shin_mesh():
    return merge(box((0.14, SHIN - 0.06, 0.15), DENIM, at=(0, -SHIN / 2 + 0.04, 0), bevel=0.03),
                 box((0.13, 0.11, 0.27), BOOT, at=(0, -SHIN + 0.02, 0.04), bevel=0.03))


def upper_arm_mesh():
    return box((0.11, UPPER_ARM + 0.04, 0.12), SHIRT, at=(0, -UPPER_ARM / 2 + 0.01, 0), bevel=0.03)


def forearm_mesh():
    return merge(box((0.1, 0.08, 0.11), SHIRT, at=(0, -0.03, 0), bevel=0.02),   # the rolled sleeve
                 box((0.085, FOREARM - 0.06, 0.09), SKIN, at=(0, -FOREARM / 2, 0), bevel=0.02),
                 box((0.09, 0.1, 0.05), SKIN, at=(0, -FOREARM - 0.03, 0.005), bevel=0.02))


MESHES = {"FarmerTorso": torso_mesh, "FarmerThigh": thigh_mesh, "FarmerShin": shin_mesh,
          "FarmerUpperArm": upper_arm_mesh, "FarmerForearm": forearm_mesh}


def seated_mesh():
    """The driver: the same man sitting, hands on the wheel, as one mesh. The seat's top is at y = 0
    under his hips, he faces +Z."""
    drop = HIP_Y - 0.02
    legs = []
    for sx in (-1, 1):
        knee = (sx * HIP_X, 0, THIGH)
        legs.append(thigh_mesh().turned(x=-80).moved(sx * HIP_X, 0.02, 0))
        legs.append(shin_mesh().turned(x=-10).moved(knee[0], knee[1] + 0.02, knee[2] - 0.02))
        shoulder = (sx * SHOULDER_X, SHOULDER_Y - drop, 0)
        # Hands on the wheel, half a metre ahead and a little below the shoulders.
        legs.append(upper_arm_mesh().turned(x=-55, z=-sx * 6).moved(*shoulder))
        elbow_y = shoulder[1] - UPPER_ARM * math.cos(math.radians(55))
        elbow_z = UPPER_ARM * math.sin(math.radians(55))
        legs.append(forearm_mesh().turned(x=-85).moved(sx * (SHOULDER_X - 0.03), elbow_y, elbow_z))
    return merge(torso_mesh().moved(0, -drop, 0), *legs)


def farmer_rig():
    """The farmer's body under his controller: the rig the motions move, with its joints."""
    def limb(name, part, at, child_name, child_part, child_at):
        return obj(name, [comp("MeshRenderer", mesh=part, material="Painted")],
                   [obj(child_name, [comp("MeshRenderer", mesh=child_part, material="Painted")], position=list(child_at))],
                   position=list(at))
    joints = []
    for side, sx in (("L", -1), ("R", 1)):
        joints.append(limb("Hip" + side, "FarmerThigh", (sx * HIP_X, HIP_Y, 0), "Knee" + side, "FarmerShin", (0, -THIGH, 0)))
        joints.append(limb("Shoulder" + side, "FarmerUpperArm", (sx * SHOULDER_X, SHOULDER_Y, 0), "Elbow" + side,
                           "FarmerForearm", (0, -UPPER_ARM, 0)))
    return obj("Rig", [], [mesh("FarmerTorso", "Painted", "Torso")] + joints)


def farmer_prefab():
    return obj("Farmer", [], [farmer_rig()])


# ---------------------------------------------------------------------- motions
def _track(path, prop, keys):
    return {"path": path, "property": prop, "keys": [{"time": round(t, 3), "value": v} for t, v in keys]}


def _gait(length, hip, knee_swing, shoulder, elbow, bob, lean):
    """Walk and run: the legs swing opposite, each knee folds as its foot comes through, the arms
    swing against the legs, and the body rises between footfalls."""
    def leg(phase):
        return [(phase % 1.0, -hip), ((phase + 0.5) % 1.0, hip)]

    def knee(phase):
        keys = [(0.0, 5), (0.15, 15), (0.5, 10), (0.65, knee_swing), (0.85, knee_swing * 0.3)]
        return sorted(((t + phase) % 1.0, v) for t, v in keys)

    def arm(phase):
        return [(phase % 1.0, shoulder), ((phase + 0.5) % 1.0, -shoulder)]
    poses = {
        "Rig/HipL": leg(0), "Rig/HipR": leg(0.5),
        "Rig/HipL/KneeL": knee(0), "Rig/HipR/KneeR": knee(0.5),
        "Rig/ShoulderL": arm(0), "Rig/ShoulderR": arm(0.5),
        "Rig/ShoulderL/ElbowL": [(0, -elbow), (0.5, -elbow * 0.6)],
        "Rig/ShoulderR/ElbowR": [(0, -elbow * 0.6), (0.5, -elbow)],
    }
    tracks = []
    for path, keys in poses.items():
        keys = sorted(keys)
        if keys[0][0] > 0:  # the value at phase 0, between the last key and the first
            last, first = keys[-1], keys[0]
            span = first[0] + 1 - last[0]
            keys.insert(0, (0.0, last[1] + (first[1] - last[1]) * (1 - last[0]) / span))
        tracks.append(_track(path, "rotation", [(p * length, [v, 0, 0]) for p, v in keys + [(1.0, keys[0][1])]]))
    tracks.append(_track("Rig", "position", [(0, [0, 0, 0]), (length * 0.25, [0, bob, 0]), (length * 0.5, [0, 0, 0]),
                                             (length * 0.75, [0, bob, 0]), (length, [0, 0, 0])]))
    tracks.append(_track("Rig", "rotation", [(0, [lean, 0, 0]), (length, [lean, 0, 0])]))
    return tracks


def clips():
    """The farmer's motions, by the parameter that chooses each. Footfalls sound the footstep."""
    walk = _gait(0.9, 28, 60, 20, 20, 0.035, 2)
    run = _gait(0.62, 40, 100, 45, 85, 0.07, 10)
    idle = [_track("Rig", "position", [(0, [0, 0, 0]), (1.6, [0, 0.008, 0]), (3.2, [0, 0, 0])]),
            _track("Rig", "rotation", [(0, [0, 0, 0]), (3.2, [0, 0, 0])])]
    for side, sx in (("L", -1), ("R", 1)):
        idle.append(_track("Rig/Shoulder" + side, "rotation", [(0, [2, 0, sx * 4]), (1.6, [-2, 0, sx * 6]), (3.2, [2, 0, sx * 4])]))
        idle.append(_track("Rig/Shoulder%s/Elbow%s" % (side, side), "rotation", [(0, [-12, 0, 0]), (3.2, [-12, 0, 0])]))
        idle.append(_track("Rig/Hip" + side, "rotation", [(0, [0, 0, 0]), (3.2, [0, 0, 0])]))
        idle.append(_track("Rig/Hip%s/Knee%s" % (side, side), "rotation", [(0, [2, 0, 0]), (3.2, [2, 0, 0])]))
    return {
        "FarmerIdle": {"length": 3.2, "loop": True, "tracks": idle},
        "FarmerWalk": {"length": 0.9, "loop": True, "tracks": walk,
                       "events": [{"time": 0, "handler": "Step_Sound"}, {"time": 0.45, "handler": "Step_Sound"}]},
        "FarmerRun": {"length": 0.62, "loop": True, "tracks": run,
                      "events": [{"time": 0, "handler": "Step_Sound"}, {"time": 0.31, "handler": "Step_Sound"}]},
        "FarmerClimb": {"length": 2.0, "tracks": climb()},
    }


def climb():
    """Up the tractor's steps and into the cab: he has been brought to the foot of the steps facing
    the tractor; each foot goes up a step, a hand takes the rail, and at the top he turns to sit."""
    up = [(0, [0, 0, 0]), (0.3, [0, 0, 0]), (0.7, [0, 0.4, 0.2]), (1.1, [0, 0.8, 0.45]), (1.5, [0, 1.0, 0.85]),
          (2.0, [0, 1.0, 1.15])]
    tracks = [_track("Rig", "position", up),
              _track("Rig", "rotation", [(0, [0, 0, 0]), (1.5, [6, 0, 0]), (2.0, [0, -90, 0])])]
    legs = {"L": [(0, 0), (0.3, -60), (0.7, -5), (1.1, -20), (1.5, 0)],
            "R": [(0, 0), (0.3, 0), (0.7, -60), (1.1, -5), (1.5, 0)]}
    knees = {"L": [(0, 5), (0.3, 90), (0.7, 10), (1.1, 30), (1.5, 5)],
             "R": [(0, 5), (0.3, 10), (0.7, 90), (1.1, 10), (1.5, 5)]}
    arms = {"L": [(0, 0), (0.3, -150), (1.1, -120), (1.5, -20), (2.0, -40)],
            "R": [(0, 0), (0.3, -30), (1.1, -140), (1.5, -20), (2.0, -40)]}
    for side in "LR":
        tracks.append(_track("Rig/Hip" + side, "rotation", [(t, [a, 0, 0]) for t, a in legs[side]]))
        tracks.append(_track("Rig/Hip%s/Knee%s" % (side, side), "rotation", [(t, [a, 0, 0]) for t, a in knees[side]]))
        tracks.append(_track("Rig/Shoulder" + side, "rotation", [(t, [a, 0, 0]) for t, a in arms[side]]))
        tracks.append(_track("Rig/Shoulder%s/Elbow%s" % (side, side), "rotation", [(0, [-10, 0, 0]), (0.3, [-30, 0, 0]),
                                                                                  (2.0, [-60, 0, 0])]))
    return tracks


STATES = ["idle", "walk", "run", "climb"]
STATE_CLIPS = ["FarmerIdle", "FarmerWalk", "FarmerRun", "FarmerClimb"]
