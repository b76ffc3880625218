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


def label(name, text, anchor=(0.5, 0.5), size=(300, 60), pos=(0, 0), font=32, color="#ffffff", **props):
    return obj(name, [rect(anchor, size, pos), comp("Text", text=text, fontSize=font, color=color, alignment=4)], **props)


def image(name, sprite="Panel", anchor=(0.5, 0.5), size=(200, 200), pos=(0, 0), children=(), extra=(), stretch=False,
          color="#ffffff", **props):
    # No sprite is a flat fill: a stretched sprite's corners would blow up across the screen.
    img = comp("Image", sprite=sprite, color=color) if sprite else comp("Image", color=color)
    return obj(name, [rect(anchor, size, pos, stretch), img] + list(extra), children, **props)


def bar(name, anchor=(0.5, 0.5), size=(300, 30), pos=(0, 0), **props):
    """A filled image (0..1) with no children."""
    return obj(name, [rect(anchor, size, pos), comp("Image", sprite="Bar", imageType=1, fillAmount=0)], **props)


def button(name, text, clicks, anchor=(0.5, 0.5), size=(220, 80), pos=(0, 0), sprite="Button", children=(),
           extra=(), down=None, up=None, **props):
    btn = comp("Button", onClick=clicks)
    if down:
        btn["onPointerDown"] = down
    if up:
        btn["onPointerUp"] = up
    kids = ([label("Label", text, size=size, font=28, color="#3a2208")] if text else []) + list(children)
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

