"""Effects on the screen's canvases. They are written in hundreds of canvas units, and ignore slow motion."""

from _kit import *

GRADE_COLORS = ("#d0d0d8", "#6fe04a", "#4aa0ff", "#c060ff", "#ffd23a", "#ff8a30", "#ff3b55")
FESTIVE = [GOLD, EMBER, TEAL, "#ff7ac8", STORM, CREAM]
FLUTTER = [[i / 8, 1 if i % 2 else 0.15, "InOutSine"] for i in range(9)]


def confetti(count, **members):
    falling = dict(drag=2.6, gravity=7, sway=0.15, rotation=[0, 360], spin=[-300, 300], scaleY=FLUTTER, alpha=LATE_FADE)
    return emit(
        "white", count=count, life=[1.2, 1.8], size=[0.12, 0.22], speed=[6, 20], palette=FESTIVE, **falling, **members
    )


def summon(grade):
    """The higher the grade, the more is added."""
    color = GRADE_COLORS[grade]
    parts = glow(color, 2.6 + grade * 0.3, 0.4) + ring(color, 2 + grade * 0.15)
    if grade >= 1:
        parts += twinkles(color, 2 + grade * 2, 0.5, speed=[2, 4.5], drag=3)
    if grade >= 3:
        parts += sparks(color, grade * 3, 10, 0.35) + impact(color, 2)
    if grade >= 4:
        parts = (
            rays(color, 1 + grade * 0.55, 1.1)
            + parts
            + twinkles(CREAM, 3, 0.45, loop=True, duration=1, area=[1.4, 1.4])
        )
    return parts


def effects():
    yield "touch", ring(CREAM, 1.1, 0.35, "ring") + glow(TEAL, 1.3, 0.25) + twinkles(
        CREAM, 5, 0.28, even=True, speed=[2.2, 3], drag=5, life=0.4
    )
    rising = emit(
        "chevron",
        count=12,
        duration=0.8,
        life=0.7,
        area=[5.4, 0.6],
        size=[0.25, 0.45],
        direction=UP,
        speed=[1.5, 3],
        color=GOLD,
        alpha=IN_OUT,
    )
    yield "level_up", ring(GOLD, 7, 0.5, squash=0.45) + cut(GOLD, 11, 0, 0.5) + rising + sparks(
        GOLD, 18, 18, flatten=0.5
    ) + twinkles(CREAM, 14, area=[6, 1.8], duration=1)
    yield "level_up_rays", glow(GOLD, 7, 1.6, alpha=IN_OUT, squash=0.6) + rays(GOLD, 7, 1.6)
    yield "stage_clear", rays(GOLD, 9, 1.7, alpha=[[0, 0], [0.15, 0.8], [0.7, 0.8], [1, 0]]) + ring(
        CREAM, 10, 0.6
    ) + cut(GOLD, 16, 0, 0.6) + debris(
        "star", 12, 12, 0.6, direction=[10, 170], gravity=14, life=[0.8, 1.2]
    ) + twinkles(
        CREAM, 16, 0.7, area=[8, 2.4], duration=1.2
    )
    yield "confetti", confetti(45, position=[-3.5, -0.5], direction=[50, 130]) + confetti(
        45, position=[3.5, -0.5], direction=[50, 130]
    )
    yield "skill_ready", glow(CREAM, 2, 0.35) + ring(TEAL, 1.9, 0.4, "ring") + twinkles(
        WHITE, 1, 1.2, position=[0.4, 0.4], life=0.45, spin=120
    )
    yield "skill_cast", glow(GOLD, 2.4) + ring(GOLD, 2.3) + sparks(GOLD, 10, 7, 0.3, even=True, radius=0.45)
    rim = dict(loop=True, duration=1, radius=0.9, direction=[-20, 200], gravity=-3, speed=0.2)
    yield "raxen_ready", ring(GOLD, 3, 0.9, "ring", **every(0.6), scale=[[0, 0.62], [1, 1, "OutQuad"]]) + steady_glow(
        EMBER, 3.4, alpha=[[0, 0], [0.5, 0.45], [1, 0]]
    ) + embers(GOLD, 12, **rim, size=[0.05, 0.11])
    yield "raxen_active", steady_glow(BLOOD, 4) + flames(30, 0.65, **rim) + embers(EMBER, 14, **rim, size=[0.05, 0.11])
    eyes = [
        at(
            (0.26 * side, 0.05),
            steady_glow("#ff3030", 0.8),
            held("spark", 0.42, scaleY=1.7, rotation=90 + 112 * side, color="#fff0a0"),
        )
        for side in (1, -1)
    ]
    yield "raxen_eye", eyes[0] + eyes[1]
    for grade in range(len(GRADE_COLORS)):
        yield f"summon_{grade}", summon(grade)
    halo = rays(GOLD, 3.6, 2, **every(1), scale=1, rotation=[0, 360], alpha=[[0, 0], [0.5, 0.6], [1, 0]]) + twinkles(
        CREAM, 6, 0.55, loop=True, duration=1, area=[1.7, 1.7]
    )
    fanfare = (
        glow(GOLD, 9, 0.6)
        + ring(GOLD, 9, 0.7, count=2, duration=0.4)
        + cut(GOLD, 14, 0, 0.5)
        + cut(GOLD, 8, 90, 0.5)
        + impact(GOLD, 3.6, 0.3)
        + sparks(GOLD, 28, 24, 0.6)
    )
    yield "summon_epic", halo + fanfare + confetti(36)
    yield "upgrade", glow(GOLD, 3.4, 0.45) + ring(GOLD, 3) + sparks(GOLD, 12, 9, 0.35) + twinkles(
        CREAM, 7, 0.5, area=[1.5, 1.3], duration=0.3, direction=UP, speed=1
    )
    yield "sparkle", twinkles(CREAM, 4, 0.4, loop=True, duration=1, area=[1.3, 1.3])
    yield "embers", embers(
        EMBER,
        16,
        loop=True,
        duration=1,
        area=[26, 13],
        position=[0, -2],
        life=[2.5, 4.5],
        speed=[0.5, 1.5],
        size=[0.04, 0.12],
        alpha=IN_OUT,
    )


def documents():
    for name, emitters in effects():
        yield f"ui_{name}", effect(scaled(100, emitters), unscaled=True, layer="Overlay")
