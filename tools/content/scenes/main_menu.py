"""The main menu, its settings panel with the Controls panel, and the quit question."""
from ..helpers import bind, button, comp, dialog, label, obj, rect, ref
from .paths import CONTROLS as cp, GARAGE as g, MAIN_MENU as mm, SETTINGS as sp
from .volumes import volume_rows

# One row a control the player can rebind; the game fills in the names and keys.
CONTROL_ROWS = 7


def main_menu():
    mmb = lambda name, text, handler, pos, **kw: button(name, text, [bind(mm, "Main_Menu", handler)], pos=pos, **kw)
    main_menu = obj("MainMenu", [rect(stretch=True), comp("Main_Menu", SelectionPanel=ref(g), quitPanel=ref("/Menu/Quit"),
                                                          settingsPanel=ref("/Menu/SettingsPanel"),
                                                          TotalEarning=ref(mm + "/TotalEarning"),
                                                          soundB=ref(sp + "/SoundBar"), musicB=ref(sp + "/MusicBar"))], [
        label("TotalEarning", "", anchor=(0, 1), pos=(160, -40), size=(160, 60), font=30),  # in the score box
        mmb("Play", "Play", "Play", (0, 40), size=(300, 110)),
        # A row of four under Play, centred: free coins, more games, privacy, rate us.
        mmb("More", "More games", "More", (-130, -120)),
        mmb("Privacy", "Privacy", "Privacy", (130, -120)),
        mmb("RateUs", "Rate us", "RateUs", (390, -120)),
        mmb("Exit", "Quit", "Exit", (0, -220)),
        mmb("Settings", "Settings", "Settings", (120, -130), anchor=(0, 1), size=(160, 70)),
        button("Share", "Share", [bind(mm + "/Share", "ShareApp", "shareText")], anchor=(1, 1), pos=(-120, -170),
               size=(160, 70),
               extra=[comp("ShareApp")]),
        button("Promo", "", [bind(mm + "/Promo", "IconPromotions", "urls_btn_clicked")], pos=(540, -260),
               size=(120, 120), sprite="Star",
               extra=[comp("IconPromotions", time_to_change=3, icon_sprite=ref(mm + "/Promo"), icons=["Star", "Coin"],
                           urls=["https://furrowline.example/more/harvest", "https://furrowline.example/more/orchard"])]),
        button("FreeCoins", "Free coins", [bind("/Rewards", "CoinManager", "Get_Free_Coins")], pos=(-390, -120)),  # in the row
        # The game's name is the main menu's own: the other panels have their headings there.
        label("Title", "Furrowline", anchor=(0.5, 1), pos=(0, -70), size=(760, 110), font=76, color="#ffe070",
              outline="#3a2008"),
    ], active=False)
    return main_menu


def settings_panel():
    # Clear of the main menu's Quit below it. The bars are the main menu's too, and a drag along one
    # moves it as the steps do.
    drags = {v: [(sp, "Settings", "Set_%s_Volume" % v), (mm, "Main_Menu", "Set_%s_Volume" % v)] for v in ("Sound", "Music")}
    settings = dialog("SettingsPanel", size=(700, 400), pos=(0, 30), active=False,
                      extra=[comp("Settings", Slider_Music=ref(sp + "/MusicBar"), Slider_Sound=ref(sp + "/SoundBar")),
                             # An interstitial as the panel opens: the main menu's other ways on ask for theirs.
                             comp("AdsIntersitial")],
                      children=[label("Heading", "Settings", pos=(0, 150), font=40)] + volume_rows(sp, drags) + [
                          button("Controls", "Controls", [bind(cp, "ControlsPanel", "Open")], pos=(-130, -130)),
                          button("Back", "Back", [bind(mm, "Main_Menu", "BackFromSettings")], pos=(130, -130)),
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
    return dialog("ControlsPanel", size=(960, 660), active=False,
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
    quit_panel = dialog("Quit", size=(600, 300), active=False, children=[
        label("Question", "Leave the farm?", pos=(0, 60), size=(500, 60), font=36),
        button("Yes", "Yes", [bind(mm, "Main_Menu", "Quit_Yes")], pos=(-130, -70)),
        button("No", "No", [bind(mm, "Main_Menu", "Quit_No")], pos=(130, -70)),
    ])
    return quit_panel
