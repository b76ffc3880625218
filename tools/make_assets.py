#!/usr/bin/env python3
"""Makes the game's textures (PNG) and sounds (WAV) into content/textures and content/audio.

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
    "soil_seeded": noise_texture((90, 70, 40), 14, 3, stripes=8, stripe_dark=0.15),
    "wheat": noise_texture((214, 180, 80), 30, 4, stripes=16, stripe_dark=0.12),
    "sunflower": noise_texture((60, 120, 40), 25, 5),
    "corn": noise_texture((90, 150, 50), 25, 6, stripes=8, stripe_dark=0.2),
    "rice": noise_texture((120, 170, 90), 20, 7),
    "cotton": noise_texture((230, 230, 220), 18, 8),
    "grass": noise_texture((80, 140, 60), 22, 9),
    "road": noise_texture((90, 90, 95), 12, 10),
    "water": noise_texture((50, 100, 170), 25, 11, stripes=4, stripe_dark=0.1),
    "sky_day": gradient((90, 150, 235), (220, 235, 250)),
    "sky_night": gradient((8, 12, 35), (40, 50, 90)),
})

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


rng = random.Random(42)
HISS = [rng.uniform(-1, 1) for _ in range(RATE)]

SOUNDS = {
    "click": (0.08, tone(1200, 60)),
    "tick": (0.04, tone(2400, 120)),
    "door": (0.6, lambda t: 0.6 * HISS[int(t * RATE) % RATE] * math.exp(-t * 8) + tone(90, 5)(t) * 0.5),
    "footstep": (0.15, lambda t: 0.7 * HISS[int(t * RATE) % RATE] * math.exp(-t * 30)),
    "success": (1.2, notes([523, 659, 784, 1047], 0.3, 4)),
    "failure": (1.2, notes([392, 330, 262, 196], 0.3, 4)),
    "engine": (1.0, lambda t: 0.35 * math.sin(2 * math.pi * 55 * t) * (0.7 + 0.3 * math.sin(2 * math.pi * 9 * t))),
    "menu_music": (6.0, notes([262, 330, 392, 330, 294, 349, 440, 349], 0.375, 3)),
    "level_music": (6.0, notes([196, 247, 294, 247, 220, 262, 330, 0], 0.375, 3)),
}


def main():
    parser = argparse.ArgumentParser(description="Makes the game's textures and sounds.")
    parser.add_argument("--out", default=ROOT, help="the content folder to write (default: the repository's content/)")
    out = parser.parse_args().out
    os.makedirs(os.path.join(out, "textures"), exist_ok=True)
    os.makedirs(os.path.join(out, "audio"), exist_ok=True)
    for name, pixel in TEXTURES.items():
        width, height = getattr(pixel, "size", (64, 64))
        write_png(os.path.join(out, "textures", name + ".png"), width, height, pixel)
    for name, (seconds, sample) in SOUNDS.items():
        write_wav(os.path.join(out, "audio", name + ".wav"), seconds, sample)


if __name__ == "__main__":
    main()
