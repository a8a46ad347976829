#!/usr/bin/env python3
"""Copies the icons the game uses out of the Fluent Emoji Flat icon set (MIT, Microsoft) into
assets/art/icons/, one SVG each. The set comes from the npm package @iconify-json/fluent-emoji-flat:

    npm install --prefix /tmp/art @iconify-json/fluent-emoji-flat@1.2.6
    python3 tools/art/extract_icons.py /tmp/art/node_modules

Changing the selection below and running it again is the whole update; the build never needs the
network. The licence and attribution are in assets/art/LICENSES.md."""
import json
import os
import sys

# Our file name -> the icon's name in the set.
SELECTION = {
    "coin": "coin", "gem": "gem-stone", "energy": "high-voltage", "ticket": "admission-tickets",
    "fish": "fish", "cookie": "cookie", "star": "star", "glowing_star": "glowing-star", "crown": "crown",
    "trophy": "trophy", "gift": "wrapped-gift", "lock": "locked", "heart": "red-heart", "fire": "fire",
    "snowflake": "snowflake", "lightning": "high-voltage", "collision": "collision", "dizzy": "dizzy",
    "sparkles": "sparkles", "tornado": "tornado", "comet": "comet", "droplet": "droplet", "bomb": "bomb",
    "leaf": "leaf-fluttering-in-wind", "herb": "herb", "rock": "rock", "bone": "bone", "paw": "paw-prints",
    "shield": "shield", "crossed_swords": "crossed-swords", "up_arrow": "up-arrow", "down_arrow": "down-arrow",
    "money_bag": "money-bag", "medal": "sports-medal", "scroll": "scroll", "books": "books", "gear": "gear",
    "speaker": "speaker-high-volume", "hourglass": "hourglass-not-done", "check": "check-mark-button",
    "cross": "cross-mark", "plus": "plus", "crystal_ball": "crystal-ball", "magic_wand": "magic-wand",
    "package": "package", "calendar": "calendar", "envelope": "envelope", "busts": "busts-in-silhouette",
    "chart": "bar-chart", "cooking": "cooking", "game_die": "game-die", "ferris_wheel": "ferris-wheel",
    "globe": "globe-with-meridians", "key": "key", "sun": "sun", "moon": "crescent-moon", "rainbow": "rainbow",
    "tennis": "tennis", "flying_disc": "flying-disc", "bubbles": "bubbles", "musical_note": "musical-note",
    "flower": "blossom", "cactus": "cactus", "mushroom": "mushroom", "chestnut": "chestnut",
    "shopping_bags": "shopping-bags", "pill": "pill", "zzz": "zzz", "party": "party-popper",
    "film": "film-frames", "cat_face": "cat-face", "dog_face": "dog-face", "bell": "bell",
}


def main():
    modules = sys.argv[1] if len(sys.argv) > 1 else "node_modules"
    source = os.path.join(modules, "@iconify-json", "fluent-emoji-flat", "icons.json")
    with open(source, encoding="utf-8") as f:
        icons = json.load(f)
    out = os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art", "icons")
    os.makedirs(out, exist_ok=True)
    width, height = icons.get("width", 16), icons.get("height", 16)
    aliases = icons.get("aliases", {})
    for ours, theirs in sorted(SELECTION.items()):
        name = theirs
        while name not in icons["icons"] and name in aliases:
            name = aliases[name]["parent"]
        icon = icons["icons"][name]
        w, h = icon.get("width", width), icon.get("height", height)
        svg = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
               f'{icon["body"]}</svg>\n')
        with open(os.path.join(out, ours + ".svg"), "w", encoding="utf-8") as f:
            f.write(svg)
    print(f"{len(SELECTION)} icons written to {os.path.normpath(out)}")


if __name__ == "__main__":
    main()
