"""The game's logo in both scripts, and the maker's mark. Letters are drawn as strokes, so they need no font."""

INK = "#1b1226"

# On a 1100 x 460 picture.
RAXEN = ("M150 370V170H240L275 205V235L240 270H150M220 280L285 370"
         "M335 370L398 170H412L475 370M362 310H448"
         "M520 150L660 390M660 150L520 390"
         "M820 175H715V365H820M715 270H800"
         "M875 370V170H885L975 370H985V170")
RAXEN_KOREAN = ("M260 160H390V218H260V276H400M465 145V290M465 215H515M290 342H465V405"
                "M655 160V205L595 285M655 205L715 285M715 205H765M770 145V290M840 145V310M655 335V395H850")

FLAME = ("M550 8C565 70 640 80 645 30C700 80 690 120 740 95C770 170 730 260 550 300C370 260 330 170 365 85"
         "C400 125 420 110 440 50C470 100 530 80 550 8Z")


def sword(angle):
    return f"""<g transform="translate(550 262) rotate({angle})" stroke="{INK}" stroke-width="12" stroke-linejoin="round">
      <path d="M-400 -32H460L535 0L460 32H-400Z" fill="#e8eef8"/>
      <path d="M-394 0H520L459 26H-394Z" fill="#9fb0cc" stroke="none"/>
      <rect x="-505" y="-16" width="100" height="32" fill="#7a4524"/>
      <path d="M-425 -78L-388 -52V52L-425 78L-412 0Z" fill="#ffc94a"/>
      <circle cx="-512" r="24" fill="#e0344b"/></g>"""


def logo(letters, weight, shift):
    def strokes(paint, width, drop=0):
        return (f'<path d="{letters}" transform="translate({shift} {drop})" fill="none" stroke="{paint}" '
                f'stroke-width="{width}" stroke-linecap="square" stroke-linejoin="miter" stroke-miterlimit="2"/>')

    return f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 1100 460" data-scale="0.85">
      <linearGradient id="gold" gradientUnits="userSpaceOnUse" x1="0" y1="130" x2="0" y2="410">
        <stop offset="0" stop-color="#fff6e6"/><stop offset=".2" stop-color="#ffe08a"/>
        <stop offset=".52" stop-color="#ffc94a"/><stop offset=".52" stop-color="#ffa53d"/>
        <stop offset="1" stop-color="#ff6a3d"/></linearGradient>
      <path d="{FLAME}" fill="#e0344b" stroke="{INK}" stroke-width="12" stroke-linejoin="round"/>
      <path d="{FLAME}" fill="#ff6a3d" transform="translate(550 300) scale(.84) translate(-550 -300)"/>
      <path d="{FLAME}" fill="#ffc94a" transform="translate(550 300) scale(.62) translate(-550 -300)"/>
      {sword(-5)}
      {strokes(INK, weight + 26, 14)}{strokes(INK, weight + 26)}{strokes("#a3243a", weight, 12)}
      {strokes("url(#gold)", weight)}</svg>"""


MAKER = f"""<svg xmlns="http://www.w3.org/2000/svg" viewBox="0 0 300 80">
  <path d="M8 8L28 24H48L68 8L72 46L38 74L4 46Z" fill="#ff6a3d" stroke="{INK}" stroke-width="4" stroke-linejoin="round"/>
  <path d="M8 46L28 50L38 68L48 50L68 46L38 71Z" fill="#fff6e6"/>
  <path d="M20 38L31 44H22ZM56 38L45 44H54ZM33 64H43L38 71Z" fill="{INK}"/>
  <path fill="none" stroke="#b3a7d1" stroke-width="5" stroke-linejoin="round" stroke-linecap="round" d="
    M104 30H90V56H104M90 43H101M113 56V30L123 46L133 30V56M143 30V56H153C161 56 161 43 153 43H143H151C159 43 159 30 151 30Z
    M182 30H168V56H182M168 43H179M191 56V30H200C209 30 209 44 200 44H191M199 44L207 56M231 30H217V56M217 43H228
    M249 30C235 30 235 56 249 56C263 56 263 30 249 30M268 30L286 56M286 30L268 56"/></svg>"""


def pictures():
    yield "game", logo(RAXEN, 46, -17)
    yield "game_kr", logo(RAXEN_KOREAN, 36, 0)
    yield "maker", MAKER
