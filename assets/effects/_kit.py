"""The emitters that effects are put together from. docs/effects.md explains their members."""

WHITE, CREAM, GOLD, EMBER, BLOOD, TEAL = "#ffffff", "#fff6e6", "#ffc94a", "#ff6a3d", "#e0344b", "#3fd6c2"
VENOM, FROST, STORM, ARCANE, GRAVE, DUST = "#8fe83c", "#8fdcff", "#7fb2ff", "#b86bff", "#5cf0c0", "#d9bfa0"

# Keys over a particle's life.
FADE = [[0, 1], [1, 0, "InQuad"]]
LATE_FADE = [[0.7, 1], [1, 0]]
CLEARING = [[0.4, 1], [1, 0.1]]
IN_OUT = [[0, 0], [0.2, 1], [0.7, 1], [1, 0]]
SWELL = [[0, 0], [0.5, 1, "InOutSine"], [1, 0, "InOutSine"]]
SHRINK = [[0, 1], [1, 0, "InQuad"]]
POP = [[0, 0.2], [0.25, 1, "OutBack"], [1, 0, "InQuad"]]
SPREAD = [[0, 0.1], [1, 1, "OutCubic"]]
APPEAR = [[0, 0], [0.25, 1, "OutBack"]]
ERUPT = [[0, 0], [0.1, 1, "OutBack"], [0.8, 1], [1, 0, "InBack"]]

# How flat a circle looks when it lies on the ground.
GROUND = 0.22
UP = 90
FLIP_BOOKS = {"slash": 5, "puff": 6, "blast": 7, "flame": 5, "wisp": 5, "bolt": 3, "zap": 3, "bat": 2, "rock": 2}


def emit(sprite, **members):
    names = [f"{sprite}_{i}" for i in range(FLIP_BOOKS[sprite])] if sprite in FLIP_BOOKS else [sprite]
    return [{"sprites": [f"fx/{name}" for name in names], **members}]


def _emit(sprite, defaults, members):
    return emit(sprite, **{**defaults, **members})


def effect(*parts, **settings):
    return {**settings, "emitters": [emitter for part in parts for emitter in part]}


def at(position, *parts, delay=0):
    """Moves emitters in space and time."""
    moved = []
    for emitter in (emitter for part in parts for emitter in part):
        x, y = emitter.get("position", (0, 0))
        moved.append(
            {**emitter, "position": [x + position[0], y + position[1]], "delay": emitter.get("delay", 0) + delay}
        )
    return moved


def after(delay, *parts):
    return at((0, 0), *parts, delay=delay)


def scaled(factor, *parts):
    def times(value):
        return [item * factor for item in value] if isinstance(value, (list, tuple)) else value * factor

    result = []
    for emitter in (dict(emitter) for part in parts for emitter in part):
        emitter.setdefault("size", 1)
        for name in {"position", "area", "travel", "radius", "speed", "gravity", "sway", "size"} & emitter.keys():
            emitter[name] = times(emitter[name])
        for name in {"x", "y"} & emitter.keys():
            emitter[name] = [[time, value * factor, *ease] for time, value, *ease in emitter[name]]
        result.append(emitter)
    return result


def every(seconds, count=1):
    """Members for an endless stream."""
    return {"loop": True, "duration": seconds, "count": count}


def held(sprite, size, **members):
    """A picture that stays for as long as the effect runs. It is renewed each second, so a spin must fit that."""
    return emit(sprite, **every(1), life=1, size=size, **members)


def circling(sprite, count, size, radius, **members):
    """Pictures evenly spaced on a level circle, each moving on by one place a second."""
    step = 360 / count
    defaults = dict(radius=radius, orbit=step, flatten=0.25)
    return [held(sprite, size, **{**defaults, **members}, direction=i * step)[0] for i in range(count)]


def glow(color, size, life=0.3, **members):
    return _emit("glow", dict(color=color, size=size, life=life, alpha=FADE, additive=0.65), members)


def steady_glow(color, size, **members):
    """Overlapping swells, which add up to a light that breathes."""
    return glow(color, size, 0.8, **{**every(0.4), "alpha": SWELL, **members})


def impact(color, size, life=0.2, **members):
    """A spiky star with a white heart."""
    shared = dict(life=life, scale=[[0, 0.5], [0.25, 1, "OutCubic"], [1, 0, "InCubic"]], spin=60)
    return _emit("burst", dict(shared, color=color, size=size), members) + _emit(
        "burst", dict(shared, size=size * 0.62), members
    )


def ring(color, size, life=0.35, sprite="wave", **members):
    return _emit(sprite, dict(color=color, size=size, life=life, scale=SPREAD, alpha=FADE, additive=0.5), members)


def ground_ring(color, size, life=0.45, **members):
    return ring(color, size, life, **{"squash": GROUND, "behind": True, **members})


def runes(color, size, life, **members):
    defaults = dict(color=color, size=size, life=life, squash=GROUND, spin=70, behind=True, additive=0.5)
    return _emit("runes", dict(defaults, scale=[[0, 0.3], [0.2, 1, "OutBack"]], alpha=IN_OUT), members)


def crack(color, size, life=1.2):
    shared = dict(size=size, life=life, squash=GROUND * 0.8, behind=True, scale=[[0, 0.4], [0.08, 1]], alpha=LATE_FADE)
    return emit("crack", **shared, color=[[0, CREAM], [0.1, color], [0.45, color], [0.85, "#2a1a2e"]])


def pillar(color, width, height, life=0.5, **members):
    narrowing = [[0, 0.3], [0.15, 1, "OutCubic"], [1, 0, "InQuad"]]
    shared = dict(life=life, scaleX=narrowing, additive=0.7)
    halo = _emit("pillar", dict(shared, color=color, size=width, scaleY=height / (3 * width)), members)
    return halo + _emit("pillar", dict(shared, size=width / 2.5, scaleY=height / (3 * width) * 2.3), members)


def sparks(color, count, speed, size=0.5, **members):
    defaults = dict(
        count=count, speed=[speed / 2, speed], size=[size * 0.6, size], life=[0.2, 0.42], drag=5, align=True
    )
    return _emit(
        "spark", dict(defaults, stretch=0.03, scale=SHRINK, color=[[0, WHITE], [0.35, color]], additive=0.3), members
    )


def twinkles(color, count, size=0.6, **members):
    defaults = dict(count=count, size=[size / 2, size], life=[0.4, 0.8], scale=POP, color=color, additive=0.5)
    return _emit("twinkle", defaults, members)


def embers(color, count, **members):
    defaults = dict(count=count, size=[0.08, 0.2], life=[0.6, 1.2], direction=[60, 120], speed=[1.5, 4], sway=0.15)
    return _emit("dot", dict(defaults, scale=SHRINK, color=[[0, CREAM], [0.3, color]], additive=0.5), members)


def smoke(color, count, size, speed, **members):
    defaults = dict(
        count=count, size=[size * 0.6, size], speed=[speed / 2, speed], life=[0.4, 0.65], drag=5, gravity=-3
    )
    return _emit(
        "puff",
        dict(
            defaults,
            frames="life",
            color=color,
            alpha=CLEARING,
            rotation=[-40, 40],
            scale=[[0, 0.6], [1, 1.15, "OutCubic"]],
        ),
        members,
    )


def dust(count=8, size=1.5, speed=14, color=DUST, **members):
    return smoke(color, count, size, speed, **{"flatten": 0.08, "even": True, "position": [0, 0.3], **members})


def debris(sprite, count, speed, size, **members):
    defaults = dict(count=count, speed=[speed / 2, speed], size=[size / 2, size], life=[0.5, 0.8], direction=[35, 145])
    return _emit(
        sprite,
        dict(defaults, gravity=speed * 2.2, rotation=[0, 360], spin=[-500, 500], scale=[[0.7, 1], [1, 0]]),
        members,
    )


def droplets(color, count, speed, size=0.6, **members):
    return debris("drop", count, speed, size, **{"color": color, "align": True, "rotation": 0, "spin": 0, **members})


def blast(size, count=1, **members):
    defaults = dict(
        frames="life", count=count, size=[size * 0.85, size], life=[0.45, 0.55], rotation=[-30, 30], gravity=-5
    )
    return _emit("blast", dict(defaults, alpha=CLEARING, scale=[[0, 0.75], [1, 1.1, "OutCubic"]]), members)


def flames(count, size, color=None, **members):
    """Fire in its own colours, or a ghostly one in the given colour."""
    defaults = dict(
        frames=14, count=count, size=[size * 0.6, size], life=[0.45, 0.7], direction=UP, speed=[1, 2.5], scale=POP
    )
    return (
        _emit("wisp", dict(defaults, color=color, additive=0.45), members)
        if color
        else _emit("flame", defaults, members)
    )


def slash(color, size, life=0.26, **members):
    shared = dict(frames="life", life=life, scale=[[0, 0.92], [1, 1.08, "OutQuad"]])
    return _emit("slash", dict(shared, color=color, size=size), members) + _emit(
        "slash", dict(shared, size=size * 0.97, alpha=0.6, additive=1, color=CREAM), members
    )


def cut(color, length, degrees, life=0.22, **members):
    """The thin flash of a blade passing through."""
    shared = dict(
        life=life, rotation=degrees, scaleX=[[0, 0.3], [0.3, 1, "OutCubic"]], scaleY=[[0, 1.2], [1, 0, "InQuad"]]
    )
    return _emit("streak", dict(shared, color=color, size=length), members) + _emit(
        "streak", dict(shared, size=length * 0.6), members
    )


def emblem(sprite, size, life=0.9, **members):
    """A picture that pops up, hangs for a moment and fades as it rises."""
    return _emit(
        sprite, dict(size=size, life=life, scale=APPEAR, alpha=LATE_FADE, y=[[0.5, 0], [1, 0.6, "InQuad"]]), members
    )


def rays(color, size, life, **members):
    return _emit(
        "rays", dict(color=color, size=size, life=life, spin=35, scale=APPEAR, alpha=IN_OUT, additive=0.7), members
    )


def gather(color, count, radius, life, **members):
    """Sparks drawn in to a point."""
    defaults = dict(
        count=count, radius=radius, speed=-radius / life, life=life, align=True, size=[0.5, 0.9], alpha=IN_OUT
    )
    return _emit("spark", dict(defaults, color=color, additive=0.4), members)
