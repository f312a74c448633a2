"""The hero's skills. Each is drawn around the point that its preset places it at, and strikes at its damage delay."""

from _kit import *

CHEST = (0, 1.9)
OVERHEAD = (0, 4.9)
WOUND = (0, 1.2)


def cleave():
    """One huge cut, whose edge flies on through the line."""
    flying = dict(position=[1.4, 2.1], direction=0, speed=20, drag=3, life=0.42, delay=0.07, alpha=FADE)
    return (
        at((1.3, 2.1), slash("#7fc4ff", 6.2, 0.3)),
        emit(
            "slash_1",
            **flying,
            size=4.6,
            color="#7fc4ff",
            rotation=-12,
            count=3,
            duration=0.12,
            growth=0.6,
            additive=0.4,
        ),
        at((4.4, 1.7), glow(STORM, 6), cut(FROST, 8, -8), sparks(FROST, 16, 26, 0.8, direction=[-30, 50]), delay=0.1),
        smoke(DUST, 6, 1.3, 4, position=[2, 0.3], travel=[5, 0], duration=0.25, delay=0.08, direction=[40, 90]),
    )


def venom_fang():
    """A serpent's jaws gape and snap shut."""

    def jaw(sprite, side, size):
        bite = [
            [0, 1.0 * side],
            [0.18, 2.1 * side, "OutCubic"],
            [0.29, 0.75 * side, "InCubic"],
            [0.36, 0.9 * side],
            [0.44, 0.75 * side],
        ]
        return emit(
            sprite,
            size=size,
            life=0.7,
            y=bite,
            position=[0, 0.5],
            scaleY=side,
            scale=[[0, 0.5], [0.15, 1, "OutBack"]],
            alpha=[[0, 0], [0.08, 1], [0.7, 1], [1, 0]],
        )

    fumes = emit(
        "bubble",
        count=14,
        duration=0.5,
        area=[3.6, 1.6],
        size=[0.3, 0.7],
        life=[0.5, 0.9],
        direction=UP,
        speed=[1, 3],
        color=VENOM,
        scale=POP,
    )
    return (
        glow(VENOM, 7, 0.8, alpha=SWELL),
        after(0.2, smoke("#74c93a", 9, 2, 10, flatten=0.5, life=[0.6, 0.9], behind=True), ring(VENOM, 7)),
        jaw("jaw", -1, 3.7),
        jaw("serpent", 1, 4.4),
        after(0.2, impact(VENOM, 3), droplets(VENOM, 16, 13, 0.8, direction=[10, 170]), fumes),
    )


def armor_breaker():
    """A giant sword drops on a shield and splits it."""
    drop = [[0, 3.6], [0.14, 4.4, "OutQuad"], [0.25, -0.1, "InCubic"]]
    halves = [
        emit(f"shield_{name}", size=3, life=0.65, direction=degrees, speed=8, gravity=20, spin=spin, alpha=LATE_FADE)
        for name, degrees, spin in (("left", 130, 150), ("right", 50, -150))
    ]
    return (
        at(CHEST, emit("shield", size=3, life=0.25, scale=[[0, 0.3], [0.6, 1, "OutBack"]])),
        after(0.2, pillar(GOLD, 2.6, 10, 0.4)),
        emit("sword", size=2.1, life=1.0, y=drop, alpha=[[0, 0], [0.08, 1], [0.75, 1], [1, 0]]),
        after(0.25, crack(GOLD, 6.5), ground_ring(GOLD, 9), dust(), debris("rock", 6, 12, 0.6)),
        at(
            CHEST,
            *halves,
            glow(GOLD, 7),
            impact(GOLD, 4),
            debris("shard", 12, 15, 0.7, color="#d5def5"),
            sparks(GOLD, 14, 24, 0.8),
            delay=0.25,
        ),
    )


def dread_howl():
    """A skull screams, and ghosts ride the sound."""
    ghosts = dict(
        count=7, duration=0.4, delay=0.12, direction=[-14, 20], speed=[10, 14], drag=1, life=0.6, alpha=IN_OUT
    )
    return (
        runes(ARCANE, 5.5, 1.0),
        at(
            (0.6, 4.6),
            glow(ARCANE, 7, 0.9, alpha=SWELL),
            flames(10, 1.5, ARCANE, duration=0.5, area=[1.8, 0.8], position=[0, 0.7]),
            emblem(
                "skull", 2.5, color="#e6d0ff", turn=[[0.15, 0], [0.25, 9], [0.35, -9], [0.45, 7], [0.55, -5], [0.65, 0]]
            ),
        ),
        at((0.8, 2.4), ring(ARCANE, 13, 0.55, "roar", count=3, duration=0.4, delay=0.1, additive=0.3, scaleY=0.7)),
        at(
            (1, 2.2),
            emit("wisp", **ghosts, frames=14, size=[0.9, 1.3], align=True, rotation=90, color=ARCANE, additive=0.4),
        ),
        at((1, 2.2), emit("skull", **ghosts, size=[0.7, 1.1], color="#d9b8ff", area=[0, 1.5])),
    )


def silence_orb():
    """Only the muzzle: the orb and its burst are effects of their own."""
    return (
        runes(ARCANE, 4, 0.8),
        at(
            (1.5, 2),
            gather(ARCANE, 14, 2.2, 0.16, duration=0.08),
            glow(ARCANE, 4, 0.45, alpha=SWELL),
            emit("runes", size=3, life=0.55, color="#dcb8ff", scaleX=0.35, scale=APPEAR, alpha=LATE_FADE, additive=0.5),
            after(0.2, impact(ARCANE, 2.4), sparks(ARCANE, 8, 16, direction=[-40, 40])),
        ),
    )


def orb_in_flight():
    return (
        emit(
            "dot",
            **every(1, 70),
            trail=True,
            life=0.3,
            size=1.1,
            scale=SHRINK,
            color=[[0, "#d9b0ff"], [1, "#5a28b0"]],
            alpha=0.6,
        ),
        twinkles("#e6d0ff", 25, 0.7, loop=True, duration=1, trail=True, area=[0.6, 1.4]),
        held("glow", 4.5, color=ARCANE, additive=0.9),
        held("dot", 1.35, color="#e6d0ff"),
        held("dot", 1.15, color="#2a1040"),
        held("swirl", 2.3, spin=-1080, color="#d9b0ff", additive=0.5),
    )


def orb_burst():
    return (
        glow(ARCANE, 9, 0.5),
        emit("runes", size=5.4, life=0.8, spin=-90, color="#d9b0ff", scale=APPEAR, alpha=FADE, additive=0.5),
        ring(ARCANE, 8, 0.4),
        sparks(ARCANE, 18, 24, 0.8),
        emit("dot", size=3, life=0.35, color="#2a1040", scale=[[0, 0.4], [0.3, 1, "OutCubic"], [1, 0, "InBack"]]),
        emit("swirl", size=4.2, life=0.35, spin=-900, color="#e6d0ff", scale=POP),
        emblem("mute", 1.7, 0.8, delay=0.2, position=[0, 1.2]),
    )


def blood_leech():
    """Bats wheel around the prey, bite, and carry the blood home."""
    home = dict(direction=[168, 186], speed=[6, 9], area=[2.4, 1.8], alpha=IN_OUT, life=[0.5, 0.65])
    return (
        glow(BLOOD, 8, 0.9, alpha=SWELL),
        emit(
            "swirl",
            size=5.5,
            life=0.5,
            spin=600,
            squash=0.6,
            color=BLOOD,
            scale=[[0, 1.2], [1, 0.4, "InQuad"]],
            alpha=IN_OUT,
        ),
        emit(
            "bat",
            frames=14,
            count=10,
            even=True,
            radius=3.6,
            speed=-8,
            orbit=420,
            flatten=0.6,
            life=0.38,
            size=[1.1, 1.6],
            alpha=[[0, 0], [0.2, 1]],
        ),
        after(
            0.3,
            impact(BLOOD, 3.6),
            emit("claw", size=3.6, life=0.35, color="#ffb0b8", scale=APPEAR, alpha=LATE_FADE),
            droplets(BLOOD, 12, 11),
        ),
        after(0.38, emit("drop", **home, count=22, duration=0.55, size=[0.5, 0.9], align=True, color="#ff3b55")),
        after(0.38, emit("bat", **{**home, "direction": [140, 190]}, frames=14, count=7, duration=0.3, size=[1, 1.4])),
    )


def frost_nova():
    """A ring of cold, and ice bursting outward from its heart."""

    def ice(side, **members):
        row = dict(
            count=4, duration=0.14, position=[0.7 * side, 0], travel=[2.9 * side, 0], size=[1.8, 2.1], growth=0.5
        )
        return emit("ice_spike", **{**row, **members}, life=0.85, rotation=sorted([-8 * side, -24 * side]), scale=ERUPT)

    return (
        runes(FROST, 8, 1.2),
        gather(FROST, 12, 3, 0.12, position=[0, 1]),
        after(
            0.12,
            emit("ice_spike", size=2.6, life=0.9, scale=ERUPT, behind=True, position=[0, 0.2]),
            ice(1, behind=True),
            ice(-1, behind=True),
            ice(1, size=[0.7, 0.9], position=[0.5, -0.3]),
            ice(-1, size=[0.7, 0.9], position=[-0.5, -0.3]),
            ground_ring(WHITE, 13),
            glow(FROST, 10, 0.5, position=[0, 1.2]),
            ring(FROST, 9, position=[0, 1]),
            dust(10, 1.4, 22, "#e6f7ff"),
            twinkles(WHITE, 16, 0.9, area=[7, 3.5], position=[0, 2], duration=0.7),
        ),
        after(0.85, debris("shard", 22, 9, 0.7, area=[6, 1.5], position=[0, 1.3], color="#c8f0ff")),
    )


def thunderstrike():
    """A storm cloud gathers and strikes three times."""

    def strike(x, size, delay):
        flicker = dict(frames=24, life=0.3, alpha=[[0, 1], [0.3, 1], [0.4, 0.4], [0.5, 1], [1, 0]], scaleY=2.6 / size)
        bolts = emit("bolt", **flicker, size=size * 1.05, color="#ffe95c") + emit("bolt", **flicker, size=size)
        ground = (
            glow(STORM, size * 2.4, position=[0, 0.6])
            + impact("#ffe95c", size)
            + sparks("#ffe95c", 9, 20, direction=[10, 170])
        )
        return at(
            (x, 0),
            glow(STORM, size * 1.2, scaleY=7.5 / size, position=[0, 3.2]),
            bolts,
            ground,
            ground_ring(STORM, size * 2.6),
            delay=delay,
        )

    cloud = dict(
        count=7,
        position=[-2.8, 6.7],
        travel=[5.6, 0],
        area=[0, 0.7],
        life=1.0,
        scale=[[0, 0], [0.15, 1, "OutBack"], [0.8, 1], [1, 0]],
    )
    return (
        strike(0, 3.6, 0.2),
        strike(-2, 2.4, 0.3),
        strike(2.1, 2.4, 0.4),
        emit("puff_1", **cloud, size=[2.4, 3.2], color="#4b4a7c"),
        at((0, 0.45), emit("puff_0", **cloud, size=[2, 2.6], color="#6e6fa8")),
        glow("#cfe0ff", 5, 0.14, count=5, duration=0.5, position=[0, 6.6], area=[4, 0]),
        after(
            0.2,
            crack(STORM, 6),
            emit(
                "zap",
                frames=20,
                count=14,
                duration=0.7,
                life=0.14,
                area=[5, 2.4],
                position=[0, 1.3],
                size=[1.2, 2],
                rotation=[0, 360],
                color="#fff7a8",
            ),
        ),
    )


def whirlwind():
    """A funnel of blades rises around the hero."""
    funnel = dict(
        count=7,
        duration=0.18,
        life=0.8,
        position=[0, 0.3],
        travel=[0, 4.4],
        growth=2.4,
        squash=0.26,
        sway=0.25,
        spin=[-1300, -1000],
        rotation=[0, 180],
    )
    keys = dict(scale=[[0, 0.3], [0.25, 1, "OutBack"], [1, 1.2]], alpha=IN_OUT)
    return (
        glow(TEAL, 9, 0.9, alpha=SWELL, position=[0, 2.2], behind=True),
        emit("swirl", **funnel, **keys, size=4.2, color=TEAL, behind=True),
        emit("swirl", **funnel, **keys, size=3.7, color="#e0fff8"),
        at(
            (0, 1.6),
            slash(TEAL, 10, 0.24, squash=0.25, count=2, duration=0.56, delay=0.12),
            slash(TEAL, 10, 0.24, squash=0.25, rotation=180, count=2, duration=0.56, delay=0.26),
        ),
        emit(
            "leaf",
            count=16,
            duration=0.5,
            life=0.6,
            radius=[1.5, 2.5],
            speed=3,
            orbit=-620,
            flatten=0.25,
            y=[[0, 0.4], [1, 5]],
            size=[0.35, 0.55],
            spin=700,
            alpha=IN_OUT,
        ),
        dust(14, 1.4, 20, duration=0.6, even=False),
    )


def meteor():
    def falling(size, flight):
        start = (-6.5, 10.5)
        path = dict(x=[[0, start[0]], [1, 0]], y=[[0, start[1]], [1, 0.6]], life=flight)
        wake = dict(position=start, travel=[-start[0], 0.6 - start[1]], duration=flight, area=[size / 3, size / 3])
        return (
            smoke("#54405e", 14, size * 0.9, 1, **wake)
            + embers(EMBER, 20, **wake, size=[0.15, 0.3])
            + emit("glow", **path, size=size * 3.4, color=EMBER, additive=0.9)
            + emit("flame", **path, frames=20, size=size * 1.5, rotation=33, scaleY=1.35)
            + emit("meteor", **path, size=size, spin=-300)
        )

    return (
        runes(EMBER, 7, 0.7),
        falling(2.3, 0.5),
        at((-2.4, 0), falling(0.9, 0.4), blast(2.6, delay=0.4, position=[0, 0.8]), delay=0.28),
        at((2.6, 0), falling(1.1, 0.4), blast(3, delay=0.4, position=[0, 0.8]), delay=0.38),
        after(
            0.5,
            crack(EMBER, 9, 1.6),
            ground_ring(GOLD, 15),
            glow(EMBER, 15, 0.6, position=[0, 1]),
            flames(12, 1.2, area=[6, 0.3], position=[0, 0.4], duration=0.8, speed=0.6),
            blast(3, 6, direction=[0, 180], even=True, speed=12, drag=5, position=[0, 0.6], delay=0.04),
            blast(5.4, position=[0, 1.5]),
            debris("rock", 12, 18, 0.9),
            sparks(GOLD, 22, 34, 1, direction=[5, 175]),
        ),
    )


def grave_chains():
    """Chains spear out of a grave circle and cross over the prey."""
    thrust = [[0, 0], [0.12, 1, "OutBack"], [0.8, 0.96], [1, 0, "InCubic"]]
    layout = ((-2.5, -46, 1.25), (2.5, 46, 1.25), (-1.0, -17, 1.1), (1.0, 19, 1.1), (-1.9, 16, 0.8), (2.0, -18, 0.8))
    chains = [
        at(
            (x, 0),
            emit("chain", size=size, life=1.15, rotation=degrees, scaleY=thrust, behind=i > 3),
            smoke("#5d5480", 2, 1.1, 4, direction=[30, 150]),
            delay=0.12 + i * 0.03,
        )
        for i, (x, degrees, size) in enumerate(layout)
    ]
    return (
        glow("#120820", 9, 1.4, squash=GROUND, additive=0, alpha=IN_OUT, behind=True),
        runes(GRAVE, 7.5, 1.4),
        pillar(GRAVE, 6, 7, 1.1, delay=0.15, behind=True, alpha=0.6),
        flames(18, 1.1, GRAVE, area=[6, 0.4], position=[0, 0.3], duration=1),
        *chains,
        at((0, 2), impact(GRAVE, 3.4), sparks(GRAVE, 12, 18), delay=0.25),
        emit(
            "skull",
            count=4,
            duration=0.6,
            delay=0.3,
            life=0.8,
            area=[5, 1],
            position=[0, 1],
            size=[0.7, 1],
            direction=UP,
            speed=3.5,
            sway=0.2,
            color="#b0ffe6",
            alpha=IN_OUT,
        ),
    )


def earthsplitter():
    """The ground tears open, and a ridge of ever larger rocks runs down the line."""
    run = dict(position=[2.2, 0], travel=[6.4, 0], duration=0.28)
    return (
        after(
            0.1,
            at((2, 0), crack(EMBER, 5), impact(GOLD, 3), ground_ring(GOLD, 8)),
            at((6, 0), crack(EMBER, 8, 1.3), delay=0.1),
        ),
        after(
            0.12,
            glow(EMBER, 4.5, 0.6, **run, count=5),
            emit(
                "rock_spike",
                **run,
                count=6,
                size=[1.15, 1.3],
                growth=2.1,
                life=0.95,
                rotation=[-24, -8],
                scale=ERUPT,
                behind=True,
            ),
            at(
                (0.4, -0.3),
                emit(
                    "rock_spike", **run, count=5, size=[0.6, 0.8], growth=1.5, life=0.9, rotation=[-35, 10], scale=ERUPT
                ),
            ),
            smoke(DUST, 10, 1.5, 5, **run, direction=[20, 160]),
            debris("rock", 16, 14, 0.7, **run),
            sparks(EMBER, 18, 22, 0.7, **run, direction=[50, 110]),
        ),
        after(1.0, smoke(DUST, 8, 1.6, 3, **run, direction=[20, 160])),
    )


def blood_reaver():
    """A scythe swings through, and leaves a bleeding cross."""
    swing = [[0, 50], [0.3, 85, "OutQuad"], [0.55, -130, "InCubic"], [1, -165, "OutCubic"]]
    return (
        glow("#30000c", 11, 0.9, additive=0, alpha=SWELL, behind=True),
        at(
            (-1, 0.6),
            slash(BLOOD, 6.6, 0.3, delay=0.18, rotation=10),
            emit("scythe", size=4.4, life=0.5, turn=swing, alpha=IN_OUT),
        ),
        after(
            0.25,
            glow(BLOOD, 9, 0.5),
            cut(BLOOD, 9.5, -38, 0.5),
            impact(BLOOD, 4),
            droplets("#ff3b55", 18, 16, 0.9, direction=[-10, 120]),
        ),
        after(
            0.34,
            slash(BLOOD, 5.6, 0.26, rotation=200, position=[0.6, 0]),
            cut(BLOOD, 9.5, 38, 0.45),
            ring(BLOOD, 8),
            droplets("#b01838", 14, 14, 0.8),
        ),
    )


def dragonfall():
    """A dragon of fire dives from the sky, and a pillar of flame stands where it struck."""
    start = (-5, 10)
    dive = dict(
        x=[[0, start[0]], [0.55, -2.4, "OutSine"], [1, 0, "InCubic"]],
        y=[[0, start[1]], [0.55, 6.2, "OutSine"], [1, 1.2, "InCubic"]],
        life=0.6,
    )
    return (
        runes(BLOOD, 9, 1.6),
        emit("glow", **dive, size=12, color=EMBER, additive=0.9),
        emit(
            "flame",
            **dive,
            frames=16,
            count=7,
            duration=0.2,
            size=2.8,
            growth=0.4,
            rotation=30,
            position=[-1, 1.6],
            alpha=IN_OUT,
        ),
        emit("dragon", **dive, size=8.5, turn=[[0, -30], [1, -66]], alpha=[[0, 0], [0.12, 1]]),
        after(
            0.6,
            crack(EMBER, 11, 1.7),
            ground_ring(GOLD, 19, 0.6, count=2, duration=0.3),
            pillar(EMBER, 7, 15, 0.8),
            blast(3.8, 6, duration=0.3, position=[0, 1], travel=[0, 6.5], area=[1, 0], growth=0.7),
            flames(
                16,
                2.1,
                direction=[0, 360],
                even=True,
                speed=[16, 22],
                drag=4,
                flatten=0.04,
                position=[0, 0.6],
                life=[0.7, 1],
            ),
            at(
                (0, 1.4),
                glow(EMBER, 14, 0.35),
                impact(GOLD, 8, 0.25),
                ring(GOLD, 15, 0.5, "roar"),
                sparks(GOLD, 30, 38, 1.1, direction=[0, 180]),
            ),
            embers(EMBER, 36, area=[10, 2], position=[0, 1], duration=0.6, speed=[3, 8], size=[0.12, 0.3]),
        ),
    )


def empower(color, *burst):
    """How the hero's own boons begin, and the circle that marks them while they last."""
    circle = held("runes", 4.2, spin=90, squash=GROUND, color=color, alpha=0.75, additive=0.5, behind=True)
    start = (
        ground_ring(color, 10)
        + pillar(color, 3.6, 9, 0.6, behind=True)
        + at(CHEST, glow(color, 8, 0.5), sparks(color, 16, 22, 0.8))
    )
    return (
        circle,
        start,
        steady_glow(color, 5, position=CHEST, behind=True, alpha=[[0, 0], [0.5, 0.5], [1, 0]]),
        *burst,
    )


def war_cry():
    crossed = [emblem("sword", 0.95, position=[0.8 * side, 0.9], rotation=180 - 40 * side) for side in (1, -1)]
    rising = emit(
        "chevron",
        **every(1, 5),
        size=[0.35, 0.55],
        life=0.8,
        area=[2.6, 1.2],
        position=[0, 1],
        direction=UP,
        speed=2.6,
        color=GOLD,
        alpha=IN_OUT,
    )
    return empower(
        GOLD,
        at(CHEST, ring(GOLD, 10, 0.5, "roar", count=3, duration=0.36)),
        at(OVERHEAD, rays(GOLD, 5.5, 0.9), *crossed),
        rising,
    )


def blood_pact():
    beat = [[0, 0], [0.15, 1, "OutBack"], [0.3, 1], [0.36, 1.3], [0.46, 1], [0.54, 1.35], [0.66, 1], [1, 1.2]]
    seal = emit("runes", size=4.2, life=1.0, spin=-60, color=BLOOD, scale=APPEAR, alpha=LATE_FADE)
    return empower(
        BLOOD,
        at(
            OVERHEAD,
            seal,
            emit("heart", size=1.9, life=1.0, scale=beat, alpha=LATE_FADE),
            ring(BLOOD, 5, count=2, duration=0.36, delay=0.34),
            droplets(BLOOD, 14, 9, delay=0.54),
        ),
        flames(10, 1.1, "#ff2a48", loop=True, duration=1, area=[2, 1.6], position=[0, 1.2], behind=True),
        emit(
            "drop",
            **every(1, 5),
            life=0.9,
            size=[0.3, 0.45],
            area=[2.6, 0.5],
            position=[0, 0.4],
            direction=UP,
            speed=3,
            align=True,
            color="#ff3b55",
            alpha=IN_OUT,
        ),
    )


def thorn_mail():
    def brambles(side, size, **members):
        return emit(
            "thorn",
            position=[0.9 * side, 0],
            travel=[1.1 * side, 0],
            size=size,
            growth=0.6,
            scaleX=side,
            rotation=sorted([5 * side, -22 * side]),
            **members,
        )

    burst = [brambles(side, 2.4, count=3, duration=0.15, life=1.0, scale=ERUPT, behind=True) for side in (1, -1)]
    hedge = [brambles(side, 0.85, **every(1.5, 3), life=1.5, scale=ERUPT) for side in (1, -1)]
    leaves = emit(
        "leaf",
        **every(1, 3),
        life=1.4,
        size=0.4,
        radius=1.7,
        orbit=260,
        flatten=0.25,
        y=[[0, 0.6], [1, 3.2]],
        spin=300,
        alpha=IN_OUT,
    )
    return empower(
        VENOM, *burst, *hedge, leaves, at(CHEST, debris("leaf", 16, 13, 0.6, direction=[0, 180], drag=2, gravity=8))
    )


def iron_will():
    steel = "#9cc4ff"
    dome = dict(size=5.2, color=steel, additive=0.6, position=CHEST)
    return empower(
        steel,
        emit("barrier", **dome, life=0.7, scale=[[0, 1.8], [0.3, 1, "OutCubic"]], alpha=IN_OUT),
        emit("barrier", **dome, **every(0.8), life=1.6, alpha=[[0, 0], [0.5, 0.55], [1, 0]]),
        circling("shield", 3, 0.8, 2.3, position=[0, 1.2], alpha=0.9),
        at(
            OVERHEAD,
            rays(steel, 5.5, 0.9),
            emblem("shield", 2.3),
            twinkles(WHITE, 1, 2.4, position=[-0.5, 0.5], delay=0.25),
        ),
    )


def undying():
    """Wings of fire open behind the hero, who cannot die while they beat."""
    flap = dict(position=[0, 2.3], behind=True)
    wings = [
        held(
            "wing",
            3.4,
            **flap,
            scaleX=side,
            turn=[[0, -8 * side], [0.5, 12 * side, "InOutSine"], [1, -8 * side, "InOutSine"]],
        )
        for side in (1, -1)
    ]
    halo = held("ring", 1.6, squash=0.3, position=[0, 4.2], color="#ffe98a")
    return empower(
        GOLD,
        at(CHEST, rays(GOLD, 12, 1.1, behind=True)),
        *wings,
        halo,
        twinkles(GOLD, 9, loop=True, duration=1, area=[5, 3.6], position=CHEST),
    )


def set_dispel():
    """The Gravewalker's set: the target's boon shatters."""
    shatter = ring(GRAVE, 4, sprite="roar") + debris("shard", 10, 9, 0.5, color=GRAVE)
    return at(WOUND, shatter), at(WOUND, emblem("skull", 0.9, 0.6, color="#b0ffe6"))


def set_resolve():
    """The Sun King's set: the sun rises behind the hero."""
    return rays(GOLD, 6, 0.6, position=CHEST, behind=True), twinkles(GOLD, 5, position=CHEST, area=[2.4, 3])


def set_venom():
    """The Dragonbane's set: a poisoned wound."""
    return smoke(VENOM, 4, 1.3, 5, position=WOUND), at(WOUND, cut(VENOM, 4, -40), droplets(VENOM, 8, 9))


def set_strike():
    """The Cinderlord's set: a gout of fire under the target."""
    return (
        ground_ring(EMBER, 5),
        pillar(EMBER, 2.6, 6, 0.4),
        flames(9, 1.5, area=[1, 0.4], position=[0, 0.5], speed=[4, 9], duration=0.2),
        blast(2.4, position=[0, 1]),
        embers(EMBER, 10),
    )


ACTIVE = (
    cleave,
    venom_fang,
    armor_breaker,
    dread_howl,
    silence_orb,
    blood_leech,
    frost_nova,
    thunderstrike,
    whirlwind,
    meteor,
    grave_chains,
    earthsplitter,
    blood_reaver,
    dragonfall,
    war_cry,
    blood_pact,
    thorn_mail,
    iron_will,
)
OTHERS = {
    "skill_28": undying,
    "skill_4_orb": orb_in_flight,
    "skill_4_burst": orb_burst,
    "set_skill_1": set_dispel,
    "set_skill_2": set_resolve,
    "set_skill_3": set_strike,
    "set_skill_4": set_venom,
}


def documents():
    for name, parts in {**{f"skill_{number}": skill for number, skill in enumerate(ACTIVE)}, **OTHERS}.items():
        yield name, effect(*parts())
