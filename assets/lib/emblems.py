"""Small drawings that menu, stat and currency icons share."""

import math

from icon import *


def star_path(points, outer, inner, x=64, y=64):
    corners = ((outer if i % 2 == 0 else inner, math.pi * i / points) for i in range(2 * points))
    return 'M' + 'L'.join(f'{x + r * math.sin(a):.1f} {y - r * math.cos(a):.1f}' for r, a in corners) + 'Z'


def sword(blade=STEEL):
    edge = flat('M64 -8L51 10V84H64Z', lighter(blade, 0.6))
    return placed(solid(rect(58, 88, 12, 26, 3), WOOD, depth=3) + solid('M64 -6L77 12V84H51V12Z', blade, edge, depth=3) +
                  solid('M38 80Q64 86 90 80L86 94H42Z', GOLD, depth=4) + solid(circle(64, 120, 8), GOLD, depth=3), turn=45)


def heart(color=BLOOD):
    return solid('M64 112C20 84 12 62 12 46C12 16 52 10 64 38C76 10 116 16 116 46C116 62 108 84 64 112Z', color,
                 line('M27 46Q27 33 39 31', lighter(color, 0.8), 7), depth=10)


def flame(color=EMBER, core=GOLD):
    return (solid('M68 7C66 34 104 48 104 82C104 106 86 120 64 120C42 120 24 106 24 82C24 66 32 56 38 46C41 56 45 60 49 62'
                  'C46 40 52 20 68 7Z', color, depth=8) +
            flat('M64 60C68 76 83 82 83 96C83 107 74 113 64 113C54 113 45 107 45 96C45 82 60 76 64 60Z', core) +
            flat(circle(64, 102, 8, 9), CREAM))


def bolt(color='#ffe35a'):
    return solid('M80 8L26 72H56L46 120L102 52H70Z', color, depth=6)


def drop(color):
    return solid('M64 8C76 34 102 56 102 82C102 104 85 120 64 120C43 120 26 104 26 82C26 56 52 34 64 8Z', color,
                 line('M41 82Q41 98 53 104', CREAM, 7), depth=9)


def shield(color, charge=''):
    return (solid('M64 8Q86 22 112 22Q116 92 64 120Q12 92 16 22Q42 22 64 8Z', STEEL) +
            flat('M64 22Q82 33 100 34Q100 84 64 106Q28 84 28 34Q46 33 64 22Z', color) +
            flat('M64 22Q82 33 100 34Q100 84 64 106Z', darker(color, 0.22)) + charge)


def helmet():
    horn = solid('M34 46Q8 42 8 10Q20 28 42 28Z', '#f6e7c1', depth=4)
    visor = flat('M38 58H90V76H72V118H56V76H38Z', INK) + flat('M43 63L57 66V72H43ZM85 63L71 66V72H85Z', GOLD)
    return (horn + f'<g transform="translate(128 0) scale(-1 1)">{horn}</g>' +
            solid('M26 62C26 8 102 8 102 62V100L84 118H44L26 100Z', STEEL, visor, depth=9))


def skull(color='#f1e8d4'):
    face = flat(circle(45, 62, 13) + circle(83, 62, 13) + 'M64 74L71 88H57Z', INK) + line('M54 102V118M74 102V118')
    return solid('M18 58C18 -4 110 -4 110 58Q110 84 92 92V116H36V92Q18 84 18 58Z', color, face, depth=8)


def coin():
    return (solid(circle(64, 64, 52), GOLD, depth=8) + line(circle(64, 64, 34), '#d98a22', 7) +
            flat('M64 42L79 64L64 86L49 64Z', '#d98a22') + sparkle(36, 34, 13))


def gem(color):
    facets = (flat('M34 20L46 50H10ZM46 50H82L64 116Z', lighter(color, 0.55)) + flat('M46 50L64 20L82 50Z', lighter(color, 0.8)) +
              flat('M82 50H118L64 116Z', darker(color, 0.25)))
    return solid('M34 20H94L118 50L64 116L10 50Z', color, facets, depth=0) + sparkle(96, 26, 14)


def crystal(color):
    def shard(path, side):
        return solid(path, color, flat(side, lighter(color, 0.5)), depth=5)

    return (shard('M42 116L14 78L16 52L40 62L60 104Z', 'M16 52L52 116H0Z') +
            shard('M86 116L114 84L113 58L90 66L68 104Z', 'M113 58L76 116H60L88 60Z') +
            shard('M64 8L88 34L80 118H48L40 34Z', 'M64 8V118H40V8Z') + sparkle(78, 40, 12))


def hourglass(sand=TEAL):
    return (solid('M34 20H94Q94 52 72 64Q94 76 94 108H34Q34 76 56 64Q34 52 34 20Z', '#dbe9ff',
                  flat('M30 40H98L64 68ZM64 80L100 110H28Z', sand), depth=4) +
            solid(rect(24, 10, 80, 13, 6), WOOD, depth=3) + solid(rect(24, 105, 80, 13, 6), WOOD, depth=3))


def chest():
    bands = flat('M26 0h13V128H26ZM89 0h13V128H89Z', GOLD)
    return (solid(rect(12, 60, 104, 52, 7), WOOD, bands) + solid('M12 62V50Q12 20 42 20H86Q116 20 116 50V62Z', '#c0773a', bands) +
            solid(rect(53, 50, 22, 30, 6), GOLD, flat(rect(61, 59, 6, 13, 3), INK), depth=3, outline=8))


def boot(color=WOOD):
    return (solid('M44 14H86V68Q118 76 118 108H40Z', color, flat('M30 96H128V120H30Z', darker(color, 0.5))) +
            solid(rect(38, 10, 54, 20, 6), CREAM, depth=4) + cord('M10 52H26M14 76H26', CREAM, 5))


def target(color=BLOOD):
    return (solid(circle(64, 64, 46), color) + flat(circle(64, 64, 32), CREAM) + flat(circle(64, 64, 18), color) +
            cord('M64 9V30M64 98V119M9 64H30M98 64H119', CREAM, 5))


def burst(color, core=CREAM):
    return solid(star_path(8, 56, 30), color, depth=5) + flat(star_path(8, 28, 15), core)


def arrow_up(color=LEAF):
    return solid('M64 10L112 64H86V116H42V64H16Z', color, depth=8)


def badged(body, badge):
    """A drawing with a smaller one at its lower right."""
    return placed(body, 58, 58, 0.9) + placed(badge, 94, 94, 0.52)
