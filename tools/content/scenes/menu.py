"""The menu scene: the main menu, the garage and mission selection over one canvas, the rewards,
the music and the panel router."""
from ..helpers import FADE_CLIP, comp, fade, image, label, obj, rect, ref, sound, tracked_bar
from .garage import garage_panel
from .menu_farm import farm, showroom
from .main_menu import controls_panel, main_menu, quit_panel, settings_panel
from .missions import missions_panel
from .paths import GARAGE as g, MAIN_MENU as mm, MISSIONS as ms, SETTINGS as sp
from .rewards import scene_relay, shortage_popup
from .volumes import volumes


def menu_scene():
    return {"sky": "DaySky", "clips": {"Fade": FADE_CLIP}, "objects": [
        obj("Menu", [comp("Canvas", referenceResolution=[1280, 720])], [
            obj("CoinBox", [rect(anchor=(1, 1), size=(220, 60), pos=(-140, -40)), comp("Image", sprite="Panel")], [
                image("Icon", "Coin", size=(40, 40), pos=(-80, 0))]),
            label("Coins", "", anchor=(1, 1), pos=(-120, -40), size=(160, 60), font=30, color="#ffd040"),
            # The score (the panels' own score labels lie over it, showing the same total).
            obj("ScoreBox", [rect(anchor=(0, 1), size=(220, 60), pos=(140, -40)), comp("Image", sprite="Panel")], [
                image("Icon", "Star", size=(40, 40), pos=(-80, 0))]),
            label("FreeCoins", "", anchor=(0, 1), pos=(160, -40), size=(160, 60), font=30),
            main_menu(), settings_panel(), controls_panel(), quit_panel(), garage_panel(), missions_panel(), shortage_popup(),
            image("Loading", None, stretch=True, color="#203018", active=False, children=[
                label("Text", "Loading...", pos=(0, 60), font=40),
                *tracked_bar("Bar", size=(600, 40), pos=(0, -40))]),
            fade(),
        ]),
        sound("ClickSound", "Click"),
        obj("AudioSource", [comp("AudioSource", clip="MenuMusic", loop=True, playOnAwake=True)]),
        obj("Effects", [comp("AudioSource", clip="Click", playOnAwake=False), comp("AudioPause", is_sound=True)]),
        obj("Music", [comp("AudioSource", clip="MenuMusic", playOnAwake=False), comp("AudioPause", is_music=True)],
            active=False),
        obj("Listener", [comp("AudioListener")]),
        volumes(sp),
        obj("Rewards", [comp("RewardManager", coinText=ref("/Menu/Coins")), comp("IdSetter"), scene_relay(),
                        comp("CoinManager", Total_Earning=ref("/Menu/FreeCoins"))]),
        farm(),
        showroom(),
        obj("Router", [comp("EnableRespectivePanel", fadeScreen=ref("/Menu/Fade"), MenuPanel=ref(mm),
                            GunSelectionPanel=ref(g), MissionSelectionPanel=ref(ms))]),
    ]}
