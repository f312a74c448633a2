"""Sound as arrays of samples: playing ABC on the soundfont, reverberation, loudness and encoding.

A mono sound has the shape (frames,), a stereo sound (frames, 2).
"""

import subprocess
import tempfile
from pathlib import Path

import numpy as np

RATE = 44100
SOUNDFONT = Path("/usr/share/sounds/sf2/TimGM6mb.sf2")
MIDI_HEADER_SIZE = 14
TICKS_PER_QUARTER = 480


def frames(seconds):
    return round(seconds * RATE)


def gain(decibels):
    return 10 ** (decibels / 20)


def _run(*command, feed=None):
    done = subprocess.run([str(word) for word in command], input=feed, capture_output=True)
    if done.returncode != 0:
        raise ValueError(f"{command[0]} failed: {done.stderr.decode().strip()}")
    return done.stdout


def midi_tracks(abc):
    """The tracks of an ABC tune. With several voices, the first holds the tempo and each voice has one after it."""
    with tempfile.TemporaryDirectory() as folder:
        tune, midi = Path(folder, "tune.abc"), Path(folder, "tune.mid")
        tune.write_text(abc)
        # A bar of the wrong length is only a warning to abc2midi, but it puts a voice out of step for good.
        report = _run("abc2midi", tune, "-o", midi).decode().splitlines()
        if faults := [line for line in report if line.startswith(("Error", "Warning"))]:
            raise ValueError("; ".join(faults[:3]))
        data = midi.read_bytes()[MIDI_HEADER_SIZE:]
    tracks = []
    while data:
        end = 8 + int.from_bytes(data[4:8], "big")
        tracks.append(data[:end])
        data = data[end:]
    return tracks


def perform(tracks):
    """MIDI tracks played together on the soundfont: dry, mono, until the last note has died away."""
    header = b"MThd\0\0\0\6" + b"".join(number.to_bytes(2, "big") for number in (1, len(tracks), TICKS_PER_QUARTER))
    with tempfile.TemporaryDirectory() as folder:
        midi, raw = Path(folder, "tune.mid"), Path(folder, "tune.raw")
        midi.write_bytes(header + b"".join(tracks))
        settings = ("-o", "synth.dynamic-sample-loading=1", "-o", "synth.polyphony=48", "-R0", "-C0", "-z4096")
        _run("fluidsynth", "-niq", *settings, "-r", RATE, "-Traw", "-Ofloat", "-F", raw, SOUNDFONT, midi)
        samples = np.fromfile(raw, np.float32)
    return samples[0::2] + samples[1::2]


def _room(seconds, seed):
    """The answer of a room to a clap. Bass stays out of it, and treble dies first."""
    time = np.arange(frames(seconds)) / RATE
    hertz = np.fft.rfftfreq(len(time), 1 / RATE)
    hiss = np.fft.rfft(np.random.RandomState(seed).randn(len(time))) * hertz**2 / (hertz**2 + 220**2)
    dark, bright = (np.fft.irfft(hiss / (1 + (hertz / edge) ** 2), len(time)) for edge in (2500, 7000))
    answer = (dark * gain(-60 * time / seconds) + bright * gain(-150 * time / seconds)) * np.minimum(time / 0.025, 1)
    return answer / (2 * np.sqrt(np.sum(answer**2)))


def reverberation(sound, seconds):
    """What a room that rings for `seconds` answers to a mono sound, in stereo."""
    ring = frames(seconds)
    size = 2 << ring.bit_length()
    answer = np.zeros((len(sound) + size, 2), np.float32)
    rooms = [np.fft.rfft(_room(seconds, seed), size) for seed in (1, 2)]
    for start in range(0, len(sound), size - ring):
        spectrum = np.fft.rfft(sound[start : start + size - ring], size)
        for channel, room in enumerate(rooms):
            answer[start : start + size, channel] += np.fft.irfft(spectrum * room)
    return answer[: len(sound) + ring]


def _powers(sound, every=1):
    """The power of stretches of 93 ms as the ear weighs it: deep bass counts less and treble more."""
    size = 4096
    mono = sound if sound.ndim == 1 else (sound[:, 0] + sound[:, 1]) / 2
    blocks = np.pad(mono, (0, -len(mono) % size)).reshape(-1, size)[::every]
    squared = np.fft.rfftfreq(size, 1 / RATE) ** 2
    weight = squared / (squared + 90**2) * (1 + 1.5 * squared / (squared + 1700**2))
    return np.sum(np.abs(np.fft.rfft(blocks)) ** 2 * weight, axis=1) * 2 / size**2


def loudest_moment(sound):
    """In decibels below full scale; the measure for an effect."""
    return 10 * np.log10(_powers(sound).max())


def loudness(sound):
    """In decibels below full scale, leaving out the rests; the measure for music."""
    powers = _powers(sound, every=5)
    return 10 * np.log10(powers[powers > powers.max() / 100].mean())


def encode(path, stereo, *options):
    """Writes the format that the path's suffix names."""
    peak = np.abs(stereo).max()
    if not 0 < peak < 1:
        raise ValueError(f"{path.stem} is silent or clips: its peak is {peak:.2f}")
    path.parent.mkdir(parents=True, exist_ok=True)
    _run("sox", "-R", "-D", "-t", "f32", "-r", RATE, "-c", 2, "-", *options, path, feed=stereo.astype("f4").tobytes())
