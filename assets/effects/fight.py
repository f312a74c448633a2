"""What every fight shows: hits, deaths, slashes, ailments and Raxen mode."""

from _kit import *

ONWARD = [-50, 70]


def hits():
    yield "normal", impact("#ffe9a8", 2.0, 0.18), sparks(GOLD, 6, 14, direction=ONWARD)
    yield "critical", glow(GOLD, 4, 0.2), impact(GOLD, 2.4), cut(GOLD, 4.4, -35), sparks(GOLD, 10, 19)
    yield (
        "super_critical",
        glow("#ff4fa3", 4.2, 0.2),
        ring("#ff7ac8", 3.6, 0.24),
        impact("#ff4fa3", 2.6, 0.18),
        cut("#ff7ac8", 5.6, -40),
        cut("#ff7ac8", 5.6, 40, delay=0.05),
        sparks("#ff7ac8", 12, 24, 0.7),
    )
    fiery = flames(3, 0.7, area=[1, 0.8])
    yield "raxen_normal", glow(EMBER, 3.6, 0.2), fiery, impact(EMBER, 2.4), sparks(EMBER, 8, 17, direction=ONWARD)
    claws = emit(
        "claw",
        size=3.6,
        life=0.3,
        color=[[0, WHITE], [0.4, GOLD], [1, BLOOD]],
        scale=[[0, 0.6], [0.2, 1, "OutBack"]],
        alpha=LATE_FADE,
    )
    yield "raxen_critical", glow(BLOOD, 5, 0.25), blast(2.3, life=0.35), claws, sparks(EMBER, 12, 23, 0.7)
    yield "poison", smoke(VENOM, 2, 0.9, 3, alpha=0.8), bubbles(4, area=[0.9, 0.6])


def bubbles(count, **members):
    rising = dict(
        direction=UP, speed=[1, 2.2], sway=0.1, scale=[[0, 0.3], [0.9, 1], [1, 1.4]], alpha=[[0.85, 1], [1, 0]]
    )
    return emit("bubble", count=count, size=[0.25, 0.5], life=[0.5, 0.9], color=VENOM, **rising, **members)


def deaths():
    soul = emit(
        "skull",
        size=0.7,
        life=0.8,
        delay=0.08,
        direction=UP,
        speed=4,
        drag=2.5,
        sway=0.12,
        scale=APPEAR,
        alpha=[[0.4, 0.9], [1, 0]],
    )
    yield "death", effect(
        smoke("#efe6ff", 6, 1.4, 7, even=True), ring(CREAM, 3, 0.25), soul, twinkles(GOLD, 5, speed=[4, 8], drag=4)
    )
    yield "death_boss", effect(
        rays(GOLD, 9, 1.0),
        blast(2.2, 5, duration=0.4, area=[2.4, 2.4]),
        after(
            0.4,
            glow(GOLD, 10, 0.5),
            smoke("#efe6ff", 9, 2, 14, even=True),
            blast(4),
            ring(GOLD, 9, 0.5),
            sparks(GOLD, 22, 28, 0.9),
        ),
        after(0.45, twinkles(GOLD, 12, 1, speed=[5, 14], drag=3)),
    )


def slashes():
    swings = (dict(rotation=5), dict(rotation=10, scaleY=-1), dict(rotation=0, squash=0.45))
    for number, swing in enumerate(swings, 1):
        yield f"slash_{number}", effect(at((1.2, 2), slash("#bcd4ff", 4.4, 0.22, **swing)))
        sparkling = at((2.8, 0), flames(4, 0.8, area=[0.8, 2.4], delay=0.06), embers(EMBER, 8, area=[1, 3]))
        yield f"raxen_slash_{number}", effect(at((1.2, 2), slash(EMBER, 5.2, 0.24, **swing), sparkling))


def tail(sprite, color, size, rate=40, life=0.3, **members):
    return emit(
        sprite,
        **{
            **every(1, rate),
            "trail": True,
            "life": life,
            "size": size,
            "color": color,
            "scale": [[0, 1], [1, 0]],
            **members,
        },
    )


def ailments():
    """Those over the head keep clear of the health bar, and of each other."""
    throb = [[0, 1], [0.5, 1.12, "InOutSine"], [1, 1, "InOutSine"]]
    falling = dict(**every(1, 4), life=0.8, area=[1.8, 1], position=[0, 2], direction=-UP, alpha=IN_OUT)
    yield "stun", circling("star", 4, 0.45, 0.8, orbit=270, spin=144, position=[0, -0.2])
    yield "silence", held("mute", 0.95, scale=throb, position=[1.1, -0.2])
    yield "exposed", held("shield_left", 0.8, position=[-1.1, -0.3], rotation=12) + held(
        "shield_right", 0.8, position=[-1, -0.3], rotation=-12
    )
    yield "poison", bubbles(8, loop=True, duration=1, area=[1.4, 1.2], position=[0, 1.1])
    yield "down", emit("chevron", **falling, size=[0.35, 0.5], speed=2, rotation=180, color=ARCANE)
    yield "chill", steady_glow(FROST, 3.4, position=[0, 1], behind=True) + emit(
        "twinkle", **falling, size=[0.4, 0.6], speed=1.2, color=FROST
    )
    chains = [held("chain", 0.42, position=[-0.9 * side, 0], rotation=-38 * side) for side in (1, -1)]
    yield "bind", held("runes", 2.6, color=GRAVE, squash=GROUND, spin=90, behind=True) + chains[0] + chains[1]


def raxen():
    yield "raxen_enter", effect(
        at((0, 1.9), gather(EMBER, 20, 4.5, 0.12, duration=0.05), glow(BLOOD, 7, 0.3, alpha=SWELL)),
        runes(EMBER, 6, 1.3),
        # It starts with the mode, 0.3 s into the entry swing, whose blow lands at 0.45 s.
        after(
            0.15,
            crack(EMBER, 8),
            ground_ring(EMBER, 17, 0.6),
            pillar(EMBER, 5, 13, 0.7, behind=True),
            flames(16, 1.9, speed=[14, 20], drag=4, direction=[0, 360], even=True, flatten=0.06, position=[0, 0.4]),
            at((0, 1.9), glow(EMBER, 13, 0.4, behind=True), ring(GOLD, 13, 0.45, "roar"), sparks(EMBER, 26, 34, 1)),
            embers(EMBER, 26, area=[7, 1], speed=[3, 9]),
        ),
    )
    yield "raxen_aura", effect(
        steady_glow(BLOOD, 6.5, position=[0, 1.8], behind=True),
        flames(
            16, 2.8, "#ff3a30", loop=True, duration=1, area=[1.8, 1.4], position=[0, 1.5], speed=[2, 3], behind=True
        ),
        flames(
            24, 1.7, loop=True, duration=1, area=[2.6, 1.6], position=[0, 1.1], speed=[2, 3.5], behind=True, alpha=0.9
        ),
        ground_ring(EMBER, 4.6, 0.7, **every(0.45)),
        embers(EMBER, 14, loop=True, duration=1, area=[2.4, 2], position=[0, 1.2], trail=True),
    )
    yield "raxen_eye", effect(
        tail("glow", "#ff3030", 0.5, 90, 0.25, additive=0.6, direction=170, speed=2.5),
        held("twinkle", 0.7, color="#ffb060", additive=0.8),
    )
    wide = dict(loop=True, duration=1, area=[42, 22])
    yield "raxen_background", effect(
        emit("white", **every(0.5), life=1, size=90, color="#7a0a1c", alpha=[[0, 0], [0.5, 0.3], [1, 0]]),
        emit(
            "streak",
            **wide,
            count=26,
            life=0.4,
            size=[4, 9],
            scaleY=0.2,
            direction=180,
            speed=[30, 45],
            color=EMBER,
            alpha=SWELL,
            additive=0.8,
        ),
        embers(EMBER, 70, **wide, direction=[115, 150], speed=[3, 8], size=[0.1, 0.28], alpha=IN_OUT),
        layer="BehindFighters",
    )


def documents():
    for name, *parts in hits():
        yield f"hit_{name}", effect(*parts, unscaled=True)
    for name, parts in ailments():
        yield f"buff_{name}", effect(parts)
    yield "dash", effect(
        smoke(DUST, 7, 1.2, 5, duration=0.25, direction=[140, 175], position=[-0.6, 0.25], trail=True, behind=True),
        emit(
            "streak",
            count=10,
            duration=0.25,
            life=0.22,
            size=[2, 4],
            scaleY=0.35,
            area=[1, 3],
            position=[-1.4, 1.8],
            alpha=FADE,
            trail=True,
        ),
    )
    yield "spawn", effect(ground_ring(ARCANE, 4), pillar(ARCANE, 2.2, 5, 0.4), dust(6, 1.2, 8, "#b9a6dd"))
    for family in (deaths, slashes, raxen):
        yield from family()
