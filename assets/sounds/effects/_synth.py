"""The instruments that effects are layered from. Each gives mono samples that peak at 1.

Times are seconds and pitches hertz. Where a pitch is a tuple, it glides through the values over the sound's length.
"""

import zlib

import numpy as np

from assets.audio import RATE, frames, midi_tracks, perform, reverberation

# General MIDI programs.
CELESTA, GLOCKENSPIEL, MARIMBA, TUBULAR_BELLS, ORGAN, TREMOLO_STRINGS = 8, 9, 12, 14, 19, 44
HARP, TIMPANI, CHOIR, ORCHESTRA_HIT, TRUMPET, HORN, BRASS, TAIKO = 46, 47, 52, 55, 56, 60, 61, 116

# The first three resonances of a mouth.
AH, OH, OO = (750, 1200, 2600), (480, 850, 2500), (330, 700, 2300)

_random = np.random.RandomState()


class Effects:
    """Collects a script's effects: `@effect(loudness)` over a function makes "raxen_sfx_" + its name.

    The function returns layers as `mix` takes them. `room` is how long the surroundings ring and `wet` how strongly.
    """

    def __init__(self):
        self._recipes = []

    def __call__(self, loudness, room=0.5, wet=0.25):
        return lambda recipe: self._recipes.append((recipe, loudness, room, wet))

    def sounds(self):
        for recipe, loudness, room, wet in self._recipes:
            _random.seed(zlib.crc32(recipe.__name__.encode()))  # Changing one effect leaves the others as they were.
            dry = mix(*recipe())
            sound = reverberation(dry, room) * wet
            sound[: len(dry)] += dry[:, None]
            yield f"raxen_sfx_{recipe.__name__}", sound, loudness


def _full(sound):
    return sound / np.abs(sound).max()


def _time(seconds):
    return np.arange(frames(seconds)) / RATE


def _glide(pitch, count):
    points = np.log(np.atleast_1d(pitch))
    return np.exp(np.interp(np.linspace(0, len(points) - 1, count), np.arange(len(points)), points))


def mix(*layers):
    """Sums (start, level, sound) layers."""
    total = np.zeros(max(frames(start) + len(sound) for start, _, sound in layers))
    for start, level, sound in layers:
        total[frames(start) :][: len(sound)] += level * sound
    return _full(total)


# Shaping


def struck(sound, attack=0.002):
    """Starts at once and dies away over its length."""
    time, progress = np.arange(len(sound)) / RATE, np.linspace(0, 1, len(sound))
    return _full(sound * np.minimum(time / attack, 1) * np.exp(-3.5 * progress) * (1 - progress))


def swell(sound, top=0.5):
    """Grows until the fraction `top` of its length, and fades over the rest."""
    return _full(sound * np.interp(np.linspace(0, 1, len(sound)), (0, top, 1), (0, 1, 0)) ** 1.6)


def flutter(sound, rate, depth=0.7):
    return sound * (1 - depth * (0.5 + 0.5 * np.cos(2 * np.pi * np.cumsum(_glide(rate, len(sound))) / RATE)))


def drive(sound, amount):
    return _full(np.tanh(_full(sound) * amount))


def band(sound, centre, octaves=1.0):
    """Keeps what lies within about `octaves` of a centre, which may glide."""
    size, hop = 1024, 256
    window, padded = np.hanning(size), np.pad(sound, size)
    slices = np.lib.stride_tricks.sliding_window_view(padded, size)[::hop]
    hertz = np.maximum(np.fft.rfftfreq(size, 1 / RATE), 1)
    distance = np.log2(hertz / _glide(centre, len(slices))[:, None]) / octaves
    result = np.zeros(len(padded))
    for index, piece in enumerate(np.fft.irfft(np.fft.rfft(slices * window) * np.exp(-(distance**2))) * window):
        result[index * hop :][:size] += piece
    return _full(result[size:-size])


# Sources


def sine(seconds, pitch):
    return np.sin(2 * np.pi * np.cumsum(_glide(pitch, frames(seconds))) / RATE)


def saw(seconds, pitch, wobble=0.0):
    """`wobble` makes the pitch stray at random, as a strained voice does."""
    time, knots = _time(seconds), np.arange(0, seconds + 0.02, 0.012)
    step = _glide(pitch, len(time)) * (1 + wobble * np.interp(time, knots, _random.uniform(-1, 1, len(knots)))) / RATE
    phase = np.cumsum(step) % 1
    # Rounding the edge over a sample on either side keeps the overtones from aliasing.
    return 2 * phase - 1 + np.maximum(1 - phase / step, 0) ** 2 - np.maximum(1 - (1 - phase) / step, 0) ** 2


def noise(seconds, centre, octaves=1.0):
    return band(_random.randn(frames(seconds)), centre, octaves)


def play(program, notes, tempo=120):
    """ABC notes on the soundfont, in C, with a sixteenth as the unit."""
    tune = f"X:1\nT:Phrase\nM:none\nL:1/16\nQ:1/4={tempo}\nK:C\n%%MIDI program {program}\n{notes} z8\n"
    return _full(perform(midi_tracks(tune)))


# Things


def thump(seconds, pitch):
    """The weight of a blow. It is driven a little, so that small speakers have overtones to play."""
    return drive(struck(sine(seconds, (pitch * 2.4, pitch, pitch * 0.8, pitch * 0.65, pitch * 0.6))), 2)


def burst(seconds, centre, octaves=1.2):
    return drive(struck(noise(seconds, centre, octaves)), 2)


def whoosh(seconds, centre, top=0.6):
    return swell(noise(seconds, centre, 0.7), top)


def _ring(seconds, pitch, partials):
    return mix(*((0, 0.65**n, struck(sine(seconds * 0.75**n, pitch * ratio))) for n, ratio in enumerate(partials)))


def metal(seconds, pitch):
    return _ring(seconds, pitch, (1, 1.48, 2.09, 2.76, 3.43, 4.21))


def chime(seconds, pitch):
    return _ring(seconds, pitch, (1, 2, 3.01))


def knock(pitch):
    return mix((0, 1, _ring(0.06, pitch, (1, 2.3))), (0, 0.3, burst(0.015, pitch * 3)))


def bubble(pitch):
    return struck(sine(0.07, (pitch, pitch * 1.9)), 0.005)


def scatter(seconds, count, pitches, grain):
    """Many small sounds `grain(pitch)`, thinning out: debris, shards, sparks, drops."""
    starts = np.sort(_random.rand(count)) ** 1.5
    return mix(*((start * seconds, 1 - 0.8 * start, grain(_random.uniform(*pitches))) for start in starts))


def rubble(seconds, count=18):
    return scatter(seconds, count, (400, 2200), lambda pitch: burst(0.04, pitch, 0.6))


def sparkle(seconds, count=9):
    """Its notes are those of D minor pentatonic, to agree with the music."""
    notes = (1760, 2093, 2349, 2794, 3136, 3520)
    return scatter(seconds, count, (0, len(notes)), lambda index: chime(0.22, notes[int(index)]))


def explosion(seconds, pitch=55):
    blast = burst(seconds, (1300, 380, 190, 110), 1.5)
    return drive(mix((0, 0.9, thump(seconds * 0.6, pitch)), (0, 1, blast), (0, 0.5, burst(0.06, 2400))), 1.6)


def flames(seconds, top=0.25):
    crackle = scatter(seconds * 0.9, round(seconds * 22), (1800, 4500), lambda pitch: burst(0.012, pitch))
    return mix((0, 1, swell(flutter(noise(seconds, (350, 950, 600, 300), 1.5), (23, 13), 0.4), top)),
               (0.03, 0.25, crackle))


def roar(seconds, pitch, vowel=AH, rasp=0.6):
    """A throat: detuned cords with one an octave under, and breath, chopped by `rasp` and shaped by a mouth."""
    cords = sum(saw(seconds, np.multiply(pitch, ratio), 0.04) for ratio in (1, 1.012, 0.5))
    throat = drive(flutter(cords + 2 * rasp * noise(seconds, 1200, 2), (38, 27), rasp), 2.5)
    resonances = [band(throat, (centre * 0.75, centre, centre, centre * 0.7), 0.35) for centre in vowel]
    mouth = mix((0, 0.6, band(throat, 200)), *((0, level, part) for level, part in zip((1, 0.7, 0.35), resonances)))
    return swell(drive(mouth, 2.5), 0.2)
