"""Haulage: the trailer a tractor carries hidden until it hitches, the loose trailer that stands in
a level, and the traffic car."""
from ..helpers import comp, mesh, obj
from . import chassis


def trailer(v):
    """The attached trailer (child 5) as it looks: the bed boarded front and back, open at the sides,
    on its axle, with round bales; its physics is chassis.trailer's."""
    top = chassis.TRAILER_BED["top"]
    looks = [mesh("Cube", "Wood", "Bed", (0, top - 0.15, 0), (2.2, 0.3, 3.2)),
             mesh("Cube", "Wood", "Front", (0, top + 0.4, 1.55), (2.2, 0.8, 0.1)),
             mesh("Cube", "Wood", "Back", (0, top + 0.4, -1.55), (2.2, 0.8, 0.1)),
             mesh("Cylinder", "Rubber", "AxleWheelL", (-1.2, 0.5, 0), (1.0, 0.3, 1.0), rotation=(0, 0, 90)),
             mesh("Cylinder", "Rubber", "AxleWheelR", (1.2, 0.5, 0), (1.0, 0.3, 1.0), rotation=(0, 0, 90))]
    bale = [mesh("Cylinder", "Straw", "Look", (0, 0.45, 0), (0.9, 0.5, 0.9), rotation=(0, 0, 90))]
    return chassis.trailer(v, looks, bale)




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
