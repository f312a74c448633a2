"""The solid things that effects throw, raise and drop, outlined like the fighters."""

from _drawing import INK, circle_path, disc, fill, group, line, mirrored, picture, solid, star

BONE, BONE_SHADE = "#f6ecd0", "#c9b78f"
STEEL, STEEL_SHADE, STEEL_LIGHT = "#b4c0dc", "#7f8cb0", "#eef3ff"
GOLD, GOLD_SHADE = "#ffc94a", "#d98a2b"


def spike(base, shade, light, veins=""):
    side = solid("M-46 0L-52-78L-38-92L-8-40L0 0Z", shade, fill("M-52-78L-38-92L-30 0H-46Z", base))
    facets = fill("M6-226L12-120L4 0H50L40-160Z", shade) + fill("M6-226L-18-160L-22-40L-8-130Z", light) + veins
    main = solid("M-32 0L-26-150L6-222L32-140L34 0Z", base, facets)
    front = solid("M8 0L30-56L50-70L52-30L44 0Z", base, fill("M50-70L34 0H60Z", shade))
    return picture((-60, -228, 120, 234), side + main + front)


def skull():
    head = "M0-58C36-58 54-36 54-8Q54 14 36 24V44Q18 54 0 54Q-18 54-36 44V24Q-54 14-54-8C-54-36-36-58 0-58Z"
    shade = fill("M20-60Q56-20 22 22V60H60V-60Z", BONE_SHADE) + line("M-36-30Q-30-44-16-47", 6, "#fff")
    face = mirrored(fill("M8-2L40-20Q44 10 24 11Q10 10 8-2", INK) + line("M10 36V52M23 33V48", 4, INK))
    return picture(128, solid(head, BONE, shade) + face + fill("M0 10L8 25H-8Z", INK))


def jaw():
    fang = solid("M38-22Q80-10 50 84Q52 30 30-18Z", BONE, fill("M56-22Q68 20 50 84L90 0Z", BONE_SHADE))
    tooth = solid("M2-26H28L14 22Z", BONE, fill("M18-26L14 22L30-26Z", BONE_SHADE))
    side = solid("M70-8L94 6L80 36Z", BONE)
    scales = mirrored(line("M38-44Q58-40 72-30", 6, "#a6f05a")) + fill("M-120 20Q0-70 120 20Z", "#2f7a3a")
    gum = solid("M-112 16Q-90-58 0-60Q90-58 112 16Q60-20 0-20Q-60-20-112 16Z", "#55b83c", scales)
    return mirrored(side + tooth + fang) + gum


def serpent():
    """The upper jaw, with the brow and eyes over it."""
    markings = fill("M0-70L16-92L0-122L-16-92Z", "#2f7a3a") + mirrored(
        fill("M60-120L110-20H70Q78-70 50-120Z", "#3f9a3c")
    )
    brow = solid("M-98-10Q-104-78-62-104Q0-126 62-104Q104-78 98-10Z", "#55b83c", markings)
    eye = solid("M26-66L80-94Q84-52 26-66Z", "#ffe14a", line("M60-86V-62", 6, INK), 4) + line("M22-65L84-97", 7, INK)
    return picture((-120, -124, 240, 214), brow + mirrored(eye) + jaw() + mirrored(line("M14-44L22-48", 6, INK)))


def shield():
    face = "M0-84Q34-62 70-64Q78 44 0 88Q-78 44-70-64Q-34-62 0-84Z"
    inner = solid(face, STEEL, fill("M0-90V90H90V-90Z", STEEL_SHADE) + line("M-52-46Q-54 4-36 34", 8, STEEL_LIGHT), 6)
    boss = solid(star([34] * 4, 13), GOLD, fill("M0-40V40H40V-40Z", GOLD_SHADE), 4)
    return solid(face, GOLD, fill("M0-90V90H90V-90Z", GOLD_SHADE)) + group("scale(.8)", inner) + boss


def shield_half(side):
    split = f"M6-96L-12-40L14-8L-10 30L6 96H{side * 90}V-96Z"
    return picture(184, f'<clipPath id="h"><path d="{split}"/></clipPath><g clip-path="url(#h)">{shield()}</g>', 0.8)


def sword():
    edge = (
        fill("M0 10V-250H40V10Z", STEEL_SHADE) + line("M-19-50V-220", 6, STEEL_LIGHT) + line("M0-60V-210", 7, "#ff6a3d")
    )
    blade = solid("M0 0L-30-46L-26-236H26L30-46Z", STEEL, edge)
    grip = solid("M-9-304H9V-246H-9Z", "#7a4a2b", line("M-9-290L9-284M-9-274L9-268", 3, INK))
    guard = solid("M-60-222L-50-254L0-260L50-254L60-222L30-234H-30Z", GOLD, fill("M-70-242H70V-210H-70Z", GOLD_SHADE))
    gems = solid(circle_path(13, 0, -310), GOLD) + solid(circle_path(10, 0, -246), "#e0344b", width=4)
    return picture((-66, -328, 132, 334), blade + grip + guard + gems)


def chain():
    flat = solid(
        "M-19-14A19 19 0 0 1 19-14V14A19 19 0 0 1-19 14ZM-7-13V13A7 7 0 0 0 7 13V-13A7 7 0 0 0-7-13Z",
        "#9a8fc0",
        line("M-13-16V12", 4, "#e2d8ff"),
        4,
    )
    edge = solid("M-7-22A7 7 0 0 1 7-22V22A7 7 0 0 1-7 22Z", "#6f5fa3", line("M-2-20V18", 3, "#c3b4f0"), 4)
    links = "".join(group(f"translate(0 {-36 - i * 82})", flat) for i in range(4))
    links += "".join(group(f"translate(0 {-77 - i * 82})", edge) for i in range(3))
    barb = solid("M0-392L30-322L9-330V-300H-9V-330L-30-322Z", "#c9c0e8", fill("M0-400V-290H40V-400Z", "#8576b5"), 4)
    return picture((-36, -398, 72, 400), links + barb, 0.8)


def meteor():
    veins = line("M-44-14L-14-6L4-34M-14-6L-4 24L-22 46M-4 24L34 14L52-8", 9, "#ff6a3d")
    veins += line("M-40-13L-14-6L2-30M-14-6L-4 24L30 15", 3.5, "#ffe98a")
    shade = (
        fill("M-70 10Q10 50 50-50L80 70H-70Z", "#33202f") + disc(26, -22, 9, "#33202f") + disc(-26, -34, 6, "#7a5560")
    )
    return picture(136, solid("M-58-16L-36-50L8-61L48-40L61 4L40 48L-6 60L-48 38Z", "#563a48", shade + veins))


def dragon():
    """A roaring head on a neck that trails off in flame, flying toward +x."""
    red, dark, light = "#e0344b", "#9c1f3f", "#ff7a55"
    mane = fill(
        "M40-50Q-40-110-150-92Q-100-76-92-58Q-170-76-250-44Q-190-36-170-20Q-240-14-296 12Q-220 12-190 26Q-220 44-246 70Q-160 48-110 62Q-120 80-140 94Q-40 90 20 50Z",
        "#ff6a3d",
    )
    mane += group(
        "scale(.76)",
        fill(
            "M40-50Q-40-110-150-92Q-100-76-92-58Q-170-76-250-44Q-190-36-170-20Q-240-14-296 12Q-220 12-190 26Q-220 44-246 70Q-160 48-110 62Z",
            GOLD,
        ),
    )
    horn = solid("M22-52Q-20-104-112-112Q-52-84-26-34Z", BONE, fill("M-112-112Q-40-84 0-40L-40-20Z", BONE_SHADE))
    throat = fill("M10-4L150-8Q110 30 128 72L0 40Z", GOLD) + fill("M30 6L126 4Q96 28 104 54Z", "#fff6e6")
    lower_teeth = "".join(solid(f"M{x} {y}l14-22l6 28Z", BONE, width=3) for x, y in ((56, 44), (82, 56), (108, 68)))
    lower = solid(
        "M-44 16L22 20Q70 50 136 70Q134 92 106 92L84 104L76 86Q30 76 4 68L-34 84L-24 56L-66 54Z",
        dark,
        line("M20 34Q70 62 124 78", 7, red),
    )
    upper_teeth = "".join(
        solid(f"M{x} {y}l12 {n}l10 {-n - 2}Z", BONE, width=3)
        for x, y, n in ((56, 4, 20), (84, 0, 20), (112, -2, 20), (138, -4, 34))
    )
    shading = fill("M-100 10Q-10-6 30-4L180-18V50H-100Z", dark) + line("M-20-50Q20-62 48-52M92-40L128-40", 7, light)
    upper = solid(
        "M-56-30L-78-58L-26-56Q22-78 62-56L84-46L130-48L146-66L156-44Q176-30 166-2L60 8Q28 10 18 30Q-10 44-40 34L-92 28L-58 6L-100-18Z",
        red,
        shading,
    )
    eye = (
        solid("M18-44L66-30Q36-14 18-44Z", "#ffe98a", line("M42-38V-22", 5, INK), 4)
        + line("M12-48L72-29", 7, INK)
        + line("M140-30L150-26", 6, INK)
    )
    return picture(
        (-300, -128, 480, 240),
        mane
        + group("translate(34 -8) scale(.9)", horn)
        + throat
        + lower_teeth
        + lower
        + upper_teeth
        + upper
        + horn
        + eye,
    )


def scythe():
    shaft = solid("M-6 130Q8 0-8-112H8Q24 0 10 130Z", "#4a2a44", line("M0 120Q13 0-2-100", 3, "#8a5a7a"), 4)
    blade = solid(
        "M-24-118Q96-150 146-12Q84-92 4-80L-34-92Z",
        "#e0344b",
        fill("M-30-100Q90-116 146-12L0-40Z", "#ffd9dc") + line("M10-116Q60-120 92-94", 5, "#8f1a38"),
        4,
    )
    return picture((-40, -136, 192, 272), shaft + blade + solid(circle_path(12, 0, -99), GOLD, width=4))


def thorn():
    barbs = "".join(
        solid(path, "#f0e6b0", width=3.5)
        for path in ("M-16-34L-48-58L-16-58Z", "M6-70L40-84L8-94Z", "M-10-104L-32-134L0-124Z", "M12-22L42-42L8-44Z")
    )
    stem = solid("M-16 0Q-30-110 34-176Q-2-100 18 0Z", "#55b83c", fill("M4 0Q-14-100 34-176L40 0Z", "#2f7a3a"), 4)
    return picture((-54, -182, 108, 186), barbs + stem)


def wing():
    feather = "M0 0Q70-34 176-4Q90 30 0 0Z"
    layers = ((1, "#ff9a36"), (0.74, GOLD), (0.46, "#fff6e6"))
    body = "".join(
        group(f"rotate({turn}) scale({size * length})", fill(feather, tone) + line(feather, 2, "#e0602b", 0.6))
        for size, tone in layers
        for turn, length in ((24, 0.58), (6, 0.72), (-12, 0.86), (-30, 1), (-48, 1.1))
    )
    return picture((-6, -156, 172, 210), body)


def pictures():
    stone = ("#8c7466", "#5c4a4c", "#bda48a")
    yield "ice_spike", spike("#9fe3ff", "#55a6ea", "#f2fdff")
    yield "rock_spike", spike(
        *stone, line("M-6 0L2-44L-10-78L6-118", 7, "#ff6a3d") + line("M-6 0L2-44L-8-74", 2.5, "#ffe98a")
    )
    for number, shape in enumerate(("M-22-8L-6-22L18-16L23 8L4 22L-18 14Z", "M-22 10L-10-20L22-10L12 20Z")):
        yield f"rock_{number}", picture(
            56,
            solid(shape, stone[0], fill("M-30 12L4 4L30-22V30H-30Z", stone[1]) + line("M-13-7L-5-14", 4, stone[2]), 4),
        )
    yield "skull", skull()
    yield "jaw", picture((-120, -66, 240, 156), jaw())
    yield "serpent", serpent()
    yield "shield", picture(184, shield())
    yield "shield_left", shield_half(-1)
    yield "shield_right", shield_half(1)
    yield "sword", sword()
    yield "chain", chain()
    yield "meteor", meteor()
    yield "dragon", dragon()
    yield "scythe", scythe()
    yield "thorn", thorn()
    yield "wing", wing()
    yield "star", picture(64, solid(star([28] * 5, 14), GOLD, fill("M0 0L30-10V30H-20Z", GOLD_SHADE, 0.6), 4))
    yield "leaf", picture(48, solid("M-21 0Q0-22 21 0Q0 22-21 0Z", "#7ad84a", fill("M-24 0H24V20H-24Z", "#3f9a3c"), 3))
    heart = "M0 50C-70 4-56-46-24-46Q-8-46 0-28Q8-46 24-46C56-46 70 4 0 50Z"
    yield "heart", picture(
        112,
        solid(
            heart, "#e0344b", fill("M0 50Q44 0 36-46H70V50Z", "#9c1f3f") + line("M-38-18Q-36-32-24-33", 7, "#ffb0b0")
        ),
    )
    for frame, tip in enumerate((-26, 16)):
        flap = solid(
            f"M4-4Q22 {tip / 2 - 16} 45 {tip}Q34 {tip / 2 + 2} 31 {tip / 2 + 12}Q20 {tip / 3 + 4} 16 {tip / 4 + 14}Q10 6 4 8Z",
            "#b02448",
            width=3,
        )
        body = solid("M-9-17L-3-9H3L9-17Q14 14 0 15Q-14 14-9-17Z", "#5c1836", mirrored(disc(4, -2, 2.4, GOLD)), 3)
        yield f"bat_{frame}", picture((-48, -32, 96, 64), mirrored(flap) + body)
    speech = solid("M-34-6C-34-36 34-36 34-6C34 14 12 18 0 18L-20 32L-16 15Q-34 10-34-6Z", "#fff6e6", width=4)
    yield "mute", picture(76, speech + line("M-11-16L11 6M11-16L-11 6", 8, "#8a3fe0"))
