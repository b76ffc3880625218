"""The gameplay scene's dialogs: objective, pause, settings, success, failure, rating, loading."""
from ..helpers import bar, bind, button, comp, image, label, obj, rect
from .rewards import ask_for_advert
from .volumes import volume_rows

UI = "@ui"


def u(handler, arg=None):
    return [bind(UI, "UIScript", handler, arg)]


def exits():
    return [button("Restart", "Restart", u("Btn_Restart"), pos=(-240, -120)),
            button("Home", "Menu", u("Btn_MainMenu"), pos=(0, -120)),
            button("Levels", "Levels", u("BtnLevels"), pos=(240, -120)),
            button("Garage", "Garage", u("VehicleSelection"), pos=(0, -220))]


def objective():
    return image("Objective", "Panel", size=(760, 360), active=False, children=[
        label("Heading", "Objective", pos=(0, 130), size=(700, 60), font=40),
        label("ObjText", "", size=(680, 160), font=28),
        button("BtnOkay", "Okay", u("BtnOk"), pos=(0, -130))])


def pause_dialog():
    # The big banner shows while the game is paused, and goes with the dialog.
    return image("PauseDialog", "Panel", size=(760, 520), active=False,
                 extra=[comp("BigBannerAd", position="bottom", style="bigbanner")], children=[
        label("Heading", "Paused", pos=(0, 200), size=(600, 60), font=44),
        button("Resume", "Resume", u("Btn_Resume"), pos=(0, 90)),
        button("Settings", "Settings", u("Btn_Settings"), pos=(0, -10))] + exits())


def settings_dialog():
    return image("SettingsDialog", "Panel", size=(700, 360), active=False, children=[
        label("Heading", "Settings", pos=(0, 130), size=(500, 60), font=40)] + volume_rows("/HUD/SettingsDialog") + [
        button("Back", "Back", u("Settings_Back"), pos=(0, -120))])


def success_dialog():
    # As tall as the pause dialog, clear of the top row's buttons.
    return image("SuccessDialog", "Panel", size=(760, 520), active=False,
                 extra=[comp("AudioSource", clip="Success", playOnAwake=False)], children=[
                     label("Heading", "Well done!", pos=(0, 200), size=(600, 60), font=48, color="#ffe060"),
                     image("CoinIcon", "Coin", pos=(-90, 120), size=(60, 60)),
                     label("Score", "", pos=(30, 120), size=(200, 60), font=40, color="#ffd040"),
                     button("TwoX", "Double it", ask_for_advert(3), pos=(-240, 20)),
                     button("Next", "Next level", u("Btn_Next"), pos=(240, 20))] + exits())


def fail_panel():
    return image("FailPanel", "Panel", size=(760, 520), active=False,
                 extra=[comp("AudioSource", clip="Failure", playOnAwake=False), comp("LevelFailedPanel")], children=[
                     label("Heading", "Level failed", pos=(0, 200), size=(600, 60), font=48, color="#ff6040")] + exits())


def rate_popup():
    return image("RateUsPopup", "Panel", size=(640, 380), active=False, children=[
        label("Heading", "Enjoying the farm?", pos=(0, 140), size=(600, 60), font=36),
        obj("RateGroup", [rect(size=(500, 80))], [
            button("Star%d" % n, "", u("Stars", n), pos=(-200 + 100 * (n - 1), 0), size=(80, 80), sprite="Star")
            for n in range(1, 6)]),
        obj("StarImages", [rect(size=(500, 80), pos=(0, 0))], [
            image("S%d" % n, "Star", pos=(-200 + 100 * (n - 1), 0), size=(80, 80), active=False, color="#ffe060")
            for n in range(1, 6)]),
        obj("Faces", [rect(size=(120, 120), pos=(0, 80))], [
            image("F%d" % n, "Face", size=(100, 100), active=False) for n in range(1, 6)]),
        label("Response", "", pos=(0, -80), font=30),
        button("NoThanks", "No thanks", u("NoThanks"), pos=(0, -150)),
    ])
    # The fields and roads of every level lie within about 60 m of (0, 45).


def loading_screen():
    return image("LoadingScreen", None, stretch=True, color="#203018", active=False, children=[
        label("Text", "Loading...", pos=(0, 60), font=40), bar("Bar", size=(600, 40), pos=(0, -40))])
