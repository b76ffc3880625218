"""Haulage: the trailer a tractor carries hidden until it hitches, the loose trailer that stands in
a level, and the traffic car."""
from ..facts import TRACTOR_BUILD
from ..helpers import comp, mesh, obj


def trailer(v):
    """The attached trailer (child 5): a body of its own that rides at the drawbar, with its cargo."""
    b = TRACTOR_BUILD[v]
    z = -b["length"] * 0.5 - 3.0
    bales = [obj("Bale%d" % i, [comp("Rigidbody", isKinematic=True, useGravity=False, mass=50),
                                comp("BoxCollider", size=[1.0, 0.8, 1.0])],
                 [mesh("Cylinder", "Straw", "Look", scale=(0.9, 0.5, 0.9), rotation=(0, 0, 90))],
                 tag="TransportItem", position=[-0.6 + 1.2 * (i % 2), 1.75, -0.7 + 1.4 * (i // 2)])
             for i in range(3)]
    return obj("TrailerBody", [comp("Rigidbody", useGravity=False, mass=400),
                               comp("BoxCollider", size=[2.2, 0.3, 3.2], center=[0, 1.1, 0])],
               [mesh("Cube", "Wood", "Bed", (0, 1.1, 0), (2.2, 0.3, 3.2)),
                mesh("Cube", "Wood", "SideL", (-1.05, 1.5, 0), (0.1, 0.5, 3.2)),
                mesh("Cube", "Wood", "SideR", (1.05, 1.5, 0), (0.1, 0.5, 3.2)),
                mesh("Cylinder", "Rubber", "AxleWheelL", (-1.2, 0.5, 0), (1.0, 0.3, 1.0), rotation=(0, 0, 90)),
                mesh("Cylinder", "Rubber", "AxleWheelR", (1.2, 0.5, 0), (1.0, 0.3, 1.0), rotation=(0, 0, 90)),
                obj("Cargo", [comp("TransportManager")], bales)],
               active=False, position=[0, 0, z])




def loose_trailer():
    return obj("LooseTrailer", [], [
        obj("Coupling", [comp("BoxCollider", isTrigger=True, size=[2.0, 1.5, 1.2], center=[0, 0.75, 0])],
            tag="AttachTrigger", position=[0, 0, 2.4]),
        mesh("Cube", "Steel", "Drawbar", (0, 0.7, 1.8), (0.2, 0.15, 1.2)),
        mesh("Cube", "Wood", "Bed", (0, 1.1, 0), (2.2, 0.3, 3.2)),
        mesh("Cylinder", "Straw", "Bale", (0, 1.75, 0), (0.9, 0.5, 0.9), rotation=(0, 0, 90)),
        mesh("Cylinder", "Rubber", "WheelL", (-1.2, 0.5, 0), (1.0, 0.3, 1.0), rotation=(0, 0, 90)),
        mesh("Cylinder", "Rubber", "WheelR", (1.2, 0.5, 0), (1.0, 0.3, 1.0), rotation=(0, 0, 90))])


def traffic_car():
    return obj("TrafficCar", [
        comp("BoxCollider", isTrigger=True, size=[3, 2, 7], center=[0, 1, 1])], [
        mesh("Cube", "CarBlue", "Body", (0, 0.7, 0), (1.8, 0.8, 4.0)),
        mesh("Cube", "Glass", "Cabin", (0, 1.35, -0.3), (1.6, 0.6, 2.0)),
        mesh("Cylinder", "Rubber", "WheelFL", (-0.9, 0.35, 1.3), (0.7, 0.2, 0.7), rotation=(0, 0, 90)),
        mesh("Cylinder", "Rubber", "WheelFR", (0.9, 0.35, 1.3), (0.7, 0.2, 0.7), rotation=(0, 0, 90)),
        mesh("Cylinder", "Rubber", "WheelRL", (-0.9, 0.35, -1.3), (0.7, 0.2, 0.7), rotation=(0, 0, 90)),
        mesh("Cylinder", "Rubber", "WheelRR", (0.9, 0.35, -1.3), (0.7, 0.2, 0.7), rotation=(0, 0, 90))])
