"""Rewarded adverts in both scenes: the bindings of a reward button, the relay that passes a reward
on, and the menu's popup that offers coins for an advert when the player is short."""
from ..helpers import bind, button, comp, dialog, label, ref

REWARDS = "/Rewards"
SHORTAGE = "/Menu/Shortage"


def ask_for_advert(reward_id):
    """A reward button's bindings: what a completed advert grants, then the advert itself."""
    return [bind(REWARDS, "IdSetter", "GetId", reward_id), bind(REWARDS, "RewaredAdsEvents", "ShowRewaredAd")]


def relay(target, kind, handler):
    """Passes a reward earned on the first network on to one handler."""
    return comp("RewaredAdsEvents", onRewardedAdsDisplayed=[bind(target, kind, handler)])


def scene_relay():
    return relay(REWARDS, "RewardManager", "OnEndRewardedAds")


def more_coins(popup, pos):
    """Opens the shortage popup in place of an unlock popup, which its Back brings back."""
    return button("MoreCoins", "More coins", [bind(SHORTAGE, "notenoughcoins", "set_pre_panel", ref(popup)),
                                              bind(popup + "/MoreCoins", "ActiveSwitch", "Hide", ref(popup)),
                                              bind(popup + "/MoreCoins", "ActiveSwitch", "Show", ref(SHORTAGE))],
                  pos=pos, size=(220, 40), extra=[comp("ActiveSwitch")])


def shortage_popup():
    # Its advert pays through its own relay, which listens only while the popup is open; the reward
    # id it sets (5) grants nothing through the scene's relay, so nothing else is paid besides.
    return dialog("Shortage", size=(600, 320), active=False,
                  extra=[comp("notenoughcoins", alertscreen=ref(SHORTAGE + "/Alert")),
                         relay(SHORTAGE, "notenoughcoins", "onrewardcomplete")], children=[
                     label("Alert", "You need more coins", pos=(0, 90), size=(560, 60), font=34),
                     button("Back", "Back", [bind(SHORTAGE, "notenoughcoins", "back_btn_pressed")],
                            pos=(-140, -80)),
                     button("Watch", "Watch for 200", [bind(SHORTAGE, "notenoughcoins", "rewardcoinsbtnpressed", 200)] +
                            ask_for_advert(5), pos=(140, -80), size=(260, 80)),
                 ])
