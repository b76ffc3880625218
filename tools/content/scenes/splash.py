"""The splash scene: the title over the farm's picture, the privacy notice on the first launch, the
loading bar on the later ones, and the advertising layer, made here once."""
from ..helpers import bind, button, comp, dialog, image, label, obj, rect, ref, sound, tracked_bar

SPLASH_TIME = 2  # seconds before a later launch goes on to the menu


def splash_scene():
    # The loading bar fills over the splash's own time, so that it is full as the menu comes.
    load = {"length": SPLASH_TIME, "tracks": [{"path": "Bar", "property": "fill",
                                               "keys": [{"time": 0, "value": 0}, {"time": SPLASH_TIME, "value": 1}]}]}
    return {"clips": {"SplashLoad": load}, "objects": [
        sound("ClickSound", "Click"),
        # The advertising layer is made here once and survives every later scene load.
        obj("Ads", [comp("AdsManager"), comp("SecondNetworkAds")]),
        obj("Splash", [comp("Splash", time=SPLASH_TIME, privacyPanel=ref("/Canvas/Privacy"),
                            loadingAnim=ref("/Canvas/Loading"))]),
        obj("Camera", [comp("Camera")], position=[0, 2, -6]),
        obj("Canvas", [comp("Canvas", referenceResolution=[1280, 720])], [
            # The picture keeps its shape and covers a 16:9 or a 4:3 window, cut at the sides or the top.
            image("Backdrop", "Splash", size=(1710, 962)),
            label("Title", "Furrowline", anchor=(0.5, 1), pos=(0, -110), size=(900, 130), font=96, color="#ffe070",
                  outline="#3a2008"),
            dialog("Privacy", size=(760, 380), active=False, extra=[comp("Animator")], children=[
                label("Heading", "Your privacy", pos=(0, 130), size=(700, 60), font=40),
                label("Notice", "Furrowline keeps your progress on this device only. Advertisements may use "
                                "an advertising identifier; see the privacy policy in the menu.",
                      size=(680, 160), font=24),
                button("Accept", "Accept", [bind("/Splash", "Splash", "Close")], pos=(0, -130)),
            ]),
            obj("Loading", [rect(anchor=(0.5, 0), size=(640, 110), pos=(0, 110)), comp("Animator", clip="SplashLoad")], [
                label("Text", "Loading...", pos=(0, 30), size=(600, 50), font=32, outline="#3a2008"),
                *tracked_bar("Bar", pos=(0, -25), size=(600, 32))], active=False),
        ]),
    ]}
