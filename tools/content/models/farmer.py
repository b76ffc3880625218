"""The farmer on foot."""
from ..helpers import mesh, obj


def farmer_prefab():
    return obj("Farmer", [], [
        mesh("Cube", "Denim", "Legs", (0, 0.45, 0), (0.4, 0.9, 0.25)),
        mesh("Cube", "Shirt", "Torso", (0, 1.2, 0), (0.5, 0.6, 0.3)),
        mesh("Sphere", "Skin", "Head", (0, 1.68, 0), (0.3, 0.3, 0.3)),
        mesh("Cylinder", "Straw", "Hat", (0, 1.86, 0), (0.5, 0.05, 0.5)),
    ])


