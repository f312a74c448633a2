"""The nine-slice shapes that every screen is built from: panels, buttons, bars and plain forms to be tinted."""

INK, RIM, GOLD = '#1b1226', '#6f5fa3', '#ffc94a'


def svg(width, height, body, border=None, scale=2):
    slices = f' data-border="{border}"' if border else ''
    return (f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" data-scale="{scale}"{slices}>'
            f'{body}</svg>')


def box(inset, width, height, radius, fill, top=0, extra=''):
    return (f'<rect x="{inset}" y="{inset + top}" width="{width - 2 * inset}" height="{height - 2 * inset}" '
            f'rx="{max(radius - inset, 1)}" fill="{fill}" {extra}/>')


def gradient(*stops, across=False, radial=False):
    steps = ''.join(f'<stop offset="{at}" stop-color="{color}" stop-opacity="{alpha}"/>' for at, color, alpha in stops)
    if radial:
        return f'<radialGradient id="g">{steps}</radialGradient>'
    return f'<linearGradient id="g" x2="{int(across)}" y2="{int(not across)}">{steps}</linearGradient>'


def panel(radius, fill, rim, outline=5):
    side = 2 * radius + 8
    body = (box(0, side, side, radius, INK) + box(outline, side, side, radius, rim) +
            box(outline + 3, side, side, radius, fill))
    return svg(side, side, body, radius + 2)


def button(light, dark, gloss=0.3):
    """A glossy key on a dark ledge."""
    body = (gradient((0, light, 1), (1, dark, 1)) + box(0, 64, 74, 20, INK, top=6) + box(0, 64, 74, 20, INK) +
            box(5, 64, 74, 20, 'url(#g)') +
            f'<rect x="11" y="10" width="42" height="16" rx="8" fill="#fff" opacity="{gloss}"/>')
    return svg(64, 80, body, '24 28 24 28')


PANELS = {
    'window': (34, '#2a2140', RIM, 6),
    'card': (22, '#3a2f57', RIM),
    'well': (22, '#1e1733', RIM),
    'hud': (22, '#2a2140', RIM),
    'notice': (22, '#2a2140', GOLD),
    'pill': (32, '#150f22', RIM),
    'balloon': (28, '#fff6e6', '#e9d6b4'),
}

BUTTONS = {
    'gold': ('#ffcf55', '#ec8a2a'),
    'plum': ('#6f6199', '#473b6b', 0.22),
    'blood': ('#ff6478', '#b8223f'),
    'teal': ('#56e6d2', '#17968f'),
    'leaf': ('#9bea55', '#3c9a35'),
    'off': ('#3b3450', '#322b45', 0.05),
}


def pictures():
    for name, look in PANELS.items():
        yield f'panel_{name}', panel(*look)
    for name, look in BUTTONS.items():
        yield f'button_{name}', button(*look)

    yield 'bar_track', svg(40, 36, box(0, 40, 36, 18, INK) + box(4, 40, 36, 18, '#100a1b'), '18 17 18 17')
    yield 'bar_fill', svg(32, 28, box(0, 32, 28, 14, '#e4e4e4') + '<rect x="6" y="3" width="20" height="9" rx="4.5" '
                          'fill="#fff"/>', '14 13 14 13')
    yield 'knob', svg(64, 64, gradient((0, '#fff6e6', 1), (1, '#cfc2e6', 1)) + box(0, 64, 64, 32, INK) +
                      box(5, 64, 64, 32, 'url(#g)'))

    yield 'rounded', svg(40, 40, box(0, 40, 40, 17, '#fff'), 18)
    yield 'capsule', svg(56, 52, box(0, 56, 52, 26, '#fff'), '26 25 26 25')
    yield 'outline', svg(56, 56, box(3, 56, 56, 23, 'none', extra='stroke="#fff" stroke-width="6"'), 26)
    yield 'disc', svg(192, 192, box(0, 192, 192, 96, '#fff'), scale=1.5)
    yield 'glow', svg(128, 128, gradient((0, '#fff', 1), (0.45, '#fff', 0.45), (1, '#fff', 0), radial=True) +
                      box(0, 128, 128, 0, 'url(#g)'), scale=1)
    fade = gradient((0, '#fff', 0), (0.25, '#fff', 1), (0.75, '#fff', 1), (1, '#fff', 0), across=True)
    yield 'band', svg(256, 8, fade + '<rect width="256" height="8" fill="url(#g)"/>', '1 3 1 3', scale=1)
    yield 'rays', svg(256, 256, '<radialGradient id="g" gradientUnits="userSpaceOnUse" cx="128" cy="128" r="128">'
                      '<stop offset="0.1" stop-color="#fff"/><stop offset="1" stop-color="#fff" stop-opacity="0"/>'
                      '</radialGradient>' + ''.join(
                          f'<path d="M128 128 L110 0 H146Z" fill="url(#g)" transform="rotate({turn} 128 128)"/>'
                          for turn in range(0, 360, 30)), scale=1.5)
