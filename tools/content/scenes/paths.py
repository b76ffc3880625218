"""Where the panels of the menu scene lie, for the references between them."""

MAIN_MENU = "/Menu/MainMenu"
GARAGE = "/Menu/Garage"
MISSIONS = "/Menu/Missions"
SETTINGS = "/Menu/SettingsPanel"
CONTROLS = "/Menu/ControlsPanel"
