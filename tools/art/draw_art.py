#!/usr/bin/env python3
"""Draws the game's own pictures (flat shapes, dark outlines, soft shadows) into assets/art/ and
writes the art index assets/art/index.json: figure parts, patterns, hats and weapons, portraits of
the 30 heroes and the 20 dogs' heads, the six worlds' backdrops, frames, effects and the fallback
families. Run it after changing a look or a shape:  python3 tools/art/draw_art.py
Icons from the icon set are copied by extract_icons.py; this script only names them."""
import json
import os

ROOT = os.path.normpath(os.path.join(os.path.dirname(__file__), "..", "..", "assets", "art"))
INK = "#2b2536"   # every outline
W = 2.6           # outline width in part units


def svg(w, h, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">'
            f'{body}</svg>\n')


def write(path, text):
    full = os.path.join(ROOT, path)
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as f:
        f.write(text)


def o(extra=""):
    return f'stroke="{INK}" stroke-width="{W}" stroke-linejoin="round" stroke-linecap="round" {extra}'

# ---------------------------------------------------------------- cat parts (white: tinted by fur)
CAT_BODY = svg(48, 66, f'<ellipse cx="24" cy="34" rx="21" ry="30" fill="#fff" {o()}/>'
               '<ellipse cx="29" cy="38" rx="11" ry="19" fill="#f1ece6"/>')
CAT_HEAD = svg(64, 62, f'<path d="M8 30 L6 2 L24 16 Z" fill="#fff" {o()}/><path d="M56 30 L58 2 L40 16 Z" fill="#fff" {o()}/>'
               '<path d="M10 24 L9 8 L20 17 Z" fill="#f4b8c4"/><path d="M54 24 L55 8 L44 17 Z" fill="#f4b8c4"/>'
               f'<ellipse cx="32" cy="36" rx="27" ry="23" fill="#fff" {o()}/>')
CAT_FACE = svg(64, 62, '<ellipse cx="34" cy="33" rx="5" ry="6.5" fill="#fff" stroke="#2b2536" stroke-width="1.5"/>'
               '<ellipse cx="50" cy="33" rx="5" ry="6.5" fill="#fff" stroke="#2b2536" stroke-width="1.5"/>'
               '<circle cx="36" cy="34" r="3.2" fill="#2b2536"/><circle cx="52" cy="34" r="3.2" fill="#2b2536"/>'
               '<circle cx="37" cy="32.5" r="1.1" fill="#fff"/><circle cx="53" cy="32.5" r="1.1" fill="#fff"/>'
               '<path d="M42 41 L46 41 L44 44 Z" fill="#e5707e" stroke="#2b2536" stroke-width="1"/>'
               '<path d="M44 44 Q41 48 38 46 M44 44 Q47 48 50 46" fill="none" stroke="#2b2536" stroke-width="1.4"/>'
               '<path d="M56 42 L63 40 M56 45 L63 46 M30 42 L23 40 M30 45 L23 46" stroke="#2b2536" stroke-width="1"/>')
CAT_TAIL = svg(40, 60, f'<path d="M34 56 C14 54 4 40 10 24 C14 12 22 6 28 4" fill="none" stroke="{INK}" stroke-width="13" stroke-linecap="round"/>'
               '<path d="M34 56 C14 54 4 40 10 24 C14 12 22 6 28 4" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round"/>')
CAT_LEG = svg(16, 26, f'<rect x="2" y="1" width="12" height="22" rx="6" fill="#fff" {o()}/>'
              '<rect x="3" y="18" width="10" height="5" rx="2.5" fill="#f1ece6"/>')
CAT_ARM = svg(14, 30, f'<rect x="2" y="1" width="10" height="26" rx="5" fill="#fff" {o()}/>'
              f'<circle cx="7" cy="24" r="5.5" fill="#fff" {o()}/>')
SHADOW = svg(80, 16, '<ellipse cx="40" cy="8" rx="38" ry="7" fill="#000" fill-opacity="0.28"/>')

# patterns: white shapes, tinted by the look's pattern colour; each has a body and a head piece
PATTERNS = {
    "stripes": (
        svg(48, 66, '<path d="M6 22 L22 26 L6 30 Z M4 36 L24 40 L4 44 Z M8 50 L22 53 L10 57 Z" fill="#fff"/>'),
        svg(64, 62, '<path d="M28 14 L32 26 L36 14 Z M20 16 L26 26 L24 15 Z M40 15 L38 26 L44 16 Z" fill="#fff"/>')),
    "spots": (
        svg(48, 66, '<circle cx="12" cy="22" r="5" fill="#fff"/><circle cx="16" cy="44" r="6" fill="#fff"/><circle cx="34" cy="14" r="4" fill="#fff"/>'),
        svg(64, 62, '<circle cx="18" cy="30" r="6" fill="#fff"/><circle cx="30" cy="19" r="4" fill="#fff"/>')),
    "patch": (
        svg(48, 66, '<path d="M4 30 C6 12 20 4 30 6 C22 18 18 30 4 30 Z" fill="#fff"/>'),
        svg(64, 62, '<path d="M7 28 L6 3 L24 16 Q18 30 8 40 Z" fill="#fff"/><ellipse cx="48" cy="28" rx="9" ry="8" fill="#fff"/>')),
    "mask": (
        svg(48, 66, '<path d="M4 58 Q24 66 44 58 L44 62 Q24 68 4 62 Z" fill="#fff"/>'),
        svg(64, 62, '<path d="M22 28 Q42 20 60 28 L60 38 Q42 34 22 40 Z" fill="#fff"/>')),
    "tuxedo": (
        svg(48, 66, '<path d="M4 30 C4 10 16 4 24 4 C18 20 20 44 28 64 L14 62 C6 56 4 44 4 30 Z" fill="#fff"/>'),
        svg(64, 62, '<path d="M6 30 L6 2 L24 16 L40 15 L58 2 L58 30 Q46 22 40 28 Q36 40 34 56 Q14 54 6 40 Z" fill="#fff"/>')),
    "socks": (
        svg(48, 66, '<path d="M20 64 L40 64 L38 58 L22 58 Z" fill="#fff"/>'),
        svg(64, 62, '<ellipse cx="44" cy="48" rx="12" ry="7" fill="#fff"/>')),
}

# hats and headgear: white, tinted by the look's hat colour, unless coloured
HATS = {
    "helmet": svg(56, 38, f'<path d="M4 34 Q4 4 28 4 Q52 4 52 34 Z" fill="#fff" {o()}/><rect x="2" y="28" width="52" height="8" rx="3" fill="#d8d8e0" {o()}/><path d="M28 4 L28 -2" stroke="{INK}" stroke-width="4"/>'),
    "wizard": svg(56, 38, f'<path d="M8 34 L30 0 L46 34 Z" fill="#fff" {o()}/><rect x="2" y="30" width="52" height="7" rx="3" fill="#fff" {o()}/><circle cx="30" cy="16" r="3" fill="#ffd84d"/>'),
    "hood": svg(56, 38, f'<path d="M2 38 Q0 4 28 2 Q56 4 54 38 L46 38 Q46 14 28 12 Q10 14 10 38 Z" fill="#fff" {o()}/>'),
    "headband": svg(56, 38, f'<rect x="4" y="24" width="48" height="9" rx="3" fill="#fff" {o()}/><path d="M4 28 L-4 36 L2 24" fill="#fff" {o()}/>'),
    "crown": svg(56, 38, f'<path d="M6 34 L4 8 L16 20 L28 4 L40 20 L52 8 L50 34 Z" fill="#ffd04a" {o()}/><circle cx="28" cy="24" r="4" fill="#e5455a"/>'),
    "cap": svg(56, 38, f'<path d="M6 32 Q6 8 28 8 Q50 8 50 32 Z" fill="#fff" {o()}/><path d="M44 30 L60 32 L44 36 Z" fill="#fff" {o()}/>'),
    "bandana": svg(56, 38, f'<path d="M4 32 Q4 10 28 10 Q52 10 52 32 Z" fill="#fff" {o()}/><circle cx="18" cy="22" r="2" fill="#fff" stroke="{INK}" stroke-width="1"/><circle cx="34" cy="18" r="2" fill="#fff" stroke="{INK}" stroke-width="1"/><path d="M6 30 L-4 24 L0 36 Z" fill="#fff" {o()}/>'),
    "flower": svg(56, 38, '<circle cx="40" cy="22" r="7" fill="#fff"/><circle cx="48" cy="16" r="7" fill="#fff"/><circle cx="48" cy="28" r="7" fill="#fff"/><circle cx="56" cy="22" r="7" fill="#fff"/><circle cx="48" cy="22" r="5" fill="#ffd84d"/>'),
    "horns": svg(56, 38, f'<path d="M10 34 Q0 14 8 2 Q14 20 22 30 Z" fill="#fff" {o()}/><path d="M46 34 Q56 14 48 2 Q42 20 34 30 Z" fill="#fff" {o()}/>'),
    "goggles": svg(56, 38, f'<rect x="2" y="22" width="52" height="6" fill="#6b5a4a"/><circle cx="36" cy="25" r="8" fill="#9fe3ff" {o()}/><circle cx="50" cy="25" r="7" fill="#9fe3ff" {o()}/>'),
    "leaf": svg(56, 38, f'<path d="M28 34 Q14 14 30 2 Q44 16 28 34 Z" fill="#fff" {o()}/><path d="M28 32 L30 8" stroke="{INK}" stroke-width="1.5"/>'),
    "beret": svg(56, 38, f'<ellipse cx="26" cy="26" rx="26" ry="10" fill="#fff" {o()}/><circle cx="26" cy="14" r="3" fill="#fff" {o()}/>'),
}

# weapons and tools, held in the front paw, drawn pointing up from the grip at the bottom
WEAPONS = {
    "sword": svg(20, 76, f'<path d="M10 2 L16 14 L16 52 L4 52 L4 14 Z" fill="#e6eef5" {o()}/><path d="M10 8 L10 50" stroke="#b9c6d2" stroke-width="2"/><rect x="0" y="52" width="20" height="6" rx="2" fill="#c89b3c" {o()}/><rect x="7" y="58" width="6" height="14" rx="2" fill="#7a4a2a" {o()}/>'),
    "hammer": svg(40, 76, f'<rect x="17" y="20" width="6" height="54" rx="2" fill="#8a5a34" {o()}/><rect x="2" y="4" width="36" height="22" rx="4" fill="#9aa3ad" {o()}/><rect x="2" y="4" width="8" height="22" fill="#7d8791"/>'),
    "spear": svg(20, 90, f'<rect x="8" y="18" width="5" height="70" rx="2" fill="#8a5a34" {o()}/><path d="M10 1 L18 20 L10 26 L2 20 Z" fill="#dfe7ee" {o()}/><path d="M4 28 L16 28" stroke="#d94f4f" stroke-width="4"/>'),
    "axe": svg(40, 80, f'<rect x="17" y="8" width="6" height="70" rx="2" fill="#8a5a34" {o()}/><path d="M20 8 Q40 10 38 34 Q30 26 20 28 Z" fill="#cfd8e0" {o()}/><path d="M20 10 Q4 14 6 30 Q12 24 20 26 Z" fill="#b8c3cc" {o()}/>'),
    "claws": svg(30, 34, f'<path d="M6 30 Q2 12 8 2 Q10 16 12 30 Z M14 30 Q12 10 18 0 Q20 16 20 30 Z M22 30 Q22 12 28 4 Q28 18 27 30 Z" fill="#f2f2f5" {o()}/><rect x="2" y="26" width="26" height="7" rx="3" fill="#6b4b8a" {o()}/>'),
    "staff": svg(26, 96, f'<rect x="10" y="20" width="6" height="74" rx="3" fill="#7b5232" {o()}/><path d="M13 22 Q0 14 6 4 Q13 -2 20 4 Q26 14 13 22 Z" fill="#6fd08c" {o()}/><circle cx="13" cy="11" r="5" fill="#d9ffe4"/>'),
    "slingshot": svg(30, 60, f'<path d="M15 58 L15 30 M15 32 L4 6 M15 32 L26 6" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/><path d="M15 58 L15 30 M15 32 L4 6 M15 32 L26 6" fill="none" stroke="#a0693d" stroke-width="4.5" stroke-linecap="round"/><path d="M4 8 Q15 22 26 8" fill="none" stroke="#e0655a" stroke-width="2.5"/>'),
    "wand": svg(20, 62, f'<rect x="8" y="16" width="5" height="44" rx="2" fill="#3d3350" {o()}/><path d="M10 0 L13 8 L20 8 L14 13 L16 21 L10 16 L4 21 L6 13 L0 8 L7 8 Z" fill="#ffd84d" {o()}/>'),
    "cannon": svg(34, 66, f'<rect x="6" y="4" width="22" height="46" rx="6" fill="#4d5663" {o()}/><rect x="3" y="2" width="28" height="9" rx="3" fill="#6d7886" {o()}/><rect x="12" y="48" width="10" height="16" rx="3" fill="#8a5a34" {o()}/><circle cx="17" cy="30" r="4" fill="#e0b84a"/>'),
    "bow": svg(30, 80, f'<path d="M8 2 Q34 40 8 78" fill="none" stroke="{INK}" stroke-width="8" stroke-linecap="round"/><path d="M8 2 Q34 40 8 78" fill="none" stroke="#b07a3f" stroke-width="4.5" stroke-linecap="round"/><path d="M8 2 L8 78" stroke="#f4f0e8" stroke-width="1.5"/>'),
    "flag": svg(40, 90, f'<rect x="4" y="4" width="5" height="84" rx="2" fill="#8a5a34" {o()}/><path d="M9 6 L38 14 L9 28 Z" fill="#e5455a" {o()}/>'),
    "drum": svg(40, 40, f'<rect x="4" y="10" width="32" height="26" rx="4" fill="#d94f4f" {o()}/><ellipse cx="20" cy="10" rx="16" ry="6" fill="#f6efe0" {o()}/><path d="M6 16 L34 34 M34 16 L6 34" stroke="#ffd84d" stroke-width="2"/>'),
    "lantern": svg(30, 60, f'<path d="M15 2 L15 14" stroke="{INK}" stroke-width="3"/><rect x="5" y="14" width="20" height="30" rx="6" fill="#ffcf4d" {o()}/><rect x="9" y="20" width="12" height="18" rx="4" fill="#fff6c0"/><rect x="9" y="44" width="12" height="14" rx="3" fill="#8a5a34" {o()}/>'),
}

for name, text in [("cat_body", CAT_BODY), ("cat_head", CAT_HEAD), ("cat_face", CAT_FACE), ("cat_tail", CAT_TAIL),
                   ("cat_leg", CAT_LEG), ("cat_arm", CAT_ARM), ("shadow", SHADOW)]:
    write(f"parts/{name}.svg", text)
for name, (body, head) in PATTERNS.items():
    write(f"parts/pattern_{name}_body.svg", body)
    write(f"parts/pattern_{name}_head.svg", head)
for name, text in HATS.items():
    write(f"parts/hat_{name}.svg", text)


def held(text, width=40, height=90):
    """A held thing on one canvas: centred, its grip at the bottom edge, so every weapon fits one box."""
    w = float(text.split('width="', 1)[1].split('"', 1)[0])
    h = float(text.split('height="', 1)[1].split('"', 1)[0])
    k = min(width / w, height / h, 1.0)
    body = text.split(">", 1)[1].rsplit("</svg>", 1)[0]
    return svg(width, height, f'<g transform="translate({(width - w * k) / 2:.1f} {height - h * k:.1f}) scale({k:.3f})">{body}</g>')


for name, text in WEAPONS.items():
    write(f"parts/weapon_{name}.svg", held(text))

# ---------------------------------------------------------------- dog parts (side view, four legs)
DOG_BODY = svg(70, 40, f'<ellipse cx="35" cy="20" rx="32" ry="17" fill="#fff" {o()}/><ellipse cx="42" cy="26" rx="18" ry="8" fill="#efe9e2"/>')
DOG_HEAD = svg(56, 48, f'<ellipse cx="24" cy="24" rx="20" ry="19" fill="#fff" {o()}/><ellipse cx="42" cy="31" rx="13" ry="10" fill="#fff" {o()}/>'
               '<ellipse cx="53" cy="27" rx="4" ry="3.5" fill="#2b2536"/>'
               '<ellipse cx="32" cy="20" rx="4" ry="5" fill="#fff" stroke="#2b2536" stroke-width="1.4"/><circle cx="33" cy="21" r="2.6" fill="#2b2536"/>'
               '<path d="M44 38 Q48 41 52 37" fill="none" stroke="#2b2536" stroke-width="1.5"/>'
               '<path d="M30 22 Q33 16 37 20" fill="none" stroke="#2b2536" stroke-width="1.6"/>')
DOG_EAR = svg(20, 30, f'<path d="M6 2 Q18 4 17 20 Q14 30 6 26 Q0 14 6 2 Z" fill="#fff" {o()}/>')
DOG_EAR_UP = svg(20, 30, f'<path d="M2 28 L8 2 L18 26 Z" fill="#fff" {o()}/>')
DOG_TAIL = svg(24, 30, f'<path d="M20 28 Q4 24 6 4" fill="none" stroke="{INK}" stroke-width="10" stroke-linecap="round"/><path d="M20 28 Q4 24 6 4" fill="none" stroke="#fff" stroke-width="5.5" stroke-linecap="round"/>')
DOG_LEG = svg(14, 26, f'<rect x="2" y="1" width="10" height="23" rx="5" fill="#fff" {o()}/>')
write("parts/dog_body.svg", DOG_BODY)
write("parts/dog_head.svg", DOG_HEAD)
write("parts/dog_ear.svg", DOG_EAR)
write("parts/dog_ear_up.svg", DOG_EAR_UP)
write("parts/dog_tail.svg", DOG_TAIL)
write("parts/dog_leg.svg", DOG_LEG)
DOG_GEAR = {
    "collar": svg(40, 14, f'<rect x="2" y="3" width="36" height="8" rx="4" fill="#e5455a" {o()}/><circle cx="30" cy="12" r="3" fill="#ffd84d" {o()}/>'),
    "spiked": svg(40, 18, f'<rect x="2" y="7" width="36" height="8" rx="4" fill="#3d3350" {o()}/><path d="M6 8 L9 1 L12 8 M16 8 L19 1 L22 8 M26 8 L29 1 L32 8" fill="#d8dde3" {o()}/>'),
    "bandana": svg(40, 24, f'<path d="M2 4 L38 4 L22 22 Z" fill="#3a7bd5" {o()}/><circle cx="14" cy="8" r="1.6" fill="#fff"/><circle cx="24" cy="10" r="1.6" fill="#fff"/>'),
    "biker": svg(56, 30, f'<path d="M4 28 Q4 4 28 4 Q52 4 52 28 Z" fill="#2f2f38" {o()}/><rect x="26" y="14" width="22" height="8" rx="3" fill="#ffb03b"/>'),
    "helmet": svg(56, 30, f'<path d="M4 28 Q4 2 28 2 Q52 2 52 28 Z" fill="#a9b3bd" {o()}/><rect x="2" y="22" width="52" height="7" rx="3" fill="#7d8791" {o()}/>'),
    "crown": svg(56, 30, f'<path d="M6 28 L4 4 L16 16 L28 2 L40 16 L52 4 L50 28 Z" fill="#ffd04a" {o()}/><circle cx="28" cy="19" r="4" fill="#3a7bd5"/>'),
    "pirate": svg(56, 30, f'<path d="M0 26 Q28 -6 56 26 Z" fill="#2b2536" {o()}/><circle cx="28" cy="16" r="4" fill="#fff"/>'),
    "muzzle": svg(24, 22, f'<rect x="2" y="2" width="20" height="18" rx="6" fill="none" stroke="#7d8791" stroke-width="3.5"/><path d="M2 11 L22 11 M12 2 L12 20" stroke="#7d8791" stroke-width="2.5"/>'),
    "armour": svg(70, 40, f'<path d="M6 20 Q8 2 35 2 Q62 2 64 20 L60 30 L10 30 Z" fill="#9aa3ad" {o()}/><path d="M20 4 L20 30 M35 2 L35 30 M50 4 L50 30" stroke="#7d8791" stroke-width="2"/>'),
    "cape": svg(70, 40, f'<path d="M60 6 Q30 0 4 12 L0 38 Q30 30 58 36 Z" fill="#b0303f" {o()}/>'),
    "scarf": svg(40, 24, f'<rect x="2" y="4" width="36" height="9" rx="4" fill="#7fd0ff" {o()}/><path d="M10 10 L6 22 L14 22 Z" fill="#7fd0ff" {o()}/>'),
    "shield": svg(34, 40, f'<path d="M2 4 L17 1 L32 4 Q32 28 17 38 Q2 28 2 4 Z" fill="#5b88c9" {o()}/><path d="M17 6 L17 32 M7 14 L27 14" stroke="#ffd84d" stroke-width="3"/>'),
    "bone": svg(16, 56, f'<rect x="5" y="6" width="6" height="44" fill="#fff8ea" {o()}/><circle cx="4" cy="6" r="4.5" fill="#fff8ea" {o()}/><circle cx="12" cy="6" r="4.5" fill="#fff8ea" {o()}/><circle cx="4" cy="50" r="4.5" fill="#fff8ea" {o()}/><circle cx="12" cy="50" r="4.5" fill="#fff8ea" {o()}/>'),
    "frisbee": svg(40, 16, f'<ellipse cx="20" cy="8" rx="18" ry="6" fill="#ff7a3d" {o()}/><ellipse cx="20" cy="7" rx="9" ry="2.5" fill="#ffb27d"/>'),
    "tennis": svg(34, 50, f'<rect x="6" y="2" width="22" height="34" rx="6" fill="#4d5663" {o()}/><circle cx="17" cy="8" r="6" fill="#d7f24a" {o()}/><rect x="12" y="36" width="10" height="12" rx="3" fill="#8a5a34" {o()}/>'),
    "bottle": svg(20, 44, f'<rect x="4" y="14" width="12" height="28" rx="4" fill="#5fbf7a" {o()}/><rect x="7" y="2" width="6" height="12" rx="2" fill="#5fbf7a" {o()}/><path d="M10 0 L10 -6" stroke="#ff7a3d" stroke-width="3"/>'),
    "sling": WEAPONS["slingshot"],
    "hammer": WEAPONS["hammer"],
    "anchor": svg(40, 56, f'<path d="M20 6 L20 48 M8 38 Q20 56 32 38 M12 14 L28 14" fill="none" stroke="{INK}" stroke-width="7" stroke-linecap="round"/><path d="M20 6 L20 48 M8 38 Q20 56 32 38 M12 14 L28 14" fill="none" stroke="#9aa3ad" stroke-width="3.5" stroke-linecap="round"/><circle cx="20" cy="5" r="4" fill="none" stroke="#9aa3ad" stroke-width="3"/>'),
    "trident": svg(30, 80, f'<rect x="13" y="18" width="5" height="60" rx="2" fill="#c8a24a" {o()}/><path d="M4 20 L4 4 M15 20 L15 0 M26 20 L26 4 M4 20 L26 20" fill="none" stroke="#c8a24a" stroke-width="4" stroke-linecap="round"/>'),
    "ice": svg(30, 80, f'<rect x="13" y="18" width="5" height="60" rx="2" fill="#6d8fb3" {o()}/><path d="M15 0 L26 18 L15 28 L4 18 Z" fill="#bfeaff" {o()}/>'),
}
for name, text in DOG_GEAR.items():
    write(f"parts/dog_{name}.svg", text)
for name in ("shield", "bone", "frisbee", "tennis", "bottle", "sling", "hammer", "anchor", "trident", "ice", "sword"):
    write(f"parts/dog_held_{name}.svg", held(DOG_GEAR.get(name, WEAPONS.get(name))))

# ---------------------------------------------------------------- looks
GROUP_RING = {1: "#e5455a", 2: "#4cc46a", 3: "#4a7fe0"}
# id: fur, pattern, pattern colour, hat, hat colour, weapon, eyes
HEROES = {
    1: ("#f08a3c", "stripes", "#b4521c", "headband", "#e5455a", "sword"),
    2: ("#9a7fc9", "spots", "#6a4f99", "helmet", "#a9b3bd", "hammer"),
    3: ("#b9b2a6", "patch", "#6f665c", "cap", "#4a7fe0", "spear"),
    4: ("#e9e4dc", "mask", "#8a8f99", "helmet", "#c8d0d8", "axe"),
    5: ("#c0703a", "stripes", "#7a3f1a", "bandana", "#2f2f38", "claws"),
    6: ("#8fbf6a", "socks", "#fff6e0", "hood", "#4c8a3a", "staff"),
    7: ("#f2c14e", "spots", "#c98a1a", "beret", "#e5455a", "slingshot"),
    8: ("#7f8fa6", "stripes", "#4d5a6e", "wizard", "#4a5fd0", "wand"),
    9: ("#6e5a4a", "tuxedo", "#f4efe6", "goggles", "#6b5a4a", "cannon"),
    10: ("#d9d0c0", "stripes", "#9a8e78", "leaf", "#4cc46a", "bow"),
    11: ("#f4d98a", "patch", "#e09a3a", "flower", "#ff9ec0", "staff"),
    12: ("#a05a3a", "socks", "#f4efe6", "cap", "#d94f4f", "drum"),
    13: ("#f0b27a", "tuxedo", "#fff6e0", "helmet", "#d4a640", "flag"),
    14: ("#b8bcc4", "spots", "#7d828c", "helmet", "#6d7886", "cannon"),
    15: ("#4a4a5a", "socks", "#f4efe6", "hood", "#e0a83a", "lantern"),
    16: ("#c4543a", "stripes", "#7a2a1a", "bandana", "#e5455a", "sword"),
    17: ("#3b3550", "mask", "#a9a0d0", "hood", "#6a4f99", "hammer"),
    18: ("#8a7a66", "patch", "#5a4a3a", "horns", "#f4efe6", "spear"),
    19: ("#f09a50", "tuxedo", "#fff6e0", "headband", "#2f2f38", "axe"),
    20: ("#dff0fa", "spots", "#8fc6e6", "beret", "#7fd0ff", "bow"),
    21: ("#f4e7b0", "stripes", "#d9b84a", "wizard", "#2b2b6a", "staff"),
    22: ("#f2a8c0", "patch", "#c0607a", "flower", "#ffd84d", "slingshot"),
    23: ("#e6c24a", "stripes", "#8a6a10", "horns", "#ffd84d", "spear"),
    24: ("#d9603a", "spots", "#ffd84d", "goggles", "#3d3350", "cannon"),
    25: ("#8a3a2a", "mask", "#ff9a4a", "hood", "#3d3350", "bow"),
    26: ("#6a8a4a", "patch", "#3a5a2a", "leaf", "#3a7a2a", "staff"),
    27: ("#5a7ab0", "stripes", "#2a3a70", "helmet", "#ffd84d", "hammer"),
    28: ("#ffe070", "socks", "#ffffff", "crown", "#ffd04a", "wand"),
    29: ("#4a3a6a", "spots", "#d070c0", "wizard", "#1f1a2e", "cannon"),
    30: ("#c8c0b4", "tuxedo", "#6a625a", "beret", "#7a4a2a", "claws"),
}
MELEE = {"sword", "hammer", "spear", "axe", "claws", "flag"}
SHOOT = {"slingshot", "cannon", "bow", "drum"}
CAST = {"staff", "wand", "lantern"}


def style(weapon):
    return "swing" if weapon in MELEE else "shoot" if weapon in SHOOT else "cast"


def hero_look(fur, pattern, pcol, hat, hcol, weapon, scale=1.0):
    return {"tints": {"fur": fur, "pattern": pcol, "hat": hcol},
            "parts": {"pattern_body": f"parts/pattern_{pattern}_body.svg", "pattern_head": f"parts/pattern_{pattern}_head.svg",
                      "hat": f"parts/hat_{hat}.svg", "weapon": f"parts/weapon_{weapon}.svg"},
            "style": style(weapon), "scale": scale}


looks = {}
for n, h in HEROES.items():
    looks[f"hero_{n}"] = hero_look(*h)
looks["trooper_13"] = hero_look("#e0a070", "socks", "#fff6e0", "helmet", "#b8c0c8", "spear", 0.8)
looks["striker_30"] = hero_look("#9a9088", "stripes", "#5a524a", "headband", "#e5455a", "claws", 0.85)

# dogs: id: fur, spot colour, ear kind, gear on the neck, head gear, held gear, size
DOGS = {
    1: ("#d9b48a", "#a07a4a", "ear", "collar", "", "", 1.0),
    2: ("#8a6a4a", "#5a4030", "ear", "collar", "", "", 1.0),
    3: ("#c89a6a", "#8a5a3a", "ear_up", "bandana", "", "", 1.0),
    4: ("#e0d0b8", "#b09a80", "ear", "spiked", "biker", "", 1.05),
    5: ("#6a6a72", "#3a3a40", "ear_up", "spiked", "", "", 1.0),
    6: ("#f0e6d6", "#c0a080", "ear_up", "collar", "helmet", "shield", 1.0),
    7: ("#a0522d", "#6a3010", "ear", "spiked", "", "bone", 1.05),
    8: ("#e8c89a", "#3a3030", "ear", "bandana", "", "sling", 0.95),
    9: ("#f4f0ea", "#3a3a40", "ear_up", "scarf", "", "frisbee", 1.0),
    10: ("#c0c8d0", "#707880", "ear_up", "collar", "helmet", "tennis", 1.0),
    11: ("#4a4a52", "#8a8a92", "ear_up", "muzzle", "helmet", "", 1.05),
    12: ("#b87a4a", "#f4e8d8", "ear", "spiked", "headband", "hammer", 1.05),
    13: ("#7a9a5a", "#4a6a3a", "ear", "scarf", "goggles", "bottle", 1.0),
    14: ("#3a3a42", "#c09060", "ear_up", "spiked", "helmet", "shield", 1.1),
    15: ("#5a4a3a", "#f4efe6", "ear", "armour", "pirate", "anchor", 1.2),
    16: ("#9a8a7a", "#5a4a3a", "ear_up", "armour", "helmet", "hammer", 1.2),
    17: ("#c06030", "#f4e0c0", "ear_up", "cape", "pirate", "sword", 1.2),
    18: ("#6a6a5a", "#a0a070", "ear", "armour", "crown", "anchor", 1.2),
    19: ("#dff0fa", "#7fa8d0", "ear_up", "armour", "crown", "ice", 1.2),
    20: ("#e8c050", "#8a5a20", "ear_up", "cape", "crown", "trident", 1.25),
}
for n, (fur, spot, ear, neck, head, held, size) in DOGS.items():
    parts = {"ear": f"parts/dog_{ear}.svg", "neck": f"parts/dog_{neck}.svg" if neck else "",
             "headgear": f"parts/dog_{head}.svg" if head in ("biker", "helmet", "crown", "pirate") else
             (f"parts/hat_{head}.svg" if head else ""),
             "held": f"parts/dog_held_{held}.svg" if held else "",
             "back": f"parts/dog_{neck}.svg" if neck in ("armour", "cape") else ""}
    if neck in ("armour", "cape"):
        parts["neck"] = "parts/dog_collar.svg"
    looks[f"dog_{n}"] = {"tints": {"fur": fur, "spot": spot, "hat": "#3d3350"},
                         "parts": {k: v for k, v in parts.items() if v}, "style": "bite", "scale": size}

# skill objects (area effects) by hero: an icon of the set that fits its element
EFFECT_OF = {1: "fire", 2: "herb", 3: "rock", 4: "shield", 5: "collision", 6: "leaf", 7: "sparkles", 8: "lightning",
             9: "bomb", 10: "comet", 11: "flower", 12: "musical_note", 13: "crossed_swords", 14: "bomb", 15: "sun",
             16: "fire", 17: "moon", 18: "rock", 19: "collision", 20: "snowflake", 21: "glowing_star", 22: "bubbles",
             23: "lightning", 24: "fire", 25: "comet", 26: "herb", 27: "tornado", 28: "sun", 29: "moon", 30: "paw"}
for n, icon in EFFECT_OF.items():
    looks[f"area_{n}"] = {"parts": {"effect": f"icons/{icon}.svg"}, "style": ""}
looks["level_up"] = {"parts": {"effect": "icons/up_arrow.svg", "spark": "icons/sparkles.svg"}}
looks["dial"] = {"parts": {"effect": "icons/cat_face.svg", "spark": "icons/sparkles.svg"}}
looks["ring"] = {}

# ---------------------------------------------------------------- portraits (the figure's head)


def hero_portrait(fur, pattern, pcol, hat, hcol, weapon):
    def inner(text, tint):
        # a white part recoloured: fills of #fff take the tint
        return text.split(">", 1)[1].rsplit("</svg>", 1)[0].replace('fill="#fff"', f'fill="{tint}"').replace(
            'fill="#f1ece6"', f'fill="{tint}"')
    head = inner(CAT_HEAD, fur)
    pat = inner(PATTERNS[pattern][1], pcol)
    face = inner(CAT_FACE, "#fff")
    hat_body = inner(HATS[hat], hcol)
    return svg(100, 100, f'<circle cx="50" cy="50" r="48" fill="#fdf6e8"/>'
               f'<g transform="translate(12 28) scale(1.18)">{head}{pat}{face}</g>'
               f'<g transform="translate(18 6) scale(1.14)">{hat_body}</g>')


def dog_portrait(fur, spot, ear, neck, head, held, size):
    def inner(text, tint):
        return text.split(">", 1)[1].rsplit("</svg>", 1)[0].replace('fill="#fff"', f'fill="{tint}"')
    body = inner(DOG_HEAD, fur)
    ear_svg = inner(DOG_EAR if ear == "ear" else DOG_EAR_UP, spot)
    gear = ""
    if head in ("biker", "helmet", "crown", "pirate"):
        gear = f'<g transform="translate(14 2) scale(1.0)">{inner(DOG_GEAR[head], "#3d3350")}</g>'
    return svg(100, 100, f'<circle cx="50" cy="50" r="48" fill="#f2ece4"/>'
               f'<g transform="translate(8 22) scale(1.45)">{body}</g>'
               f'<g transform="translate(20 14) scale(1.3)">{ear_svg}</g>{gear}')


for n, h in HEROES.items():
    write(f"portraits/hero_{n}.svg", hero_portrait(*h))
for n, d in DOGS.items():
    write(f"portraits/dog_{n}.svg", dog_portrait(*d))

# ---------------------------------------------------------------- backdrops: one opaque tile each


def mix(a, b, t):
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join(f"{round(x + (y - x) * t):02x}" for x, y in zip(ca, cb))


def bands(top, low, w, h, count=6):
    """A sky in flat bands from `top` to `low`: the flat look, and far cheaper to rasterise than a
    gradient at full screen."""
    step = h / count
    return "".join(f'<rect y="{i * step:.0f}" width="{w}" height="{step + 1:.0f}" fill="{mix(top, low, i / (count - 1))}"/>'
                   for i in range(count))
WORLDS = {
    1: ("#9fd4f5", "#e6f4ff", "#7fbf6a", "#5a9a4a", "#6fb04e", "#4f8a3a", "meadow"),
    2: ("#a9c4d6", "#e8f0f4", "#4f7fa8", "#3a6a94", "#b8a07a", "#8a7656", "harbor"),
    3: ("#f2c89a", "#fbe8d0", "#9a8270", "#7a6452", "#a08a68", "#7a664c", "scrapyard"),
    4: ("#cfe6f5", "#f8fcff", "#e8f0f8", "#c0d4e6", "#eef4fa", "#c8d8e8", "snow"),
    5: ("#f7c48a", "#fde8c8", "#d9a060", "#b8804a", "#e0b070", "#b88a4a", "desert"),
    6: ("#5a4a70", "#8a6a8a", "#4a4058", "#2e2836", "#5a4e4a", "#3a302c", "citadel"),
}


def far_shapes(kind, far, near):
    if kind == "meadow":
        return (f'<path d="M0 820 Q240 600 480 760 Q720 560 980 740 Q1240 600 1500 760 Q1700 640 1920 820 L1920 1200 L0 1200 Z" fill="{far}"/>'
                f'<path d="M0 960 Q300 820 600 930 Q900 820 1200 940 Q1500 840 1920 960 L1920 1200 L0 1200 Z" fill="{near}"/>'
                + "".join(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{near}"/><rect x="{x-8}" y="{y}" width="16" height="{r+40}" fill="#6a4a2a"/>'
                          for x, y, r in [(300, 860, 60), (1100, 870, 70), (1650, 850, 55)]))
    if kind == "desert":
        return (f'<circle cx="1500" cy="260" r="110" fill="#fff2b0"/>'
                f'<path d="M100 900 L420 560 L740 900 Z M900 900 L1150 640 L1400 900 Z" fill="{far}"/>'
                f'<path d="M0 980 Q400 860 800 960 Q1300 860 1920 980 L1920 1200 L0 1200 Z" fill="{near}"/>'
                + "".join(f'<path d="M{x} 980 l0 -110 m0 40 l-30 0 l0 -30 m30 50 l30 0 l0 -40" stroke="#4f8a3a" stroke-width="18" stroke-linecap="round" fill="none"/>' for x in (300, 1250, 1750)))
    if kind == "harbor":
        boats = "".join(f'<path d="M{x} 860 l160 0 l-30 50 l-100 0 Z" fill="#8a5a34" stroke="{INK}" stroke-width="5"/>'
                        f'<path d="M{x + 80} 860 l0 -150 l70 130 Z" fill="#f4efe6" stroke="{INK}" stroke-width="5"/>' for x in (300, 1300))
        return (f'<rect x="0" y="860" width="1920" height="340" fill="{far}"/>'
                + "".join(f'<path d="M{x} 900 q40 -20 80 0" fill="none" stroke="#fff" stroke-opacity="0.5" stroke-width="6"/>' for x in range(40, 1920, 220))
                + boats + f'<rect x="900" y="640" width="90" height="230" fill="#e8e0d0" stroke="{INK}" stroke-width="5"/>'
                f'<rect x="880" y="600" width="130" height="50" fill="#e5455a" stroke="{INK}" stroke-width="5"/>'
                f'<circle cx="945" cy="580" r="26" fill="#fff6b0"/>'
                + "".join(f'<ellipse cx="{x}" cy="{y}" rx="360" ry="40" fill="#fff" fill-opacity="0.35"/>' for x, y in [(400, 780), (1500, 820)]))
    if kind == "scrapyard":
        return (f'<path d="M0 960 Q200 700 420 900 Q600 640 880 920 Q1100 700 1360 910 Q1600 680 1920 960 L1920 1200 L0 1200 Z" fill="{far}"/>'
                + "".join(f'<circle cx="{x}" cy="{y}" r="46" fill="none" stroke="#3a3440" stroke-width="22"/>' for x, y in [(260, 860), (330, 900), (1180, 880)])
                + "".join(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" fill="{c}" stroke="{INK}" stroke-width="5" transform="rotate({r} {x} {y})"/>'
                          for x, y, w, h, c, r in [(600, 820, 160, 90, "#b0503a", -8), (1500, 830, 140, 80, "#5a88c9", 10),
                                                   (760, 860, 90, 60, "#8a8a94", 12), (1650, 880, 100, 70, "#d9b04a", -6)])
                + f'<path d="M0 1010 Q500 940 1000 1000 Q1500 940 1920 1010 L1920 1200 L0 1200 Z" fill="{near}"/>')
    if kind == "citadel":
        merlons = "".join(f'<rect x="{x}" y="600" width="60" height="60" fill="{far}"/>' for x in range(300, 1640, 110))
        return (f'<circle cx="1500" cy="240" r="90" fill="#f4e8c0"/><rect x="300" y="640" width="1320" height="360" fill="{far}"/>' + merlons
                + f'<rect x="860" y="460" width="200" height="540" fill="{far}"/><path d="M840 470 L960 340 L1080 470 Z" fill="#b0303f"/>'
                f'<path d="M960 340 L960 280 L1010 300 L960 320" fill="#ffd84d"/><rect x="920" y="860" width="80" height="140" rx="40" fill="#1f1a26"/>'
                + "".join(f'<rect x="{x}" y="720" width="30" height="50" rx="15" fill="#ffcf4d" fill-opacity="0.8"/>' for x in (480, 700, 1200, 1420))
                + f'<path d="M0 1010 Q500 950 1000 1000 Q1500 950 1920 1010 L1920 1200 L0 1200 Z" fill="{near}"/>')
    if kind == "forest":
        trees = "".join(f'<path d="M{x} {y} l70 {h} l-140 0 Z" fill="{c}"/><rect x="{x-10}" y="{y+h}" width="20" height="60" fill="#5a3a22"/>'
                        for x, y, h, c in [(120, 560, 360, far), (380, 600, 330, near), (650, 540, 380, far), (900, 620, 310, near),
                                           (1180, 560, 360, far), (1450, 600, 330, near), (1720, 560, 360, far)])
        return trees
    if kind == "crystal":
        return ("".join(f'<path d="M{x} 980 L{x+60} {y} L{x+120} 980 Z" fill="{c}" stroke="#fff" stroke-opacity="0.4" stroke-width="6"/>'
                        for x, y, c in [(80, 600, far), (360, 700, near), (620, 560, far), (980, 680, near), (1300, 580, far), (1640, 660, near)])
                + '<circle cx="400" cy="250" r="8" fill="#fff"/><circle cx="900" cy="180" r="6" fill="#fff"/><circle cx="1500" cy="300" r="7" fill="#fff"/>')
    if kind == "snow":
        return (f'<path d="M0 900 L300 520 L520 760 L820 460 L1160 860 L1400 600 L1920 900 L1920 1200 L0 1200 Z" fill="{far}"/>'
                f'<path d="M300 520 L360 600 L300 590 L250 580 Z M820 460 L900 560 L820 550 L760 540 Z" fill="#fff"/>'
                f'<path d="M0 1000 Q500 900 1000 990 Q1500 900 1920 1000 L1920 1200 L0 1200 Z" fill="{near}"/>'
                + "".join(f'<circle cx="{x}" cy="{y}" r="5" fill="#fff"/>' for x, y in [(200, 200), (700, 300), (1200, 150), (1600, 260), (950, 420)]))
    return (f'<path d="M500 980 L820 420 L900 420 L1220 980 Z" fill="{far}"/><path d="M820 420 Q860 360 900 420 Z" fill="#ff7a3d"/>'
            f'<path d="M830 440 Q860 560 840 700" stroke="#ff7a3d" stroke-width="14" fill="none"/>'
            f'<path d="M0 1000 Q400 900 900 980 Q1400 880 1920 990 L1920 1200 L0 1200 Z" fill="{near}"/>'
            '<circle cx="300" cy="300" r="6" fill="#ffb03b"/><circle cx="1500" cy="220" r="5" fill="#ffb03b"/>')


for n, (sky_top, sky_low, far, near, ground, ground_dark, kind) in WORLDS.items():
    sky = svg(1920, 1200, bands(sky_top, sky_low, 1920, 1200)
              + "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r*2}" ry="{r}" fill="#fff" fill-opacity="0.7"/>' for x, y, r in [(260, 180, 40), (980, 120, 50), (1560, 200, 36)])
              # the ground covers the sky's lowest third: the far shapes stand above it
              + f'<g transform="translate(0 -170)">{far_shapes(kind, far, near)}</g>')
    ground_svg = svg(1920, 450, f'<rect width="1920" height="450" fill="{ground}"/><rect width="1920" height="26" fill="{ground_dark}"/>'
                     + "".join(f'<ellipse cx="{x}" cy="{y}" rx="{r}" ry="{r*0.4}" fill="{ground_dark}" fill-opacity="0.5"/>'
                               for x, y, r in [(160, 120, 60), (620, 260, 90), (1040, 150, 50), (1480, 320, 80), (1800, 200, 40)]))
    write(f"backdrops/sky_{n}.svg", sky)
    write(f"backdrops/ground_{n}.svg", ground_svg)
write("backdrops/sky_arena.svg", svg(1920, 1200, '<rect width="1920" height="1200" fill="#5a4e66"/>'
      + "".join(f'<rect x="{x}" y="{y}" width="150" height="70" rx="6" fill="#665a73" stroke="#4a3f55" stroke-width="6"/>'
                for y in range(60, 1200, 90) for x in range((y // 90 % 2) * 80 - 80, 1920, 170))))
write("backdrops/ground_arena.svg", svg(1920, 450, '<rect width="1920" height="450" fill="#8c8074"/><rect width="1920" height="24" fill="#6a6056"/>'
      + "".join(f'<rect x="{x}" y="40" width="230" height="120" rx="8" fill="#9a8e80"/>' for x in range(0, 1920, 250))))
write("backdrops/sky_tutorial.svg", svg(1920, 1200, '<defs><linearGradient id="s" x1="0" y1="0" x2="0" y2="1"><stop offset="0" stop-color="#e08a6a"/><stop offset="1" stop-color="#ffd8a0"/></linearGradient></defs><rect width="1920" height="1200" fill="url(#s)"/><circle cx="1400" cy="760" r="140" fill="#ffb070"/>' + far_shapes("meadow", "#6a8a4a", "#4a6a3a")))
write("backdrops/ground_tutorial.svg", svg(1920, 450, '<rect width="1920" height="450" fill="#5a8a3a"/><rect width="1920" height="24" fill="#3f6a2a"/>'))
write("backdrops/arena_wall.svg", svg(60, 350, f'<rect x="3" y="3" width="54" height="344" rx="6" fill="#6a5a4e" {o()}/>' + "".join(f'<path d="M3 {y} L57 {y}" stroke="{INK}" stroke-width="2"/>' for y in range(40, 350, 40))))
write("backdrops/hub.svg", svg(1920, 1080, bands("#bfe6ff", "#f4fbff", 1920, 1080) +
      '<path d="M0 700 Q480 560 960 680 Q1440 560 1920 700 L1920 1080 L0 1080 Z" fill="#a8d890"/>'
      '<path d="M0 820 Q520 740 960 800 Q1400 740 1920 820 L1920 1080 L0 1080 Z" fill="#8cc474"/>'
      '<rect x="760" y="420" width="400" height="300" fill="#f4d6a0" stroke="#2b2536" stroke-width="8"/><path d="M720 430 L960 260 L1200 430 Z" fill="#e5455a" stroke="#2b2536" stroke-width="8"/>'
      '<rect x="920" y="560" width="80" height="160" rx="30" fill="#8a5a34" stroke="#2b2536" stroke-width="6"/><circle cx="840" cy="520" r="34" fill="#9fe3ff" stroke="#2b2536" stroke-width="6"/><circle cx="1080" cy="520" r="34" fill="#9fe3ff" stroke="#2b2536" stroke-width="6"/>'))
for n, (sky_top, sky_low, far, near, ground, ground_dark, kind) in WORLDS.items():
    write(f"maps/stage_{n}.svg", svg(300, 200, f'<rect x="4" y="4" width="292" height="192" rx="24" fill="{sky_top}" stroke="{INK}" stroke-width="6"/>'
          f'<path d="M8 130 Q80 80 150 120 Q220 80 292 124 L292 180 Q292 192 276 192 L24 192 Q8 192 8 180 Z" fill="{far}"/>'
          f'<path d="M8 160 Q150 130 292 160 L292 180 Q292 192 276 192 L24 192 Q8 192 8 180 Z" fill="{ground}"/>'))
    write(f"maps/stage_{n}_locked.svg", svg(300, 200, f'<rect x="4" y="4" width="292" height="192" rx="24" fill="#9a9aa2" stroke="{INK}" stroke-width="6"/>'
          f'<path d="M8 160 Q150 130 292 160 L292 180 Q292 192 276 192 L24 192 Q8 192 8 180 Z" fill="#7a7a82"/>'
          f'<rect x="126" y="78" width="48" height="40" rx="6" fill="#e0b84a" stroke="{INK}" stroke-width="4"/><path d="M136 78 Q136 56 150 56 Q164 56 164 78" fill="none" stroke="{INK}" stroke-width="6"/>'))

# ---------------------------------------------------------------- frames, effects, marks
write("frames/button.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
      '<rect x="0" y="0" width="100%" height="100%" rx="18" fill="#2b2536"/>'
      '<rect x="4" y="4" width="97%" height="94%" rx="15" fill="#000" fill-opacity="0.22"/>'
      '<rect x="4" y="4" width="97%" height="86%" rx="15" fill="#fff"/></svg>\n')
write("frames/panel.svg", '<svg xmlns="http://www.w3.org/2000/svg" width="{W}" height="{H}" viewBox="0 0 {W} {H}">'
      '<rect x="0" y="0" width="100%" height="100%" rx="14" fill="#2b2536" fill-opacity="0.9"/>'
      '<rect x="3" y="3" width="99%" height="99%" rx="12" fill="#fff"/></svg>\n')
write("effects/hit_flash.svg", svg(100, 100, '<path d="M50 2 L60 36 L96 30 L66 52 L88 86 L52 66 L30 98 L34 62 L2 58 L34 42 Z" fill="#fff6b0" stroke="#ff9a3d" stroke-width="4" stroke-linejoin="round"/>'))
write("effects/crit.svg", svg(100, 100, '<path d="M50 0 L62 34 L100 36 L70 58 L82 96 L50 74 L18 96 L30 58 L0 36 L38 34 Z" fill="#ff4a3d" stroke="#7a1010" stroke-width="4" stroke-linejoin="round"/>'))
write("effects/stun.svg", svg(120, 60, '<ellipse cx="60" cy="30" rx="54" ry="18" fill="none" stroke="#ffd84d" stroke-width="5" stroke-dasharray="14 8"/>'
      '<path d="M20 24 l5 -12 l5 12 l12 2 l-10 7 l3 12 l-10 -7 l-10 7 l3 -12 l-10 -7 Z" fill="#ffd84d"/><path d="M90 20 l5 -12 l5 12 l12 2 l-10 7 l3 12 l-10 -7 l-10 7 l3 -12 l-10 -7 Z" fill="#ffd84d"/>'))
write("effects/buff.svg", svg(60, 60, '<path d="M30 4 L54 32 L40 32 L40 56 L20 56 L20 32 L6 32 Z" fill="#5fd07a" stroke="#2b2536" stroke-width="3" stroke-linejoin="round"/>'))
write("effects/debuff.svg", svg(60, 60, '<path d="M30 56 L54 28 L40 28 L40 4 L20 4 L20 28 L6 28 Z" fill="#d94f6a" stroke="#2b2536" stroke-width="3" stroke-linejoin="round"/>'))
write("effects/boss_aura.svg", svg(200, 100, '<defs><radialGradient id="g"><stop offset="0" stop-color="#ff3d3d" stop-opacity="0.6"/><stop offset="1" stop-color="#ff3d3d" stop-opacity="0"/></radialGradient></defs><ellipse cx="100" cy="50" rx="98" ry="48" fill="url(#g)"/>'))
write("effects/ring.svg", svg(120, 40, '<ellipse cx="60" cy="20" rx="54" ry="14" fill="none" stroke="#fff" stroke-width="6"/><ellipse cx="60" cy="20" rx="54" ry="14" fill="#fff" fill-opacity="0.25"/>'))
write("effects/arrow_down.svg", svg(80, 100, f'<path d="M24 4 L56 4 L56 50 L76 50 L40 96 L4 50 L24 50 Z" fill="#ffd84d" {o()}/>'))
write("effects/highlight.svg", svg(200, 200, '<rect x="6" y="6" width="188" height="188" rx="30" fill="none" stroke="#ffd84d" stroke-width="10" stroke-dasharray="24 12"/>'))
write("effects/bullet_dog.svg", svg(40, 40, f'<circle cx="20" cy="20" r="16" fill="#8a6a4a" {o()}/><circle cx="14" cy="14" r="5" fill="#b08a6a"/>'))
write("effects/dot.svg", svg(40, 40, f'<circle cx="20" cy="20" r="16" fill="#fff" {o()}/>'))
write("effects/bar.svg", svg(100, 20, '<rect x="1" y="1" width="98" height="18" rx="6" fill="#fff"/>'))
write("effects/star_empty.svg", svg(100, 100, f'<path d="M50 4 L62 36 L96 38 L70 60 L80 94 L50 74 L20 94 L30 60 L4 38 L38 36 Z" fill="#8a8a94" {o()}/>'))
write("effects/badge.svg", svg(100, 100, f'<path d="M50 4 L92 20 L92 56 Q92 84 50 96 Q8 84 8 56 L8 20 Z" fill="#fff" {o()}/>'))
write("effects/card.svg", svg(160, 200, f'<rect x="3" y="3" width="154" height="194" rx="16" fill="#fff" {o()}/><rect x="12" y="12" width="136" height="130" rx="10" fill="#000" fill-opacity="0.08"/>'))
write("effects/banner.svg", svg(300, 80, f'<path d="M4 10 L296 10 L280 40 L296 70 L4 70 L20 40 Z" fill="#fff" {o()}/>'))
write("effects/gem_frame.svg", svg(100, 100, f'<rect x="4" y="4" width="92" height="92" rx="18" fill="#fff" {o()}/>'))

# gems: the icon set's gem recoloured by kind, with pips for the level
GEM_KIND = {"crit": "#ff5a4a", "damage": "#ffb03b", "health": "#5fd07a"}
for kind, colour in GEM_KIND.items():
    for level in range(1, 4):
        pips = "".join(f'<circle cx="{50 + (i - (level - 1) / 2) * 18}" cy="88" r="6" fill="#ffd84d" stroke="{INK}" stroke-width="2"/>' for i in range(level))
        write(f"icons/gem_{kind}_{level}.svg", svg(100, 100,
              f'<path d="M22 14 L78 14 L96 38 L50 82 L4 38 Z" fill="{colour}" {o()}/><path d="M22 14 L36 38 L50 14 L64 38 L78 14 M4 38 L96 38 M36 38 L50 82 L64 38" fill="none" stroke="#fff" stroke-opacity="0.6" stroke-width="2"/>{pips}'))
write("icons/fragment.svg", svg(100, 100, f'<path d="M10 30 L46 8 L60 40 L90 50 L58 92 L20 76 Z" fill="#c8a2ff" {o()}/><path d="M46 8 L40 60 L58 92 M40 60 L10 30" stroke="#fff" stroke-opacity="0.6" stroke-width="2" fill="none"/>'))
# the hub's talking cat: hero 1's head on a body
write("figures/talking_cat.svg", svg(200, 200, f'<ellipse cx="100" cy="190" rx="70" ry="9" fill="#000" fill-opacity="0.25"/>'
      f'<ellipse cx="100" cy="140" rx="52" ry="50" fill="#f08a3c" {o()}/><ellipse cx="108" cy="150" rx="26" ry="32" fill="#ffe6cc"/>'
      f'<g transform="translate(32 8) scale(2.1)">' + CAT_HEAD.split(">", 1)[1].rsplit("</svg>", 1)[0].replace('fill="#fff"', 'fill="#f08a3c"')
      + PATTERNS["stripes"][1].split(">", 1)[1].rsplit("</svg>", 1)[0].replace('fill="#fff"', 'fill="#b4521c"')
      + CAT_FACE.split(">", 1)[1].rsplit("</svg>", 1)[0] + '</g>'))

write("effects/miss.svg", svg(120, 60, '<path d="M6 40 Q40 4 90 18" fill="none" stroke="#fff" stroke-width="8" stroke-linecap="round"/>'
      '<path d="M20 52 Q60 26 112 34" fill="none" stroke="#fff" stroke-width="6" stroke-linecap="round" stroke-opacity="0.7"/>'
      '<circle cx="100" cy="16" r="6" fill="#fff" fill-opacity="0.8"/>'))

# ---------------------------------------------------------------- the index
pictures = []


def add(path, picture, **extra):
    line = {"path": path, "picture": picture}
    line.update(extra)
    pictures.append(line)


add("HeroAvatar/avatar_{N}", "portraits/hero_{N}.svg", N=[1, 30])
add("UI_yxw/gongyong/tx_h_{N}", "portraits/hero_{N}.svg", N=[1, 30])  # the cloud comparison's player avatars
add("HeroCard/card_{N}", "portraits/hero_{N}.svg", N=[1, 30])
add("HeroCard/card_big_{N}", "portraits/hero_{N}.svg", N=[1, 30])
add("HeroFragment/fragment_{N}", "icons/fragment.svg", N=[1, 30])
add("EnemyHead/head_{N}", "portraits/dog_{N}.svg", N=[1, 20])
add("Bullet/bullet_{N}", "icons/sparkles.svg", N=[1, 30])
for n, h in HEROES.items():
    weapon = h[5]
    bullet = {"slingshot": "icons/rock.svg", "cannon": "icons/bomb.svg", "bow": "icons/comet.svg",
              "staff": f"icons/{EFFECT_OF[n]}.svg", "wand": "icons/glowing_star.svg", "drum": "icons/musical_note.svg",
              "lantern": "icons/sun.svg"}.get(weapon)
    if bullet:
        add(f"Bullet/bullet_{n}", bullet)
add("Effect/impact_{N}", "effects/hit_flash.svg", N=[1, 30])
add("Effect/effect_{N}", "icons/sparkles.svg", N=[1, 30])
add("SkillIcon/skill_{N}", "portraits/hero_{N}.svg", N=[1, 30])
add("SpecialSkillIcon/special_skill_{N}", "icons/glowing_star.svg", N=[1, 15])
for n, icon in enumerate(["fire", "snowflake", "lightning", "heart", "shield", "collision", "tornado", "comet",
                          "droplet", "bomb", "sparkles", "sun", "moon", "herb", "crystal_ball"], start=1):
    add(f"SpecialSkillIcon/special_skill_{n}", f"icons/{icon}.svg")
    add(f"SkillLw/skill_lw_{n}", f"icons/{icon}.svg")
add("Item/item_gold", "icons/coin.svg")
add("Item/item_diamond", "icons/gem.svg")
add("Item/item_energy", "icons/energy.svg")
add("Item/item_ticket", "icons/ticket.svg")
add("Item/cookie_{N}", "icons/cookie.svg", N=[1, 3])
add("Item/cookie_2", "icons/cookie.svg", tint="#ffcf9a")
add("Item/cookie_3", "icons/cookie.svg", tint="#c89aff")
for kind in GEM_KIND:
    add(f"Item/gem_{kind}_{{N}}", f"icons/gem_{kind}_{{N}}.svg", N=[1, 3])
add("Map/map_{N}", "maps/stage_{N}.svg", N=[1, 6])
add("Battle/sky_{N}", "backdrops/sky_{N}.svg", N=[1, 6], opaque=True, tile=16)
add("Battle/ground_{N}", "backdrops/ground_{N}.svg", N=[1, 6], opaque=True, tile=16)
add("Battle/sky_arena", "backdrops/sky_arena.svg", opaque=True, tile=16)
add("Battle/ground_arena", "backdrops/ground_arena.svg", opaque=True, tile=16)
add("Battle/sky_tutorial", "backdrops/sky_tutorial.svg", opaque=True, tile=16)
add("Battle/ground_tutorial", "backdrops/ground_tutorial.svg", opaque=True, tile=16)
add("Battle/arena_wall", "backdrops/arena_wall.svg")
add("Hub/backdrop", "backdrops/hub.svg", opaque=True)
add("Hub/talking_cat", "figures/talking_cat.svg")
add("Icon/gold", "icons/coin.svg")
add("Icon/gem", "icons/gem.svg")
add("Icon/diamond", "icons/gem.svg")
add("Icon/energy", "icons/energy.svg")
add("Icon/ticket", "icons/ticket.svg")
add("Icon/fish", "icons/fish.svg")
add("Icon/tick", "icons/check.svg")
add("Icon/check", "icons/check.svg")
add("Icon/lock", "icons/lock.svg")
add("Icon/star", "icons/star.svg")
add("Icon/cookie", "icons/cookie.svg")
add("Tut/arrow", "effects/arrow_down.svg")
add("Tut/highlight", "effects/highlight.svg")
add("Effect/stun", "effects/stun.svg")
add("Effect/crit", "effects/crit.svg")
add("Effect/hit", "effects/hit_flash.svg")
add("Effect/boss", "effects/boss_aura.svg")
add("Effect/buff", "effects/buff.svg")
add("Effect/debuff", "effects/debuff.svg")
add("Game/level_pip", "icons/star.svg")
add("UI/frame_button", "frames/button.svg")
add("UI/red_dot", "effects/dot.svg")
for n, weapon in ((n, h[5]) for n, h in HEROES.items()):
    bullet = {"slingshot": "icons/rock.svg", "cannon": "icons/bomb.svg", "bow": "icons/comet.svg", "wand": "icons/glowing_star.svg",
              "drum": "icons/musical_note.svg", "lantern": "icons/sun.svg"}.get(weapon, f"icons/{EFFECT_OF[n]}.svg")
    add(f"HeroPrefabs/Bullet_{n}", bullet)
    add(f"HeroPrefabs/Skill_{n}", f"icons/{EFFECT_OF[n]}.svg")
for n in range(1, 21):
    held = DOGS[n][5]
    add(f"EnemyPrefabs/Bullet_{n}", {"sling": "icons/rock.svg", "frisbee": "icons/flying_disc.svg", "tennis": "icons/tennis.svg",
                                     "bottle": "icons/bomb.svg", "anchor": "effects/bullet_dog.svg", "ice": "icons/snowflake.svg",
                                     "trident": "icons/droplet.svg"}.get(held, "effects/bullet_dog.svg"))
add("miss", "effects/miss.svg")
add("Effect/critical", "effects/crit.svg")
add("Effect/effBoss", "effects/boss_aura.svg")
add("Effect/buffArmor", "effects/buff.svg", tint="#9fc0ff")
add("Effect/buffDamage", "effects/buff.svg", tint="#ffb08a")
add("Effect/debuffArmor", "effects/debuff.svg")
add("Game/label_skill_{N}", "effects/banner.svg", N=[1, 3])
for group, colour in GROUP_RING.items():
    add(f"Game/label_skill_{group}", "effects/banner.svg", tint=colour)
    add(f"SkillBorder/border_{group}", "effects/gem_frame.svg", tint=colour)
    add(f"HeroClass/class_{group}", "effects/badge.svg", tint=colour)
    add(f"HeroType/type_{group}", "effects/badge.svg", tint=colour)
for group, icon in ((1, "fire"), (2, "herb"), (3, "droplet")):
    add(f"HeroClass/effect_{group}", f"icons/{icon}.svg")
for n, colour in ((1, "#c8ccd4"), (2, "#7fd07a"), (3, "#6fa0ff"), (4, "#c07aff"), (5, "#ffc04a")):
    add(f"HeroBorder/border_{n}", "effects/gem_frame.svg", tint=colour)
add("HeroBorder/locked", "effects/gem_frame.svg", tint="#8a8a94")
add("HeadBorder/normal", "effects/gem_frame.svg", tint="#c8ccd4")
add("HeadBorder/elite", "effects/gem_frame.svg", tint="#c07aff")
add("HeadBorder/boss", "effects/gem_frame.svg", tint="#ff5a4a")
add("HeroTab/tab", "frames/button.svg", tint="#e8d8a8")
add("HeroTab/tab_chosen", "frames/button.svg", tint="#ffd84d")
add("HeroTab/page", "frames/button.svg", tint="#5a88c8")
add("HeroTab/page_chosen", "frames/button.svg", tint="#ffd84d")
for tab, icon in (("heroes", "cat_face"), ("skills", "sparkles"), ("gems", "gem")):
    add(f"HeroTab/icon_{tab}", f"icons/{icon}.svg", tint="#d8d0c0")
    add(f"HeroTab/icon_{tab}_chosen", f"icons/{icon}.svg")
add("Star/full", "icons/star.svg")
add("Star/empty", "effects/star_empty.svg")
add("Icon/cookies", "icons/cookie.svg")
add("SelectMap/ground_open", "frames/panel.svg", tint="#fff4d8")
add("SelectMap/ground_locked", "frames/panel.svg", tint="#a0a0a8")
add("Tut/fallen_cat", "figures/talking_cat.svg")
# the summon dial's reward popups, by hero group
for group, colour in GROUP_RING.items():
    add(f"Dial/type_bg_{group}", "frames/panel.svg", tint=colour)
    add(f"Dial/type_hero_{group}", "effects/badge.svg", tint=colour)
    add(f"Dial/type_effect_{group}", "icons/sparkles.svg")
# names and descriptions the tables give as pictures: the screens show their localised text, so
# the picture is only the ribbon behind it
for family in ("HeroName/name_{N}", "HeroName/name_big_{N}", "HeroDescription/description_{N}", "SkillName/skill_name_{N}",
               "SkillInfo/skill_info_{N}"):
    add(family, "effects/banner.svg", N=[1, 30])
add("SpecialSkillName/special_skill_name_{N}", "effects/banner.svg", N=[1, 15])
add("StageName/stage_{N}", "effects/banner.svg", N=[1, 60])
add("Ground/ground_{N}", "maps/stage_{N}.svg", N=[1, 6])
add("UI/frame_panel", "frames/panel.svg")

# families: any path of these kinds that the lines above do not name
prefixes = [("Icon/", "icons/star.svg"), ("Item/", "icons/package.svg"), ("HeroAvatar/", "icons/cat_face.svg"),
            ("HeroCard/", "icons/cat_face.svg"), ("EnemyHead/", "icons/dog_face.svg"), ("Bullet/", "icons/sparkles.svg"),
            ("EnemyBullet/", "effects/bullet_dog.svg"), ("Effect/", "icons/sparkles.svg"), ("Skill/", "icons/sparkles.svg"),
            ("SkillIcon/", "icons/sparkles.svg"), ("SpecialSkillIcon/", "icons/glowing_star.svg"), ("SkillLw/", "icons/glowing_star.svg"),
            ("HeroType/", "effects/badge.svg"), ("HeroBorder/", "effects/gem_frame.svg"), ("Map/", "maps/stage_1.svg"),
            ("Ground/", "maps/stage_1.svg"), ("Tut/", "effects/arrow_down.svg"), ("Dial/", "icons/ferris_wheel.svg"),
            ("Kitchen/", "icons/cooking.svg"), ("Mission/", "icons/scroll.svg"), ("Missions/", "icons/scroll.svg"),
            ("Shop/", "icons/shopping_bags.svg"), ("Pack/", "icons/gift.svg"), ("SignIn/", "icons/calendar.svg"),
            ("Daily/", "icons/calendar.svg"), ("Friend/", "icons/busts.svg"), ("Friends/", "icons/busts.svg"),
            ("Ranking/", "icons/chart.svg"), ("Rank/", "icons/trophy.svg"), ("PvP/", "icons/crossed_swords.svg"),
            ("Pvp/", "icons/crossed_swords.svg"), ("Challenge/", "icons/trophy.svg"), ("Setting/", "icons/gear.svg"),
            ("Settings/", "icons/gear.svg"), ("Mail/", "icons/envelope.svg"), ("Gift/", "icons/gift.svg"),
            ("Ads/", "icons/film.svg"), ("Online/", "icons/globe.svg"), ("Cloud/", "icons/globe.svg"),
            ("Flag/", "icons/globe.svg"), ("Avatar/", "icons/cat_face.svg"), ("Notification/", "icons/bell.svg")]
contains = [("gold", "icons/coin.svg"), ("coin", "icons/coin.svg"), ("diam", "icons/gem.svg"), ("gem", "icons/gem.svg"),
            ("energy", "icons/energy.svg"), ("ticket", "icons/ticket.svg"), ("fish", "icons/fish.svg"),
            ("cookie", "icons/cookie.svg"), ("fragment", "icons/fragment.svg"), ("star", "icons/star.svg"),
            ("lock", "icons/lock.svg"), ("gift", "icons/gift.svg"), ("avatar", "icons/cat_face.svg"),
            ("head", "icons/dog_face.svg"), ("border", "effects/gem_frame.svg"), ("frame", "effects/gem_frame.svg"),
            ("btn_close", "icons/cross.svg"), ("close", "icons/cross.svg"), ("btn_add", "icons/plus.svg"),
            ("add", "icons/plus.svg"), ("info", "icons/books.svg"), ("arrow", "effects/arrow_down.svg"),
            ("dial", "icons/ferris_wheel.svg"), ("mission", "icons/scroll.svg"), ("rank", "icons/trophy.svg"),
            ("sign", "icons/calendar.svg"), ("day", "icons/calendar.svg"), ("setting", "icons/gear.svg"),
            ("sound", "icons/speaker.svg"), ("music", "icons/musical_note.svg"), ("shop", "icons/shopping_bags.svg"),
            ("pack", "icons/gift.svg"), ("kitchen", "icons/cooking.svg"), ("ads", "icons/film.svg"),
            ("video", "icons/film.svg"), ("friend", "icons/busts.svg"), ("skill", "icons/sparkles.svg"),
            ("level", "icons/up_arrow.svg"), ("up", "icons/up_arrow.svg"), ("check", "icons/check.svg"),
            ("label", "effects/banner.svg"), ("name", "effects/banner.svg"), ("title", "effects/banner.svg"),
            ("bar", "effects/bar.svg"), ("btn", "frames/button.svg"), ("bg", "frames/panel.svg"),
            ("panel", "frames/panel.svg"), ("card", "effects/card.svg"), ("icon", "icons/star.svg")]
for text, picture in prefixes:
    pictures.append({"prefix": text, "picture": picture})
for text, picture in contains:
    pictures.append({"contains": text, "picture": picture})

figures = [
    {"skeleton": "Hero/hero_{N}/hero_{N}_SkeletonData", "N": [1, 30], "figure": "cat", "look": "hero_{N}"},
    {"skeleton": "HeroUI/hero_{N}_lh/hero_{N}_lh_SkeletonData", "N": [1, 30], "figure": "cat", "look": "hero_{N}"},
    {"skeleton": "CatSpineSkeletonData/hero_{N}", "N": [1, 30], "figure": "cat", "look": "hero_{N}"},
    {"skeleton": "Hero/hero_13/trooper_13_SkeletonData", "figure": "cat", "look": "trooper_13"},
    {"skeleton": "Hero/hero_30/striker_30_SkeletonData", "figure": "cat", "look": "striker_30"},
    {"skeleton": "Enemy/npc_{N}/npc_{N}_SkeletonData", "N": [1, 20], "figure": "dog", "look": "dog_{N}"},
    {"skeleton": "Skill/TX_hero_{N}/TX_hero_{N}_SkeletonData", "N": [1, 30], "figure": "area", "look": "area_{N}"},
    {"skeleton": "Effect/rotateRGB/rotateRGB_SkeletonData", "figure": "ring", "look": "ring"},
    {"skeleton": "Effect/level_up/level_up_SkeletonData", "figure": "burst", "look": "level_up"},
    {"skeleton": "Dial/dial_figure_SkeletonData", "figure": "burst", "look": "dial"},
    {"skeleton": "Dial/dial_effect_SkeletonData", "figure": "burst", "look": "dial"},
]
index = {
    "about": "Pictures by sprite path (a \".png\" ending is dropped). A \"path\" line names one path, or a family numbered N "
             "from first to last ({N} in the path and the picture becomes the number); a later line for the same path "
             "replaces an earlier one. \"prefix\" lines (the longest that matches) and then \"contains\" lines (the first "
             "that matches, in order) give every other path of a kind a picture. \"tint\" (#RRGGBB) is multiplied into the "
             "picture, \"scale\" is the share of the sprite's box it fills, \"opaque\" draws it without blending and "
             "\"tile\" repeats it every so many world units across a wide sprite. \"figures\" give skeletons a rig "
             "(skeletons/figures/) and a look from \"looks\": tint slots, part pictures, attack style and size. "
             "Written by tools/art/draw_art.py.",
    "pictures": pictures,
    "figures": figures,
    "looks": looks,
}
with open(os.path.join(ROOT, "index.json"), "w", encoding="utf-8") as f:
    json.dump(index, f, indent=1)
    f.write("\n")
print("art written to", ROOT)
