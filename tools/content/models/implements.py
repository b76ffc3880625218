"""The implements a tractor works a field with, and the dust they raise."""
from ..facts import TRACTOR_BUILD
from ..helpers import comp, mesh, obj


def work_effects(kind):
    """What flies while the implement is lowered, its first children (BtnsController switches them):
    dust behind a plough's shares, chaff behind a header, mist under each of a sprayer's eight
    nozzles; a seed drill shows none. Placeholders until they are particles."""
    if kind == "Sprayer":
        return [mesh("Sphere", "Spray", "Mist%d" % i, (-1.75 + i * 0.5, 0.35, -0.4), (0.35, 0.6, 0.35), active=False)
                for i in range(8)]
    if kind in ("Plough", "Harvester"):
        stuff = "Dust" if kind == "Plough" else "Straw"
        return [mesh("Sphere", stuff, "%s%d" % (stuff, i), (-1.2 + i * 1.2, 0.5, -0.9), (0.7, 0.5, 0.7), active=False)
                for i in range(3)]
    return []


def implement(kind, tag, v):
    """One implement behind the tractor: its tagged trigger sweeps the patches it passes over."""
    b = TRACTOR_BUILD[v]
    z = -b["length"] * 0.5 - 1.4
    look = {"Plough": [mesh("Cube", "Steel", "Frame", (0, 0.5, 0), (3.2, 0.2, 0.4))] +
                      [mesh("Cube", "Steel", "Share%d" % i, (-1.2 + i * 0.8, 0.25, 0.2), (0.15, 0.5, 0.8),
                            rotation=(30, 0, 0)) for i in range(4)],
            "Seeder": [mesh("Cube", "Paint%d" % v, "Hopper", (0, 0.9, 0), (3.0, 0.7, 0.8)),
                       mesh("Cylinder", "Steel", "Roller", (0, 0.3, -0.3), (0.5, 1.5, 0.5), rotation=(0, 0, 90))],
            "Sprayer": [mesh("Cylinder", "Spray", "Tank", (0, 1.0, 0.3), (1.0, 0.6, 1.0)),
                        mesh("Cube", "Steel", "Boom", (0, 0.7, -0.4), (3.6, 0.08, 0.08))],
            "Harvester": [mesh("Cube", "Marker", "Header", (0, 0.6, 0), (3.6, 0.6, 0.9)),
                          mesh("Cylinder", "Steel", "Reel", (0, 0.9, 0.3), (0.5, 1.7, 0.5), rotation=(0, 0, 90))]}
    # A kinematic body of its own carries the trigger along with the tractor, so that it meets the
    # patches' triggers.
    return obj(kind, [comp("Rigidbody", isKinematic=True, useGravity=False, mass=200),
                      comp("BoxCollider", isTrigger=True, size=[3.2, 1.0, 1.4], center=[0, 0.5, 0])],
               work_effects(kind) + look[kind], tag=tag, active=False, position=[0, 0, z])
