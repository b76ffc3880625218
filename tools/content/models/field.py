"""A field's patch: the square an implement works."""
from ..facts import PATCH
from ..helpers import comp, obj


def patch_prefab():
    """One square of a field: unworked until a tagged implement passes; four tufts grow or fall when a
    sprayer or harvester works it."""
    tufts = [obj("Tuft%d" % i, [comp("MeshRenderer", mesh="Sphere", material="Sprayed", castShadows=False),
                                comp("ScaleTween", enabled=False, duration=0.6, **{"from": [0.5, 0.2, 0.5]},
                                     to=[2, 0.6, 2])],
                 position=[-2.5 + 5 * (i % 2), 0.3, -2.5 + 5 * (i // 2)], scale=[0.5, 0.2, 0.5]) for i in range(4)]
    # The plane is 10 m across: the patch is scaled to 4 m, its collider with it.
    return obj("Patch", [comp("BoxCollider", isTrigger=True, size=[10, 1.2, 10], center=[0, 0.6, 0]),
                         comp("MeshRenderer", mesh="Plane", material="SoilWorked", enabled=False, castShadows=False),
                         comp("PatchTrigger")],
               tufts, scale=[PATCH / 10, 1, PATCH / 10])


