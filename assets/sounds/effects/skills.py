"""One sound a skill. It starts with the visual effect; its blow falls at the time in presets/skill_effects.py."""

from _synth import (AH, CHOIR, HARP, HORN, OH, OO, ORGAN, TAIKO, TIMPANI, TREMOLO_STRINGS, TUBULAR_BELLS, Effects,
                    band, bubble, burst, chime, drive, explosion, flames, flutter, knock, metal, noise, play, roar,
                    rubble, saw, scatter, sine, sparkle, struck, swell, thump, whoosh)

effect = Effects()
sounds = effect.sounds


@effect(-15.5)
def skill_0():
    """Cleave: one wide, singing cut."""
    return [(0, 0.7, whoosh(0.15, (500, 3000), 0.75)), (0.1, 0.9, thump(0.25, 85)),
            (0.1, 1, burst(0.3, (4200, 1500, 600), 0.8)), (0.1, 0.4, metal(0.6, 1175))]


@effect(-16.5)
def skill_1():
    """Venom Fang: a hiss, two fangs, and poison bubbling."""
    return [(0, 0.4, whoosh(0.22, (3500, 5500))), (0.2, 0.9, knock(620)), (0.25, 0.9, knock(460)),
            (0.2, 0.6, thump(0.14, 130)), (0.28, 0.7, scatter(0.5, 13, (260, 720), bubble)),
            (0.25, 0.2, burst(0.6, 4500))]


@effect(-15, room=0.7)
def skill_2():
    """Armor Breaker: a hammer on plate, and the pieces falling."""
    return [(0, 0.45, whoosh(0.27, (250, 1100), 0.85)), (0.25, 0.9, thump(0.3, 75)), (0.25, 0.7, burst(0.09, 2200)),
            (0.25, 1, drive(metal(0.7, 392), 2)),
            (0.34, 0.35, scatter(0.4, 8, (900, 2200), lambda pitch: metal(0.12, pitch)))]


@effect(-16.5, room=1.4, wet=0.6)
def skill_3():
    """Dread Howl: two hollow voices a tritone apart."""
    return [(0, 1, roar(1.0, (220, 415, 440, 392, 260), OO, 0.15)),
            (0.08, 0.5, roar(0.9, (160, 294, 311, 190), OO, 0.3)),
            (0.15, 0.6, thump(0.5, 55))]


@effect(-19, room=0.7, wet=0.4)
def skill_silenceorb_1():
    """Silence Orb: it hums through the air for half a second."""
    return [(0, 0.6, bubble(330)), (0, 1, swell(flutter(sine(0.55, (330, 880)), (12, 28)), 0.6)),
            (0, 0.5, swell(sine(0.55, (497, 1325)), 0.6)), (0, 0.3, whoosh(0.5, (700, 2400)))]


@effect(-16.5, room=0.9, wet=0.4)
def skill_silenceorb_2():
    """It bursts, and swallows the sound around it."""
    return [(0, 0.9, thump(0.3, 80)), (0, 0.8, struck(flutter(sine(0.5, (1320, 330, 160)), (30, 9)))),
            (0, 0.4, chime(0.4, 880)), (0.05, 0.3, whoosh(0.5, (4200, 2200), 0.2))]


@effect(-17, room=0.7)
def skill_5():
    """Blood Leech: a long draught, and gulps."""
    draught = swell(flutter(noise(0.36, (300, 1900), 0.4), (14, 34), 0.9), 0.85)
    gulps = [(0.38 + 0.12 * n, 0.8 - 0.12 * n, bubble(pitch)) for n, pitch in enumerate((170, 210, 260, 330))]
    return [(0, 0.8, draught), (0.3, 0.8, thump(0.22, 85)), (0.3, 0.5, burst(0.14, (1500, 400), 0.5)), *gulps]


@effect(-16.5, room=1.1, wet=0.45)
def skill_6():
    """Frost Nova: a crack, then a shower of ice."""
    return [(0, 0.4, whoosh(0.17, (1800, 6000), 0.9)), (0.15, 0.9, burst(0.1, 3400)), (0.15, 0.7, thump(0.2, 120)),
            (0.15, 0.7, scatter(0.55, 24, (1700, 4200), lambda pitch: metal(0.16, pitch))),
            (0.15, 0.4, chime(0.7, 1319)), (0.2, 0.25, whoosh(0.7, (3000, 1200), 0.2))]


@effect(-14, room=1.4, wet=0.45)
def skill_7():
    """Thunderstrike: a buzz, the crack, and the roll after it."""
    return [(0, 0.35, swell(band(saw(0.22, (90, 240), 0.5), 2600, 1.4), 0.9)), (0.2, 1, drive(burst(0.16, 2600, 2), 3)),
            (0.26, 0.6, burst(0.12, 1700, 2)), (0.2, 0.7, thump(0.4, 58)),
            (0.24, 0.8, flutter(burst(1.3, (520, 170, 100)), (17, 6), 0.6))]


@effect(-16)
def skill_8():
    """Whirlwind: the blade comes round four times."""
    turns = [(0.14 * n, 1 - 0.1 * n, whoosh(0.24, (450, 1700 + 350 * n, 700))) for n in range(4)]
    return [*turns, (0, 0.35, swell(noise(0.9, (500, 1100, 600), 0.15))), (0.2, 0.6, thump(0.15, 105)),
            (0.2, 0.15, metal(0.3, 1568)), (0.48, 0.12, metal(0.3, 1760))]


@effect(-13.5, room=1.2, wet=0.35)
def skill_9():
    """Meteor: a falling whistle, the blast, and fire."""
    return [(0, 0.2, swell(sine(0.52, (1900, 1300, 480)), 0.8)), (0, 0.5, whoosh(0.54, (2600, 500), 0.9)),
            (0.5, 1, explosion(1.1)), (0.55, 0.35, flames(0.9)), (0.62, 0.2, rubble(0.6))]


@effect(-16.5, room=1.0, wet=0.4)
def skill_10():
    """Grave Chains: links run out and snap tight under a funeral bell."""
    def links(seconds):
        return scatter(seconds, 16, (1100, 2500), lambda pitch: metal(0.06, pitch))

    return [(0, 0.6, links(0.25)), (0.25, 0.8, thump(0.2, 80)), (0.25, 0.7, metal(0.2, 620)),
            (0.25, 0.7, struck(play(TUBULAR_BELLS, "D8"))), (0.3, 0.5, links(0.4))]


@effect(-14, room=0.9)
def skill_11():
    """Earthsplitter: a slam, and a crack that runs away through rock."""
    cracks = [(0.27 + 0.11 * n, 0.6 - 0.11 * n, burst(0.14, 760 - 120 * n)) for n in range(4)]
    return [(0, 0.35, whoosh(0.16, (250, 800), 0.85)), (0.15, 0.7, thump(0.55, 56)),
            (0.15, 0.8, struck(play(TAIKO, "C4"))),
            (0.15, 0.7, burst(0.1, 1300)), *cracks, (0.2, 0.6, flutter(burst(1.0, 140), 13)),
            (0.25, 0.5, rubble(0.8, 28))]


@effect(-14.5, room=0.6)
def skill_12():
    """Blood Reaver: a heartbeat, and two wet, tearing cuts."""
    def tear(edge):
        return flutter(burst(0.26, (edge, edge * 0.2), 0.7), (90, 45))

    return [(0, 0.6, thump(0.15, 62)), (0.05, 0.5, whoosh(0.22, (400, 2400), 0.9)), (0.25, 1, tear(3600)),
            (0.25, 0.6, thump(0.3, 78)), (0.36, 0.9, tear(2600)), (0.25, 0.3, metal(0.5, 830)),
            (0.42, 0.3, scatter(0.3, 7, (200, 480), bubble))]


@effect(-13, room=1.4, wet=0.4)
def skill_13():
    """Dragonfall: a shriek from above, and the heaviest landing of all."""
    return [(0, 0.6, roar(0.75, (210, 330, 280, 150), AH, 0.7)), (0.2, 0.45, whoosh(0.43, (1800, 300), 0.9)),
            (0.6, 1, explosion(1.3, 44)), (0.6, 0.5, play(ORGAN, "[D,,A,,D,]3")), (0.6, 0.5, play(TIMPANI, "D,4")),
            (0.7, 0.35, flames(1.1))]


@effect(-16, room=1.0, wet=0.4)
def skill_14():
    """War Cry: a shout, a drum and a horn call."""
    return [(0, 0.9, roar(0.45, (150, 200, 185, 140), AH, 0.35)), (0.1, 0.8, struck(play(TAIKO, "G3"))),
            (0.1, 0.8, play(HORN, "[A,D] [DA]4"))]


@effect(-16.5, room=1.1, wet=0.4)
def skill_15():
    """Blood Pact: a small cut, a pounding heart, and voices that should not be there."""
    beats = [(start, 0.9, thump(0.18, pitch)) for start, pitch in ((0.1, 72), (0.27, 60), (0.62, 72), (0.79, 60))]
    return [(0.04, 0.5, burst(0.12, (4500, 2000), 0.6)), *beats, (0.1, 0.6, play(CHOIR, "[D,A,_E]6")),
            (0.1, 0.3, play(TREMOLO_STRINGS, "[d_e]5"))]


@effect(-17.5)
def skill_16():
    """Thorn Mail: wood creaks, and spikes spring out one after another."""
    spikes = [(0.1 + 0.055 * n, 0.8, knock(420 * 1.19**n)) for n in range(7)]
    return [(0, 0.5, swell(band(saw(0.3, (28, 75), 0.2), (500, 1100), 0.5))), (0.1, 0.5, thump(0.15, 110)), *spikes,
            (0.1, 0.25, whoosh(0.45, (2000, 4500))), (0.46, 0.3, metal(0.35, 2093))]


@effect(-16.5, room=1.0, wet=0.35)
def skill_17():
    """Iron Will: a visor shuts, and a shield rings on in a steady fifth."""
    return [(0, 0.5, metal(0.08, 900)), (0.1, 0.8, thump(0.2, 95)), (0.1, 0.5, burst(0.04, 1900)),
            (0.1, 0.7, metal(0.9, 587)), (0.1, 0.6, flutter(chime(1.2, 294), 6, 0.3)), (0.1, 0.5, chime(1.2, 440))]


@effect(-14.5, room=1.6, wet=0.5)
def skill_immortal():
    """Undying: the heart starts again, and the light breaks through."""
    return [(0, 0.9, thump(0.3, 62)), (0, 0.6, struck(play(TUBULAR_BELLS, "d8"))), (0.05, 0.9, play(CHOIR, "[DAd^f]8")),
            (0.1, 0.6, play(HARP, "D^FAd^fad'4", 240)), (0, 0.4, roar(0.4, (110, 150), OH, 0.3)),
            (0.4, 0.15, sparkle(0.7))]
