"""The gameplay HUD: on-foot controls, the driving controls, hearts, bars, the minimap, the coin
box and the dialogs."""
from ..facts import VEHICLES
from ..helpers import bind, button, comp, image, label, obj, percent, rect, ref, tracked_bar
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
    """The ground round the tractor, 120 m across, turned with it: its arrow in the middle, up."""
    return obj("Minimap", [comp("RectTransform", anchorMin=[1, 1], anchorMax=[1, 1], pivot=[1, 1], sizeDelta=[180, 180],
                                anchoredPosition=[-20, -120]),
                           comp("Image", sprite="Map"), comp("UiShapes"),
                           comp("Minimap", vehicles=[ref("/Vehicles/Tractor%d" % v) for v in range(VEHICLES)],
                                metresAcross=120)], [
        image("Marker", "Arrow", size=(22, 22))])


def progress_bar(name, caption):
    """The field's or the parking zone's bar, in the top row between the reset and pause buttons:
    its caption, the fill over its track, and the fill in percent. The fill's parent is the panel
    the level's components show and hide."""
    return image(name, "Panel", anchor=(0.5, 1), pos=(230, -60), size=(420, 60), active=False, children=[
        label("Caption", caption, pos=(-160, 0), size=(80, 40), font=22),
        *tracked_bar("Fill", pos=(-5, 0), size=(220, 26)),
        percent("Percent", "/HUD/%s/Fill" % name, pos=(155, 0), size=(90, 40), font=24)])


def hud():
    return obj("HUD", [comp("Canvas", referenceResolution=[1280, 720]),
                       comp("KeyboardShortcuts", door=[ref("/HUD/DoorButton")],
                            implement=implement_keys(), reset=[ref("/HUD/Driving/ResetButton")],
                            pause=[ref("/HUD/PauseButton")],
                            back=[ref("/HUD/SettingsDialog/Back"), ref("/HUD/PauseDialog/Resume")],
                            throttle=[ref("/HUD/Driving/%s/Throttle" % s) for s in ("TouchControls", "WheelControls")])], [
        label("WalkHint", "Walk to the tractor's door", anchor=(0.5, 1), pos=(0, -120), size=(600, 50), font=30,
              outline="#000000c0"),
        # Held, they walk the farmer (actions: 0 forward, 2 turn left, 3 turn right).
        obj("FootControls", [rect(stretch=True)], [
            button("WalkUp", "", [], icon="IconUp", anchor=(0, 0), pos=(180, 220), size=(100, 100),
                   extra=[comp("WalkButton", action=0)]),
            button("WalkLeft", "", [], icon="IconLeft", anchor=(0, 0), pos=(70, 110), size=(100, 100),
                   extra=[comp("WalkButton", action=2)]),
            button("WalkRight", "", [], icon="IconRight", anchor=(0, 0), pos=(290, 110), size=(100, 100),
                   extra=[comp("WalkButton", action=3)])]),
        image("Flash", None, stretch=True, color="#ffffff00"),
        image("FadeScreen", None, stretch=True, color="#000000",
              extra=[comp("Animator", clip="Fade", enabled=False), comp("FadeImage", animator=ref("/HUD/FadeScreen"))]),
        driving_controls(),
        hearts(),
        button("PauseButton", "", u("Btn_Paused"), icon="IconPause", anchor=(1, 1), pos=(-60, -60), size=(80, 80)),
        # The entry, and the farmer climbing up the steps while it runs.
        button("DoorButton", "Get in", [bind("/Farmer", "TractorEntry", "EnterVehicle"),
                                        bind("/Farmer", "FarmerController", "Climb", ref("/DoorTrigger/Step"))],
               anchor=(1, 0.5),
               pos=(-130, -95), size=(200, 90), active=False),
        image("DimPanel", None, stretch=True, color="#000000c0", active=False,
              extra=[comp("Animator", clip="Dim"), comp("BlackPanel")]),
        progress_bar("FieldBar", "Field"),
        progress_bar("ParkingBar", "Park"),
        obj("CoinBox", [rect(anchor=(0, 1), size=(220, 60), pos=(140, -60)), comp("Image", sprite="Panel")], [
            image("Icon", "Coin", size=(40, 40), pos=(-80, 0))]),
        label("CoinLabel", "", anchor=(0, 1), pos=(160, -60), size=(160, 60), font=30, color="#ffd040"),
        minimap(),
        # The dialogs last, over everything else of the HUD.
        dialogs.objective(),
        dialogs.pause_dialog(),
        dialogs.settings_dialog(),
        dialogs.success_dialog(),
        dialogs.fail_panel(),
        dialogs.rate_popup(),
        dialogs.loading_screen(),
    ])

