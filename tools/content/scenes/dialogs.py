"""The gameplay scene's dialogs: objective, pause, settings, success, failure, rating, loading."""
from ..helpers import bind, button, comp, dialog, image, label, obj, rect, ref, tracked_bar
from .rewards import ask_for_advert
from .volumes import volume_rows

UI = "@ui"


def u(handler, arg=None):
    return [bind(UI, "UIScript", handler, arg)]


def exits():
    """The ways out of a level, one row along the bottom of a 760 by 520 dialog, inside its frame."""
    row = [("Restart", "Restart", "Btn_Restart"), ("Home", "Menu", "Btn_MainMenu"), ("Levels", "Levels", "BtnLevels"),
           ("Garage", "Garage", "VehicleSelection")]
    return [button(name, text, u(handler), pos=(-270 + 180 * i, -185), size=(170, 76))
            for i, (name, text, handler) in enumerate(row)]


def objective():
    return dialog("Objective", size=(760, 360), active=False, children=[
        label("Heading", "Objective", pos=(0, 130), size=(700, 60), font=40),
        label("ObjText", "", size=(680, 160), font=28),
        button("BtnOkay", "Okay", u("BtnOk"), pos=(0, -130))])


def pause_dialog():
    # The big banner shows while the game is paused, and goes with the dialog.
    return dialog("PauseDialog", size=(760, 520), active=False,
                  extra=[comp("BigBannerAd", position="bottom", style="bigbanner")], children=[
        label("Heading", "Paused", pos=(0, 200), size=(600, 60), font=44),
        button("Resume", "Resume", u("Btn_Resume"), pos=(0, 85)),
        button("Settings", "Settings", u("Btn_Settings"), pos=(0, -20))] + exits())


def settings_dialog():
    return dialog("SettingsDialog", size=(700, 360), active=False, children=[
        label("Heading", "Settings", pos=(0, 130), size=(500, 60), font=40)] + volume_rows("/HUD/SettingsDialog") + [
        button("Back", "Back", u("Settings_Back"), pos=(0, -120))])


def success_dialog():
    # As tall as the pause dialog, clear of the top row's buttons.
    return dialog("SuccessDialog", size=(760, 520), active=False,
                  extra=[comp("AudioSource", clip="Success", playOnAwake=False)], children=[
                      label("Heading", "Well done!", pos=(0, 200), size=(600, 60), font=48, color="#ffe060"),
                      image("CoinIcon", "Coin", pos=(-90, 120), size=(60, 60)),
                      label("Score", "", pos=(30, 120), size=(200, 60), font=40, color="#ffd040"),
                      button("TwoX", "Double it", ask_for_advert(3), pos=(-240, 20)),
                      button("Next", "Next level", u("Btn_Next"), pos=(240, 20))] + exits())


# What the failure dialog says for each reason the level was lost (none told first).
FAIL_REASONS = ["", "You ran out of hearts.", "You crashed into a fence.", "Too many bales fell off the trailer."]


def fail_panel():
    panel = "/HUD/FailPanel"
    return dialog("FailPanel", size=(760, 520), active=False, extra=[
        comp("AudioSource", clip="Failure", playOnAwake=False),
        comp("LevelFailedPanel", reasonText=ref(panel + "/Reason"), reasons=FAIL_REASONS)], children=[
        label("Heading", "Level failed", pos=(0, 200), size=(600, 60), font=48, color="#ff6040"),
        label("Reason", "", pos=(0, 110), size=(680, 60), font=32)] + exits())


def rate_popup():
    # Top to bottom: the question, the face a rating gets, the stars, the reply and the way out.
    return dialog("RateUsPopup", size=(640, 420), active=False, children=[
        label("Heading", "Enjoying the farm?", pos=(0, 165), size=(600, 60), font=36),
        obj("RateGroup", [rect(size=(500, 80), pos=(0, -10))], [
            button("Star%d" % n, "", u("Stars", n), pos=(-200 + 100 * (n - 1), 0), size=(76, 76), sprite="Star")
            for n in range(1, 6)]),
        obj("StarImages", [rect(size=(500, 80), pos=(0, -10))], [
            image("S%d" % n, "Star", pos=(-200 + 100 * (n - 1), 0), size=(76, 76), active=False, color="#ffe060")
            for n in range(1, 6)]),
        obj("Faces", [rect(size=(100, 100), pos=(0, 88))], [
            image("F%d" % n, "Face%d" % n, size=(90, 90), active=False) for n in range(1, 6)]),
        label("Response", "", pos=(0, -82), font=30),
        button("NoThanks", "No thanks", u("NoThanks"), pos=(0, -158)),
    ])


def loading_screen():
    return image("LoadingScreen", None, stretch=True, color="#203018", active=False, children=[
        label("Text", "Loading...", pos=(0, 60), font=40), *tracked_bar("Bar", size=(600, 40), pos=(0, -40))])
