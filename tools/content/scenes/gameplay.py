"""The gameplay scene: all 25 levels at once, the four tractors, the farmer, the cameras and the HUD."""
from ..facts import DOOR, FARMER_START, FIRST_CITY_LEVEL, LEVELS, REWARDS, START, VEHICLES
from .. import map_icons as icon
from ..helpers import FADE_CLIP, bind, comp, mesh, obj, ref, sound
from ..models import farmer
from ..levels import environment, level_group, level_props, objective
from .hud import hud
from .rewards import scene_relay
from .volumes import volumes


def marker(colour):
    return comp("DrawGimzo", size=0.5, colors=colour)


def gameplay_scene():
    L_ = range(LEVELS)
    ui = comp("UIScript", LevelsParent=ref("/Levels"), posParent=ref("/VehicleStarts"),
              farmerPOSParent=ref("/FarmerStarts"), envLevl=[ref("/Environments/Env%d" % L) for L in L_],
              props=[ref("/LevelProps/Props%d" % L) for L in L_],
              tractorArr=[ref("/Vehicles/Tractor%d" % v) for v in range(VEHICLES)], farmer=ref("/Farmer"),
              walking_object=ref("/HUD/WalkHint"), fade_image=ref("/HUD/Flash"), fadeScreen=ref("/HUD/FadeScreen"),
              loadingScreenBG=ref("/HUD/LoadingScreen"), objText=ref("/HUD/Objective/ObjText"),
              objTextArray=[objective(L) for L in L_], scoreArray=REWARDS, btn_okay=ref("/HUD/Objective/BtnOkay"),
              daySkyBox="DaySky", nightSkyBox="NightSky", objective=ref("/HUD/Objective"), letterPause=0.02,
              dia_pause=ref("/HUD/PauseDialog"), dia_success=ref("/HUD/SuccessDialog"),
              dia_settings=ref("/HUD/SettingsDialog"), scoreText=ref("/HUD/SuccessDialog/Score"),
              two_x=ref("/HUD/SuccessDialog/TwoX"), rateUsPopup=ref("/HUD/RateUsPopup"),
              rateGroup=ref("/HUD/RateUsPopup/RateGroup"),
              stars=[ref("/HUD/RateUsPopup/StarImages/S%d" % n) for n in range(1, 6)],
              emojis=[ref("/HUD/RateUsPopup/Faces/F%d" % n) for n in range(1, 6)],
              rateUsResponse=ref("/HUD/RateUsPopup/Response"), loadingBar=ref("/HUD/LoadingScreen/Bar"),
              lvlFail=ref("/HUD/FailPanel"))
    extras = obj("LevelProps2", children=[obj("Extra%d" % L, children=[
        mesh("Crate", "Painted", "Crate", (6, 0, -3), rotation=(0, 15 * L % 90, 0))], active=False) for L in L_])
    vehicle_props = obj("VehicleProps", [comp(
        "PropsForLevels", tractorArr=[ref("/VehicleProps/Sign%d" % v) for v in range(VEHICLES)],
        props=[ref("/LevelProps2/Extra%d" % L) for L in L_], t1y=0.53, t2y=0.41)], [
        obj("Sign%d" % v, children=[mesh("Flag%d" % v, "Painted", "Flag", (4, 0, -2.6))], active=False)
        for v in range(VEHICLES)])
    return {"sky": "DaySky", "clips": {
        # In real time: the success dialog stops the game's time while its fade is still dark.
        "Fade": dict(FADE_CLIP, unscaled=True),
        # The farmer climbs in in full view; a short dip as he leaves (at 2 s) covers his taking the seat,
        # and the panel's event finishes the entry.
        "Dim": {"length": 2.1, "tracks": [{"property": "alpha", "keys": [{"time": 0, "value": 0}, {"time": 1.7, "value": 0},
                                                                        {"time": 2.0, "value": 0.55}, {"time": 2.1, "value": 0.4}]}],
                "events": [{"time": 2.1, "handler": "CallEnterFunction"}]}},
        "objects": [
            obj("Game", [comp("AudioSource", clip="Tick", playOnAwake=False), ui], id="ui"),
            obj("Rewards", [comp("RewardManager", coinText=ref("/HUD/CoinLabel")), comp("IdSetter"), scene_relay()]),
            obj("Sun", [comp("Light", color="#fff2dc", intensity=1.0, ambient="#59595a")],
                rotation=[50, -30, 0]),
            obj("Levels", children=[level_group(L) for L in L_]),
            obj("Environments", children=[environment(L) for L in L_]),
            obj("LevelProps", children=[level_props(L) for L in L_]),
            extras,
            # The start points and the respawn marker show in the debug overlay (F3).
            obj("VehicleStarts", children=[obj("Start%d" % L, [marker("#30d040")], position=list(START)) for L in L_]),
            obj("FarmerStarts", children=[obj("FarmerStart%d" % L, [marker("#f0c020")], position=list(FARMER_START),
                                              rotation=[0, 35, 0]) for L in L_]),
            obj("Vehicles", children=[{"prefab": "Tractor%d" % v, "name": "Tractor%d" % v, "active": False,
                                       "position": list(START)} for v in range(VEHICLES)]),
            vehicle_props,
            obj("RespawnMarker", [marker("#e03030")], position=list(START)),
            {"prefab": "Farmer", "name": "Farmer", "components": [
                comp("Rigidbody", isKinematic=True), comp("CapsuleCollider", radius=0.35, height=1.8, center=[0, 0.9, 0]),
                comp("FarmerController", onStand=[bind("/Farmer", "movingControl", "idle")],
                     onWalk=[bind("/Farmer", "movingControl", "walk")], onRun=[bind("/Farmer", "movingControl", "run")],
                     onClimb=[bind("/Farmer", "Animator", "SetTrigger", "climb")]),
                comp("Animator", clip="FarmerIdle", states=farmer.STATES, stateClips=farmer.STATE_CLIPS),
                comp("movingControl"),
                comp("TractorEntry", doorBtn=ref("/HUD/DoorButton"), dimAnim=ref("/HUD/DimPanel"), farmer=ref("/Farmer"),
                     farmerCam=ref("/FarmerCam"), farmerCanvas=ref("/HUD/FootControls"), Kelm_Cam=ref("/Kelm_Cam"),
                     Kelm_Canvas=ref("/HUD/Driving"),
                     tractorArr=[ref("/Vehicles/Tractor%d" % v) for v in range(VEHICLES)],
                     arrow=[ref("/Kelm_Cam/Arrow")],
                     personPoint=[ref("/PersonPoints/Point%d" % v) for v in range(VEHICLES)],
                     foot_step_Sound="Footstep", door_open_sound="Door")]},
            obj("FarmerCam", [comp("Camera", fieldOfView=60), comp("FarmerCamera", target=ref("/Farmer"))],
                position=[-7, 2.5, -9], rotation=[12, 30, 0]),
            obj("Kelm_Cam", [comp("Camera", fieldOfView=60, farClip=600), comp("ChaseCamera")], [
                obj("Arrow", [comp("DirectionArrow", LevelsParent=ref("/Levels"),
                                   finalDest_OffRoad=[ref("/Levels/Level%d/Route" % L) for L in L_],
                                   finalDest_City=[ref("/Levels/Level%d/Route" % L) for L in range(FIRST_CITY_LEVEL, LEVELS)],
                                   arrowIcon=ref("/Templates/CheckpointMarker"))],
                    [mesh("Cube", "Marker", "Shaft", (0, 0, 0), (0.15, 0.1, 0.9)),
                     mesh("Cube", "Marker", "Tip", (0, 0, 0.5), (0.45, 0.1, 0.3), rotation=(0, 45, 0))],
                    position=[0, -0.6, 4])], active=False),
            obj("DoorTrigger", [comp("BoxCollider", isTrigger=True, size=[1.4, 2, 2.4])],
                # where the farmer climbs from: at the foot of the steps, facing the tractor
                [obj("Step", position=[0.75, -DOOR[1], -0.15], rotation=[0, 90, 0])],
                tag="DoorTrigger", position=list(DOOR)),
            obj("PersonPoints", children=[obj("Point%d" % v, children=[
                mesh("Cylinder", "Marker", "Ring", (DOOR[0] - 0.3, 0.02, DOOR[2]), (1.2, 0.02, 1.2), shadows=False)],
                active=False)
                for v in range(VEHICLES)]),
            # The guidance arrow's marker at the next checkpoint: ringed on the minimap.
            obj("Templates", children=[icon.on({"prefab": "CheckpointMarker", "name": "CheckpointMarker"},
                                               icon.next_checkpoint())], active=False),
            sound("ClickSound", "Click"),
            sound("Door_Open", "Door"),
            sound("Foot_Steps", "Footstep"),
            sound("EngineSound", "Engine", loop=True),
            sound("HornSound", "Horn", loop=True),
            obj("AudioSource", [comp("AudioSource", clip="LevelMusic", loop=True, playOnAwake=True)]),
            obj("Listener", [comp("AudioListener")]),
            volumes("/HUD/SettingsDialog"),
            hud(),
        ]}

