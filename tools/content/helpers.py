"""Building blocks of scene files: objects, components, references, bindings and UI elements."""
import json
import os

OUT = [os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")]


def ref(path):
    return {"ref": path}


def obj(name, components=(), children=(), **props):
    o = {"name": name}
    o.update(props)
    if components:
        o["components"] = list(components)
    if children:
        o["children"] = list(children)
    return o


def comp(kind, **fields):
    c = {"type": kind}
    c.update(fields)
    return c


def bind(target, kind, handler, arg=None):
    b = {"target": ref(target), "type": kind, "handler": handler}
    if arg is not None:
        b["arg"] = arg
    return b


def mesh(shape, material, name="Mesh", position=(0, 0, 0), scale=(1, 1, 1), rotation=None, shadows=True, **props):
    """A shown mesh; `shadows=False` for what lies on the ground (it would only shade itself)."""
    renderer = comp("MeshRenderer", mesh=shape, material=material) if shadows else \
        comp("MeshRenderer", mesh=shape, material=material, castShadows=False)
    o = obj(name, [renderer], position=list(position), scale=list(scale), **props)
    if rotation:
        o["rotation"] = list(rotation)
    return o


def rect(anchor=(0.5, 0.5), size=(200, 80), pos=(0, 0), stretch=False):
    if stretch:
        return comp("RectTransform", anchorMin=[0, 0], anchorMax=[1, 1], sizeDelta=[0, 0], anchoredPosition=[0, 0])
    return comp("RectTransform", anchorMin=list(anchor), anchorMax=list(anchor), sizeDelta=list(size),
                anchoredPosition=list(pos))


def label(name, text, anchor=(0.5, 0.5), size=(300, 60), pos=(0, 0), font=32, color="#ffffff", outline=None, **props):
    """A text; with `outline` (a colour) it is drawn on a rim of that colour, to read over the 3D view."""
    extra = [comp("Outline", effectColor=outline, effectDistance=max(1.5, font / 16))] if outline else []
    return obj(name, [rect(anchor, size, pos), comp("Text", text=text, fontSize=font, color=color, alignment=4)] + extra,
               **props)


def image(name, sprite="Panel", anchor=(0.5, 0.5), size=(200, 200), pos=(0, 0), children=(), extra=(), stretch=False,
          color="#ffffff", **props):
    # No sprite is a flat fill: a stretched sprite's corners would blow up across the screen.
    img = comp("Image", sprite=sprite, color=color) if sprite else comp("Image", color=color)
    return obj(name, [rect(anchor, size, pos, stretch), img] + list(extra), children, **props)


VEIL = 20000  # canvas units: wider and taller than any window's canvas, whatever its shape


def dialog(name, size=(760, 520), pos=(0, 0), children=(), extra=(), veil="#00000088", **props):
    """A dialog panel. Behind it a veil over the whole screen dims what is behind and keeps the pointer
    from it (the HUD's buttons under a result dialog cannot be pressed), and the keys from driving
    and from those buttons (Modal); the panel's own image is the frame after the veil, and its
    children are the dialog's."""
    return obj(name, [rect(size=size, pos=pos)] + list(extra), [
        image("Veil", None, size=(VEIL, VEIL), color=veil, extra=[comp("Modal")]),
        image("Frame", "Panel", stretch=True)] + list(children), **props)


def bar(name, anchor=(0.5, 0.5), size=(300, 30), pos=(0, 0), **props):
    """A filled image (0..1) with no children."""
    return obj(name, [rect(anchor, size, pos), comp("Image", sprite="Bar", imageType=1, fillAmount=0)], **props)


def tracked_bar(name, anchor=(0.5, 0.5), size=(300, 30), pos=(0, 0), **props):
    """A bar and its track, siblings: the track (NameTrack) first, so that the fill lies over it."""
    return [image(name + "Track", "Track", anchor, size, pos, **props), bar(name, anchor, size, pos, **props)]


def percent(name, bar_path, anchor=(0.5, 0.5), size=(90, 40), pos=(0, 0), font=24, **props):
    """A label that shows how full the bar at `bar_path` is, in percent."""
    return obj(name, [rect(anchor, size, pos), comp("Text", text="", fontSize=font, color="#ffffff", alignment=4),
                      comp("BarPercent", bar=ref(bar_path))], **props)


def button(name, text, clicks, anchor=(0.5, 0.5), size=(220, 80), pos=(0, 0), sprite="Button", children=(),
           extra=(), down=None, up=None, icon=None, **props):
    """A button with its label, or with `icon` (a sprite) drawn on it in the label's place."""
    btn = comp("Button", onClick=clicks)
    if down:
        btn["onPointerDown"] = down
    if up:
        btn["onPointerUp"] = up
    kids = ([label("Label", text, size=size, font=28, color="#3a2208")] if text else []) + list(children)
    if icon:
        side = min(size) * 0.72
        kids.insert(0, image("Icon", icon, size=(side, side)))
    return obj(name, [rect(anchor, size, pos), comp("Image", sprite=sprite)] + list(extra) + [btn], kids, **props)


def sound(name, clip, **fields):
    return obj(name, [comp("AudioSource", clip=clip, playOnAwake=False, **fields)])


def write(path, data):
    full = os.path.join(OUT[0], path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w") as f:
        json.dump(data, f, indent=1)
        f.write("\n")


def write_bytes(path, data):
    full = os.path.join(OUT[0], path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "wb") as f:
        f.write(data)


FADE_CLIP = {"length": 1, "tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 1}, {"time": 1, "value": 0}]}]}


def fade(name="Fade"):
    return image(name, None, stretch=True, color="#000000",
                 extra=[comp("Animator", clip="Fade", enabled=False)])

