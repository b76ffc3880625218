#!/usr/bin/env python3
"""Lays out the game's content: content/scenes/{Splash,Menu,GamePlay}.json, content/prefabs/*.json
and content/assets/*.json, from the modules of tools/content/. Run it after changing a level, then
`furrowline validate`:
    python3 tools/make_assets.py && python3 tools/make_content.py [--out DIR]
"""
import argparse
import os

from content import assets, helpers, meshes, prefabs
from content.scenes import gameplay, menu, splash


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--out", help="the content folder to write (default: the repository's content/)")
    args = parser.parse_args()
    if args.out:
        helpers.OUT[0] = os.path.abspath(args.out)
    meshes.write_meshes()
    assets.manifests()
    prefabs.prefabs()
    helpers.write("scenes/Splash.json", splash.splash_scene())
    helpers.write("scenes/Menu.json", menu.menu_scene())
    helpers.write("scenes/GamePlay.json", gameplay.gameplay_scene())


if __name__ == "__main__":
    main()
