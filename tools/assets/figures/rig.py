"""Reads .rig files: the bones of a family of bodies, and their animations written pose by pose."""

import dataclasses
import re

from ..pipeline import AssetError
from . import geometry, posing

_SETTING = re.compile(rf"([rxysa])({geometry.NUMBER})(?:,({geometry.NUMBER}))?$")
_CHANNELS = {"r": "rotation", "x": "x", "y": "y", "a": "alpha"}
_EASES = {
    "linear": "Linear", "smooth": "InOutSine", "in": "InQuad", "out": "OutQuad", "back": "OutBack", "step": "Step",
}


@dataclasses.dataclass
class Track:
    """The keys (time, value, ease on the way there) of one channel of a bone or slot. None is the value at rest."""
    target: str
    channel: str
    keys: list


@dataclasses.dataclass
class Animation:
    duration: float
    exported: bool
    tracks: list = dataclasses.field(default_factory=list)
    events: list = dataclasses.field(default_factory=list)
    skins: list = dataclasses.field(default_factory=list)


class Rig:
    """A rig as one figure sees it: of the blocks headed `name:style`, only those of the figure's styles count."""

    def __init__(self, folder, name, styles):
        self.parents = {"root": None}
        self.limbs = []
        self.animations = {}
        self._folder = folder
        self._styles = styles
        self._poses = {}
        self._animation = None
        self._layer = []
        self._include(name)

    def _include(self, name):
        path = self._folder / f"{name}.rig"
        if not path.is_file():
            raise AssetError(path, "there is no such rig")
        skipping = False
        for number, line in enumerate(path.read_text().replace("\\\n", "").splitlines(), 1):
            words = line.partition("#")[0].split()
            if not words:
                continue
            try:
                if not line[0].isspace():
                    self._end_layer()
                    words[1], _, style = words[1].partition(":")
                    skipping = bool(style) and style not in self._styles
                if not skipping:
                    self._read(words)
            except (ValueError, TypeError, IndexError, KeyError) as error:
                raise AssetError(f"{path}:{number}", f"cannot read '{' '.join(words)}': {error}") from error
        self._end_layer()

    def _read(self, words):
        if words[0][0].isdigit():
            self._key(*words)
            return
        statements = {
            "include": self._include, "bones": self._bones, "limb": self._limb, "pose": self._pose,
            "animation": self._begin, "clip": lambda *head: self._begin(*head, exported=False),
            "layer": self._end_layer, "wave": self._wave, "play": self._play, "event": self._event, "skin": self._skin,
        }
        statements[words[0]](*words[1:])

    def _bones(self, parent, *chain):
        if parent not in self.parents:
            raise ValueError(f"there is no bone '{parent}'")
        for bone in chain:
            self.parents[bone], parent = parent, bone

    def _limb(self, upper, lower, target):
        self.limbs.append((upper, lower, target))

    def _pose(self, name, *settings):
        self._poses[name] = self._settings(settings)

    def _begin(self, name, duration=None, exported=True):
        """Heading an animation again adds layers to it, which is how a rig builds on one that it includes."""
        if duration:
            self.animations[name] = Animation(float(duration), exported)
        self._animation = self.animations[name]

    def _key(self, time, ease, *settings):
        if ease not in _EASES:
            raise ValueError(f"there is no ease '{ease}'")
        if float(time) > self._animation.duration or (self._layer and float(time) <= self._layer[-1][0]):
            raise ValueError("the time is out of order")
        self._layer.append((float(time), _EASES[ease], self._settings(settings)))

    def _settings(self, words):
        pose, target = {}, None
        for word in words:
            match = _SETTING.match(word)
            if word.startswith("@"):
                pose.update(self._poses[word[1:]])
            elif not match:
                target = word
            elif match[1] == "s":
                pose[target, "scaleX"], pose[target, "scaleY"] = float(match[2]), float(match[3] or match[2])
            else:
                pose[target, _CHANNELS[match[1]]] = float(match[2])
        return pose

    def _end_layer(self):
        for target, channel in dict.fromkeys(setting for _, _, pose in self._layer for setting in pose):
            keys = [(time, pose.get((target, channel)), ease) for time, ease, pose in self._layer]
            self._animation.tracks.append(Track(target, channel, keys))
        self._layer = []

    def _wave(self, cycles, lag, *settings):
        """A sine is a run of smooth keys on its peaks; they start before the animation and end after it."""
        period = self._animation.duration / float(cycles)
        first = (float(lag) % 1 - 1.75) * period
        for (target, channel), peak in self._settings(settings).items():
            trough = 2 * posing.REST[channel] - peak
            keys = [(first + half * period / 2, trough if half % 2 else peak, _EASES["smooth"])
                    for half in range(2 * int(float(cycles)) + 7)]
            self._animation.tracks.append(Track(target, channel, keys))

    def _play(self, name):
        source = self.animations[name]
        pace = self._animation.duration / source.duration

        def timed(keys):
            return [(time * pace, *rest) for time, *rest in keys]

        self._animation.tracks += [Track(track.target, track.channel, timed(track.keys)) for track in source.tracks]
        self._animation.events += timed(source.events)
        self._animation.skins += timed(source.skins)

    def _event(self, time, name, value=0):
        self._animation.events.append((float(time), name, float(value)))

    def _skin(self, time, name):
        self._animation.skins.append((float(time), name))
