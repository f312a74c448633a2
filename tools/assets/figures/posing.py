"""Poses a built skeleton as the engine does, for planting feet in the build and for the contact sheets."""

import math

from . import geometry

REST = {"x": 0, "y": 0, "rotation": 0, "scaleX": 1, "scaleY": 1}
_EASES = {
    "Linear": lambda t: t,
    "InOutSine": lambda t: 0.5 - 0.5 * math.cos(math.pi * t),
    "InQuad": lambda t: t * t,
    "OutQuad": lambda t: 1 - (1 - t) ** 2,
    "OutBack": lambda t: 1 + 2.70158 * (t - 1) ** 3 + 1.70158 * (t - 1) ** 2,
    "Step": lambda t: 0,
}
_SAMPLES_PER_SECOND = 40


def sample(keys, time):
    if time <= keys[0][0]:
        return keys[0][1]
    for (start, before, _), (end, after, ease) in zip(keys, keys[1:]):
        if time < end:
            return before + (after - before) * _EASES[ease]((time - start) / (end - start))
    return keys[-1][1]


def pose(bones, animation, time):
    """The transform of every bone, by name."""
    local = {bone["name"]: {**REST, **bone} for bone in bones}
    for track in animation["bones"]:
        bone, channel, value = local[track["bone"]], track["channel"], sample(track["keys"], time)
        bone[channel] = bone[channel] * value if channel.startswith("scale") else bone[channel] + value
    world = {None: geometry.IDENTITY}
    for name, bone in local.items():
        world[name] = geometry.compose(world[bone.get("parent")], geometry.placement(*(bone[c] for c in REST)))
    return world


def parts(skeleton, animation, time, skin):
    """Yields (sprite, alpha, its bone's transform) for what shows at one moment, from back to front."""
    world = pose(skeleton["bones"], animation, time)
    alphas = {track["slot"]: sample(track["keys"], time) for track in animation["slots"]}
    skin = [skin, *(name for start, name in animation["skins"] if start <= time)][-1]
    worn = {**skeleton["skins"]["default"], **skeleton["skins"].get(skin, {})}
    for slot in skeleton["slots"]:
        sprite, alpha = worn.get(slot["name"], {}).get(slot["attachment"]), alphas.get(slot["name"], slot["alpha"])
        if sprite and alpha > 0.01:
            yield sprite, alpha, world[slot["bone"]]


def reach(bones, animation, upper, lower, target):
    """Tracks that bend a two-bone limb so that it ends on its target bone, stretching it where it falls short."""
    rest = pose(bones, {"bones": []}, 0)
    bone = next(bone for bone in bones if bone["name"] == upper)
    hip, knee, foot = (complex(*geometry.apply(geometry.invert(rest[bone["parent"]]), rest[name][4:]))
                       for name in (upper, lower, target))
    thigh, shin = knee - hip, foot - knee
    side = math.copysign(1, (shin / thigh).imag)
    steps = max(1, round(animation["duration"] * _SAMPLES_PER_SECOND))
    samples = []
    for step in range(steps + 1):
        time = animation["duration"] * step / steps
        world = pose(bones, animation, time)
        to_parent = geometry.invert(world[bone["parent"]])
        span = complex(*geometry.apply(to_parent, world[target][4:])) - hip
        stretch = max(1, abs(span) / (abs(thigh) + abs(shin)))
        a, b, c = abs(thigh), abs(shin), max(abs(span) / stretch, 1e-3)
        opening = math.acos(max(-1, min(1, (a * a + c * c - b * b) / (2 * a * c))))
        new_thigh = span / abs(span) * a * complex(math.cos(opening), -side * math.sin(opening))
        turn = new_thigh / thigh
        bend = (span / stretch - new_thigh) / shin / turn
        samples.append((time, _degrees(turn), _degrees(bend), stretch))
    channels = ((upper, "rotation", 1), (lower, "rotation", 2), (upper, "scaleX", 3), (upper, "scaleY", 3))
    return [{"bone": name, "channel": channel,
             "keys": _thinned([(row[0], row[column]) for row in samples], 0.5 if channel == "rotation" else 0.005)}
            for name, channel, column in channels]


def _thinned(samples, tolerance):
    """Linear keys through as few of the samples as keep all of them within the tolerance."""
    keys, start = [(*samples[0], "Linear")], 0
    for end in range(2, len(samples)):
        line = [keys[-1], (*samples[end], "Linear")]
        if any(abs(sample(line, time) - value) > tolerance for time, value in samples[start:end]):
            start = end - 1
            keys.append((*samples[start], "Linear"))
    return [*keys, (*samples[-1], "Linear")]


def _degrees(turn):
    return math.degrees(math.atan2(turn.imag, turn.real))
