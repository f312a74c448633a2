"""Flip-books of smoke, flame and explosions."""

import math
import random

from _drawing import disc, fill, group, masked, picture, polar, star


def billows(seed, count, spread, radius):
    dice = random.Random(seed)
    ring = [polar(spread * dice.uniform(0.85, 1.1), 360 * i / count + dice.uniform(-12, 12)) for i in range(count)]
    return [(x, y, radius * dice.uniform(0.75, 1.15)) for x, y in ring] + [(0, 0, spread)]


def cloud(lobes, colour, spread=1, swell=1, lift=0):
    """`lift` moves each lobe toward the light, at the upper left."""
    return "".join(disc(x * spread - lift * r * 0.5, y * spread - lift * r, r * swell, colour) for x, y, r in lobes)


def cleared(lobes, spread, share, body):
    """Smoke clears from below: a second cloud rises through it and takes it away."""
    if share == 0:
        return body
    rise = lobes[-1][2] * 3 * (1 - share)
    return masked(
        "m",
        disc(0, 0, 200) + group(f"translate({rise / 4} {rise}) rotate(25)", cloud(lobes, "#000", spread, 0.9)),
        body,
    )


def puff(spread, share):
    lobes = billows(3, 6, 28, 22)
    body = cloud(lobes, "#c4bfd2", spread) + cloud(lobes, "#fff", spread, 0.8, 0.16)
    return picture(128, cleared(lobes, spread, share, body))


def blast(spread, share, tones):
    lobes = billows(8, 8, 58, 36)
    swell = min(spread, 1)
    body = cloud(lobes, tones[0], spread, swell)
    for depth, tone in enumerate(tones[1:], 1):
        body += cloud(lobes, tone, spread * (1 - 0.13 * depth**1.5), swell * (1 - 0.21 * depth), 0.13)
    return picture(240, cleared(lobes, spread, share, body))


def flame(phase, tones):
    """One moment of a licking flame; the phases 0 to 1 loop."""
    body = ""
    for depth, (tone, opacity) in enumerate(tones):
        sway, lick = (math.sin(2 * math.pi * (phase + shift + depth * 0.15)) for shift in (0, 0.3))
        tongue = (
            f"M0 36C-24 36-38 18-36-4Q-35-18{-27 + 4 * lick:.1f} {-38 - 10 * sway:.1f}Q-23-24-15-20"
            f"C{-18 - 8 * sway:.1f}-48 {12 * lick:.1f}-52 {12 * sway:.1f}-86C{18 + 8 * lick:.1f}-58 20-42 18-26"
            f"Q26-28 {29 - 4 * lick:.1f} {-42 + 10 * sway:.1f}Q38-18 36-2C35 20 22 36 0 36Z"
        )
        body += group(f"translate(0 {depth * 8}) scale({1 - 0.29 * depth})", fill(tongue, tone, opacity))
    return picture((-44, -90, 88, 130), body)


def pictures():
    for frame, shape in enumerate(((0.8, 0), (1, 0), (1.1, 0), (1.16, 0.35), (1.22, 0.58), (1.26, 0.78))):
        yield f"puff_{frame}", puff(*shape)
    hot, warm = ("#e0344b", "#ff6a3d", "#ffc94a", "#fff6e6"), ("#7a2440", "#e0344b", "#ff6a3d", "#ffc94a")
    cooling, smoke = ("#4a3b5c", "#7a2440", "#e0344b", "#ff6a3d"), ("#4a3b5c", "#6f5f86")
    spikes = star([104, 66, 92, 60, 108, 70, 86, 62], 40)
    yield "blast_0", picture(240, fill(spikes, "#ffc94a") + group("scale(.7)", fill(spikes, "#fff6e6")))
    stages = ((0.8, 0, hot), (1, 0, hot), (1.1, 0, warm), (1.17, 0.2, cooling), (1.22, 0.5, smoke), (1.26, 0.74, smoke))
    for frame, stage in enumerate(stages, 1):
        yield f"blast_{frame}", blast(*stage)
    for frame in range(5):
        yield f"flame_{frame}", flame(frame / 5, (("#f0452f", 1), ("#ff9a36", 1), ("#ffe98a", 1)))
        yield f"wisp_{frame}", flame(frame / 5, (("#fff", 0.5), ("#fff", 0.6), ("#fff", 1)))
