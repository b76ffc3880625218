"""The game's content tools: everything under content/ except the textures and sounds
(tools/make_assets.py) is laid out by these modules.

    helpers    the building blocks of scene files (objects, components, UI elements, bindings)
    facts      numbers the game shares: levels, tractors, crops, prices, start points
    assets     the asset lists (materials, meshes, sprites, sounds, the advertising ids)
    meshes     every mesh file of content/meshes/, by asset name, and what builds it
    models/    what things are and look like, one module per kind of thing:
                 mesh           the mesh builder and the mesh file it writes
                 tractor_look   the tractors' bodies and glass; wheel: their tyres
                 tractor        the tractor prefabs, in the child order the game reads; lamps: their lights
                 chassis, solids   what is physical apart from the looks: bodies, wheels, hitch, colliders
                 implements     plough, seed drill, sprayer, header; haulage: trailer, bales, car
                 farmer         the farmer's body, joints and motions, and the seated driver
                 crops, field   the five crops' plants, the worked ground, the patches and paddies
                 farmyard, plants, road, scenery   buildings, trees and hedges, roads, what else stands
    prefabs    writes every prefab
    levels     the 25 levels: routes, fields, parking, hazards, environments
    scenes/    one module per scene, and the menu's and the HUD's parts apart (menu_farm: the farm
               behind the menus and the garage's turntable)
"""
