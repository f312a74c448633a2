"""The styles of the fight's damage numbers: each pops up large, settles, rises and fades.

Every style rises at the same pace, straight up, and only shrinks once it has popped up: the numbers of a stack, which
the factory lays out where they touch no other, then keep their distance for as long as they show.
"""

RISE = 2.2
"""World units a second."""


def style(color, size, seconds, pop=1.35, tilt=0):
    """`size` is a factor of the text's own."""
    return {"hide": True, "tracks": [{
        "path": "Lift/Number",
        "color": [[0, "#ffffff"], [0.1, color]],
        "alpha": [[0, 1], [seconds * 0.65, 1], [seconds, 0, "InQuad"]],
        "scale": [[0, size * pop], [0.14, size, "OutQuad"], [seconds * 0.65, size], [seconds, size * 0.75]],
        "rotation": [[0, tilt], [0.2, 0, "OutQuad"]],
        "y": [[0, 0], [seconds, RISE * seconds]],
    }]}


def documents():
    yield "damage_text", {"states": {
        "NormalDamageTextAnim": style("#fff6e6", 0.8, 0.65),
        "CriticalDamageTextAnim": style("#ffc94a", 0.95, 0.75, pop=1.45, tilt=6),
        "SuperCriticalDamageTextAnim": style("#ff6a3d", 1.1, 0.85, pop=1.55, tilt=-8),
        "RaxenNormalDamageTextAnim": style("#ffb38a", 0.85, 0.65),
        "PoisonDamageTextAnim": style("#9be35a", 0.7, 0.8, pop=1.2),
        "CharacterDamageTextAnim": style("#ff6b7a", 0.85, 0.7),
    }}
