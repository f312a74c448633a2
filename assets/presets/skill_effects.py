"""How each active skill is cast: the hero's animation, where its effect is placed, and how its blow is felt."""

# The hero's skill animations land their blow at this time.
ANIMATION_IMPACT = 0.35

LIGHT = {"ShakePreset": "heavy_swing"}
STRONG = {"ShakePreset": "skill", "BlackoutPreset": "dim"}
BLOODY = {"ShakePreset": "skill", "BlackoutPreset": "blood", "SlowPreset": "hit_stop"}
HUGE = {"ShakePreset": "quake", "BlackoutPreset": "dark", "SlowPreset": "impact"}

# Row of the skill table: animation, placement, seconds from the effect's start to its impact, and weight.
# The orb of row 4 is thrown without a pause in the fight, and plays its own sounds.
SKILLS = {
    0: ("slash", "PlayerBottom", 0.1, LIGHT),
    1: ("thrust", "TargetCenter", 0.2, LIGHT),
    2: ("slam", "TargetBottom", 0.25, STRONG),
    3: ("roar", "PlayerBottom", 0.15, STRONG),
    5: ("cast", "TargetCenter", 0.3, {"BlackoutPreset": "blood"}),
    6: ("cast", "TargetBottom", 0.15, STRONG),
    7: ("cast", "TargetBottom", 0.2, HUGE),
    8: ("slash", "PlayerBottom", 0.2, STRONG),
    9: ("cast", "TargetBottom", 0.5, HUGE),
    10: ("cast", "TargetBottom", 0.25, STRONG),
    11: ("slam", "PlayerBottom", 0.15, HUGE),
    12: ("slash", "TargetCenter", 0.25, BLOODY),
    13: ("roar", "TargetBottom", 0.6, HUGE),
    14: ("roar", "PlayerBottom", 0.1, LIGHT),
    15: ("roar", "PlayerBottom", 0.1, BLOODY),
    16: ("cast", "PlayerBottom", 0.1, {}),
    17: ("cast", "PlayerBottom", 0.1, {}),
}


def documents():
    yield "skill_effects", {
        f"skill_{row}": {
            "AnimtaionName": f"skill_{animation}",
            # Both impacts fall together, unless the effect takes longer to build up than the animation.
            "VFXDelay": round(max(0, ANIMATION_IMPACT - impact), 2),
            "DamageDelay": impact,
            placement: True,
            "SoundName": f"raxen_sfx_skill_{row}",
            **weight,
        } for row, (animation, placement, impact, weight) in SKILLS.items()
    }
