"""The splash scene: the title, the privacy notice on the first launch, and the advertising layer,
made here once."""
from ..helpers import bind, button, comp, dialog, image, label, obj, ref, sound


def splash_scene():
    return {"objects": [
        sound("ClickSound", "Click"),
        # The advertising layer is made here once and survives every later scene load.
        obj("Ads", [comp("AdsManager"), comp("SecondNetworkAds")]),
        obj("Splash", [comp("Splash", time=2, privacyPanel=ref("/Canvas/Privacy"), loadingAnim=ref("/Canvas/Loading"))]),
        obj("Camera", [comp("Camera")], position=[0, 2, -6]),
        obj("Canvas", [comp("Canvas", referenceResolution=[1280, 720])], [
            image("Backdrop", None, stretch=True, color="#3c6e30"),
            label("Title", "Furrowline", anchor=(0.5, 1), pos=(0, -80), size=(800, 120), font=84, color="#f8e080"),
            dialog("Privacy", size=(760, 380), active=False, extra=[comp("Animator")], children=[
                label("Heading", "Your privacy", pos=(0, 130), size=(700, 60), font=40),
                label("Notice", "Furrowline keeps your progress on this device only. Advertisements may use "
                                "an advertising identifier; see the privacy policy in the menu.",
                      size=(680, 160), font=24),
                button("Accept", "Accept", [bind("/Splash", "Splash", "Close")], pos=(0, -130)),
            ]),
            image("Loading", "Glow", size=(90, 90), pos=(0, -250), active=False,
                  extra=[comp("rotating", zAngle=-4, is_self=True)]),
        ]),
    ]}

