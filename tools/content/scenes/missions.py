"""Mission selection: the mode, the time of day, the strip of 25 level buttons and the level popup."""
from ..facts import LEVEL_STEP, LEVELS, STRIP_WIDTH
from ..helpers import bind, button, comp, image, label, obj, rect, ref
from .paths import GARAGE as g, MISSIONS as ms
from .rewards import ask_for_advert, more_coins


def level_button():
    """A button of the level strip; MissionSelection reads its children by index."""
    return obj("LevelButton", [rect(size=(160, 160)), comp("Image", sprite="Panel")], [
        image("Chosen", "Glow", size=(170, 170), active=False),
        label("Name", "", pos=(0, 50), size=(160, 40), font=22),
        image("Offer", "Coin", size=(40, 40), pos=(55, 55), active=False),
        obj("Stars", [rect(size=(120, 30), pos=(0, -55))]),
        label("Label", "", size=(160, 80), font=48),
        image("Ring", "Glow", size=(150, 150), active=False, color="#ffffff80"),
        button("Unlock", "Unlock", [bind(ms, "MissionSelection", "reward_btn_pressed")],
               size=(140, 40), pos=(0, -40), active=False),
        label("Reward", "Reward", size=(160, 30), pos=(0, -75), font=20, active=False),
        image("Lock", "Lock", size=(36, 36), pos=(-58, 52)),  # in the corner, clear of the number
        image("Glow", "Glow", size=(180, 180), active=False, color="#fff0a060"),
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
    strip_cover = lambda: image("Cover", "Panel", size=(1220, 440), pos=(0, -15))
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
            strip_cover(),
            label("Heading", "Choose a mode", pos=(0, 250), size=(600, 70), font=44),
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
            strip_cover(),
            label("Heading", "Day or night?", pos=(0, 250), size=(600, 70), font=44),
            button("Day", "Day", [bind(ms, "MissionSelection", "DayMode")], pos=(-200, 0), size=(320, 200)),
            button("Night", "Night", [bind(ms, "MissionSelection", "NightMode")], pos=(200, 0), size=(320, 200)),
        ], active=False),
        obj("Levels", [rect(stretch=True)], [label("Heading", "Choose a level", pos=(0, 260), size=(600, 70),
                                                   font=44)], active=False),
        obj("CareerLevels", [rect(stretch=True)], [label("Heading", "Career", pos=(0, 200), font=30)], active=False),
        obj("OffRoadLevels", [rect(stretch=True)], [label("Heading", "Second farm: levels 16 to 25", pos=(0, 200), font=30)],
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
        button("PanelBack", "<", [bind(ms, "MissionSelection", "PanelBack")], anchor=(0, 1), pos=(80, -130),
               size=(80, 80)),
        image("Popup", "Panel", size=(600, 340), active=False, children=[
            label("Heading", "Unlock this level", pos=(0, 120), size=(560, 60), font=36),
            label("Price", "", pos=(0, 50), font=30, color="#ffd040"),
            button("Coins", "Pay coins", [bind(ms, "MissionSelection", "coins_btn_pressed")], pos=(-140, -80),
                   size=(240, 80)),
            button("WatchAd", "Watch an ad", ask_for_advert(2), pos=(140, -80), size=(240, 80)),
            more_coins(ms + "/Popup", (0, -145)),
            button("Close", "X", [bind(ms, "MissionSelection", "off_all_panels")], pos=(270, 140), size=(60, 60)),
        ]),
        label("Alert", "Not enough coins", pos=(0, -160), font=30, color="#ff6040", active=False),
        label("NotEnough", "Not enough coins", pos=(0, -200), font=30, color="#ff6040", active=False),
    ], active=False)
    # Level buttons: a click picks the level (the prefab's own button is added per instance).
    for L, b in enumerate(missions["children"][6]["children"][0]["children"]):
        b["overrides"] = {"": {"RectTransform.anchorMin": [0, 0.5], "RectTransform.anchorMax": [0, 0.5],
                               "RectTransform.anchoredPosition": [LEVEL_STEP * (L + 0.5), 0]},
                          "Name": {"Text.text": "Level %d" % (L + 1)}, "Label": {"Text.text": str(L + 1)}}
        b["components"] = [comp("Button", onClick=[bind(ms, "MissionSelection", "LevelSelected", L)]), strip_zoom(L)]
    return missions
