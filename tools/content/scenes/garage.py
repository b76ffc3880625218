"""The garage: the tractors on show, their figures, buying and unlocking them."""
from ..facts import PRICES, VEHICLES
from ..helpers import bind, button, comp, dialog, image, label, obj, rect, ref, tracked_bar
from ..models.chassis import figures_name
from .paths import GARAGE as g, MAIN_MENU as mm, MISSIONS as ms
from .rewards import ask_for_advert, more_coins


def garage_panel():
    garage = obj("Garage", [rect(stretch=True), comp(
        "Garrage", fadeScreen=ref("/Menu/Fade"), MissionSelectionPanel=ref(ms), MainMenuPanel=ref(mm),
        tractors=[ref("/Showroom/Tractor%d" % v) for v in range(VEHICLES)],
        specs=[ref(g + "/Specs/Spec%d" % v) for v in range(VEHICLES)], prices=PRICES,
        nextBtn=ref(g + "/Next"), buyBtn=ref(g + "/Buy"), lockPic=ref(g + "/Lock"), price=ref(g + "/Price"),
        TotalEarning=ref(g + "/TotalEarning"), popscreen=ref(g + "/Popup"), alertscreen=ref(g + "/Alert"),
        # One advert unlocks a tractor (the popup's advert grants reward id 1), so the popup counts one.
        adsfillbar=ref(g + "/Popup/FillBar"), total_ads=[1] * VEHICLES, ads_count=ref(g + "/Popup/AdsCount"))], [
        obj("Specs", [rect(anchor=(0, 0.5), size=(320, 300), pos=(180, 0))], [
            image("Spec%d" % v, "Panel", size=(300, 240), active=False, extra=[
                comp("VehicleFiguresText", figures=figures_name(v), speed=ref(g + "/Specs/Spec%d/Speed" % v),
                     power=ref(g + "/Specs/Spec%d/Power" % v))], children=[
                label("Speed", "", pos=(0, 60), size=(280, 50), font=28),
                label("Power", "", pos=(0, 0), size=(280, 50), font=28),
                label("ForSale", "For sale", pos=(0, -70), size=(280, 50), font=26,
                      color="#ffd040", active=False)]) for v in range(VEHICLES)]),
        label("Price", "", pos=(0, -200), font=34, color="#ffd040", outline="#2a1a08"),
        label("TotalEarning", "", anchor=(0, 1), pos=(160, -40), size=(160, 60), font=30),  # in the score box
        button("Left", "", [bind(g, "Garrage", "LeftArrow")], icon="IconLeft", pos=(-260, 0), size=(90, 120)),
        button("Right", "", [bind(g, "Garrage", "RightArrow")], icon="IconRight", pos=(260, 0), size=(90, 120)),
        # In the bottom row between Back and Next, clear of the tractor on show.
        obj("Picks", [rect(anchor=(0.5, 0), size=(600, 80), pos=(0, 70))], [
            button("Pick%d" % v, str(v + 1), [bind(g, "Garrage", "Select_Sniper", v)], pos=(-180 + 120 * v, 0),
                   size=(90, 70)) for v in range(VEHICLES)]),
        button("Next", "Next", [bind(g, "Garrage", "Next")], anchor=(1, 0), pos=(-160, 70)),
        button("Buy", "Buy", [bind(g, "Garrage", "buybtnpressed")], anchor=(1, 0), pos=(-160, 70), active=False),
        image("Lock", "Lock", size=(120, 120), pos=(0, 60), active=False),
        button("Back", "Back", [bind(g, "Garrage", "Back")], anchor=(0, 0), pos=(140, 70)),
        # The title slides up into the top row, between the score and the coins.
        obj("Banner", [rect(anchor=(0.5, 1), size=(500, 64), pos=(0, -78)), comp("PositionTween", to=[0, 40, 0])],
            [label("Title", "Garage", size=(500, 64), font=46, color="#f8e080", outline="#2a1a08")]),
        obj("Badge", [rect(anchor=(0, 1), size=(100, 100), pos=(80, -150)), comp("Image", sprite="Star"),
                      comp("PositionTween", to=[0, 10, 0])]),
        # Last, so that its veil lies over everything else of the garage.
        dialog("Popup", size=(640, 400), active=False, children=[
            label("Heading", "Unlock this tractor", pos=(0, 150), size=(600, 60), font=36),
            label("AdsCaption", "Adverts still to watch:", pos=(-30, 82), size=(400, 50), font=28),
            label("AdsCount", "", pos=(200, 82), size=(60, 50), font=30, color="#ffd040"),
            *tracked_bar("FillBar", pos=(0, 30)),
            button("Coins", "Buy with coins", [bind(g, "Garrage", "Buy")], pos=(-150, -55), size=(260, 80)),
            button("WatchAd", "Watch an ad", ask_for_advert(1), pos=(150, -55), size=(260, 80)),
            more_coins(g + "/Popup", (0, -135)),
            button("Close", "X", [bind(g, "Garrage", "backbtnpressedpopscreen")], pos=(290, 170), size=(60, 60)),
        ]),
        label("Alert", "Not enough coins", pos=(0, -120), font=30, color="#ff6040", outline="#2a1a08", active=False),
    ], active=False)
    return garage
