"""The main menu, its settings panel with the Controls panel, and the quit question."""
from ..helpers import bar, bind, button, comp, image, label, obj, rect, ref
from .paths import CONTROLS as cp, GARAGE as g, MAIN_MENU as mm, SETTINGS as sp

# One row a control the player can rebind; the game fills in the names and keys.
CONTROL_ROWS = 7


def main_menu():
    mmb = lambda name, text, handler, pos, **kw: button(name, text, [bind(mm, "Main_Menu", handler)], pos=pos, **kw)
    main_menu = obj("MainMenu", [rect(stretch=True), comp("Main_Menu", SelectionPanel=ref(g), quitPanel=ref("/Menu/Quit"),
                                                          settingsPanel=ref("/Menu/SettingsPanel"),
                                                          TotalEarning=ref(mm + "/TotalEarning"),
                                                          soundB=ref(mm + "/SoundBar"), musicB=ref(mm + "/MusicBar"))], [
        label("TotalEarning", "", anchor=(0, 1), pos=(160, -40), size=(160, 60), font=30),  # in the score box
        bar("SoundBar", anchor=(0, 0), pos=(210, 130), size=(200, 20)),
        bar("MusicBar", anchor=(0, 0), pos=(210, 70), size=(200, 20)),
        mmb("Play", "Play", "Play", (0, 40), size=(300, 110)),
        mmb("More", "More games", "More", (-260, -120)),
        mmb("Privacy", "Privacy", "Privacy", (0, -120)),
        mmb("RateUs", "Rate us", "RateUs", (260, -120)),
        mmb("Exit", "Quit", "Exit", (0, -220)),
        mmb("Settings", "Settings", "Settings", (120, -130), anchor=(0, 1), size=(160, 70)),
        mmb("SoundUp", "+", "IncSound", (350, 130), anchor=(0, 0), size=(50, 50)),
        mmb("SoundDown", "-", "DecSound", (70, 130), anchor=(0, 0), size=(50, 50)),
        mmb("MusicUp", "+", "IncMusic", (350, 70), anchor=(0, 0), size=(50, 50)),
        mmb("MusicDown", "-", "DecMusic", (70, 70), anchor=(0, 0), size=(50, 50)),
        obj("MusicSlider", [rect(size=(200, 20), pos=(0, -300)),
                            comp("Slider", onValueChanged=[bind(mm, "Main_Menu", "Set_Music_Volume")])], active=False),
        obj("SoundSlider", [rect(size=(200, 20), pos=(0, -330)),
                            comp("Slider", onValueChanged=[bind(mm, "Main_Menu", "Set_Sound_Volume")])], active=False),
        button("Share", "Share", [bind(mm + "/Share", "ShareApp", "shareText")], anchor=(1, 1), pos=(-120, -170),
               size=(160, 70),
               extra=[comp("ShareApp")]),
        button("Promo", "", [bind(mm + "/Promo", "IconPromotions", "urls_btn_clicked")], pos=(540, -260),
               size=(120, 120), sprite="Star",
               extra=[comp("IconPromotions", time_to_change=3, icon_sprite=ref(mm + "/Promo"), icons=["Star", "Coin"],
                           urls=["https://furrowline.example/more/harvest", "https://furrowline.example/more/orchard"])]),
        button("FreeCoins", "Free coins", [bind("/Rewards", "CoinManager", "Get_Free_Coins")], pos=(-500, -120)),  # in the row
        label("SoundCaption", "Sound", anchor=(0, 0), pos=(450, 130), size=(120, 40), font=24),
        label("MusicCaption", "Music", anchor=(0, 0), pos=(450, 70), size=(120, 40), font=24),
        # The game's name is the main menu's own: the other panels have their headings there.
        label("Title", "Furrowline", anchor=(0.5, 1), pos=(0, -60), size=(700, 100), font=64, color="#f8e080"),
    ], active=False)
    return main_menu


def settings_panel():
    settings = image("SettingsPanel", "Panel", size=(700, 420), active=False,
                     extra=[comp("Sensitivity", soundB=ref(sp + "/SoundBar"), musicB=ref(sp + "/MusicBar")),
                            comp("Settings", Slider_Music=ref(sp + "/MusicSlider"), Slider_Sound=ref(sp + "/SoundSlider"))],
                     children=[
                         label("Heading", "Settings", pos=(0, 160), font=40),
                         label("SoundLabel", "Sound", pos=(-220, 60), size=(160, 40), font=26),
                         bar("SoundBar", pos=(20, 60)),
                         label("MusicLabel", "Music", pos=(-220, -20), size=(160, 40), font=26),
                         bar("MusicBar", pos=(20, -20)),
                         button("SoundUp", "+", [bind(sp, "Sensitivity", "IncSound")], pos=(230, 60), size=(60, 60)),
                         button("SoundDown", "-", [bind(sp, "Sensitivity", "DecSound")], pos=(-130, 60), size=(60, 60)),
                         button("MusicUp", "+", [bind(sp, "Sensitivity", "IncMusic")], pos=(230, -20), size=(60, 60)),
                         button("MusicDown", "-", [bind(sp, "Sensitivity", "DecMusic")], pos=(-130, -20), size=(60, 60)),
                         obj("MusicSlider", [rect(size=(300, 20), pos=(20, -80)),
                                             comp("Slider", onValueChanged=[bind(sp, "Settings", "Set_Music_Volume")])]),
                         obj("SoundSlider", [rect(size=(300, 20), pos=(20, -110)),
                                             comp("Slider", onValueChanged=[bind(sp, "Settings", "Set_Sound_Volume")])]),
                         button("Controls", "Controls", [bind(cp, "ControlsPanel", "Open")], pos=(-130, -170)),
                         button("Back", "Back", [bind(mm, "Main_Menu", "BackFromSettings")], pos=(130, -170)),
                     ])
    return settings


def left_label(name, text, pos, size, font=24, color="#ffffff"):
    return obj(name, [rect(size=size, pos=pos), comp("Text", text=text, fontSize=font, color=color, alignment=3)])


def controls_panel():
    """Every control's name, its two keys (buttons that wait for a new key) and its gamepad inputs."""
    def row(i):
        keys = [button("Key%d" % k, "", [bind(cp, "ControlsPanel", "Rebind", i * 2 + k)], pos=(x, 0), size=(130, 44),
                       children=[label("Label", "", size=(130, 44), font=22, color="#3a2208")])
                for k, x in enumerate((-40, 100))]
        return obj("Row%d" % i, [rect(size=(900, 46), pos=(0, 175 - 50 * i))], [
            left_label("Name", "", (-300, 0), (300, 46)),
            *keys,
            left_label("Pad", "", (330, 0), (280, 46), font=18, color="#e8e0c0"),
        ])

    fixed = obj("Menus", [rect(size=(900, 46), pos=(0, 175 - 50 * CONTROL_ROWS))], [
        left_label("Name", "Back, pause; menus", (-300, 0), (300, 46), color="#c8c0a0"),
        label("Keys", "Escape, Tab, Enter", pos=(30, 0), size=(270, 46), font=22, color="#c8c0a0"),
        left_label("Pad", "B, Start; Back, A", (330, 0), (280, 46), font=18, color="#c8c0a0"),
    ])
    return image("ControlsPanel", "Panel", size=(960, 660), active=False,
                 extra=[comp("ControlsPanel", settingsPanel=ref(sp), rows=[ref(cp + "/Row%d" % i) for i in range(CONTROL_ROWS)],
                             message=ref(cp + "/Message"))],
                 children=[
                     label("Heading", "Controls", pos=(0, 280), size=(500, 60), font=40),
                     left_label("Control", "Control", (-300, 225), (300, 40), font=22, color="#f8e080"),
                     label("Keys", "Keys", pos=(30, 225), size=(270, 40), font=22, color="#f8e080"),
                     left_label("Gamepad", "Gamepad", (330, 225), (280, 40), font=22, color="#f8e080"),
                     *[row(i) for i in range(CONTROL_ROWS)],
                     fixed,
                     label("Message", "", pos=(0, -225), size=(900, 40), font=22, color="#f8e080"),
                     button("Reset", "Reset to defaults", [bind(cp, "ControlsPanel", "ResetToDefaults")], pos=(-150, -280),
                            size=(280, 70)),
                     button("Back", "Back", [bind(cp, "ControlsPanel", "Back")], pos=(170, -280), size=(220, 70)),
                 ])


def quit_panel():
    quit_panel = image("Quit", "Panel", size=(600, 300), active=False, children=[
        label("Question", "Leave the farm?", pos=(0, 60), size=(500, 60), font=36),
        button("Yes", "Yes", [bind(mm, "Main_Menu", "Quit_Yes")], pos=(-130, -70)),
        button("No", "No", [bind(mm, "Main_Menu", "Quit_No")], pos=(130, -70)),
    ])
    return quit_panel
