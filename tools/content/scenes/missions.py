"""Mission selection: the mode, the time of day, the strip of 25 level buttons and the level popup."""
from ..facts import LEVEL_STEP, LEVELS, REWARDS, STRIP_WIDTH
from ..helpers import bind, button, comp, dialog, image, label, obj, rect, ref
from .paths import GARAGE as g, MISSIONS as ms
from .rewards import ask_for_advert, more_coins


CARD = 160


def level_button():
    """A card of the level strip. MissionSelection reads children 0 (the chosen level's frame), 2 and
    5 (the marks of the next level to open) by index; the others through its arrays. Everything
    lies inside the card, drawn in this order: the frames under the texts, the lock's veil over
    them, and the unlock button with its coin over the veil."""
    card = (CARD, CARD)
    unlock = button("Unlock", "Unlock", [bind(ms, "MissionSelection", "reward_btn_pressed")], size=(136, 40),
                    pos=(0, -50), active=False)
    unlock["children"][0]["components"][0]["anchoredPosition"] = [12, 0]  # room for the coin on its left
    return obj("LevelButton", [rect(size=card), comp("Image", sprite="Panel")], [
        image("Chosen", "CardChosen", size=card, active=False),
        obj("Title", [rect(size=card)], [
            label("Name", "", pos=(0, 52), size=(140, 34), font=22),
            label("Label", "", pos=(0, 4), size=(140, 70), font=52)]),
        image("Ring", "CardGlow", size=card, active=False, color="#ffffffb0"),
        # A locked level is veiled, a large padlock over its number.
        image("Lock", "CardVeil", size=card, children=[image("Padlock", "Lock", size=(76, 76), pos=(0, 12))]),
        unlock,
        image("Offer", "Coin", size=(26, 26), pos=(-50, -50), active=False),
        label("Reward", "Reward", size=(150, 28), pos=(0, -54), font=19, color="#ffd040", active=False),
        obj("Stars", [rect(size=(120, 30), pos=(0, -55))]),
        image("Glow", "CardGlow", size=card, active=False),
    ])


def strip_zoom(L):
    """The level in the strip's middle at its full size, its neighbours a little smaller and the rest
    smaller still, and those scrolled out of sight shrink away. (An item exactly in the middle keeps
    the scale it has, so the middle band's is the items' own.)"""
    return comp("DistanceFinder", level_no=L, centre=ref("/Menu/Missions/Strip/Centre"),
                max1=LEVEL_STEP / 2, max2=LEVEL_STEP * 1.5, max3=STRIP_WIDTH / 2 + LEVEL_STEP / 2,
                zoomValue1=[1, 1, 1], zoomValue2=[0.9, 0.9, 1], zoomValue3=[0.8, 0.8, 1], speed=8)


def missions_panel():
    content = "/Menu/Missions/Strip/Content"
    over_strip = comp("Canvas", referenceResolution=[1280, 720], sortingOrder=1)
    # Over the strip and the level panels' headings, with its own heading inside it.
    strip_cover = lambda heading: image("Cover", "Panel", size=(1220, 500), pos=(0, 0), children=[
        label("Heading", heading, pos=(0, 190), size=(600, 70), font=44, color="#f8e080")])
    heading = lambda name, text, y, font: label(name, text, pos=(0, y), size=(700, 64), font=font, outline="#2a1a08")
    missions = obj("Missions", [rect(stretch=True), comp(
        "MissionSelection", fadeScreen=ref("/Menu/Fade"), SelectionPanel=ref(g), loadingUI=ref("/Menu/Loading"),
        loadingBar=ref("/Menu/Loading/Bar"), TotalEarning=ref(ms + "/Coins"), off_road_btn=ref(ms + "/Modes/OffRoad"),
        Lock_Image=ref(ms + "/Modes/OffRoad/Lock"), ModeSelection=ref(ms + "/Modes"), TimeSelection=ref(ms + "/Times"),
        LevelsPanel=ref(ms + "/Levels"), panels=[ref(ms + "/CareerLevels"), ref(ms + "/OffRoadLevels")],
        Buttons=[ref(content + "/L%d" % L) for L in range(LEVELS)],
        rewardedBtns=[ref(content + "/L%d/Unlock" % L) for L in range(LEVELS)],
        levelrewardtxt=[ref(content + "/L%d/Reward" % L) for L in range(LEVELS)],
        lockImages=[ref(content + "/L%d/Lock" % L) for L in range(LEVELS)],
        glow_imgs=[ref(content + "/L%d/Glow" % L) for L in range(LEVELS)],
        Level_Buttons_Positions=[ref("/Menu/Missions/Strip/Marks/P%d" % L) for L in range(LEVELS)],
        Content_=ref(content), playBtn=ref(ms + "/PlayBtn"), levelsunlockcoinsprice=[100 * L for L in range(LEVELS)],
        levelcoinstxt=ref(ms + "/Popup/Price"), popscreen=ref(ms + "/Popup"), alertscreen=ref(ms + "/Alert"),
        NotEnough_text=ref(ms + "/NotEnough"))], [
        label("Coins", "", anchor=(1, 1), pos=(-120, -40), size=(160, 60), font=30, color="#ffd040"),  # in the coin box
        # The mode and time choices are canvases of their own, drawn over the level strip behind them.
        obj("Modes", [rect(stretch=True), over_strip], [
            strip_cover("Choose a mode"),
            button("OffRoad", "Second farm", [bind(ms, "MissionSelection", "ModeSelected", 1),
                                               bind(ms, "MissionSelection", "freeCareerMode")], pos=(200, 0),
                   size=(320, 200), children=[image("Lock", "Lock", size=(80, 80), pos=(110, 60))],
                   **{}),
            button("Career", "Career", [bind(ms, "MissionSelection", "ModeSelected", 0),
                                        bind(ms, "MissionSelection", "freeCareerMode")], pos=(-200, 0),
                   size=(320, 200)),
            # The second farm at once, for an advert whose reward marks the mode as freed.
            button("Free", "Free the second farm", [bind(ms, "MissionSelection", "ModeSelected", 1),
                                                    bind(ms, "MissionSelection", "freeCareerMode")] + ask_for_advert(4),
                   pos=(200, -160), size=(380, 70)),
        ], active=False),
        obj("Times", [rect(stretch=True), over_strip], [
            strip_cover("Day or night?"),
            button("Day", "Day", [bind(ms, "MissionSelection", "DayMode")], pos=(-200, 0), size=(320, 200)),
            button("Night", "Night", [bind(ms, "MissionSelection", "NightMode")], pos=(200, 0), size=(320, 200)),
        ], active=False),
        obj("Levels", [rect(stretch=True)], [heading("Heading", "Choose a level", 250, 44)], active=False),
        obj("CareerLevels", [rect(stretch=True)], [heading("Heading", "Career", 190, 30)], active=False),
        obj("OffRoadLevels", [rect(stretch=True)], [heading("Heading", "Second farm: levels 16 to 25", 190, 30)],
            active=False),
        # The strip is the viewport of its content, which holds the level buttons left to right.
        obj("Strip", [rect(size=(STRIP_WIDTH, 220)), comp("Scrollbar", value=0.5),
                      comp("LevelsScrollbar", sb=ref("/Menu/Missions/Strip")),
                      comp("ScrollView", content=ref(content), scrollbar=ref("/Menu/Missions/Strip"), horizontal=True)], [
            obj("Content", [comp("RectTransform", anchorMin=[0, 0.5], anchorMax=[0, 0.5], pivot=[0, 0.5],
                                 sizeDelta=[LEVEL_STEP * LEVELS, 200], anchoredPosition=[0, 0])], [
                {"prefab": "LevelButton", "name": "L%d" % L} for L in range(LEVELS)]),
            # Where the content goes to show level L in the middle of the strip (the strip keeps it in reach).
            obj("Marks", children=[obj("P%d" % L, position=[STRIP_WIDTH / 2 - LEVEL_STEP * (L + 0.5), 0, 0])
                                   for L in range(LEVELS)]),
            # What the level buttons measure their distance to.
            obj("Centre", [rect(size=(0, 0))]),
        ]),
        button("PlayBtn", "Play", [bind(ms, "MissionSelection", "Play")], anchor=(1, 0), pos=(-160, 70),
               active=False),
        button("Back", "Back", [bind(ms, "MissionSelection", "Back")], anchor=(0, 0), pos=(140, 70)),
        # In the top row, beside the score.
        button("PanelBack", "", [bind(ms, "MissionSelection", "PanelBack")], icon="IconLeft", anchor=(0, 1),
               pos=(300, -40), size=(70, 60)),
        dialog("Popup", size=(600, 380), active=False, children=[
            label("Heading", "Unlock this level", pos=(0, 140), size=(560, 60), font=36),
            image("CoinIcon", "Coin", pos=(-45, 70), size=(44, 44)),
            label("Price", "", pos=(25, 70), size=(120, 50), font=32, color="#ffd040"),
            button("Coins", "Pay coins", [bind(ms, "MissionSelection", "coins_btn_pressed")], pos=(-140, -30),
                   size=(240, 80)),
            button("WatchAd", "Watch an ad", ask_for_advert(2), pos=(140, -30), size=(240, 80)),
            more_coins(ms + "/Popup", (0, -115)),
            button("Close", "X", [bind(ms, "MissionSelection", "off_all_panels")], pos=(270, 160), size=(60, 60)),
        ]),
        label("Alert", "Not enough coins", pos=(0, -160), font=30, color="#ff6040", outline="#2a1a08", active=False),
        label("NotEnough", "Not enough coins", pos=(0, -200), font=30, color="#ff6040", outline="#2a1a08",
              active=False),
    ], active=False)
    # Level buttons: a click picks the level (the prefab's own button is added per instance).
    for L, b in enumerate(missions["children"][6]["children"][0]["children"]):
        b["overrides"] = {"": {"RectTransform.anchorMin": [0, 0.5], "RectTransform.anchorMax": [0, 0.5],
                               "RectTransform.anchoredPosition": [LEVEL_STEP * (L + 0.5), 0]},
                          "Title/Name": {"Text.text": "Level %d" % (L + 1)}, "Title/Label": {"Text.text": str(L + 1)},
                          "Reward": {"Text.text": "Reward: %d" % REWARDS[L]}}
        if L == 0:
            b["overrides"]["Lock"] = {"active": False}  # always open, and nothing ever hides its lock
        b["components"] = [comp("Button", onClick=[bind(ms, "MissionSelection", "LevelSelected", L)]), strip_zoom(L)]
    return missions
