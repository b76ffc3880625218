"""The gameplay HUD: on-foot controls, the driving controls, hearts, bars, the minimap, the coin
box and the dialogs."""
from ..facts import VEHICLES
from ..helpers import bar, bind, button, comp, image, label, obj, rect, ref
from . import dialogs
from .controls import driving_controls, implement_keys
from .dialogs import u


def heart_slot():
    """A heart slot of the HUD: the outline and the filled heart that shrinks when it is lost."""
    return image("HeartSlot", "Heart", size=(56, 56), color="#40202080", active=False,
                 children=[image("Red", "Heart", size=(56, 56),
                                 extra=[comp("Animator", clip="HeartLoss", enabled=False)])])


def hearts():
    return obj("Hearts", [rect(anchor=(0, 1), size=(320, 60), pos=(200, -140))], [
        {"prefab": "HeartSlot", "name": "Heart%d" % i,
         "overrides": {"": {"RectTransform.anchoredPosition": [-120 + 60 * i, 0]}}} for i in range(5)])


def minimap():
    # The fields and roads of every level lie within about 60 m of (0, 45).
    return obj("Minimap", [comp("RectTransform", anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], sizeDelta=[180, 180],
                                anchoredPosition=[-20, -120]),
                           comp("Image", sprite="Panel", color="#6fa050d0"),
                           comp("Minimap", vehicles=[ref("/Vehicles/Tractor%d" % v) for v in range(VEHICLES)],
                                worldCentre=[0, 45], worldRadius=60, marker=ref("/HUD/Minimap/Marker"))], [
        image("Marker", "Arrow", size=(28, 28), color="#e02020")])


def hud():
    return obj("HUD", [comp("Canvas", referenceResolution=[1280, 720]),
                       comp("KeyboardShortcuts", door=[ref("/HUD/DoorButton")],
                            implement=implement_keys(), reset=[ref("/HUD/Driving/ResetButton")],
                            throttle=[ref("/HUD/Driving/%s/Throttle" % s) for s in ("TouchControls", "WheelControls")])], [
        label("WalkHint", "Walk to the tractor's door", anchor=(0.5, 1), pos=(0, -120), size=(600, 50), font=30),
        # Held, they walk the farmer (actions: 0 forward, 2 turn left, 3 turn right).
        obj("FootControls", [rect(stretch=True)], [
            button("WalkUp", "^", [], anchor=(0, 0), pos=(180, 220), size=(100, 100), extra=[comp("WalkButton", action=0)]),
            button("WalkLeft", "<", [], anchor=(0, 0), pos=(70, 110), size=(100, 100), extra=[comp("WalkButton", action=2)]),
            button("WalkRight", ">", [], anchor=(0, 0), pos=(290, 110), size=(100, 100),
                   extra=[comp("WalkButton", action=3)])]),
        image("Flash", None, stretch=True, color="#ffffff00"),
        image("FadeScreen", None, stretch=True, color="#000000",
              extra=[comp("Animator", clip="Fade", enabled=False), comp("FadeImage", animator=ref("/HUD/FadeScreen"))]),
        driving_controls(),
        hearts(),
        button("PauseButton", "II", u("Btn_Paused"), anchor=(1, 1), pos=(-60, -60), size=(80, 80)),
        # The entry, and the farmer climbing up the steps while it runs.
        button("DoorButton", "Get in", [bind("/Farmer", "TractorEntry", "EnterVehicle"),
                                        bind("/Farmer", "FarmerController", "Climb", ref("/DoorTrigger/Step"))],
               anchor=(1, 0.5),
               pos=(-130, -95), size=(200, 90), active=False),
        image("DimPanel", None, stretch=True, color="#000000c0", active=False,
              extra=[comp("Animator", clip="Dim"), comp("BlackPanel")]),
        # In the top row between the reset button and the pause button.
        image("FieldBar", "Panel", anchor=(0.5, 1), pos=(230, -60), size=(420, 60), active=False, children=[
            label("Caption", "Field", pos=(-150, 0), size=(100, 40), font=22), bar("Fill", pos=(50, 0))]),
        image("ParkingBar", "Panel", anchor=(0.5, 1), pos=(230, -60), size=(420, 60), active=False, children=[
            label("Caption", "Park", pos=(-150, 0), size=(100, 40), font=22), bar("Fill", pos=(50, 0))]),
        dialogs.objective(),
        dialogs.pause_dialog(),
        dialogs.settings_dialog(),
        dialogs.success_dialog(),
        dialogs.fail_panel(),
        dialogs.rate_popup(),
        dialogs.loading_screen(),
        obj("CoinBox", [rect(anchor=(0, 1), size=(220, 60), pos=(140, -60)), comp("Image", sprite="Panel")], [
            image("Icon", "Coin", size=(40, 40), pos=(-80, 0))]),
        label("CoinLabel", "", anchor=(0, 1), pos=(160, -60), size=(160, 60), font=30, color="#ffd040"),
        minimap(),
    ])

