"""The styles of the fight's damage numbers: each pops up large, settles, drifts and fades."""


def style(color, size, drift, seconds, pop=1.6, tilt=0):
    """`size` is a factor of the text's own, and `drift` how far it goes in world units."""
    return {"hide": True, "tracks": [{
        "path": "Lift/Number",
        "color": [[0, "#ffffff"], [0.1, color]],
        "alpha": [[0, 1], [seconds * 0.65, 1], [seconds, 0, "InQuad"]],
        "scale": [[0, size * pop], [0.14, size, "OutBack"], [seconds * 0.65, size], [seconds, size * 0.75]],
        "rotation": [[0, tilt], [0.2, 0, "OutBack"]],
        "x": [[0, 0], [seconds, drift[0], "OutQuad"]],
        "y": [[0, 0], [seconds, drift[1], "OutQuad"]],
    }]}


def documents():
    yield "damage_text", {"states": {
        "NormalDamageTextAnim": style("#fff6e6", 0.95, (0.3, 1.1), 0.75),
        "CriticalDamageTextAnim": style("#ffc94a", 1.3, (0.35, 1.3), 0.9, pop=1.9, tilt=8),
        "SuperCriticalDamageTextAnim": style("#ff6a3d", 1.6, (0.35, 1.5), 1.0, pop=2.1, tilt=-10),
        "RaxenNormalDamageTextAnim": style("#ffb38a", 1.1, (0.3, 1.2), 0.75),
        "PoisonDamageTextAnim": style("#9be35a", 0.8, (0.9, -0.5), 0.8, pop=1.2),
        "CharacterDamageTextAnim": style("#ff6b7a", 1.0, (-1.6, 0.5), 0.7, pop=1.4),
    }}
