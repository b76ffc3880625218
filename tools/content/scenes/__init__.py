"""One module per scene, and the menu's and the HUD's parts apart."""
