"""What only the battle's display uses: the orbs, the portrait's medallion and the sockets of the skills."""

from icon import CREAM, GOLD, INK, circle, darker, flat, lighter, line, placed, rect, solid

RIM = '#6f5fa3'


def svg(body, scale=1.5, side=200):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {side} {side}" data-scale="{scale}">{body}</svg>'


def ball(name, *colors, radius=100):
    """A disc shaded like a sphere, from its lit side to its edge."""
    stops = ''.join(f'<stop offset="{i / (len(colors) - 1)}" stop-color="{color}"/>' for i, color in enumerate(colors))
    return (f'<radialGradient id="{name}" cx="0.46" cy="0.36" r="0.68">{stops}</radialGradient>'
            f'<path d="{circle(100, 100, radius)}" fill="url(#{name})"/>')


def liquid(*colors):
    bubbles = [(52, 138, 6), (66, 160, 3.5), (146, 118, 7), (156, 92, 3.5), (132, 158, 4.5), (38, 104, 3), (104, 176, 3)]
    return svg(ball('l', *colors) + ''.join(flat(circle(*bubble), CREAM, 0.25) for bubble in bubbles))


def gold_rim(width):
    outer, inner = 95, 95 - width
    return ('<linearGradient id="r" x2="0.5" y2="1">'
            f'<stop stop-color="{lighter(GOLD, 0.7)}"/><stop offset="0.35" stop-color="{GOLD}"/>'
            '<stop offset="1" stop-color="#c9741f"/></linearGradient>' +
            flat(circle(100, 100, 100) + circle(100, 100, inner - 4), INK) +
            f'<path d="{circle(100, 100, outer)}{circle(100, 100, inner)}" fill="url(#r)" fill-rule="evenodd"/>')


def glass():
    gloss = ('<g transform="rotate(-36 66 54)">' + flat(circle(66, 54, 30, 13), '#fff', 0.42) + '</g>' +
             flat(circle(37, 86, 4.5), '#fff', 0.42) +
             '<g opacity="0.25">' + line('M168 122A72 72 0 0 1 126 167', '#fff', 5) + '</g>')
    stud = solid('M64 53L73 64L64 75L55 64Z', GOLD, depth=3, outline=7)
    studs = ''.join(placed(stud, x, y, turn=turn) for x, y, turn in [(35, 35, 45), (165, 35, -45), (35, 165, -45), (165, 165, 45)])
    return svg(gloss + gold_rim(8) + studs)


def pictures():
    yield 'orb_bowl', svg(ball('b', '#33274f', '#1e1733', '#0e0918'), 0.75)
    yield 'liquid_health', liquid('#ff7d8c', '#ee3d55', darker('#c41f3e'))
    yield 'liquid_raxen', liquid('#ffe27a', '#ff9a35', '#d92d1c')
    yield 'orb_glass', glass()
    yield 'ring', svg(flat(circle(100, 100, 99) + circle(100, 100, 93), '#fff'), 1)
    yield 'portrait', svg(ball('p', '#7a5fb5', '#43346b', '#241a3b', radius=90) + gold_rim(8), 1)
    yield 'socket', svg(flat(rect(0, 0, 128, 128, 22), INK) + flat(rect(5, 5, 118, 118, 17), darker(RIM)) +
                        flat(rect(9, 9, 110, 110, 13), '#150f22') + flat(rect(9, 17, 110, 102, 13), '#241b39'), side=128)
    yield 'shade', svg(flat(rect(4, 4, 120, 120, 18), INK, 0.66), 1, side=128)
