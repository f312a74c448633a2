"""The tutorial's arrow, the corners of the highlighter's cut-out, and the tail of a speech bubble."""

INK, CREAM = '#1b1226', '#fff6e6'


def svg(width, height, body, extra=''):
    return f'<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 {width} {height}" {extra}>{body}</svg>'


def pictures():
    yield 'arrow', svg(96, 112, (
        f'<path d="M48 8L88 56H66V104H30V56H8Z" fill="#ffc94a" stroke="{INK}" stroke-width="12" '
        'stroke-linejoin="round" paint-order="stroke"/>'
        '<path d="M48 8L88 56H66V104H54V48H68Z" fill="#ec9a2a"/>'
        '<path d="M46 17L21 48H31Z M35 58H41V96H35Z" fill="#fff0b8"/>'), 'data-scale="1.5"')
    yield 'cut_out', svg(64, 64, (
        '<path fill="#fff" fill-rule="evenodd" d="M0 0H64V64H0Z '
        'M28 2H36A26 26 0 0 1 62 28V36A26 26 0 0 1 36 62H28A26 26 0 0 1 2 36V28A26 26 0 0 1 28 2Z"/>'),
        'data-border="30 30 30 30"')
    yield 'frame', svg(72, 72, (
        '<rect x="5" y="5" width="62" height="62" rx="27" fill="none" stroke="#fff" stroke-width="6"/>'),
        'data-border="34 34 34 34"')
    yield 'tail', svg(56, 48, (
        f'<path d="M5 11L20 43L51 11" fill="{INK}" stroke="{INK}" stroke-width="6" stroke-linejoin="round"/>'
        f'<path d="M4 0H54L21 37Z" fill="{CREAM}"/>'), 'data-scale="1.5"')
