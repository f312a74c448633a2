"""The frame behind an item of each grade. The higher the grade, the richer its light and its corners."""

from emblems import *
from grades import GRADES


def frame(rank, color):
    ground = mix(color, '#221a38', 0.68)
    light = (f'<radialGradient id="g"><stop stop-color="{color}" stop-opacity="{0.18 + 0.08 * rank}"/>'
             f'<stop offset="1" stop-color="{color}" stop-opacity="0"/></radialGradient>')
    body = (light + flat(rect(0, 0, 128, 128, 20), INK) + flat(rect(4, 4, 120, 120, 16), color) +
            flat(rect(8, 8, 112, 112, 12), ground) + flat(circle(64, 64, 56), 'url(#g)'))
    if rank >= 3:
        body += flat(star_path(4 * (rank - 2), 55, 26), lighter(color), 0.16)
    if rank >= 4:
        corner = flat('M8 34V20Q8 8 20 8H34L15 15Z', lighter(color, 0.35))
        body += ''.join(placed(corner, turn=turn) for turn in range(0, 360, 90))
    if rank >= 5:
        body += line(rect(13, 13, 102, 102, 8), GOLD if rank == 6 else darker(color, 0.2), 1.5)
    return body


def pictures():
    for rank, (_, color) in enumerate(GRADES):
        yield str(rank), icon(frame(rank, color), scale=1.25)
