"""The rewards of the menu: the popup that offers coins for an advert when the player is short."""
from ..helpers import bind, button, comp, dialog, image, label, ref


def shortage_popup():
    return dialog("Shortage", size=(600, 320), active=False,
                 extra=[comp("notenoughcoins", alertscreen=ref("/Menu/Shortage/Alert"))], children=[
                     label("Alert", "You need more coins", pos=(0, 90), size=(560, 60), font=34),
                     button("Back", "Back", [bind("/Menu/Shortage", "notenoughcoins", "back_btn_pressed")],
                            pos=(-140, -80)),
                     button("Watch", "Watch for 200", [bind("/Menu/Shortage", "notenoughcoins",
                                                            "rewardcoinsbtnpressed", 200)], pos=(140, -80),
                            size=(260, 80)),
                 ])
