"""The tween-driven damage numbers of the test screen: each rises, shrinks and fades."""


def number(size, color, rise, seconds):
    return {
        "FontSize": size, "FontColor": color, "DefaultDuration": seconds,
        "RandomXEnabled": True, "RandomXRange": [-0.5, 0.5],
        "MoveEnabled": True, "MoveRelativeAmount": [0, rise], "MoveDuration": seconds, "MoveEase": "OutCubic",
        "ScaleEnabled": True, "ScaleTo": 0.7, "ScaleDuration": seconds, "ScaleEase": "InQuad",
        "ColorEnabled": True, "ColorTo": color + "00", "ColorDelay": seconds * 0.6, "ColorDuration": seconds * 0.4,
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
