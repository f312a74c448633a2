"""Music from ABC tunes and effects from scripts, and the check that every sound asked for exists. See docs/sound.md."""

import re

import numpy as np

from . import audio
from .pipeline import AssetError, Job, run_script, scripts_in

MUSIC_LOUDNESS = -25
HALL_SECONDS = 1.9
VORBIS_QUALITY = 4
# An effect ends where it has fallen this far under its peak: a silent tail would hold one of the few effect sources.
EFFECT_FLOOR = -48

MIX = re.compile(r"^%%mix +level=(\S+) +pan=(\S+) +hall=(\S+)", re.MULTILINE)
SOUND_NAME = re.compile(r'"(raxen_(sfx|bgm)_\w*[A-Za-z0-9])"')
FILE_OF_KIND = {"sfx": "sounds/effects/{}.wav", "bgm": "sounds/music/{}.ogg"}


def _loop_frames(abc):
    """The length of the tune: the bars of its parts, in the order of the P: header."""
    abc = re.sub(r"%.*", "", abc)
    fields = [re.search(pattern, abc) for pattern in (r"\nM:(\d+)/(\d+)", r"\nQ:(\d+)/(\d+)=(\d+)", r"\nP:(\w+)")]
    if not all(fields):
        raise ValueError("the header needs M:, Q: and P:")
    (beats, unit), (pulses, pulse_unit, tempo) = (map(int, field.groups()) for field in fields[:2])
    bars = {}
    for name, body in re.findall(r"^P:(\w)\n(.*?)(?=^P:|\Z)", abc.partition("\nK:")[2], re.MULTILINE | re.DOTALL):
        counts = {voice.count("|") for voice in re.split(r"^V:", body, flags=re.MULTILINE)[1:]}
        if len(counts) != 1:
            raise ValueError(f"the voices of part {name} differ in length")
        bars[name] = counts.pop()
    return audio.frames(sum(bars[name] for name in fields[2][1]) * beats / unit / (pulses / pulse_unit) * 60 / tempo)


def _fold(sound, length):
    """Lays what rings on past the end over the start, where it is heard when the tune comes round."""
    loop = np.zeros((length, *sound.shape[1:]), np.float32)
    for start in range(0, len(sound), length):
        lap = sound[start : start + length]
        loop[: len(lap)] += lap
    return loop


def _mix_tune(abc):
    length = _loop_frames(abc)
    tempo, *voices = audio.midi_tracks(abc)
    settings = MIX.findall(abc)
    if len(settings) != len(voices):
        raise ValueError(f"{len(voices)} voices, but {len(settings)} %%mix lines")
    left, right, to_hall = np.zeros((3, length), np.float32)
    for voice, setting in zip(voices, settings):
        level, pan, hall = map(float, setting)
        stem = _fold(audio.perform([tempo, voice]), length)
        stem *= audio.gain(level - audio.loudness(stem))
        left += stem * (1 - pan) ** 0.5
        right += stem * (1 + pan) ** 0.5
        to_hall += stem * hall
    mix = np.stack([left, right], axis=1) + _fold(audio.reverberation(to_hall, HALL_SECONDS), length)
    return (mix - mix.mean(dtype=float)) * audio.gain(MUSIC_LOUDNESS - audio.loudness(mix))


def _build_music(out, file):
    try:
        mix = _mix_tune(file.read_text(encoding="utf-8"))
        audio.encode(out / FILE_OF_KIND["bgm"].format(file.stem), mix, "-C", VORBIS_QUALITY)
    except ValueError as fault:
        raise AssetError(file, fault) from None


def _finish_effect(sound, loudness):
    """Cuts the tail, takes both ends to silence so that they cannot click, and sets the level."""
    size = np.abs(sound).max(axis=1)
    sound = sound[: np.flatnonzero(size > size.max() * audio.gain(EFFECT_FLOOR))[-1] + 1]
    rise = np.arange(len(sound))
    window = (np.minimum(rise / audio.frames(0.001), 1) * np.minimum(rise[::-1] / (len(sound) / 8), 1))[:, None]
    sound = (sound - np.sum(sound * window, axis=0) / window.sum()) * window
    return sound * audio.gain(loudness - audio.loudest_moment(sound))


def _build_effects(out, file):
    for name, sound, loudness in run_script(file)["sounds"]():
        audio.encode(out / FILE_OF_KIND["sfx"].format(name), _finish_effect(sound, loudness), "-b", 16)


def jobs(source):
    for file in sorted(source.glob("sounds/music/*.abc")):
        yield Job(f"music {file.stem}", [file], _build_music, (file,))
    for file in scripts_in(source / "sounds/effects"):
        yield Job(f"sound effects {file.stem}", [file, *sorted(file.parent.glob("_*.py"))], _build_effects, (file,))


def check(source, out):
    code = [(source.parent, path) for path in (source.parent / "src").rglob("*") if path.suffix in (".h", ".cpp")]
    for root, path in sorted(code + [(out, path) for path in out.glob("presets/**/*.json")]):
        for name, kind in sorted(set(SOUND_NAME.findall(path.read_text(encoding="utf-8")))):
            if not (out / FILE_OF_KIND[kind].format(name)).exists():
                yield f'{path.relative_to(root)}: no sound named "{name}"'
