"""The tween-driven damage numbers of the test screen: each rises, shrinks and fades."""


def number(size, color, rise, seconds):
    return {
        "FontSize": size, "FontColor": color, "DefaultDuration": seconds, "RandomXRange": [-0.5, 0.5],
        "Move": {"To": [0, rise], "Duration": seconds, "Ease": "OutCubic"},
        "Scale": {"To": 0.7, "Duration": seconds, "Ease": "InQuad"},
        "Color": {"To": color + "00", "Delay": seconds * 0.6, "Duration": seconds * 0.4},
    }


def documents():
    yield "damage_texts", {
        "normal": number(52, "#fff6e6", 1.2, 0.8),
        "critical": number(72, "#ffc94a", 1.5, 0.9),
        "super_critical": number(90, "#ff6a3d", 1.8, 1.0),
        "raxen": number(60, "#ffb38a", 1.3, 0.8),
        "poison": number(44, "#9be35a", 0.7, 0.8),
        "player_hit": number(48, "#ff5468", -0.8, 0.8),
    }
