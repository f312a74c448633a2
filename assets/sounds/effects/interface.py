"""Buttons, screens and rewards. Rewards rise; the rarer the occasion, the longer and the richer its sound."""

from _synth import (BRASS, CELESTA, CHOIR, GLOCKENSPIEL, HARP, MARIMBA, TIMPANI, TRUMPET, Effects, bubble, burst, chime,
                    explosion, knock, metal, play, scatter, sine, sparkle, struck, thump, whoosh)

effect = Effects()
sounds = effect.sounds


@effect(-24, room=0.1, wet=0.08)
def click():
    return [(0, 1, knock(880)), (0, 0.6, struck(sine(0.05, (520, 360))))]


# A click comes with these two, so they are soft and follow it.
@effect(-24, room=0.3)
def popup():
    return [(0, 0.4, whoosh(0.13, (600, 2200))), (0.03, 0.8, bubble(392)), (0.08, 0.7, chime(0.16, 880))]


@effect(-25, room=0.25)
def close():
    return [(0, 0.4, whoosh(0.12, (1800, 500), 0.3)), (0.02, 0.7, struck(sine(0.08, (700, 480)))),
            (0.07, 0.8, knock(294))]


@effect(-23, room=0.3)
def stat_leveup():
    """Repeats quickly while the button is held."""
    return [(0, 0.7, chime(0.1, 880)), (0.045, 1, chime(0.2, 1175)), (0, 0.3, knock(440))]


@effect(-17, room=1.1, wet=0.4)
def levelup():
    return [(0, 0.8, play(TRUMPET, "FAc [cf]5", 180)), (0, 0.5, play(HARP, "FAcfac'f'4", 300)),
            (0.25, 0.5, play(BRASS, "[F,CA]5", 180)), (0.25, 0.4, thump(0.25, 87)), (0.28, 0.2, sparkle(0.5))]


@effect(-20, room=0.3)
def item_equip():
    """Leather, and a buckle closing."""
    return [(0, 0.5, whoosh(0.08, (900, 2000))), (0.05, 0.8, thump(0.1, 150)), (0.05, 0.6, metal(0.09, 1250)),
            (0.11, 0.7, metal(0.25, 1760)), (0.11, 0.4, burst(0.02, 3000))]


@effect(-20)
def item_levelup():
    """One stroke on the anvil."""
    return [(0, 1, metal(0.4, 1047)), (0, 0.6, thump(0.09, 170)), (0, 0.5, burst(0.025, 2800)),
            (0.08, 0.45, chime(0.35, 1568))]


@effect(-18, room=0.9, wet=0.35)
def item_upgrade():
    """Two strokes, and something finer comes out."""
    return [(0, 0.7, metal(0.2, 880)), (0, 0.5, thump(0.1, 150)), (0.12, 0.8, metal(0.35, 1175)),
            (0.12, 0.6, thump(0.14, 130)),
            (0.2, 0.9, play(CELESTA, "dfa[ad']3", 260)), (0.35, 0.25, sparkle(0.35))]


@effect(-21, room=0.35)
def option_change():
    """Dice in a cup, and their landing."""
    return [(0, 0.8, scatter(0.2, 9, (750, 1500), knock)), (0.23, 0.9, knock(620)), (0.29, 0.7, knock(700)),
            (0.29, 0.4, chime(0.25, 1397))]


@effect(-20)
def skill_equip():
    return [(0, 0.45, whoosh(0.1, (800, 3000), 0.8)), (0.07, 0.6, thump(0.1, 140)),
            (0.07, 1, play(MARIMBA, "[DA]d2", 240)),
            (0.13, 0.3, chime(0.35, 1760))]


@effect(-19, room=0.9, wet=0.4)
def skill_upgrade():
    return [(0, 1, play(HARP, "Acdfad'2", 380)), (0, 0.25, whoosh(0.3, (900, 4200), 0.7)),
            (0.2, 0.35, sparkle(0.25, 5))]


@effect(-27, room=0.15, wet=0.15)
def summon():
    """A card turns. Thirty follow one another 30 ms apart, so each is a mere flick."""
    return [(0, 0.7, burst(0.03, (1800, 3600), 0.7)), (0.004, 1, chime(0.09, 1175)), (0, 0.4, knock(587))]


@effect(-14, room=1.7, wet=0.45)
def slot_effect_long():
    """The finest card of a summon, which holds the screen for three and a half seconds."""
    return [(0, 0.6, explosion(0.7, 65)), (0, 0.7, play(HARP, "DFAdfad'f'a'2", 300)),
            (0.3, 0.9, play(BRASS, "[_B,F_Bd]3 [CGce]3 [DAd^f]12", 150)), (0.9, 0.6, play(CHOIR, "[DAd^fa]12")),
            (0.3, 0.6, play(TIMPANI, "_B,,3 C,3 D,6", 150)), (0.9, 0.35, play(GLOCKENSPIEL, "d^fad'a^fad'4", 150)),
            (0.9, 0.25, burst(1.6, 6000, 0.8)), (1.0, 0.18, sparkle(1.5, 16))]
