"""The asset lists: materials, meshes and clips (world), sprites (ui), sounds (audio), the
tractors' figures (vehicles) and the advertising ids."""
import os
import wave

import ui_art

from . import meshes
from .facts import TRACTOR_FIGURES, TRACTOR_PAINT
from .helpers import OUT, write
from .models import farmer
from .models.chassis import figures_name


def clip_length(file):
    """Seconds of a sound as tools/make_assets.py wrote it (it runs first)."""
    with wave.open(os.path.join(OUT[0], file)) as w:
        return round(w.getnframes() / w.getframerate(), 3)


def manifests():
    tex = lambda n: "textures/%s.png" % n
    sprites = {}
    for name, (file, border, per_unit) in ui_art.SPRITES.items():
        sprites[name] = {"texture": tex(file)}
        if border:
            sprites[name].update(border=border, pixelsPerUnit=per_unit)
    ui = {"sprites": sprites}
    materials = {
        # The sun stands high behind the levels' starts, so shadows fall ahead of a tractor setting off.
        "DaySky": {"sky": True, "color": "#5a96eb", "horizon": "#dcebfa", "texture": tex("sky_day"),
                   "clouds": 0.45, "disc": "#fff4d8", "discSize": 4, "discAngles": [45, 150]},
        # Moonlight: the scene's sun and ambient light, dimmed and cooled under the night sky, from a
        # moon low ahead of the starts; the headlamps come on.
        "NightSky": {"sky": True, "color": "#080c23", "horizon": "#28325a", "light": "#5a6690", "texture": tex("sky_night"),
                     "stars": 1, "night": True, "disc": "#e4e9f4", "discSize": 5, "discAngles": [5.5, 8]},
        "Grass": {"color": "#ffffff", "texture": tex("grass"), "tiling": [60, 60]},
        "Water": {"color": "#ffffff", "texture": tex("water"), "tiling": [0.3, 0.3]},
        "Soil": {"color": "#ffffff", "texture": tex("soil"), "tiling": [4, 4]},
        "SoilWorked": {"color": "#ffffff", "texture": tex("soil_worked"), "tiling": [6, 6]},
        # Models carry their paints in their vertices; glass is drawn apart, see-through.
        "Painted": {"color": "#ffffff"}, "Glass": {"color": "#b8dcf0a0"},
        "Tarmac": {"color": "#ffffff", "texture": tex("grain"), "tiling": [0.3, 0.3]},
        # Worked ground: soil's grain under the colours of the mesh; the seeder's a little warmer.
        "Clod": {"color": "#ffffff", "texture": tex("grain"), "tiling": [0.7, 0.7]},
        "Seedbed": {"color": "#fff2e0", "texture": tex("grain"), "tiling": [0.9, 0.9]},
        "StubbleField": {"color": "#ffffff", "texture": tex("stubble"), "tiling": [8, 8]},
        "Paddy": {"color": "#b8d0c8", "texture": tex("water"), "tiling": [4, 4]},
        "Steel": {"color": "#8a8f96"}, "Marker": {"color": "#ffe040"},
        "ParkZone": {"color": "#30c060"},
    }
    for v, (paint, _) in enumerate(TRACTOR_PAINT):
        materials["Paint%d" % v] = {"color": paint}
    world = {
        "materials": materials,
        "meshes": {"Cube": {"primitive": "cube"}, "Sphere": {"primitive": "sphere"},
                   "Cylinder": {"primitive": "cylinder"}, "Plane": {"primitive": "plane"}, "Quad": {"primitive": "quad"},
                   **meshes.manifest()},
        "clips": dict(farmer.clips(), HeartLoss={"length": 0.5, "tracks": [{"property": "scale", "keys": [
            {"time": 0, "value": [1, 1, 1]}, {"time": 0.5, "value": [0.2, 0.2, 0.2]}]}]}),
    }
    audio = {"audio": {name: {"file": "audio/%s.wav" % file, "length": clip_length("audio/%s.wav" % file)}
                       for name, file in [("Click", "click"), ("Tick", "tick"), ("Door", "door"), ("Footstep", "footstep"),
                                          ("Success", "success"), ("Failure", "failure"), ("Engine", "engine"), ("Horn", "horn"),
                                          ("MenuMusic", "menu_music"), ("LevelMusic", "level_music")]}}
    # The advertising ids: with them the house network shows its cards; without them ads are off.
    ads = {"data": {"Ad ids": {
        "AppId": "furrowline-house", "BannerId": "menu-strip", "BigBannerId": "big-card",
        "InterstitialId": "between-levels", "RewardedId": "reward-card", "GameId": "furrowline-second",
        "InterstitialPlacement": "second-between-levels", "RewardedPlacement": "second-reward-card",
        "BannerPlacement": "second-strip", "TestAds": False, "SingleInterstitialRequest": False}}}
    write("assets/ui.json", ui)
    write("assets/world.json", world)
    write("assets/audio.json", audio)
    write("assets/ads.json", ads)
    write("assets/vehicles.json", {"data": {figures_name(v): f for v, f in enumerate(TRACTOR_FIGURES)}})

