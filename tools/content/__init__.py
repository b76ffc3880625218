"""The game's content tools: everything under content/ except the textures and sounds
(tools/make_assets.py) is laid out by these modules.

    helpers    the building blocks of scene files (objects, components, UI elements, bindings)
    facts      numbers the game shares: levels, tractors, crops, prices, start points
    assets     the asset lists (materials, meshes, sprites, sounds, the advertising ids)
    models/    what things are and look like, one module per kind of thing
    prefabs    writes every prefab
    levels     the 25 levels: routes, fields, parking, hazards, environments
    scenes/    one module per scene, and the menu's and the HUD's parts apart
"""
