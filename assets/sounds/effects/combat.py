"""Blows, deaths and Raxen mode. Swings and deaths are heard all day, so they are short and never shrill."""

from _synth import (AH, BRASS, OH, ORCHESTRA_HIT, TAIKO, TIMPANI, Effects, bubble, burst, chime, drive, explosion,
                    flames, knock, metal, mix, play, roar, rubble, saw, band, sine, struck, thump, whoosh)

effect = Effects()
sounds = effect.sounds


def sword_hit(edge, weight, ring):
    """Played at the moment of impact, so nothing comes before the blow."""
    return [(0, 0.9, thump(0.16, weight)), (0, 0.8, burst(0.07, 900)), (0.004, 0.16, metal(0.22, ring)),
            (0, 0.75, burst(0.17, (edge, edge * 0.55, edge * 0.3), 0.8))]


@effect(-18, room=0.3, wet=0.15)
def attack_01():
    return sword_hit(edge=3400, weight=110, ring=1760)


@effect(-18, room=0.3, wet=0.15)
def attack_02():
    return sword_hit(edge=2500, weight=92, ring=1397)


@effect(-18, room=0.3, wet=0.15)
def attack_03():
    return sword_hit(edge=4200, weight=128, ring=2093) + [(0.02, 0.25, whoosh(0.12, (1500, 3200), 0.3))]


@effect(-17.5, room=0.3, wet=0.15)
def attack_04():
    return sword_hit(edge=1900, weight=78, ring=1175) + [(0.025, 0.4, burst(0.06, 520))]


# One swing can kill six at once, hence the low level. They start a moment late, to come out from behind the blow.
@effect(-23, room=0.3)
def monster_death_01():
    return [(0.04, 0.8, bubble(260)), (0.04, 0.7, burst(0.2, (1300, 350))), (0.05, 0.7, struck(sine(0.2, (620, 170))))]


@effect(-23, room=0.3)
def monster_death_02():
    return [(0.05, 0.8, roar(0.2, (330, 270, 130), OH, 0.3)), (0.04, 0.6, burst(0.16, (900, 260))),
            (0.17, 0.4, knock(240))]


@effect(-13, room=1.5, wet=0.4)
def boss_death():
    """The music has just stopped, so the fall ends in a fanfare of its own."""
    return [(0, 1, explosion(1.1, 50)), (0.05, 0.6, roar(0.9, (150, 125, 50), OH)), (0.32, 0.6, explosion(0.8, 62)),
            (0.3, 0.25, rubble(0.8)), (0.75, 0.6, play(BRASS, "[_B,DF]2 [CEG]2 [D^FAd]6", 140)),
            (1.18, 0.5, play(TIMPANI, "D,4"))]


@effect(-15, room=1.1, wet=0.35)
def dragon_breath():
    return [(0, 0.9, roar(1.2, (70, 105, 92, 58), AH, 0.8)), (0.15, 1, flames(1.4, 0.3)), (0.2, 0.4, thump(0.6, 52))]


@effect(-19, room=0.8, wet=0.35)
def raxen_ready():
    """Two heartbeats, and the ember catches."""
    return [(0, 0.9, thump(0.16, 70)), (0.16, 1, thump(0.2, 62)), (0.1, 0.8, flames(0.6, 0.35)),
            (0.18, 0.55, chime(0.5, 587)), (0.28, 0.65, chime(0.7, 880))]


@effect(-11.5, room=1.3, wet=0.35)
def raxen_active():
    """A scream of rage over a blast and a distorted D."""
    fifths = mix(*((0, 1, saw(1.4, pitch, 0.004)) for pitch in (73.4, 110, 146.8)))
    return [(0, 0.9, explosion(0.9, 48)), (0, 0.5, play(ORCHESTRA_HIT, "[D,D]3")), (0, 0.5, struck(play(TAIKO, "D4"))),
            (0.02, 1, roar(1.45, (135, 215, 225, 200, 120), AH, 0.85)),
            (0.05, 0.5, roar(1.3, (70, 105, 100, 62), OH, 0.9)),
            (0, 0.5, struck(band(drive(fifths, 12), 700, 2))), (0.1, 0.4, flames(1.4))]
