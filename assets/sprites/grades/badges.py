"""The letter badge of each grade."""

from grades import GRADES
from icon import *

LETTERS = {
    'A': 'M0 30L10 0L20 30M4 22H16',
    'B': 'M1 0V30H10C22 30 22 14 10 14H1H9C19 14 19 0 9 0Z',
    'C': 'M19 4C8 -6 0 4 0 15C0 26 8 36 19 26',
    'D': 'M1 0V30H7C24 30 24 0 7 0Z',
    'R': 'M1 30V0H9C22 0 22 17 9 17H1M10 17L19 30',
    'S': 'M18 3C4 -6 -6 10 10 15C26 20 14 37 1 27',
}


def pictures():
    for rank, (name, color) in enumerate(GRADES):
        def stroked(tone, width, drop=0):
            return ''.join(f'<g transform="translate({10 + 27 * i} {10 + drop})">{line(LETTERS[letter], tone, width)}</g>'
                           for i, letter in enumerate(name))

        body = stroked(INK, 17, 1) + stroked(color, 8, 1) + stroked(lighter(color, 0.4), 4)
        yield str(rank), f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {13 + 27 * len(name)} 52" data-scale="1.25">{body}</svg>'
