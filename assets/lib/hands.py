"""Gloved hands, seen from the back with the wrist at y = 86."""

from ornaments import *

KNUCKLES = ((42, 30), (57, 25), (72, 27), (87, 33))


def fist(color, fingers=None, marks=''):
    digits = ''.join(part(rect(x - 8, y - 4, 16, 30, 7), fingers or color, depth=3) for x, y in reversed(KNUCKLES))
    return (
        part('M40 82Q18 70 21 50Q28 42 38 50Z', fingers or color, depth=3)
        + digits
        + part('M34 48Q64 36 95 50L92 72L84 90H44L36 74Z', color, marks)
    )


def hand(color, fingers=None, marks='', claws=None):
    digits = ''
    for x, y, turn in ((86, 54, 20), (73, 47, 7), (58, 46, -5), (45, 51, -17), (42, 80, -52)):
        claw = part('M-6 -22Q-6 -36 3 -42Q2 -32 6 -22Z', claws, depth=1) if claws else ''
        finger = part(
            rect(-6.5, -25 if claws else -32, 13, 38, 6),
            fingers or color,
            line('M-7 -13h14', darker(fingers or color, 0.45), 2),
            3,
        )
        digits += f'<g transform="translate({x} {y}) rotate({turn})">{claw}{finger}</g>'
    return digits + part('M37 52Q64 38 93 54L90 74L84 90H44L39 74Z', color, marks)


def mitt(color, marks=''):
    return part('M44 90Q16 70 20 52Q30 44 40 56Q34 14 66 14Q102 14 92 64L84 90Z', color, marks, 6)


def spikes(color, length=18):
    return ''.join(
        part(f'M{x - 6} {y + 2}L{x + (x - 64) / 6:.0f} {y - length}L{x + 6} {y + 2}Z', color, depth=2)
        for x, y in KNUCKLES
    )


def studs(color):
    return ''.join(stud(x, y + 8, 4, color) for x, y in KNUCKLES)


def cuff(color, trim=None):
    return part('M42 86H86L90 114H38Z', color, line('M36 107H92', trim, 5) if trim else '')


def flared(color, trim):
    return part('M43 84H85L100 114Q64 124 28 114Z', color, line('M28 111Q64 121 100 111M40 87H88', trim, 6))


def fur(color):
    return part('M38 86Q64 78 90 86L98 96L92 100L96 112L84 110L78 120L68 112L58 121L50 111L36 116L37 103L29 98Z', color)


def bladed(color, trim):
    return paired(part('M42 92L12 78L26 100L12 104L36 116Z', trim, depth=2)) + part(
        'M42 84L64 90L86 84L94 112L64 123L34 112Z', color, line('M34 109L64 120L94 109', trim, 6)
    )
