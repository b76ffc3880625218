#!/usr/bin/env python3
"""Makes the game's textures (PNG) and sounds (WAV) into content/textures and content/audio, and
its icon at every size the desktop's icon theme asks for into content/icons.

Everything is drawn or synthesised here, so the files can be rebuilt from this script alone:
    python3 tools/make_assets.py [--out DIR]
"""
import argparse
import math
import os
import random
import struct
import wave
import zlib

import ui_art

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")


def write_png(path, width, height, pixel):
    """pixel(x, y) -> (r, g, b, a) in 0..255."""
    rows = bytearray()
    for y in range(height):
        rows.append(0)
        for x in range(width):
            rows.extend(bytes(max(0, min(255, int(c))) for c in pixel(x, y)))

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body) & 0xFFFFFFFF)

    png = b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0))
    png += chunk(b"IDAT", zlib.compress(bytes(rows), 9)) + chunk(b"IEND", b"")
    with open(path, "wb") as f:
        f.write(png)


def noise_texture(base, spread, seed, stripes=0, stripe_dark=0.0):
    rng = random.Random(seed)
    grain = [[rng.uniform(-1, 1) for _ in range(64)] for _ in range(64)]

    def pixel(x, y):
        n = grain[y][x] * spread
        shade = 1.0 - (stripe_dark if stripes and (y // (64 // stripes)) % 2 else 0.0)
        return tuple((c + n) * shade for c in base) + (255,)
    return pixel


def gradient(top, bottom):
    def pixel(x, y):
        t = y / 63.0
        return tuple(a + (b - a) * t for a, b in zip(top, bottom)) + (255,)
    return pixel


TEXTURES = {name: pixel for name, pixel in ui_art.TEXTURES.items()}
TEXTURES.update({
    "soil": noise_texture((107, 74, 43), 18, 1),
    "soil_worked": noise_texture((84, 56, 32), 14, 2, stripes=8, stripe_dark=0.25),
    "grass": noise_texture((80, 140, 60), 22, 9),
    # a fine light grain that painted meshes (the road, verges) take their colours through
    "grain": noise_texture((235, 235, 235), 20, 12),
    "stubble": noise_texture((176, 150, 86), 34, 13, stripes=16, stripe_dark=0.28),
    "water": noise_texture((50, 100, 170), 25, 11, stripes=4, stripe_dark=0.1),
    "sky_day": gradient((90, 150, 235), (220, 235, 250)),
    "sky_night": gradient((8, 12, 35), (40, 50, 90)),
})

# The game's icon: a red tractor on a ploughed field under a summer sky, on a rounded tile. Drawn
# in unit coordinates (x right, y down), each pixel the mean of a few samples so that small sizes
# stay smooth.
ICON_SIZES = [16, 22, 24, 32, 48, 64, 128, 256, 512]
HORIZON = 0.6


def in_box(x, y, x0, y0, x1, y1, r=0.0):
    dx = max(x0 + r - x, 0, x - (x1 - r))
    dy = max(y0 + r - y, 0, y - (y1 - r))
    return math.hypot(dx, dy) <= r if r else (x0 <= x <= x1 and y0 <= y <= y1)


def wheel(x, y, cx, cy, r):
    """The wheel's colour at (x, y), or None off it: a black tyre with lugs round a yellow hub."""
    d = math.hypot(x - cx, y - cy)
    if d > r:
        return None
    if d < r * 0.22:
        return (60, 60, 60)
    if d < r * 0.55:
        return (240, 190, 40)
    lug = (math.atan2(y - cy, x - cx) * 12 / math.pi) % 2 < 1 and d > r * 0.85
    return (25, 25, 25) if lug else (45, 45, 45)


def tractor(x, y):
    """The tractor's colour at (x, y), or None off it."""
    for cx, cy, r in ((0.34, 0.70, 0.18), (0.75, 0.77, 0.11)):
        c = wheel(x, y, cx, cy, r)
        if c:
            return c
    if in_box(x, y, 0.62, 0.30, 0.655, 0.50, 0.01):
        return (70, 70, 70)  # exhaust
    if in_box(x, y, 0.22, 0.22, 0.54, 0.27, 0.015):
        return (150, 20, 20)  # roof
    if in_box(x, y, 0.29, 0.30, 0.47, 0.47, 0.02):
        return (170, 215, 240)  # cab window
    if in_box(x, y, 0.25, 0.25, 0.51, 0.62, 0.02) or in_box(x, y, 0.45, 0.47, 0.88, 0.66, 0.04):
        stripe = in_box(x, y, 0.45, 0.55, 0.88, 0.57)
        return (250, 235, 200) if stripe else (205, 30, 30)  # cab and bonnet
    if math.hypot(x - 0.34, y - 0.70) < 0.21 and y < 0.66:
        return (170, 20, 20)  # mudguard
    return None


def icon_scene(x, y):
    if not in_box(x, y, 0.0, 0.0, 1.0, 1.0, 0.18):
        return None
    c = tractor(x, y)
    if c:
        return c
    if y < HORIZON:
        if math.hypot(x - 0.82, y - 0.16) < 0.09:
            return (255, 215, 70)  # sun
        t = y / HORIZON
        return (int(80 + 110 * t), int(150 + 70 * t), int(230 + 15 * t))
    # Furrows run to a point on the horizon, their ridges lighter.
    depth = (y - HORIZON) / (1 - HORIZON)
    ridge = ((x - 0.5) / (y - HORIZON + 0.05) * 3) % 1 < 0.5
    shade = 0.75 + 0.25 * depth
    base = (150, 100, 60) if ridge else (105, 68, 38)
    return tuple(int(v * shade) for v in base)


def icon(size):
    n = 4 if size <= 64 else 2  # samples a side

    def pixel(px, py):
        rgba = [0, 0, 0, 0]
        for i in range(n):
            for j in range(n):
                c = icon_scene((px + (i + 0.5) / n) / size, (py + (j + 0.5) / n) / size)
                if c:
                    rgba = [a + b for a, b in zip(rgba, c + (255,))]
        alpha = rgba[3] / (n * n)
        # Colours averaged over the covered samples only, so the tile's edge does not darken.
        return tuple(v * 255 / rgba[3] for v in rgba[:3]) + (alpha,) if rgba[3] else (0, 0, 0, 0)
    return pixel


RATE = 22050


def write_wav(path, seconds, sample):
    n = int(seconds * RATE)
    frames = bytearray()
    for i in range(n):
        frames += struct.pack("<h", int(max(-1.0, min(1.0, sample(i / RATE))) * 30000))
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(bytes(frames))
    return seconds


def tone(freq, decay):
    return lambda t: math.sin(2 * math.pi * freq * t) * math.exp(-t * decay)


def notes(seq, step, decay=6.0):
    def sample(t):
        i = int(t / step)
        f = seq[i % len(seq)]
        local = t - i * step
        return 0.4 * math.sin(2 * math.pi * f * t) * math.exp(-local * decay) if f else 0.0
    return sample


def jingle(seq, step, seconds, decay):
    """The notes one after another, the last held to the end and faded out at it."""
    def sample(t):
        i = min(int(t / step), len(seq) - 1)
        local = t - i * step
        return 0.4 * math.sin(2 * math.pi * seq[i] * t) * math.exp(-local * decay) * min(1.0, (seconds - t) / 0.05)
    return sample


rng = random.Random(42)
HISS = [rng.uniform(-1, 1) for _ in range(RATE)]

SOUNDS = {
    "click": (0.08, tone(1200, 60)),
    "tick": (0.04, tone(2400, 120)),
    "door": (0.6, lambda t: 0.6 * HISS[int(t * RATE) % RATE] * math.exp(-t * 8) + tone(90, 5)(t) * 0.5),
    "footstep": (0.15, lambda t: 0.7 * HISS[int(t * RATE) % RATE] * math.exp(-t * 30)),
    # Over before the game pauses the sound with the success dialog, a second after the win.
    "success": (0.9, jingle([523, 659, 784, 1047], 0.18, 0.9, 4)),
    "failure": (1.2, notes([392, 330, 262, 196], 0.3, 4)),
    # Two notes a third apart, each a whole number of cycles in the clip, so that it loops while held.
    "horn": (0.5, lambda t: 0.3 * (math.copysign(1, math.sin(2 * math.pi * 400 * t)) +
                                   math.copysign(1, math.sin(2 * math.pi * 500 * t))) * 0.5),
    "engine": (1.0, lambda t: 0.35 * math.sin(2 * math.pi * 55 * t) * (0.7 + 0.3 * math.sin(2 * math.pi * 9 * t))),
    "menu_music": (6.0, notes([262, 330, 392, 330, 294, 349, 440, 349], 0.375, 3)),
    "level_music": (6.0, notes([196, 247, 294, 247, 220, 262, 330, 0], 0.375, 3)),
}


def main():
    parser = argparse.ArgumentParser(description="Makes the game's textures, sounds and icon.")
    parser.add_argument("--out", default=ROOT, help="the content folder to write (default: the repository's content/)")
    out = parser.parse_args().out
    os.makedirs(os.path.join(out, "textures"), exist_ok=True)
    os.makedirs(os.path.join(out, "audio"), exist_ok=True)
    for name, pixel in TEXTURES.items():
        width, height = getattr(pixel, "size", (64, 64))
        write_png(os.path.join(out, "textures", name + ".png"), width, height, pixel)
    for name, (seconds, sample) in SOUNDS.items():
        write_wav(os.path.join(out, "audio", name + ".wav"), seconds, sample)
    os.makedirs(os.path.join(out, "icons"), exist_ok=True)
    for size in ICON_SIZES:
        write_png(os.path.join(out, "icons", "furrowline-%d.png" % size), size, size, icon(size))


if __name__ == "__main__":
    main()
