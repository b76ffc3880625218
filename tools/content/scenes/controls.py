"""The driving controls of the HUD: the touch buttons and the steering wheel (the vehicle package's
two schemes), the implement, the handbrake, the gear switch, the control switch, reset, horn and
the speedometer."""
from ..facts import IMPLEMENTS, LEVELS, VEHICLES
from ..levels import task
from ..helpers import bind, button, comp, image, label, obj, rect, ref


IMPLEMENT_SETS = "/HUD/Driving/Implements"


def implement_buttons(kind):
    """Lower and Raise for one kind of implement, switching that implement's own work effects. Hidden
    until a level of that kind reveals them (its props' Clambtn), so a hauling level shows none."""
    path = "%s/%s" % (IMPLEMENT_SETS, kind)
    toggle = [bind(path, "BtnsController", "MachineUpDown")]
    return obj(kind, [rect(stretch=True), comp(
        "BtnsController", btnUp=ref(path + "/ImplementUp"), btnDown=ref(path + "/ImplementDown"), machineDownStatus=False,
        machines=[ref("/Vehicles/Tractor%d/Implements/%s" % (v, kind)) for v in range(VEHICLES)])], [
        button("ImplementDown", "Lower", toggle, anchor=(1, 0.5), pos=(-110, -10), size=(160, 70)),
        button("ImplementUp", "Raise", toggle, anchor=(1, 0.5), pos=(-110, -10), size=(160, 70), active=False),
    ], active=False)


def implement_keys():
    """Every implement button, for the Q key (it presses the one shown)."""
    return [ref("%s/%s/%s" % (IMPLEMENT_SETS, kind, b)) for kind, _ in IMPLEMENTS for b in ("ImplementDown", "ImplementUp")]


def speedometer():
    """The driven tractor's speed, at the bottom between the steering and the gear switch, apart
    from the schemes so that each shows it."""
    reading = label("Reading", "0 km/h", size=(200, 60), font=34)
    reading["components"].append(comp("Speedometer"))
    return image("Speedometer", "Panel", anchor=(0.5, 0), pos=(-120, 50), size=(210, 70), color="#ffffffc0",
                 children=[reading])


def driving_controls():
    drive = "/HUD/Driving"
    # Actions of the on-screen driving buttons: 0 throttle, 1 reverse/brake, 2 left, 3 right.
    pedal = lambda action: [comp("DriveButton", action=action)]

    def held_sound(path, source):
        """A button that sounds while held: down plays, up stops."""
        return dict(down=[bind(path, "Sound", "OnPressed")], up=[bind(path, "Sound", "OnReleased")],
                    extra=[comp("Sound", obj=ref(source))])

    def throttle(scheme):
        # Each scheme's pedal sounds the engine (the keys hold it too: KeyboardShortcuts.throttle).
        sounding = held_sound(drive + "/%s/Throttle" % scheme, "/EngineSound")
        sounding["extra"] += pedal(0)
        return button("Throttle", "", [], icon="IconGas", anchor=(1, 0), pos=(-110, 130), size=(120, 160), **sounding)

    touch = obj("TouchControls", [rect(stretch=True)], [
        button("Left", "", [], icon="IconLeft", anchor=(0, 0), pos=(110, 110), size=(120, 120), extra=pedal(2)),
        button("Right", "", [], icon="IconRight", anchor=(0, 0), pos=(260, 110), size=(120, 120), extra=pedal(3)),
        throttle("TouchControls"),
        button("Brake", "", [], icon="IconBrake", anchor=(1, 0), pos=(-260, 110), size=(120, 120), extra=pedal(1)),
    ])
    wheel = obj("WheelControls", [rect(stretch=True)], [
        image("SteeringWheel", "Steering", anchor=(0, 0), pos=(180, 160), size=(240, 240),
              extra=[comp("Dial", maxAngle=270, returnSpeed=540), comp("SteeringWheel")]),
        throttle("WheelControls"),
        button("Brake", "", [], icon="IconBrake", anchor=(1, 0), pos=(-260, 110), size=(120, 120), extra=pedal(1)),
    ], active=False)
    driving = obj("Driving", [rect(stretch=True),
                              comp("DrivingControls", schemes=[ref(drive + "/TouchControls"), None,
                                                               ref(drive + "/WheelControls"), None])], [
        touch, wheel,
        # The objective stays as a line under the top row once confirmed, with the level's progress.
        obj("Objective", [rect(anchor=(0.5, 1), size=(640, 40), pos=(20, -122)),
                          comp("Text", text="", fontSize=24, color="#ffffff", alignment=4),
                          comp("Outline", effectColor="#000000c0", effectDistance=2),
                          comp("ObjectiveProgress", LevelsParent=ref("/Levels"), line=ref(drive + "/Objective"),
                               lines=[task(L) for L in range(LEVELS)])]),
        obj("Implements", [rect(stretch=True)], [implement_buttons(kind) for kind, _ in IMPLEMENTS]),
        button("Handbrake", "", [], icon="IconHandbrake", anchor=(1, 0), pos=(-400, 90), size=(90, 90),
               down=[bind(drive + "/Handbrake", "HANDBREAK", "pointer_down")],
               up=[bind(drive + "/Handbrake", "HANDBREAK", "pointer_up")], extra=[comp("HANDBREAK")]),
        obj("Gear", [rect(anchor=(1, 0), size=(60, 200), pos=(-520, 130)), comp("Image", sprite="Panel"),
                     comp("Scrollbar", value=0, onValueChanged=[bind(drive + "/Gear", "GearSlider", "ValueChanged")]),
                     comp("GearSlider", sb=ref(drive + "/Gear"), D=ref(drive + "/Gear/D"), R=ref(drive + "/Gear/R"),
                          P=ref(drive + "/Gear/P"))], [
            label("D", "D", pos=(0, 70), size=(60, 50), font=30, color="#60ff60"),
            label("R", "R", pos=(0, -70), size=(60, 50), font=30, color="#ff6060", active=False),
            label("P", "P", pos=(0, 0), size=(60, 50), font=30, active=False)]),
        button("ControlSwitch", "", [bind(drive + "/ControlSwitch", "ChangeControls", "ChangeControlsBtn")],
               anchor=(0, 1), pos=(320, -60), size=(80, 80), sprite="Steering",
               extra=[comp("ChangeControls", controlChanger=ref(drive + "/ControlSwitch"), arrows="Arrow",
                           steering="Steering")]),
        button("ResetButton", "Reset", [bind("/Vehicles/Tractor%d" % v, "forReSpawn", "resetPos") for v in
                                        range(VEHICLES)], anchor=(0, 1), pos=(450, -60), size=(120, 70), active=False),
        obj("Horn", [rect(anchor=(1, 0.5), size=(90, 90), pos=(-300, 40)), comp("Clambtn", Clam=ref(drive + "/Horn/Honk"))],
            [button("Honk", "", [], icon="IconHorn", size=(90, 90), active=False,
                    **held_sound(drive + "/Horn/Honk", "/HornSound"))]),
        speedometer(),
    ], active=False)
    return driving
