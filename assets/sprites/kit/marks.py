"""The small signs of the interface: close, lock, arrows, ticks, stars and the red dot."""

INK, CREAM = '#1b1226', '#fff6e6'


def stroke(path, color=CREAM, width=9):
    """A fat line with the dark outline around it."""
    line = f'<path d="{path}" fill="none" stroke-linecap="round" stroke-linejoin="round"'
    return f'{line} stroke="{INK}" stroke-width="{width + 8}"/>{line} stroke="{color}" stroke-width="{width}"/>'


def shape(path, color):
    return f'<path d="{path}" fill="{color}" stroke="{INK}" stroke-width="8" stroke-linejoin="round" paint-order="stroke"/>'


def tone(path, color):
    return f'<path d="{path}" fill="{color}"/>'


def padlock(shackle, body, shade):
    return (stroke(shackle, '#d9d2ec', 6) + shape('M16 28H48Q52 28 52 32V54Q52 58 48 58H16Q12 58 12 54V32Q12 28 16 28Z', body) +
            tone('M12 50H52V54Q52 58 48 58H16Q12 58 12 54Z', shade) + tone('M30 48V43A4.5 4.5 0 1 1 34 43V48Z', INK))


STAR = 'M32 6L40 23L58 25L45 38L48 57L32 48L16 57L19 38L6 25L24 23Z'

MARKS = {
    'close': stroke('M18 18L46 46M46 18L18 46'),
    'plus': stroke('M32 14V50M14 32H50'),
    'minus': stroke('M14 32H50'),
    'check': stroke('M13 34L27 47L51 17', '#8fe04a'),
    'left': stroke('M40 13L21 32L40 51'),
    'right': stroke('M24 13L43 32L24 51'),
    'up': stroke('M13 41L32 22L51 41'),
    'down': stroke('M13 23L32 42L51 23'),
    'menu': stroke('M14 16H50M14 32H50M14 48H50', width=7),
    'info': stroke('M32 13V13.5M32 30V52'),
    'repeat': stroke('M49 40A19 19 0 1 1 46 20', width=7) + shape('M54 9V28H35Z', CREAM),
    'becomes': tone('M20 14L48 32L20 50Z', '#b3a7d1'),
    'lock': padlock('M21 29V20A11 11 0 0 1 43 20V29', '#b3a7d1', '#8d80b3'),
    'lock_gold': padlock('M21 29V20A11 11 0 0 1 43 20V29', '#ffc94a', '#e09a2a'),
    'unlock': padlock('M21 29V19A11 11 0 0 1 42 14', '#7d729c', '#62577f'),
    'star': shape(STAR, '#ffc94a') + tone('M32 34L58 25L45 38L48 57L32 48Z', '#ec9a2a') + tone('M32 9L32 33L25 24Z', '#fff0b8'),
    'red_dot': f'<circle cx="32" cy="32" r="26" fill="#e0344b" stroke="{INK}" stroke-width="10"/>'
               '<circle cx="25" cy="24" r="7" fill="#ffb3bd"/>',
}


def pictures():
    for name, body in MARKS.items():
        yield name, f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 64 64" data-scale="1.5">{body}</svg>'
