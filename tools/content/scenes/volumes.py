"""The volume controls of both scenes: one Sound and one Music bar, each between its minus and plus,
in the menu's settings panel and in the level's settings dialog. Sensitivity sits on an object of
its own that is always active, so a scene's sound and music follow the stored volumes from its
start, whichever panel it opens on, and the bars are the one set of volume controls."""
from ..helpers import bar, bind, button, comp, image, label, obj, rect, ref

VOLUMES = "/Volumes"


def volumes(bars):
    return obj("Volumes", [comp("Sensitivity", soundB=ref(bars + "/SoundBar"), musicB=ref(bars + "/MusicBar"))])


def volume_rows(bars, drags=None):
    """Sound at y 60 and Music at y -20 of the panel. `drags` gives, per volume ("Sound", "Music"), the
    handlers a drag along its bar calls with the bar: the bar is a slider then too."""
    rows = []
    for name, y in (("Sound", 60), ("Music", -20)):
        row = bar(name + "Bar", pos=(20, y))
        if drags:
            row["components"].append(comp("Slider", onValueChanged=[bind(t, kind, handler) for t, kind, handler in drags[name]]))
            # A child keeps the slider's own look off: the bar is its look.
            row["children"] = [obj("Handle", [rect(size=(0, 0))])]
        rows += [label(name + "Label", name, pos=(-220, y), size=(160, 40), font=26),
                 image(name + "BarTrack", "Track", pos=(20, y), size=(300, 30)), row,
                 button(name + "Down", "-", [bind(VOLUMES, "Sensitivity", "Dec" + name)], pos=(-130, y), size=(60, 60)),
                 button(name + "Up", "+", [bind(VOLUMES, "Sensitivity", "Inc" + name)], pos=(230, y), size=(60, 60))]
    return rows
