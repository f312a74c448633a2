"""The start-up screen's backdrop: the dragon's mountain at dusk, seen over the forest."""

import random

WIDTH, HEIGHT = 2520, 1440  # Covers every screen from 4:3 to 21:9.


def ridge(rng, base, rise, step, colour):
    peaks = " ".join(f"{x},{base - rng.uniform(0.5, 1) * rise * (1 if i % 2 else 0.35):.0f}"
                     for i, x in enumerate(range(-step, WIDTH + 2 * step, step)))
    return f'<polygon points="0,{HEIGHT} {peaks} {WIDTH},{HEIGHT}" fill="{colour}"/>'


def pine(x, base, height):
    tiers = ((0, 0.42, 0.15), (0.2, 0.72, 0.22), (0.45, 1.05, 0.3))
    return "".join(f"M{x:.0f} {base - height * (1 - top):.0f}l{height * half:.0f} {height * (foot - top):.0f}"
                   f"h{-2 * height * half:.0f}z" for top, foot, half in tiers)


def forest(rng, base, height, step, colour):
    """Low in the middle, so that the trees frame the view."""
    trees = "".join(pine(x + rng.uniform(-step, step) / 3, base,
                         height * rng.uniform(0.75, 1.1) * (0.3 + 1.5 * abs(x / WIDTH - 0.5)))
                    for x in range(0, WIDTH + step, step))
    return f'<path d="{trees}M0 {base}H{WIDTH}V{HEIGHT}H0z" fill="{colour}"/>'


def pictures():
    rng = random.Random(7)
    stars = "".join(f'<circle cx="{rng.uniform(0, WIDTH):.0f}" cy="{rng.uniform(-80, 620):.0f}" '
                    f'r="{rng.uniform(2, 4.5):.1f}" opacity="{rng.uniform(0.25, 0.8):.2f}"/>' for _ in range(110))
    yield "title", f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 -82 {WIDTH} {HEIGHT}" data-scale="0.55">
      <linearGradient id="sky" x2="0" y2="1"><stop offset="0" stop-color="#1f1640"/><stop offset=".36" stop-color="#4a2a6e"/>
        <stop offset=".61" stop-color="#a84f88"/><stop offset=".78" stop-color="#f59a66"/></linearGradient>
      <radialGradient id="halo"><stop offset=".25" stop-color="#ffd28a" stop-opacity=".8"/>
        <stop offset="1" stop-color="#ff9a66" stop-opacity="0"/></radialGradient>
      <rect y="-82" width="{WIDTH}" height="{HEIGHT}" fill="url(#sky)"/><g fill="#fff6e6">{stars}</g>
      <circle cx="1260" cy="930" r="620" fill="url(#halo)"/><circle cx="1260" cy="930" r="215" fill="#ffe9bd"/>
      {ridge(rng, 1060, 170, 180, "#b9668c")}
      <path d="M1500 1120L1720 860L1770 890L1890 660L1925 700L1965 640L2090 880L2150 850L2400 1120Z" fill="#7d4483"/>
      <path d="M1965 640L2090 880L2150 850L2400 1120H2010L2040 930L1960 800Z" fill="#683a78"/>
      {ridge(rng, 1130, 110, 140, "#7d4483")}
      {forest(rng, 1160, 330, 60, "#53306c")}{forest(rng, 1230, 560, 110, "#35224f")}
      <path d="M860 1260L1020 1150L1130 1122H1390L1490 1160L1660 1260Z" fill="#241838"/>
      <path d="M0 1225Q600 1185 1260 1200T2520 1215V1440H0Z" fill="#1b1226"/></svg>"""
